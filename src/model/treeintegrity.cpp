#include "model/treeintegrity.h"

#include "model/denseoutline.h"
#include "model/larkmodel.h"

#include <QSet>

namespace {

bool fail(QString *problem, const QString &text)
{
    if (problem)
        *problem = text;
    return false;
}

QString gidText(LarkGid gid)
{
    return QString::number(gid);
}

} // namespace

bool checkTreeIntegrity(const LarkModel &model, QString *problem)
{
    DenseOutline outline(model.items);
    const qint32 n = outline.size();
    constexpr qint32 Missing = DenseOutline::MissingItem;
    // The texts name the stored gids, read back from the item itself: the
    // picture keeps only what the links point at.
    auto node = [&](qint32 i) -> const LarkNode & { return model.items.constFind(outline.gid(i)).value(); };

    // 1. Links that name the item itself.
    for (qint32 i = 0; i < n; ++i) {
        const DenseOutline::Links &l = outline.links(i);
        if (l.nex != i && l.prv != i && l.par != i && l.sis != i)
            continue;
        const QString id = gidText(outline.gid(i));
        if (l.nex == i)
            return fail(problem, QStringLiteral("item %1 has nex pointing to itself").arg(id));
        if (l.prv == i)
            return fail(problem, QStringLiteral("item %1 has prv pointing to itself").arg(id));
        if (l.par == i)
            return fail(problem, QStringLiteral("item %1 has par pointing to itself").arg(id));
        return fail(problem, QStringLiteral("item %1 has sis pointing to itself").arg(id));
    }

    // 2. Links to items that do not exist.
    for (qint32 i = 0; i < n; ++i) {
        const DenseOutline::Links &l = outline.links(i);
        if (l.nex != Missing && l.prv != Missing && l.par != Missing && l.sis != Missing)
            continue;
        const LarkNode &it = node(i);
        const QString id = gidText(it.gid);
        if (l.nex == Missing)
            return fail(problem, QStringLiteral("item %1 has missing nex %2").arg(id, gidText(it.nex)));
        if (l.prv == Missing)
            return fail(problem, QStringLiteral("item %1 has missing prv %2").arg(id, gidText(it.prv)));
        if (l.par == Missing)
            return fail(problem, QStringLiteral("item %1 has missing par %2").arg(id, gidText(it.par)));
        return fail(problem, QStringLiteral("item %1 has missing sis %2").arg(id, gidText(it.sis)));
    }

    // Marks of the walks below: an entry equal to the walk's own number means
    // the walk has been there, so no walk needs a set of its own.
    QList<qint32> &seen = outline.scratch(0, n, -1);

    // 3. The chain from the first item, and prv as its inverse. Items without
    // a first item cannot be reached at all: a file whose chain is one closed
    // loop loads that way, and must not pass as sound.
    if (model.firstItemGid == 0 && n > 0)
        return fail(problem, QStringLiteral("outline of %1 items has no first item").arg(n));
    if (model.firstItemGid != 0) {
        qint32 previous = DenseOutline::NoItem;
        qint32 at = outline.indexOf(model.firstItemGid);
        if (at < 0)
            return fail(problem,
                        QStringLiteral("preorder references missing item %1").arg(gidText(model.firstItemGid)));
        while (at >= 0) {
            if (seen.at(at) == n)
                return fail(problem, QStringLiteral("preorder cycle at item %1").arg(gidText(outline.gid(at))));
            const DenseOutline::Links &l = outline.links(at);
            if (l.prv != previous)
                return fail(problem, QStringLiteral("item %1 has prv %2 but expected %3")
                                         .arg(gidText(outline.gid(at)), gidText(node(at).prv),
                                              gidText(previous >= 0 ? outline.gid(previous) : 0)));
            seen[at] = n;
            previous = at;
            at = l.nex;
        }
        // Pass 2 saw every nex name an item, so the walk ended at a nex of 0.
    }

    // 4. Parent chains without cycles. A walk stops at an item whose chain is
    // known to end, so a deep outline costs a step per item, not one per item
    // and level.
    QList<qint32> &ends = outline.scratch(1, n, 0);
    for (qint32 i = 0; i < n; ++i) {
        qint32 at = outline.links(i).par;
        while (at >= 0 && !ends.at(at)) {
            if (at == i || seen.at(at) == i)
                return fail(problem, QStringLiteral("parent cycle at item %1 through %2")
                                         .arg(gidText(outline.gid(i)), gidText(outline.gid(at))));
            seen[at] = i;
            at = outline.links(at).par;
        }
        ends[i] = 1;
        for (at = outline.links(i).par; at >= 0 && !ends.at(at); at = outline.links(at).par)
            ends[at] = 1;
    }

    // 5. Each item's child chain along sis. The marks of pass 4 are told
    // apart by an offset.
    for (qint32 i = 0; i < n; ++i) {
        const qint32 walk = n + 1 + i;
        qint32 at = outline.links(i).nex;
        while (at >= 0) {
            if (seen.at(at) == walk)
                return fail(problem, QStringLiteral("sibling cycle under parent %1 at child %2")
                                         .arg(gidText(outline.gid(i)), gidText(outline.gid(at))));
            const DenseOutline::Links &c = outline.links(at);
            if (c.par != i)
                break;
            seen[at] = walk;
            at = c.sis;
        }
    }

    // 6. Every item that names a parent is on that parent's child chain. The
    // aggregates over children take every item naming its parent, the views
    // only the chain: a child left off it would be counted but never shown.
    // Pass 5 marked each child its parent's walk reached.
    for (qint32 i = 0; i < n; ++i) {
        const qint32 parent = outline.links(i).par;
        if (parent >= 0 && seen.at(i) != n + 1 + parent)
            return fail(problem, QStringLiteral("item %1 has par %2 but is not in its child chain")
                                     .arg(gidText(outline.gid(i)), gidText(outline.gid(parent))));
    }

    // 7. Levels follow the parents: a top-level item is at level 1, a child
    // one below its parent. The views indent, number and move by level; a
    // level that contradicts the links makes the next edit write a broken tree.
    for (qint32 i = 0; i < n; ++i) {
        const qint32 parent = outline.links(i).par;
        const int expected = parent >= 0 ? outline.level(parent) + 1 : 1;
        if (outline.level(i) != expected)
            return fail(problem, QStringLiteral("item %1 has level %2 but expected %3")
                                     .arg(gidText(outline.gid(i)))
                                     .arg(outline.level(i))
                                     .arg(expected));
    }

    if (problem && !problem->isEmpty())
        problem->clear();
    return true;
}

