// Find, Find and Replace and the saved filters on the 100,000-item synthetic
// document, in a main window. Run by hand:
//   build/bench/find/bench_find
// Targets:
//   BM_OpenFind, BM_OpenFindReplace: the dialog up under 100 ms.
//   BM_FindNoMatch: "Find" over every row without a match under 16 ms.
//   BM_ReplaceAllNoMatch: "Repl All", Entire File, item text, no match: under 100 ms.
//   BM_ReplaceAll/10000: 10,000 texts changed (every fifth with a format run),
//     click to repainted view, under 1 s; counter undo_ms (Edit > Undo) under 1 s.
//   BM_ReplaceAll/100000: every text changed, under 5 s; counter peak_rss_ratio
//     (peak resident memory over the resident size of the opened document) under 2.
//   BM_ApplySavedFilter: a saved three-line filter from the submenu to the
//     repainted Notebook under 30 ms; counter ignore_ms ("Ignore Filter") under 16 ms.
//   BM_FilterSubmenu: the submenu with 200 saved filters, read afresh, under 16 ms;
//     counter save_ms (saving them as Manage does) under 50 ms.
//   BM_OpenNewFilter, BM_OpenFilterCriteria: with 80 folders, each under 100 ms.

#include "../app/mainwindowbench.h"

#include "app/mainwindow.h"
#include "commands/commandtable.h"
#include "find/filterlines.h"
#include "find/ui/dialogfilter.h"
#include "find/ui/dialogfindreplace.h"
#include "storage/larkdocument.h"
#include "storage/savedfilter.h"
#include "views/filewindow/larkfilewindow.h"
#include "views/grid/larkgridcore.h"
#include "views/panel/larkviewpanel.h"

#include <QAction>
#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTimer>

#include <sqlite3.h>

#include <algorithm>
#include <cstdio>
#include <memory>

namespace {

using benchsupport::Clock;
using benchsupport::msSince;
using benchsupport::reportMedian;

// A main window with one document open at its "Notebook" notepad, built anew by a benchmark so
// that opening stays outside the measured time. It is used as a local or through a unique_ptr, so
// the window goes when its owner does.
struct OpenWindow
{
    MainWindow window;
    // Stays null when no file window is active after opening; view() then returns null as well.
    LarkFileWindow *file = nullptr;

    explicit OpenWindow(const QString &path)
    {
        window.resize(1280, 800);
        window.show();
        window.openFile(path);
        // Handles the events queued by showing and opening before the active file window is asked
        // for.
        QCoreApplication::processEvents();
        file = window.activeFileWindow();
        if (file)
            file->selectNotepadByName(QStringLiteral("Notebook"));
        // Runs what selecting the notepad queued, so that it does not spill into the first
        // measured step.
        QCoreApplication::processEvents();
    }
    // Asked for anew on each call, so it follows the panel and view that are current now. It is
    // null when the file window or its panel is missing.
    LarkGridCore *view() const
    {
        LarkViewPanel *panel = file ? file->currentViewPanel() : nullptr;
        return panel ? panel->currentView() : nullptr;
    }
    void dispatch(const char *name) { window.dispatchCommand(commandIdByName(QLatin1String(name))); }
};

// The resident set now and at its peak, in kilobytes.
long residentKb(const char *field)
{
    // A line reads like "VmRSS:   123456 kB". Cutting off the field name, trimming and splitting
    // at the spaces leaves "123456". The caller passes the name with its colon. A file that cannot
    // be opened or a field that is not there gives 0, which BM_ReplaceAll takes as no reading.
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray &line : status.readAll().split('\n'))
        if (line.startsWith(field))
            return line.mid(int(qstrlen(field))).trimmed().split(' ').value(0).toLong();
    return 0;
}

