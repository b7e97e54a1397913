/*
 * Checks how a document takes back its latest edit and, on a second call, brings it back. The
 * cases change the model and the file separately through LarkDocumentAccess, because an edit here
 * must reach both, then call performUndo() and compare model values and table dumps with those
 * read earlier. The undo point comes either from runUndoableEdit, which wraps a callback that may
 * refuse or throw, or from captureUndoSnapshot, which has to run before the direct writes. Passing
 * notepads to that snapshot widens the undo from items to folders, pop-up choices and notepads.
 */
#include "documentfixture.h"

#include "storage/larkdocument.h"
#include "storage/larkdocumentaccess.h"

#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <memory>
#include <stdexcept>

using namespace fixture;

namespace {

// The trigger time is the same for each alarm, so two alarms differ just in id, item and note, the
// three columns alarmRows reads back.
ItemAlarm alarm(int id, LarkGid item, const QString &note)
{
    ItemAlarm a;
    a.id = id;
    a.itemGid = item;
    a.trigger = QDateTime(QDate(2026, 3, 1), QTime(9, 0));
    a.note = note;
    return a;
}

// Ordering by id makes the result comparable with a literal list. Columns are joined by a bar and
// text keeps its SQL quotes, so alarm 4 of item 1 reads 4|1|'stays, edited'.
QStringList alarmRows(LarkDocument &doc)
{
    return rows(doc, QStringLiteral("SELECT id,item_gid,note FROM item_alarms ORDER BY id"));
}

// The tables an undo of items rewrites, with their content.
QStringList itemTables(LarkDocument &doc)
{
    QStringList all;
    // Metadata is in the list, and with it the gid counter, so this comparison suits edits that
    // hand out no gid. Cases that create an item compare chosen tables instead, since the counter
    // stays raised after an undo.
    for (const char *table : {"items", "item_folder_values", "folder_items", "format_runs", "attachments",
                              "item_dependencies", "tli_items", "item_alarms", "metadata"})
        all << QString::fromLatin1(table) << dump(doc, QString::fromLatin1(table));
    return all;
}

// Gives item 1 a text and a value, in the file and the model.
bool editItemOne(LarkDocument &doc, const QString &text)
{
    // The model is changed before the file, and the chain of writes stops at the first one that
    // fails. The false it then returns makes runUndoableEdit treat the edit as refused, which also
    // has to take back the model changes made here.
    LarkDocumentAccess::model(doc).mutableItem(1)->text = text;
    LarkDocumentAccess::model(doc).setFolderValue(1, 39, text);
    return LarkDocumentAccess::db(doc).updateItemText(1, text) && LarkDocumentAccess::db(doc).saveFolderValueText(1, 39, text)
           && LarkDocumentAccess::db(doc).insertFolderItem(100, 39, 1);
}

} // namespace

// Qt Test runs init() before and cleanup() after each case, so no case sees the edits or the undo
// state of another.
class TestUndo : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void nothingToUndoInNewDocument();
    void undoTwiceIsRedo();
    void undoThatCannotWriteChangesNothing();
    void refusedEditChangesNothing();
    void throwingEditRestoresModel();
    void undoOfDeletionBringsEverythingBack();
    void undoOfCreationRemovesItemAndItsAlarms();
    void itemsOnlyUndoKeepsFolders();
    void unloadedColumnsSurviveUndo();
    void undoWithNotepads();

private:
    // The folder is declared before the document, so even without cleanup() the document is
    // destroyed first and its file is not removed from under it.
    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<LarkDocument> m_doc;
};

void TestUndo::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    m_doc = std::make_unique<LarkDocument>();
    // The cases build on what a new document holds: a single item with gid 1 and empty text, and
    // 137 as the next gid to hand out.
    QVERIFY(m_doc->createNew(m_dir->filePath(QStringLiteral("undo.lkb")), QStringLiteral("en")));
}

void TestUndo::cleanup()
{
    // The document goes first to let go of its file. Some platforms cannot delete a file that is
    // still open, and the folder would then be left behind.
    m_doc.reset();
    m_dir.reset();
}

void TestUndo::nothingToUndoInNewDocument()
{
    const QStringList before = dumpAll(LarkDocumentAccess::db(*m_doc).connection());
    QSignalSpy changed(m_doc.get(), &LarkDocument::dataChanged);
    // With no snapshot taken, the call reports false. The dump of the whole file and the silent
    // signal show that it did not rewrite equal content or make views refresh for nothing.
    QVERIFY(!m_doc->performUndo());
    QCOMPARE(dumpAll(LarkDocumentAccess::db(*m_doc).connection()), before);
    QVERIFY(changed.isEmpty());
    QVERIFY(!m_doc->undoAvailable);
}

