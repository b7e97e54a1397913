#include "syntheticoutline.h"

#include "model/treeintegrity.h"

#include <benchmark/benchmark.h>

#include <memory>

namespace {

// An item in the middle of the outline that has a previous sibling, so every
// edit below applies to it.
LarkGid middleItemWithPreviousSibling(const LarkModel &m)
{
    const QList<LarkGid> order = m.preorderChain();
    for (qsizetype i = order.size() / 2; i < order.size(); ++i) {
        if (m.previousSibling(order.at(i)) != 0 && m.item(order.at(i))->lvl > 1)
            return order.at(i);
    }
    return 0;
}

} // namespace

// Indent and outdent of one item, as a pair so the outline stays the same.
static void BM_IndentOutdent(benchmark::State &state)
{
    LarkModel m = buildSyntheticOutline(int(state.range(0)));
    const LarkGid x = middleItemWithPreviousSibling(m);
    for (auto _ : state) {
        m.indentItem(x);
        m.outdentItem(x);
    }
}
BENCHMARK(BM_IndentOutdent)->Arg(10000)->Arg(100000)->Unit(benchmark::kMicrosecond);

static void BM_MoveUpDown(benchmark::State &state)
{
    LarkModel m = buildSyntheticOutline(int(state.range(0)));
    const LarkGid x = middleItemWithPreviousSibling(m);
    QSet<LarkGid> changed;
    for (auto _ : state) {
        m.moveItemUp(x, &changed);
        m.moveItemDown(x, &changed);
    }
}
BENCHMARK(BM_MoveUpDown)->Arg(10000)->Arg(100000)->Unit(benchmark::kMicrosecond);

// Insert a sibling, then delete it the way the document does.
static void BM_CreateSiblingAndDelete(benchmark::State &state)
{
    LarkModel m = buildSyntheticOutline(int(state.range(0)));
    const LarkGid x = middleItemWithPreviousSibling(m);
    for (auto _ : state) {
        const LarkGid g = m.createSiblingItem(x, QStringLiteral("new"));
        QList<LarkGid> block;
        m.cutSubtree(g, &block);
        for (LarkGid b : block)
            m.removeItem(b);
    }
}
BENCHMARK(BM_CreateSiblingAndDelete)->Arg(10000)->Arg(100000)->Unit(benchmark::kMicrosecond);

static void BM_CreateChildAndDelete(benchmark::State &state)
{
    LarkModel m = buildSyntheticOutline(int(state.range(0)));
    const LarkGid x = middleItemWithPreviousSibling(m);
    for (auto _ : state) {
        const LarkGid g = m.createChildItem(x, QStringLiteral("new"));
        m.cutSubtree(g);
        m.removeItem(g);
    }
}
BENCHMARK(BM_CreateChildAndDelete)->Arg(10000)->Arg(100000)->Unit(benchmark::kMicrosecond);

// Move a subtree to the top of the outline and back behind its sibling.
static void BM_MoveSubtreeAndBack(benchmark::State &state)
{
    LarkModel m = buildSyntheticOutline(int(state.range(0)));
    const LarkGid x = middleItemWithPreviousSibling(m);
    const LarkGid sibling = m.previousSibling(x);
    for (auto _ : state) {
        m.moveItemBefore(x, m.firstItemGid);
        m.moveItem(x, sibling, false);
    }
}
BENCHMARK(BM_MoveSubtreeAndBack)->Arg(10000)->Arg(100000)->Unit(benchmark::kMicrosecond);

static void BM_PlaceItemUnderAndBack(benchmark::State &state)
{
    LarkModel m = buildSyntheticOutline(int(state.range(0)));
    const LarkGid x = middleItemWithPreviousSibling(m);
    const LarkGid sibling = m.previousSibling(x);
    const LarkGid parent = m.item(x)->par;
    for (auto _ : state) {
        m.placeItemUnder(x, 0, 0);
        m.placeItemUnder(x, parent, sibling);
    }
}
BENCHMARK(BM_PlaceItemUnderAndBack)->Arg(10000)->Arg(100000)->Unit(benchmark::kMicrosecond);

