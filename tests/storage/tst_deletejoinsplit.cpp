/*
 * Tests deleting, joining and splitting of items, and the undo of these edits, against a real
 * document file in a temporary directory. A typical test builds a small outline with add(), runs
 * one operation of LarkDocument, then checks the live model and the database side by side, since
 * the two are written separately and can drift apart. Refusal tests take a dump before the call
 * and expect the same dump after it. Tests of edits that hold usually end in reopenAndCompare(),
 * which proves that what is in memory was also saved.
 */
#include "documentfixture.h"

#include "model/treeintegrity.h"
#include "storage/larkdocument.h"
#include "storage/larkdocumentaccess.h"
#include "storage/larkedit.h"

#include <QMap>
#include <QTemporaryDir>
#include <QTest>

#include <memory>
#include <tuple>

using namespace fixture;

namespace {

// Every item as "text(parent text)@level" in outline order, so that two
// models (the live one and one read back from the file) can be compared.
QStringList outline(const LarkModel &model)
{
    // The walk order is part of the result, so two models with the same items in a different order
    // compare as different. An item whose parent gid finds no item shows "-" as its parent: a top
    // item reads "first(-)@1", a child "b1x(b1)@2".
    QStringList all;
    for (const LarkGid gid : model.itemsInOutlineOrder(false)) {
        const LarkNode *n = model.item(gid);
        const LarkNode *p = model.item(n->par);
        all << QStringLiteral("%1(%2)@%3").arg(n->text, p ? p->text : QStringLiteral("-")).arg(n->lvl);
    }
    return all;
}

// The whole file, with each folder's item list as its order of items (the
// numbers that keep that order are the file's own business) and links as
// unordered pairs.
QStringList fileContent(LarkDocument &doc)
{
    // Used to compare the file before an edit with the file after its undo. Undo may write rows
    // back under other keys, so a raw dump would be too strict here; tests where nothing may be
    // written use dumpAll() instead.
    QStringList all;
    // The table names come from the database itself, so a table added to the schema later is
    // compared without a change here. The two tables left out are appended below in a form of
    // their own.
    const QStringList tables = rows(doc, QStringLiteral("SELECT name FROM sqlite_master WHERE type='table' AND "
                                                        "name NOT IN ('folder_items','item_dependencies') ORDER BY name"));
    for (QString table : tables) {
        // rows() gives text values in SQL quotes, so the first and last characters are cut off:
        // 'items' with its quotes is 7 characters long, and mid(1, 5) leaves items.
        table = table.mid(1, table.size() - 2);
        all << QStringLiteral("== ") + table << dump(doc, table);
    }
    // The key pk sorts the rows but is not selected, so renumbered rows in the same order still
    // compare equal.
    all << QStringLiteral("== folder_items")
        << rows(doc, QStringLiteral("SELECT folder_gid,item_gid FROM folder_items ORDER BY folder_gid,pk"));
    // min and max put the smaller gid first, so the rows 5,1 and 1,5 both read 1,5. Rows are not
    // merged, so a link that lost one of its two rows still shows up as a difference.
    all << QStringLiteral("== item_dependencies")
        << rows(doc, QStringLiteral("SELECT min(item_gid,depends_on_gid),max(item_gid,depends_on_gid),folder_gid "
                                    "FROM item_dependencies ORDER BY 1,2,3"));
    return all;
}

// Picks the lowest gid among the folders of the type that are not system folders, so the answer
// does not depend on the order in which the map is walked. Returns 0 when there is none; callers
// check for that before they use the gid.
LarkGid firstFolderOfType(const LarkModel &model, int type)
{
    LarkGid best = 0;
    for (auto f = model.folders.constBegin(); f != model.folders.constEnd(); ++f) {
        if (f.value().type == type && !f.value().system && (best == 0 || f.key() < best))
            best = f.key();
    }
    return best;
}

} // namespace

// Qt Test runs the private slots in the order they are declared. A slot ending in _data is not a
// test: it runs before the slot of the same name and fills the table whose rows QFETCH reads.
class TestDeleteJoinSplit : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls init() and cleanup() around each test function, and for a test with data
    // around each row, so rows never see each other's items.
    void init();
    void cleanup();

    void lockedGrandchildRefusesDeletion();
    void deletingWithOwnDescendant_data();
    void deletingWithOwnDescendant();
    void deletingUnknownItemsFails();
    void deletionReportsNeighboursOfFirstRemoved();
    void undoOfDeletionBringsEverythingBack();

    void joinTexts_data();
    void joinTexts();
    void joinCarriesFlagsIntoRuns();
    void joinMovesChildrenUp();
    void joinKeepsTheValuesOfTheJoined();
    void refusedJoinChangesNothing_data();
    void refusedJoinChangesNothing();
    void undoOfJoinBringsItemsBack();

    void splitText_data();
    void splitText();
    void splitKeepsFoldersAndCheckMarks();
    void splitOfSpacesChangesNothing();
    void refusedSplitChangesNothing_data();
    void refusedSplitChangesNothing();

    void autoAssignedValuesGoWithTheEdit_data();
    void autoAssignedValuesGoWithTheEdit();

    void userTexts();

