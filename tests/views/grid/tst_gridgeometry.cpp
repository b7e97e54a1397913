#include "testgrid.h"

#include "formatting/richtext.h"

#include <cmath>
#include <functional>

#include <QApplication>
#include <QScrollBar>
#include <QSignalSpy>
#include <QWheelEvent>
#include <QTextDocument>
#include <QTest>

namespace {

// The items of the kept-height cases, by name.
struct HeightItems
{
    LarkGid plain = 0;
    LarkGid big = 0;
    LarkGid pictured = 0;
    LarkGid child = 0;
};
using HeightEdit = std::function<void(LarkModel &, const HeightItems &, QList<TestGrid *> &)>;

} // namespace

Q_DECLARE_METATYPE(HeightEdit)

class TestGridGeometry : public QObject
{
    Q_OBJECT

private slots:
    void columnWidths_data();
    void columnWidths();
    void scrolledOutColumn();
    void hitTests();
    void nearestItemRows_data();
    void nearestItemRows();
    void columnInsertIndex();
    void textPositions_data();
    void textPositions();
    void textPositionInFormattedText();
    void trailingLinesCapRows();
    void measuredAsPainted();
    void keptHeightsFollowEdits_data();
    void keptHeightsFollowEdits();
    void measuresOnlyNearTheViewport();
    void widthChangeMeasuresAgain();
    void folderValueRows();
    void wheelScrollsByPixels_data();
    void wheelScrollsByPixels();
    void headerShape_data();
    void headerShape();
};

void TestGridGeometry::columnWidths_data()
{
    QTest::addColumn<int>("viewport");
    QTest::addColumn<QList<GridColumn>>("columns");
    QTest::addColumn<QList<int>>("widths");

    // Folder 10 is expanded in every row, folder 11 never.
    QTest::newRow("stretching item column beside 100 and collapsed")
        << 500 << QList<GridColumn>{column(0, 0), column(10, 100), column(11, 100)} << QList<int>{380, 100, 20};
    QTest::newRow("stored item width stays")
        << 500 << QList<GridColumn>{column(0, 200), column(10, 100), column(11, 0)} << QList<int>{200, 100, 20};
    QTest::newRow("collapsed whatever its width")
        << 500 << QList<GridColumn>{column(0, 0), column(11, 260)} << QList<int>{480, 20};
    QTest::newRow("expanded folder column of width 0 is 100")
        << 500 << QList<GridColumn>{column(0, 0), column(10, 0)} << QList<int>{400, 100};
    QTest::newRow("home folder column is never collapsed")
        << 500 << QList<GridColumn>{column(0, 0), column(-1, 0)} << QList<int>{400, 100};
    QTest::newRow("gantt of width 0 is 320")
        << 800 << QList<GridColumn>{column(0, 0), column(-4, 0)} << QList<int>{480, 320};
    QTest::newRow("gantt of width 50 is 80")
        << 800 << QList<GridColumn>{column(0, 0), column(-4, 50)} << QList<int>{720, 80};
    QTest::newRow("lone item column fills the viewport") << 500 << QList<GridColumn>{column(0, 0)} << QList<int>{500};
}

void TestGridGeometry::columnWidths()
{
    QFETCH(int, viewport);
    QFETCH(QList<GridColumn>, columns);
    QFETCH(QList<int>, widths);

    LarkModel model;
    TestGrid grid;
    grid.resize(viewport, 300);
    grid.setModel(&model);
    grid.setExpandedColumns({10});
    grid.setColumns(columns);
    QVERIFY(!grid.verticalScrollBar()->isVisibleTo(&grid));
    QVERIFY(!grid.isColumnScrolling());
    QList<int> got;
    for (int c = 0; c < grid.columnCount(); ++c)
        got.append(grid.columnWidth(c));
    QCOMPARE(got, widths);
    if (!grid.isColumnScrolling()) {
        for (int c = 1; c < grid.columnCount(); ++c)
            QCOMPARE(grid.columnX(c), grid.columnX(c - 1) + widths.at(c - 1));
    }
}

