// The spell-check run on the 100,000-item synthetic document with the shipped English
// dictionary.
//
// BM_ScanDocument: every item's text scanned in slices with the event loop running.
// Targets: under 3 s in all, no slice over 8 ms (counter max_slice_ms).
// BM_CollectAllNotepads: the items of an all-notepads run listed. Target: under 50 ms.
// BM_ReviewChangeAll: 1,000 items each holding "teh"; Ignore on the first 20 hits (the
// time to show the next word, target under 16 ms median), then Change All on the rest.
// Targets: under 2 s for Change All, each correction under 5 ms median.

#include "../app/mainwindowbench.h"
#include "shippeddictionary.h"

#include "app/dialogspellcheck.h"
#include "app/mainwindow.h"
#include "app/spellcheckitems.h"
#include "model/larkmodel.h"
#include "spelling/larkspellchecker.h"
#include "spelling/larkspellscan.h"
#include "spelling/spellwords.h"
#include "storage/larkdocument.h"
#include "views/filewindow/larkfilewindow.h"

#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QPushButton>
#include <QTemporaryDir>

#include <sqlite3.h>

namespace {

using benchsupport::Clock;
using benchsupport::msSince;
using benchsupport::reportMedian;

// Waits only when the shared checker has no dictionary yet, so the first benchmark to need it
// bears the loading time and later ones return at once. Both callers ask before they start a
// clock, which keeps the load out of their figures.
bool dictionaryReady()
{
    return LarkSpellChecker::instance().isLoaded() || waitForShippedDictionary(QStringLiteral(LARK_SPELL_PROGRAM_DIR));
}

// The scan pulls its items through a callback, one at a time, and a local event loop runs until it
// reports the end. The list of gids is built before the loop, so the time covers fetching and
// checking the text but not the walk through the outline.
void BM_ScanDocument(benchmark::State &state)
{
    LarkDocument &document = benchsupport::syntheticDocument();
    if (!dictionaryReady()) {
        state.SkipWithError("the shipped dictionary did not load: build the program first");
        return;
    }
    const QList<LarkGid> gids = document.model().itemsInOutlineOrder(false);
    // Kept across all iterations, so the counter reports the worst slice of the whole benchmark,
    // whereas hits holds the last scan's count.
    double maxSlice = 0;
    qsizetype hits = 0;
    std::vector<double> ms;
    for (auto _ : state) {
        // Starts at 0 for each iteration so that every scan covers the full list. The callback
        // advances it, and an empty optional tells the scan there are no more items.
        qsizetype next = 0;
        LarkSpellScan scan(
            &LarkSpellChecker::instance(),
            [&]() -> std::optional<LarkSpellScanItem> {
                if (next >= gids.size())
                    return std::nullopt;
                const LarkGid gid = gids.at(next++);
                return LarkSpellScanItem{gid, -1, document.model().item(gid)->text};
            },
            spellWordPattern());
        // The observer gets microseconds: a slice of 8000 becomes 8.0 ms.
        scan.setSliceObserver([&](int, qint64, qint64 usec) { maxSlice = std::max(maxSlice, double(usec) / 1000.0); });
        QEventLoop loop;
        // Connected before start, because quit has no effect on a loop that isn't running and only
        // this signal ends exec.
        QObject::connect(&scan, &LarkSpellScan::finished, &loop, &QEventLoop::quit);
        const Clock::time_point start = Clock::now();
        scan.start();
        loop.exec();
        const double took = msSince(start);
        hits = scan.hits().size();
        ms.push_back(took);
        // Manual timing takes seconds, so 2500 ms is passed as 2.5. Without this call the
        // iteration would count as zero time.
        state.SetIterationTime(took / 1000.0);
    }
    state.counters["items"] = double(gids.size());
    state.counters["hits"] = double(hits);
    state.counters["max_slice_ms"] = maxSlice;
    reportMedian(state, ms);
}
BENCHMARK(BM_ScanDocument)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);

// The synthetic document open in a main window.
struct OpenWindow
{
    MainWindow window;
    LarkFileWindow *file = nullptr;

    // Runs the pending events once before asking for the file window. The pointer stays null if no
    // file window is active by then, so callers check it before use.
    explicit OpenWindow(const QString &path)
    {
        window.openFile(path);
        QCoreApplication::processEvents();
        file = window.activeFileWindow();
    }
};

