// The import pipeline on a real document file: everything an importer adds is
// stored, or nothing is; what the file holds afterwards is what the model
// holds; and one undo takes the import back.

#include "interchange/modelimport.h"
#include "model/larkfolder.h"
#include "outlinefiles.h"
#include "storage/larkdocument.h"

#include <QTemporaryDir>
#include <QTest>

#include <sqlite3.h>

using outlinefile::tree;

namespace {

// Every row of every table, in a stable order: the file's whole content.
QString dumpTables(sqlite3 *db)
{
    QStringList tables;
    sqlite3_stmt *s = nullptr;
    sqlite3_prepare_v2(db, "SELECT name FROM sqlite_master WHERE type='table' ORDER BY name", -1, &s, nullptr);
    while (sqlite3_step(s) == SQLITE_ROW)
        tables << QString::fromUtf8(reinterpret_cast<const char *>(sqlite3_column_text(s, 0)));
    sqlite3_finalize(s);
    QString out;
    for (const QString &table : std::as_const(tables)) {
        const QByteArray sql = "SELECT * FROM \"" + table.toUtf8() + "\" ORDER BY 1, 2";
        if (sqlite3_prepare_v2(db, sql.constData(), -1, &s, nullptr) != SQLITE_OK) {
            sqlite3_finalize(s);
            sqlite3_prepare_v2(db, ("SELECT * FROM \"" + table.toUtf8() + "\"").constData(), -1, &s, nullptr);
        }
        out += table + QLatin1Char(':');
        while (sqlite3_step(s) == SQLITE_ROW) {
            for (int c = 0; c < sqlite3_column_count(s); ++c)
                out += QString::fromUtf8(reinterpret_cast<const char *>(sqlite3_column_text(s, c))) + '|';
            out += QLatin1Char(';');
        }
        sqlite3_finalize(s);
        out += QLatin1Char('\n');
    }
    return out;
}

qint64 scalar(sqlite3 *db, const QByteArray &sql)
{
    sqlite3_stmt *s = nullptr;
    sqlite3_prepare_v2(db, sql.constData(), -1, &s, nullptr);
    const qint64 v = sqlite3_step(s) == SQLITE_ROW ? sqlite3_column_int64(s, 0) : -1;
    sqlite3_finalize(s);
    return v;
}

LarkGid firstUserTextFolder(const LarkModel &m)
{
    LarkGid found = 0;
    for (auto it = m.folders.cbegin(); it != m.folders.cend(); ++it)
        if (it->type == LarkFolder::Text && !it->system && (found == 0 || it.key() < found))
            found = it.key();
    return found;
}

LarkGid folderOfType(const LarkModel &m, quint8 type)
{
    LarkGid found = 0;
    for (auto it = m.folders.cbegin(); it != m.folders.cend(); ++it)
        if (it->type == type && (found == 0 || it.key() < found))
            found = it.key();
    return found;
}

} // namespace

class TestModelImport : public QObject
{
    Q_OBJECT
    QTemporaryDir m_dir;
    int m_serial = 0;

    LarkGid m_lastTop = 0;

    // A new document holding "a(b) c" after the empty item a new document
    // starts with ("_"), open in doc.
    QString makeDocument(LarkDocument &doc)
    {
        const QString path = m_dir.filePath(QStringLiteral("doc%1.lkb").arg(++m_serial));
        if (!doc.createNew(path, QStringLiteral("en")))
            return QString();
        const LarkGid a = doc.insertItem(0, LarkDocument::InsertPlace::After, QStringLiteral("a"));
        doc.insertItem(a, LarkDocument::InsertPlace::FirstChild, QStringLiteral("b"));
        m_lastTop = doc.insertItem(a, LarkDocument::InsertPlace::After, QStringLiteral("c"));
        return path;
    }

    // What a fresh open of the file shows.
    static QString reopenedTree(const QString &path)
    {
        LarkDocument again;
        return again.open(path) ? tree(again.model) : QStringLiteral("<cannot open>");
    }

private slots:
    void failingImporterLeavesNoTrace();
    void emptyImportReportsZero();
    void newItemsAndValuesAreStored();
    void appendsAfterTheLastTopLevelItem();
    void keepsTheKeysOfListRowsThatStay();
    void failedWriteStoresNothing();
    void undoRemovesTheWholeImport();
    void noOpenFile();
};

