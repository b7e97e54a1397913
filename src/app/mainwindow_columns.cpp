/*
 * Runs the commands that act on a grid or on one of its columns: alignment, vertical centring,
 * word wrap, width, title wrap and grid lines. Each handler starts with columnTarget, which
 * settles window, panel, grid, column and folder together, and then tests the members it needs, as
 * the others may be unset. Alignment is written to the document and shown by reloading the panels.
 * Word wrap and width are changed in a copy of the view's column list, handed back with setColumns
 * and then saved with the notepad that belongs to the view.
 */
#include "app/mainwindow.h"

#include "app/columntarget.h"

#include "storage/larkdocument.h"
#include "views/filewindow/larkfilewindow.h"
#include "views/grid/larkoutlineview.h"
#include "views/panel/larkviewpanel.h"

#include <QAction>
#include <QInputDialog>
#include <QPointer>
#include <QScreen>

#include <algorithm>

// The column commands that change how one column of the acting view shows its
// folder: its alignment, stored on the folder, and its word wrap, kept in the view
// and its notepad.

ColumnTarget columnTarget(MainWindow &main, bool orCurrentView)
{
    ColumnTarget t;
    t.window = main.activeFileWindow();
    t.panel = t.window ? t.window->currentViewPanel() : nullptr;
    LarkDocument *document = t.window ? t.window->document() : nullptr;
    // From here on the result may be partly filled: callers test t.grid or t.folder rather than
    // expect a complete target.
    if (!t.panel || !document)
        return t;
    LarkGridCore *menuView = main.columnMenuView();
    // The grid whose column menu is in use wins over the focused one, so a command chosen there
    // acts on the column that was clicked even if the focus is elsewhere.
    t.grid = menuView ? menuView : t.panel->focusedView();
    if (!t.grid && orCurrentView)
        t.grid = t.panel->currentView();
    if (!t.grid)
        return t;
    t.view = qobject_cast<LarkOutlineView *>(t.grid);
    // The menu's column counts only together with the menu's grid; if it is negative, the grid's
    // current column is used. The column itself may still be out of range, in which case no folder
    // is looked up.
    t.column = menuView && main.columnMenuColumn() >= 0 ? main.columnMenuColumn() : t.grid->currentColumn();
    // The item column (0) shows no folder.
    if (t.column > 0 && t.column < t.grid->columnCount())
        t.folder = document->model().folder(LarkGid(t.grid->columns().at(t.column).folderGid));
    return t;
}

QString MainWindow::columnChangeFailedText()
{
    return tr("The column change could not be saved; nothing was changed.");
}

// Takes 1 for left, 2 for right and 3 for centre, as registerColumnCommandRows passes them.
void MainWindow::setColumnAlignment(int align)
{
    const ColumnTarget t = columnTarget(*this);
    if (!t.folder)
        return;
    // The edit is made on a copy, so when updateFolder returns false the folder held by the model
    // has not been touched and the message is true.
    LarkFolder aligned = *t.folder;
    aligned.align = quint8(align);
    if (!t.window->document()->updateFolder(aligned)) {
        showStatusMessage(columnChangeFailedText(), kColumnChangeFailedMs);
        return;
    }
    t.window->reloadAllPanels();
}

void MainWindow::setColumnVerticalCentre(bool centre)
{
    const ColumnTarget t = columnTarget(*this);
    if (!t.folder)
        return;
    LarkFolder aligned = *t.folder;
    aligned.valign = quint8(centre ? 1 : 0);
    if (!t.window->document()->updateFolder(aligned)) {
        showStatusMessage(columnChangeFailedText(), kColumnChangeFailedMs);
        return;
    }
    t.window->reloadAllPanels();
}

void MainWindow::onToggleColumnWordWrap()
{
    const ColumnTarget t = columnTarget(*this);
    if (!t.view || !t.folder || t.folder->type != LarkFolder::Text)
        return;
    QList<GridColumn> columns = t.view->columns();
    // A folder is found only for a column above 0 and below columnCount(), so the check above also
    // covers this index. The reference points into the local list, and the view sees the change
    // only through setColumns.
    GridColumn &column = columns[t.column];
    column.wordWrap = !column.wordWrap;
    const bool wrap = column.wordWrap;
    t.view->setColumns(columns);
    t.view->refresh();
    t.view->update();
    // The notepad keeps the flag when it lists the folder.
    if (LarkNotepad *notepad = t.panel->notepadOfView(t.view)) {
        for (NotepadColumn &entry : notepad->columns) {
            if (entry.folderGid == t.folder->gid) {
                entry.wordWrap = wrap;
                t.window->saveNotepads();
                break;
            }
        }
    }
}

