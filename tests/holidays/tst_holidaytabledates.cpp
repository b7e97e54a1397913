/*
 * Checks the holiday engine's built-in tables against dates known in advance, from single
 * published holidays to festival tables that run over 31 years. One engine is loaded once and
 * shared by the tests, which question it in two ways. Some pass a row's rule text and a year
 * straight to evaluateHolidayRule(), which involves neither country nor type. The others set a
 * country and the enabled types and then read holidaysOn(), holidaysOfYear() or a painted
 * calendar. Both settings stay in the engine from one test or data row to the next, so a test that
 * reads listings has to set both itself first.
 */
#include "holidays/holidayengine.h"
#include "widgets/kwcalendar.h"

#include <QDate>
#include <QDir>
#include <QImage>
#include <QRect>
#include <QSet>
#include <QTest>

#include <iterator>

namespace {

// Turns a blank-separated list of type names into a set: "christian orthodox" gives two entries.
// Empty parts are dropped, so an empty string or a doubled blank adds no entry with an empty name.
QSet<QString> types(const QString &words)
{
    const QStringList list = words.split(' ', Qt::SkipEmptyParts);
    return QSet<QString>(list.cbegin(), list.cend());
}

// Goes by the prefix of the rule text alone. A rule with another prefix counts as solar here,
// whichever festival it places, and must then give a date in each year that
// everySolarRuleGivesOneDateEachYear() covers.
bool isLunar(const QString &rule)
{
    return rule.startsWith(QLatin1String("hebrew-")) || rule.startsWith(QLatin1String("hijri-"))
        || rule.startsWith(QLatin1String("chinese-"));
}

// Returns the first row, in table order, whose country and name both match exactly; the name alone
// is not enough, as "Diwali" is looked up under several countries. The result is null when there
// is no match, so callers test it before use. It points into the engine's own rule list and must
// not be kept across a change to that list; the callers here only evaluate rules while they hold
// it.
const HolidayRule *findRule(const HolidayEngine &engine, const QString &country, const QString &name)
{
    for (const HolidayRule &rule : engine.rules()) {
        if (rule.country == country && rule.name == name)
            return &rule;
    }
    return nullptr;
}

// Samples the background of a day's cell one pixel in from its top left corner, clear of the
// outermost edge. The cell rectangle is used directly as image coordinates, so the image must be a
// grab of the whole calendar at one image pixel per widget unit.
QColor cellColour(KwCalendar &cal, const QImage &image, int day)
{
    int col = 0, week = 0;
    cal.cellOfDay(day, 0, 0, col, week);
    const QRect cell = cal.cellRect(0, 0, col, week);
    return image.pixelColor(cell.left() + 1, cell.top() + 1);
}

// Lunar and solar festivals as the rules place them, 2020 to 2050, against the days the
// countries keep: the Indian and Singapore government holiday lists up to 2025, the Hong
// Kong Observatory's solar terms up to 2026, and after that the days as the festival
// tables reckon them. Near ties that another reckoning could settle the other way, each
// a lunar day that begins or ends within about an hour of the evening or dawn that decides:
// Diwali 2036, 2046 and 2050, Deepavali 2041, Holi 2027, 2043, 2046 and 2049.
struct KeptDay
{
    // Plain integers allow the tables below to be constexpr. The order is the one QDate's
    // constructor takes, with months and days counted from 1; the QDate is built when the data
    // rows are made.
    int year, month, day;
};

// One entry for each year from 2020 to 2050. Five countries' rows are compared with this table, so
// changing an entry changes what is expected of all five.
constexpr KeptDay kDiwali[] = {
    {2020, 11, 14}, {2021, 11, 4}, {2022, 10, 24}, {2023, 11, 12},
    {2024, 10, 31}, {2025, 10, 20}, {2026, 11, 8}, {2027, 10, 29},
    {2028, 10, 17}, {2029, 11, 5}, {2030, 10, 26}, {2031, 11, 14},
    {2032, 11, 2}, {2033, 10, 22}, {2034, 11, 10}, {2035, 10, 30},
    {2036, 10, 18}, {2037, 11, 7}, {2038, 10, 27}, {2039, 11, 15},
    {2040, 11, 4}, {2041, 10, 24}, {2042, 11, 12}, {2043, 11, 1},
    {2044, 10, 20}, {2045, 11, 8}, {2046, 10, 28}, {2047, 10, 18},
    {2048, 11, 5}, {2049, 10, 26}, {2050, 11, 13},
};
// Kept apart from kDiwali because the day is one earlier in eight years: 2027, 2034, 2037, 2040,
// 2041, 2042, 2043 and 2049. In 2043 that even changes the month, 31 October against 1 November.
// In the other years the two tables agree, so a rule mixed up between them would pass on 2020 to
// 2026 alone.
constexpr KeptDay kDeepavali[] = {
    {2020, 11, 14}, {2021, 11, 4}, {2022, 10, 24}, {2023, 11, 12},
    {2024, 10, 31}, {2025, 10, 20}, {2026, 11, 8}, {2027, 10, 28},
    {2028, 10, 17}, {2029, 11, 5}, {2030, 10, 26}, {2031, 11, 14},
    {2032, 11, 2}, {2033, 10, 22}, {2034, 11, 9}, {2035, 10, 30},
    {2036, 10, 18}, {2037, 11, 6}, {2038, 10, 27}, {2039, 11, 15},
    {2040, 11, 3}, {2041, 10, 23}, {2042, 11, 11}, {2043, 10, 31},
    {2044, 10, 20}, {2045, 11, 8}, {2046, 10, 28}, {2047, 10, 18},
    {2048, 11, 5}, {2049, 10, 25}, {2050, 11, 13},
};
// Every entry falls in March, from the 1st (2029, 2048) to the 29th (2021, 2040).
constexpr KeptDay kHoli[] = {
    {2020, 3, 10}, {2021, 3, 29}, {2022, 3, 18}, {2023, 3, 8},
    {2024, 3, 25}, {2025, 3, 14}, {2026, 3, 4}, {2027, 3, 23},
    {2028, 3, 11}, {2029, 3, 1}, {2030, 3, 20}, {2031, 3, 9},
    {2032, 3, 27}, {2033, 3, 16}, {2034, 3, 5}, {2035, 3, 24},
    {2036, 3, 12}, {2037, 3, 2}, {2038, 3, 21}, {2039, 3, 11},
    {2040, 3, 29}, {2041, 3, 18}, {2042, 3, 7}, {2043, 3, 26},
    {2044, 3, 14}, {2045, 3, 3}, {2046, 3, 22}, {2047, 3, 12},
    {2048, 3, 1}, {2049, 3, 20}, {2050, 3, 9},
};
// The day is 4 or 5 April. Up to 2041 it follows a four-year pattern of 4, 4, 5, 5, but from 2042
// only the years before a leap year keep the 5th: 2042 has the 4th where the pattern would give
// the 5th. A rule that merely repeats every four years therefore fails in the later rows.
constexpr KeptDay kQingming[] = {
    {2020, 4, 4}, {2021, 4, 4}, {2022, 4, 5}, {2023, 4, 5},
    {2024, 4, 4}, {2025, 4, 4}, {2026, 4, 5}, {2027, 4, 5},
    {2028, 4, 4}, {2029, 4, 4}, {2030, 4, 5}, {2031, 4, 5},
    {2032, 4, 4}, {2033, 4, 4}, {2034, 4, 5}, {2035, 4, 5},
    {2036, 4, 4}, {2037, 4, 4}, {2038, 4, 5}, {2039, 4, 5},
    {2040, 4, 4}, {2041, 4, 4}, {2042, 4, 4}, {2043, 4, 5},
    {2044, 4, 4}, {2045, 4, 4}, {2046, 4, 4}, {2047, 4, 5},
    {2048, 4, 4}, {2049, 4, 4}, {2050, 4, 4},
};

} // namespace

