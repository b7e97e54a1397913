// Copy and Cut on the 100,000-item synthetic document: the copy of one item and of
// 1,000 items (the items to copy, the item block, the fields document, the text and
// the hand-over to the clipboard), the HTML and RTF of those 1,000 items, and Cut of
// 100 selected items in the running program with its question answered. Run by hand:
//   build/bench/clipboard/bench_clipboard
// LARK_BENCH_DOCUMENT may name an existing synthetic document (see bench/gen).

#include "benchsupport.h"

#include "app/mainwindow.h"
#include "clipboard/clipboardblock.h"
#include "clipboard/clipboardfields.h"
#include "clipboard/clipboardhtml.h"
#include "clipboard/clipboardrtf.h"
#include "clipboard/clipboardtext.h"
#include "commands/commandtable.h"
#include "views/filewindow/larkfilewindow.h"
#include "views/grid/larkoutlineview.h"
#include "views/panel/larkviewpanel.h"
#include "widgets/dialogmessage.h"

#include <QClipboard>
#include <QFile>
#include <QFont>
#include <QMimeData>
#include <QPushButton>
#include <QStandardPaths>
#include <QTemporaryDir>

namespace {

using benchsupport::Clock;
using benchsupport::msSince;
using benchsupport::reportMedian;

// Selected roots spread over the outline: every tenth item in outline order until
// the copy holds count items with their subtrees.
QList<LarkGid> spreadSelection(const LarkModel &model, int count)
{
    const QList<LarkGid> order = model.itemsInOutlineOrder(false);
    QList<LarkGid> selected;
    int taken = 0;
    for (qsizetype i = 0; i < order.size() && taken < count; i += 10) {
        selected.append(order.at(i));
        taken += int(itemWithDescendants(model, order.at(i)).size());
    }
    return selected;
}

// The whole Copy of the selected items, as the command builds it.
void copyToClipboard(LarkDocument &document, const QList<LarkGid> &selected)
{
    const LarkModel &model = document.model();
    const QList<LarkGid> items = itemsToCopy(model, selected, selected.value(0));
    auto *data = new QMimeData;
    data->setText(itemsToIndentedText(model, items));
    QByteArray block;
    if (buildClipboardItemBlock(model, items, true, &block)) {
        data->setData(QString::fromLatin1(kClipboardItemBlockMime), block);
        data->setData(QString::fromLatin1(kClipboardFieldsMime), buildClipboardFieldsDocument(&document, block));
    }
    QGuiApplication::clipboard()->setMimeData(data);
}

void BM_CopyItems(benchmark::State &state)
{
    LarkDocument &document = benchsupport::syntheticDocument();
    const QList<LarkGid> selected =
        state.range(0) == 1 ? QList<LarkGid>{document.model().itemsInOutlineOrder(false).value(500)}
                            : spreadSelection(document.model(), int(state.range(0)));
    std::vector<double> ms;
    for (auto _ : state) {
        const auto start = Clock::now();
        copyToClipboard(document, selected);
        ms.push_back(msSince(start));
    }
    state.counters["items"] = double(itemsToCopy(document.model(), selected, 0).size());
    state.counters["block_kB"] =
        double(QGuiApplication::clipboard()->mimeData()->data(QString::fromLatin1(kClipboardItemBlockMime)).size())
        / 1e3;
    reportMedian(state, ms);
}
BENCHMARK(BM_CopyItems)->ArgName("items")->Arg(1)->Arg(1000)->Unit(benchmark::kMillisecond)->Iterations(20);

void BM_PageOfThousandItems(benchmark::State &state)
{
    const LarkModel &model = benchsupport::syntheticDocument().model();
    const QList<LarkGid> items = itemsToCopy(model, spreadSelection(model, 1000), 0);
    const QFont font(QStringLiteral("Segoe UI"), 9);
    std::vector<double> ms;
    for (auto _ : state) {
        const auto start = Clock::now();
        const QString page = state.range(0) == 0 ? itemsToHtmlDocument(model, items, font) : itemsToRtf(model, items, font);
        benchmark::DoNotOptimize(page.size());
        ms.push_back(msSince(start));
    }
    reportMedian(state, ms);
}
BENCHMARK(BM_PageOfThousandItems)->ArgName("rtf")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(20);

// Cut of 100 selected items in the running program: the question is
// answered with OK as soon as it is up, so the figure is the command's own work;
// Delete Items of the same rows shows what of it the shared deletion costs.
void BM_CutHundredItems(benchmark::State &state)
{
    static QTemporaryDir dir;
    const QString copy = dir.filePath(QStringLiteral("cut.lkb"));
    QFile::remove(copy);
    if (!QFile::copy(syntheticDocumentPath(), copy)) {
        state.SkipWithError("cannot copy the synthetic document");
        return;
    }
    MainWindow window;
    window.resize(1200, 860);
    window.show();
    window.openFile(copy);
    LarkFileWindow *files = window.activeFileWindow();
    LarkViewPanel *panel = files ? files->currentViewPanel() : nullptr;
    LarkOutlineView *view = panel ? panel->mainView() : nullptr;
    if (!view) {
        state.SkipWithError("cannot open the synthetic document");
        return;
    }
    QCoreApplication::processEvents();
    QTimer answer;
    answer.setInterval(0);
    QObject::connect(&answer, &QTimer::timeout, [] {
        if (auto *box = qobject_cast<DialogMessage *>(QApplication::activeModalWidget()))
            for (QPushButton *b : box->findChildren<QPushButton *>())
                if (b->text().remove('&') == QLatin1String("OK"))
                    b->click();
    });
    answer.start();
    // Beside Cut, Edit > Delete Items of the same rows: the deletion both share.
    const CommandId cut = commandIdByName(state.range(0) == 0 ? QStringLiteral("ED_CUT") : QStringLiteral("ED_DELETE"));
    const CommandId undo = commandIdByName(QStringLiteral("ED_UNDO"));
    std::vector<double> ms;
    for (auto _ : state) {
        view->refresh();
        // 100 rows in a stretch from the middle of the outline, with whatever
        // subtrees hang below the last of them.
        const int first = view->rowCount() / 2;
        view->selectOnly(LarkGid(view->rowId(first)), first, 0);
        view->selectRange(first, first + 99, true);
        const auto start = Clock::now();
        window.dispatchCommand(cut);
        ms.push_back(msSince(start));
        state.PauseTiming();
        window.dispatchCommand(undo);
        QCoreApplication::processEvents();
        state.ResumeTiming();
    }
    reportMedian(state, ms);
}
BENCHMARK(BM_CutHundredItems)->ArgName("delete")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(5);

} // namespace

int main(int argc, char **argv)
{
    // The main window keeps its options and recent files; not in the user's own.
    QStandardPaths::setTestModeEnabled(true);
    return benchsupport::runWidgetBenchmarks(argc, argv);
}
