// Tools > Move Items' Dates on 1,000 items of the 100,000-item synthetic
// document, across all its date folders, written as one edit. Run by hand:
//   build/bench/app/bench_movedates
// Target: under 100 ms.

#include "benchsupport.h"

#include "alarms/movedates.h"
#include "model/larkmodel.h"
#include "storage/larkdocument.h"

namespace {

using benchsupport::Clock;
using benchsupport::msSince;
using benchsupport::reportMedian;

void BM_MoveThousandItemsDates(benchmark::State &state)
{
    LarkDocument &doc = benchsupport::syntheticDocument();
    const QList<LarkGid> items = doc.model().itemsInOutlineOrder(false).mid(0, 1000);
    std::vector<double> ms;
    int moved = 0;
    for (auto _ : state) {
        const auto start = Clock::now();
        const MoveDatesResult result = moveItemsDates(doc, items, 1, false, QDate(2026, 5, 4));
        ms.push_back(msSince(start));
        moved = result.moved;
        if (result.failed)
            state.SkipWithError("the move was refused");
    }
    state.counters["dates"] = moved;
    reportMedian(state, ms);
}
BENCHMARK(BM_MoveThousandItemsDates)->Unit(benchmark::kMillisecond)->Iterations(10)->UseRealTime();

} // namespace

int main(int argc, char **argv)
{
    return benchsupport::runWidgetBenchmarks(argc, argv);
}
