/*
 * Tests the copying of an open document's database into a backup folder, along with the naming and
 * pruning of those copies. Each run gets a fresh temporary folder, so leftovers of one test cannot
 * be counted by the next. The tests create a document file, open it again and hand its live SQLite
 * connection to writeBackupCheckpoint(). The outcome is then read from the folder, where
 * checkpointsOf() finds a document's copies by the prefix that backupFilePrefix() derives from its
 * path. The listings therefore depend on that prefix, which has tests of its own.
 */
#include "storage/backupcheckpoint.h"
#include "storage/larkdocument.h"
#include "storage/larkdocumentaccess.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include <sqlite3.h>

// Backup checkpoints as the files they leave: their names, the keep count that decides
// how many stay, what a checkpoint holds, and what a failure leaves behind.
class TestBackupCheckpoint : public QObject
{
    Q_OBJECT
private slots:
    // Qt Test calls init() and cleanup() around every test function, and again for each data row;
    // they are not tests themselves.
    void init();
    void cleanup();

    void prefixOfName_data();
    void prefixOfName();
    void prefixFollowsTheFileNotItsSpelling();
    void keepCount_data();
    void keepCount();
    void checkpointHoldsTheLatestEdits();
    void pruningKeepsTheNewestOfThisFileOnly_data();
    void pruningKeepsTheNewestOfThisFileOnly();
    void failuresLeaveNothing_data();
    void failuresLeaveNothing();

private:
    QString makeDocument(const QString &name);
    QStringList checkpointsOf(const QString &file, const QString &folder) const;
    // Held by pointer so that init() can make a new folder for each run. Destroying it deletes the
    // folder with its content.
    std::unique_ptr<QTemporaryDir> m_dir;
};

void TestBackupCheckpoint::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
}

void TestBackupCheckpoint::cleanup()
{
    m_dir.reset();
}

// The document is closed again on return, because the local object ends here; callers open the
// path themselves. An empty string means that creating the file failed.
QString TestBackupCheckpoint::makeDocument(const QString &name)
{
    const QString path = m_dir->filePath(name);
    LarkDocument document;
    if (!document.createNew(path, QStringLiteral("en")))
        return QString();
    return path;
}

// Matches the whole prefix, hash included, so documents with similar names in the same folder are
// kept apart. The list is sorted by name.
QStringList TestBackupCheckpoint::checkpointsOf(const QString &file, const QString &folder) const
{
    return QDir(folder).entryList({backupFilePrefix(file) + QStringLiteral("*.bak")}, QDir::Files, QDir::Name);
}

void TestBackupCheckpoint::prefixOfName_data()
{
    QTest::addColumn<QString>("fileName");
    QTest::addColumn<QString>("namePart");
    // Letters keep their case: two files whose names differ only in case are two files here.
    QTest::newRow("blank becomes _") << "My Notes.lkb" << "My_Notes.lkb";
    // ü, ß, the blank and ñ give four underscores. Counted in UTF-8 bytes there would be seven.
    QTest::newRow("non-ASCII letters, one _ each") << "Grüße ñ.lkb" << "Gr__e__.lkb";
    QTest::newRow("allowed punctuation stays") << "a-b_c.d.lkb" << "a-b_c.d.lkb";
    const QString longName = QString(60, QLatin1Char('x')) + QStringLiteral(".lkb");
    // The name has 64 characters with its extension, so the cut takes the extension away too.
    QTest::newRow("cut to 48") << longName << QString(48, QLatin1Char('x'));
    // é is the 48th character: it survives the cut and becomes the final underscore, while
    // everything after it is gone.
    QTest::newRow("cut before replacing") << QString(47, QLatin1Char('y')) + QStringLiteral("é and more.lkb")
                                          << QString(47, QLatin1Char('y')) + QLatin1Char('_');
}

