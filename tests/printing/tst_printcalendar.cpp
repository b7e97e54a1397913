/*
 * Runs the calendar and phone-card printing code on small in-memory models and checks each stage
 * by itself: which items a date range picks, which day entries are loaded from them, the HTML of
 * phone cards, and the painted PDF pages. Most painted pages go through a Letter-size writer into
 * a shared temporary directory and are read back as words, plain text or pixel counts. Those tests
 * need the poppler command-line tools and skip themselves without them. The writer is destroyed
 * before its file is read. Several expected numbers follow from the 7.5 by 10 inch printable area,
 * so page size, margins and resolution belong together.
 */
#include "model/larkfolder.h"
#include "model/larkmodel.h"
#include "model/outlinefixture.h"
#include "model/phoneform.h"
#include "printing/printcalendar.h"
#include "printing/printcalendarhtml.h"
#include "printing/printcalendarpages.h"
#include "printing/printdebuglog.h"
#include "printing/printpagemetrics.h"
#include "printing/printtestsupport.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QPageLayout>
#include <QPageSize>
#include <QPdfWriter>
#include <QScopeGuard>
#include <QTranslator>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <functional>
#include <limits>
#include <memory>

using namespace printtest;

namespace {

// The order of these gids matters: when an item has dates in several folders, the gathering test
// expects the lower gid to win, so the start-date folder has to stay below the due-date folder.
constexpr LarkGid kAppointments = 4;
constexpr LarkGid kStartDates = 7;
constexpr LarkGid kDueDates = 9;

// A US Letter PDF at 600 dpi with half-inch margins.
std::unique_ptr<QPdfWriter> letterWriter(const QString &path)
{
    auto writer = std::make_unique<QPdfWriter>(path);
    writer->setResolution(600);
    // Letter is 8.5 by 11 inches, so the half-inch margins leave 7.5 by 10. At 600 dpi that is
    // 4500 by 6000 device units, or 540 by 720 points; pageMetricsLine and
    // continuedPageRepeatsItsHour both count on this.
    writer->setPageLayout(QPageLayout(QPageSize(QPageSize::Letter), QPageLayout::Portrait,
                                      QMarginsF(0.5, 0.5, 0.5, 0.5), QPageLayout::Inch));
    return writer;
}

} // namespace

// What a calendar or phone-book print gathers and how its pages come out.
class TestPrintCalendar : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    // Qt Test runs a slot whose name ends in _data before the slot with the same name without that
    // ending, then calls the latter once per row. Renaming one of a pair without the other leaves
    // the test with no rows to fetch.
    void gathersByRangeAndSection_data();
    void gathersByRangeAndSection();
    void spansMeetTheRange_data();
    void spansMeetTheRange();
    void loaderReadsSlotsThenText();
    void valueTimes_data();
    void valueTimes();
    void pageMetricsLine();
    void phoneCardsPerLetter();
    void phoneCardFields();
    void monthGrids();
    void daySlots_data();
    void daySlots();
    void dayPages();
    void weekPages();
    void pagesSpeakTheInterfaceLanguage_data();
    void pagesSpeakTheInterfaceLanguage();
    void yearColours();
    void emptyFooterGivesRoom();
    void continuedPageRepeatsItsHour();
    void sundayMonthFillsSixRows();

private:
    // Shared by all the tests of the run and removed together with the object. Names inside it
    // must therefore stay distinct: tests that write several files build the language, the slot
    // length or the footer's length into the name.
    QTemporaryDir m_dir{QDir::tempPath() + QStringLiteral("/printcal-XXXXXX")};
};

// The three text columns are values of item 1 in folders 4, 7 and 9; an empty one is not stored.
// For sections, 0 gathers both kinds, 1 appointments only and 2 ticklers only, while 3 gathers
// nothing.
void TestPrintCalendar::gathersByRangeAndSection_data()
{
    QTest::addColumn<QString>("appointment");
    QTest::addColumn<QString>("startDate"); // folder 7
    QTest::addColumn<QString>("dueDate");   // folder 9
    QTest::addColumn<int>("sections");
    QTest::addColumn<QDate>("from");
    QTest::addColumn<QDate>("to");
    QTest::addColumn<QString>("expected"); // "a", "t" or "" for the one item
    QTest::addColumn<QDate>("date");

    const QDate m1(2024, 3, 1);
    const QDate m5(2024, 3, 5);
    const QDate m9(2024, 3, 9);
    QTest::newRow("appointment in range") << "2024-03-05 09:00-10:00" << "" << "" << 0 << m5 << m5 << "a" << m5;
    // An appointment value outside the range does not shut the item out: its start date is still
    // looked at, and the item is then gathered as a tickler. With sections at 1, as in the next
    // row, the same values give nothing.
    QTest::newRow("out of range, start date in: tickler") << "2024-04-01" << "2024-03-05" << "" << 0 << m5 << m5 << "t" << m5;
    QTest::newRow("appointments only: not gathered") << "2024-04-01" << "2024-03-05" << "" << 1 << m5 << m5 << "" << QDate();
    // The appointment folder's date is not taken as a tickler's date when appointments are left
    // out, so an item with nothing but an appointment disappears from the result.
    QTest::newRow("ticklers only skip appointments") << "2024-03-05" << "" << "" << 2 << m5 << m5 << "" << QDate();
    QTest::newRow("first day counts") << "2024-03-01" << "" << "" << 0 << m1 << m9 << "a" << m1;
    QTest::newRow("last day counts") << "2024-03-09" << "" << "" << 0 << m1 << m9 << "a" << m9;
    QTest::newRow("invalid value keeps it out") << "soon" << "" << "" << 0 << m5 << m5 << "" << QDate();
    QTest::newRow("unknown section") << "2024-03-05" << "" << "" << 3 << m5 << m5 << "" << QDate();
    // Both dates lie in 5 to 9 March. Folder 7 holds the 6th and folder 9 the 5th, and the 6th is
    // expected: the folder's gid decides, not the earlier date.
    QTest::newRow("lower folder gid first") << "" << "2024-03-06" << "2024-03-05" << 0 << m5 << m9 << "t"
                                            << QDate(2024, 3, 6);
    // Folder 7 is asked first, but its date in May is out of range, so the search goes on to
    // folder 9 and finds 5 March. Stopping at the first folder that has a value would lose the
    // item.
    QTest::newRow("next folder when the first is out") << "" << "2024-05-06" << "2024-03-05" << 0 << m5 << m9 << "t"
                                                       << m5;
}

