/*
 * Checks what opening a document does with good, foreign, damaged and out-of-date files. A typical
 * case builds a real document with makeDocument(), changes it by SQL or by overwriting bytes while
 * it is closed, then opens it and inspects the model, the tables and sometimes the raw file. Two
 * promises are tested from many sides: a file that opens yields a sound model whose repairs are
 * already stored, so the next open writes nothing, and a file that is refused stays as it was,
 * without leftover companion files. The document must be closed between these steps, hence the
 * nested scopes.
 */
#include "documentfixture.h"

#include "model/treeintegrity.h"
#include "storage/datevalue.h"
#include "storage/larkdocument.h"
#include "storage/larkdocumentaccess.h"

#include <QCryptographicHash>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>

#include <limits>
#include <memory>

using namespace fixture;

namespace {

// The marker text lets a before-and-after comparison work for paths that cannot be read as a file,
// such as a folder, and keeps a missing file distinct from an empty one.
QByteArray fileBytesOpen(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

// WriteOnly truncates an existing file, so no tail of longer old content survives. A partial write
// counts as failure, while writing an empty array succeeds and leaves an empty file.
bool writeBytes(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

} // namespace

// QtTest runs the private slots in the order they are declared and takes a slot's rows from the
// one with the same name plus _data. The helpers are kept out of the slots section so that they
// are not run as tests.
class TestOpen : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void missingPathCreatesNothing();
    void refusedFiles_data();
    void refusedFiles();
    void damagedFilesLoad_data();
    void damagedFilesLoad();
    void dateNormalization();
    void dateValueForms_data();
    void dateValueForms();
    void rootFolderName_data();
    void rootFolderName();
    void unloadedFolderRowsKeepValues();
    void valueRowsOutOfOrder();
    void folderItemRows_data();
    void folderItemRows();
    void popupChoiceWithGap();
    void popupChoiceFarPastTheRows();
    void unusableGids_data();
    void unusableGids();
    void orphanFolderAdopted();
    void refusedRepairLeavesTheFile_data();
    void refusedRepairLeavesTheFile();
    void largeMetadataValue();
    void refusedFileUntouched_data();
    void refusedFileUntouched();
    void byteMutations();
    void secondLoadWritesNothing();
    void brokenItemTreeIsRebuilt_data();
    void brokenItemTreeIsRebuilt();
    void treeThatCannotBeRebuiltIsRefused();
    void appointmentTimesRoundTrip();

private:
    QString path(const QString &name) const { return m_dir->filePath(name); }
    // A new English document, closed again, with the SQL applied through a
    // connection of its own.
    QString makeDocument(const QString &name, const QString &sql = QString());
    // Recreated for each test and each data row, so files of the same name in different cases do
    // not meet.
    std::unique_ptr<QTemporaryDir> m_dir;
};

// A failing check in init() makes QtTest skip the test function, so no case runs without a usable
// directory.
void TestOpen::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
}

// Documents are local variables of the tests, so they are already closed when the directory and
// its contents are deleted here.
void TestOpen::cleanup()
{
    m_dir.reset();
}

// Returns the full path, or an empty string if creating the document or running the SQL failed.
// Callers must check for that before they use the path.
QString TestOpen::makeDocument(const QString &name, const QString &sql)
{
    const QString p = path(name);
    {
        // The scope ends before the SQL runs, so the document has let go of the file by the time
        // the second connection changes it.
        LarkDocument doc;
        if (!doc.createNew(p, QStringLiteral("en")))
            return QString();
    }
    if (!sql.isEmpty() && !execOnFile(p, sql))
        return QString();
    return p;
}

// SQLite creates a missing database by default, which would turn a moved document into a new empty
// one. The open must fail instead and leave the directory empty.
void TestOpen::missingPathCreatesNothing()
{
    const QString p = path(QStringLiteral("moved away.lkb"));
    LarkDocument doc;
    QString error;
    QVERIFY(!doc.open(p, &error));
    QVERIFY2(error.contains(QStringLiteral("does not exist")), qPrintable(error));
    QVERIFY(!doc.isOpen());
    QVERIFY(doc.model().folders.isEmpty());
    // Hidden and system entries are included so that a stray journal or lock file would be noticed
    // too.
    QVERIFY(QDir(m_dir->path()).isEmpty(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::System | QDir::Hidden));
}

// The second column is a part of the message the user must see, so each kind of unusable file has
// to be told apart and not just rejected.
void TestOpen::refusedFiles_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("why");

    QTest::newRow("not SQLite") << "text" << "not a Larkspan document";
    QTest::newRow("short garbage") << "short" << "not a Larkspan document";
    QTest::newRow("empty") << "empty" << "is empty";
    QTest::newRow("truncated document") << "truncated" << "shorter than";
    QTest::newRow("foreign SQLite database") << "foreign" << "another program";
    QTest::newRow("SQLite database without tables") << "bare" << "empty database";
    QTest::newRow("folder") << "folder" << "is a folder";
}

void TestOpen::refusedFiles()
{
    QFETCH(QString, kind);
    QFETCH(QString, why);

    QString p = path(QStringLiteral("file.lkb"));
    if (kind == QLatin1String("text")) {
        QVERIFY(writeBytes(p, QByteArray("Shopping list\r\n").repeated(50)));
    } else if (kind == QLatin1String("short")) {
        // These 15 characters are the start of the SQLite signature, which is 16 bytes long with
        // its closing zero byte. The file looks right but is too short to be a database.
        QVERIFY(writeBytes(p, QByteArray("SQLite format 3")));
    } else if (kind == QLatin1String("empty")) {
        QVERIFY(writeBytes(p, QByteArray()));
    } else if (kind == QLatin1String("truncated")) {
        // Starts as a real document, so the header is intact and states a page count that half the
        // file cannot hold. That is what lets the message say the file is shorter than it should
        // be.
        p = makeDocument(QStringLiteral("file.lkb"));
        QVERIFY(!p.isEmpty());
        QFile f(p);
        QVERIFY(f.resize(f.size() / 2));
    } else if (kind == QLatin1String("foreign")) {
        QVERIFY(execOnFile(p, QStringLiteral("CREATE TABLE people (name TEXT, phone TEXT);"
                                             "INSERT INTO people VALUES ('Ada', '555-0101');")));
    } else if (kind == QLatin1String("bare")) {
        // Setting the version makes SQLite write a header, so the file is not empty, yet it holds
        // no table.
        QVERIFY(execOnFile(p, QStringLiteral("PRAGMA user_version=7;")));
    } else {
        QVERIFY(QDir(m_dir->path()).mkdir(QStringLiteral("file.lkb")));
    }
    // Read before the open for the comparison at the end. For the folder case both reads give the
    // marker text, so there the directory listing is the check that counts.
    const QByteArray before = fileBytesOpen(p);
    // Lists hidden and system entries as well, so that journal or write-ahead-log companions left
    // by the refused open would make the lists differ.
    const auto listing = [this] {
        return QDir(m_dir->path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::System | QDir::Hidden);
    };
    const QStringList filesBefore = listing();

    LarkDocument doc;
    QString error;
    QVERIFY(!doc.open(p, &error));
    QVERIFY2(error.contains(why), qPrintable(error));
    // The message has to name the file, with the separators of the platform, because the user may
    // have several documents.
    QVERIFY2(error.contains(QDir::toNativeSeparators(p)), qPrintable(error));
    QVERIFY(!doc.isOpen());
    QVERIFY(doc.model().folders.isEmpty());
    QCOMPARE(fileBytesOpen(p), before);
    QCOMPARE(listing(), filesBefore);
}

