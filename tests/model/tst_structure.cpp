/*
 * Runs structural edits of LarkModel on outlines written as text, where a(b c) stands for a with
 * the children b and c. build makes a model from such a string, gidOf finds an item by its text,
 * the edit runs, and shape writes the model back as a string to compare. A matching string does
 * not prove the links, so most tests also expect an empty answer from verify, and several ask
 * checkTreeIntegrity too. Tests with many cases take their rows from the slot of the same name
 * ending in _data. No state passes between tests: models are local to the slot that builds them.
 */
#include "outlinefixture.h"

#include "model/treeintegrity.h"

#include <QTest>

using outline::build;
using outline::gidOf;
using outline::shape;
using outline::verify;

namespace {

// Runs one named edit on the item with the given text.
bool runEdit(LarkModel &m, const QString &op, const QString &itemText, const QString &targetText)
{
    // Both texts are turned into gids before the edit, while the outline is still the one the row
    // describes. For the ops that act on one item alone, t is looked up but not used.
    const LarkGid x = gidOf(m, itemText);
    const LarkGid t = gidOf(m, targetText);
    // With true the item becomes the first child of t, ahead of the children already there. With
    // false it becomes the next sibling of t, behind the whole subtree of t.
    if (op == QLatin1String("firstChild"))
        return m.moveItem(x, t, true);
    if (op == QLatin1String("nextSibling"))
        return m.moveItem(x, t, false);
    if (op == QLatin1String("before"))
        return m.moveItemBefore(x, t);
    if (op == QLatin1String("up"))
        return m.moveItemUp(x);
    if (op == QLatin1String("down"))
        return m.moveItemDown(x);
    if (op == QLatin1String("indent"))
        return m.indentItem(x);
    if (op == QLatin1String("outdent"))
        return m.outdentItem(x);
    if (op == QLatin1String("outdentInPlace"))
        return m.outdentItemInPlace(x);
    // An unknown op edits nothing and gives the same false as a refused edit, so rows that expect
    // false depend on the exact spelling of op.
    return false;
}

} // namespace

// Qt Test finds the private slots through the meta-object and runs them in the order declared
// here. A slot ending in _data is not a test: it fills the table for its partner, which then runs
// once per row.
class TestStructure : public QObject
{
    Q_OBJECT

private slots:
    void edits_data();
    void edits();
    void outdentSelection_data();
    void outdentSelection();
    void moveUpReportsChangedItems();
    void moveShiftsLevelsWithinBounds();
    void reparentFromList();
    void removeItemJoinsChildren_data();
    void removeItemJoinsChildren();
    void removeItemDropsListsAndLinks();
    void cutSubtree();
    void sortChildrenNumeric_data();
    void sortChildrenNumeric();
    void sortChildrenByTextAndSecondKey();
    void sortChildrenRecursive();
    void sortTliLists();
    void toggleCollapsed();
    void moveOnDamagedChainLeavesModelAlone();
};

