#include "holidays/holidaycalendars.h"

#include "holidays/alternativecalendars.h"
#include "holidays/chineselunartable.h"
#include "holidays/hindufestivaltable.h"
#include "holidays/solartermtable.h"

#include <QHash>

#include <climits>

namespace {

// Far beyond any date a calendar shows, and small enough that every day number below
// stays well inside an int.
constexpr qint64 kLastHebrewYear = 999999;

QDate dateOfJulianDay(qint64 julianDay)
{
    if (julianDay < 1 || julianDay > INT_MAX)
        return {};
    int y = 0, m = 0, d = 0;
    julianDayToGregorian(int(julianDay), y, m, d);
    return QDate(y, m, d);
}

QDate hebrewDate(int day, int month, qint64 hebrewYear)
{
    if (day < 1 || day > 30 || hebrewYear < 1 || hebrewYear > kLastHebrewYear)
        return {};
    const int year = int(hebrewYear);
    const bool leap = isHebrewLeapYear(year);
    int place = month;
    if (leap) {
        if (place == 6)
            place = 7;
    } else if (place >= 7) {
        --place;
    }
    if (place < 1 || place > (leap ? 13 : 12))
        return {};
    qint64 julianDay = hebrewNewYearJulianDay(year);
    for (int k = 1; k < place; ++k)
        julianDay += hebrewMonthLength(year, k);
    return dateOfJulianDay(julianDay + day - 1);
}

// Days from 1 Muharram to the first of each month: 30 and 29 days in turn.
constexpr int kHijriMonthOffsets[12] = {0, 30, 59, 89, 118, 148, 177, 207, 236, 266, 295, 325};

struct HijriYearStart
{
    int hijriYear, year, month, day;
};

constexpr HijriYearStart kHijriYearStarts[] = {
    {1442, 2020, 8, 20}, {1443, 2021, 8, 10}, {1444, 2022, 7, 30}, {1445, 2023, 7, 19}, {1446, 2024, 7, 8},
    {1447, 2025, 6, 27}, {1448, 2026, 6, 17}, {1449, 2027, 6, 6},  {1450, 2028, 5, 25}, {1451, 2029, 5, 15},
    {1452, 2030, 5, 4},  {1453, 2031, 4, 23}, {1454, 2032, 4, 12}, {1455, 2033, 4, 2},  {1456, 2034, 3, 22},
    {1457, 2035, 3, 11}, {1458, 2036, 2, 28}, {1459, 2037, 2, 16}, {1460, 2038, 2, 6},  {1461, 2039, 1, 26},
    {1462, 2040, 1, 15},
};

const ChineseLunarYear *lunarYear(int year)
{
    if (year < chineseFirstLunarYear || year > chineseLastLunarYear)
        return nullptr;
    return &chineseLunarYears[year - chineseFirstLunarYear];
}

QDate chineseDateInLunarYear(int month, int day, int year)
{
    const ChineseLunarYear *lunar = lunarYear(year);
    if (!lunar)
        return {};
    const QDate newYear(lunar->year, lunar->newYearMonth, lunar->newYearDay);
    if (month == 12 && day == 30)
        return newYear.addDays(lunar->length() - 1);
    // A leap month takes the place after the regular month of its number.
    const int index = month - 1 + (lunar->leapMonth && month > lunar->leapMonth ? 1 : 0);
    // Day 30 names the month's last day: a month of 29 days ends on its 29th, not on the
    // first of the next month.
    if (day == 30 && index < 12 && lunar->monthStarts[index + 1] - lunar->monthStarts[index] == 29)
        day = 29;
    return newYear.addDays(lunar->monthStarts[index] + day - 1);
}

} // namespace

int hebrewMonthNumber(const QString &word)
{
    static const QHash<QString, int> months{
        {QStringLiteral("tishrei"), 1}, {QStringLiteral("cheshvan"), 2}, {QStringLiteral("kislev"), 3},
        {QStringLiteral("tevet"), 4},   {QStringLiteral("shvat"), 5},    {QStringLiteral("adar"), 6},
        {QStringLiteral("adari"), 6},   {QStringLiteral("adarii"), 7},   {QStringLiteral("nisan"), 8},
        {QStringLiteral("iyyar"), 9},   {QStringLiteral("sivan"), 10},   {QStringLiteral("tamuz"), 11},
        {QStringLiteral("av"), 12},     {QStringLiteral("elul"), 13},
    };
    return months.value(word.toLower(), 0);
}