// The flag tells whether the user gets a notice about rebuilt item links, not whether the data is
// flawless. Rows with NULLs, dangling references or a bad counter open with false, because the
// item tree itself is sound.
void TestOpen::damagedFilesLoad_data()
{
    QTest::addColumn<QString>("sql");
    QTest::addColumn<bool>("repaired");

    // Items 137, 138 and 139 follow item 1 at top level.
    const QString chain = QStringLiteral(
        "UPDATE items SET nex=137, sis=137 WHERE gid=1;"
        "INSERT INTO items (gid,nex,prv,par,sis,lvl,text) VALUES (137,138,1,0,138,1,'a'),"
        " (138,139,137,0,139,1,'b'), (139,0,138,0,0,1,'c');");
    QTest::newRow("sound chain") << chain << false;
    // The last item points back to 137, so following nex goes 137, 138, 139, 137 and so on without
    // end.
    QTest::newRow("nex loop") << chain + QStringLiteral("UPDATE items SET nex=137 WHERE gid=139;") << true;
    // A closed loop: every item has a predecessor, so none can start the chain.
    QTest::newRow("nex loop without a head")
        << chain + QStringLiteral("UPDATE items SET nex=1 WHERE gid=139; UPDATE items SET prv=139 WHERE gid=1;") << true;
    QTest::newRow("nex points at itself") << chain + QStringLiteral("UPDATE items SET nex=138 WHERE gid=138;")
                                          << true;
    // 137 and 138 name each other as parent, so climbing from either one would not reach the top
    // level.
    QTest::newRow("parent cycle")
        << chain + QStringLiteral("UPDATE items SET par=138, lvl=2 WHERE gid=137; UPDATE items SET par=137 WHERE gid=138;")
        << true;
    // This loop is among folders. The open must cope with it and walks must still end, but the
    // notice speaks of items alone, so none is expected.
    QTest::newRow("folder parent cycle")
        << chain + QStringLiteral("UPDATE folders SET par=28 WHERE gid=27;") << false;
    // These columns are normally filled. Loading must turn the NULLs into usable values instead of
    // failing.
    QTest::newRow("NULLs where values belong")
        << chain + QStringLiteral("UPDATE items SET text=NULL, done=NULL, format_flags=NULL, ext_flags=NULL WHERE gid=138;"
                                  "UPDATE folders SET name=NULL, type=NULL, bg_color=NULL WHERE gid=34;"
                                  "INSERT INTO item_folder_values (item_gid, folder_gid, value, start_time) "
                                  "VALUES (137, 4, NULL, NULL);")
        << false;
    // Gids 900, 901 and 902 exist in no items row. One dangling reference is placed in each table
    // that refers to items, which the load has to tolerate without a notice.
    QTest::newRow("rows naming missing items")
        << chain + QStringLiteral("INSERT INTO item_folder_values (item_gid, folder_gid, value) VALUES (900, 39, 'x');"
                                  "INSERT INTO format_runs (item_gid, char_pos, style_mask) VALUES (900, 0, 1);"
                                  "INSERT INTO attachments (item_gid, id, data) VALUES (900, 1, x'00');"
                                  "INSERT INTO folder_items (pk, folder_gid, item_gid) VALUES (5000, 39, 901);"
                                  "INSERT INTO item_dependencies VALUES (137, 902, 39);")
        << false;
    QTest::newRow("missing next_gid") << chain + QStringLiteral("DELETE FROM metadata WHERE key='next_gid';") << false;
    // The items reach gid 139, so a counter of 3 taken at its word would hand out gids that are
    // already in use.
    QTest::newRow("next_gid below the highest gid")
        << chain + QStringLiteral("UPDATE metadata SET value='3' WHERE key='next_gid';") << false;
    QTest::newRow("next_gid not a number")
        << chain + QStringLiteral("UPDATE metadata SET value='soon' WHERE key='next_gid';") << false;
}

// Damage of these kinds must not keep the user from the data, so each row has to open. The checks
// after that apply to all rows alike, whatever was broken.
void TestOpen::damagedFilesLoad()
{
    QFETCH(QString, sql);
    QFETCH(bool, repaired);

    const QString p = makeDocument(QStringLiteral("damaged.lkb"), sql);
    QVERIFY(!p.isEmpty());
    LarkDocument doc;
    QString error;
    QVERIFY2(doc.open(p, &error), qPrintable(error));

    // Every walk ends (a walk may take a step or two more than there are items
    // before it notices a loop).
    const LarkModel &m = doc.model();
    QVERIFY(m.itemsInOutlineOrder(false).size() <= m.items.size() + 2);
    QVERIFY(m.preorderChain().size() <= m.items.size() + 2);
    QVERIFY(m.foldersInOutlineOrder().size() <= m.folders.size() + 2);
    // The results do not matter here; the calls must return for each item, which they would not if
    // a parent or sibling loop had survived.
    for (LarkGid gid : m.items.keys()) {
        m.topLevelAncestor(gid);
        m.lastInSubtree(gid);
    }

    // A broken item tree comes back rebuilt, and the user hears of it.
    QString problem;
    QVERIFY2(checkTreeIntegrity(m, &problem), qPrintable(problem));
    // The notice is non-empty exactly for the rows that expect a repair, so a sound tree must not
    // raise a false alarm.
    QCOMPARE(!doc.openNotice().isEmpty(), repaired);

    // A new gid never lands on a record that exists, whatever the file's counter says.
    LarkGid highest = 0;
    for (LarkGid gid : m.items.keys())
        highest = std::max(highest, gid);
    for (LarkGid gid : m.folders.keys())
        highest = std::max(highest, gid);
    // Strictly greater, because nextGid is the next number to be given out. Items and folders
    // share one number range, so the highest gid of both counts.
    QVERIFY2(m.nextGid > highest, qPrintable(QString::number(m.nextGid)));
    // Allocation changes the counter, so it is tried on a copy and the open document stays as
    // loaded.
    LarkModel edited = m;
    const LarkGid fresh = edited.allocateGid();
    QVERIFY(!m.items.contains(fresh) && !m.folders.contains(fresh));
}

// Old rows keep the times in the text with both slots at 0. Slots count five-minute steps from 1,
// with 0 for none: 09:30 is minute 570, 570 / 5 + 1 = 115, and 11:00 is minute 660, 660 / 5 + 1 =
// 133.
void TestOpen::dateNormalization()
{
    const QString p = makeDocument(QStringLiteral("dates.lkb"),
                                   QStringLiteral("INSERT INTO item_folder_values (item_gid, folder_gid, value, "
                                                  "start_time, end_time) VALUES (1, 4, '2024-03-05 09:30-11:00', 0, 0);"));
    QVERIFY(!p.isEmpty());
    {
        LarkDocument doc;
        // Expects the message as well as hiding it: the test fails if the open does not report
        // exactly one normalized row. It must be set up before the open.
        QTest::ignoreMessage(QtInfoMsg, "LarkDocument: normalized date/time values for 1 appointment rows");
        QVERIFY(doc.open(p));
        const FolderValueDetails details = doc.model().folderValueDetails(1, 4);
        QCOMPARE(details.start_time, 115);
        QCOMPARE(details.end_time, 133);
        QCOMPARE(doc.model().folderValue(1, 4).toString(), QStringLiteral("2024-03-05 09:30-11:00"));
        QCOMPARE(doc.model().folder(4)->fmt, quint8(21));
        // The SQL added no folder_items row, so the item is in the folder's list because it holds
        // a value there.
        QCOMPARE(doc.model().folderItems(4), QList<LarkGid>{1});
        // The model and the file must agree right after the open, without a separate save.
        QCOMPARE(rows(doc, QStringLiteral("SELECT value,start_time,end_time FROM item_folder_values")),
                 QStringList{QStringLiteral("'2024-03-05 09:30-11:00'|115|133")});
        QCOMPARE(rows(doc, QStringLiteral("SELECT fmt FROM folders WHERE gid=4")), QStringList{QStringLiteral("21")});
    }
    LarkDocument again;
    QVERIFY(again.open(p));
    // The slots are filled now, so the row no longer counts as old and a second open has nothing
    // to write.
    QCOMPARE(totalChanges(again), 0);
    QCOMPARE(again.model().folderValueDetails(1, 4).end_time, 133);
}

