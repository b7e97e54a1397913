/*
 * Checks how LarkModel inserts and places items, walks the chain of nex links, climbs the parent
 * links and rebuilds links, along with the free function appendItemsFrom. Tests on sound outlines
 * compare the shape and expect an empty answer from verify. Others damage a link or level through
 * mutableItem and then check that a walk still ends and where it ends. build numbers the items
 * from 1 in outline order, so the literal gids 1, 2 and 3 are the first three items of the string,
 * while 0 stands for no item.
 */
#include "model/itemwalks.h"
#include "outlinefixture.h"

#include <QTest>

using outline::build;
using outline::gidOf;
using outline::shape;
using outline::verify;

class TestTree : public QObject
{
    Q_OBJECT

private slots:
    void fixtureRoundTrip();
    void appendItemsFrom_data();
    // This slot has the same name as the free function it tests and hides it within the class,
    // which is why the calls are written ::appendItemsFrom.
    void appendItemsFrom();
    void appendItemsFromEndsOnABrokenChain();
    void inserts_data();
    void inserts();
    void appendTopLevelIntoEmptyOutline();
    void placeItemUnder_data();
    void placeItemUnder();
    void placeItemUnderRefusals();
    void siblingMoves();
    void collapsedWalk();
    void loopingChainWalksEnd();
    void lastChainItem_data();
    void lastChainItem();
    void parentChainClimbs();
    void previousSiblingOfTopLevel();
    void subtreeEndIndexOfLevelZero();
    void rebuildSiblingLinksDropsMissingParent();
    void relinkChainRefusesMissingGid();
};

// The other tests compare outlines through build and shape, so a failure here makes their results
// meaningless.
void TestTree::fixtureRoundTrip()
{
    const LarkModel m = build(QStringLiteral("a b(c d(e)) f"));
    QCOMPARE(shape(m), QStringLiteral("a b(c d(e)) f"));
    QCOMPARE(verify(m), QString());
}

void TestTree::inserts_data()
{
    QTest::addColumn<QString>("outline");
    QTest::addColumn<QString>("op");
    QTest::addColumn<QString>("at");
    QTest::addColumn<QString>("result");

    // The new item goes behind e, the end of the subtree of b, and not right behind b, where it
    // would separate b from its children.
    QTest::newRow("sibling after the last descendant")
        << "a b(c d(e)) f" << "sibling" << "b" << "a b(c d(e)) new f";
    QTest::newRow("sibling of a leaf") << "a b(c d) f" << "sibling" << "c" << "a b(c new d) f";
    QTest::newRow("sibling of the last item") << "a b(c)" << "sibling" << "c" << "a b(c new)";
    // A new child goes ahead of the existing children, directly behind its parent in the chain.
    QTest::newRow("child goes first") << "a b(c d) f" << "child" << "b" << "a b(new c d) f";
    QTest::newRow("child of a leaf") << "a b f" << "child" << "b" << "a b(new) f";
    // Here the new item has to become the first item of the outline.
    QTest::newRow("before the first item") << "a b(c)" << "before" << "a" << "new a b(c)";
    QTest::newRow("before a middle child") << "a b(c d e)" << "before" << "d" << "a b(c new d e)";
    QTest::newRow("before a first child") << "a b(c d)" << "before" << "c" << "a b(new c d)";
    QTest::newRow("top level after the last subtree")
        << "a b(c d(e))" << "top" << "" << "a b(c d(e)) new";
}

void TestTree::inserts()
{
    QFETCH(QString, outline);
    QFETCH(QString, op);
    QFETCH(QString, at);
    QFETCH(QString, result);

    LarkModel m = build(outline);
    // The row for the top level has no anchor text, and its branch does not use the anchor.
    const LarkGid anchor = gidOf(m, at);
    LarkGid created = 0;
    if (op == QLatin1String("sibling"))
        created = m.createSiblingItem(anchor, QStringLiteral("new"));
    else if (op == QLatin1String("child"))
        created = m.createChildItem(anchor, QStringLiteral("new"));
    else if (op == QLatin1String("before"))
        created = m.createItemBefore(anchor, QStringLiteral("new"));
    else
        created = m.appendTopLevelItem(QStringLiteral("new"), 1);
    QVERIFY(created != 0);
    QCOMPARE(shape(m), result);
    QCOMPARE(verify(m), QString());
    // The new item must be the direct next sibling. In the first row b pointed to f and has to
    // point to the new item instead.
    if (op == QLatin1String("sibling"))
        QCOMPARE(m.item(anchor)->sis, created);
}

