#include "documentfixture.h"

#include "model/treeintegrity.h"
#include "storage/larkdocument.h"
#include "storage/larkdocumentaccess.h"

#include <QCryptographicHash>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

using namespace fixture;

namespace {

// A damaged small document opens, or is refused, within this time.
constexpr qint64 kOpenBudgetMs = 2000;

QByteArray sha256Of(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QCryptographicHash::hash(file.readAll(), QCryptographicHash::Sha256)
                                          : QByteArray("<missing>");
}

QStringList queryFile(const QString &path, const QString &sql)
{
    sqlite3 *db = nullptr;
    QStringList out;
    if (sqlite3_open_v2(QFile::encodeName(path).constData(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK)
        out = rows(db, sql);
    sqlite3_close(db);
    return out;
}

// Triggers that answer every insert, update and delete on a table with RAISE(kind).
QString refusingTriggers(const QString &table, const QString &kind)
{
    const QString raise = kind == QLatin1String("IGNORE") ? QStringLiteral("RAISE(IGNORE)")
                                                          : QStringLiteral("RAISE(%1, 'refused')").arg(kind);
    QString sql;
    for (const char *event : {"INSERT", "UPDATE", "DELETE"})
        sql += QStringLiteral("CREATE TRIGGER refuse_%1_%2 BEFORE %2 ON %1 BEGIN SELECT %3; END;")
                   .arg(table, QLatin1String(event), raise);
    return sql;
}

// Repairs an open writes back, and a column an older file lacks.
const QString kOrphanFolder = QStringLiteral("UPDATE folders SET par=0 WHERE gid=34;");
const QString kOldDateValue = QStringLiteral("INSERT INTO item_folder_values (item_gid, folder_gid, value, "
                                             "start_time, end_time) VALUES (1, 4, '2024-03-05 09:30-11:00', 0, 0);");
const QString kOldColumns = QStringLiteral("ALTER TABLE touch_ups DROP COLUMN subscript;");

} // namespace

// Documents that are sound as SQLite files but not as the program wrote them:
// triggers that refuse, roll back or silently drop the program's writes, tables
// dropped or added, and version numbers that claim what is not so. Each opens
// (sound, with its repairs in memory) or is refused and left exactly as it was;
// never a crash, never a long stall.
class TestSemanticDamage : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void triggersAgainstTheOpen_data();
    void triggersAgainstTheOpen();
    void triggersAgainstEdits_data();
    void triggersAgainstEdits();
    void droppedTable_data();
    void droppedTable();
    void wrongTypes_data();
    void wrongTypes();
    void extraTablesStay();
    void lyingVersions_data();
    void lyingVersions();

private:
    QString makeDocument(const QString &sql = QString());
    QStringList listing() const
    {
        return QDir(m_dir->path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System);
    }
    // Opens the file and checks the one rule for damage: a refused file is byte for
    // byte as it was with nothing new beside it, an opened one is a sound outline.
    // Returns whether it opened.
    bool openOrRefuseCleanly(LarkDocument &doc, const QString &path, QString *error);

    std::unique_ptr<QTemporaryDir> m_dir;
    bool m_ok = true;
};

void TestSemanticDamage::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
}

void TestSemanticDamage::cleanup()
{
    m_dir.reset();
}

QString TestSemanticDamage::makeDocument(const QString &sql)
{
    const QString path = m_dir->filePath(QStringLiteral("damaged.lkb"));
    {
        LarkDocument doc;
        if (!doc.createNew(path, QStringLiteral("en")))
            return QString();
        if (doc.insertItem(0, LarkDocument::InsertPlace::After, QStringLiteral("kept")) == 0)
            return QString();
    }
    if (!sql.isEmpty() && !execOnFile(path, sql))
        return QString();
    return path;
}

