#include "items/itemflags.h"

#include "items/dragmoves.h"
#include "model/larkmodel.h"
#include "model/larknode.h"
#include "model/treeintegrity.h"
#include "storage/larkdocument.h"
#include "storage/larkedit.h"

#include <QCoreApplication>
#include <QSet>

namespace {

QString itemFlagsTr(const char *text)
{
    return QCoreApplication::translate("MainWindow", text);
}

// A locked item stops the gather when it is the target, or when it or one of
// its ancestors is a marked item that would move. A visited set ends the walk
// on a damaged parent chain.
bool lockedItemBlocksGather(const LarkModel &model, const LarkNode &locked, LarkGid target,
                            const QSet<LarkGid> &marked)
{
    if (locked.gid == target)
        return true;
    QSet<LarkGid> visited;
    for (const LarkNode *n = &locked; n && !visited.contains(n->gid); n = model.item(n->par)) {
        if (marked.contains(n->gid))
            return true;
        visited.insert(n->gid);
    }
    return false;
}

} // namespace

bool toggledFlagValue(const LarkModel &model, const QList<LarkGid> &targets, ItemFlagMember flag)
{
    for (LarkGid gid : targets)
        if (const LarkNode *node = model.item(gid); node && !(node->*flag))
            return true;
    return false;
}

bool setItemsFlag(LarkDocument &document, const QList<LarkGid> &targets, ItemFlagMember flag, bool value)
{
    const LarkEdit::ItemFlag which = flag == &LarkNode::done     ? LarkEdit::Done
                                     : flag == &LarkNode::locked ? LarkEdit::Locked
                                                                 : LarkEdit::Marked;
    LarkEdit edit(document);
    return edit.setItemsFlag(targets, which, value) && edit.commit();
}

bool unmarkAllItems(LarkDocument &document, int *cleared)
{
    if (cleared)
        *cleared = 0;
    QList<LarkGid> marked;
    bool lockedMark = false;
    for (auto it = document.model.items.cbegin(); it != document.model.items.cend(); ++it) {
        if (!it.value().marked)
            continue;
        marked.append(it.key());
        lockedMark = lockedMark || it.value().locked;
    }
    if (marked.isEmpty())
        return true;
    if (lockedMark)
        return false;
    const bool held = setItemsFlag(document, marked, &LarkNode::marked, false);
    if (held && cleared)
        *cleared = int(marked.size());
    return held;
}

QList<LarkGid> markedItemsInOutlineOrder(const LarkModel &model, LarkGid target)
{
    QList<LarkGid> marked;
    model.forEachItemInOutlineOrder(
        [&](const LarkNode &node) {
            if (node.marked && node.gid != target)
                marked.append(node.gid);
            return true;
        },
        false);
    return marked;
}

bool gatherMarkedItems(LarkDocument &document, LarkGid target, int *gathered)
{
    if (gathered)
        *gathered = 0;
    const LarkModel &model = document.model;
    if (!model.item(target))
        return false;
    const QList<LarkGid> marked = markedItemsInOutlineOrder(model, target);
    if (marked.isEmpty())
        return true;
    const QSet<LarkGid> markedSet(marked.cbegin(), marked.cend());
    for (auto it = model.items.cbegin(); it != model.items.cend(); ++it)
        if (it.value().locked && lockedItemBlocksGather(model, it.value(), target, markedSet))
            return false;
    LarkEdit edit(document);
    if (!edit.gatherItemsUnder(target, marked) || !edit.commit())
        return false;
    if (gathered)
        *gathered = int(marked.size());
    return true;
}

QString markDoneFailedText()
{
    return itemFlagsTr("Could not save completion status. No items were changed.");
}

QString itemFlagsFailedText()
{
    return itemFlagsTr("Could not save item flags. No items were changed.");
}

QString unmarkAllFailedText()
{
    return itemFlagsTr("Could not clear item marks. No items were changed.");
}

QString gatherFailedText()
{
    return itemFlagsTr("Could not gather items. No items were changed; check for locked items or database errors.");
}

QString nothingToGatherText()
{
    return itemFlagsTr("No marked items to gather");
}

QString gatheredText(int count)
{
    return itemFlagsTr("Gathered %1 items").arg(count);
}
