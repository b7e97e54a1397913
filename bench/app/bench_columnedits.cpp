// The Column menu's column edits on the 100,000-item Notebook, each from the
// user's OK (or the menu choice) to the repainted view: a new column with the
// folder trees of the other panels, three existing folders, Remove Column, Move
// Column, the persistent sort by a number and by a text column, and the Insert
// Column dialog opening over the 80 folders. Each change is undone outside the
// measured time, so every round starts from the same document.

#include "mainwindowbench.h"
#include "notebookbench.h"

#include "items/ui/dialoginsertcolumn.h"
#include "items/ui/dialogmovecolumn.h"
#include "app/mainwindow.h"
#include "commands/commandtable.h"
#include "storage/folderpersistence.h"
#include "views/filewindow/larkfilewindow.h"
#include "views/grid/larkgridcore.h"
#include "views/panel/larkviewpanel.h"
#include "views/window/larkfoldertree.h"
#include "widgets/inputdialogs.h"

#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

namespace {

using benchsupport::Clock;
using benchsupport::msSince;
using benchsupport::paintFrame;
using benchsupport::answered;
using benchsupport::reportMedian;

// The synthetic folders the Notebook shows: a date, a text, a number and a
// check-mark folder.
constexpr LarkGid kTextFolder = 11;
constexpr LarkGid kNumberFolder = 12;
// The order matters. The folder at index k becomes column k + 1, since column 0 is already there,
// so folder 10 is column 1 and folder 13 is column 4. The checks below count from this list.
const QList<LarkGid> kShownFolders{10, 11, 12, 13};

// A copy of the synthetic document with the "New Columns" folder (gid 115) and
// the four columns on its Notebook, open in a main window with a second tab.
struct ColumnBench : benchsupport::NotebookBench
{
    // Prepares the file first and opens it in the window afterwards. Returns false as soon as a
    // step fails or when the Notebook doesn't show the expected columns.
    bool setUp()
    {
        const QString path = dir.filePath(QStringLiteral("columns.lkb"));
        if (!QFile::copy(syntheticDocumentPath(), path))
            return false;
        {
            // The document lives only in this block, so it is gone before the main window opens
            // the same file.
            LarkDocument document;
            if (!document.open(path))
                return false;
            if (!benchsupport::addNewColumnsFolder(document))
                return false;
            // The loaded list is changed in memory and reaches the file only through saveNotepads
            // below.
            QList<LarkNotepad> notepads = document.loadNotepads();
            for (LarkNotepad &notepad : notepads)
                if (notepad.name == QLatin1String("Notebook"))
                    for (int k = 0; k < kShownFolders.size(); ++k)
                        notepad.insertColumn(k, kShownFolders.at(k), 100, true, 0, 0, false, 0, 0, {}, {}, {});
            if (!document.saveNotepads(notepads))
                return false;
        }
        file = benchsupport::openOnNotebook(window, path);
        // Four folders and the column already there make five. This also catches a document
        // without a notepad named "Notebook", where the loop above would have inserted nothing.
        return view() && view()->columnCount() == kShownFolders.size() + 1;
    }
};

// The benchmarks all get their bench here, so a change left in place by one round would alter the
// column counts the next one checks.
ColumnBench &bench()
{
    return benchsupport::sharedBench<ColumnBench>();
}

void BM_NewColumn(benchmark::State &state)
{
    ColumnBench &b = bench();
    std::vector<double> ms;
    for (auto _ : state) {
        // Column 2 shows folder 11, the text folder.
        b.pickColumn(2);
        Clock::time_point start;
        // The command opens a dialog, which the callback fills in and accepts. The callback also
        // sets start through its second argument, so the time spent opening the dialog isn't
        // measured.
        answered([&] { b.run("CO_INS_NUMBER"); },
                 [](QDialog *dialog, Clock::time_point &at) {
                     // The cast is unchecked: it holds only as long as this command opens a
                     // DialogStringInput.
                     auto *input = static_cast<DialogStringInput *>(dialog);
                     input->lineEdit()->setText(QStringLiteral("Hours"));
                     // Taken after the name is typed and directly before the accept, which stands
                     // for the user's OK.
                     at = Clock::now();
                     input->accept();
                 },
                 start);
        const double took = b.settleAndPaint(start);
        // Six columns are expected: the five from setUp and the new one.
        if (b.view()->columnCount() != kShownFolders.size() + 2) {
            state.SkipWithError("no column was inserted");
            break;
        }
        ms.push_back(took);
        // The library expects seconds while took is in milliseconds. With UseManualTime this value
        // is what it reports.
        state.SetIterationTime(took / 1000.0);
        // Comes after the time has been recorded, so the undo costs nothing in the result. It
        // brings the view back to five columns for the next round.
        b.undo();
    }
    reportMedian(state, ms);
}
BENCHMARK(BM_NewColumn)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10);

