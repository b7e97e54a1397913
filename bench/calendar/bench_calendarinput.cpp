// What the calendar does while the user points and types, over the synthetic
// calendar document: a press on an entry line of the Month view at 1280 x 800
// (searching the lines the last paint recorded; the press selects the entry
// and the day), a hover there, and reading a typed date line. Run by hand:
//   build/bench/calendar/bench_calendarinput
// LARK_BENCH_CALENDAR_DOCUMENT may name a document written earlier.

#include "benchsupport.h"
#include "syntheticdocument.h"

#include "items/values/naturaldate.h"
#include "storage/larkdocument.h"
#include "views/calendar/larkcalendarview.h"

#include <QApplication>
#include <QImage>
#include <QMouseEvent>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>

namespace {

LarkDocument &document()
{
    return benchsupport::syntheticCalendarDocument();
}

void sendMouse(QWidget &w, QEvent::Type type, QPoint at, Qt::MouseButton button, Qt::MouseButtons held)
{
    QMouseEvent e(type, QPointF(at), w.mapToGlobal(QPointF(at)), button, held, Qt::NoModifier);
    QApplication::sendEvent(&w, &e);
}

// A Month view painted once, as the screen shows it; the press and hover work
// on what that paint recorded. With the sidebar of the argument (the default
// is the day busy bar, which a change of day recomputes).
struct MonthView
{
    LarkCalendarView view;
    QImage image{1280, 800, QImage::Format_ARGB32_Premultiplied};
    QList<QPoint> lines; // one point on each of two entry lines of different days

    explicit MonthView(int sidebar)
    {
        view.resize(1280, 800);
        view.setDocument(&document());
        view.setSidebarMode(sidebar);
        view.setViewMode(CalendarMonth);
        view.setCurrentDate(QDate(2025, 3, 12));
        view.render(&image);
        const QList<CalendarHitArea> &areas = view.hitAreas();
        for (const CalendarHitArea &a : areas) {
            if (lines.isEmpty()) {
                lines.append(a.rect.center());
            } else if (a.date != areas.first().date) {
                lines.append(a.rect.center());
                break;
            }
        }
    }
};

void BM_MonthPressOnEntry(benchmark::State &state)
{
    MonthView m(int(state.range(0)));
    if (m.lines.size() < 2) {
        state.SkipWithError("the month shows no entries on two days");
        return;
    }
    int k = 0;
    for (auto _ : state) {
        // Alternate between two days, so that each press changes the date.
        const QPoint at = m.lines.at(k++ % 2);
        sendMouse(m.view, QEvent::MouseButtonPress, at, Qt::LeftButton, Qt::LeftButton);
        sendMouse(m.view, QEvent::MouseButtonRelease, at, Qt::LeftButton, Qt::NoButton);
    }
    state.counters["hit_areas"] = double(m.view.hitAreas().size());
}
BENCHMARK(BM_MonthPressOnEntry)
    ->Arg(LarkCalendarView::NoSidebar)
    ->Arg(LarkCalendarView::DayBusyBar)
    ->Unit(benchmark::kMicrosecond);

void BM_MonthHover(benchmark::State &state)
{
    MonthView m(LarkCalendarView::DayBusyBar);
    int k = 0;
    for (auto _ : state) {
        const QPoint at(20 + (k * 37) % 1200, 80 + (k * 53) % 700);
        ++k;
        sendMouse(m.view, QEvent::MouseMove, at, Qt::NoButton, Qt::NoButton);
        benchmark::DoNotOptimize(m.view.dateAt(at));
    }
}
BENCHMARK(BM_MonthHover)->Unit(benchmark::kMicrosecond);

// Lines as people type them, each read from scratch: the patterns are built
// once, before the timing starts.
void BM_NaturalDateParse(benchmark::State &state)
{
    const QStringList lines = {
        QStringLiteral("Meeting with Bob next tuesday at 2pm"),
        QStringLiteral("tomorrow at 3pm"),
        QStringLiteral("Dentist 12/25 at 9:30am"),
        QStringLiteral("dec 3rd dinner"),
        QStringLiteral("call the garage about the winter tyres in 2 weeks"),
        QStringLiteral("a line that names no date at all, only words and more words"),
    };
    const QDate reference(2026, 3, 4);
    NaturalDateParser::parse(lines.first(), reference);
    qsizetype k = 0;
    for (auto _ : state)
        benchmark::DoNotOptimize(NaturalDateParser::parse(lines.at(k++ % lines.size()), reference).hour);
}
BENCHMARK(BM_NaturalDateParse)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char **argv)
{
    return benchsupport::runWidgetBenchmarks(argc, argv);
}
