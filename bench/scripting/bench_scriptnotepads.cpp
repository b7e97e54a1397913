// A rule's notepad changes on the 100,000-item document in the running main
// window: create_view followed by the tab rebuild once the rule has ended,
// and a column added to the shown notepad, to the view showing it. Each
// figure runs from the start of the rule to the repainted window. Run by
// hand:
//   build/bench/scripting/bench_scriptnotepads
// Target: create_view and the tab rebuild under 50 ms.

#include "../app/mainwindowbench.h"

#include "app/mainwindow.h"
#include "storage/larkdocument.h"
#include "views/filewindow/larkfilewindow.h"
#include "views/grid/larkgridcore.h"
#include "views/panel/larkviewpanel.h"
#include "views/window/larknotepadbar.h"

#include <QFile>
#include <QTemporaryDir>

namespace {

using benchsupport::Clock;
using benchsupport::msSince;
using benchsupport::reportMedian;

struct OpenDocument
{
    QTemporaryDir dir;
    MainWindow window;
    LarkFileWindow *fileWindow = nullptr;

    OpenDocument()
    {
        window.resize(1200, 800);
        window.show();
        const QString copy = dir.filePath(QStringLiteral("notepads.lkb"));
        if (!QFile::copy(syntheticDocumentPath(), copy)) {
            std::fprintf(stderr, "cannot copy the synthetic document\n");
            std::exit(1);
        }
        window.openFile(copy);
        QCoreApplication::processEvents();
        fileWindow = window.activeFileWindow();
        if (!fileWindow || !fileWindow->document()->scriptEngine.scriptsAllowed()) {
            std::fprintf(stderr, "the document did not open with its scripts allowed\n");
            std::exit(1);
        }
    }

    // Runs the rule, then the event loop until done says the window shows
    // its outcome, and paints the window.
    template<typename Done>
    bool runRule(const QString &script, Done done)
    {
        const RuleResult result = fileWindow->document()->scriptEngine.evaluate(script, 0, 0);
        if (!result.ok)
            return false;
        while (!done())
            QCoreApplication::processEvents();
        window.repaint();
        return true;
    }
};

OpenDocument &document()
{
    static OpenDocument *open = new OpenDocument;
    return *open;
}

void BM_CreateViewAndTabs(benchmark::State &state)
{
    OpenDocument &open = document();
    LarkNotepadBar *bar = open.fileWindow->notepadBar();
    std::vector<double> ms;
    int n = 0;
    for (auto _ : state) {
        const int tabs = bar->count() + 1;
        const auto start = Clock::now();
        if (!open.runRule(QStringLiteral("create_view('Review %1')").arg(++n), [&] { return bar->count() == tabs; })) {
            state.SkipWithError("the rule failed");
            break;
        }
        ms.push_back(msSince(start));
    }
    reportMedian(state, ms);
}
BENCHMARK(BM_CreateViewAndTabs)->Unit(benchmark::kMillisecond)->Iterations(30);

// Added and taken away in turn, so every run changes the shown columns.
void BM_AddColumnToShownNotepad(benchmark::State &state)
{
    OpenDocument &open = document();
    LarkGridCore *view = open.fileWindow->currentViewPanel()->currentView();
    LarkGid folder = 0;
    for (auto it = open.fileWindow->document()->model().folders.cbegin();
         it != open.fileWindow->document()->model().folders.cend(); ++it) {
        if (it.key() > 2 && !open.fileWindow->openNotepads().at(open.fileWindow->currentNotepadIndex()).hasColumn(it.key())) {
            folder = it.key();
            break;
        }
    }
    const auto shows = [&] {
        for (const GridColumn &column : view->columns())
            if (column.folderGid == qint64(folder))
                return true;
        return false;
    };
    std::vector<double> ms;
    bool add = true;
    for (auto _ : state) {
        const QString script = QStringLiteral("%1_folder_%2_notepad(%3, get_current_notepad_id())")
                                   .arg(add ? QLatin1String("add") : QLatin1String("remove"),
                                        add ? QLatin1String("to") : QLatin1String("from"))
                                   .arg(folder);
        const auto start = Clock::now();
        if (!open.runRule(script, [&] { return shows() == add; })) {
            state.SkipWithError("the rule failed");
            break;
        }
        const double took = msSince(start);
        if (add)
            ms.push_back(took);
        add = !add;
    }
    reportMedian(state, ms);
}
BENCHMARK(BM_AddColumnToShownNotepad)->Unit(benchmark::kMillisecond)->Iterations(30);

} // namespace

int main(int argc, char **argv)
{
    return benchsupport::runMainWindowBenchmarks(argc, argv, "LarkspanBenchScriptNotepads");
}
