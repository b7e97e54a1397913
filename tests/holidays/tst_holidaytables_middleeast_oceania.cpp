// The Middle East and Oceania holiday tables: what they register, in which order, and
// that their rules give the dates these countries keep.
#include "holidays/holidayengine.h"

#include <QTest>

namespace {

// Names the table under test; used both as a test data column and as a loop value.
enum class MiddleEastOceaniaRegion { MiddleEast, Oceania };

// One engine per region table, built once: the tables are data and never change.
const HolidayEngine &regionEngine(MiddleEastOceaniaRegion region)
{
    // Function-local statics are constructed on the first call, in order, so both engines exist
    // before the lambda below fills them. The lambda needs no capture, because static variables
    // can be used without one.
    static HolidayEngine middleEast, oceania;
    // The variable exists for its initialiser, which the language runs exactly once. Both tables
    // are registered on the first call, whichever region is asked for, so later calls cannot
    // double the rows.
    static const bool built = [] {
        middleEast.addMiddleEastHolidays();
        oceania.addOceaniaHolidays();
        return true;
    }();
    Q_UNUSED(built);
    // Handed out as const because the engines are shared between tests. A test that selects a
    // country or filters types must build its own engine, or its settings would leak into the
    // others.
    return region == MiddleEastOceaniaRegion::MiddleEast ? middleEast : oceania;
}

// Gives a row as country|name|type|rule, for example WS|Boxing Day|public|12-26. The expected
// texts in this file use the same field order, so a change here has to be made there too.
QString rowText(const HolidayRule &rule)
{
    return QStringList{rule.country, rule.name, rule.type, rule.rule}.join(QLatin1Char('|'));
}

// Turning rows into texts lets whole tables be compared as string lists, where a failure shows the
// differing row in readable form.
QStringList rowTexts(const QList<HolidayRule> &rules)
{
    QStringList texts;
    for (const HolidayRule &rule : rules)
        texts << rowText(rule);
    return texts;
}

// The countries in the order their rule rows were registered, each once.
QString countryBlocks(const QList<HolidayRule> &rules)
{
    // A code is added whenever it differs from the one before, not when it is new. Rows in the
    // order AE, BH, AE therefore give "AE BH AE", which makes a country split into two blocks
    // visible in the comparison.
    QStringList codes;
    for (const HolidayRule &rule : rules) {
        if (codes.isEmpty() || codes.last() != rule.country)
            codes << rule.country;
    }
    return codes.join(QLatin1Char(' '));
}

} // namespace

// Lets the enum be used as a test data column; it has to follow the namespace, as the macro
// belongs at global scope.
Q_DECLARE_METATYPE(MiddleEastOceaniaRegion)

class TestHolidayTablesMiddleEastOceania : public QObject
{
    Q_OBJECT

private slots:
    void regionSizesAndOrder_data();
    void regionSizesAndOrder();
    void countryRows_data();
    void countryRows();
    void israelHasTwoObservances();
    void everyRuleGivesItsDateEachYear();
    void publishedDates_data();
    void publishedDates();
    void rowsOfOneDateKeepTheirOrder_data();
    void rowsOfOneDateKeepTheirOrder();
    void builtInSetEndsWithTheseRegions();
};

void TestHolidayTablesMiddleEastOceania::regionSizesAndOrder_data()
{
    // The values streamed into a row must follow the order in which the columns are added here,
    // while the test fetches them by column name.
    QTest::addColumn<MiddleEastOceaniaRegion>("region");
    QTest::addColumn<int>("countries");
    QTest::addColumn<int>("rules");
    QTest::addColumn<QString>("blocks");
    QTest::addColumn<QString>("firstRule");
    QTest::addColumn<QString>("lastRule");

    // The 218 rules are the sum of the name lists in countryRows_data() for these 14 countries,
    // from 14 for AE to 16 for YE. Adding a holiday means changing both places, and the last rule
    // too if it is appended to Yemen.
    QTest::newRow("Middle East") << MiddleEastOceaniaRegion::MiddleEast << 14 << 218
                                 << QString("AE BH IL IQ IR JO KW LB OM PS QA SA SY YE")
                                 << QString("AE|New Year's Day|public|01-01")
                                 << QString("YE|Prophet's Birthday|public|hijri-12-rabi-al-awwal");
    // Kiribati and the Marshall Islands are registered before Micronesia.
    QTest::newRow("Oceania") << MiddleEastOceaniaRegion::Oceania << 14 << 144
                             << QString("AU FJ KI MH FM NR NZ PG PW SB TO TV VU WS")
                             << QString("AU|New Year's Day|public|01-01") << QString("WS|Boxing Day|public|12-26");
}

