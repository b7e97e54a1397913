// The Item menu's editing and moving commands and the sorts on the 100,000-item
// document, each from the command to the end of the event-loop turn that
// paints the result: adding beside, under and left of an item in the middle
// of the Notebook, indenting one and 100 items, splitting and joining items
// with long formatted texts, Shift+Tab on 10,000 rows and Tab on 1,000,
// moving one and 100 items down, sorting 1,000 children, moving an
// appointment in a day over 2,000 dated entries, sorting the whole outline
// and undoing that sort.

#include "mainwindowbench.h"
#include "openedmainwindow.h"

#include "app/mainwindow.h"
#include "commands/commandtable.h"
#include "model/formatrun.h"
#include "model/larkfolder.h"
#include "model/larkmodel.h"
#include "model/larknode.h"
#include "storage/larkdocument.h"
#include "storage/datevalue.h"
#include "storage/larkedit.h"
#include "views/calendar/larkcalendarview.h"
#include "views/filewindow/larkfilewindow.h"
#include "views/grid/larkoutlineview.h"
#include "views/panel/larkviewpanel.h"

#include <QAction>
#include <QSignalBlocker>

#include <memory>

namespace {

using benchsupport::Clock;
using benchsupport::msSince;
using benchsupport::reportMedian;

using Opened = benchsupport::OpenedMainWindow;
using benchsupport::timed;

// arg 0 Add Item, 1 Add Item Right, 2 Add Item Left.
void BM_AddItem(benchmark::State &state)
{
    Opened o;
    if (!o.open()) {
        state.SkipWithError("the document did not open");
        return;
    }
    const LarkGid anchor = o.middleSubItem();
    const char *const commands[] = {"IT_ADD", "IT_ADDRIGHT", "IT_ADDLEFT"};
    const char *command = commands[state.range(0)];
    timed(state, [&] { o.view->setCurrentItem(anchor); }, [&] { o.run(command); });
}
BENCHMARK(BM_AddItem)->Arg(0)->Arg(1)->Arg(2)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(20);

// Alt+Right on arg items (siblings after the first), then Alt+Left again untimed.
void BM_IndentItems(benchmark::State &state)
{
    Opened o;
    if (!o.open()) {
        state.SkipWithError("the document did not open");
        return;
    }
    const LarkGid first = o.middleSubItem();
    QList<LarkGid> block;
    for (LarkGid g = o.doc->model().item(first)->sis; g != 0 && block.size() < state.range(0);
         g = o.doc->model().item(g)->sis)
        block.append(g);
    const auto choose = [&] {
        if (block.size() == 1)
            o.view->setCurrentItem(block.first());
        else
            o.view->selectItems(block, block.first());
    };
    std::vector<double> ms;
    for (auto _ : state) {
        choose();
        const Clock::time_point start = Clock::now();
        o.run("IT_MOVERIGHT");
        const double took = msSince(start);
        ms.push_back(took);
        state.SetIterationTime(took / 1000.0);
        choose();
        o.run("IT_MOVELEFT");
    }
    reportMedian(state, ms);
}
BENCHMARK(BM_IndentItems)->Arg(1)->Arg(100)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(15);

// Shift+Tab on 10,000 rows in the middle of the Notebook (arg 0), Tab on
// 1,000 (arg 1), as their commands run; each undone outside the timing.
void BM_RelevelRows(benchmark::State &state)
{
    Opened o;
    if (!o.open()) {
        state.SkipWithError("the document did not open");
        return;
    }
    const bool outdent = state.range(0) == 0;
    const int count = outdent ? 10000 : 1000;
    const int first = o.view->rowCount() / 2;
    std::vector<double> ms;
    for (auto _ : state) {
        o.view->setCurrentItem(o.view->rowId(first));
        o.view->selectRange(first, first + count - 1, false);
        const LarkGid probe = o.view->rowId(first + count / 2);
        const int before = o.doc->model().item(probe)->lvl;
        const Clock::time_point start = Clock::now();
        o.run(outdent ? "IT_MOVELEFT" : "IT_MOVERIGHT");
        const double took = msSince(start);
        ms.push_back(took);
        state.SetIterationTime(took / 1000.0);
        const int after = o.doc->model().item(probe)->lvl;
        o.run("ED_UNDO");
        if (after == before || o.doc->model().item(probe)->lvl != before) {
            state.SkipWithError("the rows did not move, or the undo did not take them back");
            break;
        }
    }
    reportMedian(state, ms);
}
BENCHMARK(BM_RelevelRows)->Arg(0)->Arg(1)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);

