#include "holidays/alternativecalendars.h"

#include <QCoreApplication>

#include <QtGlobal>

namespace {

// Days from the Hebrew epoch to the molad of Tishrei of the year, moved on one day when
// the molad falls on a day 1 Tishrei may not take. 13753 × months leaves 32 bits from
// about the year 13,000 on, which Gregorian dates before 10000 already reach.
qint64 hebrewElapsedDays(qint64 year)
{
    const qint64 months = (235 * year - 234) / 19;
    const qint64 parts = 12084 + 13753 * months;
    const qint64 day = 29 * months + parts / 25920;
    return (3 * (day + 1)) % 7 < 3 ? day + 1 : day;
}

qint64 newYearDelay(qint64 year)
{
    const qint64 elapsed = hebrewElapsedDays(year);
    if (hebrewElapsedDays(year + 1) - elapsed == 356)
        return 2;
    if (elapsed - hebrewElapsedDays(year - 1) == 382)
        return 1;
    return 0;
}

qint64 newYearJulianDay(qint64 year)
{
    return 347998 + hebrewElapsedDays(year) + newYearDelay(year);
}

int monthLength(qint64 yearLength, bool leap, int month)
{
    switch (month) {
    case 1:
        return 30;
    case 2:
        return yearLength == 355 || yearLength == 385 ? 30 : 29;
    case 3:
        return yearLength == 353 || yearLength == 383 ? 29 : 30;
    case 4:
        return 29;
    case 5:
        return 30;
    default:
        break;
    }
    if (leap) {
        if (month == 6)
            return 30;
        if (month == 7)
            return 29;
        return month % 2 == 0 ? 30 : 29;
    }
    if (month == 6)
        return 29;
    return month % 2 == 1 ? 30 : 29;
}

} // namespace

int gregorianToJulianDay(int year, int month, int day)
{
    const qint64 a = (14 - month) / 12;
    const qint64 y = qint64(year) + 4800 - a;
    const qint64 m = month + 12 * a - 3;
    return int(day + (153 * m + 2) / 5 + 365 * y + y / 4 - y / 100 + y / 400 - 32045);
}

void julianDayToGregorian(int julianDay, int &year, int &month, int &day)
{
    qint64 l = qint64(julianDay) + 68569;
    const qint64 n = 4 * l / 146097;
    l = l - (146097 * n + 3) / 4;
    const qint64 i = 4000 * (l + 1) / 1461001;
    l = l - 1461 * i / 4 + 31;
    const qint64 j = 80 * l / 2447;
    day = int(l - 2447 * j / 80);
    l = j / 11;
    month = int(j + 2 - 12 * l);
    year = int(100 * (n - 49) + i + l);
}

qint64 julianCalendarToJulianDay(qint64 year, int month, int day)
{
    const int a = (14 - month) / 12;
    const qint64 y = year + 4800 - a;
    const int m = month + 12 * a - 3;
    // Floor division, so that years before -4800 still count their leap days.
    const qint64 leapDays = y >= 0 ? y / 4 : -((-y + 3) / 4);
    return day + (153 * m + 2) / 5 + 365 * y + leapDays - 32083;
}

bool isHebrewLeapYear(int hebrewYear)
{
    return (7 * qint64(hebrewYear) + 1) % 19 < 7;
}

int hebrewNewYearDelay(int hebrewYear)
{
    return int(newYearDelay(hebrewYear));
}

int hebrewNewYearJulianDay(int hebrewYear)
{
    return int(newYearJulianDay(hebrewYear));
}

int hebrewYearLength(int hebrewYear)
{
    return int(newYearJulianDay(qint64(hebrewYear) + 1) - newYearJulianDay(hebrewYear));
}

int hebrewMonthLength(int hebrewYear, int month)
{
    return monthLength(hebrewYearLength(hebrewYear), isHebrewLeapYear(hebrewYear), month);
}

void julianDayToHebrew(int julianDay, int &year, int &month, int &day)
{
    qint64 y = 1 + qint64((julianDay - 347997.0) / 365.25);
    while (julianDay >= newYearJulianDay(y + 1))
        ++y;
    while (julianDay < newYearJulianDay(y))
        --y;
    const qint64 start = newYearJulianDay(y);
    const qint64 length = newYearJulianDay(y + 1) - start;
    const bool leap = (7 * y + 1) % 19 < 7;
    int d = int(julianDay - start + 1);
    int m = 1;
    while (monthLength(length, leap, m) < d) {
        d -= monthLength(length, leap, m);
        ++m;
    }
    year = int(y);
    month = m;
    day = d;
}

