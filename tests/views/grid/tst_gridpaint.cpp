/*
 * Checks how the grid draws itself by grabbing the widget into an image and reading pixels back,
 * along with the rectangles, colours and counters the grid reports. Tests that draw a grid mostly
 * build a GridPaintFixture, add items, change settings, call start() to attach the model and show
 * the window, then call picture() to force a paint. Table-driven tests take their rows from the
 * slot of the same name ending in _data. Colours are compared exactly, so sampled points lie away
 * from glyph edges, and text is judged by pixel counts or thresholds instead. One test bypasses
 * the widget and compares drawThinLine with QPainter::drawLine directly.
 */
#include "testgrid.h"

#include "formatting/richtext.h"
#include "views/grid/thinline.h"

#include <QComboBox>
#include <QDir>
#include <QApplication>
#include <QPainter>
#include <QScopeGuard>
#include <QScrollBar>
#include <QTest>
#include <QStyle>
#include <QStyleFactory>

#include <memory>

namespace {

// U+FFFC, the Unicode object replacement character. In an item's text it marks where an image
// goes; QString::arg puts it at each %1, so one arg(obj) can create several placeholders.
const QChar obj(0xFFFC);

// Compares red, green and blue only. Alpha is ignored, so a translucent colour would match an
// opaque pixel with the same components.
bool same(QRgb a, QColor b)
{
    return qRed(a) == b.red() && qGreen(a) == b.green() && qBlue(a) == b.blue();
}

// Pixels of one colour inside a rectangle of the picture.
int countColor(const QImage &img, QRect r, QColor c)
{
    int n = 0;
    // Clipping keeps QImage::pixel inside the picture. A rectangle wholly outside becomes empty,
    // with bottom above top, so the loops do not run and the count is 0.
    r &= img.rect();
    for (int y = r.top(); y <= r.bottom(); ++y) {
        for (int x = r.left(); x <= r.right(); ++x)
            n += same(img.pixel(x, y), c);
    }
    return n;
}

// The longest horizontal run of one colour in a rectangle: a struck-out line
// is one, glyphs never are.
int longestRun(const QImage &img, QRect r, QColor c)
{
    int best = 0;
    r &= img.rect();
    for (int y = r.top(); y <= r.bottom(); ++y) {
        int run = 0;
        for (int x = r.left(); x <= r.right(); ++x) {
            // A pixel of another colour ends the run, and each pixel row starts again from 0. A
            // row of red, red, blue, red, red, red gives 3, not 5.
            run = same(img.pixel(x, y), c) ? run + 1 : 0;
            best = std::max(best, run);
        }
    }
    return best;
}

// Grabbing makes the widget paint at once, without waiting for the event loop. Some tests drop the
// result and call this only so that the header geometry they read next is up to date. Tests index
// the image with widget coordinates, which needs a device pixel ratio of 1.
QImage picture(QWidget &w)
{
    return w.grab().toImage().convertToFormat(QImage::Format_RGB32);
}

// The model is declared before the grid, so it is destroyed after it and the pointer passed to
// setModel stays valid for the grid's whole life.
struct GridPaintFixture
{
    LarkModel model;
    TestGrid grid;

    // Creates the item in the model and appends its id to the grid's rows, so the first item added
    // is row 0, the second row 1 and so on. Tests add their items before start().
    LarkGid add(const QString &text, int level = 1)
    {
        const LarkGid gid = model.newItem(text, quint8(level));
        grid.rows.append(gid);
        return gid;
    }
    // The window has to be shown, not just sized: child widgets such as the search box report
    // isVisible() as true only when their parents are visible too.
    void start(int w = 400, int h = 300)
    {
        grid.resize(w, h);
        grid.setModel(&model);
        grid.show();
    }
};

} // namespace

// Qt Test runs the private slots in the order declared here. A slot whose name ends in _data is
// not run as a test; it fills the table for its partner, which then runs once per row.
class TestGridPaint : public QObject
{
    Q_OBJECT

private slots:
    void focusFrameWithoutAnEditor();
    void thinLinesAsDrawLine_data();
    void thinLinesAsDrawLine();
    void backgroundAndLines_data();
    void backgroundAndLines();
    void selectionFill_data();
    void selectionFill();
    void doneAndColouredRuns();
    void imagesAndSpareplaceholders();
    void headerButtonsNeedRoom();
    void headerButtonsClearOfTheTitle_data();
    void headerButtonsClearOfTheTitle();
    void collapsedColumnTitle();
    void selectedTextColour_data();
    void selectedTextColour();
    void paintsOnlyShownRows();
    void badInput();
    void screenshot();
};

