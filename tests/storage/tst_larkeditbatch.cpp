// The edit's batch forms: many items in one call. Each is checked the way a
// user meets it: the rows of the file afterwards (read back by a new
// document), the rules of every edit, one undo that puts file and model back,
// and a write the file refuses leaving everything as it was.

#include "documentfixture.h"

#include "model/larkfolder.h"
#include "model/larkmodel.h"
#include "model/larkrule.h"
#include "storage/larkedit.h"
#include "storage/larkdocumentaccess.h"

#include <QFile>
#include <QSignalSpy>
#include <QTest>

using namespace fixture;

namespace {

// Passed through the test data as an int. Values and ValuesReplaced share one case in perform()
// and differ only in the details they attach.
enum BatchCase { DoneOn, LockedOn, MarkedOff, Contents, Values, ValuesReplaced, Clear };

// Sorts the rows within each table, so the order in which SQLite returns them does not matter. As
// the pk of a list row is dropped as well, this does not notice a folder list whose order alone
// changed; batch() and valueRowsMatchOneByOne() look at the list order in the model.
QStringList batchRows(LarkDocument &doc)
{
    QStringList all;
    for (const char *table : {"items", "item_folder_values", "folder_items", "tli_items", "format_runs"}) {
        QStringList rows;
        sqlite3_stmt *s = nullptr;
        // A table name cannot be bound as a parameter, so it is joined into the statement. It
        // comes only from the fixed list above.
        const QByteArray sql = QByteArray("SELECT * FROM ") + table;
        sqlite3_prepare_v2(LarkDocumentAccess::db(doc).connection(), sql.constData(), -1, &s, nullptr);
        while (sqlite3_step(s) == SQLITE_ROW) {
            QStringList columns;
            // A list row's pk only orders its list.
            for (int c = qstrcmp(table, "folder_items") == 0 ? 1 : 0; c < sqlite3_column_count(s); ++c)
                columns << columnText(s, c, ColumnStyle::Literal);
            rows << QString::fromLatin1(table) + QLatin1Char(':') + columns.join(QLatin1Char('|'));
        }
        // Must run for each table: a statement left open could hold its read on the file and keep
        // the connection from closing properly.
        sqlite3_finalize(s);
        rows.sort();
        all << rows;
    }
    return all;
}

// Every row of the tables a folder's values and list live in, with the list
// rows' pks or without them (they only order a list).
QStringList valueListRows(LarkDocument &doc, bool withPks = true)
{
    // Unlike batchRows() this includes the format runs of values and can keep the pks, so it can
    // tell whether two ways of writing gave exactly the same list rows.
    QStringList all;
    for (const char *table : {"item_folder_values", "folder_value_format_runs", "folder_items"}) {
        sqlite3_stmt *s = nullptr;
        const QByteArray sql = QByteArray("SELECT * FROM ") + table + " ORDER BY 1, 2, 3";
        sqlite3_prepare_v2(LarkDocumentAccess::db(doc).connection(), sql.constData(), -1, &s, nullptr);
        while (sqlite3_step(s) == SQLITE_ROW) {
            QStringList columns;
            // Starts at column 1, skipping the pk, only for folder_items and only when the caller
            // asked for no pks.
            for (int c = !withPks && qstrcmp(table, "folder_items") == 0 ? 1 : 0; c < sqlite3_column_count(s); ++c)
                columns << columnText(s, c, ColumnStyle::Literal);
            all << QString::fromLatin1(table) + QLatin1Char(':') + columns.join(QLatin1Char('|'));
        }
        sqlite3_finalize(s);
    }
    // The queries order by the first columns, pk included, so rows that differ only in their pks
    // could come out in another order. Sorting the finished strings removes that.
    all.sort();
    return all;
}

} // namespace