// The built-in tables as the engine evaluates them: the dates of the countries'
// published calendars, the religious sets, and rows that share a date.
class TestHolidayTableDates : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs the private slots as tests in the order declared, with two exceptions:
    // initTestCase() runs once before all the others, and a slot ending in _data only supplies the
    // rows for the test of the same name. A slot renamed without its _data partner loses its rows.
    void initTestCase();
    void everySolarRuleGivesOneDateEachYear();
    void chineseRowsFollowTheLunarTable();
    void publishedHolidays_data();
    void publishedHolidays();
    void religiousSets_data();
    void religiousSets();
    void keptWeekdayRules_data();
    void keptWeekdayRules();
    void tuesdayFollowsItsMonday_data();
    void tuesdayFollowsItsMonday();
    void japanCountsItsDays();
    void noNewYearHoliday_data();
    void noNewYearHoliday();
    void festivalsOnTheirKeptDays_data();
    void festivalsOnTheirKeptDays();
    void lunarNewYearAcrossTheTable_data();
    void lunarNewYearAcrossTheTable();
    void rowsNoLongerKept_data();
    void rowsNoLongerKept();
    void hijriRowShowsOnceInAYearWithTheDayTwice();
    void monthCalendarMarksUsHolidays();

private:
    // Filled once and not rebuilt between tests. A test that added or removed rules here would
    // change the row counts and lookups of the tests that run after it.
    HolidayEngine m_engine;
};

// The tests walk or search rules() without loading anything themselves, so the tables must be in
// place before the first of them runs.
void TestHolidayTableDates::initTestCase()
{
    m_engine.loadBuiltInHolidays();
}

// Fixed, Easter and weekday rules name a day that every year has.
void TestHolidayTableDates::everySolarRuleGivesOneDateEachYear()
{
    int checked = 0;
    for (const HolidayRule &rule : m_engine.rules()) {
        // Lunar rules make no such promise: a Hijri day can fall twice in one civil year, and the
        // Chinese rows end with their table. Both cases have tests of their own below.
        if (isLunar(rule.rule))
            continue;
        ++checked;
        for (int year = 2020; year <= 2050; ++year) {
            const QDate date = m_engine.evaluateHolidayRule(rule.rule, year);
            // Validity alone would not do: a rule that counts days from some other day could step
            // over New Year and still give a valid date, but in the wrong year.
            QVERIFY2(date.isValid() && date.year() == year,
                     (rule.country + ' ' + rule.name + ' ' + rule.rule + ' ' + QString::number(year)).toUtf8());
        }
    }
    // Without this count the loop would pass on an empty table, having checked nothing. New rows
    // do not upset it; losing a large part of the table does.
    QVERIFY(checked > 1500);
}

// The lunar table covers the lunar years 1900 to 2100: each Chinese-calendar row has a
// day in every one of those years and none outside them. The New Year's Eve rows are the
// last day of the lunar year before, so their first year is 1901.
void TestHolidayTableDates::chineseRowsFollowTheLunarTable()
{
    for (const HolidayRule &rule : m_engine.rules()) {
        if (!rule.rule.startsWith(QLatin1String("chinese-")))
            continue;
        const QByteArray what = (rule.country + ' ' + rule.name + ' ' + rule.rule).toUtf8();
        // The exception goes by the exact rule text. For example, lunar New Year 1900 is 31
        // January 1900, so the eve before it belongs to lunar year 1899, which the table lacks;
        // the rule must therefore be invalid for 1900 and first give a day in 1901.
        const bool eve = rule.rule == QLatin1String("chinese-12-30");
        if (eve)
            QVERIFY2(!m_engine.evaluateHolidayRule(rule.rule, 1900).isValid(), what);
        for (int year = eve ? 1901 : 1900; year <= 2100; ++year)
            QVERIFY2(m_engine.evaluateHolidayRule(rule.rule, year).isValid(), what + ' ' + QByteArray::number(year));
        // One year beyond either end must give an invalid date rather than a guess, so that a
        // listing there stays empty instead of showing a wrong day.
        QVERIFY2(!m_engine.evaluateHolidayRule(rule.rule, 1899).isValid(), what);
        QVERIFY2(!m_engine.evaluateHolidayRule(rule.rule, 2101).isValid(), what);
    }
}

