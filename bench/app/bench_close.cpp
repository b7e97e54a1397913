// Closing a document of 100,000 items with backups on close: unchanged (no file
// may be written) and after one edit (a checkpoint through SQLite's backup
// interface). Measured from File > Close to the end of the close; the files the
// close left in the document's folder are reported. Targets: unchanged under
// 50 ms with 0 files written; with the edit under 1 s.

#include "mainwindowbench.h"

#include "app/mainwindow.h"
#include "storage/larkdocument.h"
#include "views/filewindow/larkfilewindow.h"

#include <QDir>
#include <QTemporaryDir>

namespace {

using benchsupport::Clock;
using benchsupport::msSince;
using benchsupport::reportMedian;

const QString &documentPath()
{
    static QTemporaryDir dir;
    static QString path;
    if (path.isEmpty()) {
        path = dir.filePath(QStringLiteral("close.lkb"));
        SyntheticDocumentSize size;
        size.items = 100000;
        size.folders = 1000;
        QString error;
        if (!writeSyntheticDocument(path, size, &error)) {
            std::fprintf(stderr, "cannot write %s: %s\n", qPrintable(path), qPrintable(error));
            std::exit(1);
        }
    }
    return path;
}

void BM_CloseDocument(benchmark::State &state)
{
    const bool edited = state.range(0) != 0;
    const QString path = documentPath();
    QDir folder = QFileInfo(path).absoluteDir();
    std::vector<double> ms;
    double written = 0;
    for (auto _ : state) {
        MainWindow window;
        window.options().backupOnClose = true;
        window.openFile(path);
        QCoreApplication::processEvents();
        LarkFileWindow *fileWindow = window.activeFileWindow();
        if (!fileWindow || !fileWindow->document()->isOpen()) {
            state.SkipWithError("the document did not open");
            break;
        }
        if (edited)
            fileWindow->document()->insertItem(0, LarkDocument::InsertPlace::After, QStringLiteral("one edit"));
        const QStringList before = folder.entryList(QDir::Files | QDir::Hidden);
        const Clock::time_point start = Clock::now();
        window.onClose();
        const double took = msSince(start);
        ms.push_back(took);
        state.SetIterationTime(took / 1000.0);
        const QStringList after = folder.entryList(QDir::Files | QDir::Hidden);
        for (const QString &name : after)
            if (!before.contains(name))
                ++written;
        for (const QString &name : after)
            if (name.endsWith(QLatin1String(".bak")))
                folder.remove(name);
    }
    state.counters["files_written"] = written / double(std::max<size_t>(1, ms.size()));
    reportMedian(state, ms);
}
BENCHMARK(BM_CloseDocument)->Arg(0)->Arg(1)->Iterations(3)->UseManualTime()->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    return benchsupport::runMainWindowBenchmarks(argc, argv, "bench_close");
}
