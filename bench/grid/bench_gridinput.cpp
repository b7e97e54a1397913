// Keys and collapsing in an outline view of 100,000 items, from the event to
// the painted frame: Down and PageDown (scroll and repaint, no row rebuild),
// Shift+End selecting every row, and a double click on the bullet of the
// synthetic document's biggest item, collapsing and expanding it again,
// written to the document. Run by hand:
//   build/bench/grid/bench_gridinput
// Figures are medians over the events of a run (median_ms, max_ms).

#include "benchsupport.h"
#include "../panel/notebooklabels.h"
#include "views/grid/larkoutlineview.h"
#include "views/panel/larkviewpanel.h"

#include "model/larkmodel.h"
#include "model/larknode.h"
#include "storage/larkdocumentaccess.h"

#include <QApplication>
#include <QImage>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

#include <benchmark/benchmark.h>

#include <sqlite3.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <vector>

namespace {

using benchsupport::paintFrame;

int countStatement(unsigned, void *counter, void *, void *)
{
    ++*static_cast<int *>(counter);
    return 0;
}

using Clock = std::chrono::steady_clock;

// One notepad of 100,000 items: a first top-level item with 100 children of
// 99 grandchildren each (10,000 descendants), then plain top-level items.
struct Notebook
{
    LarkModel model;
    LarkGid folder = 0;
    LarkGid big = 0;

