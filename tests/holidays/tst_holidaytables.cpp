/*
 * Checks the holiday tables of Europe, the Americas, Asia and Africa against expected rows kept in
 * a header. A data-driven test takes a region's description, fills a fresh engine through it,
 * compares countries and rows, then counts the rows by type and by the form of their rule text.
 * The remaining tests combine the tables: that the regions add up, that registering adds instead
 * of replacing, and that the built-in set begins with these four. Row order matters, because rows
 * are matched by index.
 */
#include "expectedholidaytables.h"

#include "holidays/holidayengine.h"

#include <QHash>
#include <QRegularExpression>
#include <QSet>
#include <QTest>

#include <span>

namespace {

using RegionBuilder = void (HolidayEngine::*)();

// The counts need not add up to the table size, since patterns may overlap. A count of 0 asserts
// that a form does not occur.
struct FormCount
{
    const char *pattern; // a whole rule text must match it
    int rows;
};

struct TypeCount
{
    const char *type;
    int rows;
};

// The spans own nothing; they refer to arrays with static storage. Holding the registering method
// as a member pointer lets one test body serve the four regions.
struct Region
{
    RegionBuilder build;
    std::span<const ExpectedCountry> countries;
    std::span<const ExpectedRow> rows;
    std::span<const TypeCount> types;
    std::span<const FormCount> forms;
    int distinctChineseRules;
};

// These patterns check the shape of a rule, not its calendar sense: 99-99 would pass as a fixed
// date.
constexpr const char *fixedDate = R"(\d\d-\d\d)";
constexpr const char *weekdayOfMonth = R"((1st|2nd|3rd|4th|5th|last)-[a-z]{3}-\d\d)";
constexpr const char *weekdayBefore = R"(last-[a-z]{3}-before-\d\d-\d\d)";
// Takes one number before -to- and two after it, so mon-01-to-07-05 matches and mon-05-01-to-05-07
// does not.
constexpr const char *weekdayInRange = R"([a-z]{3}-\d\d-to-\d\d-\d\d)";

constexpr TypeCount europeTypes[] = {{"public", 675}};
constexpr FormCount europeForms[] = {
    {fixedDate, 474},
    {"easter\\+0", 22},
    {"easter\\+1", 30},
    {"easter\\+26", 1},
    {"easter\\+39", 14},
    {"easter\\+49", 11},
    {"easter\\+50", 14},
    {"easter\\+60", 8},
    {"easter-2", 20},
    {"easter-3", 3},
    {"easter-47", 1},
    {"easter-48", 1},
    {"orthodox\\+0", 14},
    {"orthodox\\+1", 10},
    {"orthodox\\+8", 1},
    {"orthodox\\+9", 1},
    {"orthodox\\+49", 2},
    {"orthodox\\+50", 3},
    {"orthodox-1", 1},
    {"orthodox-2", 5},
    {"orthodox-48", 2},
    {"hijri-01-shawwal", 7},
    {"hijri-0[23]-shawwal", 2},
    {"hijri-10-dhul-hijjah", 7},
    {"hijri-1[123]-dhul-hijjah", 3},
    {weekdayOfMonth, 14},
    {"last-sat-06", 0}, // midsummer is a Saturday of 20 to 26 June, not the last of June
    {weekdayBefore, 1},
    {weekdayInRange, 3},
};

constexpr TypeCount americasTypes[] = {
    {"public", 435}, {"observance", 13}, {"christian", 7}, {"jewish", 8}, {"islamic", 7},
    {"orthodox", 8}, {"hindu", 7},       {"buddhist", 2},  {"chinese", 8}, {"sikh", 2},
};
// Some patterns refine others: the five ordinal ones split the 43 of weekdayOfMonth (19 + 6 + 12 +
// 3 + 3), and the 3 rows of easter+0 are also among the 36 with a plus offset. Leave such
// refinements out when adding up to the 497 rows.
constexpr FormCount americasForms[] = {
    {fixedDate, 295},
    {"easter-\\d+", 74},
    {"easter\\+\\d+", 36},
    {"easter\\+0", 3},
    {"easter", 0},
    {"orthodox-\\d+", 3},
    {"orthodox\\+\\d+", 4},
    {"hebrew-\\d\\d-[a-z]+", 8},
    {"hijri-\\d\\d-[a-z-]+", 7},
    {"chinese-\\d\\d-\\d\\d", 7},
    {"hindu-[a-z-]+", 8},
    {"solar-term-\\d\\d", 1},
    {weekdayOfMonth, 43},
    {"1st-[a-z]{3}-\\d\\d", 19},
    {"2nd-[a-z]{3}-\\d\\d", 6},
    {"3rd-[a-z]{3}-\\d\\d", 12},
    {"4th-[a-z]{3}-\\d\\d", 3},
    {"last-[a-z]{3}-\\d\\d", 3},
    {"[a-z0-9]+-sun-\\d\\d", 2},
    {"[a-z0-9]+-thu-\\d\\d", 2},
    {"[a-z0-9]+-fri-\\d\\d", 1},
    {"[a-z0-9]+-tue-\\d\\d", 0}, // each Tuesday is tied to its Monday by a range
    {weekdayBefore, 2},
    {weekdayInRange, 9},
};

constexpr TypeCount asiaTypes[] = {{"public", 410}, {"observance", 6}};
// The chinese pattern also limits the month to 01-12 and the day to 01-30, so its rows are
// range-checked as well as counted.
constexpr FormCount asiaForms[] = {
    {fixedDate, 243},
    {"chinese-(0[1-9]|1[0-2])-(0[1-9]|[12]\\d|30)", 65},
    {"hindu-[a-z-]+", 18},
    {"solar-term-05", 2},
    {"hijri-\\d\\d-shawwal", 25},
    {"hijri-\\d\\d-dhul-hijjah", 23},
    {"hijri-\\d\\d-muharram", 9},
    {"hijri-\\d\\d-rabi-al-awwal", 9},
    {"hijri-\\d\\d-ramadan", 2},
    {"hijri-\\d\\d-rajab", 2},
    {"easter-2", 7},
    {"easter-1", 2},
    {"easter\\+0", 1},
    {"easter\\+1", 1},
    {"easter\\+39", 1},
    {"1st-mon-06|2nd-mon-01|2nd-mon-10|3rd-mon-07|3rd-mon-09|last-mon-08", 6},
};

constexpr TypeCount africaTypes[] = {{"public", 609}};
// The bare easter needs its own entry, as no pattern with an offset matches it. Respelled as
// easter+0, that row would end up unmatched and fail.
constexpr FormCount africaForms[] = {
    {fixedDate, 383},
    {"easter", 1},
    {"easter-47", 3},
    {"easter-3", 1},
    {"easter-2", 25},
    {"easter-1", 12},
    {"easter\\+1", 34},
    {"easter\\+39", 17},
    {"easter\\+50", 10},
    {"orthodox-2", 2},
    {"orthodox\\+0", 2},
    {"orthodox\\+1", 1},
    {"hindu-lakshmi-puja", 1},
    {"hijri-01-shawwal", 33},
    {"hijri-10-dhul-hijjah", 32},
    {"hijri-12-rabi-al-awwal", 24},
    {"hijri-01-muharram", 15},
    {"hijri-10-muharram", 2},
    {"hijri-27-rajab", 1},
    {"hijri-27-ramadan", 1},
    {"(1st|2nd|3rd)-(mon|wed|thu|fri)-\\d\\d", 7},
    {weekdayInRange, 2},
};

// The last value counts different rule texts starting with chinese-, not rows: Asia has 65 such
// rows but 24 texts. A 0 asserts that there are none.
const Region europe{&HolidayEngine::addEuropeHolidays, expectedEuropeCountries, expectedEuropeRows,
                    europeTypes, europeForms, 0};
const Region americas{&HolidayEngine::addAmericasHolidays, expectedAmericasCountries, expectedAmericasRows,
                      americasTypes, americasForms, 7};
const Region asia{&HolidayEngine::addAsiaHolidays, expectedAsiaCountries, expectedAsiaRows,
                  asiaTypes, asiaForms, 24};
const Region africa{&HolidayEngine::addAfricaHolidays, expectedAfricaCountries, expectedAfricaRows,
                    africaTypes, africaForms, 0};

} // namespace

