#include "app/mainwindow.h"

#include "app/columnplacement.h"
#include "app/columntarget.h"
#include "app/dialoginsertcolumn.h"
#include "app/dialogmovecolumn.h"
#include "commands/commandgates.h"
#include "storage/larkdocument.h"
#include "storage/larkedit.h"
#include "views/filewindow/larkfilewindow.h"
#include "views/grid/larkgridcore.h"
#include "views/panel/larkviewpanel.h"
#include "views/window/notepadgrid.h"
#include "widgets/inputdialogs.h"

#include <QPointer>

#include <functional>

// The Column menu's commands that change which columns a notepad shows: a new
// folder as a column, existing folders as columns, removing and moving a column,
// and the notepad's persistent sort. The notepad and its view change together:
// the notepads are written first, as one undoable edit that also holds the
// folders, and the view follows only once the file took the change.

bool MainWindow::refusedAsReadOnly(const LarkGridCore *view)
{
    if (!view || !view->isReadOnly())
        return false;
    showStatusMessage(commandGateRefusal(CommandGate::ReadOnly), 3000);
    return true;
}

void MainWindow::insertNewColumn(int folderType)
{
    const ColumnTarget t = columnTarget(*this, true);
    if (!t.window || !t.window->document() || refusedAsReadOnly(t.grid))
        return;
    // The menu's target is gone once the question is up; keep what it named.
    const QPointer<LarkFileWindow> window(t.window);
    const QPointer<LarkViewPanel> panel(t.panel);
    const QPointer<LarkGridCore> view(t.grid);
    const int column = t.column;
    if (!newColumnsFolderOrWarn(this, t.window))
        return;
    bool ok = false;
    const QString header =
        DialogStringInput::getText(this, QStringLiteral("New Column"), tr("&Header:"), QString(), &ok);
    if (!ok || header.isEmpty() || !window || !window->document())
        return;
    LarkDocument *document = window->document();
    if (!document->model().folder(kNewColumnsFolder))
        return;

    if (insertNewColumnFolder(*this, window, panel, view, column, header, folderType) == NewColumnFolder::Refused)
        showStatusMessage(columnChangeFailedText(), kColumnChangeFailedMs);
}

void MainWindow::onInsertExistingColumn()
{
    const ColumnTarget t = columnTarget(*this, true);
    if (!t.window || !t.panel || !t.grid || refusedAsReadOnly(t.grid) || !t.panel->notepadIdentity(t.grid))
        return;
    const QPointer<LarkFileWindow> window(t.window);
    const QPointer<LarkViewPanel> panel(t.panel);
    const QPointer<LarkGridCore> view(t.grid);
    const int column = t.column;
    DialogInsertColumn dialog(window, this);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFolders().isEmpty() || !window || !panel || !view)
        return;
    LarkNotepad *notepad = panel->notepadIdentity(view);
    LarkDocument *document = window->document();
    if (!notepad || !document)
        return;

    const LarkNotepad kept = *notepad;
    const QList<LarkNotepad> before = collectFileNotepads(window);
    int at = columnInsertPosition(column, int(notepad->columns.size()));
    // Side by side in the order chosen; folders the notepad shows already stay
    // where they are.
    for (quint64 folder : dialog.selectedFolders()) {
        if (folder == 0 || notepad->hasColumn(folder))
            continue;
        insertPlainColumn(*notepad, std::min(at, int(notepad->columns.size())), folder);
        ++at;
    }
    if (notepad->columns == kept.columns)
        return;
    LarkEdit edit(*document, before);
    if (!commitNotepadEdit(edit, window)) {
        *notepad = kept;
        showStatusMessage(columnChangeFailedText(), kColumnChangeFailedMs);
        return;
    }
    showInsertedColumns(view, *notepad);
}


