/*
 * Tests the file handling around an import: target, log and backup names, the contents of the log,
 * and EcoImportBuild::run, which must leave either the old document or the whole new one. The
 * tests work in temporary folders and judge the outcome from outside, by digests, folder listings
 * and a read-only look into the database. For the kill test the program starts itself again as a
 * child, so main() handles two private arguments before it hands over to Qt Test. The last test
 * lays out leftovers by hand and has StagedFile::removeStale sweep them.
 */
#include "ecoimportfixture.h"

#include "interchange/ecco/load/ecoimportbuild.h"
#include "interchange/ecco/load/ecoimportfiles.h"
#include "interchange/ecco/load/ecoimportsource.h"
#include "storage/stagedfile.h"
#include "support/ecosynthetic.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLockFile>
#include <QProcess>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QTest>

#include <algorithm>
#include <memory>
#include <vector>

// The files around an import: the document's name beside the Ecco file, the
// backup of one it replaces, the log, and the build that replaces it only
// once it is whole, whenever the process dies.
class TestEcoImportBuild : public QObject
{
    Q_OBJECT
private slots:
    void targetPath_data();
    void targetPath();
    void logPath();
    void backupNames();
    void backupFoldsPendingLog();
    void log_data();
    void log();
    void buildReplacesTarget();
    void failedBuildLeavesTarget_data();
    void failedBuildLeavesTarget();
    void killedBuilds();
    void staleMarksAreSwept_data();
    void staleMarksAreSwept();
};

