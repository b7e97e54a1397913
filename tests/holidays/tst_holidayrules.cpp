#include "holidays/holidayengine.h"

#include <QElapsedTimer>
#include <QTest>

class TestHolidayRules : public QObject
{
    Q_OBJECT
private slots:
    void evaluate_data();
    void evaluate();
    void hostileRulesGiveNoDateAtOnce_data();
    void hostileRulesGiveNoDateAtOnce();
};

void TestHolidayRules::evaluate_data()
{
    QTest::addColumn<QString>("rule");
    QTest::addColumn<int>("year");
    QTest::addColumn<QDate>("date"); // invalid: the rule gives no date that year

    // Fixed dates: a valid month and day settle the rule, even on a day the year lacks.
    QTest::newRow("12-25") << "12-25" << 2025 << QDate(2025, 12, 25);
    QTest::newRow("29 February, leap year") << "02-29" << 2024 << QDate(2024, 2, 29);
    QTest::newRow("29 February, common year") << "02-29" << 2025 << QDate();
    QTest::newRow("31 April") << "04-31" << 2024 << QDate();
    QTest::newRow("one-digit month") << "1-25" << 2025 << QDate();
    QTest::newRow("month 13") << "13-01" << 2025 << QDate();
    QTest::newRow("month 00") << "00-10" << 2025 << QDate();

    QTest::newRow("easter 2024") << "easter" << 2024 << QDate(2024, 3, 31);
    QTest::newRow("easter 2025") << "easter" << 2025 << QDate(2025, 4, 20);
    QTest::newRow("easter 2026") << "easter" << 2026 << QDate(2026, 4, 5);
    QTest::newRow("Good Friday") << "easter-2" << 2024 << QDate(2024, 3, 29);
    QTest::newRow("Easter Monday") << "easter+1" << 2025 << QDate(2025, 4, 21);
    QTest::newRow("Whit Sunday") << "easter+49" << 2024 << QDate(2024, 5, 19);
    QTest::newRow("letters after easter") << "eastern" << 2025 << QDate(2025, 4, 20);
    QTest::newRow("capitalised prefix") << "Easter" << 2025 << QDate();

    QTest::newRow("orthodox 2024") << "orthodox" << 2024 << QDate(2024, 5, 5);
    QTest::newRow("orthodox 2025, with the West") << "orthodox" << 2025 << QDate(2025, 4, 20);
    QTest::newRow("orthodox 2026") << "orthodox" << 2026 << QDate(2026, 4, 12);
    QTest::newRow("orthodox 2027") << "orthodox" << 2027 << QDate(2027, 5, 2);
    QTest::newRow("orthodox+1") << "orthodox+1" << 2025 << QDate(2025, 4, 21);
    QTest::newRow("orthodox 2100, 14 days on") << "orthodox" << 2100 << QDate(2100, 5, 2);

    // The engine gives the civil day; a Jewish feast begins at sunset the evening before.
    QTest::newRow("Rosh Hashanah 5787") << "hebrew-01-tishrei" << 2026 << QDate(2026, 9, 12);
    QTest::newRow("Yom Kippur 5787") << "hebrew-10-tishrei" << 2026 << QDate(2026, 9, 21);
    QTest::newRow("Pesach 5786") << "hebrew-15-nisan" << 2026 << QDate(2026, 4, 2);
    QTest::newRow("Hanukkah 5787") << "hebrew-25-kislev" << 2026 << QDate(2026, 12, 5);
    QTest::newRow("Purim 5786") << "hebrew-14-adar" << 2026 << QDate(2026, 3, 3);
    QTest::newRow("Purim 5784, Adar II") << "hebrew-14-adar" << 2024 << QDate(2024, 3, 24);
    QTest::newRow("Hebrew month in capitals") << "hebrew-15-NISAN" << 2025 << QDate(2025, 4, 13);
    QTest::newRow("capitalised Hebrew prefix") << "Hebrew-15-nisan" << 2025 << QDate();
    QTest::newRow("Hebrew rule of three parts") << "hebrew-15-nisan-x" << 2025 << QDate();
    QTest::newRow("Hebrew day 31") << "hebrew-31-nisan" << 2025 << QDate();
    QTest::newRow("Hebrew day 0") << "hebrew-0-nisan" << 2025 << QDate();
    QTest::newRow("Hebrew in 9999") << "hebrew-15-nisan" << 9999 << QDate(9999, 5, 25);

    QTest::newRow("Eid al-Fitr 1446") << "hijri-01-shawwal" << 2025 << QDate(2025, 3, 31);
    QTest::newRow("Eid al-Fitr 1447") << "hijri-01-shawwal" << 2026 << QDate(2026, 3, 20);
    QTest::newRow("Eid al-Adha 1447") << "hijri-10-dhul-hijjah" << 2026 << QDate(2026, 5, 27);
    QTest::newRow("hyphenated Hijri month") << "hijri-12-rabi-al-awwal" << 2050 << QDate(2050, 11, 27);
    QTest::newRow("doubled hyphen") << "hijri-12--rabi-al-awwal" << 2050 << QDate(2050, 11, 27);
    QTest::newRow("Hijri day 31") << "hijri-31-ramadan" << 2025 << QDate();
    QTest::newRow("unknown Hijri month") << "hijri-1-rabi" << 2025 << QDate();

    QTest::newRow("Chinese New Year 2026") << "chinese-01-01" << 2026 << QDate(2026, 2, 17);
    QTest::newRow("one-digit Chinese numbers") << "chinese-1-1" << 2026 << QDate(2026, 2, 17);
    QTest::newRow("Chinese New Year's Eve 2026") << "chinese-12-30" << 2026 << QDate(2026, 2, 16);
    QTest::newRow("Lantern Festival 2026") << "chinese-01-15" << 2026 << QDate(2026, 3, 3);
    QTest::newRow("Dragon Boat 2023") << "chinese-05-05" << 2023 << QDate(2023, 6, 22);
    QTest::newRow("Dragon Boat 2026") << "chinese-05-05" << 2026 << QDate(2026, 6, 19);
    QTest::newRow("Mid-Autumn 2023") << "chinese-08-15" << 2023 << QDate(2023, 9, 29);
    QTest::newRow("Mid-Autumn 2024") << "chinese-08-15" << 2024 << QDate(2024, 9, 17);
    QTest::newRow("Mid-Autumn 2025") << "chinese-08-15" << 2025 << QDate(2025, 10, 6);
    QTest::newRow("Chinese 1899") << "chinese-01-01" << 1899 << QDate();
    QTest::newRow("Chinese 2101") << "chinese-01-01" << 2101 << QDate();
    QTest::newRow("Chinese rule of three parts") << "chinese-01-01-01" << 2026 << QDate();

    QTest::newRow("Lakshmi Puja 2025") << "hindu-lakshmi-puja" << 2025 << QDate(2025, 10, 20);
    QTest::newRow("Hindu name in capitals") << "hindu-Lakshmi-Puja" << 2025 << QDate(2025, 10, 20);
    QTest::newRow("Holika Dahan 2025") << "hindu-holika-dahan" << 2025 << QDate(2025, 3, 13);
    QTest::newRow("Holi 2025") << "hindu-holi" << 2025 << QDate(2025, 3, 14);
    QTest::newRow("Dussehra 2024") << "hindu-dussehra" << 2024 << QDate(2024, 10, 12);
    QTest::newRow("Raksha Bandhan 2023") << "hindu-raksha-bandhan" << 2023 << QDate(2023, 8, 30);
    QTest::newRow("Maha Shivaratri 2024") << "hindu-maha-shivaratri" << 2024 << QDate(2024, 3, 8);
    QTest::newRow("Guru Nanak Jayanti 2023") << "hindu-guru-nanak-jayanti" << 2023 << QDate(2023, 11, 27);
    QTest::newRow("Hindu table's first year") << "hindu-holi" << 1900 << QDate(1900, 3, 16);
    QTest::newRow("Hindu table's last year") << "hindu-lakshmi-puja" << 2100 << QDate(2100, 11, 1);
    QTest::newRow("Hindu 1899") << "hindu-holi" << 1899 << QDate();
    QTest::newRow("Hindu 2101") << "hindu-lakshmi-puja" << 2101 << QDate();
    QTest::newRow("unknown Hindu festival") << "hindu-diwali" << 2025 << QDate();
    QTest::newRow("Hindu festival name and more") << "hindu-holi-1" << 2025 << QDate();
    QTest::newRow("Qingming 2025") << "solar-term-05" << 2025 << QDate(2025, 4, 4);
    QTest::newRow("Qingming 2026") << "solar-term-05" << 2026 << QDate(2026, 4, 5);
    QTest::newRow("one-digit solar term") << "solar-term-5" << 2026 << QDate(2026, 4, 5);
    QTest::newRow("Beginning of Spring 2025") << "solar-term-01" << 2025 << QDate(2025, 2, 3);
    QTest::newRow("Winter Solstice 2025") << "solar-term-22" << 2025 << QDate(2025, 12, 21);
    QTest::newRow("Major Cold is in January") << "solar-term-24" << 2025 << QDate(2025, 1, 20);
    QTest::newRow("solar term 0") << "solar-term-00" << 2025 << QDate();
    QTest::newRow("solar term 25") << "solar-term-25" << 2025 << QDate();
    QTest::newRow("solar term with a sign") << "solar-term-+5" << 2025 << QDate();
    QTest::newRow("solar term of three digits") << "solar-term-005" << 2025 << QDate();
    QTest::newRow("solar term 1899") << "solar-term-05" << 1899 << QDate();
    QTest::newRow("solar term 2101") << "solar-term-05" << 2101 << QDate();

    QTest::newRow("1st Monday") << "1st-mon-09" << 2025 << QDate(2025, 9, 1);
    QTest::newRow("last Monday") << "last-mon-05" << 2025 << QDate(2025, 5, 26);
    QTest::newRow("2nd Sunday") << "2nd-sun-05" << 2025 << QDate(2025, 5, 11);
    QTest::newRow("5th Saturday") << "5th-sat-03" << 2025 << QDate(2025, 3, 29);
    QTest::newRow("no 5th Monday in February") << "5th-mon-02" << 2025 << QDate();
    QTest::newRow("words in any case") << "2ND-Sun-05" << 2025 << QDate(2025, 5, 11);
    QTest::newRow("weekday word too long") << "1st-monday-09" << 2025 << QDate();
    QTest::newRow("ordinal outside the list") << "6th-mon-09" << 2025 << QDate();
    QTest::newRow("month 13 in a weekday rule") << "1st-mon-13" << 2025 << QDate();
    QTest::newRow("empty") << "" << 2025 << QDate();

    QTest::newRow("last Monday before") << "last-mon-before-05-25" << 2025 << QDate(2025, 5, 19);
    QTest::newRow("last Monday before a Monday") << "last-mon-before-05-25" << 2026 << QDate(2026, 5, 18);
    QTest::newRow("before 30 February") << "last-fri-before-02-30" << 2025 << QDate(2025, 2, 21);
    QTest::newRow("before, day 0") << "last-fri-before-02-00" << 2025 << QDate();

    QTest::newRow("Saturday in a range") << "sat-20-to-26-06" << 2025 << QDate(2025, 6, 21);
    QTest::newRow("range end is the day") << "tue-02-to-08-11" << 2022 << QDate(2022, 11, 8);
    QTest::newRow("range backwards") << "sat-26-to-20-06" << 2025 << QDate();
    QTest::newRow("range of days June lacks") << "sat-31-to-31-06" << 2025 << QDate();
    QTest::newRow("range in month 13") << "sat-1-to-7-13" << 2025 << QDate();
}