void BM_CollectAllNotepads(benchmark::State &state)
{
    // A copy: the scan above keeps the synthetic document itself open, and a
    // window opening a file in use would stop to ask about it.
    static QTemporaryDir dir;
    // The directory is static, so if the function is entered again the copy is still there and is
    // reused.
    const QString copy = dir.filePath(QStringLiteral("collect.lkb"));
    if (!QFileInfo::exists(copy) && !QFile::copy(syntheticDocumentPath(), copy)) {
        state.SkipWithError("the document could not be copied");
        return;
    }
    OpenWindow open(copy);
    if (!open.file) {
        state.SkipWithError("the document did not open");
        return;
    }
    std::vector<double> ms;
    qsizetype count = 0;
    for (auto _ : state) {
        // As the run asks for it: the notepads by position.
        QList<int> notepadOf;
        const Clock::time_point start = Clock::now();
        const QList<LarkGid> gids =
            collectSpellCheckItems(open.file->document()->model(), open.file, nullptr, true, nullptr, &notepadOf);
        const double took = msSince(start);
        count = gids.size();
        ms.push_back(took);
        state.SetIterationTime(took / 1000.0);
    }
    state.counters["items"] = double(count);
    reportMedian(state, ms);
}
BENCHMARK(BM_CollectAllNotepads)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10);

// Compares the full button text, including the ampersand that marks the shortcut key, and gives
// null when nothing matches. A caption changed in the dialog has to be changed here as well.
QPushButton *button(QWidget *dialog, const char *caption)
{
    for (QPushButton *b : dialog->findChildren<QPushButton *>())
        if (b->text() == QLatin1String(caption))
            return b;
    return nullptr;
}

void BM_ReviewChangeAll(benchmark::State &state)
{
    if (!dictionaryReady()) {
        state.SkipWithError("the shipped dictionary did not load: build the program first");
        return;
    }
    static QTemporaryDir dir;
    for (auto _ : state) {
        state.PauseTiming();
        const QString path = dir.filePath(QStringLiteral("review%1.lkb").arg(state.iterations()));
        QString error;
        sqlite3 *db = nullptr;
        // Each step runs only if the one before succeeded. The update puts "teh " before the text
        // of the 1,000 items that follow the first 5,000 in gid order.
        const bool written = writeSyntheticDocument(path, SyntheticDocumentSize(), &error)
            && sqlite3_open(QFile::encodeName(path).constData(), &db) == SQLITE_OK
            && sqlite3_exec(db,
                            "UPDATE items SET text = 'teh ' || text WHERE gid IN "
                            "(SELECT gid FROM items ORDER BY gid LIMIT 1000 OFFSET 5000)",
                            nullptr, nullptr, nullptr)
                == SQLITE_OK;
        // Closed before the window opens the same file. After a failed write db is still null,
        // which sqlite3_close accepts.
        sqlite3_close(db);
        if (!written) {
            state.SkipWithError("the document could not be written");
            return;
        }
        OpenWindow open(path);
        if (!open.file) {
            state.SkipWithError("the document did not open");
            return;
        }
        open.window.dispatchCommand(9099);
        DialogSpellCheck *dialog = nullptr;
        const Clock::time_point waitStart = Clock::now();
        // The dialog must both exist and be visible. Events are pumped for up to 50 ms a turn, and
        // the wait gives up after 60 seconds.
        while (!(dialog = open.window.findChild<DialogSpellCheck *>()) || !dialog->isVisible()) {
            QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
            if (msSince(waitStart) > 60000) {
                state.SkipWithError("the review did not open");
                return;
            }
        }
        std::vector<double> next;
        for (int k = 0; k < 20; ++k) {
            const Clock::time_point start = Clock::now();
            button(dialog, "&Ignore")->click();
            next.push_back(msSince(start));
        }
        // Connected after the Ignore clicks, so only changes made by Change All are stamped.
        std::vector<Clock::time_point> stamps;
        QObject::connect(open.file->document(), &LarkDocument::dataChanged,
                         [&stamps] { stamps.push_back(Clock::now()); });
        state.ResumeTiming();
        const Clock::time_point start = Clock::now();
        button(dialog, "Change &All")->click();
        const double took = msSince(start);
        state.SetIterationTime(took / 1000.0);
        state.PauseTiming();
        std::vector<double> each;
        Clock::time_point last = start;
        for (const Clock::time_point &t : stamps) {
            // The first gap runs from the click, the others from the previous change: stamps at 4,
            // 7 and 12 ms give 4, 3 and 5, whose median is 4.
            each.push_back(std::chrono::duration<double, std::milli>(t - last).count());
            last = t;
        }
        std::sort(each.begin(), each.end());
        std::sort(next.begin(), next.end());
        // Counts the dataChanged signals received, which is what the median below is taken over.
        state.counters["corrections"] = double(each.size());
        state.counters["correction_median_ms"] = each.empty() ? 0 : each.at(each.size() / 2);
        // With 20 entries this is index 10, the upper of the two middle values.
        state.counters["show_next_median_ms"] = next.at(next.size() / 2);
        state.counters["change_all_ms"] = took;
        // The timer must be running again before the next pass or the end of the loop pauses it.
        state.ResumeTiming();
    }
}
BENCHMARK(BM_ReviewChangeAll)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(1);

} // namespace

int main(int argc, char **argv)
{
    return benchsupport::runMainWindowBenchmarks(argc, argv, "bench_spellcheckrun");
}
