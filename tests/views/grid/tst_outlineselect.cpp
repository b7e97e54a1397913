// The selection commands of a view: each replaces the selection by a rule
// over the shown rows and moves the current item to the first selected row.

#include "outlinefixture.h"
#include "views/grid/larkoutlineview.h"

#include <QHash>
#include <QSet>
#include <QTest>

namespace {

const char *const kOutlineOutlineSelect = R"(A
  A1
    A1a
  A2
B
  B1
C
)";

// Rows: [F1] A A1 A1a A2 B B1 [F2] C
struct SelectFixture
{
    OutlineFixture f{kOutlineOutlineSelect, {"F1", "F2"}};
    LarkOutlineView view;

    SelectFixture()
    {
        f.model.appendTliItem(f.folder["F1"], f.gid["A"]);
        f.model.appendTliItem(f.folder["F1"], f.gid["B"]);
        f.model.appendTliItem(f.folder["F2"], f.gid["C"]);
        view.setModel(&f.model);
        view.setViewFolders({f.folder["F1"], f.folder["F2"]});
        view.refresh();
    }

    QString text(LarkGid gid) const
    {
        const LarkNode *n = f.model.item(gid);
        return n ? n->text : QStringLiteral("-");
    }

    QString selection() const
    {
        QStringList out;
        for (LarkRowId id : view.selectedItems())
            out.append(text(id));
        return out.join(QLatin1Char(' '));
    }
};

void run(LarkGridCore &view, const QString &command)
{
    const QHash<QString, void (LarkGridCore::*)()> commands{
        {"children", &LarkGridCore::selectAllChildren},   {"current", &LarkGridCore::selectCurrentItem},
        {"folder", &LarkGridCore::selectAllItems},        {"siblings", &LarkGridCore::selectAllSiblings},
        {"visible", &LarkGridCore::selectVisibleItems},   {"same", &LarkGridCore::selectSameLevelItems},
        {"bigger", &LarkGridCore::selectBiggerLevelItems}, {"smaller", &LarkGridCore::selectSmallerLevelItems},
        {"invert", &LarkGridCore::invertSelection},       {"notfiltered", &LarkGridCore::selectAllNotFiltered},
    };
    QVERIFY2(commands.contains(command), qPrintable(command));
    (view.*commands.value(command))();
}

} // namespace

class TestOutlineSelect : public QObject
{
    Q_OBJECT

private slots:
    void commands_data();
    void commands();
    void notFilteredReachesHiddenMembers();
    void shiftKeysSelectItemRows_data();
    void shiftKeysSelectItemRows();
};

void TestOutlineSelect::commands_data()
{
    QTest::addColumn<QString>("command");
    QTest::addColumn<QString>("current");
    QTest::addColumn<QStringList>("selectedBefore");
    QTest::addColumn<QString>("selected");
    QTest::addColumn<QString>("currentAfter"); // "-" for none

    QTest::newRow("children include the item") << "children" << "A" << QStringList{} << "A A1 A1a A2" << "A";
    QTest::newRow("children of a leaf: the leaf") << "children" << "B1" << QStringList{} << "B1" << "B1";
    QTest::newRow("current item alone") << "current" << "A1" << QStringList{"A", "A1", "B"} << "A1" << "A1";
    QTest::newRow("items of the current folder") << "folder" << "A1" << QStringList{} << "A A1 A1a A2 B B1" << "A";
    QTest::newRow("siblings keep the current item") << "siblings" << "A2" << QStringList{} << "A1 A2" << "A2";
    // C is a top-level sibling too, but in the other section.
    QTest::newRow("siblings of the current section only") << "siblings" << "B" << QStringList{} << "A B" << "B";
    QTest::newRow("every item row") << "visible" << "B1" << QStringList{} << "A A1 A1a A2 B B1 C" << "A";
    QTest::newRow("same level") << "same" << "A1" << QStringList{} << "A1 A2 B1" << "A1";
    QTest::newRow("deeper levels") << "bigger" << "A1" << QStringList{} << "A1a" << "A1a";
    QTest::newRow("nothing deeper than the deepest") << "bigger" << "A1a" << QStringList{"A1a"} << "" << "-";
    QTest::newRow("higher levels") << "smaller" << "A1" << QStringList{} << "A B C" << "A";
    QTest::newRow("invert") << "invert" << "A" << QStringList{"A", "A1"} << "A1a A2 B B1 C" << "A1a";
    QTest::newRow("invert everything")
        << "invert" << "A" << QStringList{"A", "A1", "A1a", "A2", "B", "B1", "C"} << "" << "-";
}

