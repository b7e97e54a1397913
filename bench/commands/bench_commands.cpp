// The locked-item gate of delete and cut: it walks the subtrees of the selected
// items, so its cost follows the selection, not the document.
#include "commands/commandgates.h"
#include "model/larkmodel.h"

#include <benchmark/benchmark.h>

#include <QList>

namespace {

constexpr CommandId kDelete = 1157;

// A sound outline of `count` items in one preorder chain, up to `maxDepth` levels
// deep, shaped by a fixed pseudo-random walk so every run builds the same tree.
// The last item is locked, so a gate that looks too far would find it.
struct BigOutline
{
    LarkModel model;
    QList<LarkGid> chain;

    BigOutline(int count, int maxDepth)
    {
        chain.reserve(count);
        QList<LarkGid> lastAtLevel(maxDepth + 1, 0);
        quint32 seed = 12345;
        int level = 1;
        for (int i = 0; i < count; ++i) {
            LarkNode node;
            node.gid = LarkGid(i + 1);
            node.lvl = quint8(level);
            node.par = level > 1 ? lastAtLevel[level - 1] : 0;
            node.prv = i > 0 ? LarkGid(i) : 0;
            node.nex = i + 1 < count ? LarkGid(i + 2) : 0;
            if (LarkGid prevSibling = lastAtLevel[level]) {
                if (LarkNode *sib = model.mutableItem(prevSibling); sib && sib->par == node.par)
                    sib->sis = node.gid;
            }
            lastAtLevel[level] = node.gid;
            for (int l = level + 1; l <= maxDepth; ++l)
                lastAtLevel[l] = 0;
            model.items.insert(node.gid, node);
            chain.append(node.gid);
            // Down one level about half the time, otherwise stay or climb a few.
            seed = seed * 1103515245u + 12345u;
            const quint32 r = (seed >> 16) % 100;
            if (r < 48 && level < maxDepth)
                ++level;
            else if (r >= 70)
                level = qMax(1, level - int(1 + (seed >> 8) % 3));
        }
        model.firstItemGid = chain.isEmpty() ? 0 : chain.first();
        model.nextGid = LarkGid(count + 1);
        model.mutableItem(chain.last())->locked = true;
    }
};

const BigOutline &outline(int count)
{
    static BigOutline small(50000, 12);
    static BigOutline large(200000, 12);
    return count <= 50000 ? small : large;
}

CommandGateInput deleteInput(const LarkModel &model, QList<LarkGid> selected)
{
    CommandGateInput input;
    input.hasActingView = true;
    input.model = &model;
    input.selected = std::move(selected);
    return input;
}

// One item of the middle of the outline selected.
void BM_DeleteGate_OneSelected(benchmark::State &state)
{
    const BigOutline &o = outline(int(state.range(0)));
    // The first item after the middle of the outline whose subtree holds 50 to 500 items.
    qsizetype at = o.chain.size() / 2;
    while (true) {
        const qsizetype end = o.chain.indexOf(o.model.lastInSubtree(o.chain.at(at)), at);
        if (end - at + 1 >= 50 && end - at + 1 <= 500)
            break;
        ++at;
    }
    const LarkGid item = o.chain.at(at);
    const CommandGateInput input = deleteInput(o.model, {item});
    for (auto _ : state)
        benchmark::DoNotOptimize(checkCommandGates(kDelete, input));
    const LarkGid last = o.model.lastInSubtree(item);
    state.counters["items"] = double(o.chain.size());
    state.counters["subtree"] = double(o.chain.indexOf(last, at) - at + 1);
}
BENCHMARK(BM_DeleteGate_OneSelected)->Arg(50000)->Arg(200000)->Unit(benchmark::kMicrosecond);

// Ten thousand items spread over the whole outline, in outline order.
void BM_DeleteGate_TenThousandSelected(benchmark::State &state)
{
    const BigOutline &o = outline(int(state.range(0)));
    QList<LarkGid> selected;
    const qsizetype step = o.chain.size() / 10000;
    for (qsizetype i = 0; i < o.chain.size() - 1 && selected.size() < 10000; i += step)
        selected.append(o.chain.at(i));
    const CommandGateInput input = deleteInput(o.model, selected);
    for (auto _ : state)
        benchmark::DoNotOptimize(checkCommandGates(kDelete, input));
    state.counters["selected"] = double(selected.size());
}
BENCHMARK(BM_DeleteGate_TenThousandSelected)->Arg(50000)->Arg(200000)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
