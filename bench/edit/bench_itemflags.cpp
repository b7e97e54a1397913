// The Item menu's flag commands on the 100,000-item document, each from the
// command to the end of the event-loop turn that paints the result: Mark as
// Done, Lock and Mark on 1,000 selected items, Unmark All with 1,000 marked
// items, Gather Marked of 1,000 marked items spread through the outline with
// 200 locked items elsewhere, and Show Item Info on an item with 20 values
// until its dialog is up.

#include "mainwindowbench.h"
#include "openedmainwindow.h"

#include "model/larkfolder.h"
#include "storage/larkedit.h"

namespace {

using benchsupport::Clock;
using benchsupport::msSince;
using benchsupport::reportMedian;
using benchsupport::timed;
using Opened = benchsupport::OpenedMainWindow;

// Items without children, every step-th of the outline from offset on, as many
// as count; the items in outline order are passed in.
QList<LarkGid> spreadLeaves(const LarkModel &model, const QList<LarkGid> &order, int offset, int step, int count)
{
    QList<LarkGid> leaves;
    for (qsizetype i = offset; i < order.size() && leaves.size() < count; i += step) {
        for (qsizetype j = i; j < order.size() && j < i + step; ++j) {
            const LarkNode *n = model.item(order.at(j));
            const LarkNode *next = n ? model.item(n->nex) : nullptr;
            if (n && n->lvl > 1 && (!next || next->par != n->gid)) {
                leaves.append(n->gid);
                break;
            }
        }
    }
    return leaves;
}

bool setFlags(LarkDocument &doc, const QList<LarkGid> &items, LarkEdit::ItemFlag flag, bool on)
{
    LarkEdit edit(doc, LarkEdit::KeepsUndo);
    for (LarkGid gid : items)
        edit.setItemFlag(gid, flag, on);
    return edit.commit();
}

// arg 0 Mark as Done, 1 Lock/Unlock, 2 Mark/Unmark: 1,000 rows of the view
// selected, set by one run and cleared by the next.
void BM_ToggleFlag(benchmark::State &state)
{
    Opened o;
    if (!o.open()) {
        state.SkipWithError("the document did not open");
        return;
    }
    QList<LarkGid> selection;
    for (int r = o.view->rowCount() / 3; r < o.view->rowCount() && selection.size() < 1000; ++r)
        if (o.doc->model().item(o.view->rowId(r)))
            selection.append(o.view->rowId(r));
    // A locked item would turn Mark as Done away at the gate.
    if (!setFlags(*o.doc, selection, LarkEdit::Locked, false)) {
        state.SkipWithError("the selection could not be unlocked");
        return;
    }
    const char *const commands[] = {"IT_MARKDONE", "IT_LOCK", "IT_MARK"};
    const char *command = commands[state.range(0)];
    timed(state, [&] { o.view->selectItems(selection, selection.first()); }, [&] { o.run(command); });
}
BENCHMARK(BM_ToggleFlag)->Arg(0)->Arg(1)->Arg(2)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(20);

// Edit > Undo of Mark as Done on the 1,000 selected rows, to the repainted
// view; each run marks them done again untimed.
void BM_UndoMarkDone(benchmark::State &state)
{
    Opened o;
    if (!o.open()) {
        state.SkipWithError("the document did not open");
        return;
    }
    QList<LarkGid> selection;
    for (int r = o.view->rowCount() / 3; r < o.view->rowCount() && selection.size() < 1000; ++r)
        if (const LarkNode *n = o.doc->model().item(o.view->rowId(r)); n && !n->done)
            selection.append(n->gid);
    if (!setFlags(*o.doc, selection, LarkEdit::Locked, false)) {
        state.SkipWithError("the selection could not be unlocked");
        return;
    }
    const auto markDone = [&] {
        o.view->selectItems(selection, selection.first());
        o.run("IT_MARKDONE");
    };
    timed(state, markDone, [&] { o.run("ED_UNDO"); });
    if (o.doc->model().item(selection.first())->done)
        state.SkipWithError("the undo did not take the marks back");
}
BENCHMARK(BM_UndoMarkDone)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(20);

void BM_UnmarkAll(benchmark::State &state)
{
    Opened o;
    if (!o.open()) {
        state.SkipWithError("the document did not open");
        return;
    }
    const QList<LarkGid> order = o.doc->model().itemsInOutlineOrder(false);
    const QList<LarkGid> marked = spreadLeaves(o.doc->model(), order, 0, int(order.size() / 1000), 1000);
    const auto markThem = [&] {
        setFlags(*o.doc, marked, LarkEdit::Marked, true);
        // The views show the marks before the clock starts.
        QCoreApplication::processEvents();
    };
    timed(state, markThem, [&] { o.run("IT_UNMARKALL"); });
}
BENCHMARK(BM_UnmarkAll)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10);

