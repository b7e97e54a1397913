#include "model/folderlistmoves.h"

#include "model/larkmodel.h"
#include "model/larknode.h"

#include <QHash>
#include <QSet>

namespace {

// Where an item that now stands at `gid` in the outline belongs in a folder's
// list: after the nearest member that comes before it in the outline, found
// by walking back along the outline; -1 puts it first.
qsizetype placeInFolderList(const LarkModel &model, const QList<LarkGid> &list, LarkGid gid)
{
    // The nearest member is usually a few items back; a sparse list gets a
    // set once the walk grows long.
    constexpr qsizetype scanSteps = 64;
    QSet<LarkGid> members;
    const LarkNode *node = model.item(gid);
    for (qsizetype steps = 0; node && node->prv != 0 && steps <= model.items.size(); ++steps) {
        const LarkGid previous = node->prv;
        if (steps == scanSteps)
            members = QSet<LarkGid>(list.cbegin(), list.cend());
        if (steps < scanSteps ? list.contains(previous) : members.contains(previous))
            return list.indexOf(previous);
        node = model.item(previous);
    }
    return -1;
}

} // namespace

void moveFolderListMembers(LarkModel &model, const QList<LarkGid> &movedRoots)
{
    QSet<LarkGid> moved;
    for (LarkGid root : movedRoots) {
        const LarkGid last = model.lastInSubtree(root);
        for (const LarkNode *n = model.item(root); n && moved.size() <= model.items.size(); n = model.item(n->nex)) {
            moved.insert(n->gid);
            if (n->gid == last)
                break;
        }
    }
    if (moved.isEmpty())
        return;
    QHash<LarkGid, QList<LarkGid>> changed;
    for (auto it = model.tliLists.cbegin(); it != model.tliLists.cend(); ++it) {
        QList<LarkGid> members;
        if (moved.size() <= 32) {
            for (LarkGid gid : moved)
                if (it.value().contains(gid))
                    members.append(gid);
        } else {
            for (LarkGid gid : it.value())
                if (moved.contains(gid) && !members.contains(gid))
                    members.append(gid);
        }
        if (members.isEmpty())
            continue;
        QList<LarkGid> list = it.value();
        for (LarkGid gid : std::as_const(members))
            list.removeAll(gid);
        for (LarkGid gid : std::as_const(members))
            list.insert(placeInFolderList(model, list, gid) + 1, gid);
        if (list != it.value())
            changed.insert(it.key(), list);
    }
    for (auto it = changed.cbegin(); it != changed.cend(); ++it)
        model.tliLists.insert(it.key(), it.value());
}
