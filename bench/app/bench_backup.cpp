// A backup checkpoint of the 100,000-item synthetic document in a folder that
// already holds 20 older checkpoints of it, with keep count 3: the whole
// checkpoint, and the pruning alone. Run by hand:
//   build/bench/app/bench_backup --benchmark_min_time=1
// Targets: the checkpoint under 2 s, the pruning under 20 ms.

#include "benchsupport.h"

#include "storage/backupcheckpoint.h"
#include "storage/larkdocumentaccess.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

// BM_Prune creates one more than this, and its newest file plays the part of the checkpoint just
// written.
constexpr int kOlder = 20;
constexpr int kKeep = 3;

// Older checkpoints as the folder would hold them: named like real ones, each
// an hour older than the next.
void fillOlderCheckpoints(const QString &folder, const QString &prefix, int count)
{
    // Starting two days back keeps the files older than a checkpoint made now: with 20 files the
    // last one is stamped 19 hours after the base, about 29 hours ago.
    const QDateTime base = QDateTime::currentDateTime().addDays(-2);
    for (int i = 0; i < count; ++i) {
        const QDateTime when = base.addSecs(3600 * i);
        // The fixed-width timestamp follows the prefix, so sorting by name sorts by time, which
        // BM_Prune relies on. The index fills the last 12 digits, as in 000000000007 for i = 7,
        // and keeps the names distinct.
        QFile file(folder + QLatin1Char('/') + prefix + when.toString(QStringLiteral("yyyyMMdd-hhmmss-zzz"))
                   + QStringLiteral("-00000000-0000-4000-8000-%1.bak").arg(i, 12, 10, QLatin1Char('0')));
        if (file.open(QIODevice::WriteOnly)) {
            file.write("old");
            file.setFileTime(when, QFileDevice::FileModificationTime);
        }
    }
}

void clearFolder(const QString &folder)
{
    QDir dir(folder);
    // entryList returns a finished list of names, so removing files inside the loop doesn't
    // disturb the iteration.
    for (const QString &name : dir.entryList(QDir::Files))
        dir.remove(name);
}

void BM_Checkpoint(benchmark::State &state)
{
    LarkDocument &document = benchsupport::syntheticDocument();
    const QString path = syntheticDocumentPath();
    // Derived from the document's path, so that the prepared files count as older checkpoints of
    // this very document.
    const QString prefix = backupFilePrefix(path);
    QTemporaryDir folder;
    std::vector<double> ms;
    for (auto _ : state) {
        state.PauseTiming();
        // The folder is emptied and refilled in each round, because the round before added a
        // checkpoint and pruned others. Without this only the first round would meet 20 older
        // files.
        clearFolder(folder.path());
        fillOlderCheckpoints(folder.path(), prefix, kOlder);
        state.ResumeTiming();
        const auto start = benchsupport::Clock::now();
        // Covers the whole operation, the copy through the open document's connection as well as
        // the pruning to kKeep. Any result other than Created counts as a failure.
        const BackupCheckpointResult result =
            writeBackupCheckpoint(LarkDocumentAccess::db(document).connection(), path, folder.path(), kKeep);
        ms.push_back(benchsupport::msSince(start));
        if (result != BackupCheckpointResult::Created)
            state.SkipWithError("the checkpoint failed");
    }
    // Counted once after the loop, so it shows what the last round left in the folder.
    state.counters["left"] = double(QDir(folder.path()).entryList({prefix + QStringLiteral("*.bak")}).size());
    benchsupport::reportMedian(state, ms);
}
BENCHMARK(BM_Checkpoint)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_Prune(benchmark::State &state)
{
    const QString path = syntheticDocumentPath();
    const QString prefix = backupFilePrefix(path);
    QTemporaryDir folder;
    std::vector<double> ms;
    for (auto _ : state) {
        state.PauseTiming();
        clearFolder(folder.path());
        // 21 files: 20 older ones and the one passed below as the newest.
        fillOlderCheckpoints(folder.path(), prefix, kOlder + 1);
        // Sorted by name, the last entry is the one with the latest timestamp. last() needs a list
        // that isn't empty, so the files must have been created first.
        const QString newest = QDir(folder.path()).entryList({prefix + QStringLiteral("*.bak")}, QDir::Files,
                                                              QDir::Name).last();
        state.ResumeTiming();
        const auto start = benchsupport::Clock::now();
        // The call sits in the condition, so it lies between the start of the clock and the time
        // stored below.
        if (!pruneBackupCheckpoints(folder.path(), prefix, kKeep, folder.path() + QLatin1Char('/') + newest))
            state.SkipWithError("the pruning failed");
        ms.push_back(benchsupport::msSince(start));
    }
    benchsupport::reportMedian(state, ms);
}
BENCHMARK(BM_Prune)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace

int main(int argc, char **argv)
{
    return benchsupport::runWidgetBenchmarks(argc, argv);
}
