// The options dialog's OK with 5 open documents of 6 panels each, every panel with
// a folder window of 1,000 folders. Each round flips "Folder Type", so every folder
// window rebuilds its rows: the dearest apply there is.

#include "mainwindowbench.h"

#include "app/mainwindow.h"
#include "holidays/holidayengine.h"
#include "model/larkmodel.h"
#include "settings/dialogs/dialogoptions.h"
#include "views/window/larkfoldertree.h"

#include "../../tests/settings/dialogs/fakeoptionshost.h"
#include "../../tests/widgets/widgettesthelpers.h"

#include <QApplication>
#include <QCheckBox>
#include <QElapsedTimer>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

#include <benchmark/benchmark.h>

#include <memory>

namespace {

constexpr int kDocuments = 5;
constexpr int kPanels = 6;
constexpr int kFolders = 1000;

// A root and its folders two levels deep, linked as a sound tree has them.
void buildFolders(LarkModel &model)
{
    LarkGid prev = 0;
    LarkGid lastTop = 0;
    LarkGid lastChild = 0;
    for (int i = 0; i < kFolders; ++i) {
        LarkFolder f;
        f.gid = LarkGid(i + 1);
        f.name = QStringLiteral("Folder %1").arg(i);
        const bool top = i == 0 || i % 10 == 1;
        if (i == 0) {
            f.par = 0;
        } else if (top) {
            f.par = 1;
            if (lastTop)
                model.folders[lastTop].sis = f.gid;
            lastTop = f.gid;
            lastChild = 0;
        } else {
            f.par = lastTop;
            if (lastChild)
                model.folders[lastChild].sis = f.gid;
            lastChild = f.gid;
        }
        f.prv = prev;
        if (prev)
            model.folders[prev].nex = f.gid;
        model.folders.insert(f.gid, f);
        prev = f.gid;
    }
    model.rootFolderGid = 1;
    model.nextGid = kFolders + 1;
}

void BM_OptionsApply(benchmark::State &state)
{
    MainWindow window;
    std::vector<std::unique_ptr<LarkModel>> models;
    for (int d = 0; d < kDocuments; ++d) {
        models.push_back(std::make_unique<LarkModel>());
        buildFolders(*models.back());
        auto *fileWindow = new QWidget;
        auto *layout = new QVBoxLayout(fileWindow);
        for (int p = 0; p < kPanels; ++p) {
            auto *tree = new LarkFolderTree;
            tree->setModel(models.back().get());
            layout->addWidget(tree);
        }
        window.mdiArea()->addSubWindow(fileWindow);
    }

    for (auto _ : state) {
        double seconds = 0;
        QTimer::singleShot(0, &window, [&] {
            auto *dialog = qobject_cast<DialogOptions *>(QApplication::activeModalWidget());
            if (!dialog)
                return;
            byText<QCheckBox>(dialog, QStringLiteral("Folder Type"))->click();
            QElapsedTimer clock;
            clock.start();
            // OK runs the whole apply before it returns.
            byText<QPushButton>(dialog, QStringLiteral("&OK"))->click();
            seconds = clock.nsecsElapsed() / 1e9;
        });
        window.onOptions(3, -1);
        state.SetIterationTime(seconds);
    }
}
BENCHMARK(BM_OptionsApply)->UseManualTime()->Unit(benchmark::kMillisecond);

// One "Compute" of the Calendar page's holiday preview over every built-in table,
// the religious sets all ticked: the dearest preview there is.
void BM_HolidayPreview(benchmark::State &state)
{
    HolidayEngine engine;
    engine.loadBuiltInHolidays();
    FakeHost host;
    host.engine = &engine;
    host.opts.holidayCountry = QStringLiteral("US");
    DialogOptions dialog(host, 7, -1);
    for (QCheckBox *religion : dialog.findChildren<QCheckBox *>())
        religion->setChecked(true);
    QPushButton *compute = byText<QPushButton>(&dialog, QStringLiteral("Compute"));
    for (auto _ : state) {
        QElapsedTimer timer;
        timer.start();
        compute->click();
        state.SetIterationTime(double(timer.nsecsElapsed()) / 1e9);
    }
    if (auto *preview = dialog.findChild<QPlainTextEdit *>(QStringLiteral("holidayPreview")))
        state.counters["lines"] = preview->document()->blockCount();
}
BENCHMARK(BM_HolidayPreview)->UseManualTime()->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    return benchsupport::runMainWindowBenchmarks(argc, argv, nullptr);
}