bool TestSemanticDamage::openOrRefuseCleanly(LarkDocument &doc, const QString &path, QString *error)
{
    const QByteArray before = sha256Of(path);
    const QStringList filesBefore = listing();
    QElapsedTimer clock;
    clock.start();
    const bool opened = doc.open(path, error);
    const qint64 elapsed = clock.elapsed();
    m_ok = true;
    if (elapsed > kOpenBudgetMs) {
        qWarning("the open took %lld ms", elapsed);
        m_ok = false;
    }
    if (opened) {
        QString problem;
        if (!checkTreeIntegrity(doc.model(), &problem)) {
            qWarning("opened an unsound outline: %s", qPrintable(problem));
            m_ok = false;
        }
        return true;
    }
    if (doc.isOpen() || !doc.model().items.isEmpty()) {
        qWarning("a refused file left the document half open");
        m_ok = false;
    }
    if (sha256Of(path) != before || listing() != filesBefore) {
        qWarning("a refused file was changed: %s (before: %s), bytes %s", qPrintable(listing().join(QLatin1Char(' '))),
                 qPrintable(filesBefore.join(QLatin1Char(' '))), sha256Of(path) == before ? "kept" : "changed");
        m_ok = false;
    }
    return false;
}

void TestSemanticDamage::triggersAgainstTheOpen_data()
{
    QTest::addColumn<QString>("damage");
    QTest::addColumn<QString>("table");
    QTest::addColumn<QString>("kind");
    QTest::addColumn<bool>("opens");

    // A sound file needs no write: whatever the triggers would do, it opens.
    for (const char *kind : {"ABORT", "FAIL", "ROLLBACK", "IGNORE"}) {
        QTest::addRow("sound file, %s on items", kind) << QString() << "items" << kind << true;
        // A repair the file refuses, or silently drops, stops the open: the
        // model would show what the file does not hold.
        QTest::addRow("orphan folder, %s on folders", kind) << kOrphanFolder << "folders" << kind << false;
        QTest::addRow("old date value, %s on values", kind) << kOldDateValue << "item_folder_values" << kind << false;
        QTest::addRow("older columns and a date, %s on values", kind)
            << kOldColumns + kOldDateValue << "item_folder_values" << kind << false;
        // Whatever an open adds to an older file is refused with the repair.
        QTest::addRow("older columns, %s on metadata", kind) << kOldColumns << "metadata" << kind << true;
    }
}

void TestSemanticDamage::triggersAgainstTheOpen()
{
    QFETCH(QString, damage);
    QFETCH(QString, table);
    QFETCH(QString, kind);
    QFETCH(bool, opens);
    const QString path = makeDocument(damage + refusingTriggers(table, kind));
    QVERIFY(!path.isEmpty());
    LarkDocument doc;
    QString error;
    QCOMPARE(openOrRefuseCleanly(doc, path, &error), opens);
    QVERIFY(m_ok);
    if (!opens) {
        QVERIFY2(error.contains(QDir::toNativeSeparators(path)), qPrintable(error));
        return;
    }
    QVERIFY(std::any_of(doc.model().items.cbegin(), doc.model().items.cend(),
                        [](const LarkNode &node) { return node.text == QStringLiteral("kept"); }));
    if (damage.startsWith(kOrphanFolder)) {
        const LarkFolder *folder = doc.model().folder(34);
        QVERIFY(folder);
        QVERIFY(folder->par != 0);
    }
}

void TestSemanticDamage::triggersAgainstEdits_data()
{
    QTest::addColumn<QString>("kind");
    QTest::newRow("abort") << "ABORT";
    QTest::newRow("fail") << "FAIL";
    QTest::newRow("rollback") << "ROLLBACK";
    QTest::newRow("ignore") << "IGNORE";
}

