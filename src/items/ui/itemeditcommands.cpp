// Item > Add Item, Add Item Right and Left, Show Sub-Items, Move Items Left
// and Right, Split Item and Join Items. The adds and the indents go the same
// road as the keys typed in a view, so each stays one undoable edit of the
// view panel; split and join are document operations of their own.

#include "items/ui/itemcommandrows.h"

#include "commands/commanddispatcher.h"
#include "commands/commandgates.h"
#include "commands/commandhost.h"
#include "commands/commandids.h"
#include "items/splitposition.h"
#include "items/ui/itemcommands.h"
#include "items/ui/movetargetview.h"
#include "model/larkmodel.h"
#include "model/larknode.h"
#include "storage/larkdocument.h"
#include "views/editor/larkcelleditor.h"
#include "views/grid/larkoutlineview.h"
#include "views/panel/larkviewpanel.h"
#include "widgets/dialogmessage.h"

#include <QCoreApplication>
#include <QScopeGuard>

namespace {

QString tr(const char *text) { return QCoreApplication::translate("MainWindow", text); }

LarkOutlineView *itemEditFocusedView(const CommandContext &context)
{
    return context.panel ? qobject_cast<LarkOutlineView *>(context.panel->focusedView()) : nullptr;
}

QList<LarkGid> itemEditSelection(const LarkGridCore *view)
{
    QList<LarkGid> gids;
    for (LarkRowId id : view->selectedItems())
        gids.append(LarkGid(id));
    return gids;
}

void itemEditCommitOpenEdit(LarkViewPanel *panel)
{
    LarkCellEditor *editor = panel->cellEditor();
    if (editor && editor->isEditing())
        editor->commit(true);
}

// ---- adding ----------------------------------------------------------------------------

// A new item after the current one (the first one of an empty view).
void addItem(const CommandContext &context)
{
    LarkOutlineView *view = itemEditFocusedView(context);
    if (!view)
        return;
    if (const LarkGid current = view->currentItem())
        emit view->requestInsertSibling(current);
    else
        emit view->requestInsertFirst();
}

// A child of the current item.
void addItemRight(const CommandContext &context)
{
    LarkOutlineView *view = itemEditFocusedView(context);
    if (view && view->currentItem() != 0)
        emit view->requestInsertChild(view->currentItem());
}

// A sibling after the current item's parent's whole subtree, one level to the left.
void addItemLeft(const CommandContext &context)
{
    LarkOutlineView *view = itemEditFocusedView(context);
    if (!context.document || !view)
        return;
    // After the parent's whole subtree, one level to the left.
    const LarkNode *node = context.document->model().item(view->currentItem());
    if (node && node->par != 0)
        emit view->requestInsertSibling(node->par);
}

// ---- showing sub-items -----------------------------------------------------------------

// Folds or unfolds the current item of the panel's current view.
void showSubItems(const CommandContext &context, bool expand)
{
    if (!context.document || !context.panel)
        return;
    auto *view = qobject_cast<LarkOutlineView *>(context.panel->currentView());
    const LarkNode *node = view ? context.document->model().item(view->currentItem()) : nullptr;
    if (!node || node->collapsed != expand)
        return;
    // Kept in the file as a fold by the bullet is, so it opens the same way.
    view->setItemCollapsed(node->gid, !expand);
}

// ---- indenting -------------------------------------------------------------------------

// One level left or right for the selection, or the current item alone.
void indentOrOutdentSelection(CommandHost &host, ItemCommands &items, const CommandContext &context, bool right)
{
    if (!items.beginMove())
        return;
    const auto release = qScopeGuard([&items] { items.endMove(); });
    LarkViewPanel *panel = context.panel;
    LarkOutlineView *view = moveTargetView(panel);
    if (!view)
        return;
    const QList<LarkGid> selection = itemEditSelection(view);
    const LarkGid anchor = view->currentItem() != 0 ? view->currentItem()
                                                     : (selection.isEmpty() ? 0 : selection.first());
    if (anchor == 0)
        return;
    if (view->isReadOnly()) {
        host.showStatusMessage(commandGateRefusal(CommandGate::ReadOnly), 3000);
        return;
    }
    // The typed text is kept; the panel opens the editor again after the
    // move as it does after Tab.
    itemEditCommitOpenEdit(panel);
    if (right)
        emit view->requestIndent(anchor);
    else
        emit view->requestOutdent(anchor);
}

// ---- splitting and joining -------------------------------------------------------------

// The current item cut in two.
void splitItem(CommandHost &host, const CommandContext &context)
{
    LarkViewPanel *panel = context.panel;
    LarkDocument *document = context.document;
    LarkOutlineView *view = itemEditFocusedView(context);
    if (!document || !view)
        return;
    const LarkGid gid = view->currentItem();
    if (!document->model().item(gid))
        return;
    LarkCellEditor *editor = panel->cellEditor();
    // The text being typed is what is split, at the cursor it was typed to.
    // An editor that only opened with the item, with nothing typed, puts
    // no cursor where the user chose one.
    // The cursor chooses the cut only where the user typed: a click into the
    // text and Escape leave the choice to the middle of the text.
    bool cursorChosen = editor && editor->savedCursorItemOfCommit() == gid && editor->lastCommitChangedContent();
    if (editor && editor->isEditing() && editor->editedItem() == gid && editor->editedFolder() == 0) {
        cursorChosen = editor->hasUndoableEdit();
        editor->commit(true);
    }
    const LarkNode *node = document->model().item(gid);
    if (!node || node->text.isEmpty())
        return;
    const int cursor = cursorChosen ? editor->savedCursorPositionOfCommit() : -1;
    const int position = splitItemPosition(node->text, cursor);

    LarkGid created = 0;
    if (!document->splitItem(gid, position, &created)) {
        DialogMessage::warning(host.commandDialogParent(), tr("Split Item"), LarkDocument::splitItemFailedText(),
                               DialogMessage::Ok);
        return;
    }
    // The new sibling becomes current without the editor opening on it.
    view->refreshForChange(document->lastChange());
    if (created != 0 && view->rowOf(created) >= 0) {
        const QSignalBlocker blocker(view);
        view->setCurrentItem(created);
    }
    view->update();
}

// The selection (or the current item and its next sibling) joined into the first.
void joinItems(CommandHost &host, const CommandContext &context)
{
    LarkViewPanel *panel = context.panel;
    LarkDocument *document = context.document;
    LarkOutlineView *view = itemEditFocusedView(context);
    if (!document || !view)
        return;
    QList<LarkGid> gids = itemEditSelection(view);
    itemEditCommitOpenEdit(panel);
    if (gids.size() < 2) {
        // One item joins its next sibling.
        const LarkNode *node = document->model().item(view->currentItem());
        if (!node || node->sis == 0)
            return;
        gids = {node->gid, node->sis};
    }
    if (!document->model().item(gids.first()))
        return;
    if (!document->joinItems(gids)) {
        DialogMessage::warning(host.commandDialogParent(), tr("Join Items"), LarkDocument::joinItemsFailedText(),
                               DialogMessage::Ok);
        return;
    }
    view->refreshForChange(document->lastChange());
    if (view->rowOf(gids.first()) >= 0) {
        const QSignalBlocker blocker(view);
        view->setCurrentItem(gids.first());
    }
    view->update();
}

} // namespace

