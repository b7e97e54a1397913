// The outline grid over the 100,000 items of the synthetic document: a full
// paint at 1280 x 800 (about 40 rows shown, three folder columns), wheel
// scrolling and a 1-pixel width change frame by frame, the grid's own share
// of a refresh, and the heap the per-row state takes. Run by hand:
//   build/bench/grid/bench_grid
// The document is written once into a temporary folder unless
// LARK_BENCH_DOCUMENT names one (see bench/gen). Frame figures are medians
// over the frames of a run (counters median_ms and max_ms).

#include "benchsupport.h"
#include "syntheticdocument.h"
#include "testgrid.h"

#include "storage/larkdocument.h"
#include "storage/larkdocumentaccess.h"

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <QScrollBar>
#include <QWheelEvent>

#include <benchmark/benchmark.h>
#include <malloc.h>
#include <time.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <memory>

namespace {

using Clock = std::chrono::steady_clock;

struct Document
{
    LarkDocument doc;
    QList<LarkRowId> rows;
    QList<GridColumn> columns;
    QSet<LarkGid> expanded;
};

Document &document()
{
    static Document *d = [] {
        const QString &path = syntheticDocumentPath();
        auto *out = new Document;
        if (!out->doc.open(path)) {
            std::fprintf(stderr, "cannot open %s\n", qPrintable(path));
            std::exit(1);
        }
        LarkModel &model = LarkDocumentAccess::model(out->doc);
        // The generator's image bytes are not a picture; a real one makes the
        // image rows lay out and paint an image.
        const QByteArray png = rich::pngData(16, 16, QColor(0, 150, 0));
        for (LarkGid gid : model.itemsInOutlineOrder(false)) {
            out->rows.append(gid);
            if (!model.item(gid)->attachments.isEmpty())
                model.mutableItem(gid)->attachments[0].data = png;
        }
        // Three text folders that hold values, shown expanded.
        out->columns.append(column(0, 0));
        for (auto it = model.folders.cbegin(); it != model.folders.cend() && out->columns.size() < 4; ++it) {
            if (it->effectiveType() == LarkFolder::Text && !model.folderItems(it->gid).isEmpty()) {
                out->columns.append(column(qint64(it->gid), 140));
                out->expanded.insert(it->gid);
            }
        }
        return out;
    }();
    return *d;
}

std::unique_ptr<TestGrid> makeGrid(int rowCount)
{
    Document &d = document();
    auto grid = std::make_unique<TestGrid>();
    grid->rows = d.rows.mid(0, rowCount);
    grid->resize(1280, 800);
    grid->setModel(&d.doc.model());
    grid->setExpandedColumns(d.expanded);
    grid->setColumns(d.columns);
    return grid;
}

double threadCpuMs()
{
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return double(t.tv_sec) * 1e3 + double(t.tv_nsec) / 1e6;
}

// Wall and CPU time of one frame; on a busy machine the CPU time is the steadier figure.
struct Frames
{
    std::vector<double> wall;
    std::vector<double> cpu;
    Clock::time_point start;
    double cpuStart = 0;