void TestUndo::undoTwiceIsRedo()
{
    LarkDocument &doc = *m_doc;
    const QStringList original = itemTables(doc);
    // The three undo calls below go back, forward and back again, so the redo must itself leave
    // something that can be undone.
    QVERIFY(LarkDocumentAccess::runUndoableEdit(doc, [&] { return editItemOne(doc, QStringLiteral("Call the bank")); }));
    const QStringList edited = itemTables(doc);
    // Without this check, an edit that wrote nothing would let the later comparisons with the
    // original pass.
    QVERIFY(edited != original);
    QVERIFY(doc.undoAvailable);

    // The spy starts after the edit, so signals from the edit are not counted and the one expected
    // belongs to the undo.
    QSignalSpy changed(&doc, &LarkDocument::dataChanged);
    QVERIFY(doc.performUndo());
    QCOMPARE(changed.size(), 1);
    QCOMPARE(doc.model().item(1)->text, QString());
    QVERIFY(!doc.model().isItemInFolder(1, 39));
    QCOMPARE(itemTables(doc), original);

    QVERIFY(doc.performUndo());
    QCOMPARE(doc.model().item(1)->text, QStringLiteral("Call the bank"));
    QCOMPARE(doc.model().folderItems(39), QList<LarkGid>{1});
    // The redo is checked in the file as well as in the model, since either could be restored
    // without the other. Here 39|1 says that folder 39 lists item 1.
    QCOMPARE(rows(doc, QStringLiteral("SELECT text FROM items WHERE gid=1")), QStringList{"'Call the bank'"});
    QCOMPARE(rows(doc, QStringLiteral("SELECT folder_gid,item_gid FROM folder_items")), QStringList{"39|1"});

    QVERIFY(doc.performUndo());
    QCOMPARE(itemTables(doc), original);
    QCOMPARE(doc.model().item(1)->text, QString());
}

// When the file refuses the undo's writes, the file, the model and the undo
// stay as they were, so the user can try again once the file takes writes.
void TestUndo::undoThatCannotWriteChangesNothing()
{
    LarkDocument &doc = *m_doc;
    const QStringList original = itemTables(doc);
    QVERIFY(LarkDocumentAccess::runUndoableEdit(doc, [&] { return editItemOne(doc, QStringLiteral("Call the bank")); }));
    const QStringList edited = itemTables(doc);
    sqlite3 *raw = LarkDocumentAccess::db(doc).connection();
    // The trigger is added after the edit, which updates items itself. From here on an UPDATE of
    // that table fails with an error, so the undo cannot write item 1's old text back. The dumps
    // compared below cover table rows, not triggers, so the trigger does not disturb them.
    QCOMPARE(sqlite3_exec(raw, "CREATE TRIGGER refuse BEFORE UPDATE ON items BEGIN SELECT RAISE(ABORT, 'disk says no'); END",
                          nullptr, nullptr, nullptr),
             SQLITE_OK);

    QSignalSpy changed(&doc, &LarkDocument::dataChanged);
    QVERIFY(!doc.performUndo());
    QCOMPARE(itemTables(doc), edited);
    QCOMPARE(doc.model().item(1)->text, QStringLiteral("Call the bank"));
    // The failed attempt must not use up the snapshot, because the retry after the trigger is
    // dropped depends on it.
    QVERIFY(doc.undoAvailable);
    QVERIFY(changed.isEmpty());

    QCOMPARE(sqlite3_exec(raw, "DROP TRIGGER refuse", nullptr, nullptr, nullptr), SQLITE_OK);
    QVERIFY(doc.performUndo());
    QCOMPARE(itemTables(doc), original);
}

void TestUndo::refusedEditChangesNothing()
{
    LarkDocument &doc = *m_doc;
    QVERIFY(LarkDocumentAccess::runUndoableEdit(doc, [&] { return editItemOne(doc, QStringLiteral("first")); }));
    // Taken after the first edit, so the state to return to is the one with the text "first", not
    // the empty new document.
    const QStringList file = dumpAll(LarkDocumentAccess::db(doc).connection());

    QVERIFY(!LarkDocumentAccess::runUndoableEdit(doc, [&] {
        editItemOne(doc, QStringLiteral("second"));
        // This item exists in the model alone and takes gid 137. Restoring the model must drop it
        // and also set the counter back to 137, unlike an undo, which keeps the counter raised.
        LarkDocumentAccess::model(doc).newItem(QStringLiteral("stray"), 1);
        return false;
    }));
    QCOMPARE(dumpAll(LarkDocumentAccess::db(doc).connection()), file);
    QCOMPARE(doc.model().item(1)->text, QStringLiteral("first"));
    QCOMPARE(doc.model().items.size(), qsizetype(1));
    QCOMPARE(doc.model().nextGid, LarkGid(137));

    // The earlier edit is still the one undone.
    QVERIFY(doc.undoAvailable);
    // The empty text shows that the snapshot from before "first" survived. Had the refused edit
    // replaced it, this undo would give "first" again.
    QVERIFY(doc.performUndo());
    QCOMPARE(doc.model().item(1)->text, QString());
}

