// Column > Properties, Column > Transfer Column Values and Column > Insert >
// New Gantt and New Lookup on the 100,000-item document: the properties of a
// pop-up folder with 20 rules and 50 choices opening, a change of its type
// laid out again, its Rules tab first shown, and OK to the repainted view; the
// transfer and Gantt dialogs opening over the 80 folders; a lookup column with
// 1,000 values; copying, moving and emptying 20,000 values of a text folder,
// each to the repainted view, and the Undo of each. Changes are undone outside the measured time where they are not
// measured themselves, so every round starts from the same document.

#include "mainwindowbench.h"
#include "notebookbench.h"

#include "app/dialogfolderproperties.h"
#include "app/mainwindow.h"
#include "commands/commandtable.h"
#include "items/dialogs/dialognewlookup.h"
#include "items/valuetransfer.h"
#include "model/larknode.h"
#include "storage/folderpersistence.h"
#include "storage/larkedit.h"
#include "views/filewindow/larkfilewindow.h"
#include "views/grid/larkgridcore.h"
#include "views/panel/larkviewpanel.h"
#include "storage/larkdocumentaccess.h"

#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTimer>

#include <memory>

namespace {

using benchsupport::Clock;
using benchsupport::msSince;
using benchsupport::paintFrame;
using benchsupport::answered;
using benchsupport::reportMedian;

constexpr int kValues = 20000;

struct PropertiesBench : benchsupport::NotebookBench
{
    LarkGid choices = 0; // the pop-up folder with its rules
    LarkGid source = 0;  // a text folder with 20,000 values
    LarkGid target = 0;  // an empty text folder

    bool setUp()
    {
        const QString path = dir.filePath(QStringLiteral("properties.lkb"));
        if (!QFile::copy(syntheticDocumentPath(), path))
            return false;
        {
            LarkDocument document;
            if (!document.open(path))
                return false;
            LarkModel &model = LarkDocumentAccess::model(document);
            if (!benchsupport::addNewColumnsFolder(document))
                return false;
            choices = model.createFolder(QStringLiteral("Choice"), LarkFolder::PopUp);
            source = model.createFolder(QStringLiteral("Source"), LarkFolder::Text);
            target = model.createFolder(QStringLiteral("Target"), LarkFolder::Text);
            for (LarkGid gid : {choices, source, target})
                if (!persistNewFolder(&document, gid))
                    return false;
            LarkFolder withChoices = *model.folder(choices);
            for (int k = 0; k < 50; ++k)
                withChoices.popupChoices.append(QStringLiteral("Choice %1").arg(k));
            if (!document.updateFolder(withChoices))
                return false;
            // Disabled rules: opening the file asks nothing about scripts.
            for (int k = 0; k < 20; ++k)
                if (!LarkDocumentAccess::db(document).saveFolderRule(choices, k, QStringLiteral("Rule %1").arg(k),
                                                QStringLiteral("-- rule %1").arg(k), LarkRule::OnColumnChange, 0))
                    return false;
            const QList<LarkGid> order = model.itemsInOutlineOrder(false);
            LarkEdit edit(document, LarkEdit::KeepsUndo);
            LarkDocumentAccess::apply(edit, [&](LarkModel &m) {
                QList<LarkGid> &list = m.folderItemLists[source];
                for (int k = 0; k < kValues && k < order.size(); ++k) {
                    m.mutableItem(order.at(k * (order.size() / kValues)))->folderValues.insert(
                        source, QStringLiteral("value %1").arg(k));
                    list.append(order.at(k * (order.size() / kValues)));
                }
                return true;
            });
            if (!edit.commit())
                return false;
            QList<LarkNotepad> notepads = document.loadNotepads();
            for (LarkNotepad &notepad : notepads)
                if (notepad.name == QLatin1String("Notebook"))
                    for (LarkGid gid : {choices, source, target})
                        notepad.insertColumn(int(notepad.columns.size()), gid, 100, true, 0, 0, false, 0, 0, {}, {},
                                             {});
            if (!document.saveNotepads(notepads))
                return false;
        }
        file = benchsupport::openOnNotebook(window, path);
        return view() && view()->columnCount() == 4;
    }
};

PropertiesBench &bench()
{
    return benchsupport::sharedBench<PropertiesBench>();
}

void BM_FolderPropertiesOk(benchmark::State &state)
{
    PropertiesBench &b = bench();
    std::vector<double> ms;
    for (auto _ : state) {
        b.pickColumn(1);
        Clock::time_point start;
        bool opened = false;
        answered([&] { b.run("CO_PROPERTIES"); },
                 [&](QDialog *dialog, Clock::time_point &at) {
                     opened = qobject_cast<DialogFolderProperties *>(dialog) != nullptr;
                     at = Clock::now();
                     dialog->accept();
                 },
                 start);
        const double took = b.settleAndPaint(start);
        if (!opened) {
            state.SkipWithError("the properties did not open");
            break;
        }
        ms.push_back(took);
        state.SetIterationTime(took / 1000.0);
    }
    reportMedian(state, ms);
}
BENCHMARK(BM_FolderPropertiesOk)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10);

