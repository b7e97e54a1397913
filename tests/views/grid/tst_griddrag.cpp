// Drags on the grid: the item-move threshold, the payload of a drag to other
// widgets, folder drops on the columns and the body, and column borders and
// titles dragged with the mouse.

#include "outlinefixture.h"
#include "testgrid.h"
#include "views/grid/larkoutlineview.h"

#include <QDrag>
#include <QMimeData>
#include <QRect>
#include <QSet>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

namespace {

struct GridFixture
{
    LarkModel model;
    TestGrid grid;
    QList<LarkGid> items;

    GridFixture()
    {
        model.createFolder(QStringLiteral("Root"), 3);
        for (int i = 0; i < 5; ++i)
            items.append(model.appendTopLevelItem(QStringLiteral("item %1").arg(i), 1));
        grid.rows = QList<LarkRowId>(items.cbegin(), items.cend());
        grid.resize(400, 300);
        grid.setModel(&model);
        grid.refresh();
    }
};

void press(QWidget &w, QPoint p)
{
    QTest::mousePress(&w, Qt::LeftButton, Qt::NoModifier, p);
}

// A move with the left button held, which QTest::mouseMove does not send.
void dragTo(QWidget &w, QPoint p)
{
    QMouseEvent move(QEvent::MouseMove, QPointF(p), w.mapToGlobal(QPointF(p)), Qt::NoButton, Qt::LeftButton,
                     Qt::NoModifier);
    QCoreApplication::sendEvent(&w, &move);
}

// A point of a row's item cell left of its text: a press there picks the
// item instead of starting a text selection.
QPoint awayFromText(const LarkGridCore &grid, int row)
{
    const QRect cell = grid.cellRect(row, 0);
    return QPoint(cell.left() + 1, cell.center().y());
}

void release(QWidget &w, QPoint p)
{
    QTest::mouseRelease(&w, Qt::LeftButton, Qt::NoModifier, p);
}

// Sends a drop of data in the given format at a point; true when it was accepted.
bool drop(QWidget &w, const char *format, const QByteArray &data, QPoint at, QObject *source = nullptr)
{
    QMimeData mime;
    mime.setData(QLatin1String(format), data);
    QDropEvent event(QPointF(at), Qt::CopyAction | Qt::MoveAction, &mime, Qt::LeftButton, Qt::NoModifier);
    Q_UNUSED(source);
    // Straight to the widget's handler: the application routes drops only
    // while a platform drag runs.
    static_cast<QObject &>(w).event(&event);
    return event.isAccepted();
}

// A model whose folders have the gids asked for.
void addFolders(LarkModel &model, const QList<LarkGid> &gids)
{
    for (LarkGid g : gids) {
        LarkFolder f;
        f.gid = g;
        f.name = QStringLiteral("F%1").arg(g);
        model.folders.insert(g, f);
    }
}

QList<qint64> columnGids(const LarkGridCore &grid)
{
    QList<qint64> out;
    for (const GridColumn &c : grid.columns())
        out.append(c.folderGid);
    return out;
}

} // namespace

class TestGridDrag : public QObject
{
    Q_OBJECT

private slots:
    void itemMoveThreshold_data()
    {
        QTest::addColumn<int>("distance");
        QTest::addColumn<bool>("moves");
        QTest::newRow("4 px") << 4 << false;
        QTest::newRow("5 px") << 5 << true;
    }
    void itemMoveThreshold()
    {
        QFETCH(int, distance);
        QFETCH(bool, moves);
        GridFixture f;
        const QPoint start = awayFromText(f.grid, 1);
        press(f.grid, start);
        dragTo(f.grid, start + QPoint(distance - 2, 2));
        QCOMPARE(f.grid.isItemMoveActive(), moves);
        QCOMPARE(f.grid.cursor().shape() == Qt::SizeAllCursor, moves);
        release(f.grid, start + QPoint(distance - 2, 2));
        QVERIFY(!f.grid.isItemMoveActive());
        QCOMPARE(f.grid.pressedItem(), LarkGid(0));
    }

    void itemsPayloadInRowOrder()
    {
        GridFixture f;
        f.grid.selectItems({f.items[3], f.items[1], f.items[2]}, f.items[3]);
        std::unique_ptr<QMimeData> mime(LarkGridCore::makeItemsMimeData(f.grid.selectedOrCurrentItems(), &f.model));
        QCOMPARE(mime->data(QLatin1String(LarkGridCore::ItemsMimeType)),
                 QStringLiteral("%1,%2,%3").arg(f.items[1]).arg(f.items[2]).arg(f.items[3]).toUtf8());
        QCOMPARE(mime->text(), QStringLiteral("item 1"));
    }