void TestTree::appendTopLevelIntoEmptyOutline()
{
    LarkModel m;
    const LarkGid g = m.appendTopLevelItem(QStringLiteral("only"), 1);
    // The first gid given out is 1, which keeps 0 free to mean no item.
    QCOMPARE(g, LarkGid(1));
    QCOMPARE(m.firstItemGid, g);
    const LarkNode *n = m.item(g);
    QCOMPARE(n->lvl, quint8(1));
    QVERIFY(!n->nex && !n->prv && !n->par && !n->sis);

    // Refusals of the inserts use no gid when nothing could be created.
    QCOMPARE(m.createChildItem(99, QStringLiteral("x")), LarkGid(0));
    QCOMPARE(m.createSiblingItem(99, QStringLiteral("x")), LarkGid(0));
    // One item was created, so the counter stands at 2 and the two refusals have not moved it.
    QCOMPARE(m.nextGid, LarkGid(2));
}

// An empty parent means the top level, and an empty after means the first place under the parent.
void TestTree::placeItemUnder_data()
{
    QTest::addColumn<QString>("outline");
    QTest::addColumn<QString>("moved");
    QTest::addColumn<QString>("parent");
    QTest::addColumn<QString>("after");
    QTest::addColumn<QString>("result");

    // d takes e along, and their levels go from 2 and 3 to 1 and 2.
    QTest::newRow("to the very top") << "a b(c d(e))" << "d" << "" << "" << "d(e) a b(c)";
    QTest::newRow("first child") << "a(x y) b(c)" << "b" << "a" << "" << "a(b(c) x y)";
    // Behind x means behind its whole subtree, so b lands after q.
    QTest::newRow("behind a sibling's subtree") << "a(x(q) y) b" << "b" << "a" << "x" << "a(x(q) b y)";
    // q is itself part of the subtree it is placed behind, so it must leave x before the end of a
    // is the right place for it.
    QTest::newRow("grandchild up behind its ancestor")
        << "a(x(q) y) b" << "q" << "" << "a" << "a(x y) q b";
    // A move to the place the item already has counts as done and returns true.
    QTest::newRow("same place") << "a b c" << "b" << "" << "a" << "a b c";
}

void TestTree::placeItemUnder()
{
    QFETCH(QString, outline);
    QFETCH(QString, moved);
    QFETCH(QString, parent);
    QFETCH(QString, after);
    QFETCH(QString, result);

    LarkModel m = build(outline);
    QVERIFY(m.placeItemUnder(gidOf(m, moved), gidOf(m, parent), gidOf(m, after)));
    QCOMPARE(shape(m), result);
    QCOMPARE(verify(m), QString());
}

void TestTree::placeItemUnderRefusals()
{
    // The refusals all run on one model, and the shape is compared with this copy at the end, so a
    // change by any of them shows.
    const LarkModel original = build(QStringLiteral("a(b(c)) d(e)"));
    LarkModel m = original;
    const auto g = [&m](const char *t) { return gidOf(m, QString::fromLatin1(t)); };
    QVERIFY(!m.placeItemUnder(g("a"), g("c"), 0));    // under its own subtree
    QVERIFY(!m.placeItemUnder(g("a"), g("a"), 0));    // under itself
    QVERIFY(!m.placeItemUnder(g("b"), g("d"), g("c"))); // after is not a child of parent
    QVERIFY(!m.placeItemUnder(g("b"), 0, 77));         // after names nothing
    // There is no item 77 to move.
    QVERIFY(!m.placeItemUnder(77, 0, 0));
    QCOMPARE(shape(m), shape(original));
    QCOMPARE(verify(m), QString());
}

