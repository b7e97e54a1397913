// Setting and reviewing alarms with three copies of the 100,000-item synthetic
// document open, each holding 10,000 item alarms: "Create an Alarm" from OK to
// the rows stored, "Review Alarms" opening over 1,000 and over 30,000 alarms,
// deleting 100 selected rows, and opening "Edit Named Alarm" and the manage
// list. Run by hand:
//   build/bench/app/bench_alarmcommands
// Targets: creating under 16 ms; the review under 100 ms (1,000 alarms) and
// 400 ms (30,000); deleting 100 rows under 50 ms; each dialog under 100 ms.

#include "mainwindowbench.h"

#include "alarmbenchdocument.h"

#include "alarms/alarmclock.h"
#include "alarms/alarmcreation.h"
#include "alarms/ui/dialognamedalarm.h"
#include "alarms/ui/dialogreviewalarms.h"
#include "app/mainwindow.h"
#include "commands/commandtable.h"
#include "storage/larkdocument.h"
#include "views/filewindow/larkfilewindow.h"

#include <QFile>
#include <QPushButton>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>

namespace {

using benchsupport::Clock;
using benchsupport::msSince;
using benchsupport::reportMedian;


// Three copies with 10,000 alarms each, and one with 1,000.
struct Documents {
    QTemporaryDir dir;
    MainWindow window;
    // The loop in the constructor puts copy0 in small and copy1 to copy3 here, so the indexes 0 to
    // 2 of this list stand for the three documents of 10,000 alarms.
    QList<LarkFileWindow *> three;
    LarkFileWindow *small = nullptr;

