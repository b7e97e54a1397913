#pragma once

#include <QDate>
#include <QString>

// Days of the Hebrew, Hijri and Chinese calendars placed in a Gregorian year, for the
// holiday rules that name them. Each conversion gives at most one date per year, or an
// invalid date when the day does not fall in the year or lies outside what the calendar
// can reckon.

// 1 (Tishrei) to 13 (Elul) in leap-year numbering, for a month word in any letter case
// ("adar" and "adari" are 6, "adarii" 7); 0 for any other word.
int hebrewMonthNumber(const QString &word);
// 1 (Muharram) to 12 (Dhul-Hijjah) for a month word in any letter case, hyphens
// included ("rabi-al-awwal"); 0 for any other word.
int hijriMonthNumber(const QString &word);

// The Gregorian date of a day (1 to 30) of a month in leap-year numbering in a Hebrew
// year. In a common year Adar II is the one Adar; in a leap year plain Adar means Adar II.
// A day past the month's end runs on into the next month.
QDate hebrewDateInHebrewYear(int day, int month, int hebrewYear);
// The date of that Hebrew day in the Gregorian year: from the Hebrew year that begins in
// the autumn of the year, or the one before it for the months after the turn of the year.
// A day that falls twice in the year comes back at its December date; one that does not
// fall in the year at all comes back at its date in the year before.
QDate hebrewDateInGregorianYear(int day, int month, int gregorianYear);

// The first date in the Gregorian year of a day (1 to 30) of a Hijri month (1 to 12),
// from the known year starts of AH 1442 to 1462 (2020 to 2040) and otherwise from the
// tabular calendar. Months alternate 30 and 29 days; day 30 of a short month is the
// first of the next.
QDate hijriDateInGregorianYear(int day, int month, int gregorianYear);

// The date in the Gregorian year of a day (1 to 30) of the regular Chinese lunar month
// 1 to 12 (never a leap month), from the lunar year that begins in that year, or the one
// before when that gives a date after the year. Month 12, day 30 is always the eve of the
// next New Year; other days past a month's end run on into the next month. Only the lunar
// years 2020 to 2050 are known.
QDate chineseDateInGregorianYear(int month, int day, int gregorianYear);

// The date in the Gregorian year of a Hindu festival named as in the rules after "hindu-"
// ("lakshmi-puja", "holi", "deepavali", ...; any letter case), from the table of the
// years 1900 to 2100; invalid for another name or year.
QDate hinduFestivalInGregorianYear(const QString &name, int gregorianYear);
// The date of solar term 1 (Beginning of Spring) to 24 (Major Cold) in the Gregorian
// year, in China Standard Time, from the table of the years 1900 to 2100; invalid
// otherwise.
QDate solarTermInGregorianYear(int term, int gregorianYear);
