// Tools > Launch with a long tool list: rebuilding the submenu, opening Manage
// Launch Menu and the tool editor, reading the legacy tools, deciding a
// double-click on the 100,000-item document and Launch Current Item. Run by hand:
//   build/bench/app/bench_launch
// Targets: the menu with 200 tools under 16 ms; the manage dialog with 200 tools
// and the tool editor under 100 ms each; 500 legacy tools read and parsed under
// 50 ms; a double-click that no tool of 50 takes decided under 1 ms; Launch
// Current Item from the command to the desktop call under 16 ms.

#include "mainwindowbench.h"

#include "app/mainwindow.h"
#include "commands/commandtable.h"
#include "items/dialogs/dialoglaunchtool.h"
#include "items/launch/launchtools.h"
#include "model/larkmodel.h"
#include "model/larknode.h"
#include "platform/launcher.h"
#include "platform/legacylaunchtools.h"
#include "settings/options.h"
#include "storage/larkdocument.h"
#include "views/filewindow/larkfilewindow.h"
#include "views/grid/larkgridcore.h"
#include "views/panel/larkviewpanel.h"

#include <QApplication>
#include <QFile>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

namespace {

using benchsupport::Clock;
using benchsupport::msSince;
using benchsupport::reportMedian;

MainWindow &windowWithTools(int count)
{
    static MainWindow *window = [] {
        auto *w = new MainWindow;
        w->show();
        return w;
    }();
    QList<LaunchEntry> &tools = window->options().launchEntries;
    tools.clear();
    for (int i = 0; i < count; ++i) {
        LaunchEntry tool;
        tool.name = QStringLiteral("Tool %1 & co").arg(i);
        tool.command = QStringLiteral("/usr/bin/tool%1 <launch-string>").arg(i);
        tool.folderName = QStringLiteral("Folder %1").arg(i % 80);
        tools.append(tool);
    }
    return *window;
}

void BM_RebuildLaunchMenu(benchmark::State &state)
{
    MainWindow &window = windowWithTools(200);
    std::vector<double> ms;
    for (auto _ : state) {
        const auto start = Clock::now();
        window.rebuildLaunchMenu();
        ms.push_back(msSince(start));
    }
    reportMedian(state, ms);
}
BENCHMARK(BM_RebuildLaunchMenu)->Unit(benchmark::kMillisecond)->Iterations(50)->UseRealTime();

// From the command to the dialog on the screen; the dialog is then cancelled.
void BM_OpenManageLaunchMenu(benchmark::State &state)
{
    MainWindow &window = windowWithTools(200);
    std::vector<double> ms;
    for (auto _ : state) {
        const double shown = benchsupport::msUntilDialogShown(
            [&window] { window.dispatchCommand(commandIdByName(QStringLiteral("TL_LAUNCH_MGRMENU"))); });
        if (shown < 0)
            state.SkipWithError("the dialog was never shown");
        ms.push_back(shown);
    }
    reportMedian(state, ms);
}
BENCHMARK(BM_OpenManageLaunchMenu)->Unit(benchmark::kMillisecond)->Iterations(20)->UseRealTime();

void BM_OpenDefineLaunchableTool(benchmark::State &state)
{
    MainWindow &window = windowWithTools(200);
    const LaunchEntry tool = window.options().launchEntries.at(7);
    std::vector<double> ms;
    for (auto _ : state) {
        const auto start = Clock::now();
        DialogLaunchTool dialog(tool, &window);
        dialog.show();
        if (!QTest::qWaitForWindowExposed(&dialog))
            state.SkipWithError("the dialog was never shown");
        ms.push_back(msSince(start));
    }
    reportMedian(state, ms);
}
BENCHMARK(BM_OpenDefineLaunchableTool)->Unit(benchmark::kMillisecond)->Iterations(20)->UseRealTime();

// 250 tools in each of the two legacy places, read and made into tools.
void BM_ReadLegacyLaunchTools(benchmark::State &state)
{
    QStringList files;
    for (const char *application : {"EccoPro", "Ecco"}) {
        QSettings legacy(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("NetManage"),
                         QLatin1String(application));
        legacy.clear();
        for (int i = 0; i < 250; ++i)
            legacy.setValue(QStringLiteral("Tools/Tool %1").arg(i),
                            QStringLiteral("a,b,c,d,e,\"/usr/bin/tool %1, x\",g,Phone,tel:,,%1").arg(i));
        legacy.sync();
        files.append(legacy.fileName());
    }
    std::vector<double> ms;
    for (auto _ : state) {
        const auto start = Clock::now();
        const LegacyLaunchTools found = readLegacyLaunchTools();
        QList<LaunchEntry> tools;
        for (const LegacyLaunchTool &tool : found.tools)
            tools.append(legacyLaunchEntry(tool.name, tool.data));
        ms.push_back(msSince(start));
        if (tools.size() != 500)
            state.SkipWithError("the legacy tools were not all read");
    }
    for (const QString &file : files)
        QFile::remove(file);
    reportMedian(state, ms);
}
BENCHMARK(BM_ReadLegacyLaunchTools)->Unit(benchmark::kMillisecond)->Iterations(20)->UseRealTime();

// 50 tools, each based on a folder of the document in which the item has no
// value: every tool looks its folder up among the 80 and gives up.
void BM_DoubleClickNoToolTakes(benchmark::State &state)
{
    LarkDocument &document = benchsupport::syntheticDocument();
    const LarkModel &model = document.model();
    const LarkGid item = model.itemsInOutlineOrder(false).value(5000);
    MainWindow &window = windowWithTools(0);
    QList<LaunchEntry> &tools = window.options().launchEntries;
    for (auto it = model.folders.cbegin(); it != model.folders.cend() && tools.size() < 50; ++it) {
        if (!model.folderValue(item, it.key()).isNull() || it->name.trimmed().isEmpty())
            continue;
        LaunchEntry tool;
        tool.name = it->name;
        tool.command = QStringLiteral("prog <launch-string>");
        tool.folderName = it->name;
        tool.availableAlways = false;
        tools.append(tool);
    }
    std::vector<double> ms;
    for (auto _ : state) {
        const auto start = Clock::now();
        const bool taken = window.launchOnDoubleClick(&document, item);
        ms.push_back(msSince(start));
        if (taken)
            state.SkipWithError("a tool took the item");
    }
    state.counters["tools"] = double(tools.size());
    reportMedian(state, ms);
}
BENCHMARK(BM_DoubleClickNoToolTakes)->Unit(benchmark::kMicrosecond)->Iterations(200)->UseRealTime();

// The current item of a copy of the document names a folder; the desktop call is
// the recording hook.
void BM_LaunchCurrentItem(benchmark::State &state)
{
    QTemporaryDir dir;
    const QString copy = dir.filePath(QStringLiteral("launch.lkb"));
    if (!QFile::copy(syntheticDocumentPath(), copy)) {
        state.SkipWithError("cannot copy the synthetic document");
        return;
    }
    MainWindow &window = windowWithTools(0);
    window.openFile(copy);
    QCoreApplication::processEvents();
    LarkFileWindow *file = window.activeFileWindow();
    LarkViewPanel *panel = file ? file->currentViewPanel() : nullptr;
    LarkGridCore *view = panel ? panel->currentView() : nullptr;
    if (!view || view->rowCount() < 2) {
        state.SkipWithError("the document did not open");
        return;
    }
    LarkGid item = 0;
    for (int row = 0; row < view->rowCount() && item == 0; ++row)
        if (file->document()->model().item(view->rowId(row)))
            item = view->rowId(row);
    if (item == 0 || !file->document()->setItemText(item, dir.path())) {
        state.SkipWithError("no item to launch");
        return;
    }
    view->setCurrentItem(item);
    int launched = 0;
    setLaunchHook([&launched](const LaunchPlan &) {
        ++launched;
        return true;
    });
    std::vector<double> ms;
    for (auto _ : state) {
        const auto start = Clock::now();
        window.dispatchCommand(commandIdByName(QStringLiteral("TL_LAUNCH_CUR")));
        ms.push_back(msSince(start));
    }
    setLaunchHook({});
    if (launched != int(ms.size()))
        state.SkipWithError("not every run reached the desktop call");
    reportMedian(state, ms);
}
BENCHMARK(BM_LaunchCurrentItem)->Unit(benchmark::kMillisecond)->Iterations(50)->UseRealTime();

} // namespace

int main(int argc, char **argv)
{
    return benchsupport::runMainWindowBenchmarks(argc, argv, "bench_launch");
}
