// The phone book panel on the 100,000-item synthetic document with 5,000
// contacts of 8 field values and 3 lines each: an "Any Field", "Contains"
// search for a text no contact holds (the shown rows, then the whole phone
// book), one step to the next match, and the "All" tab (name order and its
// write) on a phone book whose shuffled order the file holds too.

#include "benchsupport.h"
#include "views/grid/larkoutlineview.h"
#include "views/phonebook/phonebookpanel.h"
#include "storage/larkdocumentaccess.h"

#include <QComboBox>

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <random>

namespace {

const char *const kNames[] = {"Adams", "Baker", "Clark", "Davis", "Evans", "Foster", "Garcia", "Hughes",
                              "Irwin", "Jones", "King",  "Lewis", "Moore", "Nolan",  "Owens",  "Parker"};

PhonebookPanel &phonebook()
{
    static PhonebookPanel *panel = [] {
        LarkDocument &doc = benchsupport::syntheticDocument();
        LarkModel &model = LarkDocumentAccess::model(doc);
        // Gid 13 is the phone book of every real document; the synthetic one
        // uses it for an ordinary folder, which gives way to a real phone book.
        model.removeFolder(13);
        const LarkGid book = model.createSubFolder(model.rootFolderGid, QStringLiteral("PhoneBook"), LarkFolder::Check);
        QList<LarkGid> fields;
        for (const char *name : {"First Name", "Last Name", "Company", "Work #", "Home #", "E-Mail", "City", "Notes"})
            fields << model.createSubFolder(book, QString::fromLatin1(name), LarkFolder::Text);
        std::mt19937 rng(11);
        QList<LarkGid> contacts;
        for (int i = 0; i < 5000; ++i) {
            const QString last = QString::fromLatin1(kNames[rng() % 16]);
            // After the last contact: appending at the end of the outline would
            // walk the whole outline for each one.
            const QString name = QStringLiteral("%1, Pat %2").arg(last).arg(i);
            const LarkGid c = contacts.isEmpty() ? model.appendTopLevelItem(name, 1)
                                                 : model.createSiblingItem(contacts.last(), name);
            model.setFolderValue(c, book, true);
            const QStringList values{QStringLiteral("Pat %1").arg(i), last, QStringLiteral("Firm %1").arg(i % 300),
                                     QStringLiteral("555-%1").arg(1000 + i), QStringLiteral("555-%1").arg(9000 - i),
                                     QStringLiteral("pat%1@example.org").arg(i), QStringLiteral("Town %1").arg(i % 50),
                                     QStringLiteral("met at the fair %1").arg(i % 7)};
            for (int k = 0; k < fields.size(); ++k)
                model.setFolderValue(c, fields[k], values[k]);
            for (int k = 0; k < 3; ++k)
                model.createChildItem(c, QStringLiteral("call %1 about order %2").arg(k).arg(i));
            contacts << c;
        }
        std::shuffle(contacts.begin(), contacts.end(), rng);
        model.tliLists[book] = contacts;
        auto *p = new PhonebookPanel;
        p->informUser = [](const QString &, const QString &) {};
        p->resize(1200, 800);
        p->setDocument(&doc);
        p->searchOptions.searchBy = PhoneSearchByAnyField;
        p->searchOptions.beginsWith = false;
        return p;
    }();
    return *panel;
}

void BM_PhonebookSearchNoMatch(benchmark::State &state)
{
    PhonebookPanel &panel = phonebook();
    std::vector<double> ms;
    for (auto _ : state) {
        panel.searchCombo()->setEditText(QStringLiteral("zqxw"));
        const auto start = benchsupport::Clock::now();
        panel.runSearch();
        ms.push_back(benchsupport::msSince(start));
    }
    benchsupport::reportMedian(state, ms);
}
BENCHMARK(BM_PhonebookSearchNoMatch)->Unit(benchmark::kMillisecond)->Iterations(15);

// The same with a text nobody holds whose every character many contacts
// hold, so that no contact is passed over by its characters alone; and the
// first such search after an edit, which finds the contacts again.
void BM_PhonebookSearchNoMatchCommonLetters(benchmark::State &state)
{
    PhonebookPanel &panel = phonebook();
    LarkModel &model = LarkDocumentAccess::model(benchsupport::syntheticDocument());
    const LarkGid someone = model.tliItems(model.phonebookFolderGid()).value(17);
    const bool afterEdit = state.range(0) != 0;
    std::vector<double> ms;
    int round = 0;
    for (auto _ : state) {
        if (afterEdit) {
            model.mutableItem(someone)->text = QStringLiteral("Owens, Pat %1").arg(++round);
            panel.view()->refresh();
        }
        panel.searchCombo()->setEditText(QStringLiteral("town 99"));
        const auto start = benchsupport::Clock::now();
        panel.runSearch();
        ms.push_back(benchsupport::msSince(start));
    }
    benchsupport::reportMedian(state, ms);
}
BENCHMARK(BM_PhonebookSearchNoMatchCommonLetters)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(15);

void BM_PhonebookStepNext(benchmark::State &state)
{
    PhonebookPanel &panel = phonebook();
    panel.searchCombo()->setEditText(QStringLiteral("firm 12"));
    panel.runSearch();
    std::vector<double> ms;
    for (auto _ : state) {
        const auto start = benchsupport::Clock::now();
        panel.stepSearch(false);
        ms.push_back(benchsupport::msSince(start));
    }
    benchsupport::reportMedian(state, ms);
    state.counters["matches"] = double(panel.view()->matchList().size());
}
BENCHMARK(BM_PhonebookStepNext)->Unit(benchmark::kMillisecond)->Iterations(15);

void BM_PhonebookAllTab(benchmark::State &state)
{
    PhonebookPanel &panel = phonebook();
    LarkDocument &doc = benchsupport::syntheticDocument();
    LarkModel &model = LarkDocumentAccess::model(doc);
    const LarkGid book = model.phonebookFolderGid();
    std::mt19937 rng(5);
    std::vector<double> ms;
    qint64 rowsWritten = 0;
    for (auto _ : state) {
        // A phone book out of name order, in the file as in the list: "All"
        // has the new order to write, not just to find.
        QList<LarkGid> order = model.tliItems(book);
        std::shuffle(order.begin(), order.end(), rng);
        model.tliLists[book] = order;
        if (!LarkDocumentAccess::db(doc).transaction([&] { return doc.saveTliItemsOfFolder(book); })) {
            state.SkipWithError("the shuffled order could not be written");
            break;
        }
        panel.view()->refresh();
        const int changesBefore = sqlite3_total_changes(LarkDocumentAccess::db(doc).connection());
        const auto start = benchsupport::Clock::now();
        panel.onIndexTabClicked(0, QStringLiteral("All"));
        ms.push_back(benchsupport::msSince(start));
        rowsWritten += sqlite3_total_changes(LarkDocumentAccess::db(doc).connection()) - changesBefore;
    }
    benchsupport::reportMedian(state, ms);
    state.counters["rows_written"] = ms.empty() ? 0.0 : double(rowsWritten) / double(ms.size());
}
BENCHMARK(BM_PhonebookAllTab)->Unit(benchmark::kMillisecond)->Iterations(10);

} // namespace

int main(int argc, char **argv)
{
    return benchsupport::runWidgetBenchmarks(argc, argv);
}
