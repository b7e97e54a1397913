// OPML and mind-map files on the 100,000-item synthetic document: each export
// of the whole outline; the OPML file of it imported into an empty document
// and into the document itself (with the peak memory of that import next to
// what the open document holds); a 100-outline file imported into the big
// document, whose write should cost what it adds; and the undo of the big
// import. Run by hand:
//   build/bench/interchange/bench_outlinefiles
// LARK_BENCH_DOCUMENT may name an existing synthetic document (see bench/gen).

#include "benchsupport.h"

#include "interchange/freemindfile.h"
#include "interchange/modelimport.h"
#include "interchange/opmlfile.h"

#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <fstream>
#include <memory>
#include <string>

namespace {

// File > Database > Import OPML: the file read as a fragment, inserted as one edit.
int importOpmlInto(LarkDocument *doc, const QString &path)
{
    LarkFragment fragment;
    const int read = readOpmlFragment(path, &fragment);
    return read < 0 ? read : importFragment(doc, fragment);
}


using benchsupport::Clock;
using benchsupport::msSince;
using benchsupport::reportMedian;

QTemporaryDir &outputDir()
{
    static QTemporaryDir dir;
    return dir;
}

// The OPML file of the whole synthetic outline, written once.
const QString &bigOpmlPath()
{
    static const QString path = [] {
        const QString p = outputDir().filePath(QStringLiteral("whole.opml"));
        if (!writeOpml(benchsupport::syntheticDocument().model(), p)) {
            std::fprintf(stderr, "cannot write %s\n", qPrintable(p));
            std::exit(1);
        }
        return p;
    }();
    return path;
}

const QString &smallOpmlPath()
{
    static const QString path = [] {
        const QString p = outputDir().filePath(QStringLiteral("small.opml"));
        QFile file(p);
        if (!file.open(QIODevice::WriteOnly))
            std::exit(1);
        file.write("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<opml version=\"2.0\"><body>\n");
        for (int i = 0; i < 20; ++i) {
            file.write("<outline text=\"group " + QByteArray::number(i) + "\">");
            for (int j = 0; j < 4; ++j)
                file.write("<outline text=\"entry " + QByteArray::number(j) + "\"/>");
            file.write("</outline>\n");
        }
        file.write("</body></opml>\n");
        return p;
    }();
    return path;
}

// The resident and the peak resident size of the process in kB.
qint64 statusKb(const char *key)
{
    std::ifstream status("/proc/self/status");
    std::string line;
    const std::string prefix = std::string(key) + ":";
    while (std::getline(status, line))
        if (line.rfind(prefix, 0) == 0)
            return std::stoll(line.substr(prefix.size()));
    return -1;
}

void resetPeak()
{
    std::ofstream("/proc/self/clear_refs") << "5";
}

// What the open synthetic document holds in memory: the growth of the
// process on its first open, before anything else ran.
qint64 g_documentKb = 0;

// A fresh copy of the synthetic document, opened.
std::unique_ptr<LarkDocument> openCopy(const QString &name)
{
    const QString copy = outputDir().filePath(name);
    QFile::remove(copy);
    QFile::remove(copy + QStringLiteral("-wal"));
    if (!QFile::copy(syntheticDocumentPath(), copy))
        return nullptr;
    auto doc = std::make_unique<LarkDocument>();
    if (!doc->open(copy))
        return nullptr;
    return doc;
}

std::unique_ptr<LarkDocument> newEmptyDocument(const QString &name)
{
    const QString path = outputDir().filePath(name);
    QFile::remove(path);
    auto doc = std::make_unique<LarkDocument>();
    if (!doc->createNew(path, QStringLiteral("en")))
        return nullptr;
    return doc;
}

// One export of the whole outline per iteration, through writer.
void exportWholeOutline(benchmark::State &state, bool (*writer)(const LarkModel &, const QString &),
                        const QString &name)
{
    const LarkModel &model = benchsupport::syntheticDocument().model();
    const QString path = outputDir().filePath(name);
    std::vector<double> ms;
    for (auto _ : state) {
        const auto start = Clock::now();
        if (!writer(model, path)) {
            state.SkipWithError("cannot write the file");
            return;
        }
        ms.push_back(msSince(start));
    }
    state.counters["MB"] = double(QFileInfo(path).size()) / 1e6;
    reportMedian(state, ms);
}

void BM_OpmlExportOfHundredThousandItems(benchmark::State &state)
{
    exportWholeOutline(state, writeOpml, QStringLiteral("export.opml"));
}
BENCHMARK(BM_OpmlExportOfHundredThousandItems)->Unit(benchmark::kMillisecond)->Iterations(5);

void BM_FreeMindExportOfHundredThousandItems(benchmark::State &state)
{
    exportWholeOutline(state, writeFreeMind, QStringLiteral("export.mm"));
}
BENCHMARK(BM_FreeMindExportOfHundredThousandItems)->Unit(benchmark::kMillisecond)->Iterations(5);

void BM_OpmlImportIntoEmptyDocument(benchmark::State &state)
{
    const QString opml = bigOpmlPath();
    std::vector<double> ms;
    int n = 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto doc = newEmptyDocument(QStringLiteral("empty%1.lkb").arg(++n));
        state.ResumeTiming();
        if (!doc) {
            state.SkipWithError("cannot create a document");
            return;
        }
        const auto start = Clock::now();
        const int count = importOpmlInto(doc.get(), opml);
        ms.push_back(msSince(start));
        if (count <= 0) {
            state.SkipWithError("the import did not hold");
            return;
        }
        state.counters["items"] = count;
    }
    reportMedian(state, ms);
}
BENCHMARK(BM_OpmlImportIntoEmptyDocument)->Unit(benchmark::kMillisecond)->Iterations(3);

