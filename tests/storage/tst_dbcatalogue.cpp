// The single-statement operations and row loaders: what lands in the file,
// what a missing row reads as, and the failures a caller can see.

#include "model/foldervaluedetails.h"
#include "platform/networkdrive.h"
#include "storage/db/larkdb.h"
#include "documentfixture.h"

#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>

using namespace dbtest;

// Checks LarkDB against a real SQLite file: a test writes through the database's own operations,
// then compares what its readers return, or what plain SQL on the same connection finds, with the
// expected rows. Qt Test calls init before and cleanup after every test function and every data
// row, so each run starts from an empty schema in its own temporary directory and no test may rely
// on rows left by another. Expected rows are written as text, with i: before an integer, t: before
// a text and a bar between columns, so a stored empty string reads as t: alone.
class TestDbCatalogue : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test finds these two by name and runs them around each test, not as tests themselves.
    void init();
    void cleanup();

    // Every other private slot is a test, run in the order declared. A slot whose name ends in
    // _data runs first and fills the table that its namesake reads with QFETCH.
    void nextGidDefaultsToOne();
    void metadataTellsMissingFromEmpty();
    void metadataLoaderNeverListsTheGidCounter();
    void nextAttachmentIdFollowsTheHighest_data();
    void nextAttachmentIdFollowsTheHighest();
    void linksAndDependenciesAreNotDuplicated();
    void itemDependenciesGoInBothDirections();
    void folderLinkLoaderHandsTheFolderFirst();
    void updatingAMissingItemSucceedsAndChangesNothing();
    void writeDroppedByATriggerFails_data();
    void writeDroppedByATriggerFails();
    void writesThatChangeNothingProbeOnlyFilesWithTriggers();
    void normalizedValueKeepsDetailsOnlyWithATime_data();
    void normalizedValueKeepsDetailsOnlyWithATime();
    void deletingAValueDeletesItsFormatting();
    void absentTextsAreStoredEmpty_data();
    void absentTextsAreStoredEmpty();
    void attachmentsRoundTrip();
    void userSettingPrefixMatchesLiterally_data();
    void userSettingPrefixMatchesLiterally();
    void failedItemInsertIsLogged();
    void readsLeaveNoStatementRunning();
    void loadersReadListsInTheirOrder();
    void deleteFolderOfGidZeroOpensNothing();
    void deleteFolderKeepsEverythingWhenALinkDeleteFails();
    void deleteItemRowsRemovesEveryRowOfTheItem();
    void deletingManyItemsMatchesOneByOne_data();
    void deletingManyItemsMatchesOneByOne();
    void operationsFailWithoutAConnection();
    void statementThatCannotBePreparedDisablesOnlyItsOperation();
    void readOnlyConnectionPreparesEveryStatement();

private:
    // This is the connection LarkDB itself uses, so plain SQL sent here sees the same state and
    // can plant triggers, TEMP ones included, that fire on LarkDB's own writes.
    sqlite3 *raw() { return m_db.connection(); }

    // Holds the database file, so it has to outlive the open connection; cleanup closes m_db
    // before it resets this.
    std::unique_ptr<QTemporaryDir> m_dir;
    LarkDB m_db;
    // The probe that init replaced, kept so that cleanup can put it back.
    NetworkDrive::FileSystemProbe m_savedProbe;
};

// Installs a probe that answers false for every path, so the outcome does not hang on the
// machine's drives, then opens a new file and creates the schema. The probe is swapped before open
// so that it is already in place when the path is first used.
void TestDbCatalogue::init()
{
    m_savedProbe = NetworkDrive::setFileSystemProbe([](const QString &) { return false; });
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_db.open(m_dir->filePath(QStringLiteral("cat.lkb"))));
    QVERIFY(m_db.createSchema());
}

void TestDbCatalogue::cleanup()
{
    // Closing comes first because some platforms refuse to remove a directory while a file in it
    // is still open.
    m_db.close();
    m_dir.reset();
    NetworkDrive::setFileSystemProbe(m_savedProbe);
}

void TestDbCatalogue::nextGidDefaultsToOne()
{
    QCOMPARE(m_db.getNextGid(), LarkGid(1));
    QVERIFY(m_db.setNextGid(500));
    QCOMPARE(m_db.getNextGid(), LarkGid(500));
    // 5000000000 lies above the 32-bit limit of 4294967296. A gid cut to 32 bits anywhere on the
    // way in or out would come back as 705032704.
    QVERIFY(m_db.setNextGid(Q_UINT64_C(5000000000)));
    QCOMPARE(m_db.getNextGid(), Q_UINT64_C(5000000000));
}

// A null QString means that the key has no row, while an empty but non-null one means that an
// empty text was stored. Callers can only tell the two apart with isNull, since isEmpty is true
// for both.
void TestDbCatalogue::metadataTellsMissingFromEmpty()
{
    QVERIFY(m_db.getMetadata(QStringLiteral("ShowCalendar")).isNull());
    QVERIFY(m_db.setMetadata(QStringLiteral("ShowCalendar"), QStringLiteral("")));
    const QString stored = m_db.getMetadata(QStringLiteral("ShowCalendar"));
    QVERIFY(!stored.isNull());
    QVERIFY(stored.isEmpty());
    // The second write to the same key has to replace the value instead of failing on it or adding
    // another row.
    QVERIFY(m_db.setMetadata(QStringLiteral("ShowCalendar"), QStringLiteral("0")));
    QCOMPARE(m_db.getMetadata(QStringLiteral("ShowCalendar")), QStringLiteral("0"));
}

void TestDbCatalogue::metadataLoaderNeverListsTheGidCounter()
{
    // The counter is set first, so it exists by the time the loader runs and would show up in the
    // list if the loader did not leave it out.
    QVERIFY(m_db.setNextGid(137));
    QVERIFY(m_db.setMetadata(QStringLiteral("BackupPath"), QStringLiteral("/b")));
    QStringList keys;
    m_db.forEachMetadataRow([&](const QString &key, const QString &value) { keys << key + "=" + value; });
    QCOMPARE(keys, QStringList{QStringLiteral("BackupPath=/b")});
}

