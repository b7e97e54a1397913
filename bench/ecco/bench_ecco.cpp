// The Ecco Pro reader on synthetic files from the tests' builder: the
// container of a 100,000-item file, a whole small file, and each group of
// passes; and the loader that writes a parsed file into a new document. Peak
// memory is measured once per benchmark, on its first run, as the high-water
// mark of the process above what it held before.

#include "interchange/ecco/ecobinaryimport.h"
#include "interchange/ecco/load/ecoimportloader.h"
#include "storage/larkdocument.h"
#include "support/ecosynthetic.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QElapsedTimer>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <memory>

namespace {

QTemporaryDir &workDir()
{
    static QTemporaryDir dir;
    return dir;
}

// The synthetic file of that many items, written once per process.
QString syntheticFile(int items, int folders = 300, int notepads = 30)
{
    static std::map<int, QString> paths;
    const auto known = paths.find(items);
    if (known != paths.end())
        return known->second;
    SyntheticEcoOptions options;
    options.items = items;
    options.folders = folders;
    options.notepads = notepads;
    options.dates = items / 5;
    const QString path = workDir().filePath(QStringLiteral("synthetic-%1.eco").arg(items));
    QString error;
    if (!syntheticEcoFile(options).write(path, &error)) {
        std::fprintf(stderr, "cannot write %s: %s\n", qPrintable(path), qPrintable(error));
        std::exit(1);
    }
    paths[items] = path;
    return path;
}

qint64 statusKiB(const char *field)
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    const QByteArray key = QByteArray(field) + ':';
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith(key))
            return line.mid(key.size()).trimmed().split(' ').value(0).toLongLong();
    }
    return -1;
}

// A new document at path, emptied as the import command empties it; null when
// it cannot be made.
std::unique_ptr<LarkDocument> emptiedDocument(const QString &path)
{
    QFile::remove(path);
    auto document = std::make_unique<LarkDocument>();
    if (!document->createNew(path, QStringLiteral("en")) || !EcoImportLoader::emptyForImport(*document))
        return nullptr;
    return document;
}

// The work a fresh process of this program does for --peak: a process of its
// own, since a benchmark's earlier runs leave freed heap that later ones reuse
// without the resident size growing. "import" parses, imports, then reopens
// the document in the same process to report its own size as well.
bool runPeakWork(const QString &what, const QString &path)
{
    EcoBinaryImport reader;
    if (what == QLatin1String("container"))
        return reader.readContainer(path);
    if (what == QLatin1String("parse"))
        return reader.parse(path);
    if (what == QLatin1String("import")) {
        // Beside the Ecco file, where the measuring process finds it afterwards.
        std::unique_ptr<LarkDocument> document = emptiedDocument(path + QStringLiteral(".peak.lkb"));
        return document && reader.parse(path) && EcoImportLoader::importInto(reader, document.get());
    }
    return false;
}

// Bytes the peak resident size of a fresh process rose by while it did the
// work; -1 when that cannot be measured here.
qint64 peakInFreshProcess(const QString &what, const QString &path)
{
    const QString self = QFileInfo(QStringLiteral("/proc/self/exe")).canonicalFilePath();
    const QByteArray command =
        "'" + self.toLocal8Bit() + "' --peak " + what.toLocal8Bit() + " '" + path.toLocal8Bit() + "'";
    FILE *child = popen(command.constData(), "r");
    if (!child)
        return -1;
    char line[64] = {};
    const bool read = std::fgets(line, sizeof line, child) != nullptr;
    if (pclose(child) != 0 || !read)
        return -1;
    return QByteArray(line).trimmed().toLongLong();
}

void reportPeak(benchmark::State &state, qint64 peak, qint64 fileSize)
{
    state.counters["file_MiB"] = double(fileSize) / (1024.0 * 1024.0);
    if (peak >= 0)
        state.counters["peak_x_file"] = double(peak) / double(fileSize);
}

// Target: under 100 ms, peak under 3x the file.
void BM_EcoContainer100k(benchmark::State &state)
{
    const QString path = syntheticFile(100000);
    const qint64 size = QFileInfo(path).size();
    for (auto _ : state) {
        EcoBinaryImport reader;
        benchmark::DoNotOptimize(reader.readContainer(path));
    }
    reportPeak(state, peakInFreshProcess(QStringLiteral("container"), path), size);
}
BENCHMARK(BM_EcoContainer100k)->Unit(benchmark::kMillisecond);