// Checks the outline of a region: number of countries and rules, order of the country blocks, and
// the two end rows. The names in between are left to countryRows().
void TestHolidayTablesMiddleEastOceania::regionSizesAndOrder()
{
    QFETCH(MiddleEastOceaniaRegion, region);
    QFETCH(int, countries);
    QFETCH(int, rules);
    QFETCH(QString, blocks);
    QFETCH(QString, firstRule);
    QFETCH(QString, lastRule);

    const HolidayEngine &engine = regionEngine(region);
    const QStringList codes = engine.countryCodes();
    QCOMPARE(codes.size(), countries);
    // Also protects first() and last() below, which need a list that is not empty; a wrong size
    // ends the test here.
    QCOMPARE(engine.rules().size(), rules);
    // Each country's rows stand together, and no country has rows without being registered.
    QCOMPARE(countryBlocks(engine.rules()), blocks);
    // A name equal to the code is taken to mean that no display name was registered, a reading
    // countryRows() relies on as well.
    for (const QString &code : codes)
        QVERIFY2(engine.countryName(code) != code, qPrintable(code));
    QCOMPARE(rowText(engine.rules().first()), firstRule);
    QCOMPARE(rowText(engine.rules().last()), lastRule);
}

// Each row holds a code, its display name and its holiday names joined by "; ". No holiday name
// may contain that separator, because the test splits the text at it. The order of the data rows
// themselves has no effect, as the test filters by code.
void TestHolidayTablesMiddleEastOceania::countryRows_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("displayName");
    QTest::addColumn<QString>("names");

    QTest::newRow("AE") << QString("AE") << QString("United Arab Emirates")
                       << QString(
        "New Year's Day; Isra and Mi'raj; Arafat (Eid al-Adha Eve); Eid al-Adha; "
        "Eid al-Adha (Day 2); Eid al-Adha (Day 3); Islamic New Year; Prophet's Birthday; "
        "Eid al-Fitr; Eid al-Fitr (Day 2); Eid al-Fitr (Day 3); Commemoration Day; National Day; "
        "National Day (Day 2)");
    QTest::newRow("BH") << QString("BH") << QString("Bahrain")
                       << QString(
        "New Year's Day; Labour Day; Eid al-Fitr; Eid al-Fitr (Day 2); Eid al-Fitr (Day 3); "
        "Arafat (Eid al-Adha Eve); Eid al-Adha; Eid al-Adha (Day 2); Eid al-Adha (Day 3); "
        "Islamic New Year; Ashura; Prophet's Birthday; National Day; National Day (Day 2)");
    // The last two names, Purim and Hanukkah, are this list's observances;
    // israelHasTwoObservances() checks their type, which this test does not look at.
    QTest::newRow("IL") << QString("IL") << QString("Israel")
                       << QString(
        "Rosh Hashanah (Day 1); Rosh Hashanah (Day 2); Yom Kippur; Sukkot; Shemini Atzeret; "
        "Passover (Day 1); Passover (Day 7); Yom HaAtzma'ut; Shavuot; Tisha B'Av; Purim; "
        "Hanukkah (Day 1)");
    QTest::newRow("IQ") << QString("IQ") << QString("Iraq")
                       << QString(
        "New Year's Day; Army Day; Nowruz; Labour Day; Liberation Day; Republic Day; "
        "National Day; Eid al-Fitr; Eid al-Fitr (Day 2); Eid al-Fitr (Day 3); Eid al-Adha; "
        "Eid al-Adha (Day 2); Eid al-Adha (Day 3); Islamic New Year; Ashura; Prophet's Birthday");
    QTest::newRow("IR") << QString("IR") << QString("Iran")
                       << QString(
        "Nowruz (Day 1); Nowruz (Day 2); Nowruz (Day 3); Nowruz (Day 4); Islamic Republic Day; "
        "Nature Day (Sizdah Bedar); Demise of Imam Khomeini; Khordad National Uprising; "
        "Revolution Day; Oil Nationalization Day; Tasua; Ashura; Arba'een; "
        "Demise of Prophet Muhammad and Martyrdom of Imam Hassan; Martyrdom of Imam Reza; "
        "Prophet's Birthday; Martyrdom of Fatimah; Birthday of Imam Ali; Isra and Mi'raj; "
        "Martyrdom of Imam Ali; Eid al-Fitr; Eid al-Fitr (Day 2); Martyrdom of Imam Sadiq; "
        "Eid al-Adha; Eid al-Ghadir");
    QTest::newRow("JO") << QString("JO") << QString("Jordan")
                       << QString(
        "New Year's Day; Isra and Mi'raj; Labour Day; Independence Day; Eid al-Fitr; "
        "Eid al-Fitr (Day 2); Eid al-Fitr (Day 3); Arafat Day; Eid al-Adha; Eid al-Adha (Day 2); "
        "Eid al-Adha (Day 3); Islamic New Year; Prophet's Birthday; Christmas Day; "
        "King's Birthday");
    QTest::newRow("KW") << QString("KW") << QString("Kuwait")
                       << QString(
        "New Year's Day; National Day; Liberation Day; Isra and Mi'raj; Arafat Day; Eid al-Adha; "
        "Eid al-Adha (Day 2); Eid al-Adha (Day 3); Islamic New Year; Prophet's Birthday; "
        "Eid al-Fitr; Eid al-Fitr (Day 2); Eid al-Fitr (Day 3)");
    // The suffixes (Western) and (Orthodox) keep the two Easter Sundays apart.
    // everyRuleGivesItsDateEachYear() counts by name within a country, so equal names would be
    // counted together.
    QTest::newRow("LB") << QString("LB") << QString("Lebanon")
                       << QString(
        "New Year's Day; Armenian Christmas; Saint Maron's Day; Labour Day; Martyrs' Day; "
        "Assumption of Mary; All Saints' Day; Independence Day; Christmas Day; Eid al-Fitr; "
        "Eid al-Fitr (Day 2); Eid al-Adha; Eid al-Adha (Day 2); Islamic New Year; Ashura; "
        "Prophet's Birthday; Easter Sunday (Western); Good Friday (Western); "
        "Easter Sunday (Orthodox)");
    QTest::newRow("OM") << QString("OM") << QString("Oman")
                       << QString(
        "New Year's Day; Isra and Mi'raj; Eid al-Fitr; Eid al-Fitr (Day 2); Eid al-Fitr (Day 3); "
        "Arafat Day; Eid al-Adha; Eid al-Adha (Day 2); Eid al-Adha (Day 3); Islamic New Year; "
        "Prophet's Birthday; National Day; National Day (Day 2)");
    QTest::newRow("PS") << QString("PS") << QString("Palestine")
                       << QString(
        "New Year's Day; Easter Sunday (Orthodox); Labour Day; Nakba Day; Isra and Mi'raj; "
        "Eid al-Fitr; Eid al-Fitr (Day 2); Eid al-Fitr (Day 3); Arafat Day; Eid al-Adha; "
        "Eid al-Adha (Day 2); Eid al-Adha (Day 3); Islamic New Year; Prophet's Birthday; "
        "Independence Day; Christmas Day");
    QTest::newRow("QA") << QString("QA") << QString("Qatar")
                       << QString(
        "New Year's Day; Isra and Mi'raj; Eid al-Fitr; Eid al-Fitr (Day 2); Eid al-Fitr (Day 3); "
        "Arafat Day; Eid al-Adha; Eid al-Adha (Day 2); Eid al-Adha (Day 3); Islamic New Year; "
        "Prophet's Birthday; National Day");
    // Here the first day of Eid al-Fitr carries "(Day 1)", unlike in the other lists. The
    // comparison is exact, so the spelling must not be levelled out in one place alone.
    QTest::newRow("SA") << QString("SA") << QString("Saudi Arabia")
                       << QString(
        "Founding Day; Isra and Mi'raj; Laylat al-Qadr; Eid al-Fitr (Day 1); "
        "Eid al-Fitr (Day 2); Eid al-Fitr (Day 3); Arafat (Eid al-Adha Eve); Eid al-Adha; "
        "Eid al-Adha (Day 2); Eid al-Adha (Day 3); Islamic New Year; Prophet's Birthday; "
        "National Day");
    QTest::newRow("SY") << QString("SY") << QString("Syria")
                       << QString(
        "New Year's Day; Revolution Day; Mothers' Day; Easter Sunday (Western); Good Friday; "
        "Easter Monday (Orthodox); Evacuation Day; Labour Day; Martyrs' Day; Isra and Mi'raj; "
        "Eid al-Fitr; Eid al-Fitr (Day 2); Eid al-Fitr (Day 3); Arafat Day; Eid al-Adha; "
        "Eid al-Adha (Day 2); Eid al-Adha (Day 3); Islamic New Year; Prophet's Birthday; "
        "Christmas Day");
    // The dates in the two Revolution Day names make them distinct. With one shared name, the
    // yearly count would find 2 occurrences for both rows and fail.
    QTest::newRow("YE") << QString("YE") << QString("Yemen")
                       << QString(
        "New Year's Day; Labour Day; Unity Day; Revolution Day (26 Sep); "
        "Revolution Day (14 Oct); Independence Day; Isra and Mi'raj; Eid al-Fitr; "
        "Eid al-Fitr (Day 2); Eid al-Fitr (Day 3); Arafat Day; Eid al-Adha; Eid al-Adha (Day 2); "
        "Eid al-Adha (Day 3); Islamic New Year; Prophet's Birthday");
    QTest::newRow("AU") << QString("AU") << QString("Australia")
                       << QString(
        "New Year's Day; Australia Day; Good Friday; Easter Saturday; Easter Sunday; "
        "Easter Monday; Anzac Day; Queen's Birthday; Christmas Day; Boxing Day");
    QTest::newRow("FJ") << QString("FJ") << QString("Fiji")
                       << QString(
        "New Year's Day; Good Friday; Holy Saturday; Easter Monday; National Sports Day; "
        "Fiji Day; Diwali; Christmas Day; Boxing Day");
    // FM stands before KI and MH in this data but is registered after them; that order is checked
    // by regionSizesAndOrder().
    QTest::newRow("FM") << QString("FM") << QString("Micronesia")
                       << QString(
        "New Year's Day; Federated States of Micronesia Day; Good Friday; Easter Sunday; "
        "Constitution Day; Liberation Day; United Nations Day; Thanksgiving Day; Christmas Day");
    QTest::newRow("KI") << QString("KI") << QString("Kiribati")
                       << QString(
        "New Year's Day; International Women's Day; Good Friday; Easter Saturday; Easter Monday; "
        "Kiribati Youth Day; Independence Day; Christmas Day; Boxing Day");
    QTest::newRow("MH") << QString("MH") << QString("Marshall Islands")
                       << QString(
        "New Year's Day; Nuclear Victims Remembrance Day; Good Friday; Constitution Day; "
        "Fishermen's Day; Dri-Jerbal Day; Manit Day; Compact Day; Christmas Day");
    QTest::newRow("NR") << QString("NR") << QString("Nauru")
                       << QString(
        "New Year's Day; Independence Day; God's Will Day; Good Friday; Easter Monday; "
        "Constitution Day; Angam Day; Christmas Day; Boxing Day");
    QTest::newRow("NZ") << QString("NZ") << QString("New Zealand")
                       << QString(
        "New Year's Day; Day after New Year's Day; Waitangi Day; Good Friday; Easter Monday; "
        "Anzac Day; King's Birthday; Matariki; Labour Day; Christmas Day; Boxing Day");
    // The order is that of registration, not of the calendar: Easter Monday comes before Good
    // Friday and Easter Saturday. Sorting such a list by date would break the test.
    QTest::newRow("PG") << QString("PG") << QString("Papua New Guinea")
                       << QString(
        "New Year's Day; Easter Monday; Good Friday; Easter Saturday; Queen's Birthday; "
        "Remembrance Day; Repentance Day; Independence Day; Milne Bay Day; Christmas Day; "
        "Boxing Day");
    QTest::newRow("PW") << QString("PW") << QString("Palau")
                       << QString(
        "New Year's Day; Youth Day; Senior Citizens Day; Constitution Day; Labour Day; "
        "United Nations Day; Independence Day; Thanksgiving Day; Christmas Day");
    QTest::newRow("SB") << QString("SB") << QString("Solomon Islands")
                       << QString(
        "New Year's Day; Good Friday; Easter Saturday; Easter Monday; Queen's Birthday; "
        "Independence Day; National Day of Thanksgiving; National Unity Day; Christmas Day; "
        "Boxing Day");
    // Tonga writes ANZAC Day in capitals, while Australia and New Zealand have Anzac Day; the
    // comparison is case-sensitive.
    QTest::newRow("TO") << QString("TO") << QString("Tonga")
                       << QString(
        "New Year's Day; Good Friday; Easter Saturday; Easter Monday; ANZAC Day; "
        "Crown Prince's Birthday; Emancipation Day; King's Birthday; Constitution Day; "
        "King George Tupou I Day; Christmas Day; Boxing Day");
    QTest::newRow("TV") << QString("TV") << QString("Tuvalu")
                       << QString(
        "New Year's Day; Commonwealth Day; Good Friday; Easter Saturday; Easter Monday; "
        "National Children's Day; Independence Day; Tuvalu Day; Christmas Day; Boxing Day");
    QTest::newRow("VU") << QString("VU") << QString("Vanuatu")
                       << QString(
        "New Year's Day; Father Walter Lini Day; Custom Chiefs' Day; Good Friday; Easter Monday; "
        "Labour Day; Ascension Day; Children's Day; Independence Day; Assumption Day; "
        "Constitution Day; Unity Day; Christmas Day; Family Day");
    QTest::newRow("WS") << QString("WS") << QString("Samoa")
                       << QString(
        "New Year's Day; Day after New Year's Day; Independence Day; Good Friday; "
        "Easter Saturday; Easter Monday; Mother's Day; Father's Day; "
        "Lotu a Tamaiti (White Sunday); Arbor Day; Christmas Day; Boxing Day");
}

