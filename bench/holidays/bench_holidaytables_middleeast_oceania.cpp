// Cost of the Middle East and Oceania tables at start-up (registering their 28 countries
// and 362 rules on a new engine) and of the year tables of each of their countries in
// turn, as the calendars and the holiday preview ask for them.
#include "holidays/holidayengine.h"
#include "yeartables.h"

#include <benchmark/benchmark.h>

namespace {

void BM_RegisterMiddleEastOceania(benchmark::State &state)
{
    for (auto _ : state) {
        HolidayEngine engine;
        engine.addMiddleEastHolidays();
        engine.addOceaniaHolidays();
        benchmark::DoNotOptimize(engine.rules().size());
    }
}
BENCHMARK(BM_RegisterMiddleEastOceania)->Unit(benchmark::kMicrosecond);

// Every country of both regions in turn, each for the years 2020 to 2050 (Arg 31) or
// for one year (Arg 1), all holiday types enabled.
void BM_YearTablesOfEachCountry(benchmark::State &state)
{
    HolidayEngine engine;
    engine.addMiddleEastHolidays();
    engine.addOceaniaHolidays();
    engine.setEnabledTypes({});
    fillYearTablesOfEachCountry(state, engine);
}
BENCHMARK(BM_YearTablesOfEachCountry)->Arg(1)->Arg(31)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
