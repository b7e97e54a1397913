// What a user waits for in the real main window: generated documents of
// 10,000 and 100,000 items (and 300,000 with LARK_BENCH_300K=1) open side by
// side in one MainWindow on their Notebook (numbering labels, a date, a check
// and a text column), each action taking turns over the sizes. A key or
// mouse event goes to the widget a user's event would reach (the focus
// widget for keys) and the clock runs from the press until the event loop
// has nothing left to do, the repaint it caused included. Every edit really
// writes: the figures count the SQL statements run, and an action that did
// not do what it says ends its benchmark with an error. Run by hand:
//   build/bench/window/bench_userwait
//   LARK_BENCH_300K=1 build/bench/window/bench_userwait --benchmark_filter=Enter

#include "benchsupport.h"

#include "app/mainwindow.h"
#include "model/larkmodel.h"
#include "model/larknode.h"
#include "platform/settingspaths.h"
#include "storage/larkdocument.h"
#include "views/editor/larkcelleditor.h"
#include "views/editor/larktexteditimpl.h"
#include "views/filewindow/larkfilewindow.h"
#include "views/grid/larkoutlineview.h"
#include "views/panel/larkviewpanel.h"

#include <QAbstractButton>
#include <QAbstractEventDispatcher>
#include <QApplication>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMouseEvent>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <sqlite3.h>

#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <functional>
#include <map>
#include <memory>
#include <vector>

namespace {

using benchsupport::Clock;
using benchsupport::msSince;

// The generated folders: 10 holds dates, 11 text, 13 check marks.
constexpr qint64 kDateFolder = 10;
constexpr qint64 kTextFolder = 11;
constexpr qint64 kCheckFolder = 13;

std::vector<int> sizes()
{
    std::vector<int> s{10000, 100000};
    if (qEnvironmentVariableIntValue("LARK_BENCH_300K") == 1)
        s.push_back(300000);
    return s;
}

// A generated document whose Notebook shows a date, a check and a text
// column, so cell edits have cells to happen in.
QString writeDocument(const QString &path, int items)
{
    benchsupport::writeSyntheticDocumentOrExit(path, items);
    sqlite3 *db = nullptr;
    bool ok = sqlite3_open(path.toUtf8().constData(), &db) == SQLITE_OK;
    const QByteArray sql = QStringLiteral("INSERT INTO notepad_columns (pk,notepad_id,folder_gid,width_px,expanded) "
                                          "VALUES (101,1,%1,130,1),(102,1,%2,40,1),(103,1,%3,120,1)")
                               .arg(kDateFolder)
                               .arg(kCheckFolder)
                               .arg(kTextFolder)
                               .toUtf8();
    ok = ok && sqlite3_exec(db, sql.constData(), nullptr, nullptr, nullptr) == SQLITE_OK;
    if (!ok) {
        std::fprintf(stderr, "cannot add the Notebook's columns: %s\n", sqlite3_errmsg(db));
        std::exit(1);
    }
    sqlite3_close(db);
    return path;
}

// The processor time of the calling thread, where the window's work and its
// SQL run: unlike the wall clock it holds still when other programs take the
// cores, so a loaded machine shows how much work an action is.
double threadCpuMs()
{
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return double(t.tv_sec) * 1e3 + double(t.tv_nsec) / 1e6;
}

int countStatement(unsigned, void *counter, void *, void *)
{
    ++*static_cast<int *>(counter);
    return 0;
}

// Counts the paints a widget gets.
struct PaintCounter : QObject
{
    int paints = 0;
    bool eventFilter(QObject *, QEvent *e) override
    {
        if (e->type() == QEvent::Paint)
            ++paints;
        return false;
    }
};

using benchsupport::settle;

struct Window
{
    QTemporaryDir dir;
    std::unique_ptr<MainWindow> main;
    std::map<int, QMdiSubWindow *> subs;

    Window()
    {
        std::vector<QString> paths;
        for (int items : sizes())
            paths.push_back(writeDocument(dir.filePath(QStringLiteral("notebook-%1.lkb").arg(items)), items));
        main = std::make_unique<MainWindow>();
        main->resize(1280, 800);
        main->show();
        main->activateWindow();
        for (const QString &path : paths)
            main->openFile(path);
        settle();
        const QList<QMdiSubWindow *> list = main->mdiArea()->subWindowList(QMdiArea::CreationOrder);
        if (list.size() != qsizetype(paths.size())) {
            std::fprintf(stderr, "the documents did not open\n");
            std::exit(1);
        }
        int k = 0;
        for (int items : sizes())
            subs[items] = list.at(k++);
    }

