// What the 100,000-item Notebook shows of the outline, each from the command
// (the dialog's button, the key, the menu choice) to the repainted view: Show
// Levels with 1, 2 and All, Ctrl+1, Ctrl+2 and Ctrl+9, All Subs on items with
// about 1,000 and 10,000 descendants, 1 Level Only on the item with the most
// children, Alt+Z, and a plain click that opens the editor. The state before
// each round is set outside the measured time. Run by hand:
//   build/bench/panel/bench_levels

#include "mainwindowbench.h"
#include "notebookbench.h"

#include "app/mainwindow.h"
#include "commands/commandtable.h"
#include "views/editor/larkcelleditor.h"
#include "views/filewindow/larkfilewindow.h"
#include "views/grid/larkgridcore.h"
#include "views/panel/larkviewpanel.h"
#include "storage/larkdocumentaccess.h"

#include <QApplication>
#include <QFile>
#include <QMouseEvent>
#include <QTest>

#include <cstdlib>

namespace {

using benchsupport::Clock;
using benchsupport::msSince;
using benchsupport::reportMedian;

struct LevelsBench : benchsupport::NotebookBench
{
    bool setUp()
    {
        const QString path = dir.filePath(QStringLiteral("levels.lkb"));
        if (!QFile::copy(syntheticDocumentPath(), path))
            return false;
        file = benchsupport::openOnNotebook(window, path);
        return view() && view()->rowCount() > 0;
    }

    LarkModel &model() const { return LarkDocumentAccess::model(document()); }

    // Every item unfolded or folded, as the start of a round; the rows rebuilt.
    void setAllCollapsed(bool collapsed) const
    {
        for (auto it = model().items.begin(); it != model().items.end(); ++it)
            it->collapsed = collapsed;
        view()->refresh();
        QCoreApplication::processEvents();
    }

    // The items under gid in outline order.
    QList<LarkGid> descendants(LarkGid gid) const
    {
        QList<LarkGid> out;
        const LarkNode *root = model().item(gid);
        for (LarkGid g = root ? root->nex : 0; g;) {
            const LarkNode *n = model().item(g);
            if (!n || n->lvl <= root->lvl)
                break;
            out.append(g);
            g = n->nex;
        }
        return out;
    }

    // The item whose sub-tree size comes nearest to wanted (children only with
    // childrenOnly), and that size.
    std::pair<LarkGid, int> itemNear(int wanted, bool childrenOnly) const
    {
        QHash<LarkGid, int> count;
        for (const LarkNode &n : model().items) {
            if (childrenOnly) {
                if (n.par)
                    ++count[n.par];
                continue;
            }
            LarkGid p = n.par;
            for (int steps = 0; p && steps < 64; ++steps) {
                ++count[p];
                const LarkNode *up = model().item(p);
                p = up ? up->par : 0;
            }
        }
        std::pair<LarkGid, int> best{0, 0};
        for (auto it = count.cbegin(); it != count.cend(); ++it)
            if (best.first == 0 || std::abs(it.value() - wanted) < std::abs(best.second - wanted))
                best = {it.key(), it.value()};
        return best;
    }

    // The item's sub-tree folded and the item current, as a round starts.
    void prepareFolded(LarkGid gid) const
    {
        setAllCollapsed(false);
        model().mutableItem(gid)->collapsed = true;
        for (LarkGid g : descendants(gid))
            model().mutableItem(g)->collapsed = true;
        view()->refresh();
        view()->setCurrentItem(gid);
        QCoreApplication::processEvents();
    }
};

LevelsBench &bench()
{
    return benchsupport::sharedBench<LevelsBench>();
}

void BM_ShowLevelsButton(benchmark::State &state)
{
    LevelsBench &b = bench();
    const int levels = int(state.range(0));
    std::vector<double> ms;
    for (auto _ : state) {
        b.setAllCollapsed(levels < 0);
        const auto start = Clock::now();
        b.window->showLevelsInActivePanel(levels, false);
        ms.push_back(b.settleAndPaint(start));
    }
    state.counters["rows"] = b.view()->rowCount();
    reportMedian(state, ms);
}
BENCHMARK(BM_ShowLevelsButton)->Arg(1)->Arg(2)->Arg(-1)->Unit(benchmark::kMillisecond)->Iterations(10);

void BM_CtrlDigit(benchmark::State &state)
{
    LevelsBench &b = bench();
    const int digit = int(state.range(0));
    std::vector<double> ms;
    for (auto _ : state) {
        b.setAllCollapsed(digit == 9);
        b.view()->setFocus();
        const auto start = Clock::now();
        QTest::keyClick(b.view(), Qt::Key(Qt::Key_0 + digit), Qt::ControlModifier);
        ms.push_back(b.settleAndPaint(start));
    }
    state.counters["rows"] = b.view()->rowCount();
    reportMedian(state, ms);
}
BENCHMARK(BM_CtrlDigit)->Arg(1)->Arg(2)->Arg(9)->Unit(benchmark::kMillisecond)->Iterations(10);

void BM_AllSubs(benchmark::State &state)
{
    LevelsBench &b = bench();
    const auto [gid, size] = b.itemNear(int(state.range(0)), false);
    std::vector<double> ms;
    for (auto _ : state) {
        b.prepareFolded(gid);
        const auto start = Clock::now();
        b.run("IT_ALLSUBS");
        ms.push_back(b.settleAndPaint(start));
    }
    state.counters["descendants"] = size;
    reportMedian(state, ms);
}
BENCHMARK(BM_AllSubs)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond)->Iterations(10);

