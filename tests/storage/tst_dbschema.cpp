// The document file's schema: what a new file holds, that opening changes
// nothing, how old files are brought up to date, and the journal mode.

#include "platform/networkdrive.h"
#include "storage/db/larkdb.h"
#include "documentfixture.h"

#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

using namespace dbtest;

class TestDbSchema : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void newFileHasTheTablesAndIndexes();
    void itemsTableTextIsExact();
    void onlyRelatedDatesHasARowid();
    void newItemRowTakesTheDefaults();
    void reopeningChangesNothing();
    void oldNotepadColumnsGainTheLaterColumns();
    void oldTablesGainTheirLaterColumns_data();
    void oldTablesGainTheirLaterColumns();
    void oldItemDependenciesAreRebuiltOnce_data();
    void oldItemDependenciesAreRebuiltOnce();
    void namedAlarmWithIdZeroGetsTheNextId();
    void namedAlarmRepairFailsWhenNoIdIsLeft();
    void journalModeFollowsTheFileSystem_data();
    void journalModeFollowsTheFileSystem();
    void localFolderIsNotANetworkFileSystem();
    void fileThatIsNotADatabaseIsRefusedAndKept();
    void vacuumInsideATransactionFailsAndKeepsStatements();
    void closeTwiceIsQuiet();

private:
    QString path(const QString &name) const { return m_dir->filePath(name); }
    QString makeDocument(const QString &name)
    {
        const QString p = path(name);
        LarkDB db;
        if (!db.open(p) || !db.createSchema())
            return QString();
        return p;
    }

    std::unique_ptr<QTemporaryDir> m_dir;
    NetworkDrive::FileSystemProbe m_savedProbe;
};

void TestDbSchema::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
    // Tests must not depend on where the temporary folder happens to live.
    m_savedProbe = NetworkDrive::setFileSystemProbe([](const QString &) { return false; });
}

void TestDbSchema::cleanup()
{
    NetworkDrive::setFileSystemProbe(m_savedProbe);
    m_dir.reset();
}

void TestDbSchema::newFileHasTheTablesAndIndexes()
{
    const QString p = makeDocument(QStringLiteral("new.lkb"));
    QVERIFY(!p.isEmpty());
    RawFile f(p);
    const QStringList tables = rows(f.db, "SELECT name FROM sqlite_master WHERE type='table' ORDER BY name");
    const QStringList expectedTables = {
        "t:attachments", "t:bookmarks", "t:filter_lines", "t:filters", "t:folder_items", "t:folder_rules",
        "t:folder_value_format_runs", "t:folders", "t:format_runs", "t:global_rules", "t:item_alarms",
        "t:item_dependencies", "t:item_folder_values", "t:items", "t:metadata", "t:named_alarms",
        "t:notepad_columns", "t:notepad_folders", "t:notepads", "t:outline_label_sets", "t:outline_labels",
        "t:phonebook_forms", "t:popup_choices", "t:related_dates", "t:tli_items", "t:toolbar_icons",
        "t:touch_ups", "t:user_settings",
    };
    QCOMPARE(tables, expectedTables);
    const QStringList indexes =
        rows(f.db, "SELECT name || ' ' || sql FROM sqlite_master WHERE type='index' AND sql IS NOT NULL ORDER BY name");
    const QStringList expectedIndexes = {
        "t:idx_folder_items_folder CREATE INDEX idx_folder_items_folder ON folder_items(folder_gid)",
        "t:idx_folder_items_item CREATE INDEX idx_folder_items_item ON folder_items(item_gid)",
        "t:idx_fvfr_folder CREATE INDEX idx_fvfr_folder ON folder_value_format_runs(folder_gid)",
        "t:idx_ifv_folder CREATE INDEX idx_ifv_folder ON item_folder_values(folder_gid)",
        "t:idx_ifv_item CREATE INDEX idx_ifv_item ON item_folder_values(item_gid)",
        "t:idx_item_alarms_item CREATE INDEX idx_item_alarms_item ON item_alarms(item_gid)",
        "t:idx_item_deps_reverse CREATE INDEX idx_item_deps_reverse ON item_dependencies(depends_on_gid, item_gid)",
        "t:idx_notepad_columns_folder CREATE INDEX idx_notepad_columns_folder ON notepad_columns(folder_gid)",
        "t:idx_notepad_folders_folder CREATE INDEX idx_notepad_folders_folder ON notepad_folders(folder_gid)",
        "t:idx_related_dates_parent CREATE INDEX idx_related_dates_parent ON related_dates(parent_item_gid)",
        "t:idx_tli_items_item CREATE INDEX idx_tli_items_item ON tli_items(item_gid)",
    };
    QCOMPARE(indexes, expectedIndexes);
    // No version number is kept anywhere.
    QCOMPARE(value(f.db, "PRAGMA user_version"), QStringLiteral("i:0"));
}