void TestDbCatalogue::nextAttachmentIdFollowsTheHighest_data()
{
    QTest::addColumn<QList<int>>("ids");
    QTest::addColumn<int>("next");
    QTest::newRow("none") << QList<int>{} << 1;
    // The gap at 3 and 4 is not filled: the answer is the highest id plus one, here 5 + 1 = 6.
    QTest::newRow("1, 2, 5") << QList<int>{1, 2, 5} << 6;
    QTest::newRow("only 4") << QList<int>{4} << 5;
}

// Ids are counted per item. If item 10's image 40 were taken into account, every row of the table
// would give 41 instead of its own number.
void TestDbCatalogue::nextAttachmentIdFollowsTheHighest()
{
    QFETCH(QList<int>, ids);
    QFETCH(int, next);
    for (int id : ids)
        QVERIFY(m_db.saveAttachment(9, id, QStringLiteral("image/png"), QByteArray("x"), 1, 1));
    // Another item's images do not count.
    QVERIFY(m_db.saveAttachment(10, 40, QStringLiteral("image/png"), QByteArray("y"), 1, 1));
    QCOMPARE(m_db.nextAttachmentId(9), next);
}

// Inserting the same pair twice succeeds both times and leaves one row. Both kinds of relation
// share a table: folder_gid 0 marks a plain dependency and any other value names the folder the
// link belongs to, so 10 and 11 can be joined once in each way.
void TestDbCatalogue::linksAndDependenciesAreNotDuplicated()
{
    QVERIFY(m_db.insertFolderLink(4, 10, 11));
    QVERIFY(m_db.insertFolderLink(4, 10, 11));
    QVERIFY(m_db.insertDependency(10, 11));
    QVERIFY(m_db.insertDependency(10, 11));
    QCOMPARE(rows(raw(), "SELECT item_gid, depends_on_gid, folder_gid FROM item_dependencies ORDER BY folder_gid"),
             QStringList({"i:10|i:11|i:0", "i:10|i:11|i:4"}));
    // Only the row with folder_gid 0 goes; the link made by folder 4 between the same two items
    // stays.
    QVERIFY(m_db.deleteDependency(10, 11));
    QCOMPARE(rows(raw(), "SELECT folder_gid FROM item_dependencies"), QStringList{"i:4"});
}

// Item 10 stands on the left of two rows and on the right of two others, in each case once as a
// plain dependency and once as a folder link. All four must go, and only 14 to 15, which does not
// touch item 10, is left.
void TestDbCatalogue::itemDependenciesGoInBothDirections()
{
    QVERIFY(m_db.insertDependency(10, 11));
    QVERIFY(m_db.insertDependency(12, 10));
    QVERIFY(m_db.insertFolderLink(4, 10, 13));
    QVERIFY(m_db.insertFolderLink(5, 14, 10));
    QVERIFY(m_db.insertFolderLink(5, 14, 15));
    QVERIFY(m_db.deleteItemDependencies(10));
    QCOMPARE(rows(raw(), "SELECT item_gid, depends_on_gid, folder_gid FROM item_dependencies"),
             QStringList{"i:14|i:15|i:5"});
}

void TestDbCatalogue::folderLinkLoaderHandsTheFolderFirst()
{
    QVERIFY(m_db.insertFolderLink(40, 10, 11));
    QVERIFY(m_db.insertDependency(12, 13)); // plain dependencies are not links
    QStringList seen;
    // Three different numbers are used so that swapped arguments show: the folder comes first,
    // then the item, then the item it depends on.
    m_db.forEachFolderLinkRow([&](LarkGid folder, LarkGid item, LarkGid dependsOn) {
        seen << QStringLiteral("%1:%2->%3").arg(folder).arg(item).arg(dependsOn);
    });
    QCOMPARE(seen, QStringList{QStringLiteral("40:10->11")});
}

// A keyed write that matches no row counts as success. The trigger tests below depend on this
// rule, because there the same count of zero changed rows can also mean a failure.
void TestDbCatalogue::updatingAMissingItemSucceedsAndChangesNothing()
{
    QVERIFY(m_db.insertItem(1, 0, 0, 0, 0, 1, QStringLiteral("one"), 0, 0, 0));
    const QStringList before = dump(raw());
    QVERIFY(m_db.updateItemText(99, QStringLiteral("ghost")));
    QVERIFY(m_db.updateItemLinks(99, 1, 1, 1, 1));
    QVERIFY(m_db.deleteItem(99));
    QCOMPARE(dump(raw()), before);
}

namespace {

// The writes the trigger tests can run. They travel through the data table as int and are cast
// back in the test.
enum class KeyedWrite { ItemText, MissingItemText, DeleteItem, DeleteValue, ItemFlag };

// Aims at item 1 and its value in folder 7, which the calling test must have inserted; only
// MissingItemText goes for an item that does not exist. The return after the switch is reached
// only by a number outside the enum.
bool runKeyedWrite(LarkDB &db, KeyedWrite write)
{
    switch (write) {
    case KeyedWrite::ItemText:
        return db.updateItemText(1, QStringLiteral("changed"));
    case KeyedWrite::MissingItemText:
        return db.updateItemText(99, QStringLiteral("ghost"));
    case KeyedWrite::DeleteItem:
        return db.deleteItem(1);
    case KeyedWrite::DeleteValue:
        return db.deleteFolderValue(1, 7);
    case KeyedWrite::ItemFlag:
        return db.updateItemMarked(1, 1);
    }
    return false;
}

// The text of every statement the connection runs, with the statement.
struct StatementLog
{
    // The text is copied because SQLite's own string lives no longer than its statement. The
    // pointer serves only to tell statements apart and is not followed later.
    QList<QPair<QByteArray, sqlite3_stmt *>> run;