// In a row with done false the result repeats the starting outline, so an edit that refuses after
// changing something still fails. The target stays empty for ops that take one item.
void TestStructure::edits_data()
{
    QTest::addColumn<QString>("outline");
    QTest::addColumn<QString>("op");
    QTest::addColumn<QString>("item");
    QTest::addColumn<QString>("target");
    QTest::addColumn<bool>("done");
    QTest::addColumn<QString>("result");

    // Levels in this outline: a and f are at 1, b, c, e and g at 2, d at 3.
    const QString o = QStringLiteral("a(b c(d) e) f(g)");
    QTest::newRow("first child before existing children") << o << "firstChild" << "f" << "a" << true << "a(f(g) b c(d) e)";
    // g has to pass b, c, d and e to become the next sibling of a: the chain then reads a b c d e
    // g f.
    QTest::newRow("next sibling after the target's subtree") << o << "nextSibling" << "g" << "a" << true << "a(b c(d) e) g f";
    // The subtree shifts as a whole: c goes from level 3 to 1 and d with it from 4 to 2.
    QTest::newRow("two levels up") << "a(b(c(d))) e" << "nextSibling" << "c" << "a" << true << "a(b) c(d) e";
    QTest::newRow("onto itself") << o << "firstChild" << "a" << "a" << false << o;
    QTest::newRow("into own subtree") << o << "firstChild" << "a" << "d" << false << o;
    QTest::newRow("before, across parents") << o << "before" << "d" << "b" << true << "a(d b c e) f(g)";
    QTest::newRow("before the first item") << o << "before" << "f" << "a" << true << "f(g) a(b c(d) e)";
    QTest::newRow("before into own subtree") << o << "before" << "a" << "c" << false << o;
    // Up and down swap the item with a neighbouring sibling, subtree included, and do not leave
    // the parent. That is why the first child b and the last child e are refused.
    QTest::newRow("up a middle child") << o << "up" << "c" << "" << true << "a(c(d) b e) f(g)";
    QTest::newRow("up onto the first item") << o << "up" << "f" << "" << true << "f(g) a(b c(d) e)";
    QTest::newRow("up a first child") << o << "up" << "b" << "" << false << o;
    QTest::newRow("up the first item") << o << "up" << "a" << "" << false << o;
    QTest::newRow("down a middle child") << o << "down" << "c" << "" << true << "a(b e c(d)) f(g)";
    QTest::newRow("down the last sibling") << o << "down" << "e" << "" << false << o;
    // The previous sibling becomes the parent and the item goes last among its children: e lands
    // behind d under c.
    QTest::newRow("indent under a sibling with children") << o << "indent" << "e" << "" << true << "a(b c(d e)) f(g)";
    QTest::newRow("indent a subtree") << o << "indent" << "c" << "" << true << "a(b(c(d)) e) f(g)";
    QTest::newRow("indent the first item") << o << "indent" << "a" << "" << false << o;
    QTest::newRow("indent a first child") << o << "indent" << "b" << "" << false << o;
    QTest::newRow("indent a top-level item") << o << "indent" << "f" << "" << true << "a(b c(d) e f(g))";
    // A plain outdent leaves the later siblings with the old parent: e stays under a, and c moves
    // behind everything that is left there.
    QTest::newRow("outdent a middle child") << o << "outdent" << "c" << "" << true << "a(b e) c(d) f(g)";
    QTest::newRow("outdent a last child") << o << "outdent" << "g" << "" << true << "a(b c(d) e) f g";
    QTest::newRow("outdent a top-level item") << o << "outdent" << "a" << "" << false << o;
    // In place, the order of the chain stays a b c d e x and the levels change instead. The
    // siblings that followed c, here e and x, therefore become its children, behind its own child
    // d.
    QTest::newRow("outdent in place") << "a(b c(d) e x)" << "outdentInPlace" << "c" << "" << true << "a(b) c(d e x)";
    // c stops at the level of b, so e joins it as a child, while f, already at that level, stays
    // under a.
    QTest::newRow("outdent in place, deeper") << "a(b(c(d) e) f)" << "outdentInPlace" << "c" << "" << true << "a(b c(d e) f)";
    QTest::newRow("outdent in place at level 1") << o << "outdentInPlace" << "f" << "" << false << o;
}

// The return value, the shape and the links are checked after refused edits as well, so a refusal
// must leave a sound tree too.
void TestStructure::edits()
{
    QFETCH(QString, outline);
    QFETCH(QString, op);
    QFETCH(QString, item);
    QFETCH(QString, target);
    QFETCH(bool, done);
    QFETCH(QString, result);

    LarkModel m = build(outline);
    QCOMPARE(runEdit(m, op, item, target), done);
    QCOMPARE(shape(m), result);
    QCOMPARE(verify(m), QString());
    QString problem;
    QVERIFY2(checkTreeIntegrity(m, &problem), qPrintable(problem));
}

