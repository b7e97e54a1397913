#include "holidays/chineselunartable.h"
#include "holidays/holidaycalendars.h"

#include <QTest>

class TestHolidayCalendars : public QObject
{
    Q_OBJECT
private slots:
    void monthWords_data();
    void monthWords();
    void hebrewDays_data();
    void hebrewDays();
    void hijriDays_data();
    void hijriDays();
    void chineseDays_data();
    void chineseDays();
    void lunarTableMatchesThePublishedNewYears_data();
    void lunarTableMatchesThePublishedNewYears();
    void lunarTableIsWhole();
};

void TestHolidayCalendars::monthWords_data()
{
    QTest::addColumn<bool>("hebrew");
    QTest::addColumn<QString>("word");
    QTest::addColumn<int>("number");
    QTest::newRow("nisan") << true << "nisan" << 8;
    QTest::newRow("NISAN") << true << "NISAN" << 8;
    QTest::newRow("Nisan") << true << "Nisan" << 8;
    QTest::newRow("adari is plain Adar") << true << "adari" << 6;
    QTest::newRow("adarii") << true << "adarii" << 7;
    QTest::newRow("elul") << true << "elul" << 13;
    QTest::newRow("unknown Hebrew word") << true << "nissan" << 0;
    QTest::newRow("hyphenated Hijri word") << false << "rabi-al-awwal" << 3;
    QTest::newRow("Dhul-Hijjah") << false << "Dhul-Hijjah" << 12;
    QTest::newRow("part of a Hijri word") << false << "rabi" << 0;
    QTest::newRow("empty") << false << "" << 0;
}

void TestHolidayCalendars::monthWords()
{
    QFETCH(bool, hebrew);
    QFETCH(QString, word);
    QFETCH(int, number);
    QCOMPARE(hebrew ? hebrewMonthNumber(word) : hijriMonthNumber(word), number);
}

// Rows: day, month (leap-year numbering), Gregorian year, expected date (invalid: none).
void TestHolidayCalendars::hebrewDays_data()
{
    QTest::addColumn<int>("day");
    QTest::addColumn<int>("month");
    QTest::addColumn<int>("year");
    QTest::addColumn<QDate>("date");
    QTest::newRow("1 Tishrei 5786") << 1 << 1 << 2025 << QDate(2025, 9, 23);
    QTest::newRow("15 Nisan 5785") << 15 << 8 << 2025 << QDate(2025, 4, 13);
    QTest::newRow("25 Kislev 5785") << 25 << 3 << 2024 << QDate(2024, 12, 26);
    QTest::newRow("Adar in a leap year is Adar II") << 14 << 6 << 2024 << QDate(2024, 3, 24);
    QTest::newRow("Adar II in a leap year") << 14 << 7 << 2024 << QDate(2024, 3, 24);
    QTest::newRow("Adar in a common year") << 14 << 6 << 2025 << QDate(2025, 3, 14);
    QTest::newRow("Adar II in a common year") << 14 << 7 << 2025 << QDate(2025, 3, 14);
    QTest::newRow("Tevet twice in a year: December") << 10 << 4 << 2025 << QDate(2025, 12, 30);
    QTest::newRow("Tevet not in the year: year before") << 10 << 4 << 2024 << QDate(2023, 12, 22);
    QTest::newRow("30 Cheshvan of 29 days runs on") << 30 << 2 << 2025 << QDate(2025, 11, 21);
    QTest::newRow("1 Kislev 5786") << 1 << 3 << 2025 << QDate(2025, 11, 21);
    QTest::newRow("30 Cheshvan of 30 days") << 30 << 2 << 2024 << QDate(2024, 12, 1);
    QTest::newRow("Elul is the 12th month of a common year") << 1 << 13 << 2025 << QDate(2025, 8, 25);
    QTest::newRow("day 31") << 31 << 8 << 2025 << QDate();
    QTest::newRow("month 14") << 1 << 14 << 2025 << QDate();
    QTest::newRow("huge day") << 2147483647 << 8 << 2025 << QDate();
    QTest::newRow("Tishrei of 9999") << 1 << 1 << 9999 << QDate(9999, 11, 4);
    QTest::newRow("Gregorian year at the int limit") << 1 << 1 << 2147483647 << QDate();
    QTest::newRow("Gregorian year before the Hebrew epoch") << 1 << 1 << -5000 << QDate();
}

void TestHolidayCalendars::hebrewDays()
{
    QFETCH(int, day);
    QFETCH(int, month);
    QFETCH(int, year);
    QFETCH(QDate, date);
    QCOMPARE(hebrewDateInGregorianYear(day, month, year), date);
}

