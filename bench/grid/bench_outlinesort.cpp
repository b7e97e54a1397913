// The column sort, find, hoisting and Select All of an outline view, each
// measured to the repainted frame:
// - choosing a sort on a number, date or text folder of one 100,000-item
//   section (the first choice, which makes the keys, is reported apart), and
//   the rebuild of the sorted view after a one-value edit;
// - findNext across the 100,000-item synthetic document without a match;
// - hoisting onto an item with about 10,000 descendants, and back;
// - "Select All Items" on the 100,000 rows.
// Run by hand:
//   build/bench/grid/bench_outlinesort
// LARK_BENCH_DOCUMENT may name an existing synthetic document (see bench/gen).

#include "benchsupport.h"

#include "model/larkfolder.h"
#include "views/grid/larkoutlineview.h"

#include <QImage>
#include <QPainter>
#include <QRandomGenerator>

#include <benchmark/benchmark.h>

#include <vector>

namespace {

using benchsupport::Clock;
using benchsupport::msSince;
using benchsupport::reportMedian;

void paintFrame(LarkOutlineView &view)
{
    static QImage frame(1280, 800, QImage::Format_ARGB32_Premultiplied);
    QPainter painter(&frame);
    view.render(&painter);
}

// 100,000 top-level items in one folder of each type, every twentieth
// without a value, the rest as the document stores them: text.
struct SortDocument
{
    LarkModel model;
    LarkGid number = 0;
    LarkGid date = 0;
    LarkGid text = 0;
    QList<LarkGid> items;

