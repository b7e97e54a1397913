/*
 * Prints a fixed set of appointments, contacts and outline items to PDF, then checks the result by
 * reading words, page numbers and pixels back from it. The calendar and phone tests fill a Diary,
 * set up a DialogPrint, give the dialog to a PrintDocumentBuilder and let printDiaryPdf build and
 * paint; the notepad test brings its own model. Expected counts and positions follow from the
 * fixture, so its texts, their order, dates and times must change together with the checks. The
 * PDFs go to one temporary directory held by the test object, and initTestCase looks for the
 * poppler tools before anything is printed.
 */
#include "model/foldervaluedetails.h"
#include "model/larkfolder.h"
#include "model/larkmodel.h"
#include "model/outlinefixture.h"
#include "model/phoneform.h"
#include "printing/printtestsupport.h"
#include "printing/ui/dialogprint.h"
#include "printing/ui/printdocumentbuilder.h"
#include "widgets/kwdateedit.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QDir>
#include <QImage>
#include <QPageLayout>
#include <QPageSize>
#include <QPrinter>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>

using namespace printtest;

namespace {

// The number 4 is also the gid of the item Match01: folder and item gids overlap here and are told
// apart only by the argument they are passed as.
constexpr LarkGid kDiaryAppointments = 4;
constexpr LarkGid kDiaryHomePhone = 124;
constexpr LarkGid kDiaryWorkPhone = 123;
constexpr LarkGid kDiaryCompany = 117;

// Slots are five minutes long and count from 1 at midnight, which leaves 0 free for "no time", as
// in the all-day event. 22:00 gives 22 * 12 + 0 + 1 = 265, 1:00 gives 13, and 8:45 gives 96 + 9 +
// 1 = 106. Minutes that are not a multiple of five are rounded down.
int diarySlot(int hour, int minute)
{
    return hour * 12 + minute / 5 + 1;
}

// What the screen shows and the prints lost or misordered: an appointment
// over midnight that the calendar also shows on the next day, one that it
// shows on its own day only, a three-day all-day event, a Saturday with 48
// appointments, a busy Tuesday whose entries were met out of time order, and
// five contacts over three letters, out of name order.
struct Diary
{
    LarkModel model;
    // Holds a pointer to the model member above, so a Diary must outlive the printing and must not
    // be copied or moved: the copy's source would still point at the first model.
    PrintSource source;

    // Makes an existing item an appointment: its home folder, its date and its times are set
    // together. The item is dereferenced unchecked, so gid must come from the built model. days
    // counts the days after the first, so 2 on 24 December covers the 24th to the 26th. An endSlot
    // below startSlot means the end falls after midnight.
    void appointment(LarkGid gid, const QString &date, int startSlot, int endSlot, int days)
    {
        model.mutableItem(gid)->home_folder = kDiaryAppointments;
        model.setFolderValue(gid, kDiaryAppointments, date);
        FolderValueDetails details;
        details.start_time = startSlot;
        details.end_time = endSlot;
        details.multi_days = days;
        model.setFolderValueDetails(gid, kDiaryAppointments, details);
    }

