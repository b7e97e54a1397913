// The import pipeline on a real document file: everything a fragment brings is
// stored, or nothing is; what the file holds afterwards is what the model
// holds; and one undo takes the import back.

#include "interchange/modelimport.h"
#include "model/larkfolder.h"
#include "outlinefiles.h"
#include "storage/larkdocument.h"
#include "storage/larkdocumentaccess.h"

#include <QFile>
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
    // This lists the tables of the main database only, so temporary objects of the connection do
    // not show in a dump.
    sqlite3_prepare_v2(db, "SELECT name FROM sqlite_master WHERE type='table' ORDER BY name", -1, &s, nullptr);
    while (sqlite3_step(s) == SQLITE_ROW)
        tables << QString::fromUtf8(reinterpret_cast<const char *>(sqlite3_column_text(s, 0)));
    sqlite3_finalize(s);
    QString out;
    for (const QString &table : std::as_const(tables)) {
        const QByteArray sql = "SELECT * FROM \"" + table.toUtf8() + "\" ORDER BY 1, 2";
        // Ordering by column 2 is an error for a table with a single column. The statement then
        // fails to prepare and the table is read again without an order.
        if (sqlite3_prepare_v2(db, sql.constData(), -1, &s, nullptr) != SQLITE_OK) {
            sqlite3_finalize(s);
            sqlite3_prepare_v2(db, ("SELECT * FROM \"" + table.toUtf8() + "\"").constData(), -1, &s, nullptr);
        }
        // Each table takes one line: its name and a colon, a bar after every cell, a semicolon
        // after every row. keepsTheKeysOfListRowsThatStay() cuts a single table out of the dump by
        // this shape.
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

// Gives the first column of the first row as an integer, or -1 when there is no row or the
// statement does not prepare. A mistyped query therefore fails a comparison with a count instead
// of passing as 0.
qint64 scalar(sqlite3 *db, const QByteArray &sql)
{
    sqlite3_stmt *s = nullptr;
    sqlite3_prepare_v2(db, sql.constData(), -1, &s, nullptr);
    const qint64 v = sqlite3_step(s) == SQLITE_ROW ? sqlite3_column_int64(s, 0) : -1;
    sqlite3_finalize(s);
    return v;
}

// Takes the lowest gid that fits, so the answer does not depend on the order in which the folders
// are stored. It is 0 when there is none, which callers check before they use it.
LarkGid firstUserTextFolder(const LarkModel &m)
{
    LarkGid found = 0;
    for (auto it = m.folders.cbegin(); it != m.folders.cend(); ++it)
        if (it->type == LarkFolder::Text && !it->system && (found == 0 || it.key() < found))
            found = it.key();
    return found;
}

// Items come as a flat list and the level gives the nesting: an item of level 1 goes under the
// nearest item of level 0 before it. Thus p at 0, q at 1 and r at 1 become p(q r).
LarkFragmentItem fragmentItem(const QString &text, int level = 0)
{
    LarkFragmentItem item;
    item.text = text;
    item.level = level;
    return item;
}

// A value names its folder in one of two ways: by the gid of a folder the document has, or with
// folder 0 and newFolder as an index into the fragment's own folders, which have no gid before the
// import. The default of -1 means no new folder.
LarkFragmentValue fragmentValue(LarkGid folder, const QString &text, int newFolder = -1)
{
    LarkFragmentValue value;
    value.folder = folder;
    value.newFolder = newFolder;
    value.text = text;
    return value;
}

// Unlike firstUserTextFolder() this accepts system folders as well. It too picks the lowest gid
// and gives 0 when no folder has the type.
LarkGid folderOfType(const LarkModel &m, quint8 type)
{
    LarkGid found = 0;
    for (auto it = m.folders.cbegin(); it != m.folders.cend(); ++it)
        if (it->type == type && (found == 0 || it.key() < found))
            found = it.key();
    return found;
}

} // namespace

// Qt Test runs the private slots as tests, so the helpers are kept out of that section. All tests
// share one object and thus one temporary directory, which goes away with its files when the
// object does.
class TestModelImport : public QObject
{
    Q_OBJECT
    QTemporaryDir m_dir;
    // Raised before each use, so every document gets a file name of its own in the shared
    // directory.
    int m_serial = 0;

    // The gid of "c" in the document made last. Imported items go after it, so the tests reach the
    // first of them through its sis. It is only meaningful after makeDocument() has succeeded.
    LarkGid m_lastTop = 0;

