#pragma once

#include <QDate>
#include <QString>
#include <QTime>

// What a line such as "Meeting with Bob next tuesday at 2pm" says: the date,
// the time of day when one was written, and the words left over as a title.
struct NaturalDateResult
{
    QString title;  // empty when nothing remains
    QDate date;     // invalid when no date was found
    int hour = -1;  // -1 when no time was found
    int minute = 0; // 0 without a time, or when only the hour was written

    bool hasDate() const { return date.isValid(); }
    bool hasTime() const { return hour >= 0; }
    // The time found, or an invalid time.
    QTime startTime() const;
    // An hour after the start, held at 23:59 so that it stays on the day;
    // invalid without a time.
    QTime endTime() const;
    // The date value an appointment made from this line gets: "yyyy-MM-dd",
    // then " HH:mm-HH:mm" when a time was found. Empty without a date.
    QString appointmentValueText() const;
};

// Reads dates the way people type them. A pure function of the text and the
// reference date (the day "today", "tomorrow" and "next friday" count from);
// the patterns and name tables are built once and shared by every call.
class NaturalDateParser
{
public:
    static NaturalDateResult parse(const QString &text, const QDate &reference);

    // 1 (Monday) .. 7 (Sunday) for a full or three-letter English day name in
    // any case, 0 for anything else: the numbers of QDate::dayOfWeek.
    static int weekdayFromName(const QString &name);
    // 1 .. 12 for a full or three-letter English month name in any case, 0 for
    // anything else.
    static int monthFromName(const QString &name);
    // The first of the seven days after from that falls on weekday: never
    // from itself, so the same weekday gives a week later.
    static QDate nextWeekday(const QDate &from, int weekday);
};
