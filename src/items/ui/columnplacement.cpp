/*
 * Carries a column change from the notepad to the file and then to the view. The writers here open
 * a LarkEdit over the notepads as they stand, alter the open notepad in place and hand the edit to
 * commitNotepadEdit. A copy taken beforehand puts the notepad back if the write fails, and the
 * view is touched only after a successful one. The remaining functions work out which notepad a
 * view shows and where in it a column goes.
 */
#include "items/ui/columnplacement.h"

#include "commands/commandhost.h"
#include "items/ui/itemcommandhost.h"
#include "views/window/notepadgrid.h"

#include "model/larkmodel.h"
#include "storage/larkdocument.h"
#include "storage/larkedit.h"
#include "views/filewindow/larkfilewindow.h"
#include "views/grid/larkgridcore.h"
#include "views/panel/larknotepadhost.h"
#include "views/panel/larkviewpanel.h"
#include "widgets/dialogmessage.h"

#include <QCoreApplication>

#include <algorithm>

QString columnChangeFailedText()
{
    return QCoreApplication::translate("MainWindow", "The column change could not be saved; nothing was changed.");
}

// Starts from the window's full list and lays the open notepads over it by id. With 1, 2, 3 in the
// list and 2, 7 open, the result is 1, the open 2, 3, then 7 at the end.
QList<LarkNotepad> collectFileNotepads(const LarkFileWindow *window)
{
    if (!window)
        return {};
    QList<LarkNotepad> all = window->allNotepads();
    for (const LarkNotepad &open : window->openNotepads()) {
        auto same = std::find_if(all.begin(), all.end(), [&open](const LarkNotepad &n) { return n.id == open.id; });
        if (same != all.end())
            *same = open;
        else
            all.append(open);
    }
    return all;
}

int notepadIndexOfView(const QObject *view, const LarkFileWindow *window)
{
    if (!window)
        return -1;
    return notepadIndexForView(view, window->currentNotepadIndex(), int(window->openNotepads().size()));
}

int columnInsertPosition(int currentColumn, int notepadColumns)
{
    // Column 0 is the item column and a negative value means no current column; both put the new
    // column first.
    if (currentColumn <= 0)
        return 0;
    // View columns count the item column and notepad columns do not, hence the minus one. With
    // view column 3 current among 5 folder columns the result is 2, the current column's own
    // place; column 9 among 4 is held to 4, which appends.
    return std::max(0, std::min(currentColumn - 1, notepadColumns));
}

int columnInsertPosition(const LarkViewPanel *panel, const LarkNotepad &notepad)
{
    const LarkGridCore *view = panel ? panel->focusedView() : nullptr;
    if (!view && panel)
        view = panel->currentView();
    return view ? columnInsertPosition(view->currentColumn(), int(notepad.columns.size())) : 0;
}

bool newColumnsFolderOrWarn(QWidget *parent, const LarkFileWindow *window)
{
    const LarkDocument *document = window ? window->document() : nullptr;
    // A missing window or document answers false without a message; the warning is only for a
    // document that lacks the folder.
    if (!document || document->model().folder(kNewColumnsFolder))
        return document != nullptr;
    DialogMessage::warning(parent, QCoreApplication::translate("MainWindow", "New Column"),
                           QCoreApplication::translate("MainWindow",
                                                       "This document has no \"New Columns\" folder, under which new "
                                                       "columns are made. No column was made."),
                           DialogMessage::Ok);
    return false;
}

bool commitNotepadEdit(LarkEdit &edit, LarkFileWindow *window)
{
    // Taken once, after the caller has altered the open notepad, so that the file and the window
    // receive the very same list.
    const QList<LarkNotepad> list = window->notepadsInSaveOrder();
    if (!edit.saveNotepads(list) || !edit.commit())
        return false;
    window->setAllNotepads(list);
    return true;
}

bool storeViewColumns(CommandHost &host, LarkFileWindow *window, LarkGridCore *view, const QList<GridColumn> &columns,
                      const std::function<void(LarkNotepad &)> &notepadChange)
{
    LarkNotepad *notepad = window->openNotepadAt(notepadIndexOfView(view, window));
    // A view without an open notepad, or a window without a document, has nothing to write; the
    // view below still takes the columns.
    if (notepad && window->document()) {
        const LarkNotepad kept = *notepad;
        // Built before the notepad changes, so the edit is given the notepads in their earlier
        // state.
        LarkEdit edit(*window->document(), collectFileNotepads(window));
        if (notepadChange)
            notepadChange(*notepad);
        else
            captureNotepadColumns(columns, view, *notepad);
        // The notepad was altered in place before the write, so a failure has to copy the old
        // state back. Returning here also keeps the view on its present columns.
        if (!commitNotepadEdit(edit, window)) {
            *notepad = kept;
            host.showStatusMessage(columnChangeFailedText(), kColumnChangeFailedMs);
            return false;
        }
    }
    view->setColumns(columns);
    view->update();
    return true;
}

void insertPlainColumn(LarkNotepad &notepad, int position, LarkGid folder)
{
    notepad.insertColumn(position, folder, GridColumn::DefaultFolderWidth, true, 0, 0, false, 0, 0, QDate(), QDate(),
                         QColor());
}

void showInsertedColumns(LarkGridCore *view, const LarkNotepad &notepad)
{
    if (!view)
        return;
    if (!view->folderColumnsShown())
        view->setFolderColumnsShown(true);
    applyNotepadColumns(view, notepad);
    view->update();
}

void showNewColumnFolder(ItemCommandHost &host, LarkFileWindow *window, LarkGridCore *view,
                         const LarkNotepad *insertedIn)
{
    if (insertedIn)
        showInsertedColumns(view, *insertedIn);
    window->reloadAllPanels();
    host.foldersChanged(window);
}

NewColumnFolder insertNewColumnFolder(ItemCommandHost &host, LarkFileWindow *window, LarkViewPanel *panel,
                                      LarkGridCore *view, int column, const QString &header, int folderType,
                                      const std::function<bool(LarkEdit &, LarkGid)> &fill)
{
    // May be null; the folder is then still made, only without a column.
    LarkNotepad *notepad = panel && view ? panel->notepadIdentity(view) : nullptr;
    const LarkNotepad kept = notepad ? *notepad : LarkNotepad();
    LarkEdit edit(*window->document(), collectFileNotepads(window));
    const LarkGid folder = edit.createSubFolder(kNewColumnsFolder, header, folderType);
    // This return and the next come before the notepad is touched, so there is nothing to put
    // back.
    if (folder == 0)
        return NewColumnFolder::NotCreated;
    if (fill && !fill(edit, folder))
        return NewColumnFolder::Refused;
    // Remembered in a flag because hasColumn can no longer tell, after the insertion, whether the
    // column was added here or had been there before.
    const bool inserted = notepad && !notepad->hasColumn(folder);
    if (inserted)
        insertPlainColumn(*notepad, columnInsertPosition(column, int(notepad->columns.size())), folder);
    if (!commitNotepadEdit(edit, window)) {
        if (notepad)
            *notepad = kept;
        return NewColumnFolder::Refused;
    }
    showNewColumnFolder(host, window, view, inserted ? notepad : nullptr);
    return NewColumnFolder::Made;
}