    // crowd: appointments on Thursday 12 March; astons: more A contacts.
    explicit Diary(int crowd = 0, int astons = 0)
    {
        // The order of these texts fixes the gids used below, counted from 1: 1 to 3 are these
        // three, 4 to 51 the matches, 52 to 55 the busy entries, 56 to 60 the contacts, then the
        // crowd, then the astons. A text inserted in the middle shifts every number after it.
        // Underscores keep each text one word, because the texts are joined with spaces.
        QStringList texts{QStringLiteral("Night_shift"), QStringLiteral("Late_train"), QStringLiteral("Holiday_trip")};
        for (int i = 0; i < 48; ++i)
            texts.append(QStringLiteral("Match%1").arg(i + 1, 2, 10, QLatin1Char('0')));
        // Out of time order on purpose, and in the same order as the busy table below, which
        // supplies the times these names carry.
        for (const char *busy : {"Busy1600", "Busy1045", "Busy1400", "Busy0845"})
            texts.append(QLatin1String(busy));
        // Neither in name order nor in one letter case, so the print has to sort them itself, and
        // abbott comes before Adams only if case is ignored.
        for (const char *contact : {"Carter", "Adams", "Baker", "abbott", "Brown"})
            texts.append(QLatin1String(contact));
        for (int i = 0; i < crowd; ++i)
            texts.append(QStringLiteral("Crowd%1").arg(i, 2, 10, QLatin1Char('0')));
        for (int i = 0; i < astons; ++i)
            texts.append(QStringLiteral("Aston%1").arg(i, 2, 10, QLatin1Char('0')));
        model = outline::build(texts.join(QLatin1Char(' ')));
        // The folder must exist in the freshly built model before appointment() stores dates in
        // it.
        addFolder(model, kDiaryAppointments, QStringLiteral("Appointments"), LarkFolder::Date);
        // Both this entry and the next end after midnight, at slots 13 and 7, below their start
        // slots 265 and 277. Only this one has an extra day, so only this one may show up on the
        // following date.
        appointment(1, QStringLiteral("2026-03-06"), diarySlot(22, 0), diarySlot(1, 0), 1);
        appointment(2, QStringLiteral("2026-03-04"), diarySlot(23, 0), diarySlot(0, 30), 0);
        appointment(3, QStringLiteral("2026-12-24"), 0, 0, 2);
        // Four matches an hour from 7:00, ten minutes each: i = 5 gives 8:15 to 8:25, and the
        // last, i = 47, gives 18:45 to 18:55. The numbers in the names therefore rise with the
        // time.
        for (int i = 0; i < 48; ++i)
            appointment(LarkGid(4 + i), QStringLiteral("2026-03-07"), diarySlot(7 + i / 4, (i % 4) * 15),
                        diarySlot(7 + i / 4, (i % 4) * 15 + 10), 0);
        // Hour and minute for gids 52 to 55; each entry lasts one hour.
        const int busy[][2] = {{16, 0}, {10, 45}, {14, 0}, {8, 45}};
        for (int i = 0; i < 4; ++i)
            appointment(LarkGid(52 + i), QStringLiteral("2026-03-10"), diarySlot(busy[i][0], busy[i][1]),
                        diarySlot(busy[i][0] + 1, busy[i][1]), 0);

        addFolder(model, kDiaryCompany, QStringLiteral("Company"), LarkFolder::Text);
        addFolder(model, kDiaryWorkPhone, QStringLiteral("Work #"), LarkFolder::Text);
        addFolder(model, kDiaryHomePhone, QStringLiteral("Home #"), LarkFolder::Text);
        // One slot apart from 6:00, with no end time: Crowd00 is at slot 73 and Crowd29 at slot
        // 102, which is 8:25. The names thus follow time order and the first and last mark both
        // ends of the day's list.
        for (int i = 0; i < crowd; ++i)
            appointment(LarkGid(61 + i), QStringLiteral("2026-03-12"), diarySlot(6, 0) + i, 0, 0);
        QList<LarkGid> contacts{56, 57, 58, 59, 60};
        // The astons come after the crowd in the texts, so their gids start at 61 plus the crowd's
        // size.
        for (int i = 0; i < astons; ++i)
            contacts.append(LarkGid(61 + crowd + i));
        for (LarkGid g : std::as_const(contacts)) {
            const QString name = model.item(g)->text;
            // Each field value carries the contact's name, so a word found in the PDF tells which
            // card it belongs to.
            model.setFolderValue(g, kDiaryCompany, name + QStringLiteral("_co"));
            model.setFolderValue(g, kDiaryWorkPhone, name + QStringLiteral("_work"));
            model.setFolderValue(g, kDiaryHomePhone, name + QStringLiteral("_home"));
        }
        PhoneForm form;
        form.id = 1;
        // The home number comes last; phoneCardsStayWhole takes it as the foot of a card.
        form.folderGids = {kDiaryCompany, kDiaryWorkPhone, kDiaryHomePhone};
        model.phoneForms.append(form);
        model.activePhoneFormId = 1;

        source.model = &model;
        source.hasView = true;
        // Only contacts become rows. The calendar prints get the same source, so their
        // appointments are reached through the model.
        for (LarkGid g : std::as_const(contacts))
            source.rows.append(g);
    }
};

// Builds and paints one print to a Letter PDF at path.
bool printDiaryPdf(PrintDocumentBuilder &builder, const PrintSource &source, const QString &path,
                QPageLayout::Orientation orientation = QPageLayout::Portrait)
{
    // The document must be built before it can be painted; a failed build returns before a printer
    // is set up, and no PDF is written.
    if (!builder.build(source))
        return false;
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(path);
    // The half-inch margins are 36 points on each side, a figure the notepad test relies on when
    // it measures column positions and looks for the last line.
    printer.setPageLayout(QPageLayout(QPageSize(QPageSize::Letter), orientation, QMarginsF(0.5, 0.5, 0.5, 0.5),
                                      QPageLayout::Inch));
    return builder.paint(&printer);
}

// Limits pdftotext to one page, counted from 1, and reads it from standard output, which is what
// the final "-" asks for.
QString pdfPageText(const QString &pdf, int page)
{
    return run(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), QStringLiteral("-f"), QString::number(page),
                                             QStringLiteral("-l"), QString::number(page), pdf, QStringLiteral("-")});
}