private:
    // A new item written to the file: a child of parent when child is set,
    // else the next sibling of anchor.
    LarkGid add(LarkGid anchor, const QString &text, bool child = false);
    // Closes and reopens the file; the model read back must pass the tree
    // check and show the outline the live model showed.
    void reopenAndCompare();

    // Declared before m_doc, so that it is destroyed after it: the directory must outlive the
    // document whose file lies in it.
    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<LarkDocument> m_doc;
    // Kept apart from the document because reopenAndCompare() needs it to open the same file again
    // after closing it.
    QString m_path;
};

// Gives the test a new file in a directory of its own. A new document already holds item 1, which
// the tests use as the first anchor for add().
void TestDeleteJoinSplit::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    m_doc = std::make_unique<LarkDocument>();
    m_path = m_dir->filePath(QStringLiteral("edits.lkb"));
    QVERIFY(m_doc->createNew(m_path, QStringLiteral("en")));
    // The text is set in the model and in the database, as neither call does the other's work.
    // With just one of them, reopening would show another outline than the live one.
    LarkDocumentAccess::model(*m_doc).mutableItem(1)->text = QStringLiteral("first");
    QVERIFY(LarkDocumentAccess::db(*m_doc).updateItemText(1, QStringLiteral("first")));
}

void TestDeleteJoinSplit::cleanup()
{
    // The document goes first, so its file is no longer in use when QTemporaryDir removes the
    // directory; some platforms refuse to delete an open file.
    m_doc.reset();
    m_dir.reset();
}

// Creates the item in the model first, which assigns the gid and the links to its neighbours, then
// copies those to the file. Returns 0 when a step fails. It bypasses runUndoableEdit(), so
// building an outline leaves no undo step; refusedJoinChangesNothing() relies on that.
LarkGid TestDeleteJoinSplit::add(LarkGid anchor, const QString &text, bool child)
{
    LarkDocument &doc = *m_doc;
    const LarkGid gid = child ? LarkDocumentAccess::model(doc).createChildItem(anchor, text) : LarkDocumentAccess::model(doc).createSiblingItem(anchor, text);
    const LarkNode *n = doc.model().item(gid);
    // insertItem() writes the row of the new item; the neighbours whose links now point to it are
    // brought up to date in the file by saveStructure().
    if (!n || !LarkDocumentAccess::db(doc).insertItem(gid, n->nex, n->prv, n->par, n->sis, n->lvl, text, 0, 0, 0)
        || !LarkDocumentAccess::db(doc).saveStructure(doc.model()))
        return 0;
    return gid;
}

void TestDeleteJoinSplit::reopenAndCompare()
{
    // Everything needed from the live model is copied by value before close(), because afterwards
    // the same document object holds what was read from the file. Pointers from model().item()
    // taken before this call must not be used after it.
    const QStringList live = outline(m_doc->model());
    QHash<LarkGid, LarkNode> items;
    for (const LarkGid gid : m_doc->model().itemsInOutlineOrder(false))
        items.insert(gid, *m_doc->model().item(gid));
    m_doc->close();
    // A QVERIFY or QCOMPARE that fails in this helper records the failure and returns from the
    // helper, while the calling test goes on with its next line.
    QVERIFY(m_doc->open(m_path));
    QString problem;
    QVERIFY2(checkTreeIntegrity(m_doc->model(), &problem), qPrintable(problem));
    QCOMPARE(outline(m_doc->model()), live);
    for (auto i = items.constBegin(); i != items.constEnd(); ++i) {
        const LarkNode *read = m_doc->model().item(i.key());
        QVERIFY(read);
        // The outline shows text, parent and level, so formatting and attachments are compared
        // here item by item.
        QCOMPARE(read->formatRuns, i.value().formatRuns);
        QCOMPARE(read->attachments, i.value().attachments);
        QCOMPARE(read->format_flags, i.value().format_flags);
    }
}

// ---- deleting --------------------------------------------------------------------