// The want columns describe both the model and the file after opening. Text is rewritten just for
// date folders, and just when both slots are 0 and a time can be read from it.
void TestOpen::dateValueForms_data()
{
    QTest::addColumn<LarkGid>("folder");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("start");
    QTest::addColumn<int>("end");
    QTest::addColumn<int>("fmt");
    QTest::addColumn<QString>("wantText");
    QTest::addColumn<int>("wantStart");
    QTest::addColumn<int>("wantEnd");
    QTest::addColumn<int>("wantFmt");

    QTest::newRow("times in text, no slots") << LarkGid(4) << "2024-03-05 09:30-11:00" << 0 << 0 << 0
                                             << "2024-03-05 09:30-11:00" << 115 << 133 << 21;
    // A single time moves from the text into the start slot and leaves the bare date behind,
    // unlike a range, whose text stays whole. The folder format becomes 21 so that times are
    // shown.
    QTest::newRow("one time in text, no slots") << LarkGid(4) << "2024-03-05 09:30" << 0 << 0 << 0 << "2024-03-05"
                                                << 115 << 0 << 21;
    QTest::newRow("bare date untouched") << LarkGid(4) << "2024-03-05" << 0 << 0 << 0 << "2024-03-05" << 0 << 0 << 0;
    // The notation is read as month, day, year and, because a time is present, stored as
    // 2024-03-05. In the next row the same date without a time stays as typed.
    QTest::newRow("other notation with one time") << LarkGid(4) << "3/5/2024 9:30" << 0 << 0 << 0 << "2024-03-05"
                                                  << 115 << 0 << 21;
    QTest::newRow("other notation, no time") << LarkGid(4) << "3/5/2024" << 0 << 0 << 0 << "3/5/2024" << 0 << 0 << 0;
    // Format 20 already shows a time, so it is left alone and not raised to 21.
    QTest::newRow("single-time format kept") << LarkGid(4) << "2024-03-05 09:30" << 0 << 0 << 20 << "2024-03-05"
                                             << 115 << 0 << 20;
    // What the program writes itself, a date with its slots, is read as written:
    // neither the text nor the folder's format changes.
    QTest::newRow("program's own: start slot only") << LarkGid(4) << "2024-03-05" << 115 << 0 << 0 << "2024-03-05"
                                                    << 115 << 0 << 0;
    QTest::newRow("program's own: slots, bare text") << LarkGid(4) << "2024-03-05" << 115 << 133 << 0
                                                     << "2024-03-05" << 115 << 133 << 0;
    // 23:00 is minute 1380, 1380 / 5 + 1 = 277. 23:59 falls into the last step of the day, which
    // is 288.
    QTest::newRow("program's own: to the end of the day")
        << LarkGid(4) << "2024-03-05 23:00-23:59" << 277 << 288 << 0 << "2024-03-05 23:00-23:59" << 277 << 288 << 0;
    // The text says 115 to 133 and the slots say 121 to 145. Filled slots count as written by the
    // program, so neither side is adjusted to the other.
    QTest::newRow("program's own: text and slots differ")
        << LarkGid(4) << "2024-03-05 09:30-11:00" << 121 << 145 << 0 << "2024-03-05 09:30-11:00" << 121 << 145 << 0;
    QTest::newRow("program's own: end before start") << LarkGid(4) << "2024-03-05" << 133 << 115 << 0
                                                     << "2024-03-05" << 133 << 115 << 0;
    // 288 is the last slot of a day, so 300 is out of range. It is still kept as stored, because
    // filled slots are not normalized.
    QTest::newRow("program's own: slot past the day") << LarkGid(4) << "2024-03-05" << 115 << 300 << 0
                                                      << "2024-03-05" << 115 << 300 << 0;
    // February has no day 30, so the whole text is left untouched, times included.
    QTest::newRow("impossible date") << LarkGid(4) << "2024-02-30 09:30-11:00" << 0 << 0 << 0
                                     << "2024-02-30 09:30-11:00" << 0 << 0 << 0;
    QTest::newRow("not a date") << LarkGid(4) << "next week" << 0 << 0 << 0 << "next week" << 0 << 0 << 0;
    // Folder 39 holds text, where something that looks like an appointment is just what the user
    // typed.
    QTest::newRow("text folder never normalised") << LarkGid(39) << "2024-03-05 09:30-11:00" << 0 << 0 << 0
                                                  << "2024-03-05 09:30-11:00" << 0 << 0 << 0;
}

void TestOpen::dateValueForms()
{
    QFETCH(LarkGid, folder);
    QFETCH(QString, text);
    QFETCH(int, start);
    QFETCH(int, end);
    QFETCH(int, fmt);
    QFETCH(QString, wantText);
    QFETCH(int, wantStart);
    QFETCH(int, wantEnd);
    QFETCH(int, wantFmt);

    // Each arg() call replaces the lowest-numbered marker wherever it occurs, so the folder gid
    // lands in both places marked %2. The test texts contain no apostrophes or percent signs,
    // which this way of building SQL depends on.
    const QString p = makeDocument(
        QStringLiteral("forms.lkb"),
        QStringLiteral("UPDATE folders SET fmt=%1 WHERE gid=%2;"
                       "INSERT INTO item_folder_values (item_gid, folder_gid, value, start_time, end_time) "
                       "VALUES (1, %2, '%3', %4, %5);")
            .arg(fmt)
            .arg(folder)
            .arg(text)
            .arg(start)
            .arg(end));
    QVERIFY(!p.isEmpty());
    LarkDocument doc;
    // Any non-empty warning during the open now fails the test. It has to be set before the open;
    // the notice about normalized rows is an info message and does not trigger it.
    QTest::failOnWarning(QRegularExpression(QStringLiteral(".")));
    QVERIFY(doc.open(p));
    QCOMPARE(doc.model().folderValue(1, folder).toString(), wantText);
    QCOMPARE(doc.model().folderValueDetails(1, folder).start_time, wantStart);
    QCOMPARE(doc.model().folderValueDetails(1, folder).end_time, wantEnd);
    // The format is an 8-bit number; widening it to int makes a failure print digits instead of a
    // character.
    QCOMPARE(int(doc.model().folder(folder)->fmt), wantFmt);
    // The file holds what the model holds.
    QCOMPARE(rows(doc, QStringLiteral("SELECT value,start_time,end_time FROM item_folder_values")),
             QStringList{QStringLiteral("'%1'|%2|%3").arg(wantText).arg(wantStart).arg(wantEnd)});
    QCOMPARE(rows(doc, QStringLiteral("SELECT fmt FROM folders WHERE gid=%1").arg(folder)),
             QStringList{QString::number(wantFmt)});
}

// The replacement applies to one exact spelling, letter case included. Any other name is taken as
// the user's own choice and shown unchanged.
void TestOpen::rootFolderName_data()
{
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QString>("shown");
    QTest::newRow("old product name") << "Ecco Folders" << "Larkspan Folders";
    QTest::newRow("other letter case kept") << "ecco folders" << "ecco folders";
    QTest::newRow("user's own name kept") << "My Folders" << "My Folders";
}

void TestOpen::rootFolderName()
{
    QFETCH(QString, stored);
    QFETCH(QString, shown);
    const QString p =
        makeDocument(QStringLiteral("root.lkb"), QStringLiteral("UPDATE folders SET name='%1' WHERE gid=2;").arg(stored));
    QVERIFY(!p.isEmpty());
    LarkDocument doc;
    QVERIFY(doc.open(p));
    QCOMPARE(doc.model().folder(2)->name, shown);
    // The new name exists in the model alone. The stored one is not rewritten, so opening does not
    // alter the file for this.
    QCOMPARE(rows(doc, QStringLiteral("SELECT name FROM folders WHERE gid=2")), QStringList{"'" + stored + "'"});
}

// Folders 5, 6, 7 and 9 are left out of the model, but item values that refer to them are still
// loaded, so they are not lost for the user.
void TestOpen::unloadedFolderRowsKeepValues()
{
    const QString p = makeDocument(QStringLiteral("rows.lkb"),
                                   QStringLiteral("INSERT INTO item_folder_values (item_gid, folder_gid, value) "
                                                  "VALUES (1, 5, 'tickler'), (1, 9, 'ole');"));
    QVERIFY(!p.isEmpty());
    LarkDocument doc;
    QVERIFY(doc.open(p));
    for (LarkGid gid : {5, 6, 7, 9})
        QVERIFY(!doc.model().folder(gid));
    QCOMPARE(doc.model().folderValue(1, 5).toString(), QStringLiteral("tickler"));
    QCOMPARE(doc.model().folderValue(1, 9).toString(), QStringLiteral("ole"));
}

