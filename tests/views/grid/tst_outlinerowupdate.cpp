// Rows updated in place after an edit must be the rows a full rebuild gives:
// for each kind of edit, a view updated from the edit's change record is
// compared with a fresh view of the same model, row by row, with labels.

#include "outlinefixture.h"

#include "model/larkchange.h"
#include "views/grid/larkoutlineview.h"

#include <QSet>
#include <QSignalSpy>
#include <QTest>

#include <functional>

namespace {

const char *const kOutlineRowUpdate = R"(A
  A1
    A1a
    A1b
  A2
B
  B1
  _
  B2
C
D
  D1
    D1a
E
)";

using Edit = std::function<void(OutlineFixture &)>;

QList<OutlineLabelLevel> numberingRowUpdate()
{
    return {{"1,2,3", "", ".", "", "", false}, {"a,b,c", "", ")", "", "", true}, {"i,ii,iii", "", "", "", "", true}};
}

// The shown folders' sections, or the whole outline for none.
void showFolders(LarkOutlineView &view, OutlineFixture &f, const QList<LarkGid> &folders,
                 const QSet<LarkGid> &collapsed = {})
{
    view.resize(600, 400);
    view.setOutlineLabels(numberingRowUpdate());
    if (!folders.isEmpty()) {
        view.setViewFolders(folders);
    } else {
        view.setShowAllWithoutFolder(true);
    }
    if (!collapsed.isEmpty())
        view.setCollapsedFolders(collapsed);
    f.showIn(view);
}

// Makes the edit and updates the view from the document's record of it;
// false when the record names nothing.
bool applyEdit(OutlineFixture &f, const Edit &edit, LarkOutlineView &view, bool *inPlace)
{
    const LarkModel before = f.model;
    edit(f);
    const LarkChange change = LarkChange::between(before, f.model);
    *inPlace = view.refreshForChange(change);
    return !change.isEmpty();
}

// Deletes blank items as the tab change's tidying does: each with its subtree,
// its links and its place in the folders' lists.
void deleteBlanks(OutlineFixture &f, const QStringList &names)
{
    for (const QString &name : names) {
        QList<LarkGid> block;
        QVERIFY(f.model.cutSubtree(f.gid[name], &block));
        for (LarkGid member : std::as_const(block)) {
            f.model.removeItemLinks(member);
            f.model.removeItem(member);
        }
    }
}

// Adds blank top-level items after the folder's last listed item, as the rows
// to type into below a section are made: in the outline right after it, in the
// list after it, with an empty value in the folder.
void addBlanks(OutlineFixture &f, const QString &folder, int count)
{
    const LarkGid gid = f.folder[folder];
    for (int i = 0; i < count; ++i) {
        const LarkGid last = f.model.tliItems(gid).last();
        const LarkGid blank = f.model.createSiblingItem(last, QString());
        f.model.setFolderValue(blank, gid, QString());
        f.model.insertTliItemAfter(gid, last, blank);
    }
}

void showInRowUpdate(LarkOutlineView &view, OutlineFixture &f, bool section, bool hideBlanks = false)
{
    view.setHideBlankItems(hideBlanks);
    showFolders(view, f, section ? QList<LarkGid>{f.folder.value("Notebook")} : QList<LarkGid>());
}

// What a user sees of the rows: ids, kinds, sections, context marks, labels,
// the label column and the indents it gives, and the rows' heights.
QStringList describe(const LarkOutlineView &view)
{
    QStringList out;
    for (int r = 0; r < view.rowCount(); ++r) {
        const LarkRowId id = view.rowId(r);
        const RowInfo &info = view.rowInfo().at(r);
        out << QStringLiteral("%1 k%2 f%3 c%4 [%5]")
                   .arg(id == kFolderHeaderRowId ? QStringLiteral("header") : QString::number(id))
                   .arg(info.kind)
                   .arg(info.folder)
                   .arg(info.contextOnly)
                   .arg(view.rowLabel(id));
        if (view.rowOf(id) != r && id != kFolderHeaderRowId)
            out << QStringLiteral("index of %1 says %2").arg(id).arg(view.rowOf(id));
    }
    out << QStringLiteral("label column %1").arg(view.labelColumnWidth());
    QStringList widths;
    for (int w : view.levelLabelWidths())
        widths << QString::number(w);
    out << QStringLiteral("label widths %1").arg(widths.join(QLatin1Char(',')));
    // Every row is on screen in these views, so every row is measured.
    QStringList heights;
    for (int r = 0; r < view.rowCount(); ++r)
        heights << QString::number(view.rowHeight(r));
    out << QStringLiteral("heights %1").arg(heights.join(QLatin1Char(',')));
    return out;
}