// Target: a 64 KiB file parsed in under 1 ms.
void BM_EcoParse64KiB(benchmark::State &state)
{
    const QString path = syntheticFile(250, 12, 6);
    for (auto _ : state) {
        EcoBinaryImport reader;
        benchmark::DoNotOptimize(reader.parse(path));
    }
    state.counters["file_KiB"] = double(QFileInfo(path).size()) / 1024.0;
}
BENCHMARK(BM_EcoParse64KiB)->Unit(benchmark::kMicrosecond);

// Parses the file each iteration and counts as its time only the stages named.
// A fixed number of iterations: short stages would otherwise have the library
// run thousands of whole parses to gather its minimum time.
void benchStages(benchmark::State &state, const QString &path, const QStringList &stages)
{
    for (auto _ : state) {
        EcoBinaryImport reader;
        if (!reader.parse(path)) {
            state.SkipWithError("the file was refused");
            return;
        }
        qint64 ns = 0;
        for (const auto &stage : reader.stageTimes()) {
            if (stages.contains(stage.first))
                ns += stage.second;
        }
        state.SetIterationTime(double(ns) / 1e9);
    }
}

// Target: the folder, value and item passes of the 100,000-item file under 400 ms together.
void BM_EcoFolderValueItemPasses100k(benchmark::State &state)
{
    benchStages(state, syntheticFile(100000),
                {QStringLiteral("readFolders"), QStringLiteral("readFolderValues"), QStringLiteral("readItems")});
}
BENCHMARK(BM_EcoFolderValueItemPasses100k)->UseManualTime()->Iterations(10)->Unit(benchmark::kMillisecond);

// A damaged outline: 65,535 items each the parent of the next, or all in one
// loop of parents. Target: the item pass under 100 ms each.
QString damagedOutlineFile(bool loop)
{
    const QString path = workDir().filePath(loop ? QStringLiteral("loop.eco") : QStringLiteral("chain.eco"));
    if (QFileInfo::exists(path))
        return path;
    if (!parentChainFile(65535, loop).write(path))
        std::exit(1);
    return path;
}

void BM_EcoDeepParentChain(benchmark::State &state)
{
    benchStages(state, damagedOutlineFile(false), {QStringLiteral("readItems")});
}
BENCHMARK(BM_EcoDeepParentChain)->UseManualTime()->Iterations(10)->Unit(benchmark::kMillisecond);

void BM_EcoParentLoop(benchmark::State &state)
{
    benchStages(state, damagedOutlineFile(true), {QStringLiteral("readItems")});
}
BENCHMARK(BM_EcoParentLoop)->UseManualTime()->Iterations(10)->Unit(benchmark::kMillisecond);

// Target: the notepad, filter, rule and phone-form passes of the 100,000-item
// file (30 notepads, 20 filters, 50 folders with rules) under 50 ms.
void BM_EcoNotepadFilterRuleFormPasses100k(benchmark::State &state)
{
    benchStages(state, syntheticFile(100000),
                {QStringLiteral("readNotepads"), QStringLiteral("readNotepadContents"), QStringLiteral("readFilters"),
                 QStringLiteral("readFolderRules"), QStringLiteral("readPhoneForms")});
}
BENCHMARK(BM_EcoNotepadFilterRuleFormPasses100k)->UseManualTime()->Iterations(10)->Unit(benchmark::kMillisecond);

// 10 MB of general records that look like notepad name lists and one user
// notepad without a name: the name scan stops at its limit. Target: parse
// under 1 s.
void BM_EcoNameListLookAlikes10MB(benchmark::State &state)
{
    const QString path = workDir().filePath(QStringLiteral("lookalikes.eco"));
    if (!QFileInfo::exists(path)) {
        EcoFileBuilder builder;
        for (int number = 1; number <= 5; ++number)
            builder.setRecord(6, number, ecorec::notepad(1));
        const int strings = builder.addStringList({QStringLiteral("5")});
        const QByteArray lookAlike = ecorec::nameList(strings, {{0, 5}}).bytes() + QByteArray("\x02" "ab" "\x02" "cd");
        for (int i = 0; i < 10 * 1024 * 1024 / lookAlike.size(); ++i)
            builder.setGeneral(2000 + i, lookAlike);
        if (!builder.write(path))
            std::exit(1);
    }
    for (auto _ : state) {
        EcoBinaryImport reader;
        benchmark::DoNotOptimize(reader.parse(path));
    }
    state.counters["file_MiB"] = double(QFileInfo(path).size()) / (1024.0 * 1024.0);
}
BENCHMARK(BM_EcoNameListLookAlikes10MB)->Unit(benchmark::kMillisecond);

