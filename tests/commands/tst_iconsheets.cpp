/*
 * Cuts sheet images into 16 x 16 icons and compares the result pixel by pixel. The first tests
 * write sheets of their own into m_dir and pass them to cutIconSheet, so the expected colour of
 * each pixel checked is known. The later ones go through m_sheets, which initTestCase loads once,
 * and compare it with the table from IconSheets::sheets() and the images in the resources.
 */
#include "commands/iconsheets.h"

#include <QApplication>
#include <QImage>
#include <QPixmap>
#include <QTemporaryDir>
#include <QTest>

namespace {

const QColor kKey(255, 0, 255);

// One fixed format gives each image an alpha channel and lets whole images be compared with ==.
QImage iconImage(const QIcon &icon)
{
    return icon.pixmap(16, 16).toImage().convertToFormat(QImage::Format_ARGB32);
}

// A sheet of w x h pixels whose cell (column c, row r) is filled with colour (c, r, 77),
// with one magenta pixel at (5, 6) of every cell.
QImage syntheticSheet(int w, int h)
{
    QImage img(w, h, QImage::Format_RGB32);
    // Pixel (20, 6) lies in cell (1, 0) and becomes (1, 0, 77). Pixel (21, 6) is magenta, since 21
    // % 16 is 5.
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            img.setPixelColor(x, y, (x % 16 == 5 && y % 16 == 6) ? kKey : QColor(x / 16, y / 16, 77));
    return img;
}

} // namespace

class TestIconSheets : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void cutsRowByRowAndDropsPartialCells();
    void pngDataUnderBmpName();
    void unreadableImageGivesNoIcons();
    void lookup_data();
    void lookup();
    void shippedSheetsHaveTheirCells();
    void shippedCellsAreDrawn();
    void magentaIsTransparent();

private:
    QTemporaryDir m_dir;
    IconSheets m_sheets;
};

void TestIconSheets::initTestCase()
{
    QVERIFY(m_dir.isValid());
    // Must come before the lookups. Qt Test runs initTestCase ahead of the other tests.
    m_sheets.load();
}

void TestIconSheets::cutsRowByRowAndDropsPartialCells()
{
    const QString path = m_dir.filePath(QStringLiteral("sheet.png"));
    QVERIFY(syntheticSheet(40, 40).save(path, "PNG")); // 2 whole columns, 2 whole rows
    const QList<QIcon> icons = cutIconSheet(path, 16, 16);
    QCOMPARE(icons.size(), 4);
    // Index 1 is column 1 of row 0. A cut that went down the columns first would give (0, 1, 77)
    // there.
    const QList<QColor> expected{QColor(0, 0, 77), QColor(1, 0, 77), QColor(0, 1, 77), QColor(1, 1, 77)};
    for (int i = 0; i < icons.size(); ++i) {
        const QImage img = iconImage(icons.at(i));
        QCOMPARE(img.pixelColor(0, 0), expected.at(i));
        // Opposite corners of the cell: a cut shifted by a pixel would pick up a neighbour's
        // colour.
        QCOMPARE(img.pixelColor(15, 15), expected.at(i));
        QCOMPARE(img.pixelColor(5, 6).alpha(), 0);
    }
}

void TestIconSheets::pngDataUnderBmpName()
{
    const QString path = m_dir.filePath(QStringLiteral("gfx_test.bmp"));
    // PNG bytes under a .bmp name: the format has to be found from the content, not the suffix.
    QVERIFY(syntheticSheet(128, 16).save(path, "PNG"));
    const QList<QIcon> icons = cutIconSheet(path, 16, 16);
    QCOMPARE(icons.size(), 8);
    QCOMPARE(iconImage(icons.at(7)).pixelColor(0, 0), QColor(7, 0, 77));
}

void TestIconSheets::unreadableImageGivesNoIcons()
{
    QVERIFY(cutIconSheet(m_dir.filePath(QStringLiteral("missing.bmp")), 16, 16).isEmpty());
    const QString junk = m_dir.filePath(QStringLiteral("junk.bmp"));
    QFile f(junk);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write("not an image at all");
    // Closing writes out the buffered bytes before the file is opened again by name.
    f.close();
    QVERIFY(cutIconSheet(junk, 16, 16).isEmpty());
    // This image exists, but a cell width of 0 must still give an empty list.
    QVERIFY(cutIconSheet(QStringLiteral(":/img/gfx_file.bmp"), 0, 16).isEmpty());
}

