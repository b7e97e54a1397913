// The health report and the recovery dumps of a database file: what they say
// of a healthy and of a damaged file, that a dump replays to the same rows,
// and that neither changes a byte of the file it reads.

#include "interchange/maintenance/databasetest.h"
#include "interchange/maintenance/recoverydump.h"
#include "maintenancefixture.h"
#include "storage/db/larkdb.h"
#include "storage/larkdocumentaccess.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

using namespace maintenance;

namespace {

QStringList report(sqlite3 *db, const QString &path, bool *healthy = nullptr)
{
    QStringList lines;
    // Lines are collected in the order they are reported, because the tests check the sequence and
    // not just the content.
    const bool ok = runDatabaseTest(db, path, [&](const QString &line) { lines.append(line); });
    if (healthy)
        *healthy = ok;
    return lines;
}

// Runs a dump through the sqlite3 program into a new database.
bool replay(const QString &dump, const QString &target)
{
    // This needs the sqlite3 program on the search path, and target should not exist yet, or the
    // dump's CREATE TABLE statements could meet tables already there.
    QProcess shell;
    shell.setStandardInputFile(dump);
    // With -bail the shell stops at the first error and reports it in its exit code; otherwise a
    // partly replayed dump could pass.
    shell.start(QStringLiteral("sqlite3"), {QStringLiteral("-bail"), target});
    // A program that cannot be started ends here as well, as does one that takes longer than a
    // minute.
    if (!shell.waitForFinished(60000))
        return false;
    if (shell.exitCode() != 0)
        qWarning("%s", shell.readAllStandardError().constData());
    return shell.exitStatus() == QProcess::NormalExit && shell.exitCode() == 0;
}

// A document with items, values, formatting and a dependency, closed.
bool makeDocument(const QString &path)
{
    LarkDocument d;
    if (!d.createNew(path, QStringLiteral("en")))
        return false;
    // The apostrophe and the ë in the texts put quoting and UTF-8 to the test when the document is
    // dumped.
    const LarkGid first = d.insertItem(0, LarkDocument::InsertPlace::After, QStringLiteral("It's the first"));
    const LarkGid child = d.insertItem(first, LarkDocument::InsertPlace::FirstChild, QStringLiteral("Zoë's child"));
    // The gids are tested first, so no value or format run is written for an item that was not
    // created.
    return first && child && d.setFolderValueText(first, 4, QStringLiteral("2024-01-01 09:00-10:00"))
           && d.saveFormatRuns(first, {FormatRun{0, 1, QStringLiteral("Serif"), 12, 1, 255, 0, 0}});
}

} // namespace

// Databases made with plain SQL serve where page size, row count or odd values matter, and real
// documents where the program must be able to open the result. The dump tests compare hashes, rows
// or expected lines before and after, always in files of their own inside the shared temporary
// folder.
class TestDatabaseFiles : public QObject
{
    Q_OBJECT
    QTemporaryDir m_dir;

private slots:
    void healthyDocumentReport();
    void sizeInKilobytes_data();
    void sizeInKilobytes();
    void damagedIndexIsReported();
    void dumpValuesReadBackExactly();
    void dumpOfDocumentReplaysWithoutTouchingIt();
    void damagedTablePageLeavesOtherTablesWhole();
    void unreadableSchemaFails();
    void dumpRefusesToOverwriteItsSourceOrAnOpenDocument();
    void csvDumpOfEveryTable();
};

