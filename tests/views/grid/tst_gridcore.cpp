/*
 * Exercises the behaviour of the grid core that does not depend on a particular view: current item
 * and selection, batched refreshes, column changes, tooltips and the pictures it loads. Each test
 * builds its own model and grid, changes the test's row list or the columns, and reads the result
 * back through the grid's getters, signal spies or the count of row builds. A change to the row
 * list reaches the grid only when the rows are built again, which is why the tests call refresh()
 * after editing it.
 */
#include "testgrid.h"

#include <QApplication>
#include <QHelpEvent>
#include <QSignalSpy>
#include <QToolTip>
#include <QTest>

namespace {

// A model with n unlinked items "item 0" ... and a grid showing them all.
struct GridCoreFixture
{
    // Declared before the grid so that it is destroyed after it; the grid is given a pointer to
    // this model.
    LarkModel model;
    TestGrid grid;
    QList<LarkGid> gids;

    explicit GridCoreFixture(int n)
    {
        for (int i = 0; i < n; ++i)
            gids.append(model.newItem(QStringLiteral("item %1").arg(i), 1));
        // The two list types are distinct, so the gids are copied over one by one through
        // iterators. The list is filled before setModel so that the rows are there from the start.
        grid.rows = QList<LarkRowId>(gids.cbegin(), gids.cend());
        grid.resize(400, 300);
        grid.setModel(&model);
    }
};

} // namespace

class TestGridCore : public QObject
{
    Q_OBJECT

private slots:
    void refreshAfterCurrentDeleted();
    void refreshPrunesSelection_data();
    void refreshPrunesSelection();
    void updateBatches();
    void setColumnsChanges();
    void hideAndShowFolderColumns();
    void currentInsideSelection();
    void titleToolTips_data();
    void titleToolTips();
    void itemToolTipCacheDroppedOnRefresh();
    void pictures();
};

void TestGridCore::refreshAfterCurrentDeleted()
{
    GridCoreFixture f(4);
    f.grid.setCurrentItem(f.gids.at(2));
    // Column 1 is chosen so that the return to column 0 after the refresh can be seen.
    f.grid.setCurrentCell(f.gids.at(2), 2, 1);
    // The item goes from both the model and the row list, as a view would no longer show a deleted
    // item. After refresh() nothing is current: gid 0, column 0, row -1.
    f.model.removeItem(f.gids.at(2));
    f.grid.rows.removeAt(2);
    f.grid.refresh();
    QCOMPARE(f.grid.currentItem(), LarkGid(0));
    QCOMPARE(f.grid.currentColumn(), 0);
    QCOMPARE(f.grid.currentRow(), -1);
    QVERIFY(f.grid.selectedGids().isEmpty());
    QCOMPARE(f.grid.rowOf(f.gids.at(3)), 2); // the index follows the new rows
}

// All numbers are positions in the fixture's list of gids, and a current of -1 means that no item
// is made current. Hidden items leave the selection, and the current item takes their place only
// when none of the selected ones is left.
void TestGridCore::refreshPrunesSelection_data()
{
    QTest::addColumn<QList<int>>("selected");
    QTest::addColumn<int>("current");
    QTest::addColumn<QList<int>>("shown");
    QTest::addColumn<QList<int>>("kept");

    QTest::newRow("filtered-out items leave the selection")
        << QList<int>{0, 1, 3} << 1 << QList<int>{1, 2, 3} << QList<int>{1, 3};
    QTest::newRow("none left: the current item alone")
        << QList<int>{0, 3} << 1 << QList<int>{1, 2} << QList<int>{1};
    // With neither a selected nor a current item left, the selection stays empty and does not jump
    // to a shown row.
    QTest::newRow("none left and no current item") << QList<int>{0} << -1 << QList<int>{1, 2} << QList<int>{};
}

void TestGridCore::refreshPrunesSelection()
{
    QFETCH(QList<int>, selected);
    QFETCH(int, current);
    QFETCH(QList<int>, shown);
    QFETCH(QList<int>, kept);

    GridCoreFixture f(4);
    f.grid.selectRange(0, 3, false);
    QCOMPARE(f.grid.selectedGids().size(), 4);
    // Gid 0 in row -1 selects nothing and so clears the four rows above. Otherwise item 2 would
    // stay selected in the first case, where it is shown but not expected.
    f.grid.selectOnly(0, -1, 0);
    for (int i : selected)
        f.grid.selectRange(i, i, true);
    if (current >= 0)
        f.grid.setCurrentCell(f.gids.at(current), current, 0);
    f.grid.rows.clear();
    for (int i : shown)
        f.grid.rows.append(f.gids.at(i));
    f.grid.refresh();

    // The lists are compared in order, so the kept items are given in row order.
    QList<LarkRowId> expected;
    for (int i : kept)
        expected.append(f.gids.at(i));
    QCOMPARE(f.grid.selectedItems(), expected);
}