void TestHolidayTableDates::publishedHolidays_data()
{
    QTest::addColumn<QString>("country");
    QTest::addColumn<QDate>("date");
    // Every name must be listed on the date; an empty list stands for a day named after
    // a person, where only some holiday is asked for.
    QTest::addColumn<QStringList>("names");

    struct Sample
    {
        const char *country;
        int year, month, day;
        // The names are built from char literals, which QString reads as UTF-8, so this source
        // must stay in that encoding for the accented, Greek and East Asian names to match the
        // table.
        QStringList names;
    };
    // Many rows pin down a distance from Easter. Western Easter 2026 is 5 April, so Brazil's
    // Carnival Tuesday is 47 days earlier, on 17 February, and Corpus Christi 60 days later, on 4
    // June. Orthodox Easter 2026 is 12 April, and the Greek row lies 48 days before it, on 23
    // February. Rows with two names are dates on which two holidays of one country meet, such as
    // 14 April 2017 in HN, and show that neither hides the other.
    const Sample samples[] = {
        {"US", 2025, 1, 1, {"New Year's Day"}},
        {"US", 2025, 1, 20, {}},
        {"US", 2025, 2, 17, {"Presidents' Day"}},
        {"US", 2025, 5, 26, {"Memorial Day"}},
        {"US", 2025, 6, 19, {"Juneteenth"}},
        {"US", 2025, 7, 4, {"Independence Day"}},
        {"US", 2025, 9, 1, {"Labor Day"}},
        {"US", 2025, 10, 13, {}},
        {"US", 2025, 11, 11, {"Veterans Day"}},
        {"US", 2025, 11, 27, {"Thanksgiving Day"}},
        {"US", 2025, 12, 25, {"Christmas Day"}},
        {"US", 2026, 5, 25, {"Memorial Day"}},
        {"US", 2026, 9, 7, {"Labor Day"}},
        {"US", 2026, 11, 26, {"Thanksgiving Day"}},
        {"CA", 2025, 4, 18, {"Good Friday"}},
        {"CA", 2025, 4, 21, {"Easter Monday"}},
        {"CA", 2025, 5, 19, {}},
        {"CA", 2025, 7, 1, {"Canada Day"}},
        {"CA", 2025, 9, 1, {"Labour Day"}},
        {"CA", 2025, 10, 13, {"Thanksgiving Day"}},
        {"CA", 2026, 5, 18, {}},
        {"MX", 2025, 2, 3, {"Día de la Constitución"}},
        {"MX", 2025, 11, 17, {"Día de la Revolución"}},
        {"BR", 2026, 2, 16, {"Carnaval (Segunda-feira)"}},
        {"BR", 2026, 2, 17, {"Carnaval (Terça-feira)"}},
        {"BR", 2026, 4, 3, {"Sexta-feira Santa"}},
        {"BR", 2026, 4, 5, {"Páscoa"}},
        {"BR", 2026, 6, 4, {"Corpus Christi"}},
        {"HN", 2017, 4, 14, {"Día de las Américas", "Viernes Santo"}},
        {"TT", 2024, 5, 30, {"Indian Arrival Day", "Corpus Christi"}},
        {"TT", 2025, 6, 19, {"Labour Day", "Corpus Christi"}},
        {"DE", 2025, 4, 18, {"Karfreitag"}},
        {"DE", 2025, 4, 21, {"Ostermontag"}},
        {"DE", 2025, 5, 29, {"Christi Himmelfahrt"}},
        {"DE", 2025, 6, 9, {"Pfingstmontag"}},
        {"DE", 2025, 6, 19, {"Fronleichnam"}},
        {"DE", 2025, 10, 3, {"Tag der Deutschen Einheit"}},
        {"DE", 2025, 11, 19, {"Buß- und Bettag"}},
        {"DE", 2026, 11, 18, {"Buß- und Bettag"}},
        {"DE", 2008, 5, 1, {"Tag der Arbeit", "Christi Himmelfahrt"}},
        {"GB", 2026, 4, 3, {"Good Friday"}},
        {"GB", 2026, 4, 6, {"Easter Monday"}},
        {"GB", 2026, 5, 4, {"Early May Bank Holiday"}},
        {"GB", 2026, 5, 25, {"Spring Bank Holiday"}},
        {"GB", 2026, 8, 31, {"Summer Bank Holiday"}},
        {"FR", 2025, 4, 21, {"Lundi de Pâques"}},
        {"FR", 2025, 5, 29, {"Ascension"}},
        {"FR", 2025, 6, 9, {"Lundi de Pentecôte"}},
        {"GR", 2026, 2, 23, {"Καθαρά Δευτέρα"}},
        {"SE", 2025, 6, 21, {"Midsommardagen"}},
        {"SE", 2024, 11, 2, {"Alla helgons dag"}},
        {"IS", 2025, 4, 24, {"Sumardagurinn fyrsti"}},
        {"TR", 2026, 3, 20, {"Ramazan Bayramı (1. Gün)"}},
        {"AL", 2025, 3, 22, {"Summer Day", "Nevruz"}},
        {"AL", 2025, 4, 20, {"Catholic Easter", "Orthodox Easter"}},
        {"XK", 2025, 4, 20, {"Catholic Easter", "Orthodox Easter"}},
        {"BA", 2025, 4, 20, {"Uskrs (Catholic Easter)", "Pravoslavni Uskrs"}},
        {"LI", 2025, 8, 15, {"Staatsfeiertag"}},
        {"DK", 2024, 4, 26, {"Store Bededag"}},
        {"PT", 2024, 2, 13, {"Carnaval"}},
        {"AD", 2024, 2, 12, {"Carnaval"}},
        {"GR", 2024, 3, 18, {"Καθαρά Δευτέρα"}},
        {"JP", 2025, 1, 13, {"成人の日 (Coming of Age Day)"}},
        {"JP", 2025, 2, 11, {"建国記念の日 (National Foundation Day)"}},
        {"JP", 2025, 2, 23, {"天皇誕生日 (Emperor's Birthday)"}},
        {"JP", 2025, 7, 21, {"海の日 (Marine Day)"}},
        {"JP", 2025, 8, 11, {"山の日 (Mountain Day)"}},
        {"JP", 2025, 9, 15, {"敬老の日 (Respect for the Aged Day)"}},
        {"JP", 2025, 10, 13, {"スポーツの日 (Sports Day)"}},
        {"CN", 2025, 1, 29, {"春节 (Chinese New Year)"}},
        {"CN", 2025, 1, 30, {"春节 (2nd day)"}},
        {"CN", 2025, 1, 31, {"春节 (3rd day)"}},
        {"CN", 2025, 5, 31, {"端午节 (Dragon Boat Festival)"}},
        {"CN", 2025, 10, 6, {"中秋节 (Mid-Autumn Festival)"}},
        {"CN", 2025, 10, 1, {"国庆节 (National Day)"}},
        {"KR", 2025, 1, 28, {"설날 (Lunar New Year's Eve)"}},
        {"KR", 2025, 5, 5, {"어린이날 (Children's Day)", "부처님 오신 날 (Buddha's Birthday)"}},
        {"KR", 2025, 10, 5, {"추석 (Chuseok Eve)"}},
        {"KR", 2025, 10, 6, {"추석 (Chuseok)"}},
        {"KR", 2025, 10, 7, {"추석 (Chuseok 2nd day)"}},
        {"TW", 2026, 2, 16, {"農曆除夕 (Lunar New Year's Eve)"}},
        {"TW", 2026, 2, 17, {"農曆春節 (Lunar New Year)"}},
        {"TW", 2026, 6, 19, {"端午節 (Dragon Boat Festival)"}},
        {"TW", 2026, 9, 25, {"中秋節 (Mid-Autumn Festival)"}},
        {"HK", 2024, 3, 29, {"Good Friday"}},
        {"HK", 2024, 3, 30, {"Holy Saturday"}},
        {"HK", 2024, 4, 1, {"Easter Monday"}},
        {"HK", 2024, 5, 15, {"佛誕 (Buddha's Birthday)"}},
        {"HK", 2024, 6, 10, {"端午節 (Tuen Ng Festival)"}},
        {"SG", 2025, 5, 12, {"Vesak Day"}},
        {"SG", 2025, 8, 9, {"National Day"}},
        {"SG", 2025, 3, 31, {"Hari Raya Puasa (Eid al-Fitr)"}},
        {"VN", 2025, 4, 7, {"Giỗ Tổ Hùng Vương (Hung Kings Commemorations)"}},
        {"MY", 2025, 6, 2, {"Yang di-Pertuan Agong's Birthday"}},
        {"PH", 2025, 8, 25, {"National Heroes Day"}},
        {"TL", 2025, 11, 12, {"National Youth Day", "Santa Cruz Massacre Day"}},
        {"IN", 2025, 4, 14, {"Vaisakhi"}},
        {"MM", 2024, 12, 10, {"National Day"}},
        {"ZA", 2025, 3, 21, {"Human Rights Day"}},
        {"ZA", 2025, 4, 18, {"Good Friday"}},
        {"ZA", 2025, 4, 21, {"Family Day"}},
        {"ZA", 2025, 4, 27, {"Freedom Day"}},
        {"ZA", 2025, 6, 16, {"Youth Day"}},
        {"ZA", 2025, 9, 24, {"Heritage Day"}},
        {"ZA", 2025, 12, 16, {"Day of Reconciliation"}},
        {"KE", 2025, 4, 18, {"Good Friday"}},
        {"KE", 2025, 4, 21, {"Easter Monday"}},
        {"KE", 2025, 6, 1, {"Madaraka Day"}},
        {"KE", 2025, 10, 20, {"Mashujaa Day"}},
        {"KE", 2025, 12, 12, {"Jamhuri Day"}},
        {"ET", 2026, 4, 10, {"Coptic Good Friday"}},
        {"ET", 2026, 4, 12, {"Coptic Easter"}},
        {"ER", 2026, 4, 12, {"Coptic Easter"}},
        {"ZM", 2025, 7, 7, {"Heroes' Day"}},
        {"ZM", 2025, 7, 8, {"Unity Day"}},
        {"CG", 2030, 8, 15, {"Fête Nationale", "Assomption"}},
        {"CG", 2024, 8, 15, {"Fête Nationale", "Assomption"}},
        {"BF", 2008, 5, 1, {"Fête du Travail", "Ascension"}},
        {"MU", 2024, 10, 31, {"Diwali"}},
        {"MU", 2030, 10, 26, {"Diwali"}},
        {"EG", 2025, 4, 21, {"Sham el-Nessim"}},
        {"EG", 2026, 4, 13, {"Sham el-Nessim"}},
        {"PT", 2025, 4, 25, {"Dia da Liberdade"}},
        // The Monday on or after the feast; on the day when it is a Monday.
        {"CO", 2024, 1, 8, {"Reyes Magos"}},
        {"CO", 2025, 1, 6, {"Reyes Magos"}},
        {"CO", 2026, 1, 12, {"Reyes Magos"}},
        {"CO", 2020, 6, 29, {"San Pedro y San Pablo"}},
        {"CO", 2024, 7, 1, {"San Pedro y San Pablo"}},
        {"CO", 2025, 6, 30, {"San Pedro y San Pablo"}},
        {"CO", 2027, 7, 5, {"San Pedro y San Pablo"}},
        {"CO", 2024, 10, 14, {"Día de la Raza"}},
        {"CO", 2026, 10, 12, {"Día de la Raza"}},
        {"CO", 2027, 10, 18, {"Día de la Raza"}},
        {"CO", 2024, 11, 11, {"Independencia de Cartagena"}},
        {"CO", 2025, 11, 17, {"Independencia de Cartagena"}},
        {"CO", 2026, 11, 16, {"Independencia de Cartagena"}},
        {"NA", 2025, 12, 26, {"Family Day"}},
    };
    for (const Sample &s : samples) {
        const QDate date(s.year, s.month, s.day);
        // The label, such as "US 2025-01-01", is what a failure report shows, so it names both the
        // country and the day.
        const QString row = QString::fromLatin1(s.country) + ' ' + date.toString(Qt::ISODate);
        QTest::newRow(row.toUtf8().constData()) << QString::fromLatin1(s.country) << date << s.names;
    }
}

