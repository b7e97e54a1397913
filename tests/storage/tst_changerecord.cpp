/*
 * Checks that the change record a document keeps of its last edit agrees with what the edit did to
 * its file. The main test dumps the file's rows, makes one edit through perform, dumps again and
 * lets compareWithFile work out the changes from the two dumps alone. The same comparison follows
 * the undo and the redo. Smaller tests cover when the record can be read, what a refused edit does
 * to it and when it says that everything changed. All of them start from the outline that init
 * builds in a new document.
 */
#include "documentfixture.h"

#include "model/larkchange.h"
#include "storage/larkdocument.h"
#include "storage/larkdocumentaccess.h"

#include <QMap>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <memory>

using namespace fixture;

namespace {

// The file's rows grouped by the item or folder they belong to, so that two
// states of the file name exactly the items and folders whose rows differ.
struct FileDump
{
    QMap<LarkGid, QStringList> items;
    QMap<LarkGid, QStringList> folderRows;  // the folder row, its choices and rules
    QMap<LarkGid, QStringList> folderLists; // its item list and top-level list, in order
    QStringList notepads;
};

// Puts each row under the number in its first column, so a query must select the owning gid first:
// a row starting with 7|'v' is appended to the entry of 7. With onlyKnown set, a row whose owner
// has no entry yet is dropped, which makes the order of the calls matter.
void group(LarkDocument &doc, const QString &query, QMap<LarkGid, QStringList> &into, bool onlyKnown)
{
    for (const QString &row : rows(doc, query)) {
        const LarkGid key = row.section(QLatin1Char('|'), 0, 0).toULongLong();
        if (!onlyKnown || into.contains(key))
            into[key] << row;
    }
}

// The items table has to be read first, because the queries in perItem add to the entries it
// creates. The quoted letter in a query marks the table a row came from, so equal values in two
// tables don't pass for the same row.
FileDump dumpFile(LarkDocument &doc)
{
    FileDump d;
    group(doc, QStringLiteral("SELECT gid,* FROM items"), d.items, false);
    // Rows hanging on items; the leading column is the item they are read for.
    const QStringList perItem = {
        QStringLiteral("SELECT item_gid,'v',* FROM item_folder_values ORDER BY 1,folder_gid"),
        QStringLiteral("SELECT item_gid,'r',* FROM format_runs ORDER BY 1,char_pos"),
        QStringLiteral("SELECT item_gid,'vr',* FROM folder_value_format_runs ORDER BY 1,folder_gid,char_pos"),
        QStringLiteral("SELECT item_gid,'a',* FROM attachments ORDER BY 1,id"),
        QStringLiteral("SELECT item_gid,'al',* FROM item_alarms ORDER BY 1,id"),
        QStringLiteral("SELECT item_gid,'d',* FROM item_dependencies ORDER BY 1,depends_on_gid,folder_gid"),
        QStringLiteral("SELECT depends_on_gid,'d',* FROM item_dependencies ORDER BY 1,item_gid,folder_gid"),
    };
    // Dependencies are read twice, once for each end, so a new or lost one counts as a change of
    // both items. Rows whose item is gone from the items table are ignored; with them a removed
    // item would still seem to exist.
    for (const QString &query : perItem)
        group(doc, query, d.items, true);

    group(doc, QStringLiteral("SELECT gid,* FROM folders"), d.folderRows, false);
    group(doc, QStringLiteral("SELECT folder_gid,'c',* FROM popup_choices ORDER BY 1,seq"), d.folderRows, false);
    group(doc, QStringLiteral("SELECT folder_gid,'r',* FROM folder_rules ORDER BY 1,seq"), d.folderRows, false);
    // Neither this query nor the next selects the position column it sorts by. A list that is
    // renumbered but keeps its order gives the same rows, while two swapped items show up as a
    // difference.
    group(doc, QStringLiteral("SELECT folder_gid,'i',item_gid FROM folder_items ORDER BY 1,pk"), d.folderLists,
          false);
    group(doc, QStringLiteral("SELECT folder_gid,'t',item_gid FROM tli_items ORDER BY 1,seq"), d.folderLists,
          false);

    for (const QString &table : {QStringLiteral("notepads"), QStringLiteral("notepad_columns"),
                                QStringLiteral("notepad_folders")})
        d.notepads << dump(doc, table);
    return d;
}

QList<LarkGid> sorted(const QSet<LarkGid> &set)
{
    QList<LarkGid> list(set.cbegin(), set.cend());
    std::sort(list.begin(), list.end());
    return list;
}

// Keys whose entries differ, including keys on one side only.
QList<LarkGid> differing(const QMap<LarkGid, QStringList> &a, const QMap<LarkGid, QStringList> &b)
{
    QSet<LarkGid> keys;
    // For a key missing in b, value returns an empty list, so a key with rows counts as differing
    // and a key without rows equals an absent one.
    for (auto it = a.cbegin(); it != a.cend(); ++it) {
        if (b.value(it.key()) != it.value())
            keys.insert(it.key());
    }
    for (auto it = b.cbegin(); it != b.cend(); ++it) {
        if (!a.contains(it.key()) && !it.value().isEmpty())
            keys.insert(it.key());
    }
    return sorted(keys);
}

// The record names exactly what the file says changed, and nothing is left to
// "everything changed".
void compareWithFile(const LarkChange &change, const FileDump &before, const FileDump &after)
{
    // A failing check returns from this function alone, not from the test that called it, so
    // callers have to ask QTest::currentTestFailed before they go on.
    QVERIFY(!change.everything);
    QSet<LarkGid> inserted;
    QSet<LarkGid> removed;
    QSet<LarkGid> written;
    // An item in both dumps counts as written if any of its grouped rows differ, a folder value or
    // an alarm included. An item in one dump is inserted or removed and must not be named as
    // written too.
    for (auto it = after.items.cbegin(); it != after.items.cend(); ++it) {
        if (!before.items.contains(it.key()))
            inserted.insert(it.key());
        else if (before.items.value(it.key()) != it.value())
            written.insert(it.key());
    }
    for (auto it = before.items.cbegin(); it != before.items.cend(); ++it) {
        if (!after.items.contains(it.key()))
            removed.insert(it.key());
    }
    QCOMPARE(sorted(change.itemsInserted), sorted(inserted));
    QCOMPARE(sorted(change.itemsRemoved), sorted(removed));
    QCOMPARE(sorted(change.itemsWritten), sorted(written));
    QCOMPARE(sorted(change.folders), differing(before.folderRows, after.folderRows));
    QCOMPARE(sorted(change.folderLists), differing(before.folderLists, after.folderLists));
    QCOMPARE(change.notepadsChanged, before.notepads != after.notepads);
}

// Each value selects a case in perform and has a row in recordMatchesTheFile_data. A new one needs
// both, since perform returns false for a value without a case.
enum Edit {
    Text,
    Content,
    FolderValue,
    CheckMark,
    ClearValue,
    InsertAfter,
    InsertChild,
    Delete,
    Join,
    Split,
    Indent,
    Outdent,
    Move,
    Dating,
    DateFolderMove,
    FolderMove,
    AssignToFolder,
    CopyNotepads,
};

} // namespace

