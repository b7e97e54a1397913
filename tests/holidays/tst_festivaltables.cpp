/*
 * Checks the Hindu festival and solar term tables through the holiday engine, from the rule text
 * of a row to the date it gives and the cell a calendar paints. One engine, filled once before the
 * tests, serves all of them. Its results are compared with published days, then tested for
 * plausible spacing over the whole span of the tables. After that a KwCalendar is rendered to an
 * image to see the festival marked, and the rows are written to a file and loaded into a second
 * engine to show that nothing changes on the way.
 */
#include "holidays/hindufestivaltable.h"
#include "holidays/holidayengine.h"
#include "holidays/solartermtable.h"
#include "widgets/kwcalendar.h"

#include <QDate>
#include <QDir>
#include <QImage>
#include <QFile>
#include <QRect>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>

namespace {

// Plain numbers instead of a QDate let the lists below be constexpr. publishedDays_data makes the
// dates from them.
struct PublishedDay
{
    int year, month, day;
};

// India: the central government's holiday lists for its Delhi offices.
constexpr PublishedDay kIndiaDiwali[] = {
    {2010, 11, 5},  {2011, 10, 26}, {2012, 11, 13}, {2013, 11, 3},  {2014, 10, 23}, {2015, 11, 11},
    {2016, 10, 30}, {2017, 10, 19}, {2018, 11, 7},  {2019, 10, 27}, {2020, 11, 14}, {2021, 11, 4},
    {2022, 10, 24}, {2023, 11, 12}, {2024, 10, 31}, {2025, 10, 20},
};
constexpr PublishedDay kIndiaHoli[] = {
    {2010, 3, 1},  {2011, 3, 20}, {2012, 3, 8},  {2013, 3, 27}, {2014, 3, 17}, {2015, 3, 6},
    {2016, 3, 24}, {2017, 3, 13}, {2018, 3, 2},  {2019, 3, 21}, {2020, 3, 10}, {2021, 3, 29},
    {2022, 3, 18}, {2023, 3, 8},  {2024, 3, 25}, {2025, 3, 14},
};
constexpr PublishedDay kIndiaDussehra[] = {
    {2010, 10, 17}, {2011, 10, 6},  {2012, 10, 24}, {2013, 10, 13}, {2014, 10, 3},  {2015, 10, 22},
    {2016, 10, 11}, {2017, 9, 30},  {2018, 10, 19}, {2019, 10, 8},  {2020, 10, 25}, {2021, 10, 15},
    {2022, 10, 5},  {2023, 10, 24}, {2024, 10, 12}, {2025, 10, 2},
};
// Singapore: the Ministry of Manpower's public holidays (2002 and 2003 not known here for
// certain, so left out).
constexpr PublishedDay kSingaporeDeepavali[] = {
    {2001, 11, 14}, {2004, 11, 11}, {2005, 11, 1},  {2006, 10, 21}, {2007, 11, 8},  {2008, 10, 27},
    {2009, 10, 17}, {2010, 11, 5},  {2011, 10, 26}, {2012, 11, 13}, {2013, 11, 2},  {2014, 10, 22},
    {2015, 11, 10}, {2016, 10, 29}, {2017, 10, 18}, {2018, 11, 6},  {2019, 10, 27}, {2020, 11, 14},
    {2021, 11, 4},  {2022, 10, 24}, {2023, 11, 12}, {2024, 10, 31}, {2025, 10, 20},
};
// Hong Kong: the Observatory's Ching Ming solar term, the festival itself before any day
// in lieu.
constexpr PublishedDay kHongKongChingMing[] = {
    {2008, 4, 4}, {2009, 4, 4}, {2010, 4, 5}, {2011, 4, 5}, {2012, 4, 4}, {2013, 4, 4}, {2014, 4, 5},
    {2015, 4, 5}, {2016, 4, 4}, {2017, 4, 4}, {2018, 4, 5}, {2019, 4, 5}, {2020, 4, 4}, {2021, 4, 4},
    {2022, 4, 5}, {2023, 4, 5}, {2024, 4, 4}, {2025, 4, 4}, {2026, 4, 5},
};

// Finds a built-in row by country and exact name, or returns null. A renamed row therefore shows
// up as a failed QVERIFY in publishedDays and not as a wrong date.
const HolidayRule *ruleNamed(const HolidayEngine &engine, const QString &country, const QString &name)
{
    for (const HolidayRule &rule : engine.rules()) {
        if (rule.country == country && rule.name == name)
            return &rule;
    }
    return nullptr;
}

// Samples the background one pixel inside the top left corner of the day's cell. The cell
// rectangle is used directly as image coordinates, so the widget and its picture must have the
// same scale.
QColor festivalCellColour(KwCalendar &cal, const QImage &image, int day)
{
    int col = 0, week = 0;
    cal.cellOfDay(day, 0, 0, col, week);
    const QRect cell = cal.cellRect(0, 0, col, week);
    return image.pixelColor(cell.left() + 1, cell.top() + 1);
}

} // namespace