// The pages (from 1) that show a word. A page's text clipped at its foot
// stays in the file though nothing of it shows: words below the top of the
// page number ("Page N of M") do not count.
QList<int> pagesShowing(const QList<PdfWord> &words, const QString &text)
{
    // Top of the page number for each page. If "Page" occurs more than once on a page, the last
    // one met wins.
    QHash<int, double> foot;
    for (const PdfWord &w : words)
        if (w.text == QStringLiteral("Page"))
            foot.insert(w.page, w.box.top());
    QList<int> pages;
    // Compares whole words, so "abbott" does not match "abbott_home", and lists each page once
    // however often the word is on it. The 6 points of slack also drop words that only just reach
    // the footer. A page without a page number falls back to 1e9, so everything on it counts.
    for (const PdfWord &w : words)
        if (w.text == text && !pages.contains(w.page) && w.box.top() < foot.value(w.page, 1e9) - 6)
            pages.append(w.page);
    return pages;
}

} // namespace

// The printed pages of calendars, phone cards and notepads, read back from the
// PDF: everything the screen shows is there, in order, on numbered pages.
class TestPrintedPages : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void calendarShowsEveryDay_data();
    void calendarShowsEveryDay();
    void weekDayLeavesNothingOutUnmarked();
    void monthListsByTimeAndKeepsWeeks();
    void yearMarksEveryDayOfASpan();
    void phoneCardsStayWhole_data();
    void phoneCardsStayWhole();
    void notepadPagesAreNumberedAndFull_data();
    void notepadPagesAreNumberedAndFull();

private:
    // Removed with its contents when the test object goes. Data rows of one test write to the same
    // file name, so each row replaces the PDF of the row before.
    QTemporaryDir m_dir;
};

// A skip here ends the whole run, since no test can read its PDF back without poppler. Test mode
// moves the standard paths away from the user's own directories.
void TestPrintedPages::initTestCase()
{
    QStandardPaths::setTestModeEnabled(true);
    QCoreApplication::setApplicationName(QStringLiteral("Larkspan"));
    QCoreApplication::setOrganizationName(QStringLiteral("tst_printedpages"));
    QVERIFY(m_dir.isValid());
    if (!popplerAvailable())
        QSKIP("poppler-utils are not installed");
}

