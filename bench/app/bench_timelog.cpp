// Time logging and billing on the 100,000-item synthetic document: pricing
// every item of a view, counting 20,000 log stamps, logging time to an item,
// and opening the three dialogs. Run by hand:
//   build/bench/app/bench_timelog
// Targets: billing under 200 ms, counting under 50 ms, logging under 16 ms,
// each dialog up in under 100 ms.

#include "benchsupport.h"

#include "alarms/timelog.h"
#include "alarms/ui/dialogphonetimelog.h"
#include "alarms/ui/dialogtimeexpenses.h"
#include "alarms/ui/dialogtimelogger.h"
#include "model/larkfolder.h"
#include "model/larkmodel.h"
#include "storage/folderpersistence.h"
#include "storage/larkdocument.h"
#include "storage/larkdocumentaccess.h"

#include <QApplication>

namespace {

using benchsupport::Clock;
using benchsupport::msSince;
using benchsupport::reportMedian;

// The document with the billing folders (made when it has none) and values
// on its items: hours on every other item, an amount on every third, a log
// stamp on the first 20,000. Set up once, in the model only, except for the
// folders, which logging writes through.
LarkDocument &billingDocument()
{
    static LarkDocument *doc = [] {
        LarkDocument *d = &benchsupport::syntheticDocument();
        using namespace TimeLogFolders;
        for (const char *name : {BillableHours, HourlyRate, ExpenseAmount, PhoneTimeLog}) {
            if (timeLogFolder(d->model(), name) != 0)
                continue;
            const bool dated = QLatin1String(name) == QLatin1String(PhoneTimeLog);
            const LarkGid folder = LarkDocumentAccess::model(*d).createFolder(QLatin1String(name), dated ? LarkFolder::Date : LarkFolder::Number);
            persistNewFolder(d, folder);
        }
        const LarkGid hours = timeLogFolder(d->model(), BillableHours);
        const LarkGid amount = timeLogFolder(d->model(), ExpenseAmount);
        const LarkGid log = timeLogFolder(d->model(), PhoneTimeLog);
        const QList<LarkGid> items = d->model().itemsInOutlineOrder(false);
        for (qsizetype i = 0; i < items.size(); ++i) {
            if (i % 2 == 0)
                LarkDocumentAccess::model(*d).setFolderValue(items.at(i), hours, QStringLiteral("1.25"));
            if (i % 3 == 0)
                LarkDocumentAccess::model(*d).setFolderValue(items.at(i), amount, QStringLiteral("12.5"));
            if (i < 20000)
                LarkDocumentAccess::model(*d).setFolderValue(items.at(i), log, QStringLiteral("2026-03-%1T09:00:00").arg(1 + i % 28, 2, 10,
                                                                                                  QLatin1Char('0')));
        }
        return d;
    }();
    return *doc;
}

void BM_BillEveryItemInView(benchmark::State &state)
{
    LarkDocument &doc = billingDocument();
    const QList<LarkGid> rows = doc.model().itemsInOutlineOrder(false);
    ExpenseCriteria criteria;
    criteria.defaultRate = 60;
    std::vector<double> ms;
    int counted = 0;
    for (auto _ : state) {
        const auto start = Clock::now();
        counted = calculateExpenses(doc.model(), rows, criteria).counted;
        ms.push_back(msSince(start));
    }
    state.counters["items"] = counted;
    reportMedian(state, ms);
}
BENCHMARK(BM_BillEveryItemInView)->Unit(benchmark::kMillisecond)->Iterations(10)->UseRealTime();

void BM_CountPhoneTimeLog(benchmark::State &state)
{
    LarkDocument &doc = billingDocument();
    const LarkGid log = timeLogFolder(doc.model(), TimeLogFolders::PhoneTimeLog);
    std::vector<double> ms;
    int counted = 0;
    for (auto _ : state) {
        const auto start = Clock::now();
        counted = countPhoneTimeLogEntries(doc.model(), log, QDate(2026, 3, 1), QDate(2026, 3, 31));
        ms.push_back(msSince(start));
    }
    state.counters["entries"] = counted;
    reportMedian(state, ms);
}
BENCHMARK(BM_CountPhoneTimeLog)->Unit(benchmark::kMillisecond)->Iterations(20)->UseRealTime();

void BM_LogTime(benchmark::State &state)
{
    LarkDocument &doc = billingDocument();
    const LarkGid item = doc.model().itemsInOutlineOrder(false).value(500);
    std::vector<double> ms;
    for (auto _ : state) {
        const auto start = Clock::now();
        const TimeLogOutcome outcome =
            logTimeToItem(doc, item, 900, QDateTime(QDate(2026, 3, 31), QTime(9, 0)), QStringLiteral("Time Logged"));
        ms.push_back(msSince(start));
        if (outcome.result != TimeLogOutcome::Logged)
            state.SkipWithError("the time was not logged");
    }
    reportMedian(state, ms);
}
BENCHMARK(BM_LogTime)->Unit(benchmark::kMillisecond)->Iterations(20)->UseRealTime();

void BM_OpenDialogs(benchmark::State &state)
{
    std::vector<double> ms;
    for (auto _ : state) {
        const auto start = Clock::now();
        {
            DialogTimeLogger logger(QStringLiteral("Call"), 1);
            logger.show();
            QApplication::processEvents();
        }
        {
            DialogTimeExpenses billing;
            billing.show();
            QApplication::processEvents();
        }
        {
            DialogPhoneTimeLog log;
            log.show();
            QApplication::processEvents();
        }
        ms.push_back(msSince(start) / 3);
    }
    state.SetLabel("per dialog");
    reportMedian(state, ms);
}
BENCHMARK(BM_OpenDialogs)->Unit(benchmark::kMillisecond)->Iterations(10)->UseRealTime();

} // namespace

int main(int argc, char **argv)
{
    return benchsupport::runWidgetBenchmarks(argc, argv);
}
