/*
 * Damages small outlines one fault at a time and checks what checkTreeIntegrity() says about each,
 * then holds changedLinksKeepTreeSound(), a local look at what an edit changed, against that whole
 * check. The data rows carry a Damage function, which the test applies to a model just made by
 * outline::build(), so no row sees another's edits. Gids follow the letters of the outline text
 * from 1 up, and the expected messages rely on that numbering. The local look may refuse a sound
 * edit, but it must not accept an unsound one.
 */
#include "outlinefixture.h"

#include "model/treeintegrity.h"

#include <QRegularExpression>
#include <QTest>

#include <functional>

using Damage = std::function<void(LarkModel &)>;
// addColumn() and QFETCH() pass values through Qt's metatype system, so the function type is
// declared to it before a row can hold a lambda.
Q_DECLARE_METATYPE(Damage)

class TestTreeIntegrity : public QObject
{
    Q_OBJECT

private slots:
    void problems_data();
    void problems();
    void soundTreesPass();
    void localCheckNeverVouchesWrongly();
    void localCheckRefuses_data();
    void localCheckRefuses();
};

// The rows with two faults fix the order of the checks: self links first, then links to missing
// items, then the walk along nex. Reordering them in the checker changes which message a model
// with several faults gets.
void TestTreeIntegrity::problems_data()
{
    QTest::addColumn<QString>("outline");
    QTest::addColumn<Damage>("damage");
    QTest::addColumn<QString>("problem");

    QTest::newRow("nex to itself") << "a b" << Damage([](LarkModel &m) { m.mutableItem(2)->nex = 2; })
                                   << "item 2 has nex pointing to itself";
    QTest::newRow("sis to itself") << "a b" << Damage([](LarkModel &m) { m.mutableItem(1)->sis = 1; })
                                   << "item 1 has sis pointing to itself";
    // Item 1 comes first by gid, yet item 2 is named: self links are sought in every item before a
    // missing target is reported.
    QTest::newRow("par to itself before missing sis")
        << "a b" << Damage([](LarkModel &m) {
               m.mutableItem(1)->sis = 40;
               m.mutableItem(2)->par = 2;
           })
        << "item 2 has par pointing to itself";
    QTest::newRow("prv to itself") << "a" << Damage([](LarkModel &m) { m.mutableItem(1)->prv = 1; })
                                   << "item 1 has prv pointing to itself";
    QTest::newRow("missing sis") << "a b" << Damage([](LarkModel &m) { m.mutableItem(1)->sis = 40; })
                                 << "item 1 has missing sis 40";
    // Following nex gives 1, 2, 1, which the walk would report as a cycle. Sis 44 is named
    // instead, because targets are looked up before the walk.
    QTest::newRow("missing sis before a broken chain")
        << "a b" << Damage([](LarkModel &m) {
               m.mutableItem(2)->nex = 1;
               m.mutableItem(2)->sis = 44;
           })
        << "item 2 has missing sis 44";
    QTest::newRow("prv mismatch in the chain")
        << "a b c" << Damage([](LarkModel &m) { m.mutableItem(3)->prv = 1; })
        << "item 3 has prv 1 but expected 2";
    QTest::newRow("missing nex") << "a b" << Damage([](LarkModel &m) { m.mutableItem(2)->nex = 41; })
                                 << "item 2 has missing nex 41";
    QTest::newRow("missing prv") << "a b" << Damage([](LarkModel &m) { m.mutableItem(2)->prv = 42; })
                                 << "item 2 has missing prv 42";
    QTest::newRow("missing par") << "a b" << Damage([](LarkModel &m) { m.mutableItem(2)->par = 43; })
                                 << "item 2 has missing par 43";
    // Item 2 exists, so the lookup of targets passes; the fault is that the head of the chain must
    // have prv 0.
    QTest::newRow("first item with a prv") << "a b" << Damage([](LarkModel &m) { m.mutableItem(1)->prv = 2; })
                                           << "item 1 has prv 2 but expected 0";
    // The walk goes 1, 2 and back to 1, whose prv is 0 where 2 would now be expected. Both faults
    // show at the same step, and the cycle has to win.
    QTest::newRow("cycle reported before prv") << "a b" << Damage([](LarkModel &m) { m.mutableItem(2)->nex = 1; })
                                               << "preorder cycle at item 1";
    QTest::newRow("missing first item") << "a" << Damage([](LarkModel &m) { m.firstItemGid = 9; })
                                        << "preorder references missing item 9";
    QTest::newRow("items but no first item") << "a b" << Damage([](LarkModel &m) { m.firstItemGid = 0; })
                                             << "outline of 2 items has no first item";
    // Every item of the loop is its own grandparent; which one is named first
    // depends on the storage order.
    QTest::newRow("own grandparent")
        << "a(b)" << Damage([](LarkModel &m) { m.mutableItem(1)->par = 2; })
        << "^parent cycle at item (1|2) through \\1$";
    // The sis links go from 2 to 3 and back to 2, while nex still runs 1, 2, 3 and ends, so only
    // the child chain shows this loop.
    QTest::newRow("sibling cycle")
        << "a(b c)" << Damage([](LarkModel &m) { m.mutableItem(3)->sis = 2; })
        << "sibling cycle under parent 1 at child 2";
    // A child its parent's chain does not reach: cut off behind a sibling, or
    // off the outline altogether.
    QTest::newRow("child cut off the sibling chain")
        << "a(b c)" << Damage([](LarkModel &m) { m.mutableItem(2)->sis = 0; })
        << "item 3 has par 1 but is not in its child chain";
    // The inner newItem() runs first and returns gid 4, after a, b and c. The new item is on no
    // chain, so the children of 2, which start at item 3, do not include it.
    QTest::newRow("loose item naming a parent")
        << "a b(c)" << Damage([](LarkModel &m) { m.mutableItem(m.newItem(QStringLiteral("x"), 2))->par = 2; })
        << "item 4 has par 2 but is not in its child chain";
    // The chain of item 1 starts at its nex, 2, and ends there since b has no sibling; item 3
    // claims the same parent but is not reached.
    QTest::newRow("first child not after its parent")
        << "a(b) c" << Damage([](LarkModel &m) { m.mutableItem(3)->par = 1; })
        << "item 3 has par 1 but is not in its child chain";
    QTest::newRow("child at its parent's level")
        << "a(b) c" << Damage([](LarkModel &m) { m.mutableItem(2)->lvl = 1; }) << "item 2 has level 1 but expected 2";
    QTest::newRow("top-level item below level 1")
        << "a b" << Damage([](LarkModel &m) { m.mutableItem(2)->lvl = 0; }) << "item 2 has level 0 but expected 1";
    // The expected level is the parent's plus one: b is at 2, so c needs 3.
    QTest::newRow("grandchild two below")
        << "a(b(c))" << Damage([](LarkModel &m) { m.mutableItem(3)->lvl = 5; }) << "item 3 has level 5 but expected 3";
}