// Names byte for byte, in registration order; the row count of each country follows.
void TestHolidayTablesMiddleEastOceania::countryRows()
{
    QFETCH(QString, code);
    QFETCH(QString, displayName);
    QFETCH(QString, names);

    // The region is found by asking the Middle East engine for a display name: getting the bare
    // code back means it does not know the country. This needs codes that belong to one region,
    // which holds for the two lists in regionSizesAndOrder_data(). A code known to neither goes to
    // Oceania and fails on the display name.
    const bool middleEast = regionEngine(MiddleEastOceaniaRegion::MiddleEast).countryName(code) != code;
    const HolidayEngine &engine = regionEngine(middleEast ? MiddleEastOceaniaRegion::MiddleEast : MiddleEastOceaniaRegion::Oceania);
    QCOMPARE(engine.countryName(code), displayName);
    QStringList actual;
    // Filtering keeps the registration order, so a missing, extra or swapped row makes the lists
    // differ.
    for (const HolidayRule &rule : engine.rules()) {
        if (rule.country == code)
            actual << rule.name;
    }
    QCOMPARE(actual, names.split(QLatin1String("; ")));
}

// Collects the rows of both regions that are not public, then checks on a real date that the type
// filter hides and shows them.
void TestHolidayTablesMiddleEastOceania::israelHasTwoObservances()
{
    // The second list catches a type other than public and observance, such as a misspelt one.
    // Whole rows are stored instead of counts, so that a failure names the culprit.
    QStringList observances, otherTypes;
    for (MiddleEastOceaniaRegion region : {MiddleEastOceaniaRegion::MiddleEast, MiddleEastOceaniaRegion::Oceania}) {
        for (const HolidayRule &rule : regionEngine(region).rules()) {
            if (rule.type == QLatin1String("observance"))
                observances << rowText(rule);
            else if (rule.type != QLatin1String("public"))
                otherTypes << rowText(rule);
        }
    }
    // Both regions are searched, so an observance added to another country fails here as well.
    // Purim stands first because it is registered first.
    QCOMPARE(observances,
             QStringList({"IL|Purim|observance|hebrew-14-adar", "IL|Hanukkah (Day 1)|observance|hebrew-25-kislev"}));
    QCOMPARE(otherTypes, QStringList());

    // Limited to public holidays, Israel's calendar leaves both out.
    HolidayEngine engine;
    // A separate engine, because the country and the type filter are set on it below.
    engine.addMiddleEastHolidays();
    engine.setCountry("IL");
    engine.setEnabledTypes({"public"});
    QCOMPARE(engine.holidaysOn(QDate(2025, 3, 14)), QStringList());
    // An empty filter admits the observances again. The date stays the same, so the difference
    // between the two results comes from the filter alone.
    engine.setEnabledTypes({});
    QCOMPARE(engine.holidaysOn(QDate(2025, 3, 14)), QStringList({"Purim"}));
}