    // Trace callback for SQLite, static because a C function pointer is needed; self carries the
    // log. The text comes from sqlite3_sql, which leaves placeholders unexpanded, so one statement
    // has the same text whatever is bound to it. That call can return null, hence the fallback to
    // an empty text.
    static int note(unsigned, void *self, void *stmt, void *)
    {
        auto *s = static_cast<sqlite3_stmt *>(stmt);
        const char *sql = sqlite3_sql(s);
        static_cast<StatementLog *>(self)->run.append({QByteArray(sql ? sql : ""), s});
        return 0;
    }
    // SQLite keeps the address of this log, so the log must stay alive and in place until stop is
    // called or the connection closes. A connection has one trace callback, and a new call
    // replaces the former one.
    void watch(sqlite3 *db) { sqlite3_trace_v2(db, SQLITE_TRACE_STMT, &StatementLog::note, this); }
    static void stop(sqlite3 *db) { sqlite3_trace_v2(db, 0, nullptr, nullptr); }
    // How often statements containing part ran, and how many statements that was.
    QPair<int, int> runsOf(const QByteArray &part) const
    {
        int runs = 0;
        // Collecting the pointers in a set separates reuse from preparing again: one kept
        // statement run 21 times gives {21, 1}, while a new one for every run could give up to
        // {21, 21}.
        QSet<sqlite3_stmt *> statements;
        for (const auto &statement : run) {
            if (statement.first.contains(part)) {
                ++runs;
                statements.insert(statement.second);
            }
        }
        return {runs, int(statements.size())};
    }
};

} // namespace

void TestDbCatalogue::writeDroppedByATriggerFails_data()
{
    QTest::addColumn<QByteArray>("trigger");
    QTest::addColumn<int>("write");
    QTest::addColumn<bool>("lookFirst"); // a write that changed nothing came before the trigger
    // What the write is expected to return while the trigger is in place.
    QTest::addColumn<bool>("held");

    // RAISE(IGNORE) drops the write to the row without an error, so SQLite reports success with no
    // row changed. That looks just like a write to a missing row, and LarkDB has to find out which
    // of the two it was.
    const QByteArray ignoreUpdate("CREATE TRIGGER keep BEFORE UPDATE ON items BEGIN SELECT RAISE(IGNORE); END");
    const QByteArray ignoreDelete("CREATE TRIGGER keep BEFORE DELETE ON items BEGIN SELECT RAISE(IGNORE); END");
    QTest::newRow("update dropped") << ignoreUpdate << int(KeyedWrite::ItemText) << false << false;
    QTest::newRow("update dropped, trigger made after a look") << ignoreUpdate << int(KeyedWrite::ItemText) << true << false;
    QTest::newRow("flag update dropped") << ignoreUpdate << int(KeyedWrite::ItemFlag) << true << false;
    QTest::newRow("delete dropped") << ignoreDelete << int(KeyedWrite::DeleteItem) << false << false;
    QTest::newRow("delete dropped, trigger made after a look") << ignoreDelete << int(KeyedWrite::DeleteItem) << true << false;
    QTest::newRow("value delete dropped")
        << QByteArray("CREATE TRIGGER keep BEFORE DELETE ON item_folder_values BEGIN SELECT RAISE(IGNORE); END")
        << int(KeyedWrite::DeleteValue) << true << false;
    // SQLite matches table names without regard to case, so this trigger fires on items all the
    // same. A search for triggers that compared the spelling exactly would miss it.
    QTest::newRow("table named in capitals")
        << QByteArray("CREATE TRIGGER keep BEFORE UPDATE ON ITEMS BEGIN SELECT RAISE(IGNORE); END")
        << int(KeyedWrite::ItemText) << false << false;
    // A trigger alone is no failure: the row does change here, so the write holds.
    QTest::newRow("trigger that lets the write through")
        << QByteArray("CREATE TRIGGER keep AFTER UPDATE ON items BEGIN SELECT 1; END") << int(KeyedWrite::ItemText)
        << true << true;
    // The update matches no row, so the trigger never fires. Although the table has a trigger, the
    // result must be the usual success for a missing item.
    QTest::newRow("missing row, with a trigger") << ignoreUpdate << int(KeyedWrite::MissingItemText) << true << true;
}

// A write that a trigger of the file dropped (RAISE(IGNORE)) is a failure,
// however long the connection has been open, and the same write holds once
// the trigger is gone.
void TestDbCatalogue::writeDroppedByATriggerFails()
{
    QFETCH(QByteArray, trigger);
    QFETCH(int, write);
    QFETCH(bool, lookFirst);
    QFETCH(bool, held);
    const auto kind = KeyedWrite(write);
    // The item and the value must exist before the trigger does. Otherwise the writes would miss
    // their rows and succeed for that reason.
    QVERIFY(m_db.insertItem(1, 0, 0, 0, 0, 1, QStringLiteral("one"), 0, 0, 0));
    QVERIFY(m_db.saveFolderValueText(1, 7, QStringLiteral("red")));
    // This write changes nothing and so makes LarkDB look for triggers while there are none. The
    // answer it keeps must not outlive the schema change that follows.
    if (lookFirst)
        QVERIFY(m_db.updateItemText(99, QStringLiteral("ghost")));
    QVERIFY(exec(raw(), trigger));
    const QStringList before = dump(raw());
    QCOMPARE(runKeyedWrite(m_db, kind), held);
    // Again, from the kept answer and the kept probe.
    QCOMPARE(runKeyedWrite(m_db, kind), held);
    if (!held)
        QCOMPARE(dump(raw()), before);

    // With the trigger gone the same write must succeed, which shows that neither the earlier
    // failure nor the kept answer about triggers sticks to the connection.
    QVERIFY(exec(raw(), QByteArray("DROP TRIGGER keep")));
    QVERIFY(runKeyedWrite(m_db, kind));
}

