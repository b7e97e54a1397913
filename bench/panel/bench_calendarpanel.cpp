// The calendar of a view panel over the synthetic calendar document (100,000
// items) with 5,000 appointments and 30,000 items dated in three tickler
// folders, 2,000 of them recurring: a change of the calendar's date up to the
// repainted day and tickler views, and a click on a free slot of the day grid
// up to the editor open on the new appointment; an appointment series dropped
// on another day of the Month view up to the repainted month; an item added on
// the day shown up to the repainted Day view. Run by hand:
//   build/bench/panel/bench_calendarpanel
// LARK_BENCH_CALENDAR_DOCUMENT may name a document written earlier.

#include "calendarbenchdocument.h"

#include "storage/datevalue.h"
#include "storage/larkedit.h"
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
using benchsupport::kBenchAppointmentsFolder;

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

// The first appointment of the shown month, made a weekly series (Tuesday
// and Thursday) once, in the file too.
LarkGid weeklySeries(LarkDocument &doc, const QDate &month)
{
    for (auto it = doc.model().items.cbegin(); it != doc.model().items.cend(); ++it) {
        const QString value = it.value().folderValues.value(kBenchAppointmentsFolder).toString();
        if (!value.startsWith(month.toString(QStringLiteral("yyyy-MM-"))))
            continue;
        FolderValueDetails details = doc.model().folderValueDetails(it.key(), kBenchAppointmentsFolder);
        details.recurring_type = FolderValueDetails::Weekly;
        details.recurring_pattern = 2 | 8;
        LarkEdit edit(doc, LarkEdit::KeepsUndo);
        if (!edit.setFolderValue(it.key(), kBenchAppointmentsFolder, value, details) || !edit.commit())
            return 0;
        return it.key();
    }
    return 0;
}

// A drop of one occurrence of a series on the next day (and back, by turns)
// in the Month view, up to the repainted month.
void BM_SeriesDropToRepaint(benchmark::State &state)
{
    auto panel = shownCalendar();
    LarkCalendarView *calendar = panel->calendarView();
    calendar->setViewMode(CalendarMonth);
    QImage frame(1280, 800, QImage::Format_ARGB32_Premultiplied);
    paint(calendar, frame);
    const LarkGid series = weeklySeries(document(), QDate(2025, 3, 1));
    if (series == 0) {
        state.SkipWithError("no appointment to move");
        return;
    }
    const QDate day(2025, 3, 12);
    std::vector<double> ms;
    int k = 0;
    for (auto _ : state) {
        const bool forth = k++ % 2 == 0;
        const QDate from = forth ? day : day.addDays(1);
        const QDate to = forth ? day.addDays(1) : day;
        const auto start = Clock::now();
        emit calendar->itemsDroppedOnDate({series}, to, QTime(), from);
        QCoreApplication::processEvents();
        paint(calendar, frame);
        ms.push_back(msSince(start));
    }
    reportMedian(state, ms);
}
BENCHMARK(BM_SeriesDropToRepaint)->Unit(benchmark::kMillisecond)->Iterations(30);

// An appointment added on the day shown, as the Calendar menu's commands add
// it, up to the repainted Day view that lists it.
void BM_AddedAppointmentToDayView(benchmark::State &state)
{
    auto panel = shownCalendar();
    LarkCalendarView *calendar = panel->calendarView();
    LarkOutlineView *day = calendar->appointmentView();
    LarkDocument &doc = document();
    QImage frame(1280, 800, QImage::Format_ARGB32_Premultiplied);
    paint(day, frame);
    std::vector<double> ms;
    int k = 0;
    for (auto _ : state) {
        DateValue value;
        const int minute = 6 * 60 + (k++ % 24) * 30;
        value.text = QStringLiteral("2025-03-12 %1:%2-%3:%2")
                         .arg(minute / 60, 2, 10, QLatin1Char('0'))
                         .arg(minute % 60, 2, 10, QLatin1Char('0'))
                         .arg(minute / 60 + 1, 2, 10, QLatin1Char('0'));
        value.details.start_time = minute / 5 + 1;
        value.details.end_time = minute / 5 + 13;
        value.hasDetails = true;
        const auto start = Clock::now();
        const LarkGid gid = doc.createDatedItem(QStringLiteral("Added"), kBenchAppointmentsFolder, value);
        QCoreApplication::processEvents();
        paint(day, frame);
        ms.push_back(msSince(start));
        if (gid == 0 || day->rowOf(gid) < 0) {
            state.SkipWithError("the added appointment is not in the Day view");
            break;
        }
        state.PauseTiming();
        doc.performUndo(); // the next add finds the same document
        QCoreApplication::processEvents();
        state.ResumeTiming();
    }
    reportMedian(state, ms);
}
BENCHMARK(BM_AddedAppointmentToDayView)->Unit(benchmark::kMillisecond)->Iterations(20);

} // namespace

int main(int argc, char **argv)
{
    return benchsupport::runWidgetBenchmarks(argc, argv);
}
