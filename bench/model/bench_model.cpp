#include "syntheticoutline.h"

#include <benchmark/benchmark.h>

// Copying a model for an edit's working copy or the undo snapshot must cost a few
// reference counts, whatever the document's size.
static void BM_CopyModel(benchmark::State &state)
{
    const LarkModel model = buildSyntheticOutline(int(state.range(0)));
    for (auto _ : state) {
        LarkModel copy = model;
        benchmark::DoNotOptimize(copy);
    }
}
BENCHMARK(BM_CopyModel)->Arg(1000)->Arg(10000)->Arg(100000);

// What the first write after a copy costs: the written table is copied once.
static void BM_CopyThenWriteOneItem(benchmark::State &state)
{
    const LarkModel model = buildSyntheticOutline(int(state.range(0)));
    const LarkGid target = model.firstItemGid;
    for (auto _ : state) {
        LarkModel copy = model;
        copy.mutableItem(target)->text = QStringLiteral("changed");
        benchmark::DoNotOptimize(copy);
    }
}
BENCHMARK(BM_CopyThenWriteOneItem)->Arg(10000)->Arg(100000)->Unit(benchmark::kMicrosecond);

// The same on an item in the middle of the outline, and then on the original
// too, as an undo snapshot and the live model both get written.
static void BM_CopyThenWriteBothSides(benchmark::State &state)
{
    LarkModel model = buildSyntheticOutline(int(state.range(0)));
    const QList<LarkGid> order = model.preorderChain();
    const LarkGid a = order.at(order.size() / 2);
    const LarkGid b = order.at(order.size() / 3);
    for (auto _ : state) {
        LarkModel copy = model;
        copy.mutableItem(a)->text = QStringLiteral("changed");
        model.mutableItem(b)->text = QStringLiteral("changed");
        benchmark::DoNotOptimize(copy);
    }
}
BENCHMARK(BM_CopyThenWriteBothSides)->Arg(10000)->Arg(100000)->Unit(benchmark::kMicrosecond);

// A copy that gains one item and loses another: inserts and removals after a
// copy cost no more than a write.
static void BM_CopyThenInsertAndRemoveItem(benchmark::State &state)
{
    const LarkModel model = buildSyntheticOutline(int(state.range(0)));
    const LarkGid gone = model.firstItemGid;
    for (auto _ : state) {
        LarkModel copy = model;
        LarkNode node;
        node.gid = copy.nextGid;
        copy.items.insert(node.gid, node);
        copy.items.remove(gone);
        benchmark::DoNotOptimize(copy);
    }
}
BENCHMARK(BM_CopyThenInsertAndRemoveItem)->Arg(10000)->Arg(100000)->Unit(benchmark::kMicrosecond);

// Whole-document passes walk every item; this is what the shards cost them.
static void BM_WalkAllItems(benchmark::State &state)
{
    const LarkModel model = buildSyntheticOutline(int(state.range(0)));
    for (auto _ : state) {
        qsizetype levels = 0;
        for (const LarkNode &n : model.items)
            levels += n.lvl;
        benchmark::DoNotOptimize(levels);
    }
}
BENCHMARK(BM_WalkAllItems)->Arg(100000)->Unit(benchmark::kMicrosecond);

static void BM_ItemLookup(benchmark::State &state)
{
    const LarkModel model = buildSyntheticOutline(int(state.range(0)));
    LarkGid gid = model.firstItemGid;
    for (auto _ : state) {
        const LarkNode *node = model.item(gid);
        benchmark::DoNotOptimize(node);
        gid = node->nex ? node->nex : model.firstItemGid;
    }
}
BENCHMARK(BM_ItemLookup)->Arg(100000);

static void BM_RefreshTliItems(benchmark::State &state)
{
    LarkModel model = buildSyntheticOutline(int(state.range(0)));
    const LarkGid folder = model.folders.constBegin().key();
    model.refreshTliItems(folder);
    for (auto _ : state)
        benchmark::DoNotOptimize(model.refreshTliItems(folder));
}
BENCHMARK(BM_RefreshTliItems)->Arg(100000)->Unit(benchmark::kMillisecond);

// A day's or a tickler's top-level list that loses nothing: every entry is
// read and the list is neither written nor copied.
static void BM_PruneEmptyTliItemsNothingToDrop(benchmark::State &state)
{
    LarkModel model = buildSyntheticOutline(100000);
    const LarkGid folder = model.folders.constBegin().key();
    QList<LarkGid> list;
    for (const LarkNode &n : model.items) {
        if (n.par == 0 && !n.text.trimmed().isEmpty())
            list.append(n.gid);
        if (list.size() == state.range(0))
            break;
    }
    model.tliLists.insert(folder, list);
    const QList<LarkGid> held = model.tliItems(folder);
    bool shared = true;
    for (auto _ : state) {
        benchmark::DoNotOptimize(model.pruneEmptyTliItems(folder));
        shared = shared && model.tliItems(folder).isSharedWith(held);
    }
    state.counters["entries"] = double(list.size());
    state.counters["still_shared"] = shared ? 1 : 0;
}
BENCHMARK(BM_PruneEmptyTliItemsNothingToDrop)->Arg(20000)->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