// In an open properties dialog: a change of type between Text and Lookup,
// rows laid out again and painted (argument 0), or the Rules tab's first
// showing with its 20 rules (argument 1).
void BM_PropertiesRows(benchmark::State &state)
{
    PropertiesBench &b = bench();
    const bool rulesTab = state.range(0) == 1;
    std::vector<double> ms;
    for (auto _ : state) {
        DialogFolderProperties dialog(b.file, b.choices, 0, false, b.window.get());
        dialog.show();
        QCoreApplication::processEvents();
        QComboBox *type = dialog.typeBox();
        const int text = type->findData(int(LarkFolder::Text));
        const int lookup = type->findData(int(LarkFolder::Lookup));
        if (!rulesTab && (text < 0 || lookup < 0 || !type->isEnabled())) {
            state.SkipWithError("the type cannot be changed");
            break;
        }
        const Clock::time_point start = Clock::now();
        if (rulesTab) {
            dialog.tabs()->setCurrentIndex(1);
        } else {
            type->setCurrentIndex(lookup);
            type->setCurrentIndex(text);
        }
        paintFrame(dialog);
        const double took = msSince(start) / (rulesTab ? 1 : 2);
        ms.push_back(took);
        state.SetIterationTime(took / 1000.0);
    }
    reportMedian(state, ms);
}
BENCHMARK(BM_PropertiesRows)->Arg(0)->Arg(1)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10);

// The dialog a command opens, until it is up: the argument says which (0 the
// transfer from the folder window, 1 the new Gantt column, 2 the properties of
// the pop-up folder with its 20 rules and 50 choices).
void BM_OpenDialog(benchmark::State &state)
{
    PropertiesBench &b = bench();
    const int which = int(state.range(0));
    std::vector<double> ms;
    for (auto _ : state) {
        b.pickColumn(1);
        const double took = benchsupport::msUntilDialogShown([&] {
            if (which == 2)
                b.run("CO_PROPERTIES");
            else if (which == 1)
                b.run("CO_INS_GANTT");
            else
                emit b.file->currentViewPanel()->folderMergeRequested(b.source);
        });
        if (took < 0) {
            state.SkipWithError("no dialog came");
            break;
        }
        ms.push_back(took);
        state.SetIterationTime(took / 1000.0);
    }
    reportMedian(state, ms);
}
BENCHMARK(BM_OpenDialog)->Arg(0)->Arg(1)->Arg(2)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10);

// New Lookup with 1,000 values, from OK to the repainted view; undone after.
void BM_LookupColumn(benchmark::State &state)
{
    PropertiesBench &b = bench();
    QStringList values;
    for (int k = 0; k < 1000; ++k)
        values.append(QStringLiteral("Value %1").arg(k));
    const QString typed = values.join(QLatin1Char('\n'));
    std::vector<double> ms;
    for (auto _ : state) {
        b.pickColumn(1);
        const qsizetype items = b.document().model().items.size();
        Clock::time_point start;
        answered([&] { b.run("CO_INS_REL"); },
                 [&](QDialog *dialog, Clock::time_point &at) {
                     if (auto *lookup = qobject_cast<DialogNewLookup *>(dialog)) {
                         lookup->headerEdit()->setText(QStringLiteral("Lookup"));
                         lookup->valuesEdit()->setPlainText(typed);
                     }
                     at = Clock::now();
                     dialog->accept();
                 },
                 start);
        const double took = b.settleAndPaint(start);
        if (b.document().model().items.size() != items + 1000) {
            state.SkipWithError("the lookup values were not made");
            break;
        }
        ms.push_back(took);
        state.SetIterationTime(took / 1000.0);
        b.undo();
    }
    reportMedian(state, ms);
}
BENCHMARK(BM_LookupColumn)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);

// The transfer in the window's document, to the repainted view; the argument
// is the mode.
void BM_Transfer(benchmark::State &state)
{
    PropertiesBench &b = bench();
    const auto mode = TransferMode(state.range(0));
    std::vector<double> ms;
    for (auto _ : state) {
        const Clock::time_point start = Clock::now();
        LarkEdit edit(b.document());
        const int moved = transferFolderValues(edit, b.source, b.target, mode, false);
        if (moved != kValues || !edit.commit()) {
            state.SkipWithError("the values were not transferred");
            break;
        }
        const double took = b.settleAndPaint(start);
        ms.push_back(took);
        state.SetIterationTime(took / 1000.0);
        b.undo();
    }
    reportMedian(state, ms);
}
BENCHMARK(BM_Transfer)
    ->Arg(int(TransferMode::Copy))
    ->Arg(int(TransferMode::Move))
    ->Arg(int(TransferMode::Empty))
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(5);

// Edit > Undo of a transfer, to the repainted view.
void BM_UndoTransfer(benchmark::State &state)
{
    PropertiesBench &b = bench();
    const auto mode = TransferMode(state.range(0));
    std::vector<double> ms;
    for (auto _ : state) {
        LarkEdit edit(b.document());
        if (transferFolderValues(edit, b.source, b.target, mode, false) != kValues || !edit.commit()) {
            state.SkipWithError("the values were not transferred");
            break;
        }
        QCoreApplication::processEvents();
        const Clock::time_point start = Clock::now();
        b.run("ED_UNDO");
        const double took = b.settleAndPaint(start);
        if (b.document().model().folderItems(b.source).size() != kValues) {
            state.SkipWithError("the undo did not bring the values back");
            break;
        }
        ms.push_back(took);
        state.SetIterationTime(took / 1000.0);
    }
    reportMedian(state, ms);
}
BENCHMARK(BM_UndoTransfer)
    ->Arg(int(TransferMode::Move))
    ->Arg(int(TransferMode::Empty))
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(5);

} // namespace

int main(int argc, char **argv)
{
    return benchsupport::runMainWindowBenchmarks(argc, argv, "bench_columnproperties");
}