void TestPrintedPages::calendarShowsEveryDay_data()
{
    QTest::addColumn<int>("format"); // 0 Day, 1 Week, 2 Month
    QTest::addColumn<QDate>("from");
    QTest::addColumn<QDate>("to");
    QTest::addColumn<QString>("text");
    // Zero is a real expectation: the row for 5 March demands that Late_train is missing there.
    QTest::addColumn<int>("times"); // how often the whole print shows it

    const QDate mar4(2026, 3, 4), mar5(2026, 3, 5), mar6(2026, 3, 6), mar7(2026, 3, 7);
    const QDate dec24(2026, 12, 24), dec26(2026, 12, 26);
    QTest::newRow("day: overnight end") << 0 << mar6 << mar6 << "10:00p - 1:00a" << 1;
    // The part after midnight is printed as an entry of its own on 7 March, starting at 12:00a,
    // while 6 March keeps the full time range.
    QTest::newRow("day: after midnight on the next day") << 0 << mar7 << mar7 << "12:00a - 1:00a" << 1;
    QTest::newRow("day: overnight without a span") << 0 << mar4 << mar5 << "11:00p - 12:30a" << 1;
    QTest::newRow("day: nothing on the day after without a span") << 0 << mar5 << mar5 << "Late_train" << 0;
    QTest::newRow("week: overnight end") << 1 << QDate(2026, 3, 2) << QDate(2026, 3, 8) << "10:00p - 1:00a" << 1;
    QTest::newRow("week: after midnight") << 1 << QDate(2026, 3, 2) << QDate(2026, 3, 8) << "12:00a - 1:00a" << 1;
    QTest::newRow("month: overnight end") << 2 << QDate(2026, 3, 1) << QDate(2026, 3, 31) << "10:00p - 1:00a" << 1;
    QTest::newRow("day: three-day event") << 0 << dec24 << dec26 << "Holiday_trip" << 3;
    // The event starts the day before the range, so it must be found from its span: 25 and 26
    // December give 2.
    QTest::newRow("day: range starting inside the span") << 0 << QDate(2026, 12, 25) << dec26 << "Holiday_trip" << 2;
    QTest::newRow("week: three-day event") << 1 << QDate(2026, 12, 21) << QDate(2026, 12, 27) << "Holiday_trip" << 3;
    QTest::newRow("month: three-day event") << 2 << QDate(2026, 12, 1) << QDate(2026, 12, 31) << "Holiday_trip" << 3;
}

void TestPrintedPages::calendarShowsEveryDay()
{
    QFETCH(int, format);
    QFETCH(QDate, from);
    QFETCH(QDate, to);
    QFETCH(QString, text);
    QFETCH(int, times);
    Diary diary;
    DialogPrint dialog(nullptr, DialogPrint::CalendarMode);
    // The explicit dates are set after the anchor, so they have the last word on the range to
    // print.
    dialog.setCalendarAnchor(from, format);
    dialog.fromEdit()->setDate(from);
    dialog.toEdit()->setDate(to);
    PrintDocumentBuilder builder(&dialog, DialogPrint::CalendarMode, {});
    const QString pdf = m_dir.filePath(QStringLiteral("calendar.pdf"));
    QVERIFY(printDiaryPdf(builder, diary.source, pdf));
    const QString all = pdfText(pdf);
    // Counts over the whole print, so an entry repeated on a wrong day fails just as a missing one
    // does.
    QVERIFY2(all.count(text) == times, qPrintable(QStringLiteral("%1 times").arg(all.count(text))));
    // An end before the start is never turned into start plus an hour.
    QVERIFY(!all.contains(QStringLiteral("10:00p - 11:00p")));
    QVERIFY(!all.contains(QStringLiteral("11:00p - 12:00a")));
}

void TestPrintedPages::weekDayLeavesNothingOutUnmarked()
{
    Diary diary;
    DialogPrint dialog(nullptr, DialogPrint::CalendarMode);
    dialog.setCalendarAnchor(QDate(2026, 3, 2), 1);
    dialog.fromEdit()->setDate(QDate(2026, 3, 2));
    dialog.toEdit()->setDate(QDate(2026, 3, 8));
    PrintDocumentBuilder builder(&dialog, DialogPrint::CalendarMode, {});
    const QString pdf = m_dir.filePath(QStringLiteral("week.pdf"));
    QVERIFY(printDiaryPdf(builder, diary.source, pdf));
    const QString text = pdfText(pdf);
    // Saturday's box shows the first matches in time order and counts the
    // rest: together they are all 48.
    static const QRegularExpression match(QStringLiteral("Match(\\d\\d)"));
    QList<int> shown;
    for (auto it = match.globalMatch(text); it.hasNext();)
        shown.append(it.next().captured(1).toInt());
    // Takes the first "+N more" in the text as Saturday's. A marker from another box ahead of it,
    // such as Tuesday's with its four entries, would upset the sum below.
    const auto more = QRegularExpression(QStringLiteral("\\+(\\d+) more")).match(text);
    QVERIFY2(more.hasMatch(), qPrintable(text));
    QVERIFY(shown.size() >= 3);
    // With 10 matches shown, for example, the marker has to read "+38 more".
    QCOMPARE(shown.size() + more.captured(1).toInt(), 48);
    // The numbers must run 1, 2, 3 and so on, which rules out gaps and repeats as well as wrong
    // order.
    for (int i = 0; i < shown.size(); ++i)
        QCOMPARE(shown.at(i), i + 1);
    QCOMPARE(pdfPages(pdf), 1);
}