// 1,000 marked leaves spread through the outline gathered under a top-level
// item in the middle, 200 locked leaves elsewhere, and its Edit > Undo.
void BM_GatherMarked(benchmark::State &state)
{
    Opened o;
    if (!o.open()) {
        state.SkipWithError("the document did not open");
        return;
    }
    const LarkModel &model = o.doc->model();
    const QList<LarkGid> order = model.itemsInOutlineOrder(false);
    const int step = int(order.size() / 1000);
    QList<LarkGid> marked = spreadLeaves(model, order, 0, step, 1000);
    // A small outline has stretches without a leaf: closer steps find enough.
    if (marked.size() < 1000)
        marked = spreadLeaves(model, order, 0, int(order.size() / 1100), 1000);
    // Locked items elsewhere: none of them marked.
    QList<LarkGid> locked;
    for (LarkGid gid : spreadLeaves(model, order, step / 2, int(order.size() / 400), 400))
        if (!marked.contains(gid) && locked.size() < 200)
            locked.append(gid);
    LarkGid target = 0;
    for (int r = o.view->rowCount() / 2; r < o.view->rowCount() && target == 0; ++r)
        if (const LarkNode *n = model.item(o.view->rowId(r)); n && n->lvl == 1 && !n->locked)
            target = n->gid;
    if (marked.size() < 1000 || locked.size() < 200 || target == 0 || !setFlags(*o.doc, locked, LarkEdit::Locked, true)) {
        state.SkipWithError(QStringLiteral("no such items in the document: %1 marked, %2 locked, target %3")
                                .arg(marked.size()).arg(locked.size()).arg(target).toUtf8().constData());
        return;
    }
    std::vector<double> ms;
    std::vector<double> cpu;
    for (auto _ : state) {
        setFlags(*o.doc, marked, LarkEdit::Marked, true);
        o.view->setCurrentItem(target);
        QCoreApplication::processEvents();
        const bool undo = state.range(0) == 1;
        double cpuStart = benchsupport::threadCpuMs();
        Clock::time_point start = Clock::now();
        o.run("IT_GATHER");
        double took = msSince(start);
        double cpuTook = benchsupport::threadCpuMs() - cpuStart;
        if (o.doc->model().item(marked.first())->par != target) {
            state.SkipWithError("the gather did not run");
            return;
        }
        cpuStart = benchsupport::threadCpuMs();
        start = Clock::now();
        o.run("ED_UNDO");
        if (undo) {
            took = msSince(start);
            cpuTook = benchsupport::threadCpuMs() - cpuStart;
        }
        if (o.doc->model().item(marked.first())->par == target) {
            state.SkipWithError("the undo did not put the items back");
            return;
        }
        ms.push_back(took);
        cpu.push_back(cpuTook);
        state.SetIterationTime(took / 1000.0);
    }
    reportMedian(state, ms);
    benchsupport::reportCpuMedian(state, cpu);
}
// arg 0 the gather, 1 its Undo.
BENCHMARK(BM_GatherMarked)->Arg(0)->Arg(1)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10);

void BM_ShowItemInfo(benchmark::State &state)
{
    Opened o;
    if (!o.open()) {
        state.SkipWithError("the document did not open");
        return;
    }
    const LarkGid item = o.view->rowId(o.view->rowCount() / 2);
    {
        LarkEdit edit(*o.doc, LarkEdit::KeepsUndo);
        int values = int(o.doc->model().item(item)->folderValues.size());
        for (auto it = o.doc->model().folders.cbegin(); it != o.doc->model().folders.cend() && values < 20; ++it)
            if (it->type == LarkFolder::Text && !o.doc->model().item(item)->folderValues.contains(it.key())
                && edit.setFolderValue(item, it.key(), QStringLiteral("value of folder %1").arg(it.key())))
                ++values;
        if (values < 20 || !edit.commit()) {
            state.SkipWithError("no item with 20 values");
            return;
        }
    }
    QCoreApplication::processEvents();
    o.view->setCurrentItem(item);
    std::vector<double> ms;
    for (auto _ : state) {
        const double took = benchsupport::msUntilDialogShown([&] { o.run("IT_INFO"); });
        if (took < 0) {
            state.SkipWithError("no dialog came up");
            return;
        }
        ms.push_back(took);
        state.SetIterationTime(took / 1000.0);
    }
    reportMedian(state, ms);
}
BENCHMARK(BM_ShowItemInfo)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10);

} // namespace

int main(int argc, char **argv)
{
    return benchsupport::runMainWindowBenchmarks(argc, argv, "bench_itemflags");
}
