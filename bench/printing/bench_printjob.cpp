// A print job on the synthetic document: the print dialog opening without
// printers (target 100 ms), a notepad of 1,000 and of 5,000 items with four
// folder columns exported to PDF (targets 1.5 s and 8 s with under 400 MB peak
// memory: run the 5,000 alone, --benchmark_filter=ExportPdf/5000, so that the
// peak is its own), the preview of 1,000 items repainted after a switch
// to landscape (target 1.5 s), and phone cards of 1,000 contacts, a page per
// letter, exported to PDF.

#include "benchsupport.h"

#include "model/larkfolder.h"
#include "model/larkmodel.h"
#include "model/larknode.h"
#include "model/phoneform.h"
#include "printing/pagesetup.h"
#include "printing/printcalendarhtml.h"
#include "printing/printdocument.h"
#include "printing/printpagelayout.h"
#include "printing/ui/dialogprint.h"
#include "printing/ui/printdelivery.h"

#include <QCoreApplication>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <sys/resource.h>

#include <vector>

namespace {

using benchsupport::Clock;
using benchsupport::msSince;
using benchsupport::reportMedian;

QString notepadHtml(int items)
{
    const LarkModel &model = benchsupport::syntheticDocument().model();
    OutlinePrintInput input;
    const QList<LarkGid> chain = model.preorderChain();
    for (int i = 0; i < std::min<qsizetype>(items, chain.size()); ++i)
        input.rows.append(chain.at(i));
    input.columns = {10, 11, 12, 13};
    QString html = printStyleSheet(QStringLiteral("Sans"), 10);
    appendOutlineTable(html, model, input);
    html += QLatin1String("</body></html>");
    return html;
}

// What the print of a notepad adds to its pages: the heading row on every
// page and the page numbers.
HtmlPageOptions notepadPageOptions()
{
    HtmlPageOptions options;
    options.pageNumbers = true;
    options.repeatHeadingRow = true;
    return options;
}

double peakMegabytes()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss / 1024.0; // kilobytes on Linux
}

void BM_PrintDialogOpens(benchmark::State &state)
{
    std::vector<double> ms;
    for (auto _ : state) {
        const auto start = Clock::now();
        DialogPrint dialog(nullptr, DialogPrint::NotepadMode);
        dialog.show();
        benchsupport::paintFrame(dialog);
        QCoreApplication::processEvents();
        ms.push_back(msSince(start));
    }
    reportMedian(state, ms);
}
BENCHMARK(BM_PrintDialogOpens)->Unit(benchmark::kMillisecond)->Iterations(20);

void BM_ExportPdf(benchmark::State &state)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("notepad.pdf"));
    const PrintPageLayout layout = printPageLayoutFor(builtInPageSetups().at(0));
    benchsupport::syntheticDocument(); // opened before the clock runs
    std::vector<double> ms;
    for (auto _ : state) {
        const auto start = Clock::now();
        const QString html = notepadHtml(int(state.range(0)));
        const bool ok = exportPrintPdf(
            path, [&html](QPrinter *p) { printHtmlDocument(p, html, notepadPageOptions()); },
            [&layout](QPrinter *p) { applyPrintPageLayout(p, layout); });
        if (!ok)
            state.SkipWithError("the PDF was not written");
        ms.push_back(msSince(start));
    }
    state.counters["peak_mb"] = peakMegabytes();
    reportMedian(state, ms);
}
BENCHMARK(BM_ExportPdf)->Arg(1000)->Arg(5000)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_PreviewAfterOrientationSwitch(benchmark::State &state)
{
    const QString html = notepadHtml(1000);
    QPrinter printer(QPrinter::HighResolution);
    applyPrintPageLayout(&printer, printPageLayoutFor(builtInPageSetups().at(0)));
    QPrintPreviewWidget preview(&printer);
    const PrintPainter paint = htmlDocumentPainter(html, notepadPageOptions());
    QObject::connect(&preview, &QPrintPreviewWidget::paintRequested, &preview, paint);
    preview.resize(1100, 760);
    preview.show();
    preview.updatePreview();
    bool landscape = false;
    std::vector<double> ms;
    for (auto _ : state) {
        landscape = !landscape;
        const auto start = Clock::now();
        if (landscape)
            preview.setLandscapeOrientation();
        else
            preview.setPortraitOrientation();
        preview.updatePreview();
        benchsupport::paintFrame(preview);
        ms.push_back(msSince(start));
    }
    state.counters["pages"] = preview.pageCount();
    reportMedian(state, ms);
}
BENCHMARK(BM_PreviewAfterOrientationSwitch)->Unit(benchmark::kMillisecond)->Iterations(4);

// Cards of the first top-level items of the synthetic document with eight
// text fields each, a new page at every letter.
QString phoneCardsHtml(int contacts, PhoneForm &form)
{
    const LarkModel &model = benchsupport::syntheticDocument().model();
    form.folderGids.clear();
    for (auto it = model.folders.cbegin(); it != model.folders.cend() && form.folderGids.size() < 8; ++it)
        if (it.value().type == LarkFolder::Text)
            form.folderGids.append(it.key());
    PhoneCardInput input;
    for (LarkGid gid : model.preorderChain()) {
        const LarkNode *item = model.item(gid);
        if (item && item->lvl == 1)
            input.rows.append(gid);
        if (input.rows.size() == contacts)
            break;
    }
    input.form = &form;
    input.style = 1;
    input.newPagePerLetter = true;
    QString html = printStyleSheet(QStringLiteral("Sans"), 10);
    appendPhoneCards(html, model, input);
    html += QLatin1String("</body></html>");
    return html;
}

void BM_PhoneCardsToPdf(benchmark::State &state)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("cards.pdf"));
    const PrintPageLayout layout = printPageLayoutFor(builtInPageSetups().at(0));
    benchsupport::syntheticDocument();
    PhoneForm form;
    HtmlPageOptions options;
    options.keepTogetherState = kKeepTogetherState;
    options.pageNumbers = true;
    std::vector<double> ms;
    for (auto _ : state) {
        const auto start = Clock::now();
        const QString html = phoneCardsHtml(int(state.range(0)), form);
        const bool ok = exportPrintPdf(
            path, [&html, &options](QPrinter *p) { printHtmlDocument(p, html, options); },
            [&layout](QPrinter *p) { applyPrintPageLayout(p, layout); });
        if (!ok)
            state.SkipWithError("the PDF was not written");
        ms.push_back(msSince(start));
    }
    reportMedian(state, ms);
}
BENCHMARK(BM_PhoneCardsToPdf)->Arg(1000)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace

int main(int argc, char **argv)
{
    return benchsupport::runWidgetBenchmarks(argc, argv, [] {
        QStandardPaths::setTestModeEnabled(true);
        QCoreApplication::setApplicationName(QStringLiteral("Larkspan"));
        QCoreApplication::setOrganizationName(QStringLiteral("bench_printjob"));
    });
}
