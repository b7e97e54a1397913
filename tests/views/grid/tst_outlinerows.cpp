// Rows of the outline view: folder sections, subtrees, collapsing, hoisting
// and the passes that drop rows, on small outlines built in code.

#include "outlinefixture.h"

#include "model/larkchange.h"
#include "views/grid/larkoutlineview.h"

#include <QSet>
#include <QTest>

namespace {

// Expected row strings in the tests depend on this shape: three top items, with x three levels
// below A. Adding or moving a line here changes the expectations of every test built on it.
const char *const kOutlineOutlineRows = R"(A
  A1
    A1a
      x
    A1b
  A2
B
  B1
C
)";

// The rows as text: "[F1]" for a header, "[?]" for a header of a folder the
// model lacks, item texts otherwise.
QString rowsTextOutlineRows(const LarkOutlineView &view, const OutlineFixture &f)
{
    QStringList out;
    for (int r = 0; r < view.rowCount(); ++r) {
        const LarkRowId id = view.rowId(r);
        // All header rows carry the same row id, so the folder has to be found by row number
        // through headerRowFolders().
        if (id == kFolderHeaderRowId) {
            const LarkFolder *folder = f.model.folder(view.headerRowFolders().value(r));
            out.append(QStringLiteral("[%1]").arg(folder ? folder->name : QStringLiteral("?")));
        } else if (const LarkNode *n = f.model.item(id)) {
            // An item without text still has to show up in the joined string, or a blank row would
            // go unnoticed by a comparison.
            out.append(n->text.isEmpty() ? QStringLiteral("_") : n->text);
        } else {
            // A row id that is neither the header id nor an item of the model is printed as a
            // number in angle brackets. The day view test relies on this form.
            out.append(QStringLiteral("<%1>").arg(id));
        }
    }
    return out.join(QLatin1Char(' '));
}

QStringList names(const QString &s)
{
    // Skipping empty parts turns "" into an empty list, which is how a data row leaves a column
    // unused; a plain split would give one empty name.
    return s.split(QLatin1Char(','), Qt::SkipEmptyParts);
}

} // namespace

// Qt Test runs each private slot as a test and uses the slot of the same name with "_data" to fill
// its table. Every test builds its own fixture and view, so they share no state and can run in any
// order.
class TestOutlineRows : public QObject
{
    Q_OBJECT

private slots:
    void sections_data();
    void sections();
    void withoutFolders();
    void emptyFirstItemShownWhileEdited();
    void selfSourcedLookupEntries();
    void ticklerAddsDatedItemsWithAncestors();
    void dayViewListsOutermostDatedSubtrees();
    void phonebookListsContactsWithDetails();
    void keptPhonebookRowsFollowEdits_data();
    void keptPhonebookRowsFollowEdits();
    void damagedOutlineStillGivesRows_data();
    void damagedOutlineStillGivesRows();
    void sectionsRoundTrip();
    void textRowCountFollowsRows_data();
    void textRowCountFollowsRows();
};