void TestDatabaseFiles::healthyDocumentReport()
{
    const QString path = m_dir.filePath("healthy.lkb");
    LarkDocument d;
    QVERIFY(d.createNew(path, QStringLiteral("en")));
    bool healthy = false;
    const QStringList lines = report(LarkDocumentAccess::db(d).connection(), path, &healthy);
    QVERIFY(healthy);
    // Five fixed lines open the report and three close it, so everything between belongs to the
    // summary. A report of 30 lines has 22 summary lines, hence the size minus 8 below.
    QCOMPARE(lines.mid(0, 5), (QStringList{"Running integrity check...", "ok", "\nRunning foreign key check...",
                                           "  No foreign key violations.", "\nTable summary:"}));
    const QStringList summary = lines.mid(5, lines.size() - 8);
    const auto firstTable = std::find_if(summary.cbegin(), summary.cend(),
                                         [](const QString &l) { return l.startsWith("  [table] "); });
    // Indexes are listed before tables, so the position of the first table line is the number of
    // indexes. The loop below then checks that the two groups do not mix.
    const qsizetype indexes = firstTable - summary.cbegin();
    QVERIFY(indexes > 0);
    for (qsizetype i = 0; i < summary.size(); ++i)
        QVERIFY2(summary.at(i).startsWith(i < indexes ? "  [index] " : "  [table] "), qPrintable(summary.at(i)));
    QVERIFY(summary.contains("  [table] items"));
    // The size is divided as an integer, so a part of a kilobyte is dropped.
    QCOMPARE(lines.at(lines.size() - 3), QStringLiteral("\nFile size: %1 KB").arg(QFileInfo(path).size() / 1024));
    QCOMPARE(lines.at(lines.size() - 2),
             QStringLiteral("Tables: %1, Indexes: %2").arg(summary.size() - indexes).arg(indexes));
    QCOMPARE(lines.last(), QStringLiteral("\nDatabase is healthy."));

    // A second run gives the same report: nothing was changed by the first.
    QCOMPARE(report(LarkDocumentAccess::db(d).connection(), path), lines);
}

void TestDatabaseFiles::sizeInKilobytes_data()
{
    QTest::addColumn<int>("bytes");
    QTest::addColumn<qint64>("kb");
    // Sizes are rounded down: 1023 bytes count as 0 KB and 2047 bytes as 1 KB.
    QTest::newRow("just under one") << 1023 << qint64(0);
    QTest::newRow("exactly one") << 1024 << qint64(1);
    QTest::newRow("just under two") << 2047 << qint64(1);
}

void TestDatabaseFiles::sizeInKilobytes()
{
    QFETCH(int, bytes);
    QFETCH(qint64, kb);
    const QString path = m_dir.filePath(QStringLiteral("size-%1").arg(bytes));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(QByteArray(bytes, 'x'));
    file.close();
    QCOMPARE(fileSizeKb(path), kb);
    // A missing file gives 0 instead of an error, the same as one smaller than a kilobyte.
    QCOMPARE(fileSizeKb(m_dir.filePath("missing")), qint64(0));
}

void TestDatabaseFiles::damagedIndexIsReported()
{
    const QString path = m_dir.filePath("badindex.db");
    // The page size has to be set before the first table is created, since damagePage works out
    // its offset from the same 1024. The 2000 rows give the index a tree of many pages.
    QVERIFY(makeDatabase(path, "PRAGMA page_size=1024; CREATE TABLE t(a INTEGER PRIMARY KEY, b TEXT);"
                               "CREATE INDEX t_b ON t(b);"
                               "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i+1 FROM n WHERE i<2000)"
                               " INSERT INTO t SELECT i, printf('value %08d', i) FROM n;"));
    const int root = intQuery(path, "SELECT rootpage FROM sqlite_master WHERE name='t_b'");
    // Page 1 holds the schema and a failed query gives -1, so this guards against damaging the
    // wrong place.
    QVERIFY(root > 1);
    QVERIFY(damagePage(path, root, 1024));

    sqlite3 *db = nullptr;
    // Opening succeeds despite the damage, because SQLite reads pages when it needs them and the
    // schema page is intact.
    QCOMPARE(sqlite3_open(path.toUtf8().constData(), &db), SQLITE_OK);
    // Starting from true makes sure that the false checked below comes from the report.
    bool healthy = true;
    const QStringList lines = report(db, path, &healthy);
    sqlite3_close(db);
    QVERIFY(!healthy);
    QCOMPARE(lines.first(), QStringLiteral("Running integrity check..."));
    QVERIFY2(lines.at(1) != QLatin1String("ok"), qPrintable(lines.join('|')));
    QCOMPARE(lines.last(), QStringLiteral("\nDatabase has issues -- see above."));
}

