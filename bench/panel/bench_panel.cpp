// A notepad's view panel over the 100,000-item synthetic document, shown as
// the Notebook tab (the whole outline with three folder columns): from showing
// the tab to its first painted frame, a repaint of the shown rows, a refresh
// and repaint after a one-item edit, and the heap the grid and outline view
// keep per shown row. Run by hand:
//   build/bench/panel/bench_panel
// LARK_BENCH_DOCUMENT may name an existing synthetic document (see bench/gen).

#include "benchsupport.h"

#include "storage/larknotepad.h"
#include "views/grid/larkoutlineview.h"
#include "views/panel/larkviewpanel.h"

#include <QImage>
#include <QPainter>

#include <malloc.h>

#include <memory>

namespace {

using benchsupport::Clock;
using benchsupport::msSince;
using benchsupport::reportMedian;

LarkDocument &document()
{
    return benchsupport::syntheticDocument();
}

// The synthetic document's first folders are a date, a text and a number folder.
LarkNotepad notebook()
{
    LarkNotepad n(QStringLiteral("Notebook"), QColor(255, 255, 200), -1);
    for (const auto &[folder, width] : {std::pair{10, 110}, {11, 120}, {12, 80}}) {
        NotepadColumn c;
        c.folderGid = quint64(folder);
        c.widthPx = width;
        n.columns.append(c);
    }
    return n;
}

// A panel the size of a window that shows about 40 rows.
std::unique_ptr<LarkViewPanel> showNotebook(LarkDocument &doc)
{
    auto panel = std::make_unique<LarkViewPanel>(&doc);
    panel->resize(1100, 840);
    LarkViewPanel::applyNotepadColumns(panel->mainView(), notebook());
    panel->setShowAllWithoutFolder(true);
    panel->setViewFolders({});
    return panel;
}

// Paints the panel as the screen would, into an image of its size.
void paintFrame(QWidget &w, QImage &frame)
{
    frame.fill(Qt::white);
    w.render(&frame);
}

void BM_ShowNotebookToFirstFrame(benchmark::State &state)
{
    LarkDocument &doc = document();
    QImage frame(1100, 840, QImage::Format_ARGB32_Premultiplied);
    std::vector<double> ms;
    int rows = 0;
    for (auto _ : state) {
        const auto start = Clock::now();
        auto panel = showNotebook(doc);
        paintFrame(*panel, frame);
        ms.push_back(msSince(start));
        rows = panel->mainView()->rowCount();
    }
    state.counters["first_ms"] = ms.front();
    state.counters["rows"] = rows;
    reportMedian(state, ms);
}
BENCHMARK(BM_ShowNotebookToFirstFrame)->Unit(benchmark::kMillisecond)->Iterations(7);

void BM_RepaintShownRows(benchmark::State &state)
{
    auto panel = showNotebook(document());
    QImage frame(panel->mainView()->size(), QImage::Format_ARGB32_Premultiplied);
    paintFrame(*panel->mainView(), frame);
    std::vector<double> ms;
    for (auto _ : state) {
        const auto start = Clock::now();
        paintFrame(*panel->mainView(), frame);
        ms.push_back(msSince(start));
    }
    const LarkOutlineView *view = panel->mainView();
    state.counters["visible_rows"] = view->rowAt(view->height() - 1) - view->firstVisibleRow() + 1;
    state.counters["columns"] = view->columnCount();
    reportMedian(state, ms);
}
BENCHMARK(BM_RepaintShownRows)->Unit(benchmark::kMillisecond)->Iterations(50);

// The document's edit road: the text of a shown item changes, the document
// reports it, and the panel refreshes and repaints on the next turn.
void BM_RefreshAndRepaintAfterEdit(benchmark::State &state)
{
    LarkDocument &doc = document();
    auto panel = showNotebook(doc);
    panel->show();
    QCoreApplication::processEvents();
    QImage frame(panel->mainView()->size(), QImage::Format_ARGB32_Premultiplied);
    const LarkGid edited = panel->mainView()->rowId(3);
    std::vector<double> ms;
    int n = 0;
    for (auto _ : state) {
        if (!doc.setItemText(edited, QStringLiteral("edited %1").arg(++n))) {
            state.SkipWithError("the edit was refused");
            break;
        }
        const auto start = Clock::now();
        QCoreApplication::processEvents();
        paintFrame(*panel->mainView(), frame);
        ms.push_back(msSince(start));
    }
    reportMedian(state, ms);
}
BENCHMARK(BM_RefreshAndRepaintAfterEdit)->Unit(benchmark::kMillisecond)->Iterations(30);

// Heap given back when the shown rows go: the grid's row list, index, heights
// and tops and the outline view's row information and numbering together.
void BM_BytesPerShownRow(benchmark::State &state)
{
    LarkDocument &doc = document();
    double perRow = 0;
    for (auto _ : state) {
        auto panel = showNotebook(doc);
        QImage frame(panel->size(), QImage::Format_ARGB32_Premultiplied);
        paintFrame(*panel, frame);
        const int rows = std::max(1, panel->mainView()->rowCount());
        malloc_trim(0);
        const size_t before = mallinfo2().uordblks;
        panel->setShowAllWithoutFolder(false);
        panel->refreshAll();
        malloc_trim(0);
        const size_t after = mallinfo2().uordblks;
        perRow = (double(before) - double(after)) / rows;
    }
    state.counters["bytes_per_row"] = perRow;
}
BENCHMARK(BM_BytesPerShownRow)->Unit(benchmark::kMillisecond)->Iterations(1);

} // namespace

int main(int argc, char **argv)
{
    return benchsupport::runWidgetBenchmarks(argc, argv);
}
