// Calendar > Navigate by day, month and year, and the calendar that the
// Calendar menu's sidebar choice speaks of.

#include "app/mainwindow.h"

#include "commands/commandtable.h"
#include "views/calendar/larkcalendarview.h"
#include "views/filewindow/larkfilewindow.h"
#include "views/panel/larkviewpanel.h"

void MainWindow::registerCalendarNavRows()
{
    const struct
    {
        CommandId id;
        int days, months, years;
    } steps[] = {
        {CommandIds::CAL_NAV_NEXT_DAY, 1, 0, 0},   {CommandIds::CAL_NAV_PREV_DAY, -1, 0, 0},
        {CommandIds::CAL_NAV_NEXT_MONTH, 0, 1, 0}, {CommandIds::CAL_NAV_PREV_MONTH, 0, -1, 0},
        {CommandIds::CAL_NAV_NEXT_YEAR, 0, 0, 1},  {CommandIds::CAL_NAV_PREV_YEAR, 0, 0, -1},
    };
    for (const auto &step : steps)
        m_dispatcher.setRow(step.id, [this, step] { stepCalendarDate(step.days, step.months, step.years); });
}

void MainWindow::stepCalendarDate(int days, int months, int years)
{
    LarkCalendarView *view = findCalendarTarget(activeFileWindow()).second;
    if (!view || !view->currentDate().isValid())
        return;
    // QDate clamps the day to the target month: 31 January and a month on is
    // the last day of February.
    const QDate date = view->currentDate().addDays(days).addMonths(months).addYears(years);
    if (date.isValid())
        view->setCurrentDate(date);
}

LarkCalendarView *MainWindow::activeCalendar()
{
    LarkFileWindow *window = activeFileWindow();
    LarkViewPanel *panel = window ? window->currentViewPanel() : nullptr;
    if (!panel)
        return nullptr;
    if (panel->isRightCalendarShown())
        return panel->rightCalendarView();
    return panel->panelMode() == PanelCalendar ? panel->calendarView() : nullptr;
}
