// Random edits on random outlines: after every operation the tree must pass the
// model's own integrity check and an independent check of every tree rule, and
// a refused operation must leave the outline exactly as it was.

#include "outlinefixture.h"

#include "model/treeintegrity.h"

#include <QTest>

#include <random>

namespace {

// Whether two models hold the same tree: the head and every link and level.
bool sameTree(const LarkModel &a, const LarkModel &b)
{
    // Equal sizes matter for the loop below: with them, finding every gid of a in b also proves
    // that b has no extra item.
    if (a.firstItemGid != b.firstItemGid || a.items.size() != b.items.size())
        return false;
    // Qt containers share their data until one side writes, so an untouched copy is recognised
    // without visiting the items.
    if (a.items.isSharedWith(b.items))
        return true;
    for (auto it = a.items.constBegin(); it != a.items.constEnd(); ++it) {
        const LarkNode &x = it.value();
        const LarkNode *y = b.item(it.key());
        if (!y || x.nex != y->nex || x.prv != y->prv || x.par != y->par || x.sis != y->sis || x.lvl != y->lvl)
            return false;
    }
    return true;
}

// Holds a model and the random generator that drives it. step() applies one operation and judges
// only refusals; whether the tree is sound afterwards is for the caller to check. The model is
// public because the tests also grow, damage and inspect it directly.
class Fuzzer
{
public:
    // The number folder gives sortChildren() something to sort by. It is stored under its own gid,
    // so the key and the gid field agree.
    explicit Fuzzer(unsigned seed) : rng(seed)
    {
        LarkFolder number;
        number.gid = model.allocateGid();
        number.type = LarkFolder::Number;
        numberFolder = number.gid;
        model.folders.insert(number.gid, number);
    }

    // Returns 0 for an empty model, otherwise a random existing gid or, about once in 40 calls,
    // one that no item has. Callers must be ready for all three.
    LarkGid anyItem()
    {
        // Has to come before the draw from the keys: pick(0) would divide by zero.
        if (model.items.isEmpty())
            return 0;
        // Now and then a gid that names nothing, to exercise the refusals.
        if (pick(40) == 0)
            return 999999;
        const QList<LarkGid> keys = model.items.keys();
        return keys.at(pick(int(keys.size())));
    }

    // Gives a number from 0 to n - 1, so n must be positive. The remainder is taken unsigned,
    // which keeps the result from being negative.
    int pick(int n) { return int(rng() % unsigned(n)); }

