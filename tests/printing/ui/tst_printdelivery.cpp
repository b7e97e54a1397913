#include "app/nextmodal.h"
#include "model/larkfolder.h"
#include "model/outlinefixture.h"
#include "platform/dialogs/nativefiledialog.h"
#include "platform/settingspaths.h"
#include "printing/pagesetup.h"
#include "printing/printdebuglog.h"
#include "printing/printpagelayout.h"
#include "printing/ui/dialogprint.h"
#include "printing/ui/printdelivery.h"
#include "printing/printtestsupport.h"
#include "printing/ui/filedialoganswer.h"
#include "printing/ui/printdocumentbuilder.h"

#include <QAction>
#include <QComboBox>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QProcess>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTextDocument>
#include <QToolBar>

#include <csignal>
#include <sys/prctl.h>

namespace {

using namespace printtest;

// A 60-item notepad with two columns, in a document called Plan.2024.lkb.
struct Notepad
{
    LarkModel model;
    PrintSource source;

    Notepad()
    {
        QString description;
        for (int i = 1; i <= 60; ++i)
            description += QStringLiteral("Item%1 ").arg(i, 2, 10, QLatin1Char('0'));
        model = outline::build(description);
        for (LarkGid gid : {LarkGid(100), LarkGid(101)}) {
            LarkFolder f;
            f.gid = gid;
            f.name = gid == 100 ? QStringLiteral("Owner") : QStringLiteral("Due");
            f.type = gid == 100 ? LarkFolder::Text : LarkFolder::Date;
            model.folders.insert(gid, f);
        }
        model.setFolderValue(1, 100, QStringLiteral("Ann"));
        model.setFolderValue(2, 101, QStringLiteral("2024-03-05"));
        source.model = &model;
        source.hasView = true;
        for (LarkGid g : model.preorderChain())
            source.rows.append(g);
        source.columns = {100, 101};
        source.documentPath = QStringLiteral("/nowhere/Plan.2024.lkb");
        source.pageSetups = builtInPageSetups();
    }
};

// The header, footer and columns as the dialog remembers them.
void rememberHeaderFooterAndColumns()
{
    QSettings settings(DialogPrint::settingsPath(), QSettings::IniFormat);
    settings.setValue(QStringLiteral("HeaderFooter/HeaderText"), QStringLiteral("Weekly plan"));
    settings.setValue(QStringLiteral("HeaderFooter/FooterText"), QStringLiteral("Page foot"));
    settings.setValue(QStringLiteral("Notepad/PrintColumns"), true);
}

// The printed notepad: its column, footer and every item in order.
void checkNotepadText(const QString &text)
{
    QVERIFY(text.contains(QStringLiteral("Owner")));
    QVERIFY(text.contains(QStringLiteral("Ann")));
    QVERIFY(text.contains(QStringLiteral("Page foot \u2014 Printed")));
    qsizetype at = 0;
    for (int i = 1; i <= 60; ++i) {
        const qsizetype found = text.indexOf(QStringLiteral("Item%1").arg(i, 2, 10, QLatin1Char('0')), at);
        QVERIFY2(found >= 0, qPrintable(QStringLiteral("item %1 missing or out of order").arg(i)));
        at = found;
    }
}

// A private CUPS server with one queue whose device writes every job into a
// folder: started when the machine has cupsd and lpadmin, so that a print to
// a printer can be read back. Jobs arrive as the PDF that Qt sends.
class TestPrintQueue
{
public:
    static constexpr const char *kName = "LarkspanTest";