// Twelve numbered top items, nested ones with cumulative labels, a text that
// wraps in a narrow view, and the eighth and tenth items collapsed (the tenth
// hides the only third-level label with two digits).
const char *const kNumbered = R"(T1
  T1a
    T1a1
  T1b
T2
T3
  T3a
T4
T5
T6 has a text long enough to wrap onto several lines in a narrow view of the outline
T7
T8
  T8a
    T8a1
T9
T10
  T10a
    T10a1
T11
T12
)";

const QString kLongText = QStringLiteral("a text that grew long enough to wrap onto the next lines of a narrow view");

void showNumbered(LarkOutlineView &view, OutlineFixture &f, int height = 900)
{
    view.resize(330, height);
    view.setOutlineLabels(numberingRowUpdate());
    view.setShowAllWithoutFolder(true);
    f.showIn(view);
}

} // namespace

class TestOutlineRowUpdate : public QObject
{
    Q_OBJECT

private slots:
    void updateMatchesRebuild_data();
    void updateMatchesRebuild();
    void collapseByBulletKeepsRowsOfRebuild();
    void hiddenBlankRowFollowsEditing();
    void sectionsUpdateMatchesRebuild_data();
    void sectionsUpdateMatchesRebuild();
    void numberedSpliceMatchesRebuild_data();
    void numberedSpliceMatchesRebuild();
    void collapsedRowsTradedRelabel();
    void spliceKeepsHeightsOfRowsItLeft();
};

void TestOutlineRowUpdate::updateMatchesRebuild_data()
{
    QTest::addColumn<bool>("section");
    QTest::addColumn<bool>("hideBlanks");
    QTest::addColumn<Edit>("edit");
    QTest::addColumn<bool>("inPlace");

    struct Case
    {
        const char *name;
        Edit edit;
        // A section built from its top-level list shows list entries off
        // the outline chain, or out of its order, where a walk of the outline
        // would not: those are rebuilt.
        bool inPlaceInSection = true;
    };
    const QList<Case> edits = {
        {"insert sibling of a leaf", [](OutlineFixture &f) { f.model.createSiblingItem(f.gid["A1b"], "new"); }},
        {"insert child of a leaf", [](OutlineFixture &f) { f.model.createChildItem(f.gid["C"], "new"); }},
        {"insert after a collapsed item",
         [](OutlineFixture &f) {
             f.model.mutableItem(f.gid["D"])->collapsed = true;
             f.model.createSiblingItem(f.gid["D1"], "hidden new");
         }},
        {"insert top-level item listed in the folder",
         [](OutlineFixture &f) {
             const LarkGid g = f.model.createSiblingItem(f.gid["C"], "new top");
             f.model.insertTliItemAfter(f.folder["Notebook"], f.gid["C"], g);
         }},
        {"delete a leaf", [](OutlineFixture &f) { f.model.removeItem(f.gid["A1a"]); }},
        {"delete an item with children", [](OutlineFixture &f) { f.model.removeItem(f.gid["A1"]); }},
        {"delete a subtree",
         [](OutlineFixture &f) {
             for (const char *g : {"D1a", "D1", "D"})
                 f.model.removeItem(f.gid[g]);
             f.model.normalizeTliItems(f.folder["Notebook"]);
         }},
        {"cut a subtree listed in the folder", [](OutlineFixture &f) { f.model.cutSubtree(f.gid["D"]); }, false},
        {"indent", [](OutlineFixture &f) { f.model.indentItem(f.gid["A2"]); }},
        {"indent a top-level item",
         [](OutlineFixture &f) {
             f.model.indentItem(f.gid["C"]);
             f.model.normalizeTliItems(f.folder["Notebook"]);
         }},
        {"indent a top-level item listed in the folder", [](OutlineFixture &f) { f.model.indentItem(f.gid["C"]); },
         false},
        {"outdent", [](OutlineFixture &f) { f.model.outdentItem(f.gid["A1b"]); }},
        {"move a leaf down", [](OutlineFixture &f) { f.model.moveItemDown(f.gid["A1a"]); }},
        {"move a top-level item up",
         [](OutlineFixture &f) {
             f.model.moveItemUp(f.gid["D"]);
             f.model.sortTliListsByOutlineOrder();
         }},
        {"list out of outline order", [](OutlineFixture &f) { f.model.moveItemUp(f.gid["D"]); }, false},
        {"collapse", [](OutlineFixture &f) { f.model.toggleCollapsed(f.gid["A1"]); }},
        {"collapse a top-level item", [](OutlineFixture &f) { f.model.toggleCollapsed(f.gid["A"]); }},
        {"expand below a collapsed ancestor",
         [](OutlineFixture &f) {
             // Only the inner flag changes while the outer item stays shut.
             f.model.toggleCollapsed(f.gid["A1"]);
         }},
        {"blank text renumbers the siblings", [](OutlineFixture &f) { f.model.mutableItem(f.gid["B1"])->text.clear(); }},
        {"text of the blank item numbers it",
         [](OutlineFixture &f) { f.model.mutableItem(f.model.item(f.gid["B1"])->sis)->text = "filled"; }},
        {"text of a collapsed item's hidden child",
         [](OutlineFixture &f) {
             f.model.mutableItem(f.gid["D"])->collapsed = true;
             f.model.mutableItem(f.gid["D1a"])->text = "a much longer text than before";
         }},
        {"leave the folder's list",
         [](OutlineFixture &f) {
             QList<LarkGid> &list = f.model.tliLists[f.folder["Notebook"]];
             list.removeAll(f.gid["B"]);
         }},
    };
    for (bool hideBlanks : {false, true}) {
        for (bool section : {false, true}) {
            for (const Case &c : edits)
                QTest::addRow("%s%s: %s", section ? "section" : "whole outline", hideBlanks ? ", blanks hidden" : "",
                              c.name)
                    << section << hideBlanks << c.edit << (!section || c.inPlaceInSection);
        }
    }
}