void TestTreeIntegrity::problems()
{
    QFETCH(QString, outline);
    QFETCH(Damage, damage);
    QFETCH(QString, problem);
    LarkModel m = outline::build(outline);
    damage(m);
    // Preset, so that a check that fails without writing its message cannot match the expected
    // text.
    QString got = QStringLiteral("left over");
    QVERIFY(!checkTreeIntegrity(m, &got));
    // A leading ^ marks the row as a pattern. Its \1 wants the same gid twice, so a message naming
    // items 1 and 2 does not match.
    if (problem.startsWith(QLatin1Char('^')))
        QVERIFY2(QRegularExpression(problem).match(got).hasMatch(), qPrintable(got));
    else
        QCOMPARE(got, problem);
    QVERIFY(!checkTreeIntegrity(m)); // no text wanted
}

void TestTreeIntegrity::soundTreesPass()
{
    QString problem = QStringLiteral("old text");
    QVERIFY(checkTreeIntegrity(LarkModel(), &problem));
    QVERIFY(problem.isEmpty());

    // Off the chain but naming nothing: passes.
    LarkModel m = outline::build(QStringLiteral("a b(c)"));
    m.newItem(QStringLiteral("loose"), 1);
    QVERIFY(checkTreeIntegrity(m, &problem));
}

namespace {

// Whether rebuilding the sibling links would change any.
bool siblingLinksSettled(const LarkModel &m)
{
    // The rebuild works on a copy, so the model being judged keeps its own links.
    LarkModel rebuilt = m;
    rebuilt.rebuildSiblingLinks();
    for (auto it = m.items.constBegin(); it != m.items.constEnd(); ++it) {
        // The result of item() is used without a null test, which relies on the rebuild keeping
        // every gid.
        if (rebuilt.item(it.key())->sis != it.value().sis)
            return false;
    }
    return true;
}

} // namespace

