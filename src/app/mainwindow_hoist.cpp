// Item > Hoist and Item > Select: what the active panel's view shows and
// which of its items are selected. The outline itself does not change, so
// these run in a read-only view too.

#include "app/mainwindow.h"

#include "commands/commandtable.h"
#include "views/editor/larkcelleditor.h"
#include "views/grid/larkgridcore.h"
#include "views/panel/larkviewpanel.h"

namespace {

// An open edit is written before the rows it lies in change.
void commitOpenEdit(LarkViewPanel *panel)
{
    LarkCellEditor *editor = panel ? panel->cellEditor() : nullptr;
    if (editor && editor->isEditing())
        editor->commit(true);
}

// Hoist commands act on the panel's current view.
LarkGridCore *hoistView(LarkViewPanel *panel)
{
    commitOpenEdit(panel);
    return panel ? panel->currentView() : nullptr;
}

// Selection commands act on the view the user works in.
LarkGridCore *selectionView(LarkViewPanel *panel)
{
    commitOpenEdit(panel);
    if (!panel)
        return nullptr;
    LarkGridCore *view = panel->focusedView();
    return view ? view : panel->currentView();
}

// The folder window's hoist marks and the status hint follow the hoist.
void hoistIn(LarkViewPanel *panel, void (LarkGridCore::*command)())
{
    if (LarkGridCore *view = hoistView(panel)) {
        (view->*command)();
        panel->syncFolderTree();
        panel->updateStatusHint();
    }
}

void selectIn(LarkViewPanel *panel, void (LarkGridCore::*command)())
{
    if (LarkGridCore *view = selectionView(panel))
        (view->*command)();
}

} // namespace

void MainWindow::registerHoistCommandRows()
{
    const std::pair<CommandId, CommandDispatcher::Handler> rows[] = {
        {CommandIds::IT_HOIST, [this] { onHoist(); }},
        {CommandIds::IT_UNHOIST, [this] { onUnhoist(); }},
        {CommandIds::IT_REHOIST, [this] { onRehoist(); }},
        {CommandIds::IT_HOISTUP, [this] { onHoistUp(); }},
        {CommandIds::IT_SELECT_CURRENT, [this] { onSelectCurrentItem(); }},
        {CommandIds::IT_SELECT_ALL_ITEM, [this] { onSelectAllItem(); }},
        {CommandIds::IT_SELECT_ALL_SIBLING, [this] { onSelectAllSibling(); }},
        {CommandIds::IT_SELECT_ALL_CHILDREN, [this] { onSelectAllChildren(); }},
        {CommandIds::IT_SELECT_ALL_NOT_FILTERED, [this] { onSelectAllItemNotFiltered(); }},
        {CommandIds::IT_SELECT_VISIBLE, [this] { onSelectVisibleItems(); }},
        {CommandIds::IT_SELECT_SAME_LEVEL, [this] { onSelectSameLevelItems(); }},
        {CommandIds::IT_SELECT_BIGGER_LEVEL, [this] { onSelectBiggerLevelItems(); }},
        {CommandIds::IT_SELECT_SMALLER_LEVEL, [this] { onSelectSmallerLevelItems(); }},
        {CommandIds::IT_SELECT_INVERT, [this] { onInvertItemSelection(); }},
    };
    for (const auto &[id, handler] : rows)
        m_dispatcher.setRow(id, handler);
}

// ---- hoisting ------------------------------------------------------------------------

void MainWindow::onHoist()
{
    LarkViewPanel *panel = activeViewPanel();
    LarkGridCore *view = hoistView(panel);
    // Without a current item there is nothing to hoist onto, and the panel keeps its marks.
    if (!view || view->currentItem() == 0)
        return;
    view->hoistItem(view->currentItem());
    panel->syncFolderTree();
    panel->updateStatusHint();
}

void MainWindow::onUnhoist() { hoistIn(activeViewPanel(), &LarkGridCore::unhoist); }
void MainWindow::onRehoist() { hoistIn(activeViewPanel(), &LarkGridCore::rehoist); }
void MainWindow::onHoistUp() { hoistIn(activeViewPanel(), &LarkGridCore::hoistUp); }

// ---- selection -----------------------------------------------------------------------

void MainWindow::onSelectCurrentItem() { selectIn(activeViewPanel(), &LarkGridCore::selectCurrentItem); }
void MainWindow::onSelectAllItem() { selectIn(activeViewPanel(), &LarkGridCore::selectAllItems); }
void MainWindow::onSelectAllSibling() { selectIn(activeViewPanel(), &LarkGridCore::selectAllSiblings); }
void MainWindow::onSelectAllChildren() { selectIn(activeViewPanel(), &LarkGridCore::selectAllChildren); }
void MainWindow::onSelectAllItemNotFiltered() { selectIn(activeViewPanel(), &LarkGridCore::selectAllNotFiltered); }
void MainWindow::onSelectVisibleItems() { selectIn(activeViewPanel(), &LarkGridCore::selectVisibleItems); }
void MainWindow::onSelectSameLevelItems() { selectIn(activeViewPanel(), &LarkGridCore::selectSameLevelItems); }
void MainWindow::onSelectBiggerLevelItems() { selectIn(activeViewPanel(), &LarkGridCore::selectBiggerLevelItems); }
void MainWindow::onSelectSmallerLevelItems() { selectIn(activeViewPanel(), &LarkGridCore::selectSmallerLevelItems); }
void MainWindow::onInvertItemSelection() { selectIn(activeViewPanel(), &LarkGridCore::invertSelection); }