    void begin()
    {
        start = Clock::now();
        cpuStart = threadCpuMs();
    }
    void end()
    {
        wall.push_back(std::chrono::duration<double, std::milli>(Clock::now() - start).count());
        cpu.push_back(threadCpuMs() - cpuStart);
    }
};

void reportFrames(benchmark::State &state, Frames frames)
{
    if (frames.wall.empty())
        return;
    std::sort(frames.wall.begin(), frames.wall.end());
    std::sort(frames.cpu.begin(), frames.cpu.end());
    state.counters["median_ms"] = frames.wall.at(frames.wall.size() / 2);
    state.counters["max_ms"] = frames.wall.back();
    state.counters["median_cpu_ms"] = frames.cpu.at(frames.cpu.size() / 2);
    state.counters["frames"] = double(frames.wall.size());
}

// One full paint after a jump to another part of the list. The rows around
// the target are sent back to their estimate first, so every frame lays out
// the rows it shows whether the list is short or long.
void BM_FullPaint(benchmark::State &state)
{
    const int rows = int(state.range(0));
    auto grid = makeGrid(rows);
    QImage target(grid->size(), QImage::Format_ARGB32_Premultiplied);
    grid->render(&target);
    Frames frames;
    int step = 0;
    int shown = 0;
    for (auto _ : state) {
        const int first = int((quint64(step++) * 7919u) % quint64(std::max(1, rows - 60)));
        state.PauseTiming();
        for (int r = std::max(0, first - 10); r < std::min(rows, first + 60); ++r)
            grid->invalidateItemRow(grid->rowId(r));
        state.ResumeTiming();
        frames.begin();
        grid->verticalScrollBar()->setValue(first);
        grid->paintedCells = 0;
        grid->render(&target);
        frames.end();
        shown = grid->paintedCells;
    }
    state.counters["rows_shown"] = shown;
    reportFrames(state, frames);
}
BENCHMARK(BM_FullPaint)->Arg(1000)->Arg(100000)->Unit(benchmark::kMillisecond)->Iterations(200);

// The same position painted again: what a repaint without scrolling costs.
void BM_Repaint(benchmark::State &state)
{
    auto grid = makeGrid(int(state.range(0)));
    grid->verticalScrollBar()->setValue(50000 % std::max(1, int(state.range(0)) - 60));
    QImage target(grid->size(), QImage::Format_ARGB32_Premultiplied);
    grid->render(&target);
    Frames frames;
    for (auto _ : state) {
        frames.begin();
        grid->render(&target);
        frames.end();
    }
    reportFrames(state, frames);
}
BENCHMARK(BM_Repaint)->Arg(1000)->Arg(100000)->Unit(benchmark::kMillisecond)->Iterations(200);

// 100 wheel notches down from the middle, each followed by its frame.
void BM_WheelNotches(benchmark::State &state)
{
    Frames frames;
    for (auto _ : state) {
        state.PauseTiming();
        auto grid = makeGrid(100000);
        grid->verticalScrollBar()->setValue(40000);
        QImage target(grid->size(), QImage::Format_ARGB32_Premultiplied);
        grid->render(&target);
        state.ResumeTiming();
        for (int notch = 0; notch < 100; ++notch) {
            frames.begin();
            QWheelEvent wheel(QPointF(400, 400), QPointF(400, 400), QPoint(), QPoint(0, -120), Qt::NoButton,
                              Qt::NoModifier, Qt::NoScrollPhase, false);
            QApplication::sendEvent(grid.get(), &wheel);
            grid->render(&target);
            frames.end();
        }
    }
    reportFrames(state, frames);
}
BENCHMARK(BM_WheelNotches)->Unit(benchmark::kMillisecond)->Iterations(3);

// The window one pixel narrower or wider, then painted: every row goes back to
// its estimate and the shown ones are measured again.
void BM_WidthChangeAndPaint(benchmark::State &state)
{
    auto grid = makeGrid(100000);
    grid->verticalScrollBar()->setValue(30000);
    QImage target(QSize(1281, 800), QImage::Format_ARGB32_Premultiplied);
    grid->render(&target);
    Frames frames;
    int w = 1280;
    for (auto _ : state) {
        w = w == 1280 ? 1279 : 1280;
        frames.begin();
        grid->resize(w, 800);
        grid->render(&target);
        frames.end();
    }
    reportFrames(state, frames);
}
BENCHMARK(BM_WidthChangeAndPaint)->Unit(benchmark::kMillisecond)->Iterations(100);

// refresh() with the rows already built: the row index, the selection prune,
// the relayout and the scroll range.
void BM_RefreshShare(benchmark::State &state)
{
    auto grid = makeGrid(int(state.range(0)));
    grid->verticalScrollBar()->setValue(int(state.range(0)) / 2);
    const QList<LarkRowId> &rows = grid->rows;
    grid->selectRange(int(rows.size()) / 2, int(rows.size()) / 2 + 20, false);
    grid->setCurrentItem(rows.at(rows.size() / 2));
    Frames frames;
    for (auto _ : state) {
        frames.begin();
        grid->refresh();
        frames.end();
    }
    reportFrames(state, frames);
}
BENCHMARK(BM_RefreshShare)->Arg(100000)->Unit(benchmark::kMillisecond)->Iterations(100);

// Heap taken by the rows of one grid: ids (a copy of its own), the index,
// heights, tops and measure flags.
void BM_PerRowBytes(benchmark::State &state)
{
    const int rows = int(state.range(0));
    Document &d = document();
    double perRow = 0;
    for (auto _ : state) {
        TestGrid grid;
        grid.resize(1280, 800);
        grid.setExpandedColumns(d.expanded);
        grid.setColumns(d.columns);
        malloc_trim(0);
        const size_t before = mallinfo2().uordblks;
        grid.rows = d.rows.mid(0, rows);
        grid.rows.detach();
        grid.setModel(&d.doc.model());
        const size_t after = mallinfo2().uordblks;
        perRow = double(after - before) / rows;
        benchmark::DoNotOptimize(grid.rowCount());
    }
    state.counters["bytes_per_row"] = perRow;
}
BENCHMARK(BM_PerRowBytes)->Arg(100000)->Unit(benchmark::kMillisecond)->Iterations(1);

} // namespace

int main(int argc, char **argv)
{
    return benchsupport::runWidgetBenchmarks(argc, argv);
}