void TestDatabaseFiles::dumpValuesReadBackExactly()
{
    const QString path = m_dir.filePath("values.db");
    // Column x has no declared type, so each value keeps its own storage class; 2.0 stays a real
    // instead of turning into an integer. The rows cover infinities, the smallest 64-bit integer,
    // a text with a zero byte inside and an empty blob.
    QVERIFY(makeDatabase(path, "CREATE TABLE v(n INTEGER, x);"
                               "INSERT INTO v VALUES(1, 'It''s'), (2, NULL), (3, X'01AB'), (4, X''),"
                               " (5, 3.14159265), (6, 0.1), (7, 1e-300), (8, 2.0), (9, 9e999), (10, -9e999),"
                               " (11, -9223372036854775808), (12, 'Zoë'), (13, CAST(X'610062' AS TEXT)),"
                               " (14, 1e300);"
                               "CREATE INDEX v_x ON v(x); CREATE TABLE \"we\"\"ird\"(a); INSERT INTO \"we\"\"ird\" VALUES(1);"));
    sqlite3 *db = nullptr;
    QCOMPARE(sqlite3_open(path.toUtf8().constData(), &db), SQLITE_OK);
    const QString out = m_dir.filePath("values.sql");
    QString error;
    QVERIFY2(writeRecoveryDump(db, out, error), qPrintable(error));
    const auto before = tableContents(db);
    sqlite3_close(db);

    const QString dump = QString::fromUtf8(fileBytes(out));
    const QStringList lines = dump.split('\n');
    QCOMPARE(lines.at(0), QStringLiteral("-- Larkspan Database Recovery Dump"));
    QVERIFY(QRegularExpression("^-- Source recovered on \\d{4}-\\d\\d-\\d\\dT\\d\\d:\\d\\d:\\d\\d$")
                .match(lines.at(1))
                .hasMatch());
    QCOMPARE(lines.at(2), QStringLiteral("BEGIN TRANSACTION;"));
    // Indexes are left out of the dump; the tables follow in the order they were created.
    QVERIFY(!dump.contains("CREATE INDEX"));
    QVERIFY(dump.indexOf("CREATE TABLE v(") < dump.indexOf("CREATE TABLE \"we\"\"ird\""));
    // Blobs come out in lower-case hex, and 2.0 keeps its point so that it reads back as a real.
    // Infinity is written as 9e999, which overflows to infinity again when it is read.
    for (const char *line : {"INSERT INTO \"v\" VALUES(1, 'It''s');", "INSERT INTO \"v\" VALUES(2, NULL);",
                             "INSERT INTO \"v\" VALUES(3, X'01ab');", "INSERT INTO \"v\" VALUES(4, NULL);",
                             "INSERT INTO \"v\" VALUES(5, 3.14159265);", "INSERT INTO \"v\" VALUES(8, 2.0);",
                             "INSERT INTO \"v\" VALUES(9, 9e999);", "INSERT INTO \"we\"\"ird\" VALUES(1);"})
        QVERIFY2(lines.contains(QString::fromUtf8(line)), line);
    QVERIFY(dump.endsWith("COMMIT;\n"));

    const QString copy = m_dir.filePath("values-replayed.db");
    QVERIFY(replay(out, copy));
    auto after = tableContents(copy);
    // The empty blob is the one value the dump writes as NULL.
    auto expected = before;
    // Row 4 appears as 1:34,4: in the original, integer 4 and an empty blob, and as 1:34,5: after
    // replaying, where type 5 is NULL. Every other row must match exactly.
    expected["v"].replaceInStrings(QRegularExpression("^1:34,4:$"), "1:34,5:");
    expected["v"].sort();
    after["v"].sort();
    QCOMPARE(after, expected);
}

