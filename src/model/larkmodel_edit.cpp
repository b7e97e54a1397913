// Structural edits of the outline: moves, up and down, indent and outdent,
// re-parenting, removal, cutting out and sorting. Each keeps the rules of the
// four-pointer tree; walks over links are bounded so a damaged file cannot hang
// them.

#include "model/larklevels_p.h"
#include "model/larkmodel.h"

#include <algorithm>
#include <limits>

using larklevels::childLevel;
using larklevels::clampLevel;

// Unlinks the item and its subtree from the chain and from the sibling links around it, but leaves
// the run's own links and levels as they were. The caller must then set par, sis and prv of the
// item and nex of the last one, as moveItem and moveItemBefore do. When detached is false nothing
// has changed.
LarkModel::DetachedBlock LarkModel::detachSubtree(LarkGid gid)
{
    DetachedBlock result;
    if (!item(gid))
        return result;
    const LarkGid last = lastInSubtree(gid);
    if (!item(last))
        return result;
    const LarkGid after = item(last)->nex;
    LarkNode *x = mutableItem(gid);
    if (LarkNode *before = mutableItem(x->prv))
        before->nex = after;
    if (LarkNode *next = mutableItem(after))
        next->prv = x->prv;

    const qsizetype limit = items.size() + 1;
    // A first child has its parent as chain predecessor, so in a sound tree the parent's nex was
    // already passed on above and this walk finds nothing to change. For a later child it finds
    // the sibling that names the item and hands it the item's sis.
    if (x->par != 0) {
        if (const LarkNode *parent = item(x->par)) {
            LarkGid prev = 0;
            LarkGid g = parent->nex;
            for (qsizetype steps = 0; g != 0 && steps < limit; ++steps) {
                const LarkNode *child = item(g);
                if (!child || child->par != x->par)
                    break;
                if (g == gid) {
                    if (prev)
                        mutableItem(prev)->sis = x->sis;
                    else
                        mutableItem(x->par)->nex = x->sis;
                    break;
                }
                prev = g;
                g = child->sis;
            }
        }
    } else {
        // The top level has no parent to start from, so the walk begins at the first item. When
        // that is the item itself, no sibling names it and only firstItemGid has to move on,
        // below.
        LarkGid prev = 0;
        LarkGid g = firstItemGid;
        for (qsizetype steps = 0; g != 0 && steps < limit; ++steps) {
            const LarkNode *top = item(g);
            if (!top || top->par != 0)
                break;
            if (g == gid) {
                if (prev)
                    mutableItem(prev)->sis = x->sis;
                break;
            }
            prev = g;
            g = top->sis;
        }
    }
    if (firstItemGid == gid)
        firstItemGid = after;
    result.item = gid;
    result.last = last;
    result.after = after;
    result.detached = true;
    return result;
}

// Adds delta to the level of each item along nex, both ends included. Moving a level 3 item next
// to a level 1 target gives delta -2, so its level 4 child ends at level 2. If the end item is
// never met, the walk stops at the chain's end or at the step limit.
void LarkModel::shiftLevels(LarkGid from, LarkGid to, int delta)
{
    const qsizetype limit = items.size() + 1;
    LarkGid g = from;
    for (qsizetype steps = 0; steps < limit; ++steps) {
        LarkNode *node = mutableItem(g);
        if (!node)
            return;
        node->lvl = clampLevel(node->lvl + delta);
        if (g == to)
            return;
        g = node->nex;
    }
}

// Sets the levels below an item from the parent links, after the item's own level has changed. The
// chain lists parents before their children, so each parent already has its new level when its
// child is reached. The walk ends at the first item that is not below gid.
void LarkModel::relevelDescendants(LarkGid gid)
{
    const LarkNode *x = item(gid);
    if (!x)
        return;
    const qsizetype limit = items.size() + 1;
    LarkGid g = x->nex;
    for (qsizetype steps = 0; g != 0 && steps < limit; ++steps) {
        const LarkNode *next = item(g);
        if (!next)
            return;
        // Climb the parent chain to learn whether next lies below gid.
        LarkGid up = next->par;
        bool below = false;
        // The climb is capped so that a loop in the parent links ends it; an item whose climb does
        // not meet gid in that many steps counts as outside the subtree.
        for (int climb = 0; climb <= 256 && up != 0; ++climb) {
            if (up == gid) {
                below = true;
                break;
            }
            const LarkNode *a = item(up);
            if (!a)
                return;
            up = a->par;
        }
        if (!below)
            return;
        const LarkNode *parent = item(next->par);
        const quint8 level = parent ? childLevel(parent->lvl) : 1;
        // Written only when it differs, so items that already fit are not copied or noted in the
        // write log.
        if (next->lvl != level)
            mutableItem(g)->lvl = level;
        g = next->nex;
    }
}

// The items from gid to the end of its subtree, in chain order. If the chain never reaches that
// end, the list stops where the chain does or once it grows past the item count, so it can hold
// more than the subtree.
QList<LarkGid> LarkModel::subtreeRun(LarkGid gid) const
{
    QList<LarkGid> run;
    const LarkGid last = lastInSubtree(gid);
    const qsizetype limit = items.size() + 1;
    LarkGid g = gid;
    while (const LarkNode *node = item(g)) {
        run.append(g);
        if (g == last || run.size() > limit)
            break;
        g = node->nex;
    }
    return run;
}

