// Cost of filling a new engine from the Europe, Americas, Asia and Africa tables, as the
// main window does at start-up: time per fill and the heap the filled engine holds.

#include "holidays/holidayengine.h"

#include <benchmark/benchmark.h>

#include <malloc.h>

#include <memory>

namespace {

void fillFourRegions(HolidayEngine &engine)
{
    engine.addEuropeHolidays();
    engine.addAmericasHolidays();
    engine.addAsiaHolidays();
    engine.addAfricaHolidays();
}

std::size_t heapInUse()
{
    return mallinfo2().uordblks;
}

void BM_RegisterFourRegionTables(benchmark::State &state)
{
    std::size_t heapGrowth = 0;
    std::size_t rules = 0;
    for (auto _ : state) {
        const std::size_t before = heapInUse();
        auto engine = std::make_unique<HolidayEngine>();
        fillFourRegions(*engine);
        heapGrowth = heapInUse() - before;
        rules = engine->rules().size();
        benchmark::DoNotOptimize(engine.get());
        state.PauseTiming();
        engine.reset();
        state.ResumeTiming();
    }
    state.counters["rules"] = double(rules);
    state.counters["heap_KiB"] = double(heapGrowth) / 1024.0;
}

} // namespace

BENCHMARK(BM_RegisterFourRegionTables)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