// A values table without its key hands rows over in any order and may give
// a pair twice: the result is what reading row by row gives. The last row of
// a pair wins, details included, and every folder lists each item once, in
// the order of the item's first row there.
void TestOpen::valueRowsOutOfOrder()
{
    // The table is rebuilt without a primary key, which is what allows the same pair twice and
    // rows in no order. The two items come without links; the values are what is checked here.
    const QString p = makeDocument(
        QStringLiteral("values.lkb"),
        QStringLiteral(
            "DROP TABLE item_folder_values;"
            "CREATE TABLE item_folder_values (item_gid INTEGER, folder_gid INTEGER, value TEXT,"
            " start_time INTEGER DEFAULT 0, end_time INTEGER DEFAULT 0, multi_days INTEGER DEFAULT 0,"
            " carry_forward INTEGER DEFAULT 0, advance_warning INTEGER DEFAULT 0, recurring_type INTEGER DEFAULT 0,"
            " recurring_interval INTEGER DEFAULT 0, recurring_end TEXT DEFAULT '', recurring_pattern INTEGER DEFAULT 0,"
            " tickler_color INTEGER DEFAULT 0, show_in_tickler INTEGER DEFAULT 0);"
            "INSERT INTO items (gid, lvl, text) VALUES (101, 1, 'a'), (102, 1, 'b');"
            "INSERT INTO item_folder_values (item_gid, folder_gid, value, tickler_color) VALUES"
            " (101, 35, 'first', 3), (101, 18, 'mail', 4), (102, 18, 'other', 5), (101, 35, 'second', 0),"
            " (101, 34, 'x', 0), (102, 35, 'late', 0);"));
    QVERIFY(!p.isEmpty());
    LarkDocument doc;
    QVERIFY(doc.open(p));
    const LarkNode *a = doc.model().item(101);
    const LarkNode *b = doc.model().item(102);
    QVERIFY(a && b);
    QCOMPARE(a->folderValues.keys(), (QList<LarkGid>{18, 34, 35}));
    QCOMPARE(doc.model().folderValue(101, 35).toString(), QStringLiteral("second"));
    QCOMPARE(doc.model().folderValue(101, 18).toString(), QStringLiteral("mail"));
    // The first row for folder 35 had colour 3, the second has 0. As the last row wins as a whole,
    // 35 ends up with default details and has no entry, while 18 keeps its colour 4.
    QCOMPARE(a->valueDetails.keys(), QList<LarkGid>{18});
    QCOMPARE(a->valueDetails.value(18).tickler_color, 4);
    QCOMPARE(doc.model().folderValue(102, 18).toString(), QStringLiteral("other"));
    QCOMPARE(b->valueDetails.value(18).tickler_color, 5);
    // Item 101 is listed once despite its two rows, and 102 follows although its row comes last in
    // the table.
    QCOMPARE(doc.model().folderItems(35), (QList<LarkGid>{101, 102}));
    QCOMPARE(doc.model().folderItems(18), (QList<LarkGid>{101, 102}));
    QCOMPARE(doc.model().folderItems(34), QList<LarkGid>{101});
}

// Items 101 to 103 hold values in folder 35, 104 holds none. Whatever order
// the stored rows come in, each folder lists its valued items first, in value
// order, then the others in the order of their first row, each item once.
void TestOpen::folderItemRows_data()
{
    QTest::addColumn<QString>("rows");
    QTest::addColumn<QList<LarkGid>>("in35");
    QTest::addColumn<QList<LarkGid>>("in18");
    // This order is expected for folder 35 whenever item 104 has a row there: the three valued
    // items first, 104 last.
    const QList<LarkGid> all{101, 102, 103, 104};
    QTest::newRow("as listed") << QStringLiteral("(1,35,101),(2,35,102),(3,35,103)")
                               << QList<LarkGid>{101, 102, 103} << QList<LarkGid>{};
    // The rows arrive as 103, 104, 102, 104, 101. The valued items are put back into value order,
    // 104 goes behind them, and its second row is dropped.
    QTest::newRow("reversed, one without a value twice")
        << QStringLiteral("(1,35,103),(2,35,104),(3,35,102),(4,35,104),(5,35,101)") << all << QList<LarkGid>{};
    QTest::newRow("an extra row first") << QStringLiteral("(1,35,104),(2,35,101),(3,35,102),(4,35,103),(5,35,104)")
                                        << all << QList<LarkGid>{};
    // Folder 18 holds no values, so nothing is moved up there: 104 and 101 stay in the order of
    // their first rows and the later repeat of 104 is ignored.
    QTest::newRow("folders interleaved")
        << QStringLiteral("(1,35,101),(2,18,104),(3,35,104),(4,35,102),(5,18,101),(6,35,103),(7,18,104)") << all
        << QList<LarkGid>{104, 101};
    QTest::newRow("a valued item repeated") << QStringLiteral("(1,35,101),(2,35,101),(3,35,102),(4,35,103),(5,35,101)")
                                            << QList<LarkGid>{101, 102, 103} << QList<LarkGid>{};
}

void TestOpen::folderItemRows()
{
    // The name comes from the data column and hides the fixture's rows() inside this function.
    QFETCH(QString, rows);
    QFETCH(QList<LarkGid>, in35);
    QFETCH(QList<LarkGid>, in18);
    // The rows a new document brings along are removed first, so that the expected lists depend on
    // the inserted rows alone.
    const QString p = makeDocument(
        QStringLiteral("lists.lkb"),
        QStringLiteral("DELETE FROM folder_items; DELETE FROM item_folder_values WHERE folder_gid IN (18, 35);"
                       "INSERT INTO items (gid, lvl, text) VALUES (101, 1, 'a'), (102, 1, 'b'), (103, 1, 'c'),"
                       " (104, 1, 'd');"
                       "INSERT INTO item_folder_values (item_gid, folder_gid, value) VALUES"
                       " (101, 35, 'x'), (102, 35, 'y'), (103, 35, 'z');"
                       "INSERT INTO folder_items (pk, folder_gid, item_gid) VALUES ")
            + rows + QLatin1Char(';'));
    QVERIFY(!p.isEmpty());
    LarkDocument doc;
    QVERIFY(doc.open(p));
    QCOMPARE(doc.model().folderItems(35), in35);
    QCOMPARE(doc.model().folderItems(18), in18);
}

// The seq is the position of a choice, so a single row with seq 3 gives a list of four with three
// empty texts ahead of it. Position -1 and the row for the missing folder 900 are ignored.
void TestOpen::popupChoiceWithGap()
{
    const QString p = makeDocument(QStringLiteral("choices.lkb"),
                                   QStringLiteral("INSERT INTO popup_choices VALUES (35, 3, 'Fourth'), (35, -1, 'x'),"
                                                  " (900, 0, 'no folder');"));
    QVERIFY(!p.isEmpty());
    LarkDocument doc;
    QVERIFY(doc.open(p));
    QCOMPARE(doc.model().folder(35)->popupChoices,
             (QList<QString>{QString(""), QString(""), QString(""), QStringLiteral("Fourth")}));
    // Another folder's choices must not be disturbed by the odd rows.
    QCOMPARE(doc.model().folder(44)->popupChoices.size(), 3);
}

// A position is not a size: a huge seq must not make the list that long.
void TestOpen::popupChoiceFarPastTheRows()
{
    const QString p = makeDocument(QStringLiteral("choices.lkb"),
                                   QStringLiteral("INSERT INTO popup_choices VALUES (35, 0, 'First'),"
                                                  " (35, 2147483647, 'Far'), (35, 2147483646, 'Near far');"));
    QVERIFY(!p.isEmpty());
    LarkDocument doc;
    QVERIFY(doc.open(p));
    // Small gaps are filled with empty texts, but not gaps of this size. The choices then simply
    // follow each other by seq, which puts 2147483646 before 2147483647 although it was inserted
    // later.
    QCOMPARE(doc.model().folder(35)->popupChoices,
             (QList<QString>{QStringLiteral("First"), QStringLiteral("Near far"), QStringLiteral("Far")}));
}