// Needed to store the pointer in a test data column; the macro has to stand at global scope,
// outside the namespace.
Q_DECLARE_METATYPE(const Region *)

class TestHolidayTables : public QObject
{
    Q_OBJECT

private slots:
    // QtTest pairs the two slots by the _data suffix and runs region() once for each row that
    // region_data() adds.
    void region_data();
    void region();
    void regionsShareNoCountry();
    void repeatedRegistrationAddsAgain();
    void startUpLoadsRegionsInOrder();
};

void TestHolidayTables::region_data()
{
    QTest::addColumn<const Region *>("region");
    QTest::newRow("Europe") << &europe;
    QTest::newRow("the Americas") << &americas;
    QTest::newRow("Asia") << &asia;
    QTest::newRow("Africa") << &africa;
}

// The table registers exactly the expected countries and rows, in order, with the
// expected types and rule forms; names are compared byte for byte.
void TestHolidayTables::region()
{
    QFETCH(const Region *, region);
    // A new engine per data row keeps one region's rules out of the next one's counts.
    HolidayEngine engine;
    (engine.*(region->build))();

    QStringList codes;
    for (const ExpectedCountry &country : region->countries) {
        codes << QString::fromUtf8(country.code);
        QCOMPARE(engine.countryName(codes.last()), QString::fromUtf8(country.name));
    }
    // The expected countries stand in table order, while countryCodes() is expected to be sorted
    // by code.
    std::sort(codes.begin(), codes.end());
    // Every registered country has rules, and every rule's country is registered.
    QCOMPARE(engine.countryCodes(), codes);

    const QList<HolidayRule> &rules = engine.rules();
    // This has to pass before the loop, which indexes the expected rows without a bounds check.
    QCOMPARE(rules.size(), qsizetype(region->rows.size()));
    QHash<QString, QSet<QString>> namesOfCountry;
    for (qsizetype i = 0; i < rules.size(); ++i) {
        const ExpectedRow &want = region->rows[i];
        const HolidayRule &got = rules.at(i);
        const QByteArray where = QByteArray::number(i) + " " + want.country + " " + got.name.toUtf8();
        QVERIFY2(got.country == QLatin1String(want.country), where);
        QVERIFY2(got.type == QLatin1String(want.type), where);
        // A null expected name leaves the wording open; the registered name must then merely not
        // be blank.
        if (want.name)
            QVERIFY2(got.name == QString::fromUtf8(want.name), where);
        else
            QVERIFY2(!got.name.trimmed().isEmpty(), where);
        // A null expected rule skips the exact comparison, so that row's rule is checked through
        // the form counts alone.
        if (want.rule)
            QVERIFY2(got.rule == QLatin1String(want.rule), where + " " + got.rule.toUtf8());
        QVERIFY2(!namesOfCountry[got.country].contains(got.name), "name twice in a country: " + where);
        namesOfCountry[got.country].insert(got.name);
    }

    for (const TypeCount &type : region->types) {
        const auto n = std::count_if(rules.cbegin(), rules.cend(),
                                     [&](const HolidayRule &r) { return r.type == QLatin1String(type.type); });
        QVERIFY2(n == type.rows, type.type);
    }

    // Starts with the distinct rule texts and loses those that a pattern matches. The counting
    // below still walks the full rule list, so overlapping patterns get their full counts.
    QSet<QString> unmatched;
    for (const HolidayRule &rule : rules)
        unmatched.insert(rule.rule);
    for (const FormCount &form : region->forms) {
        // Without anchoring, easter\+1 would also be found inside easter+10. The anchored pattern
        // also groups alternatives, so both ends apply to each branch of a pattern with bars.
        const QRegularExpression whole(QRegularExpression::anchoredPattern(QLatin1String(form.pattern)));
        int n = 0;
        for (const HolidayRule &rule : rules) {
            if (whole.match(rule.rule).hasMatch()) {
                ++n;
                unmatched.remove(rule.rule);
            }
        }
        QVERIFY2(n == form.rows, QByteArray(form.pattern) + " matched " + QByteArray::number(n));
    }
    // Every rule is of one of the forms counted above.
    QVERIFY2(unmatched.isEmpty(), QStringList(unmatched.cbegin(), unmatched.cend()).join(' ').toUtf8());

    QSet<QString> chinese;
    for (const HolidayRule &rule : rules) {
        if (rule.rule.startsWith(QLatin1String("chinese-")))
            chinese.insert(rule.rule);
    }
    QCOMPARE(chinese.size(), region->distinctChineseRules);
}

