/*
 * Exercises the gid counter, tables and copy behaviour of LarkModel, then the sorted GidMap that
 * holds an item's values. Qt Test calls the private slots one by one, and each builds its own
 * model or map, so no state passes between them and their order does not matter. Most checks write
 * through the model's methods and then read its public fields directly, which ties these tests to
 * the field names as well as to the results.
 */
#include "model/larkmodel.h"

#include <QTest>

class TestContainer : public QObject
{
    Q_OBJECT

private slots:
    void constructedEmpty();
    void newItemTakesCounter();
    void clearResetsCounter();
    void reservedGidsAreSkipped();
    void copyIsIndependent();
    void copySharesUntilWritten();
    void lookupsOfMissingGids();
    void folderItemsCreatesNoEntry();
    void ticklerFolders();
    void gidTypesRegistered();
    void itemValueMapKeepsGidOrder();
};

void TestContainer::constructedEmpty()
{
    const LarkModel m;
    QCOMPARE(m.nextGid, LarkGid(1));
    QCOMPARE(m.activePhoneFormId, -1);
    QCOMPARE(m.firstItemGid, LarkGid(0));
    QCOMPARE(m.rootFolderGid, LarkGid(0));
    QVERIFY(m.items.isEmpty() && m.folders.isEmpty() && m.linkMap.isEmpty());
}

void TestContainer::newItemTakesCounter()
{
    LarkModel m;
    // Each call hands out the current counter and then advances it, so two items take 1 and 2 and
    // leave 3.
    QCOMPARE(m.newItem(QStringLiteral("a"), 1), LarkGid(1));
    QCOMPARE(m.newItem(QStringLiteral("b"), 1), LarkGid(2));
    QCOMPARE(m.nextGid, LarkGid(3));
    QCOMPARE(m.allocateGid(), LarkGid(3)); // the next folder takes the same counter

    const LarkNode *b = m.item(2);
    QVERIFY(b);
    QCOMPARE(b->gid, LarkGid(2));
    QCOMPARE(b->text, QStringLiteral("b"));
    QCOMPARE(b->lvl, quint8(1));
    // Zero means "no link": newItem stores the node but does not chain it to item 1, so placing it
    // in the outline is a separate step.
    QCOMPARE(b->nex, LarkGid(0));
    QCOMPARE(b->prv, LarkGid(0));
    QCOMPARE(b->par, LarkGid(0));
    QCOMPARE(b->sis, LarkGid(0));
    QCOMPARE(b->gantt_color, -1);
}

void TestContainer::clearResetsCounter()
{
    LarkModel m;
    m.newItem(QStringLiteral("a"), 1);
    m.newItem(QStringLiteral("b"), 1);
    // Fills several tables and fields first, so that a member left out of clear() shows up as
    // leftover state.
    m.setFolderValue(1, 50, QStringLiteral("x"));
    m.addLink(50, 1, 2);
    m.activePhoneFormId = 3;
    m.firstItemGid = 1;
    m.folderRules.append(LarkRule());
    m.clear();
    QCOMPARE(m.nextGid, LarkGid(1));
    QCOMPARE(m.activePhoneFormId, -1);
    QCOMPARE(m.firstItemGid, LarkGid(0));
    QVERIFY(m.items.isEmpty() && m.folderItemLists.isEmpty() && m.linkMap.isEmpty()
            && m.folderRules.isEmpty());
    QCOMPARE(m.newItem(QStringLiteral("c"), 1), LarkGid(1));
}

void TestContainer::reservedGidsAreSkipped()
{
    LarkModel m;
    m.nextGid = 910000;
    QCOMPARE(m.allocateGid(), LarkGid(910000));
    // 910001 to 910003 are passed over, so the counter jumps from 910001 to 910004 and then stands
    // at 910005.
    QCOMPARE(m.allocateGid(), LarkGid(910004));
    QCOMPARE(m.nextGid, LarkGid(910005));

    // A counter stored inside the reserved range (a damaged file) still skips it.
    m.nextGid = 910002;
    QCOMPARE(m.newItem(QStringLiteral("x"), 1), LarkGid(910004));
    QVERIFY(!m.item(910002));
}

void TestContainer::copyIsIndependent()
{
    LarkModel m;
    const LarkGid a = m.newItem(QStringLiteral("a"), 1);
    m.setFolderValue(a, 50, QStringLiteral("old"));
    // 99 names no item here; the link is stored all the same.
    m.addLink(60, a, 99);

    LarkModel copy = m;
    copy.mutableItem(a)->text = QStringLiteral("changed");
    copy.setFolderValue(a, 50, QStringLiteral("new"));
    copy.removeItemLinks(a);
    copy.newItem(QStringLiteral("b"), 1);

    QCOMPARE(m.item(a)->text, QStringLiteral("a"));
    QCOMPARE(m.folderValue(a, 50).toString(), QStringLiteral("old"));
    // The ends are given in the opposite order to the addLink call. The link must survive
    // removeItemLinks on the copy.
    QVERIFY(m.hasLink(60, 99, a));
    // The copy advanced its own counter when it gave gid 2 to "b"; this one still has 2 to hand
    // out.
    QCOMPARE(m.nextGid, LarkGid(2));
    QVERIFY(!m.item(2));

    // And the other way round: writing the original leaves the copy alone.
    LarkModel snapshot = m;
    m.mutableItem(a)->done = true;
    m.clearFolderValue(a, 50);
    QVERIFY(!snapshot.item(a)->done);
    QCOMPARE(snapshot.folderValue(a, 50).toString(), QStringLiteral("old"));
    // The list of items per folder must stay in step with the values, and be as independent
    // between copies as they are.
    QCOMPARE(snapshot.folderItems(50), QList<LarkGid>{a});
}