// Each step starts from the outline the last one left, so the order of the calls matters.
void TestTree::siblingMoves()
{
    LarkModel m = build(QStringLiteral("a(x(q) y z) b"));
    const auto g = [&m](const char *t) { return gidOf(m, QString::fromLatin1(t)); };
    QVERIFY(m.moveItemAfterSibling(g("x"), g("z")));
    QCOMPARE(shape(m), QStringLiteral("a(y z x(q)) b"));
    // x goes back to the front with q, which undoes the step before.
    QVERIFY(m.moveItemBeforeSibling(g("x"), g("y")));
    QCOMPARE(shape(m), QStringLiteral("a(x(q) y z) b"));
    QVERIFY(!m.moveItemBeforeSibling(g("x"), g("b"))); // different parents
    QVERIFY(!m.moveItemAfterSibling(g("x"), g("x")));
    // Top-level items count as siblings of each other, so this works as it does under a parent.
    // firstItemGid has to follow, since b now leads the outline.
    QVERIFY(m.moveItemBeforeSibling(g("b"), g("a")));
    QCOMPARE(shape(m), QStringLiteral("b a(x(q) y z)"));
    QCOMPARE(m.firstItemGid, g("b"));
    QCOMPARE(verify(m), QString());
    // b already exists: it is taken from the front and put at the end, not created again.
    QVERIFY(m.appendItemAtEnd(g("b")));
    QCOMPARE(shape(m), QStringLiteral("a(x(q) y z) b"));
    QCOMPARE(verify(m), QString());
}

void TestTree::collapsedWalk()
{
    LarkModel m = build(QStringLiteral("a(b(c(d)) e) f"));
    const auto g = [&m](const char *t) { return gidOf(m, QString::fromLatin1(t)); };
    // With true the walk leaves out what lies under a collapsed item. c has no next sibling, so to
    // get past d the walk climbs to b and goes on with its sibling e.
    m.mutableItem(g("c"))->collapsed = true;
    QCOMPARE(m.itemsInOutlineOrder(true), (QList<LarkGid>{g("a"), g("b"), g("c"), g("e"), g("f")}));
    // With false the collapsed flags are ignored and all six items come.
    QCOMPARE(m.itemsInOutlineOrder(false).size(), m.items.size());
    m.mutableItem(g("a"))->collapsed = true;
    // Everything under a is hidden, so the flag on c no longer matters.
    QCOMPARE(m.itemsInOutlineOrder(true), (QList<LarkGid>{g("a"), g("f")}));
    // f has neither a sibling nor a parent to climb to, so a collapsed f has to end the walk.
    m.mutableItem(g("f"))->collapsed = true;
    m.mutableItem(g("a"))->collapsed = false;
    m.mutableItem(g("e"))->collapsed = true; // last child: the climb finds f
    QCOMPARE(m.itemsInOutlineOrder(true), (QList<LarkGid>{g("a"), g("b"), g("c"), g("e"), g("f")}));

    int visits = 0;
    // The callback stops the walk by returning false, which it does on the second item.
    m.forEachItemInOutlineOrder([&visits](const LarkNode &) { return ++visits < 2; }, false);
    QCOMPARE(visits, 2);
}

void TestTree::loopingChainWalksEnd()
{
    LarkModel m = build(QStringLiteral("a b c"));
    m.mutableItem(3)->nex = 1; // c -> a
    const QList<LarkGid> walked = m.itemsInOutlineOrder(false);
    // The walk goes round until its bound of two past the item count: 1 2 3 1 2. The last entry
    // therefore equals the one at index 1.
    QCOMPARE(walked.size(), m.items.size() + 2);
    QCOMPARE(walked.last(), walked.at(walked.size() - 4));
    // preorderChain stops at the first item it has already met, so it holds no repeats.
    QCOMPARE(m.preorderChain(), (QList<LarkGid>{1, 2, 3}));
    // Item 2 is at level 1 as well, so the subtree of 1 ends before the walk gets near the loop.
    QCOMPARE(m.lastInSubtree(1), LarkGid(1));

    // A loop of deeper items: the level walk is bounded too.
    LarkModel deep = build(QStringLiteral("a(b c)"));
    // The chain now runs 1 2 3 2 3 and so on. Items 2 and 3 are both deeper than 1, so no level
    // ever marks the end of the subtree.
    deep.mutableItem(3)->nex = 2;
    QCOMPARE(deep.lastInSubtree(1), LarkGid(3));
    int calls = 0;
    // This callback never asks to stop, so the end has to come from the walk itself.
    deep.forEachItemInOutlineOrder([&calls](const LarkNode &) { ++calls; return true; }, false);
    QVERIFY(calls <= int(deep.items.size()) + 1);

    // A loop of siblings under a collapsed item's climb.
    LarkModel climb = build(QStringLiteral("a(b(c))"));
    // None of the three has a next sibling, so the climb from the collapsed c goes to b, to a and
    // back to c without finding a way on.
    climb.mutableItem(1)->par = 3; // a <- c <- b <- a
    climb.mutableItem(3)->collapsed = true;
    QVERIFY(climb.itemsInOutlineOrder(true).size() <= climb.items.size() + 2);
}

