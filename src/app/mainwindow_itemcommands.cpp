// The Item menu's commands: their rows live with the item commands (items/ui);
// the window keeps its named slots as dispatches and gives the rows what only it
// knows.

#include "app/mainwindow.h"

#include "commands/commandgates.h"
#include "commands/commandids.h"
#include "items/ui/columncommands.h"
#include "platform/fileidentity.h"
#include "views/filewindow/larkfilewindow.h"
#include "views/grid/larkgridcore.h"

#include <QAction>
#include <QMdiArea>

// Does nothing for a command that has no action. QAction::setChecked emits toggled when the state
// changes but not triggered, so code connected to triggered does not run from here.
void MainWindow::setCommandChecked(CommandId id, bool checked)
{
    if (QAction *action = commandAction(id))
        action->setChecked(checked);
}

// Returns the window that shows the file, made active, and opens the file if none of the windows
// has it yet. The result is null when the file did not end up in the active window, so callers
// must test it.
LarkFileWindow *MainWindow::activateDocumentFile(const QString &path)
{
    // The same file, never one whose name only looks alike.
    for (LarkFileWindow *window : fileWindows()) {
        if (isSameFilePath(window->filePath(), path)) {
            // Activating the window already active would rebind its panel for nothing.
            if (activeFileWindow() != window)
                m_mdiArea->setActiveSubWindow(subWindowOf(window));
            return window;
        }
    }
    // The outcome of openFile is read from the active window. If the opening failed, the window
    // that was active before may still be in front, and comparing its path keeps it from being
    // returned as the wanted file.
    openFile(path);
    LarkFileWindow *opened = activeFileWindow();
    return opened && isSameFilePath(opened->filePath(), path) ? opened : nullptr;
}

// Gives the view the column title menu belongs to and, through column, the column it was opened
// on. The caller may pass null when it needs only the view. Without a view, column is left
// unwritten, so the return value has to be tested before it is read.
LarkGridCore *MainWindow::columnTitleMenuView(int *column) const
{
    LarkGridCore *view = columnMenuView();
    if (view && column)
        *column = m_columnMenuColumn;
    return view;
}

// A change in a window that is not the active one is ignored. Null passes the test only while no
// file window is active, and the menu is then rebuilt as well.
void MainWindow::foldersChanged(LarkFileWindow *window)
{
    // The Folder menu lists the active document's folders.
    if (window == activeFileWindow())
        rebuildFolderMenu();
}

// Passes the digit as an argument, unlike the bookmark slots below, which fold their number into
// the command id.
void MainWindow::onShowLevelsShortcut(int digit)
{
    // The levels act on the focused view of the active document; without a document
    // window there is nothing to show.
    if (m_mdiArea->activeSubWindow())
        ItemCommands::showLevelsByKey(commandContext(), digit);
}

void MainWindow::loadGlobalBookmarks()
{
    m_globalBookmarks.load();
}

// Returns the result of the save, so a false is left for the caller to act on.
bool MainWindow::saveGlobalBookmarks()
{
    return m_globalBookmarks.save(*this);
}

// File bookmark slots count from 1, so slot 1 gives the first id of the block and slot 3 gives
// that id plus 2. A slot of 0 must not be passed, as it would name the id just before the block.
void MainWindow::onSetFileBookmark(int slot) { dispatchCommand(CommandBlocks::SetFileBookmarkFirst + slot - 1); }
void MainWindow::onGotoFileBookmark(int slot) { dispatchCommand(CommandBlocks::GotoFileBookmarkFirst + slot - 1); }
// Global bookmark slots count from 0, so the slot is added as it is: slot 0 gives the first id and
// slot 3 that id plus 3. Subtracting 1 here as well would shift each bookmark by one.
void MainWindow::onSetGlobalBookmark(int slot) { dispatchCommand(CommandBlocks::SetGlobalBookmarkFirst + slot); }
void MainWindow::onGotoGlobalBookmark(int slot) { dispatchCommand(CommandBlocks::GotoGlobalBookmarkFirst + slot); }
void MainWindow::onRenameFileBookmark() { dispatchCommand(CommandIds::BK_NAME_FILE); }
void MainWindow::onRenameGlobalBookmark() { dispatchCommand(CommandIds::BK_NAME_GLOBAL); }

// The slots from here on that take no argument send nothing but a command id. What they act on,
// such as the item or the selection, has to be found by the handler of that command.
void MainWindow::onMarkDone() { dispatchCommand(CommandIds::IT_MARKDONE); }
void MainWindow::onToggleLock() { dispatchCommand(CommandIds::IT_LOCK); }
void MainWindow::onMarkItem() { dispatchCommand(CommandIds::IT_MARK); }
void MainWindow::onGatherMarked() { dispatchCommand(CommandIds::IT_GATHER); }
void MainWindow::onUnmarkAll() { dispatchCommand(CommandIds::IT_UNMARKALL); }
void MainWindow::onToggleStickySelect() { dispatchCommand(CommandIds::IT_SELECT_STICKY); }
void MainWindow::onShowItemInfo() { dispatchCommand(CommandIds::IT_INFO); }