// An edit the file does not take is a failed edit: the model stays as the file
// is, the file stays as it was, and the document goes on working.
void TestSemanticDamage::triggersAgainstEdits()
{
    QFETCH(QString, kind);
    const QString path = makeDocument(refusingTriggers(QStringLiteral("items"), kind));
    QVERIFY(!path.isEmpty());
    LarkDocument doc;
    QVERIFY(doc.open(path));
    const qsizetype items = doc.model().items.size();
    const QStringList fileBefore = queryFile(path, QStringLiteral("SELECT gid, text FROM items ORDER BY gid"));
    LarkGid kept = 0;
    for (auto it = doc.model().items.cbegin(); it != doc.model().items.cend(); ++it)
        if (it->text == QStringLiteral("kept"))
            kept = it.key();
    QVERIFY(kept != 0);

    QCOMPARE(doc.insertItem(0, LarkDocument::InsertPlace::After, QStringLiteral("new")), LarkGid(0));
    QCOMPARE(doc.insertItem(kept, LarkDocument::InsertPlace::FirstChild, QStringLiteral("child")), LarkGid(0));
    QVERIFY(!doc.setItemText(kept, QStringLiteral("changed")));
    QVERIFY(!doc.deleteItems({kept}));
    QCOMPARE(doc.model().item(kept)->text, QStringLiteral("kept"));
    QCOMPARE(doc.model().items.size(), items);
    QString problem;
    QVERIFY2(checkTreeIntegrity(doc.model(), &problem), qPrintable(problem));
    QCOMPARE(LarkDocumentAccess::db(doc).savepointDepth(), 0);
    QCOMPARE(queryFile(path, QStringLiteral("SELECT gid, text FROM items ORDER BY gid")), fileBefore);

    // Once the file takes writes again, so does the document.
    QVERIFY(exec(doc, QStringLiteral("DROP TRIGGER refuse_items_INSERT; DROP TRIGGER refuse_items_UPDATE; "
                                     "DROP TRIGGER refuse_items_DELETE;")));
    QVERIFY(doc.insertItem(kept, LarkDocument::InsertPlace::After, QStringLiteral("new")) != 0);
    doc.close();
    LarkDocument again;
    QVERIFY(again.open(path));
    QCOMPARE(again.model().items.size(), items + 1);
}

void TestSemanticDamage::droppedTable_data()
{
    QTest::addColumn<QString>("tables");
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("list.lkb"));
    {
        LarkDocument doc;
        QVERIFY(doc.createNew(path, QStringLiteral("en")));
    }
    for (QString table : queryFile(path, QStringLiteral("SELECT name FROM sqlite_master WHERE type='table' "
                                                        "AND name NOT LIKE 'sqlite_%' ORDER BY name"))) {
        table = table.mid(1, table.size() - 2);
        QTest::newRow(qPrintable(table)) << table;
    }
    QTest::newRow("the three a document is known by") << "items folders metadata";
    QTest::newRow("the outline and its lists") << "items folder_items tli_items";
}

void TestSemanticDamage::droppedTable()
{
    QFETCH(QString, tables);
    QString sql;
    for (const QString &table : tables.split(QLatin1Char(' ')))
        sql += QStringLiteral("DROP TABLE %1;").arg(table);
    const QString path = makeDocument(sql);
    QVERIFY(!path.isEmpty());
    LarkDocument doc;
    QString error;
    const bool opened = openOrRefuseCleanly(doc, path, &error);
    QVERIFY(m_ok);
    if (tables == QLatin1String("items folders metadata")) {
        QVERIFY(!opened);
        QVERIFY2(error.contains(QStringLiteral("another program")), qPrintable(error));
        return;
    }
    // A table the program no longer finds comes back empty, as in a new file.
    QVERIFY2(opened, qPrintable(error));
    const QStringList present =
        queryFile(path, QStringLiteral("SELECT name FROM sqlite_master WHERE type='table' ORDER BY name"));
    for (const QString &table : tables.split(QLatin1Char(' ')))
        QVERIFY2(present.contains(QStringLiteral("'%1'").arg(table)), qPrintable(table));
    // And the document takes edits again.
    QVERIFY(doc.insertItem(0, LarkDocument::InsertPlace::After, QStringLiteral("after the damage")) != 0);
    QString problem;
    QVERIFY2(checkTreeIntegrity(doc.model(), &problem), qPrintable(problem));
}

