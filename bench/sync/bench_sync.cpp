// Two 100,000-item partners from the synthetic document, the second with
// 1,000 items changed, 1,000 deleted and 1,000 added behind the first's back:
// exporting the changeset (and against an identical partner), and importing
// it with its checks, the apply and the reload; and a changeset of 200,000
// statements with the longest wait between its progress reports. Run by hand:
//   build/bench/sync/bench_sync
// LARK_BENCH_DOCUMENT may name an existing synthetic document (see bench/gen).

#include "syntheticdocument.h"

#include "interchange/sync/changesetexport.h"
#include "interchange/sync/changesetimport.h"
#include "storage/larkdocument.h"
#include "storage/larkdocumentaccess.h"

#include <QCoreApplication>
#include <QFile>
#include <QStringList>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <vector>

#include <sqlite3.h>

namespace {

using Clock = std::chrono::steady_clock;

// Uses the steady clock, so a change of the system time during a run cannot distort the result.
double msSince(Clock::time_point start)
{
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

// Takes the vector by value because it sorts it. With an even count the upper of the two middle
// values is reported: two runs give index 1, the slower one. With no runs the counter is left out.
void reportMedian(benchmark::State &state, std::vector<double> ms)
{
    std::sort(ms.begin(), ms.end());
    if (!ms.empty())
        state.counters["median_ms"] = ms.at(ms.size() / 2);
}

// One directory for the whole process, created on first use and removed with its contents at exit.
// The benchmarks share it, so they keep to different file names.
QTemporaryDir &workDir()
{
    static QTemporaryDir dir;
    return dir;
}

// A fixed time instead of the current one, so the same input is passed on every run.
const QString kTime = QStringLiteral("2026-03-01T14:05:09");

// Replaces the document at the target path. The empty suffix removes the database itself, since
// QFile::copy refuses to overwrite; the other two remove SQLite's side files, which belong to the
// old database and must not be left beside the new one.
bool copyDocument(const QString &to)
{
    for (const char *companion : {"", "-wal", "-shm"})
        QFile::remove(to + QLatin1String(companion));
    return QFile::copy(syntheticDocumentPath(), to);
}

// The exporter as it is, and the partner as it was before 3,000 edits on the
// exporter: what the partner lacks is what the exporter added, and so on.
const QString &exporterPath()
{
    // The static initialiser runs the copy and the edits once per process, so every benchmark
    // exports from the same edited file.
    static const QString path = [] {
        const QString p = workDir().filePath(QStringLiteral("exporter.lkb"));
        if (!copyDocument(p))
            qFatal("cannot copy the synthetic document");
        sqlite3 *db = nullptr;
        sqlite3_open(p.toUtf8().constData(), &db);
        // The folder rows are deleted before the items because both statements find their targets
        // by the 1,000 highest gids still in items; in the other order the second would pick
        // different items. The additions come last for the same reason, as their gids, 9000001 to
        // 9001000, would otherwise be among the highest. One transaction makes all the edits a
        // single commit.
        const char *edits =
            "BEGIN;"
            "UPDATE items SET text = text || ' (edited)' WHERE gid IN (SELECT gid FROM items ORDER BY gid LIMIT 1000);"
            "DELETE FROM item_folder_values WHERE item_gid IN (SELECT gid FROM items ORDER BY gid DESC LIMIT 1000);"
            "DELETE FROM items WHERE gid IN (SELECT gid FROM items ORDER BY gid DESC LIMIT 1000);"
            "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 1000)"
            " INSERT INTO items (gid, nex, prv, par, sis, lvl, text) SELECT 9000000 + i, 0, 0, 0, 0, 1,"
            " 'Added ' || i FROM n;"
            "COMMIT;";
        if (sqlite3_exec(db, edits, nullptr, nullptr, nullptr) != SQLITE_OK)
            qFatal("cannot edit the exporter: %s", sqlite3_errmsg(db));
        sqlite3_close(db);
        return p;
    }();
    return path;
}

// Size of the text in memory as UTF-16, two bytes per QChar and without line ends, so it differs
// from the size of the written file.
qint64 textBytes(const QStringList &lines)
{
    qint64 bytes = 0;
    for (const QString &l : lines)
        bytes += l.size() * qint64(sizeof(QChar));
    return bytes;
}

// Opens the exporter once outside the timing, then builds the changeset against the partner file
// and writes it on each run. The counters for changes and text size describe the last run.
void exportAgainst(benchmark::State &state, const QString &partner)
{
    LarkDocument exporter;
    if (!exporter.open(exporterPath())) {
        state.SkipWithError("cannot open the exporter");
        return;
    }
    std::vector<double> ms;
    Changeset changeset;
    for (auto _ : state) {
        const auto start = Clock::now();
        QString error;
        // The file is written only if the changeset was built, and the write is part of the
        // measured time.
        if (!buildChangeset(LarkDocumentAccess::db(exporter).connection(), exporterPath(), partner, kTime, changeset, &error)
            || !writeChangesetFile(workDir().filePath(QStringLiteral("out.lkd")), changeset.lines)) {
            state.SkipWithError(qPrintable(error));
            return;
        }
        ms.push_back(msSince(start));
    }
    state.counters["changes"] = changeset.changes;
    state.counters["text_MB"] = double(textBytes(changeset.lines)) / 1e6;
    reportMedian(state, ms);
}

// The partner is the synthetic document without the edits, so the changeset has to carry all three
// kinds of change.
void BM_ExportThreeThousandChanges(benchmark::State &state)
{
    const QString partner = workDir().filePath(QStringLiteral("partner.lkb"));
    if (!copyDocument(partner)) {
        state.SkipWithError("cannot copy the synthetic document");
        return;
    }
    exportAgainst(state, partner);
}
BENCHMARK(BM_ExportThreeThousandChanges)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_ExportAgainstIdenticalPartner(benchmark::State &state)
{
    // Copied from the edited exporter, not from the synthetic document, so the run measures the
    // comparison when there is nothing to find. The old file goes first because QFile::copy does
    // not overwrite.
    const QString partner = workDir().filePath(QStringLiteral("same.lkb"));
    QFile::remove(partner);
    if (!QFile::copy(exporterPath(), partner)) {
        state.SkipWithError("cannot copy the exporter");
        return;
    }
    exportAgainst(state, partner);
}
BENCHMARK(BM_ExportAgainstIdenticalPartner)->Unit(benchmark::kMillisecond)->Iterations(3);

// Applies text to a fresh copy of the synthetic document at partner, as often
// as the benchmark runs, timing the apply; with watchProgress, also the
// longest stretch without a progress report, in which the window could not
// repaint.
void importRepeatedly(benchmark::State &state, const QString &partner, const QString &text, bool watchProgress)
{
    std::vector<double> ms;
    double longestGap = 0;
    for (auto _ : state) {
        state.PauseTiming();
        // Each run needs a new copy because the previous import has already changed the partner.
        // The document of that run was destroyed at the end of its loop body, so the file is no
        // longer held by it.
        copyDocument(partner);
        auto d = std::make_unique<LarkDocument>();
        if (!d->open(partner)) {
            state.SkipWithError("cannot open the partner");
            return;
        }
        state.ResumeTiming();
        const auto start = Clock::now();
        // Starts at the beginning of the apply, so the wait for the first report counts as a gap
        // too.
        auto last = start;
        double gap = 0;
        QString error;
        ChangesetProgress progress;
        // Without watching, progress stays an empty function and the import runs with no callback
        // of ours.
        if (watchProgress)
            progress = [&](qint64, qint64) {
                const auto now = Clock::now();
                gap = std::max(gap, std::chrono::duration<double, std::milli>(now - last).count());
                last = now;
                return true;
            };
        if (!applyChangeset(*d, text, kTime, &error, nullptr, progress)) {
            state.SkipWithError(qPrintable(error));
            return;
        }
        ms.push_back(msSince(start));
        // msSince(last) adds the stretch after the final report. With reports at 10 and 40 ms and
        // the end at 100 ms, the gaps are 10, 30 and 60, and 60 is kept.
        longestGap = std::max({longestGap, gap, msSince(last)});
    }
    // When nothing was watched, last never moved and the value would just be the whole run, so it
    // is not reported.
    if (watchProgress)
        state.counters["longest_gap_ms"] = longestGap;
    reportMedian(state, ms);
}

// Prepares the changeset once, outside the timing, by comparing the exporter with a fresh partner,
// then applies that text repeatedly.
void BM_ImportThreeThousandChanges(benchmark::State &state)
{
    const QString partner = workDir().filePath(QStringLiteral("importer.lkb"));
    QString text;
    {
        // The inner block closes the exporter and frees the changeset before the timed imports
        // start. The partner must be in place first, as the changeset is built against it.
        if (!copyDocument(partner)) {
            state.SkipWithError("cannot copy the synthetic document");
            return;
        }
        LarkDocument exporter;
        Changeset changeset;
        QString error;
        if (!exporter.open(exporterPath())
            || !buildChangeset(LarkDocumentAccess::db(exporter).connection(), exporterPath(), partner, kTime, changeset, &error)) {
            state.SkipWithError(qPrintable(error));
            return;
        }
        text = changeset.lines.join(QLatin1Char('\n')) + QLatin1Char('\n');
    }
    importRepeatedly(state, partner, text, false);
}
BENCHMARK(BM_ImportThreeThousandChanges)->Unit(benchmark::kMillisecond)->Iterations(3);

// A changeset of 200,000 statements (every item of the 100,000-item partner
// changed twice), applied as Import Changes applies it.
void BM_ImportTwoHundredThousandStatements(benchmark::State &state)
{
    const QString partner = workDir().filePath(QStringLiteral("big-import.lkb"));
    QString text;
    {
        if (!copyDocument(partner)) {
            state.SkipWithError("cannot copy the synthetic document");
            return;
        }
        // Opened only to read the gids; it is closed at the end of this block, before
        // importRepeatedly replaces the file under it.
        LarkDocument d;
        if (!d.open(partner)) {
            state.SkipWithError("cannot open the partner");
            return;
        }
        QStringList body;
        body.reserve(200002);
        body.append(QStringLiteral("BEGIN TRANSACTION;"));
        // The limit of 200,001 is BEGIN plus 200,000 updates, and COMMIT makes the reserved
        // 200,002. A larger document cuts the rounds short, a smaller one gives fewer statements.
        // For round 0 and gid 17 the line sets 'Round 0 of it''s 17' where gid='17': the second
        // arg fills both %2 markers, and the doubled quote is SQL's escape, so every statement
        // carries a quote the import has to read correctly.
        for (int round = 0; round < 2 && body.size() < 200001; ++round)
            for (auto it = d.model().items.cbegin(); it != d.model().items.cend() && body.size() < 200001; ++it)
                body.append(QStringLiteral("UPDATE items SET text='Round %1 of it''s %2' WHERE gid='%2';")
                                .arg(round)
                                .arg(it.key()));
        body.append(QStringLiteral("COMMIT;"));
        text = body.join(QLatin1Char('\n')) + QLatin1Char('\n');
        // Leaves out BEGIN and COMMIT, and shows the real count if the document has fewer items
        // than expected.
        state.counters["statements"] = double(body.size() - 2);
    }
    importRepeatedly(state, partner, text, true);
}
// With two runs, median_ms is the slower of them.
BENCHMARK(BM_ImportTwoHundredThousandStatements)->Unit(benchmark::kMillisecond)->Iterations(2);

} // namespace

// The core application is enough here, as these benchmarks open documents without showing a
// window.
int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
