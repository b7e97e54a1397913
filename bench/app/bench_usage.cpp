// Magic > Usage... with three copies of the 100,000-item synthetic document
// open: building the report over the three files, and that plus making and
// showing the dialog. Run by hand:
//   build/bench/app/bench_usage
// Target: report and dialog under 300 ms.

#include "mainwindowbench.h"

#include "app/mainwindow.h"
#include "settings/dialogs/dialogusage.h"

#include <QFile>
#include <QMdiArea>
#include <QTemporaryDir>
#include <QTest>

namespace {

using benchsupport::Clock;
using benchsupport::msSince;
using benchsupport::reportMedian;

// Three copies of the synthetic document, opened in one main window.
struct ThreeDocuments {
    QTemporaryDir dir;
    MainWindow window;

    ThreeDocuments()
    {
        for (int i = 1; i <= 3; ++i) {
            const QString copy = dir.filePath(QStringLiteral("copy%1.lkb").arg(i));
            if (!QFile::copy(syntheticDocumentPath(), copy)) {
                std::fprintf(stderr, "cannot copy the synthetic document\n");
                std::exit(1);
            }
            window.openFile(copy);
        }
        QCoreApplication::processEvents();
    }
};

ThreeDocuments &documents()
{
    static ThreeDocuments *three = new ThreeDocuments;
    return *three;
}

void BM_UsageReport(benchmark::State &state)
{
    ThreeDocuments &three = documents();
    if (three.window.mdiArea()->subWindowList().size() != 3) {
        state.SkipWithError("the documents did not open");
        return;
    }
    std::vector<double> ms;
    for (auto _ : state) {
        const auto start = Clock::now();
        const QString html = three.window.usageReportHtml();
        ms.push_back(msSince(start));
        benchmark::DoNotOptimize(html.size());
    }
    // The first report reads pages no statement of this process has read yet.
    if (!ms.empty())
        state.counters["first_ms"] = ms.front();
    reportMedian(state, ms);
}
BENCHMARK(BM_UsageReport)->Unit(benchmark::kMillisecond)->Iterations(20)->UseRealTime();

void BM_UsageReportAndDialog(benchmark::State &state)
{
    ThreeDocuments &three = documents();
    std::vector<double> ms;
    for (auto _ : state) {
        const auto start = Clock::now();
        DialogUsage dialog(three.window.usageReportHtml(), &three.window);
        dialog.show();
        if (!QTest::qWaitForWindowExposed(&dialog))
            state.SkipWithError("the dialog was never shown");
        ms.push_back(msSince(start));
    }
    reportMedian(state, ms);
}
BENCHMARK(BM_UsageReportAndDialog)->Unit(benchmark::kMillisecond)->Iterations(20)->UseRealTime();

} // namespace

int main(int argc, char **argv)
{
    return benchsupport::runMainWindowBenchmarks(argc, argv, "bench_usage");
}
