// Paged folder columns: when the folder columns do not fit, or more of them
// are expanded than a grid shows at once, it pages through them, showing at
// most maxPagedColumns columns wider than 20 pixels.

#include "testgrid.h"

#include <QTest>

namespace {

// A grid of the given width with a stretching item column and one folder
// column of 100 pixels per letter: e expanded, c collapsed.
void setUpColumns(TestGrid &grid, LarkModel &model, int viewport, const QString &kinds)
{
    grid.resize(viewport, 300);
    grid.setModel(&model);
    QList<GridColumn> columns{column(0, 0)};
    QSet<LarkGid> expanded;
    for (int i = 0; i < kinds.size(); ++i) {
        columns.append(column(i + 1, 100));
        if (kinds.at(i) == QLatin1Char('e'))
            expanded.insert(LarkGid(i + 1));
    }
    grid.setExpandedColumns(expanded);
    grid.setColumns(columns);
}

} // namespace

class TestGridPaging : public QObject
{
    Q_OBJECT

private slots:
    void pagedColumns_data();
    void pagedColumns();
    void pagesReachTheLastColumn();
};

void TestGridPaging::pagedColumns_data()
{
    QTest::addColumn<int>("viewport");
    QTest::addColumn<QString>("kinds"); // one letter per folder column: e expanded, c collapsed
    QTest::addColumn<int>("maxPaged");
    QTest::addColumn<bool>("paged");
    QTest::addColumn<int>("shown");

    QTest::newRow("default: all fit, none paged") << 1200 << "eeeeee" << 99 << false << 6;
    QTest::newRow("four at a time though all fit") << 1200 << "eeeeee" << 4 << true << 4;
    QTest::newRow("as many as the limit allows") << 1200 << "eeee" << 4 << false << 4;
    QTest::newRow("collapsed columns do not count") << 1200 << "ececec" << 2 << true << 4;
    QTest::newRow("too narrow pages below the limit") << 500 << "eeeeee" << 4 << true << 2;
    QTest::newRow("no limit below one") << 1200 << "eee" << 0 << true << 1;
}

void TestGridPaging::pagedColumns()
{
    QFETCH(int, viewport);
    QFETCH(QString, kinds);
    QFETCH(int, maxPaged);
    QFETCH(bool, paged);
    QFETCH(int, shown);

    LarkModel model;
    TestGrid grid;
    setUpColumns(grid, model, viewport, kinds);
    QCOMPARE(grid.maxPagedColumns(), 99);
    grid.setMaxPagedColumns(maxPaged);
    QCOMPARE(grid.maxPagedColumns(), std::max(1, maxPaged));
    QCOMPARE(grid.isColumnScrolling(), paged);
    QCOMPARE(grid.visibleFolderColumnCount(), shown);
    int wide = 0;
    for (int c = 1; c < grid.columnCount(); ++c)
        wide += grid.columnWidth(c) > 20 ? 1 : 0;
    QVERIFY(wide <= grid.maxPagedColumns());
}

void TestGridPaging::pagesReachTheLastColumn()
{
    LarkModel model;
    TestGrid grid;
    setUpColumns(grid, model, 1200, QStringLiteral("eeeeee"));
    grid.setMaxPagedColumns(4);
    grid.ensureColumnVisible(6);
    QCOMPARE(grid.firstScrolledColumn(), 2);
    QCOMPARE(grid.columnWidth(2), 0);
    QCOMPARE(grid.columnWidth(6), 100);
    // Lifting the limit shows every column again from the first.
    grid.setMaxPagedColumns(99);
    QVERIFY(!grid.isColumnScrolling());
    QCOMPARE(grid.firstScrolledColumn(), 0);
    QCOMPARE(grid.columnWidth(1), 100);
}

QTEST_MAIN(TestGridPaging)
#include "tst_gridpaging.moc"