void TestGridPaint::thinLinesAsDrawLine_data()
{
    QTest::addColumn<QLine>("line");
    QTest::addColumn<QPen>("pen");
    QTest::addColumn<QPointF>("offset"); // the painter's translation
    QTest::addColumn<QRect>("clip");     // none when empty
    QTest::addColumn<bool>("antialiased");
    QTest::addColumn<qreal>("scale");

    // A pen made from a colour alone is solid, one pixel wide and square-capped. The copies below
    // each change one property, so a failing row points at that property.
    const QPen grey(QColor(192, 192, 192));
    QPen cosmetic(QColor(10, 20, 200));
    // Width 0 makes the pen cosmetic: one pixel wide under whatever transformation is set.
    cosmetic.setWidth(0);
    QPen flat = grey;
    flat.setCapStyle(Qt::FlatCap);
    QPen round = grey;
    round.setCapStyle(Qt::RoundCap);
    QPen dotted = grey;
    dotted.setStyle(Qt::DotLine);
    const QPen thick(QColor(0, 0, 0), 2);
    // With an alpha of 120, a pixel painted twice would come out stronger than one painted once,
    // so this pen also shows up overlapping fills.
    const QPen translucent(QColor(200, 0, 0, 120));
    const QRect none;
    QTest::newRow("level") << QLine(0, 10, 79, 10) << grey << QPointF() << none << false << 1.0;
    QTest::newRow("upright") << QLine(5, 2, 5, 50) << grey << QPointF() << none << false << 1.0;
    QTest::newRow("right to left") << QLine(70, 20, 3, 20) << grey << QPointF() << none << false << 1.0;
    QTest::newRow("bottom to top") << QLine(9, 60, 9, 1) << grey << QPointF() << none << false << 1.0;
    QTest::newRow("one point") << QLine(12, 12, 12, 12) << grey << QPointF() << none << false << 1.0;
    // The line covers x 2 to 207 on row 26 after the offset. The clip is set in translated
    // coordinates, so its columns 10 to 49 become 17 to 56, and only those pixels of row 26 may
    // change.
    QTest::newRow("translated and clipped") << QLine(-5, 30, 200, 30) << grey << QPointF(7, -4)
                                            << QRect(10, 0, 40, 64) << false << 1.0;
    QTest::newRow("outside the picture") << QLine(-20, 3, 20, 3) << grey << QPointF() << none << false << 1.0;
    QTest::newRow("cosmetic pen") << QLine(0, 40, 60, 40) << cosmetic << QPointF() << none << false << 1.0;
    QTest::newRow("round cap") << QLine(4, 44, 4, 62) << round << QPointF() << none << false << 1.0;
    QTest::newRow("translucent") << QLine(0, 33, 79, 33) << translucent << QPointF() << none << false << 1.0;
    // Drawn by drawLine itself.
    QTest::newRow("flat cap") << QLine(0, 10, 50, 10) << flat << QPointF() << none << false << 1.0;
    QTest::newRow("slanted") << QLine(0, 0, 60, 30) << grey << QPointF() << none << false << 1.0;
    QTest::newRow("dotted") << QLine(0, 10, 79, 10) << dotted << QPointF() << none << false << 1.0;
    QTest::newRow("two pixels wide") << QLine(0, 10, 79, 10) << thick << QPointF() << none << false << 1.0;
    QTest::newRow("antialiased") << QLine(0, 10, 79, 10) << grey << QPointF() << none << true << 1.0;
    // Half a pixel of offset puts the line's edges between whole pixels, where a plain rectangle
    // fill could round differently from drawLine.
    QTest::newRow("half-pixel offset") << QLine(0, 10, 79, 10) << grey << QPointF(0.5, 0.5) << none << false << 1.0;
    // At scale 2 a pen of width 1 covers two device pixels, so a fill one pixel thick would be too
    // thin.
    QTest::newRow("scaled") << QLine(0, 10, 30, 10) << grey << QPointF() << none << false << 2.0;
}

// Level and upright lines are filled as rectangles: the pixels must be those
// drawLine sets, whatever the direction, clip and offset, and lines the fill
// cannot stand for must still be drawn as drawLine draws them.
void TestGridPaint::thinLinesAsDrawLine()
{
    QFETCH(QLine, line);
    QFETCH(QPen, pen);
    QFETCH(QPointF, offset);
    QFETCH(QRect, clip);
    QFETCH(bool, antialiased);
    QFETCH(qreal, scale);
    // Both pictures go through the same painter set-up and differ only in the final call.
    // Translating before scaling keeps the offset in device pixels, whatever the scale.
    const auto paint = [&](bool thin) {
        QImage img(80, 64, QImage::Format_ARGB32_Premultiplied);
        img.fill(QColor(250, 250, 240));
        QPainter p(&img);
        p.setRenderHint(QPainter::Antialiasing, antialiased);
        p.translate(offset);
        p.scale(scale, scale);
        if (!clip.isEmpty())
            p.setClipRect(clip);
        // The pen is set last, but the clip above must come after translate and scale, because
        // setClipRect works in the coordinates current at the time of the call.
        p.setPen(pen);
        if (thin)
            drawThinLine(p, line.x1(), line.y1(), line.x2(), line.y2());
        else
            p.drawLine(line);
        return img;
    };
    const QImage drawn = paint(false);
    // Compares the whole image, so stray pixels beside the line fail as well as missing ones.
    QCOMPARE(paint(true), drawn);
}

