/*
 * Toggles, sets and clears item flags and gathers marked items under a target, with the message
 * texts for these commands. Clearing and gathering first collect the marked gids from the model
 * and write nothing when there are none. Changes go through a LarkEdit, and success needs both the
 * step and its commit() to hold. The optional counts are zeroed on entry and filled only after
 * success.
 */
#include "items/itemflags.h"

#include "model/larkmodel.h"
#include "model/larknode.h"
#include "storage/larkdocument.h"
#include "storage/larkedit.h"

#include <QCoreApplication>

namespace {

QString itemFlagsTr(const char *text)
{
    // The texts belong to the MainWindow translation context; under another context their
    // translations would not be found.
    return QCoreApplication::translate("MainWindow", text);
}

} // namespace

bool toggledFlagValue(const LarkModel &model, const QList<LarkGid> &targets, ItemFlagMember flag)
{
    // One unset flag decides for true: with one item done and one not, the first toggle sets both
    // and the next clears both. Unknown gids are skipped, so an empty list gives false.
    for (LarkGid gid : targets)
        if (const LarkNode *node = model.item(gid); node && !(node->*flag))
            return true;
    return false;
}

bool setItemsFlag(LarkDocument &document, const QList<LarkGid> &targets, ItemFlagMember flag, bool value)
{
    // Whatever is neither done nor locked is taken as marked, so a further flag needs its own
    // branch here.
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
    for (auto it = document.model().items.cbegin(); it != document.model().items.cend(); ++it) {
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
    const LarkModel &model = document.model();
    if (!model.item(target))
        return false;
    const QList<LarkGid> marked = markedItemsInOutlineOrder(model, target);
    // Also the way out when target is the only marked item: true, with a count of 0.
    if (marked.isEmpty())
        return true;
    LarkEdit edit(document);
    const bool held = edit.gatherItems(target, marked) && edit.commit();
    if (held && gathered)
        *gathered = int(marked.size());
    return held;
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
    // The number goes in after the translation, so a translated text must keep %1; a count of 3
    // gives "Gathered 3 items".
    return itemFlagsTr("Gathered %1 items").arg(count);
}