void TestPrintCalendar::gathersByRangeAndSection()
{
    QFETCH(QString, appointment);
    QFETCH(QString, startDate);
    QFETCH(QString, dueDate);
    QFETCH(int, sections);
    QFETCH(QDate, from);
    QFETCH(QDate, to);
    QFETCH(QString, expected);
    QFETCH(QDate, date);

    LarkModel model = outline::build(QStringLiteral("Meeting Other"));
    addFolder(model, kAppointments, QStringLiteral("Appointments"), LarkFolder::Date);
    addFolder(model, kStartDates, QStringLiteral("Start Dates"), LarkFolder::Date);
    addFolder(model, kDueDates, QStringLiteral("Due Dates"), LarkFolder::Date);
    addFolder(model, 11, QStringLiteral("Notes"), LarkFolder::Text);
    // Item 1 has the appointment folder as its home even in the rows that store no value there, so
    // those rows also show that the home folder alone does not make an item an appointment.
    model.mutableItem(1)->home_folder = kAppointments;
    if (!appointment.isEmpty())
        model.setFolderValue(1, kAppointments, appointment);
    if (!startDate.isEmpty())
        model.setFolderValue(1, kStartDates, startDate);
    if (!dueDate.isEmpty())
        model.setFolderValue(1, kDueDates, dueDate);
    // Item 2 holds a text that reads as a date inside most of the ranges. The expected lists name
    // item 1 or nothing, so a gatherer that looked at the text instead of the folder's type would
    // fail here.
    model.setFolderValue(2, 11, QStringLiteral("2024-03-05")); // not a date folder
    const PrintCalendarSelection s = gatherCalendarPrintItems(model, {from, to, sections});
    QCOMPARE(s.appointments, expected == QLatin1String("a") ? QList<quint64>{1} : QList<quint64>());
    QCOMPARE(s.ticklers, expected == QLatin1String("t") ? QList<quint64>{1} : QList<quint64>());
    // Looking up a gid that was not gathered gives a default QDate, which is invalid. That is why
    // the rows expecting no item carry QDate() in the date column.
    QCOMPARE(s.dateOf.value(1), date);
}

// The days column counts the days after the first one, so 2 on 24 December covers the 24th to the
// 26th. The first and last columns are that span cut to the range from..to, both ends included.
void TestPrintCalendar::spansMeetTheRange_data()
{
    QTest::addColumn<int>("days");   // the value's extra days
    QTest::addColumn<QString>("value");
    QTest::addColumn<QDate>("from");
    QTest::addColumn<QDate>("to");
    QTest::addColumn<QDate>("first"); // invalid: not gathered
    QTest::addColumn<QDate>("last");

    const QDate dec20(2026, 12, 20), dec24(2026, 12, 24), dec25(2026, 12, 25), dec26(2026, 12, 26);
    const QDate dec31(2026, 12, 31);
    QTest::newRow("three days inside") << 2 << "2026-12-24" << QDate(2026, 12, 1) << dec31 << dec24 << dec26;
    // The span 24 to 26 December meets the range 25 to 31 December in the 25th and 26th. The item
    // counts although its own date lies before the range.
    QTest::newRow("begun before the range") << 2 << "2026-12-24" << dec25 << dec31 << dec25 << dec26;
    QTest::newRow("cut by the range's end") << 2 << "2026-12-24" << dec20 << dec25 << dec24 << dec25;
    // The span's last day is the 26th and the range begins on the 27th, so nothing overlaps. The
    // invalid dates tell the test to expect two empty lists.
    QTest::newRow("ended before the range") << 2 << "2026-12-24" << QDate(2026, 12, 27) << dec31 << QDate() << QDate();
    QTest::newRow("one day") << 0 << "2026-12-24" << dec20 << dec31 << dec24 << dec24;
    // The largest int as a day count must be cut to the range before anything walks the days or
    // adds to the count; otherwise the sum could overflow or the walk could take billions of
    // steps. The expected end is 31 December, the range's last day.
    QTest::newRow("a damaged span stops at the range") << std::numeric_limits<int>::max() << "2026-12-24" << dec20
                                                       << dec31 << dec24 << dec31;
    QTest::newRow("a negative span is one day") << -5 << "2026-12-24" << dec20 << dec31 << dec24 << dec24;
}

void TestPrintCalendar::spansMeetTheRange()
{
    QFETCH(int, days);
    QFETCH(QString, value);
    QFETCH(QDate, from);
    QFETCH(QDate, to);
    QFETCH(QDate, first);
    QFETCH(QDate, last);
    LarkModel model = outline::build(QStringLiteral("Trip Note"));
    addFolder(model, kAppointments, QStringLiteral("Appointments"), LarkFolder::Date);
    addFolder(model, kStartDates, QStringLiteral("Start Dates"), LarkFolder::Date);
    FolderValueDetails details;
    details.multi_days = days;
    model.mutableItem(1)->home_folder = kAppointments;
    model.setFolderValue(1, kAppointments, value);
    model.setFolderValueDetails(1, kAppointments, details);
    // Item 2 carries the same value and details in another date folder, so each row checks the
    // span rule for appointments and ticklers at once.
    model.setFolderValue(2, kStartDates, value); // a tickler with the same span
    model.setFolderValueDetails(2, kStartDates, details);
    const PrintCalendarSelection s = gatherCalendarPrintItems(model, {from, to, 0});
    if (!first.isValid()) {
        QVERIFY(s.appointments.isEmpty() && s.ticklers.isEmpty());
        return;
    }
    QCOMPARE(s.appointments, QList<quint64>{1});
    QCOMPARE(s.ticklers, QList<quint64>{2});
    // dateOf keeps the value's own date even when the range starts later, whereas daysOf gives the
    // part to be shown. For a range from 25 December, dateOf is still the 24th while daysOf begins
    // on the 25th.
    for (quint64 gid : {1, 2}) {
        QCOMPARE(s.dateOf.value(gid), QDate(2026, 12, 24));
        QCOMPARE(s.daysOf(gid).first, first);
        QCOMPARE(s.daysOf(gid).last, last);
    }
    // Every day shown gets one line, the value's own date first.
    PrintCalendarEntries appointments;
    PrintCalendarEntries ticklers;
    // The context holds pointers to the model and to the selection's tables, so both must outlive
    // the load call. spanOf is what lets the loader put one appointment under several days.
    AppointmentLoadContext context;
    context.dateOf = &s.dateOf;
    context.model = &model;
    context.spanOf = &s.spanOf;
    loadAppointmentEntries(context, s.appointments, kAppointments, appointments);
    appendTicklerEntries(model, s, ticklers);
    // value() gives an empty list for a day without an entry, so a missing day shows up as size 0
    // and a day entered twice as size 2.
    for (QDate d = first; d <= last; d = d.addDays(1)) {
        QCOMPARE(appointments.value(d).size(), 1);
        QCOMPARE(ticklers.value(d).size(), 1);
    }
    // The day after the last shown one must stay empty. This catches a loop that runs one day too
    // far, and also a span that was not cut at the end of the range.
    QCOMPARE(appointments.value(last.addDays(1)).size(), 0);
}

