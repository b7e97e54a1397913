// Calendar prints on the synthetic calendar document (20,000 dated items among
// 100,000; every fourth of them is made an appointment here, in memory): the
// collection over the whole document (target 100 ms), a Month print of twelve
// months to PDF (3 s), a Day print of 31 days in 30-minute slots to PDF (2 s),
// a Year page to PDF (300 ms), and the preview of that Day print repainted
// (2 s).

#include "benchsupport.h"

#include "model/foldervaluedetails.h"
#include "model/larkfolder.h"
#include "model/larkmodel.h"
#include "model/larknode.h"
#include "printing/pagesetup.h"
#include "printing/printcalendar.h"
#include "printing/printcalendarhtml.h"
#include "printing/printcalendarpages.h"
#include "printing/printdocument.h"
#include "printing/printpagelayout.h"
#include "printing/ui/printdelivery.h"

#include <QCoreApplication>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QTemporaryDir>

#include <functional>
#include <vector>

namespace {

using benchsupport::Clock;
using benchsupport::msSince;
using benchsupport::reportMedian;

constexpr LarkGid kAppointments = 4;

const LarkModel &calendarModel()
{
    static const LarkModel *model = [] {
        LarkModel &m = benchsupport::syntheticCalendarDocument().model;
        if (!m.folder(kAppointments)) {
            LarkFolder f;
            f.gid = kAppointments;
            f.name = QStringLiteral("Appointments");
            f.type = LarkFolder::Date;
            m.folders.insert(kAppointments, f);
        }
        QList<std::pair<LarkGid, LarkGid>> dated; // item, folder
        for (auto it = m.items.cbegin(); it != m.items.cend(); ++it)
            for (auto v = it.value().folderValues.cbegin(); v != it.value().folderValues.cend(); ++v) {
                const LarkFolder *f = m.folder(v.key());
                if (f && f->type == LarkFolder::Date && v.key() != kAppointments) {
                    dated.append({it.key(), v.key()});
                    break;
                }
            }
        for (qsizetype i = 0; i < dated.size(); i += 4) {
            const auto [item, folder] = dated.at(i);
            m.setFolderValue(item, kAppointments, m.folderValue(item, folder));
            m.setFolderValueDetails(item, kAppointments, m.folderValueDetails(item, folder));
            m.mutableItem(item)->home_folder = kAppointments;
        }
        return &m;
    }();
    return *model;
}

const PrintCalendarRange kYear{QDate(2025, 1, 1), QDate(2025, 12, 31), 0};

struct Entries
{
    PrintCalendarEntries appointments;
    PrintCalendarEntries ticklers;
};

Entries entriesOf(const PrintCalendarRange &range)
{
    const LarkModel &model = calendarModel();
    const PrintCalendarSelection selection = gatherCalendarPrintItems(model, range);
    Entries e;
    AppointmentLoadContext context;
    context.dateOf = &selection.dateOf;
    context.model = &model;
    loadAppointmentEntries(context, selection.appointments, kAppointments, e.appointments);
    appendTicklerEntries(model, selection, e.ticklers);
    return e;
}

PrintPainter layoutOfLetter()
{
    const PrintPageLayout layout = printPageLayoutFor(builtInPageSetups().at(0));
    return [layout](QPrinter *p) { applyPrintPageLayout(p, layout); };
}

// Times each run of print, which builds its input and writes the PDF at path
// (false when it was not written).
void timeExports(benchmark::State &state, const char *name, const std::function<bool(const QString &)> &print)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QLatin1String(name));
    calendarModel(); // set up before the clock runs
    std::vector<double> ms;
    for (auto _ : state) {
        const auto start = Clock::now();
        if (!print(path))
            state.SkipWithError("the PDF was not written");
        ms.push_back(msSince(start));
    }
    reportMedian(state, ms);
}

