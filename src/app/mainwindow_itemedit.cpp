// Item > Add Item, Add Item Right and Left, Show Sub-Items, Move Items Left
// and Right, Split Item and Join Items. The adds and the indents go the same
// road as the keys typed in a view, so each stays one undoable edit of the
// view panel; split and join are document operations of their own.

#include "app/mainwindow.h"

#include "commands/commandgates.h"
#include "commands/commandtable.h"
#include "items/splitposition.h"
#include "model/larkmodel.h"
#include "model/larknode.h"
#include "storage/larkdocument.h"
#include "views/calendar/larkcalendarview.h"
#include "views/editor/larkcelleditor.h"
#include "views/filewindow/larkfilewindow.h"
#include "views/grid/larkoutlineview.h"
#include "views/panel/larkviewpanel.h"
#include "widgets/dialogmessage.h"

#include <QScopeGuard>

namespace {

LarkOutlineView *itemEditFocusedView(LarkViewPanel *panel)
{
    return panel ? qobject_cast<LarkOutlineView *>(panel->focusedView()) : nullptr;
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

} // namespace

void MainWindow::registerItemEditCommandRows()
{
    const std::pair<CommandId, CommandDispatcher::Handler> rows[] = {
        {CommandIds::IT_ADD, [this] { onAddItem(); }},
        {CommandIds::IT_ADDRIGHT, [this] { onAddItemRight(); }},
        {CommandIds::IT_ADDLEFT, [this] { onAddItemLeft(); }},
        {CommandIds::IT_HIDE, [this] { onHideSubItems(); }},
        {CommandIds::IT_EXPAND, [this] { onExpandSubItems(); }},
        {CommandIds::IT_MOVELEFT, [this] { onMoveItemLeft(); }},
        {CommandIds::IT_MOVERIGHT, [this] { onMoveItemRight(); }},
        {CommandIds::IT_SPLIT, [this] { onSplitItem(); }},
        {CommandIds::IT_JOIN, [this] { onJoinItems(); }},
    };
    for (const auto &[id, handler] : rows)
        registerCommandRow(id, handler);
}

// ---- adding ----------------------------------------------------------------------------

void MainWindow::onAddItem()
{
    LarkOutlineView *view = itemEditFocusedView(activeViewPanel());
    if (!view)
        return;
    if (const LarkGid current = view->currentItem())
        emit view->requestInsertSibling(current);
    else
        emit view->requestInsertFirst();
}

void MainWindow::onAddItemRight()
{
    LarkOutlineView *view = itemEditFocusedView(activeViewPanel());
    if (view && view->currentItem() != 0)
        emit view->requestInsertChild(view->currentItem());
}

void MainWindow::onAddItemLeft()
{
    LarkFileWindow *window = activeFileWindow();
    LarkOutlineView *view = itemEditFocusedView(activeViewPanel());
    if (!window || !window->document() || !view)
        return;
    // After the parent's whole subtree, one level to the left.
    const LarkNode *node = window->document()->model().item(view->currentItem());
    if (node && node->par != 0)
        emit view->requestInsertSibling(node->par);
}

// ---- showing sub-items -----------------------------------------------------------------

void MainWindow::showSubItems(bool expand)
{
    LarkFileWindow *window = activeFileWindow();
    LarkViewPanel *panel = activeViewPanel();
    if (!window || !window->document() || !panel)
        return;
    auto *view = qobject_cast<LarkOutlineView *>(panel->currentView());
    const LarkNode *node = view ? window->document()->model().item(view->currentItem()) : nullptr;
    if (!node || node->collapsed != expand)
        return;
    // Kept in the file as a fold by the bullet is, so it opens the same way.
    view->setItemCollapsed(node->gid, !expand);
}

void MainWindow::onHideSubItems()
{
    showSubItems(false);
}

void MainWindow::onExpandSubItems()
{
    showSubItems(true);
}

// ---- indenting -------------------------------------------------------------------------

LarkOutlineView *MainWindow::moveTargetView(LarkViewPanel *panel)
{
    if (!panel)
        return nullptr;
    // A view holding a selection of several items is the one moved in.
    LarkGridCore *focused = panel->focusedView();
    LarkGridCore *current = panel->currentView();
    LarkGridCore *chosen = nullptr;
    if (focused && focused->selectedItems().size() > 1)
        chosen = focused;
    else if (current && current->selectedItems().size() > 1)
        chosen = current;
    else
        chosen = focused ? focused : current;
    return qobject_cast<LarkOutlineView *>(chosen);
}

void MainWindow::indentOrOutdentSelection(LarkViewPanel *panel, bool right)
{
    if (m_moveRunning)
        return;
    m_moveRunning = true;
    const auto release = qScopeGuard([this] { m_moveRunning = false; });
    LarkOutlineView *view = moveTargetView(panel);
    if (!view)
        return;
    const QList<LarkGid> selection = itemEditSelection(view);
    const LarkGid anchor = view->currentItem() != 0 ? view->currentItem()
                                                     : (selection.isEmpty() ? 0 : selection.first());
    if (anchor == 0)
        return;
    if (view->isReadOnly()) {
        showStatusMessage(commandGateRefusal(CommandGate::ReadOnly), 3000);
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

void MainWindow::onMoveItemLeft()
{
    indentOrOutdentSelection(activeViewPanel(), false);
}

void MainWindow::onMoveItemRight()
{
    indentOrOutdentSelection(activeViewPanel(), true);
}

// ---- splitting and joining -------------------------------------------------------------

void MainWindow::onSplitItem()
{
    LarkFileWindow *window = activeFileWindow();
    LarkViewPanel *panel = activeViewPanel();
    LarkDocument *document = window ? window->document() : nullptr;
    LarkOutlineView *view = itemEditFocusedView(panel);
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
        DialogMessage::warning(this, tr("Split Item"), LarkDocument::splitItemFailedText(), DialogMessage::Ok);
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

void MainWindow::onJoinItems()
{
    LarkFileWindow *window = activeFileWindow();
    LarkViewPanel *panel = activeViewPanel();
    LarkDocument *document = window ? window->document() : nullptr;
    LarkOutlineView *view = itemEditFocusedView(panel);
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
        DialogMessage::warning(this, tr("Join Items"), LarkDocument::joinItemsFailedText(), DialogMessage::Ok);
        return;
    }
    view->refreshForChange(document->lastChange());
    if (view->rowOf(gids.first()) >= 0) {
        const QSignalBlocker blocker(view);
        view->setCurrentItem(gids.first());
    }
    view->update();
}
