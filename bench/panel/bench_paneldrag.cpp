// Dragging and deleting in the Notebook of the 100,000-item synthetic
// document: a repaint while an item drag tracks the pointer, dropping one
// item after a sibling (move, write, refresh, frame), and deleting one leaf
// from the OK of its question to the repainted frame. Run by hand:
//   build/bench/panel/bench_paneldrag
// LARK_BENCH_DOCUMENT may name an existing synthetic document (see bench/gen).

#include "benchsupport.h"
#include "notebooklabels.h"

#include "views/grid/larkoutlineview.h"
#include "views/panel/larkviewpanel.h"

#include <QAbstractButton>
#include <QApplication>
#include <QImage>
#include <QMouseEvent>
#include <QTimer>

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

std::unique_ptr<LarkViewPanel> shownNotebook()
{
    auto panel = std::make_unique<LarkViewPanel>(&document());
    panel->resize(1100, 840);
    benchsupport::applyNotebookLabels(document(), panel->mainView());
    panel->setShowAllWithoutFolder(true);
    panel->setViewFolders({});
    panel->show();
    QCoreApplication::processEvents();
    return panel;
}


void mouse(QWidget &w, QEvent::Type type, QPoint p, Qt::MouseButtons held)
{
    const Qt::MouseButton button = type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
    QMouseEvent e(type, QPointF(p), w.mapToGlobal(QPointF(p)), button, held, Qt::NoModifier);
    QApplication::sendEvent(&w, &e);
}

// The bullet area of a row, where a press arms an item drag.
QPoint grip(const LarkOutlineView &view, int row)
{
    const int y = view.cellRect(row, 0).center().y();
    for (int x = 0; x < view.width(); ++x)
        if (view.hitInfoAt(QPoint(x, y)).beforeText)
            return QPoint(x + 2, y);
    return QPoint(5, y);
}

// Two top-level siblings shown on screen, the second with no sub-items.
bool findSiblings(const LarkOutlineView &view, int *first, int *second)
{
    const LarkModel *model = view.model();
    for (int r = 1; r + 1 < view.rowCount() && r < 30; ++r) {
        const LarkNode *a = model->item(view.rowId(r));
        const LarkNode *b = model->item(view.rowId(r + 1));
        if (a && b && a->par == b->par && a->nex == b->gid) {
            *first = r;
            *second = r + 1;
            return true;
        }
    }
    return false;
}

void BM_DragTrackingRepaint(benchmark::State &state)
{
    auto panel = shownNotebook();
    LarkOutlineView &view = *panel->mainView();
    QImage frame(view.size(), QImage::Format_ARGB32_Premultiplied);
    const QPoint start = grip(view, 5);
    mouse(view, QEvent::MouseButtonPress, start, Qt::LeftButton);
    mouse(view, QEvent::MouseMove, start + QPoint(0, 30), Qt::LeftButton);
    std::vector<double> ms;
    int n = 0;
    for (auto _ : state) {
        const QPoint to = view.cellRect(8 + (n++ % 20), 0).center();
        const auto begin = Clock::now();
        mouse(view, QEvent::MouseMove, to, Qt::LeftButton);
        paintFrame(view, frame);
        ms.push_back(msSince(begin));
    }
    state.counters["tracking"] = view.isItemMoveActive() ? 1 : 0;
    mouse(view, QEvent::MouseButtonRelease, start, Qt::NoButton);
    reportMedian(state, ms);
}
BENCHMARK(BM_DragTrackingRepaint)->Unit(benchmark::kMillisecond)->Iterations(50);

// The second of two siblings dragged before the first, then back: each drop
// is a move, a write of what moved, the refresh and the frame.
void BM_DropAfterSibling(benchmark::State &state)
{
    auto panel = shownNotebook();
    LarkOutlineView &view = *panel->mainView();
    QImage frame(view.size(), QImage::Format_ARGB32_Premultiplied);
    int a = -1;
    int b = -1;
    if (!findSiblings(view, &a, &b)) {
        state.SkipWithError("no two siblings on screen");
        return;
    }
    std::vector<double> ms;
    for (auto _ : state) {
        const QPoint from = grip(view, b);
        const QRect target = view.cellRect(a, 0);
        const QPoint to(view.itemTextLeft(view.rowId(a)), target.top() + 2);
        mouse(view, QEvent::MouseButtonPress, from, Qt::LeftButton);
        mouse(view, QEvent::MouseMove, from + QPoint(0, -20), Qt::LeftButton);
        mouse(view, QEvent::MouseMove, to, Qt::LeftButton);
        // What the press and the tracking asked to repaint (the pressed item
        // selected, its folders marked in the folder window) is shown before
        // the button comes up, as the event loop shows it during a real drag.
        QCoreApplication::processEvents();
        const auto begin = Clock::now();
        mouse(view, QEvent::MouseButtonRelease, to, Qt::NoButton);
        QCoreApplication::processEvents();
        paintFrame(view, frame);
        ms.push_back(msSince(begin));
    }
    reportMedian(state, ms);
}
BENCHMARK(BM_DropAfterSibling)->Unit(benchmark::kMillisecond)->Iterations(20);

// The synthetic document's folder 11 holds text.
constexpr LarkGid kTextFolder = 11;

// A new leaf with text and a value in a folder is deleted through the view's
// Delete key under the Notebook's numbering; the time runs from the OK of the
// question to the repainted frame.
void BM_DeleteLeafAfterOk(benchmark::State &state)
{
    auto panel = shownNotebook();
    LarkOutlineView &view = *panel->mainView();
    LarkDocument &doc = document();
    QImage frame(view.size(), QImage::Format_ARGB32_Premultiplied);
    std::vector<double> ms;
    for (auto _ : state) {
        const LarkGid anchor = view.rowId(6);
        const LarkGid leaf = doc.insertItem(anchor, LarkDocument::InsertPlace::FirstChild, QStringLiteral("leaf"));
        // A value in a folder, as most items hold: the delete takes it and
        // the leaf's place in the folder's list too.
        const bool valued = leaf != 0 && doc.setFolderValueText(leaf, kTextFolder, QStringLiteral("a value"));
        QCoreApplication::processEvents();
        if (!valued || view.rowOf(leaf) < 0 || !doc.model().folderItems(kTextFolder).contains(leaf)) {
            state.SkipWithError("the leaf is not shown, or holds no value in a folder");
            break;
        }
        view.selectItems({leaf}, leaf);
        Clock::time_point ok;
        QTimer watch;
        watch.setInterval(1);
        QObject::connect(&watch, &QTimer::timeout, [&] {
            QWidget *modal = QApplication::activeModalWidget();
            if (!modal)
                return;
            for (QAbstractButton *button : modal->findChildren<QAbstractButton *>())
                if (button->text().remove(QLatin1Char('&')) == QLatin1String("OK")) {
                    watch.stop();
                    ok = Clock::now();
                    button->click();
                    return;
                }
        });
        watch.start();
        view.requestDeleteOfSelection();
        QCoreApplication::processEvents();
        paintFrame(view, frame);
        ms.push_back(msSince(ok));
        if (doc.model().item(leaf)) {
            state.SkipWithError("the leaf was not deleted");
            break;
        }
    }
    reportMedian(state, ms);
}
BENCHMARK(BM_DeleteLeafAfterOk)->Unit(benchmark::kMillisecond)->Iterations(15);

} // namespace

int main(int argc, char **argv)
{
    return benchsupport::runWidgetBenchmarks(argc, argv);
}