void TestGridGeometry::scrolledOutColumn()
{
    LarkModel model;
    TestGrid grid;
    grid.resize(500, 300);
    grid.setModel(&model);
    QList<GridColumn> columns{column(0, 0)};
    QSet<LarkGid> expanded;
    for (int f = 1; f <= 6; ++f) {
        columns.append(column(f, 100));
        expanded.insert(LarkGid(f));
    }
    grid.setExpandedColumns(expanded);
    grid.setColumns(columns);
    QVERIFY(grid.isColumnScrolling());
    const int visible = grid.visibleFolderColumnCount();
    QVERIFY(visible >= 1 && visible < 6);
    grid.ensureColumnVisible(6);
    QVERIFY(grid.firstScrolledColumn() > 0);
    QCOMPARE(grid.columnWidth(1), 0);
    QCOMPARE(grid.columnX(1), -9999);
    QVERIFY(grid.columnWidth(6) > 0);
    for (int x = -10; x < 520; ++x)
        QVERIFY2(grid.columnAt(x) != 1, qPrintable(QString::number(x)));
    // The shown folder columns sit right of the item column, in order.
    const int first = grid.firstScrolledColumn() + 1;
    QCOMPARE(grid.columnX(first), grid.columnWidth(0));
    QCOMPARE(grid.columnAt(grid.columnX(first) + 5), first);
}

void TestGridGeometry::hitTests()
{
    LarkModel model;
    TestGrid grid;
    for (int i = 0; i < 3; ++i)
        grid.rows.append(model.newItem(QStringLiteral("row %1").arg(i), 1));
    grid.resize(400, 300);
    grid.setModel(&model);
    grid.setColumns({column(0, 0), column(-1, 100)});
    const int header = grid.headerHeight();
    QVERIFY(header > 0);
    QCOMPARE(grid.rowAt(header - 1), -1);
    QCOMPARE(grid.rowAt(header), 0);
    QCOMPARE(grid.rowAt(header + grid.rowHeight(0)), 1);
    const int bottom = header + grid.contentHeight();
    QCOMPARE(grid.rowAt(bottom - 1), 2);
    QCOMPARE(grid.rowAt(bottom), -1);
    QCOMPARE(grid.rowAt(290), -1);
    QCOMPARE(grid.cellRect(1, 1).top(), header + grid.rowTop(1));
    QCOMPARE(grid.nearestItemRow(-1, header + 500, 0), 2);
}

void TestGridGeometry::nearestItemRows_data()
{
    QTest::addColumn<QList<int>>("headers");
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("anchor");
    QTest::addColumn<bool>("aboveAnchor");
    QTest::addColumn<int>("nearest");

    // Items are the rows that are not headers.
    const QList<int> h{0, 3, 4, 5};
    QTest::newRow("item row itself") << h << 2 << 0 << false << 2;
    QTest::newRow("header below the anchor walks down") << h << 3 << 1 << false << 6;
    QTest::newRow("header above the anchor walks up") << h << 5 << 6 << false << 2;
    QTest::newRow("nothing further down: back up") << QList<int>{0, 3, 4, 5, 6} << 4 << 1 << false << 2;
    QTest::newRow("first header, anchor below") << h << 0 << 2 << false << 1;
    QTest::newRow("above the rows and the anchor") << h << -1 << 2 << true << 1;
    QTest::newRow("below the rows") << h << -1 << 2 << false << 6;
    QTest::newRow("past the end") << h << 40 << 0 << false << 6;
    QTest::newRow("anchor out of range counts as 0") << h << 3 << 99 << false << 6;
    QTest::newRow("only headers") << QList<int>{0, 1, 2, 3, 4, 5, 6} << 3 << 1 << false << -1;
}