void TestOpen::unusableGids_data()
{
    QTest::addColumn<QString>("sql");
    // Item 137 follows item 1 at top level; the bad rows come on top.
    const QString chain = QStringLiteral(
        "UPDATE items SET nex=137, sis=137 WHERE gid=1;"
        "INSERT INTO items (gid,nex,prv,par,sis,lvl,text) VALUES (137,0,1,0,0,1,'a');");
    QTest::newRow("item gid 0") << chain + QStringLiteral("INSERT INTO items (gid,lvl,text) VALUES (0,1,'zero');");
    // The second row uses the smallest 64-bit integer, whose sign cannot be flipped without
    // overflow.
    QTest::newRow("negative item gid")
        << chain + QStringLiteral("INSERT INTO items (gid,lvl,text) VALUES (-5,1,'neg');"
                                  "INSERT INTO items (gid,lvl,text) VALUES (-9223372036854775808,1,'min');");
    QTest::newRow("folder gid 0")
        << chain + QStringLiteral("INSERT INTO folders (gid,par,name,type) VALUES (0,0,'zero',1);");
    QTest::newRow("negative folder gid")
        << chain + QStringLiteral("INSERT INTO folders (gid,par,name,type) VALUES (-1,2,'neg',1);");
    // The lists are damaged on both sides: a bad item in a valid folder, and a valid item in
    // folder 0. Each must be dropped without taking the good rows along.
    QTest::newRow("folder list rows of gid 0")
        << chain + QStringLiteral("INSERT INTO folder_items (pk,folder_gid,item_gid) VALUES (900,39,0),(901,0,137),"
                                  "(902,39,-4);"
                                  "INSERT INTO tli_items (folder_gid,seq,item_gid) VALUES (39,0,0),(0,0,137),(39,1,-3);");
    // Gids are unsigned in memory, so -1 would read as the largest possible number, and counting
    // on from there would wrap round to 0.
    QTest::newRow("next_gid -1") << chain + QStringLiteral("UPDATE metadata SET value='-1' WHERE key='next_gid';");
    QTest::newRow("negative gid and next_gid -1")
        << chain + QStringLiteral("INSERT INTO items (gid,lvl,text) VALUES (-2,1,'neg');"
                                  "UPDATE metadata SET value='-1' WHERE key='next_gid';");
}

// Rows whose gid no record can have stay out of the model, and the counter
// still hands out fresh gids: the first new items and a delete work.
void TestOpen::unusableGids()
{
    QFETCH(QString, sql);
    const QString p = makeDocument(QStringLiteral("gids.lkb"), sql);
    QVERIFY(!p.isEmpty());
    LarkDocument doc;
    QString error;
    QVERIFY2(doc.open(p, &error), qPrintable(error));
    // A negative number from the file becomes a huge unsigned one, for example -5 turns into
    // 18446744073709551611. Being above the signed maximum therefore means it was negative in the
    // file.
    const auto valid = [](LarkGid gid) { return gid != 0 && gid <= LarkGid(std::numeric_limits<qint64>::max()); };
    for (LarkGid gid : doc.model().items.keys())
        QVERIFY2(valid(gid), qPrintable(QString::number(gid)));
    for (LarkGid gid : doc.model().folders.keys())
        QVERIFY2(valid(gid), qPrintable(QString::number(gid)));
    // Both kinds of list are checked for their keys, the folders, and for their entries, the
    // items.
    for (const auto *lists : {&doc.model().folderItemLists, &doc.model().tliLists}) {
        for (auto it = lists->constBegin(); it != lists->constEnd(); ++it) {
            QVERIFY2(valid(it.key()), qPrintable(QString::number(it.key())));
            for (LarkGid gid : it.value())
                QVERIFY2(valid(gid), qPrintable(QString::number(gid)));
        }
    }
    QString problem;
    QVERIFY2(checkTreeIntegrity(doc.model(), &problem), qPrintable(problem));

    // Inserting twice shows that the counter moves on properly and does not hand out one usable
    // gid by luck.
    const LarkGid first = doc.insertItem(137, LarkDocument::InsertPlace::After, QStringLiteral("one"));
    const LarkGid second = doc.insertItem(first, LarkDocument::InsertPlace::After, QStringLiteral("two"));
    QVERIFY(valid(first) && valid(second) && first != second);
    // Item 137 has the highest item gid used in the added chain, so anything at or below it could
    // collide with an existing record.
    QVERIFY(first > 137 && second > 137);
    QCOMPARE(doc.model().item(second)->text, QStringLiteral("two"));
    // Deleting relinks the neighbours, here 137 and the second new item, so the tree is checked
    // once more afterwards.
    QVERIFY(doc.deleteItems({first}));
    QVERIFY2(checkTreeIntegrity(doc.model(), &problem), qPrintable(problem));
}

// A normal folder without a parent would be unreachable, so it is hung under the root folder, gid
// 2. A system folder belongs outside the tree and keeps parent 0.
void TestOpen::orphanFolderAdopted()
{
    // Quick Notes (34) loses its parent; Search Results (135), a system folder, too.
    const QString p = makeDocument(QStringLiteral("orphan.lkb"),
                                   QStringLiteral("UPDATE folders SET par=0 WHERE gid IN (34, 135);"
                                                  "UPDATE folders SET sis=35 WHERE gid=135;"));
    QVERIFY(!p.isEmpty());
    LarkDocument doc;
    QVERIFY(doc.open(p));
    QCOMPARE(doc.model().folder(34)->par, LarkGid(2));
    QCOMPARE(doc.model().folder(135)->par, LarkGid(0));
    QCOMPARE(rows(doc, QStringLiteral("SELECT par FROM folders WHERE gid=34")), QStringList{QStringLiteral("2")});
    QCOMPARE(rows(doc, QStringLiteral("SELECT par FROM folders WHERE gid=135")), QStringList{QStringLiteral("0")});
    // What was written is what the model holds, for every folder.
    for (const LarkFolder &f : std::as_const(doc.model().folders)) {
        // Adopting a folder changes links of its new neighbours as well. Comparing all four links
        // of every folder finds a neighbour that was changed in memory but not written.
        QCOMPARE(rows(doc, QStringLiteral("SELECT nex,prv,par,sis FROM folders WHERE gid=%1").arg(f.gid)),
                 QStringList{QStringLiteral("%1|%2|%3|%4").arg(f.nex).arg(f.prv).arg(f.par).arg(f.sis)});
    }
}

// Each row pairs something the open has to repair with a table that rejects the write.
void TestOpen::refusedRepairLeavesTheFile_data()
{
    QTest::addColumn<QString>("damage");
    QTest::addColumn<QString>("refusal");
    const QString orphan = QStringLiteral("UPDATE folders SET par=0 WHERE gid=34;");
    const QString oldDate = QStringLiteral("INSERT INTO item_folder_values (item_gid, folder_gid, value, start_time, "
                                           "end_time) VALUES (1, 4, '2024-03-05 09:30-11:00', 0, 0);");
    // The triggers make the table refuse updates and inserts alike, so the repair fails whichever
    // statement it uses. The table name is filled in at each marker, which also gives the triggers
    // distinct names.
    auto refuse = [](const QString &table) {
        return QStringLiteral("CREATE TRIGGER no_update_%1 BEFORE UPDATE ON %1 BEGIN SELECT RAISE(ABORT, 'refused'); "
                              "END; CREATE TRIGGER no_insert_%1 BEFORE INSERT ON %1 BEGIN SELECT RAISE(ABORT, "
                              "'refused'); END;")
            .arg(table);
    };
    QTest::newRow("orphan folder") << orphan << refuse(QStringLiteral("folders"));
    QTest::newRow("date value") << oldDate << refuse(QStringLiteral("item_folder_values"));
    // The date row itself can be written; it is the format change of its folder that fails. The
    // value must then go back to its old state too.
    QTest::newRow("date folder format") << oldDate << refuse(QStringLiteral("folders"));
    // The first repair is written, the second refused: neither stays.
    QTest::newRow("second of two repairs") << orphan + oldDate << refuse(QStringLiteral("item_folder_values"));
}

// A repair the file refuses stops the open with a clear error and leaves the
// file exactly as it was, earlier repairs of the same open included.
void TestOpen::refusedRepairLeavesTheFile()
{
    QFETCH(QString, damage);
    QFETCH(QString, refusal);
    // The damage has to come first: with the triggers already in place its own inserts and updates
    // would be refused.
    const QString p = makeDocument(QStringLiteral("refused.lkb"), damage + refusal);
    QVERIFY(!p.isEmpty());
    QStringList before;
    {
        LarkDocument reader;
        // The fixture's openFile() is used because the normal open would attempt the repair and
        // fail. It gives access to the tables for the dump, and the scope closes it before the
        // real attempt.
        QVERIFY(fixture::openFile(reader, p));
        before = dumpAll(LarkDocumentAccess::db(reader).connection());
    }
    LarkDocument doc;
    QString error;
    QVERIFY(!doc.open(p, &error));
    QVERIFY2(error.contains(QStringLiteral("cannot be opened")), qPrintable(error));
    QVERIFY(!doc.isOpen());
    LarkDocument reader;
    QVERIFY(fixture::openFile(reader, p));
    // Compares the full contents, so that an earlier repair which was written and not rolled back
    // would be found.
    QCOMPARE(dumpAll(LarkDocumentAccess::db(reader).connection()), before);
}

