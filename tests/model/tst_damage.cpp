// What a damaged file can put into the model, and the edits that must still
// work on it (or refuse cleanly) instead of crashing: records stored under
// gid 0, which no look-up can reach, and a gid counter that lags behind the
// gids in use, has run out, or was stored as -1.

#include "outlinefixture.h"

#include "model/larkmodel.h"

#include <QTest>

#include <limits>

namespace {

constexpr LarkGid MaxGid = LarkGid(std::numeric_limits<qint64>::max());

// A folder tree of root 2 with children 3 and 4, in one chain.
LarkModel folderTree()
{
    LarkModel m;
    const auto add = [&m](LarkGid gid, LarkGid par, LarkGid nex, LarkGid prv, LarkGid sis) {
        LarkFolder f;
        f.gid = gid;
        f.name = QStringLiteral("folder %1").arg(gid);
        f.par = par;
        f.nex = nex;
        f.prv = prv;
        f.sis = sis;
        m.folders.insert(gid, f);
    };
    add(2, 0, 3, 0, 0);
    add(3, 2, 4, 2, 4);
    add(4, 2, 0, 3, 0);
    m.rootFolderGid = 2;
    m.nextGid = 5;
    return m;
}

// The sibling chain below a folder, bounded.
QList<LarkGid> folderChildren(const LarkModel &m, LarkGid parent)
{
    QList<LarkGid> out;
    const LarkFolder *p = m.folder(parent);
    for (LarkGid g = p ? p->nex : 0; g != 0 && out.size() <= m.folders.size();) {
        const LarkFolder *f = m.folder(g);
        if (!f || f->par != parent)
            break;
        out.append(g);
        g = f->sis;
    }
    return out;
}

} // namespace

class TestDamage : public QObject
{
    Q_OBJECT

private slots:
    void orphanFoldersSkipTheRecordUnderGidZero();
    void orphanChainsAreSkippedWhole();
    void editsBesideAnItemUnderGidZero_data();
    void editsBesideAnItemUnderGidZero();
    void counterMovesPastEveryGidInUse_data();
    void counterMovesPastEveryGidInUse();
    void exhaustedCounterRefusesEveryCreate();
};

void TestDamage::orphanFoldersSkipTheRecordUnderGidZero()
{
    LarkModel m = folderTree();
    LarkFolder zero;
    zero.name = QStringLiteral("stored with gid 0");
    m.folders.insert(0, zero);
    LarkFolder orphan;
    orphan.gid = 9;
    orphan.name = QStringLiteral("orphan");
    m.folders.insert(9, orphan);

    QCOMPARE(m.adoptOrphanFolders(true), QList<LarkGid>{9});
    QCOMPARE(folderChildren(m, 2), (QList<LarkGid>{3, 4, 9}));
    QCOMPARE(m.folders.value(0).par, LarkGid(0)); // left as it was, out of reach
}

void TestDamage::orphanChainsAreSkippedWhole()
{
    // Below the root 3 -> 4 -> 7 -> 8 -> 5 -> 10 along the sibling links, where
    // 7, 8, 10 and 11 are orphans and 10 and 11 name each other.
    LarkModel m = folderTree();
    for (LarkGid g : {5, 7, 8, 10, 11}) {
        LarkFolder f;
        f.gid = g;
        f.name = QStringLiteral("folder %1").arg(g);
        m.folders.insert(g, f);
    }
    m.mutableFolder(5)->par = 2; // not an orphan
    m.mutableFolder(4)->sis = 7;
    m.mutableFolder(7)->sis = 8;
    m.mutableFolder(8)->sis = 5;
    m.mutableFolder(5)->sis = 10;
    m.mutableFolder(10)->sis = 11;
    m.mutableFolder(11)->sis = 10;

    QList<LarkGid> adopted = m.adoptOrphanFolders(false);
    std::sort(adopted.begin(), adopted.end());
    QCOMPARE(adopted, (QList<LarkGid>{7, 8, 10, 11}));
    QCOMPARE(m.folder(4)->sis, LarkGid(5)); // past both orphans
    for (LarkGid g : adopted)
        QCOMPARE(m.folder(g)->par, LarkGid(2));
    // A loop of orphans leads nowhere, so 5 is the last child until the
    // adopted folders follow it, one after another.
    LarkGid g = m.folder(5)->sis;
    QList<LarkGid> tail;
    while (g != 0 && tail.size() < 8) {
        tail.append(g);
        g = m.folder(g)->sis;
    }
    std::sort(tail.begin(), tail.end());
    QCOMPARE(tail, adopted);
}

void TestDamage::editsBesideAnItemUnderGidZero_data()
{
    QTest::addColumn<QString>("edit");
    QTest::newRow("cut a subtree") << "cut";
    QTest::newRow("remove an item") << "remove";
    QTest::newRow("rebuild the sibling links") << "rebuild";
    QTest::newRow("remove a folder it has a value in") << "folder";
    QTest::newRow("indent") << "indent";
}