void TestOutlineRowUpdate::updateMatchesRebuild()
{
    QFETCH(bool, section);
    QFETCH(bool, hideBlanks);
    QFETCH(Edit, edit);
    QFETCH(bool, inPlace);
    OutlineFixture f(kOutlineRowUpdate, {"Notebook"});
    for (const char *top : {"A", "B", "C", "D", "E"})
        f.model.appendTliItem(f.folder["Notebook"], f.gid[top]);
    if (QByteArray(QTest::currentDataTag()).contains("below a collapsed ancestor"))
        f.model.toggleCollapsed(f.gid["A"]);

    LarkOutlineView updated;
    showInRowUpdate(updated, f, section, hideBlanks);
    // Rebuilt whole after the edit, from what it kept of the outline before it.
    LarkOutlineView refreshed;
    showInRowUpdate(refreshed, f, section, hideBlanks);
    bool updatedInPlace = false;
    QVERIFY(applyEdit(f, edit, updated, &updatedInPlace));

    LarkOutlineView rebuilt;
    showInRowUpdate(rebuilt, f, section, hideBlanks);
    QCOMPARE(describe(updated), describe(rebuilt));
    refreshed.refresh();
    QCOMPARE(describe(refreshed), describe(rebuilt));
    // The plain shapes of rows are the ones updated in place.
    QCOMPARE(updatedInPlace, inPlace);
}

void TestOutlineRowUpdate::collapseByBulletKeepsRowsOfRebuild()
{
    OutlineFixture f(kOutlineRowUpdate, {"Notebook"});
    for (const char *top : {"A", "B", "C", "D", "E"})
        f.model.appendTliItem(f.folder["Notebook"], f.gid[top]);
    LarkOutlineView view;
    showInRowUpdate(view, f, true);
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));
    const int row = view.rowOf(f.gid["A1"]);
    QSignalSpy collapsed(&view, &LarkOutlineView::itemCollapseChanged);
    for (int round = 0; round < 2; ++round) {
        const int y = view.cellRect(view.rowOf(f.gid["A1"]), 0).center().y();
        QPoint bullet;
        for (int x = 0; x < view.width() && bullet.isNull(); ++x) {
            if (view.hitInfoAt(QPoint(x, y)).overToggle)
                bullet = QPoint(x, y);
        }
        QVERIFY(!bullet.isNull());
        QTest::mouseDClick(&view, Qt::LeftButton, Qt::NoModifier, bullet);
        QCOMPARE(collapsed.size(), round + 1);
        QCOMPARE(f.model.item(f.gid["A1"])->collapsed, round == 0);
        LarkOutlineView rebuilt;
        showInRowUpdate(rebuilt, f, true);
        QCOMPARE(describe(view), describe(rebuilt));
    }
    QCOMPARE(view.rowOf(f.gid["A1a"]), row + 1);
}