// With its country current and only public holidays shown, each published holiday is
// listed on its day.
void TestHolidayTableDates::publishedHolidays()
{
    QFETCH(QString, country);
    QFETCH(QDate, date);
    QFETCH(QStringList, names);
    m_engine.setCountry(country);
    // Leaving out every other type means that a row filed as, say, an observance is reported as
    // missing here.
    m_engine.setEnabledTypes({QStringLiteral("public")});
    const QStringList listed = m_engine.holidaysOn(date);
    // Needed besides the loop below, which does nothing for a row with an empty list of names.
    QVERIFY2(!listed.isEmpty(), "nothing listed");
    // Looks for each expected name but tolerates others on the same day, unlike religiousSets(),
    // which compares the whole list.
    for (const QString &name : names)
        QVERIFY2(listed.contains(name), (name + " not in " + listed.join(", ")).toUtf8());
    // The yes-or-no query has to agree with the list just read for the same country and types.
    QVERIFY(m_engine.isPublicHoliday(date));
}

void TestHolidayTableDates::religiousSets_data()
{
    QTest::addColumn<QString>("enabled");
    QTest::addColumn<QDate>("date");
    QTest::addColumn<QStringList>("listed"); // exactly, in registration order

    // In 2025 both Easters fall on 20 April, so one day lists an entry from each set. In 2024 they
    // are 35 days apart, 31 March and 5 May, and the rows for that year show that neither set
    // appears on the other's date.
    QTest::newRow("both Easters meet") << "christian orthodox" << QDate(2025, 4, 20)
                                       << QStringList{"Easter Sunday", "Orthodox Easter"};
    QTest::newRow("both Good Fridays meet") << "christian orthodox" << QDate(2025, 4, 18)
                                            << QStringList{"Good Friday", "Orthodox Good Friday"};
    QTest::newRow("Orthodox Easter alone") << "christian orthodox" << QDate(2026, 4, 12)
                                           << QStringList{"Orthodox Easter"};
    QTest::newRow("Western Easter 2024") << "christian orthodox" << QDate(2024, 3, 31)
                                         << QStringList{"Easter Sunday"};
    QTest::newRow("Orthodox Easter 2024") << "christian orthodox" << QDate(2024, 5, 5)
                                          << QStringList{"Orthodox Easter"};
    QTest::newRow("Rosh Hashanah") << "jewish" << QDate(2026, 9, 12) << QStringList{"Rosh Hashanah"};
    QTest::newRow("Chinese New Year") << "chinese" << QDate(2026, 2, 17) << QStringList{"Chinese New Year"};
    QTest::newRow("Mid-Autumn") << "chinese" << QDate(2025, 10, 6) << QStringList{"Mid-Autumn Festival"};
    QTest::newRow("first lunar New Year of the table") << "chinese" << QDate(2020, 1, 25)
                                                       << QStringList{"Chinese New Year"};
    QTest::newRow("Lantern Festival 2020") << "chinese" << QDate(2020, 2, 8) << QStringList{"Lantern Festival"};
    QTest::newRow("Chinese New Year 2019") << "chinese" << QDate(2019, 2, 5) << QStringList{"Chinese New Year"};
    // A date in a year the lunar table does not reach must give an empty list, not an error or an
    // estimated festival.
    QTest::newRow("before the lunar table") << "chinese" << QDate(1899, 2, 10) << QStringList{};
    QTest::newRow("Diwali 2024") << "hindu" << QDate(2024, 10, 31) << QStringList{"Diwali"};
    QTest::newRow("Diwali 2030") << "hindu" << QDate(2030, 10, 26) << QStringList{"Diwali"};
    QTest::newRow("Qingming 2025") << "chinese" << QDate(2025, 4, 4) << QStringList{"Qingming (Tomb Sweeping)"};
    // 25 December 2029 in the Julian calendar is 7 January 2030 in the civil one, so the feast has
    // to be listed in the year in which it is seen, not the year before.
    QTest::newRow("Orthodox Christmas") << "orthodox" << QDate(2030, 1, 7) << QStringList{"Orthodox Christmas"};
    QTest::newRow("Eid al-Fitr") << "islamic" << QDate(2025, 3, 31) << QStringList{"Eid al-Fitr"};
    // The sets are registered under US but shown whatever the country; the country's own
    // holidays stay hidden when their type is not enabled.
    QTest::newRow("public of DE not enabled") << "christian" << QDate(2025, 10, 3) << QStringList{};
}