// The festival tables computed from astronomy, through the built-in rows that use them.
class TestFestivalTables : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void publishedDays_data();
    void publishedDays();
    void everyYearOfTheTablesHasItsDays();
    void monthCalendarShowsTheFestivals_data();
    void monthCalendarShowsTheFestivals();
    void holidaysFileKeepsTheFestivalRows();

private:
    // Shared by all slots. monthCalendarShowsTheFestivals leaves its country and type filter set,
    // so a test added after it must set its own before asking for the holidays of a day.
    HolidayEngine m_engine;
};

void TestFestivalTables::initTestCase()
{
    // Qt Test runs initTestCase once, before the first test, so the rows are already there when
    // the others look them up.
    m_engine.loadBuiltInHolidays();
}

void TestFestivalTables::publishedDays_data()
{
    QTest::addColumn<QString>("country");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QDate>("published");
    struct List
    {
        const char *country;
        const char *name;
        const PublishedDay *days;
        std::size_t count;
    };
    const List lists[] = {
        {"IN", "Diwali", kIndiaDiwali, std::size(kIndiaDiwali)},
        {"IN", "Holi", kIndiaHoli, std::size(kIndiaHoli)},
        {"IN", "Dussehra (Vijayadashami)", kIndiaDussehra, std::size(kIndiaDussehra)},
        {"SG", "Deepavali", kSingaporeDeepavali, std::size(kSingaporeDeepavali)},
        {"HK", "清明節 (Ching Ming Festival)", kHongKongChingMing, std::size(kHongKongChingMing)},
    };
    for (const List &list : lists) {
        for (std::size_t i = 0; i < list.count; ++i) {
            const PublishedDay &p = list.days[i];
            // The row name joins country, festival and year, as in IN Diwali 2010, so a failure
            // names the entry and the names stay unique across the five lists.
            const QString row = QString::fromLatin1(list.country) + ' ' + QString::fromUtf8(list.name) + ' '
                + QString::number(p.year);
            QTest::newRow(row.toUtf8().constData()) << QString::fromLatin1(list.country)
                                                    << QString::fromUtf8(list.name) << QDate(p.year, p.month, p.day);
        }
    }
}

void TestFestivalTables::publishedDays()
{
    QFETCH(QString, country);
    QFETCH(QString, name);
    QFETCH(QDate, published);
    const HolidayRule *rule = ruleNamed(m_engine, country, name);
    QVERIFY(rule);
    // The rule text comes from the built-in row, so this checks both that the row points at the
    // right festival and that the table has the right day.
    QCOMPARE(m_engine.evaluateHolidayRule(rule->rule, published.year()), published);
}