void TestPrintedPages::monthListsByTimeAndKeepsWeeks()
{
    // Thursday 12 March gets more than the rest of its page holds, but not
    // more than a page.
    Diary diary(30);
    DialogPrint dialog(nullptr, DialogPrint::CalendarMode);
    dialog.setCalendarAnchor(QDate(2026, 3, 1), 2);
    dialog.fromEdit()->setDate(QDate(2026, 3, 1));
    dialog.toEdit()->setDate(QDate(2026, 3, 31));
    PrintDocumentBuilder builder(&dialog, DialogPrint::CalendarMode, {});
    const QString pdf = m_dir.filePath(QStringLiteral("month.pdf"));
    QVERIFY(printDiaryPdf(builder, diary.source, pdf));
    const QList<PdfWord> words = pdfWords(pdf);

    // The busy Tuesday lists 8:45a, 10:45a, 2:00p, 4:00p from the top.
    QList<double> tops;
    // Page and height are joined into one sort key: 300 points down page 2 gives 20300. A page is
    // far less than 10000 points high, so a later page always sorts after an earlier one.
    for (const char *busy : {"Busy0845", "Busy1045", "Busy1400", "Busy1600"})
        for (const PdfWord &w : words)
            if (w.text == QLatin1String(busy))
                tops.append(w.page * 10000 + w.box.top());
    // Each name must occur exactly once, or a missing entry could leave a list that is still
    // sorted.
    QCOMPARE(tops.size(), 4);
    QVERIFY(std::is_sorted(tops.cbegin(), tops.cend()));

    // The crowded week's row moved whole to a continued page; Saturday's 48
    // matches, more than a page holds, run on over the next page.
    const QList<int> crowd = pagesShowing(words, QStringLiteral("Crowd00"));
    // Checked before crowd.first() is used below, because a failed check leaves the test and
    // first() needs a non-empty list.
    QCOMPARE(crowd.size(), 1);
    QCOMPARE(pagesShowing(words, QStringLiteral("Crowd29")), crowd);
    QVERIFY(pdfPageText(pdf, crowd.first()).contains(QStringLiteral("March 2026 (continued)")));
    // The continued page repeats the weekday headings.
    QVERIFY(pdfPageText(pdf, crowd.first()).contains(QStringLiteral("Mon")));
    QCOMPARE(pagesShowing(words, QStringLiteral("Match01")), QList<int>{1});
    // value(0) gives 0 when the word shows nowhere, so a lost match fails here too.
    QVERIFY(pagesShowing(words, QStringLiteral("Match48")).value(0) > 1);
    // Nothing dropped anywhere: the 48 matches are all there.
    QCOMPARE(pdfText(pdf).count(QStringLiteral("Match")), 48);
}

