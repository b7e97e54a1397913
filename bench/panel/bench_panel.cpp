// A notepad's view panel over the 100,000-item synthetic document, shown as
// the Notebook tab (the whole outline with three folder columns): from showing
// the tab to its first painted frame, a repaint of the shown rows, a refresh
// and repaint after a one-item edit, the heap the grid and outline view keep
// per shown row, and editing in place (a keystroke in the open editor,
// committing with Down until the editor is open on the next item, opening the
// editor with a click). Run by hand:
//   build/bench/panel/bench_panel
// LARK_BENCH_DOCUMENT may name an existing synthetic document (see bench/gen).

#include "benchsupport.h"

#include "storage/larknotepad.h"
#include "views/editor/larkcelleditor.h"
#include "views/editor/larktexteditimpl.h"
#include "views/grid/larkoutlineview.h"
#include "views/panel/larkviewpanel.h"
#include "views/panel/outlinehelpers.h"

#include <QApplication>
#include <QImage>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPointer>
#include <QPainter>

#include <malloc.h>
#include <sqlite3.h>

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

// Enter on the last item: the commit, the insert after it, the refresh and
// the editor open on the new row.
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
        sqlite3_trace_v2(doc.db.connection(), SQLITE_TRACE_STMT, countStatement, &statements);
        statements = 0;
        const auto start = Clock::now();
        sendKey(editor->richTextEditor(), Qt::Key_Return);
        QCoreApplication::processEvents();
        ms.push_back(msSince(start));
        sqlite3_trace_v2(doc.db.connection(), 0, nullptr, nullptr);
        if (editor->editedItem() == before) {
            state.SkipWithError("Enter made no new item");
            break;
        }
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
            sqlite3_trace_v2(doc.db.connection(), SQLITE_TRACE_STMT, countStatement, &statements);
            statements = 0;
            const auto start = Clock::now();
            sendKey(editor->richTextEditor(), key);
            QCoreApplication::processEvents();
            ms.push_back(msSince(start));
            sqlite3_trace_v2(doc.db.connection(), 0, nullptr, nullptr);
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
            if (const LarkNode *node = doc.model.item(view->rowId(row)); node && node->skipLabel && node->text.isEmpty())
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

} // namespace

int main(int argc, char **argv)
{
    return benchsupport::runWidgetBenchmarks(argc, argv);
}
