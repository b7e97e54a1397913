// The script engine's costs: building a document's state, the trust check,
// one rule evaluation, and what the watchdog costs a long loop.

#include "model/foldervaluedetails.h"
#include "model/larkfolder.h"
#include "model/larkmodel.h"
#include "model/larkrule.h"
#include "scripting/api/scriptapifamilies.h"
#include "scripting/luaruleengine.h"
#include "scripting/scriptstate.h"
#include "scripting/scripttrust.h"
#include "scripting/scriptwatchdog.h"

#include <benchmark/benchmark.h>
#include <lua.hpp>

#include <QCoreApplication>
#include <QDate>
#include <QFile>
#include <QTemporaryDir>

#include <chrono>
#include <cstdlib>
#include <cstring>

namespace {

// A model with one item holding a value in each of 50 folders, half of them
// numbers; the first is "Cost".
struct ValuesModel
{
    LarkModel model;
    LarkGid item = 0;
    LarkGid cost = 0;

    ValuesModel()
    {
        item = model.newItem(QStringLiteral("item"), 1);
        for (int i = 0; i < 50; ++i) {
            const bool number = i % 2 == 0;
            const LarkGid folder = model.createFolder(i == 0 ? QStringLiteral("Cost") : QStringLiteral("Folder %1").arg(i),
                                                      number ? LarkFolder::Number : LarkFolder::Text);
            if (i == 0)
                cost = folder;
            model.setFolderValue(item, folder, number ? QString::number(i * 1.5) : QStringLiteral("text %1").arg(i));
        }
    }
};

void BM_DocumentState(benchmark::State &state)
{
    installScriptApi();
    LuaRuleEngine engine;
    for (auto _ : state) {
        std::unique_ptr<ScriptState> built = ScriptState::create(&engine);
        benchmark::DoNotOptimize(built.get());
    }
}
BENCHMARK(BM_DocumentState)->Unit(benchmark::kMillisecond);

// Counting, digesting and looking up a file with 1,000 Lua rules.
void BM_TrustCheckThousandRules(benchmark::State &state)
{
    LarkModel model;
    for (int i = 0; i < 1000; ++i) {
        LarkRule rule;
        rule.folderGid = i < 900 ? LarkGid(10 + i % 40) : 0;
        rule.seq = i;
        rule.name = QStringLiteral("Rule %1").arg(i);
        rule.script = QStringLiteral("local total = GetValue('Cost') * %1\nSetValue('Total', total)\nLog(total)").arg(i);
        rule.triggerType = i % 6;
        rule.enabled = i % 3 != 0;
        (i < 900 ? model.folderRules : model.globalRules).append(rule);
    }
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("rules.lkb"));
    ScriptTrust::remember(path, ScriptTrust::rulesDigest(model));
    for (auto _ : state) {
        const int active = ScriptTrust::activeScriptCount(model);
        const bool trusted = ScriptTrust::isTrusted(path, ScriptTrust::rulesDigest(model));
        benchmark::DoNotOptimize(active);
        benchmark::DoNotOptimize(trusted);
    }
}
BENCHMARK(BM_TrustCheckThousandRules)->Unit(benchmark::kMillisecond);

// An engine whose document has the item with 50 values, scripts allowed.
struct EvaluationBench
{
    ValuesModel values;
    LuaRuleEngine engine;
    const QString rule = QStringLiteral("Cost * 2 + 1");

    EvaluationBench()
    {
        installScriptApi();
        engine.setModel(&values.model);
        engine.start();
    }
    void evaluateOnce()
    {
        const RuleResult result = engine.evaluate(rule, values.item, values.cost);
        benchmark::DoNotOptimize(result.value);
    }
};

// One evaluation of a one-line rule on an item with 50 values, globals set.
void BM_EvaluateOneLineRule(benchmark::State &state)
{
    EvaluationBench bench;
    for (auto _ : state)
        bench.evaluateOnce();
}
BENCHMARK(BM_EvaluateOneLineRule)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

void BM_ThousandEvaluations(benchmark::State &state)
{
    EvaluationBench bench;
    for (auto _ : state) {
        for (int i = 0; i < 1000; ++i)
            bench.evaluateOnce();
    }
}
BENCHMARK(BM_ThousandEvaluations)->Unit(benchmark::kMillisecond);

const char *const TenMillionLoop = "local s = 0 for i = 1, 1e7 do s = s + i % 7 end return s";