void TestContainer::copySharesUntilWritten()
{
    LarkModel m;
    const LarkGid a = m.newItem(QStringLiteral("a"), 1);
    const LarkGid b = m.newItem(QStringLiteral("b"), 1);
    LarkModel copy = m;
    // Reading either side reads the one shared table.
    QCOMPARE(copy.item(a), m.item(a));
    // These compare addresses, not contents, so they fail if item() detaches the table on a
    // non-const model.
    QCOMPARE(copy.item(b), m.item(b));

    copy.mutableItem(a)->text = QStringLiteral("a2");
    QVERIFY(copy.item(a) != m.item(a));
    QCOMPARE(m.item(a)->text, QStringLiteral("a"));
}

void TestContainer::lookupsOfMissingGids()
{
    LarkModel m;
    const LarkGid a = m.newItem(QStringLiteral("a"), 1);
    // Set so that the true result below proves the false ones come from missing gids, not from a
    // constant answer.
    m.mutableItem(a)->collapsed = true;
    QVERIFY(!m.item(0));
    QVERIFY(!m.mutableItem(0));
    QVERIFY(!m.mutableItem(77));
    QVERIFY(!m.folder(a)); // an item's gid names no folder
    QVERIFY(!m.mutableFolder(a));
    QVERIFY(!m.isCollapsed(0));
    QVERIFY(!m.isCollapsed(77));
    QVERIFY(m.isCollapsed(a));
    QCOMPARE(m.resolveItemGid(42, true), LarkGid(42));
    QCOMPARE(m.resolveItemGid(42, false), LarkGid(42));
}

void TestContainer::folderItemsCreatesNoEntry()
{
    LarkModel m;
    QVERIFY(m.folderItems(9).isEmpty());
    QVERIFY(m.tliItems(9).isEmpty());
    // Guards against a lookup through operator[], which would insert an empty list for each gid
    // merely asked about.
    QVERIFY(!m.folderItemLists.contains(9));
    QVERIFY(!m.tliLists.contains(9));
}

void TestContainer::ticklerFolders()
{
    LarkModel m;
    for (LarkGid g : {LarkGid(10), LarkGid(11), LarkGid(12)}) {
        LarkFolder f;
        f.gid = g;
        f.show_in_tickler = g != 11;
        m.folders.insert(g, f);
    }
    QList<LarkGid> got = m.ticklerFolderGids();
    // Sorted because the order of the returned gids is not part of what is tested.
    std::sort(got.begin(), got.end());
    QCOMPARE(got, (QList<LarkGid>{10, 12}));
}

void TestContainer::gidTypesRegistered()
{
    // fromName finds only registered names, so a model is built first to let its construction
    // register them.
    const LarkModel m;
    Q_UNUSED(m);
    // Queued signals carry gids by these names.
    QVERIFY(QMetaType::fromName("LarkGid").isValid());
    QVERIFY(QMetaType::fromName("QList<LarkGid>").isValid());
    QCOMPARE(QMetaType::fromName("LarkGid").sizeOf(), int(sizeof(quint64)));
}

QTEST_GUILESS_MAIN(TestContainer)
// An item's values live in a small sorted array: whatever order they come in,
// lookups, replacing, removing and walking behave as a map's do.
void TestContainer::itemValueMapKeepsGidOrder()
{
    GidMap<QVariant> map;
    // 7 comes twice, so five inserts leave four entries.
    for (LarkGid g : {40, 7, 19, 7, 55})
        map.insert(g, QVariant(int(g) * 10));
    map.insert(19, QStringLiteral("nineteen"));
    QCOMPARE(map.size(), 4);
    QCOMPARE(map.keys(), QList<LarkGid>({7, 19, 40, 55}));
    QCOMPARE(map.value(19).toString(), QStringLiteral("nineteen"));
    QCOMPARE(map.value(8, QStringLiteral("none")).toString(), QStringLiteral("none"));
    QVERIFY(map.constFind(8) == map.constEnd());
    QCOMPARE(map.constFind(40).value().toInt(), 400);

    const GidMap<QVariant> copy = map;
    QCOMPARE(map.remove(7), 1);
    // The result is the number of entries removed, so a repeat gives 0.
    QCOMPARE(map.remove(7), 0);
    // Writing through operator[] adds the absent key, here at the end of the order.
    map[60] = 6;
    QCOMPARE(map.take(55).toInt(), 550);
    QCOMPARE(map.keys(), QList<LarkGid>({19, 40, 60}));
    // The copy was not touched by any of it.
    QCOMPARE(copy.keys(), QList<LarkGid>({7, 19, 40, 55}));
    QVERIFY(!(copy == map));
    GidMap<QVariant> rebuilt;
    for (auto it = copy.constBegin(); it != copy.constEnd(); ++it)
        rebuilt.insert(it.key(), it.value());
    // Built entry by entry, so equality must come from contents rather than shared storage.
    QVERIFY(rebuilt == copy);
}

#include "tst_container.moc"