    Notebook()
    {
        folder = model.createFolder(QStringLiteral("Notebook"), 3);
        big = model.appendTopLevelItem(QStringLiteral("Ten thousand below"), 1);
        model.appendTliItem(folder, big);
        LarkGid child = 0;
        for (int c = 0; c < 100; ++c) {
            child = child ? model.createSiblingItem(child, QStringLiteral("Child %1").arg(c))
                          : model.createChildItem(big, QStringLiteral("Child 0"));
            LarkGid grandchild = 0;
            for (int g = 0; g < 99; ++g) {
                grandchild = grandchild ? model.createSiblingItem(grandchild, QStringLiteral("Grandchild %1").arg(g))
                                        : model.createChildItem(child, QStringLiteral("Grandchild 0"));
            }
        }
        LarkGid last = big;
        for (int i = 0; i < 89999; ++i) {
            last = model.createSiblingItem(last, QStringLiteral("Top-level item %1 of the notebook").arg(i));
            model.appendTliItem(folder, last);
        }
    }
};

Notebook &notebook()
{
    static Notebook *n = new Notebook;
    return *n;
}

std::unique_ptr<LarkOutlineView> makeView()
{
    Notebook &n = notebook();
    auto view = std::make_unique<LarkOutlineView>();
    view->resize(1280, 800);
    view->setModel(&n.model);
    view->setViewFolders({n.folder});
    return view;
}


void report(benchmark::State &state, std::vector<double> ms)
{
    if (ms.empty())
        return;
    std::sort(ms.begin(), ms.end());
    state.counters["median_ms"] = ms.at(ms.size() / 2);
    state.counters["max_ms"] = ms.back();
    state.counters["events"] = double(ms.size());
}

double timeKey(LarkOutlineView &view, int key, Qt::KeyboardModifiers mods = Qt::NoModifier)
{
    const auto start = Clock::now();
    QKeyEvent event(QEvent::KeyPress, key, mods);
    QCoreApplication::sendEvent(&view, &event);
    paintFrame(view);
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

// Down from the second row, then PageDown: each key moves one step further
// into the list and repaints.
void BM_KeyMoves(benchmark::State &state)
{
    const int key = int(state.range(0));
    auto view = makeView();
    view->setCurrentItem(LarkGid(view->rowId(20000)));
    paintFrame(*view);
    std::vector<double> ms;
    for (auto _ : state)
        ms.push_back(timeKey(*view, key));
    report(state, ms);
    state.counters["rows"] = view->rowCount();
}
BENCHMARK(BM_KeyMoves)->Arg(Qt::Key_Down)->Arg(Qt::Key_PageDown)->Unit(benchmark::kMillisecond)->Iterations(200);

// Shift+End from the first item selects every row and scrolls to the end.
void BM_ShiftEnd(benchmark::State &state)
{
    auto view = makeView();
    std::vector<double> ms;
    for (auto _ : state) {
        view->setCurrentItem(LarkGid(view->rowId(1)));
        view->scrollRowToBottom(1);
        paintFrame(*view);
        ms.push_back(timeKey(*view, Qt::Key_End, Qt::ShiftModifier));
    }
    report(state, ms);
    state.counters["selected"] = double(view->selectedGids().size());
}
BENCHMARK(BM_ShiftEnd)->Unit(benchmark::kMillisecond)->Iterations(30);

// A double click on the bullet of the synthetic document's item with the
// most descendants, in a panel on the document with the Notebook's
// numbering: each event collapses or expands it, written to the file as the
// program writes it (the statements are counted), the rows and labels
// refreshed and the frame painted.
void BM_BulletCollapseExpand(benchmark::State &state)
{
    LarkDocument &doc = benchsupport::syntheticDocument();
    auto panel = std::make_unique<LarkViewPanel>(&doc);
    panel->resize(1280, 800);
    benchsupport::applyNotebookLabels(doc, panel->mainView());
    panel->setShowAllWithoutFolder(true);
    panel->setViewFolders({});
    panel->show();
    QCoreApplication::processEvents();
    LarkOutlineView *view = panel->mainView();
    // The expanded top-level item with the most descendants.
    LarkGid big = 0;
    int most = 0;
    for (int r = 0; r < view->rowCount(); ++r) {
        const LarkNode *top = doc.model().item(view->rowId(r));
        if (!top || top->lvl != 1 || top->collapsed)
            continue;
        int below = 0;
        while (r + 1 + below < view->rowCount()) {
            const LarkNode *n = doc.model().item(view->rowId(r + 1 + below));
            if (!n || n->lvl <= 1)
                break;
            ++below;
        }
        if (below > most) {
            most = below;
            big = top->gid;
        }
    }
    view->setCurrentItem(big);
    QCoreApplication::processEvents();
    paintFrame(*view);
    // The bullet as the view's own hit test finds it, so the figure is of a
    // real collapse whatever the indent and label widths are.
    const int y = view->cellRect(view->rowOf(big), 0).center().y();
    int x = view->columnX(0);
    while (x < view->width() && !view->hitInfoAt(QPoint(x, y)).overToggle)
        ++x;
    const QPointF bullet(x + 4, y);
    int statements = 0;
    std::vector<double> collapse;
    std::vector<double> expand;
    for (auto _ : state) {
        const bool wasCollapsed = doc.model().item(big)->collapsed;
        sqlite3_trace_v2(LarkDocumentAccess::db(doc).connection(), SQLITE_TRACE_STMT, countStatement, &statements);
        statements = 0;
        const auto start = Clock::now();
        QMouseEvent event(QEvent::MouseButtonDblClick, bullet, view->mapToGlobal(bullet), Qt::LeftButton,
                          Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(view, &event);
        QCoreApplication::processEvents();
        paintFrame(*view);
        const double ms = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
        sqlite3_trace_v2(LarkDocumentAccess::db(doc).connection(), 0, nullptr, nullptr);
        (wasCollapsed ? expand : collapse).push_back(ms);
        if (doc.model().item(big)->collapsed == wasCollapsed || statements == 0) {
            state.SkipWithError("the double click did not fold the item, or wrote nothing");
            break;
        }
    }
    std::sort(collapse.begin(), collapse.end());
    std::sort(expand.begin(), expand.end());
    if (!collapse.empty())
        state.counters["collapse_median_ms"] = collapse.at(collapse.size() / 2);
    if (!expand.empty())
        state.counters["expand_median_ms"] = expand.at(expand.size() / 2);
    state.counters["descendants"] = most;
    state.counters["sql_statements"] = statements;
    state.counters["rows_expanded"] = view->rowCount();
}
BENCHMARK(BM_BulletCollapseExpand)->Unit(benchmark::kMillisecond)->Iterations(20);

} // namespace

int main(int argc, char **argv)
{
    return benchsupport::runWidgetBenchmarks(argc, argv);
}