int hijriMonthNumber(const QString &word)
{
    static const QHash<QString, int> months{
        {QStringLiteral("muharram"), 1},         {QStringLiteral("safar"), 2},
        {QStringLiteral("rabi-al-awwal"), 3},    {QStringLiteral("rabi-al-thani"), 4},
        {QStringLiteral("jumada-al-awwal"), 5},  {QStringLiteral("jumada-al-thani"), 6},
        {QStringLiteral("rajab"), 7},            {QStringLiteral("shaban"), 8},
        {QStringLiteral("ramadan"), 9},          {QStringLiteral("shawwal"), 10},
        {QStringLiteral("dhul-qidah"), 11},      {QStringLiteral("dhul-hijjah"), 12},
    };
    return months.value(word.toLower(), 0);
}

QDate hebrewDateInHebrewYear(int day, int month, int hebrewYear)
{
    return hebrewDate(day, month, hebrewYear);
}

QDate hebrewDateInGregorianYear(int day, int month, int gregorianYear)
{
    // Hebrew year Y + 3761 begins in the autumn of Y.
    const qint64 year = gregorianYear;
    QDate r = hebrewDate(day, month, year + 3761);
    if (r.isValid() && r.year() < gregorianYear)
        r = hebrewDate(day, month, year + 3762);
    else if (r.isValid() && r.year() > gregorianYear)
        r = hebrewDate(day, month, year + 3760);
    return r;
}

QDate hijriDateInGregorianYear(int day, int month, int gregorianYear)
{
    if (month < 1 || month > 12 || day < 1 || day > 30)
        return {};
    const int offset = kHijriMonthOffsets[month - 1] + day - 1;
    for (const HijriYearStart &row : kHijriYearStarts) {
        const QDate d = QDate(row.year, row.month, row.day).addDays(offset);
        if (d.year() == gregorianYear)
            return d;
    }
    // The tabular calendar: 11 leap years of 355 days in every 30.
    const qint64 estimate = qint64((qint64(gregorianYear) - 622) * 33.0 / 32.0);
    for (qint64 h = qMax<qint64>(estimate - 1, 1); h <= estimate + 1; ++h) {
        const qint64 julianDay = day + kHijriMonthOffsets[month - 1] + 354 * (h - 1) + (3 + 11 * h) / 30 + 1948439;
        const QDate d = dateOfJulianDay(julianDay);
        if (d.isValid() && d.year() == gregorianYear)
            return d;
    }
    return {};
}

QDate chineseDateInGregorianYear(int month, int day, int gregorianYear)
{
    if (month < 1 || month > 12 || day < 1 || day > 30)
        return {};
    const QDate r = chineseDateInLunarYear(month, day, gregorianYear);
    // Late days of the lunar year fall in the next Gregorian year; the same lunar day of
    // the year before is the one that lands in this one.
    if (r.isValid() && r.year() > gregorianYear)
        return chineseDateInLunarYear(month, day, gregorianYear - 1);
    return r;
}

QDate hinduFestivalInGregorianYear(const QString &name, int gregorianYear)
{
    if (gregorianYear < hinduFestivalFirstYear || gregorianYear > hinduFestivalLastYear)
        return {};
    for (int i = 0; i < hinduFestivalCount; ++i) {
        if (name.compare(QLatin1String(hinduFestivalNames[i]), Qt::CaseInsensitive) != 0)
            continue;
        const int monthDay = hinduFestivalYears[gregorianYear - hinduFestivalFirstYear].days[i];
        return QDate(gregorianYear, monthDay / 100, monthDay % 100);
    }
    return {};
}

QDate solarTermInGregorianYear(int term, int gregorianYear)
{
    if (term < 1 || term > solarTermCount || gregorianYear < solarTermFirstYear || gregorianYear > solarTermLastYear)
        return {};
    return QDate(gregorianYear, solarTermMonth(term), solarTermYears[gregorianYear - solarTermFirstYear].days[term - 1]);
}