// The loop in a bare state, JIT off, nothing watching.
void BM_LoopUnwatched(benchmark::State &state)
{
    lua_State *L = luaL_newstate();
    luaL_openlibs(L);
    luaJIT_setmode(L, 0, LUAJIT_MODE_ENGINE | LUAJIT_MODE_OFF);
    for (auto _ : state) {
        luaL_loadbufferx(L, TenMillionLoop, std::strlen(TenMillionLoop), "=loop", "t");
        lua_call(L, 0, 1);
        lua_pop(L, 1);
    }
    lua_close(L);
}
BENCHMARK(BM_LoopUnwatched)->Unit(benchmark::kMillisecond);

// The same loop as a script runs it: in a sandboxed state under the watchdog,
// woken by the alarm (1) or polling every 1,000 instructions (0).
void BM_LoopWatched(benchmark::State &state)
{
    ScriptWatchdog::setAlarmEnabled(state.range(0) != 0);
    std::unique_ptr<ScriptState> script = ScriptState::create(nullptr);
    for (auto _ : state) {
        const bool ok = script->run(
            std::chrono::seconds(60),
            [](lua_State *L) {
                ScriptState::loadText(L, QByteArray(TenMillionLoop), "=loop");
                lua_call(L, 0, 1);
            },
            nullptr);
        benchmark::DoNotOptimize(ok);
    }
    ScriptWatchdog::setAlarmEnabled(true);
}
BENCHMARK(BM_LoopWatched)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond);

// Pattern functions over a 1 MB text of words and numbers, in a sandboxed
// state under the watchdog: a gsub with a replacement string, a gsub with a
// callback, and a gmatch loop.
const char *const PatternScripts[] = {
    "return (select(2, text:gsub('%a+', '<%0>')))",
    "local n = 0 return (select(2, text:gsub('%d+', function(d) n = n + #d end)))",
    "local n = 0 for w in text:gmatch('%S+') do n = n + 1 end return n",
};
const char *const PatternText = "local t = {} for i = 1, 1e6 / 16 do t[#t + 1] = 'word ' .. i .. ' x, y; ' end"
                                " text = table.concat(t):sub(1, 1e6)";

void BM_PatternsOverOneMegabyte(benchmark::State &state)
{
    const char *const script = PatternScripts[state.range(0)];
    std::unique_ptr<ScriptState> sandbox = ScriptState::create(nullptr);
    sandbox->run(
        std::chrono::seconds(60),
        [](lua_State *L) {
            ScriptState::loadText(L, QByteArray(PatternText), "=setup");
            lua_call(L, 0, 0);
        },
        nullptr);
    for (auto _ : state) {
        const bool ok = sandbox->run(
            std::chrono::seconds(60),
            [script](lua_State *L) {
                ScriptState::loadText(L, QByteArray(script), "=patterns");
                lua_call(L, 0, 1);
            },
            nullptr);
        benchmark::DoNotOptimize(ok);
    }
}
BENCHMARK(BM_PatternsOverOneMegabyte)->DenseRange(0, 2)->Unit(benchmark::kMillisecond);

// Allocates as the sandbox's capped allocator does, through the C heap, so
// that the two sides differ only in their pattern functions.
void *heapAllocate(void *, void *block, std::size_t, std::size_t newSize)
{
    if (newSize == 0) {
        std::free(block);
        return nullptr;
    }
    return std::realloc(block, newSize);
}

// The same scripts with the library's own pattern functions, in a bare state
// with the JIT off and nothing watching: what the sandbox's matcher costs.
void BM_PatternsOverOneMegabyteLibrary(benchmark::State &state)
{
    const char *const script = PatternScripts[state.range(0)];
    lua_State *L = lua_newstate(heapAllocate, nullptr);
    luaL_openlibs(L);
    luaJIT_setmode(L, 0, LUAJIT_MODE_ENGINE | LUAJIT_MODE_OFF);
    luaL_loadbufferx(L, PatternText, std::strlen(PatternText), "=setup", "t");
    lua_call(L, 0, 0);
    for (auto _ : state) {
        luaL_loadbufferx(L, script, std::strlen(script), "=patterns", "t");
        lua_call(L, 0, 1);
        lua_pop(L, 1);
    }
    lua_close(L);
}
BENCHMARK(BM_PatternsOverOneMegabyteLibrary)->DenseRange(0, 2)->Unit(benchmark::kMillisecond);