void TestGridGeometry::nearestItemRows()
{
    QFETCH(QList<int>, headers);
    QFETCH(int, row);
    QFETCH(int, anchor);
    QFETCH(bool, aboveAnchor);
    QFETCH(int, nearest);

    LarkModel model;
    TestGrid grid;
    for (int i = 0; i < 7; ++i)
        grid.rows.append(model.newItem(QStringLiteral("r%1").arg(i), 1));
    grid.headerRows = QSet<int>(headers.cbegin(), headers.cend());
    grid.resize(400, 300);
    grid.setModel(&model);
    const int anchorTop = grid.cellRect(std::clamp(anchor, 0, 6), 0).top();
    const int y = aboveAnchor ? anchorTop - 1 : anchorTop + 1;
    QCOMPARE(grid.nearestItemRow(row, y, anchor), nearest);
}

void TestGridGeometry::columnInsertIndex()
{
    LarkModel model;
    TestGrid grid;
    grid.resize(500, 300);
    grid.setModel(&model);
    QCOMPARE(grid.columnInsertIndexAt(10), 1); // only the item column
    grid.setExpandedColumns({10, 11});
    grid.setColumns({column(0, 0), column(10, 100), column(11, 100)});
    const int second = grid.columnX(1);
    const int third = grid.columnX(2);
    QCOMPARE(grid.columnInsertIndexAt(0), 1); // never before the item column
    QCOMPARE(grid.columnInsertIndexAt(second + 49), 1);
    QCOMPARE(grid.columnInsertIndexAt(second + 51), 2);
    QCOMPARE(grid.columnInsertIndexAt(third + 51), 3);
    QCOMPARE(grid.columnInsertIndexAt(9999), 3);
}

void TestGridGeometry::textPositions_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("x");
    QTest::addColumn<int>("position");

    QTest::newRow("empty item") << QString() << 50 << 0;
    QTest::newRow("left of the text") << "hello" << 0 << 0;
    QTest::newRow("past the end") << "hello" << 390 << 5;
}

void TestGridGeometry::textPositions()
{
    QFETCH(QString, text);
    QFETCH(int, x);
    QFETCH(int, position);

    LarkModel model;
    TestGrid grid;
    grid.rows = {model.newItem(text, 1)};
    grid.resize(400, 200);
    grid.setModel(&model);
    const QRect cell = grid.cellRect(0, 0);
    QCOMPARE(grid.textPositionAt(0, QPoint(x, cell.center().y())), position);
}

void TestGridGeometry::textPositionInFormattedText()
{
    // Large letters: the position under a point follows the painted glyphs.
    LarkModel model;
    const LarkGid gid = model.newItem(QStringLiteral("WWWWWWWW"), 1);
    FormatRun large = rich::run(0, RunSetsSize, 0);
    large.fontSize = 30;
    model.mutableItem(gid)->formatRuns = {large};
    TestGrid grid;
    grid.rows = {gid};
    grid.resize(600, 200);
    grid.setModel(&model);
    QFont big = grid.font();
    big.setPointSize(30);
    const QRect text = grid.formattedTextRect(0, grid.cellRect(0, 0));
    const int x = text.left() + QFontMetrics(big).horizontalAdvance(QStringLiteral("WW"));
    QCOMPARE(grid.textPositionAt(0, QPoint(x, text.top() + 10)), 2);
}

void TestGridGeometry::trailingLinesCapRows()
{
    LarkModel model;
    QStringList lines;
    for (int i = 0; i < 100; ++i)
        lines.append(QStringLiteral("line %1").arg(i));
    TestGrid grid;
    grid.trailingLines = 20;
    grid.rows = {model.newItem(QStringLiteral("short"), 1), model.newItem(lines.join(u'\n'), 1)};
    grid.resize(400, 600);
    grid.setModel(&model);
    grid.show();
    const int cap = 20 * QFontMetrics(grid.font()).lineSpacing() + 4;
    QCOMPARE(grid.rowHeight(1), cap);
    QVERIFY(grid.verticalScrollBar()->isVisible());
    QVERIFY(grid.verticalScrollBar()->maximum() >= 1); // the range reaches past the last row

    // Without a cap the scroll bar hides when everything fits.
    TestGrid plain;
    plain.rows = {model.newItem(QStringLiteral("short"), 1)};
    plain.resize(400, 600);
    plain.setModel(&model);
    plain.show();
    QVERIFY(!plain.verticalScrollBar()->isVisible());
}

