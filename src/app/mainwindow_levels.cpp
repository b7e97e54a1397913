// Item > Show Levels, Item > Show Sub-Items > All Subs and 1 Level Only, the
// Ctrl+digit keys and Column > Show Columns: what a view shows of the outline.
// Folding for the eye is no edit: the model's flags change, the file keeps
// what it holds, and undo is not touched.

#include "app/dialogshowlevels.h"
#include "app/mainwindow.h"

#include "commands/commandtable.h"
#include "model/larkmodel.h"
#include "storage/larkdocument.h"
#include "views/editor/larkcelleditor.h"
#include "views/filewindow/larkfilewindow.h"
#include "views/grid/larkgridcore.h"
#include "views/panel/larkviewpanel.h"

#include <QAction>
#include <QMdiArea>

namespace {

// An open edit is written before the rows it lies in change.
void commitOpenEdit(LarkViewPanel *panel)
{
    LarkCellEditor *editor = panel ? panel->cellEditor() : nullptr;
    if (editor && editor->isEditing())
        editor->commit(true);
}

// Calls visit on each item after root in outline order while it lies in
// root's sub-tree. The walk is bounded, so a damaged chain ends it.
template<typename Visit>
void forEachInSubtree(const LarkModel &model, const LarkNode &root, Visit visit)
{
    const qsizetype limit = model.items.size() + 1;
    LarkGid g = root.nex;
    for (qsizetype steps = 0; g != 0 && steps < limit; ++steps) {
        const LarkNode *node = model.item(g);
        if (!node || node->lvl <= root.lvl)
            return;
        visit(*node);
        g = node->nex;
    }
}

// The item, and what lies under it, unfolded.
QList<QPair<LarkGid, bool>> allSubsChanges(const LarkModel &model, const LarkNode &root)
{
    QList<QPair<LarkGid, bool>> changes;
    if (root.collapsed)
        changes.append({root.gid, false});
    forEachInSubtree(model, root, [&](const LarkNode &node) {
        if (node.collapsed)
            changes.append({node.gid, false});
    });
    return changes;
}

// The item unfolded and each of its children folded: its children show, and
// nothing below them.
QList<QPair<LarkGid, bool>> oneLevelChanges(const LarkModel &model, const LarkNode &root)
{
    QList<QPair<LarkGid, bool>> changes;
    if (root.collapsed)
        changes.append({root.gid, false});
    forEachInSubtree(model, root, [&](const LarkNode &node) {
        if (node.lvl == root.lvl + 1 && !node.collapsed)
            changes.append({node.gid, true});
    });
    return changes;
}

} // namespace

void MainWindow::registerLevelCommandRows()
{
    m_dispatcher.setRow(CommandIds::IT_SHOWLEVELS, [this] { onShowLevels(); });
    m_dispatcher.setRow(CommandIds::IT_ALLSUBS, [this] { onShowAllSubs(); });
    m_dispatcher.setRow(CommandIds::IT_1LEVEL, [this] { onShow1Level(); });
    m_dispatcher.setRow(CommandIds::CO_SHOWCOLS, [this] { onShowColumns(); });
}

void MainWindow::onShowLevels()
{
    if (!m_showLevelsDialog)
        m_showLevelsDialog = new DialogShowLevels(this);
    m_showLevelsDialog->show();
    m_showLevelsDialog->raise();
    m_showLevelsDialog->activateWindow();
}

DialogShowLevels *MainWindow::showLevelsDialog() const
{
    return m_showLevelsDialog.data();
}

void MainWindow::showLevelsInActivePanel(int levels, bool currentOnly)
{
    LarkViewPanel *panel = activeViewPanel();
    commitOpenEdit(panel);
    if (LarkGridCore *view = panel ? panel->currentView() : nullptr)
        view->showLevels(levels, currentOnly);
}

void MainWindow::onShowLevelsShortcut(int digit)
{
    // The levels act on the focused view of the active document; without a document
    // window there is nothing to show.
    if (!m_mdiArea->activeSubWindow())
        return;
    LarkFileWindow *window = activeFileWindow();
    LarkViewPanel *panel = window ? window->currentViewPanel() : nullptr;
    if (!panel)
        return;
    LarkGridCore *view = panel->focusedView();
    if (!view)
        view = panel->currentView();
    if (!view)
        return;
    commitOpenEdit(panel);
    // Every view counts levels from 1, as the dialog's buttons do.
    view->showLevels(digit, false);
}

void MainWindow::unfoldSubItems(bool oneLevel)
{
    LarkFileWindow *window = activeFileWindow();
    LarkViewPanel *panel = activeViewPanel();
    if (!window || !window->document() || !panel)
        return;
    commitOpenEdit(panel);
    LarkGridCore *view = panel->currentView();
    const LarkModel &model = window->document()->model();
    const LarkNode *root = view ? model.item(view->currentItem()) : nullptr;
    if (!root)
        return;
    const QList<QPair<LarkGid, bool>> changes = oneLevel ? oneLevelChanges(model, *root) : allSubsChanges(model, *root);
    // Nothing to change leaves the rows as they are.
    if (!view->setDisplayCollapsed(changes))
        return;
    panel->refreshViewAndSelect(view, 0, false, false, false);
}

void MainWindow::onShowAllSubs()
{
    unfoldSubItems(false);
}

void MainWindow::onShow1Level()
{
    unfoldSubItems(true);
}

void MainWindow::onShowColumns()
{
    LarkViewPanel *panel = activeViewPanel();
    LarkGridCore *view = panel ? panel->focusedView() : nullptr;
    if (!view)
        return;
    // The notepad's column list stays: the hidden columns are only set aside by the view.
    const bool shown = !view->folderColumnsShown();
    view->setFolderColumnsShown(shown);
    if (QAction *action = commandAction(CommandIds::CO_SHOWCOLS))
        action->setChecked(shown);
}