void TestUndo::throwingEditRestoresModel()
{
    LarkDocument &doc = *m_doc;
    const QStringList file = dumpAll(LarkDocumentAccess::db(doc).connection());
    bool thrown = false;
    try {
        // The return type is spelled out because the body only throws. Without a return statement
        // the lambda would be deduced as void and could not serve as a callback that gives a bool.
        LarkDocumentAccess::runUndoableEdit(doc, [&]() -> bool {
            editItemOne(doc, QStringLiteral("half done"));
            throw std::runtime_error("edit gave up");
        });
    } catch (const std::runtime_error &) {
        thrown = true;
    }
    // The exception has to reach the caller after the cleanup. If it were swallowed, the caller
    // would take a half-done edit for a finished one.
    QVERIFY(thrown);
    QCOMPARE(doc.model().item(1)->text, QString());
    QCOMPARE(dumpAll(LarkDocumentAccess::db(doc).connection()), file);
    QVERIFY(!doc.undoAvailable);
    // A savepoint left open by the throw would keep later writes inside a transaction that nobody
    // finishes.
    QCOMPARE(LarkDocumentAccess::db(doc).savepointDepth(), 0);
}

void TestUndo::undoOfDeletionBringsEverythingBack()
{
    LarkDocument &doc = *m_doc;
    // Item 137 after item 1, with a value, a run, an image, a link and an alarm.
    const LarkGid note = LarkDocumentAccess::model(doc).createSiblingItem(1, QStringLiteral("Dentist \xef\xbf\xbc"));
    QCOMPARE(note, LarkGid(137));
    LarkNode *n = LarkDocumentAccess::model(doc).mutableItem(note);
    n->formatRuns = {FormatRun{0, 1, QString(), 0, 1, -1, -1, -1}};
    Attachment image;
    image.id = 1;
    image.data = QByteArray("\x89PNG", 4);
    n->attachments = {image};
    LarkDocumentAccess::model(doc).setFolderValue(note, 4, QStringLiteral("2026-03-01 09:00-10:00"));
    FolderValueDetails details;
    details.start_time = 109;
    details.end_time = 121;
    LarkDocumentAccess::model(doc).setFolderValueDetails(note, 4, details);
    LarkDocumentAccess::model(doc).addLink(39, note, 1);
    // The model was filled first because the calls from here on write from it: saveStructure takes
    // the whole model, and the text, runs and attachments come from the item.
    QVERIFY(LarkDocumentAccess::db(doc).insertItem(note, 0, 1, 0, 0, 1, n->text, 0, 0, 0));
    QVERIFY(LarkDocumentAccess::db(doc).saveStructure(doc.model()));
    QVERIFY(LarkDocumentAccess::db(doc).saveFolderValue(note, 4, QStringLiteral("2026-03-01 09:00-10:00"), details));
    QVERIFY(doc.saveFormatRuns(note, n->formatRuns));
    QVERIFY(doc.saveAttachments(note, n->attachments));
    // A link is stored as a row from each of its items, as every edit writes it.
    QVERIFY(LarkDocumentAccess::db(doc).insertFolderLink(39, note, 1));
    QVERIFY(LarkDocumentAccess::db(doc).insertFolderLink(39, 1, note));
    QVERIFY(doc.saveItemAlarms({alarm(1, note, QStringLiteral("dentist"))}));
    // Folder lists are read by gid without their row numbers, and links with the smaller gid
    // first, so the link between 137 and 1 reads 1|137|39 whichever item its row starts from.
    // Alarms are left out because their ids may change.
    const auto content = [&doc] {
        QStringList all;
        for (const char *table : {"items", "item_folder_values", "format_runs", "attachments"})
            all << dump(doc, QString::fromLatin1(table));
        all << rows(doc, QStringLiteral("SELECT folder_gid,item_gid FROM folder_items ORDER BY folder_gid,item_gid"));
        all << rows(doc, QStringLiteral("SELECT min(item_gid,depends_on_gid),max(item_gid,depends_on_gid),folder_gid "
                                        "FROM item_dependencies"));
        return all;
    };
    const QStringList before = content();

    // The deletion below is made of direct calls, not wrapped by runUndoableEdit, so the snapshot
    // must be taken by hand while item 137, its links and its alarm are all still there.
    doc.captureUndoSnapshot();
    QVERIFY(LarkDocumentAccess::db(doc).deleteItemRows(note));
    LarkDocumentAccess::model(doc).removeItemLinks(note);
    LarkDocumentAccess::model(doc).removeItem(note);
    QVERIFY(LarkDocumentAccess::db(doc).saveStructure(doc.model()));
    // Meanwhile another alarm took id 1.
    QVERIFY(doc.saveItemAlarms({alarm(1, 1, QStringLiteral("call back"))}));

    QVERIFY(doc.performUndo());
    const LarkNode *back = doc.model().item(note);
    QVERIFY(back);
    QCOMPARE(back->text, QStringLiteral("Dentist \xef\xbf\xbc"));
    QCOMPARE(back->attachments, n->attachments);
    QCOMPARE(doc.model().folderValueDetails(note, 4), details);
    QCOMPARE(doc.model().links(39, note), QList<LarkGid>{1});
    // The restored alarm had id 1, which item 1's new alarm holds by now. It comes back under id
    // 2, so the undo loses neither of them.
    QCOMPARE(alarmRows(doc), (QStringList{"1|1|'call back'", "2|137|'dentist'"}));
    // Apart from the alarms, the item tables are back as they were, each
    // link in one row.
    QCOMPARE(content(), before);
}