// Split of an item with 2,000 characters in five runs (arg 0), Join of two such (arg 1).
void BM_SplitJoin(benchmark::State &state)
{
    Opened o;
    if (!o.open()) {
        state.SkipWithError("the document did not open");
        return;
    }
    const LarkGid item = o.middleSubItem();
    QString longText;
    while (longText.size() < 2000)
        longText += QStringLiteral("word%1 ").arg(longText.size());
    longText.truncate(2000);
    QList<FormatRun> runs;
    for (int k = 0; k < 5; ++k) {
        FormatRun run;
        run.charPos = k * 400;
        run.styleMask = 1;
        run.styleFlags = k % 2;
        runs.append(run);
    }
    const auto prepare = [&] {
        LarkEdit edit(*o.doc);
        edit.setItemContent(item, longText, runs, {});
        const LarkNode *n = o.doc->model().item(item);
        if (n && n->sis)
            edit.setItemContent(n->sis, longText, runs, {});
        edit.commit();
        o.view->setCurrentItem(item);
    };
    timed(state, prepare, [&] { o.run(state.range(0) == 0 ? "IT_SPLIT" : "IT_JOIN"); });
}
BENCHMARK(BM_SplitJoin)->Arg(0)->Arg(1)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10);

// Alt+Down on arg siblings, then Alt+Up again untimed: the first arg of 120
// children made under an item in the middle of the Notebook.
void BM_MoveDown(benchmark::State &state)
{
    Opened o;
    if (!o.open()) {
        state.SkipWithError("the document did not open");
        return;
    }
    const LarkGid parent = o.middleSubItem();
    QList<LarkGid> block;
    {
        LarkEdit edit(*o.doc);
        LarkGid after = 0;
        for (int k = 0; k < 120; ++k) {
            after = after == 0 ? edit.insertItem(parent, LarkEdit::FirstChild, QStringLiteral("moved %1").arg(k))
                               : edit.insertItem(after, LarkEdit::After, QStringLiteral("moved %1").arg(k));
            if (block.size() < state.range(0))
                block.append(after);
        }
        edit.commit();
    }
    o.view->refresh();
    std::vector<double> ms;
    for (auto _ : state) {
        o.view->selectItems(block, block.first());
        const Clock::time_point start = Clock::now();
        o.run("IT_MOVEDOWN");
        const double took = msSince(start);
        ms.push_back(took);
        state.SetIterationTime(took / 1000.0);
        o.run("IT_MOVEUP");
    }
    reportMedian(state, ms);
}
BENCHMARK(BM_MoveDown)->Arg(1)->Arg(100)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(15);