void TestOutlineRows::sections_data()
{
    QTest::addColumn<QString>("folders");    // shown, in order; an unknown name is a missing folder
    QTest::addColumn<QString>("tli");        // "F1=A,C;F3=B": top-level lists
    QTest::addColumn<QString>("collapsed");  // collapsed items
    QTest::addColumn<QString>("sections");   // collapsed sections
    QTest::addColumn<QString>("hoist");      // hoisted items
    QTest::addColumn<QString>("expected");

    // F2 has no list, so its section is just the header, while F3 takes C, which no earlier
    // section shows.
    QTest::newRow("three folders, second empty")
        << "F1,F2,F3" << "F1=A;F3=C" << "" << "" << "" << "[F1] A A1 A1a x A1b A2 [F2] [F3] C";
    // A1b is already on screen inside A's subtree when F3 is reached, so of "A1b,C" only C is left
    // for F3.
    QTest::newRow("an item of two folders shows under the first")
        << "F1,F2,F3" << "F1=A;F3=A1b,C" << "" << "" << "" << "[F1] A A1 A1a x A1b A2 [F2] [F3] C";
    QTest::newRow("a missing folder keeps its header")
        << "F1,Gone" << "F1=B" << "" << "" << "" << "[F1] B B1 [?]";
    // The ancestors A and A1 come as context only: their other children, A1b and A2, get no rows.
    QTest::newRow("a deep entry brings its ancestors and its subtree")
        << "F1" << "F1=A1a" << "" << "" << "" << "[F1] A A1 A1a x";
    QTest::newRow("an entry inside another's subtree shows once")
        << "F1" << "F1=A1,A1a" << "" << "" << "" << "[F1] A A1 A1a x A1b";
    QTest::newRow("a collapsed item hides its descendants")
        << "F1" << "F1=A" << "A1" << "" << "" << "[F1] A A1 A2";
    // Collapsing A1 keeps A1b out of F1, so F2 can show it, unlike in the case above where A is
    // open. A and A1 already have rows in F1 and are not repeated in F2.
    QTest::newRow("a descendant listed in another section stays")
        << "F1,F2" << "F1=A1;F2=A1b" << "A1" << "" << "" << "[F1] A A1 [F2] A1b";
    QTest::newRow("a collapsed section shows its header only")
        << "F1,F3" << "F1=A;F3=C" << "" << "F1" << "" << "[F1] [F3] C";
    // The first section keeps its header, but A, the parent of the hoisted A1, and its other child
    // A2 lose their rows.
    QTest::newRow("hoisting drops the other sections")
        << "F1,F3" << "F1=A;F3=C" << "" << "" << "A1" << "[F1] A1 A1a x A1b";
}

void TestOutlineRows::sections()
{
    QFETCH(QString, folders);
    QFETCH(QString, tli);
    QFETCH(QString, collapsed);
    QFETCH(QString, sections);
    QFETCH(QString, hoist);
    QFETCH(QString, expected);

    OutlineFixture f(kOutlineOutlineRows, {"F1", "F2", "F3"});
    for (const QString &list : tli.split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
        // Each list must contain "=", since parts.at(1) is read without a check. "F3=A1b,C" splits
        // into F3 and the names A1b and C, appended in that order.
        const QStringList parts = list.split(QLatin1Char('='));
        for (LarkGid g : f.gids(names(parts.at(1))))
            f.model.appendTliItem(f.folder.value(parts.at(0)), g);
    }
    for (LarkGid g : f.gids(names(collapsed)))
        f.model.mutableItem(g)->collapsed = true;

    LarkOutlineView view;
    view.setModel(&f.model);
    view.setViewFolders(f.gids(names(folders)));
    const QList<LarkGid> collapsedSections = f.gids(names(sections));
    // The set is built from a pair of iterators, which must come from one list; hence the named
    // variable instead of two calls of f.gids().
    view.setCollapsedFolders(QSet<LarkGid>(collapsedSections.cbegin(), collapsedSections.cend()));
    const QList<LarkGid> hoisted = f.gids(names(hoist));
    // Hoisting is switched on only when the data row names an item, so an empty column leaves the
    // whole view in place.
    view.setHoistedItems(QSet<LarkGid>(hoisted.cbegin(), hoisted.cend()), !hoisted.isEmpty());
    // There is no refresh() before this, so the setters alone must have brought the rows up to
    // date.
    QCOMPARE(rowsTextOutlineRows(view, f), expected);

    // The phone book ignores collapsed sections.
    if (!sections.isEmpty()) {
        view.setOutlineMode(OutlinePhonebook);
        // With F1 collapsed, the outline rows above began "[F1] [F3]". The phone book must put
        // something between those headers.
        view.refresh();
        QVERIFY(!rowsTextOutlineRows(view, f).startsWith("[F1] [F3]"));
    }
}

void TestOutlineRows::withoutFolders()
{
    OutlineFixture f(kOutlineOutlineRows);
    f.model.mutableItem(f.gid["A1"])->collapsed = true;
    LarkOutlineView view;
    view.setModel(&f.model);
    // With neither view folders nor the whole outline asked for, the view has no rows at all.
    QCOMPARE(rowsTextOutlineRows(view, f), QString());
    view.setShowAllWithoutFolder(true);
    QCOMPARE(rowsTextOutlineRows(view, f), QString("A A1 A2 B B1 C"));
}