void TestPrintedPages::yearMarksEveryDayOfASpan()
{
    Diary diary;
    DialogPrint dialog(nullptr, DialogPrint::CalendarMode);
    // Format 3 is the year calendar. The holiday is the fixture's only December entry, so the
    // yellow in this range should come from its days alone.
    dialog.setCalendarAnchor(QDate(2026, 12, 1), 3);
    dialog.fromEdit()->setDate(QDate(2026, 12, 1));
    dialog.toEdit()->setDate(QDate(2026, 12, 31));
    PrintDocumentBuilder builder(&dialog, DialogPrint::CalendarMode, {});
    const QColor yellow(0xFF, 0xFF, 0xAA);
    const QString span = m_dir.filePath(QStringLiteral("year-span.pdf"));
    QVERIFY(printDiaryPdf(builder, diary.source, span));
    const int three = pixelsOf(span, yellow);
    // Reads the details back and changes only the span, then prints again with the same builder.
    // The source points at this model, so the second build sees the change.
    FolderValueDetails oneDay = diary.model.folderValueDetails(3, kDiaryAppointments);
    oneDay.multi_days = 0;
    diary.model.setFolderValueDetails(3, kDiaryAppointments, oneDay);
    const QString single = m_dir.filePath(QStringLiteral("year-single.pdf"));
    QVERIFY(printDiaryPdf(builder, diary.source, single));
    const int one = pixelsOf(single, yellow);
    // Without this, two prints with no yellow at all would pass the comparison below as 0 against
    // 0.
    QVERIFY(one > 10);
    // Three marked days should take three times the colour of one, give or take a quarter of a day
    // for edge pixels: with 100 pixels for one day, 275 to 325 are accepted.
    QVERIFY2(qAbs(three - 3 * one) <= one / 4, qPrintable(QStringLiteral("%1 %2").arg(three).arg(one)));
}

void TestPrintedPages::phoneCardsStayWhole_data()
{
    QTest::addColumn<bool>("perLetter");
    QTest::addColumn<int>("extraContacts"); // more A contacts, so that cards meet a page end

    QTest::newRow("five contacts, a page per letter") << true << 0;
    QTest::newRow("many contacts, a page per letter") << true << 40;
    QTest::newRow("many contacts, flowing") << false << 40;
}

void TestPrintedPages::phoneCardsStayWhole()
{
    QFETCH(bool, perLetter);
    QFETCH(int, extraContacts);
    Diary diary(0, extraContacts);
    DialogPrint::Host host;
    // The option reaches the dialog through the host, which is passed by pointer and so is
    // declared before the dialog. The check below confirms that it arrived.
    host.phoneOptions.newPagePerLetter = perLetter;
    DialogPrint dialog(nullptr, DialogPrint::PhoneBookMode, nullptr, &host);
    QCOMPARE(dialog.newPagePerLetter(), perLetter);
    PrintDocumentBuilder builder(&dialog, DialogPrint::PhoneBookMode, {});
    const QString pdf = m_dir.filePath(QStringLiteral("cards.pdf"));
    QVERIFY(printDiaryPdf(builder, diary.source, pdf));
    const QList<PdfWord> words = pdfWords(pdf);

    // Every card on one page: its name and its last field together.
    QStringList names{QStringLiteral("abbott"), QStringLiteral("Adams"), QStringLiteral("Baker"),
                      QStringLiteral("Brown"), QStringLiteral("Carter")};
    for (int i = 0; i < extraContacts; ++i)
        names.append(QStringLiteral("Aston%1").arg(i, 2, 10, QLatin1Char('0')));
    for (const QString &name : std::as_const(names)) {
        const QList<int> namePages = pagesShowing(words, name);
        // A name on two pages would mean a card printed twice or split, and one on none a lost or
        // clipped card.
        QVERIFY2(namePages.size() == 1, qPrintable(name));
        QCOMPARE(pagesShowing(words, name + QStringLiteral("_home")), namePages);
    }
    // Name order, a new page at each letter: A, B, C.
    auto firstTop = [&words](const QString &text) {
        for (const PdfWord &w : words)
            if (w.text == text)
                return w.page * 10000 + w.box.top();
        // Sorts before any real position, so a missing name could pass as the smaller side; the
        // loop above has already shown that each name is there. It is written as a double because
        // both returns of the lambda must have the same type.
        return -1.0;
    };
    QVERIFY(firstTop(QStringLiteral("abbott")) < firstTop(QStringLiteral("Adams")));
    QVERIFY(firstTop(QStringLiteral("Adams")) < firstTop(QStringLiteral("Baker")));
    QVERIFY(firstTop(QStringLiteral("Baker")) < firstTop(QStringLiteral("Brown")));
    QVERIFY(firstTop(QStringLiteral("Brown")) < firstTop(QStringLiteral("Carter")));
    const int bPage = pagesShowing(words, QStringLiteral("Baker")).value(0);
    const int aPage = pagesShowing(words, QStringLiteral("Adams")).value(0);
    if (perLetter) {
        // Only "later" is asked for here, since 40 extra A contacts can fill several pages between
        // Adams and Baker. The two B cards share a page, so C follows on the very next one.
        QVERIFY(bPage > aPage);
        QCOMPARE(pagesShowing(words, QStringLiteral("Carter")).value(0), bPage + 1);
        QCOMPARE(pagesShowing(words, QStringLiteral("Brown")).value(0), bPage);
    }
    // One page per letter already makes three pages, so only a fourth shows that the A cards ran
    // over a page end. When flowing, a second page is enough.
    if (extraContacts > 0)
        QVERIFY(pdfPages(pdf) > (perLetter ? 3 : 1));
    // Numbered pages.
    QVERIFY(pdfPageText(pdf, 1).contains(QStringLiteral("Page 1 of %1").arg(pdfPages(pdf))));
}