void TestDatabaseFiles::dumpOfDocumentReplaysWithoutTouchingIt()
{
    QDir(m_dir.path()).mkpath("doc");
    const QString folder = m_dir.filePath("doc");
    const QString path = folder + "/Plan.lkb";
    QVERIFY(makeDocument(path));
    // Hash and file list are taken before the source is opened, so a changed byte or a journal
    // left beside the file would show in the comparisons after it is closed.
    const QByteArray hash = sha256(path);
    const QStringList files = listing(folder);

    LarkDB source;
    QVERIFY(openRecoverySource(source, path));
    // The dump goes outside the watched folder, so it does not appear in the listing itself.
    const QString out = m_dir.filePath("Plan_recovered.sql");
    QString error;
    QVERIFY2(writeRecoveryDump(source.connection(), out, error), qPrintable(error));
    const auto contents = tableContents(source.connection());
    source.close();
    QCOMPARE(sha256(path), hash);
    QCOMPARE(listing(folder), files);

    const QString copy = m_dir.filePath("Plan-replayed.lkb");
    QVERIFY(replay(out, copy));
    QCOMPARE(tableContents(copy), contents);
    // Two empty results would also be equal, so the two items made above must really be there.
    QVERIFY(contents.value("items").size() >= 2);
    LarkDocument reopened;
    // Equal rows are not enough: the program must also accept the replayed file as a document.
    QVERIFY(reopened.open(copy));
    QCOMPARE(reopened.model().items.size(), qsizetype(contents.value("items").size()));
}

void TestDatabaseFiles::damagedTablePageLeavesOtherTablesWhole()
{
    const QString path = m_dir.filePath("badtable.db");
    QVERIFY(makeDatabase(path, "PRAGMA page_size=1024; CREATE TABLE a(n INTEGER PRIMARY KEY, t TEXT);"
                               "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i+1 FROM n WHERE i<400)"
                               " INSERT INTO a SELECT i, printf('%0100d', i) FROM n;"
                               "CREATE TABLE b(x); INSERT INTO b VALUES('kept b');"
                               "CREATE TABLE c(y); INSERT INTO c VALUES('kept c'), ('kept c2');"));
    const int rootA = intQuery(path, "SELECT rootpage FROM sqlite_master WHERE name='a'");
    // A leaf page in the middle of a: rows before it are read, the rest are lost.
    QVERIFY(damagePage(path, rootA + 20, 1024));
    sqlite3 *db = nullptr;
    QCOMPARE(sqlite3_open_v2(path.toUtf8().constData(), &db, SQLITE_OPEN_READONLY, nullptr), SQLITE_OK);
    const QString out = m_dir.filePath("badtable.sql");
    QString error;
    // Losing part of a table does not make the dump fail; it goes on with the next table and still
    // ends with COMMIT.
    QVERIFY2(writeRecoveryDump(db, out, error), qPrintable(error));
    sqlite3_close(db);
    const QString dump = QString::fromUtf8(fileBytes(out));
    // The blank line closes a table's rows, so matching it shows that b was written to its end.
    QVERIFY(dump.contains("INSERT INTO \"b\" VALUES('kept b');\n\n"));
    QVERIFY(dump.contains("INSERT INTO \"c\" VALUES('kept c');\nINSERT INTO \"c\" VALUES('kept c2');\n\n"));
    QVERIFY(dump.contains("INSERT INTO \"a\" VALUES(1, "));
    QVERIFY(!dump.contains("INSERT INTO \"a\" VALUES(400, "));
    QVERIFY(dump.endsWith("COMMIT;\n"));
}