class TestLarkEditBatch : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    std::unique_ptr<LarkDocument> m_doc;
    // Also numbers the copied files of valueRowsMatchOneByOne(), so no two files in the folder
    // share a name.
    int m_files = 0;
    QList<LarkGid> m_items; // twelve items, the third one locked
    LarkGid m_copy = 0;     // a linked copy of the first
    LarkGid m_text = 0;     // a text folder holding a value in the first four
    LarkGid m_urgent = 0;   // a check folder whose rule files "urgent"

    // Gives the same result when run twice on one document, which sameStateIsNoChange() depends
    // on. The caller commits.
    bool perform(LarkEdit &edit, int which)
    {
        switch (BatchCase(which)) {
        case DoneOn:
            // Twenty-four gids for twelve items; the repeats must neither fail the call nor count
            // as changes.
            return edit.setItemsFlag(m_items + m_items, LarkEdit::Done, true);
        case LockedOn:
            // The third item is locked already, so eleven of the twelve change.
            return edit.setItemsFlag(m_items, LarkEdit::Locked, true);
        case MarkedOff:
            // init() marks only the items with an even index, so six rows change and six are
            // already as asked.
            return edit.setItemsFlag(m_items, LarkEdit::Marked, false);
        case Contents: {
            QList<LarkEdit::ContentChange> changes;
            // Each text contains the word the rule of m_urgent looks for. The list includes the
            // locked third item, which must be passed over without making the call fail.
            for (qsizetype i = 0; i < m_items.size(); ++i)
                changes.append({m_items.at(i), QStringLiteral("urgent %1").arg(i), {FormatRun{0, 1, QString(), 0, 1}}, {}});
            // No item has this gid. The call is still expected to return true, so an unknown item
            // is skipped and not treated as an error.
            changes.append({999999, QStringLiteral("nobody"), {}, {}});
            return edit.setItemContents(changes);
        }
        // The first four items already hold "old 0" to "old 3", so their values are replaced,
        // while the other eight enter the folder for the first time.
        case Values:
        case ValuesReplaced: {
            QList<LarkEdit::ValueChange> values;
            FolderValueDetails details;
            details.advance_warning = 3;
            for (LarkGid gid : std::as_const(m_items))
                values.append({gid, QStringLiteral("v%1").arg(gid), which == Values ? FolderValueDetails() : details,
                               {}});
            return edit.setFolderValues(m_text, values);
        }
        case Clear:
            // Only the first four items have a value here; for the other eight there is nothing to
            // clear.
            return edit.clearFolderValues(m_text, m_items);
        }
        return false;
    }

