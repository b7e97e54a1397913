// Calendar > Navigate by day, month and year, and a sidebar choice, on the
// calendar of a view panel over the synthetic calendar document (5,000
// appointments, 30,000 tickler items): from the step to the repainted
// calendar with its day and tickler views. Run by hand:
//   build/bench/calendar/bench_calendarnav

#include "calendarbenchdocument.h"

#include "views/calendar/larkcalendarview.h"
#include "views/grid/larkoutlineview.h"
#include "views/panel/larkviewpanel.h"

#include <QApplication>
#include <QImage>

#include <memory>

namespace {

using benchsupport::Clock;
using benchsupport::msSince;
using benchsupport::reportMedian;

std::unique_ptr<LarkViewPanel> shownCalendar()
{
    auto panel = std::make_unique<LarkViewPanel>(&benchsupport::calendarPanelDocument());
    panel->resize(1280, 800);
    panel->setPanelMode(PanelCalendar);
    panel->calendarView()->setCurrentDate(QDate(2025, 3, 12));
    panel->show();
    QCoreApplication::processEvents();
    return panel;
}

// What the F5 to F10 commands ask of the calendar: the stepped date, shown.
void BM_NavigateStep(benchmark::State &state)
{
    auto panel = shownCalendar();
    LarkCalendarView *calendar = panel->calendarView();
    QImage frame(1280, 800, QImage::Format_ARGB32_Premultiplied);
    const int kind = int(state.range(0));
    std::vector<double> ms;
    int k = 0;
    for (auto _ : state) {
        const int sign = (k++ % 2) ? -1 : 1;
        const QDate from = calendar->currentDate();
        const auto start = Clock::now();
        const QDate to = kind == 0 ? from.addDays(sign) : kind == 1 ? from.addMonths(sign) : from.addYears(sign);
        calendar->setCurrentDate(to);
        QCoreApplication::processEvents();
        frame.fill(Qt::white);
        panel->render(&frame);
        ms.push_back(msSince(start));
    }
    state.SetLabel(kind == 0 ? "day" : kind == 1 ? "month" : "year");
    reportMedian(state, ms);
}
BENCHMARK(BM_NavigateStep)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond)->Iterations(30);

void BM_SidebarChoice(benchmark::State &state)
{
    auto panel = shownCalendar();
    LarkCalendarView *calendar = panel->calendarView();
    QImage frame(1280, 800, QImage::Format_ARGB32_Premultiplied);
    std::vector<double> ms;
    int k = 0;
    for (auto _ : state) {
        const int mode = k++ % 5;
        const auto start = Clock::now();
        calendar->setSidebarMode(mode);
        QCoreApplication::processEvents();
        frame.fill(Qt::white);
        panel->render(&frame);
        ms.push_back(msSince(start));
    }
    reportMedian(state, ms);
}
BENCHMARK(BM_SidebarChoice)->Unit(benchmark::kMillisecond)->Iterations(30);

} // namespace

int main(int argc, char **argv)
{
    return benchsupport::runWidgetBenchmarks(argc, argv);
}