void TestHolidayTables::regionsShareNoCountry()
{
    HolidayEngine engine;
    engine.addEuropeHolidays();
    engine.addAmericasHolidays();
    engine.addAsiaHolidays();
    engine.addAfricaHolidays();
    // One term per region, in the order registered above, so a changed table means changing one
    // term. The row terms equal the sums of the type tables, such as 410 + 6 = 416 for Asia.
    QCOMPARE(engine.countryCodes().size(), 50 + 36 + 30 + 54);
    QCOMPARE(engine.rules().size(), 675 + 497 + 416 + 609);
    QCOMPARE(engine.countryName("XK"), QStringLiteral("Kosovo"));
    QCOMPARE(engine.countryName("dk"), QStringLiteral("Denmark"));
}

// A table registers blindly: running it twice doubles its rows, and an engine that
// already holds rules keeps them ahead of the table's.
void TestHolidayTables::repeatedRegistrationAddsAgain()
{
    HolidayEngine engine;
    // Added in lower case and expected back as ZZ, so the engine must normalise the code.
    engine.addRule("zz", "Own day", "custom", "03-03");
    engine.addAfricaHolidays();
    engine.addAfricaHolidays();
    QCOMPARE(engine.rules().size(), 1 + 2 * 609);
    QCOMPARE(engine.rules().first().country, QStringLiteral("ZZ"));
    QCOMPARE(engine.rules().at(1).country, QStringLiteral("AO"));
    // Index 0 is the own rule and 1 to 609 the first pass, so the second pass starts at 610.
    QCOMPARE(engine.rules().at(610).country, QStringLiteral("AO"));
}

// Start-up fills the engine with Europe, the Americas, Asia and Africa, in that order,
// ahead of any other region.
void TestHolidayTables::startUpLoadsRegionsInOrder()
{
    HolidayEngine regions;
    regions.addEuropeHolidays();
    regions.addAmericasHolidays();
    regions.addAsiaHolidays();
    regions.addAfricaHolidays();
    HolidayEngine startUp;
    startUp.loadBuiltInHolidays();
    // Start-up may hold further rows, so just its beginning is compared; this check also keeps the
    // index within its list.
    QVERIFY(startUp.rules().size() >= regions.rules().size());
    for (qsizetype i = 0; i < regions.rules().size(); ++i) {
        const HolidayRule &a = regions.rules().at(i);
        const HolidayRule &b = startUp.rules().at(i);
        QVERIFY2(a.country == b.country && a.name == b.name && a.type == b.type && a.rule == b.rule,
                 qPrintable(QString::number(i)));
    }
}

QTEST_APPLESS_MAIN(TestHolidayTables)
#include "tst_holidaytables.moc"
