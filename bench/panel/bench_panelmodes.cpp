// What a notepad's panel does beside its rows, over the 100,000-item synthetic
// document shown as the Notebook: a selection change with the status hint it
// updates (and the hint without a current item, whose count is kept from the
// last row build), and opening a second 100,000-row notepad on the right to
// its first painted frame. Run by hand:
//   build/bench/panel/bench_panelmodes
// LARK_BENCH_DOCUMENT may name an existing synthetic document (see bench/gen).

#include "benchsupport.h"

#include "model/larknotepad.h"
#include "views/grid/larkoutlineview.h"
#include "views/panel/larknotepadhost.h"
#include "views/panel/larkviewpanel.h"

#include <QApplication>
#include <QImage>

#include <memory>

namespace {

using benchsupport::Clock;
using benchsupport::msSince;
using benchsupport::paintFrame;
using benchsupport::reportMedian;

// The whole outline with three folder columns.
LarkNotepad notebook()
{
    return benchsupport::notepadWithSyntheticColumns(QStringLiteral("Notebook"), QColor(255, 255, 200));
}

// A file window with two notepads that both show the whole outline.
class BenchWindow : public QWidget, public LarkNotepadHost
{
public:
    QList<LarkNotepad> notepads{notebook(), notebook()};
    QList<LarkNotepad> &hostNotepads() override { return notepads; }
    int hostCurrentNotepadIndex() const override { return 0; }
    LarkNotepad *hostOpenNotepad(int index) override
    {
        return index >= 0 && index < notepads.size() ? &notepads[index] : nullptr;
    }
    bool hostSaveNotepads() override { return true; }
};

struct Shown
{
    std::unique_ptr<BenchWindow> window;
    LarkViewPanel *panel = nullptr;
};

Shown showNotebook()
{
    Shown s;
    s.window = std::make_unique<BenchWindow>();
    s.window->resize(1400, 840);
    s.panel = new LarkViewPanel(&benchsupport::syntheticDocument(), s.window.get());
    s.panel->resize(1400, 840);
    LarkViewPanel::applyNotepadColumns(s.panel->mainView(), s.window->notepads.first());
    s.panel->setShowAllWithoutFolder(true);
    s.panel->setViewFolders({});
    s.window->show();
    QCoreApplication::processEvents();
    return s;
}


// The first item row from a row on.
LarkGid itemAtOrAfter(const LarkOutlineView *view, int row)
{
    for (; row >= 0 && row < view->rowCount(); ++row)
        if (!isSentinelRowId(view->rowId(row)) && view->model()->item(view->rowId(row)))
            return view->rowId(row);
    return 0;
}

// A click's worth of selection in the Notebook: the editor moves to the item
// and the status hint follows, with the repaint that makes.
void BM_SelectionChangeWithStatusHint(benchmark::State &state)
{
    Shown s = showNotebook();
    LarkOutlineView *view = s.panel->mainView();
    const LarkGid a = itemAtOrAfter(view, 4);
    const LarkGid b = itemAtOrAfter(view, 9);
    int hints = 0;
    QObject::connect(s.panel, &LarkViewPanel::statusHintChanged, [&hints] { ++hints; });
    std::vector<double> ms;
    int k = 0;
    for (auto _ : state) {
        const auto start = Clock::now();
        view->setCurrentItem(k++ % 2 ? a : b);
        QCoreApplication::processEvents();
        ms.push_back(msSince(start));
    }
    state.counters["hints"] = hints;
    state.counters["rows"] = view->rowCount();
    reportMedian(state, ms);
}
BENCHMARK(BM_SelectionChangeWithStatusHint)->Unit(benchmark::kMillisecond)->Iterations(40);

// The hint without a current item: "%1 items" over 100,000 rows, the first
// time after a row build and then from the kept count.
void BM_StatusHintWithoutCurrentItem(benchmark::State &state)
{
    Shown s = showNotebook();
    LarkOutlineView *view = s.panel->mainView();
    view->setCurrentItem(0);
    view->refresh();
    auto start = Clock::now();
    s.panel->updateStatusHint();
    state.counters["first_after_build_ms"] = msSince(start);
    std::vector<double> ms;
    for (auto _ : state) {
        start = Clock::now();
        s.panel->updateStatusHint();
        ms.push_back(msSince(start));
    }
    state.counters["rows"] = view->rowCount();
    reportMedian(state, ms);
}
BENCHMARK(BM_StatusHintWithoutCurrentItem)->Unit(benchmark::kMillisecond)->Iterations(40);

// View > Add View to Window with the second Notebook: its panel is made, its
// rows built and the window painted once.
void BM_OpenRightNotepadToFirstFrame(benchmark::State &state)
{
    Shown s = showNotebook();
    QImage frame(s.window->size(), QImage::Format_ARGB32_Premultiplied);
    paintFrame(*s.window, frame);
    std::vector<double> ms, openMs, eventsMs;
    int rows = 0;
    for (auto _ : state) {
        const auto start = Clock::now();
        s.panel->addRightNotepadPanel(1);
        const double opened = msSince(start);
        QCoreApplication::processEvents();
        const double settled = msSince(start);
        paintFrame(*s.window, frame);
        ms.push_back(msSince(start));
        openMs.push_back(opened);
        eventsMs.push_back(settled - opened);
        if (s.panel->rightNotepadViews().isEmpty()) {
            state.SkipWithError("no panel opened on the right");
            break;
        }
        rows = s.panel->rightNotepadViews().first()->rowCount();
        if (ms.size() == 1)
            state.counters["first_ms"] = ms.front();
        s.panel->closeLastRightNotepadPanel();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::processEvents();
    }
    state.counters["rows"] = rows;
    // Making the panel with its rows, then the layout events, then the paint.
    std::sort(openMs.begin(), openMs.end());
    std::sort(eventsMs.begin(), eventsMs.end());
    if (!openMs.empty()) {
        state.counters["open_median_ms"] = openMs.at(openMs.size() / 2);
        state.counters["events_median_ms"] = eventsMs.at(eventsMs.size() / 2);
    }
    reportMedian(state, ms);
}
BENCHMARK(BM_OpenRightNotepadToFirstFrame)->Unit(benchmark::kMillisecond)->Iterations(7);

} // namespace

int main(int argc, char **argv)
{
    return benchsupport::runWidgetBenchmarks(argc, argv);
}