// An invalid QColor stands for a setting left unset. The rows fix the order of precedence: the
// grid's own background, then the fallback background, then the built-in colour; lines have only
// their own colour and a built-in one.
void TestGridPaint::backgroundAndLines_data()
{
    QTest::addColumn<QColor>("background");
    QTest::addColumn<QColor>("fallback");
    QTest::addColumn<QColor>("lines");
    QTest::addColumn<QColor>("expectedBackground");
    QTest::addColumn<QColor>("expectedLines");

    QTest::newRow("unset") << QColor() << QColor() << QColor() << QColor(255, 255, 224) << QColor(0, 255, 255);
    QTest::newRow("fallback background") << QColor() << QColor(200, 220, 240) << QColor(10, 20, 30)
                                         << QColor(200, 220, 240) << QColor(10, 20, 30);
    QTest::newRow("own background wins") << QColor(250, 240, 230) << QColor(200, 220, 240) << QColor()
                                         << QColor(250, 240, 230) << QColor(0, 255, 255);
}

void TestGridPaint::backgroundAndLines()
{
    QFETCH(QColor, background);
    QFETCH(QColor, fallback);
    QFETCH(QColor, lines);
    QFETCH(QColor, expectedBackground);
    QFETCH(QColor, expectedLines);

    GridPaintFixture f;
    f.add(QStringLiteral("one"));
    f.add(QStringLiteral("two"));
    f.grid.setBackgroundColor(background);
    f.grid.setDefaultBackgroundColor(fallback);
    f.grid.setGridLineColor(lines);
    f.start();
    const QImage img = picture(f.grid);
    const QRect second = f.grid.cellRect(1, 0);
    // x 300 lies well to the right of the short texts in a grid 400 wide, so the sample hits bare
    // background. The line colour is looked for on the cell's last pixel row, which belongs to the
    // cell.
    QVERIFY(same(img.pixel(300, second.center().y()), expectedBackground));
    QVERIFY(same(img.pixel(300, second.bottom()), expectedLines));
    // Ruled lines carry on below the rows, one default row apart.
    QVERIFY(same(img.pixel(300, second.bottom() + f.grid.defaultRowHeight()), expectedLines));
}

void TestGridPaint::selectionFill_data()
{
    QTest::addColumn<int>("currentColumn");
    QTest::addColumn<bool>("textSelection");

    QTest::newRow("item column") << 0 << false;
    QTest::newRow("folder column") << 1 << false;
    QTest::newRow("no fill during a text selection") << 0 << true;
}

void TestGridPaint::selectionFill()
{
    QFETCH(int, currentColumn);
    QFETCH(bool, textSelection);

    GridPaintFixture f;
    // One line of text and three empty ones make the row much taller than its visible text, which
    // lets the test tell a fill of text height from a fill of the whole cell.
    const LarkGid first = f.add(QStringLiteral("first line\n\n\n"));
    const LarkGid other = f.add(QStringLiteral("other"));
    f.start();
    f.grid.setColumns({column(0, 0), column(-1, 100)});
    // The current column decides which cell of the selected row is filled: column 0 fills the item
    // cell, column 1 the folder cell. The range selects row 0 alone.
    f.grid.setCurrentCell(first, 0, currentColumn);
    f.grid.selectRange(0, 0, false);
    if (textSelection)
        f.grid.setTextSelection(first, 2, other, 3);
    const QImage img = picture(f.grid);
    const QColor highlight = f.grid.palette().color(QPalette::Highlight);
    const QRect item = f.grid.cellRect(0, 0);
    const QRect home = f.grid.cellRect(0, 1);
    QVERIFY(item.height() > 3 * f.grid.defaultRowHeight()); // the row holds four lines
    const int itemFill = countColor(img, item, highlight);
    const int homeFill = countColor(img, home, highlight);
    if (textSelection) {
        // Only the selected characters are marked; the cell gets no fill.
        QVERIFY(!same(img.pixel(item.right() - 3, item.top() + 3), highlight));
        // The selection starts at character 2 of the first item and runs into the second row, so
        // some highlight must appear in the item cell but none in the folder cell.
        QCOMPARE(homeFill, 0);
        QVERIFY(itemFill > 0);
        return;
    }
    // Exactly one of the two cells may be filled, so the other is checked for a count of zero
    // rather than at a single point.
    const QRect filled = currentColumn == 0 ? item : home;
    QCOMPARE(currentColumn == 0 ? homeFill : itemFill, 0);
    QVERIFY(same(img.pixel(filled.right() - 3, filled.top() + 3), highlight));
    if (currentColumn == 0) {
        // Only as tall as the text without its trailing line breaks, and after the indent.
        const int lineFill = f.grid.fontMetrics().height() + 4;
        // With a font height of 16 the fill is 20 pixels tall: the pixel at offset 19 must be
        // highlighted and the one at 21 must not. Offset 20, the boundary itself, is left
        // unchecked.
        QVERIFY(same(img.pixel(item.right() - 3, item.top() + lineFill - 1), highlight));
        QVERIFY(!same(img.pixel(item.right() - 3, item.top() + lineFill + 1), highlight));
        QVERIFY(!same(img.pixel(item.left(), item.top() + 3), highlight));
    } else {
        // Unlike the item cell, a folder cell is filled down to its bottom, past the height of the
        // text.
        QVERIFY(same(img.pixel(home.right() - 3, home.bottom() - 3), highlight));
    }
}

