// Walks over the four-pointer outline tree, the upkeep steps that rewrite the
// chain and the sibling links, and the inserts that link a new item in.

#include "model/denseoutline.h"
#include "model/larkmodel.h"

#include <QVarLengthArray>

#include <optional>

namespace {

// The items met on a walk up the parent links, so that a damaged chain that
// loops ends. Real outlines are a few levels deep: those are checked in a
// small array, and only a walk longer than that pays for a set.
class ParentTrail
{
public:
    explicit ParentTrail(LarkGid first) { m_near.append(first); }
    bool contains(LarkGid gid) const
    {
        return m_near.contains(gid) || (!m_far.isEmpty() && m_far.contains(gid));
    }
    void insert(LarkGid gid)
    {
        if (m_near.size() < m_near.capacity())
            m_near.append(gid);
        else
            m_far.insert(gid);
    }

private:
    QVarLengthArray<LarkGid, 32> m_near;
    QSet<LarkGid> m_far;
};

quint8 treeChildLevel(quint8 parentLevel)
{
    return parentLevel >= 255 ? 255 : quint8(parentLevel + 1);
}

// A new item with the text and level under parent, linked in by place; one
// that place could not link in is taken out again, so a failed create leaves
// the model as it was.
template <typename Place>
LarkGid createPlaced(LarkModel &model, const QString &text, quint8 level, LarkGid parent, const Place &place)
{
    const LarkGid gid = model.newItem(text, level);
    if (gid == 0)
        return 0;
    model.mutableItem(gid)->par = parent;
    if (place(gid))
        return gid;
    model.items.remove(gid);
    return 0;
}

quint8 treeClampLevel(int level)
{
    return quint8(qBound(1, level, 255));
}

// Takes the item and its subtree out of the chain `order`; an item the chain does not
// reach (damaged links) moves alone.
QList<LarkGid> takeBlockFromChain(const LarkModel &model, QList<LarkGid> &order, LarkGid gid)
{
    QList<LarkGid> block;
    const int at = int(order.indexOf(gid));
    if (at < 0)
        return {gid};
    LarkGid before = 0, next = 0;
    model.takeSubtreeBlock(order, at, block, before, next);
    return block;
}

} // namespace

QList<LarkGid> LarkModel::itemsInOutlineOrder(bool skipCollapsed) const
{
    QList<LarkGid> result;
    result.reserve(items.size());
    walkOutline(
        [&result](const LarkNode &node) {
            result.append(node.gid);
            return true;
        },
        skipCollapsed, items.size() + 2);
    return result;
}

void LarkModel::forEachItemInOutlineOrder(const std::function<bool(const LarkNode &)> &visitor,
                                          bool skipCollapsed) const
{
    walkOutline(visitor, skipCollapsed, items.size() + 1);
}

void LarkModel::walkOutline(const std::function<bool(const LarkNode &)> &visitor, bool skipCollapsed,
                            qsizetype maxVisits) const
{
    // A cyclic chain repeats gids; the visit bound ends it just past one round.
    const qsizetype limit = items.size() + 1;
    qsizetype calls = 0;
    LarkGid g = firstItemGid;
    while (const LarkNode *node = item(g)) {
        if (++calls > maxVisits || !visitor(*node))
            return;
        if (!skipCollapsed || !node->collapsed) {
            g = node->nex;
            continue;
        }
        // Skip the collapsed item's descendants: go on with the next sibling of
        // the item or of its nearest ancestor that has one.
        const LarkNode *climb = node;
        qsizetype steps = 0;
        while (climb->sis == 0) {
            climb = climb->par ? item(climb->par) : nullptr;
            if (!climb || ++steps > limit)
                return;
        }
        g = climb->sis;
    }
}

QList<LarkGid> LarkModel::preorderChain() const
{
    QList<LarkGid> result;
    result.reserve(items.size());
    QSet<LarkGid> seen;
    seen.reserve(items.size());
    LarkGid g = firstItemGid;
    while (const LarkNode *node = item(g)) {
        if (seen.contains(g))
            break;
        seen.insert(g);
        result.append(g);
        g = node->nex;
    }
    return result;
}