    // Points the process's printing at the private server; call before
    // anything asks for printers.
    bool start(const QString &root)
    {
        const QString cupsd = QStringLiteral("/usr/sbin/cupsd");
        const QString lpadmin = QStandardPaths::findExecutable(QStringLiteral("lpadmin"), {QStringLiteral("/usr/sbin")});
        if (!QFile::exists(cupsd) || lpadmin.isEmpty())
            return fail(QStringLiteral("cupsd and lpadmin are not installed"));
        QDir dir(root);
        for (const char *sub : {"etc", "spool", "cache", "run", "tmp", "log", "out", "bin/backend"})
            dir.mkpath(QLatin1String(sub));
        for (const char *sub : {"filter", "daemon", "cgi-bin", "driver", "notifier", "monitor"}) {
            const QString system = QStringLiteral("/usr/lib/cups/") + QLatin1String(sub);
            if (QFileInfo::exists(system))
                QFile::link(system, dir.filePath(QStringLiteral("bin/") + QLatin1String(sub)));
        }
        const QString backend = dir.filePath(QStringLiteral("bin/backend/larkfile"));
        if (!write(backend, "#!/bin/sh\n"
                            "[ $# -eq 0 ] && { echo 'file larkfile \"Unknown\" \"Larkspan test file\"'; exit 0; }\n"
                            "dir=${DEVICE_URI#larkfile:}\n"
                            "if [ $# -ge 6 ]; then cat \"$6\" > \"$dir/job-$1.tmp\"; else cat > \"$dir/job-$1.tmp\"; fi\n"
                            "mv \"$dir/job-$1.tmp\" \"$dir/job-$1.pdf\"\n"))
            return fail(QStringLiteral("the queue's device cannot be written"));
        // Owner-only, so that a server run by root runs the device as root
        // too, able to write into the test's private folder.
        QFile::setPermissions(backend, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        m_socket = dir.filePath(QStringLiteral("cups.sock"));
        const QByteArray r = root.toUtf8();
        write(dir.filePath(QStringLiteral("etc/cupsd.conf")),
              "Listen " + m_socket.toUtf8() + "\nLogLevel warn\nWebInterface No\nBrowsing No\n"
              "<Location />\nOrder allow,deny\nAllow all\n</Location>\n"
              "<Policy default>\n<Limit All>\nOrder deny,allow\n</Limit>\n</Policy>\n");
        write(dir.filePath(QStringLiteral("etc/cups-files.conf")),
              "ServerRoot " + r + "/etc\nRequestRoot " + r + "/spool\nCacheDir " + r + "/cache\nStateDir " + r
                  + "/run\nTempDir " + r + "/tmp\nErrorLog " + r + "/log/error_log\nAccessLog " + r
                  + "/log/access_log\nPageLog " + r + "/log/page_log\nPrintcap " + r + "/run/printcap\nServerBin " + r
                  + "/bin\nDataDir /usr/share/cups\n");
        // The server ends with the test, even when the test is killed.
        m_server.setChildProcessModifier([] { prctl(PR_SET_PDEATHSIG, SIGTERM); });
        m_server.start(cupsd, {QStringLiteral("-f"), QStringLiteral("-c"), dir.filePath(QStringLiteral("etc/cupsd.conf")),
                               QStringLiteral("-s"), dir.filePath(QStringLiteral("etc/cups-files.conf"))});
        if (!m_server.waitForStarted(5000))
            return fail(QStringLiteral("cupsd did not start"));
        QElapsedTimer waited;
        waited.start();
        while (!QFileInfo::exists(m_socket) && waited.elapsed() < 10000 && m_server.state() == QProcess::Running)
            QTest::qWait(50);
        if (!QFileInfo::exists(m_socket))
            return fail(QStringLiteral("cupsd did not listen"));
        qputenv("CUPS_SERVER", m_socket.toUtf8());
        m_out = dir.filePath(QStringLiteral("out"));
        QProcess admin;
        admin.start(lpadmin, {QStringLiteral("-p"), QLatin1String(kName), QStringLiteral("-E"), QStringLiteral("-v"),
                              QStringLiteral("larkfile:") + m_out});
        if (!admin.waitForFinished(20000) || admin.exitCode() != 0)
            return fail(QStringLiteral("lpadmin could not add the queue: ")
                        + QString::fromUtf8(admin.readAllStandardError()));
        m_running = true;
        return true;
    }

    ~TestPrintQueue()
    {
        if (m_server.state() == QProcess::Running) {
            m_server.terminate();
            if (!m_server.waitForFinished(5000))
                m_server.kill();
            m_server.waitForFinished(2000);
        }
    }

    bool isRunning() const { return m_running; }
    // The server's error log, for a failure message.
    QString errorLog() const
    {
        QFile f(QFileInfo(m_out).absolutePath() + QStringLiteral("/log/error_log"));
        return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll().right(4000)) : QString();
    }
    QString whyNot() const { return m_why; }

