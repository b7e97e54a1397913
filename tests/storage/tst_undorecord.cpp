#include "documentfixture.h"

#include "storage/larkdocument.h"
#include "storage/larkdocumentaccess.h"
#include "storage/larkedit.h"

#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

using namespace fixture;

// Undo puts back only what the records of the edits since its snapshot name.
// These cases check that this comes to the same model and file as putting the
// whole snapshot back would: after an undoable edit and the housekeeping edits
// that follow it, after a refused undo, and for the redo.

namespace {

// What the file holds of the items and folders. A list row may come back on
// another number, a link as the one row of its pair, and the gid counter
// never goes back, so those are left out.
QStringList fileTables(LarkDocument &doc)
{
    QStringList all;
    for (const char *table : {"items", "item_folder_values", "tli_items", "folders"})
        all << QString::fromLatin1(table) << dump(doc, QString::fromLatin1(table));
    all << rows(doc, QStringLiteral("SELECT folder_gid,item_gid FROM folder_items ORDER BY folder_gid,item_gid"));
    all << rows(doc, QStringLiteral("SELECT DISTINCT min(item_gid,depends_on_gid),max(item_gid,depends_on_gid),"
                                    "folder_gid FROM item_dependencies ORDER BY 1,2,3"));
    return all;
}

// What two models hold differently, as the change record names it; the gid
// counter only grows, so it is left out.
bool sameModel(const LarkModel &a, const LarkModel &b)
{
    return LarkChange::between(a, b).isEmpty() && a.firstItemGid == b.firstItemGid
           && a.folderItemLists == b.folderItemLists && a.tliLists == b.tliLists && a.linkMap == b.linkMap
           && a.folders.keys() == b.folders.keys();
}

} // namespace

class TestUndoRecord : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void undoMatchesTheSnapshot_data();
    void undoMatchesTheSnapshot();
    void housekeepingBesideTheUndo_data();
    void housekeepingBesideTheUndo();
    void refusedUndoLeavesEverything();
    void snapshotPutBackFromOutsideStillUndoes();

private:
    // Items 1 (from the new document), a, b and c at the top level; a and b
    // listed in folder 39, b and c linked there, c valued in folder 4.
    void fill();

    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<LarkDocument> m_doc;
    LarkGid a = 0;
    LarkGid b = 0;
    LarkGid c = 0;
};

void TestUndoRecord::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    m_doc = std::make_unique<LarkDocument>();
    QVERIFY(m_doc->createNew(m_dir->filePath(QStringLiteral("record.lkb")), QStringLiteral("en")));
    fill();
}

void TestUndoRecord::cleanup()
{
    m_doc.reset();
    m_dir.reset();
}

void TestUndoRecord::fill()
{
    LarkEdit edit(*m_doc, LarkEdit::ClearsUndo);
    QVERIFY(LarkDocumentAccess::apply(edit, [this](LarkModel &m) {
        a = m.createSiblingItem(1, QStringLiteral("a"));
        b = m.createSiblingItem(a, QStringLiteral("b"));
        c = m.createSiblingItem(b, QStringLiteral("c"));
        m.setFolderValue(a, 39, QStringLiteral("a"));
        m.appendFolderItem(39, a);
        m.setFolderValue(b, 39, QStringLiteral("b"));
        m.appendFolderItem(39, b);
        m.addLink(39, b, c);
        m.setFolderValue(c, 4, QStringLiteral("2026-03-01"));
        return true;
    }));
    QVERIFY(edit.commit());
}

void TestUndoRecord::undoMatchesTheSnapshot_data()
{
    QTest::addColumn<QString>("edit");
    QTest::addColumn<bool>("housekeeping"); // a FollowsUndo edit follows
    QTest::newRow("remove a linked, listed item") << "remove" << false;
    QTest::newRow("remove, then housekeeping") << "remove" << true;
    QTest::newRow("link and list items") << "link" << true;
    QTest::newRow("add an item and a folder") << "folder" << false;
    QTest::newRow("written directly") << "direct" << true;
}

