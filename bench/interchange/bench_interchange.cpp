// The File > Database exports on the synthetic documents, each writing its whole
// file: Markdown of the 100,000-item outline, iCalendar of the calendar document
// (20,000 dated values, every tenth recurring), a 100,000-row notepad with four
// columns in each encoding, and the Export... command until "Export Notepad" is
// on screen. Run by hand:
//   build/bench/interchange/bench_interchange
// LARK_BENCH_DOCUMENT and LARK_BENCH_CALENDAR_DOCUMENT may name existing synthetic
// documents (see bench/gen).

#include "benchsupport.h"

#include "app/mainwindow.h"
#include "interchange/exportfile.h"
#include "interchange/icalendarexport.h"
#include "interchange/markdownexport.h"
#include "interchange/notepadexport.h"
#include "views/filewindow/larkfilewindow.h"

#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QTemporaryDir>

namespace {

using benchsupport::Clock;
using benchsupport::msSince;
using benchsupport::reportMedian;

QTemporaryDir &outputDir()
{
    static QTemporaryDir dir;
    return dir;
}

void BM_MarkdownExportOfHundredThousandItems(benchmark::State &state)
{
    const LarkModel &model = benchsupport::syntheticDocument().model();
    const QString path = outputDir().filePath(QStringLiteral("outline.md"));
    std::vector<double> ms;
    for (auto _ : state) {
        const auto start = Clock::now();
        if (!writeMarkdownFile(model, path, QStringLiteral("synthetic"))) {
            state.SkipWithError("cannot write the Markdown file");
            return;
        }
        ms.push_back(msSince(start));
    }
    state.counters["items"] = double(model.items.size());
    state.counters["MB"] = double(QFileInfo(path).size()) / 1e6;
    reportMedian(state, ms);
}
BENCHMARK(BM_MarkdownExportOfHundredThousandItems)->Unit(benchmark::kMillisecond)->Iterations(5);

// The text alone, without the file: what the export itself costs next to the disk.
void BM_MarkdownTextOfHundredThousandItems(benchmark::State &state)
{
    const LarkModel &model = benchsupport::syntheticDocument().model();
    std::vector<double> ms;
    for (auto _ : state) {
        const auto start = Clock::now();
        const QByteArray bytes = buildMarkdownOutline(model, QStringLiteral("synthetic")).toUtf8();
        benchmark::DoNotOptimize(bytes.size());
        ms.push_back(msSince(start));
    }
    reportMedian(state, ms);
}
BENCHMARK(BM_MarkdownTextOfHundredThousandItems)->Unit(benchmark::kMillisecond)->Iterations(5);

void BM_ICalendarExportOfCalendarDocument(benchmark::State &state)
{
    // The generator dates its values in plain date folders; shown in the tickler,
    // every one of them becomes an event.
    LarkModel model = benchsupport::syntheticCalendarDocument().model();
    for (auto it = model.folders.begin(); it != model.folders.end(); ++it)
        if (it->type == LarkFolder::Date)
            it->show_in_tickler = true;
    const QString path = outputDir().filePath(QStringLiteral("calendar.ics"));
    std::vector<double> ms;
    for (auto _ : state) {
        const auto start = Clock::now();
        if (!writeICalendarFile(model, path)) {
            state.SkipWithError("cannot write the calendar file");
            return;
        }
        ms.push_back(msSince(start));
    }
    const QByteArray text = buildICalendarText(model);
    state.counters["events"] = double(text.count("BEGIN:VEVENT"));
    state.counters["rules"] = double(text.count("RRULE:"));
    reportMedian(state, ms);
}
BENCHMARK(BM_ICalendarExportOfCalendarDocument)->Unit(benchmark::kMillisecond)->Iterations(5);

void BM_NotepadExportOfHundredThousandRows(benchmark::State &state)
{
    const int encoding = int(state.range(0));
    const LarkModel &model = benchsupport::syntheticDocument().model();
    const QList<quint64> rows = model.itemsInOutlineOrder(false);
    const QList<LarkGid> columns{10, 11, 12, 13}; // a date, a text, a number and a check folder
    const QString path = outputDir().filePath(QStringLiteral("notepad%1.txt").arg(encoding));
    std::vector<double> ms;
    int written = 0;
    for (auto _ : state) {
        const auto start = Clock::now();
        const NotepadExport::Text text = NotepadExport::build(model, rows, columns, NotepadExport::TabDelimited, encoding);
        if (writeExportFile(path, text.bytes, "NotepadExport") != ExportFileResult::Written) {
            state.SkipWithError("cannot write the notepad file");
            return;
        }
        ms.push_back(msSince(start));
        written = text.itemCount;
    }
    state.counters["rows"] = double(written);
    reportMedian(state, ms);
}
BENCHMARK(BM_NotepadExportOfHundredThousandRows)
    ->ArgName("encoding")
    ->Arg(NotepadExport::Utf8)
    ->Arg(NotepadExport::Ansi)
    ->Arg(NotepadExport::Utf16)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(5);

void BM_ExportNotepadOpens(benchmark::State &state)
{
    // A copy: the window keeps its view state in the file it opens.
    const QString copy = outputDir().filePath(QStringLiteral("opened.lkb"));
    QFile::remove(copy);
    if (!QFile::copy(syntheticDocumentPath(), copy)) {
        state.SkipWithError("cannot copy the synthetic document");
        return;
    }
    MainWindow window;
    window.resize(1200, 860);
    window.show();
    window.openFile(copy);
    if (window.fileWindows().isEmpty()) {
        state.SkipWithError("cannot open the synthetic document");
        return;
    }
    QCoreApplication::processEvents();
    std::vector<double> ms;
    for (auto _ : state)
        ms.push_back(benchsupport::msUntilDialogShown([&] { window.onExportNotepad(); }));
    reportMedian(state, ms);
}
BENCHMARK(BM_ExportNotepadOpens)->Unit(benchmark::kMillisecond)->Iterations(10);

} // namespace

int main(int argc, char **argv)
{
    // The main window keeps its options and recent files; not in the user's own.
    QStandardPaths::setTestModeEnabled(true);
    return benchsupport::runWidgetBenchmarks(argc, argv);
}