// A write that changes no row is looked into only where a trigger could have
// dropped it, and there with one statement kept for it, not one per write.
void TestDbCatalogue::writesThatChangeNothingProbeOnlyFilesWithTriggers()
{
    QVERIFY(m_db.insertItem(1, 0, 0, 0, 0, 1, QStringLiteral("one"), 0, 0, 0));
    StatementLog log;
    log.watch(raw());
    // Sixty writes in all, twenty of each kind, and none of them matches a row.
    for (int i = 0; i < 20; ++i) {
        QVERIFY(m_db.updateItemText(100 + i, QStringLiteral("ghost")));
        QVERIFY(m_db.deleteFolderValue(1, 100 + i));
        QVERIFY(m_db.deleteItem(200 + i));
    }
    // The triggers are looked up once for the connection, and nothing is probed.
    QCOMPARE(log.runsOf("sqlite_master").first, 1);
    QCOMPARE(log.runsOf("SELECT 1 FROM").first, 0);

    // The trace is off while the trigger is created, so that nothing run for that statement gets
    // into the counts.
    StatementLog::stop(raw());
    QVERIFY(exec(raw(), QByteArray("CREATE TRIGGER keep BEFORE UPDATE ON items BEGIN SELECT RAISE(IGNORE); END")));
    log.run.clear();
    log.watch(raw());
    for (int i = 0; i < 20; ++i) {
        QVERIFY(m_db.updateItemText(100 + i, QStringLiteral("ghost")));
        QVERIFY(m_db.deleteFolderValue(1, 100 + i));
    }
    // Item 1 exists, so the probe finds the row that the update failed to change and the write is
    // reported as failed. With the twenty missing items before it, this makes 21 probes. The value
    // deletes add none, since their table has no trigger.
    QVERIFY(!m_db.updateItemText(1, QStringLiteral("dropped")));
    StatementLog::stop(raw());
    // A changed schema is looked up again; the item updates share one probe,
    // and the table without a trigger is not probed.
    QCOMPARE(log.runsOf("sqlite_master").first, 1);
    QCOMPARE(log.runsOf("SELECT 1 FROM"), qMakePair(21, 1));
}

void TestDbCatalogue::normalizedValueKeepsDetailsOnlyWithATime_data()
{
    QTest::addColumn<FolderValueDetails>("details");
    QTest::addColumn<QString>("stored");
    FolderValueDetails carry;
    carry.carry_forward = 3;
    carry.advance_warning = 2;
    carry.tickler_color = 4;
    carry.show_in_tickler = true;
    // With no time, span or recurrence set, the other details are not kept: carry forward 3,
    // warning 2, colour 4 and the tickler flag are all stored as 0.
    QTest::newRow("carry forward only") << carry << QStringLiteral("i:0|i:0|i:0|i:0|i:0|i:0|i:0|t:|i:0|i:0|i:0");
    // The same details plus an end time of 100. That one field is enough for 3, 2, 4 and the flag
    // to be stored as given, even though the start time is 0.
    FolderValueDetails endOnly = carry;
    endOnly.end_time = 100;
    QTest::newRow("end time only") << endOnly << QStringLiteral("i:0|i:100|i:0|i:3|i:2|i:0|i:0|t:|i:0|i:4|i:1");
    // A recurrence counts as a time too, with start and end both 0. Weekly is stored as the number
    // 2, so the stored numbers depend on the enum's values.
    FolderValueDetails weekly;
    weekly.recurring_type = FolderValueDetails::Weekly;
    weekly.recurring_interval = 2;
    weekly.recurring_end = QStringLiteral("2025-01-01");
    weekly.recurring_pattern = 5;
    QTest::newRow("recurring") << weekly << QStringLiteral("i:0|i:0|i:0|i:0|i:0|i:2|i:2|t:2025-01-01|i:5|i:0|i:0");
    // A span of several days is kept on its own, without a start, an end or a recurrence.
    FolderValueDetails span;
    span.multi_days = 3;
    QTest::newRow("multi-day") << span << QStringLiteral("i:0|i:0|i:3|i:0|i:0|i:0|i:0|t:|i:0|i:0|i:0");
}

void TestDbCatalogue::normalizedValueKeepsDetailsOnlyWithATime()
{
    QFETCH(FolderValueDetails, details);
    QFETCH(QString, stored);
    QVERIFY(m_db.saveFolderValueNormalized(8, 11, QStringLiteral("2024-05-06"), details));
    // The columns are listed in the order of the expected text, so a change to one needs the same
    // change to the other. A recurring_end that was never set must read as an empty text, not as
    // NULL.
    QCOMPARE(value(raw(), "SELECT start_time, end_time, multi_days, carry_forward, advance_warning, recurring_type, "
                          "recurring_interval, recurring_end, recurring_pattern, tickler_color, show_in_tickler "
                          "FROM item_folder_values WHERE item_gid=8 AND folder_gid=11"),
             stored);
}

// Formatting runs sit in a table of their own, keyed by item and folder, and must go with their
// value. The value in folder 12 shows that a delete for folder 11 stays within its key; the later
// delete by folder must then clear that value's run as well.
void TestDbCatalogue::deletingAValueDeletesItsFormatting()
{
    QVERIFY(m_db.saveFolderValueText(8, 11, QStringLiteral("bold note")));
    QVERIFY(m_db.saveFolderValueText(8, 12, QStringLiteral("other")));
    QVERIFY(m_db.insertFolderValueRun(8, 11, 0, 1, QString(), 0, 1, -1, -1, -1));
    QVERIFY(m_db.insertFolderValueRun(8, 12, 0, 1, QString(), 0, 1, -1, -1, -1));
    QVERIFY(m_db.deleteFolderValue(8, 11));
    QCOMPARE(rows(raw(), "SELECT folder_gid FROM item_folder_values"), QStringList{"i:12"});
    QCOMPARE(rows(raw(), "SELECT folder_gid FROM folder_value_format_runs"), QStringList{"i:12"});
    QVERIFY(m_db.deleteFolderValuesOfFolder(12));
    QCOMPARE(rows(raw(), "SELECT count(*) FROM folder_value_format_runs"), QStringList{"i:0"});
}