// With blanks hidden, the item being edited keeps its row while it is blank,
// and loses it at the next update once the editing moved on.
void TestOutlineRowUpdate::hiddenBlankRowFollowsEditing()
{
    OutlineFixture f(kOutlineRowUpdate, {"Notebook"});
    LarkOutlineView updated;
    showInRowUpdate(updated, f, false, true);
    updated.setEditingItem(f.gid["B1"]);
    bool inPlace = false;
    QVERIFY(applyEdit(f, [](OutlineFixture &g) { g.model.mutableItem(g.gid["B1"])->text.clear(); }, updated, &inPlace));
    QVERIFY(inPlace);
    QVERIFY(updated.rowOf(f.gid["B1"]) >= 0);
    LarkOutlineView rebuilt;
    rebuilt.setEditingItem(f.gid["B1"]);
    showInRowUpdate(rebuilt, f, false, true);
    QCOMPARE(describe(updated), describe(rebuilt));

    updated.setEditingItem(0);
    QVERIFY(applyEdit(f, [](OutlineFixture &g) { g.model.mutableItem(g.gid["E"])->text = "E later"; }, updated, &inPlace));
    QVERIFY(inPlace);
    QCOMPARE(updated.rowOf(f.gid["B1"]), -1);
    LarkOutlineView again;
    showInRowUpdate(again, f, false, true);
    QCOMPARE(describe(updated), describe(again));
}

