#include "storage/larkdocument.h"

#include <sqlite3.h>

#include <utility>

// What a script changed during one evaluation is in the model already; the
// writes it queued run here as one undoable edit whose snapshot is the model
// from before the script ran.
bool LarkDocument::commitScriptEdit(const LarkModel &before, bool foldersChanged,
                                    const std::function<bool()> &writes, QString *error)
{
    LarkModel changed = std::move(model);
    model = before;
    QString failure;
    const bool ok = runUndoableEdit(
        [&] {
            model = std::move(changed);
            if (writes())
                return true;
            if (sqlite3 *connection = db.connection())
                failure = QString::fromUtf8(sqlite3_errmsg(connection));
            return false;
        },
        foldersChanged);
    if (!ok) {
        // runUndoableEdit put the model from before back.
        if (error) {
            *error = failure.isEmpty()
                ? tr("The changes of the script could not be saved; the document was kept as it was.")
                : tr("The changes of the script could not be saved (%1); the document was kept as it was.")
                      .arg(failure);
        }
        return false;
    }
    emit dataChanged();
    return true;
}