    Documents()
    {
        // The clock is pinned to noon on the day before the first alarm. addBenchAlarms puts alarm
        // 1 at 3153 s into 2027, which is 00:52:33 on 1 January, and alarm 10,000 at 22:20 on 31
        // December 2027, so none of them is due while the benchmarks run.
        setAlarmClock([] { return QDateTime(QDate(2026, 12, 31), QTime(12, 0)); });
        // The periodic check is stopped so that it can't run in the middle of a measured span.
        window.alarmCheckTimer()->stop();
        window.show();
        for (int i = 0; i <= 3; ++i) {
            const QString copy = dir.filePath(QStringLiteral("copy%1.lkb").arg(i));
            // The alarms are written through a separate SQLite connection that is closed again
            // before openFile, so the document finds them in its file from the start.
            if (!QFile::copy(syntheticDocumentPath(), copy) || !benchsupport::addBenchAlarms(copy, i == 0 ? 1000 : 10000)) {
                std::fprintf(stderr, "cannot prepare the documents\n");
                std::exit(1);
            }
            // The lines below take the active file window to be the one just opened, so nothing
            // that could change the active window may come between.
            window.openFile(copy);
            if (i == 0)
                small = window.activeFileWindow();
            else
                three.append(window.activeFileWindow());
        }
        // Work queued by opening the four documents runs here and not inside the first measured
        // round.
        QCoreApplication::processEvents();
    }
};

// Built on the first call and kept until the process ends. The benchmarks share it, so alarms
// stored or deleted by one are seen by those that run after it.
Documents &documents()
{
    static Documents *docs = new Documents;
    return *docs;
}

void BM_CreateAlarm(benchmark::State &state)
{
    Documents &docs = documents();
    LarkDocument *doc = docs.three.first()->document();
    // The template exists only in memory and reaches requestedAlarms by pointer. Its id must match
    // the templateId set in the request below.
    NamedAlarm templ;
    templ.id = 1;
    templ.alarmsBefore = QStringLiteral("5 min, 15 min, 30 min");
    std::vector<double> ms;
    for (auto _ : state) {
        NewAlarmRequest request;
        request.templateId = 1;
        request.event = QDateTime(QDate(2027, 6, 1), QTime(10, 0));
        request.text = QStringLiteral("Call");
        const auto start = Clock::now();
        // The first free id is asked for again in each round because the round before has stored
        // rows. The lookup is part of the measured time, and a negative id means failure and keeps
        // addItemAlarms from being called.
        const int first = nextItemAlarmId(*doc);
        const bool stored = first >= 0 && addItemAlarms(*doc, requestedAlarms(first, request, &templ));
        ms.push_back(msSince(start));
        if (!stored)
            state.SkipWithError("the alarms were not stored");
    }
    reportMedian(state, ms);
}
// The fixed 20 rounds keep the number of alarms added to the shared document independent of the
// machine's speed.
BENCHMARK(BM_CreateAlarm)->Unit(benchmark::kMillisecond)->Iterations(20)->UseRealTime();

// Measures the review dialog over the alarms of the given windows. The dialog is built anew in
// each round, and it is destroyed at the end of the round, after the time was taken.
void review(benchmark::State &state, const QList<LarkFileWindow *> &windows)
{
    Documents &docs = documents();
    std::vector<double> ms;
    for (auto _ : state) {
        const auto start = Clock::now();
        DialogReviewAlarms dialog(windows, &docs.window);
        dialog.show();
        if (!QTest::qWaitForWindowExposed(&dialog))
            state.SkipWithError("the dialog was never shown");
        ms.push_back(msSince(start));
        // Overwritten in each round, so the report shows the row count of the last one. It tells
        // whether the dialog really listed the expected number of alarms.
        state.counters["rows"] = dialog.table()->rowCount();
    }
    reportMedian(state, ms);
}

void BM_ReviewThousand(benchmark::State &state)
{
    review(state, {documents().small});
}
BENCHMARK(BM_ReviewThousand)->Unit(benchmark::kMillisecond)->Iterations(10)->UseRealTime();

void BM_ReviewThirtyThousand(benchmark::State &state)
{
    // Three documents of 10,000 alarms give the 30,000 rows. In a full run the alarms stored by
    // BM_CreateAlarm in the first of them come on top.
    review(state, documents().three);
}
BENCHMARK(BM_ReviewThirtyThousand)->Unit(benchmark::kMillisecond)->Iterations(5)->UseRealTime();

// 100 rows selected and deleted, the question answered Yes at once.
void BM_DeleteHundredRows(benchmark::State &state)
{
    Documents &docs = documents();
    std::vector<double> ms;
    for (auto _ : state) {
        // Pausing affects only the library's own timer. The values in ms come from the separate
        // clock started just before the click.
        state.PauseTiming();
        // Uses the second large document, which BM_CreateAlarm doesn't touch. Five rounds of 100
        // rows take at most 500 of its 10,000 alarms, so rows 0 to 99 exist in each round.
        DialogReviewAlarms dialog({docs.three.at(1)}, &docs.window);
        dialog.show();
        QTableWidget *table = dialog.table();
        // The range includes both ends: rows 0 to 99 are 100 rows, and the last column is
        // columnCount() - 1, so whole rows are selected.
        table->setRangeSelected(QTableWidgetSelectionRange(0, 0, 99, table->columnCount() - 1), true);
        // Must be queued before the click, because the question is expected to hold click() in an
        // event loop of its own. The timer fires in that loop, finds the modal dialog and presses
        // the button whose text is exactly "&Yes", so a different button text would leave the
        // question open.
        QTimer::singleShot(0, [] {
            if (QWidget *modal = QApplication::activeModalWidget())
                for (QPushButton *button : modal->findChildren<QPushButton *>())
                    if (button->text() == QStringLiteral("&Yes"))
                        button->click();
        });
        state.ResumeTiming();
        const auto start = Clock::now();
        // The measured span holds the opening and the answering of the question as well as the
        // deletion itself.
        dialog.deleteButton()->click();
        ms.push_back(msSince(start));
    }
    reportMedian(state, ms);
}
BENCHMARK(BM_DeleteHundredRows)->Unit(benchmark::kMillisecond)->Iterations(5)->UseRealTime();

void BM_OpenNamedAlarmEditor(benchmark::State &state)
{
    Documents &docs = documents();
    NamedAlarm templ;
    templ.id = 1;
    templ.name = QStringLiteral("Meeting");
    templ.launchFile = true;
    std::vector<double> ms;
    for (auto _ : state) {
        const auto start = Clock::now();
        DialogNamedAlarm dialog(templ, &docs.window);
        dialog.show();
        if (!QTest::qWaitForWindowExposed(&dialog))
            state.SkipWithError("the dialog was never shown");
        ms.push_back(msSince(start));
    }
    reportMedian(state, ms);
}
BENCHMARK(BM_OpenNamedAlarmEditor)->Unit(benchmark::kMillisecond)->Iterations(20)->UseRealTime();

void BM_OpenManageNamedAlarms(benchmark::State &state)
{
    Documents &docs = documents();
    std::vector<double> ms;
    for (auto _ : state) {
        // The name is looked up inside the callable, so that lookup counts as part of opening the
        // dialog. A negative result means that no dialog appeared.
        const double shown = benchsupport::msUntilDialogShown(
            [&docs] { docs.window.dispatchCommand(commandIdByName(QStringLiteral("TL_ALARM_MGR"))); });
        if (shown < 0)
            state.SkipWithError("the dialog was never shown");
        ms.push_back(shown);
    }
    reportMedian(state, ms);
}
BENCHMARK(BM_OpenManageNamedAlarms)->Unit(benchmark::kMillisecond)->Iterations(20)->UseRealTime();

} // namespace

int main(int argc, char **argv)
{
    return benchsupport::runMainWindowBenchmarks(argc, argv, "bench_alarmcommands");
}
