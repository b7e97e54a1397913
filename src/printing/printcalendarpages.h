#pragma once

#include "printing/printcalendar.h"

#include <QDate>
#include <QFont>
#include <QSet>
#include <QString>

#include <memory>

class PrintDebugLog;
class QPagedPaintDevice;
class QPainter;
class QRectF;

// The calendar pages painted straight onto the device: Day at a Glance (an hour
// grid per day, continued over as many pages as it needs), Week at a Glance
// (seven day boxes per page) and Year at a Glance (twelve months on one page).
// Geometry is in points scaled to the device; the fixed texts are English and
// dates use the C locale; weeks start on Monday. Each painter begins and ends
// its own painter on the device, so a preview repaints by calling it again;
// false when painting could not begin.

struct YearPageInput
{
    int year = 0;
    QSet<QDate> markedDates;
    QSet<QDate> holidayDates;
    QFont font;
    int fontSize = 10;
    QString footer;
    std::shared_ptr<PrintDebugLog> log; // the page metrics line; may be null
};

// What every page of a range of days is painted from.
struct CalendarRangePageInput
{
    QDate from;
    QDate to;
    PrintCalendarEntries appointments;
    PrintCalendarEntries ticklers;
    QFont font;
    int fontSize = 10;
    QString footer;
    std::shared_ptr<PrintDebugLog> log;
};

struct DayPageInput : CalendarRangePageInput
{
    int startHour = 8;
    int slotMinutes = 60;
    int subdivisions = 1; // slotMinutes * subdivisions is 60
};

struct WeekPageInput : CalendarRangePageInput
{
};

struct MonthPageInput : CalendarRangePageInput
{
    QDate today; // its number is marked
};

// How a day's hour grid is divided: it begins at the start hour, or at the
// hour of an earlier appointment, and runs to midnight in slots of
// slotMinutes.
struct DaySlotPlan
{
    int firstHour = 8;
    int slotMinutes = 60;
    int subdivisions = 1;
    int slotCount = 0;
    // The slot a start time falls in; may lie outside 0 to slotCount - 1.
    int slotOf(const QTime &start) const;
};
DaySlotPlan planDaySlots(const QList<PrintCalendarEntry> &appointments, int startHour, int slotMinutes,
                         int subdivisions);

bool paintYearAtAGlance(const YearPageInput &input, QPagedPaintDevice *device);
bool paintWeekAtAGlance(const WeekPageInput &input, QPagedPaintDevice *device);
bool paintDayAtAGlance(const DayPageInput &input, QPagedPaintDevice *device);
// Month at a Glance: a grid of six weeks from Monday for every month from the
// month of from to the month of to, each month on a page of its own. A cell
// lists its day's appointments in time order, then its ticklers; a week row
// grows to hold them all. A row that does not fit below the rows before it
// moves to a continued page of its month, and only a row taller than a whole
// page is split, its lines going on over the next page.
bool paintMonthAtAGlance(const MonthPageInput &input, QPagedPaintDevice *device);

// The style of one month grid: cells and inset in device pixels, font sizes in
// points; the title names the month, with its year or without.
struct MonthGridStyle
{
    double cellWidth = 0;
    double cellHeight = 0;
    double inset = 0;
    double titlePointSize = 7;
    double weekdayPointSize = 6;
    double dayPointSize = 6;
    bool titleWithYear = true;
};

// One month grid with the days first to last highlighted (none unless both are
// valid).
void paintMiniMonth(QPainter &painter, const QFont &font, double scale, const QRectF &block, QDate month,
                    const MonthGridStyle &style, const QDate *first, const QDate *last);
// One month of the year page: holidays green, other marked days yellow; a null
// set counts as empty.
void paintYearMonth(QPainter &painter, const QFont &font, double scale, const QRectF &block, QDate month,
                    const MonthGridStyle &style, const QSet<QDate> *holidays, const QSet<QDate> *marked);
// The pair of small calendars at the top right of a day or week page: month
// with from to to highlighted, and the month after it.
void drawMiniMonthPair(QPainter *painter, const QFont &font, double scale, double right, double top, QDate month,
                       const QDate &from, const QDate &to);
void drawMiniMonth(QPainter *painter, const QFont &font, double scale, const QRectF &rect, QDate month,
                   const QDate &from, const QDate &to);
