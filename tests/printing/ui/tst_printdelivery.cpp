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
#include "printing/ui/printdocumentbuilder.h"

#include <QAction>
#include <QDir>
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

namespace {

QString run(const QString &program, const QStringList &arguments)
{
    QProcess p;
    p.start(program, arguments);
    p.waitForFinished(60000);
    return QString::fromUtf8(p.readAllStandardOutput());
}

bool popplerAvailable()
{
    return !QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty()
        && !QStandardPaths::findExecutable(QStringLiteral("pdfinfo")).isEmpty();
}

int pdfPages(const QString &path)
{
    const QString info = run(QStringLiteral("pdfinfo"), {path});
    const QRegularExpression pages(QStringLiteral("Pages:\\s+(\\d+)"));
    const auto m = pages.match(info);
    return m.hasMatch() ? m.captured(1).toInt() : -1;
}

QString pdfPageSize(const QString &path)
{
    const QString info = run(QStringLiteral("pdfinfo"), {path});
    const auto m = QRegularExpression(QStringLiteral("Page size:\\s+([0-9.]+ x [0-9.]+)")).match(info);
    return m.hasMatch() ? m.captured(1) : QString();
}

// The next file dialog takes path.
void answerFileDialogWith(const QString &path, QString *proposed = nullptr)
{
    setFileDialogRunner([path, proposed](QFileDialog &dialog) {
        if (proposed)
            *proposed = dialog.selectedFiles().value(0);
        dialog.selectFile(path);
        return int(QDialog::Accepted);
    });
}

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

private:
    QTemporaryDir m_dir;
};

void TestPrintDelivery::initTestCase()
{
    QStandardPaths::setTestModeEnabled(true);
    QCoreApplication::setApplicationName(QStringLiteral("Larkspan"));
    QCoreApplication::setOrganizationName(QStringLiteral("tst_printdelivery"));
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
    {
        // The header, footer and columns as the dialog remembers them.
        QSettings settings(DialogPrint::settingsPath(), QSettings::IniFormat);
        settings.setValue(QStringLiteral("HeaderFooter/HeaderText"), QStringLiteral("Weekly plan"));
        settings.setValue(QStringLiteral("HeaderFooter/FooterText"), QStringLiteral("Page foot"));
        settings.setValue(QStringLiteral("Notepad/PrintColumns"), true);
    }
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

    const QString text = run(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
    QVERIFY(text.startsWith(QStringLiteral("Weekly plan")) || text.trimmed().startsWith(QStringLiteral("Weekly plan")));
    QVERIFY(text.contains(QStringLiteral("Owner")));
    QVERIFY(text.contains(QStringLiteral("Ann")));
    QVERIFY(text.contains(QStringLiteral("Page foot \u2014 Printed")));
    qsizetype at = 0;
    for (int i = 1; i <= 60; ++i) {
        const qsizetype found = text.indexOf(QStringLiteral("Item%1").arg(i, 2, 10, QLatin1Char('0')), at);
        QVERIFY2(found >= 0, qPrintable(QStringLiteral("item %1 missing or out of order").arg(i)));
        at = found;
    }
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
    QVERIFY(run(QStringLiteral("pdftotext"), {pdf, QStringLiteral("-")}).contains(QStringLiteral("Turned page")));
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

QTEST_MAIN(TestPrintDelivery)
#include "tst_printdelivery.moc"