void TestDamage::editsBesideAnItemUnderGidZero()
{
    // A row with gid 0 that names a real parent and a sibling that is not
    // there, as a damaged file loads it.
    QFETCH(QString, edit);
    LarkModel m = outline::build(QStringLiteral("a(b c) d"));
    LarkNode zero;
    zero.text = QStringLiteral("stored with gid 0");
    zero.par = 1;
    zero.sis = 77;
    zero.nex = 3;
    zero.lvl = 2;
    const LarkGid folder = m.createFolder(QStringLiteral("Values"), LarkFolder::Text);
    zero.folderValues.insert(folder, QStringLiteral("x"));
    m.items.insert(0, zero);

    if (edit == u"cut") {
        QList<LarkGid> block;
        QVERIFY(m.cutSubtree(1, &block));
        QCOMPARE(block, (QList<LarkGid>{1, 2, 3}));
        QCOMPARE(outline::shape(m), QStringLiteral("d"));
    } else if (edit == u"remove") {
        m.removeItem(1);
        QCOMPARE(outline::shape(m), QStringLiteral("b c d"));
    } else if (edit == u"rebuild") {
        m.rebuildSiblingLinks();
        QCOMPARE(m.item(2)->sis, LarkGid(3));
        QCOMPARE(m.item(1)->sis, LarkGid(4));
    } else if (edit == u"folder") {
        m.removeFolder(folder);
        QVERIFY(!m.folder(folder));
    } else {
        QVERIFY(m.indentItem(4));
        QCOMPARE(outline::shape(m), QStringLiteral("a(b c d)"));
    }
    QVERIFY(!m.item(0));
}

void TestDamage::counterMovesPastEveryGidInUse_data()
{
    QTest::addColumn<LarkGid>("counter");
    QTest::addColumn<LarkGid>("highestInUse");
    QTest::addColumn<LarkGid>("expected");

    // A stored -1 is read as the largest unsigned number.
    QTest::newRow("stored -1") << LarkGid(-1) << LarkGid(40) << LarkGid(41);
    QTest::newRow("past what the file can hold") << MaxGid + 1 << LarkGid(40) << LarkGid(41);
    QTest::newRow("zero") << LarkGid(0) << LarkGid(40) << LarkGid(41);
    QTest::newRow("below the highest gid, on one in use") << LarkGid(2) << LarkGid(40) << LarkGid(41);
    // Opening sets the counter above the highest gid; here it is only kept
    // off the gids in use.
    QTest::newRow("below the highest gid, on a free one") << LarkGid(3) << LarkGid(40) << LarkGid(3);
    QTest::newRow("at the highest gid") << LarkGid(40) << LarkGid(40) << LarkGid(41);
    QTest::newRow("above, with a gap") << LarkGid(60) << LarkGid(40) << LarkGid(60);
    QTest::newRow("the highest gid just below the reserved ids") << LarkGid(1) << LarkGid(910000)
                                                                 << LarkGid(910004);
    QTest::newRow("the last gid the file can hold") << LarkGid(1) << MaxGid - 1 << MaxGid;
}

void TestDamage::counterMovesPastEveryGidInUse()
{
    QFETCH(LarkGid, counter);
    QFETCH(LarkGid, highestInUse);
    QFETCH(LarkGid, expected);
    LarkModel m = outline::build(QStringLiteral("a b"));
    LarkNode high;
    high.gid = highestInUse;
    high.lvl = 1;
    m.items.insert(highestInUse, high);
    m.nextGid = counter;

    const LarkGid child = m.createChildItem(1, QStringLiteral("new"));
    QCOMPARE(child, expected);
    if (expected < MaxGid) {
        const LarkGid folder = m.createFolder(QStringLiteral("new folder"), LarkFolder::Text);
        QCOMPARE(folder, expected + 1);
    }
    QCOMPARE(outline::shape(m), QStringLiteral("a(new) b"));
}

void TestDamage::exhaustedCounterRefusesEveryCreate()
{
    LarkModel m = outline::build(QStringLiteral("a b"));
    LarkNode last;
    last.gid = MaxGid;
    last.lvl = 1;
    m.items.insert(MaxGid, last);
    m.nextGid = LarkGid(-1);
    const LarkModel before = m;

    QCOMPARE(m.allocateGid(), LarkGid(0));
    QCOMPARE(m.newItem(QStringLiteral("x"), 1), LarkGid(0));
    QCOMPARE(m.createChildItem(1, QStringLiteral("x")), LarkGid(0));
    QCOMPARE(m.createSiblingItem(1, QStringLiteral("x")), LarkGid(0));
    QCOMPARE(m.createItemBefore(2, QStringLiteral("x")), LarkGid(0));
    QCOMPARE(m.appendTopLevelItem(QStringLiteral("x"), 1), LarkGid(0));
    QCOMPARE(m.createFolder(QStringLiteral("x"), LarkFolder::Text), LarkGid(0));
    QCOMPARE(m.items.size(), before.items.size());
    QCOMPARE(m.folders.size(), before.folders.size());
    QCOMPARE(outline::shape(m), outline::shape(before));
    QVERIFY(!m.items.contains(0));
}

QTEST_GUILESS_MAIN(TestDamage)
#include "tst_damage.moc"