// A copy of the synthetic document (of `items` items) in which the first
// `changed` items read "zebra" and every fifth of them has a format run after
// the word.
QString writeReplaceDocument(const QString &path, int changed, int items = SyntheticDocumentSize().items)
{
    QString error;
    SyntheticDocumentSize size;
    size.items = items;
    if (!writeSyntheticDocument(path, size, &error))
        return QString();
    sqlite3 *db = nullptr;
    if (sqlite3_open(QFile::encodeName(path).constData(), &db) != SQLITE_OK)
        return QString();
    // The temporary table fixes the choice and numbers it by gid, so both later statements work on
    // the same items. With `changed` at 10, the items numbered 5 and 10 get a run. Position 6 is
    // the length of "zebra " with its space, so the run starts where the old text now begins. A
    // limit above the number of items takes them all.
    const QByteArray sql = QByteArray("BEGIN;"
                                      "CREATE TEMP TABLE chosen AS SELECT gid, ROW_NUMBER() OVER (ORDER BY gid) AS n "
                                      "FROM items ORDER BY gid LIMIT ")
        + QByteArray::number(changed)
        + ";"
          "UPDATE items SET text = 'zebra ' || text WHERE gid IN (SELECT gid FROM chosen);"
          "INSERT OR REPLACE INTO format_runs (item_gid, char_pos, style_mask, style_flags) "
          "SELECT gid, 6, 4, 1 FROM chosen WHERE n % 5 = 0;"
          "COMMIT;";
    // sqlite3_exec stops at the first statement that fails. The COMMIT is then not reached,
    // closing the connection rolls the changes back, and the caller gets an empty path.
    const bool ok = sqlite3_exec(db, sql.constData(), nullptr, nullptr, nullptr) == SQLITE_OK;
    sqlite3_close(db);
    return ok ? path : QString();
}

// "Repl All" over the entire file in a find-and-replace dialog on the view,
// from the click until the view's next frame is painted; the count message is
// accepted as soon as it shows.
double replaceAllMs(OpenWindow &open, const QString &find, const QString &replacement)
{
    // Built and filled in before the clock starts, so the time returned covers the click and the
    // repaint but not the making of the dialog.
    DialogFindReplace dialog(open.view(), open.file->document(), &open.window);
    dialog.findTextCombo()->lineEdit()->setText(find);
    dialog.replaceTextCombo()->lineEdit()->setText(replacement);
    dialog.scopeEntireFileButton()->setChecked(true);
    // A modal message runs its own event loop inside click(), which would wait for a user. A timer
    // with interval 0 also fires in that inner loop and accepts whichever dialog is modal at that
    // moment.
    QTimer watch;
    watch.setInterval(0);
    QObject::connect(&watch, &QTimer::timeout, &watch, [] {
        if (auto *box = qobject_cast<QDialog *>(QApplication::activeModalWidget()))
            box->accept();
    });
    // Must be running before the click, since click() does not return until the message is closed.
    watch.start();
    const auto start = Clock::now();
    dialog.replaceAllButton()->click();
    // Lets updates queued by the replacement reach the view before its frame is painted, so that
    // their cost is counted too.
    QCoreApplication::processEvents();
    benchsupport::paintFrame(*open.view());
    return msSince(start);
}

// The window is opened once for all ten iterations; the only time reported is what
// msUntilDialogShown returns for the command.
void BM_OpenFind(benchmark::State &state)
{
    OpenWindow open(syntheticDocumentPath());
    std::vector<double> ms;
    for (auto _ : state) {
        const double took = benchsupport::msUntilDialogShown([&] { open.dispatch("ED_FIND"); });
        ms.push_back(took);
        // The library wants seconds: 85 ms is passed as 0.085.
        state.SetIterationTime(took / 1000.0);
    }
    reportMedian(state, ms);
}
// UseManualTime makes the library report the times given to SetIterationTime instead of its own
// clock, and the fixed count gives the median ten samples.
BENCHMARK(BM_OpenFind)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10);