void TestDbCatalogue::absentTextsAreStoredEmpty_data()
{
    // Selects the case in the test's switch, so the numbers in the two places must stay in step.
    QTest::addColumn<int>("operation");
    QTest::addColumn<QByteArray>("query");
    QTest::newRow("item font") << 0 << QByteArray("SELECT font_family FROM items WHERE gid=1");
    // In SQL, joining anything with NULL gives NULL. One query therefore checks several columns:
    // the result is an empty text only if none of them is NULL and all are empty.
    QTest::newRow("item file") << 1 << QByteArray("SELECT file_path || file_name || file_ext FROM items WHERE gid=1");
    QTest::newRow("folder column name") << 2 << QByteArray("SELECT column_name FROM folders WHERE gid=4");
    QTest::newRow("folder colour") << 3 << QByteArray("SELECT bg_color FROM folders WHERE gid=4");
    QTest::newRow("rule") << 4 << QByteArray("SELECT name || script FROM folder_rules");
    QTest::newRow("bookmark") << 5 << QByteArray("SELECT name FROM bookmarks");
    QTest::newRow("related date") << 6 << QByteArray("SELECT description || date || notes FROM related_dates");
    QTest::newRow("notepad column") << 7 << QByteArray("SELECT gantt_chart_start || gantt_bar_color FROM notepad_columns");
}

void TestDbCatalogue::absentTextsAreStoredEmpty()
{
    QFETCH(int, operation);
    QFETCH(QByteArray, query);
    // The updates below need these rows. An update of a missing item reports success too, so its
    // return value alone would not show that anything was stored.
    QVERIFY(m_db.insertItem(1, 0, 0, 0, 0, 1, QStringLiteral("x"), 0, 0, 0));
    QVERIFY(m_db.insertFolder(4, QStringLiteral("F"), 3, 0, 0, 2, 0, 0, QString(), 0, 0));
    // Starts as false so that a table row with a number the switch does not know fails the test.
    bool ok = false;
    switch (operation) {
    case 0: ok = m_db.updateItemFont(1, QString(), 9); break;
    case 1: ok = m_db.updateItemFile(1, QString(), QString(), QString()); break;
    case 2: ok = m_db.updateFolderColumnName(4, QString()); break;
    case 3: ok = m_db.updateFolderBgColor(4, QString()); break;
    case 4: ok = m_db.saveFolderRule(4, 0, QString(), QString(), 6, 1); break;
    case 5: ok = m_db.saveBookmark(1, 1, -1, QString()); break;
    case 6: ok = m_db.saveRelatedDate(1, 1, QString(), QString(), QString(), QString(), QString()); break;
    case 7: ok = m_db.insertNotepadColumn(0, 1, 4, 0, 0, 0, 0, 0, 0, 0, QString(), QString(), QString()); break;
    }
    QVERIFY(ok);
    QCOMPARE(value(raw(), query), QStringLiteral("t:"));
}

void TestDbCatalogue::attachmentsRoundTrip()
{
    // The length is given because the data begins with a zero byte; without it the literal would
    // be read as a C string and end up empty.
    const QByteArray bytes("\x00\x01\xfe\xff", 4);
    QVERIFY(m_db.saveAttachment(9, 2, QStringLiteral("image/jpeg"), bytes, 30, 20));
    // A null type reads back as image/png, as the first expected line shows. This image is saved
    // after number 2 but listed before it, so the loader goes by id and not by the order of
    // saving.
    QVERIFY(m_db.saveAttachment(9, 1, QString(), QByteArray("p"), 1, 1));
    QStringList seen;
    m_db.forEachAttachmentOfItem(9, [&](int id, const QString &mime, const QByteArray &data, int w, int h) {
        seen << QStringLiteral("%1 %2 %3 %4x%5").arg(id).arg(mime, QString::fromLatin1(data.toHex())).arg(w).arg(h);
    });
    QCOMPARE(seen, QStringList({"1 image/png 70 1x1", "2 image/jpeg 0001feff 30x20"}));
    QVERIFY(m_db.deleteAttachment(9, 1));
    // Removing a lower id does not free it: image 2 is still the highest, so the next is 3.
    QCOMPARE(m_db.nextAttachmentId(9), 3);
}

// In a LIKE pattern an underscore stands for any one character and a percent sign for any run of
// them. Unescaped, grid_ would also find gridXwidth, and 50% would also find 500zoom. The
// backslash row covers a common escape character that turns up in the prefix itself.
void TestDbCatalogue::userSettingPrefixMatchesLiterally_data()
{
    QTest::addColumn<QString>("prefix");
    QTest::addColumn<QStringList>("keys");
    QTest::newRow("underscore") << QStringLiteral("grid_") << QStringList{"grid_width"};
    QTest::newRow("percent") << QStringLiteral("50%") << QStringList{"50%zoom"};
    QTest::newRow("backslash") << QStringLiteral("a\\") << QStringList{"a\\b"};
    // An empty prefix lists every key of the user. The expected list is in QString's sort order,
    // where a percent sign comes before 0 and a capital X before both the backslash and the
    // underscore.
    QTest::newRow("empty") << QString() << QStringList{"50%zoom", "500zoom", "aXb", "a\\b", "gridXwidth", "grid_width"};
}

void TestDbCatalogue::userSettingPrefixMatchesLiterally()
{
    QFETCH(QString, prefix);
    QFETCH(QStringList, keys);
    for (const char *k : {"grid_width", "gridXwidth", "50%zoom", "500zoom", "a\\b", "aXb"})
        QVERIFY(m_db.setUserSetting(QStringLiteral("ann"), QString::fromLatin1(k), QStringLiteral("v")));
    // This key shares the prefix grid_ but belongs to another user, so it must appear in none of
    // the results.
    QVERIFY(m_db.setUserSetting(QStringLiteral("bob"), QStringLiteral("grid_height"), QStringLiteral("v")));
    QStringList seen;
    m_db.forEachUserSettingLike(QStringLiteral("ann"), prefix, [&](const QString &key, const QString &) { seen << key; });
    // Sorted here so that the comparison does not depend on the order in which the loader hands
    // out the keys.
    seen.sort();
    QCOMPARE(seen, keys);
}