void TestOutlineSelect::commands()
{
    QFETCH(QString, command);
    QFETCH(QString, current);
    QFETCH(QStringList, selectedBefore);
    QFETCH(QString, selected);
    QFETCH(QString, currentAfter);

    SelectFixture s;
    s.view.setCurrentItem(s.f.gid[current]);
    if (!selectedBefore.isEmpty())
        s.view.selectItems(s.f.gids(selectedBefore), s.f.gid[current]);
    run(s.view, command);
    QCOMPARE(s.selection(), selected);
    QCOMPARE(s.text(s.view.currentItem()), currentAfter);
    QCOMPARE(s.view.currentRow(), currentAfter == "-" ? -1 : s.view.rowOf(s.view.currentItem()));
    QCOMPARE(s.view.selectionAnchor(), s.view.currentItem());
}

void TestOutlineSelect::notFilteredReachesHiddenMembers()
{
    SelectFixture s;
    const LarkGid a = s.f.gid["A"];
    const LarkGid b = s.f.gid["B"];
    // Shown: the members of F1 are selected and the first of them is current.
    s.view.setCurrentItem(s.f.gid["B1"]);
    s.view.selectAllNotFiltered();
    QCOMPARE(s.view.selectedGids(), QSet<LarkRowId>({a, b}));
    QCOMPARE(s.view.currentItem(), a);

    // Filtered out: they are selected all the same and the current item stays.
    s.view.setPredicateFilter([a, b](LarkGid g) { return g != a && g != b; });
    s.view.setFilterActive(true);
    s.view.refresh();
    QVERIFY(s.view.rowOf(a) < 0 && s.view.rowOf(b) < 0);
    const LarkGid shown = s.view.rowId(s.view.rowCount() - 1) == s.f.gid["C"] ? s.f.gid["A1"] : 0;
    QVERIFY2(s.view.rowOf(shown) > 0, "a member's child stays shown under the filter");
    s.view.setCurrentItem(shown);
    s.view.selectAllNotFiltered();
    QCOMPARE(s.view.selectedGids(), QSet<LarkRowId>({a, b}));
    QCOMPARE(s.view.currentItem(), shown);
}

void TestOutlineSelect::shiftKeysSelectItemRows_data()
{
    QTest::addColumn<QString>("current");
    QTest::addColumn<int>("key");
    QTest::addColumn<bool>("insertFirst"); // a child of A1 added and the view told of it
    QTest::addColumn<QString>("selected");
    QTest::addColumn<QString>("currentAfter");

    QTest::newRow("Shift+End over a folder header") << "A1" << int(Qt::Key_End) << false << "A1 A1a A2 B B1 C" << "C";
    QTest::newRow("Shift+Home from the last section") << "C" << int(Qt::Key_Home) << false << "A A1 A1a A2 B B1 C" << "A";
    QTest::newRow("Shift+Down steps over the header") << "B1" << int(Qt::Key_Down) << false << "B1 C" << "C";
    QTest::newRow("Shift+End takes an item added in place")
        << "A1a" << int(Qt::Key_End) << true << "A1a new A2 B B1 C" << "C";
}

void TestOutlineSelect::shiftKeysSelectItemRows()
{
    QFETCH(QString, current);
    QFETCH(int, key);
    QFETCH(bool, insertFirst);
    QFETCH(QString, selected);
    QFETCH(QString, currentAfter);

    SelectFixture s;
    if (insertFirst) {
        const LarkGid g = s.f.model.createSiblingItem(s.f.gid["A1a"], QStringLiteral("new"));
        s.view.refreshItems({g});
    }
    s.view.setCurrentItem(s.f.gid[current]);
    QTest::keyClick(&s.view, Qt::Key(key), Qt::ShiftModifier);
    QCOMPARE(s.selection(), selected);
    QCOMPARE(s.text(s.view.currentItem()), currentAfter);
    QCOMPARE(s.text(s.view.selectionAnchor()), current);
}

QTEST_MAIN(TestOutlineSelect)
#include "tst_outlineselect.moc"
