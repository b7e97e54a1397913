// The item operations a view, a command or a script calls, without any
// widget: each one checked in the file and in the record of its edit, and
// each made to fail by a file that refuses every write.

#include "items/blankitems.h"
#include "items/calendardrops.h"
#include "items/deleteitems.h"
#include "items/insertitems.h"
#include "items/relevelitems.h"
#include "items/shownrows.h"
#include "model/larkchange.h"
#include "model/larkmodel.h"
#include "model/larknode.h"
#include "model/treeintegrity.h"
#include "storage/datevalue.h"
#include "storage/larkdocument.h"
#include "storage/larkdocumentaccess.h"
#include "storage/larkedit.h"

#include <QMap>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <sqlite3.h>

#include <algorithm>
#include <functional>
#include <memory>

namespace {

// Folders of every new document.
constexpr LarkGid kAppointments = 4;
constexpr LarkGid kDateFolder = 11;
constexpr LarkGid kTextFolder = 22;

// Returns each row as one string, its cells joined by '|', so that whole tables compare as string
// lists. A NULL cell comes out as empty text. A query that does not compile gives the single row
// "bad query".
QStringList rowsOf(sqlite3 *db, const QString &query)
{
    QStringList out;
    sqlite3_stmt *s = nullptr;
    if (sqlite3_prepare_v2(db, query.toUtf8().constData(), -1, &s, nullptr) != SQLITE_OK)
        return {QStringLiteral("bad query")};
    while (sqlite3_step(s) == SQLITE_ROW) {
        QStringList cells;
        // The text SQLite hands out lasts only until the next step on the statement; fromUtf8()
        // copies it before that.
        for (int c = 0; c < sqlite3_column_count(s); ++c)
            cells << QString::fromUtf8(reinterpret_cast<const char *>(sqlite3_column_text(s, c)));
        out << cells.join(QLatin1Char('|'));
    }
    sqlite3_finalize(s);
    return out;
}

// Both fileContent() and refuseEveryWrite() go through this list, so a table has to be named here
// to be compared and to refuse writes.
const char *const kContentTables[] = {"items", "item_folder_values", "folder_items", "tli_items", "format_runs",
                                      "attachments", "item_dependencies", "folder_value_format_runs"};

QStringList fileContent(LarkDocument &doc)
{
    QStringList all;
    // Sorting by the first three columns keeps the order from hanging on where SQLite stored the
    // rows, so two connections to the same content give the same list. A table here needs at least
    // three columns.
    for (const char *table : kContentTables)
        all << rowsOf(LarkDocumentAccess::db(doc).connection(), QStringLiteral("SELECT * FROM %1 ORDER BY 1,2,3").arg(QLatin1String(table)));
    return all;
}

bool exec(LarkDocument &doc, const QString &sql)
{
    return sqlite3_exec(LarkDocumentAccess::db(doc).connection(), sql.toUtf8().constData(), nullptr, nullptr, nullptr) == SQLITE_OK;
}

// Every write to the content tables fails from now on.
bool refuseEveryWrite(LarkDocument &doc)
{
    // Eight tables by three actions make 24 triggers, such as no_items_INSERT. They are TEMP, so
    // they belong to this connection and are not written to the file. A trigger fires once for
    // each row touched, and ABORT undoes the statement but leaves the transaction open, so rolling
    // back stays the edit's job.
    for (const char *table : kContentTables)
        for (const char *what : {"INSERT", "UPDATE", "DELETE"})
            if (!exec(doc, QStringLiteral("CREATE TEMP TRIGGER no_%1_%2 BEFORE %2 ON %1 BEGIN SELECT RAISE(ABORT, 'no'); END")
                               .arg(QLatin1String(table), QLatin1String(what))))
                return false;
    return true;
}

// A QSet has no fixed order; as sorted lists, two equal sets compare equal item by item and a
// failed comparison can name the first difference.
QList<LarkGid> sorted(const QSet<LarkGid> &set)
{
    QList<LarkGid> list(set.cbegin(), set.cend());
    std::sort(list.begin(), list.end());
    return list;
}

} // namespace

