#pragma once

#include <QDate>
#include <QString>
#include <QTime>

// Reads the date (and the times, where the text holds them) of a folder value.
// Tried in this order: "yyyy-MM-dd HH:mm-HH:mm" (start and end time), an ISO 8601
// date or date-time, "yyyy-MM-dd HH:mm", "yyyy-MM-dd", "M/d/yyyy h:mm AP",
// "M/d/yyyy H:mm" and "M/d/yyyy". Returns true when a form matched; date, start
// and end are set invalid first and a time is valid only when the text held a
// valid one. The caller still checks the date's validity.
bool parseDateTimeValue(const QString &text, QDate &date, QTime &start, QTime &end);

// Reads the date of a stored date value: the first ten characters as
// "yyyy-MM-dd" when the text starts that way (whatever times follow), else the
// whole text as "yyyy-MM-dd", "M/d/yyyy", "MM/dd/yyyy" or an ISO 8601 date.
// An invalid date when none fits.
QDate parseDateValue(const QString &text);