void TestGridGeometry::measuredAsPainted()
{
    // A row is exactly as tall as its text laid out as painted: large runs,
    // an image, and a placeholder beyond the attachments as a space.
    LarkModel model;
    const QChar obj(0xFFFC);
    const LarkGid plain = model.newItem(QStringLiteral("plain"), 1);
    const LarkGid big = model.newItem(QStringLiteral("big text that wraps at the cell width, then some more"), 1);
    model.mutableItem(big)->formatRuns = {rich::run(4, RunSetsSize | RunSetsStyle, RunBold)};
    model.mutableItem(big)->formatRuns[0].fontSize = 28;
    const LarkGid pictured = model.newItem(QStringLiteral("a%1b%1").arg(obj), 1);
    model.mutableItem(pictured)->attachments = {rich::image(1, rich::pngData(10, 10, Qt::red), 40, 60)};
    const LarkGid child = model.newItem(QStringLiteral("indented child with enough text to wrap twice over"), 3);

    TestGrid grid;
    grid.rows = {plain, big, pictured, child};
    grid.resize(220, 600);
    grid.setModel(&model);
    for (int row = 0; row < grid.rowCount(); ++row) {
        QVERIFY(grid.rowIsMeasured(row));
        const LarkNode *item = model.item(grid.rowId(row));
        QTextDocument doc;
        const QRect textRect = grid.formattedTextRect(row, grid.cellRect(row, 0));
        LarkGridCore::layoutItemText(doc, grid.font(), *item, textRect.width());
        const int expected = std::max(grid.defaultRowHeight(), int(std::lround(doc.size().height())) + 4);
        QCOMPARE(grid.rowHeight(row), expected);
    }
    QVERIFY(grid.rowHeight(1) > 2 * grid.rowHeight(0)); // the large run wraps
    QVERIFY(grid.rowHeight(2) >= 64);                        // the image's stored height
    QCOMPARE(grid.rowTop(3), grid.rowHeight(0) + grid.rowHeight(1) + grid.rowHeight(2));
}