void TestOutlineRows::emptyFirstItemShownWhileEdited()
{
    OutlineFixture f("_\nA\n");
    const LarkGid empty = f.model.firstItemGid;
    LarkOutlineView view;
    view.setModel(&f.model);
    view.setShowAllWithoutFolder(true);
    QCOMPARE(rowsTextOutlineRows(view, f), QString("A"));
    view.setEditingItem(empty);
    view.refresh();
    QCOMPARE(rowsTextOutlineRows(view, f), QString("_ A"));
    // Holding any folder value makes it an item to show.
    view.setEditingItem(0);
    // The value stored is an empty string, so it is the presence of an entry that counts, not its
    // content. Editing has been reset to 0 first, so it cannot be what keeps the row.
    f.model.setFolderValue(empty, f.model.rootFolderGid, QString());
    view.refresh();
    QCOMPARE(rowsTextOutlineRows(view, f), QString("_ A"));
}

void TestOutlineRows::selfSourcedLookupEntries()
{
    OutlineFixture f("A\nB\n", {"F1", "Cities"});
    const LarkGid cities = f.folder["Cities"];
    LarkFolder *lookup = f.model.mutableFolder(cities);
    lookup->type = LarkFolder::Lookup;
    // The folder is its own source, so an item with a value in it counts as one of its lookup
    // entries. B is therefore left out of the whole outline and shows only when the folder itself
    // is viewed.
    lookup->source_folder_gid = cities;
    f.model.setFolderValue(f.gid["B"], cities, QStringLiteral("x"));
    LarkOutlineView view;
    view.setModel(&f.model);
    view.setShowAllWithoutFolder(true);
    QCOMPARE(rowsTextOutlineRows(view, f), QString("A"));
    view.setViewFolders({cities});
    QCOMPARE(rowsTextOutlineRows(view, f), QString("[Cities] B"));
}

void TestOutlineRows::ticklerAddsDatedItemsWithAncestors()
{
    OutlineFixture f(kOutlineOutlineRows, {"Due"});
    const LarkGid due = f.folder["Due"];
    f.model.mutableFolder(due)->type = LarkFolder::Date;
    f.model.setFolderValue(f.gid["B"], due, QStringLiteral("2026-06-05"));
    f.model.setFolderValue(f.gid["A1b"], due, QStringLiteral("2026-06-06"));
    f.model.folderItemLists.remove(due); // listed only through their values
    LarkOutlineView view;
    view.setModel(&f.model);
    view.setViewFolders({due});
    // Rows follow the outline, not the dates: A1b is due a day after B yet comes first. A1b brings
    // its ancestors A and A1, and B brings its subtree, but A1a and A2 stay out.
    QCOMPARE(rowsTextOutlineRows(view, f), QString("[Due] A A1 A1b B B1"));
    view.setOutlineMode(OutlineTickler);
    view.refresh();
    QCOMPARE(rowsTextOutlineRows(view, f), QString("[Due] A A1 A1b B B1"));
}

void TestOutlineRows::dayViewListsOutermostDatedSubtrees()
{
    OutlineFixture f(kOutlineOutlineRows, {"Appointments"});
    const LarkGid day = f.folder["Appointments"];
    f.model.mutableFolder(day)->type = LarkFolder::Date;
    f.model.setFolderValue(f.gid["A1"], day, QStringLiteral("2026-06-05"));
    // A1a has a date of its own but already shows below A1, so it must not start a second subtree.
    f.model.setFolderValue(f.gid["A1a"], day, QStringLiteral("2026-06-05")); // inside A1's subtree
    f.model.setFolderValue(f.gid["B1"], day, QStringLiteral("2026-06-07"));
    LarkOutlineView view;
    view.setModel(&f.model);
    view.setOutlineMode(OutlineDay);
    view.setViewFolders({day});
    // Without a time every item goes below the day's time slots.
    const QString rows = rowsTextOutlineRows(view, f);
    // The rows right after the header are time slots, whose ids belong to no item. Only the start
    // and the end of the text are compared, so the number of slots is left open.
    QVERIFY2(rows.startsWith("[Appointments] <"), qPrintable(rows));
    // Unlike the tickler, the day view shows no ancestors: A1 and B1 appear without A and B.
    QVERIFY2(rows.endsWith("> A1 A1a x A1b B1"), qPrintable(rows));
}

