// Opening and loading a 100,000-item document, against the floor of reading
// the same tables with plain sqlite3_step loops that keep nothing. Run by hand:
//   build/bench/gen/bench_open --benchmark_min_time=2
// The synthetic file is written once into a temporary folder, unless
// LARK_BENCH_DOCUMENT names one. Counters:
// peak_rss_MB is the process's peak memory after the runs, rows_written what
// an open wrote to the file (0: opening a sound document writes nothing).

#include "syntheticdocument.h"

#include "model/treeintegrity.h"
#include "storage/larkdocument.h"
#include "storage/larkdocumentaccess.h"

#include <QFile>
#include <QFileInfo>

#include <benchmark/benchmark.h>
#include <sqlite3.h>
#include <sys/resource.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <cstdlib>
#include <memory>

namespace {

const QString &documentPath()
{
    return syntheticDocumentPath();
}

double peakRssMegabytes()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return double(usage.ru_maxrss) / 1024.0;
}

// The queries that loading runs, with every column it reads.
const char *const kLoadQueries[] = {
    "SELECT gid,nex,prv,par,sis,lvl,text,done,format_flags,locked,home_folder,marked,ext_flags,linked_to,"
    "gantt_color FROM items",
    "SELECT gid,nex,prv,par,sis,name,type,system,collapsed,column_name,align,valign,fmt,bg_color,"
    "source_folder_gid,rel_mode,reverse_lookup_folder_gid,lookup_via_folder_gid,lookup_value_folder_gid,"
    "show_in_tickler,tickler_color FROM folders",
    "SELECT folder_gid,seq,label FROM popup_choices ORDER BY folder_gid,seq",
    "SELECT item_gid,folder_gid,value,start_time,end_time,multi_days,carry_forward,advance_warning,"
    "recurring_type,recurring_interval,recurring_end,recurring_pattern,tickler_color,show_in_tickler "
    "FROM item_folder_values",
    "SELECT folder_gid,seq,name,script,trigger_type,enabled FROM folder_rules ORDER BY folder_gid,seq",
    "SELECT id,name,script,trigger_type,enabled FROM global_rules ORDER BY id",
    "SELECT folder_gid,item_gid FROM folder_items ORDER BY pk",
    "SELECT folder_gid,item_gid FROM tli_items ORDER BY folder_gid,seq",
    "SELECT item_gid, depends_on_gid, folder_gid FROM item_dependencies WHERE folder_gid != 0",
    "SELECT item_gid,char_pos,style_mask,font_family,font_size,style_flags,color_r,color_g,color_b "
    "FROM format_runs ORDER BY item_gid,char_pos",
    "SELECT item_gid,folder_gid,char_pos,style_mask,font_family,font_size,style_flags,color_r,color_g,color_b "
    "FROM folder_value_format_runs ORDER BY item_gid,folder_gid,char_pos",
    "SELECT item_gid,id,mime_type,data,width,height FROM attachments ORDER BY item_gid,id",
    "SELECT value FROM metadata WHERE key='next_gid'",
    "SELECT id,name,folder_gids,is_active FROM phonebook_forms ORDER BY id",
    "SELECT slot,item_gid,notepad_id,name FROM bookmarks ORDER BY slot",
};

// One plain read of every table loading reads, keeping nothing.
void readFloor(const QByteArray &path)
{
    sqlite3 *db = nullptr;
    sqlite3_open_v2(path.constData(), &db, SQLITE_OPEN_READONLY, nullptr);
    qint64 sink = 0;
    for (const char *sql : kLoadQueries) {
        sqlite3_stmt *s = nullptr;
        sqlite3_prepare_v2(db, sql, -1, &s, nullptr);
        const int columns = sqlite3_column_count(s);
        while (sqlite3_step(s) == SQLITE_ROW) {
            for (int c = 0; c < columns; ++c) {
                switch (sqlite3_column_type(s, c)) {
                case SQLITE_INTEGER:
                    sink += sqlite3_column_int64(s, c);
                    break;
                case SQLITE_TEXT:
                    sink += reinterpret_cast<const char *>(sqlite3_column_text(s, c))[0];
                    sink += sqlite3_column_bytes(s, c);
                    break;
                case SQLITE_BLOB:
                    sink += sqlite3_column_bytes(s, c);
                    benchmark::DoNotOptimize(sqlite3_column_blob(s, c));
                    break;
                default:
                    break;
                }
            }
        }
        sqlite3_finalize(s);
    }
    sqlite3_close(db);
    benchmark::DoNotOptimize(sink);
}

