#include "app/mainwindow.h"

#include "app/columnplacement.h"
#include "app/columntarget.h"
#include "app/dialogfolderproperties.h"
#include "items/folderproperties.h"
#include "storage/larkdocument.h"
#include "storage/larkedit.h"
#include "views/calendar/larkcalendarview.h"
#include "views/filewindow/larkfilewindow.h"
#include "views/grid/larkgridcore.h"
#include "views/panel/larkviewpanel.h"
#include "widgets/dialogmessage.h"

#include <QPointer>
#include <QScopedValueRollback>

#include <memory>

// Column > Properties and the folder window's Properties: the folder's
// properties window, and what the user changed in it stored as one undoable
// edit. The stored rules are written anew on every OK, numbered as the list
// shows them; a pop-up folder's choices likewise.

namespace {

// One properties window at a time, whichever document or view asked for it:
// a second request while one is open is dropped.
bool folderPropertiesOpen = false;

// Whether any folder of the model lies directly under the folder.
bool folderHasSubfolders(const LarkModel &model, LarkGid folder)
{
    for (auto it = model.folders.cbegin(); it != model.folders.cend(); ++it)
        if (it.value().par == folder)
            return true;
    return false;
}

// The views of every built panel of the window that show a tickler section
// read the tickler folders again.
void reloadTicklers(LarkFileWindow *window)
{
    MainWindow::forEachViewPanelOf(window, [](LarkViewPanel *panel) {
        for (LarkCalendarView *calendar : {panel->calendarView(), panel->rightCalendarView()})
            if (calendar)
                calendar->reloadTicklerItems();
    });
}

} // namespace

QString MainWindow::folderPropertiesFailedText()
{
    return tr("Could not save the folder properties. Nothing was changed.");
}

void MainWindow::onColumnProperties()
{
    const ColumnTarget t = columnTarget(*this);
    if (!t.window || !t.grid || t.column <= 0 || t.column >= t.grid->columnCount())
        return;
    const qint64 gid = t.grid->columns().at(t.column).folderGid;
    // The home-folder column names no folder; a Gantt column has settings of
    // its own.
    if (gid == GridColumn::GanttColumn)
        editGanttColumn(t.window, t.grid, t.column);
    else if (gid > 0)
        editFolderProperties(t.window, LarkGid(gid));
}

void MainWindow::editFolderProperties(LarkFileWindow *window, LarkGid folder)
{
    LarkDocument *document = window ? window->document() : nullptr;
    if (!document || !document->model().folder(folder) || folderPropertiesOpen)
        return;
    const QScopedValueRollback<bool> open(folderPropertiesOpen, true);
    const QPointer<LarkFileWindow> guarded(window);

    // The cell display mode is the current notepad's, when it shows the folder.
    const int notepadIndex = window->currentNotepadIndex();
    const LarkNotepad *shown = window->openNotepadAt(notepadIndex);
    const int columnIndex = shown ? shown->columnIndexOf(folder) : -1;
    const int displayMode = columnIndex >= 0 ? shown->columns.at(columnIndex).displayMode : 0;

    DialogFolderProperties dialog(window, folder, displayMode, folderHasSubfolders(document->model(), folder), this);
    if (dialog.exec() != QDialog::Accepted || !guarded || !guarded->document())
        return;
    document = guarded->document();
    // A script may have removed the folder while the window was open.
    if (!document->model().folder(folder))
        return;
    const FolderPropertyChoices choices = dialog.choices();

    LarkNotepad *notepad = window->openNotepadAt(notepadIndex);
    const int k = notepad ? notepad->columnIndexOf(folder) : -1;
    const int mode = dialog.cellDisplayMode();
    const bool modeChanged = k >= 0 && notepad->columns.at(k).displayMode != mode;

    bool ticklerChanged = false;
    bool stored = false;
    bool notepadsRefused = false;
    if (modeChanged) {
        const LarkNotepad kept = *notepad;
        LarkEdit edit(*document, collectFileNotepads(window));
        stored = storeFolderProperties(edit, folder, choices, &ticklerChanged);
        if (stored) {
            notepad->columns[k].displayMode = mode;
            stored = commitNotepadEdit(edit, window);
            notepadsRefused = !stored;
        }
        if (!stored)
            *notepad = kept;
    } else {
        LarkEdit edit(*document, LarkEdit::UndoableWithFolders);
        stored = storeFolderProperties(edit, folder, choices, &ticklerChanged) && edit.commit();
    }
    if (!stored) {
        if (notepadsRefused)
            showStatusMessage(columnChangeFailedText(), kColumnChangeFailedMs);
        DialogMessage::warning(this, tr("Folder Properties"), folderPropertiesFailedText());
        return;
    }

    if (modeChanged) {
        if (LarkViewPanel *panel = window->currentViewPanel()) {
            if (LarkGridCore *view = panel->focusedView()) {
                QList<GridColumn> columns = view->columns();
                for (GridColumn &c : columns)
                    if (c.folderGid == qint64(folder))
                        c.displayMode = mode == 1 ? 1 : 0;
                view->setColumns(columns);
                view->update();
            }
        }
    }
    if (ticklerChanged)
        reloadTicklers(window);
    window->reloadAllPanels();
    if (window == activeFileWindow())
        rebuildFolderMenu();
}

void MainWindow::registerFolderPropertiesRows()
{
    registerCommandRow(CommandIds::CO_PROPERTIES, [this] { onColumnProperties(); });
}