bool LarkModel::isInSubtree(LarkGid gid, LarkGid root) const
{
    if (gid == 0)
        return false;
    QSet<LarkGid> visited;
    LarkGid g = gid;
    while (true) {
        if (g == root)
            return true;
        if (visited.contains(g))
            return false;
        visited.insert(g);
        const LarkNode *node = item(g);
        if (!node || node->par == 0)
            return false;
        g = node->par;
    }
}

LarkGid LarkModel::topLevelAncestor(LarkGid gid) const
{
    const LarkNode *node = item(gid);
    if (!node)
        return 0;
    ParentTrail visited(gid);
    LarkGid g = gid;
    while (true) {
        const LarkGid p = node->par;
        if (p == 0 || visited.contains(p))
            return g;
        const LarkNode *parent = item(p);
        if (!parent)
            return g;
        visited.insert(p);
        g = p;
        node = parent;
    }
}

LarkGid LarkModel::topOfParentChain(LarkGid gid) const
{
    const LarkNode *node = item(gid);
    if (!node)
        return 0;
    ParentTrail visited(gid);
    LarkGid g = gid;
    while (true) {
        const LarkGid p = node->par;
        if (p == 0 || visited.contains(p))
            return g;
        const LarkNode *parent = item(p);
        if (!parent)
            return p;
        visited.insert(p);
        g = p;
        node = parent;
    }
}

LarkGid LarkModel::lastInSubtree(LarkGid gid) const
{
    const LarkNode *node = item(gid);
    if (!node)
        return 0;
    const quint8 level = node->lvl;
    const qsizetype limit = items.size() + 1;
    LarkGid last = gid;
    const LarkNode *cur = node;
    for (qsizetype steps = 0; steps < limit; ++steps) {
        const LarkNode *next = item(cur->nex);
        if (!next || next->lvl <= level)
            break;
        last = cur->nex;
        cur = next;
    }
    return last;
}

LarkGid LarkModel::lastChainItem(LarkGid from) const
{
    if (!item(firstItemGid))
        return 0;
    // In a sound chain every item linked in reaches the same end going
    // forward. A next whose back link disagrees is damage, and the walk from
    // the first item decides what the end is then.
    if (isOnChain(from)) {
        const qsizetype limit = items.size() + 1;
        LarkGid g = from;
        for (qsizetype steps = 0; steps < limit; ++steps) {
            const LarkNode *n = item(g);
            if (n->nex == 0)
                return g;
            const LarkNode *next = item(n->nex);
            if (!next || next->prv != g)
                break;
            g = n->nex;
        }
    }
    // A chain without a loop ends within as many steps as there are items, so
    // the walk keeps no record of where it has been; only one that goes on
    // longer than that has looped and is walked again with one.
    const qsizetype limit = items.size();
    LarkGid g = firstItemGid;
    for (qsizetype steps = 0; steps <= limit; ++steps) {
        const LarkNode *n = item(g);
        if (n->nex == 0 || !item(n->nex))
            return g;
        g = n->nex;
    }
    QSet<LarkGid> visited;
    g = firstItemGid;
    while (const LarkNode *n = item(g)) {
        visited.insert(g);
        if (n->nex == 0 || !item(n->nex) || visited.contains(n->nex))
            break;
        g = n->nex;
    }
    return g;
}

LarkGid LarkModel::previousSibling(LarkGid gid) const
{
    const LarkNode *node = item(gid);
    if (!node)
        return 0;
    const qsizetype limit = items.size() + 1;
    if (node->par != 0) {
        const LarkNode *parent = item(node->par);
        if (!parent)
            return 0;
        LarkGid before = 0;
        LarkGid g = parent->nex;
        for (qsizetype steps = 0; g != 0 && steps < limit; ++steps) {
            const LarkNode *child = item(g);
            if (!child || child->par != node->par)
                return 0;
            if (g == gid)
                return before;
            before = g;
            g = child->sis;
        }
        return 0;
    }
    LarkGid g = node->prv;
    for (qsizetype steps = 0; g != 0 && steps < limit; ++steps) {
        const LarkNode *back = item(g);
        if (!back || back->lvl < node->lvl)
            return 0;
        if (back->par == 0 && back->lvl == node->lvl)
            return g;
        g = back->prv;
    }
    return 0;
}