namespace {

// A fixed time makes the stamp in every expected name 20240310-090507.
const QDateTime kWhen(QDate(2024, 3, 10), QTime(9, 5, 7));

// An empty result means the file could not be opened. An empty file still gives a digest of 32
// bytes, so the two cases stay apart.
QByteArray digestOf(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QCryptographicHash::hash(file.readAll(), QCryptographicHash::Sha256);
}

// A document with one item of that text at path.
bool writeDocument(const QString &path, const QString &text)
{
    LarkDocument document;
    if (!document.createNew(path, QStringLiteral("en")))
        return false;
    return document.insertItem(0, LarkDocument::InsertPlace::After, text) != 0;
}

// What a database file holds, read without writing anything beside it: its item
// count and whether an item of that text is among them; -1 when it is no sound
// database.
qint64 itemsIn(const QString &path, const QString &text = QString(), bool *found = nullptr)
{
    // With immutable=1 SQLite takes no locks and neither reads nor creates a -wal or -shm file.
    // The answer therefore covers the main file alone, and changes that sit only in a log are not
    // counted.
    const QByteArray uri = "file:" + QFile::encodeName(path) + "?immutable=1";
    sqlite3 *db = nullptr;
    // Stays -1 unless the file opens, the integrity check answers ok and the count query returns a
    // row.
    qint64 count = -1;
    if (sqlite3_open_v2(uri.constData(), &db, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, nullptr) == SQLITE_OK) {
        sqlite3_stmt *s = nullptr;
        if (sqlite3_prepare_v2(db, "PRAGMA integrity_check", -1, &s, nullptr) == SQLITE_OK
            && sqlite3_step(s) == SQLITE_ROW
            && qstrcmp(reinterpret_cast<const char *>(sqlite3_column_text(s, 0)), "ok") == 0) {
            // Each statement is finalized and its pointer cleared before the next prepare, so the
            // finalize at the end meets either the last statement or null, which SQLite accepts.
            sqlite3_finalize(s);
            s = nullptr;
            if (sqlite3_prepare_v2(db, "SELECT COUNT(*) FROM items", -1, &s, nullptr) == SQLITE_OK
                && sqlite3_step(s) == SQLITE_ROW)
                count = sqlite3_column_int64(s, 0);
            sqlite3_finalize(s);
            s = nullptr;
            // Reached only for a sound database. Otherwise found is left as it was, so callers set
            // it to false beforehand.
            if (found) {
                const QByteArray sql = "SELECT COUNT(*) FROM items WHERE text=?";
                sqlite3_prepare_v2(db, sql.constData(), -1, &s, nullptr);
                const QByteArray utf8 = text.toUtf8();
                // SQLITE_TRANSIENT has SQLite take its own copy of the text.
                sqlite3_bind_text(s, 1, utf8.constData(), int(utf8.size()), SQLITE_TRANSIENT);
                *found = sqlite3_step(s) == SQLITE_ROW && sqlite3_column_int64(s, 0) > 0;
            }
        }
        sqlite3_finalize(s);
    }
    // SQLite usually hands out a handle even when opening fails, so the close stands outside the
    // success branch.
    sqlite3_close(db);
    return count;
}

// The pattern with a trailing star also catches what hangs on a temporary's name, such as
// Notes.lkb.AbC123.tmp.lock. Hidden files are listed too, so a leftover with a leading dot would
// show.
QStringList leftovers(const QString &folder)
{
    return QDir(folder).entryList({QStringLiteral("*.tmp*"), QStringLiteral("*.old")}, QDir::Files | QDir::Hidden);
}

// A reader that reads nothing and fails or cancels the way the test needs.
class StandInSource : public EcoImportSource
{
public:
    explicit StandInSource(bool cancel) : m_cancel(cancel) {}
    bool parse(const QString &) override { return true; }
    QString errorText() const override { return QStringLiteral("the stand-in gives up"); }
    bool fileLocked() const override { return false; }
    bool hasPassword() const override { return false; }
    bool canVerifyPassword() const override { return true; }
    bool checkPassword(const QString &) const override { return true; }
    bool importInto(LarkDocument *document, const EcoImportProgress &progress) override
    {
        // Something is written first, so that the build has a half-filled document to throw away.
        document->insertItem(0, LarkDocument::InsertPlace::After, QStringLiteral("half"));
        if (m_cancel)
            progress(50);
        // Returns false in both modes and ignores what progress() answers. The modes differ only
        // in whether progress() was called, so the build itself has to tell a cancel from a
        // failure.
        return false;
    }
    EcoImportCounts counts() const override { return {}; }

private:
    bool m_cancel;
};

// Returns the path of the written file, or an empty string when writing failed. The number of
// dates follows the number of items: 300 items give 60 dates.
QString syntheticFile(const QString &folder, int items)
{
    SyntheticEcoOptions options;
    options.items = items;
    options.folders = 40;
    options.dates = items / 5;
    const QString path = QDir(folder).filePath(QStringLiteral("Journal.eco"));
    return syntheticEcoFile(options).write(path) ? path : QString();
}

} // namespace

// A final .eco in any case is exchanged for .lkb; after any other ending .lkb is added. A template
// Plan.ect thus does not share a target with a file Plan.eco.
void TestEcoImportBuild::targetPath_data()
{
    QTest::addColumn<QString>("source");
    QTest::addColumn<QString>("target");
    QTest::newRow("eco in capitals") << "/d/Journal.ECO" << "/d/Journal.lkb";
    QTest::newRow("a template") << "/d/Plan.ect" << "/d/Plan.ect.lkb";
    QTest::newRow("only the last eco") << "/d/a.eco.eco" << "/d/a.eco.lkb";
    QTest::newRow("no extension") << "/d/Journal" << "/d/Journal.lkb";
}

void TestEcoImportBuild::targetPath()
{
    QFETCH(QString, source);
    QFETCH(QString, target);
    QCOMPARE(ecoImportTargetPath(source), target);
}

// Only the final .lkb is dropped from the target's name, so the .ect of a template stays in its
// log's name. The stamp pads every part with zeros, which makes names sort by time.
void TestEcoImportBuild::logPath()
{
    QCOMPARE(importLogPath(QStringLiteral("/d/Notes.lkb"), kWhen), QStringLiteral("/d/Notes_import_20240310-090507.log"));
    QCOMPARE(importLogPath(QStringLiteral("/d/Plan.ect.lkb"), kWhen),
             QStringLiteral("/d/Plan.ect_import_20240310-090507.log"));
    QCOMPARE(importTimestamp(QDateTime(QDate(2024, 1, 2), QTime(3, 4, 5))), QStringLiteral("20240102-030405"));
}

