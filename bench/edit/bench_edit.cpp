// Edits of a big synthetic document, each through the path a command takes:
// a cell-text edit through runUndoableEdit (snapshot, write, release), and
// deleting a leaf, joining two items, splitting one and undoing them. Every
// benchmark leaves the document as it found it, with the restoring step
// outside the timing. The argument is the item count (10,000 and 100,000),
// to show how the cost grows. Run by hand:
//   build/bench/edit/bench_edit --benchmark_min_time=1
// Each synthetic file is written once into a temporary folder and opened
// once.

#include "syntheticdocument.h"

#include "storage/larkdocument.h"

#include <QMap>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <memory>

namespace {

LarkDocument &documentOf(int items)
{
    static QTemporaryDir dir;
    static QMap<int, std::shared_ptr<LarkDocument>> open;
    if (auto found = open.value(items))
        return *found;
    const QString path = dir.filePath(QStringLiteral("synthetic-%1.lkb").arg(items));
    SyntheticDocumentSize size;
    size.items = items;
    QString error;
    auto doc = std::make_shared<LarkDocument>();
    if (!writeSyntheticDocument(path, size, &error) || !doc->open(path, &error)) {
        std::fprintf(stderr, "cannot set up the synthetic document: %s\n", qPrintable(error));
        std::exit(1);
    }
    open.insert(items, doc);
    return *doc;
}

// An item in the middle of the outline without children, and the next one.
QPair<LarkGid, LarkGid> twoLeavesOf(const LarkModel &model)
{
    const QList<LarkGid> order = model.itemsInOutlineOrder(false);
    for (qsizetype i = order.size() / 2; i + 2 < order.size(); ++i) {
        const LarkNode *a = model.item(order.at(i));
        const LarkNode *b = model.item(order.at(i + 1));
        const LarkNode *c = model.item(order.at(i + 2));
        if (a && b && c && !a->locked && !b->locked && b->par == a->par && c->par == b->par && a->sis == b->gid
            && b->sis == c->gid)
            return {a->gid, b->gid};
    }
    return {0, 0};
}

void BM_CellTextEdit(benchmark::State &state)
{
    LarkDocument &doc = documentOf(int(state.range(0)));
    const LarkGid gid = twoLeavesOf(doc.model).first;
    const QString original = doc.model.item(gid)->text;
    int round = 0;
    for (auto _ : state) {
        const QString text = original + QString::number(++round % 2);
        const bool ok = doc.runUndoableEdit([&] {
            doc.model.mutableItem(gid)->text = text;
            return doc.db.updateItemText(gid, text);
        });
        if (!ok) {
            state.SkipWithError("the edit failed");
            break;
        }
    }
}
BENCHMARK(BM_CellTextEdit)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

// Times the operation or its undo; the other half runs outside the timing
// and puts the document back.
template <typename Op>
void timeWithUndo(benchmark::State &state, bool timeUndo, const Op &op)
{
    LarkDocument &doc = documentOf(int(state.range(0)));
    const QPair<LarkGid, LarkGid> leaves = twoLeavesOf(doc.model);
    for (auto _ : state) {
        if (timeUndo)
            state.PauseTiming();
        const bool done = op(doc, leaves);
        if (timeUndo)
            state.ResumeTiming();
        else
            state.PauseTiming();
        const bool undone = doc.performUndo();
        if (!timeUndo)
            state.ResumeTiming();
        if (!done || !undone) {
            state.SkipWithError(done ? "the undo failed" : "the operation failed");
            break;
        }
    }
}

bool deleteLeaf(LarkDocument &doc, QPair<LarkGid, LarkGid> leaves)
{
    return doc.deleteItems({leaves.first});
}

bool joinTwo(LarkDocument &doc, QPair<LarkGid, LarkGid> leaves)
{
    return doc.joinItems({leaves.first, leaves.second});
}

void BM_DeleteLeaf(benchmark::State &state) { timeWithUndo(state, false, deleteLeaf); }
void BM_UndoDelete(benchmark::State &state) { timeWithUndo(state, true, deleteLeaf); }
void BM_JoinTwo(benchmark::State &state) { timeWithUndo(state, false, joinTwo); }
void BM_UndoJoin(benchmark::State &state) { timeWithUndo(state, true, joinTwo); }
BENCHMARK(BM_DeleteLeaf)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_UndoDelete)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_JoinTwo)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_UndoJoin)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

// A split cannot be undone; joining the two halves again, outside the
// timing, brings the text back.
void BM_Split(benchmark::State &state)
{
    LarkDocument &doc = documentOf(int(state.range(0)));
    const LarkGid gid = twoLeavesOf(doc.model).first;
    const int at = int(doc.model.item(gid)->text.indexOf(QLatin1Char(' ')));
    for (auto _ : state) {
        LarkGid second = 0;
        const bool split = doc.splitItem(gid, at, &second);
        state.PauseTiming();
        const bool joined = split && second != 0 && doc.joinItems({gid, second});
        state.ResumeTiming();
        if (!joined) {
            state.SkipWithError(split ? "joining the halves failed" : "the split failed");
            break;
        }
    }
}
BENCHMARK(BM_Split)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