// With DE current, the religious sets show whatever country is current.
void TestHolidayTableDates::religiousSets()
{
    QFETCH(QString, enabled);
    QFETCH(QDate, date);
    QFETCH(QStringList, listed);
    m_engine.setCountry(QStringLiteral("DE"));
    m_engine.setEnabledTypes(types(enabled));
    QCOMPARE(m_engine.holidaysOn(date), listed);
}

void TestHolidayTableDates::keptWeekdayRules_data()
{
    QTest::addColumn<QString>("country");
    QTest::addColumn<QString>("name");
    // Holds a Qt::DayOfWeek value as an int; these run from 1 for Monday to 7 for Sunday, the same
    // numbers QDate::dayOfWeek() returns.
    QTest::addColumn<int>("weekday");
    QTest::addColumn<int>("month");
    QTest::addColumn<int>("firstDay");
    QTest::addColumn<int>("lastDay");

    // Each window in these rows is seven days long and so holds its weekday exactly once. This one
    // is the last Monday before 25 May: in 2026 the 25th is itself a Monday, and the day must be
    // the 18th.
    QTest::newRow("Victoria Day") << "CA" << "" << int(Qt::Monday) << 5 << 18 << 24;
    // The Tuesday after the first Monday, not the first Tuesday. When November begins on a
    // Tuesday, as in 2022, the answer is the 8th and not the 1st, which is why the window starts
    // at 2.
    QTest::newRow("Election Day") << "US" << "Election Day" << int(Qt::Tuesday) << 11 << 2 << 8;
    QTest::newRow("Buß- und Bettag") << "DE" << "Buß- und Bettag" << int(Qt::Wednesday) << 11 << 16 << 22;
    QTest::newRow("Midsommardagen") << "SE" << "Midsommardagen" << int(Qt::Saturday) << 6 << 20 << 26;
    QTest::newRow("Juhannuspäivä") << "FI" << "" << int(Qt::Saturday) << 6 << 20 << 26;
    QTest::newRow("Sumardagurinn fyrsti") << "IS" << "Sumardagurinn fyrsti" << int(Qt::Thursday) << 4 << 19 << 25;
    QTest::newRow("San José") << "CO" << "" << int(Qt::Monday) << 3 << 19 << 25;
    QTest::newRow("Heroes and Benefactors") << "BZ" << "" << int(Qt::Monday) << 3 << 6 << 12;
}

