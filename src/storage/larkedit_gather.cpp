#include "storage/larkedit.h"

#include "model/folderlistmoves.h"
#include "model/larkmodel.h"
#include "model/larknode.h"
#include "storage/larkedit_p.h"

#include <QSet>

// Gathering items under one: the moves, the marks and the folders' own lists
// in one model change, written like any operation's.

namespace {

// Whether a locked item stands in the subtree of one of the items that move:
// the walk up from each locked item ends at the first gathered ancestor, and
// a visited set ends it on a damaged parent chain.
bool lockedItemMovesWithGather(const LarkModel &model, const QSet<LarkGid> &moving)
{
    for (auto it = model.items.cbegin(); it != model.items.cend(); ++it) {
        if (!it.value().locked)
            continue;
        QSet<LarkGid> visited;
        for (const LarkNode *n = &it.value(); n && !visited.contains(n->gid); n = model.item(n->par)) {
            if (moving.contains(n->gid))
                return true;
            visited.insert(n->gid);
        }
    }
    return false;
}

} // namespace

bool LarkEdit::gatherItems(LarkGid target, const QList<LarkGid> &items)
{
    if (!isOk())
        return false;
    const LarkModel &now = model();
    const LarkNode *targetNode = now.item(target);
    if (!targetNode || targetNode->locked)
        return false;
    if (items.isEmpty())
        return true;
    const QSet<LarkGid> moving(items.cbegin(), items.cend());
    if (moving.size() != items.size() || moving.contains(target))
        return false;
    for (LarkGid gid : items)
        if (!now.item(gid) || now.isInSubtree(target, gid))
            return false;
    if (lockedItemMovesWithGather(now, moving))
        return false;
    return step([&](LarkModel &m) {
        // The last one goes first under the target: the first ends up first
        // and each next one after the subtree of the one before, and no move
        // walks the children gathered so far. A move carries the subtree.
        for (auto it = items.crbegin(); it != items.crend(); ++it) {
            if (!m.moveItem(*it, target, true))
                return false;
            if (LarkNode *n = m.mutableItem(*it); n->marked)
                n->marked = false;
        }
        // Each move keeps the outline sound, as a single move does: no pass
        // over the whole outline afterwards.
        moveFolderListMembers(m, items);
        return true;
    });
}