void TestHolidayCalendars::hijriDays_data()
{
    QTest::addColumn<int>("day");
    QTest::addColumn<int>("month");
    QTest::addColumn<int>("year");
    QTest::addColumn<QDate>("date");
    QTest::newRow("1 Muharram 1447") << 1 << 1 << 2025 << QDate(2025, 6, 27);
    QTest::newRow("1 Shawwal 1446") << 1 << 10 << 2025 << QDate(2025, 3, 31);
    QTest::newRow("1 Shawwal 1447") << 1 << 10 << 2026 << QDate(2026, 3, 20);
    QTest::newRow("10 Dhul-Hijjah 1446") << 10 << 12 << 2025 << QDate(2025, 6, 7);
    QTest::newRow("30 Ramadan") << 30 << 9 << 2025 << QDate(2025, 3, 30);
    QTest::newRow("30 Dhul-Hijjah is 1 Muharram") << 30 << 12 << 2025 << QDate(2025, 6, 27);
    QTest::newRow("day 31") << 31 << 1 << 2025 << QDate();
    QTest::newRow("month 13") << 1 << 13 << 2025 << QDate();
    QTest::newRow("first row wins over the second") << 17 << 5 << 2021 << QDate(2021, 1, 1);
    QTest::newRow("2020 takes December from the first row") << 10 << 5 << 2020 << QDate(2020, 12, 25);
    QTest::newRow("no row in 2020: tabular") << 1 << 10 << 2020 << QDate(2020, 5, 24);
    QTest::newRow("before the table") << 1 << 1 << 2019 << QDate(2019, 9, 1);
    QTest::newRow("after the table") << 1 << 1 << 2041 << QDate(2041, 1, 4);
    QTest::newRow("Shawwal after the table") << 1 << 10 << 2041 << QDate(2041, 9, 27);
    QTest::newRow("Rabi al-Awwal 2050") << 12 << 3 << 2050 << QDate(2050, 11, 27);
    QTest::newRow("last row") << 1 << 1 << 2040 << QDate(2040, 1, 15);
    QTest::newRow("twice in a year: the earlier") << 1 << 1 << 2008 << QDate(2008, 1, 10);
    QTest::newRow("Gregorian year at the int limit") << 1 << 1 << 2147483647 << QDate();
}

void TestHolidayCalendars::hijriDays()
{
    QFETCH(int, day);
    QFETCH(int, month);
    QFETCH(int, year);
    QFETCH(QDate, date);
    QCOMPARE(hijriDateInGregorianYear(day, month, year), date);
}

// Rows: month, day, Gregorian year, expected date.
void TestHolidayCalendars::chineseDays_data()
{
    QTest::addColumn<int>("month");
    QTest::addColumn<int>("day");
    QTest::addColumn<int>("year");
    QTest::addColumn<QDate>("date");
    QTest::newRow("New Year 2025") << 1 << 1 << 2025 << QDate(2025, 1, 29);
    QTest::newRow("New Year 2026") << 1 << 1 << 2026 << QDate(2026, 2, 17);
    QTest::newRow("Lantern Festival 2026") << 1 << 15 << 2026 << QDate(2026, 3, 3);
    QTest::newRow("New Year 2019") << 1 << 1 << 2019 << QDate(2019, 2, 5);
    QTest::newRow("New Year 2051") << 1 << 1 << 2051 << QDate(2051, 2, 11);
    QTest::newRow("first New Year of the table") << 1 << 1 << 1900 << QDate(1900, 1, 31);
    QTest::newRow("last New Year of the table") << 1 << 1 << 2100 << QDate(2100, 2, 9);
    QTest::newRow("before the table") << 1 << 1 << 1899 << QDate();
    QTest::newRow("after the table") << 1 << 1 << 2101 << QDate();
    QTest::newRow("Qixi 1987, after leap month 6") << 7 << 7 << 1987 << QDate(1987, 8, 30);
    QTest::newRow("Dragon Boat 1922, before leap month 5") << 5 << 5 << 1922 << QDate(1922, 5, 31);
    QTest::newRow("month 6 of 1922 follows its leap month") << 6 << 1 << 1922 << QDate(1922, 7, 24);
    QTest::newRow("Dragon Boat 2023, after leap month 2") << 5 << 5 << 2023 << QDate(2023, 6, 22);
    QTest::newRow("Dragon Boat 2026") << 5 << 5 << 2026 << QDate(2026, 6, 19);
    QTest::newRow("Mid-Autumn 2023") << 8 << 15 << 2023 << QDate(2023, 9, 29);
    QTest::newRow("Mid-Autumn 2024") << 8 << 15 << 2024 << QDate(2024, 9, 17);
    QTest::newRow("Mid-Autumn 2025, after leap month 6") << 8 << 15 << 2025 << QDate(2025, 10, 6);
    QTest::newRow("regular month 6, before its leap month") << 6 << 1 << 2025 << QDate(2025, 6, 25);
    QTest::newRow("month 7 follows the leap month") << 7 << 1 << 2025 << QDate(2025, 8, 23);
    QTest::newRow("eve of New Year 2025") << 12 << 30 << 2025 << QDate(2025, 1, 28);
    QTest::newRow("eve of New Year 2026") << 12 << 30 << 2026 << QDate(2026, 2, 16);
    QTest::newRow("eve in 2020") << 12 << 30 << 2020 << QDate(2020, 1, 24);
    QTest::newRow("eve in 1900 has no lunar year before") << 12 << 30 << 1900 << QDate();
    QTest::newRow("eve in 2050") << 12 << 30 << 2050 << QDate(2050, 1, 22);
    QTest::newRow("month 12 of the lunar year before") << 12 << 8 << 2025 << QDate(2025, 1, 7);
    QTest::newRow("lunar year before, after leap month 11") << 11 << 22 << 2034 << QDate(2033, 12, 13);
    QTest::newRow("day 30 of a 29-day month is its last day") << 2 << 30 << 2026 << QDate(2026, 4, 16);
    QTest::newRow("day 30 of a 30-day month") << 9 << 30 << 2021 << QDate(2021, 11, 4);
    QTest::newRow("first of the next month") << 3 << 1 << 2026 << QDate(2026, 4, 17);
    QTest::newRow("day 31") << 1 << 31 << 2026 << QDate();
    QTest::newRow("month 13") << 13 << 1 << 2026 << QDate();
    QTest::newRow("huge month") << 2000000000 << 1 << 2026 << QDate();
}