void BM_SqliteFloor(benchmark::State &state)
{
    const QByteArray path = documentPath().toUtf8();
    for (auto _ : state)
        readFloor(path);
}
BENCHMARK(BM_SqliteFloor)->Unit(benchmark::kMillisecond);

void BM_OpenAndLoad(benchmark::State &state)
{
    const QString path = documentPath();
    qint64 written = 0;
    for (auto _ : state) {
        auto doc = std::make_unique<LarkDocument>();
        if (!doc->open(path)) {
            state.SkipWithError("open failed");
            break;
        }
        written = sqlite3_total_changes64(LarkDocumentAccess::db(*doc).connection());
        benchmark::DoNotOptimize(doc->model().items.size());
        state.PauseTiming();
        doc.reset();
        state.ResumeTiming();
    }
    state.counters["rows_written"] = double(written);
    state.counters["peak_rss_MB"] = peakRssMegabytes();
}
BENCHMARK(BM_OpenAndLoad)->Unit(benchmark::kMillisecond);

// A reopen in one process reuses the heap the last one freed and flatters the
// figure, so the first open is measured in a fresh child process each time,
// alternating with a child that runs the plain-read floor. The child prints
// its time in milliseconds, its peak memory in megabytes and the time its
// document took to close (0 for the floor).
double runChild(const char *mode, double *peakMb, double *closeMs = nullptr)
{
    // The shell popen starts would be /proc/self/exe for the child, so the
    // link is read here, in this program.
    static const QByteArray self = QFile::encodeName(QFileInfo(QStringLiteral("/proc/self/exe")).canonicalFilePath());
    const QByteArray command = "'" + self + "' --child=" + mode + " '" + QFile::encodeName(documentPath()) + "'";
    FILE *pipe = popen(command.constData(), "r");
    double ms = -1;
    double mb = 0;
    double close = 0;
    if (pipe) {
        if (std::fscanf(pipe, "%lf %lf %lf", &ms, &mb, &close) != 3)
            ms = -1;
        pclose(pipe);
    }
    if (peakMb)
        *peakMb = std::max(*peakMb, mb);
    if (closeMs)
        *closeMs += close;
    return ms;
}

void BM_FirstOpenInFreshProcess(benchmark::State &state)
{
    double floorTotal = 0;
    double openTotal = 0;
    double openPeak = 0;
    double floorPeak = 0;
    double closeTotal = 0;
    int runs = 0;
    for (auto _ : state) {
        const double floorMs = runChild("floor", &floorPeak);
        const double openMs = runChild("open", &openPeak, &closeTotal);
        if (floorMs < 0 || openMs < 0) {
            state.SkipWithError("a child run failed");
            break;
        }
        floorTotal += floorMs;
        openTotal += openMs;
        ++runs;
        state.SetIterationTime(openMs / 1000.0);
    }
    if (runs > 0) {
        state.counters["floor_ms"] = floorTotal / runs;
        state.counters["ratio_to_floor"] = openTotal / floorTotal;
        state.counters["open_peak_rss_MB"] = openPeak;
        state.counters["floor_peak_rss_MB"] = floorPeak;
        state.counters["close_ms"] = closeTotal / runs;
    }
}
BENCHMARK(BM_FirstOpenInFreshProcess)->UseManualTime()->Iterations(6)->Unit(benchmark::kMillisecond);