void TestDatabaseFiles::unreadableSchemaFails()
{
    const QString path = m_dir.filePath("garbage.lkb");
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(QByteArray(8192, char(0x42)));
    file.close();
    const QByteArray hash = sha256(path);
    LarkDB source;
    // Opening works even though the bytes are no database, because SQLite checks the header only
    // at the first read. The failure therefore appears in the dump, as an error about the schema.
    QVERIFY(openRecoverySource(source, path));
    const QString out = m_dir.filePath("garbage.sql");
    QString error;
    QVERIFY(!writeRecoveryDump(source.connection(), out, error));
    source.close();
    QVERIFY2(error.startsWith("Failed to read schema: "), qPrintable(error));
    QCOMPARE(QString::fromUtf8(fileBytes(out)).count('\n'), 4); // the header lines only
    QCOMPARE(sha256(path), hash);
    // A missing file, in contrast, is refused when it is opened.
    QVERIFY(!openRecoverySource(source, m_dir.filePath("no-such-file.lkb")));
}

void TestDatabaseFiles::dumpRefusesToOverwriteItsSourceOrAnOpenDocument()
{
    const QString path = m_dir.filePath("refuse.lkb");
    const QString other = m_dir.filePath("refuse-other.lkb");
    QVERIFY(makeDocument(path));
    LarkDocument open;
    QVERIFY(open.createNew(other, QStringLiteral("en")));
    const QByteArray hash = sha256(path);
    const QByteArray otherHash = sha256(other);
    LarkDB source;
    QVERIFY(openRecoverySource(source, path));
    // The first target is the file being read, the second a document open elsewhere in the same
    // process. Both must be refused before anything is truncated, which the hashes below confirm.
    for (const QString &target : {path, other}) {
        QString error;
        QVERIFY(!writeRecoveryDump(source.connection(), target, error));
        QCOMPARE(error, QStringLiteral("Cannot create output file: %1").arg(target));
    }
    source.close();
    QCOMPARE(sha256(path), hash);
    QCOMPARE(sha256(other), otherHash);
}

void TestDatabaseFiles::csvDumpOfEveryTable()
{
    const QString path = m_dir.filePath("csv.db");
    // The names and values are picked for the CSV rules: a comma in a column name, a line break
    // and quotes in values, a NULL, a blob, and a table name that looks like a path out of the
    // folder.
    QVERIFY(makeDatabase(path, "CREATE TABLE t(a, \"b,c\", d);"
                               "INSERT INTO t VALUES(NULL, 'x,y', zeroblob(1024)), (7, 'two\nlines', 'say \"hi\"');"
                               "CREATE TABLE \"../x\"(v); INSERT INTO \"../x\" VALUES(1.5);"));
    const QString folder = m_dir.filePath("csv");
    QDir(m_dir.path()).mkpath("csv");
    sqlite3 *db = nullptr;
    QCOMPARE(sqlite3_open(path.toUtf8().constData(), &db), SQLITE_OK);
    const CsvDumpResult result = dumpTablesToCsv(db, folder, QStringLiteral("Plan"));
    sqlite3_close(db);
    QCOMPARE(result.tables, 2);
    // Two rows come from t and one from the other table.
    QCOMPARE(result.rows, qint64(3));
    QVERIFY(result.errors.isEmpty());
    // NULL becomes an empty field and a blob a note of its size. Fields with a comma, line break
    // or quote are quoted with inner quotes doubled, while the integer 7 stays bare.
    QCOMPARE(fileBytes(folder + "/Plan_t.csv"),
             QByteArray("a,\"b,c\",d\n,\"x,y\",[BLOB 1024 bytes]\n7,\"two\nlines\",\"say \"\"hi\"\"\"\n"));
    // In "../x" the two dots become one underscore and the slash another. With the one after Plan
    // that makes three, and the file stays inside the folder.
    QCOMPARE(listing(folder), (QStringList{"Plan___x.csv", "Plan_t.csv"}));
    QCOMPARE(fileBytes(folder + "/Plan___x.csv").isEmpty(), false);
    // Backslash, slash, control character and the pair of dots each turn into a single underscore.
    QCOMPARE(csvSafeTableName(QStringLiteral("a\\b/c\x01..d")), QStringLiteral("a_b_c__d"));
}

QTEST_GUILESS_MAIN(TestDatabaseFiles)
#include "tst_databasefiles.moc"
