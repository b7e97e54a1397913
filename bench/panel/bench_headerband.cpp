// The notepad's header Filter button over the 100,000-item Notebook of the
// synthetic document: the search text installed as the one Contains line, and
// the filter switched off again, each to the repainted frame.

#include "../gen/benchsupport.h"

#include "storage/larkdocument.h"
#include "views/grid/larkoutlineview.h"
#include "views/panel/larkviewpanel.h"

#include <QApplication>
#include <QComboBox>
#include <QImage>
#include <QPainter>

#include <benchmark/benchmark.h>

#include <memory>

namespace {

using namespace benchsupport;

struct BandPanel
{
    LarkDocument &doc = syntheticDocument();
    std::unique_ptr<LarkViewPanel> panel;

    BandPanel()
    {
        panel = std::make_unique<LarkViewPanel>(&doc);
        panel->resize(1280, 800);
        panel->setShowAllWithoutFolder(true);
        panel->show();
        QApplication::processEvents();
        panel->refreshAll();
        paint();
    }
    LarkOutlineView *view() const { return panel->mainView(); }
    void paint() const
    {
        benchsupport::paintFrame(*panel);
    }
};

BandPanel &bandPanel()
{
    static BandPanel *p = new BandPanel;
    return *p;
}

// Arg 0: the press that installs the filter; 1: the press that switches it off.
void BM_HeaderFilterButton(benchmark::State &state)
{
    const bool switchOff = state.range(0) == 1;
    BandPanel &p = bandPanel();
    LarkOutlineView *view = p.view();
    std::vector<double> ms;
    qint64 rows = 0;
    for (auto _ : state) {
        // A fresh text each round, so that the "on" press installs a new line.
        view->clearFilters();
        view->setSearchComboText(QStringLiteral("777"));
        if (switchOff)
            p.panel->toggleHeaderFilter(view);
        const auto start = Clock::now();
        p.panel->toggleHeaderFilter(view);
        p.paint();
        ms.push_back(msSince(start));
        rows = view->rowCount();
    }
    state.counters["rows"] = double(rows);
    reportMedian(state, ms);
}
BENCHMARK(BM_HeaderFilterButton)->Arg(0)->Arg(1)->ArgNames({"off"})->Unit(benchmark::kMillisecond)->Iterations(30);

} // namespace

int main(int argc, char **argv)
{
    return runWidgetBenchmarks(argc, argv);
}
