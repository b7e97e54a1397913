// Rebuilding the rows of an outline view (row building, row information and
// labels) over the 100,000-item synthetic document shown whole, after a
// one-item text edit; edits of a three-section notepad updated in place; and
// a notepad of numbered top-level siblings at 10,000 and 100,000 items. Run by hand:
//   build/bench/grid/bench_outlineview
// LARK_BENCH_DOCUMENT may name an existing synthetic document (see bench/gen).

#include "benchsupport.h"
#include "syntheticdocument.h"

#include "model/larkchange.h"
#include "storage/larkdocument.h"
#include "storage/larkdocumentaccess.h"
#include "model/larknotepad.h"
#include "storage/outlinelabelset.h"
#include "views/grid/larkoutlineview.h"

#include <QApplication>
#include <QImage>
#include <QScrollBar>

#include <benchmark/benchmark.h>
#include <malloc.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace {

using benchsupport::Clock;
using benchsupport::msSince;
using benchsupport::reportMedian;

LarkDocument &document()
{
    return benchsupport::syntheticDocument();
}

double medianOf(std::vector<double> ms)
{
    std::sort(ms.begin(), ms.end());
    return ms.empty() ? 0.0 : ms.at(ms.size() / 2);
}

QList<OutlineLabelLevel> threeLevels()
{
    return {{"1,2,3", "", ".", "", "", false}, {"a,b,c", "", ")", "", "", true}, {"i,ii,iii", "", "", "", "", true}};
}

// The whole document as one notepad with numbering labels; the first build is
// the first after opening, then each build follows a one-item text edit.
void BM_NotebookRebuildAfterEdit(benchmark::State &state)
{
    LarkModel &model = LarkDocumentAccess::model(document());
    // The document's own label set and notepads, as the file window would use them.
    const QList<OutlineLabelSet> sets = document().loadOutlineLabelSets();
    state.counters["notepads"] = document().loadNotepads().size();
    LarkOutlineView view;
    view.resize(1280, 800);
    view.setOutlineLabels(sets.isEmpty() ? threeLevels() : toOutlineLabelLevels(sets.first().labels));
    view.setShowAllWithoutFolder(true);
    const auto first = Clock::now();
    view.setModel(&model);
    state.counters["first_build_ms"] = msSince(first);
    state.counters["rows"] = view.rowCount();
    const LarkGid edited = view.rowId(view.rowCount() / 2);
    std::vector<double> ms;
    int n = 0;
    for (auto _ : state) {
        model.mutableItem(edited)->text = QStringLiteral("edited %1").arg(++n);
        const auto start = Clock::now();
        view.refresh();
        ms.push_back(msSince(start));
    }
    reportMedian(state, ms);
}
BENCHMARK(BM_NotebookRebuildAfterEdit)->Unit(benchmark::kMillisecond)->Iterations(30);

// The whole document as one numbered notepad, updated in place from the
// record of each edit: an item inserted after the middle row, and that item
// indented and outdented again in turn. With the argument 1 the label column
// is kept from the tally of label widths, with 0 measured over every item
// after each edit; the first update after the build (which makes the tally)
// is reported apart.
void BM_NotebookUpdateInPlace(benchmark::State &state)
{
    LarkModel &model = LarkDocumentAccess::model(document());
    LarkOutlineView view;
    view.resize(1280, 800);
    view.setLabelWidthsTallied(state.range(0) != 0);
    view.setOutlineLabels(threeLevels());
    view.setShowAllWithoutFolder(true);
    view.setModel(&model);
    const LarkGid anchor = view.rowId(view.rowCount() / 2);
    std::vector<double> insertMs;
    std::vector<double> levelMs;
    int inPlace = 0;
    int n = 0;
    LarkGid added = 0;
    for (auto _ : state) {
        const LarkModel before = model;
        const bool insert = n++ % 3 == 0;
        if (insert)
            added = model.createSiblingItem(anchor, QStringLiteral("new %1").arg(n));
        else if (n % 3 == 2)
            model.indentItem(added);
        else
            model.outdentItem(added);
        const LarkChange change = LarkChange::between(before, model);
        const auto start = Clock::now();
        inPlace += view.refreshForChange(change) ? 1 : 0;
        const double took = msSince(start);
        if (n == 1)
            state.counters["first_update_ms"] = took;
        else
            (insert ? insertMs : levelMs).push_back(took);
    }
    state.counters["insert_median_ms"] = medianOf(insertMs);
    state.counters["indent_outdent_median_ms"] = medianOf(levelMs);
    state.counters["updated_in_place"] = inPlace;
    state.counters["rows"] = view.rowCount();
}
BENCHMARK(BM_NotebookUpdateInPlace)->Arg(0)->Arg(1)->ArgNames({"tallied"})->Unit(benchmark::kMillisecond)->Iterations(31);

