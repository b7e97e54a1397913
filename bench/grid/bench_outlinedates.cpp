// A day view of the Appointments folder and a tickler view of three tickler
// folders over the synthetic calendar document (100,000 items, 30,000 dated in
// the tickler folders, 2,000 recurring, 5,000 appointments): rebuilding the
// rows for another date, each to its repainted frame. Run by hand:
//   build/bench/grid/bench_outlinedates

#include "calendarbenchdocument.h"

#include "views/grid/larkoutlineview.h"

#include <QImage>

#include <memory>

namespace {

using benchsupport::Clock;
using benchsupport::msSince;
using benchsupport::reportMedian;

std::unique_ptr<LarkOutlineView> datedView(LarkOutlineMode mode)
{
    LarkDocument &doc = benchsupport::calendarPanelDocument();
    auto view = std::make_unique<LarkOutlineView>();
    view->resize(600, 700);
    view->setModel(&doc.model());
    view->setOutlineMode(mode);
    if (mode == OutlineDay) {
        view->setViewFolders({benchsupport::kBenchAppointmentsFolder});
        view->setSlotMinutes(30);
    } else {
        view->setViewFolders(doc.model().ticklerFolderGids());
    }
    view->setViewDate(QDate(2025, 3, 12));
    view->refresh();
    view->show();
    QCoreApplication::processEvents();
    return view;
}

void rebuildForDates(benchmark::State &state, LarkOutlineMode mode)
{
    auto view = datedView(mode);
    QImage frame(600, 700, QImage::Format_ARGB32_Premultiplied);
    std::vector<double> ms;
    int k = 0;
    for (auto _ : state) {
        const QDate next = QDate(2025, 3, 12).addDays(++k % 40);
        const auto start = Clock::now();
        view->setViewDate(next);
        view->refresh();
        frame.fill(Qt::white);
        view->render(&frame);
        ms.push_back(msSince(start));
    }
    reportMedian(state, ms);
    state.counters["rows"] = double(view->rowCount());
}

void BM_DayViewOtherDate(benchmark::State &state)
{
    rebuildForDates(state, OutlineDay);
}
BENCHMARK(BM_DayViewOtherDate)->Unit(benchmark::kMillisecond)->Iterations(30);

void BM_TicklerViewOtherDate(benchmark::State &state)
{
    rebuildForDates(state, OutlineTickler);
}
BENCHMARK(BM_TicklerViewOtherDate)->Unit(benchmark::kMillisecond)->Iterations(30);

} // namespace

int main(int argc, char **argv)
{
    return benchsupport::runWidgetBenchmarks(argc, argv);
}