// Places the item with its subtree as the target's first child, or else right after the target's
// subtree as its next sibling. placeBlockLocally is tried first; only its Fallback answer leads to
// the relinking below. An item cannot move into its own subtree, which would cut that subtree off
// from the outline.
bool LarkModel::moveItem(LarkGid gid, LarkGid target, bool asFirstChild)
{
    const LarkNode *x = item(gid);
    const LarkNode *t = item(target);
    if (gid == target || !x || !t || isInSubtree(target, gid))
        return false;
    switch (placeBlockLocally(gid, asFirstChild ? target : t->par, asFirstChild ? 0 : target, false)) {
    case LocalEdit::Done: return true;
    case LocalEdit::Refused: return false;
    case LocalEdit::Fallback: break;
    }

    // The whole-chain path for links that are not those of a sound tree. A target
    // inside the run of levels that moves along would make the chain a loop:
    // refuse that before anything changes, so the move completes or does nothing.
    if (subtreeRun(gid).contains(target))
        return false;
    // Both levels are read before detachSubtree writes; their difference is then applied to the
    // entire run, so the subtree keeps its shape.
    const int newLevel = asFirstChild ? childLevel(t->lvl) : t->lvl;
    const int oldLevel = x->lvl;
    const DetachedBlock block = detachSubtree(gid);
    if (!block.detached)
        return false;
    shiftLevels(gid, block.last, newLevel - oldLevel);
    LarkNode *moved = mutableItem(gid);
    LarkNode *tgt = mutableItem(target);
    LarkNode *last = mutableItem(block.last);
    if (asFirstChild) {
        // The run goes between the target and whatever followed it. That follower becomes the next
        // sibling only if it is a child of the target; otherwise the target had no children and
        // the item gets no sibling.
        const LarkGid old = tgt->nex;
        tgt->nex = gid;
        moved->prv = target;
        last->nex = old;
        LarkNode *o = mutableItem(old);
        if (o)
            o->prv = block.last;
        moved->sis = o && o->par == target ? old : 0;
        moved->par = target;
    } else {
        // The item must follow the target's last descendant, not the target itself, or it would
        // land between the target and its children. The sibling link still runs directly from
        // target to item.
        LarkNode *end = mutableItem(lastInSubtree(target));
        const LarkGid old = end->nex;
        end->nex = gid;
        moved->prv = end->gid;
        last->nex = old;
        if (LarkNode *o = mutableItem(old))
            o->prv = block.last;
        moved->sis = tgt->sis;
        tgt->sis = gid;
        moved->par = tgt->par;
    }
    if (firstItemGid == 0)
        firstItemGid = gid;
    // This path is taken for links that are not sound, so the sibling links set by hand above are
    // not relied on and are rebuilt.
    rebuildSiblingLinks();
    return true;
}

// The counterpart of moveItem that puts the subtree directly before the target, under the target's
// parent and at the target's level. It has the same two stages: a local placement, then the
// relinking below for links that placement cannot handle.
bool LarkModel::moveItemBefore(LarkGid gid, LarkGid target)
{
    const LarkNode *x = item(gid);
    const LarkNode *t = item(target);
    if (gid == target || !x || !t || isInSubtree(target, gid))
        return false;
    switch (placeBlockLocally(gid, t->par, target, true)) {
    case LocalEdit::Done: return true;
    case LocalEdit::Refused: return false;
    case LocalEdit::Fallback: break;
    }

    if (subtreeRun(gid).contains(target))
        return false;
    const int delta = int(t->lvl) - int(x->lvl);
    const DetachedBlock block = detachSubtree(gid);
    if (!block.detached)
        return false;
    shiftLevels(gid, block.last, delta);
    LarkNode *moved = mutableItem(gid);
    LarkNode *tgt = mutableItem(target);
    // Read after the detach on purpose: if the moved run stood directly before the target, the
    // target's prv has just been changed to the item before that run. The value from before would
    // point into the run and close a loop.
    const LarkGid p = tgt->prv;
    if (LarkNode *before = mutableItem(p))
        before->nex = gid;
    else if (p == 0)
        firstItemGid = gid;
    moved->prv = p;
    mutableItem(block.last)->nex = target;
    tgt->prv = block.last;
    moved->par = tgt->par;
    moved->sis = target;

    // Whoever named target as the next sibling now names the moved item.
    const qsizetype limit = items.size() + 1;
    if (tgt->par != 0) {
        if (LarkNode *parent = mutableItem(tgt->par)) {
            if (parent->nex == target) {
                parent->nex = gid;
            } else {
                LarkGid g = parent->nex;
                for (qsizetype steps = 0; g != 0 && steps < limit; ++steps) {
                    LarkNode *child = mutableItem(g);
                    if (!child || child->par != tgt->par)
                        break;
                    // The moved item itself names the target by now, so it has to be passed over;
                    // otherwise it would be made its own next sibling.
                    if (g != gid && child->sis == target) {
                        child->sis = gid;
                        break;
                    }
                    g = child->sis;
                }
            }
        }
    } else if (firstItemGid == target) {
        firstItemGid = gid;
    } else {
        LarkGid g = firstItemGid;
        for (qsizetype steps = 0; g != 0 && steps < limit; ++steps) {
            LarkNode *top = mutableItem(g);
            if (!top || top->par != 0)
                break;
            if (g != gid && top->sis == target) {
                top->sis = gid;
                break;
            }
            g = top->sis;
        }
    }
    if (firstItemGid == 0)
        firstItemGid = gid;
    rebuildSiblingLinks();
    return true;
}