    // A new document holding "a(b) c" after the empty item a new document
    // starts with ("_"), open in doc.
    QString makeDocument(LarkDocument &doc)
    {
        const QString path = m_dir.filePath(QStringLiteral("doc%1.lkb").arg(++m_serial));
        // The empty path returned here is how a test sees that there is no document to work on.
        if (!doc.createNew(path, QStringLiteral("en")))
            return QString();
        // The gid of "a" anchors the next two inserts. "b" goes inside it and "c" after it, which
        // gives the tree "_ a(b) c" that the tests compare with.
        const LarkGid a = doc.insertItem(0, LarkDocument::InsertPlace::After, QStringLiteral("a"));
        doc.insertItem(a, LarkDocument::InsertPlace::FirstChild, QStringLiteral("b"));
        m_lastTop = doc.insertItem(a, LarkDocument::InsertPlace::After, QStringLiteral("c"));
        return path;
    }

    // What a fresh open of the file shows.
    static QString reopenedTree(const QString &path)
    {
        // A second document reads the file while the first is still open, so it shows what has
        // really been stored and not what the first one holds in memory. The text for a failed
        // open matches no expected tree, so the comparison fails visibly.
        LarkDocument again;
        return again.open(path) ? tree(again.model()) : QStringLiteral("<cannot open>");
    }

private slots:
    void failingReaderLeavesNoTrace();
    void emptyImportReportsZero();
    void newItemsAndValuesAreStored();
    void appendsAfterTheLastTopLevelItem();
    void keepsTheKeysOfListRowsThatStay();
    void failedWriteStoresNothing();
    void undoRemovesTheWholeImport();
    void noOpenFile();
};

void TestModelImport::failingReaderLeavesNoTrace()
{
    LarkDocument doc;
    const QString path = makeDocument(doc);
    QVERIFY(!path.isEmpty());
    // The state is recorded in three ways: the rows of the file, the next gid and the change
    // serial. Equal rows alone would not show that an import had used up gids or counted as a
    // change.
    const QString before = dumpTables(LarkDocumentAccess::db(doc).connection());
    const LarkGid nextGid = doc.model().nextGid;
    const quint64 serial = doc.changeSerial();
    // A file the reader refuses gives no fragment, and nothing is imported.
    const QString broken = m_dir.filePath(QStringLiteral("broken.opml"));
    {
        // The inner block ends the life of the QFile, which writes out and closes the file before
        // the reader opens it.
        QFile file(broken);
        QVERIFY(file.open(QIODevice::WriteOnly));
        // The outline n1 is never closed, so the XML breaks at </body>, after both outlines have
        // been seen. The reader must still hand back an empty fragment and not the part it had
        // read.
        file.write("<opml><body><outline text=\"n1\"><outline text=\"n2\"></body>");
    }
    LarkFragment fragment;
    QCOMPARE(readOpmlFragment(broken, &fragment), -1);
    QVERIFY(fragment.isEmpty());
    // An empty fragment is no error: the result is 0 items, in contrast to the -2 of an import
    // that could not be stored.
    QCOMPARE(importFragment(&doc, fragment), 0);
    QCOMPARE(tree(doc.model()), QStringLiteral("_ a(b) c"));
    QCOMPARE(doc.model().nextGid, nextGid);
    QVERIFY(!doc.model().findFolderByName(QStringLiteral("New")));
    QCOMPARE(doc.changeSerial(), serial);
    QCOMPARE(dumpTables(LarkDocumentAccess::db(doc).connection()), before);
}

void TestModelImport::emptyImportReportsZero()
{
    LarkDocument doc;
    const QString path = makeDocument(doc);
    const QString before = dumpTables(LarkDocumentAccess::db(doc).connection());
    QCOMPARE(importFragment(&doc, LarkFragment()), 0);
    QCOMPARE(dumpTables(LarkDocumentAccess::db(doc).connection()), before);
    QCOMPARE(reopenedTree(path), QStringLiteral("_ a(b) c"));
}