void TestGridPaint::doneAndColouredRuns()
{
    GridPaintFixture f;
    const QColor red(220, 0, 0);
    const QString text = QStringLiteral("MMMMMMMM WWWWWWWW");
    const LarkGid done = f.add(text);
    const LarkGid open = f.add(text);
    // Both rows get the same text and the same bold red run from character 0, so the done flag set
    // below is the only difference between them.
    for (LarkGid gid : {done, open}) {
        f.model.mutableItem(gid)->formatRuns = {rich::run(0, RunSetsColor | RunSetsStyle, RunBold, 220, 0, 0)};
    }
    f.model.mutableItem(done)->done = true;
    f.start();
    const QImage img = picture(f.grid);
    const QColor mid = f.grid.palette().color(QPalette::Mid);
    const QRect doneCell = f.grid.cellRect(0, 0);
    const QRect openCell = f.grid.cellRect(1, 0);
    // A done item must lose its run colour completely, so not one pixel of pure red may remain.
    // The other checks use thresholds because the number of solid glyph pixels depends on the
    // font.
    QCOMPARE(countColor(img, doneCell, red), 0);
    QVERIFY(countColor(img, doneCell, mid) > 50);
    QVERIFY(longestRun(img, doneCell, mid) > 40); // the strike-out line
    // Not done: the run keeps its colour and nothing is struck out.
    QVERIFY(countColor(img, openCell, red) > 50);
    QVERIFY(longestRun(img, openCell, red) < 40);
}

void TestGridPaint::imagesAndSpareplaceholders()
{
    GridPaintFixture f;
    const QColor green(0, 200, 0);
    // Two placeholders but only one attachment. The image is 12 by 12 in a colour used nowhere
    // else here, so drawing it once gives exactly 144 pixels and drawing it twice would give 288.
    const LarkGid gid = f.add(QStringLiteral("a%1b%1c").arg(obj));
    f.model.mutableItem(gid)->attachments = {rich::image(1, rich::pngData(12, 12, green))};
    const LarkGid broken = f.add(QStringLiteral("x%1y").arg(obj));
    f.model.mutableItem(broken)->attachments = {rich::image(1, "not an image")};
    f.start();
    const QImage img = picture(f.grid);
    QCOMPARE(countColor(img, f.grid.cellRect(0, 0), green), 144); // one image, not two
    QTextDocument doc;
    LarkGridCore::layoutItemText(doc, f.grid.font(), *f.model.item(gid), 300);
    // Character 0 is "a" and 1 is the image; from 2 on, the second placeholder, which has no
    // attachment, has become a space between "b" and "c".
    QCOMPARE(doc.toPlainText().mid(2), QStringLiteral("b c"));
    LarkGridCore::layoutItemText(doc, f.grid.font(), *f.model.item(broken), 300);
    // An attachment that does not decode leaves a space as well. The document is reused from the
    // call above, so the exact match also shows that laying out replaces its earlier content.
    QCOMPARE(doc.toPlainText(), QStringLiteral("x y"));
}

