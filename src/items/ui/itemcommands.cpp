// Item > Show Levels, Item > Show Sub-Items > All Subs and 1 Level Only, the
// Ctrl+digit keys and Column > Show Columns: what a view shows of the outline.
// Folding for the eye is no edit: the model's flags change, the file keeps
// what it holds, and undo is not touched. The rows of the rest of the Item
// menu are registered from here too.

#include "items/ui/itemcommands.h"

#include "commands/commanddispatcher.h"
#include "commands/commandhost.h"
#include "commands/commandids.h"
#include "items/ui/dialogshowlevels.h"
#include "items/ui/itemcommandhost.h"
#include "items/ui/itemcommandrows.h"
#include "model/larkmodel.h"
#include "storage/larkdocument.h"
#include "views/editor/larkcelleditor.h"
#include "views/grid/larkgridcore.h"
#include "views/panel/larkviewpanel.h"

namespace {

// An open edit is written before the rows it lies in change.
void commitLevelsOpenEdit(LarkViewPanel *panel)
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

// A level button of the Show Levels window: levels 1 to n (-1 for all) of the
// panel's current view, or of its current item alone.
void showLevelsInPanel(LarkViewPanel *panel, int levels, bool currentOnly)
{
    commitLevelsOpenEdit(panel);
    if (LarkGridCore *view = panel ? panel->currentView() : nullptr)
        view->showLevels(levels, currentOnly);
}

// All Subs and 1 Level Only on the current item of the panel's current view.
void unfoldSubItems(const CommandContext &context, bool oneLevel)
{
    LarkViewPanel *panel = context.panel;
    if (!context.document || !panel)
        return;
    commitLevelsOpenEdit(panel);
    LarkGridCore *view = panel->currentView();
    const LarkModel &model = context.document->model();
    const LarkNode *root = view ? model.item(view->currentItem()) : nullptr;
    if (!root)
        return;
    const QList<QPair<LarkGid, bool>> changes = oneLevel ? oneLevelChanges(model, *root) : allSubsChanges(model, *root);
    // Nothing to change leaves the rows as they are.
    if (!view->setDisplayCollapsed(changes))
        return;
    panel->refreshViewAndSelect(view, 0, false, false, false);
}

// Column > Show Columns: the focused view's folder columns shown or set aside.
void toggleFolderColumns(CommandHost &host, const CommandContext &context)
{
    LarkGridCore *view = context.panel ? context.panel->focusedView() : nullptr;
    if (!view)
        return;
    // The notepad's column list stays: the hidden columns are only set aside by the view.
    const bool shown = !view->folderColumnsShown();
    view->setFolderColumnsShown(shown);
    host.setCommandChecked(CommandIds::CO_SHOWCOLS, shown);
}

} // namespace

void ItemCommands::registerRows(CommandDispatcher &dispatcher, CommandHost &host, ItemCommandHost &items,
                                const LarkOptions &options)
{
    CommandHost *h = &host;
    ItemCommandHost *ih = &items;
    dispatcher.setRow(CommandIds::IT_SHOWLEVELS, [this, h, ih] {
        if (!m_showLevels)
            m_showLevels = new DialogShowLevels(h->commandDialogParent(), [ih](int levels, bool currentOnly) {
                // The window acts on the view the user works in at the moment of the click.
                showLevelsInPanel(ih->currentCommandContext().panel, levels, currentOnly);
            });
        m_showLevels->show();
        m_showLevels->raise();
        m_showLevels->activateWindow();
    });
    dispatcher.setContextRow(CommandIds::IT_ALLSUBS, [](const CommandContext &c) { unfoldSubItems(c, false); });
    dispatcher.setContextRow(CommandIds::IT_1LEVEL, [](const CommandContext &c) { unfoldSubItems(c, true); });
    dispatcher.setContextRow(CommandIds::CO_SHOWCOLS, [h](const CommandContext &c) { toggleFolderColumns(*h, c); });

    registerItemFlagRows(dispatcher, host);
    registerItemEditRows(dispatcher, host, *this);
    registerMoveItemRows(dispatcher, host, *this, options);
    registerHoistRows(dispatcher);
    registerSortRows(dispatcher, host);
}

DialogShowLevels *ItemCommands::showLevelsDialog() const
{
    return m_showLevels.data();
}

void ItemCommands::showLevelsByKey(const CommandContext &context, int digit)
{
    if (!context.view)
        return;
    commitLevelsOpenEdit(context.panel);
    // Every view counts levels from 1, as the dialog's buttons do.
    context.view->showLevels(digit, false);
}

bool ItemCommands::beginMove()
{
    if (m_moveRunning)
        return false;
    m_moveRunning = true;
    return true;
}