void MainWindow::registerColumnCommandRows()
{
    // CO_VALIGN_DEFAULT and CO_VALIGN_TOP share one call, because setColumnVerticalCentre stores
    // just 1 for centred and 0 for everything else.
    const std::pair<CommandId, CommandDispatcher::Handler> rows[] = {
        {CommandIds::CO_ALIGN_LEFT, [this] { setColumnAlignment(1); }},
        {CommandIds::CO_ALIGN_RIGHT, [this] { setColumnAlignment(2); }},
        {CommandIds::CO_ALIGN_CENTER, [this] { setColumnAlignment(3); }},
        {CommandIds::CO_VALIGN_CENTER, [this] { setColumnVerticalCentre(true); }},
        {CommandIds::CO_VALIGN_DEFAULT, [this] { setColumnVerticalCentre(false); }},
        {CommandIds::CO_VALIGN_TOP, [this] { setColumnVerticalCentre(false); }},
        {CommandIds::CO_WORDWRAP, [this] { onToggleColumnWordWrap(); }},
        {CommandIds::CO_WIDTH, [this] { onColumnWidth(); }},
        {CommandIds::CO_HEADERWORDWRAP, [this] { onToggleColumnTitleWrap(); }},
        {CommandIds::TL_COLGRID, [this] { onToggleGridLines(); }},
    };
    for (const auto &[id, handler] : rows)
        m_dispatcher.setRow(id, handler);
}

void MainWindow::onColumnWidth()
{
    const ColumnTarget t = columnTarget(*this);
    if (!t.grid || t.column < 0 || t.column >= t.grid->columnCount())
        return;
    // promptInteger runs an event loop in which the view can be destroyed; the QPointer then turns
    // null, where a plain pointer would dangle.
    const QPointer<LarkGridCore> view(t.grid);
    const int c = t.column;
    // A quarter of the free part of the screen that shows the view.
    int quarter = 0;
    if (const QScreen *screen = view->screen())
        quarter = screen->availableGeometry().width() / 4;
    if (quarter <= 0)
        quarter = view->width() / 4;
    int minimum = 20;
    // With 1920 pixels available the quarter is 480, so an ordinary column may be 20 to 480 wide.
    // The 25 keeps the maximum above the minimum when the quarter is tiny.
    int maximum = std::max(quarter, 25);
    if (c == 0) {
        minimum = view->minimumItemColumnWidth();
        // The item column may take nearly the whole view: at a view width of 1000 and a quarter of
        // 480 the maximum is 925.
        maximum = std::max({quarter, view->width() - 75, 25});
    }
    // std::clamp is undefined when its lower bound exceeds its upper one, which could happen if
    // minimumItemColumnWidth() is larger than the maximum.
    const int upper = std::max(minimum, maximum);
    // Remembered so that the column can be recognised after the dialog; the index alone could by
    // then mean another folder.
    const qint64 folderGid = view->columns().at(c).folderGid;
    const int width = view->columns().at(c).width;
    const int start = width <= 0 ? 0 : std::clamp(width, minimum, upper);

    bool ok = false;
    int chosen = promptInteger(tr("Column Width"),
                               c == 0 ? tr("Item width (pixels, 0 = auto-fill):") : tr("Width (pixels):"), start, 0,
                               upper, 10, &ok);
    // The view may have gone, or taken other columns, while the question was open.
    if (!ok || !view || c >= view->columnCount() || view->columns().at(c).folderGid != folderGid)
        return;
    // The dialog accepts anything from 0, so the minimum is applied here: 5 typed for an ordinary
    // column becomes 20, and so does 0, while 0 for the item column is kept as auto-fill.
    if (chosen > 0)
        chosen = std::clamp(chosen, minimum, upper);
    else if (c != 0)
        chosen = minimum; // only the item column fills what is left
    QList<GridColumn> columns = view->columns();
    columns[c].width = chosen;
    view->setColumns(columns);
    if (folderGid > 0) {
        QSet<LarkGid> expanded = view->expandedColumns();
        expanded.insert(LarkGid(folderGid));
        view->setExpandedColumns(expanded);
    }
    view->update();

    // Window and panel are looked up afresh, since those in t were taken before the dialog opened.
    LarkFileWindow *window = activeFileWindow();
    LarkViewPanel *panel = window ? window->currentViewPanel() : nullptr;
    auto *outline = qobject_cast<LarkOutlineView *>(view.data());
    if (!panel || !outline)
        return;
    if (LarkNotepad *notepad = panel->notepadOfView(outline)) {
        LarkViewPanel::captureNotepadColumns(outline, *notepad);
        window->saveNotepads();
    }
}

void MainWindow::onToggleColumnTitleWrap()
{
    const ColumnTarget t = columnTarget(*this);
    if (t.grid)
        t.grid->setWrapColumnTitles(!t.grid->wrapColumnTitles());
}

void MainWindow::onToggleGridLines()
{
    const ColumnTarget t = columnTarget(*this);
    if (!t.grid)
        return;
    t.grid->setGridLinesShown(!t.grid->gridLinesShown());
    t.grid->update();
}

// Returns the number entered, or the value passed in when the dialog is cancelled; a caller that
// must tell the two apart passes ok, which may be null.
int MainWindow::promptInteger(const QString &title, const QString &label, int value, int minimum, int maximum,
                              int step, bool *ok)
{
    QInputDialog dialog(this);
    dialog.setWindowTitle(title);
    dialog.setLabelText(label);
    dialog.setInputMode(QInputDialog::IntInput);
    // The range has to be set before the value, because the spin box clamps a value to the range
    // in force at that moment.
    dialog.setIntRange(minimum, maximum);
    dialog.setIntStep(step);
    dialog.setIntValue(value);
    const bool accepted = dialog.exec() == QDialog::Accepted;
    if (ok)
        *ok = accepted;
    return accepted ? dialog.intValue() : value;
}