// The first free name of the stamp's; never a file written over, and with
// every name taken, no backup and nothing changed.
void TestEcoImportBuild::backupNames()
{
    QTemporaryDir dir;
    const QString target = dir.filePath(QStringLiteral("Notes.lkb"));
    QString backup;
    // With no target there is nothing to save: the call succeeds and leaves the backup name empty.
    QVERIFY(createPreImportBackup(target, &backup, kWhen));
    QVERIFY(backup.isEmpty());

    QVERIFY(writeDocument(target, QStringLiteral("old")));
    const QByteArray digest = digestOf(target);
    const QString stem = target + QStringLiteral("-before-import-20240310-090507");
    QVERIFY(createPreImportBackup(target, &backup, kWhen));
    QCOMPARE(backup, stem + QStringLiteral(".bak"));
    QCOMPARE(digestOf(backup), digest);
    // A second backup within the same second finds the plain name taken and moves on to -1.
    QVERIFY(createPreImportBackup(target, &backup, kWhen));
    QCOMPARE(backup, stem + QStringLiteral("-1.bak"));

    // Takes the names -2 to -99 with empty files. With the plain name and -1 already used, all 100
    // names of this stamp are gone.
    for (int suffix = 2; suffix <= 99; ++suffix) {
        QFile taken(stem + QStringLiteral("-%1.bak").arg(suffix));
        QVERIFY(taken.open(QIODevice::WriteOnly));
    }
    const QStringList before = QDir(dir.path()).entryList(QDir::Files);
    QVERIFY(!createPreImportBackup(target, &backup, kWhen));
    // The variable still held the -1 name from the call before, so this shows that a failed call
    // clears it.
    QVERIFY(backup.isEmpty());
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files), before);
    // The last name tried still has the digest of no bytes at all, so nothing was written into it.
    QCOMPARE(digestOf(stem + QStringLiteral("-99.bak")), QCryptographicHash::hash({}, QCryptographicHash::Sha256));
}

// A target whose last changes are still in its log: the backup holds them, as
// one file.
void TestEcoImportBuild::backupFoldsPendingLog()
{
    QTemporaryDir dir;
    const QString original = dir.filePath(QStringLiteral("live.lkb"));
    sqlite3 *db = nullptr;
    QCOMPARE(sqlite3_open(QFile::encodeName(original).constData(), &db), SQLITE_OK);
    // With automatic checkpoints off, the table and its row stay in the -wal file instead of
    // moving into the main file.
    QCOMPARE(sqlite3_exec(db,
                          "PRAGMA journal_mode=WAL; PRAGMA wal_autocheckpoint=0; CREATE TABLE items(text);"
                          "INSERT INTO items VALUES ('in the log');",
                          nullptr, nullptr, nullptr),
             SQLITE_OK);
    // A crash leaves the file and its log as they are now.
    const QString target = dir.filePath(QStringLiteral("Notes.lkb"));
    // Both copies must be made while the connection is open: closing the last one folds the log
    // into the database and deletes it.
    QVERIFY(QFile::copy(original, target));
    QVERIFY(QFile::copy(original + QStringLiteral("-wal"), target + QStringLiteral("-wal")));
    sqlite3_close(db);
    // Makes sure that the copied log has content; without it the test would prove nothing about
    // folding.
    QVERIFY(QFileInfo(target + QStringLiteral("-wal")).size() > 0);

    QString backup;
    QVERIFY(createPreImportBackup(target, &backup, kWhen));
    QVERIFY(!QFileInfo::exists(backup + QStringLiteral("-wal")));
    bool found = false;
    // itemsIn does not look at a log, so finding the row proves that it reached the backup's main
    // file.
    QCOMPARE(itemsIn(backup, QStringLiteral("in the log"), &found), 1);
    QVERIFY(found);
}