void TestSemanticDamage::wrongTypes_data()
{
    QTest::addColumn<QString>("sql");
    // Item 900 follows the item the document was made with; the values come on top.
    const QString second = QStringLiteral(
        "UPDATE items SET nex=900, sis=900 WHERE text='kept';"
        "INSERT INTO items (gid,nex,prv,par,sis,lvl,text) SELECT 900,0,gid,0,0,1,'second' FROM items WHERE text='kept';");
    QTest::newRow("text as a blob") << second + QStringLiteral("UPDATE items SET text=x'00ff41' WHERE gid=900;");
    QTest::newRow("level as text") << second + QStringLiteral("UPDATE items SET lvl='deep' WHERE gid=900;");
    QTest::newRow("level as a fraction") << second + QStringLiteral("UPDATE items SET lvl=1.7 WHERE gid=900;");
    QTest::newRow("level huge") << second + QStringLiteral("UPDATE items SET lvl=9000000000 WHERE gid=900;");
    QTest::newRow("level negative") << second + QStringLiteral("UPDATE items SET lvl=-3 WHERE gid=900;");
    QTest::newRow("link as text") << second + QStringLiteral("UPDATE items SET prv='first' WHERE gid=900;");
    QTest::newRow("flags as text")
        << second + QStringLiteral("UPDATE items SET done='yes', format_flags='bold', ext_flags=x'01' WHERE gid=900;");
    QTest::newRow("folder type as text") << second + QStringLiteral("UPDATE folders SET type='date' WHERE gid=34;");
    QTest::newRow("folder name as a blob") << second + QStringLiteral("UPDATE folders SET name=x'ff00' WHERE gid=34;");
    QTest::newRow("value as a number and a blob")
        << second + QStringLiteral("INSERT INTO item_folder_values (item_gid, folder_gid, value) VALUES (900, 4, 42),"
                                   " (900, 39, x'0102');");
    QTest::newRow("value slots as text")
        << second + QStringLiteral("INSERT INTO item_folder_values (item_gid, folder_gid, value, start_time, end_time) "
                                   "VALUES (900, 4, '2024-03-05', 'nine', 'ten');");
    QTest::newRow("notepad numbers as text")
        << second + QStringLiteral("UPDATE notepads SET seq='first', visible='yes', tab_color=x'00';"
                                   "UPDATE notepad_columns SET width_px='wide', folder_gid='all';");
    QTest::newRow("pop-up position as text")
        << second + QStringLiteral("INSERT INTO popup_choices (folder_gid, seq, label) VALUES (39, 'one', 'a'), "
                                   "(39, -7, 'b'), (39, 2.5, x'00');");
    QTest::newRow("metadata value as a blob")
        << second + QStringLiteral("INSERT OR REPLACE INTO metadata VALUES ('next_gid', x'ffffffff');");
}

// Values of the wrong kind in any column are read as the column's kind or
// repaired; the outline that opens is sound.
void TestSemanticDamage::wrongTypes()
{
    QFETCH(QString, sql);
    const QString path = makeDocument(sql);
    QVERIFY(!path.isEmpty());
    LarkDocument doc;
    QString error;
    const bool opened = openOrRefuseCleanly(doc, path, &error);
    QVERIFY(m_ok);
    if (!opened)
        return;
    // A repaired back link reaches the file, so the next open needs no repair.
    if (QByteArray(QTest::currentDataTag()) == "link as text")
        QCOMPARE(queryFile(path, QStringLiteral("SELECT typeof(prv) FROM items WHERE gid=900")),
                 QStringList{QStringLiteral("'integer'")});
    // A sound document takes an edit after it.
    QVERIFY(doc.insertItem(0, LarkDocument::InsertPlace::After, QStringLiteral("after")) != 0);
    QString problem;
    QVERIFY2(checkTreeIntegrity(doc.model(), &problem), qPrintable(problem));
}