void TestGridPaint::headerButtonsNeedRoom()
{
    GridPaintFixture f;
    f.add(QStringLiteral("item"));
    f.grid.setNotepadHeaderMode(true);
    f.grid.setFilterButton(true, false);
    f.start(600, 200);
    // The header parts are checked only after a paint, here and after each later change of title,
    // width or mode.
    picture(f.grid);
    QVERIFY(f.grid.searchCombo());
    QVERIFY(f.grid.searchCombo()->isVisible());
    QVERIFY(!f.grid.cancelButtonRect().isEmpty());
    QVERIFY(!f.grid.acceptButtonRect().isEmpty());
    QVERIFY(!f.grid.hiliteButtonRect().isEmpty());
    QVERIFY(f.grid.cancelButtonRect().left() > f.grid.searchCombo()->geometry().right());

    // A long title leaves under 100 pixels: no search box, nothing to click.
    f.grid.setHeaderTitle(QString(60, u'W'));
    f.grid.resize(420, 200);
    picture(f.grid);
    // The box is hidden, not deleted: searchCombo() must still return a widget here, as its result
    // is used without a null check.
    QVERIFY(!f.grid.searchCombo()->isVisible());
    QVERIFY(f.grid.cancelButtonRect().isEmpty());
    QVERIFY(f.grid.acceptButtonRect().isEmpty());
    QVERIFY(f.grid.hiliteButtonRect().isEmpty());
    QVERIFY(f.grid.filterButtonRect().isEmpty());

    // Outside notepad-header mode the search box goes away.
    f.grid.setHeaderTitle(QString());
    // Width and title go back to values that leave room, so when the box disappears below it can
    // only be because of the mode.
    f.grid.resize(600, 200);
    f.grid.setNotepadHeaderMode(false);
    picture(f.grid);
    QVERIFY(!f.grid.searchCombo()->isVisible());
}

void TestGridPaint::headerButtonsClearOfTheTitle_data()
{
    QTest::addColumn<Qt::LayoutDirection>("direction");
    QTest::addColumn<QString>("title");
    QTest::addColumn<int>("width");
    // Seven Hebrew letters, so that the title's own text runs right to left too. The last row
    // pairs the right-to-left layout with a long Latin title instead.
    const QString hebrew = QStringLiteral("\u05ea\u05d6\u05db\u05d5\u05e8\u05d5\u05ea");
    QTest::newRow("left to right") << Qt::LeftToRight << QStringLiteral("Ticklers") << 600;
    QTest::newRow("left to right, narrow") << Qt::LeftToRight << QStringLiteral("Ticklers") << 460;
    QTest::newRow("right to left") << Qt::RightToLeft << hebrew << 600;
    QTest::newRow("right to left, narrow") << Qt::RightToLeft << hebrew << 460;
    QTest::newRow("right to left, long title") << Qt::RightToLeft << QString(16, u'W') << 600;
}

void TestGridPaint::headerButtonsClearOfTheTitle()
{
    // The title of a notepad header and its buttons and search box never lie
    // over one another, whichever way the interface language runs: left to
    // right the title comes first, right to left it stands at the right end.
    QFETCH(Qt::LayoutDirection, direction);
    QFETCH(QString, title);
    QFETCH(int, width);
    // As the program turns the whole interface round for a right-to-left language.
    qApp->setLayoutDirection(direction);
    // Layout direction belongs to the whole application, and a failing QVERIFY returns early, so a
    // scope guard puts it back on every way out. It is declared before the fixture and therefore
    // runs after the grid is gone.
    const auto restore = qScopeGuard([] { qApp->setLayoutDirection(Qt::LeftToRight); });
    GridPaintFixture f;
    f.add(QStringLiteral("item"));
    f.grid.setNotepadHeaderMode(true);
    f.grid.setFilterButton(true, false);
    f.grid.setAddButton(true, QStringLiteral("Add..."));
    f.grid.setHeaderTitle(title);
    f.start(width, 200);
    picture(f.grid);

    // Works out where the title should be without asking the grid: 10 pixels in from the column's
    // left edge, or ending 2 pixels short of its right edge. For a column from 0 to 600, no scroll
    // bar and a 60-pixel title, that is 10 to 69 left to right and 538 to 597 right to left.
    const int advance = f.grid.fontMetrics().horizontalAdvance(title);
    const int left = f.grid.columnX(0) + 10;
    const QScrollBar *bar = f.grid.verticalScrollBar();
    const int viewport = f.grid.width() - (bar && bar->isVisible() ? bar->width() : 0);
    const int right = std::min(f.grid.columnX(0) + f.grid.columnWidth(0), viewport) - 2;
    const QRect titleSpan = direction == Qt::RightToLeft ? QRect(right - advance, 0, advance, 20)
                                                         : QRect(left, 0, advance, 20);
    QVERIFY(f.grid.searchCombo() && f.grid.searchCombo()->isVisible());
    const QRect parts[] = {f.grid.addButtonRect(), f.grid.searchCombo()->geometry(), f.grid.cancelButtonRect(),
                           f.grid.acceptButtonRect(), f.grid.hiliteButtonRect(), f.grid.filterButtonRect()};
    for (const QRect &r : parts) {
        // This has to come first: a null rectangle has right() equal to -1 and would pass the
        // overlap check below without being drawn at all.
        QVERIFY(!r.isEmpty());
        // Only the horizontal extents are compared. QRect::right() is the last pixel inside the
        // rectangle, so touching neighbours pass and a single shared column fails.
        QVERIFY2(r.right() < titleSpan.left() || r.left() > titleSpan.right(),
                 qPrintable(QStringLiteral("%1..%2 against the title at %3..%4")
                                .arg(r.left()).arg(r.right()).arg(titleSpan.left()).arg(titleSpan.right())));
    }
}