void TestBackupCheckpoint::prefixOfName()
{
    QFETCH(QString, fileName);
    QFETCH(QString, namePart);
    const QString path = m_dir->filePath(fileName);
    // The temporary folder may itself be reached through a link, so its resolved path is used. The
    // file name is appended by hand because the file does not exist, and Qt gives an empty
    // canonical path for a missing file.
    const QString canonical = QDir(m_dir->path()).canonicalPath() + QLatin1Char('/') + fileName;
    // The hash covers the full path, so long names that agree in their first 48 characters still
    // get different prefixes.
    const QString hash = QString::fromLatin1(
        QCryptographicHash::hash(canonical.toUtf8(), QCryptographicHash::Sha256).toHex());
    QCOMPARE(backupFilePrefix(path), namePart + QStringLiteral("-lk-") + hash + QLatin1Char('-'));
}

void TestBackupCheckpoint::prefixFollowsTheFileNotItsSpelling()
{
    const QString path = makeDocument(QStringLiteral("Notes.lkb"));
    // The spelling "sub/.." below can be resolved by the file system only if this folder exists.
    QVERIFY(QDir(m_dir->path()).mkdir(QStringLiteral("sub")));
    QVERIFY(QFile::link(path, m_dir->filePath(QStringLiteral("link.lkb"))));
    const QString prefix = backupFilePrefix(path);
    QCOMPARE(backupFilePrefix(m_dir->path() + QStringLiteral("/sub/../Notes.lkb")), prefix);
    QCOMPARE(backupFilePrefix(m_dir->path() + QStringLiteral("//./Notes.lkb")), prefix);
    // The link takes over the whole prefix of its target, name part included: it starts with
    // "Notes.lkb", not "link.lkb".
    QCOMPARE(backupFilePrefix(m_dir->filePath(QStringLiteral("link.lkb"))), prefix);
    // Another letter case names another file on this system.
    QVERIFY(backupFilePrefix(m_dir->filePath(QStringLiteral("notes.lkb"))) != prefix);
    // The name part is the same here; only the hash of the path tells the two files apart.
    QVERIFY(backupFilePrefix(m_dir->filePath(QStringLiteral("sub/Notes.lkb"))) != prefix);
}

void TestBackupCheckpoint::keepCount_data()
{
    QTest::addColumn<QString>("stored");
    QTest::addColumn<int>("option");
    QTest::addColumn<int>("expected");
    // A null string stands for a key that was never stored and falls back to the option. An empty
    // string is a stored value that is not a number, see "empty disables" below.
    QTest::newRow("no key: the option") << QString() << 3 << 3;
    // Only a stored value can switch backups off; an option below 1 is raised to 1.
    QTest::newRow("no key, option 0") << QString() << 0 << 1;
    QTest::newRow("no key, option negative") << QString() << -4 << 1;
    QTest::newRow("stored 0 disables") << "0" << 3 << 0;
    // A stored negative number is raised to 1 as well, so among whole numbers that fit only 0
    // disables.
    QTest::newRow("stored negative keeps one") << "-5" << 3 << 1;
    QTest::newRow("stored 1") << "1" << 3 << 1;
    QTest::newRow("blanks around") << " 7 " << 3 << 7;
    QTest::newRow("not a number disables") << "x" << 3 << 0;
    QTest::newRow("empty disables") << "" << 3 << 0;
    // 4294967296 is 2 to the power of 32. A number too large for an int counts as unreadable and
    // is not clamped to the largest value.
    QTest::newRow("beyond 32 bits disables") << "4294967296" << 3 << 0;
    QTest::newRow("fraction disables") << "2.5" << 3 << 0;
}

void TestBackupCheckpoint::keepCount()
{
    QFETCH(QString, stored);
    QFETCH(int, option);
    QFETCH(int, expected);
    QCOMPARE(backupKeepCount(stored, option), expected);
}