// Three items on the same day get their time in different ways: item 1 from the stored details,
// item 2 from the text of its value, and item 3 has none. The log line names the source that was
// used.
void TestPrintCalendar::loaderReadsSlotsThenText()
{
    LarkModel model = outline::build(QStringLiteral("Slotted Written Untimed Gone"));
    addFolder(model, kAppointments, QStringLiteral("Appointments"), LarkFolder::Date);
    FolderValueDetails details;
    details.start_time = 115; // 09:30
    details.end_time = 289;   // no time
    model.setFolderValue(1, kAppointments, QStringLiteral("2024-03-05"));
    model.setFolderValueDetails(1, kAppointments, details);
    model.setFolderValue(2, kAppointments, QStringLiteral("2024-03-05 2:15 PM"));
    model.setFolderValue(3, kAppointments, QStringLiteral("2024-03-05"));
    // The gids given to the loader below include two that must yield no entry: 99 has a date here
    // but no item in the model, and 4 is an item without a date. Of five gids, three entries
    // remain.
    QHash<quint64, QDate> dateOf{{1, QDate(2024, 3, 5)}, {2, QDate(2024, 3, 5)}, {3, QDate(2024, 3, 5)},
                                 {99, QDate(2024, 3, 5)}};
    const QString logPath = m_dir.filePath(QStringLiteral("loader.log"));
    PrintDebugLog log;
    QVERIFY(log.open(logPath));
    AppointmentLoadContext context;
    context.dateOf = &dateOf;
    context.model = &model;
    context.log = &log;
    PrintCalendarEntries out;
    loadAppointmentEntries(context, {1, 2, 3, 99, 4}, kAppointments, out);
    // The log is closed before its file is read back, so the lines compared below come from a
    // finished file.
    log.close();
    const QList<PrintCalendarEntry> day = out.value(QDate(2024, 3, 5));
    QCOMPARE(day.size(), 3);
    QCOMPARE(day.at(0).start, QTime(9, 30));
    // The end value in the details means no time, and it must come out as an invalid QTime instead
    // of some hour of the day. The log prints it as <inv>.
    QVERIFY(!day.at(0).end.isValid());
    QCOMPARE(day.at(1).start, QTime(14, 15));
    QVERIFY(!day.at(2).start.isValid());
    QCOMPARE(day.at(2).text, QStringLiteral("Untimed"));
    const QStringList lines = logLines(logPath);
    QCOMPARE(lines.value(1), QStringLiteral("[print/day]   loadItems gid=1 folder=4 date=2024-03-05 tStart=09:30 "
                                            "tEnd=<inv> src=TVMeta raw= meta(start=115,end=289) text=Slotted"));
    QVERIFY(lines.value(2).contains(QStringLiteral("src=string raw=2024-03-05 2:15 PM meta(start=0,end=0)")));

    // A start and an end written in the text, over midnight: both are read,
    // as the calendar reads them.
    model.setFolderValue(3, kAppointments, QStringLiteral("2024-03-05 22:00-01:00"));
    // The log is optional: the loader has to work with a null pointer here. The context is
    // otherwise reused, so item 3 still gets its day from dateOf.
    context.log = nullptr;
    PrintCalendarEntries overnight;
    loadAppointmentEntries(context, {3}, kAppointments, overnight);
    QCOMPARE(overnight.value(QDate(2024, 3, 5)).value(0).start, QTime(22, 0));
    // The end is kept as a plain time of day, so 01:00 is earlier than the start at 22:00. The
    // entry still stands under 5 March, and code that works out a length has to allow for an end
    // before the start.
    QCOMPARE(overnight.value(QDate(2024, 3, 5)).value(0).end, QTime(1, 0));
}

// The time is what follows the first blank of the stored value. A T straight after the date
// therefore gives no time, while a T after the blank is skipped. An invalid QTime stands for no
// time.
void TestPrintCalendar::valueTimes_data()
{
    QTest::addColumn<QString>("raw");
    QTest::addColumn<QTime>("time");

    QTest::newRow("twelve-hour") << "2026-03-01 9:30 AM" << QTime(9, 30);
    QTest::newRow("T after the blank") << "2026-03-01 T09:30" << QTime(9, 30);
    QTest::newRow("T without a blank") << "2026-03-01T09:30" << QTime();
    QTest::newRow("24-hour") << "2026-03-01 21:45" << QTime(21, 45);
    // parseValueTime returns one time, so from a start and an end it gives the start.
    QTest::newRow("start and end") << "2026-03-01 09:00-10:30" << QTime(9, 0);
    QTest::newRow("nothing after the blank") << "2026-03-01 " << QTime();
}

void TestPrintCalendar::valueTimes()
{
    QFETCH(QString, raw);
    QFETCH(QTime, time);
    QCOMPARE(parseValueTime(raw), time);
}

void TestPrintCalendar::pageMetricsLine()
{
    const QString logPath = m_dir.filePath(QStringLiteral("metrics.log"));
    PrintDebugLog log;
    QVERIFY(log.open(logPath));
    auto writer = letterWriter(m_dir.filePath(QStringLiteral("metrics.pdf")));
    const PrintPageMetrics m = measurePrintPage(writer.get(), QFont(), "[print/day]", true, &log);
    QCOMPARE(m.pageWidth, 4500.0);
    QCOMPARE(m.pageHeight, 6000.0);
    // The scale is the number of device units in a point: 600 / 72 is about 8.33, so a 12-point
    // length becomes 100 units.
    QCOMPARE(m.scale, 600 / 72.0);
    // With false as the fourth argument the log line leaves out logDpiY and the paper size; the
    // two expected lines at the end of this test differ in just those fields and the tag.
    measurePrintPage(writer.get(), QFont(), "[print/year]", false, &log);

    // Margins wider than the paper leave no area, never a negative one.
    QPdfWriter narrow(m_dir.filePath(QStringLiteral("narrow.pdf")));
    narrow.setResolution(600);
    narrow.setPageLayout(QPageLayout(QPageSize(QSizeF(1.5, 3), QPageSize::Inch), QPageLayout::Portrait,
                                     QMarginsF(0, 0, 0, 0), QPageLayout::Inch, QMarginsF()));
    narrow.setPageMargins(QMarginsF(0.7, 0.2, 0.7, 0.2), QPageLayout::Inch);
    // The side margins take 1.4 of the 1.5 inches, which leaves about 0.1 inch or 60 units across.
    // The check allows a width from zero to below 600, and the null log shows that measuring works
    // without one.
    const PrintPageMetrics small = measurePrintPage(&narrow, QFont(), "[print/week]", true, nullptr);
    QVERIFY(small.pageWidth >= 0 && small.pageWidth < 600);
    QVERIFY(small.pageHeight >= 0);
    log.close();
    const QStringList lines = logLines(logPath);
    QCOMPARE(lines.value(1), QStringLiteral("[print/day] PW=4500 PH=6000 res=600 logDpiY=600 orient=0 paper=612x792pt"));
    QCOMPARE(lines.value(2), QStringLiteral("[print/year] PW=4500 PH=6000 res=600 orient=0"));
}

