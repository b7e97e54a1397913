// The page setups: "Manage Page Setups" and "Page Setup" opening (built, shown
// and painted once), one step of a margin drag in the page picture (the mouse
// move, the field written, the picture repainted), and the settings file of
// the 23 built-in entries read and written. Targets: 100 ms, 16 ms, 5 ms.

#include "benchsupport.h"

#include "printing/inches.h"
#include "printing/pagesetup.h"
#include "printing/pagepreviewgeometry.h"
#include "printing/ui/dialogpagesetup.h"
#include "printing/ui/pagepreviewwidget.h"
#include "widgets/dialogmanagelist.h"

#include <QApplication>
#include <QLineEdit>
#include <QMouseEvent>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>

#include <vector>

namespace {

using benchsupport::Clock;
using benchsupport::msSince;
using benchsupport::reportMedian;

void BM_OpenManagePageSetups(benchmark::State &state)
{
    QStringList names;
    for (const PageSetup &s : builtInPageSetups())
        names.append(s.name);
    std::vector<double> ms;
    for (auto _ : state) {
        const auto start = Clock::now();
        DialogManageList::Config config;
        config.title = QStringLiteral("Manage Page Setups");
        config.prompt = QStringLiteral("Page Setups");
        config.canNew = config.canEdit = config.allowDeleteAll = config.editOnDoubleClick = true;
        config.width = 380;
        config.height = 280;
        DialogManageList dialog(config, names);
        dialog.show();
        benchsupport::paintFrame(dialog);
        QCoreApplication::processEvents();
        ms.push_back(msSince(start));
    }
    reportMedian(state, ms);
}
BENCHMARK(BM_OpenManagePageSetups)->Unit(benchmark::kMillisecond)->Iterations(30);

void BM_OpenPageSetupDialog(benchmark::State &state)
{
    const PageSetup labels = builtInPageSetups().at(17);
    std::vector<double> ms;
    for (auto _ : state) {
        const auto start = Clock::now();
        DialogPageSetup dialog(labels, true);
        dialog.show();
        benchsupport::paintFrame(dialog);
        QCoreApplication::processEvents();
        ms.push_back(msSince(start));
    }
    reportMedian(state, ms);
}
BENCHMARK(BM_OpenPageSetupDialog)->Unit(benchmark::kMillisecond)->Iterations(30);

void BM_MarginDragStep(benchmark::State &state)
{
    DialogPageSetup dialog(builtInPageSetups().at(17), true);
    dialog.show();
    if (!QTest::qWaitForWindowExposed(&dialog))
        state.SkipWithError("the dialog was not shown");
    dialog.sectionButton(DialogPageSetup::MarginsSection)->click();
    PagePreviewWidget *preview = dialog.preview();
    const PagePreviewGeometry g = preview->pageGeometry();
    const QPoint grab((g.marginLeftX() + g.marginRightX()) / 2, g.marginTopY());
    QTest::mousePress(preview, Qt::LeftButton, {}, grab);
    std::vector<double> ms;
    int step = 0;
    for (auto _ : state) {
        const QPoint to = grab + QPoint(0, 1 + step++ % 40);
        const auto start = Clock::now();
        QMouseEvent move(QEvent::MouseMove, QPointF(to), preview->mapToGlobal(QPointF(to)), Qt::NoButton,
                         Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(preview, &move);
        preview->repaint();
        ms.push_back(msSince(start));
    }
    QTest::mouseRelease(preview, Qt::LeftButton, {}, grab);
    state.counters["top_margin"] = parseInches(dialog.marginTopEdit()->text());
    reportMedian(state, ms);
}
BENCHMARK(BM_MarginDragStep)->Unit(benchmark::kMillisecond)->Iterations(200);

void BM_LoadPageSetups(benchmark::State &state)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("larkspan_paper.ini"));
    writePageSetups(path, builtInPageSetups());
    std::vector<double> ms;
    for (auto _ : state) {
        const auto start = Clock::now();
        const QList<PageSetup> setups = readPageSetups(path);
        benchmark::DoNotOptimize(setups.size());
        ms.push_back(msSince(start));
    }
    reportMedian(state, ms);
}
BENCHMARK(BM_LoadPageSetups)->Unit(benchmark::kMillisecond)->Iterations(100);

void BM_SavePageSetups(benchmark::State &state)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("larkspan_paper.ini"));
    const QList<PageSetup> setups = builtInPageSetups();
    std::vector<double> ms;
    for (auto _ : state) {
        const auto start = Clock::now();
        benchmark::DoNotOptimize(writePageSetups(path, setups));
        ms.push_back(msSince(start));
    }
    reportMedian(state, ms);
}
BENCHMARK(BM_SavePageSetups)->Unit(benchmark::kMillisecond)->Iterations(100);

} // namespace

int main(int argc, char **argv)
{
    return benchsupport::runWidgetBenchmarks(argc, argv);
}