// One rule that calls AddDays 100,000 times.
void BM_HundredThousandAddDays(benchmark::State &state)
{
    EvaluationBench bench;
    const QString rule = QStringLiteral("local d = '2024-01-01' for i = 1, 100000 do d = AddDays(d, 1) end return d");
    for (auto _ : state) {
        const RuleResult result = bench.engine.evaluate(rule, bench.values.item, 0);
        benchmark::DoNotOptimize(result.value);
    }
}
BENCHMARK(BM_HundredThousandAddDays)->Unit(benchmark::kMillisecond);

// nth_weekday_of_month, per call: a rule of 100,000 calls, divided.
void BM_NthWeekdayOfMonthCall(benchmark::State &state)
{
    EvaluationBench bench;
    const QString rule = QStringLiteral(
        "local r for i = 1, 100000 do r = nth_weekday_of_month('2024-03-15', 'fri', -1, -3) end return r");
    for (auto _ : state) {
        const RuleResult result = bench.engine.evaluate(rule, bench.values.item, 0);
        benchmark::DoNotOptimize(result.value);
    }
    state.SetItemsProcessed(state.iterations() * 100000);
}
BENCHMARK(BM_NthWeekdayOfMonthCall)->Unit(benchmark::kMillisecond);

// The next date of a daily value based ten years back, and the previous
// date of a yearly one that ended nine years ago (the longest walk back).
void BM_NextRecurringDate(benchmark::State &state)
{
    EvaluationBench bench;
    const LarkGid appointments = bench.values.model.createFolder(QStringLiteral("Appointments"), LarkFolder::Date);
    const QDate base = QDate::currentDate().addYears(-10);
    bench.values.model.setFolderValue(bench.values.item, appointments, base.toString(Qt::ISODate));
    FolderValueDetails details;
    details.recurring_type = state.range(0) ? FolderValueDetails::Yearly : FolderValueDetails::Daily;
    details.recurring_interval = 1;
    if (state.range(0))
        details.recurring_end = base.addYears(1).toString(Qt::ISODate);
    bench.values.model.setFolderValueDetails(bench.values.item, appointments, details);
    const QString rule = QStringLiteral("return get_%1_recurring_date(%2, %3)")
                             .arg(state.range(0) ? QStringLiteral("prev") : QStringLiteral("next"))
                             .arg(bench.values.item)
                             .arg(appointments);
    for (auto _ : state) {
        const RuleResult result = bench.engine.evaluate(rule, bench.values.item, 0);
        benchmark::DoNotOptimize(result.value);
    }
}
BENCHMARK(BM_NextRecurringDate)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

// One timer tick of a short script.
void BM_TimerTick(benchmark::State &state)
{
    EvaluationBench bench;
    bench.engine.evaluate(QStringLiteral("n = 0"), 0, 0);
    const QString code = QStringLiteral("n = (n or 0) + 1");
    for (auto _ : state)
        bench.engine.runTimerScript(code);
}
BENCHMARK(BM_TimerTick)->Unit(benchmark::kMicrosecond);

// lfs.dir over a folder of 10,000 files.
void BM_LfsDirTenThousand(benchmark::State &state)
{
    QTemporaryDir dir;
    for (int i = 0; i < 10000; ++i) {
        QFile file(dir.filePath(QStringLiteral("file%1.txt").arg(i)));
        if (!file.open(QIODevice::WriteOnly)) {
            state.SkipWithError("cannot make the files");
            return;
        }
    }
    EvaluationBench bench;
    const QString rule = QStringLiteral("local n = 0 for name in lfs.dir('%1') do n = n + 1 end return n").arg(dir.path());
    for (auto _ : state) {
        const RuleResult result = bench.engine.evaluate(rule, 0, 0);
        benchmark::DoNotOptimize(result.value);
    }
}
BENCHMARK(BM_LfsDirTenThousand)->Unit(benchmark::kMillisecond);

// inspect of a table of 1,000 entries, each a small table.
void BM_InspectThousandEntries(benchmark::State &state)
{
    EvaluationBench bench;
    bench.engine.evaluate(QStringLiteral("big = {} for i = 1, 1000 do big[i] = {name = 'item ' .. i, n = i} end"),
                          0, 0);
    const QString rule = QStringLiteral("return #inspect(big)");
    for (auto _ : state) {
        const RuleResult result = bench.engine.evaluate(rule, 0, 0);
        benchmark::DoNotOptimize(result.value);
    }
}
BENCHMARK(BM_InspectThousandEntries)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