void TestHolidayRules::evaluate()
{
    QFETCH(QString, rule);
    QFETCH(int, year);
    QFETCH(QDate, date);
    const HolidayEngine engine;
    QCOMPARE(engine.evaluateHolidayRule(rule, year), date);
}

void TestHolidayRules::hostileRulesGiveNoDateAtOnce_data()
{
    QTest::addColumn<QString>("rule");
    QTest::addColumn<QDate>("date");
    QTest::newRow("range end far past any month") << "sat-40-to-2000000000-06" << QDate();
    QTest::newRow("huge Chinese month") << "chinese-2000000000-01" << QDate();
    QTest::newRow("huge Chinese day") << "chinese-01-2000000000" << QDate();
    QTest::newRow("huge Hebrew day") << "hebrew-2147483647-nisan" << QDate();
    QTest::newRow("huge Hijri day") << "hijri-2147483647-ramadan" << QDate();
    // A reference day past the month's end means its last day, 31 May 2025.
    QTest::newRow("huge day before") << "last-mon-before-05-2147483647" << QDate(2025, 5, 26);
}

void TestHolidayRules::hostileRulesGiveNoDateAtOnce()
{
    QFETCH(QString, rule);
    QFETCH(QDate, date);
    const HolidayEngine engine;
    QElapsedTimer timer;
    timer.start();
    const QDate got = engine.evaluateHolidayRule(rule, 2025);
    const qint64 ns = timer.nsecsElapsed();
    QCOMPARE(got, date);
    QVERIFY2(ns < 1000000, qPrintable(QStringLiteral("%1 ns").arg(ns)));
}

QTEST_APPLESS_MAIN(TestHolidayRules)
#include "tst_holidayrules.moc"
