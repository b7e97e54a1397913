/*
 * Checks how a folder's value appears in a grid cell, partly through helper functions that return
 * text, alignment or names and partly by painting single cells into small images. The painting
 * tests fill a model and a column list through Fixture, call start() to hand both to the grid,
 * then ask for one cell at a time. Pixels are judged only as white or not white, so the tests
 * depend on where something is drawn and not on its exact shape.
 */
#include "testgrid.h"

#include "views/grid/foldercells.h"

#include <QTest>

namespace {

// A grid whose folder cells a test paints one at a time.
class CellGrid : public TestGrid
{
public:
    using LarkGridCore::paintFolderValue;
};

// The column list starts with the item column at index 0, so the first folder() call makes column
// 1, the second column 2, and so on. Folders and items have to be added before start(), which
// passes the columns on as they stand. The model is declared before the grid and is therefore
// destroyed after it.
struct Fixture
{
    LarkModel model;
    CellGrid grid;
    QList<GridColumn> columns{column(0, 200)};

    LarkGid folder(const QString &name, int type)
    {
        const LarkGid g = model.createFolder(name, type);
        // The width of 120 matches the image that cell() paints into.
        columns.append(column(qint64(g), 120));
        return g;
    }
    LarkGid item(const QString &text)
    {
        const LarkGid g = model.newItem(text, 1);
        // buildRows copies this list, so an item missing from it would have no row for rowOf to
        // find.
        grid.rows.append(g);
        return g;
    }
    void start()
    {
        grid.resize(640, 200);
        grid.setColumns(columns);
        grid.setModel(&model);
    }
    // One cell painted on white, as the paint pass hands it over.
    QImage cell(LarkGid gid, int column, bool selected)
    {
        QImage img(120, 22, QImage::Format_RGB32);
        img.fill(Qt::white);
        QPainter p(&img);
        // A painter on an image does not start with the grid's font, so it is set by hand.
        p.setFont(grid.font());
        grid.paintFolderValue(p, grid.rowOf(gid), column, img.rect(), selected, Qt::black, Qt::white);
        return img;
    }
};

// True when no pixel of r differs from opaque white. An area that lies wholly outside the image
// counts as blank, because the loops then have nothing to visit.
bool blank(const QImage &img, QRect r)
{
    // Clipping keeps pixel() within the image.
    r &= img.rect();
    for (int y = r.top(); y <= r.bottom(); ++y) {
        for (int x = r.left(); x <= r.right(); ++x) {
            if (img.pixel(x, y) != qRgb(255, 255, 255))
                return false;
        }
    }
    return true;
}

} // namespace

class TestFolderCells : public QObject
{
    Q_OBJECT

private slots:
    void dateText_data();
    void dateText();
    void numberText();
    void alignment();
    void checkMarks();
    void popupArrow();
    void homeFolder();
    void subfolders();
};

void TestFolderCells::dateText_data()
{
    QTest::addColumn<QString>("value");
    QTest::addColumn<int>("format");
    QTest::addColumn<int>("start");
    QTest::addColumn<int>("end");
    QTest::addColumn<QString>("text");

    // Slots count from 1 in steps of five minutes: (109 - 1) * 5 is 540 minutes, or 9:00, and (121
    // - 1) * 5 is 600 minutes, or 10:00. Slot 0 means no time.
    QTest::newRow("start and end slots") << "2026-03-05" << 21 << 109 << 121 << "3/5/26 9:00-10:00";
    QTest::newRow("start slot only in the range format") << "2026-03-05" << 21 << 109 << 0 << "3/5/26 9:00";
    // Slot 1 is midnight and still a real time, unlike 0.
    QTest::newRow("one time format ignores the end") << "2026-03-05" << 20 << 1 << 121 << "3/5/26 0:00";
    // An end slot without a start slot adds nothing.
    QTest::newRow("no start slot, nothing appended") << "2026-03-05" << 21 << 0 << 121 << "3/5/26";
    // A value that already holds a range comes back as stored, without even its date being
    // reformatted.
    QTest::newRow("a stored range gets no slot times") << "2026-03-05 09:00-10:00" << 21 << 109 << 121
                                                      << "2026-03-05 09:00-10:00";
    // Format 1 leaves out both the stored 14:30 and the slot times.
    QTest::newRow("a date-time in a date format shows its date") << "2026-03-05 14:30" << 1 << 109 << 121 << "3/5/26";
    // The default format is the interface language's short form (English here).
    QTest::newRow("default format in the language's form") << "2026-03-05" << 0 << 0 << 0 << "3/5/26";
    QTest::newRow("empty value") << "" << 21 << 109 << 121 << "";
}