void TestOutlineRows::phonebookListsContactsWithDetails()
{
    OutlineFixture f(kOutlineOutlineRows, {"Phone"});
    const LarkGid phone = f.folder["Phone"];
    f.model.setFolderValue(f.gid["x"], phone, QStringLiteral("555")); // deep detail brings its contact
    f.model.setFolderValue(f.gid["C"], phone, QStringLiteral("556"));
    f.model.mutableItem(f.gid["A1"])->collapsed = true;
    LarkOutlineView view;
    view.setModel(&f.model);
    view.setOutlineMode(OutlinePhonebook);
    view.setViewFolders({phone});
    // The value sits on x, but the contact listed is its top-level item A, with details such as A2
    // that hold no value. Collapsed A1 hides x itself, and B is absent because nothing in its
    // subtree has a value.
    QCOMPARE(rowsTextOutlineRows(view, f), QString("[Phone] A A1 A2 C"));
}

void TestOutlineRows::keptPhonebookRowsFollowEdits_data()
{
    QTest::addColumn<int>("first");
    QTest::addColumn<int>("second");
    // 0 a top-level list, 1 its new order, 2 a value that adds a contact,
    // 3 a value taken away, 4 a home folder, 5 a text, 6 a listed item, 7 a
    // collapsed contact, 8 a contact indented below another top item, 9 a
    // contact deleted, 10 a new item with a value.
    QTest::newRow("list, then its new order") << 0 << 1;
    // The second edit gives B1 a value, so B becomes a contact although the list set just before
    // names only A and C.
    QTest::newRow("new order, then a new contact") << 1 << 2;
    QTest::newRow("a value gone, then a home folder") << 3 << 4;
    QTest::newRow("a text, then a listed item") << 5 << 6;
    QTest::newRow("a listed item, then the list") << 6 << 0;
    // The value taken away is x's, the one that made the collapsed A a contact.
    QTest::newRow("collapsed, then a value gone") << 7 << 3;
    QTest::newRow("a text, then an indent") << 5 << 8;
    // The item deleted is x, the detail deep below A, and the new item D follows C at the top
    // level.
    QTest::newRow("a contact deleted, then a new one") << 9 << 10;
}

// One view lives through both edits while its rival is made anew for each comparison. Two edits
// are needed because the second starts from whatever the view kept after the first.
void TestOutlineRows::keptPhonebookRowsFollowEdits()
{
    // The view keeps its rows and the folder's contacts between builds; after
    // each edit its rows must be a fresh view's.
    QFETCH(int, first);
    QFETCH(int, second);
    OutlineFixture f(kOutlineOutlineRows, {"Phone"});
    const LarkGid phone = f.folder["Phone"];
    f.model.setFolderValue(f.gid["x"], phone, QStringLiteral("555"));
    f.model.setFolderValue(f.gid["C"], phone, QStringLiteral("556"));
    LarkOutlineView view;
    view.setModel(&f.model);
    view.setOutlineMode(OutlinePhonebook);
    view.setViewFolders({phone});
    // Builds the rows once before any edit, so that there is something kept which could go stale.
    view.refresh();
    const auto edit = [&](int which) {
        switch (which) {
        // C before A is the reverse of the outline's order, so the list alone decides this
        // arrangement.
        case 0: f.model.tliLists[phone] = {f.gid["C"], f.gid["A"]}; break;
        case 1: f.model.tliLists[phone] = {f.gid["A"], f.gid["C"]}; break;
        case 2: f.model.setFolderValue(f.gid["B1"], phone, QStringLiteral("557")); break;
        case 3:
            // x's membership is held twice, as a value on the item and as an entry in the folder's
            // list, and both go. Case 6 does the reverse of a plain value: it lists B without
            // giving it one.
            f.model.mutableItem(f.gid["x"])->folderValues.remove(phone);
            f.model.folderItemLists[phone].removeAll(f.gid["x"]);
            break;
        case 4: f.model.mutableItem(f.gid["B"])->home_folder = phone; break;
        case 5: f.model.mutableItem(f.gid["C"])->text = QStringLiteral("Cee"); break;
        case 6: f.model.folderItemLists[phone].append(f.gid["B"]); break;
        case 7: f.model.mutableItem(f.gid["A"])->collapsed = true; break;
        // QVERIFY leaves its function with a bare return when it fails, so this lambda has to keep
        // returning void.
        case 8: QVERIFY(f.model.indentItem(f.gid["C"])); break;
        case 9: f.model.removeItem(f.gid["x"]); break;
        case 10: f.model.setFolderValue(f.model.createSiblingItem(f.gid["C"], "D"), phone, QStringLiteral("558")); break;
        }
    };
    // Must be set up exactly like the view above, or the two would differ for reasons that have
    // nothing to do with the edits.
    const auto fresh = [&] {
        LarkOutlineView other;
        other.setModel(&f.model);
        other.setOutlineMode(OutlinePhonebook);
        other.setViewFolders({phone});
        return rowsTextOutlineRows(other, f);
    };
    QCOMPARE(rowsTextOutlineRows(view, f), fresh());
    for (int which : {first, second}) {
        edit(which);
        view.refresh();
        QCOMPARE(rowsTextOutlineRows(view, f), fresh());
        // Equal rows alone would also come from a view that kept nothing; this makes sure the kept
        // rows were really in use.
        QVERIFY(view.keptPhonebookRows());
    }
}