// The selection lists its items in outline order, separated by spaces. The test walks that list
// backwards, so a row written in another order would not run from the bottom up.
void TestStructure::outdentSelection_data()
{
    QTest::addColumn<QString>("outline");
    QTest::addColumn<QString>("selection");
    QTest::addColumn<QString>("result");

    // Going upwards keeps the order: c leaves first, giving p(a b d) c q, then b lands right
    // behind the subtree of p and so ahead of c. From the top down the result would be c b.
    QTest::newRow("siblings in the middle") << "p(a b c d) q" << "b c" << "p(a d) b c q";
    QTest::newRow("siblings ending the parent") << "p(a b c) q" << "b c" << "p(a) b c q";
    QTest::newRow("every child, the last with a subtree") << "p(a b c(d(e)))" << "a b c" << "p a b c(d(e))";
    QTest::newRow("first child over siblings with subtrees") << "p(a b(c) d(e)) q" << "a" << "p(b(c) d(e)) a q";
    // b leaves a first, giving p(a(c) b d), then a leaves p and takes along just c.
    QTest::newRow("nested selection") << "p(a(b c) d)" << "a b" << "p(b d) a(c)";
    QTest::newRow("mixed levels") << "p(a(b(c) d) e) f" << "b d e" << "p(a b(c) d) e f";
    // b leaves q, q is refused, a leaves p, and p is refused: the refusals do not stop the others.
    QTest::newRow("a top-level item among them stays") << "p(a) q(b c)" << "p a q b" << "p a q(c) b";
}

void TestStructure::outdentSelection()
{
    // As Shift+Tab outdents a selection: from the bottom up, one item at a
    // time, each giving a sound tree.
    QFETCH(QString, outline);
    QFETCH(QString, selection);
    LarkModel m = build(outline);
    const QStringList items = selection.split(QLatin1Char(' '));
    // The answer of outdentItem is not checked, because a selection may hold top-level items,
    // which are refused. The gid is looked up anew for each step.
    for (qsizetype i = items.size() - 1; i >= 0; --i) {
        m.outdentItem(gidOf(m, items.at(i)));
        QCOMPARE(verify(m), QString());
    }
    // QTEST compares with the column named result of the current row, so that column needs no
    // QFETCH.
    QTEST(shape(m), "result");
    QString problem;
    QVERIFY2(checkTreeIntegrity(m, &problem), qPrintable(problem));
}

void TestStructure::moveUpReportsChangedItems()
{
    LarkModel m = build(QStringLiteral("a b(c) d(e) f"));
    const auto g = [&m](const char *t) { return gidOf(m, QString::fromLatin1(t)); };
    QSet<LarkGid> changed;
    // Lifting d(e) over b(c) joins the chain anew in three places: a to d, e to b and c to f.
    // These are the six items that have a changed nex or prv.
    QVERIFY(m.moveItemUp(g("d"), &changed));
    QCOMPARE(shape(m), QStringLiteral("a d(e) b(c) f"));
    // The swapped items, the ends of both subtrees and the neighbours.
    QCOMPARE(changed, (QSet<LarkGid>{g("d"), g("b"), g("e"), g("c"), g("a"), g("f")}));
}

void TestStructure::moveShiftsLevelsWithinBounds()
{
    LarkModel m = build(QStringLiteral("a(b(c)) d"));
    // d starts at level 1 and c stands at 3, so the move has to lift d by three levels.
    m.mutableItem(gidOf(m, QStringLiteral("d")))->lvl = 1;
    // As first child of c the subtree of d goes to level 4.
    QVERIFY(m.moveItem(gidOf(m, QStringLiteral("d")), gidOf(m, QStringLiteral("c")), true));
    // QCOMPARE wants the same type on both sides, hence the quint8 around the literal.
    QCOMPARE(m.item(gidOf(m, QStringLiteral("d")))->lvl, quint8(4));
    QCOMPARE(verify(m), QString());

    // A chain 255 deep: a first child of the deepest item stays at 255.
    LarkModel deep;
    // l1 is at level 1 and each further item is a child of the one before, so l255 reaches 255,
    // the largest value a quint8 holds. One more step without a bound would wrap the level round
    // to 0.
    LarkGid parent = deep.appendTopLevelItem(QStringLiteral("l1"), 1);
    for (int i = 2; i <= 255; ++i)
        parent = deep.createChildItem(parent, QStringLiteral("l%1").arg(i));
    QCOMPARE(deep.item(parent)->lvl, quint8(255));
    const LarkGid extra = deep.createChildItem(parent, QStringLiteral("too deep"));
    QCOMPARE(deep.item(extra)->lvl, quint8(255));
}

