// The item form rebuilt after a document change, on the 100,000-item synthetic
// document, with a back-reference row (the items naming the shown item through
// a lookup folder are found by a pass over the items); and one repaint of the
// status bar with all four alternative calendars on.

#include "benchsupport.h"
#include "views/form/larkformview.h"
#include "views/window/larkstatusbar.h"
#include "storage/larkdocumentaccess.h"

#include <QImage>

#include <benchmark/benchmark.h>

namespace {

void BM_FormRebuildOnDataChanged(benchmark::State &state)
{
    LarkDocument &doc = benchsupport::syntheticDocument();
    LarkModel &model = LarkDocumentAccess::model(doc);
    // A lookup folder holding a value on every 20th item, each naming one of a
    // hundred clients (so the shown one is named 50 times), and the
    // back-reference folder that lists those items for a client.
    const QList<LarkGid> order = model.itemsInOutlineOrder(false);
    const LarkGid target = order.at(order.size() / 2);
    static LarkGid lookup = 0;
    static LarkGid back = 0;
    if (lookup == 0) {
        lookup = model.createSubFolder(model.rootFolderGid, QStringLiteral("Client"), LarkFolder::Lookup);
        back = model.createSubFolder(model.rootFolderGid, QStringLiteral("Orders"), LarkFolder::Lookup);
        model.mutableFolder(back)->rel_mode = LarkFolder::BackReference;
        model.mutableFolder(back)->reverse_lookup_folder_gid = lookup;
        for (int i = 0; i < order.size(); i += 20) {
            const LarkGid client = (i / 20) % 100 == 0 ? target : order.at(1 + (i / 20) % 100);
            model.setFolderValue(order.at(i), lookup, QString::number(client));
        }
        QList<LarkGid> shown{back};
        const QList<LarkGid> all = model.foldersInOutlineOrder();
        for (int i = 0; i < 12 && i < all.size(); ++i)
            shown << all.at(i);
        model.phoneForms.append(PhoneForm{4242, QStringLiteral("Bench"), shown});
    }

    LarkFormView form;
    form.resize(360, 400);
    form.setDocument(&doc);
    form.setFormFolder(4242);
    form.setCurrentItem(target);
    if (form.rows().size() < 2 || form.rows().at(1).value.isEmpty())
        state.SkipWithError("the back-reference row is missing");

    std::vector<double> ms;
    for (auto _ : state) {
        const auto start = benchsupport::Clock::now();
        emit doc.dataChanged();
        ms.push_back(benchsupport::msSince(start));
    }
    benchsupport::reportMedian(state, ms);
    state.counters["rows"] = double(form.rows().size());
}
BENCHMARK(BM_FormRebuildOnDataChanged)->Unit(benchmark::kMillisecond)->Iterations(50);

void BM_StatusBarRepaint(benchmark::State &state)
{
    LarkStatusBar bar;
    bar.resize(1280, 25);
    bar.showChinese = bar.showJewish = bar.showIslamic = bar.showJapanese = true;
    bar.showMessage(QStringLiteral("3 items moved to the folder Done"), 0);
    QImage image(bar.size(), QImage::Format_ARGB32_Premultiplied);
    const int before = bar.dateComputations();
    std::vector<double> ms;
    for (auto _ : state) {
        const auto start = benchsupport::Clock::now();
        bar.render(&image);
        ms.push_back(benchsupport::msSince(start));
    }
    benchsupport::reportMedian(state, ms);
    state.counters["date_computations"] = double(bar.dateComputations() - before);
}
BENCHMARK(BM_StatusBarRepaint)->Unit(benchmark::kMicrosecond)->Iterations(1000);

} // namespace

int main(int argc, char **argv)
{
    return benchsupport::runWidgetBenchmarks(argc, argv);
}