void TestDeleteJoinSplit::lockedGrandchildRefusesDeletion()
{
    LarkDocument &doc = *m_doc;
    const LarkGid top = add(1, QStringLiteral("top"));
    const LarkGid child = add(top, QStringLiteral("child"), true);
    const LarkGid grandchild = add(child, QStringLiteral("grandchild"), true);
    // The lock is set in the model and in the file, so that the refusal does not depend on which
    // of them the deletion looks at.
    LarkDocumentAccess::model(doc).mutableItem(grandchild)->locked = true;
    QVERIFY(LarkDocumentAccess::db(doc).updateItemLocked(grandchild, 1));
    // Puts a known step on the undo record before the refused call, so that the end of the test
    // can tell whether the refusal replaced it.
    QVERIFY(LarkDocumentAccess::runUndoableEdit(doc, [&] {
        LarkDocumentAccess::model(doc).mutableItem(1)->text = QStringLiteral("edited");
        return LarkDocumentAccess::db(doc).updateItemText(1, QStringLiteral("edited"));
    }));
    const QStringList file = dumpAll(LarkDocumentAccess::db(doc).connection());
    const QStringList tree = outline(doc.model());

    // 99 and 98 are marker values: finding them unchanged after the call shows that a refused
    // deletion does not touch its output arguments.
    QList<LarkGid> removed{99};
    LarkGid after = 98;
    // Neither named item is locked; the locked one lies two levels below top. One locked
    // descendant is enough to refuse the whole call, including item 1, which has nothing to do
    // with it.
    QVERIFY(!doc.deleteItems({1, top}, &removed, &after));
    QCOMPARE(dumpAll(LarkDocumentAccess::db(doc).connection()), file);
    QCOMPARE(outline(doc.model()), tree);
    QCOMPARE(removed, QList<LarkGid>{99});
    QCOMPARE(after, LarkGid(98));
    // The earlier edit is still the one undone.
    QVERIFY(doc.performUndo());
    QCOMPARE(doc.model().item(1)->text, QStringLiteral("first"));
}

void TestDeleteJoinSplit::deletingWithOwnDescendant_data()
{
    QTest::addColumn<bool>("ancestorFirst");
    QTest::newRow("ancestor first") << true;
    QTest::newRow("descendant first") << false;
}

// Deleting top takes its whole subtree along, so child is named in the list and also covered by
// its ancestor. Either order must work, and each removed item must be reported once.
void TestDeleteJoinSplit::deletingWithOwnDescendant()
{
    QFETCH(bool, ancestorFirst);
    LarkDocument &doc = *m_doc;
    const LarkGid top = add(1, QStringLiteral("top"));
    const LarkGid child = add(top, QStringLiteral("child"), true);
    const LarkGid grandchild = add(child, QStringLiteral("grandchild"), true);
    const LarkGid last = add(top, QStringLiteral("last"));

    QList<LarkGid> removed;
    QVERIFY(doc.deleteItems(ancestorFirst ? QList<LarkGid>{top, child} : QList<LarkGid>{child, top}, &removed));
    // Sorted because the test makes no claim about the order in which a subtree is reported. The
    // grandchild is in the list although the caller did not name it.
    QList<LarkGid> sorted = removed;
    std::sort(sorted.begin(), sorted.end());
    QCOMPARE(sorted, (QList<LarkGid>{top, child, grandchild}));
    QCOMPARE(outline(doc.model()), (QStringList{"first(-)@1", "last(-)@1"}));
    QCOMPARE(rows(doc, QStringLiteral("SELECT gid FROM items ORDER BY gid")),
             (QStringList{"1", QString::number(last)}));
    QVERIFY(doc.undoAvailable);
    reopenAndCompare();
}

void TestDeleteJoinSplit::deletingUnknownItemsFails()
{
    const QStringList file = dumpAll(LarkDocumentAccess::db(*m_doc).connection());
    // A list in which no gid is known fails, and so does an empty list. Unknown gids mixed with
    // known ones are treated differently, see deletionReportsNeighboursOfFirstRemoved().
    QVERIFY(!m_doc->deleteItems({4242, 4243}));
    QVERIFY(!m_doc->deleteItems({}));
    QCOMPARE(dumpAll(LarkDocumentAccess::db(*m_doc).connection()), file);
    QVERIFY(!m_doc->undoAvailable);
}

void TestDeleteJoinSplit::deletionReportsNeighboursOfFirstRemoved()
{
    const LarkGid a = add(1, QStringLiteral("a"));
    const LarkGid b = add(a, QStringLiteral("b"));
    const LarkGid c = add(b, QStringLiteral("c"));
    const LarkGid d = add(c, QStringLiteral("d"));
    QList<LarkGid> removed;
    LarkGid after = 0;
    LarkGid before = 0;
    // The siblings are first, a, b, c, d. The unknown 4242 is skipped and not reported, and the
    // call still succeeds. The neighbours are those of b, the first item removed: a before it and
    // c after it, both of which survive.
    QVERIFY(m_doc->deleteItems({b, d, 4242}, &removed, &after, &before));
    QCOMPARE(removed, (QList<LarkGid>{b, d}));
    QCOMPARE(after, c);
    QCOMPARE(before, a);
    reopenAndCompare();
}

