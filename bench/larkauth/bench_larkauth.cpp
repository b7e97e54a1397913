// The folder-access helper's two speeds. Run by hand:
//   build/bench/larkauth/bench_larkauth
// Targets: "/auto" with a stand-in PowerShell from start to exit under 200 ms
// beyond the stand-in's own time (BM_SwitchRun minus BM_StandInAlone, both run
// here); the dialog built and shown under 100 ms.

#include "larkauth/larkauthdialog.h"
#include "platform/larkauth/helperprocess.h"

#include <QApplication>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

double msSince(Clock::time_point start)
{
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

void reportMedian(benchmark::State &state, std::vector<double> ms)
{
    std::sort(ms.begin(), ms.end());
    if (!ms.empty())
        state.counters["median_ms"] = ms.at(ms.size() / 2);
}

// A copy of the helper with the main program beside it, and a stand-in
// PowerShell that does nothing but succeed, first on PATH.
struct SwitchRunFolder {
    QTemporaryDir helperFolder;
    QTemporaryDir scripts;
    QString helper;
    QString standIn;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();

    SwitchRunFolder()
    {
        helper = helperFolder.filePath(QStringLiteral("larkauth"));
        QFile::copy(QStringLiteral(LARK_AUTH_PROGRAM), helper);
        QFile beside(helperFolder.filePath(mainProgramFileName()));
        beside.open(QIODevice::WriteOnly);
        standIn = scripts.filePath(QStringLiteral("powershell.exe"));
        QFile script(standIn);
        script.open(QIODevice::WriteOnly);
        script.write("#!/bin/sh\nexit 0\n");
        script.close();
        script.setPermissions(script.permissions() | QFile::ExeOwner);
        env.insert(QStringLiteral("PATH"), scripts.path() + QStringLiteral(":/usr/bin:/bin"));
    }
};

void runToEnd(benchmark::State &state, const QString &program, const QStringList &arguments,
              const QProcessEnvironment &env)
{
    std::vector<double> ms;
    for (auto _ : state) {
        const auto start = Clock::now();
        QProcess run;
        run.setProcessEnvironment(env);
        run.start(program, arguments);
        run.waitForFinished(10000);
        ms.push_back(msSince(start));
        if (run.exitCode() != 0)
            state.SkipWithError("the run failed (is the benchmark run as root?)");
    }
    reportMedian(state, ms);
}

void BM_SwitchRun(benchmark::State &state)
{
    SwitchRunFolder folder;
    runToEnd(state, folder.helper, {QStringLiteral("/auto")}, folder.env);
}
BENCHMARK(BM_SwitchRun)->Unit(benchmark::kMillisecond)->Iterations(20)->UseRealTime();

// The stand-in alone, with the same arguments the helper gives it.
void BM_StandInAlone(benchmark::State &state)
{
    SwitchRunFolder folder;
    runToEnd(state, folder.standIn,
             {QStringLiteral("-NoProfile"), QStringLiteral("-ExecutionPolicy"), QStringLiteral("Bypass"),
              QStringLiteral("-Command"), QStringLiteral("Add-MpPreference -ControlledFolderAccessAllowedApplications 'x'")},
             folder.env);
}
BENCHMARK(BM_StandInAlone)->Unit(benchmark::kMillisecond)->Iterations(20)->UseRealTime();

void BM_DialogOpens(benchmark::State &state)
{
    std::vector<double> ms;
    for (auto _ : state) {
        const auto start = Clock::now();
        LarkAuthDialog dialog;
        dialog.show();
        if (!QTest::qWaitForWindowExposed(&dialog))
            state.SkipWithError("the dialog was never shown");
        ms.push_back(msSince(start));
    }
    reportMedian(state, ms);
}
BENCHMARK(BM_DialogOpens)->Unit(benchmark::kMillisecond)->Iterations(20)->UseRealTime();

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
