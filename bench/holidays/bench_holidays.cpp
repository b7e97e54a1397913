// Speed of the holiday engine on a synthetic registry the size of the built-in tables
// (198 countries, 2,559 rules): building one year's table, the cached date queries the
// calendars ask for every painted day, the country list, loading a large holidays.csv,
// and the memory of one country's tables for 2020 to 2050.
#include "holidays/holidayengine.h"

#include <benchmark/benchmark.h>

#include <QFile>
#include <QTemporaryDir>

#include <malloc.h>

namespace {

QString countryCode(int i)
{
    return QString(QChar(u'A' + i / 26)) + QChar(u'A' + i % 26);
}

const QSet<QString> &mainWindowTypes()
{
    static const QSet<QString> types{"public",   "bank",     "observance", "custom",   "christian", "orthodox",
                                     "jewish",   "islamic",  "hindu",      "buddhist", "chinese",   "shinto",
                                     "sikh"};
    return types;
}

// Twelve civil rules per country in the shapes the tables use, then religious rules
// registered under US as the built-in tables do.
void fillSynthetic(HolidayEngine &engine)
{
    const char *const civil[] = {"01-01",       "05-01",      "12-25",           "12-26",
                                 "easter-2",    "easter+1",   "easter+50",       "1st-mon-09",
                                 "last-mon-05", "3rd-mon-01", "sat-20-to-26-06", "last-mon-before-05-25"};
    for (int c = 0; c < 198; ++c) {
        const QString code = countryCode(c);
        engine.addCountry(code, QStringLiteral("Country ") + code);
        for (int r = 0; r < 12; ++r)
            engine.addRule(code, QStringLiteral("Holiday %1").arg(r), r % 5 == 4 ? "observance" : "public",
                           QString::fromLatin1(civil[r]));
    }
    const char *const religious[][2] = {
        {"christian", "easter+39"},          {"christian", "easter+49"},     {"orthodox", "orthodox"},
        {"orthodox", "orthodox-2"},          {"jewish", "hebrew-01-tishrei"}, {"jewish", "hebrew-15-nisan"},
        {"jewish", "hebrew-25-kislev"},      {"islamic", "hijri-01-shawwal"}, {"islamic", "hijri-10-dhul-hijjah"},
        {"islamic", "hijri-12-rabi-al-awwal"}, {"chinese", "chinese-01-01"},  {"chinese", "chinese-08-15"},
        {"chinese", "chinese-12-30"},        {"hindu", "11-12"},             {"buddhist", "05-12"},
        {"sikh", "04-14"},
    };
    for (int i = 0; i < 2559 - 198 * 12; ++i) {
        const auto &row = religious[i % std::size(religious)];
        engine.addRule("US", QStringLiteral("Feast %1").arg(i), QString::fromLatin1(row[0]), QString::fromLatin1(row[1]));
    }
}

HolidayEngine &syntheticEngine()
{
    static HolidayEngine engine;
    static bool filled = false;
    if (!filled) {
        fillSynthetic(engine);
        engine.setCountry(countryCode(50));
        engine.setEnabledTypes(mainWindowTypes());
        filled = true;
    }
    return engine;
}

void BM_YearTable(benchmark::State &state)
{
    HolidayEngine &engine = syntheticEngine();
    const QString code = engine.country();
    for (auto _ : state) {
        engine.setCountry(code); // empties the cache
        benchmark::DoNotOptimize(engine.isPublicHoliday(QDate(2026, 5, 1)));
    }
}
BENCHMARK(BM_YearTable)->Unit(benchmark::kMicrosecond);

// A day query on a year whose table is built, walking the days of the year.
template <typename Query>
void cachedQuery(benchmark::State &state, Query query)
{
    HolidayEngine &engine = syntheticEngine();
    const QDate first(2026, 1, 1);
    query(engine, first);
    int day = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(query(engine, first.addDays(day)));
        day = (day + 1) % 365;
    }
}

void BM_CachedHolidaysOn(benchmark::State &state)
{
    cachedQuery(state, [](HolidayEngine &e, const QDate &d) { return e.holidaysOn(d); });
}
BENCHMARK(BM_CachedHolidaysOn);

void BM_CachedIsPublicHoliday(benchmark::State &state)
{
    cachedQuery(state, [](HolidayEngine &e, const QDate &d) { return e.isPublicHoliday(d); });
}
BENCHMARK(BM_CachedIsPublicHoliday);

void BM_CountryCodes(benchmark::State &state)
{
    HolidayEngine &engine = syntheticEngine();
    for (auto _ : state)
        benchmark::DoNotOptimize(engine.countryCodes());
}
BENCHMARK(BM_CountryCodes)->Unit(benchmark::kMicrosecond);

void BM_LoadHolidaysFile50k(benchmark::State &state)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("holidays.csv");
    {
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly)) {
            state.SkipWithError("cannot write the file");
            return;
        }
        file.write("country,name,type,rule\n");
        for (int i = 0; i < 50000; ++i)
            file.write(QStringLiteral("%1,Holiday number %2 (Fête),public,%3-%4\n")
                           .arg(countryCode(i % 198))
                           .arg(i)
                           .arg(i % 12 + 1, 2, 10, QLatin1Char('0'))
                           .arg(i % 28 + 1, 2, 10, QLatin1Char('0'))
                           .toUtf8());
    }
    HolidayEngine engine;
    for (auto _ : state)
        engine.loadHolidaysFile(path);
    state.counters["rules"] = double(engine.rules().size());
}
BENCHMARK(BM_LoadHolidaysFile50k)->Unit(benchmark::kMillisecond);

// Heap held by one country's year tables for 2020 to 2050, beyond the rules themselves.
void BM_TablesMemory2020To2050(benchmark::State &state)
{
    HolidayEngine &engine = syntheticEngine();
    double bytes = 0;
    for (auto _ : state) {
        engine.clearCache();
        const size_t before = mallinfo2().uordblks;
        for (int year = 2020; year <= 2050; ++year)
            engine.holidaysOfYear(year);
        bytes = double(mallinfo2().uordblks - before);
    }
    state.counters["bytes"] = bytes;
    int dates = 0;
    for (int year = 2020; year <= 2050; ++year)
        dates += int(engine.holidaysOfYear(year).size());
    state.counters["dates"] = dates;
}
BENCHMARK(BM_TablesMemory2020To2050)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