// Gives one subtree a bit of everything that hangs on items (format runs, an attachment, a folder
// value, a link, an alarm), so that undo has to restore rows in many tables and not just the
// items.
void TestDeleteJoinSplit::undoOfDeletionBringsEverythingBack()
{
    LarkDocument &doc = *m_doc;
    const LarkGid note = add(1, QStringLiteral("Dentist \xef\xbf\xbc"));
    const LarkGid child = add(note, QStringLiteral("bring card"), true);
    LarkNode *n = LarkDocumentAccess::model(doc).mutableItem(note);
    n->formatRuns = {FormatRun{0, 4, QString(), 0, 1, -1, -1, -1}};
    Attachment image;
    image.id = 1;
    // The length is given because the bytes are binary data and not a text; the array then holds
    // exactly these four bytes.
    image.data = QByteArray("\x89PNG", 4);
    n->attachments = {image};
    const LarkGid textFolder = firstFolderOfType(doc.model(), LarkFolder::Text);
    QVERIFY(textFolder != 0);
    LarkDocumentAccess::model(doc).setFolderValue(child, textFolder, QStringLiteral("downtown"));
    LarkDocumentAccess::model(doc).addLink(textFolder, note, 1);
    QVERIFY(LarkDocumentAccess::db(doc).saveFolderValueText(child, textFolder, QStringLiteral("downtown")));
    // From here on the state set up in the model is written to the file piece by piece. The
    // snapshot below is taken from the file, so something left unsaved here would not be covered
    // by the comparison after undo.
    QVERIFY(LarkDocumentAccess::db(doc).saveStructure(doc.model()));
    QVERIFY(doc.saveFormatRuns(note, n->formatRuns));
    QVERIFY(doc.saveAttachments(note, n->attachments));
    // A link is stored as a row from each of its items, as every edit writes it.
    QVERIFY(LarkDocumentAccess::db(doc).insertFolderLink(textFolder, note, 1));
    QVERIFY(LarkDocumentAccess::db(doc).insertFolderLink(textFolder, 1, note));
    ItemAlarm alarm;
    alarm.id = 1;
    // The alarm belongs to the child while the test deletes its parent, so the count of 0 below
    // shows that alarms of descendants go as well.
    alarm.itemGid = child;
    alarm.trigger = QDateTime(QDate(2026, 3, 1), QTime(9, 0));
    alarm.note = QStringLiteral("dentist");
    QVERIFY(doc.saveItemAlarms({alarm}));
    const QStringList file = fileContent(doc);
    const QStringList tree = outline(doc.model());

    QVERIFY(doc.deleteItems({note}));
    QCOMPARE(rows(doc, QStringLiteral("SELECT count(*) FROM item_alarms")), QStringList{"0"});
    QVERIFY(!doc.model().item(child));

    QVERIFY(doc.performUndo());
    QCOMPARE(fileContent(doc), file);
    QCOMPARE(outline(doc.model()), tree);
    QCOMPARE(doc.model().folderValue(child, textFolder).toString(), QStringLiteral("downtown"));
    QVERIFY(doc.model().hasLink(textFolder, note, 1));
    QCOMPARE(doc.model().item(note)->attachments, QList<Attachment>{image});

    // A second undo deletes them again.
    QVERIFY(doc.performUndo());
    QVERIFY(!doc.model().item(note));
    QCOMPARE(rows(doc, QStringLiteral("SELECT count(*) FROM items WHERE gid IN (%1,%2)").arg(note).arg(child)),
             QStringList{"0"});
    reopenAndCompare();
}

// ---- joining ---------------------------------------------------------------------

void TestDeleteJoinSplit::joinTexts_data()
{
    QTest::addColumn<QStringList>("texts");
    QTest::addColumn<QString>("joined");
    // Texts are joined with one space, and empty texts are left out before that: "alpha", "",
    // "beta" gives "alpha beta" with a single space. An empty first text adds no leading space.
    QTest::newRow("two words") << QStringList{"alpha", "beta"} << QStringLiteral("alpha beta");
    QTest::newRow("empty between") << QStringList{"alpha", "", "beta"} << QStringLiteral("alpha beta");
    QTest::newRow("empty first") << QStringList{"", "beta"} << QStringLiteral("beta");
}

void TestDeleteJoinSplit::joinTexts()
{
    QFETCH(QStringList, texts);
    QFETCH(QString, joined);
    LarkDocument &doc = *m_doc;
    QList<LarkGid> gids;
    LarkGid anchor = 1;
    for (const QString &text : texts)
        gids << (anchor = add(anchor, text));
    QVERIFY(doc.joinItems(gids));
    // The first item of the list is the one that stays, even when its own text is empty; the
    // others are removed.
    QCOMPARE(doc.model().item(gids.first())->text, joined);
    QCOMPARE(rows(doc, QStringLiteral("SELECT text FROM items WHERE gid=%1").arg(gids.first())),
             QStringList{QLatin1Char('\'') + joined + QLatin1Char('\'')});
    for (qsizetype i = 1; i < gids.size(); ++i)
        QVERIFY(!doc.model().item(gids.at(i)));
    QCOMPARE(outline(doc.model()), (QStringList{"first(-)@1", joined + QStringLiteral("(-)@1")}));
    reopenAndCompare();
}