    // Runs one random operation; describes it in what.
    bool step(QString &what)
    {
        // x and y are drawn independently and may be the same item, so moves of an item onto
        // itself are tried too.
        const LarkGid x = anyItem();
        const LarkGid y = anyItem();
        const bool flag = pick(2);
        const LarkModel before = model; // shares every table until a write
        bool done = false;
        // Stays true for operations whose result tells acceptance from refusal. The cases that
        // clear it have no such result to go by, so they are not compared with the earlier tree.
        bool mayRefuse = true;
        // Must equal the number of case labels, which run from 0 to 18; a case added beyond that
        // is not reached until this is raised.
        const int op = pick(19);
        const QString text = QStringLiteral("t%1").arg(pick(50));
        switch (op) {
        case 0:
            what = QStringLiteral("createChildItem(%1)").arg(x);
            // The create calls return the new item's gid, and 0 stands for a refusal.
            done = model.createChildItem(x, text) != 0;
            break;
        case 1:
            what = QStringLiteral("createSiblingItem(%1)").arg(x);
            done = model.createSiblingItem(x, text) != 0;
            break;
        case 2:
            what = QStringLiteral("createItemBefore(%1)").arg(x);
            done = model.createItemBefore(x, text) != 0;
            break;
        case 3:
            what = QStringLiteral("appendTopLevelItem");
            done = model.appendTopLevelItem(text, 1) != 0;
            break;
        case 4: {
            // Parent 0 stands for the top level, so about half of these calls place the item
            // there.
            const LarkGid parent = flag ? 0 : y;
            const LarkNode *p = model.item(parent);
            LarkGid after = 0;
            if (pick(2)) {
                // One of the parent's children, or of the top level.
                LarkGid c = parent ? (p ? p->nex : 0) : model.firstItemGid;
                // Goes at most three siblings along and stops at the end of the chain. The fixed
                // bound also ends the walk when damaged sis links form a loop.
                for (int i = pick(4); i > 0 && model.item(c); --i)
                    c = model.item(c)->sis;
                const LarkNode *cn = model.item(c);
                // The nex of a childless parent is the next item of the outline, not a child. In
                // "a b" with parent 1 the walk starts at 2, whose par is 0, so after falls back to
                // 0.
                after = cn && cn->par == parent ? c : 0;
            }
            what = QStringLiteral("placeItemUnder(%1,%2,%3)").arg(x).arg(parent).arg(after);
            done = model.placeItemUnder(x, parent, after);
            break;
        }
        case 5:
            what = QStringLiteral("moveItem(%1,%2,%3)").arg(x).arg(y).arg(flag);
            done = model.moveItem(x, y, flag);
            break;
        case 6:
            what = QStringLiteral("moveItemBefore(%1,%2)").arg(x).arg(y);
            done = model.moveItemBefore(x, y);
            break;
        case 7:
            what = QStringLiteral("moveItemUp(%1)").arg(x);
            done = model.moveItemUp(x);
            break;
        case 8:
            what = QStringLiteral("moveItemDown(%1)").arg(x);
            done = model.moveItemDown(x);
            break;
        // Two labels share this body, so an indent is drawn twice as often as an operation with
        // one label.
        case 9:
        case 10:
            what = QStringLiteral("indentItem(%1)").arg(x);
            done = model.indentItem(x);
            break;
        case 11:
            what = QStringLiteral("outdentItem(%1)").arg(x);
            done = model.outdentItem(x);
            break;
        case 12:
            what = QStringLiteral("outdentItemInPlace(%1)").arg(x);
            done = model.outdentItemInPlace(x);
            break;
        case 13: {
            what = QStringLiteral("delete(%1)").arg(x);
            QList<LarkGid> block;
            // cutSubtree() fills block with the gids to delete. Each is then unlinked before it is
            // dropped from the table, so no link is looked up for an item already gone.
            done = model.cutSubtree(x, &block);
            for (LarkGid g : block) {
                model.removeItemLinks(g);
                model.removeItem(g);
            }
            break;
        }
        case 14:
            what = QStringLiteral("removeItem(%1)").arg(x);
            // removeItem() is called here without a cut first. Its outcome is left to the tree
            // checks that randomEdits() makes after the step.
            mayRefuse = false;
            model.removeItem(x);
            done = true;
            break;
        case 15: {
            const LarkGid parent = flag ? 0 : x;
            what = QStringLiteral("sortChildren(%1)").arg(parent);
            // keys() returns a separate list, so the writes in the loop cannot disturb the
            // iteration. About a third of the items get a value from 0 to 19, which leaves the
            // sort with equal keys and with items that may have none.
            for (LarkGid g : model.items.keys()) {
                if (pick(3) == 0)
                    model.setFolderValue(g, numberFolder, QString::number(pick(20)));
            }
            model.sortChildren(parent, pick(2) ? numberFolder : 0, pick(2), pick(2) ? numberFolder : 0,
                               pick(2), pick(2));
            mayRefuse = false;
            done = true;
            break;
        }
        case 16:
            what = QStringLiteral("moveItemAfterSibling(%1,%2)").arg(x).arg(y);
            done = model.moveItemAfterSibling(x, y);
            break;
        case 17:
            what = QStringLiteral("moveItemBeforeSibling(%1,%2)").arg(x).arg(y);
            done = model.moveItemBeforeSibling(x, y);
            break;
        case 18:
            what = QStringLiteral("reparentFromList(%1)").arg(x);
            done = model.reparentFromList(model.itemsInOutlineOrder(false), x);
            break;
        }
        // Only a refusal is compared, and only by links, levels and head. A refused call that
        // altered a text or a folder value would not be noticed here.
        if (!done && mayRefuse && !sameTree(model, before)) {
            what += QStringLiteral(" refused but changed the outline");
            return false;
        }
        return true;
    }

    LarkModel model;
    LarkGid numberFolder = 0;
    std::mt19937 rng;
};

} // namespace

class TestTreeProperty : public QObject
{
    Q_OBJECT

private slots:
    void randomEdits_data();
    void randomEdits();
    void damagedTreesTerminate_data();
    void damagedTreesTerminate();
};

// Each seed is a row of its own, so a failing one can be run alone by its row name.
void TestTreeProperty::randomEdits_data()
{
    QTest::addColumn<unsigned>("seed");
    for (unsigned seed : {1u, 2u, 3u, 20260615u})
        QTest::addRow("seed %u", seed) << seed;
}