int LarkModel::subtreeEndIndex(const QList<LarkGid> &list, int start) const
{
    if (start < 0 || start >= list.size())
        return -1;
    const LarkNode *first = item(list.at(start));
    if (!first)
        return -1;
    const int threshold = first->lvl == 0 ? 1 : first->lvl;
    int end = start;
    while (end + 1 < list.size()) {
        const LarkNode *next = item(list.at(end + 1));
        if (!next || next->lvl <= threshold)
            break;
        ++end;
    }
    return end;
}

int LarkModel::takeSubtreeBlock(QList<LarkGid> &list, int start, QList<LarkGid> &block,
                                LarkGid &before, LarkGid &after) const
{
    const int end = subtreeEndIndex(list, start);
    if (end < start)
        return end;
    block = list.mid(start, end - start + 1);
    before = start > 0 ? list.at(start - 1) : 0;
    after = end + 1 < list.size() ? list.at(end + 1) : 0;
    list.remove(start, end - start + 1);
    return end;
}

bool LarkModel::relinkChain(const QList<LarkGid> &order)
{
    if (order.isEmpty()) {
        firstItemGid = 0;
        return true;
    }
    for (LarkGid g : order) {
        if (!item(g))
            return false;
    }
    for (qsizetype i = 0; i < order.size(); ++i) {
        const LarkGid prv = i > 0 ? order.at(i - 1) : 0;
        const LarkGid nex = i + 1 < order.size() ? order.at(i + 1) : 0;
        const LarkNode *cur = item(order.at(i));
        // Writing only what changes keeps a shared table shared when nothing moved.
        if (cur->prv != prv || cur->nex != nex) {
            LarkNode *node = mutableItem(order.at(i));
            node->prv = prv;
            node->nex = nex;
        }
    }
    firstItemGid = order.first();
    rebuildSiblingLinks();
    return true;
}

void LarkModel::rebuildSiblingLinks()
{
    // Drop links to the item itself and to missing items.
    std::optional<DenseOutline> outline(std::in_place, items);
    QList<LarkGid> damaged;
    for (qint32 i = 0; i < outline->size(); ++i) {
        const DenseOutline::Links &l = outline->links(i);
        const auto bad = [i](qint32 at) { return at == i || at == DenseOutline::MissingItem; };
        if (bad(l.nex) || bad(l.prv) || bad(l.par) || bad(l.sis))
            damaged.append(outline->gid(i));
    }
    for (LarkGid g : std::as_const(damaged)) {
        // A record stored under gid 0 can be neither named nor changed.
        LarkNode *n = mutableItem(g);
        if (!n)
            continue;
        const auto fix = [&](LarkGid &link) {
            if (link != 0 && (link == g || !items.contains(link))) {
                link = 0;
                return true;
            }
            return false;
        };
        fix(n->nex);
        fix(n->prv);
        if (fix(n->par))
            n->lvl = 1;
        fix(n->sis);
    }
    if (!damaged.isEmpty())
        outline.emplace(items);

    // 2 and 3. Every item's sis becomes the next item of the chain with the same
    // parent; items the chain does not reach get none. Parents are told apart
    // by index, top level by the slot after the last index. No link names a
    // missing item any more, so comparing indexes compares the gids.
    const qint32 n = outline->size();
    QList<qint32> &nextSibling = outline->scratch(0, n, DenseOutline::NoItem);
    QList<qint32> &lastOfKey = outline->scratch(1, n + 1, DenseOutline::NoItem);
    QList<qint32> &visited = outline->scratch(2, n, 0);
    qint32 at = outline->indexOf(firstItemGid);
    while (at >= 0 && !visited.at(at)) {
        visited[at] = 1;
        const DenseOutline::Links &l = outline->links(at);
        const qint32 key = l.par >= 0 ? l.par : n;
        if (lastOfKey.at(key) != DenseOutline::NoItem)
            nextSibling[lastOfKey.at(key)] = at;
        lastOfKey[key] = at;
        at = l.nex;
    }
    for (qint32 i = 0; i < n; ++i) {
        const qint32 next = nextSibling.at(i);
        if (outline->links(i).sis == next)
            continue;
        if (LarkNode *node = mutableItem(outline->gid(i)))
            node->sis = next >= 0 ? outline->gid(next) : 0;
    }
}