void TestUndoRecord::undoMatchesTheSnapshot()
{
    QFETCH(QString, edit);
    QFETCH(bool, housekeeping);
    LarkDocument &doc = *m_doc;
    const LarkModel original = doc.model();
    const QStringList originalFile = fileTables(doc);

    if (edit == "direct") {
        QVERIFY(LarkDocumentAccess::runUndoableEdit(doc, [&] {
            LarkDocumentAccess::model(doc).mutableItem(a)->text = QStringLiteral("a, typed");
            return LarkDocumentAccess::db(doc).updateItemText(a, QStringLiteral("a, typed"));
        }));
    } else {
        LarkEdit undoable(doc, edit == "folder" ? LarkEdit::UndoableWithFolders : LarkEdit::Undoable);
        QVERIFY(LarkDocumentAccess::apply(undoable, [&](LarkModel &m) {
            if (edit == "remove") {
                m.removeFolderItem(39, b);
                m.removeItemLinks(b);
                m.removeItem(b);
            } else if (edit == "link") {
                m.addLink(39, a, c);
                m.removeLink(39, b, c);
                m.setFolderValue(c, 39, QStringLiteral("c"));
                m.appendFolderItem(39, c);
            } else {
                const LarkGid folder = m.createFolder(QStringLiteral("Errands"), LarkFolder::Text);
                const LarkGid d = m.createSiblingItem(c, QStringLiteral("d"));
                m.setFolderValue(d, folder, QStringLiteral("d"));
                m.appendFolderItem(folder, d);
            }
            return true;
        }));
        QVERIFY(undoable.commit());
    }
    if (housekeeping) {
        // Not an undo step of its own: the undo takes it back with the edit.
        LarkEdit keeps(doc, LarkEdit::FollowsUndo);
        QVERIFY(LarkDocumentAccess::apply(keeps, [&](LarkModel &m) {
            m.mutableItem(1)->text = QStringLiteral("one, kept");
            return true;
        }));
        QVERIFY(keeps.commit());
    }
    const LarkModel edited = doc.model();
    const QStringList editedFile = fileTables(doc);
    QVERIFY(editedFile != originalFile);

    QSignalSpy changed(&doc, &LarkDocument::dataChanged);
    QVERIFY(doc.performUndo());
    QCOMPARE(changed.size(), 1);
    QVERIFY(sameModel(doc.model(), original));
    QCOMPARE(fileTables(doc), originalFile);
    // The record the views read names what the undo changed.
    QVERIFY(doc.lastChange() == LarkChange::between(edited, doc.model()));

    QVERIFY(doc.performUndo());
    QVERIFY(sameModel(doc.model(), edited));
    QCOMPARE(fileTables(doc), editedFile);
    QVERIFY(doc.performUndo());
    QVERIFY(sameModel(doc.model(), original));
    QCOMPARE(fileTables(doc), originalFile);
}

// A housekeeping edit after an undoable one is never taken back by that
// undo: apart from what the undo puts back, the undo leaves it as it is;
// touching the same item, it ends the undo. The same holds for the redo
// an undo leaves.
void TestUndoRecord::housekeepingBesideTheUndo_data()
{
    QTest::addColumn<bool>("sameItem");
    QTest::addColumn<bool>("afterAnUndo");
    QTest::newRow("apart") << false << false;
    QTest::newRow("on the same item") << true << false;
    QTest::newRow("apart, before a redo") << false << true;
    QTest::newRow("on the same item, before a redo") << true << true;
}