// The return value says whether the parent link was changed. An item that is already right and an
// item absent from the list both give false.
void TestStructure::reparentFromList()
{
    LarkModel m = build(QStringLiteral("a(b) c"));
    const auto g = [&m](const char *t) { return gidOf(m, QString::fromLatin1(t)); };
    // Nothing to do in a sound tree.
    QVERIFY(!m.reparentFromList(m.itemsInOutlineOrder(false), g("b")));
    QVERIFY(!m.reparentFromList(m.itemsInOutlineOrder(false), g("c")));
    // A level-1 item that claims a parent goes to the top level.
    m.mutableItem(g("c"))->par = g("a");
    // c still has level 1, so the level decides and the parent link gives way.
    QVERIFY(m.reparentFromList(m.itemsInOutlineOrder(false), g("c")));
    QCOMPARE(m.item(g("c"))->par, LarkGid(0));
    QCOMPARE(verify(m), QString());
    QVERIFY(!m.reparentFromList({g("a")}, g("c"))); // not in the list
}

// The children of a removed item take its place among its siblings, in their old order, and their
// subtrees move up one level with them.
void TestStructure::removeItemJoinsChildren_data()
{
    QTest::addColumn<QString>("outline");
    QTest::addColumn<QString>("removed");
    QTest::addColumn<QString>("result");
    // d and e fill the gap between b and g, and f goes from level 4 to 3.
    QTest::newRow("middle child with children") << "a(b c(d e(f)) g)" << "c" << "a(b d e(f) g)";
    QTest::newRow("first child with children") << "a(c(d e) g)" << "c" << "a(d e g)";
    QTest::newRow("top level with children") << "a b(c(x) d) e" << "b" << "a c(x) d e";
    // The removed item was the start of the chain, so c has to take over as first item.
    QTest::newRow("first item with children") << "b(c d) e" << "b" << "c d e";
    QTest::newRow("middle top-level leaf") << "a b c" << "b" << "a c";
    QTest::newRow("the only item") << "a" << "a" << "";
}

void TestStructure::removeItemJoinsChildren()
{
    QFETCH(QString, outline);
    QFETCH(QString, removed);
    QFETCH(QString, result);
    LarkModel m = build(outline);
    m.removeItem(gidOf(m, removed));
    QCOMPARE(shape(m), result);
    QCOMPARE(verify(m), QString());
    QString problem;
    QVERIFY2(checkTreeIntegrity(m, &problem), qPrintable(problem));
}

// Item 2 is given a folder value, list entries and a link, and none of them may still name it
// after the removal.
void TestStructure::removeItemDropsListsAndLinks()
{
    LarkModel m = build(QStringLiteral("a b c"));
    m.setFolderValue(2, 50, QStringLiteral("x"));
    // Item 2 is entered twice, so taking out just the first occurrence would leave a 2 in the list
    // beside the 3.
    m.appendTliItem(50, 2);
    m.appendTliItem(50, 2);
    m.appendTliItem(50, 3);
    m.addLink(60, 2, 3);
    m.removeItem(2);
    QVERIFY(!m.item(2));
    QVERIFY(m.folderItems(50).isEmpty());
    QCOMPARE(m.tliItems(50), QList<LarkGid>{3});
    // The link is looked up from item 3, the end that still exists.
    QVERIFY(m.links(60, 3).isEmpty());
}