// One oversized value costs one read of it, not one per key looked up.
void TestOpen::largeMetadataValue()
{
    const QString plain = makeDocument(QStringLiteral("plain.lkb"));
    // hex() makes two characters of each byte, so 4194304 zero bytes become a text of 8388608
    // characters.
    const QString large = makeDocument(QStringLiteral("large.lkb"),
                                       QStringLiteral("INSERT INTO metadata VALUES ('notes', "
                                                      "(SELECT hex(zeroblob(4194304))));"));
    QVERIFY(!plain.isEmpty() && !large.isEmpty());
    // Times the open together with loading the styles of four notepads, as both look up metadata
    // keys. The time is taken before the document is destroyed, so closing is not measured. A
    // failed open gives -1.
    const auto openAndStyle = [](const QString &p) {
        QElapsedTimer timer;
        timer.start();
        LarkDocument doc;
        if (!doc.open(p))
            return qint64(-1);
        for (int notepad = 0; notepad < 4; ++notepad)
            doc.loadOutlineStyles(notepad);
        return timer.elapsed();
    };
    const qint64 plainMs = openAndStyle(plain);
    // The best of three opens: a machine busy with other work can stall any one
    // of them, but not the cost of reading the value once per key.
    qint64 largeMs = openAndStyle(large);
    // Tries again just while the result is too slow, so the usual run needs one open. A -1 from a
    // retry becomes the minimum and is caught by the check after the loop.
    for (int again = 0; again < 2 && largeMs >= 1500; ++again)
        largeMs = qMin(largeMs, openAndStyle(large));
    QVERIFY(plainMs >= 0 && largeMs >= 0);
    // Read once, the value costs a few hundred milliseconds even on a busy
    // machine; looked up row by row it cost seconds. The bound sits between.
    QVERIFY2(largeMs < 1500,
             qPrintable(QStringLiteral("%1 ms against %2 ms").arg(largeMs).arg(plainMs)));
    LarkDocument doc;
    QVERIFY(doc.open(large));
    // Being quick must not come from skipping the value: it has to be readable in full, 8 * 1024 *
    // 1024 characters.
    QCOMPARE(LarkDocumentAccess::db(doc).getMetadata(QStringLiteral("notes")).size(), 8 * 1024 * 1024);
}

// The first column prepares the document, the second names the table whose root page is destroyed,
// and the third says how the file header is falsified, if at all.
void TestOpen::refusedFileUntouched_data()
{
    QTest::addColumn<QString>("sql");
    QTest::addColumn<QString>("table");
    QTest::addColumn<QString>("header");
    const QString rollbackJournal = QStringLiteral("PRAGMA journal_mode=DELETE;");
    QTest::newRow("rollback journal, damaged items page") << rollbackJournal << "items" << "";
    QTest::newRow("rollback journal, damaged values page") << rollbackJournal << "item_folder_values" << "";
    QTest::newRow("write-ahead log, damaged items page") << QString() << "items" << "";
    // Opening would add the column back under its right name.
    QTest::newRow("renamed column, damaged items page")
        << rollbackJournal + QStringLiteral("ALTER TABLE touch_ups RENAME COLUMN subscript TO subscripx;") << "items"
        << "";
    // A header whose page count SQLite does not trust: any write transaction,
    // even one that changes no row, would rewrite the first page.
    QTest::newRow("stale page count, damaged items page") << rollbackJournal << "items" << "stale count";
    QTest::newRow("zero page count, damaged items page") << rollbackJournal << "items" << "zero count";
    QTest::newRow("stale page count, write-ahead log") << QString() << "items" << "stale count";
    // Combines several things the open might react to before it meets the damaged values page,
    // none of which may leave a trace.
    QTest::newRow("stale page count, named alarm 0, damaged values")
        << rollbackJournal
               + QStringLiteral("INSERT INTO named_alarms (id, name) VALUES (0, 'Zero');")
        << "item_folder_values" << "stale count";
    QTest::newRow("zero page count, renamed column")
        << rollbackJournal + QStringLiteral("ALTER TABLE touch_ups RENAME COLUMN subscript TO subscripx;") << "items"
        << "zero count";
}

// Whatever the open would change in a file it loads (journal mode, missing
// columns, repairs) it leaves undone in one it refuses.
void TestOpen::refusedFileUntouched()
{
    QFETCH(QString, sql);
    QFETCH(QString, table);
    QFETCH(QString, header);
    // The extra row makes sure that the values table has content besides the page structure that
    // gets overwritten.
    const QString p = makeDocument(QStringLiteral("damaged.lkb"),
                                   sql + QStringLiteral("INSERT INTO item_folder_values (item_gid, folder_gid, value) "
                                                        "VALUES (1, 39, 'x');"));
    QVERIFY(!p.isEmpty());
    int pageSize = 0;
    int rootPage = 0;
    {
        // A plain SQLite connection is used to look up page numbers, because opening the file as a
        // document could change the very bytes to be compared later.
        sqlite3 *reader = nullptr;
        // Immutable, so reading a write-ahead-log file leaves no companions.
        const QByteArray uri = QUrl::fromLocalFile(p).toEncoded() + "?immutable=1";
        QCOMPARE(sqlite3_open_v2(uri.constData(), &reader, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, nullptr),
                 SQLITE_OK);
        const QStringList found = rows(reader, QStringLiteral("PRAGMA page_size"))
                                  + rows(reader, QStringLiteral("SELECT rootpage FROM sqlite_master WHERE name='%1'")
                                                     .arg(table));
        sqlite3_close(reader);
        QCOMPARE(found.size(), 2);
        pageSize = found.at(0).toInt();
        rootPage = found.at(1).toInt();
    }
    // 512 is the smallest page size SQLite allows. Page 1 holds the file header and the schema, so
    // damaging that one would test a different refusal.
    QVERIFY(pageSize >= 512 && rootPage > 1);
    QByteArray bytes = fileBytesOpen(p);
    QVERIFY(bytes.size() >= qsizetype(rootPage) * pageSize);
    // Pages are numbered from 1, so with 4096-byte pages root page 5 would start at 4 * 4096 =
    // 16384. Bytes of 0xff are no valid page type, so reading the table must fail.
    bytes.replace(qsizetype(rootPage - 1) * pageSize, pageSize, QByteArray(pageSize, '\xff'));
    if (header == QLatin1String("stale count")) {
        // The version-valid-for number no longer matches the change counter.
        bytes[95] = char(bytes.at(95) ^ 0x5a);
    } else if (header == QLatin1String("zero count")) {
        // Bytes 28 to 31 hold the database size in pages. With zero there, SQLite works out the
        // size from the file length instead.
        for (int i = 28; i < 32; ++i)
            bytes[i] = 0;
    }
    QVERIFY(writeBytes(p, bytes));
    const auto listing = [this] {
        return QDir(m_dir->path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::System | QDir::Hidden);
    };
    const QStringList filesBefore = listing();
    // Taken from the altered bytes, as the document in its damaged state is what must survive the
    // refused open.
    const QByteArray hashBefore = QCryptographicHash::hash(bytes, QCryptographicHash::Sha256);

    {
        // The document is destroyed before the comparisons, so changes made while closing would be
        // noticed as well.
        LarkDocument doc;
        QString error;
        QVERIFY(!doc.open(p, &error));
        QVERIFY2(error.contains(QStringLiteral("damaged")), qPrintable(error));
        // The failed load must not leave the items it had read so far in the model.
        QVERIFY(doc.model().items.isEmpty());
    }
    QCOMPARE(QCryptographicHash::hash(fileBytesOpen(p), QCryptographicHash::Sha256).toHex(), hashBefore.toHex());
    QCOMPARE(listing(), filesBefore);
}

