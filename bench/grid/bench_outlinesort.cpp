// The column sort, find, hoisting and Select All of an outline view, each
// measured to the repainted frame:
// - choosing a sort on a number, date or text folder of one 100,000-item
//   section (the first choice, which makes the keys, is reported apart), and
//   the rebuild of the sorted view after a one-value edit;
// - findNext across the 100,000-item synthetic document without a match;
// - hoisting onto an item with 10,000 descendants in a 100,000-item
//   outline, and back;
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
using benchsupport::paintFrame;
using benchsupport::reportMedian;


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

// One sort choice to the repainted frame, in ms.
double timeSortChoice(LarkOutlineView &view, LarkGid folder, int mode)
{
    const auto start = Clock::now();
    view.setSortColumn(folder, mode);
    paintFrame(view);
    return msSince(start);
}

// Shows the folder's section unsorted, then times the view's first sort choice.
double showThenSort(LarkOutlineView &view, LarkGid folder, int mode)
{
    view.resize(1280, 800);
    view.setModel(&sortDocument().model);
    view.setViewFolders({folder});
    paintFrame(view);
    return timeSortChoice(view, folder, mode);
}

// Choosing ascending, then descending, then ascending again, ... on one folder.
void BM_ChooseSort(benchmark::State &state)
{
    const LarkGid folder = folderOf(int(state.range(0)));
    LarkOutlineView view;
    int mode = 1;
    state.counters["first_ms"] = showThenSort(view, folder, mode);
    std::vector<double> ms;
    for (auto _ : state) {
        mode = 3 - mode;
        ms.push_back(timeSortChoice(view, folder, mode));
    }
    state.counters["rows"] = view.rowCount();
    reportMedian(state, ms);
}
BENCHMARK(BM_ChooseSort)->Arg(0)->Arg(1)->Arg(2)->ArgNames({"number_date_text"})->Unit(benchmark::kMillisecond)->Iterations(20);

// A sort chosen on a view that shows the section unsorted, as a user's first
// click on a column header does; between the choices the view goes back to
// its unsorted rows. The keys the view made on its first choice are kept, as
// they are while the values do not change; fresh_ms is the very first choice
// of a new view, which makes them.
void BM_FirstSortChoice(benchmark::State &state)
{
    const LarkGid folder = folderOf(int(state.range(0) % 3));
    const int mode = state.range(0) < 3 ? 1 : 2;
    LarkOutlineView view;
    state.counters["fresh_ms"] = showThenSort(view, folder, mode);
    std::vector<double> ms;
    for (auto _ : state) {
        view.setSortColumn(0, 0);
        paintFrame(view);
        ms.push_back(timeSortChoice(view, folder, mode));
    }
    state.counters["rows"] = view.rowCount();
    reportMedian(state, ms);
}
// 0-2: number, date and text ascending; 3-5: the same descending.
BENCHMARK(BM_FirstSortChoice)->DenseRange(0, 5)->ArgNames({"kind_dir"})->Unit(benchmark::kMillisecond)->Iterations(10);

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

// A sorted view brought up to date after one item's value changed, as the
// panel does after an edit: the view is told which item the edit wrote.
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
    int inPlace = 0;
    for (auto _ : state) {
        ++n;
        const QString value = folder == d.date ? QDate(2001, 1, 1).addDays(n).toString(Qt::ISODate)
                                               : QString::number(n * 7 % 10000);
        d.model.mutableItem(edited)->folderValues.insert(folder, value);
        const auto start = Clock::now();
        inPlace += view.refreshItems({edited}) ? 1 : 0;
        paintFrame(view);
        ms.push_back(msSince(start));
    }
    state.counters["in_place"] = inPlace;
    reportMedian(state, ms);
}
BENCHMARK(BM_SortedRebuildAfterEdit)->Arg(0)->Arg(1)->Arg(2)->ArgNames({"number_date_text"})->Unit(benchmark::kMillisecond)->Iterations(20);

// The synthetic document shown whole.
void showDocument(LarkOutlineView &view)
{
    view.resize(1280, 800);
    view.setShowAllWithoutFolder(true);
    view.setModel(&benchsupport::syntheticDocument().model());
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

// 100,000 items as one outline: top-level items with nine children each,
// and in the middle one top-level item with 100 children of 99 children
// each, 10,000 descendants in all.
struct HoistDocument
{
    LarkModel model;
    LarkGid big = 0;
    int descendants = 0;

    HoistDocument()
    {
        LarkGid top = 0;
        const auto nextTop = [&](const QString &text) {
            top = top ? model.createSiblingItem(top, text) : model.appendTopLevelItem(text, 1);
            return top;
        };
        const auto children = [&](LarkGid parent, int count, const QString &prefix) {
            QList<LarkGid> made;
            LarkGid child = model.createChildItem(parent, prefix + QStringLiteral(" 1"));
            made.append(child);
            for (int c = 2; c <= count; ++c) {
                child = model.createSiblingItem(child, prefix + QStringLiteral(" %1").arg(c));
                made.append(child);
            }
            return made;
        };
        for (int t = 0; t < 9000; ++t) {
            if (t == 4500) {
                big = nextTop(QStringLiteral("Big"));
                for (LarkGid c : children(big, 100, QStringLiteral("Part")))
                    descendants += 1 + int(children(c, 99, QStringLiteral("Piece")).size());
            }
            children(nextTop(QStringLiteral("Item %1").arg(t)), 9, QStringLiteral("Sub"));
        }
    }
};

HoistDocument &hoistDocument()
{
    static HoistDocument *d = new HoistDocument;
    return *d;
}

void BM_HoistAndBack(benchmark::State &state)
{
    const bool back = state.range(0) == 1;
    HoistDocument &d = hoistDocument();
    LarkOutlineView view;
    view.resize(1280, 800);
    view.setShowAllWithoutFolder(true);
    view.setModel(&d.model);
    paintFrame(view);
    const int descendants = d.descendants;
    const LarkGid target = d.big;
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
    state.counters["rows"] = view.rowCount();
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
