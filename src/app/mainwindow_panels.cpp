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

// The views keep no read-only flag of their own yet; the flag lives on the view
// object, and on the file window while it shows no view.
const char *const kReadOnlyProperty = "larkReadOnly";

LarkGridCore *currentViewOf(const LarkFileWindow *window)
{
    LarkViewPanel *panel = window ? window->currentViewPanel() : nullptr;
    return panel ? panel->currentView() : nullptr;
}

QObject *readOnlyHolder(const LarkFileWindow *window)
{
    if (LarkGridCore *view = currentViewOf(window))
        return view;
    return const_cast<LarkFileWindow *>(window);
}

} // namespace

QString MainWindow::currentNotepadNameOf(const LarkFileWindow *window)
{
    const int index = window ? window->currentNotepadIndex() : -1;
    return index >= 0 ? window->notepadName(index) : QString();
}

bool MainWindow::isCurrentViewReadOnly(const LarkFileWindow *window)
{
    return window && readOnlyHolder(window)->property(kReadOnlyProperty).toBool();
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
    QObject *holder = readOnlyHolder(window);
    holder->setProperty(kReadOnlyProperty, readOnly);
    if (LarkGridCore *view = currentViewOf(window))
        view->update();
    if (QAction *action = commandAction(commandIdByName(QStringLiteral("VI_READONLY"))))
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