// Grows a tree from one root, then applies 3000 steps and checks the model after each one, so a
// failure points at the operation that caused it and not at a later one.
void TestTreeProperty::randomEdits()
{
    QFETCH(unsigned, seed);
    Fuzzer f(seed);
    // A random outline of a few hundred items, grown by the inserts themselves.
    f.model.appendTopLevelItem(QStringLiteral("root"), 1);
    for (int i = 0; i < 300; ++i) {
        const QList<LarkGid> keys = f.model.items.keys();
        // The root is added before the loop and nothing is deleted while growing, so keys is not
        // empty and pick() gets a positive number.
        const LarkGid at = keys.at(f.pick(int(keys.size())));
        switch (f.pick(3)) {
        case 0: f.model.createChildItem(at, QStringLiteral("c%1").arg(i)); break;
        case 1: f.model.createSiblingItem(at, QStringLiteral("s%1").arg(i)); break;
        default: f.model.createItemBefore(at, QStringLiteral("b%1").arg(i)); break;
        }
    }
    // verify() returns an empty string for a sound tree. Checking here keeps faults of the inserts
    // apart from those of the edits below.
    QCOMPARE(outline::verify(f.model), QString());

    for (int i = 0; i < 3000; ++i) {
        QString what;
        const bool ok = f.step(what);
        QString problem;
        const bool sound = checkTreeIntegrity(f.model, &problem);
        const QString rules = outline::verify(f.model);
        // Any one of the three verdicts fails the run: a refusal that changed the tree, the
        // model's own check, or the independent rules. The message gives the seed and the
        // operation number needed to find the step again.
        if (!ok || !sound || !rules.isEmpty()) {
            QFAIL(qPrintable(QStringLiteral("seed %1, operation %2: %3: %4 %5")
                                 .arg(seed).arg(i).arg(what, problem, rules)));
        }
        // Keep the outline from dying out or growing without end.
        if (f.model.items.size() < 50)
            f.model.appendTopLevelItem(QStringLiteral("refill"), 1);
    }
}

void TestTreeProperty::damagedTreesTerminate_data()
{
    randomEdits_data();
}

// Links broken at random, as a file damaged elsewhere might hold them: every
// operation and walk must return, and the check must name a problem or pass.
void TestTreeProperty::damagedTreesTerminate()
{
    QFETCH(unsigned, seed);
    Fuzzer f(seed);
    f.model.appendTopLevelItem(QStringLiteral("root"), 1);
    for (int i = 0; i < 60; ++i) {
        const QList<LarkGid> keys = f.model.items.keys();
        f.model.createChildItem(keys.at(f.pick(int(keys.size()))), QStringLiteral("c%1").arg(i));
    }
    // The damage adds up: each round breaks one more link or level in the model the previous
    // rounds left behind.
    for (int round = 0; round < 300; ++round) {
        // Break one link.
        const QList<LarkGid> keys = f.model.items.keys();
        if (keys.isEmpty())
            f.model.appendTopLevelItem(QStringLiteral("again"), 1);
        else {
            LarkNode *n = f.model.mutableItem(keys.at(f.pick(int(keys.size()))));
            // The target may be 0, a gid that names nothing, or the item itself, so missing links
            // and self links both arise. anyItem() only reads the table, so n stays valid.
            const LarkGid to = f.pick(5) == 0 ? 0 : f.anyItem();
            switch (f.pick(5)) {
            case 0: n->nex = to; break;
            case 1: n->prv = to; break;
            case 2: n->par = to; break;
            case 3: n->sis = to; break;
            default: n->lvl = quint8(f.pick(5)); break;
            }
        }
        // The return value is ignored on purpose: on a broken tree the point is that each step
        // comes back, not what it leaves behind.
        for (int i = 0; i < 10; ++i) {
            QString what;
            f.step(what);
        }
        // Without this preset, a passing check that forgot to clear the text would go unseen.
        QString problem = QStringLiteral("stale");
        // A failed check always names its problem; a passed one clears the text.
        const bool sound = checkTreeIntegrity(f.model, &problem);
        QCOMPARE(sound, problem.isEmpty());
        // The results are dropped; these calls are here to show that they end on broken links. A
        // walk caught in a loop would hang the test instead of failing a comparison.
        f.model.itemsInOutlineOrder(true);
        f.model.lastInSubtree(f.anyItem());
        f.model.topLevelAncestor(f.anyItem());
        f.model.relevelDescendants(f.anyItem());
        f.model.sortTliListsByOutlineOrder();
        if (f.model.items.size() < 20)
            f.model.appendTopLevelItem(QStringLiteral("refill"), 1);
    }
}

QTEST_GUILESS_MAIN(TestTreeProperty)
#include "tst_treeproperty.moc"