void TestTree::lastChainItem_data()
{
    QTest::addColumn<QString>("outline");
    QTest::addColumn<QString>("change");
    QTest::addColumn<QString>("end");

    QTest::newRow("sound") << "a b(c d(e))" << "" << "e";
    QTest::newRow("items appended after the end") << "a b(c d(e))" << "append" << "f";
    QTest::newRow("end removed") << "a b(c d(e))" << "remove e" << "d";
    // e becomes the first child of a, which leaves d at the end of the chain.
    QTest::newRow("end moved to the front") << "a b(c d(e))" << "move e" << "d";
    // c still exists but cannot be reached any more, so it does not count as the end.
    QTest::newRow("end cut off the chain") << "a b c" << "end at b" << "b";
    // In a loop the end is the last item before the chain meets one it has already passed.
    QTest::newRow("chain looping back to the first") << "a b c" << "loop" << "c";
    QTest::newRow("chain looping back into the middle") << "a b c d" << "loop to b" << "d";
    QTest::newRow("next naming no item") << "a b c" << "dangle b" << "b";
}

// The end is found once on the sound outline; after the change a look that
// starts from that old end and one from the first item both give the end the
// outline has now.
void TestTree::lastChainItem()
{
    QFETCH(QString, outline);
    QFETCH(QString, change);
    QFETCH(QString, end);

    LarkModel m = build(outline);
    // The old end is passed back in below as a place to start looking. At this point it must agree
    // with the full walk.
    const LarkGid found = m.lastChainItem();
    QCOMPARE(found, m.preorderChain().last());
    const auto g = [&m](const char *text) { return gidOf(m, QString::fromLatin1(text)); };
    if (change == QLatin1String("append")) {
        QVERIFY(m.appendTopLevelItem(QStringLiteral("f"), 1) != 0);
    } else if (change == QLatin1String("remove e")) {
        m.removeItem(g("e"));
    } else if (change == QLatin1String("move e")) {
        QVERIFY(m.moveItem(g("e"), g("a"), true));
    } else if (change == QLatin1String("end at b")) {
        m.mutableItem(g("b"))->nex = 0;
    } else if (change == QLatin1String("loop")) {
        m.mutableItem(g("c"))->nex = g("a");
    } else if (change == QLatin1String("loop to b")) {
        m.mutableItem(g("d"))->nex = g("b");
    } else if (change == QLatin1String("dangle b")) {
        m.mutableItem(g("b"))->nex = 99;
    }
    // The old end cannot be taken on trust. After the removal it names no item, and after the move
    // it stands near the front. With the chain ended at b, the old end c still has nex 0 and looks
    // like an end, yet b is expected.
    QCOMPARE(m.item(m.lastChainItem(found))->text, end);
    QCOMPARE(m.item(m.lastChainItem())->text, end);

    LarkModel empty;
    QCOMPARE(empty.lastChainItem(), LarkGid(0));
}