void TestIconSheets::lookup_data()
{
    QTest::addColumn<QString>("sheet");
    QTest::addColumn<int>("index");
    QTest::addColumn<bool>("found");
    QTest::newRow("first cell") << "file" << 0 << true;
    QTest::newRow("last cell of file") << "file" << 31 << true;
    // "file" has 32 cells, so 31 is the last valid index and 32 the first invalid one.
    QTest::newRow("past file") << "file" << 32 << false;
    QTest::newRow("past view") << "view" << 8 << false;
    QTest::newRow("negative") << "file" << -1 << false;
    QTest::newRow("empty name") << "" << 0 << false;
    // Only the whole name counts: "files" must not find "file".
    QTest::newRow("unknown sheet") << "files" << 0 << false;
    QTest::newRow("item sheet by its name") << "item" << 39 << true;
    QTest::newRow("resource name is not a sheet name") << "items" << 0 << false;
}

void TestIconSheets::lookup()
{
    QFETCH(QString, sheet);
    QFETCH(int, index);
    QFETCH(bool, found);
    QCOMPARE(!m_sheets.icon(sheet, index).isNull(), found);
}

void TestIconSheets::shippedSheetsHaveTheirCells()
{
    for (const IconSheets::Sheet &s : IconSheets::sheets()) {
        const QImage img(QString::fromLatin1(s.resource));
        QVERIFY2(!img.isNull(), s.resource);
        QCOMPARE(img.width(), 128);
        // Eight cells to a row, rounded up to whole rows: 32 cells give (32 + 7) / 8 = 4 rows, or
        // 64 pixels.
        QCOMPARE(img.height(), (s.cells + 7) / 8 * 16);
        QCOMPARE(m_sheets.iconCount(QString::fromLatin1(s.name)), s.cells);
    }
}

void TestIconSheets::shippedCellsAreDrawn()
{
    // Every cell holds a drawing: a good share of ink on the key colour, and no two
    // cells of one sheet alike.
    for (const IconSheets::Sheet &s : IconSheets::sheets()) {
        // Starts afresh for each sheet, so two sheets may share a drawing.
        QList<QImage> seen;
        for (int i = 0; i < s.cells; ++i) {
            const QImage img = iconImage(m_sheets.icon(QString::fromLatin1(s.name), i));
            int ink = 0;
            for (int y = 0; y < 16; ++y)
                for (int x = 0; x < 16; ++x)
                    ink += img.pixelColor(x, y).alpha() == 255;
            const QByteArray where = QByteArray(s.name) + " cell " + QByteArray::number(i);
            // At least 20 of the 256 pixels must be fully opaque.
            QVERIFY2(ink >= 20, where.constData());
            QVERIFY2(!seen.contains(img), where.constData());
            seen.append(img);
        }
    }
}

void TestIconSheets::magentaIsTransparent()
{
    // "file" 8 is the first cell of the second row: pixels (0..15, 16..31) of the sheet.
    const QImage sheet = QImage(QStringLiteral(":/img/gfx_file.bmp")).convertToFormat(QImage::Format_RGB32);
    const QImage icon = iconImage(m_sheets.icon(QStringLiteral("file"), 8));
    int keyed = 0;
    for (int y = 0; y < 16; ++y) {
        for (int x = 0; x < 16; ++x) {
            const QColor src = sheet.pixelColor(x, 16 + y);
            const QColor got = icon.pixelColor(x, y);
            if (src == kKey) {
                ++keyed;
                QCOMPARE(got.alpha(), 0);
            } else {
                QCOMPARE(got.alpha(), 255);
                QCOMPARE(got.rgb(), src.rgb());
            }
        }
    }
    // Without a single key pixel the transparent branch would never have been tested.
    QVERIFY(keyed > 0);
}

// Pixmaps need a GUI application object, which this macro creates before the tests run.
QTEST_MAIN(TestIconSheets)
#include "tst_iconsheets.moc"