void TestEcoImportBuild::log_data()
{
    QTest::addColumn<QString>("backup");
    QTest::addColumn<QStringList>("warnings");
    QTest::addColumn<QStringList>("tail");
    QTest::newRow("no warnings, no backup") << QString() << QStringList() << QStringList{"Warnings", "None"};
    QTest::newRow("warnings and a backup") << QStringLiteral("/d/Notes.lkb-before-import-1.bak")
                                           << QStringList{"first", "second"}
                                           << QStringList{"Warnings", "- first", "- second"};
}

void TestEcoImportBuild::log()
{
    QFETCH(QString, backup);
    QFETCH(QStringList, warnings);
    QFETCH(QStringList, tail);
    QTemporaryDir dir;
    // Ten different numbers in the order of the fields, so that two counts swapped in the log
    // would show.
    EcoImportCounts counts{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, warnings};
    const QString path = dir.filePath(QStringLiteral("Notes_import.log"));
    QVERIFY(writeImportLog(path, QStringLiteral("/d/Notes.eco"), QStringLiteral("/d/Notes.lkb"), counts, backup));
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    QVERIFY(!bytes.contains('\r'));
    QStringList lines = QString::fromUtf8(bytes).split(QLatin1Char('\n'));
    // The text ends with a line break, so the split leaves one empty string at the end; it is
    // checked and taken off here.
    QCOMPARE(lines.takeLast(), QString());
    QCOMPARE(lines.at(0), QStringLiteral("Larkspan Import Log"));
    // The time of writing is not known to the test, so only its form is checked, and the
    // comparison below starts after this line.
    QVERIFY(QRegularExpression(QStringLiteral("^Created: \\d{4}-\\d\\d-\\d\\dT\\d\\d:\\d\\d:\\d\\d$"))
                .match(lines.at(1))
                .hasMatch());
    QStringList expected = {"Source: /d/Notes.eco", "Target: /d/Notes.lkb"};
    // Without a backup the line is left out altogether and not written with an empty path.
    if (!backup.isEmpty())
        expected.append("Pre-import backup: " + backup);
    expected += QStringList{"", "Counts", "Folders: 1", "Items: 2", "Folder values: 3", "Notepads: 4", "Filters: 5",
                            "Folder rules: 6", "Phone forms: 7", "Touch-ups: 8", "Named alarms: 9", "Format runs: 10", ""};
    expected += tail;
    QCOMPARE(lines.mid(2), expected);

    // The log's folder is not created on demand: a path in a missing folder gives false.
    QVERIFY(!writeImportLog(dir.filePath(QStringLiteral("missing/x.log")), QString(), QString(), counts, QString()));
}

// The new document takes the target's place with none of the old one's
// companions left to be replayed onto it.
void TestEcoImportBuild::buildReplacesTarget()
{
    QTemporaryDir dir;
    const QString source = syntheticFile(dir.path(), 300);
    QVERIFY(!source.isEmpty());
    const QString target = ecoImportTargetPath(source);
    QVERIFY(writeDocument(target, QStringLiteral("old")));
    // Stand for a log and its index that belong to the old document. Next to the new file SQLite
    // could take them for its own, so both must be gone after the build.
    for (const char *suffix : {"-wal", "-shm"}) {
        QFile companion(target + QLatin1String(suffix));
        QVERIFY(companion.open(QIODevice::WriteOnly));
        companion.write("stale");
    }
    EcoFileImportSource reader;
    // The reader has to parse the source before run() gets it, as run() is given only the reader
    // and the target.
    QVERIFY(reader.parse(source));
    QList<int> seen;
    QString detail;
    QCOMPARE(EcoImportBuild::run(reader, target, QStringLiteral("en"),
                                 [&seen](int percent) {
                                     // Returning true lets the build go on; the percentages are
                                     // kept for the checks at the end.
                                     seen.append(percent);
                                     return true;
                                 },
                                 &detail),
             EcoImportBuild::Outcome::Done);
    QVERIFY2(detail.isEmpty(), qPrintable(detail));
    QVERIFY(!QFileInfo::exists(target + QStringLiteral("-wal")));
    QVERIFY(!QFileInfo::exists(target + QStringLiteral("-shm")));
    QCOMPARE(leftovers(dir.path()), QStringList());
    // Exactly the items of the source: the old document's item has not been carried over.
    QCOMPARE(itemsIn(target), 300);
    QVERIFY(!seen.isEmpty());
    QCOMPARE(seen.last(), 100);
    // Progress may repeat a value but never go back, and it ends at 100.
    QVERIFY(std::is_sorted(seen.cbegin(), seen.cend()));
    QCOMPARE(reader.counts().items, 300);
}