void TestUndoRecord::housekeepingBesideTheUndo()
{
    QFETCH(bool, sameItem);
    QFETCH(bool, afterAnUndo);
    LarkDocument &doc = *m_doc;
    {
        LarkEdit undoable(doc);
        QVERIFY(undoable.setItemText(a, QStringLiteral("a, typed")) && undoable.commit());
    }
    if (afterAnUndo)
        QVERIFY(doc.performUndo());
    const QString aText = doc.model().item(a)->text;
    {
        LarkEdit keeps(doc, LarkEdit::KeepsUndo);
        QVERIFY(keeps.setItemFlag(sameItem ? a : c, LarkEdit::Collapsed, true) && keeps.commit());
    }
    const QStringList housekept = fileTables(doc);
    if (sameItem) {
        QVERIFY(!doc.undoAvailable);
        QVERIFY(!doc.performUndo());
        QCOMPARE(fileTables(doc), housekept);
        return;
    }
    QVERIFY(doc.performUndo());
    QCOMPARE(doc.model().item(a)->text, afterAnUndo ? QStringLiteral("a, typed") : QStringLiteral("a"));
    QVERIFY(doc.model().item(a)->text != aText);
    QVERIFY(doc.model().item(c)->collapsed);
    QVERIFY(fileTables(doc) != housekept);
    // Only the text went back.
    {
        LarkEdit undoable(doc, LarkEdit::ClearsUndo);
        QVERIFY(undoable.setItemText(a, aText) && undoable.commit());
    }
    QCOMPARE(fileTables(doc), housekept);
}

// A refused undo leaves the model, the file and the undo itself as they
// were; the retry then does what the first would have.
void TestUndoRecord::refusedUndoLeavesEverything()
{
    LarkDocument &doc = *m_doc;
    const LarkModel original = doc.model();
    const QStringList originalFile = fileTables(doc);
    QVERIFY(doc.deleteItems({b}));
    const LarkModel edited = doc.model();
    const QStringList editedFile = fileTables(doc);

    sqlite3 *raw = LarkDocumentAccess::db(doc).connection();
    QVERIFY(exec(raw, QByteArray("CREATE TRIGGER refuse BEFORE INSERT ON items BEGIN SELECT RAISE(ABORT, 'full'); END")));
    QSignalSpy changed(&doc, &LarkDocument::dataChanged);
    QVERIFY(!doc.performUndo());
    QVERIFY(changed.isEmpty());
    QVERIFY(doc.undoAvailable);
    QVERIFY(sameModel(doc.model(), edited));
    QCOMPARE(fileTables(doc), editedFile);

    QVERIFY(exec(raw, QByteArray("DROP TRIGGER refuse")));
    QVERIFY(doc.performUndo());
    QVERIFY(sameModel(doc.model(), original));
    QCOMPARE(fileTables(doc), originalFile);
}

// A snapshot put back from a copy made earlier (as a view does when it
// drops an appointment left empty) knows nothing of the edits since; the
// undo then compares the models whole and still puts everything back.
void TestUndoRecord::snapshotPutBackFromOutsideStillUndoes()
{
    LarkDocument &doc = *m_doc;
    QVERIFY(doc.setItemText(a, QStringLiteral("a, typed")));
    const LarkUndoSnapshot kept = doc.undoSnapshot;
    QVERIFY(doc.setItemText(c, QStringLiteral("c, typed")));
    QVERIFY(doc.setItemText(b, QStringLiteral("b, typed")));
    const QStringList typedFile = fileTables(doc);
    doc.undoSnapshot = kept;
    doc.undoSnapshot.changeKnown = false;

    QVERIFY(doc.performUndo());
    QCOMPARE(doc.model().item(a)->text, QStringLiteral("a"));
    QCOMPARE(doc.model().item(b)->text, QStringLiteral("b"));
    QCOMPARE(doc.model().item(c)->text, QStringLiteral("c"));
    QVERIFY(doc.performUndo());
    QCOMPARE(doc.model().item(b)->text, QStringLiteral("b, typed"));
    QCOMPARE(doc.model().item(c)->text, QStringLiteral("c, typed"));
    QCOMPARE(fileTables(doc), typedFile);
}

QTEST_GUILESS_MAIN(TestUndoRecord)
#include "tst_undorecord.moc"
