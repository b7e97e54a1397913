/*
 * Inserts a Gantt column into a notepad and changes the settings of an existing one, both through
 * the same modal dialog. Insertion alters the notepad in memory under an open edit, then commits
 * it or puts a saved copy back. Changing settings builds a new column list from the view and
 * passes it to storeViewColumns, with a callback that patches the matching notepad column. Either
 * way the view is refreshed only after the change has been stored.
 */
#include "app/mainwindow.h"

#include "app/columnplacement.h"
#include "app/columntarget.h"
#include "items/dialogs/dialognewgantt.h"
#include "storage/larkdocument.h"
#include "storage/larkedit.h"
#include "views/filewindow/larkfilewindow.h"
#include "views/grid/larkgridcore.h"
#include "views/panel/larkviewpanel.h"

#include <QPointer>

#include <algorithm>

// Column > Insert > New Gantt, and Column > Properties on a Gantt column: a
// column of the notepad that draws each item's bar between its dates in two
// date folders over a chart range. It is no folder; it lives in the notepad,
// which is written as one undoable edit.

namespace {

// How wide a new Gantt column is.
constexpr int kGanttColumnWidth = 320;

} // namespace

void MainWindow::onInsertColumnGantt()
{
    const ColumnTarget t = columnTarget(*this, true);
    if (!t.window || !t.window->document() || !t.panel || !t.grid || refusedAsReadOnly(t.grid))
        return;
    // The dialog runs its own event loop, in which these widgets can be destroyed. A QPointer then
    // reads null, which the check after exec() relies on.
    const QPointer<LarkFileWindow> window(t.window);
    const QPointer<LarkViewPanel> panel(t.panel);
    const QPointer<LarkGridCore> view(t.grid);
    const int column = t.column;
    DialogNewGantt dialog(window->document()->model(), m_options.firstDayOfWeek, this);
    if (dialog.exec() != QDialog::Accepted || dialog.startFolder() == 0 || dialog.endFolder() == 0 || !window
        || !panel || !view || !window->document())
        return;
    // Looked up after the dialog closes, so no raw notepad pointer is held across its event loop.
    LarkNotepad *notepad = panel->notepadIdentity(view);
    if (!notepad)
        return;

    // Copied before the insertion, so a failed commit can restore the notepad whole.
    const LarkNotepad kept = *notepad;
    LarkEdit edit(*window->document(), collectFileNotepads(window));
    // The position is held within 0 and the column count: with 3 columns, a result of 5 becomes 3,
    // just past the last one.
    const int at = std::clamp(columnInsertPosition(column, int(notepad->columns.size())), 0,
                              int(notepad->columns.size()));
    notepad->insertColumn(at, quint64(GridColumn::GanttColumn), kGanttColumnWidth, true, 0, 0, false,
                          dialog.startFolder(), dialog.endFolder(), dialog.chartStart(), dialog.chartEnd(),
                          dialog.barColor());
    if (!commitNotepadEdit(edit, window)) {
        *notepad = kept;
        showStatusMessage(columnChangeFailedText(), kColumnChangeFailedMs);
        return;
    }
    showInsertedColumns(view, *notepad);
    view->refresh();
}

void MainWindow::editGanttColumn(LarkFileWindow *window, LarkGridCore *view, int column)
{
    // Column 0 is refused too, since no notepad column lies behind it: the notepad's index is one
    // less than the view's.
    if (!window || !window->document() || !view || column <= 0 || column >= view->columnCount())
        return;
    const QPointer<LarkFileWindow> guardedWindow(window);
    const QPointer<LarkGridCore> guardedView(view);
    const GridColumn shown = view->columns().at(column);
    DialogNewGantt dialog(window->document()->model(), m_options.firstDayOfWeek, this);
    dialog.setWindowTitle(tr("Gantt Column Properties"));
    dialog.setValues(shown.ganttChartStart, shown.ganttChartEnd, shown.ganttStartFolder, shown.ganttEndFolder,
                     shown.ganttBarColor);
    if (dialog.exec() != QDialog::Accepted || dialog.startFolder() == 0 || dialog.endFolder() == 0
        || !guardedWindow || !guardedView)
        return;
    // The view may have changed its columns while the dialog was open.
    if (column >= view->columnCount() || view->columns().at(column).folderGid != GridColumn::GanttColumn)
        return;
    // This is a copy of the list, so the view's own columns stay as they are until the change is
    // stored.
    QList<GridColumn> columns = view->columns();
    GridColumn &gantt = columns[column];
    gantt.ganttChartStart = dialog.chartStart();
    gantt.ganttChartEnd = dialog.chartEnd();
    gantt.ganttStartFolder = dialog.startFolder();
    gantt.ganttEndFolder = dialog.endFolder();
    gantt.ganttBarColor = dialog.barColor();
    const GridColumn changed = gantt;
    const bool stored = storeViewColumns(*this, window, view, columns, [column, changed](LarkNotepad &notepad) {
        // Folder column i of the notepad is view column i + 1.
        const int k = column - 1;
        // The notepad is checked apart from the view, and left alone if its column there is not a
        // Gantt column. View column 3, for example, is looked for at k = 2.
        if (k < 0 || k >= notepad.columns.size()
            || qint64(notepad.columns.at(k).folderGid) != GridColumn::GanttColumn)
            return;
        NotepadColumn &c = notepad.columns[k];
        c.ganttStartFolder = changed.ganttStartFolder;
        c.ganttEndFolder = changed.ganttEndFolder;
        c.ganttChartStart = changed.ganttChartStart;
        c.ganttChartEnd = changed.ganttChartEnd;
        c.ganttBarColor = changed.ganttBarColor;
    });
    if (stored)
        view->refresh();
}

void MainWindow::registerGanttRows()
{
    registerCommandRow(CommandIds::CO_INS_GANTT, [this] { onInsertColumnGantt(); });
}