// Three shown folders P, Q and R, each section built from its own list of
// top-level items.
void TestOutlineRowUpdate::sectionsUpdateMatchesRebuild_data()
{
    QTest::addColumn<QString>("lists"); // per folder, its top items; "-" for none
    QTest::addColumn<bool>("collapseQ");
    QTest::addColumn<Edit>("edit");
    QTest::addColumn<bool>("inPlace");

    const QString three = QStringLiteral("A D|B E|C");
    const Edit insertUnderA = [](OutlineFixture &f) { f.model.createSiblingItem(f.gid["A1b"], "new"); };
    const Edit insertUnderB = [](OutlineFixture &f) { f.model.createSiblingItem(f.gid["B2"], "new"); };
    const Edit insertUnderC = [](OutlineFixture &f) { f.model.createChildItem(f.gid["C"], "new"); };
    const Edit collapseA = [](OutlineFixture &f) { f.model.toggleCollapsed(f.gid["A"]); };
    QTest::addRow("insert in the first section") << three << false << insertUnderA << true;
    QTest::addRow("insert in the middle section") << three << false << insertUnderB << true;
    QTest::addRow("insert in the last section") << three << false << insertUnderC << true;
    QTest::addRow("delete a leaf") << three << false << Edit([](OutlineFixture &f) { f.model.removeItem(f.gid["A1a"]); })
                                   << true;
    QTest::addRow("delete an item with children")
        << three << false << Edit([](OutlineFixture &f) { f.model.removeItem(f.gid["D1"]); }) << true;
    QTest::addRow("indent") << three << false << Edit([](OutlineFixture &f) { f.model.indentItem(f.gid["A2"]); }) << true;
    QTest::addRow("outdent") << three << false << Edit([](OutlineFixture &f) { f.model.outdentItem(f.gid["A1b"]); })
                             << true;
    QTest::addRow("move a leaf down")
        << three << false << Edit([](OutlineFixture &f) { f.model.moveItemDown(f.gid["A1a"]); }) << true;
    QTest::addRow("collapse") << three << false << Edit([](OutlineFixture &f) { f.model.toggleCollapsed(f.gid["A1"]); })
                              << true;
    QTest::addRow("collapse a top item") << three << false << collapseA << true;
    QTest::addRow("text edit") << three << false
                               << Edit([](OutlineFixture &f) { f.model.mutableItem(f.gid["B1"])->text = "B1 longer"; })
                               << true;
    QTest::addRow("blank text renumbers the siblings")
        << three << false << Edit([](OutlineFixture &f) { f.model.mutableItem(f.gid["B1"])->text.clear(); }) << true;
    QTest::addRow("indent a top item into another section")
        << "A D|B|C E" << false << Edit([](OutlineFixture &f) {
               f.model.indentItem(f.gid["C"]);
               f.model.normalizeTliItems(f.folder["R"]);
           }) << true;
    QTest::addRow("last list emptied by an indent")
        << three << false << Edit([](OutlineFixture &f) {
               f.model.indentItem(f.gid["C"]);
               f.model.normalizeTliItems(f.folder["R"]);
           }) << false;
    QTest::addRow("top item listed where it no longer is one")
        << three << false << Edit([](OutlineFixture &f) { f.model.indentItem(f.gid["C"]); }) << false;
    QTest::addRow("new top item listed in the last section")
        << three << false << Edit([](OutlineFixture &f) {
               const LarkGid g = f.model.createSiblingItem(f.gid["C"], "new top");
               f.model.insertTliItemAfter(f.folder["R"], f.gid["C"], g);
           }) << true;
    QTest::addRow("top item moved to another section's list")
        << three << false << Edit([](OutlineFixture &f) {
               f.model.tliLists[f.folder["Q"]].removeAll(f.gid["E"]);
               f.model.appendTliItem(f.folder["R"], f.gid["E"]);
           }) << true;
    QTest::addRow("top item listed again in a later section")
        << three << false << Edit([](OutlineFixture &f) { f.model.appendTliItem(f.folder["R"], f.gid["B"]); }) << true;
    // Lists that gain or lose a few entries of their own: only those entries
    // are placed again, unless the order of the lists is in doubt.
    QTest::addRow("an unlisted top item joins a list in order")
        << "A D|B|E" << false << Edit([](OutlineFixture &f) {
               f.model.tliLists[f.folder["P"]] = {f.gid["A"], f.gid["C"], f.gid["D"]};
           }) << true;
    QTest::addRow("an unlisted top item joins a list out of order")
        << "A D|B|E" << false << Edit([](OutlineFixture &f) {
               f.model.tliLists[f.folder["P"]] = {f.gid["A"], f.gid["D"], f.gid["C"]};
           }) << false;
    QTest::addRow("a top item leaves the middle of a list")
        << "A C D|B|E" << false << Edit([](OutlineFixture &f) { f.model.tliLists[f.folder["P"]].removeAll(f.gid["C"]); })
        << true;
    QTest::addRow("a top item leaves one list for another")
        << "A C D|B|E" << false << Edit([](OutlineFixture &f) {
               f.model.tliLists[f.folder["P"]].removeAll(f.gid["A"]);
               f.model.tliLists[f.folder["R"]].prepend(f.gid["D"]);
               f.model.tliLists[f.folder["P"]].removeAll(f.gid["D"]);
           }) << true;
    QTest::addRow("a list loses entries at two places")
        << "A C D E|B|-" << false << Edit([](OutlineFixture &f) {
               f.model.tliLists[f.folder["P"]] = {f.gid["C"], f.gid["E"]};
           }) << true;
    QTest::addRow("move a top item up past another section's")
        << three << false << Edit([](OutlineFixture &f) { f.model.moveItemUp(f.gid["D"]); }) << true;
    QTest::addRow("move a top item above its list neighbour")
        << three << false << Edit([](OutlineFixture &f) {
               for (int k = 0; k < 3; ++k)
                   f.model.moveItemUp(f.gid["D"]);
           }) << false;
    QTest::addRow("list out of outline order")
        << three << false << Edit([](OutlineFixture &f) {
               f.model.tliLists[f.folder["P"]] = {f.gid["D"], f.gid["A"]};
           }) << false;
    QTest::addRow("empty section: insert") << "A C|-|B D E" << false << insertUnderA << true;
    QTest::addRow("empty section: a value in its folder")
        << "A C|-|B D E" << false << Edit([](OutlineFixture &f) {
               f.model.mutableItem(f.gid["E"])->folderValues.insert(f.folder["Q"], QStringLiteral("x"));
           }) << false;
    QTest::addRow("collapsed section: insert") << three << true << insertUnderB << true;
    QTest::addRow("item in two sections: insert elsewhere") << "A D|B E|C A" << false << insertUnderB << true;
    QTest::addRow("item in two sections: insert below it") << "A D|B E|C A" << false << insertUnderA << true;
    QTest::addRow("item in two sections: collapse it") << "A D|B E|C A" << false << collapseA << false;
    // Several edits shown at once from one record, as a tab change shows the
    // tidying of the blank items at the end of the sections. "+n" lists n
    // blank top items made at the end of the outline, named after the folder.
    QTest::addRow("trim, then top up the last section")
        << "A D|B E|C +3" << false << Edit([](OutlineFixture &f) {
               deleteBlanks(f, {"R3", "R2", "R1"});
               addBlanks(f, "R", 2);
           }) << true;
    QTest::addRow("trim two sections at once")
        << "A D +2|B E +2|C" << false << Edit([](OutlineFixture &f) { deleteBlanks(f, {"P2", "P1", "Q2", "Q1"}); })
        << true;
    QTest::addRow("trim empties the last section")
        << "A D|B E|+2" << false << Edit([](OutlineFixture &f) { deleteBlanks(f, {"R2", "R1"}); }) << false;
    QTest::addRow("trim in the middle section, top up the last")
        << "A D|B E +2|C" << false << Edit([](OutlineFixture &f) {
               deleteBlanks(f, {"Q2", "Q1"});
               addBlanks(f, "R", 2);
           }) << true;
    QTest::addRow("top up the middle section, trim the last")
        << "A D|B E|C +2" << false << Edit([](OutlineFixture &f) {
               addBlanks(f, "Q", 3);
               deleteBlanks(f, {"R2"});
           }) << true;
    // The section's new rows follow its last row, whose item the edit left
    // alone: the header below still moves down by them.
    QTest::addRow("items at the outline's end listed in the middle section")
        << "A D|B|C E" << false << Edit([](OutlineFixture &f) {
               LarkGid after = f.gid["E"];
               for (int i = 0; i < 3; ++i) {
                   after = f.model.createSiblingItem(after, QString());
                   f.model.appendTliItem(f.folder["Q"], after);
               }
           }) << true;
    QTest::addRow("blanks hidden: blank text") << "hide:" + three << false
                                               << Edit([](OutlineFixture &f) { f.model.mutableItem(f.gid["B1"])->text.clear(); })
                                               << true;
    QTest::addRow("blanks hidden: the blank item gets text")
        << "hide:" + three << false
        << Edit([](OutlineFixture &f) { f.model.mutableItem(f.model.item(f.gid["B1"])->sis)->text = "filled"; }) << true;
    QTest::addRow("blanks hidden: insert a blank item") << "hide:" + three << false << Edit([](OutlineFixture &f) {
        f.model.createSiblingItem(f.gid["A1b"], QString());
    }) << true;
}

