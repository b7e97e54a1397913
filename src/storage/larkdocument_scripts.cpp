#include "storage/larkdocument.h"

#include "model/larkchange.h"
#include "scripting/luaruleengine.h"
#include "scripting/scripteditfailure.h"
#include "scripting/scripthost.h"

#include <sqlite3.h>

#include <utility>

// What a script changed during one evaluation is in the model already. It is
// saved here as one undoable edit whose snapshot is the model from before the
// script ran: every row that differs between the two (items with their
// links, values, lists, links between items, folders and their rules) and
// the rows the script queued that the model does not hold.
bool LarkDocument::commitScriptEdit(const LarkModel &before, bool /*foldersChanged*/,
                                    const std::function<bool()> &writes, QString *error)
{
    LarkModel changed = std::move(model);
    model = before;
    QString failure;
    // Folders and rules are always part of the undo step: a script may have
    // changed either, and an undo that left them would disagree with the file.
    const bool ok = runUndoableEdit(
        [&] {
            model = std::move(changed);
            const LarkChange change = LarkChange::between(before, model);
            if (writeModelDifference(before, model, change, true, true) && writes())
                return true;
            if (sqlite3 *connection = db.connection())
                failure = QString::fromUtf8(sqlite3_errmsg(connection));
            return false;
        },
        true);
    if (!ok) {
        // runUndoableEdit put the model from before back. The file's own
        // reason goes to the script log, where the user reads the rule's error.
        if (error)
            *error = scriptSaveFailedText();
        if (!failure.isEmpty())
            ScriptHost::log(tr("The file refused the changes of a script: %1").arg(failure));
        return false;
    }
    emit dataChanged();
    return true;
}