// Swaps the item's subtree with that of its previous sibling. A chain of before, p to pLast, gid
// to xLast, after becomes before, gid to xLast, p to pLast, after. Both are siblings, so parents
// and levels stay, and only the links at the ends of the two runs need to change.
bool LarkModel::moveItemUp(LarkGid gid, QSet<LarkGid> *changed)
{
    const LarkNode *x = item(gid);
    if (!x)
        return false;
    const LarkGid p = previousSibling(gid);
    if (p == 0)
        return false;
    const LarkGid pLast = lastInSubtree(p);
    const LarkGid xLast = lastInSubtree(gid);
    if (!item(p) || !item(pLast) || !item(xLast))
        return false;
    // The swap assumes p's subtree runs straight into the item; on a chain that
    // does not, it would tear the outline apart.
    if (item(pLast)->nex != gid || x->prv != pLast)
        return false;

    // Who names p as the next sibling: found before anything changes.
    bool foundBefore = false;
    // A found flag of true with gid 0 means that p has no sibling before it. Then no sis needs
    // changing, because the link from a parent is its nex, which the chain update below sets.
    const LarkGid siblingOfP = siblingBefore(p, &foundBefore);

    const LarkGid before = item(p)->prv;
    const LarkGid after = item(xLast)->nex;
    LarkNode *moved = mutableItem(gid);
    LarkNode *prevSibling = mutableItem(p);
    if (LarkNode *b = mutableItem(before))
        b->nex = gid;
    moved->prv = before;
    mutableItem(xLast)->nex = p;
    prevSibling->prv = xLast;
    mutableItem(pLast)->nex = after;
    if (LarkNode *a = mutableItem(after))
        a->prv = pLast;

    // With siblings s, p, gid, n the order becomes s, gid, p, n: the item names p, p takes over
    // the item's old next sibling, and s is redirected below.
    const LarkGid oldSis = moved->sis;
    moved->sis = p;
    prevSibling->sis = oldSis;

    LarkGid fixed = 0;
    if (foundBefore) {
        if (LarkNode *s = mutableItem(siblingOfP)) {
            s->sis = gid;
            fixed = siblingOfP;
        }
    } else {
        // The sibling before p could not be told from the links near it, so the siblings are
        // searched from the first one. The moved item now names p as well and is skipped, or it
        // would be linked to itself.
        const qsizetype limit = items.size() + 1;
        const bool top = moved->par == 0;
        LarkGid g = top ? firstItemGid : (item(moved->par) ? item(moved->par)->nex : 0);
        for (qsizetype steps = 0; g != 0 && steps < limit; ++steps) {
            LarkNode *s = mutableItem(g);
            if (!s)
                break;
            if (!top && s->par != moved->par)
                break;
            const bool tested = !top || (s->par == 0 && s->lvl == moved->lvl);
            if (tested && g != gid && s->sis == p) {
                s->sis = gid;
                fixed = g;
                break;
            }
            g = s->sis;
        }
    }
    if (firstItemGid == p)
        firstItemGid = gid;

    // Reports the items whose links were changed, so the caller need not compare the whole
    // outline. Zeros stand for a neighbour that does not exist and are left out.
    if (changed) {
        for (LarkGid g : {gid, p, xLast, pLast, before, after, fixed}) {
            if (g != 0)
                changed->insert(g);
        }
    }
    return true;
}

// Moving down is the same swap seen from the other side: the next sibling moves up over this item.
// The last sibling has nothing to swap with and is refused.
bool LarkModel::moveItemDown(LarkGid gid, QSet<LarkGid> *changed)
{
    const LarkNode *x = item(gid);
    if (!x || x->sis == 0)
        return false;
    return moveItemUp(x->sis, changed);
}