void TestFolderCells::dateText()
{
    QFETCH(QString, value);
    QFETCH(int, format);
    QFETCH(int, start);
    QFETCH(int, end);
    QFETCH(QString, text);
    QCOMPARE(folderDateText(value, format, start, end), text);
}

void TestFolderCells::numberText()
{
    // Text that is not a number passes through unchanged, whatever the format.
    QCOMPARE(folderNumberText(QStringLiteral("twelve"), 3), QStringLiteral("twelve"));
    // Format 11 is scientific with two decimals: 0.125 is 1.25 times ten to the power -1.
    QCOMPARE(folderNumberText(QStringLiteral("0.125"), 11), QStringLiteral("1.25E-01"));
    QCOMPARE(folderNumberText(2.5, 0), QStringLiteral("2.5"));
}

void TestFolderCells::alignment()
{
    LarkFolder f;
    f.type = LarkFolder::Check;
    QCOMPARE(folderCellAlignment(f), int(Qt::AlignHCenter | Qt::AlignTop));
    f.type = LarkFolder::Number;
    // Only the vertical part is set here, so the right alignment comes from the Number type.
    f.valign = 1;
    QCOMPARE(folderCellAlignment(f), int(Qt::AlignRight | Qt::AlignVCenter));
    // An explicit align beats the type's own. The mask drops the vertical part, which is still
    // centred from the step before.
    f.align = 3;
    QCOMPARE(folderCellAlignment(f) & Qt::AlignHorizontal_Mask, int(Qt::AlignHCenter));
    f.type = LarkFolder::Text;
    // With align 0 the type decides again, and Text goes to the left.
    f.align = 0;
    QCOMPARE(folderCellAlignment(f) & Qt::AlignHorizontal_Mask, int(Qt::AlignLeft));
}

// An item gets a mark by being listed in the folder or by holding a true value such as "yes". A
// stored "off" leaves the cell empty even though the item was also added to the folder's list.
void TestFolderCells::checkMarks()
{
    Fixture f;
    const LarkGid check = f.folder(QStringLiteral("Urgent"), LarkFolder::Check);
    const LarkGid listed = f.item(QStringLiteral("listed, no value"));
    const LarkGid valued = f.item(QStringLiteral("true value"));
    const LarkGid falseButListed = f.item(QStringLiteral("false value, listed"));
    const LarkGid neither = f.item(QStringLiteral("neither"));
    f.model.appendFolderItem(check, listed);
    f.model.appendFolderItem(check, falseButListed);
    f.model.setFolderValue(valued, check, QStringLiteral("yes"));
    f.model.setFolderValue(falseButListed, check, QStringLiteral("off"));
    f.start();

    // A square of 15 pixels around the cell's centre at 60, 11, covering x 53 to 67 and y 4 to 18.
    const QRect mark(60 - 7, 11 - 7, 15, 15);
    QVERIFY(!blank(f.cell(listed, 1, false), mark));
    QVERIFY(!blank(f.cell(valued, 1, false), mark));
    // The whole cell is checked, so the word "off" must not be painted either.
    QVERIFY(blank(f.cell(falseButListed, 1, false), QRect(0, 0, 120, 22)));
    QVERIFY(blank(f.cell(neither, 1, false), QRect(0, 0, 120, 22)));
    // The mark looks the same on a selected row.
    QCOMPARE(f.cell(listed, 1, true), f.cell(listed, 1, false));
}