void TestDbSchema::itemsTableTextIsExact()
{
    const QString p = makeDocument(QStringLiteral("items.lkb"));
    RawFile f(p);
    const QString expected = QStringLiteral(
        "t:CREATE TABLE items (\n"
        " gid INTEGER PRIMARY KEY,\n"
        " nex INTEGER DEFAULT 0,\n"
        " prv INTEGER DEFAULT 0,\n"
        " par INTEGER DEFAULT 0,\n"
        " sis INTEGER DEFAULT 0,\n"
        " lvl INTEGER DEFAULT 0,\n"
        " text TEXT DEFAULT '',\n"
        " done INTEGER DEFAULT 0,\n"
        " format_flags INTEGER DEFAULT 0,\n"
        " hidden INTEGER DEFAULT 0,\n"
        " locked INTEGER DEFAULT 0,\n"
        " text_color INTEGER DEFAULT -1,\n"
        " back_color INTEGER DEFAULT -1,\n"
        " gantt_color INTEGER DEFAULT -1,\n"
        " font_family TEXT DEFAULT '',\n"
        " font_size INTEGER DEFAULT 0,\n"
        " ext_flags INTEGER DEFAULT 0,\n"
        " linked_to INTEGER DEFAULT 0,\n"
        " collision INTEGER DEFAULT 0,\n"
        " file_path TEXT DEFAULT '',\n"
        " file_name TEXT DEFAULT '',\n"
        " file_ext TEXT DEFAULT '',\n"
        " date_created TEXT DEFAULT '',\n"
        " date_import TEXT DEFAULT '',\n"
        " home_folder INTEGER DEFAULT 0,\n"
        " marked INTEGER DEFAULT 0\n"
        ") WITHOUT ROWID");
    QCOMPARE(value(f.db, "SELECT sql FROM sqlite_master WHERE name='items'"), expected);
    // A table keyed over several columns lists its key last.
    QCOMPARE(value(f.db, "SELECT sql FROM sqlite_master WHERE name='tli_items'"),
             QStringLiteral("t:CREATE TABLE tli_items (\n"
                            " folder_gid INTEGER,\n"
                            " seq INTEGER,\n"
                            " item_gid INTEGER,\n"
                            " PRIMARY KEY (folder_gid, seq)\n"
                            ") WITHOUT ROWID"));
}

void TestDbSchema::onlyRelatedDatesHasARowid()
{
    const QString p = makeDocument(QStringLiteral("rowid.lkb"));
    RawFile f(p);
    const QStringList tables = rows(f.db, "SELECT name FROM sqlite_master WHERE type='table' ORDER BY name");
    QStringList withRowid;
    for (const QString &t : tables) {
        sqlite3_stmt *s = nullptr;
        const QByteArray sql = "SELECT rowid FROM " + t.mid(2).toUtf8();
        if (sqlite3_prepare_v2(f.db, sql.constData(), -1, &s, nullptr) == SQLITE_OK)
            withRowid << t.mid(2);
        sqlite3_finalize(s);
    }
    QCOMPARE(withRowid, QStringList{QStringLiteral("related_dates")});

    // Its ids continue from the highest present.
    LarkDB db;
    QVERIFY(db.open(p) && db.createSchema());
    QCOMPARE(db.nextRelatedDateId(), 1);
    QVERIFY(db.saveRelatedDate(7, 3, QString(), QStringLiteral("2024-01-02"), QString(), QString(), QString()));
    QCOMPARE(db.nextRelatedDateId(), 8);
}

