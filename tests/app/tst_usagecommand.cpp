#include "app/mainwindow.h"
#include "commands/commandtable.h"
#include "nextmodal.h"
#include "platform/settingspaths.h"
#include "settings/dialogs/dialogusage.h"
#include "storage/larkdocument.h"

#include <QAction>
#include <QCryptographicHash>
#include <QFile>
#include <QLocale>
#include <QMenu>
#include <QPushButton>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBrowser>
#include <QTextDocumentFragment>
#include <QThread>

#include <sqlite3.h>

#include <memory>

// Magic > Usage... in the main window: the report over the open documents, and
// the command that shows it.
class TestUsageCommand : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();

    void withoutDocumentsOnlyTheSystem();
    void oneSectionPerDocumentInWindowOrder();
    void magicMenuOpensTheReport();

private:
    QString makeDocument(const QString &name, int items = 0);
    static QString row(const QString &label, const QString &value);

    std::unique_ptr<QTemporaryDir> m_dir;
};

void TestUsageCommand::initTestCase()
{
    QStandardPaths::setTestModeEnabled(true);
    QCoreApplication::setApplicationName(QStringLiteral("Larkspan"));
    QCoreApplication::setOrganizationName(QStringLiteral("tst_usagecommand"));
    settingsFilePath() = MainWindow::settingsIniPath();
}

void TestUsageCommand::init()
{
    for (const QString &path : {MainWindow::settingsIniPath(), MainWindow::mruIniPath()})
        QFile::remove(path);
    m_dir = std::make_unique<QTemporaryDir>();
}

void TestUsageCommand::cleanup()
{
    m_dir.reset();
}

QString TestUsageCommand::makeDocument(const QString &name, int items)
{
    const QString path = m_dir->filePath(name);
    LarkDocument document;
    if (!document.createNew(path, QStringLiteral("en")))
        return QString();
    for (int i = 0; i < items; ++i)
        document.insertItem(0, LarkDocument::InsertPlace::After, QStringLiteral("item %1").arg(i));
    return path;
}

QString TestUsageCommand::row(const QString &label, const QString &value)
{
    return QStringLiteral("<tr><td style='padding-right:20px;'>%1</td><td align='right'><b>%2</b></td></tr>")
        .arg(label, value);
}

void TestUsageCommand::withoutDocumentsOnlyTheSystem()
{
    MainWindow window;
    const QString html = window.usageReportHtml();
    QVERIFY(html.startsWith(QStringLiteral("<h3>System Information</h3>")));
    QVERIFY(html.contains(row(QStringLiteral("CPU Cores"), QLocale().toString(QThread::idealThreadCount()))));
    QVERIFY(html.contains(row(QStringLiteral("Open Documents"), QStringLiteral("0"))));
    // This machine answers both memory queries.
    QVERIFY(html.contains(QStringLiteral(">Memory Load<")));
    QVERIFY(html.contains(QStringLiteral(">Application Memory (Working Set)<")));
    QVERIFY(!html.contains(QStringLiteral("<hr>")));
    QCOMPARE(html.count(QStringLiteral("</table>")), 1);
}

void TestUsageCommand::oneSectionPerDocumentInWindowOrder()
{
    const QString second = makeDocument(QStringLiteral("b second.lkb"), 2);
    const QString first = makeDocument(QStringLiteral("a first.lkb"), 5);
    MainWindow window;
    // Opened second before first: the report follows the windows, not the names.
    window.openFile(second);
    window.openFile(first);
    const QString html = window.usageReportHtml();
    QVERIFY(html.contains(row(QStringLiteral("Open Documents"), QStringLiteral("2"))));
    QCOMPARE(html.count(QStringLiteral("<hr>")), 2);
    const qsizetype b = html.indexOf(QStringLiteral("<hr><h3>b second.lkb</h3>"));
    const qsizetype a = html.indexOf(QStringLiteral("<hr><h3>a first.lkb</h3>"));
    QVERIFY(b > 0);
    QVERIFY(a > b);
}

void TestUsageCommand::magicMenuOpensTheReport()
{
    const QString path = makeDocument(QStringLiteral("Counted.lkb"), 12);
    MainWindow window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QAction *usage = window.commandAction(commandIdByName(QStringLiteral("MG_USAGE")));
    QVERIFY(usage);
    QCOMPARE(usage->text(), QStringLiteral("&Usage..."));
    QVERIFY(usage->isEnabled());
    window.openFile(path);

    sqlite3 *db = nullptr;
    QCOMPARE(sqlite3_open_v2(path.toUtf8().constData(), &db, SQLITE_OPEN_READONLY, nullptr), SQLITE_OK);
    sqlite3_stmt *statement = nullptr;
    QCOMPARE(sqlite3_prepare_v2(db, "SELECT COUNT(*) FROM items", -1, &statement, nullptr), SQLITE_OK);
    QCOMPARE(sqlite3_step(statement), SQLITE_ROW);
    const int items = sqlite3_column_int(statement, 0);
    sqlite3_finalize(statement);
    sqlite3_close(db);
    QVERIFY(items >= 12);

    QString title;
    QSize size;
    QString shown;
    bool closedByOk = false;
    const bool answered = answerNextModal([&] { usage->trigger(); }, [&](QWidget *modal) {
        auto *dialog = qobject_cast<DialogUsage *>(modal);
        if (!dialog)
            return;
        title = dialog->windowTitle();
        size = dialog->size();
        shown = dialog->browser()->toHtml();
        keepPicture(dialog, QStringLiteral("usage"));
        for (QPushButton *button : dialog->findChildren<QPushButton *>())
            if (button->text() == QStringLiteral("&OK"))
                QTest::mouseClick(button, Qt::LeftButton);
        closedByOk = !dialog->isVisible() && dialog->result() == QDialog::Accepted;
    });
    QVERIFY(answered);
    QCOMPARE(title, QStringLiteral("Usage"));
    QCOMPARE(size, QSize(420, 420));
    QVERIFY(closedByOk);
    // The browser writes each cell of the table on a line of its own.
    const QString plain = QTextDocumentFragment::fromHtml(shown).toPlainText();
    QVERIFY2(plain.contains(QStringLiteral("\nItems\n%1\n").arg(QLocale().toString(items))), qPrintable(plain.left(800)));
    QVERIFY(plain.contains(QStringLiteral("Counted.lkb")));
}

QTEST_MAIN(TestUsageCommand)
#include "tst_usagecommand.moc"