// Each test of an operation starts with build(), which replaces the document, the names and the
// rows, so no test sees what another did. Operations then run inside a LarkEdit, and the tests
// look at the model, the file, or both after it is committed or has failed.
class TestItemEdits : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    // Declared after m_dir and so destroyed before it: the document goes first, then the directory
    // that holds its file.
    std::unique_ptr<LarkDocument> m_doc;
    // Counts up through the whole run, so each build() gets a path of its own: items1.lkb,
    // items2.lkb and so on.
    int m_files = 0;
    QMap<QString, LarkGid> m_item;
    // Operations get this list as a plain pointer. showOutline() replaces the list, so a selection
    // has to take the pointer after that call.
    std::unique_ptr<ShownRowList> m_rows;

    // An unknown name gives 0, the gid that stands for "no item" here.
    LarkGid g(const char *name) const { return m_item.value(QLatin1String(name)); }

    // The notepad the operations act in: one section of the text folder,
    // showing A, A1, A2 (under A), B and C, and C's copy D (linked to C).
    void build()
    {
        m_doc = std::make_unique<LarkDocument>();
        QVERIFY(m_doc->createNew(m_dir.filePath(QStringLiteral("items%1.lkb").arg(++m_files)), QStringLiteral("en")));
        LarkDocument &d = *m_doc;
        m_item.clear();
        LarkEdit edit(d);
        // With 0 as the reference, A goes in at the top level. Each later insert names an item
        // made just before, so the order of these lines matters: g() finds only what is already in
        // m_item.
        m_item[QStringLiteral("A")] = edit.insertItem(0, LarkEdit::End, QStringLiteral("A"));
        m_item[QStringLiteral("A1")] = edit.insertItem(g("A"), LarkEdit::FirstChild, QStringLiteral("A1 part"));
        m_item[QStringLiteral("A2")] = edit.insertItem(g("A1"), LarkEdit::After, QStringLiteral("A2"));
        m_item[QStringLiteral("B")] = edit.insertItem(g("A"), LarkEdit::After, QStringLiteral("B"));
        m_item[QStringLiteral("C")] = edit.insertItem(g("B"), LarkEdit::After, QStringLiteral("C"));
        // D gets C's text from the start, so the two agree when they are linked below.
        m_item[QStringLiteral("D")] = edit.insertItem(g("C"), LarkEdit::After, QStringLiteral("C"));
        // Only the four top-level items become members of the folder; A1 and A2 are shown there as
        // children of A. An empty value still counts as membership, since folderValue() is then
        // not null.
        for (const char *name : {"A", "B", "C", "D"})
            QVERIFY(edit.setFolderValue(g(name), kTextFolder, QString()));
        // The folder keeps an order of its own for its top-level items, apart from the outline.
        // Tests read it back through tliItems(), where A, B, C and D have the places 0 to 3.
        QVERIFY(edit.setTopLevelItems(kTextFolder, {g("A"), g("B"), g("C"), g("D")}));
        QVERIFY(edit.setLinkedItem(g("D"), g("C")));
        QVERIFY(edit.setItemsDate(kDateFolder, {g("B")}, QDate(2025, 3, 4), QTime(), 0, true));
        QVERIFY(edit.commit());
        // The first row holds no item, hence gid 0; the item rows follow from top to bottom.
        QList<ShownRowList::Row> rows{{0, kTextFolder, true}};
        for (const char *name : {"A", "A1", "A2", "B", "C", "D"})
            rows.append({g(name), kTextFolder, false});
        m_rows = std::make_unique<ShownRowList>(rows);
    }

    // The section as the view shows it now: the items of build() and those
    // made since, in outline order (the new document's own items are in no
    // row, as in build()).
    void showOutline(const QList<LarkGid> &made = {})
    {
        QSet<LarkGid> shown(made.cbegin(), made.cend());
        for (LarkGid gid : std::as_const(m_item))
            shown.insert(gid);
        QList<ShownRowList::Row> rows{{0, kTextFolder, true}};
        // Walking the model's outline puts new items in their places among the old ones; the set
        // only decides which are shown. Items of m_item that were deleted since do not turn up in
        // the outline and so get no row.
        for (LarkGid gid : m_doc->model().itemsInOutlineOrder(false))
            if (shown.contains(gid))
                rows.append({gid, kTextFolder, false});
        m_rows = std::make_unique<ShownRowList>(rows);
    }

    // Two blank rows made for the text folder's section after the named item's subtree.
    QList<LarkGid> blankRowsAfter(const char *name)
    {
        QList<LarkGid> made;
        LarkEdit edit(*m_doc);
        // When fewer than two rows are made, or the commit fails, the caller gets an empty list
        // and sees it by the size. The rows are rebuilt only after a successful commit.
        if (createBlankItems(edit, kTextFolder, g(name), 2, &made) != 2 || !edit.commit())
            return {};
        showOutline(made);
        return made;
    }

    // Gives an empty string for "no item" and "?" for an item build() did not make, such as a
    // blank row, so that a wrong neighbour shows up in a failed comparison.
    QString nameOf(LarkGid gid) const { return gid == 0 ? QString() : m_item.key(gid, QStringLiteral("?")); }

    // Runs one operation in an edit; true when it changed the document.
    bool run(const QString &operation, LarkEdit &edit)
    {
        // The checks below read the model while the edit is still open, so an operation has to
        // show in the model before commit(). Each branch joins its steps with &&, so a failed
        // operation ends the branch before its result is looked at.
        LarkDocument &d = *m_doc;
        if (operation == QLatin1String("insert")) {
            InsertRequest request;
            request.after = g("B");
            request.text = QStringLiteral("new");
            request.viewFolder = kTextFolder;
            const LarkGid made = insertItem(edit, request);
            // A is at 0 and B at 1 in the folder's order, so the new item must be at 2, which
            // moves C to 3.
            return made != 0 && d.model().tliItems(kTextFolder).indexOf(made) == 2;
        }
        if (operation == QLatin1String("insert under a linked copy")) {
            InsertRequest request;
            request.parent = g("C");
            request.text = QStringLiteral("line");
            const LarkGid made = insertItem(edit, request);
            // D is linked to C, so a child added to C needs a counterpart under D: exactly one
            // copy, linked to the new item, with D as its parent.
            const QList<LarkGid> copies = d.itemsLinkedTo(made);
            return made != 0 && copies.size() == 1 && d.model().item(copies.first())->par == g("D");
        }
        // Only A is named, but its subtree must go as well, which the missing A2 shows.
        if (operation == QLatin1String("delete"))
            return deleteItemsFromFile(edit, {g("A")}, ViewKind::Notepad, nullptr) && !d.model().item(g("A2"));
        // Here the items stay in the file and lose only their value in this folder.
        if (operation == QLatin1String("remove from the folder"))
            return removeItemsFromFolder(edit, {g("B"), g("C")}, m_rows.get(), kTextFolder)
                   && d.model().folderValue(g("B"), kTextFolder).isNull();
        if (operation == QLatin1String("indent")) {
            // Both end up under A, the item above the run. C must not go under B, although B is
            // right above it.
            ItemSelection selection{{g("B"), g("C")}, g("B"), m_rows.get(), ViewKind::Notepad};
            return indentItems(edit, selection) && d.model().item(g("B"))->par == g("A")
                   && d.model().item(g("C"))->par == g("A");
        }
        if (operation == QLatin1String("outdent")) {
            // With no items selected the anchor alone is moved. A2 leaves A for the top level and
            // takes the place after A in the folder's order, index 1.
            ItemSelection selection{{}, g("A2"), m_rows.get(), ViewKind::Notepad};
            return outdentItems(edit, selection) && d.model().item(g("A2"))->par == 0
                   && d.model().tliItems(kTextFolder).indexOf(g("A2")) == 1;
        }
        if (operation == QLatin1String("split")) {
            LarkGid made = 0;
            // Position 2 in "A1 part" is the blank after "A1". The new item holds "part", without
            // that blank.
            return edit.splitItem(g("A1"), 2, &made) && d.model().item(made)->text == QStringLiteral("part");
        }
        if (operation == QLatin1String("join"))
            return edit.joinItems({g("A1"), g("A2")}) && d.model().item(g("A1"))->text == QStringLiteral("A1 part A2");
        // Only success is checked here. Whether the record of the edit names what really changed,
        // copies included, is checked in operationWrites().
        if (operation == QLatin1String("linked copy follows"))
            return edit.setItemText(g("C"), QStringLiteral("C, again"));
        if (operation == QLatin1String("trailing blanks")) {
            QList<LarkGid> made;
            // Rows of the folder's section that are no members of it: marked
            // blank, made for the folder, and in none of its values or lists.
            const auto rowOnly = [&](LarkGid gid) {
                const LarkNode *node = d.model().item(gid);
                return node && node->skipLabel && node->home_folder == kTextFolder && node->folderValues.isEmpty()
                       && !d.model().folderItems(kTextFolder).contains(gid);
            };
            return createBlankItems(edit, kTextFolder, g("D"), 3, &made) == 3
                   && d.model().tliItems(kTextFolder) == QList<LarkGid>({g("A"), g("B"), g("C"), g("D")})
                   && std::all_of(made.cbegin(), made.cend(), rowOnly);
        }
        if (operation == QLatin1String("typed blank row")) {
            QList<LarkGid> made;
            // "After A" means after its subtree, so the blank row stands below A2 and must get
            // A2's parent, A, once it is typed into.
            if (createBlankItems(edit, kTextFolder, g("A"), 1, &made) != 1)
                return false;
            // settleTypedBlankItem() is given the rows on screen, so the new row has to be in them
            // first. This works before the commit because the model already holds the item.
            showOutline(made);
            bool moved = false;
            return edit.setItemText(made.first(), QStringLiteral("typed")) && settleTypedBlankItem(edit, *m_rows, made.first(), &moved)
                   && moved && d.model().item(made.first())->par == g("A");
        }
        if (operation == QLatin1String("calendar drop")) {
            DateMove move;
            return moveItemsDateValues(edit, kAppointments, {g("B"), g("C")}, QDate(2025, 4, 1), QTime(9, 30), 30,
                                       &move)
                   && move.moved.size() == 2
                   && d.model().folderValue(g("C"), kAppointments).toString() == QStringLiteral("2025-04-01 09:30-10:00");
        }
        if (operation == QLatin1String("dated children")) {
            const QList<LarkGid> made = addDatedChildren(edit, {g("A"), g("B")}, {QStringLiteral("Call"), QStringLiteral("Visit")},
                                                         kAppointments, makeDateValue(QDate(2025, 4, 2), QTime(), 0));
            // Two parents and two texts make two items and not four; the second one stands under
            // B, the second parent.
            return made.size() == 2 && d.model().item(made.at(1))->par == g("B");
        }
        // A name that no branch knows counts as a failure, so a row added in addOperations()
        // without a branch fails operationWrites().
        return false;
    }

    // Both tests over the operations use these rows, so each operation is tried with writes
    // allowed and with writes refused. The strings must match the ones run() compares with.
    static void addOperations()
    {
        QTest::addColumn<QString>("operation");
        for (const char *op : {"insert", "insert under a linked copy", "delete", "remove from the folder", "indent",
                               "outdent", "split", "join", "linked copy follows", "trailing blanks", "typed blank row", "calendar drop",
                               "dated children"})
            QTest::newRow(op) << QString::fromLatin1(op);
    }