// Alt+Down on an appointment of the calendar's day view, over an
// appointments folder of 2,000 dated entries (20 a day, five on the day
// shown at its appointment's time), then Alt+Up again untimed.
void BM_MoveAppointment(benchmark::State &state)
{
    Opened o;
    if (!o.open()) {
        state.SkipWithError("the document did not open");
        return;
    }
    const QDate shown(2031, 5, 14);
    // The day view is made to show the document's first date folder.
    LarkGid appointments = 0;
    for (auto it = o.doc->model().folders.cbegin(); it != o.doc->model().folders.cend(); ++it)
        if (it->type == LarkFolder::Date && (appointments == 0 || it.key() < appointments))
            appointments = it.key();
    LarkGid moved = 0;
    {
        LarkEdit edit(*o.doc);
        for (int k = 0; k < 2000; ++k) {
            const QDate day = shown.addDays(k / 20 - 50);
            const QTime at(8 + (k % 20) / 2, (k % 2) * 30);
            const LarkGid made = edit.createDatedItem(QStringLiteral("appointment %1").arg(k), appointments,
                                                      makeDateValue(day, at, 30), true);
            if (day == shown && k % 20 == 7)
                moved = made;
        }
        edit.commit();
    }
    LarkFileWindow *files = o.window->activeFileWindow();
    for (int i = 0; i < files->openNotepads().size(); ++i)
        if (files->openNotepads().at(i).isNamed(u"Calendar"))
            files->setCurrentNotepadIndex(i);
    LarkViewPanel *panel = files->currentViewPanel();
    // The synthetic document may keep no calendar notepad: the panel shows one.
    if (panel && panel->panelMode() != PanelCalendar)
        panel->setPanelMode(PanelCalendar);
    LarkCalendarView *calendar = panel && panel->panelMode() == PanelCalendar ? panel->calendarView() : nullptr;
    if (moved == 0) {
        state.SkipWithError("the appointments were not made");
        return;
    }
    if (!calendar) {
        state.SkipWithError("no calendar to show the day in");
        return;
    }
    calendar->setViewMode(CalendarDay);
    calendar->setCurrentDate(shown);
    LarkOutlineView *day = calendar->appointmentView();
    // The synthetic document has no folder of appointments of its own.
    day->setViewFolders({appointments});
    day->refresh();
    o.view = day;
    QCoreApplication::processEvents();
    if (day->rowOf(moved) < 0) {
        state.SkipWithError("the appointment is not in the day's rows");
        return;
    }
    std::vector<double> ms;
    for (auto _ : state) {
        day->setFocus();
        {
            const QSignalBlocker quiet(day);
            day->setCurrentItem(moved);
        }
        QCoreApplication::processEvents();
        const Clock::time_point start = Clock::now();
        o.run("IT_MOVEDOWN");
        const double took = msSince(start);
        ms.push_back(took);
        state.SetIterationTime(took / 1000.0);
        o.run("IT_MOVEUP");
    }
    reportMedian(state, ms);
}
BENCHMARK(BM_MoveAppointment)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(15);

// Sort Up of 1,000 children made under one item.
void BM_SortSubItems(benchmark::State &state)
{
    Opened o;
    if (!o.open()) {
        state.SkipWithError("the document did not open");
        return;
    }
    const LarkGid parent = o.middleSubItem();
    {
        LarkEdit edit(*o.doc);
        for (int k = 0; k < 1000; ++k)
            edit.insertItem(parent, LarkEdit::FirstChild, QStringLiteral("child %1").arg((k * 7919) % 1000));
        edit.commit();
    }
    o.view->refresh();
    bool up = false;
    timed(state, [&] { o.view->setCurrentItem(parent); },
          [&] { o.run((up = !up) ? "TL_SORT_SUB_UP" : "TL_SORT_SUB_DOWN"); });
}
BENCHMARK(BM_SortSubItems)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10);

// The whole outline by a number key then a text key (arg 0), the Undo of it
// (arg 1), and the whole outline by the item text (arg 2; target 1 s at 100,000).
void BM_SortEntireView(benchmark::State &state)
{
    Opened o;
    if (!o.open()) {
        state.SkipWithError("the document did not open");
        return;
    }
    LarkGid number = 0;
    LarkGid text = 0;
    for (auto it = o.doc->model().folders.cbegin(); it != o.doc->model().folders.cend(); ++it) {
        if (!number && it->type == LarkFolder::Number)
            number = it.key();
        if (!text && it->type == LarkFolder::Text)
            text = it.key();
    }
    // Arg 2: the whole view by the item text alone.
    if (state.range(0) == 2)
        number = text = 0;
    bool ascending = false;
    const auto sort = [&] {
        o.window->sortOutline(*o.doc, 0, number, (ascending = !ascending), text, true, true);
        o.view->refreshForChange(o.doc->lastChange());
        o.view->repaint();
        QCoreApplication::processEvents();
    };
    if (state.range(0) == 0)
        timed(state, {}, sort);
    else
        timed(state, sort, [&] { o.run("ED_UNDO"); });
}
BENCHMARK(BM_SortEntireView)->Arg(0)->Arg(1)->Arg(2)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);

} // namespace

int main(int argc, char **argv)
{
    return benchsupport::runMainWindowBenchmarks(argc, argv, "bench_itemcommands");
}