    // Leaving the widget starts a real drag; dropped nowhere it leaves the
    // selection and reports the single selected item again.
    void dragOutDroppedNowhere()
    {
        GridFixture f;
        f.grid.show();
        QVERIFY(QTest::qWaitForWindowExposed(&f.grid));
        const QPoint start = awayFromText(f.grid, 2);
        press(f.grid, start);
        QCOMPARE(f.grid.currentItem(), f.items[2]);
        QSignalSpy selected(&f.grid, &LarkGridCore::itemSelected);
        // The drag's own loop ends at the next release, wherever it lands.
        QTimer::singleShot(50, [&] {
            QMouseEvent up(QEvent::MouseButtonRelease, QPointF(-50, -50), f.grid.mapToGlobal(QPointF(-50, -50)),
                           Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
            QCoreApplication::sendEvent(f.grid.windowHandle(), &up);
        });
        QTimer::singleShot(2000, [] {
            if (QDrag *d = QApplication::instance()->findChild<QDrag *>())
                d->cancel();
        });
        dragTo(f.grid, QPoint(-30, start.y()));
        QVERIFY(!f.grid.isItemMoveActive());
        QCOMPARE(f.grid.pressedItem(), LarkGid(0));
        QCOMPARE(f.grid.selectedGids(), QSet<LarkRowId>{f.items[2]});
        QCOMPARE(selected.count(), 1);
        QCOMPARE(selected.first().first().value<LarkGid>(), f.items[2]);
    }

    void parseFolderGids()
    {
        LarkModel model;
        addFolders(model, {12, 40});
        QCOMPARE(LarkGridCore::parseFolderGids(" 12,0,12,abc,40", &model), (QList<LarkGid>{12, 40}));
        QCOMPARE(LarkGridCore::parseFolderGids("40, 99 ,12", &model), (QList<LarkGid>{40, 12}));
        QCOMPARE(LarkGridCore::parseFolderGids("40, 99 ,12", nullptr), (QList<LarkGid>{40, 99, 12}));
        QVERIFY(LarkGridCore::parseFolderGids("", &model).isEmpty());
    }

    void folderDropOnColumns()
    {
        GridFixture f;
        addFolders(f.model, {12, 40});
        QSignalSpy order(&f.grid, &LarkGridCore::columnOrderChanged);
        const QPoint onColumns(390, 100);
        QVERIFY(drop(f.grid, LarkGridCore::FolderMimeType, " 12,0,12,abc,40", onColumns));
        QCOMPARE(columnGids(f.grid), (QList<qint64>{0, 12, 40}));
        QCOMPARE(f.grid.columns().at(1).width, 100);
        QVERIFY(f.grid.expandedColumns().contains(12) && f.grid.expandedColumns().contains(40));
        QCOMPARE(order.last().first().value<QList<LarkGid>>(), (QList<LarkGid>{12, 40}));

        // A folder already shown moves to the drop place instead of showing twice.
        const QPoint beforeTwelve(f.grid.columnX(1) + 2, 100);
        QVERIFY(drop(f.grid, LarkGridCore::FolderMimeType, "40", beforeTwelve));
        QCOMPARE(columnGids(f.grid), (QList<qint64>{0, 40, 12}));
        QVERIFY(!drop(f.grid, LarkGridCore::FolderMimeType, "0,abc,77", onColumns));
        QCOMPARE(columnGids(f.grid), (QList<qint64>{0, 40, 12}));
    }

    // A notepad outline gives folders dropped left of the columns to the row
    // under the pointer; a phone book shows them as columns.
    void folderDropOnBody_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<bool>("belowRows");
        QTest::newRow("notepad, on a row") << int(OutlineNotepad) << false;
        QTest::newRow("notepad, below the rows") << int(OutlineNotepad) << true;
        QTest::newRow("phone book") << int(OutlinePhonebook) << false;
    }
    void folderDropOnBody()
    {
        QFETCH(int, mode);
        QFETCH(bool, belowRows);
        OutlineFixture f(QStringLiteral("A\nB\n"), {"Names"});
        addFolders(f.model, {40});
        f.model.appendTliItem(f.folder["Names"], f.gid["A"]);
        f.model.appendTliItem(f.folder["Names"], f.gid["B"]);
        LarkOutlineView view;
        view.resize(400, 300);
        view.setModel(&f.model);
        view.setOutlineMode(LarkOutlineMode(mode));
        view.setViewFolders({f.folder["Names"]});
        view.refresh();
        QSignalSpy body(&view, &LarkGridCore::folderDroppedOnBody);
        const int row = view.rowOf(f.gid["B"]);
        const QPoint at(20, belowRows ? 280 : view.cellRect(row, 0).center().y());
        QVERIFY(drop(view, LarkGridCore::FolderMimeType, "40", at));
        if (mode == OutlinePhonebook) {
            QCOMPARE(body.count(), 0);
            QVERIFY(columnGids(view).contains(40));
            return;
        }
        QCOMPARE(body.count(), 1);
        QCOMPARE(body.first().at(0).value<QList<LarkGid>>(), QList<LarkGid>{40});
        QCOMPARE(body.first().at(1).toInt(), belowRows ? -1 : row);
        QVERIFY(!columnGids(view).contains(40));
    }