// Every row gives exactly one date in every year, counted through each country's year
// tables, so a misspelt rule or an unknown month name shows. That holds for the Hijri
// rows too: a Hijri year is shorter than a Gregorian one, so each of its days falls in
// every Gregorian year at least once, and the engine places it once. The Hebrew feasts of
// these tables lie far enough from the turn of the year never to skip one.
void TestHolidayTablesMiddleEastOceania::everyRuleGivesItsDateEachYear()
{
    for (MiddleEastOceaniaRegion region : {MiddleEastOceaniaRegion::MiddleEast, MiddleEastOceaniaRegion::Oceania}) {
        // The settings change throughout the loops, so the shared engines cannot be used. One
        // engine serves all the countries of a region and is switched between them.
        HolidayEngine engine;
        region == MiddleEastOceaniaRegion::MiddleEast ? engine.addMiddleEastHolidays() : engine.addOceaniaHolidays();
        // With a filter for public holidays, Purim and Hanukkah would be counted 0 times in
        // Israel's tables and fail.
        engine.setEnabledTypes({});
        const QList<HolidayRule> rules = engine.rules();
        for (const QString &code : engine.countryCodes()) {
            engine.setCountry(code);
            // Both ends are included, which makes 31 years. With 218 + 144 = 362 rows in the two
            // regions, that comes to 11222 checks of one row in one year.
            for (int year = 2020; year <= 2050; ++year) {
                // Starts empty for each year and counts by name, which is all that links an
                // occurrence to its rule here. Names must therefore be unique within a country.
                QHash<QString, int> seen;
                const HolidayYearMap table = engine.holidaysOfYear(year);
                for (auto it = table.cbegin(); it != table.cend(); ++it) {
                    // Guards against a day near the turn of the year being listed under the wrong
                    // year, which counting by name alone would not notice.
                    QCOMPARE(it.key().year(), year);
                    for (const HolidayOccurrence &o : it.value())
                        ++seen[o.name];
                }
                for (const HolidayRule &rule : rules) {
                    if (rule.country != code)
                        continue;
                    // A name that never occurred yields 0, so a rule that gives no date fails just
                    // like one that gives two.
                    const int count = seen.value(rule.name);
                    // The text holds the row, the year and the count found, for example "WS|Boxing
                    // Day|public|12-26 2020 0". It is kept in a variable so that the pointer
                    // passed to the check stays valid.
                    const QByteArray what = QStringLiteral("%1 %2 %3").arg(rowText(rule)).arg(year).arg(count).toUtf8();
                    QVERIFY2(count == 1, what.constData());
                }
            }
        }
    }
}

