/*
 * Drives the two colour widgets with simulated presses, moves and releases, then compares their
 * getters, their colorChanged signals and, in places, a grabbed image. Each test builds its own
 * widget and resizes it before using any position, because cell centres, bar and field depend on
 * the size. Where signals matter, a spy is attached before the first event, so its count covers
 * the whole gesture. A slot ending in _data fills a table, and Qt Test runs the slot of the same
 * name once per row, with QFETCH reading the columns by name. The tests share no state, so their
 * order does not matter.
 */
#include "widgets/hexacolorpicker.h"
#include "widgets/hslcolorwidget.h"

#include "widgettesthelpers.h"

#include <QSignalSpy>
#include <QTest>

// The two palettes of the colour chooser: what each cell and point is, what a click
// or drag picks, and what is announced.
class TestColorPalette : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void hexagonCells_data();
    void hexagonCells();
    void hexagonPaintsWhatAClickPicks();
    void nearestCell_data();
    void nearestCell();
    void lightnessDragIsSilent();
    void hexagonDragAndMisses();
    void narrowHexagonKeepsItsLeastSize();
    void hslField_data();
    void hslField();
    void hslStripAndDrags();
    void hslSetColorIsSilent();
};

// Cell 0 is the centre and the other 126 come in six sectors of 21, with 1 + 2 + ... + 6 cells for
// rings 1 to 6. A sector's ring 6 therefore starts 15 cells in, which puts the corners at 1 + 21 *
// s + 15: 16 for sector 0, 37 for sector 1 and 121 for sector 5. Changing the cell order breaks
// these indexes.
void TestColorPalette::hexagonCells_data()
{
    QTest::addColumn<bool>("dark");
    QTest::addColumn<int>("cell");
    QTest::addColumn<QColor>("color");
    QTest::newRow("centre at full lightness") << false << 0 << QColor(255, 255, 255);
    QTest::newRow("magenta corner") << false << 16 << QColor(255, 0, 255);
    QTest::newRow("red corner") << false << 37 << QColor(255, 0, 0);
    // Ring 6 next to the red corner: red a sixth of the way to magenta.
    QTest::newRow("beside red") << false << 21 << QColor(255, 0, 42);
    QTest::newRow("blue corner") << false << 1 + 21 * 5 + 15 << QColor(0, 0, 255);
    QTest::newRow("centre at no lightness") << true << 0 << QColor(0, 0, 0);
    // A corner has no share of the centre's grey, so lightness leaves it alone. Ring 1 has only a
    // sixth of the corner colour, and over a black centre 255 / 6 = 42.5 gives 43.
    QTest::newRow("corners stay pure in the dark") << true << 16 << QColor(255, 0, 255);
    // Ring 1 blends halfway-ish towards the centre grey.
    QTest::newRow("first ring in the dark") << true << 1 << QColor(43, 0, 43);
}

void TestColorPalette::hexagonCells()
{
    QFETCH(bool, dark);
    QFETCH(int, cell);
    QFETCH(QColor, color);
    HexaColorPicker picker;
    picker.resize(300, 260);
    // 1 + 6 * 21 = 127 cells, and white, 15 greys and black make 17.
    QCOMPARE(picker.cells().size(), 127);
    QCOMPARE(picker.greyCells().size(), 17);
    if (dark) {
        // The bar's bottom is lightness 0.
        press(&picker, QPoint(picker.lightnessBarArea().center().x(), picker.lightnessBarArea().bottom() + 1));
        release(&picker, QPoint(0, 0));
        QCOMPARE(picker.lightness(), 0.0);
    }
    QCOMPARE(picker.cells().at(cell).color, color);
    if (cell == 21) {
        // Neighbours lie one cell step apart.
        const QPoint d = picker.cells().at(21).position - picker.cells().at(37).position;
        // Six steps span the radius times cos 30°, so a radius of 100 gives about 14.4 pixels. The
        // tolerance of 1.5 absorbs the rounding of both centres to whole pixels.
        const double step = picker.radius() * std::cos(3.14159265358979 / 6) / 6;
        QVERIFY(std::abs(std::hypot(d.x(), d.y()) - step) < 1.5);
    }
}