void TestModelImport::failingImporterLeavesNoTrace()
{
    LarkDocument doc;
    const QString path = makeDocument(doc);
    QVERIFY(!path.isEmpty());
    const QString before = dumpTables(doc.db.connection());
    const LarkGid nextGid = doc.model.nextGid;
    const quint64 serial = doc.changeSerial();
    const int result = runModelImport(&doc, [](LarkModel &m) {
        LarkGid last = m.appendTopLevelItem(QStringLiteral("n1"), 1);
        for (int i = 2; i <= 5; ++i)
            last = m.createSiblingItem(last, QStringLiteral("n%1").arg(i));
        m.createSubFolder(m.rootFolderGid, QStringLiteral("New"), LarkFolder::Text);
        return -1;
    });
    QCOMPARE(result, -1);
    QCOMPARE(tree(doc.model), QStringLiteral("_ a(b) c"));
    QCOMPARE(doc.model.nextGid, nextGid);
    QVERIFY(!doc.model.findFolderByName(QStringLiteral("New")));
    QCOMPARE(doc.changeSerial(), serial);
    QCOMPARE(dumpTables(doc.db.connection()), before);
}

void TestModelImport::emptyImportReportsZero()
{
    LarkDocument doc;
    const QString path = makeDocument(doc);
    const QString before = dumpTables(doc.db.connection());
    QCOMPARE(runModelImport(&doc, [](LarkModel &) { return 0; }), 0);
    QCOMPARE(dumpTables(doc.db.connection()), before);
    QCOMPARE(reopenedTree(path), QStringLiteral("_ a(b) c"));
}

void TestModelImport::newItemsAndValuesAreStored()
{
    LarkDocument doc;
    const QString path = makeDocument(doc);
    const LarkGid text = firstUserTextFolder(doc.model);
    const LarkGid number = folderOfType(doc.model, LarkFolder::Number);
    const LarkGid date = folderOfType(doc.model, LarkFolder::Date);
    QVERIFY(text && number && date);
    FolderValueDetails details;
    details.start_time = 9 * 60;
    details.end_time = 10 * 60;
    details.advance_warning = 2;
    LarkGid made = 0, folder = 0;
    const qint64 itemRows = scalar(doc.db.connection(), "SELECT count(*) FROM items");
    const int result = runModelImport(&doc, [&](LarkModel &m) {
        made = m.appendTopLevelItem(QStringLiteral("new"), 1);
        m.setFolderValue(made, text, QStringLiteral("words"));
        m.setFolderValue(made, number, QStringLiteral("42"));
        m.setFolderValue(made, date, QStringLiteral("2024-03-05"));
        m.setFolderValueDetails(made, date, details);
        folder = m.createSubFolder(m.rootFolderGid, QStringLiteral("Imported"), LarkFolder::Text);
        const LarkGid child = m.createChildItem(made, QStringLiteral("kid"));
        m.setFolderValue(child, folder, QStringLiteral("in the new folder"));
        return 2;
    });
    QCOMPARE(result, 2);
    sqlite3 *db = doc.db.connection();
    QCOMPARE(scalar(db, "SELECT count(*) FROM items"), itemRows + 2);
    QCOMPARE(scalar(db, "SELECT count(*) FROM item_folder_values WHERE item_gid=" + QByteArray::number(made)), 3);
    QCOMPARE(scalar(db, "SELECT start_time FROM item_folder_values WHERE item_gid=" + QByteArray::number(made)
                            + " AND folder_gid=" + QByteArray::number(date)),
             9 * 60);
    QCOMPARE(scalar(db, "SELECT advance_warning FROM item_folder_values WHERE item_gid=" + QByteArray::number(made)
                            + " AND folder_gid=" + QByteArray::number(date)),
             2);

    // A fresh open reads back what the model holds.
    LarkDocument again;
    QVERIFY(again.open(path));
    QCOMPARE(tree(again.model), QStringLiteral("_ a(b) c new(kid)"));
    QCOMPARE(again.model.folderValue(made, text).toString(), QStringLiteral("words"));
    QCOMPARE(again.model.folderValueDetails(made, date), details);
    const LarkFolder *stored = again.model.folder(folder);
    QVERIFY(stored);
    QCOMPARE(stored->name, QStringLiteral("Imported"));
    QCOMPARE(stored->par, doc.model.rootFolderGid);
    QCOMPARE(again.model.folderItems(folder), doc.model.folderItems(folder));
    QCOMPARE(again.model.nextGid, doc.model.nextGid);
}

void TestModelImport::appendsAfterTheLastTopLevelItem()
{
    LarkDocument doc;
    const QString path = makeDocument(doc);
    const LarkGid c = m_lastTop;
    QVERIFY(c);
    LarkGid first = 0;
    QCOMPARE(runModelImport(&doc,
                            [&](LarkModel &m) {
                                first = m.appendTopLevelItem(QStringLiteral("x"), 1);
                                m.createSiblingItem(first, QStringLiteral("y"));
                                return 2;
                            }),
             2);
    sqlite3 *db = doc.db.connection();
    QCOMPARE(LarkGid(scalar(db, "SELECT sis FROM items WHERE gid=" + QByteArray::number(c))), first);
    QCOMPARE(LarkGid(scalar(db, "SELECT nex FROM items WHERE gid=" + QByteArray::number(c))), first);
    QCOMPARE(reopenedTree(path), QStringLiteral("_ a(b) c x y"));
}

