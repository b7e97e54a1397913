// Edit > Delete Items: the same road as the Delete key of the acting view, so
// the panel asks once for the whole selection and deletes it in one step.

#include "app/mainwindow.h"

#include "views/calendar/larkcalendarview.h"
#include "views/grid/larkoutlineview.h"
#include "views/panel/larkviewpanel.h"

#include <QApplication>

namespace {

// The view of the panel that holds the keyboard focus, if one does.
LarkOutlineView *keyboardFocusedView(LarkViewPanel *panel)
{
    for (QWidget *w = QApplication::focusWidget(); w; w = w->parentWidget())
        if (auto *view = qobject_cast<LarkOutlineView *>(w))
            return panel->isAncestorOf(view) ? view : nullptr;
    return nullptr;
}

// In the calendar, with no view focused, the section holding a selection is
// the one the user means: the tickler first, then the day's appointments.
// Elsewhere the command's own view holds (null here).
LarkGridCore *calendarDeleteSection(LarkViewPanel *panel)
{
    LarkCalendarView *calendar = panel->panelMode() == PanelCalendar ? panel->calendarView() : nullptr;
    if (calendar && !keyboardFocusedView(panel)) {
        for (LarkOutlineView *section : {calendar->ticklerView(), calendar->appointmentView()})
            if (section && !section->selectedItems().isEmpty())
                return section;
    }
    return nullptr;
}

} // namespace

void MainWindow::onDeleteItems()
{
    deleteItems(commandContext());
}

void MainWindow::deleteItems(const CommandContext &context)
{
    auto *view = qobject_cast<LarkOutlineView *>(context.view);
    if (LarkViewPanel *panel = activeViewPanel())
        if (auto *section = qobject_cast<LarkOutlineView *>(calendarDeleteSection(panel)))
            view = section;
    if (!view)
        return;
    if (context.readOnly || view->isReadOnly()) {
        showStatusMessage(LarkGridCore::readOnlyViewText(), 3000);
        return;
    }
    if (view->selectedItems().isEmpty() && view->currentItem() == 0)
        return;
    // The view refuses a locked item, or one in a deleted subtree, and says so.
    view->requestDeleteOfSelection();
}