// Makes the item the last child of its previous sibling. In a sound tree the item already follows
// that sibling's subtree in the chain, so the chain order stays and only par, sis and the levels
// change. The first item, or one without a previous sibling, is refused.
bool LarkModel::indentItem(LarkGid gid)
{
    const LarkNode *x = item(gid);
    if (!x || gid == firstItemGid)
        return false;
    const LarkGid prevSib = previousSibling(gid);
    const LarkNode *ps = item(prevSib);
    if (!ps)
        return false;
    const qsizetype limit = items.size() + 1;

    // The previous sibling's last child. In a sound tree it is the ancestor of the
    // item's chain predecessor just below the previous sibling, found in a few
    // parent steps; otherwise walk the sibling's children.
    LarkGid lastChild = 0;
    LarkGid place = prevSib;
    bool quick = false;
    // The item directly follows its previous sibling, so that sibling should have no children; the
    // shortcut is dropped if its nex turns out to be a child after all.
    if (x->prv == prevSib) {
        quick = !(item(ps->nex) && item(ps->nex)->par == prevSib);
    } else {
        LarkGid g = x->prv;
        // With a sibling P, its children A and B, and C below B, the chain runs P, A, B, C, item.
        // The climb goes from C to B, whose parent is P and whose sis is 0, so B is the last child
        // and C the place to follow.
        for (int climb = 0; climb <= 256 && g != 0; ++climb) {
            const LarkNode *n = item(g);
            if (!n)
                break;
            if (n->par == prevSib) {
                if (n->sis == 0) {
                    lastChild = g;
                    place = x->prv;
                    quick = true;
                }
                break;
            }
            g = n->par;
        }
    }
    // The walk over the children finds the last one the sibling links lead to, and the item is
    // then to follow the end of that child's subtree.
    if (!quick) {
        lastChild = 0;
        LarkGid g = ps->nex;
        for (qsizetype steps = 0; g != 0 && steps < limit; ++steps) {
            const LarkNode *c = item(g);
            if (!c || c->par != prevSib)
                break;
            lastChild = g;
            g = c->sis;
        }
        place = lastChild ? lastInSubtree(lastChild) : prevSib;
    }

    // Take the item out of its sibling chain.
    LarkNode *node = mutableItem(gid);
    if (node->par != 0 && item(node->par)) {
        LarkNode *s = mutableItem(prevSib);
        // The previous sibling usually names the item directly. If it does not, the children are
        // searched for the one that does, so that no sibling link is left pointing at an item that
        // now has another parent.
        if (s->sis == gid) {
            s->sis = node->sis;
        } else {
            LarkGid g = item(node->par)->nex;
            for (qsizetype steps = 0; g != 0 && steps < limit; ++steps) {
                LarkNode *c = mutableItem(g);
                if (!c)
                    break;
                if (c->sis == gid) {
                    c->sis = node->sis;
                    break;
                }
                g = c->sis;
            }
        }
    } else {
        LarkNode *s = mutableItem(prevSib);
        if (s->sis == gid)
            s->sis = node->sis;
    }

    // The end of the run is needed only if the run has to move, and it is looked up before par and
    // lvl change, while the subtree still stands at its old place.
    const LarkGid xLast = place != node->prv ? lastInSubtree(gid) : 0;
    node->par = prevSib;
    node->lvl = childLevel(item(prevSib)->lvl);
    if (lastChild)
        mutableItem(lastChild)->sis = gid;
    // As the last child the item has no next sibling; its old one has already been handed to the
    // item that named it.
    node->sis = 0;

    if (place != node->prv) {
        // A damaged chain: the item does not follow its new place; move its run.
        LarkNode *runLast = mutableItem(xLast);
        const LarkGid runAfter = runLast->nex;
        if (LarkNode *b = mutableItem(node->prv))
            b->nex = runAfter;
        if (LarkNode *a = mutableItem(runAfter))
            a->prv = node->prv;
        LarkNode *pl = mutableItem(place);
        const LarkGid old = pl->nex;
        pl->nex = gid;
        node->prv = place;
        runLast->nex = old;
        if (LarkNode *o = mutableItem(old))
            o->prv = xLast;
    }
    relevelDescendants(gid);
    return true;
}

// Moves the item out to become its parent's next sibling, behind the parent's whole subtree;
// siblings below it stay with the parent. With P at level 1 holding A, X and B, followed by Q, the
// chain P, A, X, B, Q becomes P, A, B, X, Q and X gets level 1. Items at the top level or without
// a parent record are refused.
bool LarkModel::outdentItem(LarkGid gid)
{
    const LarkNode *x = item(gid);
    if (!x || x->lvl <= 1 || x->par == 0 || !item(x->par))
        return false;
    const LarkGid parentGid = x->par;
    const LarkGid xLast = lastInSubtree(gid);
    const qsizetype limit = items.size() + 1;
    // The last child: the parent's subtree ends right before it once it is out.
    const bool lastChild = x->sis == 0;
    const LarkGid before = x->prv;
    bool knownBefore = false;
    const LarkGid siblingAbove = siblingBefore(gid, &knownBefore);

    LarkNode *node = mutableItem(gid);
    // Out of the parent's children.
    bool unlinked = false;
    // When the sibling above is known it takes over the item's next sibling. Without one the item
    // was the first child, and the parent's nex moves on instead.
    if (knownBefore) {
        if (LarkNode *above = siblingAbove != 0 ? mutableItem(siblingAbove) : nullptr) {
            above->sis = node->sis;
            unlinked = true;
        }
        LarkNode *parent = mutableItem(parentGid);
        if (!unlinked && parent->nex == gid)
            parent->nex = node->sis;
    } else {
        LarkGid g = item(parentGid)->nex;
        for (qsizetype steps = 0; g != 0 && steps < limit; ++steps) {
            LarkNode *c = mutableItem(g);
            if (!c || c->par != parentGid)
                break;
            if (c->sis == gid) {
                c->sis = node->sis;
                unlinked = true;
                break;
            }
            g = c->sis;
        }
        LarkNode *parent = mutableItem(parentGid);
        if (!unlinked && parent->nex == gid)
            parent->nex = node->sis;
    }
    // Out of the chain, with its subtree.
    {
        // For a first child the item's prv is the parent, so this also replaces the parent's nex
        // set above, which is 0 if the item was an only child, with the true chain successor.
        LarkNode *runLast = mutableItem(xLast);
        if (LarkNode *b = mutableItem(node->prv))
            b->nex = runLast->nex;
        if (LarkNode *a = mutableItem(runLast->nex))
            a->prv = node->prv;
    }
    LarkNode *parent = mutableItem(parentGid);
    // The parent's subtree now ends where it did, or before the item when the
    // item ended it. Everything from the parent down to the item's old chain
    // predecessor belongs to it, so the walk to its end starts there: over
    // the siblings below the item, not again over all those above it, which
    // made outdenting many siblings cost their number squared.
    const auto beforeIsUnderParent = [&] {
        const LarkNode *n = item(before);
        for (int climb = 0; n && climb < 256; ++climb, n = item(n->par))
            if (n->gid == parentGid)
                return true;
        return false;
    };
    LarkGid pLast = 0;
    // Nothing of the parent's subtree came after the item's own, so it now ends at the item's old
    // predecessor, which is the parent itself for an only child.
    if (lastChild && knownBefore && item(before)) {
        pLast = before;
    } else if (knownBefore && beforeIsUnderParent()) {
        pLast = before;
        // Anything deeper than the parent still belongs to it. In the example above the walk
        // starts at A, goes on to B at level 2 and stops at Q, whose level 1 is not deeper.
        const quint8 level = parent->lvl;
        for (qsizetype steps = 0; steps < limit; ++steps) {
            const LarkNode *next = item(item(pLast)->nex);
            if (!next || next->lvl <= level)
                break;
            pLast = next->gid;
        }
    } else {
        pLast = lastInSubtree(parentGid);
    }
    const LarkGid follow = item(pLast)->nex;

    LarkGid sis = parent->sis;
    // Copying a parent sis that names the item would make the item its own next sibling. The item
    // after the parent's subtree is used instead, if it has the same parent and level, and 0
    // otherwise.
    if (sis == gid) {
        const LarkNode *f = item(follow);
        sis = f && f->par == parent->par && f->lvl == parent->lvl ? follow : 0;
    }
    node->sis = sis;
    parent->sis = gid;
    node->par = parent->par;
    node->lvl = clampLevel(parent->lvl);

    mutableItem(pLast)->nex = gid;
    node->prv = pLast;
    mutableItem(xLast)->nex = follow;
    if (LarkNode *f = mutableItem(follow))
        f->prv = xLast;
    // The item's level is final at this point, so its descendants can take theirs from it.
    relevelDescendants(gid);
    return true;
}

