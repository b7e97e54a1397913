/*
 * Checks conversions between Julian day numbers and the Gregorian, Hebrew and Islamic calendars,
 * along with month names and Japanese era years. The Julian day is the common currency: a QDate
 * gives the number, the Hebrew and Islamic functions turn it into year, month and day, and Hebrew
 * new years come back as such numbers. Rows pair known dates with their results, chosen around
 * leap years, era changes and the far end of the range.
 */
#include "holidays/alternativecalendars.h"

#include <QTest>

class TestAlternativeCalendars : public QObject
{
    Q_OBJECT
private slots:
    void julianDays_data();
    void julianDays();
    void hebrewAndIslamicDates_data();
    void hebrewAndIslamicDates();
    void hebrewYears_data();
    void hebrewYears();
    void hebrewArithmeticReachesTheYear9999();
    void monthNames_data();
    void monthNames();
    void japaneseEras_data();
    void japaneseEras();
};

void TestAlternativeCalendars::julianDays_data()
{
    QTest::addColumn<int>("julianDay");
    QTest::addColumn<QDate>("date");
    QTest::newRow("2000-01-01") << 2451545 << QDate(2000, 1, 1);
    QTest::newRow("Hijri epoch, proleptic Gregorian") << 1948440 << QDate(622, 7, 19);
    QTest::newRow("leap day") << 2460370 << QDate(2024, 2, 29);
    QTest::newRow("9999-12-31") << 5373484 << QDate(9999, 12, 31);
}

void TestAlternativeCalendars::julianDays()
{
    QFETCH(int, julianDay);
    QFETCH(QDate, date);
    QCOMPARE(gregorianToJulianDay(date.year(), date.month(), date.day()), julianDay);
    int y = 0, m = 0, d = 0;
    julianDayToGregorian(julianDay, y, m, d);
    QCOMPARE(QDate(y, m, d), date);
    // QDate counts days the same way. The other tests rely on this when they pass toJulianDay
    // results to the converters and feed new-year numbers to fromJulianDay.
    QCOMPARE(qint64(julianDay), date.toJulianDay());
}

void TestAlternativeCalendars::hebrewAndIslamicDates_data()
{
    QTest::addColumn<QDate>("date");
    QTest::addColumn<QList<int>>("hebrew");  // year, month place, day
    QTest::addColumn<QList<int>>("islamic"); // year, month, day (tabular)
    QTest::newRow("2000-01-01") << QDate(2000, 1, 1) << QList<int>{5760, 4, 23} << QList<int>{1420, 9, 24};
    QTest::newRow("Rosh Hashanah 5784") << QDate(2023, 9, 16) << QList<int>{5784, 1, 1} << QList<int>{1445, 3, 1};
    QTest::newRow("Adar I of a leap year") << QDate(2024, 3, 5) << QList<int>{5784, 6, 25} << QList<int>{1445, 8, 24};
    QTest::newRow("Adar of a common year") << QDate(2025, 3, 1) << QList<int>{5785, 6, 1} << QList<int>{1446, 9, 1};
    QTest::newRow("2 Nisan 5786, 1 Shawwal 1447") << QDate(2026, 3, 20) << QList<int>{5786, 7, 2}
                                                  << QList<int>{1447, 10, 1};
}

void TestAlternativeCalendars::hebrewAndIslamicDates()
{
    QFETCH(QDate, date);
    QFETCH(QList<int>, hebrew);
    QFETCH(QList<int>, islamic);
    const int jd = int(date.toJulianDay());
    int y = 0, m = 0, d = 0;
    julianDayToHebrew(jd, y, m, d);
    QCOMPARE((QList<int>{y, m, d}), hebrew);
    julianDayToIslamic(jd, y, m, d);
    QCOMPARE((QList<int>{y, m, d}), islamic);
}

void TestAlternativeCalendars::hebrewYears_data()
{
    QTest::addColumn<int>("year");
    QTest::addColumn<bool>("leap");
    QTest::addColumn<int>("length");
    QTest::addColumn<QDate>("newYear");
    // The length is the distance to the next row's new year. From 16 September 2023 to 3 October
    // 2024 is 366 + 17 = 383 days, and from there to 23 September 2025 is 365 - 10 = 355.
    QTest::newRow("5784") << 5784 << true << 383 << QDate(2023, 9, 16);
    QTest::newRow("5785") << 5785 << false << 355 << QDate(2024, 10, 3);
    QTest::newRow("5786") << 5786 << false << 354 << QDate(2025, 9, 23);
    QTest::newRow("5787") << 5787 << true << 385 << QDate(2026, 9, 12);
}

