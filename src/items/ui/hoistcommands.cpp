// Item > Hoist and Item > Select: what the active panel's view shows and
// which of its items are selected. The outline itself does not change, so
// these run in a read-only view too.

#include "items/ui/itemcommandrows.h"

#include "commands/commanddispatcher.h"
#include "commands/commandids.h"
#include "views/editor/larkcelleditor.h"
#include "views/grid/larkgridcore.h"
#include "views/panel/larkviewpanel.h"

#include <utility>

namespace {

// An open edit is written before the rows it lies in change.
void commitHoistOpenEdit(LarkViewPanel *panel)
{
    LarkCellEditor *editor = panel ? panel->cellEditor() : nullptr;
    if (editor && editor->isEditing())
        editor->commit(true);
}

// Hoist commands act on the panel's current view.
LarkGridCore *hoistView(LarkViewPanel *panel)
{
    commitHoistOpenEdit(panel);
    return panel ? panel->currentView() : nullptr;
}

// Selection commands act on the view the user works in.
LarkGridCore *selectionView(LarkViewPanel *panel)
{
    commitHoistOpenEdit(panel);
    if (!panel)
        return nullptr;
    LarkGridCore *view = panel->focusedView();
    return view ? view : panel->currentView();
}

void hoistCurrentItem(const CommandContext &context)
{
    LarkViewPanel *panel = context.panel;
    LarkGridCore *view = hoistView(panel);
    // Without a current item there is nothing to hoist onto, and the panel keeps its marks.
    if (!view || view->currentItem() == 0)
        return;
    view->hoistItem(view->currentItem());
    panel->syncFolderTree();
    panel->updateStatusHint();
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

void registerHoistRows(CommandDispatcher &dispatcher)
{
    using ViewCommand = void (LarkGridCore::*)();
    dispatcher.setContextRow(CommandIds::IT_HOIST, [](const CommandContext &c) { hoistCurrentItem(c); });
    const std::pair<CommandId, ViewCommand> hoists[] = {
        {CommandIds::IT_UNHOIST, &LarkGridCore::unhoist},
        {CommandIds::IT_REHOIST, &LarkGridCore::rehoist},
        {CommandIds::IT_HOISTUP, &LarkGridCore::hoistUp},
    };
    for (const auto &[id, command] : hoists)
        dispatcher.setContextRow(id, [command = command](const CommandContext &c) { hoistIn(c.panel, command); });
    const std::pair<CommandId, ViewCommand> selections[] = {
        {CommandIds::IT_SELECT_CURRENT, &LarkGridCore::selectCurrentItem},
        {CommandIds::IT_SELECT_ALL_ITEM, &LarkGridCore::selectAllItems},
        {CommandIds::IT_SELECT_ALL_SIBLING, &LarkGridCore::selectAllSiblings},
        {CommandIds::IT_SELECT_ALL_CHILDREN, &LarkGridCore::selectAllChildren},
        {CommandIds::IT_SELECT_ALL_NOT_FILTERED, &LarkGridCore::selectAllNotFiltered},
        {CommandIds::IT_SELECT_VISIBLE, &LarkGridCore::selectVisibleItems},
        {CommandIds::IT_SELECT_SAME_LEVEL, &LarkGridCore::selectSameLevelItems},
        {CommandIds::IT_SELECT_BIGGER_LEVEL, &LarkGridCore::selectBiggerLevelItems},
        {CommandIds::IT_SELECT_SMALLER_LEVEL, &LarkGridCore::selectSmallerLevelItems},
        {CommandIds::IT_SELECT_INVERT, &LarkGridCore::invertSelection},
    };
    for (const auto &[id, command] : selections)
        dispatcher.setContextRow(id, [command = command](const CommandContext &c) { selectIn(c.panel, command); });
}