    // Makes the document of that size the active one, on its Notebook with
    // the window's state as a user finds it; the file window, or null.
    LarkFileWindow *activate(int items)
    {
        QMdiSubWindow *sub = subs.at(items);
        main->mdiArea()->setActiveSubWindow(sub);
        sub->showMaximized();
        settle();
        LarkFileWindow *file = main->activeFileWindow();
        if (!file)
            return nullptr;
        for (int k = 0; k < file->openNotepads().size(); ++k)
            if (file->notepadName(k) == QLatin1String("Notebook") && file->currentNotepadIndex() != k)
                file->setCurrentNotepadIndex(k);
        settle();
        return file;
    }
};

Window &window()
{
    static Window *w = new Window;
    return *w;
}

// One benchmark's hold on the active document: the view, the editor, the
// clock, and the statements each timed action ran.
struct Session
{
    benchmark::State &state;
    LarkFileWindow *file = nullptr;
    LarkViewPanel *panel = nullptr;
    LarkOutlineView *view = nullptr;
    LarkCellEditor *editor = nullptr;
    LarkDocument *doc = nullptr;
    PaintCounter paints;
    int statements = 0;
    std::vector<double> ms;
    std::vector<double> cpuMs;
    double cpuStart = 0;
    std::vector<int> statementCounts;

    explicit Session(benchmark::State &s) : state(s)
    {
        file = window().activate(int(s.range(0)));
        panel = file ? file->currentViewPanel() : nullptr;
        view = panel ? panel->mainView() : nullptr;
        editor = panel ? panel->cellEditor() : nullptr;
        doc = file ? file->document() : nullptr;
        if (view)
            view->installEventFilter(&paints);
    }
    ~Session()
    {
        if (editor && editor->isEditing())
            key(Qt::Key_Escape);
        settle();
        if (view)
            view->removeEventFilter(&paints);
    }
    bool ready()
    {
        if (!view || !editor || !doc || view->rowCount() < 1000) {
            state.SkipWithError("the Notebook did not open");
            return false;
        }
        return true;
    }
    bool fail(const char *why)
    {
        state.SkipWithError(why);
        return false;
    }

    const LarkNode *node(int row) const { return doc->model.item(view->rowId(row)); }

    // A row near the middle of the outline whose item fits: the edits touch
    // the rows a user in the middle of a long outline would.
    int middleRow(const std::function<bool(int row, const LarkNode &)> &fits) const
    {
        for (int r = view->rowCount() / 2; r + 2 < view->rowCount(); ++r) {
            const LarkNode *n = node(r);
            if (n && !n->text.isEmpty() && fits(r, *n))
                return r;
        }
        return -1;
    }
    // A leaf with a sibling before it and after it, so Tab and Shift+Tab,
    // Delete and a drop all have room.
    int middleLeaf() const
    {
        return middleRow([this](int r, const LarkNode &n) {
            const LarkNode *before = node(r - 1);
            const LarkNode *after = node(r + 1);
            return n.lvl >= 2 && before && before->par == n.par && before->sis == n.gid && after
                   && after->par == n.par && n.sis == after->gid;
        });
    }

    // Brings a row on screen with nothing open or selected but it.
    void showRow(int row)
    {
        if (editor->isEditing())
            key(Qt::Key_Escape);
        view->setCurrentItem(view->rowId(row));
        view->setFocus();
        settle();
    }
    // Opens the item editor on a row with a click on its text, the cursor at
    // the end of the text.
    bool openEditor(int row)
    {
        showRow(row);
        const LarkGid gid = view->rowId(row);
        const int r = view->rowOf(gid);
        QTest::mouseClick(view, Qt::LeftButton, {}, view->cellTextRect(r, 0).center());
        settle();
        if (!editor->isEditing() || editor->editedItem() != gid)
            return fail("a click on the item's text opened no editor on it");
        key(Qt::Key_End);
        return true;
    }

    static QWidget *focus() { return QApplication::focusWidget(); }

    // A key as a user types it, to the focus widget, settled (untimed).
    static void key(int k, Qt::KeyboardModifiers mods = {})
    {
        QWidget *w = focus();
        if (!w)
            return;
        QTest::keyPress(w, Qt::Key(k), mods);
        if (QWidget *now = focus())
            QTest::keyRelease(now, Qt::Key(k), mods);
        settle();
    }