// Random damage to a small document's bytes: each copy either opens into a
// sound tree or is refused and left exactly as it was, companions included.
void TestOpen::byteMutations()
{
    // Without a write-ahead log the single file holds everything, so copying and altering its
    // bytes covers the whole document. The items, value and choice give the damage something to
    // hit in several tables.
    const QString source = makeDocument(
        QStringLiteral("source.lkb"),
        QStringLiteral("PRAGMA journal_mode=DELETE;"
                       "UPDATE items SET nex=137, sis=137 WHERE gid=1;"
                       "INSERT INTO items (gid,nex,prv,par,sis,lvl,text) VALUES (137,138,1,0,138,1,'a'),"
                       " (138,0,137,0,0,1,'b');"
                       "INSERT INTO item_folder_values (item_gid, folder_gid, value) VALUES (137, 39, 'x');"
                       "INSERT INTO popup_choices VALUES (35, 0, 'First');"));
    QVERIFY(!source.isEmpty());
    const QByteArray original = fileBytesOpen(source);
    // The content is kept in memory. Removing the file leaves an empty directory, so that the
    // listings show what each round adds.
    QVERIFY(QFile::remove(source));
    const QString p = path(QStringLiteral("mutated.lkb"));
    const auto listing = [this] {
        return QDir(m_dir->path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::System | QDir::Hidden);
    };
    int refused = 0;
    int accepted = 0;
    // LARK_FUZZ_ROUNDS=N runs N seeds instead of the quick 300, for a long hunt
    // outside CI: `LARK_FUZZ_ROUNDS=100000 build/tests/storage/tst_open byteMutations`.
    bool roundsGiven = false;
    // The flag is false when the variable is missing or not a number. Zero and negative values
    // fall back to the quick run too.
    const int asked = qEnvironmentVariableIntValue("LARK_FUZZ_ROUNDS", &roundsGiven);
    const quint32 rounds = roundsGiven && asked > 0 ? quint32(asked) : 300u;
    for (quint32 seed = 1; seed <= rounds; ++seed) {
        // The seed alone decides the damage, so a failure can be repeated from the number in its
        // message.
        QRandomGenerator random(seed);
        QByteArray bytes = original;
        switch (random.bounded(4)) {
        case 0: // a few random bytes anywhere
            // bounded(8) gives 0 to 7, so one to eight bytes are written. A byte may happen to get
            // its old value, so a copy can turn out undamaged.
            for (int i = 0, n = 1 + random.bounded(8); i < n; ++i)
                bytes[random.bounded(bytes.size())] = char(random.bounded(256));
            break;
        case 1: // cut off
            // The new length lies between 0 and one byte less than the original, so this always
            // shortens the file and may empty it.
            bytes.truncate(random.bounded(bytes.size()));
            break;
        case 2: { // a whole page overwritten
            const int pageSize = 4096;
            // Counts from 0 here, unlike SQLite's own numbering, so 0 stands for the page with the
            // header. The division leaves whole pages alone to choose from.
            const int page = random.bounded(int(bytes.size() / pageSize));
            bytes.replace(qsizetype(page) * pageSize, pageSize,
                          QByteArray(pageSize, char(random.bounded(256))));
            break;
        }
        default: // the header's fields
            // Offsets run from 16 to 99: the 16-byte signature stays intact and the rest of the
            // 100-byte header is open to change. That way the file is still taken for a database.
            for (int i = 0, n = 1 + random.bounded(3); i < n; ++i)
                bytes[16 + random.bounded(84)] = char(random.bounded(256));
            break;
        }
        QVERIFY(writeBytes(p, bytes));
        const QStringList filesBefore = listing();
        const QByteArray hashBefore = QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex();
        LarkDocument doc;
        QString error;
        const bool opened = doc.open(p, &error);
        const QByteArray tag = "seed " + QByteArray::number(seed);
        if (opened) {
            ++accepted;
            QString problem;
            // Opening is fine in spite of the damage as long as the tree is sound. The contents
            // are not compared, since the damage may have changed them.
            QVERIFY2(checkTreeIntegrity(doc.model(), &problem), qPrintable(tag + ": " + problem.toUtf8()));
            // The database must be closed before its files are removed at the end of the round,
            // while the document object still exists.
            LarkDocumentAccess::db(doc).close();
        } else {
            ++refused;
            // The message carries the seed and the error text, which is what a developer needs to
            // replay the round.
            QVERIFY2(QCryptographicHash::hash(fileBytesOpen(p), QCryptographicHash::Sha256).toHex() == hashBefore,
                     qPrintable(tag + ": " + error.toUtf8()));
            QVERIFY2(listing() == filesBefore, qPrintable(tag + ": " + listing().join(QLatin1Char(' ')).toUtf8()));
        }
        // An accepted file may have been repaired or gained companions, so everything is deleted
        // and the next round starts from an empty directory.
        for (const QString &name : listing())
            QVERIFY(QFile::remove(m_dir->filePath(name)));
    }
    // If one outcome did not occur, half of the checks above would not have run. A run therefore
    // needs at least two rounds to pass.
    QVERIFY(refused > 0 && accepted > 0);
}

void TestOpen::secondLoadWritesNothing()
{
    // Includes an orphan folder, an item listed twice in folder 39, a date whose slots are filled
    // and a bookmark, so the first load has both something to repair and something to leave alone.
    const QString p = makeDocument(
        QStringLiteral("twice.lkb"),
        QStringLiteral("UPDATE folders SET par=0 WHERE gid=34;"
                       "INSERT INTO item_folder_values (item_gid, folder_gid, value, start_time, end_time) "
                       "VALUES (1, 11, '2024-03-05', 115, 133);"
                       "INSERT INTO folder_items VALUES (900, 39, 1), (901, 39, 1), (902, 11, 1);"
                       "INSERT INTO bookmarks VALUES (3, 1, 2, 'Start');"));
    QVERIFY(!p.isEmpty());
    LarkDocument doc;
    QVERIFY(doc.open(p));
    const QStringList fileAfterFirst = dumpAll(LarkDocumentAccess::db(doc).connection());
    const int changes = totalChanges(doc);
    // A copy, because loading again replaces the contents of the document's own model.
    const LarkModel first = doc.model();

    // Reads the same open file a second time. Were a repair kept in memory but not stored, it
    // would be made and written again here.
    doc.loadFromDB();
    QCOMPARE(totalChanges(doc), changes);
    QCOMPARE(dumpAll(LarkDocumentAccess::db(doc).connection()), fileAfterFirst);
    QCOMPARE(doc.model().foldersInOutlineOrder(), first.foldersInOutlineOrder());
    QCOMPARE(doc.model().folderItemLists, first.folderItemLists);
    // Two stored rows name this item, but it may appear in the list just once, after the second
    // load too.
    QCOMPARE(doc.model().folderItems(39), QList<LarkGid>{1});
    QCOMPARE(doc.model().folderValue(1, 11).toString(), QStringLiteral("2024-03-05"));
    QCOMPARE(doc.model().nextGid, first.nextGid);
    QCOMPARE(doc.bookmarks.value(3), (Bookmark{1, 2, QStringLiteral("Start")}));
}

// All rows start from the same sound tree, which the first one opens undamaged as a control. The
// others break one kind of link, level or gid each.
void TestOpen::brokenItemTreeIsRebuilt_data()
{
    QTest::addColumn<QString>("damage");
    QTest::addColumn<bool>("repaired");
    QTest::newRow("sound") << QString() << false;
    QTest::newRow("one bad nex") << QStringLiteral("UPDATE items SET nex=999 WHERE gid=141;") << true;
    // The item's value is moved to gid 0 along with it. The repair must find a new gid for the
    // item and carry the value over to it.
    QTest::newRow("a row with gid 0") << QStringLiteral("UPDATE items SET gid=0 WHERE gid=140;"
                                                        "UPDATE item_folder_values SET item_gid=0 WHERE item_gid=140;")
                                      << true;
    QTest::newRow("a row with a negative gid") << QStringLiteral("UPDATE items SET gid=-7 WHERE gid=143;") << true;
    QTest::newRow("a cycle in the chain") << QStringLiteral("UPDATE items SET nex=139 WHERE gid=145;") << true;
    // Level 7 has no chain of parents to support it, and level 0 lies above the top level, which
    // is 1.
    QTest::newRow("impossible levels")
        << QStringLiteral("UPDATE items SET lvl=7 WHERE gid=142; UPDATE items SET lvl=0 WHERE gid=137;") << true;
    QTest::newRow("a parent cycle") << QStringLiteral("UPDATE items SET par=139 WHERE gid=138;"
                                                      "UPDATE items SET par=138 WHERE gid=139;")
                                    << true;
    // Item 1 gets a predecessor and 145 leads back to it, so no item is left to begin the chain,
    // and 146 is cut off from it.
    QTest::newRow("no first item") << QStringLiteral("UPDATE items SET prv=145 WHERE gid=1;"
                                                     "UPDATE items SET nex=1 WHERE gid=145;")
                                   << true;
}

