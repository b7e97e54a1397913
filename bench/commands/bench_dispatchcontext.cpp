// A command dispatched with the context it acts on, and the menu states after a
// selection change, on the 100,000-item document's "Notebook".
//
// BM_DispatchWithContext: Edit > Cut on the current item (its row only counts the
// runs, so the time is the context, both gates and the call). Target: under 0.1 ms.
// BM_MenuStatesAfterSelection: the current item moves one row down, then the menu
// states are worked out as the event loop does after a selection change.
// Target: under 2 ms.

#include "../app/mainwindowbench.h"

#include "app/mainwindow.h"
#include "commands/commandids.h"
#include "storage/larkdocument.h"
#include "views/filewindow/larkfilewindow.h"
#include "views/grid/larkgridcore.h"
#include "views/panel/larkviewpanel.h"

#include <QCoreApplication>

namespace {

using benchsupport::Clock;
using benchsupport::msSince;
using benchsupport::reportMedian;

struct NotebookWindow
{
    MainWindow window;
    LarkGridCore *view = nullptr;

    bool open()
    {
        window.resize(1200, 860);
        window.openFile(syntheticDocumentPath());
        QCoreApplication::processEvents();
        LarkFileWindow *file = window.activeFileWindow();
        if (!file)
            return false;
        file->selectNotepadByName(QStringLiteral("Notebook"));
        QCoreApplication::processEvents();
        LarkViewPanel *panel = file->currentViewPanel();
        view = panel ? panel->currentView() : nullptr;
        if (!view || view->rowCount() < 2)
            return false;
        view->setCurrentItem(view->rowId(view->rowCount() / 2));
        return true;
    }
};

void BM_DispatchWithContext(benchmark::State &state)
{
    NotebookWindow notebook;
    if (!notebook.open()) {
        state.SkipWithError("the Notebook did not open");
        return;
    }
    int runs = 0;
    notebook.window.registerCommandRow(CommandIds::ED_CUT, [&runs] { ++runs; });
    std::vector<double> ms;
    for (auto _ : state) {
        const Clock::time_point start = Clock::now();
        notebook.window.dispatchCommand(CommandIds::ED_CUT);
        const double took = msSince(start);
        ms.push_back(took);
        state.SetIterationTime(took / 1000.0);
    }
    state.counters["runs"] = runs;
    reportMedian(state, ms);
}
BENCHMARK(BM_DispatchWithContext)->UseManualTime()->Unit(benchmark::kMicrosecond);

void BM_MenuStatesAfterSelection(benchmark::State &state)
{
    NotebookWindow notebook;
    if (!notebook.open()) {
        state.SkipWithError("the Notebook did not open");
        return;
    }
    LarkGridCore *view = notebook.view;
    int row = view->rowOf(view->currentItem());
    std::vector<double> ms;
    for (auto _ : state) {
        row = row + 1 < view->rowCount() ? row + 1 : 0;
        const Clock::time_point start = Clock::now();
        view->setCurrentItem(view->rowId(row));
        notebook.window.refreshMenuStates();
        const double took = msSince(start);
        ms.push_back(took);
        state.SetIterationTime(took / 1000.0);
    }
    reportMedian(state, ms);
}
BENCHMARK(BM_MenuStatesAfterSelection)->UseManualTime()->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    return benchsupport::runMainWindowBenchmarks(argc, argv, "bench_dispatchcontext");
}
