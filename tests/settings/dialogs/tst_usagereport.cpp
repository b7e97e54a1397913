#include "settings/dialogs/dialogusage.h"
#include "settings/dialogs/usagereport.h"
#include "storage/larkdocument.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QPushButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBrowser>

#include <sqlite3.h>

// The usage report's pieces: sizes, memory rows from fixture files, and the
// section of one document read from its file.
class TestUsageReport : public QObject
{
    Q_OBJECT
private slots:
    void cleanup();

    void formatByteSize_data();
    void formatByteSize();
    void memoryRows_data();
    void memoryRows();
    void countsFollowTheLocale_data();
    void countsFollowTheLocale();
    void documentSectionCountsTheFile();
    void missingTableCountsZero();
    void pathIsEscapedAndAGoneFileIsEmpty();
    void tableNamedLikeSqlChangesNothing();
    void dialogShowsTheReport();

private:
    // A new document file with the full schema, closed again.
    QString makeDocument(const QString &folder, const QString &name);
    static QString row(const QString &label, const QString &value);
    static int selectCount(sqlite3 *db, const char *sql);
    static QByteArray digestOf(const QString &path);
    static QStringList labelsOf(const QString &html);

    QTemporaryDir m_dir;
};

void TestUsageReport::cleanup()
{
    QLocale::setDefault(QLocale::c());
}

QString TestUsageReport::makeDocument(const QString &folder, const QString &name)
{
    QDir().mkpath(folder);
    const QString path = folder + QLatin1Char('/') + name;
    LarkDocument document;
    if (!document.createNew(path, QStringLiteral("en")))
        return QString();
    for (int i = 0; i < 3; ++i)
        document.insertItem(0, LarkDocument::InsertPlace::After, QStringLiteral("item %1").arg(i));
    document.close();
    return path;
}

QString TestUsageReport::row(const QString &label, const QString &value)
{
    return QStringLiteral("<tr><td style='padding-right:20px;'>%1</td><td align='right'><b>%2</b></td></tr>")
        .arg(label, value);
}

int TestUsageReport::selectCount(sqlite3 *db, const char *sql)
{
    sqlite3_stmt *statement = nullptr;
    int count = -1;
    if (sqlite3_prepare_v2(db, sql, -1, &statement, nullptr) == SQLITE_OK && sqlite3_step(statement) == SQLITE_ROW)
        count = sqlite3_column_int(statement, 0);
    sqlite3_finalize(statement);
    return count;
}

QByteArray TestUsageReport::digestOf(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QCryptographicHash::hash(file.readAll(), QCryptographicHash::Sha256);
}

// The first cell of every row, value rows and section rows alike, in order.
QStringList TestUsageReport::labelsOf(const QString &html)
{
    static const QRegularExpression cell(
        QStringLiteral("<tr><td[^>]*>(?:<b style='color:#336;'>)?([^<]*)(?:</b>)?</td>"));
    QStringList labels;
    for (auto it = cell.globalMatch(html); it.hasNext();)
        labels.append(it.next().captured(1));
    return labels;
}

void TestUsageReport::formatByteSize_data()
{
    QTest::addColumn<quint64>("bytes");
    QTest::addColumn<QString>("text");
    QTest::newRow("0") << quint64(0) << QStringLiteral("0 bytes");
    QTest::newRow("1023") << quint64(1023) << QStringLiteral("1023 bytes");
    QTest::newRow("1024") << quint64(1024) << QStringLiteral("1 KB");
    QTest::newRow("1048575") << quint64(1048575) << QStringLiteral("1023 KB");
    QTest::newRow("1048576") << quint64(1048576) << QStringLiteral("1.00 MB");
    QTest::newRow("1100000") << quint64(1100000) << QStringLiteral("1.04 MB");
    QTest::newRow("1572864") << quint64(1572864) << QStringLiteral("1.50 MB");
    QTest::newRow("just below 2 MB") << quint64(2 * 1048576 - 1) << QStringLiteral("1.99 MB");
    QTest::newRow("5 GiB") << quint64(5) * 1024 * 1024 * 1024 << QStringLiteral("5120.00 MB");
}

void TestUsageReport::formatByteSize()
{
    QFETCH(quint64, bytes);
    QFETCH(QString, text);
    QCOMPARE(::formatByteSize(bytes), text);
}

