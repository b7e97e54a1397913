// Calendar prints on the synthetic calendar document (20,000 dated items among
// 100,000; every fourth of them is made an appointment here, in memory): the
// collection over the whole document (target 100 ms), a Month print of twelve
// months to PDF on the 10,000- and the 100,000-item document (3 s), a Week
// print of a year to PDF, a Day print of 31 days in 30-minute slots to PDF
// (2 s), a Year page to PDF (300 ms), and the preview of that Day print
// repainted (2 s).

#include "benchsupport.h"

#include "model/foldervaluedetails.h"
#include "model/larkfolder.h"
#include "model/larkmodel.h"
#include "model/larknode.h"
#include "printing/pagesetup.h"
#include "printing/printcalendar.h"
#include "printing/printcalendarpages.h"
#include "printing/printdocument.h"
#include "printing/printpagelayout.h"
#include "printing/ui/printdelivery.h"
#include "storage/larkdocumentaccess.h"

#include <QCoreApplication>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QTemporaryDir>

#include <map>

#include <functional>
#include <vector>

namespace {

using benchsupport::Clock;
using benchsupport::msSince;
using benchsupport::reportMedian;

constexpr LarkGid kAppointments = 4;

// Makes every fourth dated item an appointment.
void makeAppointments(LarkModel &m)
{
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
}

// The calendar document of 100,000 items, or a smaller one written for the
// run, each opened once.
const LarkModel &calendarModel(int items = 100000)
{
    static std::map<int, LarkDocument *> documents;
    static QTemporaryDir folder;
    LarkDocument *&doc = documents[items];
    if (!doc) {
        if (items == 100000) {
            doc = &benchsupport::syntheticCalendarDocument();
        } else {
            SyntheticDocumentSize size;
            size.items = items;
            size.calendar = true;
            const QString path = folder.filePath(QStringLiteral("calendar-%1.lkb").arg(items));
            QString error;
            if (!writeSyntheticDocument(path, size, &error)) {
                std::fprintf(stderr, "cannot write %s: %s\n", qPrintable(path), qPrintable(error));
                std::exit(1);
            }
            doc = benchsupport::openBenchDocument(path);
        }
        makeAppointments(LarkDocumentAccess::model(*doc));
    }
    return doc->model();
}

const PrintCalendarRange kYear{QDate(2025, 1, 1), QDate(2025, 12, 31), 0};

struct Entries
{
    PrintCalendarEntries appointments;
    PrintCalendarEntries ticklers;
};

Entries entriesOf(const PrintCalendarRange &range, int items = 100000)
{
    const LarkModel &model = calendarModel(items);
    const PrintCalendarSelection selection = gatherCalendarPrintItems(model, range);
    Entries e;
    AppointmentLoadContext context;
    context.dateOf = &selection.dateOf;
    context.model = &model;
    context.spanOf = &selection.spanOf;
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
void timeExports(benchmark::State &state, const char *name, const std::function<bool(const QString &)> &print,
                 int items = 100000)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QLatin1String(name));
    calendarModel(items); // set up before the clock runs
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

// The range, its entries and the look every calendar page of the benches prints with.
void fillRange(CalendarRangePageInput &input, const PrintCalendarRange &range, Entries e)
{
    input.from = range.from;
    input.to = range.to;
    input.appointments = std::move(e.appointments);
    input.ticklers = std::move(e.ticklers);
    input.font = QFont(QStringLiteral("Sans"));
    input.footer = QStringLiteral("Footer");
}

void BM_MonthPrintToPdf(benchmark::State &state)
{
    const int items = int(state.range(0));
    timeExports(
        state, "months.pdf",
        [items](const QString &path) {
            MonthPageInput input;
            fillRange(input, kYear, entriesOf(kYear, items));
            return exportPrintPdf(path, [&input](QPrinter *p) { paintMonthAtAGlance(input, p); }, layoutOfLetter());
        },
        items);
}
BENCHMARK(BM_MonthPrintToPdf)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_WeekPrintToPdf(benchmark::State &state)
{
    timeExports(state, "weeks.pdf", [](const QString &path) {
        WeekPageInput input;
        fillRange(input, kYear, entriesOf(kYear));
        return exportPrintPdf(path, [&input](QPrinter *p) { paintWeekAtAGlance(input, p); }, layoutOfLetter());
    });
}
BENCHMARK(BM_WeekPrintToPdf)->Unit(benchmark::kMillisecond)->Iterations(3);

DayPageInput dayInput()
{
    const PrintCalendarRange march{QDate(2025, 3, 1), QDate(2025, 3, 31), 0};
    DayPageInput input;
    fillRange(input, march, entriesOf(march));
    input.slotMinutes = 30;
    input.subdivisions = 2;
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