    void startCounting()
    {
        statements = 0;
        paints.paints = 0;
        sqlite3_trace_v2(doc->db.connection(), SQLITE_TRACE_STMT, countStatement, &statements);
        cpuStart = threadCpuMs();
    }
    void stopCounting(double took, double cpuEnd = -1)
    {
        cpuMs.push_back((cpuEnd >= 0 ? cpuEnd : threadCpuMs()) - cpuStart);
        sqlite3_trace_v2(doc->db.connection(), 0, nullptr, nullptr);
        ms.push_back(took);
        statementCounts.push_back(statements);
        state.SetIterationTime(took / 1000.0);
    }
    // Times one key to the focus widget, from the press to the settled
    // window.
    void timeKey(int k, Qt::KeyboardModifiers mods = {})
    {
        startCounting();
        const Clock::time_point start = Clock::now();
        key(k, mods);
        stopCounting(msSince(start));
    }
    // The key, timed or not.
    void press(bool timed, int k, Qt::KeyboardModifiers mods = {})
    {
        if (timed)
            timeKey(k, mods);
        else
            key(k, mods);
    }
    // Times a gesture of mouse events that ends in a settled window.
    void timeGesture(const std::function<void()> &gesture)
    {
        startCounting();
        const Clock::time_point start = Clock::now();
        gesture();
        settle();
        stopCounting(msSince(start));
    }
    // The answer to a modal question: its OK pressed as a key, timed from
    // that press until the window settles; the question comes from ask.
    bool answerOk(const std::function<void()> &ask, bool timed = true)
    {
        Clock::time_point ok;
        bool answered = false;
        QTimer watch;
        watch.setInterval(0);
        QObject::connect(&watch, &QTimer::timeout, &watch, [&] {
            QWidget *modal = QApplication::activeModalWidget();
            if (!modal || !modal->isVisible())
                return;
            watch.stop();
            for (QAbstractButton *button : modal->findChildren<QAbstractButton *>())
                if (button->text().remove(QLatin1Char('&')) == QLatin1String("OK"))
                    button->setFocus();
            QWidget *target = modal->focusWidget() ? modal->focusWidget() : modal;
            if (timed)
                startCounting();
            ok = Clock::now();
            answered = true;
            QTest::keyClick(target, Qt::Key_Space);
        });
        watch.start();
        ask();
        settle();
        const double took = msSince(ok);
        const double cpuEnd = threadCpuMs();
        // The window manager gives the window back its activation once the
        // question is gone; the offscreen platform leaves that to us.
        if (!QApplication::activeWindow()) {
            main()->activateWindow();
            settle();
        }
        if (!answered) {
            sqlite3_trace_v2(doc->db.connection(), 0, nullptr, nullptr);
            return fail("no question came");
        }
        if (timed)
            stopCounting(took, cpuEnd);
        return true;
    }

    static MainWindow *main() { return window().main.get(); }

    // The bullet of a row, as the view's own hit test finds it.
    QPoint bullet(int row, bool toggle) const
    {
        const int y = view->cellRect(row, 0).center().y();
        for (int x = view->columnX(0); x < view->width(); ++x) {
            const LarkOutlineView::HitInfo hit = view->hitInfoAt(QPoint(x, y));
            if (toggle ? hit.overToggle : hit.beforeText)
                return QPoint(x + 3, y);
        }
        return QPoint(-1, -1);
    }
    int columnOf(qint64 folder) const
    {
        for (int c = 0; c < view->columnCount(); ++c)
            if (view->columns().at(c).folderGid == folder)
                return c;
        return -1;
    }