void MainWindow::onAddItem() { dispatchCommand(CommandIds::IT_ADD); }
void MainWindow::onAddItemRight() { dispatchCommand(CommandIds::IT_ADDRIGHT); }
void MainWindow::onAddItemLeft() { dispatchCommand(CommandIds::IT_ADDLEFT); }
void MainWindow::onHideSubItems() { dispatchCommand(CommandIds::IT_HIDE); }
void MainWindow::onExpandSubItems() { dispatchCommand(CommandIds::IT_EXPAND); }
void MainWindow::onMoveItemLeft() { dispatchCommand(CommandIds::IT_MOVELEFT); }
void MainWindow::onMoveItemRight() { dispatchCommand(CommandIds::IT_MOVERIGHT); }
void MainWindow::onSplitItem() { dispatchCommand(CommandIds::IT_SPLIT); }
void MainWindow::onJoinItems() { dispatchCommand(CommandIds::IT_JOIN); }
void MainWindow::onMoveItemUp() { dispatchCommand(CommandIds::IT_MOVEUP); }
void MainWindow::onMoveItemDown() { dispatchCommand(CommandIds::IT_MOVEDOWN); }

void MainWindow::onShowLevels() { dispatchCommand(CommandIds::IT_SHOWLEVELS); }
void MainWindow::onShowAllSubs() { dispatchCommand(CommandIds::IT_ALLSUBS); }
void MainWindow::onShow1Level() { dispatchCommand(CommandIds::IT_1LEVEL); }
void MainWindow::onShowColumns() { dispatchCommand(CommandIds::CO_SHOWCOLS); }

void MainWindow::onHoist() { dispatchCommand(CommandIds::IT_HOIST); }
void MainWindow::onUnhoist() { dispatchCommand(CommandIds::IT_UNHOIST); }
void MainWindow::onRehoist() { dispatchCommand(CommandIds::IT_REHOIST); }
void MainWindow::onHoistUp() { dispatchCommand(CommandIds::IT_HOISTUP); }
void MainWindow::onSelectCurrentItem() { dispatchCommand(CommandIds::IT_SELECT_CURRENT); }
void MainWindow::onSelectAllItem() { dispatchCommand(CommandIds::IT_SELECT_ALL_ITEM); }
void MainWindow::onSelectAllSibling() { dispatchCommand(CommandIds::IT_SELECT_ALL_SIBLING); }
void MainWindow::onSelectAllChildren() { dispatchCommand(CommandIds::IT_SELECT_ALL_CHILDREN); }
void MainWindow::onSelectAllItemNotFiltered() { dispatchCommand(CommandIds::IT_SELECT_ALL_NOT_FILTERED); }
void MainWindow::onSelectVisibleItems() { dispatchCommand(CommandIds::IT_SELECT_VISIBLE); }
void MainWindow::onSelectSameLevelItems() { dispatchCommand(CommandIds::IT_SELECT_SAME_LEVEL); }
void MainWindow::onSelectBiggerLevelItems() { dispatchCommand(CommandIds::IT_SELECT_BIGGER_LEVEL); }
void MainWindow::onSelectSmallerLevelItems() { dispatchCommand(CommandIds::IT_SELECT_SMALLER_LEVEL); }
void MainWindow::onInvertItemSelection() { dispatchCommand(CommandIds::IT_SELECT_INVERT); }

void MainWindow::onSortView() { dispatchCommand(CommandIds::TL_SORT); }
void MainWindow::onSortSubItems(bool ascending)
{
    // The direction travels as the choice between two commands, since a dispatch carries only an
    // id: true picks TL_SORT_SUB_UP, false TL_SORT_SUB_DOWN.
    dispatchCommand(ascending ? CommandIds::TL_SORT_SUB_UP : CommandIds::TL_SORT_SUB_DOWN);
}

// No position is sent with the insert commands, so the place of the new column is not decided
// here.
void MainWindow::onInsertColumnText() { dispatchCommand(CommandIds::CO_INS_TEXT); }
void MainWindow::onInsertColumnNumber() { dispatchCommand(CommandIds::CO_INS_NUMBER); }
void MainWindow::onInsertColumnCheck() { dispatchCommand(CommandIds::CO_INS_CHECK); }
void MainWindow::onInsertColumnDate() { dispatchCommand(CommandIds::CO_INS_DATE); }
void MainWindow::onInsertColumnPopup() { dispatchCommand(CommandIds::CO_INS_POPUP); }
void MainWindow::onInsertExistingColumn() { dispatchCommand(CommandIds::CO_INS_EXIST); }
void MainWindow::onDeleteColumn() { dispatchCommand(CommandIds::CO_DELETE); }
void MainWindow::onMoveColumn() { dispatchCommand(CommandIds::CO_MOVECOL); }
void MainWindow::onInsertColumnGantt() { dispatchCommand(CommandIds::CO_INS_GANTT); }
void MainWindow::onInsertColumnRel() { dispatchCommand(CommandIds::CO_INS_REL); }

// Calls the column command directly, because mode has to go along and is passed on unchanged. The
// window fills the first two parameters, and the context is fetched anew for each call.
void MainWindow::onPersistentColumnSort(int mode)
{
    persistentColumnSort(*this, *this, commandContext(), mode);
}

// True means the view is read-only and the refusal has already been shown, so the caller just
// returns without a message of its own. A null view counts as not refused; callers that need a
// view must check for it themselves, as onInsertColumnGantt does before it asks here.
bool MainWindow::refusedAsReadOnly(const LarkGridCore *view)
{
    if (!view || !view->isReadOnly())
        return false;
    showStatusMessage(commandGateRefusal(CommandGate::ReadOnly), 3000);
    return true;
}