void TestColorPalette::hexagonPaintsWhatAClickPicks()
{
    HexaColorPicker picker;
    picker.resize(320, 280);
    QSignalSpy spy(&picker, &HexaColorPicker::colorChanged);
    // Taken before the first press, so no selection made below can be drawn over the sampled
    // pixels. Widget points serve directly as image pixels, which holds at a device pixel ratio of
    // 1.
    const QImage shot = picker.grab().toImage();
    // The centre, a ring 1 cell, two corners, an edge cell (60 is 1 + 21 * 2 + 17, in ring 6) and
    // the last index.
    for (int cell : {0, 1, 16, 37, 60, 126}) {
        const QPoint at = picker.cellCenter(cell);
        press(&picker, at);
        release(&picker, at);
        QCOMPARE(picker.selectedCell(), cell);
        QCOMPARE(spy.last().at(0).value<QColor>(), picker.cells().at(cell).color);
        QCOMPARE(shot.pixelColor(at), picker.cells().at(cell).color);
    }
    // The greys: a zigzag of 15 between white and black, drawn twice as large.
    const QList<ColorCell> &greys = picker.greyCells();
    QCOMPARE(greys.first().color, QColor(Qt::white));
    QCOMPARE(greys.last().color, QColor(Qt::black));
    // The inner greys follow 240 - 15 * i, so index 1 is 225 and index 15 is 15.
    QCOMPARE(greys.at(1).color, QColor(225, 225, 225));
    QCOMPARE(greys.at(15).color, QColor(15, 15, 15));
    // Neighbouring greys differ in height, which is what makes the row a zigzag.
    QVERIFY(greys.at(1).position.y() != greys.at(2).position.y());
    for (int grey : {0, 5, 16}) {
        const QPoint at = picker.greyCellCenter(grey);
        press(&picker, at);
        QCOMPARE(picker.selectedGreyCell(), grey);
        // The two selections exclude each other: taking a grey resets the hexagon's index to -1.
        QCOMPARE(picker.selectedCell(), -1);
        QCOMPARE(spy.last().at(0).value<QColor>(), greys.at(grey).color);
        QCOMPARE(shot.pixelColor(at), greys.at(grey).color);
    }
}

void TestColorPalette::nearestCell_data()
{
    QTest::addColumn<QColor>("color");
    QTest::addColumn<int>("cell");
    QTest::addColumn<int>("grey");
    // An equal distance does not replace, and the hexagon is searched first.
    QTest::newRow("white is the centre") << QColor(255, 255, 255) << 0 << -1;
    // At the starting full lightness no hexagon cell is black, so the grey row wins with an exact
    // match.
    QTest::newRow("black is the black grey") << QColor(0, 0, 0) << -1 << 16;
    QTest::newRow("pure red") << QColor(255, 0, 0) << 37 << -1;
    QTest::newRow("near red") << QColor(250, 5, 3) << 37 << -1;
    // Grey 8 is 240 - 15 * 8 = 120, again an exact match.
    QTest::newRow("mid grey") << QColor(120, 120, 120) << -1 << 8;
}

void TestColorPalette::nearestCell()
{
    QFETCH(QColor, color);
    QFETCH(int, cell);
    QFETCH(int, grey);
    HexaColorPicker picker;
    picker.resize(300, 260);
    QSignalSpy spy(&picker, &HexaColorPicker::colorChanged);
    picker.setColor(color);
    QCOMPARE(picker.selectedCell(), cell);
    QCOMPARE(picker.selectedGreyCell(), grey);
    // The colour handed in is kept as it is, not snapped to the cell: (250, 5, 3) selects cell 37
    // yet is still returned unchanged.
    QCOMPARE(picker.color(), color);
    QCOMPARE(spy.count(), 0);
}