// Inserting a gid twice must fail and leave the first row as it was, not replace it. Result code
// 19 is SQLite's constraint error. The expected warning is registered before the failing call, and
// the test also fails if that warning never comes.
void TestDbCatalogue::failedItemInsertIsLogged()
{
    QVERIFY(m_db.insertItem(42, 0, 0, 0, 0, 1, QStringLiteral("first"), 0, 0, 0));
    QTest::ignoreMessage(QtWarningMsg,
                         QRegularExpression(QStringLiteral("^LarkDB::insertItem failed gid= 42 rc= 19 .*UNIQUE.*")));
    QVERIFY(!m_db.insertItem(42, 0, 0, 0, 0, 1, QStringLiteral("again"), 0, 0, 0));
    QCOMPARE(value(raw(), "SELECT text FROM items WHERE gid=42"), QStringLiteral("t:first"));
}

void TestDbCatalogue::readsLeaveNoStatementRunning()
{
    QVERIFY(m_db.setMetadata(QStringLiteral("k"), QStringLiteral("v")));
    QVERIFY(m_db.setUserSetting(QStringLiteral("u"), QStringLiteral("k"), QStringLiteral("v")));
    QVERIFY(m_db.insertItem(1, 0, 0, 0, 0, 1, QStringLiteral("x"), 0, 0, 0));
    // The results are of no interest here. The calls are made because a query that stops after its
    // first row and is not reset stays active and keeps a read transaction open.
    m_db.getMetadata(QStringLiteral("k"));
    m_db.getUserSetting(QStringLiteral("u"), QStringLiteral("k"));
    m_db.getNextGid();
    m_db.nextAttachmentId(1);
    m_db.forEachItemRow([](auto...) {});
    // Walks all prepared statements of the connection, starting from null, and names the SQL of
    // the first one still active.
    for (sqlite3_stmt *s = sqlite3_next_stmt(raw(), nullptr); s; s = sqlite3_next_stmt(raw(), s))
        QVERIFY2(!sqlite3_stmt_busy(s), sqlite3_sql(s));
    // So another connection can checkpoint the whole log.
    RawFile other(m_dir->filePath(QStringLiteral("cat.lkb")));
    int logFrames = -1;
    int done = -1;
    // A truncating checkpoint has to wait for every reader of the log, so a statement left running
    // on the first connection would turn the result into SQLITE_BUSY. The two counters are only
    // there to receive output.
    QCOMPARE(sqlite3_wal_checkpoint_v2(other.db, nullptr, SQLITE_CHECKPOINT_TRUNCATE, &logFrames, &done), SQLITE_OK);
}

// Rows are inserted out of order on purpose, so that each loader's own sorting shows in the
// result.
void TestDbCatalogue::loadersReadListsInTheirOrder()
{
    QVERIFY(m_db.insertFolderItem(5, 4, 100));
    QVERIFY(m_db.insertFolderItem(1, 4, 101));
    QVERIFY(m_db.insertFolderItem(3, 7, 102));
    QStringList folderItems;
    m_db.forEachFolderItemRow([&](LarkGid f, LarkGid i) { folderItems << QStringLiteral("%1:%2").arg(f).arg(i); });
    // Positions 1, 3 and 5 decide the order across all folders, which is why folder 7 comes
    // between the two rows of folder 4.
    QCOMPARE(folderItems, QStringList({"4:101", "7:102", "4:100"}));

    QVERIFY(m_db.insertPopupChoice(4, 2, QStringLiteral("c")));
    QVERIFY(m_db.insertPopupChoice(4, 0, QStringLiteral("a")));
    QVERIFY(m_db.insertPopupChoice(3, 9, QStringLiteral("z")));
    QStringList choices;
    m_db.forEachPopupChoiceRow([&](LarkGid f, int seq, const QString &label) {
        choices << QStringLiteral("%1:%2:%3").arg(f).arg(seq).arg(label);
    });
    // Choices go by folder first and by sequence within it, so 3:9 comes before 4:0 although 9 is
    // the larger sequence number.
    QCOMPARE(choices, QStringList({"3:9:z", "4:0:a", "4:2:c"}));

    QVERIFY(m_db.insertFilterLine(3, 1, 0, 2, QStringLiteral("c"), 0));
    QVERIFY(m_db.insertFilterLine(1, 1, 11, 1, QStringLiteral("a"), 1));
    QStringList lines;
    m_db.forEachFilterLineRow([&](int id, int filter, LarkGid folder, int op, const QString &v, int connector) {
        lines << QStringLiteral("%1 %2 %3 %4 %5 %6").arg(id).arg(filter).arg(folder).arg(op).arg(v).arg(connector);
    });
    // Lines come in the order of their id, the first argument, not in the order they were
    // inserted.
    QCOMPARE(lines, QStringList({"1 1 11 1 a 1", "3 1 0 2 c 0"}));
}

// Gid 0 names no folder, yet plain dependencies carry folder_gid 0, so a delete keyed on it would
// match all of them. The call must be refused and must leave no savepoint open.
void TestDbCatalogue::deleteFolderOfGidZeroOpensNothing()
{
    QVERIFY(!m_db.deleteFolder(0));
    QCOMPARE(m_db.savepointDepth(), 0);
}

