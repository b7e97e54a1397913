// Undo through the real main window on the 100,000-item synthetic document:
// a top-level leaf near the top of the Notebook is deleted with the Delete
// key and the OK of its question (untimed), and the Ctrl+Z that brings it
// back is timed from the key press until the event loop has shown the
// result. The Projects tab was shown once before, so its panel waits out of
// sight with the folder sections that the undo restores. Run by hand:
//   build/bench/window/bench_undo

#include "mainwindowbench.h"
#include "openedmainwindow.h"

#include <QAbstractButton>
#include <QApplication>
#include <QTest>
#include <QTimer>

#include <algorithm>
#include <ctime>

namespace {

using namespace benchsupport;

// The processor time of this thread, in milliseconds: on a busy machine it
// tells the work a step did from the time it waited for a core.
double threadCpuMs()
{
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return double(t.tv_sec) * 1000.0 + double(t.tv_nsec) / 1e6;
}

// A top-level item without children among the first rows of the view.
LarkGid topLevelLeafOnScreen(const LarkOutlineView &view, const LarkModel &model)
{
    for (int r = 1; r < std::min(60, view.rowCount()); ++r) {
        const LarkNode *n = model.item(view.rowId(r));
        const LarkNode *next = n ? model.item(n->nex) : nullptr;
        if (n && n->par == 0 && !n->locked && !n->text.isEmpty() && !(next && next->par == n->gid))
            return n->gid;
    }
    return 0;
}

// Answers the question that the next modal dialog asks with its OK button.
void answerOkOnce(QTimer &watch)
{
    watch.setInterval(1);
    QObject::connect(&watch, &QTimer::timeout, &watch, [&watch] {
        QWidget *modal = QApplication::activeModalWidget();
        if (!modal)
            return;
        for (QAbstractButton *button : modal->findChildren<QAbstractButton *>()) {
            if (button->text().remove(QLatin1Char('&')) == QLatin1String("OK")) {
                watch.stop();
                button->click();
                return;
            }
        }
    });
    watch.start();
}

void BM_CtrlZBringsBackADeletedLeaf(benchmark::State &state)
{
    static OpenedMainWindow opened;
    if (!opened.doc && !opened.open()) {
        state.SkipWithError("the document did not open");
        return;
    }
    LarkOutlineView &view = *opened.view;
    LarkDocument &doc = *opened.doc;
    // The Projects tab, whose sections are the folders' top-level lists, has
    // been looked at once, so its panel is built and waits out of sight.
    LarkFileWindow *file = opened.window->activeFileWindow();
    const int notebook = file->currentNotepadIndex();
    for (int k = 0; k < file->openNotepads().size(); ++k) {
        if (file->notepadName(k) == QLatin1String("Projects"))
            file->setCurrentNotepadIndex(k);
    }
    QCoreApplication::processEvents();
    file->setCurrentNotepadIndex(notebook);
    QCoreApplication::processEvents();
    const LarkGid leaf = topLevelLeafOnScreen(view, doc.model());
    if (leaf == 0) {
        state.SkipWithError("no top-level leaf on screen");
        return;
    }
    // The keys reach the window's shortcuts as a user's would: it is active.
    opened.window->activateWindow();
    if (!QTest::qWaitForWindowActive(opened.window.get())) {
        state.SkipWithError("the window is not active");
        return;
    }
    std::vector<double> ms;
    std::vector<double> cpu;
    for (auto _ : state) {
        view.setFocus();
        view.selectItems({leaf}, leaf);
        QTimer watch;
        answerOkOnce(watch);
        QTest::keyClick(&view, Qt::Key_Delete);
        QCoreApplication::processEvents();
        if (doc.model().item(leaf)) {
            state.SkipWithError("the leaf was not deleted");
            break;
        }
        // The question's window was the active one; the main window takes
        // its place again, with the focus where the question left it.
        opened.window->activateWindow();
        QCoreApplication::processEvents();
        QWidget *focus = QApplication::focusWidget();
        const Clock::time_point start = Clock::now();
        const double cpuStart = threadCpuMs();
        QTest::keyClick(focus ? focus : &view, Qt::Key_Z, Qt::ControlModifier);
        QCoreApplication::processEvents();
        ms.push_back(msSince(start));
        cpu.push_back(threadCpuMs() - cpuStart);
        if (!doc.model().item(leaf) || view.rowOf(leaf) < 0) {
            state.SkipWithError("Ctrl+Z did not bring the leaf back");
            break;
        }
    }
    reportMedian(state, ms);
    std::sort(cpu.begin(), cpu.end());
    if (!cpu.empty())
        state.counters["median_cpu_ms"] = cpu.at(cpu.size() / 2);
}
BENCHMARK(BM_CtrlZBringsBackADeletedLeaf)->Unit(benchmark::kMillisecond)->Iterations(25);

} // namespace

int main(int argc, char **argv)
{
    return benchsupport::runMainWindowBenchmarks(argc, argv, "bench_undo");
}