    void report()
    {
        benchsupport::reportMedian(state, ms);
        if (!cpuMs.empty()) {
            std::sort(cpuMs.begin(), cpuMs.end());
            state.counters["cpu_median_ms"] = cpuMs.at(cpuMs.size() / 2);
        }
        if (!statementCounts.empty()) {
            std::vector<int> s = statementCounts;
            std::sort(s.begin(), s.end());
            state.counters["sql_statements"] = s.at(s.size() / 2);
        }
        state.counters["rows"] = view ? view->rowCount() : 0;
        state.counters["paints"] = paints.paints;
    }
};

// ---- the actions --------------------------------------------------------------------

// Enter at the end of the last item of the outline, as a user types an
// outline: the commit, a new item written after it, the rows spliced and the
// editor open on the new row, where the next character goes. (Elsewhere
// Enter moves down: only the end of a section is a place to add items.) The
// first Enter, untimed, also makes the blank items that follow the end.
void BM_EnterInsertsItem(benchmark::State &state)
{
    Session s(state);
    if (!s.ready())
        return;
    int row = s.view->rowCount() - 1;
    while (row > 0 && (!s.node(row) || s.node(row)->text.isEmpty()))
        --row;
    if (row <= 0 || !s.openEditor(row))
        return;
    Session::key(Qt::Key_Return);
    Session::key(Qt::Key_X);
    for (auto _ : state) {
        const LarkGid typed = s.editor->editedItem();
        const qsizetype before = s.doc->model.items.size();
        s.timeKey(Qt::Key_Return);
        const LarkNode *made = s.doc->model.item(s.editor->editedItem());
        if (s.doc->model.items.size() <= before || s.statements == 0 || !s.editor->isEditing() || !made
            || made->prv != typed) {
            s.fail("Enter wrote no new item after the last one, or the editor is not on it");
            break;
        }
        Session::key(Qt::Key_X);
    }
    s.report();
}

// Tab (or Shift+Tab) in the editor of a leaf below its sibling: one level in
// (out), written, the rows and labels refreshed, the editor open again. The
// other key puts the item back, untimed.
void indentOrOutdent(benchmark::State &state, bool timeIndent)
{
    Session s(state);
    if (!s.ready())
        return;
    const int row = s.middleLeaf();
    const LarkGid gid = row >= 0 ? s.view->rowId(row) : 0;
    if (!gid || !s.openEditor(row))
        return;
    const int level = s.doc->model.item(gid)->lvl;
    for (auto _ : state) {
        s.press(timeIndent, Qt::Key_Tab);
        const bool in = s.doc->model.item(gid)->lvl == level + 1;
        s.press(!timeIndent, Qt::Key_Backtab, Qt::ShiftModifier);
        if (!in || s.doc->model.item(gid)->lvl != level || !s.editor->isEditing()) {
            s.fail("Tab and Shift+Tab did not move the item in and out");
            break;
        }
    }
    s.report();
}
void BM_Tab(benchmark::State &state) { indentOrOutdent(state, true); }
void BM_ShiftTab(benchmark::State &state) { indentOrOutdent(state, false); }

// Delete on a selected leaf and OK to the question, timed from the OK; or
// the Ctrl+Z that brings it back. The other half runs untimed.
void deleteOrUndo(benchmark::State &state, bool timeDelete)
{
    Session s(state);
    if (!s.ready())
        return;
    const int row = s.middleLeaf();
    const LarkGid gid = row >= 0 ? s.view->rowId(row) : 0;
    for (auto _ : state) {
        const int r = s.view->rowOf(gid);
        if (r < 0) {
            s.fail("the leaf has no row");
            break;
        }
        s.showRow(r);
        s.view->selectItems({gid}, gid);
        settle();
        // Selecting opens the editor on the item; Escape leaves the item
        // selected with the focus on the view, where Delete asks.
        if (s.editor->isEditing())
            Session::key(Qt::Key_Escape);
        if (Session::focus() != s.view) {
            s.fail("the view does not have the focus");
            break;
        }
        const bool asked = s.answerOk(
            [&] {
                QTest::keyPress(s.view, Qt::Key_Delete);
                QTest::keyRelease(s.view, Qt::Key_Delete);
            },
            timeDelete);
        if (!asked || s.doc->model.item(gid)) {
            s.fail("Delete and OK did not delete the leaf");
            break;
        }
        s.press(!timeDelete, Qt::Key_Z, Qt::ControlModifier);
        if (!s.doc->model.item(gid) || s.view->rowOf(gid) < 0) {
            s.fail("Ctrl+Z did not bring the leaf back");
            break;
        }
    }
    s.report();
}
void BM_DeleteAndOk(benchmark::State &state) { deleteOrUndo(state, true); }
void BM_UndoDelete(benchmark::State &state) { deleteOrUndo(state, false); }

// A double click on the bullet of an expanded parent (collapse) or of the
// same parent collapsed (expand); the other runs untimed.
void collapseOrExpand(benchmark::State &state, bool timeCollapse)
{
    Session s(state);
    if (!s.ready())
        return;
    const int row = s.middleRow([&s](int r, const LarkNode &n) {
        const LarkNode *child = s.node(r + 1);
        const LarkNode *second = s.node(r + 2);
        return !n.collapsed && child && child->par == n.gid && second && second->par == n.gid;
    });
    const LarkGid gid = row >= 0 ? s.view->rowId(row) : 0;
    if (!gid)
        return void(s.fail("no expanded parent"));
    s.showRow(row);
    for (auto _ : state) {
        for (const bool collapse : {true, false}) {
            const QPoint at = s.bullet(s.view->rowOf(gid), true);
            const auto click = [&] { QTest::mouseDClick(s.view, Qt::LeftButton, {}, at); };
            if (collapse == timeCollapse) {
                s.timeGesture(click);
            } else {
                click();
                settle();
            }
            if (s.doc->model.item(gid)->collapsed != collapse) {
                s.fail("the double click did not fold the parent");
                return;
            }
        }
    }
    s.report();
}
void BM_Collapse(benchmark::State &state) { collapseOrExpand(state, true); }
void BM_Expand(benchmark::State &state) { collapseOrExpand(state, false); }

// A leaf dragged by its bullet above its sibling and dropped: the move
// written, the rows and labels refreshed. The next drop takes the other one
// up again. Timed from the release.
void BM_Drop(benchmark::State &state)
{
    Session s(state);
    if (!s.ready())
        return;
    const int row = s.middleLeaf();
    if (row < 0)
        return void(s.fail("no leaf"));
    LarkGid upper = s.view->rowId(row - 1);
    LarkGid lower = s.view->rowId(row);
    // Both rows on screen, whichever way the view scrolled to them.
    s.showRow(row - 3);
    s.showRow(row + 3);
    const auto mouse = [&s](QEvent::Type type, QPoint p, Qt::MouseButtons held) {
        const Qt::MouseButton button = type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
        QMouseEvent e(type, QPointF(p), s.view->mapToGlobal(QPointF(p)), button, held, Qt::NoModifier);
        QApplication::sendEvent(s.view, &e);
    };
    for (auto _ : state) {
        const QPoint from = s.bullet(s.view->rowOf(lower), false);
        const QRect target = s.view->cellRect(s.view->rowOf(upper), 0);
        const QPoint to(s.view->itemTextLeft(upper), target.top() + 2);
        mouse(QEvent::MouseButtonPress, from, Qt::LeftButton);
        mouse(QEvent::MouseMove, from + QPoint(0, -20), Qt::LeftButton);
        mouse(QEvent::MouseMove, to, Qt::LeftButton);
        settle();
        s.timeGesture([&] { mouse(QEvent::MouseButtonRelease, to, Qt::NoButton); });
        if (s.doc->model.item(lower)->sis != upper) {
            s.fail("the drop did not move the leaf above its sibling");
            break;
        }
        std::swap(upper, lower);
    }
    s.report();
}

// A click on a leaf's check-mark cell: the value written, the cell
// repainted. Each click turns it the other way.
void BM_CheckMark(benchmark::State &state)
{
    Session s(state);
    if (!s.ready())
        return;
    const int row = s.middleLeaf();
    const int column = s.columnOf(kCheckFolder);
    if (row < 0 || column < 0)
        return void(s.fail("no check-mark cell"));
    const LarkGid gid = s.view->rowId(row);
    s.showRow(row);
    for (auto _ : state) {
        const QVariant before = s.doc->model.folderValue(gid, LarkGid(kCheckFolder));
        const QPoint at = s.view->cellRect(s.view->rowOf(gid), column).center();
        s.timeGesture([&] { QTest::mouseClick(s.view, Qt::LeftButton, {}, at); });
        if (s.doc->model.folderValue(gid, LarkGid(kCheckFolder)) == before || s.statements == 0) {
            s.fail("the click wrote no check mark");
            break;
        }
    }
    s.report();
}

// A date typed into a leaf's date cell and committed with Enter: the value
// and its slots written, the cell repainted. Two dates take turns.
void BM_DateCommit(benchmark::State &state)
{
    Session s(state);
    if (!s.ready())
        return;
    const int row = s.middleLeaf();
    const int column = s.columnOf(kDateFolder);
    if (row < 0 || column < 0)
        return void(s.fail("no date cell"));
    const LarkGid gid = s.view->rowId(row);
    int k = 0;
    for (auto _ : state) {
        s.showRow(s.view->rowOf(gid));
        // The first click makes the row current where another was; the next
        // one opens the cell's editor.
        for (int click = 0; click < 2 && !qobject_cast<QLineEdit *>(Session::focus()); ++click) {
            QTest::mouseClick(s.view, Qt::LeftButton, {}, s.view->cellRect(s.view->rowOf(gid), column).center());
            settle();
        }
        if (!s.editor->isEditing() || !qobject_cast<QLineEdit *>(Session::focus())) {
            s.fail("a click on the date cell opened no editor");
            break;
        }
        const QVariant before = s.doc->model.folderValue(gid, LarkGid(kDateFolder));
        // The cell's text selected, as a double click selects it, and typed over.
        if (auto *line = qobject_cast<QLineEdit *>(Session::focus()))
            line->selectAll();
        QTest::keyClicks(Session::focus(), k++ % 2 ? QStringLiteral("3/4/2025") : QStringLiteral("3/5/2025"));
        settle();
        s.timeKey(Qt::Key_Return);
        if (s.doc->model.folderValue(gid, LarkGid(kDateFolder)) == before || s.statements == 0) {
            s.fail("Enter wrote no date");
            break;
        }
    }
    s.report();
}

// Escape in an open item editor: the editor closes, the row repaints.
void BM_Escape(benchmark::State &state)
{
    Session s(state);
    if (!s.ready())
        return;
    const int row = s.middleLeaf();
    for (auto _ : state) {
        if (!s.openEditor(row))
            break;
        s.timeKey(Qt::Key_Escape);
        if (s.editor->isEditing()) {
            s.fail("Escape left the editor open");
            break;
        }
    }
    s.report();
}

// A character typed at the end of an item's text in its open editor.
void BM_TypeCharacter(benchmark::State &state)
{
    Session s(state);
    if (!s.ready())
        return;
    const int row = s.middleLeaf();
    if (row < 0 || !s.openEditor(row))
        return;
    QTextEdit *edit = s.editor->richTextEditor();
    for (auto _ : state) {
        const QString before = edit->toPlainText();
        s.startCounting();
        const Clock::time_point start = Clock::now();
        QTest::keyClick(Session::focus(), 'x');
        settle();
        s.stopCounting(msSince(start));
        if (edit->toPlainText() == before) {
            s.fail("the character did not reach the editor");
            break;
        }
    }
    s.report();
}

// Down (or PageDown) in an open item editor: the text committed, the editor
// open on the item below (a page below).
void moveDown(benchmark::State &state, int key)
{
    Session s(state);
    if (!s.ready())
        return;
    const int row = s.middleLeaf();
    if (row < 0 || !s.openEditor(row))
        return;
    for (auto _ : state) {
        const LarkGid before = s.editor->editedItem();
        s.timeKey(key);
        if (!s.editor->isEditing() || s.editor->editedItem() == before) {
            s.fail("the key did not move the editor down");
            break;
        }
    }
    s.report();
}
void BM_Down(benchmark::State &state) { moveDown(state, Qt::Key_Down); }
void BM_PageDown(benchmark::State &state) { moveDown(state, Qt::Key_PageDown); }

} // namespace

