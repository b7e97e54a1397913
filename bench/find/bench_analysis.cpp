// The analysis commands on the 100,000-item synthetic document:
// - "C&alculate" over every item of the file on a number column (folder 12)
//   and on a date column (folder 10), and adding the totals item (undone
//   outside the timing);
// - a cross tab of 200 row keys by 50 column keys over all 100,000 items:
//   the keys, cells and totals alone, the filled table, and one cell commit
//   while the window is open (its recomputation waits for its timer);
// - the recurring-notes report over the calendar document's 2,000 recurring
//   values, until its box is shown.
// Run by hand:
//   build/bench/find/bench_find
// LARK_BENCH_DOCUMENT and LARK_BENCH_CALENDAR_DOCUMENT may name existing
// synthetic documents (see bench/gen).

#include "benchsupport.h"

#include "find/columnsum.h"
#include "find/crosstab.h"
#include "find/recurringnotes.h"
#include "find/ui/dialogcalcsum.h"
#include "find/ui/dialogcrosstab.h"
#include "storage/larkedit.h"
#include "views/filewindow/larkfilewindow.h"
#include "widgets/dialogmessage.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QRadioButton>
#include <QTemporaryDir>

#include <sqlite3.h>

#include <cstdio>
#include <cstdlib>

namespace {

using benchsupport::Clock;
using benchsupport::msSince;
using benchsupport::reportMedian;

constexpr LarkGid kDateFolder = 10;
constexpr LarkGid kRowFolder = 11;    // text
constexpr LarkGid kNumberFolder = 12;
constexpr LarkGid kColumnFolder = 15; // text

// A copy of the synthetic document where every item has one of 200 texts in
// folder 11 and one of 50 in folder 15, every pair of them occurring.
const QString &crossTabDocument()
{
    static QTemporaryDir dir;
    static const QString path = [] {
        const QString copy = dir.filePath(QStringLiteral("crosstab.lkb"));
        sqlite3 *db = nullptr;
        const bool ok =
            QFile::copy(syntheticDocumentPath(), copy) && sqlite3_open(copy.toUtf8().constData(), &db) == SQLITE_OK
            && sqlite3_exec(db,
                            "BEGIN;"
                            "DELETE FROM item_folder_values WHERE folder_gid IN (11, 15);"
                            "INSERT INTO item_folder_values (item_gid, folder_gid, value) "
                            "  SELECT gid, 11, 'Row ' || (gid % 200) FROM items;"
                            "INSERT INTO item_folder_values (item_gid, folder_gid, value) "
                            "  SELECT gid, 15, 'Column ' || ((gid / 200) % 50) FROM items;"
                            "COMMIT;",
                            nullptr, nullptr, nullptr)
                   == SQLITE_OK;
        sqlite3_close(db);
        if (!ok) {
            std::fprintf(stderr, "cannot write the cross-tab document\n");
            std::exit(1);
        }
        return copy;
    }();
    return path;
}

void sumOver(benchmark::State &state, LarkGid folder)
{
    LarkDocument &doc = benchsupport::syntheticDocument();
    DialogCalcSum dialog(&doc, nullptr);
    dialog.scopeButton(DialogCalcSum::ItemsInFile)->setChecked(true);
    dialog.sumCombo()->setCurrentIndex(int(dialog.folderList().indexOf(folder)));
    dialog.totalsBox()->setChecked(false);
    std::vector<double> ms;
    for (auto _ : state) {
        const auto start = Clock::now();
        dialog.calculate();
        ms.push_back(msSince(start));
    }
    if (dialog.resultField()->text().isEmpty())
        state.SkipWithError("no result");
    reportMedian(state, ms);
}

void BM_SumNumberColumn(benchmark::State &state)
{
    sumOver(state, kNumberFolder);
}
BENCHMARK(BM_SumNumberColumn)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_SumDateColumn(benchmark::State &state)
{
    sumOver(state, kDateFolder);
}
BENCHMARK(BM_SumDateColumn)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_AddTotalsItem(benchmark::State &state)
{
    LarkDocument &doc = benchsupport::syntheticDocument();
    const QList<LarkGid> order = doc.model().itemsInOutlineOrder(false);
    const LarkGid anchor = order.at(order.size() / 2);
    std::vector<double> ms;
    for (auto _ : state) {
        const auto start = Clock::now();
        const LarkGid made = addColumnSumTotalsItem(doc, anchor, QStringLiteral("Sum of 'Notebook' is 12.50."), 0,
                                                    kNumberFolder, QStringLiteral("12.50"));
        ms.push_back(msSince(start));
        state.PauseTiming();
        if (made == 0 || !doc.performUndo()) {
            state.SkipWithError("the totals item failed");
            break;
        }
        state.ResumeTiming();
    }
    reportMedian(state, ms);
}
BENCHMARK(BM_AddTotalsItem)->Unit(benchmark::kMillisecond)->UseRealTime();

// The window on its file window, rows and columns chosen.
struct CrossTabWindow
{
    LarkFileWindow files;
    DialogCrossTab *dialog = nullptr;