    // The first job's file once it has arrived; empty after the time-out.
    QString waitForJob(int timeoutMs) const
    {
        QElapsedTimer waited;
        waited.start();
        while (waited.elapsed() < timeoutMs) {
            const QStringList jobs = QDir(m_out).entryList({QStringLiteral("job-*.pdf")}, QDir::Files);
            if (!jobs.isEmpty())
                return QDir(m_out).filePath(jobs.first());
            QTest::qWait(100);
        }
        return QString();
    }

private:
    bool fail(const QString &why)
    {
        m_why = why;
        return false;
    }
    static bool write(const QString &path, const QByteArray &data)
    {
        QFile f(path);
        return f.open(QIODevice::WriteOnly) && f.write(data) == data.size();
    }

    QProcess m_server;
    QString m_socket;
    QString m_out;
    QString m_why;
    bool m_running = false;
};

} // namespace

// Where a print goes: the preview window, a PDF file, the preview's own export.
class TestPrintDelivery : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void cleanup();
    void previewIcons_data();
    void previewIcons();
    void proposals();
    void notepadToPdf();
    void unwritablePdfTarget();
    void failedExportKeepsTheEarlierFile();
    void everyPreviewBuildsAfresh();
    void previewExportKeepsItsOrientation();
    void everyRunRecreatesAPrivateLog();
    void notepadToPrinter();
    void goneOrFailingPrinter();

private:
    QTemporaryDir m_dir;
    QTemporaryDir m_queueDir;
    TestPrintQueue m_queue;
};

void TestPrintDelivery::initTestCase()
{
    QStandardPaths::setTestModeEnabled(true);
    QCoreApplication::setApplicationName(QStringLiteral("Larkspan"));
    QCoreApplication::setOrganizationName(QStringLiteral("tst_printdelivery"));
    // Before anything asks for printers: the process keeps the server it met first.
    if (!m_queue.start(m_queueDir.path()))
        qInfo("No test print queue: %s", qPrintable(m_queue.whyNot()));
}

void TestPrintDelivery::cleanup()
{
    setFileDialogRunner({});
}

void TestPrintDelivery::previewIcons_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("icon");

    QTest::newRow("fit width") << "Fit width" << ":/img/View-Page Width.png";
    QTest::newRow("fit page") << "Fit page" << ":/img/View-Fit To Window.png";
    QTest::newRow("facing pages") << "Show facing pages" << ":/img/View Two Pages.png";
    QTest::newRow("overview") << "Show overview of all pages" << ":/img/View Four Pages.png";
    QTest::newRow("single page") << "Show single page" << ":/img/View One Page.png";
    QTest::newRow("print") << "&Print" << ":/img/docprint.png";
    QTest::newRow("print preview reads as previous") << "Print Preview" << ":/img/mm-Previous.png";
    QTest::newRow("page setup keeps its own") << "Page setup" << "";
    QTest::newRow("zoom in") << "Zoom in" << ":/img/Zoom-In.png";
    QTest::newRow("previous page") << "Previous page" << ":/img/mm-Previous.png";
    QTest::newRow("first before next") << "First page" << ":/img/mm-First.png";
    QTest::newRow("landscape") << "Landscape" << ":/img/Landscape.png";
}