int main(int argc, char **argv)
{
    return benchsupport::runWidgetBenchmarks(argc, argv, [] {
        // The window's settings live in the test location, never in the user's.
        QStandardPaths::setTestModeEnabled(true);
        QCoreApplication::setApplicationName(QStringLiteral("Larkspan"));
        QCoreApplication::setOrganizationName(QStringLiteral("bench_userwait"));
        settingsFilePath() = MainWindow::settingsIniPath();
        const std::pair<const char *, void (*)(benchmark::State &)> actions[] = {
            {"BM_EnterInsertsItem", BM_EnterInsertsItem},
            {"BM_Tab", BM_Tab},
            {"BM_ShiftTab", BM_ShiftTab},
            {"BM_DeleteAndOk", BM_DeleteAndOk},
            {"BM_UndoDelete", BM_UndoDelete},
            {"BM_Collapse", BM_Collapse},
            {"BM_Expand", BM_Expand},
            {"BM_Drop", BM_Drop},
            {"BM_CheckMark", BM_CheckMark},
            {"BM_DateCommit", BM_DateCommit},
            {"BM_Escape", BM_Escape},
            {"BM_TypeCharacter", BM_TypeCharacter},
            {"BM_Down", BM_Down},
            {"BM_PageDown", BM_PageDown},
        };
        // The sizes take turns within each action, in one process.
        for (const auto &[name, run] : actions)
            for (int items : sizes())
                benchmark::RegisterBenchmark(name, run)
                    ->Arg(items)
                    ->Iterations(items > 100000 ? 15 : 50)
                    ->UseManualTime()
                    ->Unit(benchmark::kMillisecond);
    });
}