void TestAlternativeCalendars::hebrewYears()
{
    QFETCH(int, year);
    QFETCH(bool, leap);
    QFETCH(int, length);
    QFETCH(QDate, newYear);
    QCOMPARE(isHebrewLeapYear(year), leap);
    QCOMPARE(hebrewYearLength(year), length);
    QCOMPARE(QDate::fromJulianDay(hebrewNewYearJulianDay(year)), newYear);
    // A leap year has 13 months and a common one 12. Their lengths must add up to the year length,
    // or a day near the end of the year would fall outside the last month.
    int days = 0;
    for (int m = 1; m <= (leap ? 13 : 12); ++m)
        days += hebrewMonthLength(year, m);
    QCOMPARE(days, length);
}

void TestAlternativeCalendars::hebrewArithmeticReachesTheYear9999()
{
    // The molad products leave 32 bits in the Hebrew years that December 9999 reaches.
    const int jd = int(QDate(9999, 12, 31).toJulianDay());
    int y = 0, m = 0, d = 0;
    julianDayToHebrew(jd, y, m, d);
    // The year begins on 4 November 9999, so 31 December is its 58th day. Tishri takes 30 of them,
    // which leaves day 28 of month 2.
    QCOMPARE((QList<int>{y, m, d}), (QList<int>{13760, 2, 28}));
    QCOMPARE(QDate::fromJulianDay(hebrewNewYearJulianDay(13760)), QDate(9999, 11, 4));
    QCOMPARE(hebrewYearLength(13760), 354);
    julianDayToIslamic(jd, y, m, d);
    QCOMPARE((QList<int>{y, m, d}), (QList<int>{9666, 4, 2}));
}

void TestAlternativeCalendars::monthNames_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("expected");
    QTest::newRow("Adar I") << hebrewMonthName(6, true) << "Adar I";
    QTest::newRow("Adar") << hebrewMonthName(6, false) << "Adar";
    QTest::newRow("Elul of a leap year") << hebrewMonthName(13, true) << "Elul";
    // A place outside the year gives a question mark and no error. Whether 13 is valid depends on
    // the leap flag, as the row above shows.
    QTest::newRow("no 13th month in a common year") << hebrewMonthName(13, false) << "?";
    QTest::newRow("month 0") << hebrewMonthName(0, true) << "?";
    QTest::newRow("Sha'ban") << islamicMonthName(8) << "Sha'ban";
    QTest::newRow("Dhu al-Hijjah") << islamicMonthName(12) << "Dhu al-Hijjah";
    QTest::newRow("Islamic month 0") << islamicMonthName(0) << "?";
    QTest::newRow("Islamic month 13") << islamicMonthName(13) << "?";
}

void TestAlternativeCalendars::monthNames()
{
    QFETCH(QString, name);
    QFETCH(QString, expected);
    QCOMPARE(name, expected);
}

void TestAlternativeCalendars::japaneseEras_data()
{
    QTest::addColumn<QDate>("date");
    QTest::addColumn<QString>("text");
    // The year within an era is the calendar year minus the era's first year, plus 1: 2019 - 1989
    // + 1 = 31. The first year is written 元年 instead of with a 1.
    QTest::newRow("last day of Heisei") << QDate(2019, 4, 30) << QString::fromUtf8("平成31年");
    // Eras change on a day within the year, so the function needs the whole date: 2019 is Heisei
    // 31 until 30 April and Reiwa 1 from 1 May.
    QTest::newRow("first day of Reiwa") << QDate(2019, 5, 1) << QString::fromUtf8("令和元年");
    QTest::newRow("Reiwa 2") << QDate(2020, 1, 1) << QString::fromUtf8("令和2年");
    QTest::newRow("last day of Showa") << QDate(1989, 1, 7) << QString::fromUtf8("昭和64年");
    QTest::newRow("first day of Heisei") << QDate(1989, 1, 8) << QString::fromUtf8("平成元年");
    QTest::newRow("first day of Meiji") << QDate(1868, 9, 8) << QString::fromUtf8("明治元年");
    // A date before the earliest era has no era name and gives year 0.
    QTest::newRow("before Meiji") << QDate(1868, 9, 7) << QString::fromUtf8("0年");
}

void TestAlternativeCalendars::japaneseEras()
{
    QFETCH(QDate, date);
    QFETCH(QString, text);
    QCOMPARE(japaneseEraText(date), text);
}

// Nothing here needs an event loop or an application object, so none is created.
QTEST_APPLESS_MAIN(TestAlternativeCalendars)
#include "tst_alternativecalendars.moc"
