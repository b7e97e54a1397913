#include "items/valuetransfer.h"

#include "model/larkmodel.h"
#include "model/larknode.h"
#include "storage/larkedit.h"


QString transferModeWord(TransferMode mode)
{
    switch (mode) {
    case TransferMode::Empty:
        return QStringLiteral("Empty");
    case TransferMode::Move:
        return QStringLiteral("Move");
    case TransferMode::Copy:
        break;
    }
    return QStringLiteral("Copy");
}

int transferFolderValues(LarkEdit &edit, LarkGid from, LarkGid to, TransferMode mode, bool replace)
{
    if (!edit.isOk())
        return -1;
    // The holders, by one look at every item: the folder's item list may
    // name items without a value (a check mark by list only), which stay.
    QList<LarkGid> holders;
    const LarkModel &model = edit.model();
    for (auto it = model.items.cbegin(); it != model.items.cend(); ++it)
        if (it.value().folderValues.contains(from))
            holders.append(it.key());
    if (holders.isEmpty())
        return 0;
    const bool copies = mode != TransferMode::Empty && to != 0 && to != from;
    const bool takesOut = mode != TransferMode::Copy;
    // The two calls below change the same items: their rows are written once
    // at commit, each item's arriving and leaving value together, and the
    // model's item table is copied away from the undo state once.
    edit.writeAtCommit();

    // Two calls of the edit, each one pass over the items: the values that
    // arrive in to, with their details and formatting, then the values that
    // leave from.
    if (copies) {
        QList<LarkEdit::ValueChange> arriving;
        arriving.reserve(holders.size());
        for (LarkGid gid : std::as_const(holders)) {
            const LarkNode &node = *model.item(gid);
            if (!replace && node.folderValues.contains(to))
                continue;
            arriving.append({gid, node.folderValues.value(from), node.valueDetails.value(from),
                             node.valueFormatRuns.value(from)});
        }
        if (!arriving.isEmpty() && !edit.setFolderValues(to, arriving) && edit.isOk())
            edit.fail();
    }
    if (takesOut && edit.isOk())
        edit.clearFolderValues(from, holders);
    return edit.isOk() ? int(holders.size()) : -1;
}