class TestChangeRecord : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    std::unique_ptr<LarkDocument> m_doc;
    int m_fileNumber = 0;
    QMap<QString, LarkGid> m_item;
    LarkGid m_textFolder = 0;
    // Set to a folder that init checks to be of type PopUp, so moves and assignments to it lead
    // into a pop-up folder, not a plain text one.
    LarkGid m_otherTextFolder = 0;
    LarkGid m_checkFolder = 0;
    LarkGid m_dateFolder = 0;
    LarkGid m_otherDateFolder = 0;

    // A  (text value, check mark)
    //   A1
    //   A2 (text value)
    // B
    //   B1 (date)
    // C
    void buildOutline()
    {
        LarkDocument &d = *m_doc;
        m_item.clear();
        m_item[QStringLiteral("A")] = d.insertItem(0, LarkDocument::InsertPlace::After, QStringLiteral("A"));
        m_item[QStringLiteral("A1")] =
            d.insertItem(m_item.value(QStringLiteral("A")), LarkDocument::InsertPlace::FirstChild, QStringLiteral("A1 half"));
        m_item[QStringLiteral("A2")] =
            d.insertItem(m_item.value(QStringLiteral("A1")), LarkDocument::InsertPlace::After, QStringLiteral("A2"));
        m_item[QStringLiteral("B")] =
            d.insertItem(m_item.value(QStringLiteral("A")), LarkDocument::InsertPlace::After, QStringLiteral("B"));
        m_item[QStringLiteral("B1")] =
            d.insertItem(m_item.value(QStringLiteral("B")), LarkDocument::InsertPlace::FirstChild, QStringLiteral("B1"));
        m_item[QStringLiteral("C")] =
            d.insertItem(m_item.value(QStringLiteral("B")), LarkDocument::InsertPlace::After, QStringLiteral("C"));
        for (LarkGid gid : std::as_const(m_item))
            QVERIFY(gid != 0);
        QVERIFY(d.setFolderValueText(m_item.value(QStringLiteral("A")), m_textFolder, QStringLiteral("red")));
        QVERIFY(d.setFolderValueText(m_item.value(QStringLiteral("A2")), m_textFolder, QStringLiteral("blue")));
        QVERIFY(d.setCheckMark(m_item.value(QStringLiteral("A")), m_checkFolder, true));
        QVERIFY(d.setItemsDate(m_dateFolder, {m_item.value(QStringLiteral("B1"))}, QDate(2024, 5, 6), QTime(9, 0), 30,
                               true));
    }

    // Runs one edit on the outline and reports whether the document accepted it. The items are
    // picked so that the edit has something to change: A2 holds the value that ClearValue clears
    // and FolderMove moves, and A has the check mark that CheckMark takes away.
    bool perform(Edit edit)
    {
        LarkDocument &d = *m_doc;
        auto g = [this](const char *name) { return m_item.value(QLatin1String(name)); };
        switch (edit) {
        case Text:
            return d.setItemText(g("A2"), QStringLiteral("A2 again"));
        case Content: {
            FormatRun run;
            run.styleMask = 1;
            run.styleFlags = 1;
            return d.saveItemContent(g("B"), QStringLiteral("B bold"), {run}, {});
        }
        case FolderValue:
            return d.setFolderValueText(g("C"), m_textFolder, QStringLiteral("green"));
        case CheckMark:
            return d.setCheckMark(g("A"), m_checkFolder, false);
        case ClearValue:
            return d.clearFolderValue(g("A2"), m_textFolder);
        case InsertAfter:
            return d.insertItem(g("A1"), LarkDocument::InsertPlace::After, QStringLiteral("new")) != 0;
        case InsertChild:
            return d.insertItem(g("C"), LarkDocument::InsertPlace::FirstChild, QStringLiteral("new child")) != 0;
        case Delete:
            return d.deleteItems({g("A")});
        case Join:
            return d.joinItems({g("A1"), g("B")});
        case Split:
            return d.splitItem(g("A1"), 2);
        case Indent:
            return d.indentItem(g("B"));
        case Outdent:
            return d.outdentItem(g("A2"));
        case Move:
            return d.moveItem(g("A"), g("C"), false);
        case Dating:
            return d.setItemsDate(m_dateFolder, {g("A1"), g("C")}, QDate(2024, 7, 1), QTime(), 0, true);
        case DateFolderMove:
            return d.moveItemsToDateFolder(m_dateFolder, m_otherDateFolder, {g("B1")}, QDate(2024, 8, 2), QTime(), 0);
        case FolderMove:
            return d.moveItemsToFolder(m_textFolder, m_otherTextFolder, {g("A2")}, 0);
        case AssignToFolder:
            return d.assignItemsToFolder(m_otherTextFolder, {g("B"), g("C")}, true);
        case CopyNotepads: {
            const QList<LarkNotepad> notepads = d.loadNotepads();
            int nextId = 1;
            // The copy needs an id above those in use: stored ids 1, 2 and 3 give 4. constLast
            // below requires at least one stored notepad.
            for (const LarkNotepad &n : notepads)
                nextId = std::max(nextId, n.id + 1);
            return d.copyNotepadsFrom(d, {notepads.constLast()}, notepads, nextId, false);
        }
        }
        return false;
    }

