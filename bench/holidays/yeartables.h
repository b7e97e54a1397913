#pragma once

#include "holidays/holidayengine.h"

#include <benchmark/benchmark.h>

// Fills the year tables of every country of the engine in turn, for the years 2020 to
// 2019 + state.range(0), with the types already enabled.
inline void fillYearTablesOfEachCountry(benchmark::State &state, HolidayEngine &engine)
{
    const QStringList codes = engine.countryCodes();
    const int years = int(state.range(0));
    for (auto _ : state) {
        for (const QString &code : codes) {
            engine.setCountry(code);
            for (int year = 2020; year < 2020 + years; ++year)
                benchmark::DoNotOptimize(engine.holidaysOfYear(year).size());
        }
    }
    state.counters["countries"] = double(codes.size());
}