private slots:
    // Qt Test calls this once before the other tests and skips them if it fails, as no document
    // could be made without the directory.
    void initTestCase() { QVERIFY(m_dir.isValid()); }

    // The change lands in the file as the model holds it, and the record of
    // the edit names exactly what differs.
    void operationWrites_data() { addOperations(); }
    void operationWrites()
    {
        QFETCH(QString, operation);
        build();
        LarkDocument &d = *m_doc;
        // A copy of the model, taken before the edit changes it.
        const LarkModel before = d.model();
        QSignalSpy changed(&d, &LarkDocument::dataChanged);
        {
            // The block ends the edit's life before the results are read.
            LarkEdit edit(d);
            QVERIFY(run(operation, edit));
            QVERIFY(edit.commit());
        }
        // One commit sends one signal, however many items it wrote.
        QCOMPARE(changed.size(), 1);
        // Worked out from the two models alone, without the edit's own record. An item the edit
        // changed but did not note, or noted without changing, makes one of the four comparisons
        // fail.
        const LarkChange oracle = LarkChange::between(before, d.model());
        QCOMPARE(sorted(d.lastChange().itemsWritten), sorted(oracle.itemsWritten));
        QCOMPARE(sorted(d.lastChange().itemsInserted), sorted(oracle.itemsInserted));
        QCOMPARE(sorted(d.lastChange().itemsRemoved), sorted(oracle.itemsRemoved));
        QCOMPARE(sorted(d.lastChange().folderLists), sorted(oracle.folderLists));

        const QStringList written = fileContent(d);
        const QString path = QString::fromUtf8(sqlite3_db_filename(LarkDocumentAccess::db(d).connection(), "main"));
        // A second document opened on the same path builds its model from the file alone, so a
        // change that reached only the first model is found here.
        LarkDocument reread;
        QVERIFY(reread.open(path));
        QCOMPARE(fileContent(reread), written);
        QVERIFY(LarkChange::between(d.model(), reread.model()).itemsWritten.isEmpty());
        QCOMPARE(reread.model().items.size(), d.model().items.size());
    }

    // A file that refuses every write: the operation's edit fails and the
    // file and the model are as they were.
    void failedWriteKeepsEverything_data() { addOperations(); }
    void failedWriteKeepsEverything()
    {
        QFETCH(QString, operation);
        build();
        LarkDocument &d = *m_doc;
        const LarkModel before = d.model();
        const QStringList file = fileContent(d);
        // The triggers come after build() and the copies, since build() itself has to write.
        QVERIFY(refuseEveryWrite(d));
        QSignalSpy changed(&d, &LarkDocument::dataChanged);
        {
            LarkEdit edit(d);
            // The result is left aside: what counts is that commit() reports the failure, wherever
            // in the operation the first write was refused.
            run(operation, edit);
            QVERIFY(!edit.commit());
        }
        QCOMPARE(changed.size(), 0);
        QCOMPARE(fileContent(d), file);
        QVERIFY(LarkChange::between(before, d.model()).isEmpty());
        // Gids handed out during the failed edit are given back, so the next new item gets the
        // number it would have had without it.
        QCOMPARE(d.model().nextGid, before.nextGid);
        QVERIFY(d.openEdit() == nullptr);
    }

    // A blank row is a place to type: once it holds something it is an item
    // like any other, at the level of the item above it.
    void typedBlankRow_data()
    {
        QTest::addColumn<QString>("after");  // the blank rows follow this item's subtree
        QTest::addColumn<int>("typed");      // the blank row typed into
        QTest::addColumn<QString>("parent"); // the parent it gets
        QTest::addColumn<QString>("previous"); // its previous sibling then
        // The rows run A, A1, A2, blank 0, blank 1, B. Typing into blank 1 must look past blank 0
        // to A2, because an empty row is nobody's sibling.
        QTest::newRow("below a nested item") << "A" << 1 << "A" << "A2";
        QTest::newRow("right below a nested item") << "A" << 0 << "A" << "A2";
        // C is at the top level, so the typed row stays there, with no parent and C before it.
        QTest::newRow("below a top-level item") << "C" << 0 << "" << "C";
    }
    void typedBlankRow()
    {
        QFETCH(QString, after);
        QFETCH(int, typed);
        QFETCH(QString, parent);
        QFETCH(QString, previous);
        build();
        LarkDocument &d = *m_doc;
        const QList<LarkGid> blanks = blankRowsAfter(after.toLatin1().constData());
        QCOMPARE(blanks.size(), 2);
        const LarkGid gid = blanks.at(typed);
        {
            LarkEdit edit(d);
            // The text goes in first, then the row is settled: settling is for a row that already
            // holds something.
            QVERIFY(edit.setItemText(gid, QStringLiteral("typed")));
            QVERIFY(settleTypedBlankItem(edit, *m_rows, gid));
            QVERIFY(edit.commit());
        }
        const LarkNode *node = d.model().item(gid);
        QCOMPARE(nameOf(node->par), parent);
        // Levels count from 1: a top-level item has 1, a child of A has 2.
        QCOMPARE(node->lvl, parent.isEmpty() ? 1 : 2);
        QCOMPARE(nameOf(d.model().item(node->prv) ? d.model().item(node->prv)->gid : 0), previous);
        QVERIFY(!node->skipLabel);
        QVERIFY(d.model().item(gid)->folderValues.contains(kTextFolder));
        // At the top level it takes the place in the folder's own order where
        // its row was shown: right after the item above it. Below an item it
        // is in no top-level list.
        const QList<LarkGid> top = d.model().tliItems(kTextFolder);
        if (parent.isEmpty())
            QCOMPARE(top.indexOf(gid), top.indexOf(m_item.value(previous)) + 1);
        else
            QVERIFY(!top.contains(gid));
        // With two blank rows, 1 - typed is the index of the other one. It must stay blank and
        // outside the folder.
        QVERIFY(d.model().item(blanks.at(1 - typed))->skipLabel);
        QVERIFY(!d.model().item(blanks.at(1 - typed))->folderValues.contains(kTextFolder));
        QString problem;
        QVERIFY2(checkTreeIntegrity(d.model(), &problem), qPrintable(problem));
    }

    // Tab picks the new parent among the items with content, and a run of
    // siblings joins the one above them, in order.
    void indentSkipsBlankRows_data()
    {
        QTest::addColumn<QStringList>("selected");
        QTest::newRow("one item") << QStringList{QStringLiteral("B")};
        QTest::newRow("a run of siblings") << QStringList{QStringLiteral("B"), QStringLiteral("C"), QStringLiteral("D")};
    }
    void indentSkipsBlankRows()
    {
        QFETCH(QStringList, selected);
        build();
        LarkDocument &d = *m_doc;
        // This puts two blank rows between A2 and B. The row right above B is then blank, and B
        // must still go under A.
        QCOMPARE(blankRowsAfter("A").size(), 2);
        ItemSelection selection;
        for (const QString &name : selected)
            selection.items.append(m_item.value(name));
        selection.anchor = selection.items.first();
        // Taken after blankRowsAfter(), which has replaced the row list.
        selection.rows = m_rows.get();
        {
            LarkEdit edit(d);
            QVERIFY(indentItems(edit, selection));
            QVERIFY(edit.commit());
        }
        QStringList children;
        // Starts at A's nex and follows sis from child to child until the parent is no longer A. A
        // blank row that had slipped in among the children would show as "?".
        for (LarkGid gid = d.model().item(g("A"))->nex; d.model().item(gid) && d.model().item(gid)->par == g("A");
             gid = d.model().item(gid)->sis)
            children << nameOf(gid);
        // With B, C and D selected the children must read A1, A2, B, C, D: the run goes behind the
        // children A already had and keeps its order.
        QCOMPARE(children, QStringList({QStringLiteral("A1"), QStringLiteral("A2")}) + selected);
        QString problem;
        QVERIFY2(checkTreeIntegrity(d.model(), &problem), qPrintable(problem));
    }

    // A long run indents under the item above it and comes back out into the
    // folder's own order in one edit each, the file following the model.
    void longRunIndentsAndOutdents()
    {
        build();
        LarkDocument &d = *m_doc;
        QList<LarkGid> run;
        {
            LarkEdit edit(d);
            LarkGid previous = g("B");
            for (int i = 0; i < 3000; ++i) {
                // Each item goes in after the one before, so the run reads 0 to 2999 below B.
                previous = edit.insertItem(previous, LarkEdit::After, QString::number(i), kTextFolder);
                QVERIFY(previous != 0);
                QVERIFY(edit.setFolderValue(previous, kTextFolder, QString()));
                run.append(previous);
            }
            QVERIFY(edit.commit());
        }
        showOutline(run);
        // This list holds A to D without the run; the run is added to it by hand further down for
        // the comparison.
        QList<LarkGid> expectedTop = d.model().tliItems(kTextFolder);
        {
            LarkEdit edit(d);
            QVERIFY(indentItems(edit, ItemSelection{run, run.first(), m_rows.get(), ViewKind::Notepad}));
            QVERIFY(edit.commit());
        }
        for (LarkGid gid : std::as_const(run))
            QVERIFY(d.model().item(gid)->par == g("B") && d.model().item(gid)->lvl == 2);
        // The run must be the end of B's subtree, with its last item last.
        QCOMPARE(d.model().lastInSubtree(g("B")), run.last());
        // The rows are built again from the changed outline before the second operation uses them.
        showOutline(run);
        {
            LarkEdit edit(d);
            QVERIFY(outdentItems(edit, ItemSelection{run, run.first(), m_rows.get(), ViewKind::Notepad}));
            QVERIFY(edit.commit());
        }
        for (LarkGid gid : std::as_const(run))
            QVERIFY(d.model().item(gid)->par == 0 && d.model().item(gid)->lvl == 1);
        // Out at the top, the run stands in the folder's order where it stands in the outline.
        for (qsizetype i = 0; i < run.size(); ++i)
            expectedTop.insert(expectedTop.indexOf(g("B")) + 1 + i, run.at(i));
        // A and B keep places 0 and 1, item i of the run is at 2 + i, and C moves to 3002.
        QCOMPARE(d.model().tliItems(kTextFolder), expectedTop);
        const QList<LarkGid> outline = d.model().itemsInOutlineOrder(false);
        // B has no children left, so the run follows it directly in the outline.
        QCOMPARE(outline.mid(outline.indexOf(g("B")) + 1, run.size()), run);
        LarkDocument reread;
        QVERIFY(reread.open(QString::fromUtf8(sqlite3_db_filename(LarkDocumentAccess::db(d).connection(), "main"))));
        QString problem;
        QVERIFY2(checkTreeIntegrity(reread.model(), &problem), qPrintable(problem));
        QVERIFY(LarkChange::between(d.model(), reread.model()).itemsWritten.isEmpty());
    }

    // A delete asks first and acts on the answer; the question depends on
    // whether the item belongs to the folder of its row.
    void deleteAsksFirst_data()
    {
        // The enum values travel as int, which Qt Test can store and print without further
        // declarations.
        QTest::addColumn<QString>("item");
        QTest::addColumn<LarkGid>("viewFolder");
        QTest::addColumn<int>("question");
        QTest::addColumn<int>("answer");
        QTest::addColumn<bool>("gone");   // deleted from the file
        QTest::addColumn<bool>("inFolder"); // still a member of the folder
        // B is a member of the folder, so the question offers a choice. This answer takes it out
        // of the folder and leaves it in the file.
        QTest::newRow("scope: from the folder") << "B" << kTextFolder << int(DeleteQuestion::Scope)
                                                << int(DeleteScope::FromFolder) << false << false;
        QTest::newRow("scope: from the file") << "B" << kTextFolder << int(DeleteQuestion::Scope)
                                              << int(DeleteScope::FromFile) << true << false;
        QTest::newRow("scope: cancelled") << "B" << kTextFolder << int(DeleteQuestion::Scope)
                                          << int(DeleteScope::Cancel) << false << true;
        // Without a folder there is nothing to choose between, so the question is only whether to
        // delete.
        QTest::newRow("no folder: confirm") << "A1" << LarkGid(0) << int(DeleteQuestion::Confirm)
                                            << int(DeleteScope::FromFile) << true << false;
    }
    void deleteAsksFirst()
    {
        QFETCH(QString, item);
        QFETCH(LarkGid, viewFolder);
        QFETCH(int, question);
        QFETCH(int, answer);
        QFETCH(bool, gone);
        QFETCH(bool, inFolder);
        build();
        LarkDocument &d = *m_doc;
        const LarkGid gid = m_item.value(item);
        // Stays -1 if the callback is never called, so a delete that did not ask fails the
        // comparison.
        int asked = -1;
        DeleteRequest request{{gid}, viewFolder, m_rows.get(), ViewKind::Notepad};
        DeletedItems deleted;
        // The callback takes the place of a dialog: it notes which question came and gives the
        // row's answer. Only Cancel makes the call return false.
        const bool done = deleteFromView(d, request,
                                         [&](const DeleteQuestion &q) {
                                             asked = q.kind;
                                             return DeleteScope(answer);
                                         },
                                         &deleted);
        QCOMPARE(asked, question);
        QCOMPARE(done, DeleteScope(answer) != DeleteScope::Cancel);
        QCOMPARE(d.model().item(gid) == nullptr, gone);
        QCOMPARE(!d.model().folderValue(gid, kTextFolder).isNull() && d.model().item(gid), inFolder);
        // After a deletion the current item becomes the one in the row above: A2 for B, and A for
        // A1.
        if (gone)
            QCOMPARE(deleted.nextCurrent, item == QLatin1String("B") ? g("A2") : g("A"));
    }
};

QTEST_GUILESS_MAIN(TestItemEdits)
#include "tst_itemedits.moc"
