#include "app/mainwindow.h"

#include "storage/larkdocument.h"
#include "views/filewindow/larkfilewindow.h"
#include "views/grid/larkoutlineview.h"
#include "views/panel/larkviewpanel.h"

#include <QAction>

// The column commands that change how one column of the acting view shows its
// folder: its alignment, stored on the folder, and its word wrap, kept in the view
// and its notepad.

namespace {

constexpr int kColumnChangeFailedMs = 5000;

// The acting view and the folder of its current column, when that column shows one.
struct ColumnTarget
{
    LarkFileWindow *window = nullptr;
    LarkViewPanel *panel = nullptr;
    LarkOutlineView *view = nullptr;
    int column = -1;
    LarkFolder *folder = nullptr;
};

ColumnTarget columnTarget(MainWindow &main)
{
    ColumnTarget t;
    t.window = main.activeFileWindow();
    t.panel = t.window ? t.window->currentViewPanel() : nullptr;
    LarkDocument *document = t.window ? t.window->document() : nullptr;
    if (!t.panel || !document)
        return t;
    t.view = qobject_cast<LarkOutlineView *>(t.panel->focusedView());
    if (!t.view)
        return t;
    t.column = t.view->currentColumn();
    // The item column (0) shows no folder.
    if (t.column > 0 && t.column < t.view->columnCount())
        t.folder = document->model.mutableFolder(LarkGid(t.view->columns().at(t.column).folderGid));
    return t;
}

} // namespace

QString MainWindow::columnChangeFailedText()
{
    return tr("The column change could not be saved; nothing was changed.");
}

void MainWindow::setColumnAlignment(int align)
{
    const ColumnTarget t = columnTarget(*this);
    if (!t.folder)
        return;
    LarkDocument *document = t.window->document();
    const LarkGid gid = t.folder->gid;
    if (!document->db.transaction([&] { return document->db.updateFolderAlign(gid, align); })) {
        showStatusMessage(columnChangeFailedText(), kColumnChangeFailedMs);
        return;
    }
    t.folder->align = quint8(align);
    t.window->reloadAllPanels();
}

void MainWindow::setColumnVerticalCentre(bool centre)
{
    const ColumnTarget t = columnTarget(*this);
    if (!t.folder)
        return;
    LarkDocument *document = t.window->document();
    const LarkGid gid = t.folder->gid;
    const int valign = centre ? 1 : 0;
    if (!document->db.transaction([&] { return document->db.updateFolderVAlign(gid, valign); })) {
        showStatusMessage(columnChangeFailedText(), kColumnChangeFailedMs);
        return;
    }
    t.folder->valign = quint8(valign);
    t.window->reloadAllPanels();
}

void MainWindow::onToggleColumnWordWrap()
{
    const ColumnTarget t = columnTarget(*this);
    if (!t.folder || t.folder->type != LarkFolder::Text)
        return;
    QList<GridColumn> columns = t.view->columns();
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
    const std::pair<const char *, CommandDispatcher::Handler> rows[] = {
        {"CO_ALIGN_LEFT", [this] { setColumnAlignment(1); }},
        {"CO_ALIGN_RIGHT", [this] { setColumnAlignment(2); }},
        {"CO_ALIGN_CENTER", [this] { setColumnAlignment(3); }},
        {"CO_VALIGN_CENTER", [this] { setColumnVerticalCentre(true); }},
        {"CO_VALIGN_DEFAULT", [this] { setColumnVerticalCentre(false); }},
        {"CO_VALIGN_TOP", [this] { setColumnVerticalCentre(false); }},
        {"CO_WORDWRAP", [this] { onToggleColumnWordWrap(); }},
    };
    for (const auto &[name, handler] : rows)
        m_dispatcher.setRow(commandIdByName(QLatin1String(name)), handler);
}