// Cutting takes a subtree off the chain but keeps its items in the model. The caller gets them in
// outline order, root first, with the gids of the neighbours that now meet.
void TestStructure::cutSubtree()
{
    LarkModel m = build(QStringLiteral("a b(c d(e)) f"));
    const auto g = [&m](const char *t) { return gidOf(m, QString::fromLatin1(t)); };
    QList<LarkGid> block;
    LarkGid next = 0, previous = 0;
    QVERIFY(m.cutSubtree(g("b"), &block, &next, &previous));
    QCOMPARE(block, (QList<LarkGid>{g("b"), g("c"), g("d"), g("e")}));
    QCOMPARE(next, g("f"));
    QCOMPARE(previous, g("a"));
    for (LarkGid x : block) {
        // The links within the block are cleared too, even from c to its parent b. The order of
        // block and the levels are what remains to rebuild the subtree from.
        const LarkNode *n = m.item(x);
        QVERIFY(!n->nex && !n->prv && !n->par && !n->sis);
    }
    QCOMPARE(m.item(g("e"))->lvl, quint8(3)); // levels stay
    // The cut items are now removed one by one while they hang on nothing, which must not disturb
    // a and f.
    for (LarkGid x : block)
        m.removeItem(x);
    QCOMPARE(shape(m), QStringLiteral("a f"));
    QCOMPARE(verify(m), QString());

    LarkModel only = build(QStringLiteral("a(b c)"));
    // The subtree of item 1 is the whole outline here, so nothing is left to be the first item.
    QVERIFY(only.cutSubtree(1, &block));
    QCOMPARE(block, (QList<LarkGid>{1, 2, 3}));
    QCOMPARE(only.firstItemGid, LarkGid(0));
    // Item 1 still exists but was cut above, while 77 names no item at all. Both are refused.
    QVERIFY(!only.cutSubtree(1)); // no longer on the chain
    QVERIFY(!only.cutSubtree(77));
}

void TestStructure::sortChildrenNumeric_data()
{
    QTest::addColumn<bool>("ascending");
    QTest::addColumn<QString>("result");
    // Text that is not a number ranks above the numbers, so abc ends the values here and leads
    // when descending. Blank values stay last in both directions.
    QTest::newRow("ascending") << true << "p(n9 n10 abc blank space)";
    QTest::newRow("descending") << false << "p(abc n10 n9 blank space)";
}

void TestStructure::sortChildrenNumeric()
{
    QFETCH(bool, ascending);
    QFETCH(QString, result);
    LarkModel m = build(QStringLiteral("p(blank n10 space abc n9)"));
    LarkFolder number;
    number.gid = 500;
    // The type makes the sort compare values as numbers: 9 comes before 10, while as text "10"
    // would come before "9".
    number.type = LarkFolder::Number;
    m.folders.insert(number.gid, number);
    const auto set = [&m](const char *text, const char *value) {
        m.setFolderValue(gidOf(m, QString::fromLatin1(text)), 500, QString::fromLatin1(value));
    };
    set("n9", "9");
    set("n10", "10");
    set("abc", "abc");
    set("blank", "");
    set("space", " ");
    // The arguments after the parent are the sort folder and its direction, the second folder and
    // its direction, and whether to sort deeper levels. A second folder of 0 means there is no
    // second key.
    m.sortChildren(gidOf(m, QStringLiteral("p")), 500, ascending, 0, true, false);
    // The two blank keys compare equal: either order is sound.
    QString got = shape(m);
    // The value of one space counts as blank like the empty one, so the pair is put into one order
    // before comparing.
    got.replace(QStringLiteral("space blank"), QStringLiteral("blank space"));
    QCOMPARE(got, result);
    QCOMPARE(verify(m), QString());
}

