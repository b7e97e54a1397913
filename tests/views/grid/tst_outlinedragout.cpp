// A folder section's header dragged off its view becomes a real drag that
// another window can take: only the folder's gid, under both folder types,
// offered for a move and nothing else. The drag runs its own event loop, so
// the pointer is driven from timers while it runs. The offscreen platform
// ends every drag at once, so the drags run in a child of this test on a
// virtual X display, through the X platform's own drag handling.

#include "outlinefixture.h"
#include "support/xvfbchild.h"
#include "views/grid/larkoutlineview.h"

#include <QDrag>
#include <QDropEvent>
#include <QHash>
#include <QMimeData>
#include <QPointer>
#include <QProcess>
#include <QRect>
#include <QSet>
#include <QTest>
#include <QTimer>

#include <functional>

namespace {

const char *const kChildVariable = "LARK_DRAGOUT_CHILD";
const char *const kOutline = R"(A
B
C
)";

// Another program window that takes whatever is dropped on it.
class DropTarget : public QWidget
{
public:
    QStringList formats;
    QHash<QString, QByteArray> data;
    Qt::DropActions offered;
    Qt::DropAction proposed = Qt::IgnoreAction;
    int enters = 0;
    int drops = 0;

    DropTarget() { setAcceptDrops(true); }

protected:
    void dragEnterEvent(QDragEnterEvent *event) override
    {
        ++enters;
        event->acceptProposedAction();
    }
    void dragMoveEvent(QDragMoveEvent *event) override { event->acceptProposedAction(); }
    void dropEvent(QDropEvent *event) override
    {
        ++drops;
        formats = event->mimeData()->formats();
        for (const QString &f : formats)
            data.insert(f, event->mimeData()->data(f));
        offered = event->possibleActions();
        proposed = event->proposedAction();
        event->acceptProposedAction();
    }
};

// The pointer as the platform reports it: through the window, so that the
// program's idea of the held buttons is the drag's too.
void moveTo(QWindow *window, QPoint global)
{
    QTest::mouseMove(window, window->mapFromGlobal(global));
}

void releaseAt(QWindow *window, QPoint global)
{
    QTest::mouseRelease(window, Qt::LeftButton, Qt::NoModifier, window->mapFromGlobal(global));
}

void moveInView(QWidget &view, QPoint p)
{
    moveTo(view.windowHandle(), view.mapToGlobal(p));
}

} // namespace

class TestOutlineDragOut : public QObject
{
    Q_OBJECT

    struct Scene
    {
        OutlineFixture f{QString::fromLatin1(kOutline), {"F1", "F2"}};
        LarkOutlineView view;
        DropTarget target;
        QPoint press;

        Scene()
        {
            f.model.appendTliItem(f.folder["F1"], f.gid["A"]);
            f.model.appendTliItem(f.folder["F1"], f.gid["B"]);
            f.model.appendTliItem(f.folder["F2"], f.gid["C"]);
            view.setModel(&f.model);
            view.setViewFolders({f.folder["F1"], f.folder["F2"]});
            view.setGeometry(20, 20, 400, 300);
            target.setGeometry(600, 20, 200, 200);
            view.show();
            target.show();
            view.refresh();
            for (auto it = view.headerRowFolders().cbegin(); it != view.headerRowFolders().cend(); ++it)
                if (it.value() == f.folder["F2"]) {
                    const QRect r = view.cellRect(it.key(), 0);
                    press = QPoint(r.right() - 10, r.center().y());
                }
        }
        // Grabs the header and moves just inside the view's rectangle, so that
        // the section drag is under way before the pointer leaves.
        void grabHeader()
        {
            QTest::mousePress(view.windowHandle(), Qt::LeftButton, Qt::NoModifier, view.mapTo(view.window(), press));
            moveInView(view, press + QPoint(0, 6));
        }
    };

    // Runs `during` once the drag's own loop is running; a drag that never
    // ends is cancelled, so that a fault fails the test instead of hanging it.
    static void whileDragging(QObject *source, const std::function<void()> &during)
    {
        // The pending timer owns the next try; the function only knows itself
        // weakly, so it goes once the last try has run.
        auto waitForDrag = std::make_shared<std::function<void(int)>>();
        *waitForDrag = [source, during, self = std::weak_ptr(waitForDrag)](int triesLeft) {
            if (source->findChild<QDrag *>())
                during();
            else if (triesLeft > 0)
                QTimer::singleShot(20, source, [next = self.lock(), triesLeft] { (*next)(triesLeft - 1); });
        };
        QTimer::singleShot(20, source, [waitForDrag] { (*waitForDrag)(100); });
        QTimer::singleShot(5000, source, [source] {
            if (QDrag *d = source->findChild<QDrag *>())
                d->cancel();
        });
    }

private slots:
    void headerOffTheViewIsAMoveOfTheFolderGid()
    {
        Scene s;
        QVERIFY(QTest::qWaitForWindowExposed(&s.view));
        QVERIFY(QTest::qWaitForWindowExposed(&s.target));
        QVERIFY(!s.press.isNull());
        s.grabHeader();
        QVERIFY(s.view.headerDragActive());

        // Eight pixels past the edge still counts as the view.
        moveInView(s.view, QPoint(s.view.width() + 7, s.press.y()));
        QVERIFY(s.view.headerDragActive());
        QVERIFY(!s.view.findChild<QDrag *>());

        bool dragSeen = false;
        const QPoint onTarget = s.target.mapToGlobal(s.target.rect().center());
        whileDragging(&s.view, [&] {
            dragSeen = true;
            QWindow *window = s.target.windowHandle();
            moveTo(window, onTarget - QPoint(10, 0));
            moveTo(window, onTarget);
            releaseAt(window, onTarget);
        });
        moveInView(s.view, QPoint(s.view.width() + 8, s.press.y()));

        QVERIFY(dragSeen);
        QCOMPARE(s.target.drops, 1);
        const QByteArray gid = QByteArray::number(s.f.folder["F2"]);
        QCOMPARE(s.target.data.value(QLatin1String(LarkGridCore::FolderMimeType)), gid);
        QCOMPARE(s.target.data.value(QLatin1String(LarkOutlineView::FolderRemoveMimeType)), gid);
        QCOMPARE(s.target.formats.size(), 2);
        QCOMPARE(s.target.offered, Qt::DropActions(Qt::MoveAction));
        QCOMPARE(s.target.proposed, Qt::MoveAction);
        // The view leaves the folder to the receiver: its sections are as they were.
        QVERIFY(!s.view.headerDragActive());
        QCOMPARE(s.view.viewFolders(), (QList<LarkGid>{s.f.folder["F1"], s.f.folder["F2"]}));
        QCOMPARE(s.view.cursor().shape(), Qt::ArrowCursor);
    }