// An item's format_flags cover its whole text. After a join they would cover the text of the
// second item too, so they are turned into runs and the flags of the joined item become 0.
void TestDeleteJoinSplit::joinCarriesFlagsIntoRuns()
{
    LarkDocument &doc = *m_doc;
    const LarkGid a = add(1, QStringLiteral("alpha"));
    const LarkGid b = add(a, QStringLiteral("beta"));
    LarkDocumentAccess::model(doc).mutableItem(a)->format_flags = 1;
    QVERIFY(LarkDocumentAccess::db(doc).updateItemFormatFlags(a, 1));
    const QList<FormatRun> betaRuns{FormatRun{2, 1, QString(), 0, 2, -1, -1, -1}};
    LarkDocumentAccess::model(doc).mutableItem(b)->formatRuns = betaRuns;
    QVERIFY(doc.saveFormatRuns(b, betaRuns));

    QVERIFY(doc.joinItems({a, b}));
    const LarkNode *n = doc.model().item(a);
    QCOMPARE(n->format_flags, 0);
    // The text is now "alpha beta", where "beta" starts at 6 (five letters and the space). The
    // first run carries flag value 1 from position 0, the second ends it at 6, and the run that
    // began at 2 in "beta" moves to 2 + 6 = 8.
    const QList<FormatRun> expected{FormatRun{0, 4, QString(), 0, 1, -1, -1, -1},
                                    FormatRun{6, 0, QString(), 0, 0, -1, -1, -1},
                                    FormatRun{8, 1, QString(), 0, 2, -1, -1, -1}};
    QCOMPARE(n->formatRuns, expected);
    reopenAndCompare();
}

// What the user filled in for the second item is not lost: its value in a
// folder where the first has none goes to the joined item; where both have
// one, the first item's stays.
void TestDeleteJoinSplit::joinKeepsTheValuesOfTheJoined()
{
    LarkDocument &doc = *m_doc;
    const LarkGid textFolder = firstFolderOfType(doc.model(), LarkFolder::Text);
    LarkGid otherText = 0;
    {
        // The block ends the life of the edit object before the test goes on to change the
        // document by other means.
        LarkEdit edit(doc);
        otherText = edit.createFolder(QStringLiteral("Extra"), LarkFolder::Text);
        QVERIFY(edit.commit());
    }
    QVERIFY(textFolder && otherText);
    const LarkGid a = add(1, QStringLiteral("alpha"));
    const LarkGid b = add(a, QStringLiteral("beta"));
    // Both items have a value in textFolder, so the two compete there; otherText is filled for b
    // alone, so its value has to move to a.
    for (const auto &[item, folder, value] : {std::tuple{a, textFolder, QStringLiteral("first")},
                                              std::tuple{b, textFolder, QStringLiteral("second")},
                                              std::tuple{b, otherText, QStringLiteral("only the second")}}) {
        LarkDocumentAccess::model(doc).setFolderValue(item, folder, QVariant(value));
        QVERIFY(LarkDocumentAccess::db(doc).saveFolderValueText(item, folder, value));
    }
    QVERIFY(doc.joinItems({a, b}));
    QCOMPARE(doc.model().folderValue(a, textFolder).toString(), QStringLiteral("first"));
    QCOMPARE(doc.model().folderValue(a, otherText).toString(), QStringLiteral("only the second"));
    reopenAndCompare();
    QCOMPARE(doc.model().folderValue(a, otherText).toString(), QStringLiteral("only the second"));
    // The value alone is not enough: the joined item must also count as a member of the folder it
    // got the value from.
    QVERIFY(doc.model().isItemInFolder(a, otherText));
}

void TestDeleteJoinSplit::joinMovesChildrenUp()
{
    LarkDocument &doc = *m_doc;
    const LarkGid a = add(1, QStringLiteral("a"));
    const LarkGid b = add(a, QStringLiteral("b"));
    const LarkGid b1 = add(b, QStringLiteral("b1"), true);
    add(b1, QStringLiteral("b1x"), true);
    // b2 is created as the sibling of b1, which makes it a child of b.
    add(b1, QStringLiteral("b2"));
    add(b, QStringLiteral("c"));

    QVERIFY(doc.joinItems({a, b}));
    // The children of b move to the level of the joined item and stand right after it, before c.
    // Their own subtrees stay attached: b1 goes from level 2 to 1, and b1x from 3 to 2, still
    // under b1.
    QCOMPARE(outline(doc.model()), (QStringList{"first(-)@1", "a b(-)@1", "b1(-)@1", "b1x(b1)@2", "b2(-)@1",
                                              "c(-)@1"}));
    reopenAndCompare();
}

void TestDeleteJoinSplit::refusedJoinChangesNothing_data()
{
    QTest::addColumn<QList<int>>("picks"); // indexes into {a, b, locked}; -1 a missing gid
    QTest::newRow("one item") << QList<int>{0};
    // The picks 0, 1, 0 name a, b and a again: a repeated item refuses the whole join instead of
    // being ignored.
    QTest::newRow("same item twice") << QList<int>{0, 1, 0};
    QTest::newRow("locked item") << QList<int>{0, 2};
    QTest::newRow("missing item") << QList<int>{0, -1};
}

