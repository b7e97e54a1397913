#pragma once

#include <QDate>
#include <QHash>
#include <QList>
#include <QString>
#include <QTime>

#include <functional>

class LarkModel;
class PrintDebugLog;
struct FolderValueDetails;

// What a calendar print gathers of the document, and the per-date lines its
// pages show.

// The days a multi-day value shows on within the range printed, both ends
// included.
struct PrintDaySpan
{
    QDate first;
    QDate last;
};

// The item gids of a calendar print, in the order they were met, and the date
// each one prints on. A multi-day value (24 to 26 December) also shows on the
// following days of its span, as the calendar shows it: spanOf holds the days
// of the range it covers, for those values only.
struct PrintCalendarSelection
{
    QList<quint64> appointments;
    QList<quint64> ticklers;
    QHash<quint64, QDate> dateOf;
    QHash<quint64, PrintDaySpan> spanOf;

    // The days item shows on: its span, else its date alone.
    PrintDaySpan daysOf(quint64 item) const;
};

// The print dialog's choice of what to gather: both ends of the range count.
// sections: 0 appointments and ticklers, 1 appointments only, 2 ticklers only,
// anything else nothing.
struct PrintCalendarRange
{
    QDate from;
    QDate to;
    int sections = 0;
};

// Walks every item once: an item homed in Appointments whose date there (with
// the days of its span) meets the range is an appointment; any other item (or
// an appointment out of the range) is a tickler on the first date folder, in
// ascending gid order, whose value meets the range.
PrintCalendarSelection gatherCalendarPrintItems(const LarkModel &model, const PrintCalendarRange &range);

// One line of a calendar print: both times invalid for a tickler or an
// untimed appointment.
struct PrintCalendarEntry
{
    quint64 itemGid = 0;
    QTime start;
    QTime end;
    QString text;
};

// The lines of each date, in the order they were appended.
using PrintCalendarEntries = QHash<QDate, QList<PrintCalendarEntry>>;

// What the appointment loader reads: the gathered dates, the model, how an
// item's date details and value in a folder are read (the model's own when
// left empty), and the run's debug log (may be null).
struct AppointmentLoadContext
{
    const QHash<quint64, QDate> *dateOf = nullptr;
    const LarkModel *model = nullptr;
    std::function<FolderValueDetails(quint64 item, quint64 folder)> details;
    std::function<QVariant(quint64 item, quint64 folder)> value;
    PrintDebugLog *log = nullptr;
    // The days of multi-day values (PrintCalendarSelection::spanOf); may be null.
    const QHash<quint64, PrintDaySpan> *spanOf = nullptr;
};

// Appends an entry for each item of items that has a print date and still
// exists: its times from the date details' slots, else from the time written in
// its value, else untimed. A multi-day value gets an entry on every day of its
// span; on the days after its first, an appointment that runs past midnight
// (its end before its start) shows the part after midnight, from 12:00a to its
// end.
void loadAppointmentEntries(AppointmentLoadContext &context, const QList<quint64> &items, quint64 folderGid,
                            PrintCalendarEntries &out);

// The time written after the date of a date value's text ("2026-03-01 9:30 AM",
// "2026-03-01 T09:30", "2026-03-01 21:45"); invalid when there is none.
QTime parseValueTime(const QString &raw);

// The ticklers' entries: one untimed line per gathered tickler that has a valid
// date and still exists, with the item's text, on every day it shows on.
void appendTicklerEntries(const LarkModel &model, const PrintCalendarSelection &selection, PrintCalendarEntries &out);