// Rows of the folder item lists that stay keep their keys; only the new
// items' rows are written.
void TestModelImport::keepsTheKeysOfListRowsThatStay()
{
    LarkDocument doc;
    const QString path = makeDocument(doc);
    const LarkGid text = firstUserTextFolder(doc.model);
    const LarkGid a = doc.model.firstItemGid;
    QVERIFY(doc.setFolderValueText(a, text, QStringLiteral("kept")));
    sqlite3 *db = doc.db.connection();
    const QString rowsBefore = dumpTables(db).section(QStringLiteral("folder_items:"), 1).section('\n', 0, 0);
    LarkGid made = 0;
    QCOMPARE(runModelImport(&doc,
                            [&](LarkModel &m) {
                                made = m.appendTopLevelItem(QStringLiteral("n"), 1);
                                m.setFolderValue(made, text, QStringLiteral("new"));
                                return 1;
                            }),
             1);
    const QString rowsAfter = dumpTables(db).section(QStringLiteral("folder_items:"), 1).section('\n', 0, 0);
    QVERIFY2(rowsAfter.startsWith(rowsBefore), qPrintable(rowsBefore + " / " + rowsAfter));
    QCOMPARE(scalar(db, "SELECT count(*) FROM folder_items WHERE item_gid=" + QByteArray::number(made)), 1);
    LarkDocument again;
    QVERIFY(again.open(path));
    QCOMPARE(again.model.folderItems(text), doc.model.folderItems(text));
}

void TestModelImport::failedWriteStoresNothing()
{
    LarkDocument doc;
    const QString path = makeDocument(doc);
    sqlite3 *db = doc.db.connection();
    const QString before = dumpTables(db);
    QCOMPARE(sqlite3_exec(db,
                          "CREATE TEMP TRIGGER refuse BEFORE INSERT ON items WHEN NEW.text = 'third' "
                          "BEGIN SELECT RAISE(ABORT, 'no'); END",
                          nullptr, nullptr, nullptr),
             SQLITE_OK);
    const int result = runModelImport(&doc, [](LarkModel &m) {
        LarkGid g = m.appendTopLevelItem(QStringLiteral("first"), 1);
        g = m.createSiblingItem(g, QStringLiteral("second"));
        m.createSiblingItem(g, QStringLiteral("third"));
        m.createSubFolder(m.rootFolderGid, QStringLiteral("New"), LarkFolder::Text);
        return 3;
    });
    QCOMPARE(result, -2);
    QCOMPARE(tree(doc.model), QStringLiteral("_ a(b) c"));
    QVERIFY(!doc.model.findFolderByName(QStringLiteral("New")));
    QCOMPARE(dumpTables(db), before);
    // The document goes on working: the next import holds.
    QCOMPARE(runModelImport(&doc, [](LarkModel &m) { return m.appendTopLevelItem(QStringLiteral("ok"), 1) ? 1 : -1; }),
             1);
    QCOMPARE(reopenedTree(path), QStringLiteral("_ a(b) c ok"));
}

void TestModelImport::undoRemovesTheWholeImport()
{
    LarkDocument doc;
    const QString path = makeDocument(doc);
    QCOMPARE(runModelImport(&doc,
                            [](LarkModel &m) {
                                const LarkGid folder =
                                    m.createSubFolder(m.rootFolderGid, QStringLiteral("Imported"), LarkFolder::Text);
                                LarkGid g = m.appendTopLevelItem(QStringLiteral("p"), 1);
                                m.setFolderValue(g, folder, QStringLiteral("v"));
                                g = m.createChildItem(g, QStringLiteral("q"));
                                m.createSiblingItem(g, QStringLiteral("r"));
                                return 3;
                            }),
             3);
    QCOMPARE(reopenedTree(path), QStringLiteral("_ a(b) c p(q r)"));
    QVERIFY(doc.performUndo());
    QCOMPARE(tree(doc.model), QStringLiteral("_ a(b) c"));
    QVERIFY(!doc.model.findFolderByName(QStringLiteral("Imported")));
    LarkDocument again;
    QVERIFY(again.open(path));
    QCOMPARE(tree(again.model), QStringLiteral("_ a(b) c"));
    QVERIFY(!again.model.findFolderByName(QStringLiteral("Imported")));
}

void TestModelImport::noOpenFile()
{
    bool called = false;
    LarkDocument closed;
    QCOMPARE(runModelImport(&closed,
                            [&](LarkModel &) {
                                called = true;
                                return 0;
                            }),
             -2);
    QCOMPARE(runModelImport(nullptr, [&](LarkModel &) {
                 called = true;
                 return 0;
             }),
             -2);
    QVERIFY(!called);
}

QTEST_GUILESS_MAIN(TestModelImport)
#include "tst_modelimport.moc"