void TestUndo::undoOfCreationRemovesItemAndItsAlarms()
{
    LarkDocument &doc = *m_doc;
    QVERIFY(doc.saveItemAlarms({alarm(4, 1, QStringLiteral("stays"))}));
    doc.captureUndoSnapshot();
    const LarkGid created = LarkDocumentAccess::model(doc).createSiblingItem(1, QStringLiteral("new"));
    QVERIFY(LarkDocumentAccess::db(doc).saveStructure(doc.model()));
    QVERIFY(LarkDocumentAccess::db(doc).updateItemText(created, QStringLiteral("new")));
    // Both alarms are saved after the snapshot. The undo removes number 5 together with its item,
    // but number 4 keeps the edited note, because the alarm of an item that stays is not rolled
    // back.
    QVERIFY(doc.saveItemAlarms({alarm(4, 1, QStringLiteral("stays, edited")), alarm(5, created, QStringLiteral("goes"))}));

    QVERIFY(doc.performUndo());
    QVERIFY(!doc.model().item(created));
    QCOMPARE(rows(doc, QStringLiteral("SELECT gid FROM items")), QStringList{"1"});
    QCOMPARE(alarmRows(doc), QStringList{"4|1|'stays, edited'"});
    // The counter never goes back: gid 137 is not handed out a second time.
    QCOMPARE(doc.model().nextGid, LarkGid(138));
    // The cast gives the value as quoted text whatever type it is stored as. Creating item 137
    // moved the counter to 138, and the file has to agree with the model on that.
    QCOMPARE(rows(doc, QStringLiteral("SELECT CAST(value AS TEXT) FROM metadata WHERE key='next_gid'")),
             QStringList{"'138'"});
}

void TestUndo::itemsOnlyUndoKeepsFolders()
{
    LarkDocument &doc = *m_doc;
    // No notepads are passed, so this snapshot covers items alone. The folder rename made after it
    // has to outlive the undo, while item 1's text goes back.
    doc.captureUndoSnapshot();
    LarkDocumentAccess::model(doc).mutableFolder(34)->name = QStringLiteral("Ideas");
    QVERIFY(LarkDocumentAccess::db(doc).updateFolderName(34, QStringLiteral("Ideas")));
    QVERIFY(editItemOne(doc, QStringLiteral("x")));

    QVERIFY(doc.performUndo());
    QCOMPARE(doc.model().item(1)->text, QString());
    QCOMPARE(doc.model().folder(34)->name, QStringLiteral("Ideas"));
    QCOMPARE(rows(doc, QStringLiteral("SELECT name FROM folders WHERE gid=34")), QStringList{"'Ideas'"});
    QCOMPARE(doc.model().folder(44)->popupChoices.size(), qsizetype(3));
    QVERIFY(!doc.lastUndoRestoredNotepads);
}