void BM_OpenFindReplace(benchmark::State &state)
{
    OpenWindow open(syntheticDocumentPath());
    std::vector<double> ms;
    for (auto _ : state) {
        const double took = benchsupport::msUntilDialogShown([&] { open.dispatch("ED_FINDREPLACE"); });
        ms.push_back(took);
        state.SetIterationTime(took / 1000.0);
    }
    reportMedian(state, ms);
}
BENCHMARK(BM_OpenFindReplace)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10);

// Calls the view's search directly, without a dialog, so that the time is that of the search
// alone.
void BM_FindNoMatch(benchmark::State &state)
{
    OpenWindow open(syntheticDocumentPath());
    LarkGridCore *view = open.view();
    if (!view) {
        state.SkipWithError("no view");
        return;
    }
    std::vector<double> ms;
    for (auto _ : state) {
        const auto start = Clock::now();
        const bool found = view->findText(QStringLiteral("no such words"), false, true, false);
        const double took = msSince(start);
        // A match would mean that the time is not that of a full miss, so the run is reported as
        // an error.
        if (found)
            state.SkipWithError("found a match");
        ms.push_back(took);
        state.SetIterationTime(took / 1000.0);
    }
    state.counters["rows"] = view->rowCount();
    reportMedian(state, ms);
}
BENCHMARK(BM_FindNoMatch)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(20);

// The search words are meant to match nothing, so one window can serve all five iterations without
// an undo between them.
void BM_ReplaceAllNoMatch(benchmark::State &state)
{
    OpenWindow open(syntheticDocumentPath());
    if (!open.view()) {
        state.SkipWithError("no view");
        return;
    }
    std::vector<double> ms;
    for (auto _ : state) {
        const double took = replaceAllMs(open, QStringLiteral("no such words"), QStringLiteral("x"));
        ms.push_back(took);
        state.SetIterationTime(took / 1000.0);
    }
    reportMedian(state, ms);
}
BENCHMARK(BM_ReplaceAllNoMatch)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);

// Each iteration writes its own document and opens it in a new window, so that the memory readings
// compare one replacement with one freshly opened document. There is a single iteration per size,
// so the counters hold that run's values and no median is taken.
void BM_ReplaceAll(benchmark::State &state)
{
    static QTemporaryDir dir;
    const int changed = int(state.range(0));
    for (auto _ : state) {
        state.PauseTiming();
        // 10000 is passed on as it is. 100000 becomes a limit of 1,000,000, well above the number
        // of items, so that no text is left out.
        const QString path = writeReplaceDocument(
            dir.filePath(QStringLiteral("replace%1-%2.lkb").arg(changed).arg(state.iterations())),
            changed < 100000 ? changed : 1000000);
        if (path.isEmpty()) {
            state.SkipWithError("the document could not be written");
            return;
        }
        auto open = std::make_unique<OpenWindow>(path);
        if (!open->view()) {
            state.SkipWithError("the document did not open");
            return;
        }
        // The base of peak_rss_ratio: taken once the document is open and before the replacement
        // allocates anything.
        const long openedKb = residentKb("VmRSS:");
        // Resets the peak so that the run's own peak is read.
        if (FILE *f = std::fopen("/proc/self/clear_refs", "w")) {
            // If this file cannot be opened the old peak stands, and the ratio then also takes in
            // what the process used earlier.
            std::fputs("5", f);
            std::fclose(f);
        }
        state.ResumeTiming();
        const double took = replaceAllMs(*open, QStringLiteral("zebra"), QStringLiteral("okapi"));
        state.SetIterationTime(took / 1000.0);
        state.PauseTiming();
        // Read before the undo, whose own memory would otherwise count towards the peak of the
        // replacement.
        const long peakKb = residentKb("VmHWM:");
        const auto undoStart = Clock::now();
        open->dispatch("ED_UNDO");
        benchsupport::paintFrame(*open->view());
        state.counters["undo_ms"] = msSince(undoStart);
        state.counters["replace_ms"] = took;
        // An opened size of 200,000 kB and a peak of 300,000 kB give 1.5; a failed reading of the
        // opened size gives 0 instead of a division by zero.
        state.counters["peak_rss_ratio"] = openedKb > 0 ? double(peakKb) / double(openedKb) : 0;
        // 10,000 texts in 500 ms come to 20,000 per second.
        state.counters["texts_per_s"] = took > 0 ? double(changed) * 1000.0 / took : 0;
        // Closes the window and its document while the timing is paused.
        open.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_ReplaceAll)->Arg(10000)->Arg(100000)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(1);

// "Repl All" that finds and changes one text, in documents of 10,000 and
// 100,000 items: the cost of a change to one item, which should not grow with
// the document (target 50 ms at both sizes); counter undo_ms (Edit > Undo).
void BM_ReplaceAllOneItem(benchmark::State &state)
{
    static QTemporaryDir dir;
    const int items = int(state.range(0));
    // Only the first item by gid gets "zebra ". Its number is 1, which is not a multiple of 5, so
    // it has no format run.
    const QString path = writeReplaceDocument(dir.filePath(QStringLiteral("one%1.lkb").arg(items)), 1, items);
    if (path.isEmpty()) {
        state.SkipWithError("the document could not be written");
        return;
    }
    OpenWindow open(path);
    if (!open.view()) {
        state.SkipWithError("the document did not open");
        return;
    }
    std::vector<double> ms;
    std::vector<double> undo;
    for (auto _ : state) {
        const double took = replaceAllMs(open, QStringLiteral("zebra"), QStringLiteral("okapi"));
        state.SetIterationTime(took / 1000.0);
        ms.push_back(took);
        state.PauseTiming();
        const auto undoStart = Clock::now();
        // Besides being measured, the undo puts "zebra" back, so the next iteration in the same
        // window again has one text to find.
        open.dispatch("ED_UNDO");
        benchsupport::paintFrame(*open.view());
        undo.push_back(msSince(undoStart));
        state.ResumeTiming();
    }
    std::sort(undo.begin(), undo.end());
    // With ten sorted samples this is index 5, the sixth smallest.
    state.counters["undo_ms"] = undo.empty() ? 0 : undo[undo.size() / 2];
    reportMedian(state, ms);
}
BENCHMARK(BM_ReplaceAllOneItem)->Arg(10000)->Arg(100000)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10);

