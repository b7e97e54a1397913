// A notepad's view panel over the 100,000-item synthetic document, shown as
// the Notebook tab (the whole outline with three folder columns): from showing
// the tab to its first painted frame, a repaint of the shown rows, a refresh
// and repaint after a one-item edit, the heap the grid and outline view keep
// per shown row, and editing in place (a keystroke in the open editor,
// committing with Down until the editor is open on the next item, opening the
// editor with a click), and the keyboard alone (Tab and Shift+Tab on 100,
// 1,000 and 10,000 selected items, Enter at the end of a nested item with the
// blank rows below it, PageDown with the editor following). Run by hand:
//   build/bench/panel/bench_panel
// LARK_BENCH_DOCUMENT may name an existing synthetic document (see bench/gen).

#include "benchsupport.h"
#include "notebooklabels.h"

#include "model/larkmodel.h"
#include "model/larknode.h"
#include "model/larknotepad.h"
#include "views/editor/larkcelleditor.h"
#include "views/editor/larktexteditimpl.h"
#include "views/grid/larkoutlineview.h"
#include "views/panel/larkviewpanel.h"
#include "views/panel/outlinehelpers.h"
#include "storage/larkdocumentaccess.h"

#include <QApplication>
#include <QImage>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPointer>
#include <QPainter>

#include <malloc.h>
#include <sqlite3.h>

#include <algorithm>
#include <memory>

namespace {

using benchsupport::Clock;
using benchsupport::msSince;
using benchsupport::paintFrame;
using benchsupport::reportMedian;

LarkDocument &document()
{
    return benchsupport::syntheticDocument();
}

// The synthetic document's first folders are a date, a text and a number folder.
LarkNotepad notebook()
{
    return benchsupport::notepadWithSyntheticColumns(QStringLiteral("Notebook"), QColor(255, 255, 200));
}

// A panel the size of a window that shows about 40 rows.
std::unique_ptr<LarkViewPanel> showNotebook(LarkDocument &doc)
{
    auto panel = std::make_unique<LarkViewPanel>(&doc);
    panel->resize(1100, 840);
    LarkViewPanel::applyNotepadColumns(panel->mainView(), notebook());
    benchsupport::applyNotebookLabels(doc, panel->mainView());
    panel->setShowAllWithoutFolder(true);
    panel->setViewFolders({});
    return panel;
}


void BM_ShowNotebookToFirstFrame(benchmark::State &state)
{
    LarkDocument &doc = document();
    QImage frame(1100, 840, QImage::Format_ARGB32_Premultiplied);
    // By the time a user shows a tab the main window has painted: fonts and
    // the paint engine are warm. The document's rows are not.
    {
        LarkViewPanel empty(nullptr);
        empty.resize(1100, 840);
        paintFrame(empty, frame);
    }
    std::vector<double> ms;
    int rows = 0;
    for (auto _ : state) {
        const auto start = Clock::now();
        auto panel = showNotebook(doc);
        const double built = msSince(start);
        paintFrame(*panel, frame);
        ms.push_back(msSince(start));
        if (ms.size() == 1) {
            state.counters["first_ms"] = ms.front();
            state.counters["first_paint_ms"] = ms.front() - built;
        }
        rows = panel->mainView()->rowCount();
    }
    state.counters["rows"] = rows;
    reportMedian(state, ms);
}
BENCHMARK(BM_ShowNotebookToFirstFrame)->Unit(benchmark::kMillisecond)->Iterations(7);

void BM_RepaintShownRows(benchmark::State &state)
{
    auto panel = showNotebook(document());
    QImage frame(panel->mainView()->size(), QImage::Format_ARGB32_Premultiplied);
    paintFrame(*panel->mainView(), frame);
    std::vector<double> ms;
    for (auto _ : state) {
        const auto start = Clock::now();
        paintFrame(*panel->mainView(), frame);
        ms.push_back(msSince(start));
    }
    const LarkOutlineView *view = panel->mainView();
    state.counters["visible_rows"] = view->rowAt(view->height() - 1) - view->firstVisibleRow() + 1;
    state.counters["columns"] = view->columnCount();
    reportMedian(state, ms);
}
BENCHMARK(BM_RepaintShownRows)->Unit(benchmark::kMillisecond)->Iterations(50);

// The document's edit road: the text of a shown item changes, the document
// reports it, and the panel refreshes and repaints on the next turn.
void BM_RefreshAndRepaintAfterEdit(benchmark::State &state)
{
    LarkDocument &doc = document();
    auto panel = showNotebook(doc);
    panel->show();
    QCoreApplication::processEvents();
    QImage frame(panel->mainView()->size(), QImage::Format_ARGB32_Premultiplied);
    const LarkGid edited = panel->mainView()->rowId(3);
    std::vector<double> ms;
    int n = 0;
    for (auto _ : state) {
        if (!doc.setItemText(edited, QStringLiteral("edited %1").arg(++n))) {
            state.SkipWithError("the edit was refused");
            break;
        }
        const auto start = Clock::now();
        QCoreApplication::processEvents();
        paintFrame(*panel->mainView(), frame);
        ms.push_back(msSince(start));
    }
    reportMedian(state, ms);
}
BENCHMARK(BM_RefreshAndRepaintAfterEdit)->Unit(benchmark::kMillisecond)->Iterations(30);

// Heap taken when the Notebook's rows come: the grid's row list, index,
// heights and tops and the outline view's row information and numbering
// together, measured from a panel that shows nothing yet.
void BM_BytesPerShownRow(benchmark::State &state)
{
    LarkDocument &doc = document();
    double perRow = 0;
    for (auto _ : state) {
        auto panel = std::make_unique<LarkViewPanel>(&doc);
        panel->resize(1100, 840);
        LarkViewPanel::applyNotepadColumns(panel->mainView(), notebook());
        QImage frame(panel->size(), QImage::Format_ARGB32_Premultiplied);
        paintFrame(*panel, frame);
        if (panel->mainView()->rowCount() != 0) {
            state.SkipWithError("the empty panel shows rows");
            break;
        }
        malloc_trim(0);
        const size_t before = mallinfo2().uordblks;
        panel->setShowAllWithoutFolder(true);
        paintFrame(*panel, frame);
        const size_t after = mallinfo2().uordblks;
        perRow = (double(after) - double(before)) / std::max(1, panel->mainView()->rowCount());
    }
    state.counters["bytes_per_row"] = perRow;
}
BENCHMARK(BM_BytesPerShownRow)->Unit(benchmark::kMillisecond)->Iterations(1);

// ---- editing in place ----------------------------------------------------------------

// The Notebook shown as on screen, so that a processed event loop paints
// what an event made dirty.
std::unique_ptr<LarkViewPanel> shownNotebook()
{
    auto panel = showNotebook(document());
    panel->show();
    QCoreApplication::processEvents();
    return panel;
}

// The press may end the edit and delete the widget; the release then goes nowhere.
void sendKey(QWidget *to, int key, const QString &text = QString())
{
    const QPointer<QWidget> target(to);
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
    QApplication::sendEvent(to, &press);
    QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, text);
    if (target)
        QApplication::sendEvent(target, &release);
}

