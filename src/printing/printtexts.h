#pragma once

#include <QDate>
#include <QString>
#include <QTime>

class LarkModel;

// The time and date texts of printed items.

// "h:mma" on the 12-hour clock with "a" or "p" ("12:05a", "1:30p"); empty for an
// invalid time.
QString formatPrintTime(const QTime &time);

// "start - end"; an end before the start lies after midnight ("10:00p -
// 1:00a"); an end that is invalid or equal to the start is the start plus one
// hour (wrapping past midnight). Empty for an invalid start.
QString formatPrintTimeRange(const QTime &start, const QTime &end);

// A stored date value ("yyyy-MM-dd", with a time, or a date with a start and an
// end time such as "2024-03-05 09:00-10:30") in a Date folder's format code:
// 0 the default locale's short date and time, 1 to 21 the code's pattern in
// the default locale, and the end time after "-" in the locale's short time.
// A code outside 0 to 21, or a text none of the readings accepts, comes back
// unchanged.
QString formatPrintDate(const QString &stored, int dateFormat);

// The date at the start of a text ("yyyy-MM-dd", "MM/dd/yyyy" or "M/d/yyyy",
// anything after a blank or a "T" ignored); the null date otherwise.
QDate parsePrintDate(const QString &text);

// The item's value in a folder read as a date; the null date when there is
// none.
QDate printDateValue(const LarkModel &model, quint64 itemGid, quint64 folderGid);