    CrossTabWindow()
    {
        if (!files.openFile(crossTabDocument())) {
            std::fprintf(stderr, "cannot open the cross-tab document\n");
            std::exit(1);
        }
        files.resize(1000, 700);
        files.loadViewState();
        dialog = new DialogCrossTab(&files);
        dialog->rowCombo()->setCurrentIndex(dialog->rowCombo()->findData(QVariant::fromValue(kRowFolder)));
        dialog->columnCombo()->setCurrentIndex(dialog->columnCombo()->findData(QVariant::fromValue(kColumnFolder)));
        dialog->valueCombo()->setCurrentIndex(dialog->valueCombo()->findData(QVariant::fromValue(kNumberFolder)));
        dialog->show();
    }
};

// One window for the whole run: the file is one program's at a time.
CrossTabWindow &crossTabWindow()
{
    static auto *window = new CrossTabWindow;
    return *window;
}

void BM_CrossTabKeysAndCells(benchmark::State &state)
{
    LarkDocument *doc = crossTabWindow().files.document();
    std::vector<double> ms;
    for (auto _ : state) {
        const auto start = Clock::now();
        const CrossTabCells cells = crossTabulate(doc->model(), kRowFolder, kColumnFolder);
        const CrossTabTotals totals = crossTabTotals(doc->model(), cells, kNumberFolder, CrossTabAggregate::Sum);
        ms.push_back(msSince(start));
        if (cells.rowKeys.size() != 200 || cells.columnKeys.size() != 50) {
            state.SkipWithError("not 200 by 50 keys");
            break;
        }
        benchmark::DoNotOptimize(totals.grand);
    }
    reportMedian(state, ms);
}
BENCHMARK(BM_CrossTabKeysAndCells)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_CrossTabFilledTable(benchmark::State &state)
{
    DialogCrossTab &dialog = *crossTabWindow().dialog;
    std::vector<double> ms;
    for (auto _ : state) {
        const auto start = Clock::now();
        dialog.recompute();
        ms.push_back(msSince(start));
    }
    reportMedian(state, ms);
}
BENCHMARK(BM_CrossTabFilledTable)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_CellCommitWithCrossTabOpen(benchmark::State &state)
{
    CrossTabWindow &window = crossTabWindow();
    LarkDocument &doc = *window.files.document();
    const QList<LarkGid> order = doc.model().itemsInOutlineOrder(false);
    const LarkGid item = order.at(order.size() / 3);
    // Across the runs the benchmark library makes of this function, so each
    // commit really changes the value.
    static int round = 0;
    std::vector<double> ms;
    for (auto _ : state) {
        const auto start = Clock::now();
        LarkEdit edit(doc);
        const bool ok = edit.setFolderValue(item, kNumberFolder, QVariant(QString::number(++round % 7))) && edit.commit();
        ms.push_back(msSince(start));
        if (!ok || !window.dialog->recomputePending()) {
            state.SkipWithError("the commit failed or the table was not waiting");
            break;
        }
    }
    // The waiting recomputation runs now, not inside the next benchmark's
    // event loop.
    window.dialog->recompute();
    reportMedian(state, ms);
}
BENCHMARK(BM_CellCommitWithCrossTabOpen)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_RecurringNotesShown(benchmark::State &state)
{
    LarkDocument &doc = benchsupport::syntheticCalendarDocument();
    qsizetype lines = 0;
    std::vector<double> ms;
    for (auto _ : state) {
        ms.push_back(benchsupport::msUntilDialogShown([&] {
            const QList<RecurringNoteEntry> entries = collectRecurringNotes(doc.model());
            lines = entries.size();
            DialogMessage::information(nullptr, QStringLiteral("Recurring Notes"),
                                       recurringNotesMessage(entries, &DialogMessage::escaped), DialogMessage::Ok);
        }));
    }
    state.counters["values"] = double(lines);
    reportMedian(state, ms);
}
BENCHMARK(BM_RecurringNotesShown)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace

int main(int argc, char **argv)
{
    return benchsupport::runWidgetBenchmarks(argc, argv);
}