void LarkModel::relevelFromParents(const QList<LarkGid> &block)
{
    for (LarkGid g : block) {
        const LarkNode *node = item(g);
        if (!node)
            continue;
        const LarkNode *parent = item(node->par);
        const quint8 level = parent ? treeChildLevel(parent->lvl) : 1;
        if (node->lvl != level)
            mutableItem(g)->lvl = level;
    }
}

bool LarkModel::placeItemUnder(LarkGid gid, LarkGid parent, LarkGid after)
{
    if (!item(gid) || (parent != 0 && !item(parent)) || gid == parent)
        return false;
    if (after != 0 && (!item(after) || item(after)->par != parent))
        return false;
    switch (placeBlockLocally(gid, parent, after, false)) {
    case LocalEdit::Done: return true;
    case LocalEdit::Refused: return false;
    case LocalEdit::Fallback: break;
    }

    QList<LarkGid> order = preorderChain();
    const QList<LarkGid> block = takeBlockFromChain(*this, order, gid);
    if (parent != 0 && block.contains(parent))
        return false;
    qsizetype position = 0;
    if (after != 0) {
        if (block.contains(after))
            return false;
        const int afterAt = int(order.indexOf(after));
        if (afterAt < 0)
            return false;
        position = subtreeEndIndex(order, afterAt) + 1;
    } else if (parent != 0) {
        const qsizetype parentAt = order.indexOf(parent);
        if (parentAt < 0)
            return false;
        position = parentAt + 1;
    }
    mutableItem(gid)->par = parent;
    relevelFromParents(block);
    for (qsizetype i = 0; i < block.size(); ++i)
        order.insert(position + i, block.at(i));
    return relinkChain(order);
}

bool LarkModel::moveItemAfterSibling(LarkGid gid, LarkGid target)
{
    const LarkNode *node = item(gid);
    const LarkNode *t = item(target);
    if (!node || !t || gid == target || node->par != t->par)
        return false;
    return placeItemUnder(gid, t->par, target);
}

bool LarkModel::moveItemBeforeSibling(LarkGid gid, LarkGid target)
{
    const LarkNode *node = item(gid);
    const LarkNode *t = item(target);
    if (!node || !t || gid == target || node->par != t->par || isInSubtree(target, gid))
        return false;
    switch (placeBlockLocally(gid, t->par, target, true)) {
    case LocalEdit::Done: return true;
    case LocalEdit::Refused: return false;
    case LocalEdit::Fallback: break;
    }

    QList<LarkGid> order = preorderChain();
    const QList<LarkGid> block = takeBlockFromChain(*this, order, gid);
    if (block.contains(target))
        return false;
    const qsizetype position = order.indexOf(target);
    if (position < 0)
        return false;
    mutableItem(gid)->par = item(target)->par;
    relevelFromParents(block);
    for (qsizetype i = 0; i < block.size(); ++i)
        order.insert(position + i, block.at(i));
    return relinkChain(order);
}

bool LarkModel::appendItemAtEnd(LarkGid gid)
{
    LarkNode *node = mutableItem(gid);
    if (!node)
        return false;
    node->par = 0;
    node->lvl = 1;
    QList<LarkGid> order = preorderChain();
    order.removeAll(gid);
    order.append(gid);
    return relinkChain(order);
}

LarkGid LarkModel::appendTopLevelItem(const QString &text, int level)
{
    if (!item(firstItemGid)) {
        // An empty chain: the new item is all of it.
        const LarkGid gid = newItem(text, treeClampLevel(level));
        firstItemGid = gid;
        return gid;
    }
    // The last top-level item along the top-level sibling chain; a broken chain
    // falls back to the full walk.
    LarkGid anchor = 0;
    {
        const qsizetype limit = items.size() + 1;
        LarkGid g = firstItemGid;
        qsizetype steps = 0;
        while (const LarkNode *n = item(g)) {
            if (n->par != 0 || ++steps > limit)
                break;
            anchor = g;
            g = n->sis;
        }
        const LarkNode *a = item(anchor);
        if (!a || a->sis != 0 || a->par != 0) {
            const QList<LarkGid> order = preorderChain();
            anchor = 0;
            for (qsizetype i = order.size() - 1; i >= 0 && anchor == 0; --i) {
                if (item(order.at(i))->par == 0)
                    anchor = order.at(i);
            }
            if (anchor == 0 && !order.isEmpty())
                anchor = order.last();
        }
    }
    const LarkNode *a = item(anchor);
    if (!a)
        return 0;
    const LarkGid anchorParent = a->par;
    return createPlaced(*this, text, a->lvl, anchorParent, [&](LarkGid gid) {
        return placeItemUnder(gid, anchorParent, anchor) || appendItemAtEnd(gid);
    });
}