void TestBackupCheckpoint::checkpointHoldsTheLatestEdits()
{
    const QString path = makeDocument(QStringLiteral("doc.lkb"));
    LarkDocument document;
    QVERIFY(document.open(path));
    // No save or close follows this edit. The checkpoint is taken through the document's own
    // connection and must already contain it.
    QVERIFY(document.insertItem(0, LarkDocument::InsertPlace::After, QStringLiteral("typed just now")));
    QCOMPARE(writeBackupCheckpoint(LarkDocumentAccess::db(document).connection(), path, m_dir->path(), 3),
             BackupCheckpointResult::Created);
    const QStringList made = checkpointsOf(path, m_dir->path());
    QCOMPARE(made.size(), 1);
    // After the prefix with its 64 hex digits come three groups of digits and a tail in the form
    // of a UUID, which keeps names apart when the digits agree.
    static const QRegularExpression shape(QStringLiteral(
        "^doc\\.lkb-lk-[0-9a-f]{64}-\\d{8}-\\d{6}-\\d{3}-[0-9a-f]{8}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{12}\\.bak$"));
    QVERIFY2(shape.match(made.first()).hasMatch(), qPrintable(made.first()));
    // Nothing but the checkpoint was left in the folder.
    QCOMPARE(QDir(m_dir->path()).entryList({QStringLiteral("*.tmp*")}, QDir::Files), QStringList());

    // Reading through a separate connection shows that the copy is a complete database without the
    // open document.
    sqlite3 *copy = nullptr;
    QCOMPARE(sqlite3_open_v2(QFile::encodeName(m_dir->filePath(made.first())).constData(), &copy,
                             SQLITE_OPEN_READONLY, nullptr),
             SQLITE_OK);
    sqlite3_stmt *st = nullptr;
    QCOMPARE(sqlite3_prepare_v2(copy, "SELECT count(*) FROM items WHERE text='typed just now'", -1, &st, nullptr),
             SQLITE_OK);
    QCOMPARE(sqlite3_step(st), SQLITE_ROW);
    QCOMPARE(sqlite3_column_int(st, 0), 1);
    // The statement has to go first: sqlite3_close() refuses to close a connection that still has
    // one.
    sqlite3_finalize(st);
    sqlite3_close(copy);
}

void TestBackupCheckpoint::pruningKeepsTheNewestOfThisFileOnly_data()
{
    QTest::addColumn<int>("keep");
    QTest::addColumn<int>("saves");
    QTest::newRow("keep 2 of 4") << 2 << 4;
    QTest::newRow("keep 1 of 3") << 1 << 3;
    // More allowed than made: nothing may be pruned.
    QTest::newRow("keep 5 of 3") << 5 << 3;
}