// Raises the item one level without moving it in the chain. Since the siblings after it still
// follow it, they become its children. With P at level 1 holding X and Y, and c below X, the
// result is X at level 1 with the children c and Y, both at level 2.
bool LarkModel::outdentItemInPlace(LarkGid gid)
{
    const LarkNode *x = item(gid);
    if (!x || x->lvl <= 1 || x->par == 0 || !item(x->par))
        return false;
    const qsizetype limit = items.size() + 1;
    const quint8 oldLevel = x->lvl;
    const LarkGid parentGid = x->par;

    // What the sibling links need, read before anything changes: who names the
    // item as next sibling, and the item's own last child.
    bool foundBefore = false;
    const LarkGid siblingBeforeItem = siblingBefore(gid, &foundBefore);
    LarkGid ownLastChild = 0;
    {
        // The set of seen gids ends the walk if the sibling links form a loop.
        QSet<LarkGid> seen;
        LarkGid g = x->nex;
        while (const LarkNode *c = item(g)) {
            if (c->par != gid || seen.contains(g))
                break;
            seen.insert(g);
            ownLastChild = g;
            g = c->sis;
        }
    }
    // The short way copies the parent's sis to the item, so it is ruled out when that sis is
    // already the item, as well as when the sibling before it is unknown.
    const bool local = foundBefore && item(parentGid)->sis != gid;

    // Everything deeper than the item, up to the first item that is not, rises
    // one level; the later siblings (at the item's old level) keep theirs.
    {
        LarkGid g = x->nex;
        for (qsizetype steps = 0; g != 0 && steps < limit; ++steps) {
            const LarkNode *n = item(g);
            if (!n || n->lvl <= oldLevel)
                break;
            mutableItem(g)->lvl = clampLevel(n->lvl - 1);
            g = n->nex;
        }
    }
    // Gathered while the item's sis still leads to them; below, that link is replaced by the
    // parent's.
    QList<LarkGid> later;
    {
        QSet<LarkGid> seen{gid};
        LarkGid g = item(gid)->sis;
        while (const LarkNode *s = item(g)) {
            if (s->par != parentGid || seen.contains(g))
                break;
            seen.insert(g);
            later.append(g);
            g = s->sis;
        }
    }
    LarkNode *parent = mutableItem(parentGid);
    const LarkGid grandParent = parent->par;
    LarkNode *node = mutableItem(gid);
    node->par = grandParent;
    // The item takes its parent's level, with 1 as the lowest. Later siblings need no new level:
    // they stood beside the item and are now one below it.
    node->lvl = parent->lvl == 0 ? 1 : parent->lvl;
    for (LarkGid g : later)
        mutableItem(g)->par = gid;

    if (!local) {
        rebuildSiblingLinks();
        return true;
    }
    // The same links a full rebuild would give, set where they change: the item
    // follows its old parent among the grandparent's children, its later
    // siblings follow its own children, and the child before it ends the
    // parent's children.
    if (LarkNode *s = mutableItem(siblingBeforeItem))
        s->sis = 0;
    node->sis = parent->sis;
    parent->sis = gid;
    // An item without children of its own needs no link here: the first later sibling follows it
    // directly in the chain and so becomes its first child through nex.
    if (LarkNode *c = mutableItem(ownLastChild))
        c->sis = later.isEmpty() ? 0 : later.first();
    return true;
}