void TestUsageReport::memoryRows_data()
{
    QTest::addColumn<QByteArray>("meminfo"); // empty: no such file
    QTest::addColumn<QByteArray>("status");
    QTest::addColumn<QStringList>("present");
    QTest::addColumn<QStringList>("absent"); // labels that must not show

    const QByteArray meminfo = "MemTotal:       16000000 kB\nMemFree:         1000000 kB\n"
                               "MemAvailable:    4000000 kB\nBuffers:          100000 kB\n";
    const QByteArray status = "Name:\tlarkspan\nVmPeak:\t  900000 kB\nVmHWM:\t  130000 kB\nVmRSS:\t  120000 kB\n";
    const QStringList systemLabels{QStringLiteral("Total Physical Memory"), QStringLiteral("Available Memory"),
                                   QStringLiteral("Memory Load")};
    const QStringList processLabels{QStringLiteral("Application Memory (Working Set)"),
                                    QStringLiteral("Peak Memory (Working Set)")};

    QTest::newRow("both read")
        << meminfo << status
        << QStringList{row(QStringLiteral("Total Physical Memory"), QStringLiteral("15625.00 MB")),
                       row(QStringLiteral("Available Memory"), QStringLiteral("3906.25 MB")),
                       row(QStringLiteral("Memory Load"), QStringLiteral("75%")),
                       row(QStringLiteral("Application Memory (Working Set)"), QStringLiteral("117.18 MB")),
                       row(QStringLiteral("Peak Memory (Working Set)"), QStringLiteral("126.95 MB")),
                       row(QStringLiteral("Open Documents"), QStringLiteral("0"))}
        << QStringList();
    QTest::newRow("no MemAvailable")
        << QByteArray("MemTotal:       16000000 kB\nMemFree:         1000000 kB\n") << status
        << QStringList{row(QStringLiteral("Application Memory (Working Set)"), QStringLiteral("117.18 MB")),
                       row(QStringLiteral("Open Documents"), QStringLiteral("0"))}
        << systemLabels;
    QTest::newRow("no VmHWM")
        << meminfo << QByteArray("VmRSS:\t  120000 kB\n")
        << QStringList{row(QStringLiteral("Memory Load"), QStringLiteral("75%"))} << processLabels;
    QTest::newRow("no files") << QByteArray() << QByteArray()
                              << QStringList{row(QStringLiteral("Open Documents"), QStringLiteral("0"))}
                              << systemLabels + processLabels;
}

void TestUsageReport::memoryRows()
{
    QFETCH(QByteArray, meminfo);
    QFETCH(QByteArray, status);
    QFETCH(QStringList, present);
    QFETCH(QStringList, absent);
    QTemporaryDir dir;
    const QString meminfoPath = dir.filePath(QStringLiteral("meminfo"));
    const QString statusPath = dir.filePath(QStringLiteral("status"));
    for (const auto &[path, content] : {std::pair{meminfoPath, meminfo}, {statusPath, status}}) {
        if (content.isEmpty())
            continue;
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(content);
    }

    UsageSystemFigures figures;
    figures.cpuCores = 8;
    SystemMemoryStatus system;
    if (readSystemMemoryStatus(meminfoPath, &system))
        figures.systemMemory = system;
    ProcessMemoryStatus process;
    if (readProcessMemoryStatus(statusPath, &process))
        figures.processMemory = process;
    QString html;
    appendUsageSystemTable(html, figures);

    QVERIFY(html.startsWith(QStringLiteral("<h3>System Information</h3>"
                                           "<table cellpadding='2' cellspacing='0' style='font-size:10pt;'>")));
    QVERIFY(html.endsWith(QStringLiteral("</table>")));
    QVERIFY(html.contains(row(QStringLiteral("CPU Cores"), QStringLiteral("8"))));
    for (const QString &expected : present)
        QVERIFY2(html.contains(expected), qPrintable(expected));
    const QStringList labels = labelsOf(html);
    for (const QString &label : absent)
        QVERIFY2(!labels.contains(label), qPrintable(label));
}