// The document's "Projects" notepad: three folder sections, each built from
// its folder's top-level list, as the views waiting behind a tab show them.
// Each edit is spliced into its section: an item inserted in the middle of
// the second section, that item indented and outdented in turn, and a text
// edit in the last section; full_rebuild_median_ms is refresh() of the same
// view after an edit, for comparison.
void BM_ThreeSectionsUpdateInPlace(benchmark::State &state)
{
    LarkModel &model = LarkDocumentAccess::model(document());
    QList<LarkGid> folders;
    for (const LarkNotepad &n : document().loadNotepads()) {
        if (n.name == QLatin1String("Projects")) {
            for (quint64 f : n.folderGids)
                folders.append(LarkGid(f));
        }
    }
    if (folders.size() != 3) {
        state.SkipWithError("the synthetic document has no three-folder notepad");
        return;
    }
    LarkOutlineView view;
    view.resize(1280, 800);
    view.setOutlineLabels(threeLevels());
    view.setViewFolders(folders);
    view.setModel(&model);
    const auto middleOf = [&view, &model](int section) {
        const int first = view.headerRowOfViewFolder(section) + 1;
        const int end = section + 1 < 3 ? view.headerRowOfViewFolder(section + 1) : view.rowCount();
        for (int r = (first + end) / 2; r < end; ++r) {
            // A row below the top level, so the edit leaves the lists alone.
            if (model.item(view.rowId(r)) && model.item(view.rowId(r))->lvl > 1)
                return view.rowId(r);
        }
        return LarkGid(0);
    };
    const LarkGid anchor = middleOf(1);
    const LarkGid written = middleOf(2);
    std::vector<double> insertMs;
    std::vector<double> levelMs;
    std::vector<double> textMs;
    std::vector<double> rebuildMs;
    int inPlace = 0;
    int n = 0;
    LarkGid added = 0;
    for (auto _ : state) {
        const LarkModel before = model;
        const int step = n++ % 4;
        if (step == 0)
            added = model.createSiblingItem(anchor, QStringLiteral("new %1").arg(n));
        else if (step == 1)
            model.indentItem(added);
        else if (step == 2)
            model.outdentItem(added);
        else
            model.mutableItem(written)->text = QStringLiteral("written %1").arg(n);
        const LarkChange change = LarkChange::between(before, model);
        const auto start = Clock::now();
        inPlace += view.refreshForChange(change) ? 1 : 0;
        (step == 0 ? insertMs : step == 3 ? textMs : levelMs).push_back(msSince(start));
    }
    // Rebuilt whole after the last edit, outside the timed loop: each
    // rebuild leaves the next update in place a first one again.
    for (int k = 0; k < 5; ++k) {
        model.mutableItem(written)->text = QStringLiteral("rebuilt %1").arg(k);
        const auto full = Clock::now();
        view.refresh();
        rebuildMs.push_back(msSince(full));
    }
    state.counters["insert_median_ms"] = medianOf(insertMs);
    state.counters["indent_outdent_median_ms"] = medianOf(levelMs);
    state.counters["text_edit_median_ms"] = medianOf(textMs);
    state.counters["full_rebuild_median_ms"] = medianOf(rebuildMs);
    state.counters["updated_in_place"] = inPlace;
    state.counters["rows"] = view.rowCount();
    state.counters["view_bytes_per_row"] = double(view.perRowStateBytes()) / std::max(1, view.rowCount());
}
BENCHMARK(BM_ThreeSectionsUpdateInPlace)->Unit(benchmark::kMillisecond)->Iterations(40);

// Numbered top-level siblings, every tenth collapsed, in one folder section.
void BM_NumberedSiblings(benchmark::State &state)
{
    const int count = int(state.range(0));
    LarkModel model;
    const LarkGid folder = model.createFolder(QStringLiteral("Notebook"), 3);
    LarkGid last = 0;
    for (int i = 0; i < count; ++i) {
        const LarkGid g = last ? model.createSiblingItem(last, QStringLiteral("Item %1").arg(i))
                               : model.appendTopLevelItem(QStringLiteral("Item 0"), 1);
        model.appendFolderItem(folder, g);
        if (i % 10 == 0)
            model.mutableItem(g)->collapsed = true;
        last = g;
    }
    LarkOutlineView view;
    view.resize(1280, 800);
    view.setModel(&model);
    view.setOutlineLabels(threeLevels());
    view.setViewFolders({folder});
    std::vector<double> ms;
    for (auto _ : state) {
        const auto start = Clock::now();
        view.refresh();
        ms.push_back(msSince(start));
    }
    reportMedian(state, ms);
    state.counters["label_state_bytes_per_row"] = double(view.perRowStateBytes()) / std::max(1, view.rowCount());
}
BENCHMARK(BM_NumberedSiblings)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond)->Iterations(30);

