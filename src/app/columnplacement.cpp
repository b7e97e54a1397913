/*
 * Places folder columns in notepads and keeps the document, the window's notepad list and the grid
 * in step. An edit changes the window's notepad in place, saves the list through a LarkEdit, and
 * touches the view only after the commit. The callers of commitNotepadEdit() therefore keep a copy
 * of the notepad beforehand and put it back when the save fails. Making a new column follows the
 * same path, with the folder created in the same edit as the notepad change.
 */
#include "app/columnplacement.h"

#include "app/mainwindow.h"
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

int notepadIndexOfView(const QObject *view, const LarkFileWindow *window)
{
    if (!window)
        return -1;
    return notepadIndexForView(view, window->currentNotepadIndex(), int(window->openNotepads().size()));
}

int columnInsertPosition(int currentColumn, int notepadColumns)
{
    // View column 0 is the item column, which is not in the notepad's list.
    if (currentColumn <= 0)
        return 0;
    // View column n is notepad column n - 1. With 5 folder columns, current column 3 gives
    // position 2, and column 8 gives min(7, 5) = 5, the end of the list.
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
    // One test for two cases: without a document the result is false and no message appears; with
    // the folder present it is true. Only a document that lacks the folder goes on to the warning.
    if (!document || document->model().folder(kNewColumnsFolder))
        return document != nullptr;
    DialogMessage::warning(parent, QCoreApplication::translate("MainWindow", "New Column"),
                           QCoreApplication::translate("MainWindow",
                                                       "This document has no \"New Columns\" folder, under which new "
                                                       "columns are made. No column was made."),
                           DialogMessage::Ok);
    return false;
}

// The caller changes the window's notepad first, so the list read here already holds the change.
// The window takes the list over only after the commit; on failure the caller must restore its
// notepad.
bool commitNotepadEdit(LarkEdit &edit, LarkFileWindow *window)
{
    const QList<LarkNotepad> list = window->notepadsInSaveOrder();
    if (!edit.saveNotepads(list) || !edit.commit())
        return false;
    window->setAllNotepads(list);
    return true;
}

bool storeViewColumns(MainWindow &main, LarkFileWindow *window, LarkGridCore *view, const QList<GridColumn> &columns,
                      const std::function<void(LarkNotepad &)> &notepadChange)
{
    // A view without a notepad, or a window without a document, has nothing to save: the columns
    // then go to the view alone and the result is true.
    LarkNotepad *notepad = window->openNotepadAt(notepadIndexOfView(view, window));
    if (notepad && window->document()) {
        const LarkNotepad kept = *notepad;
        // The file's notepads are collected before the change below, so the edit starts from the
        // old state.
        LarkEdit edit(*window->document(), MainWindow::collectFileNotepads(window));
        // A given notepadChange replaces the capture of the columns; it does not run in addition
        // to it.
        if (notepadChange)
            notepadChange(*notepad);
        else
            captureNotepadColumns(columns, view, *notepad);
        if (!commitNotepadEdit(edit, window)) {
            *notepad = kept;
            main.showStatusMessage(MainWindow::columnChangeFailedText(), MainWindow::kColumnChangeFailedMs);
            return false;
        }
    }
    // Reached only when nothing was to be saved or the save succeeded, so a failed change leaves
    // the grid showing the old columns.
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
    // With folder columns switched off, the inserted one would not be seen.
    if (!view->folderColumnsShown())
        view->setFolderColumnsShown(true);
    applyNotepadColumns(view, notepad);
    view->update();
}

void showNewColumnFolder(MainWindow &main, LarkFileWindow *window, LarkGridCore *view, const LarkNotepad *insertedIn)
{
    if (insertedIn)
        showInsertedColumns(view, *insertedIn);
    // Panels reload even when no column was inserted, because the folder itself is new. The folder
    // menu follows the active file, so it is rebuilt only for that window.
    window->reloadAllPanels();
    if (window == main.activeFileWindow())
        main.rebuildFolderMenu();
}

NewColumnFolder insertNewColumnFolder(MainWindow &main, LarkFileWindow *window, LarkViewPanel *panel,
                                      LarkGridCore *view, int column, const QString &header, int folderType,
                                      const std::function<bool(LarkEdit &, LarkGid)> &fill)
{
    LarkNotepad *notepad = panel && view ? panel->notepadIdentity(view) : nullptr;
    const LarkNotepad kept = notepad ? *notepad : LarkNotepad();
    LarkEdit edit(*window->document(), MainWindow::collectFileNotepads(window));
    const LarkGid folder = edit.createSubFolder(kNewColumnsFolder, header, folderType);
    if (folder == 0)
        return NewColumnFolder::NotCreated;
    // fill can refuse before the notepad is touched, so this return has nothing to restore and the
    // edit is not committed.
    if (fill && !fill(edit, folder))
        return NewColumnFolder::Refused;
    const bool inserted = notepad && !notepad->hasColumn(folder);
    // With view column 2 current and 4 folder columns, the new one goes to position 1 and the
    // former column there moves right.
    if (inserted)
        insertPlainColumn(*notepad, columnInsertPosition(column, int(notepad->columns.size())), folder);
    if (!commitNotepadEdit(edit, window)) {
        if (notepad)
            *notepad = kept;
        return NewColumnFolder::Refused;
    }
    showNewColumnFolder(main, window, view, inserted ? notepad : nullptr);
    return NewColumnFolder::Made;
}