void BM_InsertThreeExistingColumns(benchmark::State &state)
{
    ColumnBench &b = bench();
    std::vector<double> ms;
    for (auto _ : state) {
        b.pickColumn(1);
        Clock::time_point start;
        answered([&] { b.run("CO_INS_EXIST"); },
                 [](QDialog *dialog, Clock::time_point &at) {
                     auto *insert = static_cast<DialogInsertColumn *>(dialog);
                     LarkFolderTree *tree = insert->folderTree();
                     bool first = true;
                     // These three folders aren't among kShownFolders, so each of them adds a
                     // column.
                     for (LarkGid gid : {LarkGid(20), LarkGid(21), LarkGid(22)}) {
                         const int row = tree->rowOf(gid);
                         // The first click is plain and starts a new selection; the next two hold
                         // Ctrl to add to it. With three plain clicks only the last folder would
                         // stay selected.
                         QTest::mouseClick(tree, Qt::LeftButton, first ? Qt::NoModifier : Qt::ControlModifier,
                                           tree->rowTextRect(row).center());
                         first = false;
                     }
                     at = Clock::now();
                     insert->okButton()->click();
                 },
                 start);
        const double took = b.settleAndPaint(start);
        // Five columns and three new ones make eight, which is the four shown folders plus 4.
        if (b.view()->columnCount() != kShownFolders.size() + 4) {
            state.SkipWithError("the three columns were not inserted");
            break;
        }
        ms.push_back(took);
        state.SetIterationTime(took / 1000.0);
        b.undo();
    }
    reportMedian(state, ms);
}
BENCHMARK(BM_InsertThreeExistingColumns)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10);

void BM_RemoveColumn(benchmark::State &state)
{
    ColumnBench &b = bench();
    std::vector<double> ms;
    for (auto _ : state) {
        b.pickColumn(2);
        // This command is measured without a dialog to answer, so the clock starts before the
        // command itself.
        const Clock::time_point start = Clock::now();
        b.run("CO_DELETE");
        const double took = b.settleAndPaint(start);
        // Removing one of the five columns leaves four, the same number as the shown folders.
        if (b.view()->columnCount() != kShownFolders.size()) {
            state.SkipWithError("the column stayed");
            break;
        }
        ms.push_back(took);
        state.SetIterationTime(took / 1000.0);
        b.undo();
    }
    reportMedian(state, ms);
}
BENCHMARK(BM_RemoveColumn)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10);

void BM_MoveColumn(benchmark::State &state)
{
    ColumnBench &b = bench();
    std::vector<double> ms;
    for (auto _ : state) {
        b.pickColumn(1);
        Clock::time_point start;
        answered([&] { b.run("CO_MOVECOL"); },
                 [](QDialog *dialog, Clock::time_point &at) {
                     auto *move = static_cast<DialogMoveColumn *>(dialog);
                     // One press moves the column one place to the right. It is done before the
                     // clock starts, so only applying the new order is measured.
                     move->rightButton()->click();
                     at = Clock::now();
                     move->accept();
                 },
                 start);
        const double took = b.settleAndPaint(start);
        // Folder 10 starts in column 1 and must now be in column 2. The column count can't show
        // this, as a move leaves it unchanged.
        if (LarkGid(b.view()->columns().at(2).folderGid) != kShownFolders.first()) {
            state.SkipWithError("the column did not move");
            break;
        }
        ms.push_back(took);
        state.SetIterationTime(took / 1000.0);
        b.undo();
    }
    reportMedian(state, ms);
}
BENCHMARK(BM_MoveColumn)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10);

void BM_PersistentSortUp(benchmark::State &state)
{
    ColumnBench &b = bench();
    // Turns the folder gid of the argument into its column: folder 12 has index 2 and gives column
    // 3, folder 11 gives column 2. The argument must be one of kShownFolders, since indexOf
    // returns -1 for others and column 0 would be picked.
    const int column = int(kShownFolders.indexOf(LarkGid(state.range(0)))) + 1;
    std::vector<double> ms;
    for (auto _ : state) {
        b.pickColumn(column);
        const Clock::time_point start = Clock::now();
        // Calls the window's handler directly instead of going through a named command as the
        // other edits do.
        b.window->onPersistentColumnSort(1);
        const double took = b.settleAndPaint(start);
        ms.push_back(took);
        state.SetIterationTime(took / 1000.0);
        b.undo();
    }
    reportMedian(state, ms);
}
// The arguments are folder gids, not column numbers, so the results are labelled by folder: first
// the number column, then the text column.
BENCHMARK(BM_PersistentSortUp)
    ->ArgName("folder")
    ->Arg(int(kNumberFolder))
    ->Arg(int(kTextFolder))
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(10);

void BM_OpenInsertColumnDialog(benchmark::State &state)
{
    ColumnBench &b = bench();
    std::vector<double> ms;
    for (auto _ : state) {
        // Timed from the command to the dialog on the screen, with a negative value when none
        // appears. No column is inserted here, so the round has nothing to undo.
        const double took = benchsupport::msUntilDialogShown([&] { b.run("CO_INS_EXIST"); });
        if (took < 0) {
            state.SkipWithError("no dialog came");
            break;
        }
        ms.push_back(took);
        state.SetIterationTime(took / 1000.0);
    }
    reportMedian(state, ms);
}
BENCHMARK(BM_OpenInsertColumnDialog)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10);

} // namespace

int main(int argc, char **argv)
{
    return benchsupport::runMainWindowBenchmarks(argc, argv, "bench_columnedits");
}
