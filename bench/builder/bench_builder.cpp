// Reading a long rule's Lua into steps and writing it again, and the step
// texts of a long list. Run by hand:
//   build/bench/builder/bench_builder
// The first reading compiles the reader's patterns; its time, patterns
// included, is printed before the benchmarks run.

#include "builderbenchsteps.h"

#include "scripting/builder/ruleluareader.h"
#include "scripting/builder/rulestepdisplay.h"

#include <benchmark/benchmark.h>

#include <QElapsedTimer>

#include <cstdio>

namespace {

const QString &script2000()
{
    static const QString lua = generateRuleLua(builderbench::longRule(2000));
    return lua;
}

void BM_ReadAndWrite2000Lines(benchmark::State &state)
{
    const QString &lua = script2000();
    for (auto _ : state) {
        QList<RuleStep> steps = parseRuleLua(lua);
        updateRuleStepDepths(steps);
        benchmark::DoNotOptimize(generateRuleLua(steps));
    }
    state.counters["lines"] = double(lua.count(QLatin1Char('\n')) + 1);
}
BENCHMARK(BM_ReadAndWrite2000Lines)->Unit(benchmark::kMillisecond);

void BM_StepTexts2000(benchmark::State &state)
{
    const QList<RuleStep> steps = builderbench::longRule(0, 2000);
    for (auto _ : state) {
        for (const RuleStep &step : steps)
            benchmark::DoNotOptimize(stepDisplayText(step));
    }
    state.counters["steps"] = double(steps.size());
}
BENCHMARK(BM_StepTexts2000)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    const QString &lua = script2000();
    QElapsedTimer timer;
    timer.start();
    parseRuleLua(QStringLiteral("x"));
    const double compiling = double(timer.nsecsElapsed()) / 1e6;
    QList<RuleStep> steps = parseRuleLua(lua);
    updateRuleStepDepths(steps);
    const QString again = generateRuleLua(steps);
    std::printf("first read and write of %lld lines, patterns compiled: %.1f ms, of which compiling %.1f ms (%s)\n",
                qlonglong(lua.count(QLatin1Char('\n')) + 1), double(timer.nsecsElapsed()) / 1e6, compiling,
                again == lua ? "same text" : "text changed");
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