private slots:
    void init()
    {
        m_doc = std::make_unique<LarkDocument>();
        const QString path = m_dir.filePath(QStringLiteral("doc%1.lkb").arg(++m_fileNumber));
        QVERIFY(m_doc->createNew(path, QStringLiteral("en")));
        // Folders of every new document: a check-mark folder, two date
        // folders, a text folder and a pop-up folder.
        m_checkFolder = 34;
        m_dateFolder = 11;
        m_otherDateFolder = 12;
        m_textFolder = 22;
        m_otherTextFolder = 23;
        const LarkModel &m = m_doc->model();
        // The gids above are fixed numbers, so their types are checked before the outline puts
        // values into these folders.
        QCOMPARE(m.folder(m_checkFolder)->type, quint8(LarkFolder::Check));
        QCOMPARE(m.folder(m_dateFolder)->type, quint8(LarkFolder::Date));
        QCOMPARE(m.folder(m_otherDateFolder)->type, quint8(LarkFolder::Date));
        QCOMPARE(m.folder(m_textFolder)->type, quint8(LarkFolder::Text));
        QCOMPARE(m.folder(m_otherTextFolder)->type, quint8(LarkFolder::PopUp));
        buildOutline();
    }

    void recordMatchesTheFile_data()
    {
        QTest::addColumn<int>("edit");
        QTest::newRow("text") << int(Text);
        QTest::newRow("content") << int(Content);
        QTest::newRow("folder value") << int(FolderValue);
        QTest::newRow("check mark") << int(CheckMark);
        QTest::newRow("clear value") << int(ClearValue);
        QTest::newRow("insert after") << int(InsertAfter);
        QTest::newRow("insert child") << int(InsertChild);
        QTest::newRow("delete") << int(Delete);
        QTest::newRow("join") << int(Join);
        QTest::newRow("split") << int(Split);
        QTest::newRow("indent") << int(Indent);
        QTest::newRow("outdent") << int(Outdent);
        QTest::newRow("move") << int(Move);
        QTest::newRow("dating") << int(Dating);
        QTest::newRow("date folder move") << int(DateFolderMove);
        QTest::newRow("folder move") << int(FolderMove);
        QTest::newRow("assign to folder") << int(AssignToFolder);
        QTest::newRow("copy of notepads") << int(CopyNotepads);
    }

    // After the edit, after its undo and after the redo, the record of the
    // last edit names exactly the rows the file says changed.
    void recordMatchesTheFile()
    {
        QFETCH(int, edit);
        const FileDump start = dumpFile(*m_doc);
        QVERIFY(perform(Edit(edit)));
        const FileDump edited = dumpFile(*m_doc);
        // An edit that changed nothing would agree with an empty record and prove nothing, so some
        // difference must show first.
        QVERIFY(edited.items != start.items || edited.folderLists != start.folderLists
                || edited.notepads != start.notepads);
        compareWithFile(m_doc->lastChange(), start, edited);
        if (QTest::currentTestFailed() || !m_doc->undoAvailable)
            return;

        QVERIFY(m_doc->performUndo());
        const FileDump undone = dumpFile(*m_doc);
        // The state after the edit is now the earlier one. An item inserted by the edit is in
        // edited but not in undone, so the record of the undo must list it as removed.
        compareWithFile(m_doc->lastChange(), edited, undone);
        if (QTest::currentTestFailed())
            return;
        // Calling performUndo again takes the undo back, which is the redo; it starts from the
        // undone state.
        QVERIFY(m_doc->performUndo());
        compareWithFile(m_doc->lastChange(), undone, dumpFile(*m_doc));
    }

    void recordIsThereWhenDataChangedIsEmitted()
    {
        LarkChange seen;
        // The record is copied inside the handler, so the test sees what a listener sees at that
        // moment. If the signal came before the record was filled in, seen would hold the record
        // of the edit before.
        connect(m_doc.get(), &LarkDocument::dataChanged, this, [&] { seen = m_doc->lastChange(); });
        QVERIFY(m_doc->setItemText(m_item.value(QStringLiteral("C")), QStringLiteral("C!")));
        QCOMPARE(sorted(seen.itemsWritten), QList<LarkGid>{m_item.value(QStringLiteral("C"))});
        QVERIFY(!seen.structureMoved);
        QVERIFY(m_doc->indentItem(m_item.value(QStringLiteral("C"))));
        QVERIFY(seen.structureMoved);
        QVERIFY(seen.touchesItem(m_item.value(QStringLiteral("C"))));
    }

    // A refused or failed edit leaves the record of the edit before it.
    void refusedEditKeepsTheRecord()
    {
        QVERIFY(m_doc->setItemText(m_item.value(QStringLiteral("C")), QStringLiteral("C!")));
        const LarkChange before = m_doc->lastChange();
        // Into its own subtree.
        QVERIFY(!m_doc->moveItem(m_item.value(QStringLiteral("A")), m_item.value(QStringLiteral("A1")), false));
        QVERIFY(!m_doc->joinItems({m_item.value(QStringLiteral("A"))}));
        // Either answer is accepted for setting the same text, but if the call reports success the
        // record must still be the earlier one.
        QVERIFY(!m_doc->setItemText(m_item.value(QStringLiteral("C")), QStringLiteral("C!"))
                || m_doc->lastChange() == before); // the same text is no edit
        QCOMPARE(m_doc->lastChange(), before);
    }

    void reloadsChangeEverything()
    {
        // Gives the document a narrow record first, so the flag seen after loadFromDB is known to
        // come from the load.
        QVERIFY(m_doc->setItemText(m_item.value(QStringLiteral("C")), QStringLiteral("C!")));
        QVERIFY(!m_doc->lastChange().everything);
        m_doc->loadFromDB();
        QVERIFY(m_doc->lastChange().everything);
        QVERIFY(m_doc->lastChange().touchesItem(m_item.value(QStringLiteral("C"))));

        QVERIFY(m_doc->setItemText(m_item.value(QStringLiteral("C")), QStringLiteral("C?")));
        // SQLite is asked for the path of the main database, since init keeps it in a local
        // variable. The second document opens the file while m_doc still has it open.
        const QString path = QString::fromUtf8(sqlite3_db_filename(LarkDocumentAccess::db(*m_doc).connection(), "main"));
        LarkDocument other;
        QVERIFY(other.open(path));
        QVERIFY(other.lastChange().everything);
        other.close();
        QVERIFY(other.lastChange().everything);
    }
};

QTEST_GUILESS_MAIN(TestChangeRecord)
#include "tst_changerecord.moc"