void BM_OneLevelOnly(benchmark::State &state)
{
    LevelsBench &b = bench();
    const auto [gid, children] = b.itemNear(1000, true);
    std::vector<double> ms;
    for (auto _ : state) {
        // Folded, with its children open: the command opens it and folds them.
        b.setAllCollapsed(false);
        b.model().mutableItem(gid)->collapsed = true;
        b.view()->refresh();
        b.view()->setCurrentItem(gid);
        QCoreApplication::processEvents();
        const auto start = Clock::now();
        b.run("IT_1LEVEL");
        ms.push_back(b.settleAndPaint(start));
    }
    state.counters["children"] = children;
    reportMedian(state, ms);
}
BENCHMARK(BM_OneLevelOnly)->Unit(benchmark::kMillisecond)->Iterations(10);

void BM_ShowColumnsKey(benchmark::State &state)
{
    LevelsBench &b = bench();
    b.setAllCollapsed(false);
    std::vector<double> ms;
    for (auto _ : state) {
        b.view()->setFocus();
        const auto start = Clock::now();
        QTest::keyClick(b.view(), Qt::Key_Z, Qt::AltModifier);
        ms.push_back(b.settleAndPaint(start));
    }
    state.counters["columns_after"] = b.view()->columnCount();
    reportMedian(state, ms);
}
BENCHMARK(BM_ShowColumnsKey)->Unit(benchmark::kMillisecond)->Iterations(20);

void BM_ClickOpensEditor(benchmark::State &state)
{
    LevelsBench &b = bench();
    b.setAllCollapsed(false);
    LarkViewPanel *panel = b.file->currentViewPanel();
    LarkGridCore *view = b.view();
    LarkCellEditor *editor = panel->cellEditor();
    std::vector<double> ms;
    int k = 0;
    for (auto _ : state) {
        editor->cancelEdit();
        QCoreApplication::processEvents();
        int row = view->firstVisibleRow() + 2 + (k++ % 10);
        while (row < view->rowCount() && !b.model().item(view->rowId(row)))
            ++row;
        const QPoint at = view->cellTextRect(row, 0).center();
        const auto start = Clock::now();
        QMouseEvent press(QEvent::MouseButtonPress, at, view->mapToGlobal(at), Qt::LeftButton, Qt::LeftButton,
                          Qt::NoModifier);
        QApplication::sendEvent(view, &press);
        QMouseEvent release(QEvent::MouseButtonRelease, at, view->mapToGlobal(at), Qt::LeftButton, Qt::NoButton,
                            Qt::NoModifier);
        QApplication::sendEvent(view, &release);
        ms.push_back(b.settleAndPaint(start));
        if (!editor->isEditing()) {
            state.SkipWithError("the click opened no editor");
            break;
        }
    }
    reportMedian(state, ms);
}
BENCHMARK(BM_ClickOpensEditor)->Unit(benchmark::kMillisecond)->Iterations(20);

// For comparison: the rows of the whole Notebook built again and painted,
// which every change of the folded items needs.
void BM_RowBuildAlone(benchmark::State &state)
{
    LevelsBench &b = bench();
    b.setAllCollapsed(false);
    std::vector<double> ms;
    for (auto _ : state) {
        const auto start = Clock::now();
        b.view()->refresh();
        ms.push_back(b.settleAndPaint(start));
    }
    state.counters["rows"] = b.view()->rowCount();
    reportMedian(state, ms);
}
BENCHMARK(BM_RowBuildAlone)->Unit(benchmark::kMillisecond)->Iterations(10);

} // namespace

int main(int argc, char **argv)
{
    return benchsupport::runMainWindowBenchmarks(argc, argv, "bench_levels");
}