// Three "contains" lines: "item", And "7", Or "3". The first line keeps its default connector.
QList<FilterLine> threeLines()
{
    FilterLine a;
    a.op = FilterContains;
    a.value = QStringLiteral("item");
    FilterLine b;
    b.op = FilterContains;
    b.value = QStringLiteral("7");
    b.connector = FilterAnd;
    FilterLine c;
    c.op = FilterContains;
    c.value = QStringLiteral("3");
    c.connector = FilterOr;
    return {a, b, c};
}

void BM_ApplySavedFilter(benchmark::State &state)
{
    static QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("filters.lkb"));
    // The benchmark saves filters into the document, so it works on a copy and leaves the shared
    // synthetic file alone. QFile::copy does not overwrite, so a copy already in the folder is
    // used again.
    if (!QFile::exists(path) && !QFile::copy(syntheticDocumentPath(), path)) {
        state.SkipWithError("no copy of the document");
        return;
    }
    OpenWindow open(path);
    LarkDocument *document = open.file ? open.file->document() : nullptr;
    if (!document || !document->saveFilters({SavedFilter{1, QStringLiteral("Sevens"), threeLines()}})) {
        state.SkipWithError("the filter could not be saved");
        return;
    }
    QMenu *menu = open.window.menuByPath(QStringLiteral("Tools/Filter"));
    std::vector<double> ms;
    std::vector<double> ignore;
    for (auto _ : state) {
        // Filled again before each run and outside the measured time. The entry is then looked up
        // by its text, so no QAction pointer is kept from one filling to the next.
        open.window.fillFilterMenu(menu);
        QAction *entry = nullptr;
        for (QAction *action : menu->actions())
            if (action->text() == QLatin1String("Sevens"))
                entry = action;
        if (!entry) {
            state.SkipWithError("no submenu entry");
            return;
        }
        auto start = Clock::now();
        entry->trigger();
        benchsupport::paintFrame(*open.view());
        const double took = msSince(start);
        ms.push_back(took);
        state.SetIterationTime(took / 1000.0);
        // Taking the filter off is timed separately, and also lets the next iteration start from
        // the view without it.
        start = Clock::now();
        open.dispatch("TL_FILTER_IGN");
        benchsupport::paintFrame(*open.view());
        ignore.push_back(msSince(start));
    }
    std::sort(ignore.begin(), ignore.end());
    // A missing entry has already returned from the loop, so there is a sample to read here.
    state.counters["ignore_ms"] = ignore.at(ignore.size() / 2);
    reportMedian(state, ms);
}
BENCHMARK(BM_ApplySavedFilter)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10);