// Counts the paints a view receives.
class PaintCounter : public QObject
{
public:
    int paints = 0;
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Paint)
            ++paints;
        return false;
    }
};

// The first item row from a row on, walking down (step 1) or up (-1).
LarkGid itemAtOrAfter(const LarkOutlineView *view, int row, int step = 1)
{
    for (; row >= 0 && row < view->rowCount(); row += step)
        if (!isSentinelRowId(view->rowId(row)) && view->model()->item(view->rowId(row)))
            return view->rowId(row);
    return 0;
}

// Typing one character: the text edit's own work, then the editor's height,
// wrap and search marks, the row height of the view and the repaint of what
// changed.
void BM_KeystrokeInEditor(benchmark::State &state)
{
    auto panel = shownNotebook();
    LarkOutlineView *view = panel->mainView();
    view->setCurrentItem(itemAtOrAfter(view, 3));
    LarkCellEditor *editor = panel->cellEditor();
    if (!editor->isEditing()) {
        state.SkipWithError("the editor did not open");
        return;
    }
    const int rows = view->rowCount();
    std::vector<double> ms;
    QCoreApplication::processEvents();
    for (auto _ : state) {
        const auto start = Clock::now();
        sendKey(editor->richTextEditor(), Qt::Key_X, QStringLiteral("x"));
        // The shown panel paints what the keystroke made dirty, as on screen.
        QCoreApplication::processEvents();
        ms.push_back(msSince(start));
    }
    state.counters["rows_rebuilt"] = view->rowCount() != rows;
    reportMedian(state, ms);
}
BENCHMARK(BM_KeystrokeInEditor)->Unit(benchmark::kMillisecond)->Iterations(60);