    void columnResize_data()
    {
        QTest::addColumn<int>("left");
        QTest::addColumn<int>("right");
        QTest::addColumn<int>("dx");
        QTest::addColumn<int>("leftAfter");
        QTest::addColumn<int>("rightAfter");
        QTest::newRow("fixed pair keeps its sum") << 100 << 60 << 50 << 140 << 20;
        QTest::newRow("narrower") << 100 << 60 << -30 << 70 << 90;
        QTest::newRow("stretching neighbour") << 100 << 0 << 30 << 130 << 0;
    }
    void columnResize()
    {
        QFETCH(int, left);
        QFETCH(int, right);
        QFETCH(int, dx);
        QFETCH(int, leftAfter);
        QFETCH(int, rightAfter);
        GridFixture f;
        addFolders(f.model, {12, 40});
        f.grid.setExpandedColumns({12, 40});
        f.grid.setColumns({column(0, 150), column(12, left), column(40, right)});
        QSignalSpy widths(&f.grid, &LarkGridCore::columnWidthChanged);
        QSignalSpy order(&f.grid, &LarkGridCore::columnOrderChanged);
        const int border = f.grid.columnX(1) + f.grid.columnWidth(1);
        const int y = f.grid.headerHeight() + 5;
        QCOMPARE(f.grid.columnBorderAt(border), 1);
        press(f.grid, QPoint(border, y));
        QCOMPARE(f.grid.resizingColumn(), 1);
        dragTo(f.grid, QPoint(border + dx, y));
        QCOMPARE(f.grid.resizeGuideX(), border + dx);
        QCOMPARE(f.grid.columns().at(1).width, left); // nothing changes during the drag
        release(f.grid, QPoint(border + dx, y));
        QCOMPARE(f.grid.columns().at(1).width, leftAfter);
        QCOMPARE(f.grid.columns().at(2).width, rightAfter);
        QCOMPARE(f.grid.resizingColumn(), -1);
        QVERIFY(widths.count() >= 1);
        QCOMPARE(order.count(), 1);
    }

    void releaseWithoutMovementFixesStretchingItemColumn()
    {
        GridFixture f;
        addFolders(f.model, {12});
        f.grid.setExpandedColumns({12});
        f.grid.setColumns({column(0, 0), column(12, 80)});
        const int shown = f.grid.columnWidth(0);
        const int border = f.grid.columnX(0) + shown;
        press(f.grid, QPoint(border, f.grid.headerHeight() + 5));
        release(f.grid, QPoint(border, f.grid.headerHeight() + 5));
        QCOMPARE(f.grid.columns().at(0).width, shown);
    }

    void columnMoveByTitle_data()
    {
        QTest::addColumn<int>("from");
        QTest::addColumn<int>("ontoMiddleOf");
        QTest::addColumn<QList<qint64>>("order");
        QTest::newRow("third onto the second's middle") << 2 << 1 << QList<qint64>{0, 40, 12, 50};
        QTest::newRow("onto itself") << 2 << 2 << QList<qint64>{0, 12, 40, 50};
        QTest::newRow("second right after itself") << 1 << 2 << QList<qint64>{0, 12, 40, 50};
    }
    void columnMoveByTitle()
    {
        QFETCH(int, from);
        QFETCH(int, ontoMiddleOf);
        QFETCH(QList<qint64>, order);
        GridFixture f;
        addFolders(f.model, {12, 40, 50});
        f.grid.setExpandedColumns({12, 40, 50});
        f.grid.setColumns({column(0, 100), column(12, 70), column(40, 70), column(50, 70)});
        QSignalSpy moved(&f.grid, &LarkGridCore::columnOrderChanged);
        const int y = f.grid.titleBandHeight() + f.grid.columnTitleRowHeight() / 2;
        const QPoint start(f.grid.columnX(from) + 20, y);
        const QPoint end(f.grid.columnX(ontoMiddleOf) + f.grid.columnWidth(ontoMiddleOf) / 2 - 1, y);
        press(f.grid, start);
        QCOMPARE(f.grid.movingColumn(), from);
        dragTo(f.grid, end);
        release(f.grid, end);
        QCOMPARE(columnGids(f.grid), order);
        QCOMPARE(f.grid.movingColumn(), -1);
        const QList<qint64> unchanged{0, 12, 40, 50};
        QCOMPARE(moved.count(), order == unchanged ? 0 : 1);
    }
};

QTEST_MAIN(TestGridDrag)
#include "tst_griddrag.moc"