// The document's own outline once more. The memory the import takes beyond
// the open document (the peak during it over the process before it) is
// reported next to what the open document itself takes.
void BM_OpmlImportIntoHundredThousandItems(benchmark::State &state)
{
    const QString opml = bigOpmlPath();
    std::vector<double> ms;
    double ratio = 0;
    int n = 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto doc = openCopy(QStringLiteral("big%1.lkb").arg(++n));
        const qint64 before = statusKb("VmRSS");
        resetPeak();
        state.ResumeTiming();
        if (!doc) {
            state.SkipWithError("cannot open a copy of the document");
            return;
        }
        const auto start = Clock::now();
        const int count = importOpmlInto(doc.get(), opml);
        ms.push_back(msSince(start));
        const qint64 peak = statusKb("VmHWM");
        if (count <= 0) {
            state.SkipWithError("the import did not hold");
            return;
        }
        state.counters["items"] = count;
        ratio = double(g_documentKb + peak - before) / double(std::max<qint64>(1, g_documentKb));
        state.counters["document_MB"] = double(g_documentKb) / 1024;
        state.counters["import_extra_MB"] = double(peak - before) / 1024;
    }
    state.counters["peak_over_document"] = ratio;
    reportMedian(state, ms);
}
BENCHMARK(BM_OpmlImportIntoHundredThousandItems)->Unit(benchmark::kMillisecond)->Iterations(2);

void BM_SmallOpmlImportIntoHundredThousandItems(benchmark::State &state)
{
    auto doc = openCopy(QStringLiteral("small-into.lkb"));
    if (!doc) {
        state.SkipWithError("cannot open a copy of the document");
        return;
    }
    const QString opml = smallOpmlPath();
    std::vector<double> ms;
    for (auto _ : state) {
        const auto start = Clock::now();
        const int count = importOpmlInto(doc.get(), opml);
        ms.push_back(msSince(start));
        if (count != 100) {
            state.SkipWithError("the import did not hold");
            return;
        }
    }
    reportMedian(state, ms);
}
BENCHMARK(BM_SmallOpmlImportIntoHundredThousandItems)->Unit(benchmark::kMillisecond)->Iterations(10);

void BM_UndoOfHundredThousandItemImport(benchmark::State &state)
{
    const QString opml = bigOpmlPath();
    std::vector<double> ms;
    int n = 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto doc = openCopy(QStringLiteral("undo%1.lkb").arg(++n));
        const bool imported =
            doc && importOpmlInto(doc.get(), opml) > 0;
        state.ResumeTiming();
        if (!imported) {
            state.SkipWithError("the import did not hold");
            return;
        }
        const auto start = Clock::now();
        const bool undone = doc->performUndo();
        ms.push_back(msSince(start));
        if (!undone) {
            state.SkipWithError("the undo did not hold");
            return;
        }
    }
    reportMedian(state, ms);
}
BENCHMARK(BM_UndoOfHundredThousandItemImport)->Unit(benchmark::kMillisecond)->Iterations(2);

} // namespace

int main(int argc, char **argv)
{
    QStandardPaths::setTestModeEnabled(true);
    return benchsupport::runWidgetBenchmarks(argc, argv, [] {
        syntheticDocumentPath(); // written first, so its writing is not counted
        const qint64 before = statusKb("VmRSS");
        benchsupport::syntheticDocument();
        g_documentKb = statusKb("VmRSS") - before;
    });
}