static void BM_OutdentInPlaceAndBack(benchmark::State &state)
{
    LarkModel m = buildSyntheticOutline(int(state.range(0)));
    const LarkGid x = middleItemWithPreviousSibling(m);
    for (auto _ : state) {
        m.outdentItemInPlace(x);
        m.indentItem(x);
        state.PauseTiming();
        // Restore the exact shape for the next round.
        m = buildSyntheticOutline(int(state.range(0)));
        state.ResumeTiming();
    }
}
BENCHMARK(BM_OutdentInPlaceAndBack)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond)->Iterations(5);

// The whole-outline passes that edits rebuilding links wholesale end with.
static void BM_RebuildSiblingLinks(benchmark::State &state)
{
    LarkModel m = buildSyntheticOutline(int(state.range(0)));
    for (auto _ : state)
        m.rebuildSiblingLinks();
}
BENCHMARK(BM_RebuildSiblingLinks)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

static void BM_CheckTreeIntegrity(benchmark::State &state)
{
    const LarkModel m = buildSyntheticOutline(int(state.range(0)));
    for (auto _ : state)
        benchmark::DoNotOptimize(checkTreeIntegrity(m));
}
BENCHMARK(BM_CheckTreeIntegrity)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);


namespace {

// The synthetic outline of count items whose last top-level item has
// children + 1 children without children of their own.
LarkModel outlineWithWideParent(int count, int children)
{
    LarkModel m = buildSyntheticOutline(count - children - 2);
    LarkGid lastTop = m.firstItemGid;
    while (m.item(lastTop)->sis != 0)
        lastTop = m.item(lastTop)->sis;
    LarkGid prev = m.lastInSubtree(lastTop);
    const auto append = [&](const QString &text, quint8 level, LarkGid parent) {
        const LarkGid gid = m.newItem(text, level);
        LarkNode &node = *m.mutableItem(gid);
        node.par = parent;
        node.prv = prev;
        m.mutableItem(prev)->nex = gid;
        prev = gid;
        return gid;
    };
    const LarkGid parent = append(QStringLiteral("Wide parent"), 1, 0);
    m.mutableItem(lastTop)->sis = parent;
    LarkGid sibling = 0;
    for (int i = 0; i <= children; ++i) {
        const LarkGid child = append(QStringLiteral("Child %1").arg(i), 2, parent);
        if (sibling)
            m.mutableItem(sibling)->sis = child;
        sibling = child;
    }
    return m;
}

} // namespace

// Shift+Tab on 10,000 siblings with one more after them, as the command
// outdents a selection: from the bottom up, on a copy of the outline made
// outside the timing.
static void BM_OutdentSiblings(benchmark::State &state)
{
    constexpr int selected = 10000;
    const LarkModel pristine = outlineWithWideParent(int(state.range(0)), selected);
    LarkGid parent = pristine.firstItemGid;
    while (pristine.item(parent)->sis != 0)
        parent = pristine.item(parent)->sis;
    QList<LarkGid> children;
    for (LarkGid g = pristine.item(parent)->nex; children.size() < selected; g = pristine.item(g)->sis)
        children.append(g);
    for (auto _ : state) {
        state.PauseTiming();
        auto m = std::make_unique<LarkModel>(pristine);
        state.ResumeTiming();
        for (qsizetype i = children.size() - 1; i >= 0; --i)
            m->outdentItem(children.at(i));
        state.PauseTiming();
        const bool moved = m->item(children.first())->lvl == 1 && m->item(parent)->sis == children.first();
        m.reset();
        state.ResumeTiming();
        if (!moved) {
            state.SkipWithError("the siblings were not outdented");
            break;
        }
    }
}
BENCHMARK(BM_OutdentSiblings)->Arg(20000)->Arg(100000)->Unit(benchmark::kMillisecond)->Iterations(5);