void MainWindow::onDeleteColumn()
{
    const ColumnTarget t = columnTarget(*this);
    if (!t.grid || t.column <= 0 || t.column >= t.grid->columnCount() || refusedAsReadOnly(t.grid))
        return;
    const qint64 gid = t.grid->columns().at(t.column).folderGid;
    // The home-folder column shows no folder of the model and stays; a Gantt
    // column goes like a folder's.
    if (gid == 0 || (gid != GridColumn::GanttColumn && !t.folder))
        return;
    const int width = t.grid->columnWidth(t.column);
    QList<GridColumn> columns = t.grid->columns();
    columns.removeAt(t.column);
    // The item column takes the room, unless it fills whatever is left anyway.
    if (!columns.isEmpty() && columns.first().width > 0 && width > 0)
        columns.first().width += width;
    storeViewColumns(*this, t.window, t.grid, columns);
}

void MainWindow::onMoveColumn()
{
    const ColumnTarget t = columnTarget(*this);
    if (!t.grid || !t.grid->folderColumnsShown() || t.column <= 0 || t.column >= t.grid->columnCount()
        || refusedAsReadOnly(t.grid))
        return;
    const QPointer<LarkFileWindow> window(t.window);
    const QPointer<LarkGridCore> view(t.grid);
    const int from = t.column;
    const qint64 gid = t.grid->columns().at(from).folderGid;
    DialogMoveColumn dialog(from, t.grid->columnCount(), this);
    if (dialog.exec() != QDialog::Accepted || !window || !view)
        return;
    const int to = dialog.position();
    // The view may have changed its columns while the dialog was open.
    if (to == from || from >= view->columnCount() || to <= 0 || to >= view->columnCount()
        || view->columns().at(from).folderGid != gid)
        return;
    QList<GridColumn> columns = view->columns();
    columns.move(from, to);
    storeViewColumns(*this, window, view, columns);
}

void MainWindow::onPersistentColumnSort(int mode)
{
    const ColumnTarget t = columnTarget(*this, true);
    if (!t.window || !t.grid || !t.grid->folderColumnsShown() || t.column <= 0 || t.column >= t.grid->columnCount())
        return;
    if (refusedAsReadOnly(t.grid))
        return;
    const qint64 gid = t.grid->columns().at(t.column).folderGid;
    if (gid == 0 || gid == GridColumn::GanttColumn)
        return;
    const LarkNotepad *notepad = t.window->openNotepadAt(notepadIndexOfView(t.grid, t.window));
    const int k = notepad ? notepad->columnIndexOf(quint64(gid)) : -1;
    if (k < 0)
        return;
    const int m = mode == 1 || mode == 2 ? mode : 0;
    // One column of a notepad sorts it at a time.
    QList<GridColumn> columns = t.grid->columns();
    for (GridColumn &c : columns)
        c.sortMode = c.folderGid == gid ? m : 0;
    const bool stored = storeViewColumns(*this, t.window, t.grid, columns, [k, m](LarkNotepad &sorted) {
        for (NotepadColumn &c : sorted.columns)
            c.sortMode = 0;
        sorted.columns[k].sortMode = m;
    });
    if (stored)
        t.grid->setSortColumn(m == 0 ? 0 : LarkGid(gid), m);
}

void MainWindow::registerColumnEditRows()
{
    const std::pair<CommandId, CommandDispatcher::Handler> rows[] = {
        {CommandIds::CO_INS_TEXT, [this] { onInsertColumnText(); }},
        {CommandIds::CO_INS_NUMBER, [this] { onInsertColumnNumber(); }},
        {CommandIds::CO_INS_CHECK, [this] { onInsertColumnCheck(); }},
        {CommandIds::CO_INS_DATE, [this] { onInsertColumnDate(); }},
        {CommandIds::CO_INS_POPUP, [this] { onInsertColumnPopup(); }},
        {CommandIds::CO_INS_EXIST, [this] { onInsertExistingColumn(); }},
        {CommandIds::CO_DELETE, [this] { onDeleteColumn(); }},
        {CommandIds::CO_MOVECOL, [this] { onMoveColumn(); }},
    };
    for (const auto &[id, handler] : rows)
        registerCommandRow(id, handler);
    setPersistentColumnSortHandler([this](int mode) { onPersistentColumnSort(mode); });
}
