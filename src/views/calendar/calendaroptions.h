#pragma once

class LarkCalendarView;
struct LarkOptions;

// The calendar's first day of the week, in Qt's numbering (1 Monday .. 7
// Sunday), from the stored option: the options page writes 0 for Sunday and 1
// to 6 for Monday to Saturday; a stored 7 is Sunday as well, and anything else
// falls back to Monday.
int calendarFirstDayOfWeek(int storedOption);

// Copies the program's calendar options into one calendar view, in the order
// the options dialog applies them (holiday context, colours, display flags,
// the day's hours and slots, marker colours, backgrounds), then refreshes the
// view with today's date. Every open calendar gets this after Tools > Options.
void pushCalendarOptions(LarkCalendarView &view, const LarkOptions &options);

// What a calendar takes from the options when it is created: the splitter's
// share (held to 0.1..0.9) and the sidebar mode, then everything
// pushCalendarOptions copies.
void initCalendarOptions(LarkCalendarView &view, const LarkOptions &options);