// appendPhoneCards returns the number of cards it adds. Four rows give three cards, because the
// row of the subitem Office gets no card of its own.
void TestPrintCalendar::phoneCardsPerLetter()
{
    // anna, Bert (with a subitem) and bob; the subitem's row gives no second card.
    LarkModel model = outline::build(QStringLiteral("anna Bert(Office) bob"));
    addFolder(model, 124, QStringLiteral("Home #"), LarkFolder::Text);
    PhoneForm form;
    form.folderGids = {124};
    PhoneCardInput input;
    input.rows = {1, 2, 3, 4};
    input.form = &form;
    input.newPagePerLetter = true;
    input.footerHtml = QStringLiteral("<div>FOOT</div>");
    QString html;
    QCOMPARE(appendPhoneCards(html, model, input), 3);
    // The break is on the name of the first B card, after the footer block.
    const QString pageBreak = QStringLiteral("page-break-before:always;");
    // Bert and bob fall under the same letter although their case differs, so the one break lies
    // between anna and Bert. The footer is written just where a letter ends and another follows;
    // after the last letter this function adds none.
    QCOMPARE(html.count(pageBreak), 1);
    QCOMPARE(html.count(QStringLiteral("FOOT")), 1);
    const qsizetype bert = html.indexOf(QStringLiteral(">Bert</div>"));
    QVERIFY(html.indexOf(QStringLiteral("<div>FOOT</div>")) < html.indexOf(pageBreak));
    QVERIFY(html.indexOf(pageBreak) < bert);
    QVERIFY(html.indexOf(QStringLiteral(">anna</div>")) < html.indexOf(QStringLiteral("<div>FOOT</div>")));
    QVERIFY(!html.contains(QStringLiteral(">Office</div>")));
    // The markup has to open with the first card itself: neither a footer nor a page break may
    // come before it, or the print would begin with an empty page.
    QVERIFY(html.startsWith(QStringLiteral("<div style='margin-bottom:10px;page-break-inside:avoid;'>"
                                           "<div style='font-size:10pt;font-weight:bold;")));
    QVERIFY(html.contains(QStringLiteral("<table style='border-collapse:collapse;width:100%;font-size:8pt;'>")));

    // Each contact once, in name order whatever the order of the rows.
    input.rows = {4, 3, 1, 2};
    input.newPagePerLetter = false;
    html.clear();
    QCOMPARE(appendPhoneCards(html, model, input), 3);
    // This order holds only if case is ignored. By character code the upper-case Bert would come
    // before anna.
    const qsizetype anna = html.indexOf(QStringLiteral(">anna</div>"));
    QVERIFY(anna >= 0 && anna < html.indexOf(QStringLiteral(">Bert</div>")));
    QVERIFY(html.indexOf(QStringLiteral(">Bert</div>")) < html.indexOf(QStringLiteral(">bob</div>")));
    QVERIFY(!html.contains(pageBreak));
}

// One contact is printed twice from the same form: first in the default style, which leaves out
// job title and form of address, then in style 1, which shows them. The other folders check
// escaping and which empty values still get a row.
void TestPrintCalendar::phoneCardFields()
{
    LarkModel model = outline::build(QStringLiteral("Jones"));
    addFolder(model, 116, QStringLiteral("Job Title"), LarkFolder::Text);
    addFolder(model, 136, QStringLiteral("Mr./Ms."), LarkFolder::Text);
    addFolder(model, 117, QStringLiteral("Company"), LarkFolder::Text);
    addFolder(model, 123, QStringLiteral("Work #"), LarkFolder::Text);
    // The label contains a percent sign and a digit, which chained QString::arg calls would take
    // for a placeholder and replace with a later value. It must reach the page unchanged.
    addFolder(model, 50, QStringLiteral("Rate %3"), LarkFolder::Text);
    addFolder(model, 51, QStringLiteral("Friend"), LarkFolder::Check);
    addFolder(model, 52, QStringLiteral("Birthday"), LarkFolder::Date);
    model.folders[52].fmt = 22; // prints the stored text
    model.setFolderValue(1, 116, QStringLiteral("Engineer"));
    model.setFolderValue(1, 136, QStringLiteral("Ms."));
    model.setFolderValue(1, 117, QStringLiteral("Acme & Sons"));
    model.setFolderValue(1, 123, QString());
    model.setFolderValue(1, 50, QStringLiteral("high"));
    model.setFolderValue(1, 51, false);
    model.setFolderValue(1, 52, QString());
    PhoneForm form;
    // No folder has gid 999, so the form also names one the model does not know; the cards must
    // still be built from the others.
    form.folderGids = {116, 136, 117, 123, 50, 51, 52, 999};
    PhoneCardInput input;
    input.rows = {1};
    input.form = &form;
    QString addresses;
    appendPhoneCards(addresses, model, input);
    QVERIFY(!addresses.contains(QStringLiteral("Engineer")));
    QVERIFY(!addresses.contains(QStringLiteral("Ms.")));
    QVERIFY(addresses.contains(QStringLiteral(">Company</td><td style='border:none;padding:1px 0;font-size:8pt;'>"
                                              "Acme &amp; Sons</td></tr>")));
    QVERIFY(!addresses.contains(QStringLiteral("Work #"))); // an empty text gives no row

    input.style = 1;
    QString all;
    appendPhoneCards(all, model, input);
    QVERIFY(all.contains(QStringLiteral(">Engineer</td>")));
    QVERIFY(all.contains(QStringLiteral(">Ms.</td>")));
    QVERIFY(all.contains(QStringLiteral(">Rate %3</td><td style='border:none;padding:1px 0;font-size:8pt;'>high</td>")));
    QVERIFY(!all.contains(QStringLiteral("Friend"))); // a false check mark gives no row
    // An empty date still gets its row with an empty cell, unlike the empty text in Work # and the
    // false check mark, which get none.
    QVERIFY(all.contains(QStringLiteral(">Birthday</td><td style='border:none;padding:1px 0;font-size:8pt;'></td>")));
    model.setFolderValue(1, 51, true);
    // appendPhoneCards adds to the string it is given, so the string is cleared before the card is
    // built again. Once the check mark is true its row appears, with a tick as the value.
    all.clear();
    appendPhoneCards(all, model, input);
    QVERIFY(all.contains(QStringLiteral(">Friend</td><td style='border:none;padding:1px 0;font-size:8pt;'>\u2713</td>")));
}