// An entry is the month and day as MM-dd, one space, then the holiday name; the test cuts it at
// fixed positions. The lists are samples: a holiday left out of a row is not checked for that
// year.
void TestHolidayTablesMiddleEastOceania::publishedDates_data()
{
    QTest::addColumn<QString>("country");
    QTest::addColumn<int>("year");
    QTest::addColumn<QStringList>("dates");

    // Covers three kinds of date. Easter 2025 is 20 April, so Good Friday lies two days before it
    // and Easter Monday one day after; Anzac Day is fixed; the Queen's Birthday is a Monday, the
    // second of June.
    QTest::newRow("AU 2025") << QString("AU") << 2025
                             << QStringList{"01-26 Australia Day", "04-18 Good Friday", "04-19 Easter Saturday",
                                            "04-20 Easter Sunday",  "04-21 Easter Monday", "04-25 Anzac Day",
                                            "06-09 Queen's Birthday"};
    // 2 June is the first Monday of that month and 27 October the fourth Monday of its own, while
    // Matariki falls on a Friday.
    QTest::newRow("NZ 2025") << QString("NZ") << 2025
                             << QStringList{"02-06 Waitangi Day", "06-02 King's Birthday", "06-20 Matariki",
                                            "10-27 Labour Day"};
    // The dates hang together, which helps when adding another year. Passover's day 7 is six days
    // after day 1, and Shavuot comes 50 days after day 1 (2 April to 22 May). Counted from Rosh
    // Hashanah on 12 September, Yom Kippur is 9 days later, Sukkot 14 and Shemini Atzeret 21.
    QTest::newRow("IL 2026") << QString("IL") << 2026
                             << QStringList{"04-02 Passover (Day 1)",      "04-08 Passover (Day 7)",
                                            "04-22 Yom HaAtzma'ut",        "05-22 Shavuot",
                                            "09-12 Rosh Hashanah (Day 1)", "09-13 Rosh Hashanah (Day 2)",
                                            "09-21 Yom Kippur",            "09-26 Sukkot",
                                            "10-03 Shemini Atzeret"};
    // Purim keeps to Adar II in a leap year (2024) and to Adar otherwise.
    QTest::newRow("IL Purim 2024") << QString("IL") << 2024 << QStringList{"03-24 Purim"};
    QTest::newRow("IL Purim 2025") << QString("IL") << 2025 << QStringList{"03-14 Purim"};
    // Arafat must come out one day before Eid al-Adha, and the two fixed days show that they stay
    // put beside the Hijri ones.
    QTest::newRow("SA 2026") << QString("SA") << 2026
                             << QStringList{"02-22 Founding Day", "03-20 Eid al-Fitr (Day 1)",
                                            "05-26 Arafat (Eid al-Adha Eve)", "05-27 Eid al-Adha",
                                            "09-23 National Day"};
    // Palestine and Syria keep the Orthodox Easter.
    QTest::newRow("PS 2026") << QString("PS") << 2026 << QStringList{"04-12 Easter Sunday (Orthodox)"};
    // Easter 2026 is 5 April in the West and 12 April for the Orthodox. A Monday reckoned from the
    // wrong one would land on 6 April instead of 13 April.
    QTest::newRow("SY 2026") << QString("SY") << 2026
                             << QStringList{"04-05 Easter Sunday (Western)", "04-13 Easter Monday (Orthodox)"};
    // 12 October is the second Sunday of its month, and 28 November is a Friday.
    QTest::newRow("WS 2025") << QString("WS") << 2025
                             << QStringList{"10-12 Lotu a Tamaiti (White Sunday)", "11-28 Arbor Day"};
    QTest::newRow("FM 2025") << QString("FM") << 2025 << QStringList{"11-27 Thanksgiving Day"};
}