void TestPrintDelivery::previewIcons()
{
    QFETCH(QString, text);
    QFETCH(QString, icon);
    QAction action(text);
    QCOMPARE(previewIconFor(previewActionKey(&action)), icon);
    if (!icon.isEmpty())
        QVERIFY2(QFile::exists(icon), qPrintable(icon));
}

void TestPrintDelivery::proposals()
{
    QCOMPARE(proposedPdfName(QStringLiteral("/home/a/Plan.2024.lkb")), QStringLiteral("Plan.2024.pdf"));
    QCOMPARE(proposedPdfName(QString()), QStringLiteral("preview.pdf"));
}

void TestPrintDelivery::notepadToPdf()
{
    if (!popplerAvailable())
        QSKIP("poppler-utils are not installed");
    Notepad notepad;
    rememberHeaderFooterAndColumns();
    DialogPrint dialog(nullptr, DialogPrint::NotepadMode);
    const QString pdf = m_dir.filePath(QStringLiteral("plan.pdf"));
    QString proposed;
    answerFileDialogWith(pdf, &proposed);
    QString status;
    PrintBuilderHost host;
    host.source = [&] { return notepad.source; };
    host.showStatus = [&](const QString &text, int ms) { status = text + QStringLiteral(" / ") + QString::number(ms); };
    PrintDocumentBuilder builder(&dialog, DialogPrint::NotepadMode, host);
    builder.run(DialogPrint::ExportPdf);
    QVERIFY(proposed.endsWith(QStringLiteral("Plan.2024.pdf")));
    QCOMPARE(status, QStringLiteral("Exported PDF: plan.pdf / 5000"));
    QCOMPARE(builder.itemCount(), 60);

    QVERIFY(pdfText(pdf).trimmed().startsWith(QStringLiteral("Weekly plan")));
    checkNotepadText(pdfText(pdf));
    if (QTest::currentTestFailed())
        return;
    // The page count is the text document's own.
    QPrinter printer(QPrinter::HighResolution);
    applyPrintPageLayout(&printer, printPageLayoutFor(builtInPageSetups().at(0)));
    QTextDocument document;
    document.setDocumentMargin(0);
    document.setPageSize(printer.pageRect(QPrinter::Point).size());
    document.setHtml(builder.html());
    QCOMPARE(pdfPages(pdf), document.pageCount());
    QCOMPARE(pdfPageSize(pdf), QStringLiteral("612 x 792"));
}

void TestPrintDelivery::unwritablePdfTarget()
{
    Notepad notepad;
    DialogPrint dialog(nullptr, DialogPrint::NotepadMode);
    const QString pdf = m_dir.filePath(QStringLiteral("no/such/folder/plan.pdf"));
    answerFileDialogWith(pdf);
    PrintBuilderHost host;
    host.source = [&] { return notepad.source; };
    bool statusShown = false;
    host.showStatus = [&](const QString &, int) { statusShown = true; };
    PrintDocumentBuilder builder(&dialog, DialogPrint::NotepadMode, host);
    const ShownMessage message = nextMessage([&] { builder.run(DialogPrint::ExportPdf); });
    QCOMPARE(message.title, QStringLiteral("Export PDF"));
    QCOMPARE(message.text, QStringLiteral("Could not write the PDF file %1.").arg(QDir::toNativeSeparators(pdf)));
    QVERIFY(!statusShown);
    QVERIFY(!QFile::exists(pdf));
}

