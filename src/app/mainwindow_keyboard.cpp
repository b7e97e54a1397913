// Where the keyboard goes when nothing holds it: into the active document's
// view, with an item current, so that the arrows, paging and Delete act at
// once after a document opens, after an undo, and after a dialog or an edit
// closes over a widget that went away meanwhile.

#include "app/mainwindow.h"

#include "views/filewindow/larkfilewindow.h"
#include "views/grid/larkgridcore.h"
#include "views/panel/larkviewpanel.h"

#include <QApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTimer>

void MainWindow::wireKeyboardFocus()
{
    // A focus that goes to nothing is looked at once the event that took it
    // is done: by then a dialog, a menu or the next editor may hold it.
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget *, QWidget *now) {
        if (now || m_keyboardFocusCheckQueued)
            return;
        m_keyboardFocusCheckQueued = true;
        QTimer::singleShot(0, this, [this] {
            m_keyboardFocusCheckQueued = false;
            if (!QApplication::focusWidget())
                keepKeyboardInView(activeFileWindow());
        });
    });
}

void MainWindow::keepKeyboardInView(LarkFileWindow *window)
{
    if (!window || !isActiveWindow() || QApplication::activeModalWidget() || QApplication::activePopupWidget())
        return;
    // Only a focus that is nowhere useful moves: not one in a search box or the folder tree.
    QWidget *focus = QApplication::focusWidget();
    if (focus && focus != this && focus != m_mdiArea && focus != window && !qobject_cast<QMdiSubWindow *>(focus))
        return;
    LarkViewPanel *panel = window->currentViewPanel();
    LarkGridCore *view = panel ? panel->currentView() : nullptr;
    if (view && view->isVisible() && view->isEnabled())
        view->setFocus(Qt::OtherFocusReason);
}