void TestGridGeometry::keptHeightsFollowEdits_data()
{
    QTest::addColumn<HeightEdit>("edit");
    QTest::addColumn<HeightEdit>("second");
    const auto text = [](LarkGid HeightItems::*which, const QString &t) {
        return HeightEdit([which, t](LarkModel &m, const HeightItems &i, QList<TestGrid *> &) {
            m.mutableItem(i.*which)->text = t;
        });
    };
    const QString longText = QStringLiteral("plain, then long enough to wrap over two lines and a third at this width");
    const HeightEdit nothing = [](LarkModel &, const HeightItems &, QList<TestGrid *> &) {};
    QTest::newRow("text wraps, then shrinks") << text(&HeightItems::plain, longText)
                                              << text(&HeightItems::plain, QStringLiteral("p"));
    QTest::newRow("runs text shortened") << text(&HeightItems::big, QStringLiteral("big")) << nothing;
    // The same characters in a buffer of their own measure as before.
    QTest::newRow("equal text, new buffer") << text(&HeightItems::child, QStringLiteral("indented child with enough text to wrap twice over"))
                                            << text(&HeightItems::big, longText);
    QTest::newRow("run grows, then goes")
        << HeightEdit([](LarkModel &m, const HeightItems &i, QList<TestGrid *> &) {
               m.mutableItem(i.big)->formatRuns[0].fontSize = 40;
           })
        << HeightEdit([](LarkModel &m, const HeightItems &i, QList<TestGrid *> &) {
               m.mutableItem(i.big)->formatRuns.clear();
           });
    QTest::newRow("taller image, then none")
        << HeightEdit([](LarkModel &m, const HeightItems &i, QList<TestGrid *> &) {
               m.mutableItem(i.pictured)->attachments[0].height = 120;
           })
        << HeightEdit([](LarkModel &m, const HeightItems &i, QList<TestGrid *> &) {
               m.mutableItem(i.pictured)->attachments.clear();
           });
    QTest::newRow("larger font, then narrower")
        << HeightEdit([](LarkModel &, const HeightItems &, QList<TestGrid *> &grids) {
               for (TestGrid *g : grids) {
                   QFont f = g->font();
                   f.setPointSize(f.pointSize() + 6);
                   g->setFont(f);
               }
           })
        << HeightEdit([](LarkModel &, const HeightItems &, QList<TestGrid *> &grids) {
               for (TestGrid *g : grids)
                   g->resize(150, 600);
           });
    // A row's own font, as a level style gives it, with the view's unchanged.
    QTest::newRow("row font grows, then text")
        << HeightEdit([](LarkModel &, const HeightItems &, QList<TestGrid *> &grids) {
               for (TestGrid *g : grids) {
                   QFont f = g->font();
                   f.setPointSize(f.pointSize() + 10);
                   g->rowFonts.insert(0, f);
               }
           })
        << text(&HeightItems::plain, longText);
    QTest::newRow("child indented, then done")
        << HeightEdit([](LarkModel &m, const HeightItems &i, QList<TestGrid *> &) { m.mutableItem(i.child)->lvl = 12; })
        << HeightEdit([](LarkModel &m, const HeightItems &i, QList<TestGrid *> &) {
               m.mutableItem(i.big)->done = true;
           });
}

// Heights kept from earlier layouts stand in for laying a row's text out
// again only while everything the layout reads is unchanged: after each edit
// and a second one, a grid that keeps them shows the heights of one that lays
// every row out afresh.
void TestGridGeometry::keptHeightsFollowEdits()
{
    QFETCH(HeightEdit, edit);
    QFETCH(HeightEdit, second);
    LarkModel model;
    const QChar obj(0xFFFC);
    HeightItems items;
    items.plain = model.newItem(QStringLiteral("plain"), 1);
    items.big = model.newItem(QStringLiteral("big text that wraps at the cell width, then some more"), 1);
    model.mutableItem(items.big)->formatRuns = {rich::run(4, RunSetsSize | RunSetsStyle, RunBold)};
    model.mutableItem(items.big)->formatRuns[0].fontSize = 28;
    items.pictured = model.newItem(QStringLiteral("a%1b%1").arg(obj), 1);
    model.mutableItem(items.pictured)->attachments = {rich::image(1, rich::pngData(10, 10, Qt::red), 40, 60)};
    items.child = model.newItem(QStringLiteral("indented child with enough text to wrap twice over"), 3);

    TestGrid kept;
    TestGrid afresh;
    afresh.setTextHeightsKept(false);
    QList<TestGrid *> grids{&kept, &afresh};
    for (TestGrid *g : grids) {
        g->rows = {items.plain, items.big, items.pictured, items.child};
        g->resize(220, 600);
        g->setModel(&model);
    }
    const auto same = [&] {
        for (TestGrid *g : grids)
            g->refresh();
        for (int row = 0; row < kept.rowCount(); ++row) {
            QVERIFY(kept.rowIsMeasured(row));
            QCOMPARE(kept.rowHeight(row), afresh.rowHeight(row));
        }
    };
    const auto heights = [&] {
        QList<int> h;
        for (int row = 0; row < kept.rowCount(); ++row)
            h.append(kept.rowHeight(row));
        return h;
    };
    same();
    const QList<int> first = heights();
    edit(model, items, grids);
    same();
    const QList<int> edited = heights();
    second(model, items, grids);
    same();
    // Each case changes some height, so a cache that missed the change fails.
    QVERIFY(edited != first || heights() != edited);
}