// Down after a change: the save, the refresh of the changed row and the
// editor opening on the next item, with the repaint the shown panel makes.
void BM_CommitByDown(benchmark::State &state)
{
    auto panel = shownNotebook();
    LarkOutlineView *view = panel->mainView();
    view->setCurrentItem(itemAtOrAfter(view, 3));
    LarkCellEditor *editor = panel->cellEditor();
    std::vector<double> ms;
    for (auto _ : state) {
        if (!editor->isEditing()) {
            state.SkipWithError("the editor is not open");
            break;
        }
        const LarkGid before = editor->editedItem();
        // Typed outside the measurement; at the end of the text.
        sendKey(editor->richTextEditor(), Qt::Key_Y, QStringLiteral("y"));
        QCoreApplication::processEvents();
        const auto start = Clock::now();
        sendKey(editor->richTextEditor(), Qt::Key_Down);
        QCoreApplication::processEvents();
        ms.push_back(msSince(start));
        if (editor->editedItem() == before) {
            state.SkipWithError("the editor did not move on");
            break;
        }
    }
    reportMedian(state, ms);
}
BENCHMARK(BM_CommitByDown)->Unit(benchmark::kMillisecond)->Iterations(30);

// A click on the text of another shown item while no editor is open.
void BM_OpenEditorByClick(benchmark::State &state)
{
    auto panel = shownNotebook();
    LarkOutlineView *view = panel->mainView();
    LarkCellEditor *editor = panel->cellEditor();
    PaintCounter counter;
    view->installEventFilter(&counter);
    std::vector<double> ms;
    int k = 0;
    int paints = 0;
    for (auto _ : state) {
        editor->cancelEdit();
        QCoreApplication::processEvents();
        const int row = view->rowOf(itemAtOrAfter(view, view->firstVisibleRow() + 2 + (k++ % 10)));
        const QPoint at = view->cellTextRect(row, 0).center();
        counter.paints = 0;
        const auto start = Clock::now();
        QMouseEvent press(QEvent::MouseButtonPress, at, view->mapToGlobal(at), Qt::LeftButton, Qt::LeftButton,
                          Qt::NoModifier);
        QApplication::sendEvent(view, &press);
        QMouseEvent release(QEvent::MouseButtonRelease, at, view->mapToGlobal(at), Qt::LeftButton, Qt::NoButton,
                            Qt::NoModifier);
        QApplication::sendEvent(view, &release);
        QCoreApplication::processEvents();
        ms.push_back(msSince(start));
        paints = counter.paints;
        if (!editor->isEditing()) {
            state.SkipWithError("the click opened no editor");
            break;
        }
    }
    state.counters["paints"] = paints;
    reportMedian(state, ms);
}
BENCHMARK(BM_OpenEditorByClick)->Unit(benchmark::kMillisecond)->Iterations(30);

// ---- typing an outline ------------------------------------------------------------------

int countStatement(unsigned, void *counter, void *, void *)
{
    ++*static_cast<int *>(counter);
    return 0;
}

// The last item row of the view.
LarkGid lastItem(const LarkOutlineView *view)
{
    return itemAtOrAfter(view, view->rowCount() - 1, -1);
}

// Enter on the last item: the commit, the insert after it (written: the
// statements are counted), the refresh and the editor open on the new row.
void BM_EnterInsertsAndOpens(benchmark::State &state)
{
    auto panel = shownNotebook();
    LarkOutlineView *view = panel->mainView();
    LarkCellEditor *editor = panel->cellEditor();
    LarkDocument &doc = document();
    view->setCurrentItem(lastItem(view));
    QCoreApplication::processEvents();
    int statements = 0;
    std::vector<double> ms;
    for (auto _ : state) {
        if (!editor->isEditing()) {
            state.SkipWithError("the editor is not open");
            break;
        }
        const LarkGid before = editor->editedItem();
        sqlite3_trace_v2(LarkDocumentAccess::db(doc).connection(), SQLITE_TRACE_STMT, countStatement, &statements);
        statements = 0;
        const auto start = Clock::now();
        sendKey(editor->richTextEditor(), Qt::Key_Return);
        QCoreApplication::processEvents();
        ms.push_back(msSince(start));
        sqlite3_trace_v2(LarkDocumentAccess::db(doc).connection(), 0, nullptr, nullptr);
        const LarkNode *made = doc.model().item(editor->editedItem());
        if (editor->editedItem() == before || statements == 0 || !made || made->prv != before) {
            state.SkipWithError("Enter wrote no new item after the edited one");
            break;
        }
        // Typed into, the new item is the end of the outline for the next
        // Enter, which then inserts again instead of moving into a blank.
        sendKey(editor->richTextEditor(), Qt::Key_X, QStringLiteral("x"));
    }
    state.counters["sql_statements"] = statements;
    reportMedian(state, ms);
}
BENCHMARK(BM_EnterInsertsAndOpens)->Unit(benchmark::kMillisecond)->Iterations(20);