void TestPrintCalendar::monthGrids()
{
    if (!popplerAvailable())
        QSKIP("poppler-utils are not installed");
    MonthPageInput input;
    // The angle brackets here and the %1 in the tickler below must be printed as they stand, which
    // fails if item text is read as markup or run through arg(). The entry has no end; the page is
    // expected to show it as one hour, 9:00a - 10:00a.
    input.appointments[QDate(2026, 12, 16)].append({1, QTime(9, 0), QTime(), QStringLiteral("Dentist <2>")});
    input.appointments[QDate(2026, 12, 16)].append({2, QTime(), QTime(), QStringLiteral("Lunch")});
    input.ticklers[QDate(2026, 12, 17)].append({3, QTime(), QTime(), QStringLiteral("Call %1")});
    // The range touches November, December, January and February, so four pages are due although
    // the first and last month are covered in part only.
    input.from = QDate(2026, 11, 15);
    input.to = QDate(2027, 2, 3);
    input.footer = QStringLiteral("FOOT");
    input.today = QDate(2026, 12, 16);
    const QString pdf = m_dir.filePath(QStringLiteral("months.pdf"));
    {
        // The inner scope destroys the writer before the PDF is read back.
        auto writer = letterWriter(pdf);
        QVERIFY(paintMonthAtAGlance(input, writer.get()));
    }
    // A page per month, each with its footer.
    QCOMPARE(pdfPages(pdf), 4);
    const QList<PdfWord> words = pdfWords(pdf);
    // Gives the page of the first word with exactly this text, or 0 when there is none; since
    // pages count from 1, a missing word cannot pass for a hit.
    auto pageOf = [&words](const QString &text) {
        for (const PdfWord &w : words)
            if (w.text == text)
                return w.page;
        return 0;
    };
    QCOMPARE(pageOf(QStringLiteral("November")), 1);
    QCOMPARE(pageOf(QStringLiteral("February")), 4);
    int footers = 0;
    for (const PdfWord &w : words)
        footers += w.text == QStringLiteral("FOOT");
    QCOMPARE(footers, 4);
    const QString text = pdfText(pdf);
    QVERIFY(text.contains(QStringLiteral("December 2026")));
    QVERIFY(text.contains(QStringLiteral("Mon")) && text.contains(QStringLiteral("Sun")));
    // A time and a text too wide for the cell side by side go on two lines.
    QVERIFY(QRegularExpression(QStringLiteral("9:00a - 10:00a[^\\n]*\\n\\s+Dentist <2>\\n\\s+Lunch")).match(text).hasMatch());
    QVERIFY(text.contains(QStringLiteral("\u2610 Call %1")));
    // December's grid opens with Monday 30 November, grey; today's number has
    // the yellow band.
    QVERIFY(pixelsOf(pdf, QColor(0xF5, 0xF5, 0xF5)) > 100);
    QCOMPARE(pixelsOf(pdf, QColor(0xFF, 0xFF, 0xAA)), 0); // not on November's page
    // Out-of-range days and a reversed range paint nothing.
    input.from = QDate(2027, 1, 1);
    input.to = QDate(2026, 12, 1);
    const QString none = m_dir.filePath(QStringLiteral("months-none.pdf"));
    {
        auto writer = letterWriter(none);
        // An empty range counts as success and not as an error: the painter returns true and draws
        // no grid, so the weekday headings are missing from the text.
        QVERIFY(paintMonthAtAGlance(input, writer.get()));
    }
    QVERIFY(!pdfText(none).contains(QStringLiteral("Mon")));
}

// A plan runs from its first hour to midnight, so slotCount is (24 - firstHour) * 60 /
// slotMinutes. The slot is the number of whole slots between the first hour and the entry's start.
void TestPrintCalendar::daySlots_data()
{
    QTest::addColumn<QTime>("start");
    QTest::addColumn<int>("startHour");
    QTest::addColumn<int>("slotMinutes");
    QTest::addColumn<int>("firstHour");
    QTest::addColumn<int>("slot");
    QTest::addColumn<int>("slotCount");

    // An entry before the start hour pulls the grid back to its own hour: 6:30 makes the first
    // hour 6. That leaves 18 hours of two slots each, 36 in all, and 6:30 falls in slot 1.
    QTest::newRow("6:30 before 8, half hours") << QTime(6, 30) << 8 << 30 << 6 << 1 << 36;
    // From 8:00 to 10:50 are 170 minutes; divided by 15 and rounded down that is slot 11, which
    // begins at 10:45. The 16 hours to midnight have 64 slots.
    QTest::newRow("10:50 in quarter hours") << QTime(10, 50) << 8 << 15 << 8 << 11 << 64;
    // Without a time there is no slot to ask for, so the -1 is not compared.
    QTest::newRow("no time keeps the start hour") << QTime() << 8 << 60 << 8 << -1 << 16;
    QTest::newRow("midnight start") << QTime(0, 0) << 0 << 20 << 0 << 0 << 72;
}

void TestPrintCalendar::daySlots()
{
    QFETCH(QTime, start);
    QFETCH(int, startHour);
    QFETCH(int, slotMinutes);
    QFETCH(int, firstHour);
    QFETCH(int, slot);
    QFETCH(int, slotCount);
    const QList<PrintCalendarEntry> entries{{1, start, QTime(), QStringLiteral("x")}};
    // The last argument is the number of slots in an hour. It must match the slot length, so
    // lengths that divide 60 evenly are used.
    const DaySlotPlan plan = planDaySlots(entries, startHour, slotMinutes, 60 / slotMinutes);
    QCOMPARE(plan.firstHour, firstHour);
    QCOMPARE(plan.slotCount, slotCount);
    if (start.isValid())
        QCOMPARE(plan.slotOf(start), slot);
}