    // Items pressed and dragged out hand their gids, in row order, and the
    // first one's text to the other window; the selection stays.
    void itemsDraggedOutCarryTheirGids()
    {
        Scene s;
        QVERIFY(QTest::qWaitForWindowExposed(&s.view));
        QVERIFY(QTest::qWaitForWindowExposed(&s.target));
        const LarkGid a = s.f.gid["A"];
        const LarkGid b = s.f.gid["B"];
        s.view.selectItems({b, a}, b);
        const int y = s.view.cellRect(s.view.rowOf(b), 0).center().y();
        QPoint grip(-1, y);
        for (int x = 0; x < s.view.width() && grip.x() < 0; ++x)
            if (s.view.hitInfoAt(QPoint(x, y)).beforeText)
                grip.setX(x + 2);
        QVERIFY(grip.x() >= 0);
        QTest::mousePress(s.view.windowHandle(), Qt::LeftButton, Qt::NoModifier, s.view.mapTo(s.view.window(), grip));
        const QPoint onTarget = s.target.mapToGlobal(s.target.rect().center());
        whileDragging(&s.view, [&] {
            moveTo(s.target.windowHandle(), onTarget);
            releaseAt(s.target.windowHandle(), onTarget);
        });
        moveInView(s.view, QPoint(s.view.width() + 30, grip.y()));
        QCOMPARE(s.target.drops, 1);
        QCOMPARE(s.target.data.value(QLatin1String(LarkGridCore::ItemsMimeType)),
                 QByteArray::number(a) + ',' + QByteArray::number(b));
        QCOMPARE(s.target.data.value(QStringLiteral("text/plain")), QByteArray("A"));
        QCOMPARE(s.view.selectedGids(), (QSet<LarkRowId>{a, b}));
    }

    // Let go over no window: the drag ends, nothing changes, and the view
    // answers the mouse again.
    void droppedNowhereChangesNothing()
    {
        Scene s;
        QVERIFY(QTest::qWaitForWindowExposed(&s.view));
        s.grabHeader();
        bool dragSeen = false;
        whileDragging(&s.view, [&] {
            dragSeen = true;
            const QPoint nowhere(1200, 700);
            moveTo(s.view.windowHandle(), nowhere);
            releaseAt(s.view.windowHandle(), nowhere);
        });
        moveInView(s.view, QPoint(s.press.x(), -40));
        QVERIFY(dragSeen);
        QCOMPARE(s.target.drops, 0);
        QVERIFY(!s.view.headerDragActive());
        QCOMPARE(s.view.viewFolders(), (QList<LarkGid>{s.f.folder["F1"], s.f.folder["F2"]}));
        QTest::mouseClick(&s.view, Qt::LeftButton, Qt::NoModifier,
                          s.view.cellRect(s.view.rowOf(s.f.gid["A"]), 0).center());
        QCOMPARE(s.view.currentItem(), s.f.gid["A"]);
    }
};

// Runs the drags above in a child on a virtual X display and reports its verdict.
class TestOutlineDragOutHost : public QObject
{
    Q_OBJECT
private slots:
    void realDragsOnAnXDisplay()
    {
        if (!xvfbAvailable())
            QSKIP("xvfb-run is not installed");
        const XvfbChildRun run = runSelfOnXvfb(kChildVariable, QStringLiteral("1280x800x24"), 120000);
        const QByteArray &out = run.output;
        QVERIFY2(run.finished, ("the dragging child did not finish\n" + out).constData());
        QVERIFY2(run.exitCode == 0, out.constData());
        QVERIFY2(out.contains("Totals: 5 passed, 0 failed"), out.constData());
    }
};

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    if (qEnvironmentVariableIsSet(kChildVariable)) {
        TestOutlineDragOut test;
        return QTest::qExec(&test, argc, argv);
    }
    TestOutlineDragOutHost host;
    return QTest::qExec(&host, argc, argv);
}

#include "tst_outlinedragout.moc"