// Tab, then Shift+Tab, on a leaf below its sibling, with the editor reopening.
void BM_IndentAndOutdent(benchmark::State &state)
{
    auto panel = shownNotebook();
    LarkOutlineView *view = panel->mainView();
    LarkCellEditor *editor = panel->cellEditor();
    LarkDocument &doc = document();
    view->setCurrentItem(lastItem(view));
    QCoreApplication::processEvents();
    int statements = 0;
    int perIndent = 0;
    std::vector<double> ms;
    for (auto _ : state) {
        for (int key : {int(Qt::Key_Tab), int(Qt::Key_Backtab)}) {
            if (!editor->isEditing()) {
                state.SkipWithError("the editor is not open");
                break;
            }
            sqlite3_trace_v2(LarkDocumentAccess::db(doc).connection(), SQLITE_TRACE_STMT, countStatement, &statements);
            statements = 0;
            const auto start = Clock::now();
            sendKey(editor->richTextEditor(), key);
            QCoreApplication::processEvents();
            ms.push_back(msSince(start));
            sqlite3_trace_v2(LarkDocumentAccess::db(doc).connection(), 0, nullptr, nullptr);
            if (key == Qt::Key_Tab)
                perIndent = statements;
        }
    }
    state.counters["sql_statements_indent"] = perIndent;
    state.counters["sql_statements_outdent"] = statements;
    reportMedian(state, ms);
}
BENCHMARK(BM_IndentAndOutdent)->Unit(benchmark::kMillisecond)->Iterations(10);

// A notepad tab change tidies the blank rows at the end: the twenty blanks at
// the end of the outline are deleted and twenty made again, each with the
// view's rows rebuilt, as the switch does on the 100,000-item document.
void BM_TrimAndTopUpBlankRows(benchmark::State &state)
{
    auto panel = shownNotebook();
    LarkOutlineView *view = panel->mainView();
    LarkDocument &doc = document();
    int itemRows = 0;
    for (int row = 0; row < view->rowCount(); ++row)
        itemRows += itemAtOrAfter(view, row) == LarkGid(view->rowId(row)) ? 1 : 0;
    std::vector<double> ms;
    for (auto _ : state) {
        const auto start = Clock::now();
        panel->ensureTrailingEmptyItems(view, itemRows + 20);
        QList<LarkGid> blanks;
        for (int row = view->rowCount() - 1; row >= 0 && blanks.size() < 20; --row)
            if (const LarkNode *node = doc.model().item(view->rowId(row)); node && node->skipLabel && node->text.isEmpty())
                blanks.append(node->gid);
        if (blanks.size() != 20 || !deleteBlankItemsKeepingUndo(&doc, blanks)) {
            state.SkipWithError("no twenty blank rows to trim");
            break;
        }
        view->refresh();
        ms.push_back(msSince(start));
    }
    reportMedian(state, ms);
}
BENCHMARK(BM_TrimAndTopUpBlankRows)->Unit(benchmark::kMillisecond)->Iterations(10);

// ---- the keyboard alone ----------------------------------------------------------------

bool isItemRow(const LarkOutlineView *view, int row)
{
    return itemAtOrAfter(view, row) == LarkGid(view->rowId(row));
}

// Where a key goes: the open editor's text, else the view.
QWidget *keyTarget(LarkViewPanel &panel)
{
    LarkCellEditor *editor = panel.cellEditor();
    if (editor->isEditing() && editor->richTextEditor())
        return editor->richTextEditor();
    return panel.mainView();
}