void TestOutlineRows::damagedOutlineStillGivesRows_data()
{
    QTest::addColumn<int>("damage");
    // x lies below A, so making it A's parent closes the ring A, x, A1a, A1, A.
    QTest::newRow("parent cycle") << 0;
    QTest::newRow("self parent") << 1;
    QTest::newRow("missing gids in the lists") << 2;
    // C is the last item, and its nex is pointed back to the first.
    QTest::newRow("chain cycle") << 3;
}

void TestOutlineRows::damagedOutlineStillGivesRows()
{
    QFETCH(int, damage);
    OutlineFixture f(kOutlineOutlineRows, {"F1", "F2"});
    const LarkGid f1 = f.folder["F1"];
    // The listed items A1a and x both lie below A1, so looking up their ancestors runs straight
    // into the parent links damaged in cases 0 to 2.
    f.model.appendTliItem(f1, f.gid["A1a"]);
    f.model.appendFolderItem(f.folder["F2"], f.gid["x"]);
    switch (damage) {
    case 0:
        f.model.mutableItem(f.gid["A"])->par = f.gid["x"];
        break;
    case 1:
        f.model.mutableItem(f.gid["A1"])->par = f.gid["A1"];
        break;
    case 2:
        // The case depends on no item having gid 777, 778 or 779; the outline has nine items.
        f.model.appendTliItem(f1, 777);
        f.model.appendFolderItem(f.folder["F2"], 778);
        f.model.mutableItem(f.gid["A1"])->par = 779;
        break;
    case 3:
        f.model.mutableItem(f.gid["C"])->nex = f.gid["A"];
        break;
    }
    for (LarkOutlineMode mode : {OutlineNotepad, OutlinePhonebook, OutlineTickler, OutlineDay}) {
        LarkOutlineView view;
        view.setModel(&f.model);
        view.setOutlineMode(mode);
        view.setOutlineLabels({{"1,2,3", "", "", "", "", true}});
        view.setViewFolders({f1, f.folder["F2"]});
        // Collected anew for each mode: an item may have at most one row in a view, even when a
        // ring in the links reaches it again.
        QSet<LarkRowId> seen;
        for (int r = 0; r < view.rowCount(); ++r) {
            const LarkRowId id = view.rowId(r);
            // Headers share one id and would fail the duplicate check, and sentinel ids have no
            // item to find.
            if (isSentinelRowId(id)) // headers, and the day view's time slots
                continue;
            QVERIFY2(f.model.item(id), qPrintable(rowsTextOutlineRows(view, f)));
            QVERIFY2(!seen.contains(id), qPrintable(rowsTextOutlineRows(view, f)));
            seen.insert(id);
            view.rowLabel(id); // labels of a damaged chain end too
        }
        // Whatever the damage, the headers of F1 and F2 must both survive.
        QVERIFY(view.rowCount() >= 2);
    }
}