void BM_FilterSubmenu(benchmark::State &state)
{
    static QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("submenu.lkb"));
    if (!QFile::exists(path) && !QFile::copy(syntheticDocumentPath(), path)) {
        state.SkipWithError("no copy of the document");
        return;
    }
    OpenWindow open(path);
    LarkDocument *document = open.file ? open.file->document() : nullptr;
    QList<SavedFilter> filters;
    for (int i = 1; i <= 200; ++i)
        filters.append(SavedFilter{i, QStringLiteral("Filter %1").arg(i), threeLines()});
    // The 200 filters must be in the document before the loop, or the first filling would have
    // none of them to list.
    if (!document || !document->saveFilters(filters)) {
        state.SkipWithError("the filters could not be saved");
        return;
    }
    QMenu *menu = open.window.menuByPath(QStringLiteral("Tools/Filter"));
    std::vector<double> ms;
    std::vector<double> save;
    for (auto _ : state) {
        auto start = Clock::now();
        open.window.fillFilterMenu(menu);
        const double took = msSince(start);
        ms.push_back(took);
        state.SetIterationTime(took / 1000.0);
        // Saves the same list after the filling has been timed, so each later filling follows a
        // new save and the cost of saving stays out of its time.
        start = Clock::now();
        if (!document->saveFilters(filters))
            state.SkipWithError("the save failed");
        save.push_back(msSince(start));
    }
    std::sort(save.begin(), save.end());
    state.counters["save_ms"] = save.at(save.size() / 2);
    reportMedian(state, ms);
}
BENCHMARK(BM_FilterSubmenu)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10);

void BM_OpenNewFilter(benchmark::State &state)
{
    OpenWindow open(syntheticDocumentPath());
    std::vector<double> ms;
    for (auto _ : state) {
        const double took = benchsupport::msUntilDialogShown([&] { open.dispatch("TL_FILTER_NEW"); });
        ms.push_back(took);
        state.SetIterationTime(took / 1000.0);
    }
    // Reported beside the time because the target holds for a given number of folders.
    state.counters["folders"] = double(open.file->document()->model().folders.size());
    reportMedian(state, ms);
}
BENCHMARK(BM_OpenNewFilter)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10);

void BM_OpenFilterCriteria(benchmark::State &state)
{
    OpenWindow open(syntheticDocumentPath());
    // Declared after the window, so it is destroyed first: it holds a pointer to the document's
    // model and has the window as its parent. The one dialog serves all iterations, and only what
    // onAddLine opens is timed.
    DialogFilter filter(&open.file->document()->model(), &open.window);
    std::vector<double> ms;
    for (auto _ : state) {
        const double took = benchsupport::msUntilDialogShown([&] { filter.onAddLine(); });
        ms.push_back(took);
        state.SetIterationTime(took / 1000.0);
    }
    reportMedian(state, ms);
}
BENCHMARK(BM_OpenFilterCriteria)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10);

} // namespace

// The BENCHMARK lines register their functions before main starts, so the shared runner needs only
// the arguments and this program's name.
int main(int argc, char **argv)
{
    return benchsupport::runMainWindowBenchmarks(argc, argv, "bench_find");
}