// Rows whose day is tied to a date window fall in that window in every year; the rows
// without a name are found by the place the table gives them.
void TestHolidayTableDates::keptWeekdayRules()
{
    QFETCH(QString, country);
    QFETCH(QString, name);
    QFETCH(int, weekday);
    QFETCH(int, month);
    QFETCH(int, firstDay);
    QFETCH(int, lastDay);

    const HolidayRule *rule = nullptr;
    if (!name.isEmpty()) {
        rule = findRule(m_engine, country, name);
    } else {
        // The row named after a person: the one of its country whose rule is a window.
        for (const HolidayRule &r : m_engine.rules()) {
            // The month tells the wanted row from other window rows of the same country. A rule
            // with no date in 2025 gives month 0 and cannot match. The loop runs to the end, so if
            // two rows fit, the later one is taken.
            if (r.country == country && (r.rule.contains(QLatin1String("-to-")) || r.rule.contains("before"))
                && m_engine.evaluateHolidayRule(r.rule, 2025).month() == month)
                rule = &r;
        }
    }
    // Ends the test when the lookup found nothing, before the pointer is followed.
    QVERIFY(rule);
    // Weekdays and leap years repeat after 28 years in this span, so 31 years bring up every
    // pairing of weekday and date, including both ends of the window.
    for (int year = 2020; year <= 2050; ++year) {
        const QDate date = m_engine.evaluateHolidayRule(rule->rule, year);
        QVERIFY2(date.isValid(), qPrintable(QString::number(year)));
        QCOMPARE(date.dayOfWeek(), weekday);
        QCOMPARE(date.month(), month);
        QVERIFY2(date.day() >= firstDay && date.day() <= lastDay, qPrintable(date.toString(Qt::ISODate)));
    }
}

void TestHolidayTableDates::tuesdayFollowsItsMonday_data()
{
    QTest::addColumn<QString>("country");
    QTest::addColumn<QString>("monday");
    QTest::addColumn<QString>("tuesday");
    QTest::newRow("AG") << "AG" << "Carnival Monday" << "Carnival Tuesday";
    QTest::newRow("GD") << "GD" << "Carnival Monday" << "Carnival Tuesday";
    QTest::newRow("VC") << "VC" << "Carnival Monday" << "Carnival Tuesday";
    QTest::newRow("DM") << "DM" << "Carnival Monday" << "Carnival Tuesday";
    QTest::newRow("ZM") << "ZM" << "Heroes' Day" << "Unity Day";
    QTest::newRow("ZW") << "ZW" << "National Heroes' Day" << "Defence Forces Day";
}

// Also in the years whose month begins on a Tuesday (August 2023, July 2025).
void TestHolidayTableDates::tuesdayFollowsItsMonday()
{
    QFETCH(QString, country);
    QFETCH(QString, monday);
    QFETCH(QString, tuesday);
    const HolidayRule *mon = findRule(m_engine, country, monday);
    const HolidayRule *tue = findRule(m_engine, country, tuesday);
    // Both names must be found before either rule is read; a renamed row stops the test here.
    QVERIFY(mon && tue);
    for (int year = 2020; year <= 2050; ++year) {
        const QDate m = m_engine.evaluateHolidayRule(mon->rule, year);
        // Compares with the day after the Monday instead of a fixed date. July 2025 begins on a
        // Tuesday: its first Monday is the 7th, so the second day must be the 8th, while a plain
        // "first Tuesday" rule would give the 1st.
        QCOMPARE(m_engine.evaluateHolidayRule(tue->rule, year), m.addDays(1));
    }
}