void TestPrintDelivery::failedExportKeepsTheEarlierFile()
{
    const QString pdf = m_dir.filePath(QStringLiteral("kept.pdf"));
    QFile earlier(pdf);
    QVERIFY(earlier.open(QIODevice::WriteOnly));
    earlier.write("%PDF earlier");
    earlier.close();
    QString error;
    // A painter that paints nothing leaves an empty file: no export.
    QVERIFY(!exportPrintPdf(pdf, [](QPrinter *) {}, {}, &error));
    QVERIFY(!error.isEmpty());
    QVERIFY(earlier.open(QIODevice::ReadOnly));
    QCOMPARE(earlier.readAll(), QByteArray("%PDF earlier"));
    QCOMPARE(QDir(m_dir.path()).entryList(QDir::Files | QDir::Hidden).filter(QStringLiteral("kept.pdf.")), QStringList());
}

void TestPrintDelivery::everyPreviewBuildsAfresh()
{
    Notepad notepad;
    DialogPrint dialog(nullptr, DialogPrint::NotepadMode);
    PrintBuilderHost host;
    host.source = [&] { return notepad.source; };
    PrintDocumentBuilder builder(&dialog, DialogPrint::NotepadMode, host);
    QStringList previews;
    for (const QString &name : {QStringLiteral("First name"), QStringLiteral("Renamed")}) {
        notepad.model.mutableItem(1)->text = name;
        QVERIFY(answerNextModal([&] { builder.run(DialogPrint::Preview); },
                                [&](QWidget *modal) {
                                    auto *preview = qobject_cast<QPrintPreviewDialog *>(modal);
                                    QVERIFY(preview);
                                    QCOMPARE(preview->windowTitle(), QStringLiteral("Print Preview"));
                                    QCOMPARE(preview->size(), QSize(1100, 800));
                                    previews.append(builder.html());
                                    preview->close();
                                }));
    }
    QVERIFY(previews.at(0).contains(QStringLiteral(">First name</td>")));
    QVERIFY(previews.at(1).contains(QStringLiteral(">Renamed</td>")));
}

void TestPrintDelivery::previewExportKeepsItsOrientation()
{
    if (!popplerAvailable())
        QSKIP("poppler-utils are not installed");
    const QString pdf = m_dir.filePath(QStringLiteral("turned.pdf"));
    answerFileDialogWith(pdf);
    const PrintPageLayout layout = printPageLayoutFor(builtInPageSetups().at(1)); // Legal, portrait
    const PrintPainter applyLayout = [layout](QPrinter *p) { applyPrintPageLayout(p, layout); };
    const PrintPainter paint = [](QPrinter *p) { printHtmlDocument(p, QStringLiteral("<p>Turned page</p>")); };
    QPrinter printer(QPrinter::HighResolution);
    applyLayout(&printer);
    QString status;
    PrintPreviewHost host;
    host.showStatus = [&](const QString &text, int) { status = text; };
    QStringList added;
    QVERIFY(answerNextModal([&] { showPrintPreview(host, &printer, paint, applyLayout); },
                            [&](QWidget *modal) {
                                auto *toolBar = modal->findChild<QToolBar *>();
                                QVERIFY(toolBar);
                                QAction *landscape = nullptr;
                                for (QAction *a : toolBar->actions()) {
                                    if (previewActionKey(a).contains(QStringLiteral("landscape")))
                                        landscape = a;
                                    added.append(a->text());
                                }
                                QVERIFY(landscape);
                                landscape->trigger();
                                for (QAction *a : toolBar->actions())
                                    if (a->text() == QStringLiteral("Export PDF..."))
                                        a->trigger();
                                for (QAction *a : toolBar->actions())
                                    if (a->text() == QStringLiteral("Close"))
                                        a->trigger();
                            }));
    QVERIFY(added.contains(QStringLiteral("Export PDF...")));
    QVERIFY(added.contains(QStringLiteral("Close")));
    QCOMPARE(status, QStringLiteral("Exported PDF: turned.pdf"));
    // Legal's paper, turned: 14 by 8.5 inches.
    QCOMPARE(pdfPageSize(pdf), QStringLiteral("1008 x 612"));
    QVERIFY(pdfText(pdf).contains(QStringLiteral("Turned page")));
}