void TestColorPalette::lightnessDragIsSilent()
{
    HexaColorPicker picker;
    picker.resize(300, 260);
    QSignalSpy spy(&picker, &HexaColorPicker::colorChanged);
    press(&picker, picker.cellCenter(1));
    release(&picker, picker.cellCenter(1));
    // Copied by value, because the lightness drag below recolours the cells.
    const QColor before = picker.cells().at(1).color;
    QCOMPARE(spy.count(), 1);

    // The drag starts 8 pixels right of the bar and ends 50 below it, so it covers both the wider
    // grip and the clamping to 0.
    const QRect bar = picker.lightnessBarArea();
    // Beside the bar, within its wider grip, and dragged past its end.
    press(&picker, QPoint(bar.right() + 8, bar.top()));
    QCOMPARE(picker.lightness(), 1.0);
    move(&picker, QPoint(bar.right() + 8, bar.center().y()));
    QVERIFY(picker.lightness() > 0.4 && picker.lightness() < 0.6);
    move(&picker, QPoint(bar.left(), bar.bottom() + 50));
    release(&picker, QPoint(bar.left(), bar.bottom() + 50));
    QCOMPARE(picker.lightness(), 0.0);
    // The one signal is still the click on cell 1; three changes of lightness added none.
    QCOMPARE(spy.count(), 1);
    // The selection keeps its index while its colour darkens.
    QCOMPARE(picker.selectedCell(), 1);
    QVERIFY(picker.cells().at(1).color != before);
    // color() stays at the last announced value although the selected cell has darkened, so the
    // two differ until the next pick.
    QCOMPARE(picker.color(), before);

    // Pressing the cell that is already selected announces again, now with its darkened colour.
    press(&picker, picker.cellCenter(1));
    QCOMPARE(spy.count(), 2);
    QCOMPARE(spy.last().at(0).value<QColor>(), picker.cells().at(1).color);
}

void TestColorPalette::hexagonDragAndMisses()
{
    HexaColorPicker picker;
    picker.resize(300, 260);
    QSignalSpy spy(&picker, &HexaColorPicker::colorChanged);
    press(&picker, QPoint(1, 1)); // the blank corner
    QCOMPARE(spy.count(), 0);
    QCOMPARE(picker.selectedCell(), -1);

    // During a drag a signal comes with a change of cell, not with each mouse move: one for red,
    // none for the one-pixel shift, one for magenta, one for black. The drag also crosses from the
    // hexagon into the greys without a new press.
    press(&picker, picker.cellCenter(37));
    move(&picker, picker.cellCenter(37) + QPoint(1, 0)); // still the same cell
    QCOMPARE(spy.count(), 1);
    move(&picker, picker.cellCenter(16));
    QCOMPARE(spy.count(), 2);
    QCOMPARE(spy.last().at(0).value<QColor>(), QColor(255, 0, 255));
    move(&picker, picker.greyCellCenter(16));
    QCOMPARE(spy.count(), 3);
    QCOMPARE(picker.selectedGreyCell(), 16);
    QCOMPARE(picker.selectedCell(), -1);
    // Moves without a button held pick nothing.
    release(&picker, picker.greyCellCenter(16));
    move(&picker, picker.cellCenter(0), Qt::NoButton);
    QCOMPARE(spy.count(), 3);
}

void TestColorPalette::narrowHexagonKeepsItsLeastSize()
{
    HexaColorPicker picker;
    QCOMPARE(picker.minimumSize(), QSize(240, 200));
    // The constructor's minimum has to go first, since Qt would otherwise raise the 60 x 60 resize
    // to 240 x 200.
    picker.setMinimumSize(0, 0);
    picker.resize(60, 60);
    // The result is dropped; the call is there for its effect on the layout before radius() and
    // cellSize() are read.
    picker.cells();
    QCOMPARE(picker.radius(), 20);
    QCOMPARE(picker.cellSize(), 4);
    QVERIFY(!picker.grab().isNull());
}

void TestColorPalette::hslField_data()
{
    QTest::addColumn<QPoint>("fraction"); // per mille of the field's last pixel
    QTest::addColumn<int>("hue");
    QTest::addColumn<int>("saturation");
    // Hue runs from 0 to 359 left to right and saturation from 255 to 0 downwards. For the middle
    // row, pixel 100 of 199 gives 100 * 359 / 199 = 180 and 255 - 100 * 255 / 199 = 127 in integer
    // arithmetic.
    QTest::newRow("top left") << QPoint(0, 0) << 0 << 255;
    QTest::newRow("right edge") << QPoint(1000, 0) << 359 << 255;
    QTest::newRow("bottom") << QPoint(0, 1000) << 0 << 0;
    QTest::newRow("middle") << QPoint(500, 500) << 180 << 127;
}

