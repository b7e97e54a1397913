// Narrowing the rows of an outline view, measured to the repainted frame: the
// header's Filter with one Contains line over the 100,000-item synthetic document
// shown whole, switched on and off; and the day and tickler views of a calendar
// of 30,000 dated items in three date folders (2,000 of them recurring), moved
// to another date. Run by hand:
//   build/bench/grid/bench_outlinefilters
// LARK_BENCH_DOCUMENT may name an existing synthetic document (see bench/gen).

#include "benchsupport.h"
#include "syntheticdocument.h"

#include "model/foldervaluedetails.h"
#include "model/larkfolder.h"
#include "storage/larkdocument.h"
#include "storage/larkdocumentaccess.h"
#include "storage/savedfilter.h"
#include "views/grid/larkoutlineview.h"

#include <QApplication>
#include <QImage>
#include <QPainter>

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

namespace {

using benchsupport::Clock;
using benchsupport::msSince;
using benchsupport::paintFrame;
using benchsupport::reportMedian;


FilterLine containsLine(const QString &value)
{
    FilterLine line;
    line.op = 0;
    line.value = value;
    return line;
}

// On: the filter installed and the rows rebuilt; off: the filter cleared again.
// The view is set up as a panel sets up the Notebook that bench_headerband
// presses the button of: the whole outline, with the one empty label level
// of a notepad without numbering, so the label column is measured as there.
// That bench adds the button's own work and the panel's paint.
void BM_HeaderFilter(benchmark::State &state)
{
    const bool switchOff = state.range(0) == 1;
    LarkModel &model = LarkDocumentAccess::model(benchsupport::syntheticDocument());
    LarkOutlineView view;
    view.resize(1280, 800);
    view.setShowAllWithoutFolder(true);
    view.setOutlineLabels({OutlineLabelLevel()});
    view.setModel(&model);
    paintFrame(view);
    std::vector<double> ms;
    qint64 rows = 0;
    for (auto _ : state) {
        if (switchOff)
            view.setFilterCriteria({containsLine(QStringLiteral("777"))}, true);
        else
            view.clearFilters();
        const auto start = Clock::now();
        if (switchOff)
            view.clearFilters();
        else
            view.setFilterCriteria({containsLine(QStringLiteral("777"))}, true);
        paintFrame(view);
        ms.push_back(msSince(start));
        rows = view.rowCount();
    }
    state.counters["rows"] = double(rows);
    reportMedian(state, ms);
}
BENCHMARK(BM_HeaderFilter)->Arg(0)->Arg(1)->ArgNames({"off"})->Unit(benchmark::kMillisecond)->Iterations(30);

// 30,000 items over one year in three date folders, every fifteenth of them
// recurring weekly, one in forty spanning three days, some with times.
struct Calendar
{
    LarkModel model;
    QList<LarkGid> folders;

    Calendar()
    {
        model.createFolder(QStringLiteral("Done"), 1);
        for (const char *name : {"Appointments", "Due", "Tickler"}) {
            const LarkGid f = model.createFolder(QLatin1String(name), 3);
            model.mutableFolder(f)->type = LarkFolder::Date;
            folders.append(f);
        }
        const QDate first(2026, 1, 1);
        LarkGid last = 0;
        for (int i = 0; i < 30000; ++i) {
            const QString text = QStringLiteral("Dated item %1").arg(i);
            const LarkGid g = last ? model.createSiblingItem(last, text) : model.appendTopLevelItem(text, 1);
            last = g;
            const LarkGid folder = folders.at(i % 3);
            const QDate day = first.addDays((i * 7) % 365);
            const QString value = i % 4 == 0 ? day.toString(Qt::ISODate) + QStringLiteral(" %1:30").arg(8 + i % 10, 2, 10, QLatin1Char('0'))
                                             : day.toString(Qt::ISODate);
            model.setFolderValue(g, folder, value);
            model.appendTliItem(folder, g);
            FolderValueDetails details;
            if (i % 15 == 0) {
                details.recurring_type = FolderValueDetails::Weekly;
                details.recurring_pattern = 1 << (day.dayOfWeek() - 1);
            }
            if (i % 40 == 1)
                details.multi_days = 2;
            if (i % 9 == 2) {
                details.advance_warning = 3;
                details.carry_forward = i % 2 ? 31 : 5;
            }
            if (!details.isEmpty())
                model.setFolderValueDetails(g, folder, details);
        }
    }
};

Calendar &calendar()
{
    static Calendar *c = new Calendar;
    return *c;
}

void BM_DatedViewOtherDate(benchmark::State &state)
{
    const auto mode = LarkOutlineMode(state.range(0));
    Calendar &c = calendar();
    LarkOutlineView view;
    view.resize(1280, 800);
    view.setModel(&c.model);
    view.setOutlineMode(mode);
    view.setSlotMinutes(30);
    view.setViewFolders(c.folders);
    QDate date(2026, 3, 2);
    view.setViewDate(date);
    paintFrame(view);
    std::vector<double> ms;
    for (auto _ : state) {
        date = date.addDays(1);
        const auto start = Clock::now();
        view.setViewDate(date);
        paintFrame(view);
        ms.push_back(msSince(start));
    }
    state.counters["rows"] = view.rowCount();
    reportMedian(state, ms);
}
BENCHMARK(BM_DatedViewOtherDate)
    ->Arg(OutlineDay)
    ->Arg(OutlineTickler)
    ->ArgNames({"mode"})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(30);

} // namespace

int main(int argc, char **argv)
{
    return benchsupport::runWidgetBenchmarks(argc, argv);
}
