#include "app/mainwindow.h"

#include "views/filewindow/larkfilewindow.h"
#include "views/grid/larkgridcore.h"
#include "views/panel/larkviewpanel.h"
#include "views/window/larkfoldertree.h"

#include <QAction>
#include <QMdiArea>

// What the main window asks of the view panels of its documents: the current view,
// its item and read-only state, and the settings it hands down to them.

namespace {

// A file window that shows no view yet keeps the read-only choice made on opening
// until its first view takes it.
const char *const kReadOnlyProperty = "larkReadOnly";

LarkGridCore *currentViewOf(const LarkFileWindow *window)
{
    LarkViewPanel *panel = window ? window->currentViewPanel() : nullptr;
    return panel ? panel->currentView() : nullptr;
}

} // namespace

QString MainWindow::currentNotepadNameOf(const LarkFileWindow *window)
{
    const int index = window ? window->currentNotepadIndex() : -1;
    return index >= 0 ? window->notepadName(index) : QString();
}

bool MainWindow::isCurrentViewReadOnly(const LarkFileWindow *window)
{
    if (const LarkGridCore *view = currentViewOf(window))
        return view->isReadOnly();
    return window && window->property(kReadOnlyProperty).toBool();
}

LarkGid MainWindow::currentItemOf(const LarkFileWindow *window)
{
    const LarkGridCore *view = currentViewOf(window);
    return view ? view->currentItem() : 0;
}

void MainWindow::applyReadOnlyOnOpen(LarkFileWindow *window, bool readOnly)
{
    if (!window)
        return;
    if (LarkGridCore *view = currentViewOf(window)) {
        view->setReadOnly(readOnly);
        view->update();
    } else {
        window->setProperty(kReadOnlyProperty, readOnly);
    }
    if (QAction *action = commandAction(CommandIds::VI_READONLY))
        action->setChecked(readOnly);
}

void MainWindow::applyFolderPanelWidth(LarkFileWindow *window)
{
    if (LarkViewPanel *panel = window ? window->currentViewPanel() : nullptr)
        panel->setFolderPanelWidth(m_options.folderListWidth);
}

void MainWindow::pushTooltipPrefsToViews()
{
    for (LarkFileWindow *window : fileWindows()) {
        for (LarkViewPanel *panel : window->panels()) {
            if (!panel)
                continue;
            if (LarkFolderTree *tree = panel->folderTree())
                applyFolderTreeTooltips(tree);
            if (LarkGridCore *view = panel->currentView()) {
                view->setItemToolTipsEnabled(m_options.tipNotepad);
                view->setToolTipOption(m_options.tipFollowCursor);
            }
        }
    }
}