// The soundness checks opening runs over a loaded 100,000-item document: the
// tree check (links and levels) and the read-only schema probe. Their time
// against BM_OpenAndLoad is what they add to an open.
void BM_OpenSoundnessChecks(benchmark::State &state)
{
    auto doc = std::make_unique<LarkDocument>();
    if (!doc->open(documentPath())) {
        state.SkipWithError("open failed");
        return;
    }
    for (auto _ : state) {
        benchmark::DoNotOptimize(checkTreeIntegrity(doc->model()));
        benchmark::DoNotOptimize(LarkDocumentAccess::db(*doc).schemaIsCurrent());
    }
}
BENCHMARK(BM_OpenSoundnessChecks)->Unit(benchmark::kMillisecond);

// A damaged copy of the 100,000-item document, judged and then repaired (arg
// 0: one item's chain link names a missing item, so every item after it must
// be put back) or refused (arg 1: a page of the items table overwritten).
// Each run gets a fresh copy; only the open is timed.
void BM_OpenDamagedDocument(benchmark::State &state)
{
    const bool refuse = state.range(0) != 0;
    const QString copy = documentPath() + QStringLiteral(".damaged");
    bool ok = true;
    for (auto _ : state) {
        state.PauseTiming();
        QFile::remove(copy);
        QFile::copy(documentPath(), copy);
        sqlite3 *db = nullptr;
        if (!refuse) {
            sqlite3_open(QFile::encodeName(copy).constData(), &db);
            sqlite3_exec(db,
                         "UPDATE items SET nex=999999999 WHERE gid=(SELECT gid FROM items WHERE par=0 "
                         "ORDER BY gid LIMIT 1 OFFSET 500)",
                         nullptr, nullptr, nullptr);
            sqlite3_close(db);
        } else {
            QFile file(copy);
            if (file.open(QIODevice::ReadWrite)) {
                // A page well inside the file, where the items table lies.
                file.seek(file.size() / 3 / 4096 * 4096);
                file.write(QByteArray(4096, '\xff'));
            }
        }
        state.ResumeTiming();
        auto doc = std::make_unique<LarkDocument>();
        const bool opened = doc->open(copy);
        state.PauseTiming();
        if (opened == refuse)
            ok = false;
        doc.reset();
        state.ResumeTiming();
    }
    QFile::remove(copy);
    if (!ok)
        state.SkipWithError(refuse ? "the damaged copy opened" : "the repairable copy was refused");
}
BENCHMARK(BM_OpenDamagedDocument)->Arg(0)->Arg(1)->Iterations(3)->Unit(benchmark::kMillisecond);

// Closing the document and letting its model go, as closing a window does.
void BM_CloseDocument(benchmark::State &state)
{
    const QString path = documentPath();
    for (auto _ : state) {
        state.PauseTiming();
        auto doc = std::make_unique<LarkDocument>();
        if (!doc->open(path)) {
            state.SkipWithError("open failed");
            break;
        }
        state.ResumeTiming();
        doc.reset();
    }
}
BENCHMARK(BM_CloseDocument)->Unit(benchmark::kMillisecond);

int childMain(const char *mode, const char *path)
{
    using Clock = std::chrono::steady_clock;
    const auto start = Clock::now();
    double closeMs = 0;
    double ms = 0;
    if (std::strcmp(mode, "floor") == 0) {
        readFloor(QByteArray(path));
        ms = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
    } else {
        auto doc = std::make_unique<LarkDocument>();
        if (!doc->open(QString::fromUtf8(path)))
            return 1;
        benchmark::DoNotOptimize(doc->model().items.size());
        // Closing is timed apart: it is not part of opening, and has a
        // target of its own.
        const auto opened = Clock::now();
        ms = std::chrono::duration<double, std::milli>(opened - start).count();
        doc.reset();
        closeMs = std::chrono::duration<double, std::milli>(Clock::now() - opened).count();
    }
    std::printf("%f %f %f\n", ms, peakRssMegabytes(), closeMs);
    return 0;
}

} // namespace

int main(int argc, char **argv)
{
    if (argc == 3 && std::strncmp(argv[1], "--child=", 8) == 0)
        return childMain(argv[1] + 8, argv[2]);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