// Every festival and term has a real date in each year of the tables, and the days keep
// the order the calendars give them: Holi the day after the bonfire, Deepavali on or a day
// before Lakshmi Puja, Navratri, Dussehra and Valmiki Jayanti in that order within one
// lunar month, and the solar terms 14 to 16 days apart.
void TestFestivalTables::everyYearOfTheTablesHasItsDays()
{
    // Builds the rule text the engine understands: "holi" becomes "hindu-holi". A misspelt name
    // would show up as an invalid or wrong date.
    const auto day = [this](const char *festival, int year) {
        return m_engine.evaluateHolidayRule(QStringLiteral("hindu-") + QLatin1String(festival), year);
    };
    for (int year = hinduFestivalFirstYear; year <= hinduFestivalLastYear; ++year) {
        // Carries the year into the failure messages, since one slot runs through the whole table
        // without data rows.
        const QByteArray where = QByteArray::number(year);
        for (const char *name : hinduFestivalNames) {
            const QDate d = day(name, year);
            // The year is compared too, as a date that slipped into a neighbouring year would
            // still be valid.
            QVERIFY2(d.isValid() && d.year() == year, where + ' ' + name);
        }
        QVERIFY2(day("holika-dahan", year).daysTo(day("holi", year)) == 1, where);
        const qint64 deepavali = day("deepavali", year).daysTo(day("lakshmi-puja", year));
        QVERIFY2(deepavali == 0 || deepavali == 1, where);
        const qint64 dussehra = day("navratri", year).daysTo(day("dussehra", year));
        // The festivals follow lunar days, which can be shorter or longer than a calendar day.
        // That is why this distance and the ones below are ranges and not fixed numbers.
        QVERIFY2(dussehra >= 7 && dussehra <= 10, where);
        const qint64 purnima = day("dussehra", year).daysTo(day("valmiki-jayanti", year));
        QVERIFY2(purnima >= 4 && purnima <= 6, where);
        // From full moon to new moon is half a lunar month, a little under 15 days, so 13 to 16
        // leaves room for rounding to whole days.
        const qint64 diwali = day("valmiki-jayanti", year).daysTo(day("lakshmi-puja", year));
        QVERIFY2(diwali >= 13 && diwali <= 16, where);
    }
    for (int year = solarTermFirstYear; year <= solarTermLastYear; ++year) {
        const QByteArray where = QByteArray::number(year);
        // 23 and 24 in January, then 1 to 22 from February on.
        QList<QDate> days;
        // The order is that of the calendar year, not of the term numbers, because the loop below
        // compares neighbours. Starting at 1 would put January's terms after December's and make
        // the gap negative.
        for (int term : {23, 24, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22}) {
            // The number is padded to two digits, so term 5 becomes solar-term-05.
            days << m_engine.evaluateHolidayRule(QStringLiteral("solar-term-%1").arg(term, 2, 10, QLatin1Char('0')), year);
            QVERIFY2(days.last().isValid() && days.last().year() == year, where + ' ' + QByteArray::number(term));
        }
        // 24 terms give 23 gaps within the year. A year divided by 24 is about 15.2 days, hence 14
        // to 16.
        for (qsizetype i = 1; i < days.size(); ++i) {
            const qint64 gap = days.at(i - 1).daysTo(days.at(i));
            QVERIFY2(gap >= 14 && gap <= 16, where + ' ' + QByteArray::number(gap));
        }
    }
}

void TestFestivalTables::monthCalendarShowsTheFestivals_data()
{
    QTest::addColumn<QString>("country");
    QTest::addColumn<QDate>("festival");
    QTest::addColumn<QString>("name");
    const QString chingMing = QString::fromUtf8("清明節 (Ching Ming Festival)");
    QTest::newRow("India Diwali 2025") << "IN" << QDate(2025, 10, 20) << "Diwali";
    QTest::newRow("Hong Kong Ching Ming 2025") << "HK" << QDate(2025, 4, 4) << chingMing;
    QTest::newRow("Hong Kong Ching Ming 2026") << "HK" << QDate(2026, 4, 5) << chingMing;
}

