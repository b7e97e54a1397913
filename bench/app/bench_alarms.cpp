// Alarms with three copies of the 100,000-item synthetic document open, each
// holding 10,000 item alarms spread over a year: a tick with nothing due, the
// schedule built when a document opens, a tick that fires one alarm up to its
// reminder on the screen, a snooze, and what the schedules hold. Run by hand:
//   build/bench/app/bench_alarms
// Targets: a quiet tick under 20 µs (median) without reading a file; a
// schedule built under 20 ms; a tick that fires one alarm under 16 ms
// (median); a snooze write under 5 ms; the schedules of 30,000 alarms under
// 3 MB.

#include "mainwindowbench.h"

#include "alarmbenchdocument.h"

#include "alarms/alarmclock.h"
#include "alarms/alarmschedule.h"
#include "alarms/ui/dialogalarmnotify.h"
#include "app/mainwindow.h"
#include "storage/larkdocument.h"
#include "views/filewindow/larkfilewindow.h"

#include <QFile>
#include <QMdiArea>
#include <QPushButton>
#include <QTemporaryDir>

namespace {

using benchsupport::Clock;
using benchsupport::msSince;
using benchsupport::reportMedian;

const QDateTime kNow(QDate(2026, 12, 31), QTime(12, 0));


struct ThreeDocuments {
    QTemporaryDir dir;
    MainWindow window;
    QList<LarkDocument *> documents;

    ThreeDocuments()
    {
        setAlarmClock([] { return kNow; });
        window.alarmCheckTimer()->stop();
        window.show();
        for (int i = 1; i <= 3; ++i) {
            const QString copy = dir.filePath(QStringLiteral("copy%1.lkb").arg(i));
            if (!QFile::copy(syntheticDocumentPath(), copy) || !benchsupport::addBenchAlarms(copy, 10000)) {
                std::fprintf(stderr, "cannot prepare the documents\n");
                std::exit(1);
            }
            window.openFile(copy);
            documents.append(window.activeFileWindow()->document());
        }
        QCoreApplication::processEvents();
    }
};

ThreeDocuments &three()
{
    static ThreeDocuments *documents = new ThreeDocuments;
    return *documents;
}

// Makes the alarm due a minute ago and lets the schedule read the table again.
bool makeDue(LarkDocument *doc, int id)
{
    ItemAlarm alarm;
    if (!doc->loadItemAlarm(id, &alarm))
        return false;
    alarm.trigger = kNow.addSecs(-60);
    alarm.fired = false;
    const bool saved = doc->saveItemAlarm(alarm);
    QCoreApplication::processEvents();
    return saved;
}

void closeReminders(MainWindow &window)
{
    for (DialogAlarmNotify *dialog : window.findChildren<DialogAlarmNotify *>())
        dialog->close();
    QCoreApplication::processEvents();
}

void BM_QuietTick(benchmark::State &state)
{
    ThreeDocuments &docs = three();
    std::vector<double> ms;
    for (auto _ : state) {
        const auto start = Clock::now();
        docs.window.checkAlarms();
        ms.push_back(msSince(start) * 1000.0);
    }
    std::sort(ms.begin(), ms.end());
    state.counters["median_us"] = ms.at(ms.size() / 2);
}
BENCHMARK(BM_QuietTick)->Unit(benchmark::kMicrosecond)->Iterations(2000)->UseRealTime();

void BM_BuildSchedule(benchmark::State &state)
{
    ThreeDocuments &docs = three();
    AlarmSchedule *schedule = AlarmSchedule::of(docs.documents.first());
    std::vector<double> ms;
    for (auto _ : state) {
        const auto start = Clock::now();
        schedule->rebuild();
        ms.push_back(msSince(start));
    }
    state.counters["pending"] = double(schedule->pendingCount());
    reportMedian(state, ms);
}
BENCHMARK(BM_BuildSchedule)->Unit(benchmark::kMillisecond)->Iterations(20)->UseRealTime();

// One alarm of the second document comes due; timed from the tick to its
// reminder on the screen.
void BM_TickFiringOne(benchmark::State &state)
{
    ThreeDocuments &docs = three();
    LarkDocument *doc = docs.documents.at(1);
    std::vector<double> ms;
    int id = 1;
    for (auto _ : state) {
        state.PauseTiming();
        if (!makeDue(doc, id++)) {
            state.SkipWithError("no alarm to fire");
            break;
        }
        state.ResumeTiming();
        const auto start = Clock::now();
        docs.window.checkAlarms();
        ms.push_back(msSince(start));
        state.PauseTiming();
        if (docs.window.findChildren<DialogAlarmNotify *>().size() != 1)
            state.SkipWithError("no reminder was shown");
        closeReminders(docs.window);
        state.ResumeTiming();
    }
    reportMedian(state, ms);
}
BENCHMARK(BM_TickFiringOne)->Unit(benchmark::kMillisecond)->Iterations(20)->UseRealTime();

// Snooze pressed on a reminder: the alarm read and written back.
void BM_SnoozeWrite(benchmark::State &state)
{
    ThreeDocuments &docs = three();
    LarkDocument *doc = docs.documents.at(2);
    std::vector<double> ms;
    int id = 100;
    for (auto _ : state) {
        state.PauseTiming();
        makeDue(doc, id++);
        docs.window.checkAlarms();
        const QList<DialogAlarmNotify *> shown = docs.window.findChildren<DialogAlarmNotify *>();
        if (shown.size() != 1) {
            state.SkipWithError("no reminder was shown");
            break;
        }
        state.ResumeTiming();
        const auto start = Clock::now();
        shown.first()->snoozeButton()->click();
        ms.push_back(msSince(start));
        state.PauseTiming();
        closeReminders(docs.window);
        state.ResumeTiming();
    }
    reportMedian(state, ms);
}
BENCHMARK(BM_SnoozeWrite)->Unit(benchmark::kMillisecond)->Iterations(20)->UseRealTime();

void BM_ScheduleMemory(benchmark::State &state)
{
    ThreeDocuments &docs = three();
    qsizetype bytes = 0;
    qsizetype alarms = 0;
    for (auto _ : state) {
        bytes = 0;
        alarms = 0;
        for (LarkDocument *doc : docs.documents) {
            AlarmSchedule *schedule = AlarmSchedule::of(doc);
            schedule->rebuild();
            bytes += schedule->memoryUse();
            alarms += schedule->pendingCount() + schedule->waitingCount();
        }
    }
    state.counters["alarms"] = double(alarms);
    state.counters["MB"] = double(bytes) / (1024.0 * 1024.0);
}
BENCHMARK(BM_ScheduleMemory)->Unit(benchmark::kMillisecond)->Iterations(1)->UseRealTime();

} // namespace

int main(int argc, char **argv)
{
    return benchsupport::runMainWindowBenchmarks(argc, argv, "bench_alarms");
}
