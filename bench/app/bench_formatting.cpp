// The Format menu's commands on the 100,000-item document: Bold and Plain over
// 1,000 selected items and their Undo, a toggle on one item, a touch-up, opening
// "Character" and rebuilding the Font submenu, each to the end of the event-loop
// turn that shows the result.

#include "mainwindowbench.h"
#include "openedmainwindow.h"

#include "app/mainwindow.h"
#include "commands/commandtable.h"
#include "formatting/dialogs/dialogcharacterformat.h"
#include "formatting/dialogs/dialogoutlinelabels.h"
#include "formatting/dialogs/dialogoutlinestyles.h"
#include "storage/outlinelabelset.h"
#include "storage/outlinelevelstyle.h"
#include "storage/larkdocument.h"
#include "storage/touchup.h"
#include "views/filewindow/larkfilewindow.h"
#include "views/grid/larkoutlineview.h"
#include "views/panel/larkviewpanel.h"

#include <QAction>

#include <memory>

namespace {

using benchsupport::Clock;
using benchsupport::msSince;
using benchsupport::reportMedian;

// Its commands run as the menu runs them, through their actions.
struct Opened : benchsupport::OpenedMainWindow
{
    // Runs a command by name through its QAction and then one turn of the event loop, so that work
    // the command posts is done before the call returns. A name without an action triggers
    // nothing, and the call is then just the event-loop turn.
    void run(const char *command)
    {
        if (QAction *action = window->commandAction(commandIdByName(QLatin1String(command))))
            action->trigger();
        QCoreApplication::processEvents();
    }
};

using benchsupport::timed;

// arg 0 Bold, 1 Plain, 2 the Undo of Bold.
void BM_ToggleThousand(benchmark::State &state)
{
    Opened o;
    if (!o.open()) {
        state.SkipWithError("the document did not open");
        return;
    }
    // Rows 0 to 999 with both ends counted make the 1,000 items; the current item is set to the
    // first of them before the range is selected.
    o.view->setCurrentItem(o.view->rowId(0));
    o.view->selectRange(0, 999, false);
    // For 2, Bold runs as the preparing step before the Undo, so there is a fresh change to take
    // back. For 0 and 1 nothing is reset in between, and a round starts from the formatting the
    // last one left.
    const int which = int(state.range(0));
    if (which == 2)
        timed(state, [&] { o.run("FO_BOLD"); }, [&] { o.run("ED_UNDO"); });
    else
        timed(state, {}, [&] { o.run(which == 0 ? "FO_BOLD" : "FO_PLAIN"); });
}
BENCHMARK(BM_ToggleThousand)->Arg(0)->Arg(1)->Arg(2)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(15);

// arg 0 Bold on one item, 1 a touch-up on it.
void BM_OneItem(benchmark::State &state)
{
    Opened o;
    if (!o.open()) {
        state.SkipWithError("the document did not open");
        return;
    }
    o.view->setCurrentItem(o.view->rowId(10));
    TouchUp t;
    t.formatMask = 0x4 | 0x8;
    t.bold = true;
    // Kept outside the lambda and captured by reference, so the value survives from round to
    // round: italic goes true, false, true, and each touch-up differs from the one before it.
    bool on = false;
    if (state.range(0) == 0)
        timed(state, {}, [&] { o.run("FO_BOLD"); });
    else
        timed(state, {}, [&] {
            t.italic = (on = !on);
            o.window->applyTouchUp(t);
            // The touch-up does not go through run(), so the event-loop turn has to be made here.
            QCoreApplication::processEvents();
        });
}
BENCHMARK(BM_OneItem)->Arg(0)->Arg(1)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(30);

void BM_OpenCharacterDialog(benchmark::State &state)
{
    // The dialog is a local of the lambda: a new one is built, shown and destroyed in each call,
    // and nothing is reused from an earlier round.
    timed(state, {}, [] {
        DialogCharacterFormat dialog;
        dialog.show();
        QCoreApplication::processEvents();
    });
}
BENCHMARK(BM_OpenCharacterDialog)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(20);

void BM_RebuildFontMenu(benchmark::State &state)
{
    MainWindow window;
    // Ten recent fonts, "Family 0" to "Family 9", are in the options before the first rebuild. No
    // document is opened for this.
    for (int k = 0; k < 10; ++k)
        window.options().fontMru.append(QStringLiteral("Family %1").arg(k));
    timed(state, {}, [&] { window.rebuildFontMenu(); });
}
BENCHMARK(BM_RebuildFontMenu)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(50);

void BM_OpenLabelDialogs(benchmark::State &state)
{
    // Nine default-constructed entries for each dialog, made once outside the timed body.
    QList<OutlineLabel> levels(9);
    QList<OutlineLevelStyle> styles(9);
    const bool labels = state.range(0) == 0;
    timed(state, {}, [&] {
        if (labels) {
            DialogOutlineLabels dialog(QStringLiteral("Set"), levels, 1, false);
            dialog.show();
            QCoreApplication::processEvents();
        } else {
            DialogOutlineStyles dialog(styles);
            dialog.show();
            QCoreApplication::processEvents();
        }
    });
}
BENCHMARK(BM_OpenLabelDialogs)->Arg(0)->Arg(1)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10);

// Choosing a label set for the notepad, relabelled and painted; then Skip Label.
void BM_LabelCommands(benchmark::State &state)
{
    Opened o;
    if (!o.open()) {
        state.SkipWithError("the document did not open");
        return;
    }
    LarkDocument *document = o.window->activeFileWindow()->document();
    OutlineLabelSet set;
    // The same id is passed to onLabelSetChosen below; the two must stay equal for the new set to
    // be the one chosen.
    set.id = 900;
    set.name = QStringLiteral("Bench");
    for (int level = 0; level < 9; ++level) {
        OutlineLabel label;
        label.id = level;
        label.label = QStringLiteral("1,2,3");
        label.suffix = QStringLiteral(".");
        set.labels.append(label);
    }
    // The stored sets are loaded first and the new one appended, so the list that is saved still
    // holds those already in the document.
    QList<OutlineLabelSet> sets = document->loadOutlineLabelSets();
    sets.append(set);
    document->saveOutlineLabelSets(sets);
    o.view->setCurrentItem(o.view->rowId(10));
    bool on = false;
    if (state.range(0) == 0)
        timed(state, {}, [&] {
            // The flag flips before it is read, so the calls pass 900, -1, 900 and so on, and no
            // round chooses what is already chosen.
            o.window->onLabelSetChosen((on = !on) ? 900 : -1);
            // repaint() paints before it returns, where update() would only queue the painting;
            // the event-loop turn after it handles what the relabelling posted.
            o.view->repaint();
            QCoreApplication::processEvents();
        });
    else
        timed(state, {}, [&] { o.run("FO_SKIPLABEL"); });
}
BENCHMARK(BM_LabelCommands)->Arg(0)->Arg(1)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(20);

} // namespace

int main(int argc, char **argv)
{
    return benchsupport::runMainWindowBenchmarks(argc, argv, "bench_formatting");
}