namespace {

constexpr qsizetype MaxLocalChanges = 4096;
// Deeper than any outline the levels can describe; a longer parent chain is
// a cycle or damage, and the whole check decides.
constexpr int MaxClimb = 300;

bool linksDiffer(const LarkNode &a, const LarkNode &b)
{
    return a.nex != b.nex || a.prv != b.prv || a.par != b.par || a.sis != b.sis || a.lvl != b.lvl;
}

// The children of parent along its child chain: its chain successor, then
// sis while the parent matches. Empty with ok false when the walk runs into
// a missing item, a loop or an endless chain.
QList<LarkGid> childChain(const LarkModel &model, LarkGid parent, bool *ok)
{
    QList<LarkGid> children;
    QSet<LarkGid> seen;
    *ok = true;
    const LarkNode *p = model.item(parent);
    if (!p)
        return children;
    LarkGid at = p->nex;
    while (at != 0) {
        const LarkNode *c = model.item(at);
        if (!c) {
            *ok = false;
            break;
        }
        if (c->par != parent)
            break;
        if (seen.contains(at) || seen.size() > model.items.size()) {
            *ok = false;
            break;
        }
        seen.insert(at);
        children.append(at);
        at = c->sis;
    }
    return children;
}

// The ancestor-or-self of item that is a child of parent; 0 when there is none
// within reach.
LarkGid childOfOnPath(const LarkModel &model, LarkGid item, LarkGid parent)
{
    for (int steps = 0; item != 0 && steps < MaxClimb; ++steps) {
        const LarkNode *n = model.item(item);
        if (!n)
            return 0;
        if (n->par == parent)
            return item;
        item = n->par;
    }
    return 0;
}

} // namespace

