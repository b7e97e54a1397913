#include "app/mainwindow.h"

#include "storage/larkdocument.h"
#include "views/filewindow/larkfilewindow.h"
#include "views/grid/larkgridcore.h"
#include "views/panel/larkviewpanel.h"
#include "views/window/larkfoldertree.h"

#include <QAction>

// The switches of the View and Edit menus that act on the active document's panel:
// read-only, the folder window, the notepad tabs, the second notepad outline and the
// pane focus keys.

void MainWindow::onToggleReadOnly()
{
    LarkFileWindow *window = activeFileWindow();
    LarkViewPanel *panel = window ? window->currentViewPanel() : nullptr;
    LarkGridCore *view = panel ? panel->currentView() : nullptr;
    if (!view)
        return;
    const bool on = !view->isReadOnly();
    // A document opened read-only cannot be written, whatever its view says.
    if (!on && window->document() && window->document()->isReadOnly()) {
        if (QAction *action = commandAction(CommandIds::VI_READONLY))
            action->setChecked(true);
        showStatusMessage(tr("The file is open read-only"), 3000);
        return;
    }
    view->setReadOnly(on);
    view->update();
    if (QAction *action = commandAction(CommandIds::VI_READONLY))
        action->setChecked(on);
    panel->updateStatusHint();
    updateTitle();
}

void MainWindow::onViewFolderWindow()
{
    LarkFileWindow *window = activeFileWindow();
    LarkViewPanel *panel = window ? window->currentViewPanel() : nullptr;
    if (!panel)
        return;
    const bool show = !panel->isFolderPanelVisible();
    // The file window shows or hides it on every panel and stores the state.
    window->setShowFolderWindow(show);
    if (QAction *action = commandAction(CommandIds::VI_FOLDERWND))
        action->setChecked(show);
}

void MainWindow::setNotepadTabPosition(int position)
{
    LarkFileWindow *window = activeFileWindow();
    if (!window)
        return;
    window->setNotepadPosition(position);
    for (const auto &[id, value] : {std::pair{CommandIds::VI_NPTAB_BOT, 0}, {CommandIds::VI_NPTAB_TOP, 1},
                                              {CommandIds::VI_NPTAB_SIDE, 2}})
        if (QAction *action = commandAction(id))
            action->setChecked(value == position);
}

void MainWindow::onToggleNotepad2()
{
    LarkFileWindow *window = activeFileWindow();
    LarkViewPanel *panel = window ? window->currentViewPanel() : nullptr;
    if (!panel)
        return;
    panel->setPanelMode(panel->panelMode() == PanelNotepadAlt ? PanelNotepad : PanelNotepadAlt);
    panel->updateStatusHint();
    scheduleMenuStateRefresh();
}

void MainWindow::onGoPaneLeftRight()
{
    LarkViewPanel *panel = activeViewPanel();
    if (!panel)
        return;
    LarkFolderTree *tree = panel->folderTree();
    LarkGridCore *view = panel->currentView();
    if (tree && tree->hasFocus()) {
        if (view)
            view->setFocus(Qt::OtherFocusReason);
    } else if (tree) {
        // A hidden folder window cannot take the focus; showing it is the user's call.
        tree->setFocus(Qt::OtherFocusReason);
    }
}

void MainWindow::onGoPaneTopBottom()
{
    LarkViewPanel *panel = activeViewPanel();
    LarkGridCore *view = panel ? panel->currentView() : nullptr;
    // The cell editor takes the focus from the view once the panel has one.
    if (view && !view->hasFocus())
        view->setFocus(Qt::OtherFocusReason);
}

void MainWindow::onFolderMenuShortcut()
{
    if (LarkViewPanel *panel = activeViewPanel())
        panel->popupFolderMenu();
}
