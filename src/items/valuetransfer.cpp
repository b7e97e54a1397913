#include "items/valuetransfer.h"

#include "model/larkmodel.h"
#include "model/larknode.h"
#include "storage/larkedit.h"

#include <QSet>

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

    edit.apply([&](LarkModel &m) {
        // The folders' lists are brought up to date once at the end; one
        // look-up per item in them would cost the square of the count.
        QList<LarkGid> joined;
        QSet<LarkGid> left;
        for (LarkGid gid : std::as_const(holders)) {
            LarkNode *node = m.mutableItem(gid);
            const QVariant value = node->folderValues.value(from);
            if (copies && (replace || !node->folderValues.contains(to))) {
                node->folderValues.insert(to, value);
                const FolderValueDetails details = node->valueDetails.value(from);
                if (details.isEmpty())
                    node->valueDetails.remove(to);
                else
                    node->valueDetails.insert(to, details);
                const QList<FormatRun> runs = node->valueFormatRuns.value(from);
                if (runs.isEmpty())
                    node->valueFormatRuns.remove(to);
                else
                    node->valueFormatRuns.insert(to, runs);
                joined.append(gid);
            }
            if (takesOut) {
                node->folderValues.remove(from);
                node->valueDetails.remove(from);
                node->valueFormatRuns.remove(from);
                left.insert(gid);
            }
        }
        if (!joined.isEmpty()) {
            QList<LarkGid> &list = m.folderItemLists[to];
            const QSet<LarkGid> listed(list.cbegin(), list.cend());
            for (LarkGid gid : std::as_const(joined))
                if (!listed.contains(gid))
                    list.append(gid);
        }
        if (!left.isEmpty()) {
            if (auto list = m.folderItemLists.find(from); list != m.folderItemLists.end()) {
                list->removeIf([&left](LarkGid gid) { return left.contains(gid); });
                if (list->isEmpty())
                    m.folderItemLists.erase(list);
            }
            if (auto list = m.tliLists.find(from); list != m.tliLists.end())
                list->removeIf([&left](LarkGid gid) { return left.contains(gid); });
        }
        return true;
    });
    return edit.isOk() ? int(holders.size()) : -1;
}