void TestEcoImportBuild::failedBuildLeavesTarget_data()
{
    QTest::addColumn<bool>("cancel");
    QTest::newRow("the reader fails") << false;
    QTest::newRow("the user cancels") << true;
}

void TestEcoImportBuild::failedBuildLeavesTarget()
{
    QFETCH(bool, cancel);
    QTemporaryDir dir;
    const QString target = dir.filePath(QStringLiteral("Notes.lkb"));
    QVERIFY(writeDocument(target, QStringLiteral("old")));
    const QByteArray digest = digestOf(target);
    const QStringList files = QDir(dir.path()).entryList(QDir::Files);
    StandInSource source(cancel);
    QString detail;
    QCOMPARE(EcoImportBuild::run(source, target, QStringLiteral("en"), [](int) { return false; }, &detail),
             cancel ? EcoImportBuild::Outcome::Cancelled : EcoImportBuild::Outcome::ImportFailed);
    // A cancel is the user's own wish and carries no message; a failure passes on the reader's
    // errorText().
    QCOMPARE(detail, cancel ? QString() : QStringLiteral("the stand-in gives up"));
    QCOMPARE(digestOf(target), digest);
    // The same list of files as before means that the half-built document is gone too.
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files), files);
}

// A build killed at any moment leaves the old document or the whole new one,
// and the next build in the folder clears what the killed one left.
void TestEcoImportBuild::killedBuilds()
{
    QTemporaryDir dir;
    constexpr int Items = 2000;
    const QString source = syntheticFile(dir.path(), Items);
    QVERIFY(!source.isEmpty());
    const QString target = ecoImportTargetPath(source);
    QVERIFY(writeDocument(target, QStringLiteral("old")));

    // Runs this same program with --build-child, which main() turns into one build of source onto
    // target in a process of its own.
    const auto child = [&] {
        auto process = std::make_unique<QProcess>();
        process->setProgram(QCoreApplication::applicationFilePath());
        process->setArguments({QStringLiteral("--build-child"), source, target});
        process->start();
        return process;
    };
    // One undisturbed build is timed, with the start of the process included, so that the kills
    // below can be spread over its length.
    QElapsedTimer timer;
    timer.start();
    {
        auto whole = child();
        QVERIFY(whole->waitForFinished(60000));
        QCOMPARE(whole->exitCode(), 0);
    }
    // At least 20 ms, so that a very fast build still leaves a range to draw the delay from.
    const qint64 span = qMax<qint64>(20, timer.elapsed());
    QCOMPARE(itemsIn(target), Items);
    // A master copy to restore the target from. Its items are counted and not assumed to be one,
    // as a new document may hold more than the item put in.
    QVERIFY(writeDocument(dir.filePath(QStringLiteral("old.lkb")), QStringLiteral("old")));
    const qint64 oldItems = itemsIn(dir.filePath(QStringLiteral("old.lkb")));

    int old = 0;
    int whole = 0;
    for (int round = 0; round < 40; ++round) {
        // Every other round starts from the old document again.
        if (round % 2 == 0) {
            // QFile::copy does not write over an existing file, so the target has to go first. Odd
            // rounds build onto whatever the round before left.
            QFile::remove(target);
            QVERIFY(QFile::copy(dir.filePath(QStringLiteral("old.lkb")), target));
        }
        auto process = child();
        QVERIFY(process->waitForStarted());
        // Draws a delay from 0 up to 1.3 times the measured span: with 200 ms, from 0 to 259.
        // Kills fall in every part of the build, and some come after its end.
        QTest::qWait(int(QRandomGenerator::global()->bounded(span * 13 / 10)));
        // It may have finished by now: then there is nothing to wait for.
        process->kill();
        // kill() only asks for the end, and the target must not be read while the child may still
        // write. The result is ignored, since it is false for a child that had already ended; the
        // state below decides.
        process->waitForFinished(10000);
        QCOMPARE(process->state(), QProcess::NotRunning);
        bool isOld = false;
        const qint64 items = itemsIn(target, QStringLiteral("old"), &isOld);
        // A damaged file gives -1 and no old item, which fits neither side. An old document with a
        // changed count fails as well.
        QVERIFY2((isOld && items == oldItems) || (!isOld && items == Items),
                 qPrintable(QStringLiteral("round %1: %2 items").arg(round).arg(items)));
        (isOld ? old : whole) += 1;
    }
    // The split is only reported, because it depends on timing. Odd rounds that began with the new
    // document count as new even when their build was cut short.
    qInfo("killed builds left the old document %d times and the new one %d times", old, whole);

    EcoFileImportSource reader;
    QVERIFY(reader.parse(source));
    // No sweep is called by hand: this build alone has to clear what up to 40 killed ones left in
    // the folder.
    QCOMPARE(EcoImportBuild::run(reader, target, QStringLiteral("en")), EcoImportBuild::Outcome::Done);
    QCOMPARE(leftovers(dir.path()).join(" "), QString());
    QCOMPARE(itemsIn(target), Items);
}