void TestPrintDelivery::everyRunRecreatesAPrivateLog()
{
    const QString log = PrintDebugLog::path();
    QCOMPARE(log, settingsDirectory() + QStringLiteral("/log/larkspan_print.log"));
    Notepad notepad;
    DialogPrint dialog(nullptr, DialogPrint::NotepadMode);
    PrintBuilderHost host;
    host.source = [&] { return notepad.source; };
    PrintDocumentBuilder builder(&dialog, DialogPrint::NotepadMode, host);
    QVERIFY(builder.build(notepad.source));
    QFile file(log);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QVERIFY(file.readAll().startsWith("=== Larkspan print debug \xe2\x80\x94 "));
    file.close();
    QCOMPARE(file.permissions() & (QFile::ReadGroup | QFile::WriteGroup | QFile::ReadOther | QFile::WriteOther),
             QFile::Permissions());

    // A link planted in its place is not followed; the print goes on.
    const QString target = m_dir.filePath(QStringLiteral("planted"));
    QVERIFY(QFile::remove(log));
    QVERIFY(QFile::link(target, log));
    QVERIFY(builder.build(notepad.source));
    QVERIFY(!QFile::exists(target));
    QVERIFY(builder.html().contains(QStringLiteral(">Item01</td>")));
    QFile::remove(log);
}

void TestPrintDelivery::notepadToPrinter()
{
    if (!m_queue.isRunning())
        QSKIP(qPrintable(QStringLiteral("no test print queue: ") + m_queue.whyNot()));
    if (!popplerAvailable())
        QSKIP("poppler-utils are not installed");
    Notepad notepad;
    rememberHeaderFooterAndColumns();
    DialogPrint dialog(nullptr, DialogPrint::NotepadMode);
    const int queue = dialog.printerList()->findText(QLatin1String(TestPrintQueue::kName));
    QVERIFY(queue >= 0);
    dialog.printerList()->setCurrentIndex(queue);
    QVERIFY(dialog.printButton()->isEnabled());
    QString status;
    PrintBuilderHost host;
    host.source = [&] { return notepad.source; };
    host.showStatus = [&](const QString &text, int) { status = text; };
    PrintDocumentBuilder builder(&dialog, DialogPrint::NotepadMode, host);
    builder.run(DialogPrint::Print);
    QCOMPARE(status, QStringLiteral("Printed 60 items to %1").arg(QLatin1String(TestPrintQueue::kName)));

    const QString job = m_queue.waitForJob(30000);
    QVERIFY2(!job.isEmpty(), qPrintable(QStringLiteral("the queue received no job:\n") + m_queue.errorLog()));
    QVERIFY(pdfText(job).contains(QStringLiteral("Weekly plan")));
    checkNotepadText(pdfText(job));
}

void TestPrintDelivery::goneOrFailingPrinter()
{
    // A printer the dialog remembers but the system no longer has.
    Notepad notepad;
    DialogPrint dialog(nullptr, DialogPrint::NotepadMode);
    if (dialog.printerName().isEmpty())
        QSKIP("no printers: Print is disabled and nothing can be sent");
    dialog.printerList()->addItem(QStringLiteral("Gone Printer"));
    dialog.printerList()->setCurrentIndex(dialog.printerList()->count() - 1);
    bool statusShown = false;
    PrintBuilderHost host;
    host.source = [&] { return notepad.source; };
    host.showStatus = [&](const QString &, int) { statusShown = true; };
    PrintDocumentBuilder builder(&dialog, DialogPrint::NotepadMode, host);
    const ShownMessage message = nextMessage([&] { builder.run(DialogPrint::Print); });
    QCOMPARE(message.title, QStringLiteral("Print"));
    QCOMPARE(message.text, QStringLiteral("Could not print to Gone Printer."));
    QVERIFY(!statusShown);
}

QTEST_MAIN(TestPrintDelivery)
#include "tst_printdelivery.moc"
