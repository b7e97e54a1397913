// The file window over the 100,000-item synthetic document with a few
// notepads: loading the view state with its first panel (the Notebook, which
// lists the whole outline) beyond opening the document, a new document to its
// first painted Notebook, switching to a tab
// whose panel is already built, and painting a bar of 50 notepad tabs. Run by
// hand:
//   build/bench/window/bench_filewindow
// LARK_BENCH_DOCUMENT may name an existing synthetic document (see bench/gen).

#include "benchsupport.h"

#include "views/filewindow/larkfilewindow.h"
#include "views/window/larknotepadbar.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>

#include <memory>

namespace {

using benchsupport::Clock;
using benchsupport::msSince;
using benchsupport::paintFrame;
using benchsupport::reportMedian;

LarkNotepad notepad(int id, const QString &name, const QList<quint64> &folders)
{
    LarkNotepad n = benchsupport::notepadWithSyntheticColumns(name, QColor());
    n.id = id;
    n.folderGids = folders;
    return n;
}

// A copy of the synthetic document with a Notebook first and three folder
// notepads, written once per process.
const QString &documentWithNotepads()
{
    static QTemporaryDir dir;
    static const QString path = [] {
        const QString copy = dir.filePath(QStringLiteral("notepads.lkb"));
        if (!QFile::copy(syntheticDocumentPath(), copy)) {
            std::fprintf(stderr, "cannot copy the synthetic document\n");
            std::exit(1);
        }
        LarkDocument doc;
        if (!doc.open(copy)
            || !doc.saveNotepads({notepad(4, QStringLiteral("Notebook"), {}),
                                  notepad(5, QStringLiteral("Folder 10"), {10}),
                                  notepad(6, QStringLiteral("Folder 11"), {11}),
                                  notepad(7, QStringLiteral("Folders 12 and 13"), {12, 13})})) {
            std::fprintf(stderr, "cannot write the notepads\n");
            std::exit(1);
        }
        doc.close();
        return copy;
    }();
    return path;
}


std::unique_ptr<LarkFileWindow> openedWindow()
{
    auto window = std::make_unique<LarkFileWindow>();
    window->resize(1100, 840);
    window->show();
    if (!window->openFile(documentWithNotepads())) {
        std::fprintf(stderr, "cannot open the document\n");
        std::exit(1);
    }
    return window;
}

// loadViewState and everything until the first frame of the first panel is
// painted (its rows built by the deferred refresh); the document is opened
// before the clock starts.
void BM_LoadViewStateWithFirstPanel(benchmark::State &state)
{
    QImage frame(1100, 840, QImage::Format_ARGB32_Premultiplied);
    std::vector<double> ms;
    std::vector<double> loadOnly;
    for (auto _ : state) {
        state.PauseTiming();
        auto window = openedWindow();
        state.ResumeTiming();
        const auto start = Clock::now();
        window->loadViewState();
        loadOnly.push_back(msSince(start));
        QCoreApplication::processEvents();
        paintFrame(*window, frame);
        ms.push_back(msSince(start));
        if (ms.size() == 1)
            state.counters["first_ms"] = ms.front();
        state.PauseTiming();
        window->closeFile();
        window.reset();
        state.ResumeTiming();
    }
    reportMedian(state, ms);
    std::sort(loadOnly.begin(), loadOnly.end());
    state.counters["loadViewState_only_median_ms"] = loadOnly.at(loadOnly.size() / 2);
}
BENCHMARK(BM_LoadViewStateWithFirstPanel)->Unit(benchmark::kMillisecond)->Iterations(5);

// File > New as the window runs it: a new English document created, its view
// state loaded, the Notebook topped up with its blank lines and its first
// frame painted. Each run writes a fresh file.
void BM_NewDocumentToPaintedNotebook(benchmark::State &state)
{
    QTemporaryDir dir;
    QImage frame(1100, 840, QImage::Format_ARGB32_Premultiplied);
    std::vector<double> ms;
    int run = 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto window = std::make_unique<LarkFileWindow>();
        window->resize(1100, 840);
        window->show();
        const QString path = dir.filePath(QStringLiteral("new%1.lkb").arg(run++));
        state.ResumeTiming();
        const auto start = Clock::now();
        if (!window->newFile(path, QStringLiteral("en"))) {
            state.SkipWithError("cannot create the document");
            break;
        }
        window->loadViewState();
        window->topUpNotebookLines();
        QCoreApplication::processEvents();
        paintFrame(*window, frame);
        ms.push_back(msSince(start));
        state.PauseTiming();
        window->closeFile();
        window.reset();
        state.ResumeTiming();
    }
    reportMedian(state, ms);
}
BENCHMARK(BM_NewDocumentToPaintedNotebook)->Unit(benchmark::kMillisecond)->Iterations(10);

// Back and forth between two tabs whose panels exist, each switch painted.
void BM_SwitchToBuiltTab(benchmark::State &state)
{
    auto window = openedWindow();
    window->loadViewState();
    QImage frame(1100, 840, QImage::Format_ARGB32_Premultiplied);
    for (int i = 0; i < window->openNotepads().size(); ++i) {
        window->setCurrentNotepadIndex(i);
        QCoreApplication::processEvents();
        paintFrame(*window, frame);
    }
    std::vector<double> ms;
    std::vector<double> switchOnly;
    std::vector<double> paintOnly;
    int next = 0;
    for (auto _ : state) {
        const auto start = Clock::now();
        window->setCurrentNotepadIndex(next);
        QCoreApplication::processEvents();
        switchOnly.push_back(msSince(start));
        const auto paintStart = Clock::now();
        paintFrame(*window, frame);
        paintOnly.push_back(msSince(paintStart));
        ms.push_back(msSince(start));
        next = next == 0 ? 1 : 0;
    }
    reportMedian(state, ms);
    std::sort(switchOnly.begin(), switchOnly.end());
    std::sort(paintOnly.begin(), paintOnly.end());
    state.counters["switch_without_paint_median_ms"] = switchOnly.at(switchOnly.size() / 2);
    state.counters["paint_median_ms"] = paintOnly.at(paintOnly.size() / 2);
    window->closeFile();
}
BENCHMARK(BM_SwitchToBuiltTab)->Unit(benchmark::kMillisecond)->Iterations(40);

// A bar of 50 tabs, wider than the window so that it scrolls.
void BM_PaintFiftyTabs(benchmark::State &state)
{
    LarkNotepadBar bar;
    QList<LarkNotepad> tabs;
    for (int i = 0; i < 50; ++i) {
        LarkNotepad n(QStringLiteral("Notepad number %1").arg(i), i % 3 ? QColor(200, 230, 255) : QColor(), -1);
        n.id = i + 1;
        tabs.append(n);
    }
    bar.setTabs(tabs);
    bar.resize(1100, LarkNotepadBar::BarHeight);
    bar.show();
    bar.setCurrentIndex(25);
    QImage frame(bar.size(), QImage::Format_ARGB32_Premultiplied);
    std::vector<double> ms;
    for (auto _ : state) {
        const auto start = Clock::now();
        paintFrame(bar, frame);
        ms.push_back(msSince(start));
    }
    reportMedian(state, ms);
}
BENCHMARK(BM_PaintFiftyTabs)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char **argv)
{
    return benchsupport::runWidgetBenchmarks(argc, argv);
}
