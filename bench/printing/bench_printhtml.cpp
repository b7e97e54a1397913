// The HTML of a notepad print: the style sheet and the outline table of the
// first 1,000 and of all 100,000 items of the synthetic document with four
// folder columns. Targets: under 20 ms and under 2 s.

#include "benchsupport.h"

#include "model/larkmodel.h"
#include "printing/printdocument.h"

#include <vector>

namespace {

void BM_OutlineTableHtml(benchmark::State &state)
{
    const LarkModel &model = benchsupport::syntheticDocument().model();
    OutlinePrintInput input;
    const QList<LarkGid> chain = model.preorderChain();
    for (int i = 0; i < std::min<qsizetype>(state.range(0), chain.size()); ++i)
        input.rows.append(chain.at(i));
    input.columns = {10, 11, 12, 13};
    std::vector<double> ms;
    for (auto _ : state) {
        const auto start = benchsupport::Clock::now();
        QString html = printStyleSheet(QStringLiteral("Sans"), 10);
        html.reserve(qsizetype(input.columns.size() + 1) * input.rows.size() * 96 + 8192);
        appendOutlineTable(html, model, input);
        benchmark::DoNotOptimize(html.size());
        ms.push_back(benchsupport::msSince(start));
    }
    state.counters["items"] = double(input.rows.size());
    benchsupport::reportMedian(state, ms);
}
BENCHMARK(BM_OutlineTableHtml)->Arg(1000)->Arg(100000)->Unit(benchmark::kMillisecond)->Iterations(10);

} // namespace

int main(int argc, char **argv)
{
    return benchsupport::runWidgetBenchmarks(argc, argv);
}
