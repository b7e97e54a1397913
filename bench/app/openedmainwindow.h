#pragma once

// The main window of a benchmark with the synthetic document open in it, and
// a command run from its dispatch to the end of the event-loop turn that
// paints the result.

#include "benchsupport.h"

#include "app/mainwindow.h"
#include "commands/commandtable.h"
#include "model/larkmodel.h"
#include "model/larknode.h"
#include "storage/larkdocument.h"
#include "views/filewindow/larkfilewindow.h"
#include "views/grid/larkoutlineview.h"
#include "views/panel/larkviewpanel.h"

#include <QCoreApplication>

#include <functional>
#include <memory>
#include <vector>

namespace benchsupport {

struct OpenedMainWindow
{
    std::unique_ptr<MainWindow> window = std::make_unique<MainWindow>();
    LarkDocument *doc = nullptr;
    LarkOutlineView *view = nullptr;

    bool open()
    {
        window->resize(1200, 800);
        window->show();
        window->openFile(syntheticDocumentPath());
        QCoreApplication::processEvents();
        LarkFileWindow *files = window->activeFileWindow();
        LarkViewPanel *panel = files ? files->currentViewPanel() : nullptr;
        doc = files ? files->document() : nullptr;
        view = panel ? panel->mainView() : nullptr;
        if (!view || view->rowCount() < 1000)
            return false;
        view->setFocus();
        return true;
    }

    void run(const char *command)
    {
        window->dispatchCommand(commandIdByName(QLatin1String(command)));
        view->repaint();
        QCoreApplication::processEvents();
    }

    // A level-2 item near the middle of the rows, with siblings after it.
    LarkGid middleSubItem() const
    {
        for (int r = view->rowCount() / 2; r < view->rowCount(); ++r) {
            const LarkNode *n = doc->model().item(view->rowId(r));
            if (n && n->lvl == 2 && n->sis != 0)
                return n->gid;
        }
        return 0;
    }
};

// Times step after each setup (untimed) and reports the median.
inline void timed(benchmark::State &state, const std::function<void()> &setup, const std::function<void()> &step)
{
    std::vector<double> ms;
    std::vector<double> cpu;
    for (auto _ : state) {
        if (setup)
            setup();
        const double cpuStart = threadCpuMs();
        const Clock::time_point start = Clock::now();
        step();
        const double took = msSince(start);
        cpu.push_back(threadCpuMs() - cpuStart);
        ms.push_back(took);
        state.SetIterationTime(took / 1000.0);
    }
    reportMedian(state, ms);
    reportCpuMedian(state, cpu);
}

} // namespace benchsupport