void TestDbSchema::newItemRowTakesTheDefaults()
{
    const QString p = makeDocument(QStringLiteral("defaults.lkb"));
    {
        LarkDB db;
        QVERIFY(db.open(p) && db.createSchema());
        QVERIFY(db.insertItem(5, 0, 0, 0, 0, 1, QStringLiteral("Call Ann"), 0, 0, 2));
        QVERIFY(db.saveAttachment(5, 1, QString(), QByteArray("\x89PNG", 4), 4, 4));
    }
    RawFile f(p);
    QCOMPARE(value(f.db, "SELECT text_color, back_color, gantt_color, font_family, file_path, file_name, file_ext, "
                         "date_created, date_import, hidden, collision FROM items WHERE gid=5"),
             QStringLiteral("i:-1|i:-1|i:-1|t:|t:|t:|t:|t:|t:|i:0|i:0"));
    QCOMPARE(value(f.db, "SELECT mime_type FROM attachments"), QStringLiteral("t:image/png"));
}

void TestDbSchema::reopeningChangesNothing()
{
    const QString p = makeDocument(QStringLiteral("reopen.lkb"));
    {
        LarkDB db;
        QVERIFY(db.open(p) && db.createSchema());
        QVERIFY(db.insertItem(10, 11, 0, 0, 11, 1, QStringLiteral("first"), 1, 3, 2));
        QVERIFY(db.insertItem(11, 0, 10, 0, 0, 1, QStringLiteral("second"), 0, 0, 0));
        QVERIFY(db.insertFolder(2, QStringLiteral("Root"), 3, 0, 0, 0, 0, 1, QString(), 0, 0));
        QVERIFY(db.insertFolderLink(4, 10, 11));
        QVERIFY(db.insertDependency(11, 10));
        QVERIFY(db.insertNamedAlarm(3, QStringLiteral("Soon"), 0, 1, QStringLiteral("15m"), QString(), 1, 0,
                                    QString(), 0, QString(), 0, 0, 1, 0, QString()));
        QVERIFY(db.insertNotepadColumn(0, 1, 4, 120, 1, 0, 0, 1, 0, 0, QString(), QString(), QString()));
        QVERIFY(db.setMetadata(QStringLiteral("TicklerOnTop"), QStringLiteral("1")));
        QVERIFY(db.setNextGid(137));
        QVERIFY(db.saveTliItems({{2, {10, 11}}}));
    }
    QStringList before;
    {
        RawFile f(p);
        before = dump(f.db);
    }
    {
        LarkDB db;
        QVERIFY(db.open(p));
        QVERIFY(db.createSchema());
    }
    RawFile f(p);
    QCOMPARE(dump(f.db), before);
}

void TestDbSchema::oldNotepadColumnsGainTheLaterColumns()
{
    const QString p = path(QStringLiteral("oldcolumns.lkb"));
    {
        RawFile f(p);
        QVERIFY(exec(f.db, "CREATE TABLE notepad_columns (pk INTEGER PRIMARY KEY, notepad_id INTEGER, "
                           "folder_gid INTEGER, width_px INTEGER DEFAULT 0) WITHOUT ROWID;"
                           "INSERT INTO notepad_columns VALUES (0, 1, 12, 80);"));
    }
    LarkDB db;
    QVERIFY(db.open(p) && db.createSchema());
    {
        RawFile f(p);
        QCOMPARE(rows(f.db, "SELECT name, type, dflt_value FROM pragma_table_info('notepad_columns') WHERE cid >= 4"),
                 QStringList({"t:expanded|t:INTEGER|t:0", "t:display_mode|t:INTEGER|t:0",
                              "t:sort_mode|t:INTEGER|t:0", "t:word_wrap|t:INTEGER|t:0",
                              "t:gantt_start_folder|t:INTEGER|t:0", "t:gantt_end_folder|t:INTEGER|t:0",
                              "t:gantt_chart_start|t:TEXT|t:''", "t:gantt_chart_end|t:TEXT|t:''",
                              "t:gantt_bar_color|t:TEXT|t:''"}));
    }
    // The row that was there reads the defaults through the loader.
    QStringList seen;
    db.forEachNotepadColumnRow([&](int notepadId, LarkGid folderGid, int widthPx, int expanded, int displayMode,
                                   int sortMode, int wordWrap, LarkGid startGid, LarkGid endGid,
                                   const QString &chartStart, const QString &chartEnd, const QString &barColor) {
        seen << QStringLiteral("%1 %2 %3 %4 %5 %6 %7 %8 %9").arg(notepadId).arg(folderGid).arg(widthPx)
                    .arg(expanded).arg(displayMode).arg(sortMode).arg(wordWrap).arg(startGid).arg(endGid)
                    + QStringLiteral(" [%1][%2][%3]").arg(chartStart, chartEnd, barColor);
    });
    QCOMPARE(seen, QStringList{QStringLiteral("1 12 80 0 0 0 0 0 0 [][][]")});
}