void TestPrintCalendar::dayPages()
{
    if (!popplerAvailable())
        QSKIP("poppler-utils are not installed");
    // An empty day: header, no To Do box, 8 to midnight over further pages.
    DayPageInput input;
    // The start hour is left at its default. With 15-minute slots, 8:00 to midnight makes 64
    // slots, more than one page holds.
    input.from = input.to = QDate(2026, 3, 2);
    input.slotMinutes = 15;
    input.subdivisions = 4;
    input.footer = QStringLiteral("Page foot");
    const QString empty = m_dir.filePath(QStringLiteral("day-empty.pdf"));
    {
        auto writer = letterWriter(empty);
        QVERIFY(paintDayAtAGlance(input, writer.get()));
    }
    const QString text = pdfText(empty);
    QVERIFY(pdfPages(empty) >= 2);
    QVERIFY(text.contains(QStringLiteral("Monday, March 2, 2026")));
    // The continued page's title wraps beside the small months.
    QVERIFY(text.count(QStringLiteral("Monday, March 2, 2026")) >= 2);
    // The marker is looked up by itself and not as part of the title, because the wrapped title
    // does not stand on one line with it.
    QVERIFY(text.contains(QStringLiteral("(continued)")));
    QVERIFY(!text.contains(QStringLiteral("To Do")));
    QVERIFY(text.contains(QStringLiteral("Page foot")));
    QVERIFY(text.contains(QStringLiteral("Mar 2026")) && text.contains(QStringLiteral("Apr 2026")));

    // Entries: untimed ones and ticklers in the To Do box, timed ones in the
    // grid, which starts at midnight with "12" and reads "1" for 13:00.
    input.startHour = 0;
    input.slotMinutes = 60;
    input.subdivisions = 1;
    input.appointments[input.from] = {{1, QTime(13, 0), QTime(14, 30), QStringLiteral("Lunch with Ann")},
                                      {2, QTime(), QTime(), QStringLiteral("Bring cake")}};
    input.ticklers[input.from] = {{3, QTime(), QTime(), QStringLiteral("Pay rent")}};
    const QString full = m_dir.filePath(QStringLiteral("day-full.pdf"));
    {
        auto writer = letterWriter(full);
        QVERIFY(paintDayAtAGlance(input, writer.get()));
    }
    const QString t = pdfText(full);
    const qsizetype todo = t.indexOf(QStringLiteral("To Do"));
    QVERIFY(todo >= 0);
    QVERIFY(t.indexOf(QStringLiteral("\u2022 Bring cake")) > todo);
    // The positions in the extracted text give the order in the box: the heading, then untimed
    // appointments with a bullet, then ticklers with an empty check box.
    QVERIFY(t.indexOf(QStringLiteral("\u2610 Pay rent")) > t.indexOf(QStringLiteral("\u2022 Bring cake")));
    QVERIFY(t.contains(QStringLiteral("1:00p - 2:30p Lunch with Ann")));
    // Midnight has no entry, so its hour number stands alone on a line. The next pattern wants the
    // 1 of 13:00 directly before the entry's own time, which shows that the entry sits in the row
    // of its hour.
    QVERIFY(QRegularExpression(QStringLiteral("(^|\\n)\\s*12\\s*\\n")).match(t).hasMatch());
    QVERIFY(QRegularExpression(QStringLiteral("(^|\\n)\\s*1\\s+1:00p - 2:30p")).match(t).hasMatch());

    // A slot with more entries than a page holds goes on one page all the same.
    input.ticklers.clear();
    input.appointments[input.from].clear();
    // Ninety entries share the slot at 10:00. The number is padded to two digits, so the texts run
    // from Crowd00 to Crowd89 and none is the beginning of another.
    for (int i = 0; i < 90; ++i)
        input.appointments[input.from].append({quint64(10 + i), QTime(10, 0), QTime(),
                                               QStringLiteral("Crowd%1").arg(i, 2, 10, QLatin1Char('0'))});
    const QString crowded = m_dir.filePath(QStringLiteral("day-crowded.pdf"));
    {
        auto writer = letterWriter(crowded);
        QVERIFY(paintDayAtAGlance(input, writer.get()));
    }
    // The entries run past the bottom margin instead of onto another page.
    auto pageText = [&crowded](int page) {
        // The same page number as first and last page limits pdftotext to that page, and the final
        // dash sends the text to standard output.
        return run(QStringLiteral("pdftotext"), {QStringLiteral("-f"), QString::number(page), QStringLiteral("-l"),
                                                 QString::number(page), crowded, QStringLiteral("-")});
    };
    int pagesWithEntries = 0;
    for (int page = 1; page <= pdfPages(crowded); ++page)
        pagesWithEntries += pageText(page).contains(QStringLiteral("Crowd"));
    QCOMPARE(pagesWithEntries, 1);
    QVERIFY(pdfText(crowded).contains(QStringLiteral("Crowd00")));

    // Painting that cannot begin is reported.
    QVERIFY(!paintDayAtAGlance(input, nullptr));
}

void TestPrintCalendar::weekPages()
{
    if (!popplerAvailable())
        QSKIP("poppler-utils are not installed");
    // Weeks are counted from the first day asked for and not from Monday. The 4th to the 12th are
    // nine days, so there are two pages, 4 to 10 March and 11 to 17 March, the second running past
    // the end of the range.
    WeekPageInput input;
    input.from = QDate(2026, 3, 4); // a Wednesday
    input.to = QDate(2026, 3, 12);
    // The starts run from 8:00 to 8:39 in steps of a minute, so the order by time is also the
    // order of the numbers. Entry00 must be among the lines kept and Entry39 among those dropped.
    for (int i = 0; i < 40; ++i)
        input.appointments[QDate(2026, 3, 4)].append({quint64(i), QTime(8, 0).addSecs(i * 60), QTime(),
                                                      QStringLiteral("Entry%1").arg(i, 2, 10, QLatin1Char('0'))});
    input.ticklers[QDate(2026, 3, 5)] = {{50, QTime(), QTime(), QStringLiteral("Renew passport")}};
    const QString pdf = m_dir.filePath(QStringLiteral("week.pdf"));
    {
        auto writer = letterWriter(pdf);
        QVERIFY(paintWeekAtAGlance(input, writer.get()));
    }
    QCOMPARE(pdfPages(pdf), 2);
    const QString text = pdfText(pdf);
    QVERIFY(text.contains(QStringLiteral("Week of Mar 4 - Mar 10, 2026")));
    QVERIFY(text.contains(QStringLiteral("Week of Mar 11 - Mar 17, 2026")));
    QVERIFY(text.contains(QStringLiteral("Wednesday, Mar 4")));
    QVERIFY(text.contains(QStringLiteral("Tuesday, Mar 10")));
    QVERIFY(text.contains(QStringLiteral("8:00a - 9:00a")));
    QVERIFY(text.contains(QStringLiteral("Entry00")));
    // The box shows the lines that fit and drops the rest.
    QVERIFY(!text.contains(QStringLiteral("Entry39")));
    QVERIFY(text.contains(QStringLiteral("Tickler")));
    QVERIFY(text.contains(QStringLiteral("\u2610 Renew passport")));
}