void TestDbCatalogue::deleteFolderKeepsEverythingWhenALinkDeleteFails()
{
    QVERIFY(m_db.insertFolder(4, QStringLiteral("Lookup"), 5, 0, 0, 2, 0, 0, QString(), 0, 0));
    QVERIFY(m_db.insertFolderLink(4, 10, 11));
    QVERIFY(m_db.saveTliItemsOfFolder(4, {10, 11}));
    // RAISE(ABORT) makes the delete fail with an error, unlike IGNORE, which drops it silently.
    // The trigger strikes at one of several tables, so the unchanged dump shows that whatever had
    // been deleted by then was rolled back and the savepoint was closed.
    QVERIFY(exec(raw(), "CREATE TEMP TRIGGER keep_links BEFORE DELETE ON item_dependencies "
                        "BEGIN SELECT RAISE(ABORT, 'kept'); END"));
    const QStringList before = dump(raw());
    QVERIFY(!m_db.deleteFolder(4));
    QCOMPARE(dump(raw()), before);
    QCOMPARE(m_db.savepointDepth(), 0);

    QVERIFY(exec(raw(), "DROP TRIGGER keep_links"));
    // A list entry of another folder, to show that the delete that now goes through takes only the
    // rows of folder 4.
    QVERIFY(m_db.saveTliItemsOfFolder(7, {12}));
    QVERIFY(m_db.deleteFolder(4));
    QCOMPARE(rows(raw(), "SELECT folder_gid, item_gid FROM tli_items"), QStringList{"i:7|i:12"});
    QCOMPARE(rows(raw(), "SELECT count(*) FROM folders"), QStringList{"i:0"});
    QCOMPARE(rows(raw(), "SELECT count(*) FROM item_dependencies"), QStringList{"i:0"});
}

// Gives item 20 a row in every table the delete has to clear and item 21 a few rows that must
// stay, so that both a forgotten table and a delete that reaches too far would show.
void TestDbCatalogue::deleteItemRowsRemovesEveryRowOfTheItem()
{
    const LarkGid g = 20;
    QVERIFY(m_db.insertItem(g, 0, 0, 0, 0, 1, QStringLiteral("doomed"), 0, 0, 0));
    QVERIFY(m_db.insertItem(21, 0, 0, 0, 0, 1, QStringLiteral("stays"), 0, 0, 0));
    QVERIFY(m_db.insertItemAlarm(1, 0, g, QStringLiteral("2024-01-01T09:00:00"), 0, QString()));
    QVERIFY(m_db.saveFolderValueText(g, 11, QStringLiteral("2024-01-01")));
    QVERIFY(m_db.insertFolderValueRun(g, 11, 0, 1, QString(), 0, 1, -1, -1, -1));
    QVERIFY(m_db.insertFolderItem(0, 11, g));
    QVERIFY(m_db.insertFolderItem(1, 11, 21));
    QVERIFY(m_db.insertFormatRun(g, 0, 1, QString(), 0, 1, -1, -1, -1));
    QVERIFY(m_db.saveAttachment(g, 1, QString(), QByteArray("x"), 1, 1));
    // Item 20 stands on the right of this dependency and on the left of the link below. Both rows
    // have to go, which is why the table is expected to be empty.
    QVERIFY(m_db.insertDependency(21, g));
    QVERIFY(m_db.insertFolderLink(4, g, 21));
    QVERIFY(m_db.saveTliItemsOfFolder(11, {g, 21}));
    QVERIFY(m_db.saveBookmark(1, g, -1, QStringLiteral("b")));

    QVERIFY(m_db.deleteItemRows(g));
    for (const char *t : {"items", "item_alarms", "item_folder_values", "folder_value_format_runs", "folder_items",
                          "format_runs", "attachments"}) {
        // The items table is keyed by gid, the others by item_gid.
        const QByteArray column = QByteArray(t) == "items" ? "gid" : "item_gid";
        QCOMPARE(value(raw(), "SELECT count(*) FROM " + QByteArray(t) + " WHERE " + column + "=20"),
                 QStringLiteral("i:0"));
    }
    QCOMPARE(value(raw(), "SELECT count(*) FROM item_dependencies"), QStringLiteral("i:0"));
    // Top-level lists and bookmarks are the caller's to mend.
    QCOMPARE(value(raw(), "SELECT count(*) FROM tli_items WHERE item_gid=20"), QStringLiteral("i:1"));
    QCOMPARE(value(raw(), "SELECT count(*) FROM bookmarks"), QStringLiteral("i:1"));
    QCOMPARE(value(raw(), "SELECT text FROM items"), QStringLiteral("t:stays"));
}

namespace {

// Thirty items with rows of every kind the delete takes: alarms, values and
// their runs, folder items, format runs, images and relations, some of which
// point at items that stay.
bool fillItemsForDelete(LarkDB &db)
{
    // Once an insert fails, the short-circuit skips all later ones and the false result reaches
    // the caller.
    bool ok = true;
    for (LarkGid g = 1; g <= 30; ++g) {
        ok = ok && db.insertItem(g, 0, 0, 0, 0, 1, QStringLiteral("item %1").arg(g), 0, 0, 0);
        if (g % 3 == 0)
            ok = ok && db.insertItemAlarm(int(g), 0, g, QStringLiteral("2024-01-01T09:00:00"), 0, QString());
        if (g % 2 == 0) {
            ok = ok && db.saveFolderValueText(g, 11, QStringLiteral("v%1").arg(g))
                 && db.insertFolderValueRun(g, 11, 0, 1, QString(), 0, 1, -1, -1, -1);
        }
        // Even items go into folder 11 and odd ones into folder 12, so a delete of the even items
        // empties one list and, with 5 and 7, thins the other.
        ok = ok && db.insertFolderItem(int(g), 11 + LarkGid(g % 2), g);
        if (g % 4 == 0)
            ok = ok && db.insertFormatRun(g, 0, 1, QString(), 0, 1, -1, -1, -1)
                 && db.saveAttachment(g, 1, QString(), QByteArray("x"), 1, 1);
        // Each item depends on the one before it. Deleting item 4 must therefore remove both 4 to
        // 3 and 5 to 4, the second of which belongs to an item that may stay.
        if (g > 1)
            ok = ok && db.insertDependency(g, g - 1);
    }
    return ok;
}

} // namespace