void TestGridPaint::collapsedColumnTitle()
{
    // A collapsed folder column: its first letter and the marker in its
    // bottom-right corner; the expanded one shows its whole title.
    GridPaintFixture f;
    f.add(QStringLiteral("item"));
    const LarkGid collapsed = f.model.createFolder(QStringLiteral("Waiting"), LarkFolder::Check);
    const LarkGid open = f.model.createFolder(QStringLiteral("Owner"), LarkFolder::Text);
    f.grid.setExpandedColumns({open});
    f.grid.setColumns({column(0, 0), column(qint64(collapsed), 90), column(qint64(open), 90)});
    f.grid.setExpandedColumns({open});
    f.start();
    const QImage img = picture(f.grid);
    const QColor ink = f.grid.palette().color(QPalette::ButtonText);
    const int x = f.grid.columnX(1);
    // The column was given 90 pixels, but while collapsed it is 20 wide whatever its set width.
    QCOMPARE(f.grid.columnWidth(1), 20);
    const int band = f.grid.titleBandHeight();
    const int h = f.grid.columnTitleRowHeight();
    // The marker sits near the bottom of the title row: for a row 20 high it starts 11 below the
    // band. The max keeps it at least one pixel under the band when the row is 10 high or less.
    const int markerTop = band + std::max(1, h - 9);
    // The triangle fills its lower right half: right edge and bottom row inked.
    QVERIFY(same(img.pixel(x + 16, markerTop + 1), ink));
    QVERIFY(same(img.pixel(x + 16, markerTop + 6), ink));
    QVERIFY(same(img.pixel(x + 11, markerTop + 6), ink));
    // With the three corners above inked, this blank upper-left one is what tells a triangle from
    // a filled square.
    QVERIFY(!same(img.pixel(x + 11, markerTop + 1), ink));
    // Text in the rest of the cell: the letter, narrower than the whole word.
    int inkedColumns = 0;
    // Looks at the seven pixel columns x + 1 to x + 7, and only above the marker so that its ink
    // is not counted. Smoothed glyph edges rarely have the exact ink colour, so anything darker
    // than mid grey counts.
    for (int cx = x + 1; cx < x + 8; ++cx) {
        bool any = false;
        for (int y = band + 1; y < markerTop; ++y)
            any = any || qGray(img.pixel(cx, y)) < 128;
        inkedColumns += any;
    }
    QVERIFY(inkedColumns > 0);
}

// White and an invalid colour both count as unset, and the grid then uses the inverse of its text
// colour.
void TestGridPaint::selectedTextColour_data()
{
    QTest::addColumn<QColor>("option");
    QTest::addColumn<bool>("fromOption");

    QTest::newRow("option colour") << QColor(0, 128, 0) << true;
    QTest::newRow("white means unset") << QColor(255, 255, 255) << false;
    QTest::newRow("no colour") << QColor() << false;
}

void TestGridPaint::selectedTextColour()
{
    QFETCH(QColor, option);
    QFETCH(bool, fromOption);

    ColorWindow window;
    window.selectText = option;
    window.dragBar = Qt::red;
    // The window is the grid's parent and deletes it, so there is no delete here. The window's
    // colours are set before the grid is created.
    auto *grid = new TestGrid(&window);
    const QColor text = grid->palette().color(QPalette::Text);
    // Each component is turned round within 0 to 255, so black text gives white and (10, 20, 30)
    // gives (245, 235, 225).
    const QColor inverse(255 - text.red(), 255 - text.green(), 255 - text.blue());
    QCOMPARE(grid->selectedTextColor(), fromOption ? option : inverse);
    QCOMPARE(grid->dragBarColor(), QColor(Qt::red));
    TestGrid alone; // in no main window
    QCOMPARE(alone.selectedTextColor(), inverse);
    QCOMPARE(alone.dragBarColor(), QColor(Qt::black));
}