void TestGridGeometry::measuresOnlyNearTheViewport()
{
    LarkModel model;
    TestGrid grid;
    for (int i = 0; i < 2000; ++i)
        grid.rows.append(model.newItem(QStringLiteral("item %1").arg(i), 1));
    grid.resize(400, 300);
    grid.setModel(&model);
    const int shown = (300 - grid.headerHeight()) / grid.defaultRowHeight() + 1;
    QVERIFY(grid.rowIsMeasured(0));
    QVERIFY(grid.rowIsMeasured(shown));
    QVERIFY(!grid.rowIsMeasured(shown + 25));
    QVERIFY(!grid.rowIsMeasured(1000));
    QVERIFY(grid.rowIsMeasured(1999)); // the end of the list sets the scroll range

    grid.verticalScrollBar()->setValue(1000);
    grid.grab();
    QVERIFY(grid.rowIsMeasured(1000));
    QVERIFY(grid.rowIsMeasured(990));
    QVERIFY(!grid.rowIsMeasured(985));
    QVERIFY(!grid.rowIsMeasured(500));
}

void TestGridGeometry::widthChangeMeasuresAgain()
{
    LarkModel model;
    TestGrid grid;
    const QString words = QStringLiteral("several words that wrap onto more lines as the column narrows");
    for (int i = 0; i < 300; ++i)
        grid.rows.append(model.newItem(words, 1));
    grid.resize(600, 300);
    grid.setModel(&model);
    grid.grab();
    const int signature = grid.layoutSignature();
    const int wide = grid.rowHeight(0);
    QVERIFY(grid.rowIsMeasured(299));

    grid.resize(599, 300);
    QVERIFY(grid.layoutSignature() != signature);
    grid.resize(180, 300);
    grid.grab();
    QVERIFY(grid.rowHeight(0) > wide);
    QVERIFY(!grid.rowIsMeasured(150)); // far rows wait for their turn
}

void TestGridGeometry::folderValueRows()
{
    LarkModel model;
    const LarkGid notes = model.createFolder(QStringLiteral("Notes"), LarkFolder::Text);
    const LarkGid parent = model.createFolder(QStringLiteral("Groups"), LarkFolder::Check);
    const LarkGid a = model.createSubFolder(parent, QStringLiteral("A"), LarkFolder::Check);
    const LarkGid b = model.createSubFolder(parent, QStringLiteral("B"), LarkFolder::Check);
    const LarkGid c = model.createSubFolder(parent, QStringLiteral("C"), LarkFolder::Check);
    const LarkGid item = model.newItem(QStringLiteral("x"), 1);
    model.setFolderValue(item, notes, QStringLiteral("a note long enough to wrap in a narrow column of text"));
    for (LarkGid f : {a, b, c})
        model.setFolderValue(item, f, true);

    TestGrid grid;
    grid.rows = {item};
    grid.resize(500, 300);
    grid.setModel(&model);
    grid.setExpandedColumns({notes, parent});
    GridColumn wrapped = column(qint64(notes), 100);
    wrapped.wordWrap = true;
    GridColumn subfolders = column(qint64(parent), 100);
    subfolders.displayMode = 1;
    const QFontMetrics fm(grid.font());
    const int oneLine = grid.rowHeight(0);
    grid.setColumns({column(0, 0), subfolders});
    QCOMPARE(grid.rowHeight(0), 3 * fm.lineSpacing() + 4);
    grid.setColumns({column(0, 0), wrapped});
    grid.setExpandedColumns({notes});
    QVERIFY(grid.rowHeight(0) >= 3 * fm.height());
    grid.setExpandedColumns({});
    QCOMPARE(grid.rowHeight(0), oneLine); // collapsed: the item text alone
    grid.setExpandedColumns({notes});
    wrapped.wordWrap = false;
    grid.setColumns({column(0, 0), wrapped});
    QCOMPARE(grid.rowHeight(0), oneLine);
}