// The month calendar marks the festival's day and no neighbour of it for that festival;
// set LARK_SHOT_DIR to keep the pictures.
void TestFestivalTables::monthCalendarShowsTheFestivals()
{
    QFETCH(QString, country);
    QFETCH(QDate, festival);
    QFETCH(QString, name);
    m_engine.setCountry(country);
    // Limits the engine to public holidays, which matches the colour compared below.
    m_engine.setEnabledTypes({QStringLiteral("public")});
    KwCalendar cal;
    cal.setYear(festival.year());
    cal.setMonth(festival.month());
    cal.setHolidayEngine(&m_engine);
    cal.setShowHolidays(true);
    // The widget is not shown, so no layout gives it a size. It takes its preferred size before
    // grab renders it, and the year, month and engine must be set by then too.
    cal.resize(cal.sizeHint());
    const QImage image = cal.grab().toImage();
    // The picture is saved ahead of the checks, so a failing row leaves one to look at.
    if (const QByteArray dir = qgetenv("LARK_SHOT_DIR"); !dir.isEmpty()) {
        image.save(QDir(QString::fromLocal8Bit(dir))
                       .filePath(QStringLiteral("kwcalendar-%1-%2.png").arg(country.toLower(), festival.toString("yyyy-MM"))));
    }
    // name() gives the colour as #rrggbb, so the comparison leaves out the alpha channel.
    QCOMPARE(festivalCellColour(cal, image, festival.day()).name(), cal.publicHolidayColor().name());
    QVERIFY(m_engine.holidaysOn(festival).contains(name));
    // The neighbouring days may be holidays in their own right, so the test asks for this
    // festival's name and not for an empty list.
    QVERIFY(!m_engine.holidaysOn(festival.addDays(-1)).contains(name));
    QVERIFY(!m_engine.holidaysOn(festival.addDays(1)).contains(name));
}

// The rows that use the tables, written to a holidays file beside the program as a user
// would, load back with the same rule texts and give the same days as the built-in rows.
void TestFestivalTables::holidaysFileKeepsTheFestivalRows()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    QFile file(dir.filePath(QStringLiteral("holidays.csv")));
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Text));
    // Receives the same rows directly through addRule, while the file takes them as text. Both
    // engines then hold just these rows, and other built-in holidays cannot hide a difference.
    HolidayEngine builtIn;
    QByteArray text = "country,name,type,rule\n";
    int rows = 0;
    for (const HolidayRule &rule : m_engine.rules()) {
        if (!rule.rule.startsWith(QLatin1String("hindu-")) && !rule.rule.startsWith(QLatin1String("solar-term-")))
            continue;
        // The fields are joined without quotes, so a comma in a name would shift the type and rule
        // into the wrong columns.
        QVERIFY2(!rule.name.contains(QLatin1Char(',')), qPrintable(rule.name));
        text += QStringList{rule.country, rule.name, rule.type, rule.rule}.join(QLatin1Char(',')).toUtf8() + '\n';
        builtIn.addRule(rule.country, rule.name, rule.type, rule.rule);
        ++rows;
    }
    // Pins the number of rows that use the tables. Adding or removing such a row means changing
    // this number, and it also keeps the test from passing on an empty file.
    QCOMPARE(rows, 31);
    QCOMPARE(file.write(text), qint64(text.size()));
    // Closing writes out what is still buffered. Without it the second engine could read an
    // incomplete file.
    file.close();

    HolidayEngine fromFile;
    QVERIFY(fromFile.loadHolidaysFile(file.fileName()));
    QCOMPARE(fromFile.rules().size(), builtIn.rules().size());
    for (const char *country : {"IN", "NP", "MU", "FJ", "US", "SG", "MY", "HK", "TW"}) {
        builtIn.setCountry(QLatin1String(country));
        fromFile.setCountry(QLatin1String(country));
        // Two far years and one in between. The check for 2101 below expects no days at all, since
        // these rules give none past 2100.
        for (int year : {1900, 2025, 2100}) {
            QList<QDate> want = builtIn.holidaysOfYear(year).keys();
            QList<QDate> got = fromFile.holidaysOfYear(year).keys();
            // Both lists are sorted, so the comparison rests on the dates and not on the order in
            // which keys() returns them.
            std::sort(want.begin(), want.end());
            std::sort(got.begin(), got.end());
            // Two empty lists would be equal, so the expected one must hold at least one day for
            // the comparison to mean something.
            QVERIFY2(!want.isEmpty(), country);
            QVERIFY2(got == want, country);
        }
        QVERIFY(fromFile.holidaysOfYear(2101).isEmpty());
    }
}

// KwCalendar is a widget and needs a QApplication, which this macro creates when Qt Widgets is
// linked.
QTEST_MAIN(TestFestivalTables)
#include "tst_festivaltables.moc"
