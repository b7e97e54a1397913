#pragma once

// Small pieces that the widget benchmarks share: wall-clock medians, the
// synthetic document opened once per process, and a main() with an offscreen
// application. Header only: the benchmarks that include it link Google
// Benchmark, Qt Widgets and lark_storage themselves.

#include "syntheticdocument.h"

#include "storage/larkdocument.h"
#include "model/larknotepad.h"

#include <QAbstractEventDispatcher>
#include <QApplication>
#include <QDialog>
#include <QImage>
#include <QPainter>
#include <QTimer>
#include <QWidget>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <functional>
#include <vector>

namespace benchsupport {

using Clock = std::chrono::steady_clock;

inline double msSince(Clock::time_point start)
{
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

inline void reportMedian(benchmark::State &state, std::vector<double> ms)
{
    std::sort(ms.begin(), ms.end());
    if (!ms.empty())
        state.counters["median_ms"] = ms.at(ms.size() / 2);
}

// The processor time the calling thread has used, in ms (0 where the system
// cannot tell): on a busy machine the wall clock also counts the time other
// programs held the processor, this only what the program spent itself.
inline double threadCpuMs()
{
#if defined(CLOCK_THREAD_CPUTIME_ID)
    timespec t{};
    if (clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t) == 0)
        return double(t.tv_sec) * 1000.0 + double(t.tv_nsec) / 1.0e6;
#endif
    return 0;
}

inline void reportCpuMedian(benchmark::State &state, std::vector<double> ms)
{
    std::sort(ms.begin(), ms.end());
    if (!ms.empty())
        state.counters["thread_cpu_ms"] = ms.at(ms.size() / 2);
}

// The synthetic document, opened on first use and kept for the whole run; the
// process exits when it cannot be opened.
inline LarkDocument *openBenchDocument(const QString &path)
{
    auto *d = new LarkDocument;
    if (!d->open(path)) {
        std::fprintf(stderr, "cannot open %s\n", qPrintable(path));
        std::exit(1);
    }
    return d;
}

inline LarkDocument &syntheticDocument()
{
    static LarkDocument *doc = openBenchDocument(syntheticDocumentPath());
    return *doc;
}

// The same for the synthetic calendar document.
inline LarkDocument &syntheticCalendarDocument()
{
    static LarkDocument *doc = openBenchDocument(syntheticCalendarDocumentPath());
    return *doc;
}

// A notepad with a column for each of the synthetic document's first folders:
// a date, a text and a number folder.
inline LarkNotepad notepadWithSyntheticColumns(const QString &name, const QColor &tabColor)
{
    LarkNotepad n(name, tabColor, -1);
    for (const auto &[folder, width] : {std::pair{10, 110}, {11, 120}, {12, 80}}) {
        NotepadColumn c;
        c.folderGid = quint64(folder);
        c.widthPx = width;
        n.columns.append(c);
    }
    return n;
}

// Runs open, which shows a modal dialog, and returns the milliseconds until that
// dialog is up (it is then rejected); -1 when none came.
inline double msUntilDialogShown(const std::function<void()> &open)
{
    Clock::time_point start;
    double shown = -1;
    QTimer watch;
    watch.setInterval(0);
    QObject::connect(&watch, &QTimer::timeout, &watch, [&] {
        if (auto *dialog = qobject_cast<QDialog *>(QApplication::activeModalWidget())) {
            shown = msSince(start);
            watch.stop();
            dialog->reject();
        }
    });
    watch.start();
    start = Clock::now();
    open();
    return shown;
}

// Writes a default-shaped synthetic document of the given number of items to
// path (which must not exist); exits the process when it cannot.
inline void writeSyntheticDocumentOrExit(const QString &path, int items, bool calendar = false)
{
    SyntheticDocumentSize size;
    size.items = items;
    size.calendar = calendar;
    QString error;
    if (!writeSyntheticDocument(path, size, &error)) {
        std::fprintf(stderr, "cannot write %s: %s\n", qPrintable(path), qPrintable(error));
        std::exit(1);
    }
}

// Runs the event loop until a pass finds nothing to do: posted events
// (update requests, deferred refreshes), zero timers and the paints they
// cause. Modal dialogs are answered by whoever waits for them.
inline void settle()
{
    QAbstractEventDispatcher *dispatcher = QAbstractEventDispatcher::instance();
    for (int idle = 0, turns = 0; idle < 2 && turns < 100000; ++turns)
        idle = dispatcher->processEvents(QEventLoop::AllEvents) ? 0 : idle + 1;
}

// Paints a widget as its next frame would be drawn, into a frame the caller
// keeps (cleared first, so a frame never shows what the last one drew).
inline void paintFrame(QWidget &w, QImage &frame)
{
    frame.fill(Qt::white);
    w.render(&frame);
}

// The same into a screen-sized frame kept for the whole run.
inline void paintFrame(QWidget &w)
{
    static QImage frame(1280, 800, QImage::Format_ARGB32_Premultiplied);
    QPainter painter(&frame);
    w.render(&painter);
}

// Runs the registered benchmarks inside an application on the offscreen
// platform (unless the caller chose another); setUp runs once the
// application exists.
inline int runWidgetBenchmarks(int argc, char **argv, const std::function<void()> &setUp = {})
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    if (setUp)
        setUp();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

} // namespace benchsupport
