// The CSV import on the synthetic documents: the "Import Wizard" opening on a
// 10,000-line file of 1 MB (reading it, page 0 and the ruler's lines), the
// delimited parse and preview of that file, the preview of 200 rows of 1,000
// columns, and the import of 10,000 rows of 6 columns with 5 new folders into
// an empty document and into the 100,000-item document, with its undo, also
// as the command runs it, the filled folders joining a notepad's columns. Run by
// hand:
//   build/bench/interchange/bench_csvimport
// LARK_BENCH_DOCUMENT may name an existing synthetic document (see bench/gen).

#include "benchsupport.h"

#include "interchange/csvimport.h"
#include "interchange/modelimport.h"
#include "interchange/ui/csvimportwizard.h"
#include "storage/larkedit.h"

#include <QFile>
#include <QPushButton>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <memory>

namespace {

using benchsupport::Clock;
using benchsupport::msSince;
using benchsupport::reportMedian;

QTemporaryDir &outputDir()
{
    static QTemporaryDir dir;
    return dir;
}

QString writeTable(const QString &name, int rows, int columns, int cellLength)
{
    const QString path = outputDir().filePath(name);
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        std::exit(1);
    QByteArray line;
    for (int c = 0; c < columns; ++c)
        line += (c ? "," : "") + QByteArray("Head") + QByteArray::number(c);
    file.write(line + '\n');
    for (int r = 0; r < rows; ++r) {
        line.clear();
        for (int c = 0; c < columns; ++c)
            line += (c ? "," : "") + QByteArray::number(r * columns + c).rightJustified(cellLength, 'v');
        file.write(line + '\n');
    }
    return path;
}

// 10,000 lines of some 100 bytes: 1 MB.
const QString &bigTable()
{
    static const QString path = writeTable(QStringLiteral("big.csv"), 9999, 6, 15);
    return path;
}

void BM_WizardOpensOnTenThousandLines(benchmark::State &state)
{
    const QString path = bigTable();
    std::vector<double> ms;
    for (auto _ : state) {
        const auto start = Clock::now();
        CsvImportWizard wizard(path);
        wizard.show();
        QCoreApplication::processEvents();
        ms.push_back(msSince(start));
    }
    state.counters["MB"] = double(QFileInfo(path).size()) / 1e6;
    reportMedian(state, ms);
}
BENCHMARK(BM_WizardOpensOnTenThousandLines)->Unit(benchmark::kMillisecond)->Iterations(5);

// Next on page 0: the delimited parse of every line and the preview table.
void previewOf(benchmark::State &state, const QString &path)
{
    std::vector<double> ms;
    for (auto _ : state) {
        state.PauseTiming();
        CsvImportWizard wizard(path);
        wizard.show();
        QCoreApplication::processEvents();
        state.ResumeTiming();
        const auto start = Clock::now();
        wizard.nextButton()->click();
        QCoreApplication::processEvents();
        ms.push_back(msSince(start));
        if (wizard.pageIndex() != 2) {
            state.SkipWithError("the preview did not show");
            return;
        }
    }
    reportMedian(state, ms);
}

void BM_DelimitedPreviewOfTenThousandLines(benchmark::State &state)
{
    previewOf(state, bigTable());
}
BENCHMARK(BM_DelimitedPreviewOfTenThousandLines)->Unit(benchmark::kMillisecond)->Iterations(5);

void BM_PreviewOfThousandColumns(benchmark::State &state)
{
    static const QString path = writeTable(QStringLiteral("wide.csv"), 200, 1000, 4);
    previewOf(state, path);
}
BENCHMARK(BM_PreviewOfThousandColumns)->Unit(benchmark::kMillisecond)->Iterations(5);

// 10,000 rows of six columns under a header naming five new folders.
struct Table
{
    QStringList headers{"Name", "Csv A", "Csv B", "Csv C", "Csv D", "Csv E"};
    QList<QStringList> rows;
    Table()
    {
        rows.reserve(10000);
        for (int r = 0; r < 10000; ++r) {
            QStringList row;
            for (int c = 0; c < 6; ++c)
                row << QStringLiteral("cell %1 %2").arg(r).arg(c);
            rows.append(row);
        }
    }
};

std::unique_ptr<LarkDocument> documentFor(bool big, int n)
{
    const QString path = outputDir().filePath(QStringLiteral("doc%1.lkb").arg(n));
    QFile::remove(path);
    auto doc = std::make_unique<LarkDocument>();
    if (big) {
        if (!QFile::copy(syntheticDocumentPath(), path) || !doc->open(path))
            return nullptr;
    } else if (!doc->createNew(path, QStringLiteral("en"))) {
        return nullptr;
    }
    return doc;
}

// The import as File > Database > Import... runs it: with columns, the folders
// it fills join the columns of a notepad in the same edit.
bool importWithColumns(LarkDocument &doc, const QStringList &headers, const QList<QStringList> &rows)
{
    QList<LarkNotepad> notepads = doc.loadNotepads();
    if (notepads.isEmpty())
        return false;
    LarkEdit edit(doc, notepads);
    QList<LarkGid> folders;
    if (runModelImport(&doc, [&](LarkModel &m) { return importCsvRows(m, headers, rows, &folders); }) != int(rows.size()))
        return false;
    LarkNotepad &notepad = notepads.last();
    for (LarkGid folder : std::as_const(folders))
        if (!notepad.hasColumn(folder))
            notepad.insertColumn(int(notepad.columns.size()), folder, 100, true, 0, 0, false, 0, 0, QDate(), QDate(),
                                 QColor());
    return edit.saveNotepads(notepads) && edit.commit();
}

void importTable(benchmark::State &state, bool big, bool undo, bool withColumns = false)
{
    static const Table table;
    static int n = 0;
    std::vector<double> ms;
    for (auto _ : state) {
        state.PauseTiming();
        auto doc = documentFor(big, ++n);
        if (!doc) {
            state.SkipWithError("cannot open the document");
            return;
        }
        const auto import = [&] {
            if (withColumns)
                return importWithColumns(*doc, table.headers, table.rows) ? 10000 : -1;
            return runModelImport(doc.get(),
                                  [&](LarkModel &m) { return importCsvRows(m, table.headers, table.rows); });
        };
        if (undo && import() != 10000) {
            state.SkipWithError("the import did not hold");
            return;
        }
        state.ResumeTiming();
        const auto start = Clock::now();
        const bool held = undo ? doc->performUndo() : import() == 10000;
        ms.push_back(msSince(start));
        if (!held) {
            state.SkipWithError(undo ? "the undo did not hold" : "the import did not hold");
            return;
        }
    }
    reportMedian(state, ms);
}

void BM_CsvImportIntoEmptyDocument(benchmark::State &state)
{
    importTable(state, false, false);
}
BENCHMARK(BM_CsvImportIntoEmptyDocument)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_CsvImportIntoHundredThousandItems(benchmark::State &state)
{
    importTable(state, true, false);
}
BENCHMARK(BM_CsvImportIntoHundredThousandItems)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_UndoOfCsvImportIntoHundredThousandItems(benchmark::State &state)
{
    importTable(state, true, true);
}
BENCHMARK(BM_UndoOfCsvImportIntoHundredThousandItems)->Unit(benchmark::kMillisecond)->Iterations(2);

void BM_CsvImportWithColumnsIntoHundredThousandItems(benchmark::State &state)
{
    importTable(state, true, false, true);
}
BENCHMARK(BM_CsvImportWithColumnsIntoHundredThousandItems)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_UndoOfCsvImportWithColumnsIntoHundredThousandItems(benchmark::State &state)
{
    importTable(state, true, true, true);
}
BENCHMARK(BM_UndoOfCsvImportWithColumnsIntoHundredThousandItems)->Unit(benchmark::kMillisecond)->Iterations(2);

} // namespace

int main(int argc, char **argv)
{
    QStandardPaths::setTestModeEnabled(true);
    return benchsupport::runWidgetBenchmarks(argc, argv);
}