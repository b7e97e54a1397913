// Magic > Cross Tab... in the real main window on the generated 10,000- and
// 100,000-item documents, with the folders the window starts on: opening it
// until it is shown and painted, closing it, and one Ctrl+B on an item of
// the outline while it is open, to the repainted window. The table's own
// refresh after the edit comes a moment later, once edits pause; its cost is
// reported beside the edit as refresh_ms. Run by hand:
//   build/bench/find/bench_crosstabwindow

#include "benchsupport.h"
#include "mainwindowbench.h"

#include "app/mainwindow.h"
#include "commands/commandtable.h"
#include "find/ui/dialogcrosstab.h"
#include "storage/larkdocument.h"
#include "views/filewindow/larkfilewindow.h"
#include "views/grid/larkoutlineview.h"
#include "views/panel/larkviewpanel.h"

#include <QAction>
#include <QCoreApplication>
#include <QPointer>
#include <QTableWidget>
#include <QTemporaryDir>

#include <cstdio>
#include <cstdlib>
#include <map>
#include <memory>
#include <vector>

namespace {

using benchsupport::Clock;
using benchsupport::msSince;
using benchsupport::reportMedian;


struct CrossTabMainWindow
{
    QTemporaryDir dir;
    std::unique_ptr<MainWindow> window = std::make_unique<MainWindow>();
    LarkOutlineView *view = nullptr;

    explicit CrossTabMainWindow(int items)
    {
        const QString path = dir.filePath(QStringLiteral("crosstab-%1.lkb").arg(items));
        benchsupport::writeSyntheticDocumentOrExit(path, items);
        window->resize(1200, 800);
        window->show();
        window->openFile(path);
        benchsupport::settle();
        LarkFileWindow *files = window->activeFileWindow();
        LarkViewPanel *panel = files ? files->currentViewPanel() : nullptr;
        view = panel ? panel->mainView() : nullptr;
        if (!view || view->rowCount() < 1000) {
            std::fprintf(stderr, "the document of %d items did not open\n", items);
            std::exit(1);
        }
        view->setFocus();
    }

    void trigger(const char *command)
    {
        if (QAction *action = window->commandAction(commandIdByName(QLatin1String(command))))
            action->trigger();
        benchsupport::settle();
    }

    DialogCrossTab *open()
    {
        if (!window->crossTab())
            trigger("MG_CROSSTAB");
        return window->crossTab();
    }

    void close()
    {
        QPointer<DialogCrossTab> tab = window->crossTab();
        if (!tab)
            return;
        tab->close();
        benchsupport::settle();
    }
};

CrossTabMainWindow &crossTabMainWindow(int items)
{
    // One window per size for the whole run; each holds its own file.
    static std::map<int, CrossTabMainWindow *> windows;
    auto found = windows.find(items);
    if (found == windows.end())
        found = windows.emplace(items, new CrossTabMainWindow(items)).first;
    return *found->second;
}

void BM_CrossTabWindowOpen(benchmark::State &state)
{
    CrossTabMainWindow &w = crossTabMainWindow(int(state.range(0)));
    w.close();
    std::vector<double> ms;
    int rows = 0;
    for (auto _ : state) {
        const auto start = Clock::now();
        DialogCrossTab *tab = w.open();
        const double took = msSince(start);
        ms.push_back(took);
        state.SetIterationTime(took / 1000.0);
        if (!tab || !tab->isVisible() || tab->table()->rowCount() < 2) {
            state.SkipWithError("the cross tab did not fill");
            break;
        }
        rows = tab->table()->rowCount();
        state.PauseTiming();
        w.close();
        state.ResumeTiming();
    }
    state.counters["rows"] = rows;
    reportMedian(state, ms);
}
BENCHMARK(BM_CrossTabWindowOpen)->Arg(10000)->Arg(100000)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);

void BM_CrossTabWindowClose(benchmark::State &state)
{
    CrossTabMainWindow &w = crossTabMainWindow(int(state.range(0)));
    std::vector<double> ms;
    for (auto _ : state) {
        state.PauseTiming();
        QPointer<DialogCrossTab> tab = w.open();
        state.ResumeTiming();
        const auto start = Clock::now();
        w.close();
        const double took = msSince(start);
        ms.push_back(took);
        state.SetIterationTime(took / 1000.0);
        if (tab) {
            state.SkipWithError("the cross tab stayed open");
            break;
        }
    }
    reportMedian(state, ms);
}
BENCHMARK(BM_CrossTabWindowClose)->Arg(10000)->Arg(100000)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);

// Ctrl+B on one item of the outline with the cross tab open; refresh_ms is
// the table's recomputation that follows once the edits pause.
void BM_BoldWithCrossTabOpen(benchmark::State &state)
{
    CrossTabMainWindow &w = crossTabMainWindow(int(state.range(0)));
    DialogCrossTab *tab = w.open();
    w.view->setCurrentItem(w.view->rowId(10));
    w.view->setFocus();
    std::vector<double> ms;
    std::vector<double> refresh;
    for (auto _ : state) {
        const int before = tab->computations();
        const auto start = Clock::now();
        w.trigger("FO_BOLD");
        const double took = msSince(start);
        ms.push_back(took);
        state.SetIterationTime(took / 1000.0);
        if (!tab->recomputePending() || tab->computations() != before) {
            state.SkipWithError("the edit did not leave the table waiting for its refresh");
            break;
        }
        state.PauseTiming();
        const auto refreshStart = Clock::now();
        tab->recompute();
        benchsupport::settle();
        refresh.push_back(msSince(refreshStart));
        state.ResumeTiming();
    }
    if (!refresh.empty()) {
        std::sort(refresh.begin(), refresh.end());
        state.counters["refresh_ms"] = refresh[refresh.size() / 2];
    }
    reportMedian(state, ms);
}
BENCHMARK(BM_BoldWithCrossTabOpen)->Arg(10000)->Arg(100000)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);

} // namespace

int main(int argc, char **argv)
{
    return benchsupport::runMainWindowBenchmarks(argc, argv, "bench_crosstabwindow");
}