void TestUsageReport::countsFollowTheLocale_data()
{
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<QString>("text");
    QTest::newRow("English") << QLocale(QLocale::English, QLocale::UnitedStates) << QStringLiteral("1,234,567");
    QTest::newRow("German") << QLocale(QLocale::German, QLocale::Germany) << QStringLiteral("1.234.567");
}

void TestUsageReport::countsFollowTheLocale()
{
    QFETCH(QLocale, locale);
    QFETCH(QString, text);
    QLocale::setDefault(locale);
    QString html;
    appendUsageCountRow(html, QStringLiteral("Items"), 1234567);
    QCOMPARE(html, row(QStringLiteral("Items"), text));
}

void TestUsageReport::documentSectionCountsTheFile()
{
    const QString path = makeDocument(m_dir.filePath(QStringLiteral("counts")), QStringLiteral("Notes.lkb"));
    QVERIFY(!path.isEmpty());
    sqlite3 *db = nullptr;
    QCOMPARE(sqlite3_open_v2(path.toUtf8().constData(), &db, SQLITE_OPEN_READONLY, nullptr), SQLITE_OK);
    QString html;
    appendDocumentUsage(html, db, path);

    QVERIFY(html.startsWith(QStringLiteral("<hr><h3>Notes.lkb</h3><p style='color:gray;font-size:9pt;'>%1 &mdash; %2</p>"
                                           "<table cellpadding='2' cellspacing='0' style='font-size:10pt;'>")
                                .arg(path, ::formatByteSize(quint64(QFileInfo(path).size())))));
    QVERIFY(html.endsWith(QStringLiteral("</table>")));
    QCOMPARE(labelsOf(html),
             (QStringList{"Core Data", "Items", "Folders (total)", "  Checkmark", "  Date", "  Number", "  Text",
                          "  Pop-Up", "  Lookup", "Item-Folder Values", "Folder-Item Memberships", "Views", "Notepads",
                          "Notepad Columns", "Notepad Folders", "TLI Items", "Pop-Up Choices", "Pop-Up Folders",
                          "Total Choices", "Formatting", "Format Runs", "Touch-Ups", "Outline Label Sets",
                          "Outline Labels", "Filters &amp; Rules", "Filters", "Filter Conditions", "Folder Rules",
                          "Global Rules", "Alarms &amp; Forms", "Named Alarms", "Item Alarms", "Phone Forms", "Other",
                          "Bookmarks", "Item Dependencies", "File Properties"}));
    QVERIFY(html.contains(QStringLiteral("<tr><td colspan='2' style='padding-top:8px;'><b style='color:#336;'>"
                                         "Core Data</b></td></tr>")));

    const int items = selectCount(db, "SELECT COUNT(*) FROM items");
    QVERIFY(items >= 3);
    QVERIFY(html.contains(row(QStringLiteral("Items"), QString::number(items))));
    const int folders = selectCount(db, "SELECT COUNT(*) FROM folders");
    QVERIFY(folders > 0);
    QVERIFY(html.contains(row(QStringLiteral("Folders (total)"), QString::number(folders))));
    QVERIFY(html.contains(row(QStringLiteral("  Date"),
                              QString::number(selectCount(db, "SELECT COUNT(*) FROM folders WHERE type=1")))));
    QVERIFY(html.contains(row(QStringLiteral("Pop-Up Folders"),
                              QString::number(selectCount(db, "SELECT COUNT(DISTINCT folder_gid) FROM popup_choices")))));
    sqlite3_close(db);
}

void TestUsageReport::missingTableCountsZero()
{
    const QString path = makeDocument(m_dir.filePath(QStringLiteral("old")), QStringLiteral("Old.lkb"));
    QVERIFY(!path.isEmpty());
    sqlite3 *db = nullptr;
    QCOMPARE(sqlite3_open(path.toUtf8().constData(), &db), SQLITE_OK);
    QCOMPARE(sqlite3_exec(db,
                          "DELETE FROM item_dependencies; DROP TABLE item_dependencies;"
                          "INSERT INTO bookmarks (slot, item_gid) VALUES (1, 1)",
                          nullptr, nullptr, nullptr),
             SQLITE_OK);
    QString html;
    appendDocumentUsage(html, db, path);
    QVERIFY(html.contains(row(QStringLiteral("Item Dependencies"), QStringLiteral("0"))));
    QVERIFY(html.contains(row(QStringLiteral("Bookmarks"), QStringLiteral("1"))));
    QVERIFY(html.contains(row(QStringLiteral("Items"),
                              QString::number(selectCount(db, "SELECT COUNT(*) FROM items")))));
    QCOMPARE(labelsOf(html).size(), 37);
    sqlite3_close(db);
}

