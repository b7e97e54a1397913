/*
 * Answers questions about a file window's current view (its item, notepad name and read-only
 * state) and hands read-only, folder panel width and tooltip settings down to the views. The
 * queries go from window to current panel to current view and fall back to 0, an empty string or
 * false when a link is missing. Read-only state has two homes, the view itself or a property on
 * the window, and both the reader and the writer choose between them by whether a view exists.
 */
#include "app/mainwindow.h"

#include "views/calendar/larkcalendarview.h"
#include "views/filewindow/larkfilewindow.h"
#include "views/grid/larkgridcore.h"
#include "views/grid/larkoutlineview.h"
#include "views/panel/larkviewpanel.h"
#include "views/phonebook/phonebookpanel.h"
#include "views/window/larkfoldertree.h"

#include <QAction>
#include <QMdiArea>
#include <QPointer>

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
    // A missing window and a window without a current notepad both end up as a negative index, so
    // one test covers them.
    const int index = window ? window->currentNotepadIndex() : -1;
    return index >= 0 ? window->notepadName(index) : QString();
}

bool MainWindow::isCurrentViewReadOnly(const LarkFileWindow *window)
{
    if (const LarkGridCore *view = currentViewOf(window))
        return view->isReadOnly();
    return window && window->property(kReadOnlyProperty).toBool();
}

// Returns 0 when there is no view to ask, so callers can treat 0 as "no item".
LarkGid MainWindow::currentItemOf(const LarkFileWindow *window)
{
    const LarkGridCore *view = currentViewOf(window);
    return view ? view->currentItem() : 0;
}

void MainWindow::applyReadOnlyOnOpen(LarkFileWindow *window, bool readOnly)
{
    if (!window)
        return;
    // Once a view exists it alone holds the state, and the window property is neither written here
    // nor read by isCurrentViewReadOnly.
    if (LarkGridCore *view = currentViewOf(window)) {
        view->setReadOnly(readOnly);
        view->update();
    } else {
        window->setProperty(kReadOnlyProperty, readOnly);
    }
    // The menu tick follows the value just applied, whichever of the two places took it.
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
            // The provider asks the panel while it lives; a view that outlives
            // it shows nothing.
            QPointer<LarkViewPanel> guard(panel);
            const auto provider = [guard](LarkGid gid) { return guard ? guard->itemTooltipText(gid) : QString(); };
            const auto apply = [this, &provider](LarkGridCore *view, bool enabled) {
                if (!view)
                    return;
                // Both values are set on every call, so running this twice on one view does no
                // harm and the last call decides whether its tips are enabled.
                view->setItemToolTipsEnabled(enabled);
                view->setToolTipOption(m_options.tipFollowCursor);
                view->setItemToolTipProvider(provider);
            };
            apply(panel->mainView(), m_options.tipNotepad);
            for (PhonebookPanel *phonebook : panel->findChildren<PhonebookPanel *>())
                apply(phonebook->view(), m_options.tipNotepad);
            for (LarkOutlineView *side : panel->rightNotepadViews())
                apply(side, m_options.tipNotepad);
            // The current view need not be the main one; the test spares the main view a second
            // pass.
            if (LarkGridCore *current = panel->currentView(); current && current != panel->mainView())
                apply(current, m_options.tipNotepad);
            // The calendar views come last: should one of them also be the current view,
            // tipCalendar replaces the tipNotepad value set just above.
            for (LarkCalendarView *calendar : {panel->calendarView(), panel->rightCalendarView()}) {
                if (!calendar)
                    continue;
                apply(calendar->appointmentView(), m_options.tipCalendar);
                apply(calendar->ticklerView(), m_options.tipCalendar);
            }
        }
    }
}