// Tab, then Shift+Tab, on the selected rows near the end of the outline (the
// last 20 rows left out, as the blank rows would be), to the repainted frame.
void BM_IndentSelection(benchmark::State &state)
{
    auto panel = shownNotebook();
    LarkOutlineView *view = panel->mainView();
    const int count = int(state.range(0));
    const int last = view->rowCount() - 21;
    const int first = last - count + 1;
    if (first < 1) {
        state.SkipWithError("the outline is too short");
        return;
    }
    std::vector<double> indent;
    std::vector<double> outdent;
    for (auto _ : state) {
        for (bool in : {true, false}) {
            view->setCurrentItem(view->rowId(first));
            view->extendSelectionTo(last);
            const LarkGid anchor = view->rowId(first);
            if (view->selectedGids().size() < count / 2) {
                state.SkipWithError("the rows were not selected");
                return;
            }
            const auto start = Clock::now();
            if (in)
                emit view->requestIndent(anchor);
            else
                emit view->requestOutdent(anchor);
            QCoreApplication::processEvents();
            (in ? indent : outdent).push_back(msSince(start));
            panel->cellEditor()->cancelEdit();
        }
    }
    std::vector<double> both = indent;
    both.insert(both.end(), outdent.begin(), outdent.end());
    std::sort(indent.begin(), indent.end());
    std::sort(outdent.begin(), outdent.end());
    state.counters["indent_ms"] = indent.at(indent.size() / 2);
    state.counters["outdent_ms"] = outdent.at(outdent.size() / 2);
    reportMedian(state, both);
}
BENCHMARK(BM_IndentSelection)->Arg(100)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond)->Iterations(5);

// Enter at the end of the last item, a nested one, with the blank rows below
// it: a new sibling at its level under its parent, written, the rows rebuilt
// and the editor open on the new row.
void BM_EnterBeforeBlankRows(benchmark::State &state)
{
    auto panel = shownNotebook();
    LarkOutlineView *view = panel->mainView();
    LarkDocument &doc = document();
    int lastReal = view->rowCount() - 1;
    while (lastReal > 0 && !isItemRow(view, lastReal))
        --lastReal;
    const LarkNode *node = doc.model().item(view->rowId(lastReal));
    if (!node || node->par == 0) {
        state.SkipWithError("the last item is not nested");
        return;
    }
    int itemRows = 0;
    for (int row = 0; row < view->rowCount(); ++row)
        itemRows += isItemRow(view, row) ? 1 : 0;
    panel->ensureTrailingEmptyItems(view, itemRows + 20);
    view->setCurrentItem(node->gid);
    QCoreApplication::processEvents();
    LarkCellEditor *editor = panel->cellEditor();
    int statements = 0;
    int blankRows = 0;
    std::vector<double> ms;
    for (auto _ : state) {
        if (!editor->isEditing()) {
            state.SkipWithError("the editor is not open");
            break;
        }
        const LarkGid before = editor->editedItem();
        const LarkGid parent = doc.model().item(before)->par;
        sqlite3_trace_v2(LarkDocumentAccess::db(doc).connection(), SQLITE_TRACE_STMT, countStatement, &statements);
        statements = 0;
        const auto start = Clock::now();
        sendKey(editor->richTextEditor(), Qt::Key_Return);
        QCoreApplication::processEvents();
        ms.push_back(msSince(start));
        sqlite3_trace_v2(LarkDocumentAccess::db(doc).connection(), 0, nullptr, nullptr);
        const LarkNode *made = doc.model().item(editor->editedItem());
        if (!made || made->gid == before || made->par != parent || statements == 0) {
            state.SkipWithError("Enter made no sibling");
            break;
        }
        // The new row is typed into, as a user would, so that the next Enter ends an item.
        editor->richTextEditor()->insertPlainText(QStringLiteral("x"));
        blankRows = view->rowCount() - 1 - view->rowOf(made->gid);
    }
    state.counters["sql_statements"] = statements;
    state.counters["blank_rows_below"] = blankRows;
    reportMedian(state, ms);
}
BENCHMARK(BM_EnterBeforeBlankRows)->Unit(benchmark::kMillisecond)->Iterations(20);

// PageDown from near the top, wherever the focus is after the last one (the
// editor opens on each new current item): every press moves a page on.
void BM_PageDown(benchmark::State &state)
{
    auto panel = shownNotebook();
    LarkOutlineView *view = panel->mainView();
    view->setCurrentItem(view->rowId(1));
    QCoreApplication::processEvents();
    std::vector<double> ms;
    int moved = 0;
    for (auto _ : state) {
        const int from = view->currentRow();
        const auto start = Clock::now();
        sendKey(keyTarget(*panel), Qt::Key_PageDown);
        QCoreApplication::processEvents();
        ms.push_back(msSince(start));
        moved = view->currentRow() - from;
        if (moved < 10) {
            state.SkipWithError("PageDown moved less than a page");
            break;
        }
    }
    state.counters["rows_per_page"] = moved;
    reportMedian(state, ms);
}
BENCHMARK(BM_PageDown)->Unit(benchmark::kMillisecond)->Iterations(30);

} // namespace

int main(int argc, char **argv)
{
    return benchsupport::runWidgetBenchmarks(argc, argv);
}