// Sixteen public days and six observances, never two on one date.
void TestHolidayTableDates::japanCountsItsDays()
{
    m_engine.setCountry(QStringLiteral("JP"));
    for (int year = 2020; year <= 2050; ++year) {
        m_engine.setEnabledTypes({QStringLiteral("public")});
        HolidayYearMap map = m_engine.holidaysOfYear(year);
        int holidays = 0;
        // Adds up the holidays and not the days, so two on one date would still both be counted.
        for (const QList<HolidayOccurrence> &day : std::as_const(map))
            holidays += day.size();
        QCOMPARE(holidays, 16);
        m_engine.setEnabledTypes(types("public observance"));
        map = m_engine.holidaysOfYear(year);
        // The map has one entry per date, so 22 entries need all 16 public days and 6 observances
        // on dates of their own; a single shared date would leave 21. The loop below then makes
        // sure that no date holds a second holiday.
        QCOMPARE(map.size(), 22);
        for (const QList<HolidayOccurrence> &day : std::as_const(map))
            QCOMPARE(day.size(), 1);
    }
}

void TestHolidayTableDates::noNewYearHoliday_data()
{
    QTest::addColumn<QString>("country");
    // Countries whose tables must have no public holiday on 1 January.
    for (const char *code : {"BT", "LK", "MM", "NP", "PK"})
        QTest::newRow(code) << QString::fromLatin1(code);
}

void TestHolidayTableDates::noNewYearHoliday()
{
    QFETCH(QString, country);
    m_engine.setCountry(country);
    m_engine.setEnabledTypes({QStringLiteral("public")});
    // Compares the whole list with an empty one, so a public holiday under whatever name on 1
    // January fails, not only one called New Year.
    for (int year : {2024, 2025, 2026})
        QCOMPARE(m_engine.holidaysOn(QDate(year, 1, 1)), QStringList());
}

void TestHolidayTableDates::festivalsOnTheirKeptDays_data()
{
    QTest::addColumn<QString>("country");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QDate>("kept");
    // Pairs a row of the holiday table with the days it must give. The four day tables are passed
    // as a pointer and a length, since an array's size is lost once it is held as a pointer.
    struct Festival
    {
        const char *country;
        const char *name;
        const KeptDay *days;
        std::size_t count;
    };
    // Country and name must match a row exactly, as findRule() looks them up. The 11 entries with
    // 31 years each make 341 data rows.
    const Festival festivals[] = {
        {"IN", "Diwali", kDiwali, std::size(kDiwali)},
        {"NP", "Tihar / Deepawali (Laxmi Puja)", kDiwali, std::size(kDiwali)},
        {"MU", "Diwali", kDiwali, std::size(kDiwali)},
        {"FJ", "Diwali", kDiwali, std::size(kDiwali)},
        {"US", "Diwali", kDiwali, std::size(kDiwali)},
        {"SG", "Deepavali", kDeepavali, std::size(kDeepavali)},
        {"MY", "Deepavali", kDeepavali, std::size(kDeepavali)},
        {"IN", "Holi", kHoli, std::size(kHoli)},
        {"HK", "清明節 (Ching Ming Festival)", kQingming, std::size(kQingming)},
        {"TW", "清明節 (Tomb Sweeping Day)", kQingming, std::size(kQingming)},
        {"US", "Qingming (Tomb Sweeping)", kQingming, std::size(kQingming)},
    };
    for (const Festival &f : festivals) {
        for (std::size_t i = 0; i < f.count; ++i) {
            const KeptDay &k = f.days[i];
            // The year is part of the label because one festival supplies 31 rows, which could not
            // be told apart otherwise.
            const QString row = QString::fromLatin1(f.country) + ' ' + QString::fromUtf8(f.name) + ' '
                + QString::number(k.year);
            QTest::newRow(row.toUtf8().constData()) << QString::fromLatin1(f.country) << QString::fromUtf8(f.name)
                                                    << QDate(k.year, k.month, k.day);
        }
    }
}

void TestHolidayTableDates::festivalsOnTheirKeptDays()
{
    QFETCH(QString, country);
    QFETCH(QString, name);
    QFETCH(QDate, kept);
    const HolidayRule *rule = findRule(m_engine, country, name);
    QVERIFY(rule);
    // Asks the rule itself and not holidaysOn(), so the row's type and the country and types left
    // set by an earlier test play no part.
    QCOMPARE(m_engine.evaluateHolidayRule(rule->rule, kept.year()), kept);
}

void TestHolidayTableDates::lunarNewYearAcrossTheTable_data()
{
    QTest::addColumn<QString>("country");
    QTest::addColumn<QDate>("date");
    // The Hong Kong Observatory's New Years at both ends of the table and on either side
    // of its former range.
    const QDate newYears[] = {QDate(1900, 1, 31), QDate(1950, 2, 17), QDate(2000, 2, 5),
                              QDate(2019, 2, 5),  QDate(2051, 2, 11), QDate(2100, 2, 9)};
    // Each country listed must have a row with the rule chinese-01-01, because the test finds the
    // holiday by that text. A code without one fails for all six years.
    for (const char *code : {"CN", "HK", "TW", "KR", "VN", "SG", "MY"}) {
        for (const QDate &d : newYears) {
            const QString row = QString::fromLatin1(code) + ' ' + QString::number(d.year());
            QTest::newRow(row.toUtf8().constData()) << QString::fromLatin1(code) << d;
        }
    }
}

