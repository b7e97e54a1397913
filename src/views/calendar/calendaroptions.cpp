/*
 * Carries stored options into a calendar view, mostly by direct field writes and otherwise through
 * the view's setters. A new view goes through initCalendarOptions, which sets the splitter and
 * sidebar and then runs the same push that later option changes use. A later push on its own
 * therefore leaves the user's splitter position and sidebar mode alone.
 */
#include "views/calendar/calendaroptions.h"

#include "settings/options.h"
#include "views/calendar/larkcalendarview.h"
#include "views/grid/larkoutlineview.h"

#include <algorithm>

int calendarFirstDayOfWeek(int storedOption)
{
    if (storedOption == 0 || storedOption == 7)
        return 7;
    return storedOption >= 1 && storedOption <= 6 ? storedOption : 1;
}

void pushCalendarOptions(LarkCalendarView &view, const LarkOptions &o)
{
    view.holidayWeekdayMask = o.holidayMask;
    view.refreshDayHeaderHolidayContext();
    view.holidayColor = o.holidayColor;
    view.holidayFontColor = o.holidayFontColor;
    view.refreshDayHeaderHolidayContext();
    view.namedHolidayFontColor = o.namedHolidayFontColor;
    view.refreshDayHeaderHolidayContext();
    view.todayColor = o.calColorToday;
    view.selectedColor = o.calColorSelected;
    view.itemsColor = o.calColorItems;
    view.outOfMonthColor = o.calColorOutOfMonth;

    view.showWeekNumbers = o.calShowWeekNumbers;
    view.showDaysLeft = o.calShowDaysLeft;
    view.showZodiac = o.calShowZodiac;
    view.showIslamicCalendar = o.calShowIslamicCal;
    view.showJewishCalendar = o.calShowJewishCal;
    view.showChineseCalendar = o.calShowChineseCal;
    view.showChineseZodiac = o.calShowChineseZodiac;
    view.showJapaneseCalendar = o.calShowJapaneseCal;
    view.firstDayOfWeek = calendarFirstDayOfWeek(o.firstDayOfWeek);

    // Only the hour counts: a start of 8:45 gives 8, as does an invalid time.
    view.setStartOfDayHour(o.startOfDay.isValid() ? o.startOfDay.hour() : 8);
    // An end of 17:30 gives 17 and an invalid time 18. The lower bound matters for an end just
    // after midnight: 0:30 has hour 0 and is lifted to 1.
    view.endOfDayHour = std::clamp(o.endOfDay.isValid() ? o.endOfDay.hour() : 18, 1, 24);
    view.setSlotInterval(o.calSlotInterval);
    view.setDefaultAppointmentDuration(o.defaultApptDuration);

    view.nowLineColor = o.colorCurrentTime;
    view.busyColor = o.colorBusyBar;
    view.hourLineColor = o.colorHourLine;
    view.halfHourLineColor = o.colorHalfHourLine;
    view.untimedAppointmentColor = o.colorUntimedAppt;
    view.jewishCalendarColor = o.colorHebrewCal;
    view.islamicCalendarColor = o.colorIslamicCal;
    view.japaneseCalendarColor = o.colorJapaneseCal;
    view.monthBusyColor = o.colorMonthBar;

    view.sidebarBackgroundColor = o.bgCalBg;
    view.dayBackgroundColor = o.bgCalDay;
    // The view's own field takes the colour even when it is invalid, but the inner view is given
    // only a valid one and otherwise keeps the background it has.
    if (o.bgCalDay.isValid())
        view.appointmentView()->setBackgroundColor(o.bgCalDay);
    view.ticklerBackgroundColor = o.bgCalTickler;
    if (o.bgCalTickler.isValid())
        view.ticklerView()->setBackgroundColor(o.bgCalTickler);
    view.weekBackgroundColor = o.bgCalWeek;
    view.monthBackgroundColor = o.bgCalMonth;

    view.updateToday();
}

void initCalendarOptions(LarkCalendarView &view, const LarkOptions &o)
{
    view.splitterRatio = std::clamp(o.calSplitterRatio, 0.1, 0.9);
    view.setSidebarMode(o.calSidebarMode);
    pushCalendarOptions(view, o);
}