void TestOutlineRowUpdate::sectionsUpdateMatchesRebuild()
{
    QFETCH(QString, lists);
    QFETCH(bool, collapseQ);
    QFETCH(Edit, edit);
    QFETCH(bool, inPlace);
    OutlineFixture f(kOutlineRowUpdate, {"P", "Q", "R"});
    const bool hideBlanks = lists.startsWith(u"hide:");
    const QStringList perFolder = lists.mid(hideBlanks ? 5 : 0).split(QLatin1Char('|'));
    const QStringList names = {"P", "Q", "R"};
    for (qsizetype k = 0; k < names.size(); ++k) {
        for (const QString &top : perFolder.at(k).split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
            if (top.startsWith(u'+')) {
                for (int i = 1; i <= top.mid(1).toInt(); ++i) {
                    LarkGid last = f.model.firstItemGid;
                    while (f.model.item(last)->sis != 0)
                        last = f.model.item(last)->sis;
                    const LarkGid blank = f.model.createSiblingItem(last, QString());
                    f.model.setFolderValue(blank, f.folder[names.at(k)], QString());
                    f.model.appendTliItem(f.folder[names.at(k)], blank);
                    f.gid.insert(names.at(k) + QString::number(i), blank);
                }
            } else if (top != u"-") {
                f.model.appendTliItem(f.folder[names.at(k)], f.gid[top]);
            }
        }
    }
    const auto show = [&f, collapseQ, hideBlanks](LarkOutlineView &view) {
        view.setHideBlankItems(hideBlanks);
        showFolders(view, f, f.gids({"P", "Q", "R"}), collapseQ ? QSet<LarkGid>{f.folder["Q"]} : QSet<LarkGid>());
    };
    LarkOutlineView updated;
    show(updated);
    bool updatedInPlace = false;
    QVERIFY(applyEdit(f, edit, updated, &updatedInPlace));
    LarkOutlineView rebuilt;
    show(rebuilt);
    QCOMPARE(describe(updated), describe(rebuilt));
    QCOMPARE(updatedInPlace, inPlace);

    // A second edit after the first updates from the rows the first left.
    bool againInPlace = false;
    QVERIFY(applyEdit(f, [](OutlineFixture &g) { g.model.createChildItem(g.gid["E"], "later"); }, updated, &againInPlace));
    LarkOutlineView rebuiltAgain;
    show(rebuiltAgain);
    QCOMPARE(describe(updated), describe(rebuiltAgain));
}

