// The phone forms on the 100,000-item synthetic document with 20,000 contacts
// (a line under each) and a form of 20 folders: opening "Add by Form",
// "Apply Form" and "Query By Form" to their first frame; one "&Add" with 20
// values and one "&Apply", from the click to the repainted phone book with
// the edit's transaction; and "&Search" with three Begins With lines and
// "&Notes" to the repainted list. Run by hand:
//   build/bench/phonebook/bench_phoneforms

#include "benchsupport.h"

#include "find/ui/dialogaddbyform.h"
#include "find/ui/dialogquerybyform.h"
#include "model/larkfolder.h"
#include "model/larkmodel.h"
#include "storage/larkdocumentaccess.h"
#include "storage/larkedit.h"
#include "views/grid/larkoutlineview.h"
#include "views/panel/larkviewpanel.h"
#include "views/phonebook/phonebookpanel.h"

#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QCheckBox>
#include <QTableWidget>

#include <memory>

namespace {

using benchsupport::Clock;
using benchsupport::msSince;
using benchsupport::paintFrame;
using benchsupport::reportMedian;

// Contact i takes name i % 16, so Smith, the last entry, goes to contacts 15, 31, 47 and so on:
// 1,250 of the 20,000. BM_QuerySearch looks for that name.
const char *const kNames[] = {"Adams", "Baker", "Clark", "Davis", "Evans", "Foster", "Garcia", "Hughes",
                              "Irwin", "Jones", "King",  "Lewis", "Moore", "Nolan",  "Owens",  "Smith"};

// What the benchmarks share: the document with its contacts, the form, and a panel in phone book
// mode. The panel is owned here; doc and view are plain pointers to the shared synthetic document
// and to the view of the panel's phone book, so view must not be used once the panel is gone.
struct Book
{
    LarkDocument *doc = nullptr;
    std::unique_ptr<LarkViewPanel> panel;
    LarkOutlineView *view = nullptr;
    PhoneForm form;
    LarkGid contact = 0;
};

// Built on the first call, which the benchmarks make before their timed loops, and never deleted.
// The contacts are committed before the panel is made. Later calls return the same book, so
// contacts added or changed by one benchmark are still there for the next.
Book &book()
{
    static Book *b = [] {
        auto *made = new Book;
        LarkDocument &doc = benchsupport::syntheticDocument();
        made->doc = &doc;
        LarkEdit edit(doc, LarkEdit::ClearsUndo);
        // Gid 13 is the phone book of every real document; the synthetic one
        // uses it for an ordinary folder, which gives way to a real phone book.
        edit.removeFolder(13);
        const LarkGid phonebook = edit.createSubFolder(doc.model().rootFolderGid, QStringLiteral("PhoneBook"),
                                                       LarkFolder::Check);
        QList<LarkGid> fields;
        for (int k = 0; k < 20; ++k) {
            const QString name = k == 0 ? QStringLiteral("Company") : k == 1 ? QStringLiteral("City")
                                                                         : QStringLiteral("Field %1").arg(k);
            fields << edit.createSubFolder(phonebook, name, LarkFolder::Text);
        }
        made->form = PhoneForm{1, QStringLiteral("Contact"), fields};
        edit.setPhoneForms({made->form}, 1);
        LarkDocumentAccess::apply(edit, [&](LarkModel &model) {
            LarkGid last = 0;
            // The first contact is appended to the outline, and each later one is made as a
            // sibling of the one before, because appending would walk the whole outline for every
            // contact.
            for (int i = 0; i < 20000; ++i) {
                const QString name = QStringLiteral("%1, Pat %2").arg(QLatin1String(kNames[i % 16])).arg(i);
                const LarkGid c = last == 0 ? model.appendTopLevelItem(name, 1) : model.createSiblingItem(last, name);
                model.setFolderValue(c, phonebook, true);
                // The number comes from the contact and is the same in all 20 folders, while the
                // ending differs. Contact 500 is an Evans (500 % 16 is 4) and holds "Firm 200
                // value 0" to "Firm 200 value 19".
                for (int k = 0; k < fields.size(); ++k)
                    model.setFolderValue(c, fields[k], QStringLiteral("Firm %1 value %2").arg(i % 300).arg(k));
                model.createChildItem(c, QStringLiteral("note: met at the fair %1").arg(i % 7));
                last = c;
            }
            return true;
        });
        // Without the contacts the timings would say nothing about a phone book of this size, so a
        // failed commit ends the whole run instead of skipping one benchmark.
        if (!edit.commit()) {
            std::fprintf(stderr, "the contacts could not be written\n");
            std::exit(1);
        }
        // The contact that apply mode works on. With 500 or fewer items in the folder, value()
        // would give 0 instead of going out of bounds.
        made->contact = doc.model().folderItems(phonebook).value(500);
        made->panel = std::make_unique<LarkViewPanel>(&doc);
        made->panel->resize(1200, 800);
        made->panel->show();
        made->panel->setPanelMode(PanelPhonebook);
        made->view = made->panel->phonebookPanel()->view();
        QApplication::processEvents();
        return made;
    }();
    return *b;
}

// Writes a text into column 1 of each table row; row 3 in round 2 gets "Value 3 of 2". The round
// is part of the text so that successive rounds hold different values. Each row must already have
// an item in column 1, as QTableWidget::item() returns null for an empty cell.
void fillValues(DialogAddByForm &dialog, int round)
{
    for (int row = 0; row < dialog.table()->rowCount(); ++row)
        dialog.table()->item(row, 1)->setText(QStringLiteral("Value %1 of %2").arg(row).arg(round));
}

// Argument 0 opens the form for adding, argument 1 in apply mode on the shared contact. A sample
// runs from constructing the dialog to its first painted frame; the dialog is destroyed at the end
// of the round, after the sample is taken.
void BM_OpenAddByForm(benchmark::State &state)
{
    Book &b = book();
    std::vector<double> ms;
    for (auto _ : state) {
        const auto start = Clock::now();
        auto dialog = std::make_unique<DialogAddByForm>(b.panel.get());
        dialog->setDocument(b.doc);
        dialog->applyForm(b.form);
        dialog->setView(b.view);
        dialog->setAddToViewOptionVisible(true);
        if (state.range(0) != 0)
            dialog->enterApplyMode(b.contact);
        dialog->show();
        paintFrame(*dialog);
        ms.push_back(msSince(start));
    }
    reportMedian(state, ms);
}
BENCHMARK(BM_OpenAddByForm)->ArgName("apply")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(15);

// Timed over the same span as BM_OpenAddByForm, with a new dialog in each round, so the cost of
// building the form's table is part of every sample.
void BM_OpenQueryByForm(benchmark::State &state)
{
    Book &b = book();
    std::vector<double> ms;
    for (auto _ : state) {
        const auto start = Clock::now();
        auto dialog = std::make_unique<DialogQueryByForm>(b.panel.get());
        dialog->setDocument(b.doc);
        dialog->applyForm(b.form);
        dialog->setView(b.view);
        dialog->show();
        paintFrame(*dialog);
        ms.push_back(msSince(start));
    }
    reportMedian(state, ms);
}
BENCHMARK(BM_OpenQueryByForm)->Unit(benchmark::kMillisecond)->Iterations(15);

// One dialog stays open for all rounds, so opening it is not measured. Each successful round
// leaves one more contact in the shared phone book, which therefore grows slightly while this
// runs.
void BM_AddByForm(benchmark::State &state)
{
    Book &b = book();
    DialogAddByForm dialog(b.panel.get());
    dialog.setDocument(b.doc);
    dialog.applyForm(b.form);
    dialog.setView(b.view);
    dialog.homeFolder = b.doc->model().phonebookFolderGid();
    dialog.show();
    std::vector<double> ms;
    std::vector<double> cpu;
    int round = 0;
    for (auto _ : state) {
        // The name and the values are filled in before the clocks start, leaving the click and
        // what follows from it as the measured work.
        dialog.nameEdit()->setText(QStringLiteral("Newman, Pat %1").arg(++round));
        fillValues(dialog, round);
        // The CPU reading starts just before the wall clock and ends just after it, so both cover
        // the same click, event processing and repaint.
        const double cpuStart = benchsupport::threadCpuMs();
        const auto start = Clock::now();
        dialog.addButton()->click();
        QApplication::processEvents();
        paintFrame(*b.panel);
        ms.push_back(msSince(start));
        cpu.push_back(benchsupport::threadCpuMs() - cpuStart);
        if (dialog.lastItem() == 0) {
            state.SkipWithError("nothing was added");
            break;
        }
    }
    reportMedian(state, ms);
    benchsupport::reportCpuMedian(state, cpu);
}
BENCHMARK(BM_AddByForm)->Unit(benchmark::kMillisecond)->Iterations(15);

// Every round applies to the same contact through a new dialog, so the phone book keeps its size.
// Opening and filling the dialog stay outside the sample.
void BM_ApplyForm(benchmark::State &state)
{
    Book &b = book();
    std::vector<double> ms;
    int round = 0;
    for (auto _ : state) {
        DialogAddByForm dialog(b.panel.get());
        dialog.setDocument(b.doc);
        dialog.applyForm(b.form);
        dialog.setView(b.view);
        dialog.enterApplyMode(b.contact);
        dialog.show();
        // The rising round number gives the click changed texts to apply; with the same texts each
        // time, later rounds would have nothing new to store.
        fillValues(dialog, ++round);
        const auto start = Clock::now();
        dialog.addButton()->click();
        // The click runs its handler before it returns; events posted along the way are delivered
        // here, so that their work is in the sample and the frame painted next shows the result.
        QApplication::processEvents();
        paintFrame(*b.panel);
        ms.push_back(msSince(start));
    }
    reportMedian(state, ms);
}
BENCHMARK(BM_ApplyForm)->Unit(benchmark::kMillisecond)->Iterations(15);

void BM_QuerySearch(benchmark::State &state)
{
    Book &b = book();
    std::vector<double> ms;
    qsizetype shown = 0;
    for (auto _ : state) {
        // The search of the round before leaves its criteria on the shared view. They are cleared,
        // and the events that follow handled, before timing, so that each search starts from the
        // unfiltered list.
        b.view->clearFilters();
        QApplication::processEvents();
        DialogQueryByForm dialog(b.panel.get());
        dialog.setDocument(b.doc);
        dialog.applyForm(b.form);
        dialog.setView(b.view);
        dialog.setSearchOptions(true, false, true);
        dialog.show();
        dialog.table()->item(0, 1)->setText(QStringLiteral("smith"));
        // Contact i was given values starting with "Firm" and i % 300. As a beginning, "Firm 1"
        // fits the numbers 1, 10 to 19 and 100 to 199, while "Firm 12" in the next line fits just
        // 12 and 120 to 129.
        dialog.table()->item(1, 1)->setText(QStringLiteral("Firm 1"));
        dialog.table()->item(2, 1)->setText(QStringLiteral("Firm 12"));
        const auto start = Clock::now();
        // The criteria rebuild the list's rows as they are installed.
        dialog.searchButton()->click();
        QApplication::processEvents();
        paintFrame(*b.panel);
        ms.push_back(msSince(start));
        // Read after the clock has stopped and overwritten in each round, so the counter reports
        // the row count left by the last search.
        shown = b.view->rowCount();
    }
    reportMedian(state, ms);
    state.counters["rows"] = double(shown);
}
BENCHMARK(BM_QuerySearch)->Unit(benchmark::kMillisecond)->Iterations(15);

} // namespace

int main(int argc, char **argv)
{
    return benchsupport::runWidgetBenchmarks(argc, argv);
}