void TestUsageReport::pathIsEscapedAndAGoneFileIsEmpty()
{
    const QString path = makeDocument(m_dir.filePath(QStringLiteral("a&b<c")), QStringLiteral("x&y<z.lkb"));
    QVERIFY(!path.isEmpty());
    sqlite3 *db = nullptr;
    QCOMPARE(sqlite3_open_v2(path.toUtf8().constData(), &db, SQLITE_OPEN_READONLY, nullptr), SQLITE_OK);
    QVERIFY(QFile::remove(path)); // gone from disk while it is open
    QString html;
    appendDocumentUsage(html, db, path);
    sqlite3_close(db);

    QString escapedPath = path;
    escapedPath.replace(QLatin1Char('&'), QLatin1String("&amp;")).replace(QLatin1Char('<'), QLatin1String("&lt;"));
    QVERIFY(html.contains(QStringLiteral("<h3>x&amp;y&lt;z.lkb</h3>")));
    QVERIFY(html.contains(QStringLiteral("<p style='color:gray;font-size:9pt;'>%1 &mdash; 0 bytes</p>").arg(escapedPath)));
    QVERIFY(!html.contains(QLatin1String("<c")));
    QVERIFY(!html.contains(QLatin1String("<z")));
}

void TestUsageReport::tableNamedLikeSqlChangesNothing()
{
    const QString path = makeDocument(m_dir.filePath(QStringLiteral("sql")), QStringLiteral("Sql.lkb"));
    QVERIFY(!path.isEmpty());
    sqlite3 *db = nullptr;
    QCOMPARE(sqlite3_open(path.toUtf8().constData(), &db), SQLITE_OK);
    QCOMPARE(sqlite3_exec(db,
                          "CREATE TABLE \"items; DROP TABLE folders\" (x);"
                          "INSERT INTO \"items; DROP TABLE folders\" VALUES (1), (2), (3), (4), (5), (6), (7)",
                          nullptr, nullptr, nullptr),
             SQLITE_OK);
    sqlite3_close(db);
    const QByteArray before = digestOf(path);

    QCOMPARE(sqlite3_open(path.toUtf8().constData(), &db), SQLITE_OK);
    QString html;
    appendDocumentUsage(html, db, path);
    // Even a name that ends its quote is only ever one identifier.
    QCOMPARE(countTableRows(db, QStringLiteral("items; DROP TABLE folders")), 7);
    QCOMPARE(countTableRows(db, QStringLiteral("x\" ; DROP TABLE folders; --")), 0);
    const int items = selectCount(db, "SELECT COUNT(*) FROM items");
    QVERIFY(selectCount(db, "SELECT COUNT(*) FROM folders") > 0);
    sqlite3_close(db);

    QVERIFY(html.contains(row(QStringLiteral("Items"), QString::number(items))));
    QCOMPARE(digestOf(path), before);
}

void TestUsageReport::dialogShowsTheReport()
{
    QString html;
    appendUsageSystemTable(html, UsageSystemFigures{});
    html += QStringLiteral("<a href='file:///etc/passwd'>a link</a>");
    DialogUsage dialog(html);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Usage"));
    QCOMPARE(dialog.size(), QSize(420, 420));
    QVERIFY(dialog.browser()->isReadOnly());
    QVERIFY(!dialog.browser()->openLinks());
    QVERIFY(!dialog.browser()->openExternalLinks());
    QVERIFY(dialog.browser()->toPlainText().contains(QStringLiteral("Open Documents")));

    auto *ok = dialog.findChild<QPushButton *>();
    QVERIFY(ok);
    QCOMPARE(ok->text(), QStringLiteral("&OK"));
    QVERIFY(ok->isDefault());
    QTest::mouseClick(ok, Qt::LeftButton);
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    QVERIFY(!dialog.isVisible());
}

QTEST_MAIN(TestUsageReport)
#include "tst_usagereport.moc"