void TestDbSchema::oldTablesGainTheirLaterColumns_data()
{
    QTest::addColumn<QByteArray>("oldTable");
    QTest::addColumn<QByteArray>("table");
    QTest::addColumn<QStringList>("addedColumns");
    QTest::newRow("notepads") << QByteArray("CREATE TABLE notepads (id INTEGER PRIMARY KEY, name TEXT DEFAULT '', "
                                            "seq INTEGER DEFAULT 0, visible INTEGER DEFAULT 1, "
                                            "outline_label_set_id INTEGER DEFAULT -1, tab_color TEXT DEFAULT '', "
                                            "bg_color TEXT DEFAULT '', grid_color TEXT DEFAULT '', "
                                            "label_bg_color TEXT DEFAULT '', label_line_color TEXT DEFAULT '') "
                                            "WITHOUT ROWID")
                              << QByteArray("notepads") << QStringList{"t:item_width_px|t:0"};
    QTest::newRow("filter lines") << QByteArray("CREATE TABLE filter_lines (id INTEGER PRIMARY KEY, filter_id "
                                                "INTEGER, folder_gid INTEGER DEFAULT 0, op INTEGER DEFAULT 0, "
                                                "value TEXT DEFAULT '') WITHOUT ROWID")
                                  << QByteArray("filter_lines") << QStringList{"t:connector|t:0"};
    QTest::newRow("touch-ups") << QByteArray("CREATE TABLE touch_ups (id INTEGER PRIMARY KEY, name TEXT DEFAULT '', "
                                             "seq INTEGER DEFAULT 0, font_family TEXT DEFAULT '', font_size INTEGER "
                                             "DEFAULT 0, bold INTEGER DEFAULT 0, italic INTEGER DEFAULT 0, underline "
                                             "INTEGER DEFAULT 0, strikethrough INTEGER DEFAULT 0, color_r INTEGER "
                                             "DEFAULT 0, color_g INTEGER DEFAULT 0, color_b INTEGER DEFAULT 0, "
                                             "format_mask INTEGER DEFAULT 0) WITHOUT ROWID")
                               << QByteArray("touch_ups")
                               << QStringList{"t:superscript|t:0", "t:subscript|t:0"};
}

void TestDbSchema::oldTablesGainTheirLaterColumns()
{
    QFETCH(QByteArray, oldTable);
    QFETCH(QByteArray, table);
    QFETCH(QStringList, addedColumns);
    const QString p = path(QStringLiteral("old.lkb"));
    {
        RawFile f(p);
        QVERIFY(exec(f.db, oldTable));
    }
    const int before = [&] {
        RawFile f(p);
        return rows(f.db, "SELECT name FROM pragma_table_info('" + table + "')").size();
    }();
    LarkDB db;
    QVERIFY(db.open(p) && db.createSchema());
    RawFile f(p);
    QCOMPARE(rows(f.db, "SELECT name, dflt_value FROM pragma_table_info('" + table + "') WHERE cid >= "
                            + QByteArray::number(before)),
             addedColumns);
}

