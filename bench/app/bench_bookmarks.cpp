// Bookmarks and the view toggles over the 100,000-item document: going to a
// file bookmark and to a global bookmark of an open document, to the
// repainted view; setting either; opening the two rename dialogs; pairing the
// calendar and the phone book with five documents open; and handing the
// tooltip options to every view of five documents. Run by hand:
//   build/bench/app/bench_bookmarks

#include "mainwindowbench.h"

#include "app/mainwindow.h"
#include "commands/commandtable.h"
#include "model/larkmodel.h"
#include "storage/larkdocument.h"
#include "views/filewindow/larkfilewindow.h"
#include "views/grid/larkoutlineview.h"
#include "views/panel/larkviewpanel.h"

#include <QFile>
#include <QMdiArea>
#include <QTemporaryDir>

namespace {

using benchsupport::Clock;
using benchsupport::msSince;
using benchsupport::reportMedian;

// One main window with five copies of the synthetic document open. Copies 1, 3 and 5 are first set
// to the calendar and copies 2 and 4 to the phone book; the fifth, opened last, then goes to the
// notepad and serves as the active document.
struct FiveDocuments
{
    QTemporaryDir dir;
    MainWindow window;
    // Two items near opposite ends of the active document's outline, read from it once all copies
    // are open.
    LarkGid far = 0;
    LarkGid near = 0;

    FiveDocuments()
    {
        window.resize(1200, 800);
        window.show();
        for (int i = 1; i <= 5; ++i) {
            const QString copy = dir.filePath(QStringLiteral("copy%1.lkb").arg(i));
            if (!QFile::copy(syntheticDocumentPath(), copy)) {
                std::fprintf(stderr, "cannot copy the synthetic document\n");
                std::exit(1);
            }
            window.openFile(copy);
            if (LarkViewPanel *panel = window.activeViewPanel())
                panel->setPanelMode(i % 2 ? PanelCalendar : PanelPhonebook);
        }
        // The fifth copy was put on the calendar by the loop. The bookmark benchmarks need an
        // outline to jump in, so its panel is switched before the order is read.
        window.activeViewPanel()->setPanelMode(PanelNotepad);
        QCoreApplication::processEvents();
        const QList<LarkGid> order = window.activeFileWindow()->document()->model().itemsInOutlineOrder(true);
        // The tenth item from the end. value() gives 0 instead of failing when the index is out of
        // range, for example for a list of 8 items, where the index would be -2.
        far = order.value(order.size() - 10);
        near = order.value(5);
    }
    // Looked up on each call and not stored, since the current view depends on the active panel
    // and on its mode.
    LarkGridCore *view() { return window.activeViewPanel()->currentView(); }
    // Repaints at once and then runs the queued events, so a time taken after it includes the
    // painting and the work a command has left for the event loop.
    void settle()
    {
        view()->repaint();
        QCoreApplication::processEvents();
    }
};

// Created on first use and shared by the benchmarks of this program. Bookmarks and the current
// item therefore carry over from one to the next.
FiveDocuments &documents()
{
    static FiveDocuments *five = new FiveDocuments;
    return *five;
}

// From one end of the outline to the other and back, so each jump scrolls.
void BM_GotoBookmark(benchmark::State &state)
{
    FiveDocuments &five = documents();
    const bool global = state.range(0) != 0;
    // The command below bookmarks the current item, so far must be made current first. The
    // bookmark is set once and used by all rounds.
    five.view()->setCurrentItem(five.far);
    five.window.dispatchCommand(global ? CommandBlocks::SetGlobalBookmarkFirst : CommandBlocks::SetFileBookmarkFirst);
    std::vector<double> ms;
    for (auto _ : state) {
        // Going back to the near end and settling there happen before the clock starts, so only
        // the jump to the bookmark is measured.
        five.view()->setCurrentItem(five.near);
        five.settle();
        const auto start = Clock::now();
        five.window.dispatchCommand(global ? CommandBlocks::GotoGlobalBookmarkFirst
                                           : CommandBlocks::GotoFileBookmarkFirst);
        five.settle();
        ms.push_back(msSince(start));
    }
    reportMedian(state, ms);
    // Checked once, after the last round. Since each round starts from near, standing on far shows
    // that the last jump worked.
    if (five.view()->currentItem() != five.far)
        state.SkipWithError("the bookmark did not lead to its item");
}
BENCHMARK(BM_GotoBookmark)->ArgName("global")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(20);

void BM_SetBookmark(benchmark::State &state)
{
    FiveDocuments &five = documents();
    const bool global = state.range(0) != 0;
    std::vector<double> ms;
    int round = 0;
    for (auto _ : state) {
        // Odd rounds bookmark far and even rounds near, starting with far, so the bookmark moves
        // to another item in each round.
        five.view()->setCurrentItem(++round % 2 ? five.far : five.near);
        const auto start = Clock::now();
        // Adding 1 picks the second bookmark of the block and leaves the first, which
        // BM_GotoBookmark uses, as it is.
        five.window.dispatchCommand((global ? CommandBlocks::SetGlobalBookmarkFirst
                                            : CommandBlocks::SetFileBookmarkFirst)
                                    + 1);
        ms.push_back(msSince(start));
    }
    reportMedian(state, ms);
}
BENCHMARK(BM_SetBookmark)->ArgName("global")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(20);

void BM_OpenRenameDialog(benchmark::State &state)
{
    FiveDocuments &five = documents();
    const CommandId id = state.range(0) != 0 ? CommandIds::BK_NAME_GLOBAL : CommandIds::BK_NAME_FILE;
    std::vector<double> ms;
    // The callable only dispatches the command; the helper returns the milliseconds until the
    // dialog is shown.
    for (auto _ : state)
        ms.push_back(benchsupport::msUntilDialogShown([&] { five.window.dispatchCommand(id); }));
    reportMedian(state, ms);
}
BENCHMARK(BM_OpenRenameDialog)->ArgName("global")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(10);

void BM_PairCalendarAndPhoneBook(benchmark::State &state)
{
    FiveDocuments &five = documents();
    std::vector<double> ms;
    for (auto _ : state) {
        const auto start = Clock::now();
        five.window.dispatchCommand(CommandIds::CAL_USE_PHONE);
        // Inside the measured span, so that updates the command queues for the open documents are
        // counted too.
        QCoreApplication::processEvents();
        ms.push_back(msSince(start));
    }
    reportMedian(state, ms);
}
BENCHMARK(BM_PairCalendarAndPhoneBook)->Unit(benchmark::kMillisecond)->Iterations(10);

void BM_PushTooltipPrefs(benchmark::State &state)
{
    FiveDocuments &five = documents();
    std::vector<double> ms;
    for (auto _ : state) {
        const auto start = Clock::now();
        // Only the call itself is measured: neither a repaint nor an event-loop turn follows
        // before the time is taken.
        five.window.pushTooltipPrefsToViews();
        ms.push_back(msSince(start));
    }
    reportMedian(state, ms);
}
BENCHMARK(BM_PushTooltipPrefs)->Unit(benchmark::kMillisecond)->Iterations(20);

} // namespace

int main(int argc, char **argv)
{
    return benchsupport::runMainWindowBenchmarks(argc, argv, "bench_bookmarks");
}
