/*
 * Carries a drop out in two stages: first the outline itself is relinked one dragged root at a
 * time, then the folder lists are brought in line with it. The dragged set is reduced to its
 * roots, because a root's move takes its subtree along. Both stages work from the same reduced
 * list. The result tells outline moves and list changes apart, since either can happen without the
 * other.
 */
#include "model/dragmoves.h"

#include "model/larkmodel.h"
#include "model/larknode.h"

#include <QHash>
#include <QSet>

#include <algorithm>

namespace {

// Climbs the parent links; the item itself is not tested. The 1024 steps end the climb when the
// parent links form a loop.
bool hasAncestorIn(const LarkModel &model, LarkGid item, const QSet<LarkGid> &set)
{
    const LarkNode *node = model.item(item);
    for (int steps = 0; node && node->par != 0 && steps < 1024; ++steps) {
        if (set.contains(node->par))
            return true;
        node = model.item(node->par);
    }
    return false;
}

} // namespace

namespace {

// An item is already in place when it directly follows the anchor's subtree
// at the anchor's parent and level.
bool followsDirectly(const LarkModel &model, LarkGid anchor, LarkGid item)
{
    const LarkNode *a = model.item(anchor);
    const LarkNode *v = model.item(item);
    // The anchor's descendants stand between it and its next sibling in the chain, so the
    // comparison starts from the last of them.
    const LarkNode *last = a ? model.item(model.lastInSubtree(anchor)) : nullptr;
    return a && v && last && last->nex == item && a->par == v->par && a->lvl == v->lvl;
}

} // namespace

bool reorderFolderItems(LarkModel *model, LarkGid folder, const QList<LarkGid> &items,
                                         LarkGid target, LarkGid after, bool before, bool asChild)
{
    if (!model || folder == 0 || items.isEmpty())
        return false;
    const QList<LarkGid> &old = model->tliItems(folder);
    if (old.isEmpty())
        return false;
    QList<LarkGid> moving;
    for (LarkGid g : items)
        if (old.contains(g) && !moving.contains(g))
            moving.append(g);
    if (moving.isEmpty())
        return false;
    QList<LarkGid> rest;
    for (LarkGid g : old)
        if (!moving.contains(g))
            rest.append(g);
    // Positions count in the list without the moving items. With A B C D and B dropped after C,
    // rest is A C D, C is at 1, B goes in at 2 and the list becomes A C B D.
    const qsizetype targetAt = rest.indexOf(target);
    const qsizetype afterAt = after != 0 ? rest.indexOf(after) : -1;
    qsizetype at = 0;
    if (asChild)
        at = targetAt >= 0 ? targetAt + 1 : rest.size();
    else if (before)
        at = targetAt >= 0 ? targetAt : (afterAt >= 0 ? afterAt + 1 : 0);
    else if (after != 0)
        at = afterAt >= 0 ? afterAt + 1 : rest.size();
    else
        at = targetAt >= 0 ? targetAt + 1 : rest.size();
    at = std::clamp<qsizetype>(at, 0, rest.size());
    for (qsizetype i = 0; i < moving.size(); ++i)
        rest.insert(at + i, moving.at(i));
    if (rest == old)
        return false;
    model->tliLists.insert(folder, rest);
    return true;
}

ItemDragResult moveDraggedItems(LarkModel &model, const ItemDragMove &move)
{
    ItemDragResult result;
    const QSet<LarkGid> movedSet(move.items.cbegin(), move.items.cend());
    QList<LarkGid> top;
    // Unknown gids, repeats and items below another dragged item drop out here. Moving a nested
    // item separately would pull it out of its parent.
    for (LarkGid g : move.items)
        if (model.item(g) && !hasAncestorIn(model, g, movedSet) && !top.contains(g))
            top.append(g);

    // A row that shows no item (a folder header) is never an item gid.
    const LarkGid target = model.item(LarkGid(move.target)) ? LarkGid(move.target) : 0;
    LarkGid s = move.after;
    bool asChild = move.asChild;
    for (LarkGid v : std::as_const(top)) {
        bool ok = false;
        bool skipped = false;
        // Only a sibling drop next to an existing item can already be in place; a child drop is
        // always carried out.
        if (!asChild && v != target && ((move.before && model.item(target)) || (!move.before && model.item(s)))) {
            if (move.before) {
                skipped = followsDirectly(model, v, target);
                if (!skipped)
                    ok = model.moveItemBefore(v, target);
            } else {
                skipped = followsDirectly(model, s, v);
                if (!skipped)
                    ok = model.moveItem(v, s, false);
            }
        } else {
            ok = move.before ? model.moveItemBefore(v, target) : model.moveItem(v, s, asChild);
        }
        if (ok) {
            result.moved = true;
            result.lastMoved = v;
        }
        // A skipped item still becomes the anchor, so the next one lands behind it. Drops before
        // the target need no moving anchor: A and then B put before T give A B T.
        if ((ok || skipped) && !move.before)
            s = v;
        // Only the first item goes in as a child; the later ones follow it as siblings.
        asChild = false;
    }
    if (move.reorderFolder != 0)
        result.reordered = reorderFolderItems(&model, move.reorderFolder, top, target, move.after, move.before,
                                              move.asChild);
    if (!result.moved && result.reordered)
        result.lastMoved = top.isEmpty() ? move.pressed : top.first();
    // Comes after the moves because it reads the new places from the outline.
    if ((result.moved || result.reordered) && move.sortFolderLists)
        moveFolderListMembers(model, top);
    return result;
}