void TestGridPaint::paintsOnlyShownRows()
{
    GridPaintFixture f;
    for (int i = 0; i < 5000; ++i)
        f.add(QStringLiteral("row %1").arg(i));
    f.start(400, 300);
    f.grid.verticalScrollBar()->setValue(2500);
    // Reset after showing and scrolling, so that only cells painted by the grab below are counted.
    f.grid.paintedCells = 0;
    picture(f.grid);
    // The rows that fit under the header, plus one for a row cut off at the edge: a header of 40
    // and rows of 20 give 260 / 20 + 1 = 14. No folder columns are set, so cells can be compared
    // with rows.
    const int shown = (300 - f.grid.headerHeight()) / f.grid.defaultRowHeight() + 1;
    // Without this the upper bound would also hold if nothing had been painted or counted.
    QVERIFY(f.grid.paintedCells > 0);
    QVERIFY(f.grid.paintedCells <= shown);
    // Row heights are to be measured only when needed; measuring all 5000 rows on showing or
    // scrolling would fail here.
    QVERIFY(!f.grid.rowIsMeasured(2000));
    QVERIFY(!f.grid.rowIsMeasured(2600));
}

void TestGridPaint::badInput()
{
    // Rows of deleted items, sentinels, a column of a folder that is gone, runs
    // past the text and out of order, and images that do not decode are
    // skipped or drawn as spaces.
    GridPaintFixture f;
    const LarkGid gone = f.add(QStringLiteral("deleted soon"));
    const LarkGid odd = f.add(QStringLiteral("short"));
    // The text has five characters, numbered 0 to 4. The runs start before it, inside it, back at
    // an earlier position and far past its end.
    f.model.mutableItem(odd)->formatRuns = {rich::run(-4, RunSetsStyle, RunBold), rich::run(3, RunSetsStyle, 0),
                                            rich::run(1, RunSetsStyle, RunItalic), rich::run(99, RunSetsStyle, 0)};
    f.model.mutableItem(odd)->attachments = {rich::image(1, "junk"), rich::image(2, "junk")};
    // Makes five rows: 0 is the item removed below, 1 is "short", 2 and 3 are sentinels and 4 is
    // an id the model never had. The checks at the end rely on this order.
    f.grid.rows.append(kInsertRowId);
    f.grid.rows.append(timeSlotRowId(9 * 60));
    f.grid.rows.append(LarkGid(777777));
    // Removed only after its id went into the rows, which leaves the grid holding an id the model
    // no longer knows.
    f.model.removeItem(gone);
    f.grid.setExpandedColumns({888888});
    f.grid.setColumns({column(0, 0), column(888888, 80)});
    f.start();
    f.grid.selectAll();
    // Everything is selected, but only the row with a live item may be reported.
    QCOMPARE(f.grid.selectedItems(), QList<LarkRowId>{odd});
    f.grid.setTextSelection(odd, 1, LarkGid(777777), 2);
    const QImage img = picture(f.grid);
    QVERIFY(!img.isNull());
    // A column whose folder cannot be found shows its id as the title.
    QCOMPARE(f.grid.columnTitle(1), QStringLiteral("888888"));
    for (int row : {0, 2, 3, 4})
        QCOMPARE(f.grid.rowHeight(row), f.grid.defaultRowHeight());
    // A row without an item has no text, so a point in it maps to position 0.
    QCOMPARE(f.grid.textPositionAt(0, QPoint(100, f.grid.cellRect(0, 0).center().y())), 0);
}

