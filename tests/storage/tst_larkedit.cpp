/*
 * Runs LarkEdit against a small document on disk and checks that an edit is all or nothing. After
 * a commit the file, the model, the change record and the undo state must agree; after a failed or
 * abandoned edit they must stand as before. init() builds a new document with a known tree for
 * each run, and the tests keep copies of the model and dumps of the tables to compare with
 * afterwards. Several edits sit in a block of their own, because leaving the scope without a
 * commit is what rolls them back.
 */
#include "documentfixture.h"

#include "model/larkchange.h"
#include "storage/datevalue.h"
#include "storage/larkdocument.h"
#include "storage/larkdocumentaccess.h"
#include "storage/larkedit.h"

#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <memory>
#include <stdexcept>

using namespace fixture;

namespace {

// Folders of every new document.
constexpr LarkGid kDateFolder = 11;
// Holds free text such as "blue" or "green"; setCheckMark() refuses it, which
// refusalsKeepTheEditUsable() relies on.
constexpr LarkGid kTextFolder = 22;
// Its values are check marks, and a set one is stored in item_folder_values as the text 'true'.
constexpr LarkGid kCheckFolder = 34;

// A QSet has no fixed order, so two equal sets may list their gids differently. Sorted lists
// compare by content, and a failing QCOMPARE can point at the first index that differs.
QList<LarkGid> sortedLarkEdit(const QSet<LarkGid> &set)
{
    QList<LarkGid> list(set.cbegin(), set.cend());
    std::sort(list.begin(), list.end());
    return list;
}

// The file's content tables, to tell "as it was" from anything else.
QStringList contentTables(LarkDocument &doc)
{
    // Two results can be compared directly because the tables come in the same order each time. No
    // table of the folders themselves is listed, so recordIsTheDifference() compares folders
    // through the models instead.
    QStringList all;
    for (const char *table : {"items", "item_folder_values", "folder_items", "tli_items", "format_runs",
                              "attachments", "item_dependencies"})
        all << dump(doc, QString::fromLatin1(table));
    return all;
}

// Travels through the test data as a plain int and is cast back in perform(). A new value needs a
// case in perform() and a row in addOperations(); without the case perform() returns false and the
// test fails.
enum Operation { LarkEditText, Flag, Value, LarkEditClear, Insert, LarkEditMove, LarkEditIndent, LarkEditOutdent, LarkEditDelete, LarkEditJoin, LarkEditSplit, LarkEditDating, Link, Folder };

} // namespace