// Finds the item's parent anew from its level and its place in the given list. Only par is set
// directly, then the sibling links are rebuilt; false means that the item is unknown, not in the
// list or already has that parent.
bool LarkModel::reparentFromList(const QList<LarkGid> &list, LarkGid gid)
{
    const LarkNode *x = item(gid);
    if (!x)
        return false;
    const qsizetype at = list.indexOf(gid);
    if (at < 0)
        return false;
    LarkGid parent = 0;
    // The nearest earlier entry with a lower level is the parent. For levels 1, 2, 3, 3 the last
    // entry passes over the 3 before it and takes the 2. An item at level 1, or without such an
    // entry, goes to the top level.
    if (x->lvl >= 2) {
        for (qsizetype i = at - 1; i >= 0; --i) {
            const LarkNode *n = item(list.at(i));
            if (n && n->lvl < x->lvl) {
                parent = list.at(i);
                break;
            }
        }
    }
    // A list whose order disagrees with the tree could name one of the item's own descendants;
    // taking it would close a loop in the parent links, so the item goes to the top level instead.
    if (parent == gid || (parent != 0 && isInSubtree(parent, gid)))
        parent = 0;
    if (parent == x->par)
        return false;
    mutableItem(gid)->par = parent;
    rebuildSiblingLinks();
    return true;
}

// Removes one item and closes the gap. In the chain A, X, c1, c2, B, where A, X and B are siblings
// and c1 and c2 are children of X, the result is A, c1, c2, B: A names c1 as next sibling and c2
// names B. The item also leaves the folder lists, the top-level lists and the links.
void LarkModel::removeItem(LarkGid gid)
{
    const LarkNode *x = item(gid);
    if (!x) {
        items.remove(gid);
        return;
    }
    noteWritten(gid);
    const qsizetype limit = items.size() + 1;
    // An item fresh from newItem has no links and is not the first one, so the outline needs no
    // repair and only the lists, links and record are dropped.
    const bool linked = x->nex || x->prv || x->par || x->sis || firstItemGid == gid;

    // The children, in sibling order; they take the item's place.
    QList<LarkGid> children;
    {
        QSet<LarkGid> seen;
        LarkGid g = x->nex;
        while (const LarkNode *c = item(g)) {
            if (c->par != gid || seen.contains(g))
                break;
            seen.insert(g);
            children.append(g);
            g = c->sis;
        }
    }
    // The item's own subtree by levels, which rises one level with the children.
    QList<LarkGid> descendants;
    // Collected by level along the chain before anything is relinked: the run ends at the first
    // item that is no deeper than the removed one.
    if (!children.isEmpty()) {
        LarkGid g = x->nex;
        while (const LarkNode *n = item(g)) {
            if (n->lvl <= x->lvl || descendants.size() > limit)
                break;
            descendants.append(g);
            g = n->nex;
        }
    }
    bool foundBefore = false;
    const LarkGid siblingBeforeItem = linked ? siblingBefore(gid, &foundBefore) : 0;

    // The links are copied out here, before the writes below begin.
    const LarkGid par = x->par;
    const LarkGid nex = x->nex;
    const LarkGid prv = x->prv;
    const LarkGid sis = x->sis;
    // What the sibling before the item names from now on: the first child if there is one, since
    // the children move into the gap, or else the item's next sibling.
    const LarkGid replacement = children.isEmpty() ? sis : children.first();

    if (linked) {
        if (LarkNode *b = mutableItem(prv))
            b->nex = nex;
        if (LarkNode *n = mutableItem(nex))
            n->prv = prv;

        // A found flag with gid 0 means that the item was the first among its siblings. No sis
        // names it then, and the chain update above has already given a parent's nex its new
        // value.
        if (foundBefore) {
            if (LarkNode *s = mutableItem(siblingBeforeItem))
                s->sis = replacement;
        } else if (par != 0 && item(par)) {
            LarkNode *parent = mutableItem(par);
            if (parent->nex == gid) {
                if (LarkNode *s = mutableItem(sis)) {
                    parent->nex = sis;
                    s->prv = par;
                } else {
                    parent->nex = nex;
                }
            }
            LarkGid g = parent->nex;
            for (qsizetype steps = 0; g != 0 && steps < limit; ++steps) {
                LarkNode *c = mutableItem(g);
                if (!c || c->par != par)
                    break;
                if (c->sis == gid) {
                    c->sis = replacement;
                    break;
                }
                g = c->sis;
            }
        } else if (par == 0) {
            LarkGid g = firstItemGid;
            for (qsizetype steps = 0; g != 0 && steps < limit; ++steps) {
                LarkNode *t = mutableItem(g);
                if (!t || t->par != 0)
                    break;
                if (t->sis == gid) {
                    t->sis = replacement;
                    break;
                }
                g = t->sis;
            }
        }

        // Children join the parent's sibling chain where the item stood, and the
        // whole subtree rises by one level, so no child is left under a removed
        // item.
        if (!children.isEmpty())
            mutableItem(children.last())->sis = sis;
        // Levels are not touched here, because the children are part of descendants and rise with
        // them in the next loop.
        for (LarkGid c : children)
            mutableItem(c)->par = par;
        for (LarkGid d : descendants) {
            LarkNode *n = mutableItem(d);
            n->lvl = clampLevel(n->lvl - 1);
        }
        // Children the sibling chain did not show (a damaged file) still move up.
        const QSet<LarkGid> known(children.cbegin(), children.cend());
        // Collected first and written afterwards, since mutableItem may detach the item table
        // while it is being iterated.
        QList<LarkGid> strays;
        for (auto it = items.constBegin(); it != items.constEnd(); ++it) {
            if (it.value().par == gid && it.key() != gid && it.key() != 0 && !known.contains(it.key()))
                strays.append(it.key());
        }
        for (LarkGid s : strays)
            mutableItem(s)->par = par;
    }

    // Each list is tested before it is opened for writing, so lists without the item stay shared
    // with other copies of the model.
    const auto dropFrom = [gid](QHash<LarkGid, QList<LarkGid>> &lists) {
        const QList<LarkGid> keys = lists.keys();
        for (LarkGid k : keys) {
            if (lists.value(k).contains(gid))
                lists[k].removeAll(gid);
        }
    };
    dropFrom(folderItemLists);
    dropFrom(tliLists);
    if (firstItemGid == gid)
        firstItemGid = nex;
    removeItemLinks(gid);
    items.remove(gid);
}