void TestDbCatalogue::deletingManyItemsMatchesOneByOne_data()
{
    QTest::addColumn<QList<LarkGid>>("gids");
    QTest::addColumn<QByteArray>("trigger");
    QTest::addColumn<bool>("held");
    // The fifteen even gids from 2 to 30 and three more, eighteen in all. The missing 99 must not
    // make the delete fail.
    QList<LarkGid> many;
    for (LarkGid g = 2; g <= 30; g += 2)
        many << g;
    many << 5 << 7 << 99; // 99: no such item
    QTest::newRow("many items, as a set") << many << QByteArray() << true;
    QTest::newRow("a few items") << QList<LarkGid>{3, 4} << QByteArray() << true;
    QTest::newRow("many items, a trigger that lets them go")
        << many << QByteArray("CREATE TRIGGER watch AFTER DELETE ON format_runs BEGIN SELECT 1; END") << true;
    // Images exist for every fourth item, so item 12 has one and the trigger keeps it. That single
    // dropped row must fail the delete of all eighteen items.
    QTest::newRow("many items, a trigger that keeps one")
        << many << QByteArray("CREATE TRIGGER watch BEFORE DELETE ON attachments WHEN OLD.item_gid=12 BEGIN SELECT RAISE(IGNORE); END")
        << false;
}

// Deleting a set of items leaves the file as deleting them one at a time
// does, and a write a trigger drops still fails the whole delete.
void TestDbCatalogue::deletingManyItemsMatchesOneByOne()
{
    QFETCH(QList<LarkGid>, gids);
    QFETCH(QByteArray, trigger);
    QFETCH(bool, held);
    // A second database in the same directory, filled in the same way and given the same trigger,
    // serves as the reference for the set delete.
    LarkDB oneByOne;
    QVERIFY(oneByOne.open(m_dir->filePath(QStringLiteral("single.lkb"))));
    QVERIFY(oneByOne.createSchema());
    QVERIFY(fillItemsForDelete(m_db));
    QVERIFY(fillItemsForDelete(oneByOne));
    if (!trigger.isEmpty()) {
        QVERIFY(exec(raw(), trigger));
        QVERIFY(exec(oneByOne.connection(), trigger));
    }
    const QStringList before = dump(raw());

    // The reference deletes run in one transaction and stop at the first failure, so the trigger
    // that keeps an image makes this result false as well.
    const bool each = oneByOne.transaction([&] {
        for (LarkGid gid : gids) {
            if (!oneByOne.deleteItemRows(gid))
                return false;
        }
        return true;
    });
    QCOMPARE(each, held);
    QCOMPARE(m_db.deleteItemRows(gids), held);
    QCOMPARE(m_db.savepointDepth(), 0);
    // On success both files must hold the same rows; on failure the set delete must have put back
    // everything it had removed.
    QCOMPARE(dump(raw()), held ? dump(oneByOne.connection()) : before);
    oneByOne.close();
}

// On an object that was never opened, writes return false, loaders do not call back, and the
// number readers give 1, just as they do for an empty table. A caller cannot tell from those
// numbers that there is no connection.
void TestDbCatalogue::operationsFailWithoutAConnection()
{
    LarkDB closed;
    QVERIFY(!closed.insertItem(1, 0, 0, 0, 0, 1, QStringLiteral("x"), 0, 0, 0));
    QVERIFY(!closed.setMetadata(QStringLiteral("k"), QStringLiteral("v")));
    QVERIFY(closed.getMetadata(QStringLiteral("k")).isNull());
    QCOMPARE(closed.getNextGid(), LarkGid(1));
    QCOMPARE(closed.nextAttachmentId(1), 1);
    QCOMPARE(closed.nextRelatedDateId(), 1);
    QVERIFY(!closed.clearItems());
    QVERIFY(!closed.beginSavepoint());
    QVERIFY(!closed.saveTliItems({}));
    QVERIFY(!closed.deleteItemRows(1));
    bool called = false;
    closed.forEachItemRow([&](auto...) { called = true; });
    closed.forEachTliItemRow([&](auto...) { called = true; });
    QVERIFY(!called);
}

// A document opened read-only gets the same statements as a writable one;
// none of them may fail to prepare there.
void TestDbCatalogue::readOnlyConnectionPreparesEveryStatement()
{
    const QString path = m_dir->filePath(QStringLiteral("cat.lkb"));
    m_db.close();
    // Has to come before the open, so that a warning about preparing statements raised while
    // opening also fails the test.
    QTest::failOnWarning(QRegularExpression(QStringLiteral("prepare")));
    QVERIFY(m_db.openReadOnly(path, false));
    // The schema is already in the file from init, and creating it again has to succeed although
    // the connection cannot write.
    QVERIFY(m_db.createSchema());
}

void TestDbCatalogue::statementThatCannotBePreparedDisablesOnlyItsOperation()
{
    QVERIFY(exec(raw(), "DROP TABLE bookmarks"));
    // These are the four statements that use the dropped table. Each text must match the SQL in
    // the warning to the letter, so a change to one of the statements in LarkDB needs the same
    // change here. A warning that does not come fails the test as well.
    for (const char *sql : {"INSERT OR REPLACE INTO bookmarks (slot,item_gid,notepad_id,name) VALUES (?,?,?,?)",
                            "DELETE FROM bookmarks WHERE slot=?", "DELETE FROM bookmarks",
                            "SELECT slot,item_gid,notepad_id,name FROM bookmarks ORDER BY slot"}) {
        QTest::ignoreMessage(QtWarningMsg, QStringLiteral("sqlite3_prepare_v2 failed (1): no such table: bookmarks\nSQL: %1")
                                               .arg(QLatin1String(sql))
                                               .toUtf8()
                                               .constData());
    }
    // Prepares the statements again now that the table is gone; the four above fail and the others
    // must still be usable.
    m_db.prepareStatements();
    QVERIFY(!m_db.saveBookmark(1, 5, -1, QStringLiteral("b")));
    // Without its statement the loader must simply hand out no rows, while the save above reports
    // failure. The metadata calls that follow show that other operations are not affected.
    bool called = false;
    m_db.forEachBookmarkRow([&](auto...) { called = true; });
    QVERIFY(!called);
    QVERIFY(m_db.setMetadata(QStringLiteral("k"), QStringLiteral("v")));
    QCOMPARE(m_db.getMetadata(QStringLiteral("k")), QStringLiteral("v"));
}

// Runs the tests with a QCoreApplication, so no display is needed. The moc file is included below
// because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_GUILESS_MAIN(TestDbCatalogue)
#include "tst_dbcatalogue.moc"