void TestModelImport::newItemsAndValuesAreStored()
{
    LarkDocument doc;
    const QString path = makeDocument(doc);
    const LarkGid text = firstUserTextFolder(doc.model());
    const LarkGid number = folderOfType(doc.model(), LarkFolder::Number);
    const LarkGid date = folderOfType(doc.model(), LarkFolder::Date);
    QVERIFY(text && number && date);
    // Times of day are counted in minutes, so 9 * 60 = 540 is what the start_time column has to
    // hold further down.
    FolderValueDetails details;
    details.start_time = 9 * 60;
    details.end_time = 10 * 60;
    details.advance_warning = 2;
    LarkFragment fragment;
    fragment.folders.append(LarkFragmentFolder{QStringLiteral("Imported"), LarkFolder::Text});
    LarkFragmentItem parent = fragmentItem(QStringLiteral("new"));
    parent.values << fragmentValue(text, QStringLiteral("words")) << fragmentValue(number, QStringLiteral("42"))
                  << fragmentValue(date, QStringLiteral("2024-03-05"));
    // last() is the date value only because that one was appended last; another value added after
    // it would receive the details instead.
    parent.values.last().hasDetails = true;
    parent.values.last().details = details;
    LarkFragmentItem child = fragmentItem(QStringLiteral("kid"), 1);
    // Folder 0 with newFolder 0 points to "Imported", the first entry of fragment.folders.
    child.values << fragmentValue(0, QStringLiteral("in the new folder"), 0);
    fragment.items << parent << child;
    // Counted before the import because the document already has rows of its own; only the
    // difference of two is checked.
    const qint64 itemRows = scalar(LarkDocumentAccess::db(doc).connection(), "SELECT count(*) FROM items");
    QList<LarkGid> folders;
    // The result counts items, parent and child alike, and leaves the new folder out. The gids of
    // created folders come back through the last argument.
    const int result = importFragment(&doc, fragment, &folders);
    QCOMPARE(result, 2);
    QCOMPARE(folders.size(), 1);
    const LarkGid folder = folders.first();
    const LarkGid made = doc.model().item(m_lastTop)->sis;
    sqlite3 *db = LarkDocumentAccess::db(doc).connection();
    QCOMPARE(scalar(db, "SELECT count(*) FROM items"), itemRows + 2);
    // Three is the text, the number and the date of the parent. The value in the new folder
    // belongs to the child and is stored under another gid.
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
    QCOMPARE(tree(again.model()), QStringLiteral("_ a(b) c new(kid)"));
    QCOMPARE(again.model().folderValue(made, text).toString(), QStringLiteral("words"));
    QCOMPARE(again.model().folderValueDetails(made, date), details);
    const LarkFolder *stored = again.model().folder(folder);
    QVERIFY(stored);
    QCOMPARE(stored->name, QStringLiteral("Imported"));
    QCOMPARE(stored->par, doc.model().rootFolderGid);
    QCOMPARE(again.model().folderItems(folder), doc.model().folderItems(folder));
    // The next gid has to be stored along with the items; a reopened document with an older one
    // would hand out gids that are already taken.
    QCOMPARE(again.model().nextGid, doc.model().nextGid);
}

void TestModelImport::appendsAfterTheLastTopLevelItem()
{
    LarkDocument doc;
    const QString path = makeDocument(doc);
    const LarkGid c = m_lastTop;
    QVERIFY(c);
    LarkFragment fragment;
    fragment.items << fragmentItem(QStringLiteral("x")) << fragmentItem(QStringLiteral("y"));
    QCOMPARE(importFragment(&doc, fragment), 2);
    // The row of "c" was there before the import and has to be rewritten with it. The checks below
    // read both of its links, sis and nex, from the file, and each must name "x".
    const LarkGid first = doc.model().item(c)->sis;
    QCOMPARE(doc.model().item(first)->text, QStringLiteral("x"));
    sqlite3 *db = LarkDocumentAccess::db(doc).connection();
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
    const LarkGid text = firstUserTextFolder(doc.model());
    const LarkGid a = doc.model().firstItemGid;
    QVERIFY(doc.setFolderValueText(a, text, QStringLiteral("kept")));
    sqlite3 *db = LarkDocumentAccess::db(doc).connection();
    // The first section() drops everything up to the table's name and the second stops at the line
    // end, which leaves just the rows of folder_items.
    const QString rowsBefore = dumpTables(db).section(QStringLiteral("folder_items:"), 1).section('\n', 0, 0);
    LarkFragment fragment;
    fragment.items << fragmentItem(QStringLiteral("n"));
    fragment.items.first().values << fragmentValue(text, QStringLiteral("new"));
    QCOMPARE(importFragment(&doc, fragment), 1);
    const LarkGid made = doc.model().item(m_lastTop)->sis;
    const QString rowsAfter = dumpTables(db).section(QStringLiteral("folder_items:"), 1).section('\n', 0, 0);
    // The dump is sorted by its first columns, so old rows that keep their keys, followed by the
    // new one, leave the earlier text as a prefix. Writing the whole list anew under fresh keys
    // would break this.
    QVERIFY2(rowsAfter.startsWith(rowsBefore), qPrintable(rowsBefore + " / " + rowsAfter));
    QCOMPARE(scalar(db, "SELECT count(*) FROM folder_items WHERE item_gid=" + QByteArray::number(made)), 1);
    LarkDocument again;
    QVERIFY(again.open(path));
    QCOMPARE(again.model().folderItems(text), doc.model().folderItems(text));
}