// Ten items after the empty first one, the fourth with two children. Whatever
// damage the links take, every row of the file comes back in a sound tree,
// the user hears of it once, and the repaired file opens quietly afterwards.
void TestOpen::brokenItemTreeIsRebuilt()
{
    QFETCH(QString, damage);
    QFETCH(bool, repaired);
    // 1, 137, 138, 139, 140 (children 141, 142), 143, 144, 145, 146
    const QString tree = QStringLiteral(
        "UPDATE items SET nex=137, sis=137 WHERE gid=1;"
        "INSERT INTO items (gid,nex,prv,par,sis,lvl,text) VALUES"
        " (137,138,1,0,138,1,'a'), (138,139,137,0,139,1,'b'), (139,140,138,0,140,1,'c'),"
        " (140,141,139,0,143,1,'d'), (141,142,140,140,142,2,'d1'), (142,143,141,140,0,2,'d2'),"
        " (143,144,142,0,144,1,'e'), (144,145,143,0,145,1,'f'), (145,146,144,0,146,1,'g'),"
        " (146,0,145,0,0,1,'h');"
        "UPDATE metadata SET value='147' WHERE key='next_gid';"
        "INSERT INTO item_folder_values (item_gid, folder_gid, value) VALUES (140, 39, 'code');");
    // The damage is appended because it changes rows that the tree part inserts.
    const QString p = makeDocument(QStringLiteral("tree.lkb"), tree + damage);
    QVERIFY(!p.isEmpty());
    const QStringList texts = {"", "a", "b", "c", "d", "d1", "d2", "e", "f", "g", "h"};
    {
        LarkDocument doc;
        QString error;
        QVERIFY2(doc.open(p, &error), qPrintable(error));
        QCOMPARE(doc.openNotice(),
                 repaired ? QStringLiteral("The file had damaged item links. They were repaired; every item was kept.")
                          : QString());
        QString problem;
        QVERIFY2(checkTreeIntegrity(doc.model(), &problem), qPrintable(problem));
        QStringList shown;
        for (LarkGid gid : doc.model().itemsInOutlineOrder(false))
            shown.append(doc.model().item(gid)->text);
        // The count is compared first, so that an item lost or shown twice is reported as such
        // before the texts are looked at.
        QCOMPARE(shown.size(), texts.size());
        // A repair may have to place an item somewhere else, so the texts are compared without
        // regard to order. None may be missing, changed or repeated.
        QStringList sorted = shown;
        sorted.sort();
        QStringList expected = texts;
        expected.sort();
        QCOMPARE(sorted, expected);
        QCOMPARE(doc.model().items.size(), texts.size());
        // The value of a renumbered row came with it.
        bool coded = false;
        // Item d is searched by its text because its gid may be new after the repair.
        for (const LarkNode &node : doc.model().items)
            coded = coded
                    || (node.text == QLatin1String("d")
                        && doc.model().folderValue(node.gid, 39).toString() == QLatin1String("code"));
        QVERIFY(coded);
        // An edit on the repaired tree writes a sound one.
        LarkGid e = 0;
        for (const LarkNode &node : doc.model().items)
            if (node.text == QLatin1String("e"))
                e = node.gid;
        // Splitting adds one item and relinks its surroundings, which would go wrong on links that
        // were repaired in part. It also accounts for the one extra item counted after the next
        // open.
        QVERIFY(doc.splitItem(e, 0));
        QVERIFY2(checkTreeIntegrity(doc.model(), &problem), qPrintable(problem));
    }
    // The repair is in the file: the next open finds nothing to mend or write.
    LarkDocument again;
    // Opened after the first document has gone out of scope, so what is seen here comes from the
    // file.
    QVERIFY(again.open(p));
    QCOMPARE(again.openNotice(), QString());
    QCOMPARE(totalChanges(again), 0);
    QString problem;
    QVERIFY2(checkTreeIntegrity(again.model(), &problem), qPrintable(problem));
    QCOMPARE(again.model().items.size(), texts.size() + 1);
    // Rows with unusable gids must have been renumbered in the table itself, not just in the
    // model.
    QCOMPARE(rows(again, QStringLiteral("SELECT COUNT(*) FROM items WHERE gid <= 0")), QStringList{"0"});
}

// Deeper than levels can go: no sound outline can be made, so the file is
// refused and left exactly as it was.
void TestOpen::treeThatCannotBeRebuiltIsRefused()
{
    // Builds items 137 to 436, that is 300 items, each the child of the one before. The two
    // updates at the end tie the chain to item 1, since the general formula would give 137 the
    // missing predecessor 136.
    const QString p = makeDocument(
        QStringLiteral("deep.lkb"),
        QStringLiteral("PRAGMA journal_mode=DELETE;"
                       "WITH RECURSIVE n(g) AS (SELECT 137 UNION ALL SELECT g+1 FROM n WHERE g < 436)"
                       " INSERT INTO items (gid,nex,prv,par,sis,lvl,text)"
                       " SELECT g, CASE WHEN g < 436 THEN g+1 ELSE 0 END, g-1, CASE WHEN g > 137 THEN g-1 ELSE 0 END,"
                       " 0, 1, 'deep' FROM n;"
                       "UPDATE items SET nex=137, sis=0 WHERE gid=1; UPDATE items SET prv=1, sis=0 WHERE gid=137;"));
    QVERIFY(!p.isEmpty());
    // With the journal mode set to DELETE there is no separate log, so the hash of this one file
    // covers the whole document.
    const QByteArray before = QCryptographicHash::hash(fileBytesOpen(p), QCryptographicHash::Sha256);
    LarkDocument doc;
    QString error;
    QVERIFY(!doc.open(p, &error));
    QVERIFY2(error.contains(QStringLiteral("cannot be put back into one outline")), qPrintable(error));
    QCOMPARE(QCryptographicHash::hash(fileBytesOpen(p), QCryptographicHash::Sha256).toHex(), before.toHex());
}

// An appointment to the end of the day, as the calendar writes it: its times
// come back as they were, and opening it again writes nothing.
void TestOpen::appointmentTimesRoundTrip()
{
    // Starts from an undamaged document, as the appointment is meant to be written by the
    // program's own edit and not by SQL.
    const QString p = makeDocument(QStringLiteral("late.lkb"), QString());
    QVERIFY(!p.isEmpty());
    {
        LarkDocument doc;
        QVERIFY(doc.open(p));
        DateValue late;
        late.text = QStringLiteral("2024-03-05 23:00-23:59");
        late.details.start_time = 277;
        late.details.end_time = 288;
        // Marks the slots as part of the value to be stored, next to the text.
        late.hasDetails = true;
        QVERIFY(doc.createDatedItem(QStringLiteral("Late call"), 4, late));
    }
    // Taken after the writing document has been destroyed, so the file is in its final state.
    const QByteArray afterEdit = QCryptographicHash::hash(fileBytesOpen(p), QCryptographicHash::Sha256);
    // Two rounds, so that a change made by one open and seen by the next would show up too.
    for (int round = 0; round < 2; ++round) {
        LarkDocument doc;
        QVERIFY(doc.open(p));
        // No item can have gid 0, so it serves as the sign that the appointment was not found.
        LarkGid call = 0;
        for (const LarkNode &node : doc.model().items)
            if (node.text == QLatin1String("Late call"))
                call = node.gid;
        QVERIFY(call != 0);
        QCOMPARE(doc.model().folderValue(call, 4).toString(), QStringLiteral("2024-03-05 23:00-23:59"));
        QCOMPARE(doc.model().folderValueDetails(call, 4).end_time, 288);
        // The slots came filled, so the folder's format must not be raised as it is for old rows
        // with times in the text.
        QCOMPARE(int(doc.model().folder(4)->fmt), 0);
        QCOMPARE(totalChanges(doc), 0);
        // Closed explicitly so that anything the close might write is in the file before it is
        // hashed.
        doc.close();
        QCOMPARE(QCryptographicHash::hash(fileBytesOpen(p), QCryptographicHash::Sha256).toHex(), afterEdit.toHex());
    }
}

// Nothing here needs a window system, so the test runs on machines without a display.
QTEST_GUILESS_MAIN(TestOpen)
#include "tst_open.moc"
