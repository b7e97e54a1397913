// What a user waits for in the real main window: generated documents of
// 10,000 and 100,000 items (and 300,000 with LARK_BENCH_300K=1) open side by
// side in one MainWindow on their Notebook (numbering labels, a date, a check
// and a text column), each action taking turns over the sizes. A key or
// mouse event goes to the widget a user's event would reach (the focus
// widget for keys) and the clock runs from the press until the event loop
// has nothing left to do, the repaint it caused included. Every edit really
// writes: the figures count the SQL statements run, and an action that did
// not do what it says ends its benchmark with an error. Beside the plain
// Notebook the places that cost differently have their own actions: a
// top-level item near the top of the numbered outline (every later label
// renumbers), the end of a folder section of the "Projects" notepad, the
// Calendar notepad of the calendar document, the menus' states after a
// selection change, and the first switch and the first edit after a fresh
// open. Run by hand:
//   build/bench/window/bench_userwait
//   LARK_BENCH_300K=1 build/bench/window/bench_userwait --benchmark_filter=Enter

#include "benchsupport.h"

#include "app/mainwindow.h"
#include "model/larkmodel.h"
#include "model/larknode.h"
#include "platform/settingspaths.h"
#include "storage/larkdocument.h"
#include "storage/larkdocumentaccess.h"
#include "views/calendar/larkcalendarview.h"
#include "views/editor/larkcelleditor.h"
#include "views/editor/larktexteditimpl.h"
#include "views/filewindow/larkfilewindow.h"
#include "views/grid/larkoutlineview.h"
#include "views/panel/larkviewpanel.h"