void TestGridPaint::screenshot()
{
    // The test grid as a user would see it, saved for looking at.
    GridPaintFixture f;
    const LarkGid text = f.model.createFolder(QStringLiteral("Notes"), LarkFolder::Text);
    const LarkGid check = f.model.createFolder(QStringLiteral("Done Today"), LarkFolder::Check);
    const LarkGid number = f.model.createFolder(QStringLiteral("Cost"), LarkFolder::Number);
    f.model.mutableFolder(number)->bg_color = QColor(230, 240, 255);

    const LarkGid plan = f.add(QStringLiteral("Plan the garden"));
    // A run holds until the next one starts. The second begins at 9, the "g" of "garden", and sets
    // the style to none, so only "Plan the " is bold.
    f.model.mutableItem(plan)->formatRuns = {rich::run(0, RunSetsStyle, RunBold), rich::run(9, RunSetsStyle, 0)};
    const LarkGid seeds = f.add(QStringLiteral("Order seeds %1 and bulbs %1").arg(obj), 2);
    f.model.mutableItem(seeds)->attachments = {rich::image(1, rich::pngData(14, 14, QColor(0, 160, 0)), 14, 14)};
    const LarkGid red = f.add(QStringLiteral("Urgent: fix the fence before the storm"), 2);
    f.model.mutableItem(red)->formatRuns = {rich::run(0, RunSetsColor | RunSetsStyle, RunBold | RunUnderline, 200, 0, 0),
                                            rich::run(7, RunSetsStyle, RunItalic)};
    const LarkGid big = f.add(QStringLiteral("Large heading"), 1);
    FormatRun large = rich::run(0, RunSetsSize | RunSetsStyle, RunBold);
    // rich::run is given no size here, so it is filled in separately; the RunSetsSize flag above
    // says that the run carries one.
    large.fontSize = 18;
    f.model.mutableItem(big)->formatRuns = {large};
    const LarkGid done = f.add(QStringLiteral("Buy compost (done)"), 2);
    f.model.mutableItem(done)->done = true;
    f.model.mutableItem(done)->formatRuns = {rich::run(4, RunSetsColor, 0, 0, 0, 200)};
    const LarkGid wrapped = f.add(QStringLiteral("A long item whose text wraps over more than one line in the item "
                                                 "column, with x%1y superscript").arg(QStringLiteral("²")), 1);
    const LarkGid spare = f.add(QStringLiteral("Two images, one stored: %1 then %1 end").arg(obj), 2);
    f.model.mutableItem(spare)->attachments = {rich::image(1, rich::pngData(10, 10, QColor(200, 120, 0)))};

    f.model.setFolderValue(plan, text, QStringLiteral("spring"));
    f.model.setFolderValue(seeds, check, true);
    f.model.setFolderValue(done, check, true);
    f.model.setFolderValue(seeds, number, 12.5);
    f.model.setFolderValue(red, text, QStringLiteral("before Friday"));
    f.model.setFolderValue(wrapped, number, 3);

    f.grid.setExpandedColumns({text, check, number});
    f.grid.setColumns({column(0, 0), column(qint64(text), 110), column(qint64(check), 70), column(qint64(number), 60)});
    f.start(640, 300);
    f.grid.setCurrentItem(red);
    const QImage img = picture(f.grid);
    // The directory must already exist, because QImage::save does not create it and would return
    // false.
    const QString dir = qEnvironmentVariable("LARK_BUILD_DIR", QDir::tempPath());
    QVERIFY(img.save(dir + QStringLiteral("/grid_screenshot.png")));
    // The wrapped text needs more than one line, so its row must be taller than a default row.
    QVERIFY(f.grid.rowHeight(f.grid.rowOf(wrapped)) > f.grid.defaultRowHeight());

    // And with the notepad header: search box and buttons in the title row.
    f.grid.setNotepadHeaderMode(true);
    f.grid.setHeaderTitle(QStringLiteral("Garden"));
    f.grid.setAddButton(true, QStringLiteral("Add"));
    // This second grab also repaints the header in its new mode, before the button rectangles are
    // read below.
    QVERIFY(picture(f.grid).save(dir + QStringLiteral("/grid_header_screenshot.png")));
    QVERIFY(!f.grid.addButtonRect().isEmpty());
    QVERIFY(!f.grid.hiliteButtonRect().isEmpty()); // the search box leaves it room
}

void TestGridPaint::focusFrameWithoutAnEditor()
{
    // The outline holding the keys itself (after F12, with no cell editor open)
    // shows it: the empty area below the rows differs from the unfocused one.
    GridPaintFixture f;
    f.add(QStringLiteral("one"));
    f.start();
    // In the program's own style, whose focus frame does not wait for a key.
    const std::unique_ptr<QStyle> style(QStyleFactory::create(QStringLiteral("Windows")));
    // create() returns null for a style that is not available. setStyle takes no ownership, which
    // is why the pointer is held here while the grid draws with it.
    QVERIFY(style);
    f.grid.setStyle(style.get());
    QVERIFY(QTest::qWaitForWindowExposed(&f.grid));
    f.grid.activateWindow();
    // Keyboard focus reaches a widget only in the active window, so the test waits for the window
    // to be exposed and then active before asking for focus.
    QVERIFY(QTest::qWaitForWindowActive(&f.grid));
    f.grid.setFocus(Qt::ShortcutFocusReason);
    QTRY_VERIFY(f.grid.hasFocus());
    // The bottom 12 pixel rows, 288 to 299 in a grid 300 high, well below the single item. The
    // same strip is grabbed twice with only the focus changed in between, so a difference comes
    // from the focus frame.
    const QRect strip(0, f.grid.height() - 12, f.grid.width() - 20, 12);
    const QImage focused = f.grid.grab(strip).toImage();
    f.grid.clearFocus();
    QVERIFY(!f.grid.hasFocus());
    QVERIFY(f.grid.grab(strip).toImage() != focused);
}

QTEST_MAIN(TestGridPaint)
#include "tst_gridpaint.moc"
