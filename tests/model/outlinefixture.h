#pragma once

// Helpers for the outline tests: build a small sound outline from an indented
// description, print an outline's shape, and check every rule of the tree
// independently of the model's own walks.

#include "model/larkmodel.h"

#include <QHash>
#include <QSet>
#include <QStringList>

namespace outline {

// "a b(c d(e)) f": items in outline order, a parenthesis opening the children
// of the item before it. Gids are given in order from 1; texts are the words.
inline LarkModel build(const QString &description)
{
    LarkModel m;
    QList<LarkGid> stack; // open parents
    QHash<LarkGid, LarkGid> lastChildOf; // parent (0 = top) -> last child so far
    LarkGid previous = 0;
    LarkGid lastWord = 0;
    QString word;
    const auto flush = [&] {
        if (word.isEmpty())
            return;
        const LarkGid parent = stack.isEmpty() ? 0 : stack.last();
        const LarkGid gid = m.newItem(word, quint8(stack.size() + 1));
        LarkNode *n = m.mutableItem(gid);
        n->par = parent;
        n->prv = previous;
        if (previous)
            m.mutableItem(previous)->nex = gid;
        else
            m.firstItemGid = gid;
        if (const LarkGid before = lastChildOf.value(parent))
            m.mutableItem(before)->sis = gid;
        lastChildOf[parent] = gid;
        previous = gid;
        lastWord = gid;
        word.clear();
    };
    for (const QChar c : description) {
        if (c == QLatin1Char('(')) {
            flush();
            stack.append(lastWord);
        } else if (c == QLatin1Char(')')) {
            flush();
            stack.removeLast();
        } else if (c.isSpace()) {
            flush();
        } else {
            word.append(c);
        }
    }
    flush();
    return m;
}

// The outline's shape in the same notation, read along the chain by levels.
inline QString shape(const LarkModel &m)
{
    QString out;
    int depth = 0;
    bool first = true;
    for (LarkGid g : m.preorderChain()) {
        const LarkNode *n = m.item(g);
        const int level = n->lvl;
        if (level > depth && !first) {
            out += QStringLiteral("(").repeated(level - depth);
        } else {
            if (level < depth)
                out += QStringLiteral(")").repeated(depth - level);
            if (!first)
                out += QLatin1Char(' ');
        }
        out += n->text;
        depth = level;
        first = false;
    }
    if (depth > 1)
        out += QStringLiteral(")").repeated(depth - 1);
    return out;
}

inline LarkGid gidOf(const LarkModel &m, const QString &text)
{
    for (auto it = m.items.constBegin(); it != m.items.constEnd(); ++it) {
        if (it.value().text == text)
            return it.key();
    }
    return 0;
}

// Every rule of the tree, checked from the chain alone. Returns an empty text
// when the tree is sound, else what is wrong.
inline QString verify(const LarkModel &m)
{
    const auto &items = m.items;
    for (auto it = items.constBegin(); it != items.constEnd(); ++it) {
        const LarkNode &n = it.value();
        if (it.key() != n.gid)
            return QStringLiteral("key %1 holds item %2").arg(it.key()).arg(n.gid);
        for (LarkGid link : {n.nex, n.prv, n.par, n.sis}) {
            if (link == n.gid)
                return QStringLiteral("item %1 links to itself").arg(n.gid);
            if (link != 0 && !items.contains(link))
                return QStringLiteral("item %1 links to missing %2").arg(n.gid).arg(link);
        }
    }
    if (items.isEmpty())
        return m.firstItemGid == 0 ? QString() : QStringLiteral("empty outline with a first item");

    QList<LarkGid> chain;
    QSet<LarkGid> seen;
    LarkGid previous = 0;
    for (LarkGid g = m.firstItemGid; g != 0;) {
        const LarkNode *n = m.item(g);
        if (!n)
            return QStringLiteral("chain reaches missing %1").arg(g);
        if (seen.contains(g))
            return QStringLiteral("chain repeats %1").arg(g);
        if (n->prv != previous)
            return QStringLiteral("item %1 has prv %2, chain says %3").arg(g).arg(n->prv).arg(previous);
        seen.insert(g);
        chain.append(g);
        previous = g;
        g = n->nex;
    }
    if (chain.size() != items.size())
        return QStringLiteral("chain holds %1 of %2 items").arg(chain.size()).arg(items.size());

    // Levels and parents: the parent is the last item one level up. With the
    // chain checked, this also makes every subtree contiguous and puts a
    // parent's first child right after it.
    QList<LarkGid> lastAtLevel; // index level-1
    QHash<LarkGid, LarkGid> lastChild; // parent -> last child met so far
    QHash<LarkGid, LarkGid> expectedSis;
    for (LarkGid g : chain) {
        const LarkNode *n = m.item(g);
        const int level = n->lvl;
        if (level < 1 || level > lastAtLevel.size() + 1)
            return QStringLiteral("item %1 has level %2 after level %3").arg(g).arg(level).arg(lastAtLevel.size());
        const LarkGid parent = level == 1 ? 0 : lastAtLevel.at(level - 2);
        if (n->par != parent)
            return QStringLiteral("item %1 has par %2, levels say %3").arg(g).arg(n->par).arg(parent);
        lastAtLevel.resize(level);
        lastAtLevel[level - 1] = g;
        if (const LarkGid before = lastChild.value(parent))
            expectedSis.insert(before, g);
        lastChild[parent] = g;
    }
    for (LarkGid g : chain) {
        if (m.item(g)->sis != expectedSis.value(g, 0))
            return QStringLiteral("item %1 has sis %2, chain says %3").arg(g).arg(m.item(g)->sis).arg(expectedSis.value(g, 0));
    }
    return QString();
}

} // namespace outline