class TestLarkEdit : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    // Declared after m_dir, so it is destroyed first and the document is gone before the folder
    // that holds its file is removed.
    std::unique_ptr<LarkDocument> m_doc;
    // Goes up with each init() and is not reset, so each run gets a file name of its own in the
    // shared folder: edit1.lkb, edit2.lkb and so on.
    int m_files = 0;
    // A, A1, A2 under A, B, C
    LarkGid a = 0, a1 = 0, a2 = 0, b = 0, c = 0;

    // Returns true only if each call of the chosen operation succeeded; where two calls are joined
    // by &&, the second is skipped once the first fails. It does not commit, which is left to the
    // caller.
    bool perform(LarkEdit &edit, int operation)
    {
        switch (Operation(operation)) {
        case LarkEditText:
            return edit.setItemText(b, QStringLiteral("B again"));
        case Flag:
            return edit.setItemFlag(c, LarkEdit::Collapsed, true) && edit.setItemFlag(c, LarkEdit::Done, true);
        // Covers a text value and a check mark in one edit, on two items and in two folders.
        case Value:
            return edit.setFolderValue(c, kTextFolder, QStringLiteral("green"))
                   && edit.setCheckMark(a, kCheckFolder, true);
        // A2 is the one item init() gives a value, "blue", so there is something to clear.
        case LarkEditClear:
            return edit.clearFolderValue(a2, kTextFolder);
        // One insert goes between two existing siblings, A1 and A2, the other makes the first
        // child of an item that had none. insertItem() returns the new gid, and 0 stands for
        // failure.
        case Insert:
            return edit.insertItem(a1, LarkEdit::After, QStringLiteral("new")) != 0
                   && edit.insertItem(c, LarkEdit::FirstChild, QStringLiteral("kid")) != 0;
        // A has two children, so the move concerns a subtree and not a single row.
        case LarkEditMove:
            return edit.moveItem(a, c, false);
        case LarkEditIndent:
            return edit.indentItem(c);
        case LarkEditOutdent:
            return edit.outdentItem(a2);
        // Only A is named, yet A1 and A2 hang below it; the record has to match the model for them
        // as well.
        case LarkEditDelete:
            return edit.deleteItems({a});
        // The two items come from different levels: A1 is a child of A, B stands at the top.
        case LarkEditJoin:
            return edit.joinItems({a1, b});
        // The text is "A1 half", so position 2 falls right behind "A1".
        case LarkEditSplit:
            return edit.splitItem(a1, 2);
        // Dates a child and a top-level item in one call.
        case LarkEditDating:
            return edit.setItemsDate(kDateFolder, {a1, c}, QDate(2024, 7, 1), QTime(9, 0), 30, true);
        case Link:
            return edit.setLinkedItem(c, a);
        case Folder:
            return edit.createFolder(QStringLiteral("Errands"), 3) != 0;
        }
        // Reached only by a number without a case, which then fails the caller's QVERIFY.
        return false;
    }

    // The column name must stay the same as the one QFETCH reads in the test, since Qt Test
    // matches them by name at run time. The row names are what a failure report shows.
    static void addOperations()
    {
        QTest::addColumn<int>("operation");
        QTest::newRow("text") << int(LarkEditText);
        QTest::newRow("flags") << int(Flag);
        QTest::newRow("values") << int(Value);
        QTest::newRow("clear value") << int(LarkEditClear);
        QTest::newRow("inserts") << int(Insert);
        QTest::newRow("move") << int(LarkEditMove);
        QTest::newRow("indent") << int(LarkEditIndent);
        QTest::newRow("outdent") << int(LarkEditOutdent);
        QTest::newRow("delete") << int(LarkEditDelete);
        QTest::newRow("join") << int(LarkEditJoin);
        QTest::newRow("split") << int(LarkEditSplit);
        QTest::newRow("dating") << int(LarkEditDating);
        QTest::newRow("linked copy") << int(Link);
        QTest::newRow("new folder") << int(Folder);
    }