void TestPrintedPages::notepadPagesAreNumberedAndFull_data()
{
    QTest::addColumn<bool>("landscape");
    QTest::newRow("portrait") << false;
    QTest::newRow("landscape") << true;
}

void TestPrintedPages::notepadPagesAreNumberedAndFull()
{
    QFETCH(bool, landscape);
    // 2,000 items with three columns; every fiftieth item runs over several
    // lines, so that some row meets a page end.
    QStringList texts;
    for (int i = 0; i < 2000; ++i)
        texts.append(QStringLiteral("Item%1").arg(i, 4, 10, QLatin1Char('0')));
    LarkModel model = outline::build(texts.join(QLatin1Char(' ')));
    addFolder(model, 20, QStringLiteral("Due"), LarkFolder::Date);
    addFolder(model, 21, QStringLiteral("Owner"), LarkFolder::Text);
    addFolder(model, 22, QStringLiteral("Notes"), LarkFolder::Text);
    for (LarkGid g = 1; g <= 2000; ++g) {
        model.setFolderValue(g, 20, QStringLiteral("2026-03-05"));
        model.setFolderValue(g, 21, QStringLiteral("Ann"));
        // Items 50, 100 and so on up to 2000 get six lines, 40 tall rows in all.
        if (g % 50 == 0)
            model.setFolderValue(g, 22, QStringLiteral("one\ntwo\nthree\nfour\nfive\nsix"));
    }
    PrintSource source;
    source.model = &model;
    source.hasView = true;
    for (LarkGid g = 1; g <= 2000; ++g)
        source.rows.append(g);
    source.columns = {20, 21, 22};
    // Stands in for the date format of a view. The print must show its result instead of the
    // stored date, which the count of 2,000 ViewDate words confirms further down.
    source.dateText = [](LarkGid, LarkGid, const QString &value) {
        return value == QStringLiteral("2026-03-05") ? QStringLiteral("ViewDate") : value;
    };
    DialogPrint dialog(nullptr, DialogPrint::NotepadMode);
    // The box is found by its label, so a changed label leaves it untouched; the check on
    // printColumns() shows whether the setting took effect.
    for (QCheckBox *box : dialog.findChildren<QCheckBox *>())
        if (box->text() == QStringLiteral("Print Columns"))
            box->setChecked(true);
    QVERIFY(dialog.printColumns());
    // The page number is needed not only for its own check but also as the reference height for
    // the border check at the end.
    QVERIFY(dialog.headerFooter().footerPageNumber);
    PrintDocumentBuilder builder(&dialog, DialogPrint::NotepadMode, {});
    const QString pdf = m_dir.filePath(QStringLiteral("notepad.pdf"));
    QVERIFY(printDiaryPdf(builder, source, pdf, landscape ? QPageLayout::Landscape : QPageLayout::Portrait));
    const int pages = pdfPages(pdf);
    // Also keeps the loop below moving: with more than 10 pages, pages / 4 is at least 2, never 0.
    QVERIFY(pages > 10);
    const QList<PdfWord> words = pdfWords(pdf);
    // Letter paper in points, 11 or 8.5 inches at 72 to the inch.
    const double paperWidth = landscape ? 792 : 612;
    // Samples about five pages: with 42 pages the step is 10 and pages 1, 11, 21, 31 and 41 are
    // read.
    for (int page = 1; page <= pages; page += pages / 4) {
        const QString text = pdfPageText(pdf, page);
        QVERIFY2(text.contains(QStringLiteral("Page %1 of %2").arg(page).arg(pages)), qPrintable(text.right(200)));
        // The heading row on every page, spread over the printable width:
        // the last heading stands in the right fifth, the item column is the
        // widest.
        double item = -1, due = -1, owner = -1, notes = -1;
        // Takes the left edge of the first exact match on this page. "Item" does not match
        // "Item0001", so only the heading counts, and -1 marks a heading not found.
        for (const PdfWord &w : words) {
            if (w.page != page)
                continue;
            if (w.text == QStringLiteral("Item") && item < 0)
                item = w.box.left();
            else if (w.text == QStringLiteral("Due") && due < 0)
                due = w.box.left();
            else if (w.text == QStringLiteral("Owner") && owner < 0)
                owner = w.box.left();
            else if (w.text == QStringLiteral("Notes") && notes < 0)
                notes = w.box.left();
        }
        QVERIFY(item >= 0 && due > item && owner > due && notes > owner);
        // 36 is the left margin and 72 both margins together. Portrait asks for more than 36 + 540
        // * 0.75 = 441, landscape for more than 36 + 720 * 0.75 = 576.
        QVERIFY2(notes > 36 + (paperWidth - 72) * 0.75, qPrintable(QString::number(notes)));
        // The distance between two headings is the width of the column on the left, so this
        // compares the item column with the Due column.
        QVERIFY(due - item > owner - due);
    }
    QCOMPARE(pdfText(pdf).count(QStringLiteral("ViewDate")), 2000);

    // A cell that a page end cuts gets its bottom border there: on a page
    // that continues the table, the last pixel rows above the page number
    // hold a long grey line.
    const QString base = m_dir.filePath(QStringLiteral("notepad-page"));
    // At 72 dpi one pixel is one point, so rows of the image can be compared directly with word
    // positions from the PDF. With -singlefile the output is named base plus ".png", without a
    // page number.
    run(QStringLiteral("pdftoppm"), {QStringLiteral("-png"), QStringLiteral("-r"), QStringLiteral("72"),
                                     QStringLiteral("-f"), QStringLiteral("2"), QStringLiteral("-l"),
                                     QStringLiteral("2"), QStringLiteral("-singlefile"), pdf, base});
    const QImage image(base + QStringLiteral(".png"));
    QVERIFY(!image.isNull());
    // The lowest row of the page with a grey line at least half the width
    // long: it lies just above the page number's band.
    int lowest = -1;
    // Climbs from the top of the bottom margin and stops at the first hit or halfway up. In
    // portrait that is from row 756 down to row 397 of 792.
    for (int y = image.height() - 36; y > image.height() / 2 && lowest < 0; --y) {
        int grey = 0;
        for (int x = 0; x < image.width(); ++x) {
            const QColor c = image.pixelColor(x, y);
            // Adds 1 for a mid-grey pixel: red from 151 to 239 leaves out black text and white
            // paper, and red close to blue leaves out tinted colours.
            grey += c.red() < 240 && c.red() > 150 && qAbs(c.red() - c.blue()) < 8;
        }
        if (grey > image.width() / 2)
            lowest = y;
    }
    QVERIFY(lowest > 0);
    const int numberTop = [&] {
        for (const PdfWord &w : words)
            if (w.page == 2 && w.text == QStringLiteral("Page"))
                return int(w.box.top());
        return -1;
    }();
    QVERIFY(numberTop > 0);
    // With the page number at 740, for instance, the border has to be at row 732 or lower on the
    // page.
    QVERIFY2(numberTop - lowest <= 8, qPrintable(QStringLiteral("%1 %2").arg(lowest).arg(numberTop)));
}

// Supplies main() and the application object that the dialogs need as widgets. The moc include
// after it is required because the Q_OBJECT class is defined in this source file, not in a header.
QTEST_MAIN(TestPrintedPages)
#include "tst_printedpages.moc"