void TestDbSchema::oldItemDependenciesAreRebuiltOnce_data()
{
    QTest::addColumn<QByteArray>("oldTable");
    QTest::addColumn<QByteArray>("oldRows");
    QTest::addColumn<QStringList>("expected");
    QTest::newRow("folder_gid outside the key")
        << QByteArray("CREATE TABLE item_dependencies (item_gid INTEGER, depends_on_gid INTEGER, folder_gid "
                      "INTEGER, PRIMARY KEY (item_gid, depends_on_gid)) WITHOUT ROWID")
        << QByteArray("INSERT INTO item_dependencies VALUES (10, 11, NULL), (12, 13, 4)")
        << QStringList{"i:10|i:11|i:0", "i:12|i:13|i:4"};
    QTest::newRow("no folder_gid column")
        << QByteArray("CREATE TABLE item_dependencies (item_gid INTEGER, depends_on_gid INTEGER, "
                      "PRIMARY KEY (item_gid, depends_on_gid))")
        << QByteArray("INSERT INTO item_dependencies VALUES (10, 11), (12, 13)")
        << QStringList{"i:10|i:11|i:0", "i:12|i:13|i:0"};
    QTest::newRow("duplicate pairs")
        << QByteArray("CREATE TABLE item_dependencies (item_gid INTEGER, depends_on_gid INTEGER, folder_gid INTEGER)")
        << QByteArray("INSERT INTO item_dependencies VALUES (10, 11, NULL), (10, 11, 0), (10, 11, 5)")
        << QStringList{"i:10|i:11|i:0", "i:10|i:11|i:5"};
}

void TestDbSchema::oldItemDependenciesAreRebuiltOnce()
{
    QFETCH(QByteArray, oldTable);
    QFETCH(QByteArray, oldRows);
    QFETCH(QStringList, expected);
    const QString p = path(QStringLiteral("olddeps.lkb"));
    const QString fresh = makeDocument(QStringLiteral("fresh.lkb"));
    {
        RawFile f(p);
        QVERIFY(exec(f.db, oldTable + ";" + oldRows + ";"));
    }
    {
        LarkDB db;
        QVERIFY(db.open(p));
        QVERIFY(db.createSchema());
    }
    QString schemaVersion;
    {
        RawFile f(p);
        RawFile n(fresh);
        QCOMPARE(rows(f.db, "SELECT item_gid, depends_on_gid, folder_gid FROM item_dependencies ORDER BY 1, 2, 3"),
                 expected);
        // The rebuilt table is the table of a new file, index included.
        QCOMPARE(rows(f.db, "SELECT type, name, sql FROM sqlite_master WHERE tbl_name='item_dependencies' ORDER BY 2"),
                 rows(n.db, "SELECT type, name, sql FROM sqlite_master WHERE tbl_name='item_dependencies' ORDER BY 2"));
        schemaVersion = value(f.db, "PRAGMA schema_version");
    }
    {
        LarkDB db;
        QVERIFY(db.open(p));
        QVERIFY(db.createSchema());
    }
    RawFile f(p);
    QCOMPARE(value(f.db, "PRAGMA schema_version"), schemaVersion); // not rebuilt again
    QCOMPARE(rows(f.db, "SELECT item_gid, depends_on_gid, folder_gid FROM item_dependencies ORDER BY 1, 2, 3"),
             expected);
}

void TestDbSchema::namedAlarmWithIdZeroGetsTheNextId()
{
    const QString p = makeDocument(QStringLiteral("alarms.lkb"));
    {
        RawFile f(p);
        QVERIFY(exec(f.db, "INSERT INTO named_alarms (id, name) VALUES (0, 'zero'), (5, 'five');"
                           "INSERT INTO item_alarms (id, named_alarm_id, item_gid) VALUES (1, 9, 20), (2, 0, 21);"));
    }
    LarkDB db;
    QVERIFY(db.open(p) && db.createSchema());
    RawFile f(p);
    QCOMPARE(rows(f.db, "SELECT id, name FROM named_alarms ORDER BY id"), QStringList({"i:5|t:five", "i:10|t:zero"}));
    QCOMPARE(rows(f.db, "SELECT id, named_alarm_id FROM item_alarms ORDER BY id"), QStringList({"i:1|i:9", "i:2|i:0"}));
}

void TestDbSchema::namedAlarmRepairFailsWhenNoIdIsLeft()
{
    const QString p = makeDocument(QStringLiteral("full.lkb"));
    {
        RawFile f(p);
        QVERIFY(exec(f.db, "INSERT INTO named_alarms (id, name) VALUES (0, 'zero'), (2147483647, 'last');"));
    }
    LarkDB db;
    QVERIFY(db.open(p));
    QVERIFY(!db.createSchema());
    db.close();
    RawFile f(p);
    QCOMPARE(rows(f.db, "SELECT id FROM named_alarms ORDER BY id"), QStringList({"i:0", "i:2147483647"}));
}