void TestUndo::unloadedColumnsSurviveUndo()
{
    LarkDocument &doc = *m_doc;
    // Columns that only other parts of the program read, written straight into the file.
    QVERIFY(exec(doc, QStringLiteral("UPDATE items SET hidden=1, text_color=255, back_color=65280, font_family='Serif',"
                                     " font_size=14, file_path='/tmp', date_created='2026-01-02' WHERE gid=1;"
                                     "UPDATE folders SET collapsed=1 WHERE gid=13;")));
    const QString columns = QStringLiteral("SELECT hidden,text_color,back_color,font_family,font_size,file_path,"
                                           "date_created FROM items WHERE gid=1");
    // The expected values are read from the file instead of being written out again, so the
    // comparison does not depend on how the file stores them.
    const QStringList stored = rows(doc, columns);
    const QList<LarkNotepad> notepads = doc.loadNotepads();
    QVERIFY(LarkDocumentAccess::runUndoableEdit(doc, [&] { return editItemOne(doc, QStringLiteral("changed")); }));
    // This snapshot takes the place of the one from the edit above, so the undo stops at "changed"
    // and not at the empty text. Passing the notepads brings the folders into the undo, which puts
    // the collapsed column of folder 13 to the test too.
    doc.captureUndoSnapshot(&notepads);
    LarkDocumentAccess::model(doc).mutableItem(1)->text = QStringLiteral("changed again");
    QVERIFY(LarkDocumentAccess::db(doc).updateItemText(1, QStringLiteral("changed again")));

    QVERIFY(doc.performUndo());
    QCOMPARE(doc.model().item(1)->text, QStringLiteral("changed"));
    QCOMPARE(rows(doc, columns), stored);
    QCOMPARE(rows(doc, QStringLiteral("SELECT collapsed FROM folders WHERE gid=13")), QStringList{"1"});
    // An undo that rebuilt the folders table from the model would lose these four rows, as the
    // model does not hold them.
    QCOMPARE(rows(doc, QStringLiteral("SELECT gid FROM folders WHERE gid IN (5,6,7,9) ORDER BY gid")),
             (QStringList{"5", "6", "7", "9"}));
}

void TestUndo::undoWithNotepads()
{
    LarkDocument &doc = *m_doc;
    const QList<LarkNotepad> before = doc.loadNotepads();
    const QStringList folderRows = dump(doc, QStringLiteral("folders"));
    const QStringList choiceRows = dump(doc, QStringLiteral("popup_choices"));
    const QStringList notepadRows = dump(doc, QStringLiteral("notepads"));
    // The snapshot must come before the folder, the choice and the notepad are added, and it gets
    // the notepads as they were at that point.
    doc.captureUndoSnapshot(&before);

    const LarkGid added = LarkDocumentAccess::model(doc).createFolder(QStringLiteral("Projects"), LarkFolder::Text);
    QVERIFY(added);
    LarkDocumentAccess::model(doc).mutableFolder(44)->popupChoices.append(QStringLiteral("Someday"));
    QVERIFY(LarkDocumentAccess::db(doc).insertFolder(added, QStringLiteral("Projects"), 3, 0, 0, 2, 0, 0, QString(), 0, 0));
    // Folder 44 starts with three choices, at 0 to 2, so the one appended to the model goes into
    // the file at 3.
    QVERIFY(LarkDocumentAccess::db(doc).insertPopupChoice(44, 3, QStringLiteral("Someday")));
    QList<LarkNotepad> more = before;
    LarkNotepad projects(QStringLiteral("Projects"), QColor(), -1);
    projects.id = 9;
    more.append(projects);
    QVERIFY(doc.saveNotepads(more));

    QVERIFY(doc.performUndo());
    QVERIFY(doc.lastUndoRestoredNotepads);
    QVERIFY(!doc.model().folder(added));
    QCOMPARE(doc.model().folder(44)->popupChoices.size(), qsizetype(3));
    QCOMPARE(dump(doc, QStringLiteral("popup_choices")), choiceRows);
    QCOMPARE(dump(doc, QStringLiteral("notepads")), notepadRows);
    // Rows 5, 6, 7 and 9, which the model never holds, are still there.
    QCOMPARE(dump(doc, QStringLiteral("folders")), folderRows);

    // And back again.
    QVERIFY(doc.performUndo());
    // The redo has to bring back the added folder and notepad, so the undo must have kept the
    // notepads it replaced: one more than the document began with.
    QVERIFY(doc.model().folder(added));
    QCOMPARE(doc.loadNotepads().size(), more.size());
}

// Guiless means the tests run on a core application without a display. The moc file is included
// below because the class with Q_OBJECT is defined in this source file and not in a header.
QTEST_GUILESS_MAIN(TestUndo)
#include "tst_undo.moc"