void TestBackupCheckpoint::pruningKeepsTheNewestOfThisFileOnly()
{
    QFETCH(int, keep);
    QFETCH(int, saves);
    const QString path = makeDocument(QStringLiteral("a.lkb"));
    const QString other = makeDocument(QStringLiteral("b.lkb"));
    const QString folder = m_dir->filePath(QStringLiteral("backups"));
    // writeBackupCheckpoint() does not create a missing folder but fails, as the "folder missing"
    // row below expects.
    QVERIFY(QDir().mkpath(folder));

    LarkDocument second;
    QVERIFY(second.open(other));
    // Three copies of the other document share the folder. With a keep count of 5 its own saves
    // prune none of them, so a later loss could only come from saving a.lkb.
    for (int i = 0; i < 3; ++i)
        QCOMPARE(writeBackupCheckpoint(LarkDocumentAccess::db(second).connection(), other, folder, 5), BackupCheckpointResult::Created);
    const QStringList othersBefore = checkpointsOf(other, folder);
    // A file that only looks alike stays too.
    QFile stray(folder + QLatin1Char('/') + QStringLiteral("a.lkb-notes.bak"));
    // Its name begins with "a.lkb-" and ends in ".bak" but lacks the "-lk-" and the hash, so
    // pruning must pass it by.
    QVERIFY(stray.open(QIODevice::WriteOnly));
    stray.close();

    LarkDocument document;
    QVERIFY(document.open(path));
    QStringList madeInOrder;
    for (int i = 0; i < saves; ++i) {
        const QStringList before = checkpointsOf(path, folder);
        // Saves in the same second, even the same millisecond, each give their own file.
        QCOMPARE(writeBackupCheckpoint(LarkDocumentAccess::db(document).connection(), path, folder, keep), BackupCheckpointResult::Created);
        const QStringList after = checkpointsOf(path, folder);
        // The new file is found by name, since the number of files may not change: with keep 1,
        // the second save adds one and removes one.
        QStringList fresh;
        for (const QString &name : after)
            if (!before.contains(name))
                fresh.append(name);
        QCOMPARE(fresh.size(), 1);
        madeInOrder.append(fresh.first());
    }
    // The last keep entries should survive. Keeping 2 of 4 starts at index 2; keeping 5 of 3 gives
    // -2, raised to 0, so all three stay.
    QStringList expected = madeInOrder.mid(qMax(0, saves - keep));
    // Names made within the same millisecond need not sort in the order of making, so both sides
    // are compared in name order.
    expected.sort();
    QCOMPARE(checkpointsOf(path, folder), expected);
    QCOMPARE(checkpointsOf(other, folder), othersBefore);
    QVERIFY(stray.exists());
}

void TestBackupCheckpoint::failuresLeaveNothing_data()
{
    QTest::addColumn<QString>("folder");
    QTest::addColumn<bool>("connected");
    QTest::addColumn<int>("keep");
    QTest::addColumn<int>("expected");
    // /proc takes no new files, whoever asks.
    QTest::newRow("folder takes no files") << "/proc" << true << 3 << int(BackupCheckpointResult::Failed);
    QTest::newRow("folder missing") << "missing/deeper" << true << 3 << int(BackupCheckpointResult::Failed);
    QTest::newRow("no folder") << "" << true << 3 << int(BackupCheckpointResult::Failed);
    QTest::newRow("no connection") << "." << false << 3 << int(BackupCheckpointResult::Failed);
    QTest::newRow("disabled") << "." << true << 0 << int(BackupCheckpointResult::Disabled);
    // A keep count of 0 is a normal outcome and wins even when there is no connection to copy
    // from.
    QTest::newRow("disabled beats no connection") << "." << false << 0 << int(BackupCheckpointResult::Disabled);
}

void TestBackupCheckpoint::failuresLeaveNothing()
{
    QFETCH(QString, folder);
    QFETCH(bool, connected);
    QFETCH(int, keep);
    QFETCH(int, expected);
    const QString path = makeDocument(QStringLiteral("doc.lkb"));
    LarkDocument document;
    QVERIFY(document.open(path));
    // An empty or absolute folder is passed on unchanged. filePath() would turn an empty name into
    // the temporary folder itself, which does take files.
    const QString target = folder.isEmpty() || folder.startsWith(QLatin1Char('/')) ? folder
                                                                                     : m_dir->filePath(folder);
    // Listed after the document is open, so anything that opening it puts beside the file is in
    // both listings.
    const QStringList before = QDir(m_dir->path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot);
    QString error;
    QCOMPARE(int(writeBackupCheckpoint(connected ? LarkDocumentAccess::db(document).connection() : nullptr, path, target, keep, &error)),
             expected);
    // An error text belongs to Failed alone; Disabled must leave it empty.
    QCOMPARE(error.isEmpty(), expected != int(BackupCheckpointResult::Failed));
    // Compares all names, not just *.bak, so a half-written temporary file or a newly made
    // "missing" folder would show up too.
    QCOMPARE(QDir(m_dir->path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), before);
}

// Provides a QCoreApplication without a GUI, so the tests run without a display.
QTEST_GUILESS_MAIN(TestBackupCheckpoint)
#include "tst_backupcheckpoint.moc"
