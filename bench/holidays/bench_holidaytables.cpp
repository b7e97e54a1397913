// Cost of filling a new engine from the Europe, Americas, Asia and Africa tables, as the
// main window does at start-up: time per fill and the heap the filled engine holds.

#include "holidays/holidayengine.h"
#include "yeartables.h"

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
    const struct mallinfo2 info = mallinfo2();
    return info.uordblks + info.hblkhd; // hblkhd: the large blocks malloc maps by themselves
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

// The start-up case: the first fill of the process, on a heap that has never held the
// tables. Registered first so that it runs before the repeated fills.
void BM_FirstFillInFreshProcess(benchmark::State &state)
{
    for (auto _ : state) {
        const std::size_t before = heapInUse();
        HolidayEngine engine;
        fillFourRegions(engine);
        state.counters["heap_KiB"] = double(heapInUse() - before) / 1024.0;
        benchmark::DoNotOptimize(&engine);
    }
}

} // namespace

BENCHMARK(BM_FirstFillInFreshProcess)->Iterations(1)->Unit(benchmark::kMillisecond);

// The whole built-in set as the main window loads it at start-up: time and the heap the
// filled engine holds.
void BM_LoadBuiltInHolidays(benchmark::State &state)
{
    std::size_t heapGrowth = 0;
    for (auto _ : state) {
        const std::size_t before = heapInUse();
        auto engine = std::make_unique<HolidayEngine>();
        engine->loadBuiltInHolidays();
        heapGrowth = heapInUse() - before;
        benchmark::DoNotOptimize(engine.get());
        state.PauseTiming();
        engine.reset();
        state.ResumeTiming();
    }
    state.counters["heap_KiB"] = double(heapGrowth) / 1024.0;
}
BENCHMARK(BM_LoadBuiltInHolidays)->Unit(benchmark::kMillisecond);

// The year tables of every built-in country, with every holiday type the main window
// enables, for one year (Arg 1) or 2020 to 2050 (Arg 31).
void BM_YearTablesOfAllCountries(benchmark::State &state)
{
    HolidayEngine engine;
    engine.loadBuiltInHolidays();
    engine.setEnabledTypes({"public", "bank", "observance", "custom", "christian", "orthodox", "jewish", "islamic",
                            "hindu", "buddhist", "chinese", "shinto", "sikh"});
    fillYearTablesOfEachCountry(state, engine);
}
BENCHMARK(BM_YearTablesOfAllCountries)->Arg(1)->Arg(31)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RegisterFourRegionTables)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