void TestHolidayTableDates::lunarNewYearAcrossTheTable()
{
    QFETCH(QString, country);
    QFETCH(QDate, date);
    QString name;
    // Searches by rule because the name of the day differs from country to country. If a country
    // had two such rows, the last would be used.
    for (const HolidayRule &rule : m_engine.rules()) {
        if (rule.country == country && rule.rule == QLatin1String("chinese-01-01"))
            name = rule.name;
    }
    QVERIFY(!name.isEmpty());
    m_engine.setCountry(country);
    m_engine.setEnabledTypes({QStringLiteral("public")});
    QVERIFY2(m_engine.holidaysOn(date).contains(name), qPrintable(m_engine.holidaysOn(date).join(", ")));
    // The day before catches a date that is one too early. Only the New Year's own name is ruled
    // out there, since the eve can be a holiday in its own right, as 16 February 2026 is in TW.
    QVERIFY(!m_engine.holidaysOn(date.addDays(-1)).contains(name));
}

void TestHolidayTableDates::rowsNoLongerKept_data()
{
    QTest::addColumn<QString>("country");
    QTest::addColumn<QDate>("date");
    QTest::addColumn<QString>("name");
    QTest::newRow("PT 6 January") << "PT" << QDate(2025, 1, 6) << "Dia de Reis";
    // Tested as well as 2025 because a rule tied to the six-year presidential term would give
    // nothing in 2025 and go unnoticed there.
    QTest::newRow("MX 1 October of an inauguration year") << "MX" << QDate(2024, 10, 1)
                                                         << "Transmisión del Poder Ejecutivo";
    QTest::newRow("MX 1 October") << "MX" << QDate(2025, 10, 1) << "Transmisión del Poder Ejecutivo";
}

void TestHolidayTableDates::rowsNoLongerKept()
{
    QFETCH(QString, country);
    QFETCH(QDate, date);
    QFETCH(QString, name);
    // Two separate demands: the name must be gone from the country's rows whatever its type, and
    // further down the date must list no public holiday under another name either.
    QVERIFY(!findRule(m_engine, country, name));
    m_engine.setCountry(country);
    m_engine.setEnabledTypes({QStringLiteral("public")});
    QCOMPARE(m_engine.holidaysOn(date), QStringList());
}

// 1 Shawwal falls on 3 January and again on 24 December 2033, 10 Dhu al-Hijjah on
// 6 January and 26 December 2039: a row shows on the first only.
void TestHolidayTableDates::hijriRowShowsOnceInAYearWithTheDayTwice()
{
    m_engine.setEnabledTypes({QStringLiteral("public")});
    m_engine.setCountry(QStringLiteral("TR"));
    // A Hijri year is about 11 days shorter than a civil one, so a day in the first days of
    // January returns in late December: 3 January 2033 plus 355 days is 24 December 2033.
    // evaluateHolidayRule() gives one date per year, which leaves no place for the second.
    QVERIFY(m_engine.holidaysOn(QDate(2033, 1, 3)).contains("Ramazan Bayramı (1. Gün)"));
    QVERIFY(!m_engine.holidaysOn(QDate(2033, 12, 24)).contains("Ramazan Bayramı (1. Gün)"));
    QVERIFY(m_engine.holidaysOn(QDate(2039, 1, 6)).contains("Kurban Bayramı (1. Gün)"));
    QVERIFY(!m_engine.holidaysOn(QDate(2039, 12, 26)).contains("Kurban Bayramı (1. Gün)"));
    m_engine.setCountry(QStringLiteral("EG"));
    QVERIFY(m_engine.holidaysOn(QDate(2033, 1, 3)).contains("Eid al-Fitr"));
    // Stricter than the checks for TR: the whole list must be empty here, not merely without the
    // one name.
    QVERIFY(m_engine.holidaysOn(QDate(2033, 12, 24)).isEmpty());
}

// The default country's month calendar for November 2025 marks Veterans Day and
// Thanksgiving; set LARK_SHOT_DIR to keep the picture.
void TestHolidayTableDates::monthCalendarMarksUsHolidays()
{
    m_engine.setCountry(QStringLiteral("US"));
    m_engine.setEnabledTypes({QStringLiteral("public")});
    KwCalendar cal;
    cal.setYear(2025);
    cal.setMonth(11);
    // The calendar gets a pointer to the shared engine. The engine is a member of the test object
    // and outlives this local widget, so the pointer holds while the widget paints.
    cal.setHolidayEngine(&m_engine);
    cal.setShowHolidays(true);
    // The widget is never shown, so it has to be given its natural size by hand before grab()
    // paints it.
    cal.resize(cal.sizeHint());
    const QImage image = cal.grab().toImage();
    // Off unless the variable is set and not empty. The result of save() is not checked, so a
    // folder that cannot be written to does not fail the test.
    if (const QByteArray dir = qgetenv("LARK_SHOT_DIR"); !dir.isEmpty())
        image.save(QDir(QString::fromLocal8Bit(dir)).filePath("kwcalendar-us-2025-11.png"));

    // Colours are compared as "#rrggbb" text, which ignores alpha and makes a mismatch readable in
    // the report.
    const QString marked = cal.publicHolidayColor().name();
    QCOMPARE(cellColour(cal, image, 11).name(), marked);
    QCOMPARE(cellColour(cal, image, 27).name(), marked);
    // The 12th and 26th are ordinary Wednesdays next to the two holidays. Without them the test
    // would also pass if every cell were painted in the holiday colour or the mark were off by a
    // day.
    QVERIFY(cellColour(cal, image, 12).name() != marked);
    QVERIFY(cellColour(cal, image, 26).name() != marked);
}

// The macro supplies main() with the application object that KwCalendar needs as a widget. The moc
// output is included below it because the Q_OBJECT class is defined in this source file and not in
// a header.
QTEST_MAIN(TestHolidayTableDates)
#include "tst_holidaytabledates.moc"
