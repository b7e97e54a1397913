// The notepad commands on the 100,000-item synthetic document: switching to a
// notepad of three folders whose middle section ends in 20 blank items (which
// the switch deletes; the long last section wants none added), and opening the
// notepad manager on a document with 200 notepads, until its dialog is on
// screen. Run by hand:
//   build/bench/window/bench_notepads
// LARK_BENCH_DOCUMENT may name an existing synthetic document (see bench/gen).

#include "benchsupport.h"

#include "app/mainwindow.h"
#include "views/filewindow/larkfilewindow.h"
#include "storage/larkdocumentaccess.h"

#include <QDialog>
#include <QFile>
#include <QMdiArea>
#include <QStandardPaths>
#include <QTemporaryDir>

namespace {

using benchsupport::Clock;
using benchsupport::msSince;
using benchsupport::reportMedian;

LarkNotepad notepad(int id, const QString &name, const QList<quint64> &folders)
{
    LarkNotepad n(name, QColor(), -1);
    n.id = id;
    n.folderGids = folders;
    return n;
}

// A copy of the synthetic document with the given notepads.
QString copyWithNotepads(QTemporaryDir &dir, const QString &name, const QList<LarkNotepad> &notepads)
{
    const QString copy = dir.filePath(name);
    LarkDocument doc;
    if (!QFile::copy(syntheticDocumentPath(), copy) || !doc.open(copy) || !doc.saveNotepads(notepads)) {
        std::fprintf(stderr, "cannot prepare %s\n", qPrintable(copy));
        std::exit(1);
    }
    doc.close();
    return copy;
}

LarkFileWindow *openIn(MainWindow &window, const QString &path)
{
    window.openFile(path);
    const QList<LarkFileWindow *> windows = window.fileWindows();
    if (windows.isEmpty()) {
        std::fprintf(stderr, "cannot open %s\n", qPrintable(path));
        std::exit(1);
    }
    return windows.last();
}

void BM_TabSwitchTrimmingTwentyBlanks(benchmark::State &state)
{
    QTemporaryDir dir;
    const QString path = copyWithNotepads(
        dir, QStringLiteral("trim.lkb"),
        {notepad(4, QStringLiteral("Notebook"), {}), notepad(5, QStringLiteral("Sections"), {10, 11, 12})});
    MainWindow window;
    window.resize(1200, 860);
    window.show();
    LarkFileWindow *file = openIn(window, path);
    LarkDocument &doc = *file->document();
    // The middle section's own list ends in 20 blank items, which the switch
    // deletes; the last section is long enough to want no blank rows added.
    constexpr LarkGid middle = 11;
    std::vector<double> ms;
    for (auto _ : state) {
        state.PauseTiming();
        file->selectNotepadByName(QStringLiteral("Notebook"));
        LarkGid anchor = doc.model().firstItemGid;
        while (const LarkNode *node = doc.model().item(anchor)) {
            if (node->sis == 0)
                break;
            anchor = node->sis;
        }
        for (int i = 0; i < 20; ++i) {
            const LarkGid gid = doc.insertItem(anchor, LarkDocument::InsertPlace::After, QString());
            if (gid == 0 || !doc.assignItemsToFolder(middle, {gid}, false)) {
                state.SkipWithError("cannot add the blank items");
                return;
            }
            LarkDocumentAccess::model(doc).appendTliItem(middle, gid);
            anchor = gid;
        }
        if (!LarkDocumentAccess::db(doc).saveStructure(doc.model())) {
            state.SkipWithError("cannot list the blank items in their section");
            return;
        }
        const qsizetype before = doc.model().items.size();
        QCoreApplication::processEvents();
        state.ResumeTiming();
        const auto start = Clock::now();
        file->selectNotepadByName(QStringLiteral("Sections"));
        QCoreApplication::processEvents();
        ms.push_back(msSince(start));
        state.PauseTiming();
        state.counters["deleted"] = double(before - doc.model().items.size());
        state.ResumeTiming();
    }
    reportMedian(state, ms);
}
BENCHMARK(BM_TabSwitchTrimmingTwentyBlanks)->Unit(benchmark::kMillisecond)->Iterations(10);

void BM_ManageDialogOpensOnTwoHundredNotepads(benchmark::State &state)
{
    QTemporaryDir dir;
    QList<LarkNotepad> notepads{notepad(4, QStringLiteral("Notebook"), {})};
    for (int i = 0; i < 199; ++i)
        notepads.append(notepad(10 + i, QStringLiteral("Notepad %1").arg(i + 1), {quint64(10 + i % 4)}));
    const QString path = copyWithNotepads(dir, QStringLiteral("manage.lkb"), notepads);
    MainWindow window;
    window.resize(1200, 860);
    window.show();
    openIn(window, path);
    std::vector<double> ms;
    for (auto _ : state)
        ms.push_back(benchsupport::msUntilDialogShown([&] { window.onManageNotepads(); }));
    reportMedian(state, ms);
}
BENCHMARK(BM_ManageDialogOpensOnTwoHundredNotepads)->Unit(benchmark::kMillisecond)->Iterations(10);

} // namespace

int main(int argc, char **argv)
{
    QStandardPaths::setTestModeEnabled(true);
    return benchsupport::runWidgetBenchmarks(argc, argv);
}