// What a killed build or sweep may leave beside a target: a temporary under a
// lock, under the marks taking a dead owner's lock goes through, or under a
// mark of a mark. A dead owner's files all go; a living owner's stay.
void TestEcoImportBuild::staleMarksAreSwept_data()
{
    // beside the temporary T; "+" a living owner, "=" an empty file, "/" a folder
    QTest::addColumn<QStringList>("files");
    // The names expected after the sweep, in sorted order and without the signs, with T again
    // standing for the temporary.
    QTest::addColumn<QStringList>("kept");

    QTest::newRow("a lock") << QStringList{"T", "T.lock"} << QStringList();
    QTest::newRow("a mark") << QStringList{"T", "T.lock.rmlock"} << QStringList();
    QTest::newRow("a mark of a mark") << QStringList{"T", "T.lock.rmlock.rmlock"} << QStringList();
    QTest::newRow("a lock and the mark of its mark")
        << QStringList{"T", "T-wal", "T.lock", "T.lock.rmlock.rmlock"} << QStringList();
    // An empty lock file names no process, so no living owner can be found for it and it counts as
    // dead.
    QTest::newRow("a lock that names no one") << QStringList{"T", "T-wal", "T.lock="} << QStringList();
    QTest::newRow("a lock and a mark that names no one")
        << QStringList{"T", "T-shm", "T.lock", "T.lock.rmlock="} << QStringList();
    // A folder where the mark would go stands for a takeover that never
    // finishes: the dead owner's temporary must be gone all the same.
    QTest::newRow("a dead owner's lock that cannot be taken over")
        << QStringList{"T", "T-wal", "T.lock", "T.lock.rmlock/"} << QStringList{"T.lock"};
    // Here no T.lock exists at all; the held mark by itself must keep the temporary in place.
    QTest::newRow("a living owner's mark")
        << QStringList{"T", "+T.lock.rmlock"} << QStringList{"T", "T.lock.rmlock"};
}