// Heap the view keeps per row beyond the grid's: measured around a view and a
// plain grid-sized view without labels would not separate them, so the view
// reports its own containers.
void BM_ViewStatePerRow(benchmark::State &state)
{
    LarkModel &model = LarkDocumentAccess::model(document());
    double perRow = 0;
    double mallocPerRow = 0;
    for (auto _ : state) {
        LarkOutlineView view;
        view.resize(1280, 800);
        view.setShowAllWithoutFolder(true);
        view.setOutlineLabels(threeLevels());
        view.setModel(&model);
        perRow = double(view.perRowStateBytes()) / std::max(1, view.rowCount());
        malloc_trim(0);
        const size_t before = mallinfo2().uordblks;
        view.setOutlineLabels({});
        view.setViewFolders({});
        view.setShowAllWithoutFolder(false);
        view.refresh();
        const size_t after = mallinfo2().uordblks;
        mallocPerRow = (double(before) - double(after)) / std::max(1, int(model.items.size()));
    }
    state.counters["view_bytes_per_row"] = perRow;
    state.counters["freed_with_rows_bytes_per_row"] = mallocPerRow; // grid's share included
}
BENCHMARK(BM_ViewStatePerRow)->Unit(benchmark::kMillisecond)->Iterations(1);

// A repaint of the whole document shown as one notepad with numbering labels,
// 40 visible rows and a date, a number and a check-mark column.
void BM_RepaintFortyRowsThreeColumns(benchmark::State &state)
{
    LarkModel &model = LarkDocumentAccess::model(document());
    LarkGid date = 0;
    LarkGid number = 0;
    LarkGid check = 0;
    QList<LarkGid> gids = model.folders.keys();
    std::sort(gids.begin(), gids.end());
    for (LarkGid g : gids) {
        const LarkFolder::Type type = model.folder(g)->effectiveType();
        if (type == LarkFolder::Date && date == 0)
            date = g;
        else if (type == LarkFolder::Number && number == 0)
            number = g;
        else if (type == LarkFolder::Check && check == 0)
            check = g;
    }
    LarkOutlineView view;
    view.setOutlineLabels(threeLevels());
    view.setShowAllWithoutFolder(true);
    view.setModel(&model);
    view.setExpandedColumns({date, number, check});
    QList<GridColumn> columns(4);
    const LarkGid folders[] = {date, number, check};
    const int widths[] = {160, 90, 60};
    for (int i = 0; i < 3; ++i) {
        columns[i + 1].folderGid = qint64(folders[i]);
        columns[i + 1].width = widths[i];
    }
    view.setColumns(columns);
    view.resize(1280, view.headerHeight() + 40 * view.defaultRowHeight());
    // Scroll into the middle of the document, where rows are deep and dated.
    view.verticalScrollBar()->setValue(view.verticalScrollBar()->maximum() / 2);
    QImage image(view.size(), QImage::Format_ARGB32_Premultiplied);
    view.render(&image);
    int visible = 0;
    for (int r = view.firstVisibleRow(); r < view.rowCount() && view.rowTop(r) - view.scrollOffset() < view.height(); ++r)
        ++visible;
    state.counters["visible_rows"] = visible;
    state.counters["folder_columns"] = double((date != 0) + (number != 0) + (check != 0));
    // LARK_BENCH_SHOT names a PNG file to look at the painted frame.
    if (const QString shot = qEnvironmentVariable("LARK_BENCH_SHOT"); !shot.isEmpty())
        image.save(shot);
    std::vector<double> ms;
    for (auto _ : state) {
        const auto start = Clock::now();
        view.render(&image);
        ms.push_back(msSince(start));
    }
    reportMedian(state, ms);
}
BENCHMARK(BM_RepaintFortyRowsThreeColumns)->Unit(benchmark::kMillisecond)->Iterations(100);

} // namespace

int main(int argc, char **argv)
{
    return benchsupport::runWidgetBenchmarks(argc, argv);
}