// After an update in place the numbers, the label column and the heights must
// be what a fresh view gives, after the edit and after two more. keepsLabels:
// whether the refresh must keep the numbers and the label column as they were
// (rows that only traded places with siblings at their level, without
// sub-items, or an edit that moved nothing) instead of making them again.
void TestOutlineRowUpdate::numberedSpliceMatchesRebuild_data()
{
    QTest::addColumn<Edit>("edit");
    QTest::addColumn<bool>("keepsLabels");
    QTest::newRow("the second dropped after the third")
        << Edit([](OutlineFixture &f) { QVERIFY(f.model.moveItem(f.gid["T2"], f.gid["T3"], false)); }) << false;
    QTest::newRow("a child moved below its sibling")
        << Edit([](OutlineFixture &f) { QVERIFY(f.model.moveItemDown(f.gid["T1a"])); }) << false;
    QTest::newRow("the tall item moved up")
        << Edit([](OutlineFixture &f) { QVERIFY(f.model.moveItemUp(f.model.item(f.gid["T5"])->sis)); }) << true;
    QTest::newRow("the seventh dropped before its sibling")
        << Edit([](OutlineFixture &f) { QVERIFY(f.model.moveItemUp(f.gid["T7"])); }) << true;
    // The last item below the collapsed tenth is linked to another item, and
    // what changed of an item without a row is not known.
    QTest::newRow("the last dropped before its sibling")
        << Edit([](OutlineFixture &f) { QVERIFY(f.model.moveItemUp(f.gid["T12"])); }) << false;
    QTest::newRow("a leaf moved above a sibling with a child")
        << Edit([](OutlineFixture &f) { QVERIFY(f.model.moveItemUp(f.gid["T4"])); }) << false;
    QTest::newRow("a text grows to wrap")
        << Edit([](OutlineFixture &f) { f.model.mutableItem(f.gid["T7"])->text = kLongText; }) << true;
    QTest::newRow("an item added after the last")
        << Edit([](OutlineFixture &f) { QVERIFY(f.model.createSiblingItem(f.gid["T12"], "T13")); }) << false;
    QTest::newRow("an item added renumbers a collapsed row")
        << Edit([](OutlineFixture &f) { QVERIFY(f.model.createSiblingItem(f.gid["T3"], "new")); }) << false;
    QTest::newRow("the twelfth dropped first")
        << Edit([](OutlineFixture &f) { QVERIFY(f.model.moveItemBefore(f.gid["T12"], f.gid["T1"])); }) << false;
    QTest::newRow("a subtree dropped up")
        << Edit([](OutlineFixture &f) { QVERIFY(f.model.moveItemUp(f.gid["T10"])); }) << false;
    QTest::newRow("the ninth deleted")
        << Edit([](OutlineFixture &f) { f.model.removeItem(f.gid["T9"]); }) << false;
    QTest::newRow("the fifth indented")
        << Edit([](OutlineFixture &f) { QVERIFY(f.model.indentItem(f.gid["T5"])); }) << false;
    QTest::newRow("a child outdented")
        << Edit([](OutlineFixture &f) { QVERIFY(f.model.outdentItem(f.gid["T3a"])); }) << false;
    QTest::newRow("a blank text renumbers")
        << Edit([](OutlineFixture &f) { f.model.mutableItem(f.gid["T4"])->text.clear(); }) << false;
    QTest::newRow("a blank leaf traded for a labelled one")
        << Edit([](OutlineFixture &f) {
               f.model.mutableItem(f.gid["T12"])->text.clear();
               QVERIFY(f.model.moveItemUp(f.gid["T12"]));
           })
        << false;
    QTest::newRow("the sequence restarts")
        << Edit([](OutlineFixture &f) { f.model.mutableItem(f.gid["T4"])->restartSequence = true; }) << false;
    QTest::newRow("a label skipped")
        << Edit([](OutlineFixture &f) { f.model.mutableItem(f.gid["T2"])->skipLabel = true; }) << false;
    QTest::newRow("the row before a collapsed row moved")
        << Edit([](OutlineFixture &f) { QVERIFY(f.model.moveItem(f.gid["T7"], f.gid["T3"], false)); }) << true;
    QTest::newRow("a deletion renumbers collapsed rows")
        << Edit([](OutlineFixture &f) { f.model.removeItem(f.gid["T5"]); }) << false;
    QTest::newRow("a row collapsed")
        << Edit([](OutlineFixture &f) { f.model.toggleCollapsed(f.gid["T3"]); }) << false;
    QTest::newRow("a collapsed row moved")
        << Edit([](OutlineFixture &f) { QVERIFY(f.model.moveItemUp(f.gid["T8"])); }) << false;
    QTest::newRow("a collapsed row expanded")
        << Edit([](OutlineFixture &f) { f.model.toggleCollapsed(f.gid["T8"]); }) << false;
}