void TestTree::parentChainClimbs()
{
    LarkModel m = build(QStringLiteral("a(b(c))"));
    QCOMPARE(m.topLevelAncestor(3), LarkGid(1));
    QCOMPARE(m.topOfParentChain(3), LarkGid(1));
    QVERIFY(m.isInSubtree(3, 1));
    // An item counts as part of its own subtree, while gid 0 is in none.
    QVERIFY(m.isInSubtree(1, 1));
    QVERIFY(!m.isInSubtree(1, 3));
    QVERIFY(!m.isInSubtree(0, 1));

    m.mutableItem(2)->par = 50; // a parent that is gone
    // The two climbs differ at a missing parent: topLevelAncestor gives the last item that exists,
    // 2, and topOfParentChain gives the last gid named, 50.
    QCOMPARE(m.topLevelAncestor(3), LarkGid(2));
    QCOMPARE(m.topOfParentChain(3), LarkGid(50));

    m.mutableItem(2)->par = 3; // b <-> c
    // The climb from c now circles between b and c and never gets to a.
    QVERIFY(!m.isInSubtree(3, 1));
    // A loop has no real top, so all that is asked is some item and an end to the climb.
    QVERIFY(m.topLevelAncestor(3) != 0);
    QCOMPARE(m.topLevelAncestor(77), LarkGid(0));

    // Deeper than the walk keeps in its small array: the climb goes on into
    // the set without losing what it met, in a sound chain and in a loop.
    QString nested;
    // Makes x(x(x and so on, 40 items each inside the one before, so gid and level are the same
    // number. The texts are all alike, which is why the checks below use gids.
    for (int i = 0; i < 40; ++i)
        nested += i == 0 ? QStringLiteral("x") : QStringLiteral("(x");
    nested += QString(39, QLatin1Char(')'));
    LarkModel deep = build(nested);
    QCOMPARE(deep.items.size(), qsizetype(40));
    QCOMPARE(deep.topLevelAncestor(40), LarkGid(1));
    QCOMPARE(deep.topOfParentChain(40), LarkGid(1));
    deep.mutableItem(1)->par = 5; // 40 climbs past 32 items to 1, whose parent it met
    QCOMPARE(deep.topLevelAncestor(40), LarkGid(1));
    QCOMPARE(deep.topOfParentChain(40), LarkGid(1));
    deep.mutableItem(1)->par = 38; // the loop closes only after the array is full
    QCOMPARE(deep.topLevelAncestor(40), LarkGid(1));
    // The climb goes 3, 2, 1, then 38 and on to 4, whose parent 3 was met at the very start. By
    // then 38 items have been passed, so the earliest ones must still be remembered.
    QCOMPARE(deep.topLevelAncestor(3), LarkGid(4));
}

void TestTree::previousSiblingOfTopLevel()
{
    // Top-level items of another level (a damaged file) are passed over; a lower
    // level ends the search.
    LarkModel m = build(QStringLiteral("a(b) c d"));
    // The item before c in the chain is b, but b is a child of a and so is not a sibling of c.
    QCOMPARE(m.previousSibling(gidOf(m, QStringLiteral("c"))), gidOf(m, QStringLiteral("a")));
    QCOMPARE(m.previousSibling(gidOf(m, QStringLiteral("d"))), gidOf(m, QStringLiteral("c")));
    QCOMPARE(m.previousSibling(gidOf(m, QStringLiteral("a"))), LarkGid(0));
    QCOMPARE(m.previousSibling(gidOf(m, QStringLiteral("b"))), LarkGid(0));

    LarkModel odd = build(QStringLiteral("a b c"));
    odd.mutableItem(2)->lvl = 2; // b: top level but level 2
    // b has no parent but the wrong level, so the search goes past it to a.
    QCOMPARE(odd.previousSibling(3), LarkGid(1));
    odd.mutableItem(2)->lvl = 1;
    odd.mutableItem(1)->lvl = 2;
    odd.mutableItem(2)->lvl = 3;
    odd.mutableItem(3)->lvl = 3;
    // The levels are now 2, 3 and 3, and b matches c at once.
    QCOMPARE(odd.previousSibling(3), LarkGid(2));
    odd.mutableItem(2)->lvl = 2;
    QCOMPARE(odd.previousSibling(3), LarkGid(0)); // lower level stops the walk
}

void TestTree::subtreeEndIndexOfLevelZero()
{
    LarkModel m = build(QStringLiteral("a(b) c"));
    m.mutableItem(1)->lvl = 0;
    const QList<LarkGid> order = m.preorderChain();
    // c has level 1, which is deeper than 0, so comparing levels alone would draw it into the
    // subtree of a. The expected index is that of b, the last item inside.
    QCOMPARE(m.subtreeEndIndex(order, 0), 1);
    // An index outside the list gives -1.
    QCOMPARE(m.subtreeEndIndex(order, 5), -1);

    QList<LarkGid> list = order;
    QList<LarkGid> block;
    // The starting value 9 makes sure that the 0 checked below was really written by the call.
    LarkGid before = 9, after = 9;
    // The block is moved out of list, and before and after receive its neighbours. Nothing stands
    // ahead of item 1, so before becomes 0.
    QCOMPARE(m.takeSubtreeBlock(list, 0, block, before, after), 1);
    QCOMPARE(block, (QList<LarkGid>{1, 2}));
    QCOMPARE(before, LarkGid(0));
    QCOMPARE(after, LarkGid(3));
    QCOMPARE(list, QList<LarkGid>{3});
}