void TestHolidayCalendars::chineseDays()
{
    QFETCH(int, month);
    QFETCH(int, day);
    QFETCH(int, year);
    QFETCH(QDate, date);
    QCOMPARE(chineseDateInGregorianYear(month, day, year), date);
}

void TestHolidayCalendars::lunarTableMatchesThePublishedNewYears_data()
{
    QTest::addColumn<QDate>("newYear");
    const int published[][2] = {
        {1, 25}, {2, 12}, {2, 1},  {1, 22}, {2, 10}, {1, 29}, {2, 17}, {2, 6},  {1, 26}, {2, 13}, {2, 3},
        {1, 23}, {2, 11}, {1, 31}, {2, 19}, {2, 8},  {1, 28}, {2, 15}, {2, 4},  {1, 24}, {2, 12}, {2, 1},
        {1, 22}, {2, 10}, {1, 30}, {2, 17}, {2, 6},  {1, 26}, {2, 14}, {2, 2},  {1, 23},
    };
    int year = 2020;
    for (const auto &md : published) {
        QTest::newRow(qPrintable(QString::number(year))) << QDate(year, md[0], md[1]);
        ++year;
    }
    // The ends of the table, and years where ICU's own astronomy misses the published day.
    for (const QDate &d : {QDate(1900, 1, 31), QDate(1901, 2, 19), QDate(1917, 1, 23), QDate(1922, 1, 28),
                           QDate(1950, 2, 17), QDate(1954, 2, 3), QDate(1987, 1, 29), QDate(1999, 2, 16),
                           QDate(2000, 2, 5), QDate(2019, 2, 5), QDate(2051, 2, 11), QDate(2057, 2, 4),
                           QDate(2070, 2, 11), QDate(2099, 1, 21), QDate(2100, 2, 9)})
        QTest::newRow(qPrintable(QString::number(d.year()))) << d;
}

void TestHolidayCalendars::lunarTableIsWhole()
{
    for (int index = 0; index < chineseLunarYearCount; ++index) {
        const ChineseLunarYear &lunar = chineseLunarYears[index];
        QCOMPARE(lunar.year, short(chineseFirstLunarYear + index));
        QVERIFY(lunar.leapMonth >= 0 && lunar.leapMonth <= 12);
        QCOMPARE(lunar.monthStarts[0], 0);
        for (int i = 1; i <= lunar.monthCount(); ++i) {
            const int length = lunar.monthStarts[i] - lunar.monthStarts[i - 1];
            QVERIFY2(length == 29 || length == 30,
                     qPrintable(QStringLiteral("%1: month %2 has %3 days").arg(lunar.year).arg(i).arg(length)));
        }
        // The months end exactly where the next lunar year begins.
        const QDate end = QDate(lunar.year, lunar.newYearMonth, lunar.newYearDay).addDays(lunar.length());
        if (index + 1 < chineseLunarYearCount) {
            const ChineseLunarYear &next = chineseLunarYears[index + 1];
            QCOMPARE(end, QDate(next.year, next.newYearMonth, next.newYearDay));
        } else {
            QCOMPARE(end, QDate(2101, 1, 29));
        }
    }
}

void TestHolidayCalendars::lunarTableMatchesThePublishedNewYears()
{
    QFETCH(QDate, newYear);
    const ChineseLunarYear &lunar = chineseLunarYears[newYear.year() - chineseFirstLunarYear];
    QCOMPARE(QDate(lunar.year, lunar.newYearMonth, lunar.newYearDay), newYear);
    QCOMPARE(chineseDateInGregorianYear(1, 1, newYear.year()), newYear);
}

QTEST_APPLESS_MAIN(TestHolidayCalendars)
#include "tst_holidaycalendars.moc"