// The month names are marked for the catalogues here and shown in the interface
// language: Hebrew and Arabic script, or the transliteration that language uses.
QString hebrewMonthName(int month, bool leapYear)
{
    static const char *const leapNames[] = {
        QT_TRANSLATE_NOOP("AlternativeCalendars", "Tishrei"), QT_TRANSLATE_NOOP("AlternativeCalendars", "Cheshvan"),
        QT_TRANSLATE_NOOP("AlternativeCalendars", "Kislev"),  QT_TRANSLATE_NOOP("AlternativeCalendars", "Tevet"),
        QT_TRANSLATE_NOOP("AlternativeCalendars", "Shevat"),  QT_TRANSLATE_NOOP("AlternativeCalendars", "Adar I"),
        QT_TRANSLATE_NOOP("AlternativeCalendars", "Adar II"), QT_TRANSLATE_NOOP("AlternativeCalendars", "Nisan"),
        QT_TRANSLATE_NOOP("AlternativeCalendars", "Iyar"),    QT_TRANSLATE_NOOP("AlternativeCalendars", "Sivan"),
        QT_TRANSLATE_NOOP("AlternativeCalendars", "Tammuz"),  QT_TRANSLATE_NOOP("AlternativeCalendars", "Av"),
        QT_TRANSLATE_NOOP("AlternativeCalendars", "Elul")};
    static const char *const commonNames[] = {
        QT_TRANSLATE_NOOP("AlternativeCalendars", "Tishrei"), QT_TRANSLATE_NOOP("AlternativeCalendars", "Cheshvan"),
        QT_TRANSLATE_NOOP("AlternativeCalendars", "Kislev"),  QT_TRANSLATE_NOOP("AlternativeCalendars", "Tevet"),
        QT_TRANSLATE_NOOP("AlternativeCalendars", "Shevat"),  QT_TRANSLATE_NOOP("AlternativeCalendars", "Adar"),
        QT_TRANSLATE_NOOP("AlternativeCalendars", "Nisan"),   QT_TRANSLATE_NOOP("AlternativeCalendars", "Iyar"),
        QT_TRANSLATE_NOOP("AlternativeCalendars", "Sivan"),   QT_TRANSLATE_NOOP("AlternativeCalendars", "Tammuz"),
        QT_TRANSLATE_NOOP("AlternativeCalendars", "Av"),      QT_TRANSLATE_NOOP("AlternativeCalendars", "Elul")};
    if (leapYear)
        return month >= 1 && month <= 13 ? QCoreApplication::translate("AlternativeCalendars", leapNames[month - 1])
                                         : QStringLiteral("?");
    return month >= 1 && month <= 12 ? QCoreApplication::translate("AlternativeCalendars", commonNames[month - 1])
                                     : QStringLiteral("?");
}

void julianDayToIslamic(int julianDay, int &year, int &month, int &day)
{
    qint64 l = qint64(julianDay) - 1937808;
    const qint64 n = (l - 1) / 10631;
    l = l - 10631 * n + 354;
    const qint64 j = ((10985 - l) / 5316) * ((50 * l) / 17719) + (l / 5670) * ((43 * l) / 15238);
    l = l - ((30 - j) / 15) * ((17719 * j) / 50) - (j / 16) * ((15238 * j) / 43) + 29;
    const qint64 m = (24 * l) / 709;
    day = int(l - (709 * m) / 24);
    month = int(m);
    year = int(30 * n + j - 30);
}

QString islamicMonthName(int month)
{
    static const char *const names[] = {
        QT_TRANSLATE_NOOP("AlternativeCalendars", "Muharram"),      QT_TRANSLATE_NOOP("AlternativeCalendars", "Safar"),
        QT_TRANSLATE_NOOP("AlternativeCalendars", "Rabi al-Awwal"), QT_TRANSLATE_NOOP("AlternativeCalendars", "Rabi al-Thani"),
        QT_TRANSLATE_NOOP("AlternativeCalendars", "Jumada al-Ula"), QT_TRANSLATE_NOOP("AlternativeCalendars", "Jumada al-Thani"),
        QT_TRANSLATE_NOOP("AlternativeCalendars", "Rajab"),         QT_TRANSLATE_NOOP("AlternativeCalendars", "Sha'ban"),
        QT_TRANSLATE_NOOP("AlternativeCalendars", "Ramadan"),       QT_TRANSLATE_NOOP("AlternativeCalendars", "Shawwal"),
        QT_TRANSLATE_NOOP("AlternativeCalendars", "Dhu al-Qi'dah"), QT_TRANSLATE_NOOP("AlternativeCalendars", "Dhu al-Hijjah")};
    return month >= 1 && month <= 12 ? QCoreApplication::translate("AlternativeCalendars", names[month - 1])
                                     : QStringLiteral("?");
}

QString japaneseEraText(const QDate &date)
{
    struct Era
    {
        int year, month, day;
        const char *name;
    };
    static const Era eras[] = {
        {2019, 5, 1, "令和"}, {1989, 1, 8, "平成"}, {1926, 12, 25, "昭和"}, {1912, 7, 30, "大正"}, {1868, 9, 8, "明治"},
    };
    for (const Era &era : eras) {
        if (date < QDate(era.year, era.month, era.day))
            continue;
        const int eraYear = date.year() - era.year + 1;
        const QString name = QString::fromUtf8(era.name);
        return eraYear == 1 ? name + QString::fromUtf8("元年") : name + QString::number(eraYear) + QString::fromUtf8("年");
    }
    return QStringLiteral("0") + QString::fromUtf8("年");
}