void TestDeleteJoinSplit::refusedJoinChangesNothing()
{
    QFETCH(QList<int>, picks);
    LarkDocument &doc = *m_doc;
    const LarkGid a = add(1, QStringLiteral("a"));
    const LarkGid b = add(a, QStringLiteral("b"));
    const LarkGid locked = add(b, QStringLiteral("locked"));
    LarkDocumentAccess::model(doc).mutableItem(locked)->locked = true;
    QVERIFY(LarkDocumentAccess::db(doc).updateItemLocked(locked, 1));
    const QList<LarkGid> pool{a, b, locked};
    QList<LarkGid> gids;
    for (const int pick : picks)
        gids << (pick < 0 ? LarkGid(4242) : pool.at(pick));
    const QStringList file = dumpAll(LarkDocumentAccess::db(doc).connection());
    const QStringList tree = outline(doc.model());
    QVERIFY(!doc.joinItems(gids));
    QCOMPARE(dumpAll(LarkDocumentAccess::db(doc).connection()), file);
    QCOMPARE(outline(doc.model()), tree);
    // The setup made no undoable edit, so an undo step present here could only come from the
    // refused join.
    QVERIFY(!doc.undoAvailable);
}

void TestDeleteJoinSplit::undoOfJoinBringsItemsBack()
{
    LarkDocument &doc = *m_doc;
    const LarkGid a = add(1, QStringLiteral("a"));
    const LarkGid b = add(a, QStringLiteral("b"));
    add(b, QStringLiteral("b1"), true);
    const QStringList file = fileContent(doc);
    const QStringList tree = outline(doc.model());
    QVERIFY(doc.joinItems({a, b}));
    const QStringList joined = outline(doc.model());
    // The first undo restores both items and the child of b; the second undoes that undo and so
    // joins them again. The last state is then checked against the file.
    QVERIFY(doc.performUndo());
    QCOMPARE(fileContent(doc), file);
    QCOMPARE(outline(doc.model()), tree);
    QVERIFY(doc.performUndo());
    QCOMPARE(outline(doc.model()), joined);
    reopenAndCompare();
}

// ---- splitting -------------------------------------------------------------------

void TestDeleteJoinSplit::splitText_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("position");
    QTest::addColumn<QString>("left");
    QTest::addColumn<QString>("right"); // empty: no new item

    // Spaces next to the cut are dropped on both sides, so positions 5 and 6 of "alpha beta" give
    // the same halves.
    QTest::newRow("before the space") << "alpha beta" << 5 << "alpha" << "beta";
    QTest::newRow("after the space") << "alpha beta" << 6 << "alpha" << "beta";
    QTest::newRow("inside many spaces") << "alpha   beta" << 6 << "alpha" << "beta";
    // With the cut at 0 the original item stays with an empty text and the new item gets
    // everything, so the gid of the original does not follow its text.
    QTest::newRow("at the start") << "alpha beta" << 0 << "" << "alpha beta";
    // Position 10 is the length of the text and still valid. Nothing is left for a second half, so
    // no item is created.
    QTest::newRow("at the end") << "alpha beta" << 10 << "alpha beta" << "";
    // Even without a new item the call may change the text: the two spaces at the end are removed.
    QTest::newRow("at the end after spaces") << "alpha  " << 7 << "alpha" << "";
    QTest::newRow("inside a word") << "alphabet" << 5 << "alpha" << "bet";
}

void TestDeleteJoinSplit::splitText()
{
    QFETCH(QString, text);
    QFETCH(int, position);
    QFETCH(QString, left);
    QFETCH(QString, right);
    LarkDocument &doc = *m_doc;
    const LarkGid item = add(1, text);
    const LarkGid after = add(item, QStringLiteral("after"));
    QVERIFY(LarkDocumentAccess::runUndoableEdit(doc, [] { return true; }));

    // The marker 99 shows that splitItem() sets the argument itself: to 0 when the right half is
    // empty, else to the gid of the new item, which stands between the original and "after".
    LarkGid created = 99;
    QVERIFY(doc.splitItem(item, position, &created));
    QCOMPARE(doc.model().item(item)->text, left);
    // The split is an undo step of its own.
    QVERIFY(doc.undoAvailable);
    QStringList expected{"first(-)@1", left + QStringLiteral("(-)@1")};
    if (right.isEmpty()) {
        QCOMPARE(created, LarkGid(0));
    } else {
        QVERIFY(created != 0 && created != 99);
        QCOMPARE(doc.model().item(created)->text, right);
        expected << right + QStringLiteral("(-)@1");
    }
    expected << QStringLiteral("after(-)@1");
    QCOMPARE(outline(doc.model()), expected);
    QVERIFY(doc.model().item(after));
    reopenAndCompare();
}