// Takes an item and its subtree out of the outline but keeps their records in the item table. The
// block comes back in outline order, together with the chain neighbours on either side of it.
bool LarkModel::cutSubtree(LarkGid gid, QList<LarkGid> *blockOut, LarkGid *next, LarkGid *previous)
{
    // The outputs are reset before any check, so a refused cut never leaves values from an earlier
    // call in them.
    if (blockOut)
        blockOut->clear();
    if (next)
        *next = 0;
    if (previous)
        *previous = 0;
    if (!item(gid))
        return false;

    QList<LarkGid> block;
    LarkGid afterBlock = 0;
    LarkGid siblingBeforeBlock = 0;
    LarkGid before = 0;
    if (soundBlock(gid, block, afterBlock, siblingBeforeBlock)) {
        // Local: unlink the block from the chain and from its sibling chain.
        const LarkNode *x = item(gid);
        before = x->prv;
        const LarkGid sis = x->sis;
        // For a first child this neighbour is the parent, whose nex thereby moves on to what
        // follows the block.
        if (LarkNode *b = mutableItem(before))
            b->nex = afterBlock;
        if (LarkNode *a = mutableItem(afterBlock))
            a->prv = before;
        if (LarkNode *s = mutableItem(siblingBeforeBlock))
            s->sis = sis;
        if (firstItemGid == gid)
            firstItemGid = afterBlock;
    } else {
        // The links around the block are not sound, so the whole outline is taken as a list, the
        // block is lifted out of it and the chain is linked again from the rest.
        QList<LarkGid> order = preorderChain();
        const int at = int(order.indexOf(gid));
        if (at < 0)
            return false;
        if (takeSubtreeBlock(order, at, block, before, afterBlock) < 0)
            return false;
        if (!relinkChain(order))
            return false;
    }
    // All four links of each item go to 0, also those inside the block, so the returned list and
    // the levels are all that still tells the subtree's shape. A caller that wants to put it back
    // needs them.
    for (LarkGid g : block) {
        if (LarkNode *n = mutableItem(g))
            n->nex = n->prv = n->par = n->sis = 0;
    }
    if (blockOut)
        *blockOut = block;
    if (next)
        *next = afterBlock;
    if (previous)
        *previous = before;
    return true;
}

namespace {

bool isBlankKey(const QString &text)
{
    return text.trimmed().isEmpty();
}

// Gives a negative, zero or positive result. With numeric set, 9 comes before 10, while as text 10
// comes before 9. A key that is a number comes before one that is not, and two keys that are not
// numbers compare as text without regard to case.
int compareKeys(const QString &a, const QString &b, bool numeric)
{
    if (numeric) {
        bool okA = false, okB = false;
        const double x = a.toDouble(&okA);
        const double y = b.toDouble(&okB);
        if (okA && okB)
            return x < y ? -1 : (x > y ? 1 : 0);
        if (okA != okB)
            return okA ? -1 : 1;
    }
    return a.compare(b, Qt::CaseInsensitive);
}

} // namespace

