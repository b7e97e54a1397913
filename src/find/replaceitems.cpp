#include "find/replaceitems.h"

#include "model/formatrun.h"
#include "model/foldervaluedetails.h"
#include "model/larkmodel.h"
#include "storage/larkdocument.h"
#include "storage/larkedit.h"

namespace {

// One folder value of the item through the replacement; false when the value
// did not change or the edit refused it.
bool replaceInFolderValue(LarkEdit &edit, LarkGid item, LarkGid folder, const ReplaceTarget &target,
                          const QString &find, const QString &replacement)
{
    const LarkModel &model = edit.model();
    QString text = model.folderValue(item, folder).toString();
    QList<FormatRun> runs = model.folderValueFormatRuns(item, folder);
    const bool hadRuns = !runs.isEmpty();
    if (!replaceInText(text, find, replacement, target.regex, target.pattern, &runs))
        return false;
    const FolderValueDetails details = model.folderValueDetails(item, folder);
    if (!edit.setFolderValue(item, folder, QVariant(text), details))
        return false;
    return !hadRuns || edit.setFolderValueRuns(item, folder, runs);
}

} // namespace

ReplaceOutcome replaceInItems(LarkDocument &document, const QList<LarkGid> &items, const ReplaceTarget &target,
                              const QString &find, const QString &replacement, const QList<LarkGid> &columnFolders)
{
    ReplaceOutcome outcome;
    LarkEdit edit(document);
    for (const LarkGid gid : items) {
        const LarkNode *node = edit.model().item(gid);
        if (!node || node->locked)
            continue;
        if (target.itemText) {
            QString text = node->text;
            QList<FormatRun> runs = node->formatRuns;
            if (replaceInText(text, find, replacement, target.regex, target.pattern, &runs)
                && edit.setItemContent(gid, text, runs, node->attachments))
                ++outcome.count;
        }
        QList<LarkGid> folders;
        if (target.folderGid != 0)
            folders.append(target.folderGid);
        if (target.allColumns)
            folders += columnFolders;
        for (const LarkGid folder : folders)
            if (folder != 0 && edit.model().folder(folder)
                && replaceInFolderValue(edit, gid, folder, target, find, replacement))
                ++outcome.count;
        if (!edit.isOk())
            break;
    }
    if (!edit.isOk() || !edit.commit()) {
        outcome.ok = false;
        outcome.count = 0;
    }
    return outcome;
}