private slots:
    void init()
    {
        m_doc = std::make_unique<LarkDocument>();
        QVERIFY(m_doc->createNew(m_dir.filePath(QStringLiteral("b%1.lkb").arg(++m_files)), QStringLiteral("en")));
        // The whole setup is one edit. It creates folders and sets rules, hence the undo kind that
        // includes folders.
        LarkEdit edit(*m_doc, LarkEdit::UndoableWithFolders);
        // The test object lives through all runs, so the gids of the previous document have to go
        // first.
        m_items.clear();
        LarkGid after = 0;
        for (int i = 0; i < 12; ++i) {
            // Each item goes behind the one before, so the order of m_items is the order in the
            // document. For the first one the anchor is 0.
            after = edit.insertItem(after, LarkEdit::After, QStringLiteral("item %1").arg(i));
            m_items.append(after);
            // Marks items 0, 2, 4, 6, 8 and 10, leaving the odd ones for the check that an item
            // without a change stays out of the record.
            QVERIFY(edit.setItemFlag(after, LarkEdit::Marked, i % 2 == 0));
        }
        m_copy = edit.insertItem(after, LarkEdit::After);
        QVERIFY(edit.setLinkedItem(m_copy, m_items.first()));
        QVERIFY(edit.updateLinkedCopy(m_items.first(), m_copy));
        QVERIFY(edit.setItemFlag(m_items.at(2), LarkEdit::Locked, true));
        m_text = edit.createFolder(QStringLiteral("Notes"), LarkFolder::Text);
        m_urgent = edit.createFolder(QStringLiteral("Urgent"), LarkFolder::Check);
        // Only items 0 to 3 get a value, so a batch over all twelve meets both items that are
        // listed in the folder and items that are not.
        for (int i = 0; i < 4; ++i)
            QVERIFY(edit.setFolderValue(m_items.at(i), m_text, QStringLiteral("old %1").arg(i)));
        LarkRule rule;
        rule.name = QStringLiteral("urgent");
        rule.script = QStringLiteral("urgent");
        rule.triggerType = LarkRule::AutoAssign;
        rule.enabled = true;
        // The rule files by text, and none of the "item n" texts contains "urgent", so m_urgent is
        // filled only by what a test writes.
        QVERIFY(edit.setFolderRules(m_urgent, {rule}));
        QVERIFY(edit.commit());
        // Drops the undo step of the setup. Otherwise a test whose edit made no step of its own
        // could still undo, and would take away the whole setup.
        m_doc->clearUndoSnapshot();
    }
    void cleanup() { m_doc.reset(); }

    // Used for sameStateIsNoChange() as well, so a row added here must also hold when the same
    // call is repeated.
    void batch_data()
    {
        QTest::addColumn<int>("which");
        QTest::newRow("done on, each gid twice") << int(DoneOn);
        QTest::newRow("locked on") << int(LockedOn);
        QTest::newRow("marks off") << int(MarkedOff);
        QTest::newRow("texts with runs") << int(Contents);
        QTest::newRow("values of one folder") << int(Values);
        QTest::newRow("values with details") << int(ValuesReplaced);
        QTest::newRow("values cleared") << int(Clear);
    }
    void batch()
    {
        QFETCH(int, which);
        LarkDocument &d = *m_doc;
        const QStringList fileBefore = batchRows(d);
        const LarkModel modelBefore = d.model();
        QSignalSpy changed(&d, &LarkDocument::dataChanged);
        {
            LarkEdit edit(d);
            QVERIFY(perform(edit, which));
            QVERIFY(edit.commit());
        }
        // Twelve items, one announcement.
        QCOMPARE(changed.count(), 1);
        const LarkModel &m = d.model();
        switch (BatchCase(which)) {
        case DoneOn:
        case LockedOn:
            for (LarkGid gid : std::as_const(m_items))
                QVERIFY(which == DoneOn ? m.item(gid)->done : m.item(gid)->locked);
            break;
        case MarkedOff:
            for (LarkGid gid : std::as_const(m_items))
                QVERIFY(!m.item(gid)->marked);
            // Items that had no mark are no part of the record.
            QVERIFY(!d.lastChange().touchesItem(m_items.at(1)));
            break;
        case Contents:
            // The locked item keeps its text; the others file themselves and
            // the linked copy follows the first.
            QCOMPARE(m.item(m_items.at(2))->text, QStringLiteral("item 2"));
            // Stands for the items that do take the new text; its format run is checked next to
            // it.
            QCOMPARE(m.item(m_items.at(3))->text, QStringLiteral("urgent 3"));
            QCOMPARE(m.item(m_items.at(3))->formatRuns.size(), 1);
            QCOMPARE(m.item(m_copy)->text, QStringLiteral("urgent 0"));
            // Item 5 landed in the folder through its text alone, as no call files it there. The
            // locked third item kept "item 2", so the rule must not file it.
            QVERIFY(m.folderItems(m_urgent).contains(m_items.at(5)));
            QVERIFY(!m.folderItems(m_urgent).contains(m_items.at(2)));
            break;
        case Values:
        case ValuesReplaced:
            QCOMPARE(m.folderItems(m_text).size(), m_items.size());
            // The first item was in the list before the batch and has to stay at its head.
            QCOMPARE(m.folderItems(m_text).first(), m_items.first());
            QCOMPARE(m.folderValue(m_items.at(7), m_text).toString(), QStringLiteral("v%1").arg(m_items.at(7)));
            // Item 1 already had a value, so this shows that the details are written when a value
            // is replaced, too. Without details the field reads 0.
            QCOMPARE(m.folderValueDetails(m_items.at(1), m_text).advance_warning, which == Values ? 0 : 3);
            break;
        case Clear:
            QVERIFY(m.folderItems(m_text).isEmpty());
            QVERIFY(!m.item(m_items.first())->folderValues.contains(m_text));
            break;
        }
        const QStringList fileAfter = batchRows(d);
        // Catches a batch that changed only the model and wrote nothing.
        QVERIFY(fileAfter != fileBefore);
        {
            // Reads the file with a second document and compares it with the model in memory. The
            // block ends before the undo, so that document is gone by then.
            LarkDocument reread;
            QVERIFY(reread.open(LarkDocumentAccess::db(d).path()));
            const LarkChange differs = LarkChange::between(reread.model(), d.model());
            QVERIFY(differs.itemsWritten.isEmpty() && differs.itemsInserted.isEmpty());
        }
        QVERIFY(d.performUndo());
        QCOMPARE(batchRows(d), fileBefore);
        QVERIFY(LarkChange::between(d.model(), modelBefore).isEmpty());
        // Undoing a second time brings the edit back, so the file must equal the rows taken after
        // the commit.
        QVERIFY(d.performUndo());
        QCOMPARE(batchRows(d), fileAfter);
    }

    // The batch writes a folder's list as one statement once it is long
    // enough, and a value without runs without touching the runs table: the
    // rows, pks included, are those that the same values set one by one
    // write, and Undo takes back the same.
    void valueRowsMatchOneByOne_data()
    {
        QTest::addColumn<bool>("listedFolder");
        QTest::addColumn<int>("count");
        QTest::addColumn<bool>("withRuns");
        // The counts 1, 7 and 8 start from a folder without any list rows, so each value adds one
        // row to the list.
        QTest::newRow("new folder, one item") << false << 1 << false;
        QTest::newRow("new folder, seven items") << false << 7 << false;
        QTest::newRow("new folder, eight items") << false << 8 << false;
        QTest::newRow("new folder, twelve items with runs") << false << 12 << true;
        // Twelve values meet a folder that already lists four of the items, which leaves 12 - 4 =
        // 8 new list rows.
        QTest::newRow("listed folder, eight more") << true << 12 << false;
        QTest::newRow("listed folder, with runs") << true << 12 << true;
    }
    void valueRowsMatchOneByOne()
    {
        QFETCH(bool, listedFolder);
        QFETCH(int, count);
        QFETCH(bool, withRuns);
        // Read first, because the document is destroyed on the next line. It has to be closed
        // before the file is copied, so that both documents start from the same finished file.
        const QString path = LarkDocumentAccess::db(*m_doc).path();
        m_doc.reset();
        const QString copyPath = m_dir.filePath(QStringLiteral("one-by-one%1.lkb").arg(++m_files));
        QVERIFY(QFile::copy(path, copyPath));
        LarkDocument batch;
        LarkDocument single;
        QVERIFY(batch.open(path));
        QVERIFY(single.open(copyPath));
        const QStringList rowsBefore = valueListRows(batch);
        QCOMPARE(valueListRows(single), rowsBefore);
        LarkGid folder = m_text;
        // The folder is made in both documents. The variable keeps only the gid from the second,
        // which works because two equal files must hand out the same gid. Dropping the undo step
        // leaves the values as the only thing to undo.
        if (!listedFolder) {
            for (LarkDocument *d : {&batch, &single}) {
                LarkEdit edit(*d, LarkEdit::UndoableWithFolders);
                folder = edit.createFolder(QStringLiteral("Fresh"), LarkFolder::Text);
                QVERIFY(edit.commit());
                d->clearUndoSnapshot();
            }
        }
        FolderValueDetails details;
        details.start_time = 600;
        details.recurring_end = QStringLiteral("2026-01-01");
        QList<LarkEdit::ValueChange> values;
        // Mixes the cases by index: odd items carry details and, with runs on, every third item
        // carries a run. So item 0 has a run only, item 1 details only, item 2 neither and item 3
        // both.
        for (int i = 0; i < count; ++i) {
            const QList<FormatRun> runs =
                withRuns && i % 3 == 0 ? QList<FormatRun>{FormatRun{0, 1, QString(), 0, 1}} : QList<FormatRun>();
            values.append({m_items.at(i), QStringLiteral("value %1").arg(i), i % 2 ? details : FolderValueDetails(), runs});
        }
        {
            LarkEdit edit(batch);
            QVERIFY(edit.setFolderValues(folder, values));
            QVERIFY(edit.commit());
        }
        {
            // One edit around all the single calls, so that one undo takes them back, just as it
            // does for the batch.
            LarkEdit edit(single);
            for (const LarkEdit::ValueChange &v : std::as_const(values)) {
                // The value comes first, since the runs format a value that has to be there.
                QVERIFY(edit.setFolderValue(v.item, folder, v.value, v.details));
                if (!v.runs.isEmpty())
                    QVERIFY(edit.setFolderValueRuns(v.item, folder, v.runs));
            }
            QVERIFY(edit.commit());
        }
        const QStringList rowsAfter = valueListRows(batch);
        // Kept without pks for the check after the redo, where list rows may come back under other
        // pks.
        const QStringList redone = valueListRows(batch, false);
        QVERIFY(rowsAfter != rowsBefore);
        // The comparison includes the pks, so the batch must number its list rows exactly as the
        // single calls do.
        QCOMPARE(rowsAfter, valueListRows(single));
        QCOMPARE(batch.model().folderItems(folder), single.model().folderItems(folder));
        QVERIFY(batch.performUndo());
        QVERIFY(single.performUndo());
        QCOMPARE(valueListRows(batch), valueListRows(single));
        // Holds for a new folder too, although rowsBefore was taken before it was created: an
        // empty folder has no rows in these tables.
        QCOMPARE(valueListRows(batch), rowsBefore);
        QVERIFY(batch.performUndo());
        QCOMPARE(valueListRows(batch, false), redone);
    }

    // The same calls again change nothing: no edit, no announcement, no undo.
    void sameStateIsNoChange_data() { batch_data(); }
    void sameStateIsNoChange()
    {
        QFETCH(int, which);
        LarkDocument &d = *m_doc;
        {
            LarkEdit edit(d);
            QVERIFY(perform(edit, which));
            QVERIFY(edit.commit());
        }
        // From here on an undo step could only come from the second, unchanged run.
        d.clearUndoSnapshot();
        // Must not move: an edit that finds everything as asked still commits successfully but
        // does not count as a change.
        const quint64 serial = d.changeSerial();
        QSignalSpy changed(&d, &LarkDocument::dataChanged);
        LarkEdit edit(d);
        QVERIFY(perform(edit, which));
        QVERIFY(edit.commit());
        QCOMPARE(changed.count(), 0);
        QCOMPARE(d.changeSerial(), serial);
        QVERIFY(!d.undoAvailable);
    }

    // A row the file refuses, in the middle of the loop, fails the edit:
    // nothing of it is in the file or the model.
    void refusedRowLeavesEverything_data()
    {
        QTest::addColumn<int>("which");
        QTest::addColumn<QString>("trigger");
        // The %1 becomes the gid of the fourth item, so three items come before the one that is
        // refused.
        QTest::newRow("done") << int(DoneOn) << "BEFORE UPDATE OF done ON items WHEN NEW.gid=%1";
        QTest::newRow("texts") << int(Contents) << "BEFORE UPDATE OF text ON items WHEN NEW.gid=%1";
        QTest::newRow("linked copy") << int(Contents) << "BEFORE UPDATE OF text ON items WHEN NEW.gid=%2";
        QTest::newRow("values") << int(Values) << "BEFORE INSERT ON item_folder_values WHEN NEW.item_gid=%1";
        QTest::newRow("clear") << int(Clear) << "BEFORE DELETE ON item_folder_values WHEN OLD.item_gid=%1";
        // Refuses list rows only for items behind the fourth. The first four are in the list
        // already, so the refusal hits the rows the batch adds.
        QTest::newRow("list rows") << int(Values) << "BEFORE INSERT ON folder_items WHEN NEW.item_gid>%1";
    }
    void refusedRowLeavesEverything()
    {
        QFETCH(int, which);
        QFETCH(QString, trigger);
        LarkDocument &d = *m_doc;
        // Gives the document an undo step, "typed" back to "item 1", that must outlive the failed
        // batch.
        QVERIFY(d.setItemText(m_items.at(1), QStringLiteral("typed")));
        QVERIFY(exec(d, QStringLiteral("CREATE TEMP TRIGGER refuse %1 BEGIN SELECT RAISE(ABORT, 'no'); END")
                            .arg(trigger.arg(m_items.at(3)).arg(m_copy))));
        const QStringList fileBefore = batchRows(d);
        const LarkModel modelBefore = d.model();
        const quint64 serial = d.changeSerial();
        QSignalSpy changed(&d, &LarkDocument::dataChanged);
        {
            LarkEdit edit(d);
            // The result is not checked, because the refusal may show in the call itself or only
            // at the commit; what counts is that commit() returns false.
            perform(edit, which);
            QVERIFY(!edit.commit());
        }
        QCOMPARE(changed.count(), 0);
        QCOMPARE(d.changeSerial(), serial);
        QCOMPARE(batchRows(d), fileBefore);
        QVERIFY(LarkChange::between(d.model(), modelBefore).isEmpty());
        // Has to go before the undo, which writes to the same file and must not be refused by the
        // trigger.
        QVERIFY(exec(d, QStringLiteral("DROP TRIGGER refuse")));
        QVERIFY(d.performUndo());
        QCOMPARE(d.model().item(m_items.at(1))->text, QStringLiteral("item 1"));
    }
};

QTEST_GUILESS_MAIN(TestLarkEditBatch)
#include "tst_larkeditbatch.moc"