// The language column picks the translation catalogue and names the PDF files, while the locale
// column sets the date formats. The two codes need not agree: the Japanese catalogue goes by jp. A
// text may be just the beginning of what is printed, since the test looks for it inside the page
// text.
void TestPrintCalendar::pagesSpeakTheInterfaceLanguage_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<QStringList>("texts");
    // The week's title and day boxes, a tickler's label, the month page's title.
    QTest::newRow("German") << QStringLiteral("de") << QLocale(QLocale::German, QLocale::Germany)
                            << QStringList{"Woche vom 4. März bis 10.", "Mittwoch, 4. März", "Wiedervorlage", "März 2026"};
    QTest::newRow("Japanese") << QStringLiteral("jp") << QLocale(QLocale::Japanese, QLocale::Japan)
                              << QString::fromUtf8("3月4日～2026年3月10日 の週|3月4日水曜日|備忘|2026年3月").split(QLatin1Char('|'));
}

void TestPrintCalendar::pagesSpeakTheInterfaceLanguage()
{
    if (!popplerAvailable())
        QSKIP("poppler-utils are not installed");
    QFETCH(QString, language);
    QFETCH(QLocale, locale);
    QFETCH(QStringList, texts);
    QTranslator catalogue;
    QVERIFY(catalogue.load(QStringLiteral(":/i18n/larkspan_") + language));
    // installTranslator does not take ownership, so the catalogue has to be removed before this
    // local object is destroyed.
    QCoreApplication::installTranslator(&catalogue);
    const QLocale before;
    QLocale::setDefault(locale);
    // The guard also runs when a failed check returns early. Without it, later tests that look for
    // English names would run in this row's language. It is declared after the catalogue, so it
    // removes the translator while the catalogue still exists.
    auto restore = qScopeGuard([&] {
        QLocale::setDefault(before);
        QCoreApplication::removeTranslator(&catalogue);
    });
    WeekPageInput week;
    week.from = QDate(2026, 3, 4);
    week.to = QDate(2026, 3, 10);
    week.ticklers[QDate(2026, 3, 5)] = {{50, QTime(), QTime(), QStringLiteral("Renew passport")}};
    MonthPageInput month;
    month.from = QDate(2026, 3, 1);
    month.to = QDate(2026, 3, 31);
    DayPageInput day;
    day.from = day.to = QDate(2026, 3, 4);
    day.appointments[QDate(2026, 3, 4)] = {{60, QTime(17, 0), QTime(18, 30), QStringLiteral("Dentist")}};
    const QString dayPdf = m_dir.filePath(QStringLiteral("day-%1.pdf").arg(language));
    {
        auto writer = letterWriter(dayPdf);
        QVERIFY(paintDayAtAGlance(day, writer.get()));
    }
    // Both languages keep a 24-hour clock: the hour column and the times read 17.
    const QString dayText = pdfText(dayPdf);
    QVERIFY2(dayText.contains(QStringLiteral("17:00 - 18:30")), qPrintable(dayText));
    // The hour column runs down the left edge; the small months at the top right hold a 17 too.
    bool hourSeventeen = false;
    for (const PdfWord &w : pdfWords(dayPdf))
        hourSeventeen |= w.text == QLatin1String("17") && w.box.left() < 100;
    QVERIFY(hourSeventeen);
    const QString weekPdf = m_dir.filePath(QStringLiteral("week-%1.pdf").arg(language));
    const QString monthPdf = m_dir.filePath(QStringLiteral("month-%1.pdf").arg(language));
    {
        auto writer = letterWriter(weekPdf);
        QVERIFY(paintWeekAtAGlance(week, writer.get()));
        auto monthWriter = letterWriter(monthPdf);
        QVERIFY(paintMonthAtAGlance(month, monthWriter.get()));
    }
    const QString text = pdfText(weekPdf) + QLatin1Char('\n') + pdfText(monthPdf);
    for (const QString &t : texts)
        QVERIFY2(text.contains(t), qPrintable(t));
    // Nothing of the English pages is left: no "Week of", weekday or month names.
    for (const char *english : {"Week", "Tickler", "Wed", "Tue", "Thu", "Mar "})
        QVERIFY2(!text.contains(QLatin1String(english)), english);
}

void TestPrintCalendar::yearColours()
{
    if (!popplerAvailable())
        QSKIP("poppler-utils are not installed");
    // Paints the year 2026 with the given dates and returns the file's path. The writer is reset
    // before the return, so the caller reads the file with no writer left. QVERIFY cannot be used
    // here because it returns without a value, so a page that failed to paint shows up in the
    // colour counts.
    auto paint = [this](const QSet<QDate> &marked, const QSet<QDate> &holidays, const QString &name) {
        YearPageInput input;
        input.year = 2026;
        input.markedDates = marked;
        input.holidayDates = holidays;
        const QString pdf = m_dir.filePath(name);
        auto writer = letterWriter(pdf);
        paintYearAtAGlance(input, writer.get());
        writer.reset();
        return pdf;
    };
    const QColor green(0xCC, 0xFF, 0xCC);
    const QColor yellow(0xFF, 0xFF, 0xAA);
    const QDate july4(2026, 7, 4);
    // The same day is marked and a holiday. Green must win outright: no yellow pixel may be left,
    // so the holiday colour replaces the marked colour instead of being drawn beside it.
    const QString both = paint({july4}, {july4}, QStringLiteral("year-both.pdf"));
    QVERIFY(pixelsOf(both, green) > 20);
    QCOMPARE(pixelsOf(both, yellow), 0);
    const QString marked = paint({july4}, {}, QStringLiteral("year-marked.pdf"));
    QVERIFY(pixelsOf(marked, yellow) > 20);
    QCOMPARE(pixelsOf(marked, green), 0);
    const QString text = pdfText(both);
    QVERIFY(text.contains(QStringLiteral("2026")));
    QVERIFY(text.contains(QStringLiteral("January")) && text.contains(QStringLiteral("December")));
}

namespace {

// The top of the first word with this text on page 1 whose box passes test;
// -1 when there is none.
double topOf(const QList<PdfWord> &words, const QString &text,
             const std::function<bool(const QRectF &)> &test = [](const QRectF &) { return true; })
{
    // The words are taken in the order they were read, so for a text that occurs more than once
    // the test function has to narrow the search to the right area.
    for (const PdfWord &w : words)
        if (w.page == 1 && w.text == text && test(w.box))
            return w.box.top();
    return -1;
}

} // namespace