// Batches nest: only the endUpdate that closes the outermost one builds the rows, once, however
// many requests came in between.
void TestGridCore::updateBatches()
{
    GridCoreFixture f(3);
    // The fixture may already have caused builds, so the test counts from here.
    const int before = f.grid.buildCount;
    f.grid.beginUpdate();
    f.grid.requestRefresh();
    f.grid.beginUpdate();
    f.grid.requestRefresh();
    f.grid.requestRelayout();
    // Setting columns inside a batch must not cause a build of its own either.
    f.grid.setColumns({column(0, 0), column(-1, 0)});
    // Closes the inner batch only.
    f.grid.endUpdate();
    f.grid.requestRefresh();
    QCOMPARE(f.grid.buildCount, before); // still inside the outer batch
    f.grid.endUpdate();
    QCOMPARE(f.grid.buildCount, before + 1);

    f.grid.endUpdate(); // unmatched: nothing
    f.grid.requestRefresh();
    QCOMPARE(f.grid.buildCount, before + 2); // and no batch was left open
}

void TestGridCore::setColumnsChanges()
{
    GridCoreFixture f(1);
    const QList<GridColumn> columns{column(0, 0), column(7, 100), column(8, 120)};
    f.grid.setColumns(columns);
    f.grid.setExpandedColumns({7, 8});
    // Created after the first setColumns so that its signal is not counted. The counts below are
    // running totals.
    QSignalSpy widths(&f.grid, &LarkGridCore::columnWidthChanged);

    // An equal list is no change and sends no signal.
    f.grid.setColumns(columns);
    QCOMPARE(widths.count(), 0);

    QList<GridColumn> wider = columns;
    wider[1].width = 140;
    f.grid.setColumns(wider);
    QCOMPARE(widths.count(), 1);
    QCOMPARE(f.grid.expandedColumns(), (QSet<LarkGid>{7, 8}));

    // Folder 8 loses its column and with it its place among the expanded ones, while 7 keeps its
    // own.
    f.grid.setColumns({column(0, 0), column(7, 140)});
    QCOMPARE(widths.count(), 2);
    QCOMPARE(f.grid.expandedColumns(), QSet<LarkGid>{7});

    // Starting from the grid's own columns leaves sortMode as the only difference, and
    // columnWidthChanged is sent for that too.
    QList<GridColumn> sorted = f.grid.columns();
    sorted[1].sortMode = 1; // any field counts
    f.grid.setColumns(sorted);
    QCOMPARE(widths.count(), 3);
}

void TestGridCore::hideAndShowFolderColumns()
{
    GridCoreFixture f(1);
    const QList<GridColumn> columns{column(0, 150), column(7, 100), column(-1, 0)};
    f.grid.setColumns(columns);
    QSignalSpy widths(&f.grid, &LarkGridCore::columnWidthChanged);

    f.grid.setFolderColumnsShown(false);
    // Hiding leaves one default item column, so even the width of 150 is put aside until the
    // columns are shown again.
    QCOMPARE(f.grid.columns(), QList<GridColumn>{GridColumn()});
    QCOMPARE(f.grid.columnTitleRowHeight(), 0);
    f.grid.setFolderColumnsShown(false); // unchanged: nothing
    QCOMPARE(widths.count(), 1);
    f.grid.setFolderColumnsShown(true);
    // The saved list returns whole, with the item column's width and the home folder column.
    QCOMPARE(f.grid.columns(), columns);
    QCOMPARE(widths.count(), 2);

    // With only the item column saved, showing keeps what is there.
    f.grid.setColumns({column(0, 90)});
    f.grid.setFolderColumnsShown(false);
    f.grid.setFolderColumnsShown(true);
    // The width of 90 does not come back, because a list without folder columns is not restored.
    QCOMPARE(f.grid.columns(), QList<GridColumn>{GridColumn()});
}

void TestGridCore::currentInsideSelection()
{
    GridCoreFixture f(5);
    QSignalSpy selectedSignal(&f.grid, &LarkGridCore::itemSelected);
    f.grid.selectRange(1, 3, false);
    // Row 2 lies inside the selected rows 1 to 3, so making it current keeps all three selected.
    f.grid.setCurrentItem(f.gids.at(2));
    QCOMPARE(f.grid.selectedGids().size(), 3);
    QCOMPARE(f.grid.currentRow(), 2);
    // Row 4 lies outside them, so the selection shrinks to this one item.
    f.grid.setCurrentItem(f.gids.at(4));
    QCOMPARE(f.grid.selectedItems(), QList<LarkRowId>{f.gids.at(4)});
    QCOMPARE(selectedSignal.count(), 2);
    f.grid.setCurrentItem(987654); // no such item: current without a row
    QCOMPARE(f.grid.currentRow(), -1);
}

