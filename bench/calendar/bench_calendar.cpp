// The calendar over the synthetic calendar document (100,000 items, 20,000
// date values in 12 date folders, 2,000 recurring, 500 spanning days): the
// entries of the 42 days of a month grid and of a 7-day week, a repeat with the
// model unchanged (served from the kept results), and whole Month and Year
// paints at 1280 x 800, each after an edit of one dated item, so that the
// paint computes its entries afresh; and reading every date
// value once, the cost of the first paint after opening. Then the Week
// picture, the header band alone, and a recompute of the day and month busy
// bars from the calendar's index of dated values, and one after an edit of a
// dated item. Run by hand:
//   build/bench/calendar/bench_calendar
// LARK_BENCH_CALENDAR_DOCUMENT may name a document written earlier.

#include "benchsupport.h"
#include "syntheticdocument.h"

#include "holidays/holidayengine.h"
#include "model/calendarentries.h"
#include "storage/larkdocument.h"
#include "storage/larkdocumentaccess.h"
#include "views/calendar/larkcalendarview.h"

#include <QApplication>
#include <QImage>
#include <QPainter>

#include <algorithm>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>

namespace {

LarkDocument &document()
{
    return benchsupport::syntheticCalendarDocument();
}

HolidayEngine &holidays()
{
    static HolidayEngine *engine = [] {
        auto *e = new HolidayEngine;
        e->loadBuiltInHolidays();
        e->setCountry(QStringLiteral("US"));
        return e;
    }();
    return *engine;
}

// Consecutive ranges through 2025, so no run is served by what a previous
// one computed; the document's date values are read once, as the calendar
// keeps them between edits.
void BM_EntriesInRange(benchmark::State &state)
{
    CalendarValueIndex index;
    index.rebuild(document().model());
    const int days = int(state.range(0));
    QDate from(2025, 1, 1);
    qsizetype entries = 0;
    for (auto _ : state) {
        const QList<CalendarEntry> list = index.entriesInRange(from, from.addDays(days - 1));
        entries = list.size();
        benchmark::DoNotOptimize(entries);
        from = from.addDays(days);
        if (from.year() > 2025)
            from = QDate(2025, 1, 1);
    }
    state.counters["entries"] = double(entries);
}
BENCHMARK(BM_EntriesInRange)->Arg(42)->Arg(7)->Unit(benchmark::kMillisecond);

// Reading every date value of the document: what the first paint after
// opening, or after an edit that moved the outline, pays once.
void BM_ReadDateValues(benchmark::State &state)
{
    CalendarValueIndex index;
    const LarkModel &model = document().model(); // opened before the timing
    for (auto _ : state) {
        index.rebuild(model);
        benchmark::DoNotOptimize(index.valueCount());
    }
    state.counters["values"] = double(index.valueCount());
}
BENCHMARK(BM_ReadDateValues)->Unit(benchmark::kMillisecond);

void BM_EntriesRepeat(benchmark::State &state)
{
    LarkCalendarView view;
    view.setDocument(&document());
    const QDate from(2025, 3, 1);
    view.entriesInRange(from, from.addDays(41));
    for (auto _ : state)
        benchmark::DoNotOptimize(view.entriesInRange(from, from.addDays(41)).size());
}
BENCHMARK(BM_EntriesRepeat)->Unit(benchmark::kMicrosecond);

// Gives a dated item of the generated document a new text, through the
// document so that the edit is recorded as typing records it.
void editDatedItem(LarkDocument &doc, int n)
{
    const LarkGid item = 1000;
    LarkDocumentAccess::runUndoableEdit(doc, [&] {
        LarkDocumentAccess::model(doc).mutableItem(item)->text = QStringLiteral("Edited %1").arg(n);
        return true;
    });
}

void paintBench(benchmark::State &state, int mode)
{
    LarkCalendarView view;
    view.resize(1280, 800);
    view.holidayEngine = &holidays();
    view.setDocument(&document());
    view.setViewMode(mode);
    view.setCurrentDate(QDate(2025, 3, 12));
    QImage image(view.size(), QImage::Format_ARGB32_Premultiplied);
    view.render(&image); // the holiday tables of the year are built once
    // An edit of one dated item's text between paints, as typing makes them.
    LarkDocument &doc = document();
    int n = 0;
    for (auto _ : state) {
        state.PauseTiming();
        editDatedItem(doc, ++n);
        emit doc.dataChanged();
        state.ResumeTiming();
        view.render(&image);
    }
    state.counters["hit_areas"] = double(view.hitAreas().size());
}

void BM_MonthPaint(benchmark::State &state) { paintBench(state, CalendarMonth); }
BENCHMARK(BM_MonthPaint)->Unit(benchmark::kMillisecond);

void BM_YearPaint(benchmark::State &state) { paintBench(state, CalendarYear); }
BENCHMARK(BM_YearPaint)->Unit(benchmark::kMillisecond);

void BM_WeekPaint(benchmark::State &state) { paintBench(state, CalendarWeek); }
BENCHMARK(BM_WeekPaint)->Unit(benchmark::kMillisecond);

// The header band alone, as every paint of every mode draws it first.
void BM_HeaderBandPaint(benchmark::State &state)
{
    LarkCalendarView view;
    view.resize(1280, 800);
    view.holidayEngine = &holidays();
    view.showZodiac = view.showChineseZodiac = view.showJapaneseCalendar = view.showIslamicCalendar = true;
    view.setDocument(&document());
    view.setCurrentDate(QDate(2025, 7, 4));
    QImage image(1280, 48, QImage::Format_ARGB32_Premultiplied);
    QPainter p(&image);
    view.paintHeaderBand(p, QRect(0, 0, 1280, 48));
    for (auto _ : state)
        view.paintHeaderBand(p, QRect(0, 0, 1280, 48));
}
BENCHMARK(BM_HeaderBandPaint)->Unit(benchmark::kMicrosecond);

// One recompute of the busy counts, as a date change or an edit makes it,
// over the whole document: Day (2) and Month (4) busy bars.
void BM_BusyBarRecompute(benchmark::State &state)
{
    LarkCalendarView view;
    view.setDocument(&document());
    view.setSidebarMode(int(state.range(0)));
    view.setCurrentDate(QDate(2025, 3, 3)); // a day the generated document dates
    for (auto _ : state)
        view.recomputeBusyBarData();
    state.counters["busiest"] = double(state.range(0) == LarkCalendarView::DayBusyBar
                                           ? *std::max_element(view.dayBusyByHour().begin(), view.dayBusyByHour().end())
                                           : *std::max_element(view.monthBusyByDay().begin(), view.monthBusyByDay().end()));
}
BENCHMARK(BM_BusyBarRecompute)->Arg(LarkCalendarView::DayBusyBar)->Arg(LarkCalendarView::MonthBusyBar)->Unit(benchmark::kMillisecond);

// What an edit of one dated item costs a calendar with a busy bar: the
// document reports it, the calendar takes the change into its index of dated
// values and counts the bar again (the first count, which reads every value,
// is made before the timing).
void BM_BusyBarAfterEdit(benchmark::State &state)
{
    LarkDocument &doc = document();
    LarkCalendarView view;
    view.setSidebarMode(int(state.range(0)));
    view.setCurrentDate(QDate(2025, 3, 3));
    view.setDocument(&doc);
    int n = 0;
    for (auto _ : state) {
        state.PauseTiming();
        editDatedItem(doc, ++n);
        state.ResumeTiming();
        emit doc.dataChanged();
    }
}
BENCHMARK(BM_BusyBarAfterEdit)->Arg(LarkCalendarView::DayBusyBar)->Arg(LarkCalendarView::MonthBusyBar)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    return benchsupport::runWidgetBenchmarks(argc, argv);
}