// Loads both regions into one engine and leaves the choice to setCountry(), so these rows also
// show that the other countries' rules do not get in the way.
void TestHolidayTablesMiddleEastOceania::publishedDates()
{
    QFETCH(QString, country);
    QFETCH(int, year);
    QFETCH(QStringList, dates);

    HolidayEngine engine;
    engine.addMiddleEastHolidays();
    engine.addOceaniaHolidays();
    engine.setCountry(country);
    engine.setEnabledTypes({});
    for (const QString &entry : dates) {
        // For "04-18 Good Friday" in 2025, the first five characters give "2025-04-18" and the
        // name starts at position 6, after the space. An entry without leading zeros would be cut
        // wrongly.
        const QDate date = QDate::fromString(QString::number(year) + QLatin1Char('-') + entry.left(5), "yyyy-MM-dd");
        // Asks whether the name is among the day's holidays, not whether it is the sole one, since
        // two may share a date. The message lists what the engine found instead.
        QVERIFY2(engine.holidaysOn(date).contains(entry.mid(6)),
                 qPrintable(entry + " has " + engine.holidaysOn(date).join(", ")));
    }
}

// Picks dates on which one country has two holidays, with the names in registration order, which
// is the order the engine must return.
void TestHolidayTablesMiddleEastOceania::rowsOfOneDateKeepTheirOrder_data()
{
    QTest::addColumn<QString>("country");
    QTest::addColumn<QDate>("date");
    QTest::addColumn<QStringList>("names");

    QTest::newRow("IR 03-20") << QString("IR") << QDate(2030, 3, 20)
                              << QStringList{"Nowruz (Day 1)", "Oil Nationalization Day"};
    // Repentance Day and Independence Day are registered between these two, so the pair must keep
    // its order even though the rows are not neighbours.
    QTest::newRow("PG 07-23") << QString("PG") << QDate(2025, 7, 23)
                              << QStringList{"Remembrance Day", "Milne Bay Day"};
    QTest::newRow("TV 10-01") << QString("TV") << QDate(2025, 10, 1)
                              << QStringList{"Independence Day", "Tuvalu Day"};
    // Both Easters fell on 20 April 2025.
    QTest::newRow("LB both Easters") << QString("LB") << QDate(2025, 4, 20)
                                     << QStringList{"Easter Sunday (Western)", "Easter Sunday (Orthodox)"};
}