void TestDeleteJoinSplit::splitKeepsFoldersAndCheckMarks()
{
    LarkDocument &doc = *m_doc;
    const LarkGid checkFolder = firstFolderOfType(doc.model(), LarkFolder::Check);
    // Finds a second check folder, so that one can hold true and the other false. When there is
    // none the lambda returns 0 and the QVERIFY below stops the test.
    const LarkGid uncheckedFolder = [&] {
        for (auto f = doc.model().folders.constBegin(); f != doc.model().folders.constEnd(); ++f) {
            if (f.value().type == LarkFolder::Check && !f.value().system && f.key() != checkFolder)
                return f.key();
        }
        return LarkGid(0);
    }();
    const LarkGid textFolder = firstFolderOfType(doc.model(), LarkFolder::Text);
    QVERIFY(checkFolder && uncheckedFolder && textFolder);
    const LarkGid item = add(1, QStringLiteral("alpha beta"));
    LarkDocumentAccess::model(doc).mutableItem(item)->format_flags = 2;
    QVERIFY(LarkDocumentAccess::db(doc).updateItemFormatFlags(item, 2));
    const QList<QPair<LarkGid, QString>> values{
        {checkFolder, "true"}, {uncheckedFolder, "false"}, {textFolder, "downtown"}};
    for (const auto &v : values) {
        // The model takes typed values, a bool for check folders and a string for the text folder,
        // while the file takes the text form "true", "false" or "downtown".
        LarkDocumentAccess::model(doc).setFolderValue(item, v.first, v.first == textFolder ? QVariant(v.second) : QVariant(v.second == "true"));
        QVERIFY(LarkDocumentAccess::db(doc).saveFolderValueText(item, v.first, v.second));
        LarkDocumentAccess::model(doc).appendTliItem(v.first, item);
    }
    QVERIFY(LarkDocumentAccess::db(doc).saveStructure(doc.model()));

    LarkGid created = 0;
    QVERIFY(doc.splitItem(item, 5, &created));
    QVERIFY(created != 0);
    // The check marks as they are stored; the text value stays the first half's.
    QMap<LarkGid, QString> stored{{checkFolder, "'true'"}, {uncheckedFolder, "'false'"}};
    QStringList expectedRows;
    for (auto v = stored.constBegin(); v != stored.constEnd(); ++v)
        expectedRows << QString::number(v.key()) + QLatin1Char('|') + v.value();
    QCOMPARE(rows(doc, QStringLiteral("SELECT folder_gid,value FROM item_folder_values WHERE item_gid=%1 "
                                      "ORDER BY folder_gid")
                           .arg(created)),
             expectedRows);
    QVERIFY(LarkModel::isTrueValue(doc.model().folderValue(created, checkFolder)));
    QVERIFY(doc.model().isItemInFolder(created, checkFolder));
    // This runs over all three folders, the text folder included: the new item gets a place right
    // after the first half there as well, although the text value itself is not copied.
    for (const auto &v : values) {
        const QList<LarkGid> tli = doc.model().tliItems(v.first);
        const qsizetype at = tli.indexOf(item);
        QVERIFY(at >= 0 && at + 1 < tli.size());
        QCOMPARE(tli.at(at + 1), created);
    }
    QCOMPARE(doc.model().item(created)->format_flags, 2);
    reopenAndCompare();
    // The place next to the first half must survive in the file, so it is checked again on the
    // model read back.
    QCOMPARE(doc.model().tliItems(checkFolder).indexOf(created), doc.model().tliItems(checkFolder).indexOf(item) + 1);
}

void TestDeleteJoinSplit::splitOfSpacesChangesNothing()
{
    LarkDocument &doc = *m_doc;
    const LarkGid item = add(1, QStringLiteral("   "));
    // An edit that changes nothing but returns true still leaves an undo step, which the end of
    // the test expects to find.
    QVERIFY(LarkDocumentAccess::runUndoableEdit(doc, [] { return true; }));
    const QStringList file = dumpAll(LarkDocumentAccess::db(doc).connection());
    LarkGid created = 99;
    // With the spaces dropped both halves would be empty. The call counts as a success, yet it
    // creates no item and keeps the three spaces instead of emptying the text.
    QVERIFY(doc.splitItem(item, 1, &created));
    QCOMPARE(created, LarkGid(0));
    QCOMPARE(dumpAll(LarkDocumentAccess::db(doc).connection()), file);
    QCOMPARE(doc.model().item(item)->text, QStringLiteral("   "));
    QVERIFY(doc.undoAvailable);
}

void TestDeleteJoinSplit::refusedSplitChangesNothing_data()
{
    QTest::addColumn<bool>("missing");
    QTest::addColumn<int>("position");
    QTest::newRow("negative position") << false << -1;
    // The text has 10 characters, so 11 is the first position beyond the valid range of 0 to 10.
    QTest::newRow("past the end") << false << 11;
    QTest::newRow("missing item") << true << 2;
}

