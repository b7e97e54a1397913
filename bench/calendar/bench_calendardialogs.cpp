// Opening the calendar's dialogs on the synthetic calendar document (100,000
// items, 20,000 date values in 12 date folders): each dialog built, shown and
// its first events processed, then closed. The tickler dialog reads the date
// folders of the model, the related-dates list reads the item's rows from the
// file; both should stay far below the 100 ms a user would notice. Run by hand:
//   build/bench/calendar/bench_calendardialogs
// LARK_BENCH_CALENDAR_DOCUMENT may name a document written earlier.

#include "benchsupport.h"
#include "syntheticdocument.h"

#include "storage/larkdocument.h"
#include "views/calendar/dialogaddappt.h"
#include "views/calendar/dialogaddmulti.h"
#include "views/calendar/dialogaddrelateddate.h"
#include "views/calendar/dialogaddtickler.h"
#include "views/calendar/dialogrecurrence.h"
#include "views/calendar/dialogshowrelateddates.h"

#include <QApplication>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <memory>

namespace {

LarkDocument &document()
{
    return benchsupport::syntheticCalendarDocument();
}

template<typename Make>
void openAndClose(benchmark::State &state, Make make)
{
    for (auto _ : state) {
        auto dialog = make();
        dialog->show();
        QApplication::processEvents();
        dialog->close();
    }
}

const QDate kDate(2025, 6, 11);

void BM_OpenAddAppointment(benchmark::State &state)
{
    openAndClose(state, [] { return std::make_unique<DialogAddAppt>(kDate, 1, 65, 8, 60); });
}
BENCHMARK(BM_OpenAddAppointment)->Unit(benchmark::kMillisecond);

void BM_OpenRecurrence(benchmark::State &state)
{
    FolderValueDetails weekly;
    weekly.recurring_type = FolderValueDetails::Weekly;
    weekly.recurring_pattern = 5;
    openAndClose(state, [&weekly] { return std::make_unique<DialogRecurrence>(kDate, weekly); });
}
BENCHMARK(BM_OpenRecurrence)->Unit(benchmark::kMillisecond);

void BM_OpenAddMultiDay(benchmark::State &state)
{
    openAndClose(state, [] { return std::make_unique<DialogAddMulti>(kDate); });
}
BENCHMARK(BM_OpenAddMultiDay)->Unit(benchmark::kMillisecond);

void BM_OpenAddTickler(benchmark::State &state)
{
    const LarkModel &model = document().model();
    openAndClose(state, [&model] { return std::make_unique<DialogAddTickler>(kDate, model); });
}
BENCHMARK(BM_OpenAddTickler)->Unit(benchmark::kMillisecond);

void BM_OpenRelatedDates(benchmark::State &state)
{
    LarkDocument &doc = document();
    const LarkGid item = doc.model().firstItemGid;
    openAndClose(state, [&doc, item] {
        return std::make_unique<DialogShowRelatedDates>(&doc, item, QStringLiteral("First item"));
    });
}
BENCHMARK(BM_OpenRelatedDates)->Unit(benchmark::kMillisecond);

void BM_OpenAddRelatedDate(benchmark::State &state)
{
    openAndClose(state, [] { return std::make_unique<DialogAddRelatedDate>(QStringLiteral("First item")); });
}
BENCHMARK(BM_OpenAddRelatedDate)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    return benchsupport::runWidgetBenchmarks(argc, argv);
}
