// The maintenance commands on the 100,000-item synthetic document. The
// commands that change the document work on a fresh copy of it each time; the
// copy is made outside the timing. Run by hand:
//   build/bench/maintenance/bench_maintenance
// LARK_BENCH_DOCUMENT may name an existing synthetic document (see bench/gen).

#include "benchsupport.h"

#include "interchange/maintenance/archive.h"
#include "interchange/maintenance/databasetest.h"
#include "interchange/maintenance/recoverydump.h"
#include "interchange/maintenance/scramble.h"
#include "interchange/maintenance/ui/dialogtestdatabase.h"
#include "storage/backupcheckpoint.h"
#include "storage/larkdocumentaccess.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <functional>
#include <memory>

namespace {

using benchsupport::Clock;
using benchsupport::msSince;
using benchsupport::reportMedian;

// The directory is created on the first call and shared by the benchmarks here; it is deleted with
// its contents when the static is destroyed at normal exit.
QTemporaryDir &workDir()
{
    static QTemporaryDir dir;
    return dir;
}

// A copy of the synthetic document, opened: the commands below change it.
std::unique_ptr<LarkDocument> freshCopy()
{
    const QString path = workDir().filePath(QStringLiteral("copy.lkb"));
    // QFile::copy does not overwrite, so the copy left by the previous round has to go first.
    QFile::remove(path);
    // SQLite keeps its write-ahead log and shared memory beside the database under these suffixes;
    // leftovers of the previous copy must not be paired with the new one.
    QFile::remove(path + QStringLiteral("-wal"));
    QFile::remove(path + QStringLiteral("-shm"));
    if (!QFile::copy(syntheticDocumentPath(), path))
        return nullptr;
    auto d = std::make_unique<LarkDocument>();
    if (!d->open(path))
        return nullptr;
    return d;
}

// Times run on a fresh copy of the document per iteration; false from run
// ends the benchmark with why.
void timeOnFreshCopies(benchmark::State &state, const std::function<bool(LarkDocument &, QString *)> &run)
{
    std::vector<double> ms;
    for (auto _ : state) {
        state.PauseTiming();
        // Owned by the loop body, so the document is destroyed at the end of each round, before
        // the next freshCopy removes and replaces its file.
        auto d = freshCopy();
        if (!d) {
            state.SkipWithError("cannot copy the synthetic document");
            return;
        }
        state.ResumeTiming();
        const auto start = Clock::now();
        QString error;
        // A failing round leaves without a median, and the text that run put in error becomes the
        // benchmark's message.
        if (!run(*d, &error)) {
            state.SkipWithError(qPrintable(error));
            return;
        }
        // The sample is taken before d is destroyed, so closing the document counts in the
        // library's own time but not in the median.
        ms.push_back(msSince(start));
    }
    reportMedian(state, ms);
}

// Runs on the shared open document without a copy; the callback only counts the report lines, so
// showing them costs nothing here.
void BM_DatabaseTest(benchmark::State &state)
{
    LarkDocument &d = benchsupport::syntheticDocument();
    std::vector<double> ms;
    bool healthy = false;
    for (auto _ : state) {
        const auto start = Clock::now();
        int lines = 0;
        healthy = runDatabaseTest(LarkDocumentAccess::db(d).connection(), syntheticDocumentPath(), [&](const QString &) { ++lines; });
        ms.push_back(msSince(start));
    }
    // Holds the result of the last round; an unhealthy document shows as 0 and does not stop the
    // benchmark.
    state.counters["healthy"] = healthy ? 1 : 0;
    reportMedian(state, ms);
}
BENCHMARK(BM_DatabaseTest)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_DatabaseTestDialogOpens(benchmark::State &state)
{
    LarkDocument &d = benchsupport::syntheticDocument();
    std::vector<double> ms;
    for (auto _ : state) {
        const auto start = Clock::now();
        DialogTestDatabase dialog(LarkDocumentAccess::db(d).connection(), syntheticDocumentPath());
        dialog.show();
        // Delivers the events that show has queued, so the sample covers them as well as the
        // construction; the dialog's destruction comes after the sample.
        QCoreApplication::processEvents();
        ms.push_back(msSince(start));
    }
    reportMedian(state, ms);
}
BENCHMARK(BM_DatabaseTestDialogOpens)->Unit(benchmark::kMillisecond)->Iterations(10);

void BM_Compact(benchmark::State &state)
{
    timeOnFreshCopies(state, [](LarkDocument &d, QString *error) {
        // The chain stops at the first step that fails, leaving its error for the caller. The
        // checkpoint comes last so that it also covers what the vacuum and the reindex wrote.
        return LarkDocumentAccess::db(d).vacuum(error) && LarkDocumentAccess::db(d).reindex(error) && checkpointWriteAheadLog(LarkDocumentAccess::db(d).connection(), error);
    });
}
// The fixed count keeps the library from searching for one by repeated runs, each round of which
// would copy the whole document.
BENCHMARK(BM_Compact)->Unit(benchmark::kMillisecond)->Iterations(2);

void BM_SqlDump(benchmark::State &state)
{
    LarkDocument &d = benchsupport::syntheticDocument();
    const QString out = workDir().filePath(QStringLiteral("dump.sql"));
    std::vector<double> ms;
    for (auto _ : state) {
        const auto start = Clock::now();
        QString error;
        if (!writeRecoveryDump(LarkDocumentAccess::db(d).connection(), out, error)) {
            state.SkipWithError(qPrintable(error));
            return;
        }
        ms.push_back(msSince(start));
    }
    // Size of the last round's file in units of 1,000,000 bytes: 2,500,000 bytes are reported as
    // 2.5.
    state.counters["MB"] = double(QFileInfo(out).size()) / 1e6;
    reportMedian(state, ms);
}
BENCHMARK(BM_SqlDump)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_CsvDump(benchmark::State &state)
{
    LarkDocument &d = benchsupport::syntheticDocument();
    // The folder is made once, ahead of the timed loop, and each round dumps into it under the
    // same name.
    QDir(workDir().path()).mkpath(QStringLiteral("csv"));
    const QString folder = workDir().filePath(QStringLiteral("csv"));
    std::vector<double> ms;
    CsvDumpResult result;
    for (auto _ : state) {
        const auto start = Clock::now();
        result = dumpTablesToCsv(LarkDocumentAccess::db(d).connection(), folder, QStringLiteral("synthetic"));
        ms.push_back(msSince(start));
    }
    state.counters["rows"] = double(result.rows);
    // Errors do not end the run; they are only counted, and like the rows they come from the last
    // round.
    state.counters["errors"] = double(result.errors.size());
    reportMedian(state, ms);
}
BENCHMARK(BM_CsvDump)->Unit(benchmark::kMillisecond)->Iterations(3);

// Every tenth item of the outline, so the deletion has subitems of archived
// items to move up all over the tree. Choosing them is part of the command.
void BM_ArchiveTenThousandWithDeletion(benchmark::State &state)
{
    const QString target = workDir().filePath(QStringLiteral("archive.lkb"));
    timeOnFreshCopies(state, [&](LarkDocument &d, QString *error) {
        QList<LarkGid> items;
        const QList<LarkGid> order = d.model().preorderChain();
        // Indexes 0, 10, 20 and so on: 100,000 items give exactly 10,000, the last at index
        // 99,990, while a shorter outline gives fewer.
        for (qsizetype i = 0; i < order.size() && items.size() < 10000; i += 10)
            items.append(order.at(i));
        // Removes the previous round's archive, so each round starts with no file at that path.
        // This falls in the median but not in write_ms.
        QFile::remove(target);
        const auto start = Clock::now();
        // Writing has to precede the deletion, because the archive is filled from the same model
        // that the deletion then changes.
        if (writeArchiveFile(d.model(), items, target) != ArchiveOutcome::Written) {
            *error = QStringLiteral("the archive could not be written");
            return false;
        }
        // Assigned anew each round, so both part times describe the last round, whereas the
        // reported total is a median.
        state.counters["write_ms"] = msSince(start);
        const auto deleting = Clock::now();
        if (!deleteArchivedItems(d, items)) {
            *error = QStringLiteral("the archived items could not be deleted");
            return false;
        }
        state.counters["delete_ms"] = msSince(deleting);
        return true;
    });
}
BENCHMARK(BM_ArchiveTenThousandWithDeletion)->Unit(benchmark::kMillisecond)->Iterations(2);

void BM_Scramble(benchmark::State &state)
{
    // The error is handed over on success too, which is harmless because timeOnFreshCopies reads
    // it only after false.
    timeOnFreshCopies(state, [](LarkDocument &d, QString *error) {
        ScrambleResult result;
        const bool ok = scrambleDocument(d, result);
        *error = result.error;
        return ok;
    });
}
BENCHMARK(BM_Scramble)->Unit(benchmark::kMillisecond)->Iterations(2);

} // namespace

int main(int argc, char **argv)
{
    return benchsupport::runWidgetBenchmarks(argc, argv);
}