void TestTreeIntegrity::localCheckNeverVouchesWrongly()
{
    // Every removal and every move of an item under another parent of one
    // outline: whenever the local look vouches for the result, the whole
    // check passes and the sibling links are already what a rebuild gives.
    const LarkModel before = outline::build(QStringLiteral("a(b(c d(e f) g) h(i j(k)) l) m(n(o p) q)"));
    // Counts the acceptances, since a look that refused everything would pass both loops without
    // being tested.
    int vouched = 0;
    for (auto it = before.items.constBegin(); it != before.items.constEnd(); ++it) {
        const LarkGid gid = it.key();
        LarkModel removed = before;
        // The links go first, while the item is still in the table to be unlinked.
        removed.removeItemLinks(gid);
        removed.removeItem(gid);
        if (changedLinksKeepTreeSound(before, removed)) {
            ++vouched;
            QVERIFY2(checkTreeIntegrity(removed) && siblingLinksSettled(removed), qPrintable(QString::number(gid)));
        }
        // With 17 items this tries 17 targets for each, the item itself among them; a placement
        // the model refuses leaves nothing to judge.
        for (auto target = before.items.constBegin(); target != before.items.constEnd(); ++target) {
            LarkModel moved = before;
            if (!moved.placeItemUnder(gid, target.key(), 0))
                continue;
            if (changedLinksKeepTreeSound(before, moved)) {
                ++vouched;
                QVERIFY2(checkTreeIntegrity(moved) && siblingLinksSettled(moved),
                         qPrintable(QStringLiteral("%1 under %2").arg(gid).arg(target.key())));
            }
        }
    }
    // The look is worth having: most edits below the top level pass it.
    QVERIFY(vouched > 40);
}

void TestTreeIntegrity::localCheckRefuses_data()
{
    QTest::addColumn<Damage>("edit");
    // "a(b(c d) e) f": gids a=1 b=2 c=3 d=4 e=5 f=6.
    QTest::newRow("child left off its parent's chain") << Damage([](LarkModel &m) { m.mutableItem(3)->sis = 0; });
    // The child chain now reads d, c: 2 leads to 4 by nex, 4 to 3 by sis. Both children are still
    // reached once, but nex runs 2, 4, 5 and passes 3 by.
    QTest::newRow("siblings out of outline order") << Damage([](LarkModel &m) {
        m.mutableItem(3)->sis = 0;
        m.mutableItem(4)->sis = 3;
        m.mutableItem(2)->nex = 4;
    });
    // Taken straight out of the table, so nex and sis of 3 and prv of 5 still say 4.
    QTest::newRow("link to a removed item") << Damage([](LarkModel &m) { m.items.remove(4); });
    QTest::newRow("prv not the inverse of nex") << Damage([](LarkModel &m) { m.mutableItem(4)->prv = 2; });
    QTest::newRow("parent loop") << Damage([](LarkModel &m) { m.mutableItem(2)->par = 3; });
    QTest::newRow("level left behind by a move") << Damage([](LarkModel &m) { m.mutableItem(4)->lvl = 2; });
    // b goes from level 2 to 3 while a stays at 1 and c and d stay at 3, so it fits neither its
    // parent nor its children.
    QTest::newRow("child's level not following its parent's") << Damage([](LarkModel &m) {
        m.mutableItem(2)->lvl = 3;
    });
    // nex and prv remain exact inverses and no sis or par changes; the fault is only that
    // top-level f now sits inside the subtree of a.
    QTest::newRow("top-level item moved in the chain, its sibling kept") << Damage([](LarkModel &m) {
        // a b c d f e: e, a's child, now follows f.
        m.mutableItem(4)->nex = 6;
        m.mutableItem(6)->prv = 4;
        m.mutableItem(6)->nex = 5;
        m.mutableItem(5)->prv = 6;
        m.mutableItem(5)->nex = 0;
    });
    // A refusal need not mean damage: this removes a leaf through the model's own calls, and the
    // look still has to leave a top-level change to the whole check.
    QTest::newRow("top-level item changed") << Damage([](LarkModel &m) {
        m.removeItemLinks(6);
        m.removeItem(6);
    });
}

void TestTreeIntegrity::localCheckRefuses()
{
    QFETCH(Damage, edit);
    const LarkModel before = outline::build(QStringLiteral("a(b(c d) e) f"));
    LarkModel after = before;
    edit(after);
    QVERIFY(!changedLinksKeepTreeSound(before, after));
}

QTEST_GUILESS_MAIN(TestTreeIntegrity)
#include "tst_treeintegrity.moc"