void BM_GatherCalendarPrintItems(benchmark::State &state)
{
    const LarkModel &model = calendarModel();
    std::vector<double> ms;
    qsizetype gathered = 0;
    for (auto _ : state) {
        const auto start = Clock::now();
        const PrintCalendarSelection s = gatherCalendarPrintItems(model, kYear);
        gathered = s.appointments.size() + s.ticklers.size();
        ms.push_back(msSince(start));
    }
    state.counters["gathered"] = double(gathered);
    reportMedian(state, ms);
}
BENCHMARK(BM_GatherCalendarPrintItems)->Unit(benchmark::kMillisecond)->Iterations(10);

void BM_MonthPrintToPdf(benchmark::State &state)
{
    timeExports(state, "months.pdf", [](const QString &path) {
        const Entries e = entriesOf(kYear);
        MonthGridInput grid;
        grid.from = kYear.from;
        grid.to = kYear.to;
        grid.appointments = &e.appointments;
        grid.ticklers = &e.ticklers;
        QString html = printStyleSheet(QStringLiteral("Sans"), 10);
        appendMonthGrids(html, grid);
        html += QLatin1String("</body></html>");
        return exportPrintPdf(path, [&html](QPrinter *p) { printHtmlDocument(p, html); }, layoutOfLetter());
    });
}
BENCHMARK(BM_MonthPrintToPdf)->Unit(benchmark::kMillisecond)->Iterations(3);

DayPageInput dayInput()
{
    const PrintCalendarRange march{QDate(2025, 3, 1), QDate(2025, 3, 31), 0};
    Entries e = entriesOf(march);
    DayPageInput input;
    input.from = march.from;
    input.to = march.to;
    input.appointments = std::move(e.appointments);
    input.ticklers = std::move(e.ticklers);
    input.slotMinutes = 30;
    input.subdivisions = 2;
    input.font = QFont(QStringLiteral("Sans"));
    input.footer = QStringLiteral("Footer");
    return input;
}

void BM_DayPrintToPdf(benchmark::State &state)
{
    timeExports(state, "days.pdf", [](const QString &path) {
        const DayPageInput input = dayInput();
        return exportPrintPdf(path, [&input](QPrinter *p) { paintDayAtAGlance(input, p); }, layoutOfLetter());
    });
}
BENCHMARK(BM_DayPrintToPdf)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_YearPageToPdf(benchmark::State &state)
{
    timeExports(state, "year.pdf", [](const QString &path) {
        const PrintCalendarSelection s = gatherCalendarPrintItems(calendarModel(), kYear);
        YearPageInput input;
        input.year = 2025;
        for (auto it = s.dateOf.cbegin(); it != s.dateOf.cend(); ++it)
            input.markedDates.insert(it.value());
        input.holidayDates = {QDate(2025, 1, 1), QDate(2025, 7, 4), QDate(2025, 12, 25)};
        return exportPrintPdf(path, [&input](QPrinter *p) { paintYearAtAGlance(input, p); }, layoutOfLetter());
    });
}
BENCHMARK(BM_YearPageToPdf)->Unit(benchmark::kMillisecond)->Iterations(5);

void BM_DayPreviewRepaint(benchmark::State &state)
{
    const DayPageInput input = dayInput();
    QPrinter printer(QPrinter::HighResolution);
    layoutOfLetter()(&printer);
    QPrintPreviewWidget preview(&printer);
    QObject::connect(&preview, &QPrintPreviewWidget::paintRequested, &preview,
                     [&input](QPrinter *p) { paintDayAtAGlance(input, p); });
    preview.resize(1100, 760);
    preview.show();
    preview.updatePreview();
    std::vector<double> ms;
    for (auto _ : state) {
        const auto start = Clock::now();
        preview.updatePreview();
        benchsupport::paintFrame(preview);
        ms.push_back(msSince(start));
    }
    state.counters["pages"] = preview.pageCount();
    reportMedian(state, ms);
}
BENCHMARK(BM_DayPreviewRepaint)->Unit(benchmark::kMillisecond)->Iterations(4);

} // namespace

int main(int argc, char **argv)
{
    return benchsupport::runWidgetBenchmarks(argc, argv);
}