private slots:
    // Qt Test calls this before each test function and again for each data row, so no run sees the
    // changes of another. The inserts depend on their order, as each names the gid of an item made
    // before it.
    void init()
    {
        m_doc = std::make_unique<LarkDocument>();
        QVERIFY(m_doc->createNew(m_dir.filePath(QStringLiteral("edit%1.lkb").arg(++m_files)), QStringLiteral("en")));
        LarkDocument &d = *m_doc;
        a = d.insertItem(0, LarkDocument::InsertPlace::After, QStringLiteral("A"));
        a1 = d.insertItem(a, LarkDocument::InsertPlace::FirstChild, QStringLiteral("A1 half"));
        a2 = d.insertItem(a1, LarkDocument::InsertPlace::After, QStringLiteral("A2"));
        b = d.insertItem(a, LarkDocument::InsertPlace::After, QStringLiteral("B"));
        c = d.insertItem(b, LarkDocument::InsertPlace::After, QStringLiteral("C"));
        // A failed insert gives gid 0, so this one check covers all five.
        QVERIFY(a && a1 && a2 && b && c);
        QVERIFY(d.setFolderValueText(a2, kTextFolder, QStringLiteral("blue")));
    }

    void cleanup() { m_doc.reset(); }

    // The record the edit builds from what its operations touched is the
    // difference of the whole model, and the file reads back as the model.
    void recordIsTheDifference_data() { addOperations(); }
    void recordIsTheDifference()
    {
        QFETCH(int, operation);
        LarkDocument &d = *m_doc;
        // A copy, since a reference would follow the edit and the comparison below would then find
        // no difference at all.
        const LarkModel before = d.model();
        // Has to exist before the edit, because a spy records only the signals sent after it was
        // made.
        QSignalSpy changed(&d, &LarkDocument::dataChanged);
        {
            LarkEdit edit(d);
            QVERIFY(perform(edit, operation));
            QVERIFY(edit.commit());
        }
        // One announcement for the whole edit, even where perform() made two calls.
        QCOMPARE(changed.size(), 1);
        // Worked out from the two complete models, independently of what the edit noted down on
        // the way, so a change the edit forgot to record shows up as a mismatch.
        const LarkChange oracle = LarkChange::between(before, d.model());
        const LarkChange &record = d.lastChange();
        QCOMPARE(sortedLarkEdit(record.itemsWritten), sortedLarkEdit(oracle.itemsWritten));
        QCOMPARE(sortedLarkEdit(record.itemsInserted), sortedLarkEdit(oracle.itemsInserted));
        QCOMPARE(sortedLarkEdit(record.itemsRemoved), sortedLarkEdit(oracle.itemsRemoved));
        QCOMPARE(sortedLarkEdit(record.folders), sortedLarkEdit(oracle.folders));
        QCOMPARE(sortedLarkEdit(record.folderLists), sortedLarkEdit(oracle.folderLists));
        QCOMPARE(record.structureMoved, oracle.structureMoved);
        // Without this, an operation that did nothing would pass, as an empty record equals an
        // empty difference.
        QVERIFY(!record.isEmpty());

        // What the file holds now is what a fresh load makes of it.
        const QStringList written = contentTables(d);
        // Opens the same file a second time while the first document is still open. The path is
        // asked from SQLite, which returns it as UTF-8.
        LarkDocument reloaded;
        QVERIFY(reloaded.open(QString::fromUtf8(sqlite3_db_filename(LarkDocumentAccess::db(d).connection(), "main"))));
        QVERIFY(LarkChange::between(d.model(), reloaded.model()).itemsWritten.isEmpty());
        // The first dump was taken before the file was opened again, so this also fails if loading
        // itself changes rows.
        QCOMPARE(contentTables(reloaded), written);
        // Finds folders that are missing or differ in the reloaded model. A folder that exists
        // only there would slip through, which is why the counts are compared after the loop.
        for (const LarkFolder &f : std::as_const(d.model().folders)) {
            const LarkFolder *read = reloaded.model().folder(f.gid);
            QVERIFY(read);
            QCOMPARE(QList<LarkGid>({read->nex, read->prv, read->par, read->sis}),
                     QList<LarkGid>({f.nex, f.prv, f.par, f.sis}));
            QCOMPARE(read->name, f.name);
        }
        QCOMPARE(reloaded.model().folders.size(), d.model().folders.size());
        // Closed here so that the undo below runs with only the first document on the file.
        reloaded.close();

        // One undo takes the whole edit back.
        QVERIFY(d.undoAvailable);
        QVERIFY(d.performUndo());
        // This covers items whose content still differs; the next check covers items the edit
        // inserted that are still there after the undo.
        QVERIFY(LarkChange::between(before, d.model()).itemsWritten.isEmpty());
        QCOMPARE(sortedLarkEdit(LarkChange::between(before, d.model()).itemsInserted), QList<LarkGid>());
    }

    // A write the file refuses, half way through an edit of several steps,
    // leaves the file, the model, the undo and the record as they were.
    void failedWriteChangesNothing_data()
    {
        QTest::addColumn<QString>("trigger");
        QTest::addColumn<bool>("explicitFail");
        // Lets the text change through and refuses the second step. A TEMP trigger belongs to the
        // connection and is not stored in the file; RAISE(ABORT) makes the statement that fired it
        // fail.
        QTest::newRow("value refused") << QStringLiteral(
            "CREATE TEMP TRIGGER no BEFORE INSERT ON item_folder_values BEGIN SELECT RAISE(ABORT, 'no'); END")
                                       << false;
        // Here the text and the value are already written when the third step, the move, tries to
        // change nex.
        QTest::newRow("move refused") << QStringLiteral(
            "CREATE TEMP TRIGGER no BEFORE UPDATE OF nex ON items BEGIN SELECT RAISE(ABORT, 'no'); END") << false;
        // No write is refused in this row: all three steps go through and the edit is then failed
        // by hand.
        QTest::newRow("the caller fails it") << QString() << true;
    }
    void failedWriteChangesNothing()
    {
        QFETCH(QString, trigger);
        QFETCH(bool, explicitFail);
        LarkDocument &d = *m_doc;
        // Leaves an undo step (from "C!" back to "C") and a change record behind, both of which
        // the failed edit must not disturb.
        QVERIFY(d.setItemText(c, QStringLiteral("C!")));
        const LarkChange lastRecord = d.lastChange();
        const LarkModel modelBefore = d.model();
        const QStringList fileBefore = contentTables(d);
        if (!trigger.isEmpty())
            QVERIFY(exec(d, trigger));
        QSignalSpy changed(&d, &LarkDocument::dataChanged);
        {
            LarkEdit edit(d);
            // Has to succeed, so that there is a finished write to roll back. The results of the
            // next two calls are not checked, because which of them fails depends on the row.
            QVERIFY(edit.setItemText(b, QStringLiteral("B changed")));
            edit.setFolderValue(a, kTextFolder, QStringLiteral("red"));
            edit.moveItem(a, c, false);
            if (explicitFail)
                edit.fail(QStringLiteral("Not today."));
            QVERIFY(!edit.isOk());
            QVERIFY(!edit.errorText().isEmpty());
            // Nothing more happens in a failed edit.
            QCOMPARE(edit.insertItem(c, LarkEdit::After, QStringLiteral("late")), LarkGid(0));
            QVERIFY(!edit.commit());
        }
        QCOMPARE(changed.size(), 0);
        QCOMPARE(contentTables(d), fileBefore);
        QVERIFY(LarkChange::between(modelBefore, d.model()).isEmpty());
        // The refused insert above must not have used up a gid.
        QCOMPARE(d.model().nextGid, modelBefore.nextGid);
        QCOMPARE(d.lastChange(), lastRecord);
        // A savepoint left open would keep later writes inside a transaction that nobody ends.
        QCOMPARE(LarkDocumentAccess::db(d).savepointDepth(), 0);
        // The undo is still the one of the edit before.
        QVERIFY(d.performUndo());
        // "C" and not "C!" shows that the undo step was the one made before the failed edit.
        QCOMPARE(d.model().item(c)->text, QStringLiteral("C"));
    }

    // An edit left without a commit, or by an exception, rolls back.
    void abandonedEditRollsBack_data()
    {
        QTest::addColumn<bool>("throws");
        QTest::newRow("no commit") << false;
        QTest::newRow("exception") << true;
    }
    void abandonedEditRollsBack()
    {
        QFETCH(bool, throws);
        LarkDocument &d = *m_doc;
        const QStringList fileBefore = contentTables(d);
        const LarkModel modelBefore = d.model();
        bool caught = false;
        try {
            // Lives inside the try block, so its destructor runs both on a normal exit and while
            // the exception unwinds, in either case before the checks below.
            LarkEdit edit(d);
            QVERIFY(edit.deleteItems({b}));
            QVERIFY(edit.insertItem(a, LarkEdit::FirstChild, QStringLiteral("x")) != 0);
            if (throws)
                throw std::runtime_error("away");
        } catch (const std::runtime_error &) {
            caught = true;
        }
        // Makes sure that the exception row really left the block by the exception and the other
        // row did not.
        QCOMPARE(caught, throws);
        QCOMPARE(contentTables(d), fileBefore);
        QVERIFY(LarkChange::between(modelBefore, d.model()).isEmpty());
        QCOMPARE(LarkDocumentAccess::db(d).savepointDepth(), 0);
        // The document must forget the edit once it is destroyed; otherwise the next change would
        // join an object that no longer exists.
        QVERIFY(d.openEdit() == nullptr);
    }

    // An edit inside another: its failure takes back only its own changes,
    // and the whole is announced once, as one undo step.
    void nestedEdits()
    {
        LarkDocument &d = *m_doc;
        QSignalSpy changed(&d, &LarkDocument::dataChanged);
        LarkEdit outer(d);
        QVERIFY(outer.setItemText(a, QStringLiteral("A outer")));
        {
            // Created while outer is still open, and this makes it a nested edit. It ends with the
            // block, failed and without a commit.
            LarkEdit inner(d);
            QVERIFY(inner.setItemText(b, QStringLiteral("B inner")));
            inner.fail();
        }
        // B is already back in the model here, before outer is committed.
        QCOMPARE(d.model().item(b)->text, QStringLiteral("B"));
        QVERIFY(d.setItemText(c, QStringLiteral("C joined"))); // a document method joins the open edit
        QCOMPARE(changed.size(), 0);
        QVERIFY(outer.isOk());
        QVERIFY(outer.commit());
        QCOMPARE(changed.size(), 1);
        // B is missing because its change was taken back. The expected list is in sorted order, so
        // it relies on a being the smaller gid.
        QCOMPARE(sortedLarkEdit(d.lastChange().itemsWritten), (QList<LarkGid>{a, c}));
        QCOMPARE(rows(d, QStringLiteral("SELECT text FROM items WHERE gid IN (%1,%2,%3) ORDER BY gid")
                             .arg(a)
                             .arg(b)
                             .arg(c)),
                 (QStringList{QStringLiteral("'A outer'"), QStringLiteral("'B'"), QStringLiteral("'C joined'")}));
        // A was changed through outer and C through the document, yet a single undo returns both.
        QVERIFY(d.performUndo());
        QCOMPARE(d.model().item(a)->text, QStringLiteral("A"));
        QCOMPARE(d.model().item(c)->text, QStringLiteral("C"));
    }

    // What a commit does to the undo state, and that an edit that changed
    // nothing takes nothing from the user.
    void undoKinds_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<bool>("changes");
        QTest::addColumn<QString>("textAfterUndo"); // empty: no undo left
        // The new step replaces the old one: undo takes back only the change to B, so C stays at
        // "C!".
        QTest::newRow("undoable") << int(LarkEdit::Undoable) << true << QStringLiteral("C!");
        // The edit makes no step of its own, so undo still leads back to before "C!" was typed.
        QTest::newRow("keeps undo") << int(LarkEdit::KeepsUndo) << true << QStringLiteral("C");
        QTest::newRow("clears undo") << int(LarkEdit::ClearsUndo) << true << QString();
        // Sets B to the text it already has. The call and the commit succeed, but there is no
        // signal and the earlier undo step survives.
        QTest::newRow("no change keeps undo") << int(LarkEdit::Undoable) << false << QStringLiteral("C");
    }
    void undoKinds()
    {
        QFETCH(int, kind);
        QFETCH(bool, changes);
        QFETCH(QString, textAfterUndo);
        LarkDocument &d = *m_doc;
        QVERIFY(d.setItemText(c, QStringLiteral("C!")));
        QSignalSpy changed(&d, &LarkDocument::dataChanged);
        {
            LarkEdit edit(d, LarkEdit::Undo(kind));
            QVERIFY(edit.setItemText(b, changes ? QStringLiteral("B?") : QStringLiteral("B")));
            QVERIFY(edit.commit());
        }
        QCOMPARE(changed.size(), changes ? 1 : 0);
        if (textAfterUndo.isEmpty()) {
            QVERIFY(!d.undoAvailable);
            return;
        }
        QVERIFY(d.performUndo());
        QCOMPARE(d.model().item(c)->text, textAfterUndo);
    }

    // A keystroke's commit writes the row it changed and nothing else.
    void keystrokeWritesOneRow()
    {
        LarkDocument &d = *m_doc;
        // Counted before the edit is made, so that opening and committing it fall within the
        // measured span too.
        const int before = totalChanges(d);
        LarkEdit edit(d);
        QVERIFY(edit.setItemText(b, QStringLiteral("Bx")));
        QVERIFY(edit.commit());
        QCOMPARE(totalChanges(d) - before, 1);
    }

    // Linked copies take the new text of their source in the same edit, and
    // the folder rules file the item whose text changed; one undo takes all
    // of it back. A copy that cannot be written fails the whole edit.
    void rulesOfEveryEdit_data()
    {
        QTest::addColumn<bool>("copyRefused");
        QTest::newRow("written") << false;
        QTest::newRow("copy refused") << true;
    }
    void rulesOfEveryEdit()
    {
        QFETCH(bool, copyRefused);
        LarkDocument &d = *m_doc;
        {
            // The link gets an edit of its own, so the text change below starts with the link
            // already in place. Linking alone leaves the text of C at "C".
            LarkEdit edit(d, LarkEdit::UndoableWithFolders);
            QVERIFY(edit.setLinkedItem(c, a));
            QVERIFY(edit.commit());
        }
        LarkRule rule;
        rule.folderGid = kCheckFolder;
        rule.name = QStringLiteral("urgent");
        rule.script = QStringLiteral("urgent");
        rule.triggerType = LarkRule::AutoAssign;
        rule.enabled = true;
        // Goes straight into the model and not through an edit, so it makes no undo step and sends
        // no change through commit().
        LarkDocumentAccess::model(d).folderRules.append(rule);
        const QStringList fileBefore = contentTables(d);
        // Refuses only the write to C. The change to A, the one the test asks for, goes through,
        // so the failure comes from the copy alone.
        if (copyRefused)
            QVERIFY(exec(d, QStringLiteral("CREATE TEMP TRIGGER no BEFORE UPDATE OF text ON items WHEN NEW.gid=%1 "
                                           "BEGIN SELECT RAISE(ABORT, 'no'); END")
                                .arg(c)));
        LarkEdit edit(d);
        QVERIFY(edit.setItemText(a, QStringLiteral("urgent: call")));
        // In both rows setItemText() is expected to succeed, so the refused copy must show in the
        // result of the commit.
        QCOMPARE(edit.commit(), !copyRefused);
        if (copyRefused) {
            QCOMPARE(contentTables(d), fileBefore);
            QCOMPARE(d.model().item(a)->text, QStringLiteral("A"));
            QCOMPARE(d.model().item(c)->text, QStringLiteral("C"));
            return;
        }
        QCOMPARE(d.model().item(c)->text, QStringLiteral("urgent: call"));
        QVERIFY(LarkModel::isTrueValue(d.model().folderValue(a, kCheckFolder)));
        QCOMPARE(rows(d, QStringLiteral("SELECT text FROM items WHERE gid=%1").arg(c)),
                 QStringList{QStringLiteral("'urgent: call'")});
        QCOMPARE(rows(d, QStringLiteral("SELECT value FROM item_folder_values WHERE item_gid=%1 AND folder_gid=%2")
                             .arg(a)
                             .arg(kCheckFolder)),
                 QStringList{QStringLiteral("'true'")});
        // C counts as written although no call in this edit named it.
        QVERIFY(d.lastChange().itemsWritten.contains(c));
        QVERIFY(d.performUndo());
        QCOMPARE(d.model().item(c)->text, QStringLiteral("C"));
        QVERIFY(d.model().folderValue(a, kCheckFolder).isNull());
    }

    // Refusals change nothing and leave the edit usable.
    void refusalsKeepTheEditUsable()
    {
        LarkDocument &d = *m_doc;
        LarkEdit edit(d);
        // A refusal is a false return for a request that makes no sense, unlike a write the file
        // refuses, which fails the edit for good. The four calls below must leave isOk() true.
        QVERIFY(!edit.moveItem(a, a1, false)); // into its own subtree
        QVERIFY(!edit.setCheckMark(b, kTextFolder, true)); // not a check-mark folder
        QVERIFY(!edit.joinItems({b}));
        QVERIFY(!edit.deleteItems({999999}));
        QVERIFY(edit.isOk());
        QVERIFY(edit.change().isEmpty());
        QVERIFY(edit.setItemText(b, QStringLiteral("B!")));
        QVERIFY(edit.commit());
        QCOMPARE(d.model().item(b)->text, QStringLiteral("B!"));
    }
};

// Supplies main() with a QCoreApplication, so the tests need no display. The moc output is
// included afterwards because the Q_OBJECT class is defined in this source file and not in a
// header.
QTEST_GUILESS_MAIN(TestLarkEdit)
#include "tst_larkedit.moc"