void TestEcoImportBuild::staleMarksAreSwept()
{
    QFETCH(QStringList, files);
    QFETCH(QStringList, kept);
    QTemporaryDir dir;
    const QString temp = QStringLiteral("Notes.lkb.AbC123.tmp");
    // A lock file as a process that has ended leaves it: the text of a real
    // one, with the number of a finished child in place of this process's.
    QProcess ended;
    ended.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--exit")});
    QVERIFY(ended.waitForStarted(30000));
    // Read before waitForFinished, because QProcess no longer reports the number once the child
    // has ended.
    const qint64 deadPid = ended.processId();
    QVERIFY(ended.waitForFinished(30000));
    QByteArray deadLock;
    {
        // Qt writes a real lock file here, whose text is then borrowed. At the end of the block
        // the lock is released and the probe disappears.
        QLockFile probe(dir.filePath(QStringLiteral("probe")));
        QVERIFY(probe.tryLock(0));
        QFile file(dir.filePath(QStringLiteral("probe")));
        QVERIFY(file.open(QIODevice::ReadOnly));
        deadLock = file.readAll();
    }
    const QByteArray ownPid = QByteArray::number(QCoreApplication::applicationPid());
    // The swap below relies on the text beginning with the process number on a line of its own, so
    // this is checked first.
    QVERIFY(deadLock.startsWith(ownPid + '\n'));
    deadLock.replace(0, ownPid.size(), QByteArray::number(deadPid));
    // Keeps the living owners' locks held until the folder has been listed. Destroying a QLockFile
    // releases it and removes its file.
    std::vector<std::unique_ptr<QLockFile>> living;
    for (QString name : std::as_const(files)) {
        const bool alive = name.startsWith(QLatin1Char('+'));
        const bool empty = name.endsWith(QLatin1Char('='));
        const bool folder = name.endsWith(QLatin1Char('/'));
        // The signs go first, then T becomes the real name: +T.lock.rmlock turns into
        // Notes.lkb.AbC123.tmp.lock.rmlock.
        name = QString(name).remove(QRegularExpression(QStringLiteral("[+=/]"))).replace(QStringLiteral("T"), temp);
        if (folder) {
            QVERIFY(QDir(dir.path()).mkdir(name));
            continue;
        }
        if (alive) {
            // Held by this running process, so the lock names an owner that is alive during the
            // sweep.
            living.push_back(std::make_unique<QLockFile>(dir.filePath(name)));
            QVERIFY(living.back()->tryLock(0));
            continue;
        }
        QFile file(dir.filePath(name));
        QVERIFY(file.open(QIODevice::WriteOnly));
        if (!empty)
            file.write(name.contains(QLatin1String(".lock")) ? deadLock : QByteArray("x"));
    }
    StagedFile::removeStale(dir.path());
    // Only files are listed, so the folder standing in for a mark does not appear and its row
    // expects T.lock alone.
    QStringList left = QDir(dir.path()).entryList({QStringLiteral("Notes.lkb.*")}, QDir::Files | QDir::Hidden);
    for (QString &name : left)
        name.replace(temp, QStringLiteral("T"));
    left.sort();
    QCOMPARE(left, kept);
}

// The child of killedBuilds: one whole build, then exit.
static int runBuildChild(const QString &source, const QString &target)
{
    EcoFileImportSource reader;
    // Separate exit codes tell a source that could not be read (2) from a build that was not
    // completed (3).
    if (!reader.parse(source))
        return 2;
    return EcoImportBuild::run(reader, target, QStringLiteral("en")) == EcoImportBuild::Outcome::Done ? 0 : 3;
}

// A main of its own is needed because the children are this same program. Both child arguments are
// dealt with before qExec, which would take them for test options: --exit ends at once and
// supplies the number of a dead process, and --build-child runs a single build.
int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    if (argc == 2 && qstrcmp(argv[1], "--exit") == 0)
        return 0;
    if (argc == 4 && qstrcmp(argv[1], "--build-child") == 0)
        return runBuildChild(QString::fromLocal8Bit(argv[2]), QString::fromLocal8Bit(argv[3]));
    TestEcoImportBuild test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_ecoimportbuild.moc"