LarkGid LarkModel::createChildItem(LarkGid parent, const QString &text)
{
    const LarkNode *p = item(parent);
    if (!p)
        return 0;
    return createPlaced(*this, text, treeChildLevel(p->lvl), parent,
                        [&](LarkGid gid) { return placeItemUnder(gid, parent, 0); });
}

LarkGid LarkModel::createSiblingItem(LarkGid of, const QString &text)
{
    const LarkNode *x = item(of);
    if (!x)
        return 0;
    const LarkGid parent = x->par;
    return createPlaced(*this, text, x->lvl, parent,
                        [&](LarkGid gid) { return placeItemUnder(gid, parent, of) || appendItemAtEnd(gid); });
}

LarkGid LarkModel::createItemBefore(LarkGid of, const QString &text)
{
    const LarkNode *x = item(of);
    if (!x)
        return 0;
    return createPlaced(*this, text, x->lvl, x->par,
                        [&](LarkGid gid) { return moveItemBeforeSibling(gid, of) || appendItemAtEnd(gid); });
}

bool LarkModel::isOnChain(LarkGid gid) const
{
    const LarkNode *node = item(gid);
    if (!node)
        return false;
    if (gid == firstItemGid)
        return node->prv == 0;
    const LarkNode *before = item(node->prv);
    return before && before->nex == gid;
}

LarkGid LarkModel::siblingBefore(LarkGid gid, bool *found) const
{
    *found = false;
    const LarkNode *node = item(gid);
    if (!node)
        return 0;
    // In a sound tree the sibling before is where the climb from the item's
    // previous item reaches its level: the cost is the depth, not the number
    // of siblings. A climb that finds no such link falls to the walks below.
    if (node->prv != 0 && node->prv != node->par) {
        const LarkNode *up = item(node->prv);
        for (int climb = 0; up && climb < 256 && up->lvl > node->lvl; ++climb)
            up = item(up->par);
        if (up && up->gid != gid && up->par == node->par && up->sis == gid) {
            *found = true;
            return up->gid;
        }
    }
    if (node->par != 0) {
        const LarkNode *parent = item(node->par);
        if (!parent)
            return 0;
        if (parent->nex == gid) {
            *found = node->prv == node->par;
            return 0;
        }
        const qsizetype limit = items.size() + 1;
        LarkGid g = parent->nex;
        for (qsizetype steps = 0; steps < limit; ++steps) {
            const LarkNode *child = item(g);
            if (!child || child->par != node->par)
                return 0;
            if (child->sis == gid) {
                *found = true;
                return g;
            }
            g = child->sis;
        }
        return 0;
    }
    if (gid == firstItemGid) {
        *found = true;
        return 0;
    }
    const LarkGid before = previousSibling(gid);
    const LarkNode *b = item(before);
    *found = b && b->sis == gid;
    return before;
}

