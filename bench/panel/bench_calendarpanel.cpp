// The calendar of a view panel over the synthetic calendar document (100,000
// items) with 5,000 appointments and 30,000 items dated in three tickler
// folders, 2,000 of them recurring: a change of the calendar's date up to the
// repainted day and tickler views, and a click on a free slot of the day grid
// up to the editor open on the new appointment. Run by hand:
//   build/bench/panel/bench_calendarpanel
// LARK_BENCH_CALENDAR_DOCUMENT may name a document written earlier.

#include "calendarbenchdocument.h"

#include "views/calendar/larkcalendarview.h"
#include "views/editor/larkcelleditor.h"
#include "views/grid/larkoutlineview.h"
#include "views/panel/larkviewpanel.h"

#include <QApplication>
#include <QImage>

#include <memory>

namespace {

using benchsupport::Clock;
using benchsupport::msSince;
using benchsupport::reportMedian;

LarkDocument &document()
{
    return benchsupport::calendarPanelDocument();
}

// The panel in calendar mode, the size of a window, painted once.
std::unique_ptr<LarkViewPanel> shownCalendar()
{
    auto panel = std::make_unique<LarkViewPanel>(&document());
    panel->resize(1280, 800);
    panel->setPanelMode(PanelCalendar);
    panel->calendarView()->setCurrentDate(QDate(2025, 3, 12));
    panel->show();
    QCoreApplication::processEvents();
    return panel;
}

void paint(QWidget *w, QImage &frame)
{
    if (!w)
        return;
    frame.fill(Qt::white);
    w->render(&frame);
}

void BM_CalendarDateSwitch(benchmark::State &state)
{
    auto panel = shownCalendar();
    LarkCalendarView *calendar = panel->calendarView();
    QImage frame(1280, 800, QImage::Format_ARGB32_Premultiplied);
    std::vector<double> ms;
    int k = 0;
    for (auto _ : state) {
        const QDate next = QDate(2025, 3, 12).addDays(++k % 40);
        const auto start = Clock::now();
        calendar->setCurrentDate(next);
        QCoreApplication::processEvents();
        paint(calendar->appointmentView(), frame);
        paint(calendar->ticklerView(), frame);
        ms.push_back(msSince(start));
    }
    reportMedian(state, ms);
}
BENCHMARK(BM_CalendarDateSwitch)->Unit(benchmark::kMillisecond)->Iterations(30);

void BM_FreeSlotToEditor(benchmark::State &state)
{
    auto panel = shownCalendar();
    LarkOutlineView *day = panel->calendarView()->appointmentView();
    LarkCellEditor *editor = panel->cellEditor();
    LarkDocument &doc = document();
    std::vector<double> ms;
    int k = 0;
    for (auto _ : state) {
        const int minute = 6 * 60 + (k++ % 24) * 30;
        const auto start = Clock::now();
        emit day->requestInsertAtTimeSlot(minute);
        const bool opened = editor->isEditing();
        QCoreApplication::processEvents();
        ms.push_back(msSince(start));
        if (!opened) {
            state.SkipWithError("no editor opened on the new appointment");
            break;
        }
        state.PauseTiming();
        editor->cancelEdit();
        doc.performUndo(); // the next click finds the same document
        QCoreApplication::processEvents();
        state.ResumeTiming();
    }
    reportMedian(state, ms);
}
BENCHMARK(BM_FreeSlotToEditor)->Unit(benchmark::kMillisecond)->Iterations(20);

} // namespace

int main(int argc, char **argv)
{
    return benchsupport::runWidgetBenchmarks(argc, argv);
}
