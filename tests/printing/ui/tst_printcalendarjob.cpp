#include "model/larkfolder.h"
#include "model/outlinefixture.h"
#include "model/phoneform.h"
#include "platform/dialogs/nativefiledialog.h"
#include "printing/pagesetup.h"
#include "printing/printdebuglog.h"
#include "printing/printpagelayout.h"
#include "printing/ui/dialogprint.h"
#include "printing/ui/printdelivery.h"
#include "printing/printtestsupport.h"
#include "printing/ui/filedialoganswer.h"
#include "printing/ui/printdocumentbuilder.h"
#include "widgets/kwcalendar.h"
#include "widgets/kwdateedit.h"

#include <QComboBox>
#include <QFile>
#include <QFileDialog>
#include <QImage>
#include <QPrinter>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

using namespace printtest;

namespace {

constexpr LarkGid kAppointments = 4;
constexpr LarkGid kStartDates = 7;

// A calendar: two appointments on Wednesday 4 March 2026 and a tickler on
// 5 March; a contact list for the phone book.
struct Calendar
{
    LarkModel model;
    PrintSource source;

    Calendar()
    {
        model = outline::build(QStringLiteral("Dentist Standup Taxes Anna(Note) Bert"));
        addFolder(model, kAppointments, QStringLiteral("Appointments"), LarkFolder::Date);
        addFolder(model, kStartDates, QStringLiteral("Start Dates"), LarkFolder::Date);
        addFolder(model, 124, QStringLiteral("Home #"), LarkFolder::Text);
        for (LarkGid g : {LarkGid(1), LarkGid(2)})
            model.mutableItem(g)->home_folder = kAppointments;
        model.setFolderValue(1, kAppointments, QStringLiteral("2026-03-04 09:00-10:00"));
        FolderValueDetails details;
        details.start_time = 109; // 09:00
        details.end_time = 121;
        model.setFolderValueDetails(1, kAppointments, details);
        model.setFolderValue(2, kAppointments, QStringLiteral("2026-03-04"));
        model.setFolderValue(3, kStartDates, QStringLiteral("2026-03-05"));
        model.setFolderValue(4, 124, QStringLiteral("555-0101"));
        model.setFolderValue(6, 124, QStringLiteral("555-0202"));
        PhoneForm form;
        form.id = 1;
        form.folderGids = {124};
        model.phoneForms.append(form);
        model.activePhoneFormId = 1;
        source.model = &model;
        source.hasView = true;
        source.rows = {4, 5, 6};
        source.documentPath = QStringLiteral("/nowhere/Diary.lkb");
        source.pageSetups = builtInPageSetups();
    }
};

// A calendar dialog on one of the formats, from and to set.
void setRange(DialogPrint &dialog, int format, const QDate &from, const QDate &to)
{
    dialog.setCalendarAnchor(from, format);
    dialog.fromEdit()->setDate(from);
    dialog.toEdit()->setDate(to);
}

} // namespace

// The calendar and phone-book prints through the print job: what they log,
// build and deliver.
class TestPrintCalendarJob : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void cleanup();
    void daySettingsAreLogged_data();
    void daySettingsAreLogged();
    void weekToPdf();
    void phoneCardsToPdf();
    void yearMarksOnlyItsYear();

private:
    QTemporaryDir m_dir;
};

void TestPrintCalendarJob::initTestCase()
{
    QStandardPaths::setTestModeEnabled(true);
    QCoreApplication::setApplicationName(QStringLiteral("Larkspan"));
    QCoreApplication::setOrganizationName(QStringLiteral("tst_printcalendarjob"));
}

void TestPrintCalendarJob::cleanup()
{
    setFileDialogRunner({});
}

void TestPrintCalendarJob::daySettingsAreLogged_data()
{
    QTest::addColumn<bool>("hasCalendarView");
    QTest::addColumn<int>("startHour");
    QTest::addColumn<int>("slot");
    QTest::addColumn<QString>("viewLine");
    QTest::addColumn<QString>("resolved");

    QTest::newRow("45 minutes become an hour")
        << true << 8 << 45 << "[print/day] calendarView found \u2014 startOfDay=8 slotInterval=45"
        << "startHour=8 slotInterval=60 subdivs=1";
    QTest::newRow("20 minutes") << true << 7 << 20 << "[print/day] calendarView found \u2014 startOfDay=7 slotInterval=20"
                                << "startHour=7 slotInterval=20 subdivs=3";
    QTest::newRow("start hour out of range") << true << 24 << 30
                                             << "[print/day] calendarView found \u2014 startOfDay=24 slotInterval=30"
                                             << "startHour=8 slotInterval=30 subdivs=2";
    QTest::newRow("no calendar view") << false << 3 << 15 << "[print/day] NO calendarView \u2014 using defaults"
                                      << "startHour=8 slotInterval=60 subdivs=1";
}