void TestPrintCalendar::emptyFooterGivesRoom()
{
    if (!popplerAvailable())
        QSKIP("poppler-utils are not installed");
    // The footer band is 16 pt: without it the week grid's rows are a third of
    // that taller, and each of the year page's block rows 4 pt taller.
    auto week = [this](const QString &footer) {
        // 2 March 2026 is a Monday, so the week that starts there ends with Sunday, whose box is
        // the one measured. One requested day is enough to get the whole week page.
        WeekPageInput input;
        input.from = QDate(2026, 3, 2);
        input.to = input.from;
        input.footer = footer;
        const QString pdf = m_dir.filePath(QStringLiteral("week-%1.pdf").arg(footer.size()));
        auto writer = letterWriter(pdf);
        paintWeekAtAGlance(input, writer.get());
        writer.reset();
        return topOf(pdfWords(pdf), QStringLiteral("Sunday,"));
    };
    const double withFooter = week(QStringLiteral("Foot"));
    const double without = week(QString());
    // topOf gives -1 for a missing word, so this makes sure a real position was found before the
    // difference is judged.
    QVERIFY(withFooter > 0);
    // Sunday's box starts two and a half rows down.
    QVERIFY2(qAbs(without - withFooter - 2.5 * 16 / 3) < 0.2, qPrintable(QString::number(without - withFooter)));

    auto year = [this](const QString &footer) {
        YearPageInput input;
        input.year = 2026;
        input.footer = footer;
        const QString pdf = m_dir.filePath(QStringLiteral("year-%1.pdf").arg(footer.size()));
        auto writer = letterWriter(pdf);
        paintYearAtAGlance(input, writer.get());
        writer.reset();
        return topOf(pdfWords(pdf), QStringLiteral("October"));
    };
    const double yearWithFooter = year(QStringLiteral("Foot"));
    const double yearWithout = year(QString());
    QVERIFY(yearWithFooter > 0);
    // October heads the fourth block row: three rows of 4 pt, and its title
    // band (an eighth of a block) centred 0.25 pt lower.
    QVERIFY2(qAbs(yearWithout - yearWithFooter - 12.25) < 0.3, qPrintable(QString::number(yearWithout - yearWithFooter)));
}

void TestPrintCalendar::continuedPageRepeatsItsHour()
{
    if (!popplerAvailable())
        QSKIP("poppler-utils are not installed");
    // An empty day from 8 o'clock: every slot has the least height. The first
    // page takes the slots that fit below the header (86 + 8 pt) and above
    // the footer band (16 pt); when that breaks an hour, the next page starts
    // with the same hour's number.
    for (int minutes : {20, 15, 12, 10}) {
        DayPageInput input;
        input.from = input.to = QDate(2026, 3, 2);
        input.slotMinutes = minutes;
        input.subdivisions = 60 / minutes;
        input.footer = QStringLiteral("Foot");
        const QString pdf = m_dir.filePath(QStringLiteral("day-%1.pdf").arg(minutes));
        {
            auto writer = letterWriter(pdf);
            QVERIFY(paintDayAtAGlance(input, writer.get()));
        }
        // The hour numbers are the tall numbers at the left, below the header.
        QList<PdfWord> hours[3];
        static const QRegularExpression number(QStringLiteral("^\\d{1,2}$"));
        for (const PdfWord &w : pdfWords(pdf))
            if (w.page >= 1 && w.page <= 2 && w.box.left() < 80 && w.box.height() > 18 && w.box.top() > 36 + 86
                && number.match(w.text).hasMatch())
                hours[w.page].append(w);
        // Two hour numbers on the first page are needed to measure the distance between hours, and
        // one on the second page to compare with.
        QVERIFY(hours[1].size() >= 2 && !hours[2].isEmpty());
        const double slot = (hours[1].at(1).box.top() - hours[1].at(0).box.top()) / input.subdivisions;
        // The printable height is 720 points; less 94 for the header and its gap and 16 for the
        // footer, 610 remain. With slots of 20 points, for example, 30 would fit. The small
        // addition keeps a quotient just below a whole number from being rounded down by one.
        const int onFirstPage = int((720 - 94 - 16) / slot + 1e-6);
        if (onFirstPage % input.subdivisions == 0)
            continue; // this slot length breaks at an hour: try the next
        // Taking 30 slots at four to the hour, 30 % 4 is 2, so the page breaks inside an hour; 30
        // / 4 is 7, which makes it the hour from 15:00, printed as 3. Noon and midnight are
        // printed as 12 instead of 0.
        const int hour = 8 + onFirstPage / input.subdivisions;
        QCOMPARE(hours[2].first().text, QString::number(hour % 12 == 0 ? 12 : hour % 12));
        // The broken hour's number is the last one on the first page and the first one on the
        // next, so a reader of the second page can tell which hour its top slots belong to.
        QCOMPARE(hours[1].last().text, hours[2].first().text);
        return;
    }
    // Reached when none of the four lengths breaks inside an hour. The rule was then not tested at
    // all, so the test reports a skip instead of a pass.
    QSKIP("every slot length broke the page at an hour");
}

void TestPrintCalendar::sundayMonthFillsSixRows()
{
    if (!popplerAvailable())
        QSKIP("poppler-utils are not installed");
    // March 2026 begins on a Sunday: the 1st ends the first week row, the 31st
    // stands in the sixth.
    YearPageInput input;
    input.year = 2026;
    const QString pdf = m_dir.filePath(QStringLiteral("year-march.pdf"));
    {
        auto writer = letterWriter(pdf);
        QVERIFY(paintYearAtAGlance(input, writer.get()));
    }
    const QList<PdfWord> words = pdfWords(pdf);
    const double aprilTop = topOf(words, QStringLiteral("April"));
    const double marchLeft = [&] {
        for (const PdfWord &w : words)
            if (w.page == 1 && w.text == QStringLiteral("March"))
                return w.box.left() - 60;
        return -1.0;
    }();
    QVERIFY(aprilTop > 0 && marchLeft > 0);
    // No right limit is needed because the year page has three months across, which makes March
    // the last in its row. April begins the next row, so its title closes the area at the bottom.
    auto inMarch = [&](const QRectF &box) { return box.left() > marchLeft && box.top() < aprilTop; };
    const double first = topOf(words, QStringLiteral("1"), inMarch);
    // The 8th is also a Sunday, one row below the 1st. That distance is the height of one week
    // row.
    const double second = topOf(words, QStringLiteral("8"), inMarch);
    const double last = topOf(words, QStringLiteral("31"), inMarch);
    QVERIFY(first > 0 && second > first && last > second);
    // From the first row to the sixth are five row heights, so the ratio is 5 whatever the size of
    // a row. The check before it has made sure that second is greater than first, so the division
    // is not by zero.
    QVERIFY2(qAbs((last - first) / (second - first) - 5) < 0.05, qPrintable(QString::number((last - first) / (second - first))));
}

// The class with Q_OBJECT is declared in a .cpp file, so the moc output has to be included below,
// after the class, for the program to link.
QTEST_MAIN(TestPrintCalendar)
#include "tst_printcalendar.moc"