void TestDeleteJoinSplit::refusedSplitChangesNothing()
{
    QFETCH(bool, missing);
    QFETCH(int, position);
    LarkDocument &doc = *m_doc;
    const LarkGid item = add(1, QStringLiteral("alpha beta"));
    QVERIFY(LarkDocumentAccess::runUndoableEdit(doc, [] { return true; }));
    const QStringList file = dumpAll(LarkDocumentAccess::db(doc).connection());
    LarkGid created = 99;
    QVERIFY(!doc.splitItem(missing ? LarkGid(4242) : item, position, &created));
    // Unlike the output arguments of a refused deletion, created is written on failure too: it
    // becomes 0, so a caller never mistakes an old value for a new item.
    QCOMPARE(created, LarkGid(0));
    QCOMPARE(dumpAll(LarkDocumentAccess::db(doc).connection()), file);
    QCOMPARE(doc.model().item(item)->text, QStringLiteral("alpha beta"));
    QVERIFY(doc.undoAvailable);
}

// ---- auto-assigned values ----------------------------------------------------------

void TestDeleteJoinSplit::autoAssignedValuesGoWithTheEdit_data()
{
    QTest::addColumn<bool>("editHolds");
    QTest::newRow("edit holds") << true;
    QTest::newRow("edit refused") << false;
}

// Values set by a rule belong to the edit that caused them: they are kept, refused and undone
// together with the text change.
void TestDeleteJoinSplit::autoAssignedValuesGoWithTheEdit()
{
    QFETCH(bool, editHolds);
    LarkDocument &doc = *m_doc;
    const LarkGid checkFolder = firstFolderOfType(doc.model(), LarkFolder::Check);
    QVERIFY(checkFolder != 0);
    LarkRule rule;
    rule.folderGid = checkFolder;
    rule.seq = 1;
    rule.script = QStringLiteral("dentist");
    rule.triggerType = LarkRule::AutoAssign;
    rule.enabled = true;
    // The rule is added to the model alone, so it does not appear in the file snapshot taken next.
    LarkDocumentAccess::model(doc).folderRules.append(rule);
    const QStringList file = fileContent(doc);

    const bool held = LarkDocumentAccess::runUndoableEdit(doc, [&] {
        LarkDocumentAccess::model(doc).mutableItem(1)->text = QStringLiteral("Call the Dentist");
        if (!LarkDocumentAccess::db(doc).updateItemText(1, QStringLiteral("Call the Dentist")))
            return false;
        const QList<LarkModel::AutoAssignedValue> assigned = LarkDocumentAccess::model(doc).applyAutoAssignRules(1);
        // The values are written before editHolds is looked at. In the refused case the lambda
        // thus returns false with the text and the value already changed, and both the file and
        // the model must be taken back.
        return doc.writeAutoAssignedValues(1, assigned) && editHolds;
    });
    QCOMPARE(held, editHolds);
    const QString valueQuery = QStringLiteral("SELECT value FROM item_folder_values WHERE item_gid=1 AND folder_gid=%1")
                                   .arg(checkFolder);
    const QString listQuery =
        QStringLiteral("SELECT item_gid FROM folder_items WHERE folder_gid=%1").arg(checkFolder);
    if (!editHolds) {
        QCOMPARE(fileContent(doc), file);
        QVERIFY(!doc.model().isItemInFolder(1, checkFolder));
        return;
    }
    // The rule's script "dentist" matches "Call the Dentist" in spite of the capital letter, so
    // item 1 is checked in the folder and listed in it.
    QCOMPARE(rows(doc, valueQuery), QStringList{"'true'"});
    QCOMPARE(rows(doc, listQuery), QStringList{"1"});
    QVERIFY(doc.model().isItemInFolder(1, checkFolder));

    // A single undo takes back the text and the assigned value, as both were made in one edit.
    QVERIFY(doc.performUndo());
    QCOMPARE(fileContent(doc), file);
    QVERIFY(!doc.model().isItemInFolder(1, checkFolder));
}

void TestDeleteJoinSplit::userTexts()
{
    // The exact wording shown to users is fixed here, so a change of these texts has to be made in
    // both places.
    QCOMPARE(LarkDocument::deleteItemsFailedText(), QStringLiteral("Could not delete the items. No items were deleted."));
    QCOMPARE(LarkDocument::joinItemsFailedText(),
             QStringLiteral("Could not join the items. The original items were preserved."));
    QCOMPARE(LarkDocument::splitItemFailedText(),
             QStringLiteral("Could not split the item. The original item was preserved."));
    QCOMPARE(LarkDocument::nothingToUndoText(), QStringLiteral("Nothing to undo"));
    QCOMPARE(LarkDocument::undoFailedText(),
             QStringLiteral("Could not undo because the database could not save the changes. Please retry."));
}

// Runs the tests with a QCoreApplication, so no display is needed. The moc include after it is
// required because the class with Q_OBJECT is defined in a source file and not in a header.
QTEST_GUILESS_MAIN(TestDeleteJoinSplit)
#include "tst_deletejoinsplit.moc"