#include <QAbstractButton>
#include <QAbstractEventDispatcher>
#include <QApplication>
#include <QDir>
#include <QFile>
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
// The calendar document also has the Calendar notepad, where its dated
// values are shown.
QString writeDocument(const QString &path, int items, bool calendar = false)
{
    benchsupport::writeSyntheticDocumentOrExit(path, items, calendar);
    sqlite3 *db = nullptr;
    bool ok = sqlite3_open(path.toUtf8().constData(), &db) == SQLITE_OK;
    const QByteArray sql = QStringLiteral("INSERT INTO notepad_columns (pk,notepad_id,folder_gid,width_px,expanded) "
                                          "VALUES (101,1,%1,130,1),(102,1,%2,40,1),(103,1,%3,120,1)")
                               .arg(kDateFolder)
                               .arg(kCheckFolder)
                               .arg(kTextFolder)
                               .toUtf8();
    ok = ok && sqlite3_exec(db, sql.constData(), nullptr, nullptr, nullptr) == SQLITE_OK;
    if (calendar)
        ok = ok && sqlite3_exec(db, "INSERT INTO notepads (id,seq,visible,outline_label_set_id,name) "
                                    "VALUES (2,2,1,1,'Calendar')", nullptr, nullptr, nullptr) == SQLITE_OK;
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

// With LARK_PERF_CONTROL naming the control fifo of a `perf record
// --control fifo:... --delay=-1`, the profile holds the timed actions only.
void perfControl(const char *command)
{
    static FILE *fifo = [] {
        const QByteArray path = qgetenv("LARK_PERF_CONTROL");
        return path.isEmpty() ? nullptr : std::fopen(path.constData(), "w");
    }();
    if (fifo) {
        std::fputs(command, fifo);
        std::fflush(fifo);
    }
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

// A document as the window holds it: its size, and whether it is the
// calendar document.
struct Place
{
    int items = 0;
    bool calendar = false;
    friend auto operator<=>(const Place &, const Place &) = default;
};

struct Window
{
    QTemporaryDir dir;
    std::unique_ptr<MainWindow> main;
    std::map<Place, QMdiSubWindow *> subs;
    int opened = 0;

    Window()
    {
        std::vector<std::pair<Place, QString>> paths;
        for (int items : sizes()) {
            const QString path = writeDocument(dir.filePath(QStringLiteral("notebook-%1.lkb").arg(items)), items);
            // A copy as the generator wrote it, for the fresh opens.
            QFile::copy(path, pristine(items));
            paths.push_back({Place{items, false}, path});
        }
        for (int items : sizes())
            paths.push_back({Place{items, true},
                             writeDocument(dir.filePath(QStringLiteral("calendar-%1.lkb").arg(items)), items, true)});
        main = std::make_unique<MainWindow>();
        main->resize(1280, 800);
        main->show();
        main->activateWindow();
        for (const auto &entry : paths)
            main->openFile(entry.second);
        settle();
        const QList<QMdiSubWindow *> list = main->mdiArea()->subWindowList(QMdiArea::CreationOrder);
        if (list.size() != qsizetype(paths.size())) {
            std::fprintf(stderr, "the documents did not open\n");
            std::exit(1);
        }
        int k = 0;
        for (const auto &entry : paths)
            subs[entry.first] = list.at(k++);
    }

    QString pristine(int items) const { return dir.filePath(QStringLiteral("pristine-%1.lkb").arg(items)); }

    // Shows a notepad of the file window; false when it has none of that name.
    static bool showNotepad(LarkFileWindow *file, QLatin1String name)
    {
        for (int k = 0; k < file->openNotepads().size(); ++k) {
            if (file->notepadName(k) == name) {
                if (file->currentNotepadIndex() != k)
                    file->setCurrentNotepadIndex(k);
                return true;
            }
        }
        return false;
    }

    // Makes the document of that place the active one, on the notepad of
    // that name with the window's state as a user finds it; the file window,
    // or null.
    LarkFileWindow *activate(Place place, QLatin1String notepad)
    {
        QMdiSubWindow *sub = subs.at(place);
        main->mdiArea()->setActiveSubWindow(sub);
        sub->showMaximized();
        settle();
        LarkFileWindow *file = main->activeFileWindow();
        if (!file || !showNotepad(file, notepad))
            return nullptr;
        settle();
        return file;
    }

    // A fresh copy of the generated document opened as a user opens it,
    // settled: its sub-window, or null.
    QString copyFresh(int items)
    {
        const QString path = dir.filePath(QStringLiteral("fresh-%1-%2.lkb").arg(items).arg(++opened));
        return QFile::copy(pristine(items), path) ? path : QString();
    }
    QMdiSubWindow *openFresh(const QString &path)
    {
        if (path.isEmpty())
            return nullptr;
        const qsizetype before = main->mdiArea()->subWindowList().size();
        main->openFile(path);
        settle();
        const QList<QMdiSubWindow *> list = main->mdiArea()->subWindowList(QMdiArea::CreationOrder);
        if (list.size() != before + 1)
            return nullptr;
        list.last()->showMaximized();
        settle();
        return list.last();
    }
    // Closes a document opened fresh and removes its file.
    void closeFresh(QMdiSubWindow *sub, const QString &path)
    {
        sub->close();
        settle();
        QFile::remove(path);
    }
};

// The window lives to the end of the run (its widgets cannot outlast the
// application), so its documents are removed at exit: the generated files of
// one run take hundreds of megabytes.
Window *g_window = nullptr;
void removeWindowDocuments()
{
    if (g_window)
        QDir(g_window->dir.path()).removeRecursively();
}

Window &window()
{
    if (!g_window) {
        g_window = new Window;
        std::atexit(removeWindowDocuments);
    }
    return *g_window;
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

    explicit Session(benchmark::State &s, bool calendar = false, QLatin1String notepad = QLatin1String("Notebook"))
        : state(s)
    {
        file = window().activate(Place{int(s.range(0)), calendar}, notepad);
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

    const LarkNode *node(int row) const { return doc->model().item(view->rowId(row)); }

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
    // A top-level item near the top of the outline with an expanded
    // top-level item before it and one after it: Tab puts it (and what it
    // holds) last below the one before, and every later top-level label
    // counts one less.
    int topItem() const
    {
        for (int r = 1; r < std::min(view->rowCount(), 400); ++r) {
            const LarkNode *n = node(r);
            if (!n || n->lvl != 1 || n->text.isEmpty() || !n->sis || n->collapsed)
                continue;
            const LarkNode *before = doc->model().item(doc->model().previousSibling(n->gid));
            if (before && !before->collapsed && view->rowOf(before->gid) >= 0 && r > 4)
                return r;
        }
        return -1;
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
        sqlite3_trace_v2(LarkDocumentAccess::db(*doc).connection(), SQLITE_TRACE_STMT, countStatement, &statements);
        cpuStart = threadCpuMs();
        perfControl("enable\n");
    }
    void stopCounting(double took, double cpuEnd = -1)
    {
        perfControl("disable\n");
        cpuMs.push_back((cpuEnd >= 0 ? cpuEnd : threadCpuMs()) - cpuStart);
        sqlite3_trace_v2(LarkDocumentAccess::db(*doc).connection(), 0, nullptr, nullptr);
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
            sqlite3_trace_v2(LarkDocumentAccess::db(*doc).connection(), 0, nullptr, nullptr);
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

// Enter in the editor of the item at row, typed after: each Enter must write
// a new item after the one typed in and leave the editor on it. The first
// Enter, untimed, makes the item the loop types into.
void timeEnterAfter(benchmark::State &state, Session &s, int row, const char *failure)
{
    if (!s.openEditor(row))
        return;
    Session::key(Qt::Key_Return);
    Session::key(Qt::Key_X);
    for (auto _ : state) {
        const LarkGid typed = s.editor->editedItem();
        const qsizetype before = s.doc->model().items.size();
        s.timeKey(Qt::Key_Return);
        const LarkNode *made = s.doc->model().item(s.editor->editedItem());
        if (s.doc->model().items.size() <= before || s.statements == 0 || !s.editor->isEditing() || !made
            || made->prv != typed) {
            s.fail(failure);
            break;
        }
        Session::key(Qt::Key_X);
    }
    s.report();
}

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
    if (row > 0)
        timeEnterAfter(state, s, row, "Enter wrote no new item after the last one, or the editor is not on it");
}

// Tab (or Shift+Tab) in the editor of a leaf below its sibling: one level in
// (out), written, the rows and labels refreshed, the editor open again. The
// other key puts the item back, untimed.
void indentOrOutdent(benchmark::State &state, bool timeIndent, bool top = false)
{
    Session s(state);
    if (!s.ready())
        return;
    const int row = top ? s.topItem() : s.middleLeaf();
    const LarkGid gid = row >= 0 ? s.view->rowId(row) : 0;
    if (!gid || !s.openEditor(row))
        return;
    const int level = s.doc->model().item(gid)->lvl;
    for (auto _ : state) {
        s.press(timeIndent, Qt::Key_Tab);
        const bool in = s.doc->model().item(gid)->lvl == level + 1;
        s.press(!timeIndent, Qt::Key_Backtab, Qt::ShiftModifier);
        if (!in || s.doc->model().item(gid)->lvl != level || !s.editor->isEditing()) {
            s.fail("Tab and Shift+Tab did not move the item in and out");
            break;
        }
    }
    s.report();
}
void BM_Tab(benchmark::State &state) { indentOrOutdent(state, true); }
void BM_ShiftTab(benchmark::State &state) { indentOrOutdent(state, false); }
void BM_TopTab(benchmark::State &state) { indentOrOutdent(state, true, true); }
void BM_TopShiftTab(benchmark::State &state) { indentOrOutdent(state, false, true); }

// Delete on a selected leaf and OK to the question, timed from the OK; or
// the Ctrl+Z that brings it back. The other half runs untimed.
void deleteOrUndo(benchmark::State &state, bool timeDelete, bool top = false)
{
    Session s(state);
    if (!s.ready())
        return;
    const int row = top ? s.topItem() : s.middleLeaf();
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
        if (!asked || s.doc->model().item(gid)) {
            s.fail("Delete and OK did not delete the leaf");
            break;
        }
        s.press(!timeDelete, Qt::Key_Z, Qt::ControlModifier);
        if (!s.doc->model().item(gid) || s.view->rowOf(gid) < 0) {
            s.fail("Ctrl+Z did not bring the leaf back");
            break;
        }
    }
    s.report();
}
void BM_DeleteAndOk(benchmark::State &state) { deleteOrUndo(state, true); }
void BM_UndoDelete(benchmark::State &state) { deleteOrUndo(state, false); }
void BM_TopDeleteAndOk(benchmark::State &state) { deleteOrUndo(state, true, true); }
void BM_TopUndoDelete(benchmark::State &state) { deleteOrUndo(state, false, true); }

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
            if (s.doc->model().item(gid)->collapsed != collapse) {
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
        if (s.doc->model().item(lower)->sis != upper) {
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
        const QVariant before = s.doc->model().folderValue(gid, LarkGid(kCheckFolder));
        const QPoint at = s.view->cellRect(s.view->rowOf(gid), column).center();
        s.timeGesture([&] { QTest::mouseClick(s.view, Qt::LeftButton, {}, at); });
        if (s.doc->model().folderValue(gid, LarkGid(kCheckFolder)) == before || s.statements == 0) {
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
        const QVariant before = s.doc->model().folderValue(gid, LarkGid(kDateFolder));
        // The cell's text selected, as a double click selects it, and typed over.
        if (auto *line = qobject_cast<QLineEdit *>(Session::focus()))
            line->selectAll();
        QTest::keyClicks(Session::focus(), k++ % 2 ? QStringLiteral("3/4/2025") : QStringLiteral("3/5/2025"));
        settle();
        s.timeKey(Qt::Key_Return);
        if (s.doc->model().folderValue(gid, LarkGid(kDateFolder)) == before || s.statements == 0) {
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

// The menus' enabled states after the selection moves to the next item in
// the middle of the Notebook: the selection's change and the refresh the
// window runs after it, timed without the repaint that follows.
void BM_MenuStates(benchmark::State &state)
{
    Session s(state);
    if (!s.ready())
        return;
    int row = s.middleLeaf();
    if (row < 0)
        return void(s.fail("the Notebook has no leaf in the middle"));
    if (s.editor->isEditing())
        Session::key(Qt::Key_Escape);
    for (auto _ : state) {
        row = row + 1 < s.view->rowCount() - 1 ? row + 1 : s.view->rowCount() / 2;
        const Clock::time_point t = Clock::now();
        const double c = threadCpuMs();
        perfControl("enable\n");
        s.view->selectItems({s.view->rowId(row)}, s.view->rowId(row));
        window().main->refreshMenuStates();
        perfControl("disable\n");
        s.ms.push_back(msSince(t));
        s.cpuMs.push_back(threadCpuMs() - c);
        state.SetIterationTime(s.ms.back() / 1000.0);
        settle();
    }
    s.report();
}

// Enter at the end of the first folder section of the "Projects" notepad,
// where the sections' own lists end: the new item goes into that section
// and the rows of the sections after it move down.
void BM_SectionEnter(benchmark::State &state)
{
    Session s(state, false, QLatin1String("Projects"));
    if (!s.ready())
        return;
    int header = -1;
    bool items = false;
    for (int r = 0; r < s.view->rowCount() && header < 0; ++r) {
        if (s.node(r))
            items = true;
        else if (items)
            header = r;
    }
    int row = header - 1;
    while (row > 0 && (!s.node(row) || s.node(row)->text.isEmpty()))
        --row;
    if (header < 0 || row <= 0)
        return void(s.fail("the notepad shows no second folder section"));
    timeEnterAfter(state, s, row, "Enter wrote no new item at the end of the section, or the editor is not on it");
}

// PageDown in the view with no editor open: the current item a page below,
// the rows scrolled. Every twentieth page starts again in the middle.
void BM_ViewPageDown(benchmark::State &state)
{
    Session s(state);
    if (!s.ready())
        return;
    const int row = s.middleLeaf();
    if (row < 0)
        return void(s.fail("no leaf"));
    int k = 0;
    for (auto _ : state) {
        if (k++ % 20 == 0)
            s.showRow(row);
        // A new current item opens its editor; Escape leaves the focus on
        // the view, where PageDown pages the view.
        if (s.editor->isEditing())
            Session::key(Qt::Key_Escape);
        if (Session::focus() != s.view)
            return void(s.fail("the view does not have the focus"));
        const LarkGid before = s.view->currentItem();
        s.timeKey(Qt::Key_PageDown);
        if (s.view->currentItem() == before) {
            s.fail("PageDown did not move the current item");
            break;
        }
    }
    s.report();
}

// A step of the calendar on the Calendar notepad of the calendar document,
// as its key gives it (F10 / F9 a day, F8 / F7 a month, F6 / F5 a year):
// the date moved and the month, its days and its entries painted. The key
// back runs untimed.
void calendarStep(benchmark::State &state, int timedKey, int backKey)
{
    Session s(state, true, QLatin1String("Calendar"));
    LarkCalendarView *calendar = s.panel && s.panel->panelMode() == PanelCalendar ? s.panel->calendarView() : nullptr;
    if (!calendar)
        return void(s.fail("the Calendar notepad shows no calendar"));
    calendar->setCurrentDate(QDate(2025, 6, 12));
    calendar->setFocus();
    settle();
    for (auto _ : state) {
        const QDate from = calendar->currentDate();
        s.timeKey(timedKey);
        const QDate to = calendar->currentDate();
        Session::key(backKey);
        if (to == from || calendar->currentDate() != from) {
            s.fail("the key did not step the calendar");
            break;
        }
    }
    s.report();
}
void BM_CalendarNextMonth(benchmark::State &state) { calendarStep(state, Qt::Key_F8, Qt::Key_F7); }
void BM_CalendarPrevMonth(benchmark::State &state) { calendarStep(state, Qt::Key_F7, Qt::Key_F8); }
void BM_CalendarDayStep(benchmark::State &state) { calendarStep(state, Qt::Key_F10, Qt::Key_F9); }
void BM_CalendarYearStep(benchmark::State &state) { calendarStep(state, Qt::Key_F6, Qt::Key_F5); }

// What a fresh open asks of the window, each time on a fresh copy of the
// generated document: the open itself (read and the first panel shown), the
// first switch to another notepad tab, or the first structural edit (Tab on
// a top-level item near the top). `what` says which is timed.
enum class FirstAfterOpen { Open, TabSwitch, Edit };
void firstAfterOpen(benchmark::State &state, FirstAfterOpen what)
{
    const int items = int(state.range(0));
    std::vector<double> ms;
    std::vector<double> cpu;
    for (auto _ : state) {
        const QString path = window().copyFresh(items);
        const Clock::time_point start = Clock::now();
        const double cpuStart = threadCpuMs();
        QMdiSubWindow *sub = window().openFresh(path);
        if (what == FirstAfterOpen::Open) {
            ms.push_back(msSince(start));
            cpu.push_back(threadCpuMs() - cpuStart);
        }
        LarkFileWindow *file = sub ? qobject_cast<LarkFileWindow *>(sub->widget()) : nullptr;
        if (!file)
            file = Session::main()->activeFileWindow();
        if (!sub || !file || file->notepadName(file->currentNotepadIndex()) != QLatin1String("Notebook")) {
            state.SkipWithError("the fresh copy did not open on its Notebook");
            break;
        }
        bool done = true;
        if (what == FirstAfterOpen::TabSwitch) {
            int projects = -1;
            for (int k = 0; k < file->openNotepads().size(); ++k)
                if (file->notepadName(k) == QLatin1String("Projects"))
                    projects = k;
            perfControl("enable\n");
            const Clock::time_point t = Clock::now();
            const double c = threadCpuMs();
            if (projects >= 0)
                file->setCurrentNotepadIndex(projects);
            settle();
            ms.push_back(msSince(t));
            cpu.push_back(threadCpuMs() - c);
            perfControl("disable\n");
            done = projects >= 0 && file->currentNotepadIndex() == projects;
        } else if (what == FirstAfterOpen::Edit) {
            LarkViewPanel *panel = file->currentViewPanel();
            LarkOutlineView *view = panel ? panel->mainView() : nullptr;
            LarkCellEditor *editor = panel ? panel->cellEditor() : nullptr;
            const LarkModel &model = file->document()->model();
            int row = -1;
            for (int r = 5; view && r < std::min(view->rowCount(), 400) && row < 0; ++r) {
                const LarkNode *n = model.item(view->rowId(r));
                const LarkNode *before = n ? model.item(model.previousSibling(n->gid)) : nullptr;
                if (n && n->lvl == 1 && !n->text.isEmpty() && n->sis && !n->collapsed && before && !before->collapsed)
                    row = r;
            }
            const LarkGid gid = row >= 0 ? view->rowId(row) : 0;
            if (gid) {
                view->setCurrentItem(gid);
                view->setFocus();
                settle();
                QTest::mouseClick(view, Qt::LeftButton, {}, view->cellTextRect(view->rowOf(gid), 0).center());
                settle();
            }
            if (!gid || !editor || !editor->isEditing()) {
                done = false;
            } else {
                const int level = model.item(gid)->lvl;
                perfControl("enable\n");
                const Clock::time_point t = Clock::now();
                const double c = threadCpuMs();
                Session::key(Qt::Key_Tab);
                ms.push_back(msSince(t));
                cpu.push_back(threadCpuMs() - c);
                perfControl("disable\n");
                done = model.item(gid) && model.item(gid)->lvl == level + 1;
                Session::key(Qt::Key_Escape);
            }
        }
        window().closeFresh(sub, path);
        if (!done) {
            state.SkipWithError("the first switch or edit did not happen");
            break;
        }
        state.SetIterationTime(ms.back() / 1000.0);
    }
    benchsupport::reportMedian(state, ms);
    if (!cpu.empty()) {
        std::sort(cpu.begin(), cpu.end());
        state.counters["cpu_median_ms"] = cpu.at(cpu.size() / 2);
    }
}
void BM_OpenFirstPanel(benchmark::State &state) { firstAfterOpen(state, FirstAfterOpen::Open); }
void BM_FirstTabSwitch(benchmark::State &state) { firstAfterOpen(state, FirstAfterOpen::TabSwitch); }
void BM_FirstEditAfterOpen(benchmark::State &state) { firstAfterOpen(state, FirstAfterOpen::Edit); }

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
            {"BM_TopTab", BM_TopTab},
            {"BM_TopShiftTab", BM_TopShiftTab},
            {"BM_TopDeleteAndOk", BM_TopDeleteAndOk},
            {"BM_TopUndoDelete", BM_TopUndoDelete},
            {"BM_SectionEnter", BM_SectionEnter},
            {"BM_ViewPageDown", BM_ViewPageDown},
            {"BM_CalendarNextMonth", BM_CalendarNextMonth},
            {"BM_CalendarPrevMonth", BM_CalendarPrevMonth},
            {"BM_CalendarDayStep", BM_CalendarDayStep},
            {"BM_CalendarYearStep", BM_CalendarYearStep},
            {"BM_MenuStates", BM_MenuStates},
        };
        // The sizes take turns within each action, in one process.
        // LARK_BENCH_ITERATIONS sets another count, for a profile of the
        // actions rather than of the setup.
        const int iterations = qEnvironmentVariableIntValue("LARK_BENCH_ITERATIONS");
        for (const auto &[name, run] : actions)
            for (int items : sizes())
                benchmark::RegisterBenchmark(name, run)
                    ->Arg(items)
                    ->Iterations(iterations > 0 ? iterations : items > 100000 ? 15 : 50)
                    ->UseManualTime()
                    ->Unit(benchmark::kMillisecond);
        // A fresh open each time: few of them.
        const std::pair<const char *, void (*)(benchmark::State &)> opens[] = {
            {"BM_OpenFirstPanel", BM_OpenFirstPanel},
            {"BM_FirstTabSwitch", BM_FirstTabSwitch},
            {"BM_FirstEditAfterOpen", BM_FirstEditAfterOpen},
        };
        for (const auto &[name, run] : opens)
            for (int items : sizes())
                benchmark::RegisterBenchmark(name, run)
                    ->Arg(items)
                    ->Iterations(items > 100000 ? 3 : 5)
                    ->UseManualTime()
                    ->Unit(benchmark::kMillisecond);
    });
}