void TestColorPalette::hslField()
{
    QFETCH(QPoint, fraction);
    QFETCH(int, hue);
    QFETCH(int, saturation);
    HSLColorWidget widget;
    widget.resize(232, 200);
    const int last = widget.fieldSide() - 1;
    QCOMPARE(last, 199);
    QSignalSpy spy(&widget, &HSLColorWidget::colorChanged);
    // Adding 500 rounds to the nearest pixel: 500 per mille of 199 becomes 100, and 1000 becomes
    // 199, the last pixel.
    press(&widget, QPoint((fraction.x() * last + 500) / 1000, (fraction.y() * last + 500) / 1000));
    QCOMPARE(widget.hue(), hue);
    QCOMPARE(widget.saturation(), saturation);
    QCOMPARE(widget.lightness(), 128);
    QCOMPARE(spy.count(), 1);
    QCOMPARE(spy.last().at(0).value<QColor>(), QColor::fromHsl(hue, saturation, 128));
}

void TestColorPalette::hslStripAndDrags()
{
    HSLColorWidget widget;
    widget.resize(232, 200);
    const int side = widget.fieldSide();
    QSignalSpy spy(&widget, &HSLColorWidget::colorChanged);
    // The press and the move are each announced, hence the two signals; the release adds none.
    press(&widget, QPoint(side / 2, side / 4));
    move(&widget, QPoint(side / 4, side / 2));
    release(&widget, QPoint(side / 4, side / 2));
    const int hue = widget.hue();
    const int saturation = widget.saturation();
    QCOMPARE(spy.count(), 2);

    // Beside the strip, in its wider grip, then dragged up past the field's top.
    press(&widget, QPoint(side + 34, side - 1));
    QCOMPARE(widget.lightness(), 0);
    // x = 10 lies over the field, but the drag began on the strip and stays with it, so lightness
    // changes while hue and saturation hold. Above the top it is clamped to 255.
    move(&widget, QPoint(10, -40));
    QCOMPARE(widget.lightness(), 255);
    release(&widget, QPoint(10, -40));
    QCOMPARE(widget.hue(), hue);
    QCOMPARE(widget.saturation(), saturation);
    QCOMPARE(spy.count(), 4);
    // At lightness 255 the colour is white whatever the hue, so the widget has to keep hue and
    // saturation itself rather than derive them from the colour.
    QCOMPARE(widget.color(), QColor::fromHsl(hue, saturation, 255));
    // Past the grip nothing is picked.
    press(&widget, QPoint(side + 40, 10));
    QCOMPARE(spy.count(), 4);
}

void TestColorPalette::hslSetColorIsSilent()
{
    HSLColorWidget widget;
    widget.resize(232, 200);
    QSignalSpy spy(&widget, &HSLColorWidget::colorChanged);
    // QColor reports hue -1 for a grey; the widget turns that into 0.
    widget.setColor(QColor(128, 128, 128));
    QCOMPARE(widget.hue(), 0);
    QCOMPARE(widget.saturation(), 0);
    QCOMPARE(widget.lightness(), 128);
    const QColor orange = QColor::fromHsl(30, 200, 120);
    widget.setColor(orange);
    QCOMPARE(widget.hue(), 30);
    QCOMPARE(widget.color(), orange);
    QCOMPARE(spy.count(), 0);

    // The field at the colour's lightness, the strip at its hue and saturation.
    const QImage shot = widget.grab().toImage();
    // Pixel (50, 50) has hue 90 and saturation 255 - 64 = 191. The strip runs from lightness 255
    // at the top, so at y = 50 it shows 191.
    QCOMPARE(shot.pixel(50, 50), QColor::fromHsl(50 * 359 / 199, 255 - 50 * 255 / 199, 120).rgb());
    QCOMPARE(shot.pixel(200 + 7 + 10, 50), QColor::fromHsl(30, 200, 255 - 50 * 255 / 199).rgb());
}

// Supplies main(). The .moc include has to follow because the Q_OBJECT class is declared in this
// source file.
QTEST_MAIN(TestColorPalette)
#include "tst_colorpalette.moc"
