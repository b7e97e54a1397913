#pragma once

#include <QDate>
#include <QLocale>
#include <QString>

// Date patterns for the calendars' title bands, taken from a locale's own long
// and short date formats so that every interface language reads its dates in
// its own order ("18. Dezember 2026", "2026年12月18日") rather than the
// American one. Each function returns a QLocale::toString() pattern unless it
// says it returns text.
namespace HeaderDateForms {

// Weekday, day, month and year in full: "dddd, MMMM d, yyyy".
QString longDate(const QLocale &locale);
// The same with weekday and month abbreviated: "ddd, MMM d, yyyy".
QString mediumDate(const QLocale &locale);
// Day, month and year without the weekday: "MMM d, yyyy" (abbreviated) or "MMMM d, yyyy".
QString dateWithoutWeekday(const QLocale &locale, bool abbreviated);
// The locale's numeric date with the year in four digits: "M/d/yyyy".
QString numericDate(const QLocale &locale);
// The locale's numeric date as it stands: "M/d/yy".
QString shortNumericDate(const QLocale &locale);
// Weekday in full with day and abbreviated month, without the year: "dddd, MMM d".
QString weekdayDayMonth(const QLocale &locale);
// Day and month without the year: "MMM d" (abbreviated) or "MMMM d".
QString dayMonth(const QLocale &locale, bool abbreviated);
// Numeric day and month without the year: "M/d".
QString numericDayMonth(const QLocale &locale);

// Text: the month standing alone, as a heading or a menu entry names it ("грудень",
// not the "грудня" of a date).
QString monthName(const QLocale &locale, int month, bool abbreviated = false);
// Text: the month of a date with its year, in the locale's order: "December 2026",
// "2026年12月".
QString monthYear(const QLocale &locale, const QDate &date, bool abbreviated);
// Text: the weekday's narrowest standalone name, for the one-letter columns of
// small months ("M", "D", "月"); 1 Monday to 7 Sunday, 0 also Sunday.
QString weekdayInitial(const QLocale &locale, int dayOfWeek);

} // namespace HeaderDateForms