    SortDocument()
    {
        number = model.createFolder(QStringLiteral("Amount"), LarkFolder::Number);
        date = model.createFolder(QStringLiteral("Due"), LarkFolder::Date);
        text = model.createFolder(QStringLiteral("Name"), LarkFolder::Text);
        const char *const words[] = {"alpha", "Bravo", "charlie", "Delta", "écho", "foxtrot", "Golf", "hôtel"};
        QRandomGenerator random(36);
        LarkGid last = 0;
        for (int i = 0; i < 100000; ++i) {
            const QString itemText = QStringLiteral("Item %1").arg(i);
            const LarkGid g = last ? model.createSiblingItem(last, itemText) : model.appendTopLevelItem(itemText, 1);
            last = g;
            items.append(g);
            for (LarkGid f : {number, date, text})
                model.appendTliItem(f, g);
            if (i % 20 == 0)
                continue;
            // Straight into the record: the sections come from the top-level
            // lists, and the model's own setter is not what is measured.
            GidMap<QVariant> &values = model.mutableItem(g)->folderValues;
            values.insert(number, QString::number(random.bounded(1000000) / 100.0));
            const QDate day = QDate(2000, 1, 1).addDays(random.bounded(9000));
            values.insert(date, i % 3 ? day.toString(Qt::ISODate) : day.toString(Qt::ISODate) + QStringLiteral(" 10:30"));
            values.insert(text, QStringLiteral("%1 %2 %3")
                                    .arg(QLatin1String(words[random.bounded(8)]))
                                    .arg(QLatin1String(words[random.bounded(8)]))
                                    .arg(random.bounded(1000)));
        }
    }
};

SortDocument &sortDocument()
{
    static SortDocument *d = new SortDocument;
    return *d;
}

LarkGid folderOf(int kind)
{
    SortDocument &d = sortDocument();
    return kind == 0 ? d.number : (kind == 1 ? d.date : d.text);
}

// Choosing ascending, then descending, then ascending again, ... on one folder.
void BM_ChooseSort(benchmark::State &state)
{
    const LarkGid folder = folderOf(int(state.range(0)));
    LarkOutlineView view;
    view.resize(1280, 800);
    view.setModel(&sortDocument().model);
    view.setViewFolders({folder});
    paintFrame(view);
    int mode = 1;
    const auto first = Clock::now();
    view.setSortColumn(folder, mode);
    paintFrame(view);
    state.counters["first_ms"] = msSince(first);
    std::vector<double> ms;
    for (auto _ : state) {
        mode = 3 - mode;
        const auto start = Clock::now();
        view.setSortColumn(folder, mode);
        paintFrame(view);
        ms.push_back(msSince(start));
    }
    state.counters["rows"] = view.rowCount();
    reportMedian(state, ms);
}
BENCHMARK(BM_ChooseSort)->Arg(0)->Arg(1)->Arg(2)->ArgNames({"number_date_text"})->Unit(benchmark::kMillisecond)->Iterations(20);

// The same section rebuilt without a sort, for the share of the sort itself.
void BM_UnsortedRebuild(benchmark::State &state)
{
    LarkOutlineView view;
    view.resize(1280, 800);
    view.setModel(&sortDocument().model);
    view.setViewFolders({sortDocument().number});
    paintFrame(view);
    std::vector<double> ms;
    for (auto _ : state) {
        const auto start = Clock::now();
        view.refresh();
        paintFrame(view);
        ms.push_back(msSince(start));
    }
    reportMedian(state, ms);
}
BENCHMARK(BM_UnsortedRebuild)->Unit(benchmark::kMillisecond)->Iterations(20);

// A sorted view rebuilt after one item's value changed.
void BM_SortedRebuildAfterEdit(benchmark::State &state)
{
    SortDocument &d = sortDocument();
    const LarkGid folder = folderOf(int(state.range(0)));
    LarkOutlineView view;
    view.resize(1280, 800);
    view.setModel(&d.model);
    view.setViewFolders({folder});
    view.setSortColumn(folder, 1);
    paintFrame(view);
    const LarkGid edited = d.items.at(d.items.size() / 2);
    std::vector<double> ms;
    int n = 0;
    for (auto _ : state) {
        ++n;
        const QString value = folder == d.date ? QDate(2001, 1, 1).addDays(n).toString(Qt::ISODate)
                                               : QString::number(n * 7 % 10000);
        d.model.mutableItem(edited)->folderValues.insert(folder, value);
        const auto start = Clock::now();
        view.refresh();
        paintFrame(view);
        ms.push_back(msSince(start));
    }
    reportMedian(state, ms);
}
BENCHMARK(BM_SortedRebuildAfterEdit)->Arg(0)->Arg(1)->Arg(2)->ArgNames({"number_date_text"})->Unit(benchmark::kMillisecond)->Iterations(20);

// The synthetic document shown whole.
void showDocument(LarkOutlineView &view)
{
    view.resize(1280, 800);
    view.setShowAllWithoutFolder(true);
    view.setModel(&benchsupport::syntheticDocument().model);
    paintFrame(view);
}

void BM_FindNextWithoutMatch(benchmark::State &state)
{
    LarkOutlineView view;
    showDocument(view);
    view.setCurrentItem(LarkGid(view.rowId(0)));
    view.findText(QStringLiteral("no such text anywhere"), false, true, state.range(0) == 1);
    std::vector<double> ms;
    for (auto _ : state) {
        const auto start = Clock::now();
        const bool found = view.findNext(true);
        paintFrame(view);
        ms.push_back(msSince(start));
        benchmark::DoNotOptimize(found);
    }
    state.counters["rows"] = view.rowCount();
    reportMedian(state, ms);
}
BENCHMARK(BM_FindNextWithoutMatch)->Arg(0)->Arg(1)->ArgNames({"pattern"})->Unit(benchmark::kMillisecond)->Iterations(20);

// The item whose subtree is nearest to 10,000 descendants.
LarkGid itemWithTenThousandDescendants(const LarkModel &model, int *descendants)
{
    const QList<LarkGid> order = model.itemsInOutlineOrder(false);
    std::vector<int> levels(std::size_t(order.size()));
    for (qsizetype i = 0; i < order.size(); ++i)
        levels[std::size_t(i)] = model.item(order.at(i))->lvl;
    LarkGid best = 0;
    int bestCount = -1;
    for (qsizetype i = 0; i < order.size(); ++i) {
        qsizetype j = i + 1;
        while (j < order.size() && levels[std::size_t(j)] > levels[std::size_t(i)])
            ++j;
        const int count = int(j - i - 1);
        if (bestCount < 0 || std::abs(count - 10000) < std::abs(bestCount - 10000)) {
            best = order.at(i);
            bestCount = count;
        }
        if (count < 10000 && levels[std::size_t(i)] == 1)
            i = j - 1; // a smaller top-level subtree holds no bigger one
    }
    *descendants = bestCount;
    return best;
}

void BM_HoistAndBack(benchmark::State &state)
{
    const bool back = state.range(0) == 1;
    LarkOutlineView view;
    showDocument(view);
    int descendants = 0;
    const LarkGid target = itemWithTenThousandDescendants(benchsupport::syntheticDocument().model, &descendants);
    std::vector<double> ms;
    for (auto _ : state) {
        if (back)
            view.hoistItem(target);
        const auto start = Clock::now();
        if (back)
            view.unhoist();
        else
            view.hoistItem(target);
        paintFrame(view);
        ms.push_back(msSince(start));
        if (!back)
            view.unhoist();
    }
    state.counters["descendants"] = descendants;
    reportMedian(state, ms);
}
BENCHMARK(BM_HoistAndBack)->Arg(0)->Arg(1)->ArgNames({"back"})->Unit(benchmark::kMillisecond)->Iterations(20);

void BM_SelectAllItems(benchmark::State &state)
{
    LarkOutlineView view;
    showDocument(view);
    view.setCurrentItem(LarkGid(view.rowId(0)));
    std::vector<double> ms;
    for (auto _ : state) {
        view.selectCurrentItem();
        const auto start = Clock::now();
        view.selectVisibleItems();
        paintFrame(view);
        ms.push_back(msSince(start));
    }
    state.counters["selected"] = view.selectedGids().size();
    reportMedian(state, ms);
}
BENCHMARK(BM_SelectAllItems)->Unit(benchmark::kMillisecond)->Iterations(20);

} // namespace

int main(int argc, char **argv)
{
    return benchsupport::runWidgetBenchmarks(argc, argv);
}
