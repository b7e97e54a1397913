#pragma once

#include <QDateTime>
#include <QList>
#include <QString>

// One event of a cloud calendar, as a client reads it or the sync run uploads it.
struct RemoteCalendarEvent
{
    QString id;       // the service's event id; empty for an appointment never uploaded
    QString title;
    QString location; // may be empty
    QString webLink;  // the event's page in the service's web calendar
    QDateTime start;  // an all-day event: 00:00 local time of its first day
    QDateTime end;    // an all-day event: 00:00 local of the day after its last; may be invalid
    bool allDay = false;
    QString timeZone; // the zone the service keeps the event's times in; may be empty

    bool operator==(const RemoteCalendarEvent &other) const = default;
};

// One entry of the account's calendar list.
struct RemoteCalendarInfo
{
    QString id;
    QString name; // the calendar's summary, or its id when that is empty
    QString color;
    bool primary = false;
    bool readOnly = false;

    bool operator==(const RemoteCalendarInfo &other) const = default;
};

// The end of the sync window of a date-range code (0 next 7 days, 1 next 30 days,
// 2 next 90 days, 3 this month, 4 all future events), counted from nowUtc: code 3 ends
// at 00:00 local time of the first day of next month. Any other code gives an invalid
// date-time: the window has no end.
QDateTime syncRangeEnd(int rangeCode, const QDateTime &nowUtc);
