#pragma once

#include "model/larkgid.h"

#include <QByteArray>
#include <QDate>
#include <QDateTime>
#include <QList>
#include <QString>
#include <QTime>

class LarkModel;
struct FolderValueDetails;

// What one date value's text says about its event.
struct CalendarValue
{
    QDate startDate;
    QDate endDate;   // the last day of a range
    QTime startTime; // set for a timed event
    QTime endTime;
    bool allDay = true;
    bool range = false;
};

// What every event of one calendar file shares: the PRODID version, the host part
// of the UIDs and the DTSTAMP.
struct ICalendarStamp
{
    QString version;
    QString host;
    QDateTime stamp; // UTC

    // The application's version, the computer's host name ("larkspan" when it has
    // none) and now.
    static ICalendarStamp current();
};

// The folders whose values become events: the appointments folder (gid 4, even
// when the document has no such folder) and every folder shown in the tickler,
// in gid order.
QList<LarkGid> calendarFolderGids(const LarkModel &model);

// "yyyy-MM-dd HH:mm-HH:mm", "yyyy-MM-dd to yyyy-MM-dd", or any text that starts
// with a "yyyy-MM-dd" date; anything else gives no start date. A time whose hour
// or minute is out of range gives no start date either.
CalendarValue parseCalendarValue(const QString &text);

// A value stored as the date alone keeps its times in the value's slots; those make
// it a timed event. Changes nothing for a timed text, a range or a value without a
// start slot.
void applyTimeSlots(CalendarValue &value, const FolderValueDetails &details);

// A TEXT value: line feeds as "\n", commas, semicolons and backslashes escaped,
// carriage returns dropped.
QString escapeICalText(const QString &text);

// Appends one content line in UTF-8, folded so that no physical line holds more
// than 75 octets, the leading space of a continuation included (never inside a
// character), every physical line ending with CR LF.
void appendFoldedLine(QByteArray &out, const QString &line);

QString formatICalDate(QDate date);
QString formatICalDateTime(QDate date, QTime time);

// The whole calendar: the header, one VEVENT per item and calendar folder whose
// value parses to a date, and the closing line. Each recurrence the calendar
// shows becomes an RRULE that repeats on the same days elsewhere.
QByteArray buildICalendarText(const LarkModel &model, const ICalendarStamp &stamp);
QByteArray buildICalendarText(const LarkModel &model);

// Builds the calendar and writes it whole to path; false when the file could not be
// written (an earlier file is then left as it was).
bool writeICalendarFile(const LarkModel &model, const QString &path);
