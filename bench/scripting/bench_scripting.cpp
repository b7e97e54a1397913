// The script engine's costs: building a document's state, the trust check,
// one rule evaluation, and what the watchdog costs a long loop.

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
#include <QTemporaryDir>

#include <chrono>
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

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