void TestOutlineRowUpdate::numberedSpliceMatchesRebuild()
{
    QFETCH(Edit, edit);
    QFETCH(bool, keepsLabels);
    OutlineFixture f(kNumbered);
    f.model.mutableItem(f.gid["T8"])->collapsed = true;
    f.model.mutableItem(f.gid["T10"])->collapsed = true;
    LarkOutlineView updated;
    showNumbered(updated, f);
    bool inPlace = false;
    QVERIFY(applyEdit(f, edit, updated, &inPlace));
    QVERIFY(inPlace);
    QCOMPARE(updated.labelsKeptThroughSplice(), keepsLabels);
    LarkOutlineView rebuilt;
    showNumbered(rebuilt, f);
    QCOMPARE(describe(updated), describe(rebuilt));

    // The second edit starts from what the first left.
    QVERIFY(applyEdit(f, [](OutlineFixture &g) { QVERIFY(g.model.moveItemUp(g.gid["T11"])); }, updated, &inPlace));
    QVERIFY(inPlace);
    LarkOutlineView again;
    showNumbered(again, f);
    QCOMPARE(describe(updated), describe(again));

    // A third, from rows whose labels may have been kept.
    QVERIFY(applyEdit(f, [](OutlineFixture &g) { QVERIFY(g.model.moveItemUp(g.gid["T11"])); }, updated, &inPlace));
    QVERIFY(inPlace);
    LarkOutlineView third;
    showNumbered(third, f);
    QCOMPARE(describe(updated), describe(third));
}

// Two collapsed rows traded: their levels, parents and numbers by row are as
// before, but the items below them follow the other number, so the widest
// third-level label comes to sit under the tenth. The labels must be made
// again, not kept.
void TestOutlineRowUpdate::collapsedRowsTradedRelabel()
{
    OutlineFixture f(R"(T1
T2
T3
T4
T5
T6
T7
T8
T9
  T9a
    T9a1
T10
  T10a
T11
)");
    f.model.mutableItem(f.gid["T9"])->collapsed = true;
    f.model.mutableItem(f.gid["T10"])->collapsed = true;
    LarkOutlineView updated;
    showNumbered(updated, f);
    bool inPlace = false;
    QVERIFY(applyEdit(f, [](OutlineFixture &g) { QVERIFY(g.model.moveItemUp(g.gid["T10"])); }, updated, &inPlace));
    QVERIFY(inPlace);
    QVERIFY(!updated.labelsKeptThroughSplice());
    LarkOutlineView rebuilt;
    showNumbered(rebuilt, f);
    QCOMPARE(describe(updated), describe(rebuilt));
}

// Rows an update in place did not replace keep the heights measured for them
// when they were on screen, shifted with the rows an insert above them added.
void TestOutlineRowUpdate::spliceKeepsHeightsOfRowsItLeft()
{
    OutlineFixture f(kNumbered);
    LarkOutlineView view;
    showNumbered(view, f, 120);
    const LarkGid tall = f.model.item(f.gid["T5"])->sis;
    view.scrollRowToBottom(view.rowOf(tall));
    QVERIFY(view.rowIsMeasured(view.rowOf(tall)));
    const int tallHeight = view.rowHeight(view.rowOf(tall));
    const int aboveHeight = view.rowHeight(view.rowOf(f.gid["T5"]));
    QVERIFY(tallHeight > aboveHeight);
    view.scrollByPixels(-100000);
    QCOMPARE(view.firstVisibleRow(), 0);

    bool inPlace = false;
    QVERIFY(applyEdit(f, [](OutlineFixture &g) { QVERIFY(g.model.createSiblingItem(g.gid["T1"], "new")); }, view,
                      &inPlace));
    QVERIFY(inPlace);
    QVERIFY(view.rowIsMeasured(view.rowOf(tall)));
    QCOMPARE(view.rowHeight(view.rowOf(tall)), tallHeight);
    QCOMPARE(view.rowHeight(view.rowOf(f.gid["T5"])), aboveHeight);

    // A fresh view measures the row as it was kept.
    LarkOutlineView fresh;
    showNumbered(fresh, f, 120);
    fresh.scrollRowToBottom(fresh.rowOf(tall));
    QCOMPARE(fresh.rowHeight(fresh.rowOf(tall)), tallHeight);
}

QTEST_MAIN(TestOutlineRowUpdate)
#include "tst_outlinerowupdate.moc"