// Sorts the children of one parent, or the top-level items for parent 0, and moves each child's
// subtree with it. A first key of 0 means the item's own text, while a second key of 0 means that
// there is none. Only links change; levels and parents stay.
void LarkModel::sortChildren(LarkGid parent, LarkGid key1, bool ascending1, LarkGid key2,
                             bool ascending2, bool recursive)
{
    QList<LarkGid> children;
    {
        QSet<LarkGid> seen;
        if (parent != 0) {
            const LarkNode *p = item(parent);
            if (!p)
                return;
            LarkGid g = p->nex;
            while (const LarkNode *c = item(g)) {
                if (c->par != parent || seen.contains(g))
                    break;
                seen.insert(g);
                children.append(g);
                g = c->sis;
            }
        } else {
            // The top level is gathered along the entire chain by its missing parent rather than
            // through sis, so a top-level item that no sibling names is sorted too.
            LarkGid g = firstItemGid;
            while (const LarkNode *n = item(g)) {
                if (seen.contains(g))
                    break;
                seen.insert(g);
                if (n->par == 0)
                    children.append(g);
                g = n->nex;
            }
        }
    }

    if (children.size() >= 2) {
        // What follows the last child's subtree in the old order is kept here, because after the
        // sort a different child's subtree has to lead on to it.
        const LarkGid after = item(lastInSubtree(children.last())) ? item(lastInSubtree(children.last()))->nex : 0;
        const LarkFolder *f1 = folder(key1);
        const LarkFolder *f2 = folder(key2);
        const bool numeric1 = f1 && f1->type == LarkFolder::Number;
        const bool numeric2 = f2 && f2->type == LarkFolder::Number;
        // An item without a value in the key folder gives an empty text, which the comparison
        // treats as blank.
        const auto keyText = [this](LarkGid g, LarkGid key) {
            const LarkNode *n = item(g);
            if (key == 0)
                return n->text;
            const QVariant v = n->folderValues.value(key);
            return v.isValid() ? v.toString() : QString();
        };
        // Keys are read once per child rather than on every comparison.
        struct Keyed
        {
            LarkGid gid;
            QString k1;
            QString k2;
        };
        QList<Keyed> keyed;
        keyed.reserve(children.size());
        for (LarkGid g : children)
            keyed.append({g, keyText(g, key1), key2 ? keyText(g, key2) : QString()});
        // Items that compare equal keep their outline order.
        std::stable_sort(keyed.begin(), keyed.end(), [&](const Keyed &a, const Keyed &b) {
            // Blank first keys go to the end in either direction, which is why this test stands
            // apart from the ascending flag.
            const bool emptyA = isBlankKey(a.k1);
            const bool emptyB = isBlankKey(b.k1);
            if (emptyA != emptyB)
                return !emptyA;
            if (!emptyA) {
                const int c = compareKeys(a.k1, b.k1, numeric1);
                if (c != 0)
                    return ascending1 ? c < 0 : c > 0;
                if (key2 == 0)
                    return false;
                // The second key decides only between equal first keys; if it is equal too, the
                // answer is false both ways and the stable sort keeps the order.
                const int c2 = compareKeys(a.k2, b.k2, numeric2);
                return c2 != 0 && (ascending2 ? c2 < 0 : c2 > 0);
            }
            if (key2 == 0)
                return false;
            // Among items with a blank first key, those with a second key come first, whatever its
            // direction; they are not ordered by its value.
            return !isBlankKey(a.k2) && isBlankKey(b.k2);
        });
        for (qsizetype i = 0; i < keyed.size(); ++i)
            children[i] = keyed.at(i).gid;

        // Ends of each child's subtree, taken before any link changes.
        QList<LarkGid> ends;
        ends.reserve(children.size());
        // The ends have to be known beforehand, because the loop below rewrites the nex links that
        // a subtree walk would follow.
        for (LarkGid c : children)
            ends.append(lastInSubtree(c));
        for (qsizetype i = 0; i < children.size(); ++i) {
            mutableItem(children.at(i))->sis = i + 1 < children.size() ? children.at(i + 1) : 0;
            if (i > 0) {
                // Joins the end of one child's subtree to the next child. For children c2 and c1
                // in the new order, the last item below c2 leads to c1, while c2 itself names c1
                // only through sis.
                mutableItem(ends.at(i - 1))->nex = children.at(i);
                mutableItem(children.at(i))->prv = ends.at(i - 1);
            }
        }
        LarkNode *first = mutableItem(children.first());
        if (parent != 0) {
            mutableItem(parent)->nex = children.first();
            first->prv = parent;
        } else {
            first->prv = 0;
            firstItemGid = children.first();
        }
        // Closes the chain behind the new last child's subtree. If nothing followed, after is 0
        // and ends the chain.
        mutableItem(ends.last())->nex = after;
        if (LarkNode *a = mutableItem(after))
            a->prv = ends.last();
    }
    // Runs after this level is relinked, so each deeper sort reads what follows it from the new
    // chain. A single child needs no sorting itself but is still entered.
    if (recursive) {
        for (LarkGid c : children)
            sortChildren(c, key1, ascending1, key2, ascending2, true);
    }
}

void LarkModel::sortTliListsByOutlineOrder()
{
    if (tliLists.isEmpty())
        return;
    const QList<LarkGid> keys = tliLists.keys();
    sortTliListsOfFolders(QSet<LarkGid>(keys.cbegin(), keys.cend()));
}

// Puts the top-level lists of the given folders into outline order. The outline is walked once and
// its positions shared by all the folders; collapsed items are included, so what is folded away
// does not affect the result.
void LarkModel::sortTliListsOfFolders(const QSet<LarkGid> &folderGids)
{
    if (folderGids.isEmpty() || tliLists.isEmpty())
        return;
    const QList<LarkGid> order = itemsInOutlineOrder(false);
    QHash<LarkGid, qsizetype> position;
    position.reserve(order.size());
    for (qsizetype i = 0; i < order.size(); ++i) {
        // The first position counts if a gid should turn up more than once.
        if (!position.contains(order.at(i)))
            position.insert(order.at(i), i);
    }
    // Entries that are not in the outline get the largest position, so they go to the end and keep
    // their order among themselves.
    const qsizetype missing = std::numeric_limits<qsizetype>::max();
    for (LarkGid f : folderGids) {
        const auto found = tliLists.constFind(f);
        if (found == tliLists.constEnd() || found.value().isEmpty())
            continue;
        QList<LarkGid> sorted = found.value();
        std::stable_sort(sorted.begin(), sorted.end(), [&](LarkGid a, LarkGid b) {
            return position.value(a, missing) < position.value(b, missing);
        });
        // Writing only a changed order keeps lists that were already sorted shared with other
        // copies of the model.
        if (sorted != found.value())
            tliLists[f] = sorted;
    }
}

// Flips the flag and returns the item so that the caller can read its new state, or null when
// there is no such item. Going through mutableItem also notes the item in the write log.
LarkNode *LarkModel::toggleCollapsed(LarkGid gid)
{
    LarkNode *node = mutableItem(gid);
    if (node)
        node->collapsed = !node->collapsed;
    return node;
}