void TestFolderCells::popupArrow()
{
    Fixture f;
    const LarkGid popup = f.folder(QStringLiteral("Status"), LarkFolder::PopUp);
    // This folder only fills column 2, to give the current cell somewhere else to be.
    const LarkGid other = f.folder(QStringLiteral("Notes"), LarkFolder::Text);
    const LarkGid multi = f.folder(QStringLiteral("Tags"), LarkFolder::Lookup);
    const LarkGid back = f.folder(QStringLiteral("Cited by"), LarkFolder::Lookup);
    const LarkGid computed = f.folder(QStringLiteral("Owner's phone"), LarkFolder::Lookup);
    f.model.mutableFolder(multi)->rel_mode = LarkFolder::MultiSelect;
    f.model.mutableFolder(back)->rel_mode = LarkFolder::BackReference;
    f.model.mutableFolder(computed)->rel_mode = LarkFolder::ComputedLookup;
    const LarkGid a = f.item(QStringLiteral("a"));
    f.model.setFolderValue(a, popup, QStringLiteral("Open"));
    Q_UNUSED(other);
    f.start();
    // The rightmost 16 pixels, x 104 to 119, where the arrow is expected.
    const QRect strip(120 - 16, 0, 16, 22);
    const int row = f.grid.rowOf(a);

    // Selected in the pop-up's column: the arrow; elsewhere or unselected: none.
    f.grid.setCurrentCell(a, row, 1);
    QVERIFY(!blank(f.cell(a, 1, true), strip));
    QVERIFY(blank(f.cell(a, 1, false), strip));
    // The row is still painted as selected, but the current cell has moved to column 2, so column
    // 1 loses its arrow.
    f.grid.setCurrentCell(a, row, 2);
    QVERIFY(blank(f.cell(a, 1, true), strip));

    struct Case
    {
        int column;
        bool arrow;
    };
    // Columns 3, 4 and 5 are the multi-select, back-reference and computed lookups. Each is made
    // current first, so a missing arrow can only come from its rel_mode.
    for (const Case &c : {Case{3, true}, Case{4, false}, Case{5, false}}) {
        f.grid.setCurrentCell(a, row, c.column);
        QCOMPARE(!blank(f.cell(a, c.column, true), strip), c.arrow);
    }
}

void TestFolderCells::homeFolder()
{
    Fixture f;
    // These folders are made directly in the model and get no columns, which leaves the home
    // folder column at index 1.
    const LarkGid garden = f.model.createFolder(QStringLiteral("Garden"), LarkFolder::Text);
    const LarkGid cost = f.model.createFolder(QStringLiteral("Cost"), LarkFolder::Number);
    f.columns.append(column(GridColumn::HomeFolderColumn, 120));
    const LarkGid homed = f.item(QStringLiteral("homed"));
    const LarkGid untitled = f.item(QString());
    const LarkGid valued = f.item(QStringLiteral("valued"));
    const LarkGid listed = f.item(QStringLiteral("listed"));
    f.model.mutableItem(homed)->home_folder = garden;
    f.model.mutableItem(untitled)->home_folder = garden;
    f.model.setFolderValue(valued, cost, 3);
    f.model.appendFolderItem(garden, listed);
    f.start();

    // The name comes from home_folder when it is set; otherwise a folder where the item has a
    // value or is listed supplies it.
    QCOMPARE(homeFolderName(&f.model, homed, f.model.item(homed)), QStringLiteral("Garden"));
    QCOMPARE(homeFolderName(&f.model, valued, f.model.item(valued)), QStringLiteral("Cost"));
    QCOMPARE(homeFolderName(&f.model, listed, f.model.item(listed)), QStringLiteral("Garden"));
    // A gid without a folder is shown as its number.
    f.model.mutableItem(homed)->home_folder = 777;
    QCOMPARE(homeFolderName(&f.model, homed, f.model.item(homed)), QStringLiteral("777"));

    QVERIFY(!blank(f.cell(valued, 1, false), QRect(0, 0, 120, 22)));
    // An item without text shows nothing here, although its home_folder is set.
    QVERIFY(blank(f.cell(untitled, 1, false), QRect(0, 0, 120, 22)));
}

void TestFolderCells::subfolders()
{
    Fixture f;
    const LarkGid places = f.model.createFolder(QStringLiteral("Places"), LarkFolder::Check);
    const LarkGid home = f.model.createSubFolder(places, QStringLiteral("Home"), LarkFolder::Check);
    const LarkGid office = f.model.createSubFolder(places, QStringLiteral("Office"), LarkFolder::Check);
    const LarkGid shop = f.model.createSubFolder(places, QStringLiteral("Shop"), LarkFolder::Check);
    f.model.mutableFolder(office)->column_name = QStringLiteral("Work");
    const LarkGid a = f.item(QStringLiteral("a"));
    f.model.setFolderValue(a, home, true);
    f.model.setFolderValue(a, office, true);
    f.model.setFolderValue(a, shop, false);
    // Shop is left out because its value is false, and Office appears under its column_name,
    // "Work".
    QCOMPARE(subfolderNames(&f.model, places, a), QStringList({"Home", "Work"}));
    QCOMPARE(folderDisplayName(&f.model, 4242), QStringLiteral("4242"));
}

QTEST_MAIN(TestFolderCells)
#include "tst_foldercells.moc"