void TestPrintCalendarJob::daySettingsAreLogged()
{
    QFETCH(bool, hasCalendarView);
    QFETCH(int, startHour);
    QFETCH(int, slot);
    QFETCH(QString, viewLine);
    QFETCH(QString, resolved);
    Calendar calendar;
    calendar.source.hasCalendarView = hasCalendarView;
    calendar.source.calendarStartHour = startHour;
    calendar.source.calendarSlotMinutes = slot;
    DialogPrint dialog(nullptr, DialogPrint::CalendarMode);
    setRange(dialog, 0, QDate(2026, 3, 4), QDate(2026, 3, 5));
    PrintBuilderHost host;
    PrintDocumentBuilder builder(&dialog, DialogPrint::CalendarMode, host);
    QVERIFY(builder.build(calendar.source));
    QVERIFY(builder.isPainted());
    QCOMPARE(builder.itemCount(), 3);
    const QStringList lines = logLines(PrintDebugLog::path());
    const qsizetype at = lines.indexOf(viewLine);
    QVERIFY2(at > 0, qPrintable(lines.join(QLatin1Char('\n'))));
    // The loader's lines come before the day settings.
    QVERIFY(lines.at(at - 1).startsWith(QStringLiteral("[print/day]   loadItems gid=")));
    QCOMPARE(lines.value(at + 1), QStringLiteral("[print/day] resolved %1 calFmt=0 from=2026-03-04 to=2026-03-05").arg(resolved));
    QCOMPARE(lines.value(at + 2), QStringLiteral("[print/day] gathered appts=2 ticklers=1"));
    QCOMPARE(lines.value(at + 3), QStringLiteral("[print/day] entering Day-at-a-Glance QPainter branch"));
}

void TestPrintCalendarJob::weekToPdf()
{
    if (!popplerAvailable())
        QSKIP("poppler-utils are not installed");
    Calendar calendar;
    DialogPrint dialog(nullptr, DialogPrint::CalendarMode);
    dialog.setCalendarAnchor(QDate(2026, 3, 4), 1);
    QCOMPARE(dialog.fromDate(), QDate(2026, 3, 2));
    QCOMPARE(dialog.toDate(), QDate(2026, 3, 8));
    const QString pdf = m_dir.filePath(QStringLiteral("week.pdf"));
    answerFileDialogWith(pdf);
    QString status;
    PrintBuilderHost host;
    host.source = [&] { return calendar.source; };
    host.showStatus = [&](const QString &text, int) { status = text; };
    PrintDocumentBuilder builder(&dialog, DialogPrint::CalendarMode, host);
    builder.run(DialogPrint::ExportPdf);
    QCOMPARE(status, QStringLiteral("Exported PDF: week.pdf"));
    const QString text = pdfText(pdf);
    QVERIFY(text.contains(QStringLiteral("Week of Mar 2 - Mar 8, 2026")));
    QVERIFY(text.contains(QStringLiteral("9:00a - 10:00a")));
    QVERIFY(text.contains(QStringLiteral("Dentist")));
    QVERIFY(text.contains(QStringLiteral("Standup")));
    QVERIFY(text.contains(QStringLiteral("\u2610 Taxes")));
    QVERIFY(QFile::remove(PrintDebugLog::path()));
}

void TestPrintCalendarJob::phoneCardsToPdf()
{
    if (!popplerAvailable())
        QSKIP("poppler-utils are not installed");
    Calendar calendar;
    DialogPrint dialog(nullptr, DialogPrint::PhoneBookMode);
    const QString pdf = m_dir.filePath(QStringLiteral("phone.pdf"));
    answerFileDialogWith(pdf);
    PrintBuilderHost host;
    host.source = [&] { return calendar.source; };
    PrintDocumentBuilder builder(&dialog, DialogPrint::PhoneBookMode, host);
    builder.run(DialogPrint::ExportPdf);
    QCOMPARE(builder.html().count(QStringLiteral("page-break-inside:avoid;")), 2);
    const QString text = pdfText(pdf);
    QVERIFY(text.contains(QStringLiteral("Anna")));
    QVERIFY(text.contains(QStringLiteral("555-0101")));
    QVERIFY(text.contains(QStringLiteral("Bert")));
    QVERIFY(text.contains(QStringLiteral("555-0202")));
    QVERIFY(!text.contains(QStringLiteral("Note")));

    // Without a phone form the outline table prints.
    calendar.model.phoneForms.clear();
    QVERIFY(builder.build(calendar.source));
    QVERIFY(builder.html().contains(QStringLiteral("<tr><th width='100%'>Item</th></tr>")));
}

void TestPrintCalendarJob::yearMarksOnlyItsYear()
{
    if (!popplerAvailable())
        QSKIP("poppler-utils are not installed");
    Calendar calendar;
    // Only a date in the next year: nothing is marked on the page.
    calendar.model.setFolderValue(3, kStartDates, QStringLiteral("2027-01-05"));
    DialogPrint dialog(nullptr, DialogPrint::CalendarMode);
    setRange(dialog, 3, QDate(2026, 12, 1), QDate(2027, 1, 31));
    PrintBuilderHost host;
    PrintDocumentBuilder builder(&dialog, DialogPrint::CalendarMode, host);
    auto yellowPixels = [&](const QString &name) {
        const QString pdf = m_dir.filePath(name);
        {
            QPrinter printer(QPrinter::HighResolution);
            printer.setOutputFormat(QPrinter::PdfFormat);
            printer.setOutputFileName(pdf);
            applyPrintPageLayout(&printer, printPageLayoutFor(builtInPageSetups().at(0)));
            if (!builder.paint(&printer))
                return -1;
        }
        return pixelsOf(pdf, QColor(0xFF, 0xFF, 0xAA));
    };
    QVERIFY(builder.build(calendar.source));
    QVERIFY(builder.isPainted());
    QCOMPARE(builder.itemCount(), 1);
    QCOMPARE(yellowPixels(QStringLiteral("next-year.pdf")), 0);
    calendar.model.setFolderValue(3, kStartDates, QStringLiteral("2026-12-05"));
    QVERIFY(builder.build(calendar.source));
    QVERIFY(yellowPixels(QStringLiteral("this-year.pdf")) > 10);
}

QTEST_MAIN(TestPrintCalendarJob)
#include "tst_printcalendarjob.moc"