// Compares the complete list for the day, so an extra name fails as well as a wrong order.
void TestHolidayTablesMiddleEastOceania::rowsOfOneDateKeepTheirOrder()
{
    QFETCH(QString, country);
    QFETCH(QDate, date);
    QFETCH(QStringList, names);

    HolidayEngine engine;
    engine.addMiddleEastHolidays();
    engine.addOceaniaHolidays();
    engine.setCountry(country);
    engine.setEnabledTypes({});
    QCOMPARE(engine.holidaysOn(date), names);
    // Another country's rows never count.
    engine.setCountry("AU");
    // The engine has already answered for this date, so its answer must follow the change of
    // country. On 20 April 2025 Australia has its own "Easter Sunday", but contains() compares
    // whole strings and does not take it for "Easter Sunday (Orthodox)".
    QVERIFY(!engine.holidaysOn(date).contains(names.last()));
}

// Whatever the other regions register, these two come last, the Middle East first.
void TestHolidayTablesMiddleEastOceania::builtInSetEndsWithTheseRegions()
{
    HolidayEngine engine;
    engine.loadBuiltInHolidays();
    // The Middle East must be the first operand, as the joined list is compared in order: 218
    // rows, then 144.
    const QStringList expected = rowTexts(regionEngine(MiddleEastOceaniaRegion::MiddleEast).rules())
                                 + rowTexts(regionEngine(MiddleEastOceaniaRegion::Oceania).rules());
    const QStringList all = rowTexts(engine.rules());
    // Keeps the start position below from becoming negative if the built-in set is too short.
    QVERIFY(all.size() >= expected.size());
    // Just the last 362 rows are compared, so the test holds however many rows the regions before
    // them register.
    QCOMPARE(all.mid(all.size() - expected.size()), expected);

    // The tail can match while an earlier region also uses one of these codes. This loop rules
    // that out and checks that the display names survived loading the full set.
    for (MiddleEastOceaniaRegion region : {MiddleEastOceaniaRegion::MiddleEast, MiddleEastOceaniaRegion::Oceania}) {
        const HolidayEngine &alone = regionEngine(region);
        for (const QString &code : alone.countryCodes()) {
            QCOMPARE(engine.countryName(code), alone.countryName(code));
            // Runs over the rows before the tail. The texts keep the order of the rules, so index
            // i names the same row in both lists.
            for (int i = 0; i < all.size() - expected.size(); ++i)
                QVERIFY2(engine.rules().at(i).country != code, qPrintable(all.at(i)));
        }
    }
}

// Runs the tests with a core application but no GUI, which is enough as nothing here opens a
// window.
QTEST_GUILESS_MAIN(TestHolidayTablesMiddleEastOceania)
#include "tst_holidaytables_middleeast_oceania.moc"