void TestStructure::sortChildrenByTextAndSecondKey()
{
    LarkModel m = build(QStringLiteral("Bob(x) alice carol(y(z)) Alice dave"));
    LarkFolder text;
    text.gid = 600;
    m.folders.insert(text.gid, text);
    m.setFolderValue(gidOf(m, QStringLiteral("Alice")), 600, QStringLiteral("2"));
    m.setFolderValue(gidOf(m, QStringLiteral("alice")), 600, QStringLiteral("1"));
    // Parent 0 sorts the top level, and folder 0 takes the item text as key. Case is ignored, so
    // alice and Alice tie and folder 600 puts value 1 ahead of 2. With case counted, Bob would
    // stand between them.
    m.sortChildren(0, 0, false, 600, true, false);
    QCOMPARE(shape(m), QStringLiteral("dave carol(y(z)) Bob(x) alice Alice"));
    QCOMPARE(m.firstItemGid, gidOf(m, QStringLiteral("dave")));
    QCOMPARE(verify(m), QString());
}

void TestStructure::sortChildrenRecursive()
{
    LarkModel m = build(QStringLiteral("r(q(c b a)) top"));
    // The last argument carries the sort below the direct children: r has the one child q, and the
    // items out of order are a level deeper.
    m.sortChildren(gidOf(m, QStringLiteral("r")), 0, true, 0, true, true);
    QCOMPARE(shape(m), QStringLiteral("r(q(a b c)) top"));
    QCOMPARE(verify(m), QString());
    m.sortChildren(77, 0, true, 0, true, true); // no such parent: nothing
    QCOMPARE(shape(m), QStringLiteral("r(q(a b c)) top"));
}

void TestStructure::sortTliLists()
{
    LarkModel m = build(QStringLiteral("a b c"));
    m.appendTliItem(50, 3);
    m.appendTliItem(50, 99); // gone: stays last
    m.appendTliItem(50, 1);
    m.appendTliItem(50, 98);
    m.appendTliItem(51, 2);
    m.appendTliItem(51, 1);
    // Items that exist come first in outline order and missing ones follow in the order they had:
    // 3 99 1 98 becomes 1 3 99 98. List 51 belongs to another folder and stays 2 1 until the sort
    // without a folder set.
    m.sortTliListsOfFolders({50});
    QCOMPARE(m.tliItems(50), (QList<LarkGid>{1, 3, 99, 98}));
    QCOMPARE(m.tliItems(51), (QList<LarkGid>{2, 1}));
    m.sortTliListsByOutlineOrder();
    QCOMPARE(m.tliItems(51), (QList<LarkGid>{1, 2}));
}

void TestStructure::toggleCollapsed()
{
    LarkModel m = build(QStringLiteral("a"));
    // The returned node shows the new state, and an unknown gid gives null.
    QVERIFY(m.toggleCollapsed(1)->collapsed);
    QVERIFY(!m.toggleCollapsed(1)->collapsed);
    QVERIFY(!m.toggleCollapsed(5));
}

void TestStructure::moveOnDamagedChainLeavesModelAlone()
{
    // The levels say d lies in b's run while its parent link says otherwise: a
    // move of b after d would make the chain a loop. It is refused whole.
    LarkModel m = build(QStringLiteral("a b(c) d"));
    const auto g = [&m](const char *t) { return gidOf(m, QString::fromLatin1(t)); };
    // The chain and par stay as built, so this one level is the whole damage.
    m.mutableItem(g("d"))->lvl = 2;
    const LarkModel before = m;
    QVERIFY(!m.moveItem(g("b"), g("d"), false));
    QVERIFY(!m.moveItemBefore(g("b"), g("d")));
    // The links are compared one by one with the copy taken before the moves, so a refusal that
    // had already changed a single field fails here.
    for (auto it = before.items.constBegin(); it != before.items.constEnd(); ++it) {
        const LarkNode *n = m.item(it.key());
        QCOMPARE(n->nex, it.value().nex);
        QCOMPARE(n->prv, it.value().prv);
        QCOMPARE(n->par, it.value().par);
        QCOMPARE(n->sis, it.value().sis);
        QCOMPARE(n->lvl, it.value().lvl);
    }
    QCOMPARE(m.firstItemGid, before.firstItemGid);
}

// The guiless main runs the tests with a QCoreApplication, so no display is needed. The moc
// include below is required because the class with Q_OBJECT is declared in this source file.
QTEST_GUILESS_MAIN(TestStructure)
#include "tst_structure.moc"