void TestGridGeometry::wheelScrollsByPixels_data()
{
    QTest::addColumn<QList<int>>("deltas");
    QTest::addColumn<int>("rowsScrolled"); // in default row heights

    QTest::newRow("one notch: three rows") << QList<int>{-120} << 3;
    QTest::newRow("a small delta does nothing") << QList<int>{-30} << 0;
    QTest::newRow("down and back up") << QList<int>{-120, -120, 120} << 3;
    QTest::newRow("up at the top stays") << QList<int>{120} << 0;
}

void TestGridGeometry::wheelScrollsByPixels()
{
    QFETCH(QList<int>, deltas);
    QFETCH(int, rowsScrolled);

    LarkModel model;
    TestGrid grid;
    for (int i = 0; i < 200; ++i)
        grid.rows.append(model.newItem(i % 3 ? QStringLiteral("short") : QStringLiteral("two\nlines"), 1));
    grid.resize(400, 300);
    grid.setModel(&model);
    grid.show();
    QSignalSpy started(&grid, &LarkGridCore::wheelScrollStarted);
    for (int delta : deltas) {
        QWheelEvent wheel(QPointF(50, 100), grid.mapToGlobal(QPointF(50, 100)), QPoint(), QPoint(0, delta),
                          Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(&grid, &wheel);
    }
    QCOMPARE(grid.scrollOffset(), rowsScrolled * grid.defaultRowHeight());
    QCOMPARE(grid.verticalScrollBar()->value(), grid.firstVisibleRow());
    QCOMPARE(grid.rowAt(grid.headerHeight()), grid.firstVisibleRow());
    QCOMPARE(started.count(), 1); // one gesture
}

QTEST_MAIN(TestGridGeometry)
#include "tst_gridgeometry.moc"

void TestGridGeometry::headerShape_data()
{
    QTest::addColumn<QString>("title");
    QTest::addColumn<bool>("bandAlways");
    QTest::addColumn<bool>("compact");
    QTest::addColumn<bool>("band");
    QTest::addColumn<bool>("oneLineTitles");

    QTest::newRow("no title, no band") << QString() << false << false << false << false;
    QTest::newRow("band always without a title") << QString() << true << false << true << false;
    QTest::newRow("title shows the band") << QStringLiteral("Notebook") << false << false << true << false;
    QTest::newRow("compact hides a titled band") << QStringLiteral("Notebook") << false << true << false << true;
    QTest::newRow("compact wins over band always") << QString() << true << true << false << true;
}

// A wrapped column title takes several lines unless the header is compact.
void TestGridGeometry::headerShape()
{
    QFETCH(QString, title);
    QFETCH(bool, bandAlways);
    QFETCH(bool, compact);
    QFETCH(bool, band);
    QFETCH(bool, oneLineTitles);

    LarkModel model;
    LarkFolder folder;
    folder.gid = 10;
    folder.name = QStringLiteral("A rather long folder title");
    model.folders.insert(10, folder);
    TestGrid grid;
    grid.resize(300, 300);
    grid.setModel(&model);
    grid.setHeaderTitle(title);
    grid.setTitleBandAlways(bandAlways);
    grid.setCompactHeader(compact);
    QCOMPARE(grid.titleBandHeight() > 0, band);

    grid.setFolderColumnsShown(true);
    grid.setExpandedColumns({10});
    grid.setColumns({column(0, 0), column(10, 40)});
    grid.setWrapColumnTitles(true);
    const int oneLine = grid.fontMetrics().height() + 6;
    QCOMPARE(grid.columnTitleRowHeight() == oneLine, oneLineTitles);
}