void TestTree::rebuildSiblingLinksDropsMissingParent()
{
    LarkModel m = build(QStringLiteral("a(b c) d"));
    m.mutableItem(3)->par = 77; // c's parent was deleted
    m.mutableItem(2)->nex = 3;
    m.mutableItem(1)->sis = 1; // a self link
    // The rebuild goes by the chain and the parents, so old sis values such as the self link on
    // item 1 have no influence.
    m.rebuildSiblingLinks();
    const LarkNode *c = m.item(3);
    QCOMPARE(c->par, LarkGid(0));
    QCOMPARE(c->lvl, quint8(1));
    // With its parent gone c becomes a top-level item and stands between a and d in the chain, so
    // sis runs 1, 3, 4.
    QCOMPARE(m.item(1)->sis, LarkGid(3)); // c joins the top level in chain order
    QCOMPARE(c->sis, LarkGid(4));
    // b pointed to c while both were children of a, and is now the last child.
    QCOMPARE(m.item(2)->sis, LarkGid(0));
}

void TestTree::relinkChainRefusesMissingGid()
{
    LarkModel m = build(QStringLiteral("a b c"));
    // One gid without an item refuses the whole list, and the old chain must stay as it was.
    QVERIFY(!m.relinkChain({3, 77, 1}));
    QCOMPARE(shape(m), QStringLiteral("a b c"));
    QVERIFY(m.relinkChain({3, 1, 2}));
    QCOMPARE(shape(m), QStringLiteral("c a b"));
    QCOMPARE(verify(m), QString());
    // An empty list is accepted and leaves the outline without a first item.
    QVERIFY(m.relinkChain({}));
    QCOMPARE(m.firstItemGid, LarkGid(0));
}

void TestTree::appendItemsFrom_data()
{
    QTest::addColumn<QList<LarkGid>>("collectedBefore");
    QTest::addColumn<LarkGid>("start");
    QTest::addColumn<QList<LarkGid>>("appended");
    // a(b c) d e: gids 1 to 5 in outline order.
    QTest::newRow("to the end") << QList<LarkGid>{} << LarkGid(2) << QList<LarkGid>{2, 3, 4, 5};
    // The walk ends at the first item already collected and does not skip over it: 5 lies behind 4
    // and is left out, though it was not collected.
    QTest::newRow("until a collected item") << QList<LarkGid>{4} << LarkGid(1) << QList<LarkGid>{1, 2, 3};
    QTest::newRow("start already collected") << QList<LarkGid>{3} << LarkGid(3) << QList<LarkGid>{};
    // A gid without an item is still appended, and the walk ends there because it has no next link
    // to follow.
    QTest::newRow("start names no item") << QList<LarkGid>{} << LarkGid(77) << QList<LarkGid>{77};
}

void TestTree::appendItemsFrom()
{
    QFETCH(QList<LarkGid>, collectedBefore);
    QFETCH(LarkGid, start);
    QFETCH(QList<LarkGid>, appended);
    const LarkModel m = outline::build(QStringLiteral("a(b c) d e"));
    QSet<LarkGid> collected(collectedBefore.cbegin(), collectedBefore.cend());
    // The 99 shows that the function adds behind what the list already holds and does not replace
    // it.
    QList<LarkGid> out{99};
    ::appendItemsFrom(m, start, collected, out);
    QCOMPARE(out, QList<LarkGid>{99} + appended);
    // What was appended must also be in the set, so that a later call with the same set stops
    // there.
    for (LarkGid gid : appended)
        QVERIFY(collected.contains(gid));
}

void TestTree::appendItemsFromEndsOnABrokenChain()
{
    // A chain that loops back, and one whose link names no item.
    LarkModel m = outline::build(QStringLiteral("a b c"));
    m.mutableItem(3)->nex = 1;
    QSet<LarkGid> collected;
    QList<LarkGid> out;
    ::appendItemsFrom(m, 2, collected, out);
    // From c the chain leads to 1 and then to 2, which is already collected, so the loop ends
    // after one round.
    QCOMPARE(out, (QList<LarkGid>{2, 3, 1}));
    m.mutableItem(3)->nex = 40;
    // Both must be emptied: with 2 still in the set the second walk would stop before it took
    // anything.
    collected.clear();
    out.clear();
    ::appendItemsFrom(m, 2, collected, out);
    QCOMPARE(out, (QList<LarkGid>{2, 3, 40}));
}

// The macro defines main, so these tests build as a program of their own.
QTEST_GUILESS_MAIN(TestTree)
#include "tst_tree.moc"