void TestModelImport::failedWriteStoresNothing()
{
    LarkDocument doc;
    const QString path = makeDocument(doc);
    sqlite3 *db = LarkDocumentAccess::db(doc).connection();
    const QString before = dumpTables(db);
    // The trigger refuses one row by its text, so other rows of the same import may already be
    // written when the error comes. RAISE(ABORT) undoes only the failing statement; taking back
    // the rest is left to the import. Being temporary, the trigger does not appear in the dump
    // compared below.
    QCOMPARE(sqlite3_exec(db,
                          "CREATE TEMP TRIGGER refuse BEFORE INSERT ON items WHEN NEW.text = 'third' "
                          "BEGIN SELECT RAISE(ABORT, 'no'); END",
                          nullptr, nullptr, nullptr),
             SQLITE_OK);
    LarkFragment fragment;
    fragment.folders.append(LarkFragmentFolder{QStringLiteral("New"), LarkFolder::Text});
    fragment.items << fragmentItem(QStringLiteral("first")) << fragmentItem(QStringLiteral("second"))
                   << fragmentItem(QStringLiteral("third"));
    const int result = importFragment(&doc, fragment);
    QCOMPARE(result, -2);
    // The model must be taken back as well as the file, or the two would no longer agree.
    QCOMPARE(tree(doc.model()), QStringLiteral("_ a(b) c"));
    QVERIFY(!doc.model().findFolderByName(QStringLiteral("New")));
    QCOMPARE(dumpTables(db), before);
    // The document goes on working: the next import holds.
    LarkFragment ok;
    // The trigger is still in place and lets this text through. A transaction left open by the
    // failed import would show here, as the result is read by a fresh open.
    ok.items << fragmentItem(QStringLiteral("ok"));
    QCOMPARE(importFragment(&doc, ok), 1);
    QCOMPARE(reopenedTree(path), QStringLiteral("_ a(b) c ok"));
}

void TestModelImport::undoRemovesTheWholeImport()
{
    LarkDocument doc;
    const QString path = makeDocument(doc);
    LarkFragment fragment;
    fragment.folders.append(LarkFragmentFolder{QStringLiteral("Imported"), LarkFolder::Text});
    fragment.items << fragmentItem(QStringLiteral("p")) << fragmentItem(QStringLiteral("q"), 1)
                   << fragmentItem(QStringLiteral("r"), 1);
    fragment.items.first().values << fragmentValue(0, QStringLiteral("v"), 0);
    QCOMPARE(importFragment(&doc, fragment), 3);
    QCOMPARE(reopenedTree(path), QStringLiteral("_ a(b) c p(q r)"));
    // A single step has to remove the items, the value and the new folder together, and the file
    // opened again below must have lost them too.
    QVERIFY(doc.performUndo());
    QCOMPARE(tree(doc.model()), QStringLiteral("_ a(b) c"));
    QVERIFY(!doc.model().findFolderByName(QStringLiteral("Imported")));
    LarkDocument again;
    QVERIFY(again.open(path));
    QCOMPARE(tree(again.model()), QStringLiteral("_ a(b) c"));
    QVERIFY(!again.model().findFolderByName(QStringLiteral("Imported")));
}

void TestModelImport::noOpenFile()
{
    LarkFragment fragment;
    fragment.items << fragmentItem(QStringLiteral("x"));
    LarkDocument closed;
    // A document that was never opened and a null pointer give the same -2 as a failed write, so
    // callers have one value to test for.
    QCOMPARE(importFragment(&closed, fragment), -2);
    QCOMPARE(importFragment(nullptr, fragment), -2);
}

QTEST_GUILESS_MAIN(TestModelImport)
#include "tst_modelimport.moc"
