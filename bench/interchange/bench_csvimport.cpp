// The CSV import on the synthetic documents: the "Import Wizard" opening on a
// 25,000-line file of 2.5 MB (reading it, page 0 and the ruler's lines), the
// delimited parse and preview of that file and of one whose cells hold quoted
// line breaks, the preview of 200 rows of 1,000 columns, and the import of
// 25,000 rows of 6 columns with 5 new folders into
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

constexpr int kRows = 25000;

// A header and 25,000 rows of some 100 bytes: 2.5 MB.
const QString &bigTable()
{
    static const QString path = writeTable(QStringLiteral("big.csv"), kRows, 6, 15);
    return path;
}

// 25,000 records whose second cell is quoted over three lines.
const QString &multiLineTable()
{
    static const QString path = [] {
        const QString path = outputDir().filePath(QStringLiteral("lines.csv"));
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly))
            std::exit(1);
        file.write("Name,Note,N\n");
        for (int r = 0; r < kRows; ++r)
            file.write("row " + QByteArray::number(r) + ",\"first line\r\nsecond, \"\"quoted\"\"\r\nthird\","
                       + QByteArray::number(r) + "\r\n");
        return path;
    }();
    return path;
}

void BM_WizardOpensOnTwentyFiveThousandLines(benchmark::State &state)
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
BENCHMARK(BM_WizardOpensOnTwentyFiveThousandLines)->Unit(benchmark::kMillisecond)->Iterations(5);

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

void BM_DelimitedPreviewOfTwentyFiveThousandLines(benchmark::State &state)
{
    previewOf(state, bigTable());
}
BENCHMARK(BM_DelimitedPreviewOfTwentyFiveThousandLines)->Unit(benchmark::kMillisecond)->Iterations(5);

void BM_DelimitedPreviewOfMultiLineCells(benchmark::State &state)
{
    previewOf(state, multiLineTable());
}
BENCHMARK(BM_DelimitedPreviewOfMultiLineCells)->Unit(benchmark::kMillisecond)->Iterations(5);

void BM_PreviewOfThousandColumns(benchmark::State &state)
{
    static const QString path = writeTable(QStringLiteral("wide.csv"), 200, 1000, 4);
    previewOf(state, path);
}
BENCHMARK(BM_PreviewOfThousandColumns)->Unit(benchmark::kMillisecond)->Iterations(5);

// 25,000 rows of six columns under a header naming five new folders.
struct Table
{
    QStringList headers{"Name", "Csv A", "Csv B", "Csv C", "Csv D", "Csv E"};
    QList<QStringList> rows;
    Table()
    {
        rows.reserve(kRows);
        for (int r = 0; r < kRows; ++r) {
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
    if (insertImportedFragment(edit, csvFragment(headers, rows), &folders) != int(rows.size()))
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
                return importWithColumns(*doc, table.headers, table.rows) ? kRows : -1;
            return importFragment(doc.get(), csvFragment(table.headers, table.rows));
        };
        if (undo && import() != kRows) {
            state.SkipWithError("the import did not hold");
            return;
        }
        state.ResumeTiming();
        const auto start = Clock::now();
        const bool held = undo ? doc->performUndo() : import() == kRows;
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

// Undo of a 10,000-row import of six columns into a document of 10,000 and of
// 100,000 items (the argument): the import is one edit, and its undo takes
// back every row and value the record names in one pass.
void BM_UndoOfTenThousandRowCsvImport(benchmark::State &state)
{
    static const Table table;
    static QTemporaryDir dir;
    static int n = 0;
    const int items = int(state.range(0));
    const QString base = dir.filePath(QStringLiteral("base%1.lkb").arg(items));
    if (!QFile::exists(base))
        benchsupport::writeSyntheticDocumentOrExit(base, items);
    const QList<QStringList> rows = table.rows.mid(0, 10000);
    std::vector<double> ms;
    for (auto _ : state) {
        state.PauseTiming();
        const QString path = dir.filePath(QStringLiteral("undo%1.lkb").arg(++n));
        auto doc = std::make_unique<LarkDocument>();
        const bool imported = QFile::copy(base, path) && doc->open(path)
                              && importFragment(doc.get(), csvFragment(table.headers, rows)) == 10000;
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
BENCHMARK(BM_UndoOfTenThousandRowCsvImport)->ArgName("items")->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond)->Iterations(3);

// What the user waits for from choosing the 25,000-line file to the items in
// the 100,000-item document: the wizard reading it, Next (the parse and the
// preview), Finish, and the import with its folders as the notepad's columns.
void BM_WizardAndImportOfTwentyFiveThousandRows(benchmark::State &state)
{
    static int n = 0;
    std::vector<double> ms;
    for (auto _ : state) {
        state.PauseTiming();
        auto doc = documentFor(true, 1000 + ++n);
        if (!doc) {
            state.SkipWithError("cannot open the document");
            return;
        }
        state.ResumeTiming();
        const auto start = Clock::now();
        CsvImportWizard wizard(bigTable());
        wizard.show();
        wizard.nextButton()->click();
        wizard.nextButton()->click();
        const bool held = wizard.result() == QDialog::Accepted && wizard.rows.size() == kRows
                          && importWithColumns(*doc, wizard.headers, wizard.rows);
        ms.push_back(msSince(start));
        if (!held) {
            state.SkipWithError("the import did not hold");
            return;
        }
    }
    reportMedian(state, ms);
}
BENCHMARK(BM_WizardAndImportOfTwentyFiveThousandRows)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace

int main(int argc, char **argv)
{
    QStandardPaths::setTestModeEnabled(true);
    return benchsupport::runWidgetBenchmarks(argc, argv);
}