void TestOutlineRows::sectionsRoundTrip()
{
    OutlineFixture f(kOutlineOutlineRows, {"F1", "F2", "F3"});
    f.model.appendTliItem(f.folder["F1"], f.gid["B"]);
    f.model.appendTliItem(f.folder["F3"], f.gid["C"]);
    LarkOutlineView view;
    view.setModel(&f.model);
    view.setViewFolders(f.gids({"F1", "F2", "F3"}));
    // The rows are 0 [F1], 1 B, 2 B1, 3 [F2], 4 [F3], 5 C. The empty F2 still counts as a section
    // when read from them.
    const QList<FolderSection> sections = view.sectionsFromRows();
    QCOMPARE(sections.size(), 3);
    // A row before the first one falls to the first folder.
    QCOMPARE(view.folderOfRow(-1), f.folder["F1"]);
    // Row 4 is F3's own header, and a header belongs to the section it opens.
    QCOMPARE(view.folderOfRow(4), f.folder["F3"]);
    // The argument is a place among the view folders, not a row: 5 is past the three folders and
    // gives -1, while place 2 gives F3's header in row 4.
    QCOMPARE(view.headerRowOfViewFolder(5), -1);
    QCOMPARE(view.headerRowOfViewFolder(2), 4);
    QCOMPARE(view.sectionBounds(1), qMakePair(1, 2));
    view.rowsFromSections(sections);
    QCOMPARE(rowsTextOutlineRows(view, f), QString("[F1] B B1 [F3] C")); // the empty section goes
}

void TestOutlineRows::textRowCountFollowsRows_data()
{
    QTest::addColumn<bool>("sections");
    QTest::newRow("the whole outline") << false;
    QTest::newRow("two folder sections") << true;
}

// The count of rows with text that the status line shows, taken with the
// rows of a build: headers and rows without text do not count, and after an
// edit it is the count of the rows then.
void TestOutlineRows::textRowCountFollowsRows()
{
    QFETCH(bool, sections);
    OutlineFixture f(kOutlineOutlineRows, {"F1", "F2"});
    // Two blank items, one in each section, so that counting rows instead of texts would give a
    // different number. The whole outline has seven texts among its nine items.
    f.model.mutableItem(f.gid["A1b"])->text.clear();
    f.model.mutableItem(f.gid["B1"])->text.clear();
    LarkOutlineView view;
    view.setModel(&f.model);
    if (sections) {
        f.model.appendTliItem(f.folder["F1"], f.gid["A"]);
        f.model.appendTliItem(f.folder["F2"], f.gid["B"]);
        view.setViewFolders(f.gids({"F1", "F2"}));
    } else {
        view.setShowAllWithoutFolder(true);
    }
    view.refresh();
    // Counts independently from the rows themselves. A header's id yields no item, so it adds
    // nothing.
    const auto counted = [&] {
        int n = 0;
        for (int r = 0; r < view.rowCount(); ++r) {
            const LarkNode *node = f.model.item(view.rowId(r));
            n += node && !node->text.isEmpty() ? 1 : 0;
        }
        return n;
    };
    // Guards against both counts being zero and agreeing on nothing.
    QVERIFY(counted() > 0);
    QCOMPARE(view.textItemRowCount(), counted());
    // A copy of the whole model from before the edit, since the change record is worked out by
    // comparing two states.
    const LarkModel was = f.model;
    // One blank item gains text and one item is added, so the whole outline goes from seven texts
    // to nine.
    f.model.mutableItem(f.gid["B1"])->text = QStringLiteral("B one");
    QVERIFY(f.model.createSiblingItem(f.gid["A1a"], QStringLiteral("new")));
    view.refreshForChange(LarkChange::between(was, f.model));
    QCOMPARE(view.textItemRowCount(), counted());
    f.model.mutableItem(f.gid["A"])->text.clear();
    // The earlier edit went through a change record, this one through a full refresh; the count
    // has to follow on both ways.
    view.refresh();
    QCOMPARE(view.textItemRowCount(), counted());
}

// The Q_OBJECT class is defined in a .cpp, so its moc file is included at the end, where the class
// is already complete.
QTEST_MAIN(TestOutlineRows)
#include "tst_outlinerows.moc"