// Target: parse of the 100,000-item file, complete, under 1 s with peak
// memory under 4x the file.
void BM_EcoParse100k(benchmark::State &state)
{
    const QString path = syntheticFile(100000);
    for (auto _ : state) {
        EcoBinaryImport reader;
        benchmark::DoNotOptimize(reader.parse(path));
    }
    reportPeak(state, peakInFreshProcess(QStringLiteral("parse"), path), QFileInfo(path).size());
}
BENCHMARK(BM_EcoParse100k)->Unit(benchmark::kMillisecond);

// Target: the alarm, font, style, touch-up and layout passes alone under 20 ms.
void BM_EcoAlarmFontStyleLayoutPasses100k(benchmark::State &state)
{
    benchStages(state, syntheticFile(100000),
                {QStringLiteral("readTextStyles"), QStringLiteral("extractFontNames"), QStringLiteral("readTouchUps"),
                 QStringLiteral("readNamedAlarms"), QStringLiteral("readLayout")});
}
BENCHMARK(BM_EcoAlarmFontStyleLayoutPasses100k)->UseManualTime()->Iterations(10)->Unit(benchmark::kMillisecond);

// Imports the file into a new emptied document each iteration, timing
// importInto alone or together with the parse.
void benchImport(benchmark::State &state, const QString &path, bool withParse)
{
    for (auto _ : state) {
        std::unique_ptr<LarkDocument> document = emptiedDocument(workDir().filePath(QStringLiteral("import.lkb")));
        if (!document) {
            state.SkipWithError("no document");
            return;
        }
        EcoBinaryImport reader;
        QElapsedTimer timer;
        if (withParse)
            timer.start();
        if (!reader.parse(path)) {
            state.SkipWithError("the file was refused");
            return;
        }
        if (!withParse)
            timer.start();
        if (!EcoImportLoader::importInto(reader, document.get())) {
            state.SkipWithError(qPrintable(reader.errorText()));
            return;
        }
        state.SetIterationTime(double(timer.nsecsElapsed()) / 1e9);
    }
}

// Target: importInto of the 100,000-item file under 6 s.
void BM_EcoImportInto100k(benchmark::State &state)
{
    benchImport(state, syntheticFile(100000), false);
}
BENCHMARK(BM_EcoImportInto100k)->UseManualTime()->Iterations(3)->Unit(benchmark::kMillisecond);

// Target: parse and importInto together under 7 s, with peak memory under the
// opened document's own size plus 3x the file. The peak of a fresh process is
// reported against the file and against the rise an open of the imported
// document alone causes.
void BM_EcoParseAndImport100k(benchmark::State &state)
{
    const QString path = syntheticFile(100000);
    benchImport(state, path, true);
    const qint64 size = QFileInfo(path).size();
    const qint64 peak = peakInFreshProcess(QStringLiteral("import"), path);
    const qint64 opened = peakInFreshProcess(QStringLiteral("open"), path + QStringLiteral(".peak.lkb"));
    reportPeak(state, peak, size);
    if (peak >= 0 && opened >= 0)
        state.counters["peak_minus_open_x_file"] = double(peak - opened) / double(size);
}
BENCHMARK(BM_EcoParseAndImport100k)->UseManualTime()->Iterations(3)->Unit(benchmark::kMillisecond);

// Target: a 65,535-deep chain imported (parse and importInto) under 3 s.
void BM_EcoImportDeepChain(benchmark::State &state)
{
    benchImport(state, damagedOutlineFile(false), true);
}
BENCHMARK(BM_EcoImportDeepChain)->UseManualTime()->Iterations(3)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    if (argc == 4 && qstrcmp(argv[1], "--peak") == 0) {
        const qint64 before = statusKiB("VmRSS");
        if (qstrcmp(argv[2], "open") == 0) {
            LarkDocument document;
            if (!document.open(QString::fromLocal8Bit(argv[3])))
                return 1;
            std::printf("%lld\n", (statusKiB("VmHWM") - before) * 1024);
            return 0;
        }
        if (!runPeakWork(QString::fromLocal8Bit(argv[2]), QString::fromLocal8Bit(argv[3])))
            return 1;
        std::printf("%lld\n", (statusKiB("VmHWM") - before) * 1024);
        return 0;
    }
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