// Moves the block of gid (gid and its subtree) under parent, either behind the
// sibling anchor's subtree, or, with beforeAnchor, directly before anchor; with
// anchor 0 it becomes parent's first child (or the first item). Only the links
// around the block are rewritten, so the cost follows the block and its
// neighbours, not the document. Everything is checked before the first write:
// when the links around the block are not those of a sound tree, nothing is
// changed and the caller takes the whole-chain path instead.
LarkModel::LocalEdit LarkModel::placeBlockLocally(LarkGid gid, LarkGid parent, LarkGid anchor,
                                                  bool beforeAnchor)
{
    const LarkNode *x = item(gid);
    if (!x || x->lvl == 0)
        return LocalEdit::Fallback;
    QList<LarkGid> block{gid};
    LarkGid afterBlock = 0;
    LarkGid oldSiblingBefore = 0;
    const bool fresh = !isOnChain(gid);
    if (fresh) {
        // A new item: linked nowhere yet.
        if (x->nex || x->prv || x->sis || gid == firstItemGid)
            return LocalEdit::Fallback;
    } else if (!soundBlock(gid, block, afterBlock, oldSiblingBefore)) {
        return LocalEdit::Fallback;
    }
    const LarkGid last = block.last();

    const QSet<LarkGid> inBlock(block.cbegin(), block.cend());
    if ((parent != 0 && inBlock.contains(parent)) || (anchor != 0 && inBlock.contains(anchor)))
        return LocalEdit::Refused;

    LarkGid anchorSiblingBefore = 0;
    if (anchor != 0) {
        const LarkNode *a = item(anchor);
        if (!a || a->lvl == 0 || !isOnChain(anchor))
            return LocalEdit::Fallback;
        if (beforeAnchor) {
            bool found = false;
            anchorSiblingBefore = siblingBefore(anchor, &found);
            if (!found)
                return LocalEdit::Fallback;
            if (anchorSiblingBefore == gid)
                anchorSiblingBefore = oldSiblingBefore;
        }
    } else if (parent != 0 && !isOnChain(parent)) {
        return LocalEdit::Fallback;
    }

    // From here on nothing can fail.
    LarkNode *moved = mutableItem(gid);
    if (!fresh) {
        const LarkGid before = moved->prv;
        if (LarkNode *b = mutableItem(before))
            b->nex = afterBlock;
        if (LarkNode *n = mutableItem(afterBlock))
            n->prv = before;
        if (firstItemGid == gid)
            firstItemGid = afterBlock;
        if (LarkNode *s = mutableItem(oldSiblingBefore))
            s->sis = moved->sis;
        moved->prv = 0;
        moved->sis = 0;
        mutableItem(last)->nex = 0;
    }
    moved->par = parent;

    // The block's last item is followed by next.
    const auto linkBlockTo = [this, last](LarkGid next) {
        mutableItem(last)->nex = next;
        if (LarkNode *n = mutableItem(next))
            n->prv = last;
    };
    if (beforeAnchor) {
        LarkNode *a = mutableItem(anchor);
        const LarkGid p = a->prv;
        if (LarkNode *b = mutableItem(p))
            b->nex = gid;
        else
            firstItemGid = gid;
        moved->prv = p;
        linkBlockTo(anchor);
        moved->sis = anchor;
        if (LarkNode *s = mutableItem(anchorSiblingBefore))
            s->sis = gid;
    } else if (anchor != 0) {
        const LarkGid end = lastInSubtree(anchor);
        LarkNode *e = mutableItem(end);
        const LarkGid old = e->nex;
        e->nex = gid;
        moved->prv = end;
        linkBlockTo(old);
        LarkNode *a = mutableItem(anchor);
        moved->sis = a->sis;
        a->sis = gid;
    } else if (parent != 0) {
        LarkNode *p = mutableItem(parent);
        const LarkGid old = p->nex;
        p->nex = gid;
        moved->prv = parent;
        linkBlockTo(old);
        const LarkNode *o = item(old);
        moved->sis = o && o->par == parent ? old : 0;
    } else {
        const LarkGid old = firstItemGid;
        moved->prv = 0;
        linkBlockTo(old);
        firstItemGid = gid;
        const LarkNode *o = item(old);
        moved->sis = o && o->par == 0 ? old : 0;
    }
    relevelFromParents(block);
    return LocalEdit::Done;
}

bool LarkModel::soundBlock(LarkGid gid, QList<LarkGid> &block, LarkGid &afterBlock,
                           LarkGid &siblingBeforeBlock) const
{
    const LarkNode *x = item(gid);
    if (!x || x->lvl == 0 || !isOnChain(gid))
        return false;
    const qsizetype limit = items.size() + 1;
    block = {gid};
    const LarkNode *cur = x;
    while (true) {
        const LarkNode *next = item(cur->nex);
        if (!next) {
            if (cur->nex != 0)
                return false;
            break;
        }
        if (next->prv != block.last())
            return false;
        if (next->lvl <= x->lvl)
            break;
        block.append(cur->nex);
        cur = next;
        if (block.size() > limit)
            return false;
    }
    afterBlock = cur->nex;
    bool found = false;
    siblingBeforeBlock = siblingBefore(gid, &found);
    return found;
}