// Tables, views, indexes and triggers of the user's own stay as they are, rows
// included, through an open and an edit.
void TestSemanticDamage::extraTablesStay()
{
    const QString path = makeDocument(QStringLiteral(
        "CREATE TABLE my_notes (id INTEGER PRIMARY KEY, note TEXT);"
        "INSERT INTO my_notes (note) VALUES ('one'), ('two');"
        "CREATE INDEX my_notes_by_note ON my_notes(note);"
        "CREATE VIEW my_view AS SELECT note FROM my_notes;"
        "CREATE TABLE my_log (text TEXT);"
        "CREATE TRIGGER my_log_items AFTER INSERT ON items BEGIN INSERT INTO my_log VALUES (NEW.text); END;"));
    QVERIFY(!path.isEmpty());
    const QStringList objects = queryFile(
        path, QStringLiteral("SELECT type, name FROM sqlite_master WHERE name LIKE 'my_%' ORDER BY name"));
    QCOMPARE(objects.size(), 5);
    {
        LarkDocument doc;
        QString error;
        QVERIFY2(openOrRefuseCleanly(doc, path, &error), qPrintable(error));
        QVERIFY(m_ok);
        QVERIFY(doc.insertItem(0, LarkDocument::InsertPlace::After, QStringLiteral("logged")) != 0);
    }
    QCOMPARE(queryFile(path, QStringLiteral("SELECT type, name FROM sqlite_master WHERE name LIKE 'my_%' "
                                            "ORDER BY name")),
             objects);
    QCOMPARE(queryFile(path, QStringLiteral("SELECT note FROM my_view ORDER BY note")),
             (QStringList{"'one'", "'two'"}));
    QCOMPARE(queryFile(path, QStringLiteral("SELECT text FROM my_log")), QStringList{"'logged'"});
}

void TestSemanticDamage::lyingVersions_data()
{
    QTest::addColumn<QString>("sql");
    QTest::addColumn<QString>("check");    // a query whose answer must not change
    // The file format keeps no version of its own: numbers that claim one are
    // another program's, and are kept.
    QTest::newRow("user version from the future") << "PRAGMA user_version=987654;" << "PRAGMA user_version";
    QTest::newRow("user version negative") << "PRAGMA user_version=-1;" << "PRAGMA user_version";
    QTest::newRow("application id") << "PRAGMA application_id=1234;" << "PRAGMA application_id";
    QTest::newRow("version keys in metadata")
        << "INSERT INTO metadata VALUES ('schema_version','999'),('version','99.0');"
        << "SELECT key, value FROM metadata WHERE key LIKE '%version' ORDER BY key";
    // SQLite's own schema counter set back: every connection rereads the schema.
    QTest::newRow("schema counter set back")
        << "PRAGMA schema_version=1;" << "SELECT count(*) FROM sqlite_master WHERE type='table'";
    QTest::newRow("schema counter with an older table")
        << kOldColumns + QStringLiteral("PRAGMA schema_version=1;")
        << "SELECT count(*) FROM sqlite_master WHERE type='table'";
}

void TestSemanticDamage::lyingVersions()
{
    QFETCH(QString, sql);
    QFETCH(QString, check);
    const QString path = makeDocument(sql);
    QVERIFY(!path.isEmpty());
    const QStringList before = queryFile(path, check);
    QVERIFY(!before.isEmpty());
    {
        LarkDocument doc;
        QString error;
        QVERIFY2(openOrRefuseCleanly(doc, path, &error), qPrintable(error));
        QVERIFY(m_ok);
        QVERIFY(std::any_of(doc.model().items.cbegin(), doc.model().items.cend(),
                            [](const LarkNode &node) { return node.text == QStringLiteral("kept"); }));
        QVERIFY(doc.insertItem(0, LarkDocument::InsertPlace::After, QStringLiteral("more")) != 0);
    }
    QCOMPARE(queryFile(path, check), before);
    LarkDocument again;
    QVERIFY(again.open(path));
    QCOMPARE(queryFile(path, QStringLiteral("SELECT count(*) FROM items WHERE text IN ('kept','more')")),
             QStringList{"2"});
}

QTEST_GUILESS_MAIN(TestSemanticDamage)
#include "tst_semanticdamage.moc"
