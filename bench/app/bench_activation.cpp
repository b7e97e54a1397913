// Switching the active document between two open documents of 100,000 items and
// 1,000 folders each: the activation that follows (binding the main window to the
// document's panel, the document command states, the Calendar and Phone menus and
// the menu states), measured to the end of the event-loop turn that runs it. Run
// with a size argument of 10,000 and 100,000 items to see that it stays flat.

#include "mainwindowbench.h"

#include "app/mainwindow.h"

#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTemporaryDir>

#include <memory>

namespace {

using benchsupport::Clock;
using benchsupport::msSince;
using benchsupport::reportMedian;

// Two documents of the given item count, written once per count.
const QStringList &documentsOf(int items)
{
    static QHash<int, QStringList> paths;
    static QTemporaryDir dir;
    if (!paths.contains(items)) {
        SyntheticDocumentSize size;
        size.items = items;
        size.folders = 1000;
        QStringList pair;
        for (const char *name : {"a", "b"}) {
            const QString path = dir.filePath(QStringLiteral("%1-%2.lkb").arg(QLatin1String(name)).arg(items));
            QString error;
            if (!writeSyntheticDocument(path, size, &error)) {
                std::fprintf(stderr, "cannot write %s: %s\n", qPrintable(path), qPrintable(error));
                std::exit(1);
            }
            pair.append(path);
        }
        paths.insert(items, pair);
    }
    return paths[items];
}

void BM_SwitchActiveDocument(benchmark::State &state)
{
    const QStringList &paths = documentsOf(int(state.range(0)));
    MainWindow window;
    for (const QString &path : paths)
        window.openFile(path);
    QCoreApplication::processEvents();
    const QList<QMdiSubWindow *> subs = window.mdiArea()->subWindowList(QMdiArea::CreationOrder);
    if (subs.size() != 2) {
        state.SkipWithError("the documents did not open");
        return;
    }
    std::vector<double> ms;
    int next = 0;
    for (auto _ : state) {
        const Clock::time_point start = Clock::now();
        window.mdiArea()->setActiveSubWindow(subs.at(next));
        QCoreApplication::processEvents();
        QCoreApplication::processEvents();
        const double took = msSince(start);
        if (window.mdiArea()->activeSubWindow() != subs.at(next)) {
            state.SkipWithError("the other document did not become active");
            break;
        }
        ms.push_back(took);
        state.SetIterationTime(took / 1000.0);
        next = 1 - next;
    }
    reportMedian(state, ms);
}
BENCHMARK(BM_SwitchActiveDocument)->Arg(10000)->Arg(100000)->UseManualTime()->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    return benchsupport::runMainWindowBenchmarks(argc, argv, "bench_activation");
}