// A folder's gid is not known until it is created, so -10 and -11 stand for the two folders that
// titleToolTips makes and are replaced there. The values -1 and -4 are used as they are, for the
// home folder and Gantt columns.
void TestGridCore::titleToolTips_data()
{
    QTest::addColumn<QString>("headerTitle");
    QTest::addColumn<qint64>("folder");
    QTest::addColumn<QString>("tip");

    QTest::newRow("item column, no header title") << QString() << qint64(0) << "Item";
    QTest::newRow("item column with a header title") << "Notes" << qint64(0) << "Notes";
    QTest::newRow("home folder") << QString() << qint64(-1) << "Home Folder";
    QTest::newRow("gantt") << QString() << qint64(-4) << "Gantt";
    QTest::newRow("folder with a column name") << QString() << qint64(-10) << "Due";
    QTest::newRow("folder without one") << QString() << qint64(-11) << "Priority";
    // A folder that does not exist is titled with its number.
    QTest::newRow("missing folder") << QString() << qint64(424242) << "424242";
}

void TestGridCore::titleToolTips()
{
    QFETCH(QString, headerTitle);
    QFETCH(qint64, folder);
    QFETCH(QString, tip);

    GridCoreFixture f(1);
    const LarkGid due = f.model.createFolder(QStringLiteral("Due Date"), LarkFolder::Date);
    f.model.mutableFolder(due)->column_name = QStringLiteral("Due");
    const LarkGid priority = f.model.createFolder(QStringLiteral("Priority"), LarkFolder::Number);
    if (folder == -10)
        folder = qint64(due);
    else if (folder == -11)
        folder = qint64(priority);
    f.grid.setHeaderTitle(headerTitle);
    // The item column is always at index 0, and any other column under test goes to index 1. When
    // the item column itself is tested, a home folder column fills the second place.
    const int c = folder == 0 ? 0 : 1;
    f.grid.setColumns({column(0, 0), column(folder == 0 ? -1 : folder, 100)});
    QCOMPARE(f.grid.columnTitle(c), tip);

    // Hovering the title shows the same text.
    f.grid.show();
    // A point just inside the column's left edge and 3 pixels below the title band, which falls in
    // the row of column titles.
    const QPoint at(f.grid.columnX(c) + 5, f.grid.titleBandHeight() + 3);
    QHelpEvent e(QEvent::ToolTip, at, f.grid.mapToGlobal(at));
    QApplication::sendEvent(&f.grid, &e);
    QTRY_COMPARE(QToolTip::text(), tip);
    // The tooltip belongs to the whole application, so it is taken down before the next data row
    // looks at it.
    QToolTip::hideText();
}

void TestGridCore::itemToolTipCacheDroppedOnRefresh()
{
    GridCoreFixture f(2);
    int calls = 0;
    // The count shows whether the grid asks again or uses the text it already has.
    f.grid.setItemToolTipProvider([&](LarkGid gid) {
        ++calls;
        return f.model.item(gid)->text;
    });
    f.grid.setItemToolTipsEnabled(true);
    f.grid.show();
    const QPoint inRow(50, f.grid.cellRect(0, 0).center().y());
    // Sends the event directly, so the grid has handled it when the call returns and no real mouse
    // is needed.
    auto hover = [&] {
        QHelpEvent e(QEvent::ToolTip, inRow, f.grid.mapToGlobal(inRow));
        QApplication::sendEvent(&f.grid, &e);
    };
    hover();
    hover();
    // The second hover over the same item is answered from the cache.
    QCOMPARE(calls, 1);
    // The new text alone does not reach the cache; the refresh clears it, and the next hover asks
    // the provider a second time.
    f.model.mutableItem(f.gids.at(0))->text = QStringLiteral("renamed");
    f.grid.refresh();
    hover();
    QCOMPARE(calls, 2);
}

// Loads each picture from the program's resources. A name that is missing there, or a format that
// Qt cannot read, gives a null pixmap, and the message then names the picture.
void TestGridCore::pictures()
{
    const QStringList names{"columnmove.cur", "taskcancel.png", "taskdone.png", "folder.bmp", "folderminus.bmp",
                            "ball.bmp", "ballplus.bmp", "ballminus.bmp", "treemove.cur", "treefolderremove.cur"};
    for (const QString &name : names) {
        const QPixmap pixmap(QStringLiteral(":/img/") + name);
        QVERIFY2(!pixmap.isNull(), qPrintable(name));
        QVERIFY2(pixmap.width() >= 16 && pixmap.height() >= 16, qPrintable(name));
    }
}

QTEST_MAIN(TestGridCore)
#include "tst_gridcore.moc"