void registerItemEditRows(CommandDispatcher &dispatcher, CommandHost &host, ItemCommands &items)
{
    CommandHost *h = &host;
    ItemCommands *it = &items;
    dispatcher.setContextRow(CommandIds::IT_ADD, [](const CommandContext &c) { addItem(c); });
    dispatcher.setContextRow(CommandIds::IT_ADDRIGHT, [](const CommandContext &c) { addItemRight(c); });
    dispatcher.setContextRow(CommandIds::IT_ADDLEFT, [](const CommandContext &c) { addItemLeft(c); });
    dispatcher.setContextRow(CommandIds::IT_HIDE, [](const CommandContext &c) { showSubItems(c, false); });
    dispatcher.setContextRow(CommandIds::IT_EXPAND, [](const CommandContext &c) { showSubItems(c, true); });
    dispatcher.setContextRow(CommandIds::IT_MOVELEFT,
                             [h, it](const CommandContext &c) { indentOrOutdentSelection(*h, *it, c, false); });
    dispatcher.setContextRow(CommandIds::IT_MOVERIGHT,
                             [h, it](const CommandContext &c) { indentOrOutdentSelection(*h, *it, c, true); });
    dispatcher.setContextRow(CommandIds::IT_SPLIT, [h](const CommandContext &c) { splitItem(*h, c); });
    dispatcher.setContextRow(CommandIds::IT_JOIN, [h](const CommandContext &c) { joinItems(*h, c); });
}