bool changedLinksKeepTreeSound(const LarkModel &before, const LarkModel &after)
{
    // The items whose links the edit changed (new ones among them) and those
    // it removed.
    QSet<LarkGid> changed;
    QList<LarkGid> removed;
    bool small = after.items.forEachChangedShard(before.items, [&](const LarkItemTable::Shard &now,
                                                                     const LarkItemTable::Shard &was) {
        for (auto it = now.constBegin(); it != now.constEnd(); ++it) {
            const auto old = was.constFind(it.key());
            if (old == was.constEnd() || linksDiffer(it.value(), old.value()))
                changed.insert(it.key());
        }
        for (auto it = was.constBegin(); it != was.constEnd(); ++it) {
            if (!now.contains(it.key()))
                removed.append(it.key());
        }
        return changed.size() + removed.size() <= MaxLocalChanges;
    });
    if (!small)
        return false;

    const auto exists = [&after](LarkGid gid) { return gid != 0 && after.items.contains(gid); };
    // Sibling links of top-level items span the whole outline; those edits
    // go to the whole check. A top-level item that stays one with its next
    // sibling and level, and only has another neighbour in the chain (the
    // item after a removed last child, say), is checked with the chain
    // links below.
    QSet<LarkGid> parents;
    for (LarkGid gid : std::as_const(changed)) {
        const LarkNode *now = after.item(gid);
        const LarkNode *was = before.item(gid);
        if (was && was->par == 0 && now->par == 0 && was->sis == now->sis && was->lvl == now->lvl) {
            // Still right after its previous top-level sibling's subtree.
            if (now->prv == 0)
                continue;
            const LarkGid previousTop = childOfOnPath(after, now->prv, 0);
            const LarkNode *previous = previousTop != 0 ? after.item(previousTop) : nullptr;
            if (!previous || previous->sis != gid)
                return false;
            continue;
        }
        if (now->par == 0 || (was && was->par == 0))
            return false;
        parents.insert(now->par);
        if (was)
            parents.insert(was->par);
        parents.insert(gid);
    }
    for (LarkGid gid : std::as_const(removed)) {
        const LarkNode *was = before.item(gid);
        if (was->par == 0)
            return false;
        parents.insert(was->par);
    }

    // Chain links of the changed items and of their old and new chain
    // neighbours: no link to the item itself or to a missing item, and nex
    // and prv the inverse of each other.
    QSet<LarkGid> neighbourhood = changed;
    const auto addNeighbours = [&](const LarkNode *n) {
        if (!n)
            return;
        for (LarkGid g : {n->nex, n->prv})
            if (exists(g))
                neighbourhood.insert(g);
    };
    for (LarkGid gid : std::as_const(changed)) {
        addNeighbours(after.item(gid));
        addNeighbours(before.item(gid));
    }
    for (LarkGid gid : std::as_const(removed))
        addNeighbours(before.item(gid));
    if (!exists(after.firstItemGid) || after.item(after.firstItemGid)->prv != 0)
        return false;
    for (LarkGid gid : std::as_const(neighbourhood)) {
        const LarkNode *n = after.item(gid);
        for (LarkGid link : {n->nex, n->prv, n->par, n->sis}) {
            if (link == gid || (link != 0 && !exists(link)))
                return false;
        }
        if (n->nex != 0 && after.item(n->nex)->prv != gid)
            return false;
        if (n->prv != 0 ? after.item(n->prv)->nex != gid : gid != after.firstItemGid)
            return false;
    }

    // A removed item's children must have moved with the edit.
    for (LarkGid gid : std::as_const(removed)) {
        bool ok = true;
        for (LarkGid child : childChain(before, gid, &ok)) {
            if (exists(child) && !changed.contains(child))
                return false;
        }
        if (!ok)
            return false;
    }

    // No parent chain through a changed item loops.
    for (LarkGid gid : std::as_const(changed)) {
        LarkGid at = after.item(gid)->par;
        int steps = 0;
        for (; at != 0 && at != gid && steps < MaxClimb; ++steps) {
            const LarkNode *up = after.item(at);
            if (!up)
                return false;
            at = up->par;
        }
        if (at != 0)
            return false;
    }

    // Levels of the changed items, and of the children of those whose level
    // changed (a child whose level stayed is not among the changed ones).
    for (LarkGid gid : std::as_const(changed)) {
        const LarkNode *n = after.item(gid);
        const LarkNode *parent = n->par != 0 ? after.item(n->par) : nullptr;
        if (int(n->lvl) != (parent ? int(parent->lvl) + 1 : 1))
            return false;
        bool ok = true;
        for (LarkGid child : childChain(after, gid, &ok)) {
            if (int(after.item(child)->lvl) != int(n->lvl) + 1)
                return false;
        }
        if (!ok)
            return false;
    }

    // Each parent the edit touched has exactly its children on its child
    // chain, in outline order, the last without a next sibling: what the
    // whole check asks and what rebuilding the sibling links would leave.
    parents.remove(0);
    for (LarkGid parent : std::as_const(parents)) {
        if (!exists(parent))
            continue;
        bool ok = true;
        const QList<LarkGid> now = childChain(after, parent, &ok);
        if (!ok)
            return false;
        QSet<LarkGid> expected;
        if (before.item(parent)) {
            const QList<LarkGid> was = childChain(before, parent, &ok);
            if (!ok)
                return false;
            for (LarkGid child : was) {
                if (exists(child) && !changed.contains(child))
                    expected.insert(child);
            }
        }
        for (LarkGid gid : std::as_const(changed)) {
            if (after.item(gid)->par == parent)
                expected.insert(gid);
        }
        if (now.size() != expected.size())
            return false;
        for (qsizetype i = 0; i < now.size(); ++i) {
            if (!expected.contains(now.at(i)))
                return false;
            if (i > 0 && childOfOnPath(after, after.item(now.at(i))->prv, parent) != now.at(i - 1))
                return false;
        }
        if (!now.isEmpty() && after.item(now.last())->sis != 0)
            return false;
    }
    return true;
}
