#pragma once

#include <QDate>
#include <QString>

// Calendar arithmetic shared by the status bar, the calendar view and the holiday
// engine: Julian day numbers, the arithmetic Hebrew calendar, the tabular Islamic
// calendar and the Japanese era names. Plain integer functions without state; every
// division truncates toward zero. Intermediate products are taken in 64 bits, so the
// Hebrew molad arithmetic stays exact for every year a QDate between the years 1 and
// 9999 can ask about.

// Julian day number of a proleptic Gregorian date (2000-01-01 is 2451545).
int gregorianToJulianDay(int year, int month, int day);
// The proleptic Gregorian date of a Julian day number (meaningful for positive numbers).
void julianDayToGregorian(int julianDay, int &year, int &month, int &day);
// Julian day number of a date of the Julian calendar (astronomical year numbering).
qint64 julianCalendarToJulianDay(qint64 year, int month, int day);

bool isHebrewLeapYear(int hebrewYear);
// 0, 1 or 2 days by which 1 Tishrei is put off from the day of its molad.
int hebrewNewYearDelay(int hebrewYear);
// Julian day number of 1 Tishrei of the year.
int hebrewNewYearJulianDay(int hebrewYear);
// 353, 354 or 355 days in a common year, 383, 384 or 385 in a leap year.
int hebrewYearLength(int hebrewYear);
// Days of the month at place 1 (Tishrei) to 12 or 13 (Elul) of the year; the place is
// not checked against the year.
int hebrewMonthLength(int hebrewYear, int month);
// Hebrew year, month place (from Tishrei) and day of a Julian day number.
void julianDayToHebrew(int julianDay, int &year, int &month, int &day);
// English name of a month place; "?" for a place the year does not have.
QString hebrewMonthName(int month, bool leapYear);

// Tabular Islamic calendar with the civil epoch (1 Muharram 1 AH is day 1948440).
void julianDayToIslamic(int julianDay, int &year, int &month, int &day);
// English name of month 1 to 12; "?" otherwise.
QString islamicMonthName(int month);

// The era name and era year of a date ("令和2年", "平成元年"); "0年" before 1868-09-08.
QString japaneseEraText(const QDate &date);