void TestDbSchema::journalModeFollowsTheFileSystem_data()
{
    QTest::addColumn<bool>("networkFileSystem");
    QTest::addColumn<bool>("doubleSlash");
    QTest::addColumn<QString>("mode");
    QTest::newRow("local") << false << false << QStringLiteral("t:wal");
    QTest::newRow("network file system") << true << false << QStringLiteral("t:delete");
    QTest::newRow("path with two leading slashes") << false << true << QStringLiteral("t:delete");
}

void TestDbSchema::journalModeFollowsTheFileSystem()
{
    QFETCH(bool, networkFileSystem);
    QFETCH(bool, doubleSlash);
    QFETCH(QString, mode);
    NetworkDrive::setFileSystemProbe([networkFileSystem](const QString &) { return networkFileSystem; });
    // On this system "//folder/file" names the same file as "/folder/file".
    const QString p = (doubleSlash ? QStringLiteral("/") : QString()) + path(QStringLiteral("journal.lkb"));
    LarkDB db;
    QVERIFY(db.open(p));
    QVERIFY(db.createSchema());
    QCOMPARE(value(db.connection(), "PRAGMA journal_mode"), mode);
    QCOMPARE(value(db.connection(), "PRAGMA synchronous"), QStringLiteral("i:1")); // NORMAL
}

void TestDbSchema::localFolderIsNotANetworkFileSystem()
{
    // The real probe, on the test's own folder and on a file not created yet.
    NetworkDrive::setFileSystemProbe({});
    QVERIFY(!NetworkDrive::isRemotePath(path(QStringLiteral("here.lkb"))));
    QVERIFY(!NetworkDrive::isRemotePath(path(QStringLiteral("not/yet/there.lkb"))));
    QVERIFY(NetworkDrive::isRemotePath(QStringLiteral("\\\\server\\share\\doc.lkb")));
    QVERIFY(!NetworkDrive::isRemotePath(QStringLiteral("\\/mixed/doc.lkb")));
    LarkDB db;
    QVERIFY(db.open(path(QStringLiteral("probe.lkb"))));
    QCOMPARE(value(db.connection(), "PRAGMA journal_mode"), QStringLiteral("t:wal"));
}

void TestDbSchema::fileThatIsNotADatabaseIsRefusedAndKept()
{
    const QString p = path(QStringLiteral("notes.lkb"));
    const QByteArray content(4096, 'x');
    {
        QFile f(p);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(content);
    }
    LarkDB db;
    if (db.open(p))
        QVERIFY(!db.createSchema());
    db.close();
    QFile f(p);
    QVERIFY(f.open(QIODevice::ReadOnly));
    QCOMPARE(f.readAll(), content);
}

void TestDbSchema::vacuumInsideATransactionFailsAndKeepsStatements()
{
    const QString p = makeDocument(QStringLiteral("vacuum.lkb"));
    LarkDB db;
    QVERIFY(db.open(p) && db.createSchema());
    QString error;
    QVERIFY(db.beginSavepoint());
    QVERIFY(!db.vacuum(&error));
    QVERIFY2(error.contains(QLatin1String("transaction")), qPrintable(error));
    QVERIFY(db.rollbackSavepoint());
    // The statement set was prepared again.
    QVERIFY(db.setMetadata(QStringLiteral("k"), QStringLiteral("v")));
    QCOMPARE(db.getMetadata(QStringLiteral("k")), QStringLiteral("v"));
    QVERIFY(db.vacuum(&error));
    QVERIFY(db.reindex(&error));
    QCOMPARE(db.getMetadata(QStringLiteral("k")), QStringLiteral("v"));
}

void TestDbSchema::closeTwiceIsQuiet()
{
    QTest::failOnWarning(QRegularExpression(QStringLiteral(".*")));
    LarkDB never;
    never.close();
    LarkDB db;
    QVERIFY(db.open(path(QStringLiteral("close.lkb"))) && db.createSchema());
    db.close();
    db.close();
    QVERIFY(db.connection() == nullptr);
    QVERIFY(!db.setMetadata(QStringLiteral("k"), QStringLiteral("v")));
    QVERIFY(db.getMetadata(QStringLiteral("k")).isNull());
}

QTEST_GUILESS_MAIN(TestDbSchema)
#include "tst_dbschema.moc"
