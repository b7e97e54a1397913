// The outline view on screen: the label column's width, indents and row
// fonts, and what its rows paint (bullets, markers, labels, folder and day
// headers, folder columns).

#include "outlinefixture.h"
#include "testgrid.h"
#include "formatting/richtext.h"
#include "storage/outlinelevelstyle.h"
#include "views/grid/larkoutlineview.h"

#include <functional>

#include <QDir>
#include <QFontMetrics>
#include <QTest>

namespace {

// The view with its layout hooks in reach, counting relayouts.
class PaintView : public LarkOutlineView
{
public:
    using LarkOutlineView::itemColumnMinWidth;
    using LarkOutlineView::levelIndentWidth;
    using LarkOutlineView::rowFont;
    // Tells the colour test where a row's text begins, so that its bullet stays out of the pixel
    // count.
    int textIndentOf(int row) const { return textIndent(row); }
    // Counts from construction and is not reset, so tests take its value before a step and compare
    // the difference.
    int relayouts = 0;

protected:
    // Only calls made through the virtual function after the base is built are counted; one made
    // inside the base's constructor would reach the base version. The count goes up first and the
    // base still does the layout.
    void relayout() override
    {
        ++relayouts;
        LarkOutlineView::relayout();
    }
};

// Labels for three levels. With them rows read " 1. ", " a. " and " ii. ", as standardPresentation
// checks.
QList<OutlineLabelLevel> standardLabels()
{
    return {{"1,2,3", "", ".", "", "", false}, {"a,b,c", "", ".", "", "", false}, {"i,ii,iii", "", ".", "", "", false}};
}

// Renders the widget without showing it. The fixed 32-bit format makes every pixel opaque, so
// pixels can be compared with QColor::rgb() and two pictures with each other.
QImage pictureOutlinePaint(QWidget &w)
{
    return w.grab().toImage().convertToFormat(QImage::Format_RGB32);
}

// Pixels in a rectangle that differ from the given colour.
int countOther(const QImage &img, QRect r, QColor c)
{
    int n = 0;
    // Clipping keeps pixel() within the image. A rectangle wholly outside becomes empty and counts
    // 0, so an expected 0 only means something if the area really lies in the picture.
    r &= img.rect();
    for (int y = r.top(); y <= r.bottom(); ++y) {
        for (int x = r.left(); x <= r.right(); ++x)
            n += img.pixel(x, y) != c.rgb();
    }
    return n;
}

// The rectangle a row's bullet is painted in (level 1, with a label column).
QRect bulletArea(PaintView &view, int row)
{
    // Starts 8 pixels right of the label column and one below the cell's top, at most 16 by 16. In
    // a low row the height shrinks to the cell's less 2, which keeps the rows above and below out.
    // Deeper levels are indented and need another left edge.
    const QRect cell = view.cellRect(row, 0);
    return QRect(view.labelColumnWidth() + 8, cell.top() + 1, 16, std::min(16, cell.height() - 2));
}

using PaintEdit = std::function<void(OutlineFixture &, PaintView &)>;

} // namespace

// Must stand at global scope, outside the unnamed namespace. It lets a std::function travel
// through the test table's QVariant to QFETCH.
Q_DECLARE_METATYPE(PaintEdit)

class TestOutlinePaint : public QObject
{
    Q_OBJECT

private slots:
    void minimumLabelColumn();
    // Qt Test runs the slot with the _data suffix first and then the test once for each row it
    // added.
    void extraDigitWidth_data();
    void extraDigitWidth();
    void indentsAndStyles();
    void equalStylesDoNotRelayout();
    void standardPresentation();
    void blankItemBullet();
    void itemMarkers();
    void longFolderNameWraps();
    void contextOnlyRowsInContextColour();
    void indentsFollowTheFont();
    void keptDocumentsPaintAsLaidOutAfresh_data();
    void keptDocumentsPaintAsLaidOutAfresh();
    void dayHeaderText();
    void screenshot();
};

// With no labels set the column falls back to five digits, two spaces and 4 pixels. With a digit 7
// wide and two spaces 6 wide, that is 35 + 6 + 4 = 45, so top-level text starts at 77, level 2 at
// 83, and the item column needs at least 120.
void TestOutlinePaint::minimumLabelColumn()
{
    OutlineFixture f("A\n  B\n");
    PaintView view;
    view.setShowAllWithoutFolder(true);
    view.setModel(&f.model);
    const QFontMetrics fm = view.fontMetrics();
    const int w = 5 * fm.horizontalAdvance(QLatin1Char('0')) + fm.horizontalAdvance(QStringLiteral("  ")) + 4;
    QCOMPARE(view.labelColumnWidth(), w);
    QCOMPARE(view.levelIndentWidth(), fm.horizontalAdvance(QStringLiteral("  ")));
    QCOMPARE(view.itemTextLeft(f.gid["A"]), w + 32);
    QCOMPARE(view.itemTextLeft(f.gid["B"]), view.levelIndentWidth() + w + 32);
    // An id meant to match no item is measured like a top-level row.
    QCOMPARE(view.itemTextLeft(987654), w + 32);
    QCOMPARE(view.itemColumnMinWidth(), w + 75);
}

// The digits column is how many digits the item count has beyond the first. The rows sit on both
// sides of each step: 9 to 10 and 99 to 100.
void TestOutlinePaint::extraDigitWidth_data()
{
    QTest::addColumn<int>("items");
    QTest::addColumn<int>("digits");
    QTest::newRow("9 items") << 9 << 0;
    QTest::newRow("10 items") << 10 << 1;
    QTest::newRow("99 items") << 99 << 1;
    QTest::newRow("100 items") << 100 << 2;
    QTest::newRow("999 items") << 999 << 2;
}

void TestOutlinePaint::extraDigitWidth()
{
    // A fixed text as the label, so only the count of top items changes the width.
    QFETCH(int, items);
    QFETCH(int, digits);
    // Builds a new model and view for each count, so nothing measured for one count can carry over
    // to the next.
    const auto widthFor = [](int n) {
        QString outline;
        for (int i = 0; i < n; ++i)
            outline += QStringLiteral("item %1\n").arg(i);
        OutlineFixture f(outline);
        LarkOutlineView view;
        view.setOutlineLabels({{"", "", "", "Step", "", false}});
        view.setShowAllWithoutFolder(true);
        view.setModel(&f.model);
        return view.labelColumnWidth();
    };
    // Measured in the font of a default view, the one widthFor's views use as well. Comparing
    // differences cancels the label text and padding: for 100 items the column must be exactly two
    // digits wider than for 9.
    const int digit = QFontMetrics(LarkOutlineView().font()).horizontalAdvance(QLatin1Char('0'));
    QCOMPARE(widthFor(items) - widthFor(9), digits * digit);
}

void TestOutlinePaint::indentsAndStyles()
{
    // Each level adds two spaces, from none before L1 to 22 before L12, so every item is the only
    // child of the one above.
    QString outline;
    for (int level = 1; level <= 12; ++level)
        outline += QString(2 * (level - 1), QLatin1Char(' ')) + QStringLiteral("L%1\n").arg(level);
    OutlineFixture f(outline);
    PaintView view;
    view.setOutlineLabels(standardLabels());
    view.setShowAllWithoutFolder(true);
    view.setModel(&f.model);

    const int w = view.labelColumnWidth();
    // Must come before first(), which may not be called on an empty list.
    QVERIFY(!view.levelLabelWidths().isEmpty());
    // With labels a level's step is two spaces plus the first level's label width, where without
    // labels it is the two spaces alone. L12 is eleven such steps to the right of L1.
    const int indent = view.fontMetrics().horizontalAdvance(QStringLiteral("  ")) + view.levelLabelWidths().first();
    QCOMPARE(view.levelIndentWidth(), indent);
    QCOMPARE(view.itemTextLeft(f.gid["L1"]), w + 32);
    QCOMPARE(view.itemTextLeft(f.gid["L12"]), 11 * indent + w + 32);

    // The index is the level less one: styles[2] is for L3 and styles[8] for L9. The list ends at
    // level 9, and L12 is expected to take that last style too.
    QList<OutlineLevelStyle> styles(9);
    styles[2].bold = true;
    styles[8].size = 21;
    view.setOutlineLevelStyles(styles);
    QVERIFY(view.rowFont(view.rowOf(f.gid["L3"])).bold());
    QVERIFY(!view.rowFont(view.rowOf(f.gid["L4"])).bold());
    QCOMPARE(view.rowFont(view.rowOf(f.gid["L12"])).pointSize(), 21);
    QCOMPARE(view.rowFont(view.rowOf(f.gid["L9"])).pointSize(), 21);
    // Shows that the size starts at level 9 and does not leak upwards. It relies on the default
    // font not being 21 points itself.
    QVERIFY(view.rowFont(view.rowOf(f.gid["L8"])).pointSize() != 21);
}

void TestOutlinePaint::equalStylesDoNotRelayout()
{
    OutlineFixture f("A\n");
    PaintView view;
    view.setModel(&f.model);
    QList<OutlineLevelStyle> styles(9);
    styles[0].italic = true;
    view.setOutlineLevelStyles(styles);
    // Read after the first list was taken, so only the later calls are measured: none for the same
    // list again, exactly one once a field differs.
    const int after = view.relayouts;
    view.setOutlineLevelStyles(styles);
    QCOMPARE(view.relayouts, after);
    styles[0].italic = false;
    view.setOutlineLevelStyles(styles);
    QCOMPARE(view.relayouts, after + 1);

    // The first list, even an empty one, is always taken.
    PaintView fresh;
    // The model is set before the count is read, so that any relayout it causes is not put down to
    // the styles.
    fresh.setModel(&f.model);
    const int before = fresh.relayouts;
    fresh.setOutlineLevelStyles({});
    QCOMPARE(fresh.relayouts, before + 1);
}

// Numbers count among siblings only. B is the sixth line of the outline but the second top item,
// so it gets 2, and i2 is the second child of a1, so it gets ii.
void TestOutlinePaint::standardPresentation()
{
    OutlineFixture f("A\n  a1\n    i1\n    i2\n  a2\nB\n");
    LarkOutlineView view;
    view.setOutlineLabels(standardLabels());
    view.setShowAllWithoutFolder(true);
    view.setModel(&f.model);
    QCOMPARE(view.rowLabel(f.gid["A"]), QStringLiteral(" 1. "));
    QCOMPARE(view.rowLabel(f.gid["a1"]), QStringLiteral(" a. "));
    QCOMPARE(view.rowLabel(f.gid["i2"]), QStringLiteral(" ii. "));
    QCOMPARE(view.rowLabel(f.gid["B"]), QStringLiteral(" 2. "));
}

void TestOutlinePaint::blankItemBullet()
{
    // The underscore line gives an item with empty text. It has no name to look up, so its id is
    // taken from row 1.
    OutlineFixture f("A\n_\nB\n");
    PaintView view;
    view.resize(400, 200);
    view.setShowAllWithoutFolder(true);
    view.setModel(&f.model);
    const LarkGid blank = view.rowId(1);
    // Without this check the zero count below could pass for a row that is not blank at all.
    QVERIFY(f.model.item(blank) && f.model.item(blank)->text.isEmpty());
    const QColor bg = view.effectiveBackgroundColor();

    QImage img = pictureOutlinePaint(view);
    // Row 0 proves that the area catches a bullet, which gives the 0 for row 1 its meaning. The
    // limit of 20 pixels leaves room for changes in the bullet's shape.
    QVERIFY(countOther(img, bulletArea(view, 0), bg) > 20);
    QCOMPARE(countOther(img, bulletArea(view, 1), bg), 0);

    // Being the current item is enough to give a blank item its bullet.
    view.setCurrentItem(blank);
    img = pictureOutlinePaint(view);
    QVERIFY(countOther(img, bulletArea(view, 1), bg) > 20);

    // A value that counts makes the item not blank; a false check mark does not.
    view.setCurrentItem(f.gid["A"]);
    const LarkGid check = f.model.createFolder(QStringLiteral("Urgent"), LarkFolder::Check);
    f.model.setFolderValue(blank, check, QStringLiteral("false"));
    view.refresh();
    QCOMPARE(countOther(pictureOutlinePaint(view), bulletArea(view, 1), bg), 0);
    f.model.setFolderValue(blank, check, QStringLiteral("yes"));
    view.refresh();
    QVERIFY(countOther(pictureOutlinePaint(view), bulletArea(view, 1), bg) > 20);
}

void TestOutlinePaint::itemMarkers()
{
    OutlineFixture f("Locked\nMarked\nPlain\n");
    // Flags are written before the view gets the model, so no refresh is needed here.
    f.model.mutableItem(f.gid["Locked"])->locked = true;
    f.model.mutableItem(f.gid["Marked"])->marked = true;
    PaintView view;
    view.resize(400, 200);
    view.setShowAllWithoutFolder(true);
    view.setModel(&f.model);
    const QImage img = pictureOutlinePaint(view);

    const QRect locked = bulletArea(view, 0);
    const QFontMetrics fm = view.fontMetrics();
    const QRect cell = view.cellRect(0, 0);
    // Works out the top of the 16-pixel bullet: centred on the font height plus 2, but at least
    // one pixel into the cell. With the cell at 0, a font height of 18 gives 1 + 2 = 3, while 12
    // gives -2 + 2 = 0, raised to 1. The sampled pixel lies 14 below that and must be exactly the
    // lock's red.
    const int by = std::max(cell.top() + 1, cell.top() + (fm.height() - 16) / 2 + 2);
    QCOMPARE(QColor(img.pixel(locked.left() + 13, by + 14)), QColor(200, 60, 60));

    // The dot sits left of the bullet, in the mark colour.
    const QRect dotArea(view.labelColumnWidth() + 8 - 5, view.cellRect(1, 0).top(), 5, view.rowHeight(1) - 1);
    QVERIFY(countOther(img, dotArea, view.effectiveBackgroundColor()) > 0);
    const QRect plainDot(view.labelColumnWidth() + 8 - 5, view.cellRect(2, 0).top(), 5, view.rowHeight(2) - 1);
    QCOMPARE(countOther(img, plainDot, view.effectiveBackgroundColor()), 0);
}

void TestOutlinePaint::longFolderNameWraps()
{
    OutlineFixture f("A\nB\n", {"Short", "A folder whose name is far too long to fit across a narrow view"});
    // Gives the first folder an item row, which the last check needs as a row that is no folder
    // header.
    f.model.appendTliItem(f.folder["Short"], f.gid["A"]);
    PaintView view;
    view.resize(220, 300);
    view.setModel(&f.model);
    view.setViewFolders(f.gids({"Short", "A folder whose name is far too long to fit across a narrow view"}));
    const int shortRow = view.headerRowOfViewFolder(0);
    const int longRow = view.headerRowOfViewFolder(1);
    QVERIFY(shortRow >= 0 && longRow > shortRow);
    // Heights are read only after the visible rows have been measured at this width of 220.
    view.measureVisibleRows();
    const int line = view.fontMetrics().lineSpacing();
    QVERIFY(view.rowHeight(shortRow) < 2 * line);
    QVERIFY(view.rowHeight(longRow) >= 3 * line);
    // A header's title takes the row's whole height, so all wrapped lines fit in it; an item row
    // has no title rectangle.
    QVERIFY(view.folderTitleRect(longRow).height() == view.rowHeight(longRow));
    QVERIFY(view.folderTitleRect(view.rowOf(f.gid["A"])).isNull());
}

void TestOutlinePaint::contextOnlyRowsInContextColour()
{
    // A parent shown only for its member child, and the same parent as a member.
    OutlineFixture f("Parent\n  Child\n", {"Errands", "Other"});
    // Only the child gets a value in Errands, so the parent is listed for context alone.
    f.model.setFolderValue(f.gid["Child"], f.folder["Errands"], QStringLiteral("x"));
    PaintView view;
    view.resize(400, 200);
    view.setModel(&f.model);
    view.setViewFolders(f.gids({"Errands", "Other"}));
    const int parent = view.rowOf(f.gid["Parent"]);
    const int child = view.rowOf(f.gid["Child"]);
    QVERIFY(parent >= 0 && child > parent);
    QVERIFY(view.rowInfo().at(parent).contextOnly);
    // Counts exact teal only; blended pixels at glyph edges do not match. The rectangle is not
    // clipped to the image as in countOther, so the view must be wide enough for the indent plus
    // 200 pixels.
    const auto teal = [&](int row) {
        const QImage img = pictureOutlinePaint(view);
        const QRect cell = view.cellRect(row, 0);
        const QRect text(view.textIndentOf(row), cell.top(), 200, cell.height() - 1);
        int n = 0;
        for (int y = text.top(); y <= text.bottom(); ++y)
            for (int x = text.left(); x <= text.right(); ++x)
                n += img.pixel(x, y) == qRgb(0, 128, 128);
        return n;
    };
    QVERIFY(teal(parent) > 0);
    QCOMPARE(teal(child), 0);
    f.model.setFolderValue(f.gid["Parent"], f.folder["Errands"], QStringLiteral("y"));
    view.refresh();
    // The row is looked up again because the refresh may have moved it.
    QCOMPARE(teal(view.rowOf(f.gid["Parent"])), 0);
}

// The indent's width is kept between rows while the view's font holds; a
// new font, and the old one again, must indent as a view given it first.
void TestOutlinePaint::indentsFollowTheFont()
{
    OutlineFixture f("Top\n  Child\n    Grandchild\n");
    // Sets the font before the model and labels, so this view never measured anything of the
    // outline in another font.
    const auto show = [&](PaintView &v, const QFont &font) {
        v.setFont(font);
        v.resize(400, 200);
        v.setModel(&f.model);
        v.setShowAllWithoutFolder(true);
        v.setOutlineLabels(standardLabels());
    };
    // The text's left edge on three levels plus the step itself, so a stale step and a stale label
    // column both show.
    const auto lefts = [&](const PaintView &v) {
        return QList<int>{v.itemTextLeft(f.gid["Top"]), v.itemTextLeft(f.gid["Child"]),
                          v.itemTextLeft(f.gid["Grandchild"]), v.levelIndentWidth()};
    };
    const QFont small = PaintView().font();
    QFont large = small;
    large.setPointSize(small.pointSize() + 12);
    PaintView view;
    show(view, small);
    const QList<int> first = lefts(view);
    // The label column is measured again by the next refresh, not by the
    // font change itself.
    const auto setFont = [](PaintView &v, const QFont &font) {
        v.setFont(font);
        v.refresh();
    };
    // The second round returns to the starting font, which would catch a width still kept from the
    // large one.
    for (const QFont &font : {large, small}) {
        setFont(view, font);
        PaintView fresh;
        show(fresh, font);
        QCOMPARE(lefts(view), lefts(fresh));
    }
    QCOMPARE(lefts(view), first);
    setFont(view, large);
    // Guards the comparisons above: if the larger font moved nothing, they would hold even for a
    // view that ignores the font.
    QVERIFY(lefts(view) != first);
}

// Each row holds two edits, run one after the other. The test applies each edit to two views over
// the same model, so a change to an item must set a value and not add to it: the second run has to
// leave the same record.
void TestOutlinePaint::keptDocumentsPaintAsLaidOutAfresh_data()
{
    QTest::addColumn<PaintEdit>("edit");
    QTest::addColumn<PaintEdit>("second");
    // A write of one item's record, then the rows built again.
    const auto itemEdit = [](const char *item, std::function<void(LarkNode &)> change) {
        return PaintEdit([item, change](OutlineFixture &f, PaintView &v) {
            change(*f.model.mutableItem(f.gid[QLatin1String(item)]));
            v.refresh();
        });
    };
    const auto write = [&](const char *item, const QString &text) {
        return itemEdit(item, [text](LarkNode &n) { n.text = text; });
    };
    const QString wrapping = QStringLiteral("Beta, now long enough to wrap onto a second line in the cell");
    // The second edit restores the starting text. That is allowed, since each picture must differ
    // only from the one just before it.
    QTest::newRow("text edited, then again") << write("Beta", wrapping) << write("Beta", QStringLiteral("Beta"));
    const auto textColour = [](QColor colour) {
        return PaintEdit([colour](OutlineFixture &, PaintView &v) {
            QPalette palette = v.palette();
            palette.setColor(QPalette::Text, colour);
            v.setPalette(palette);
        });
    };
    QTest::newRow("text colour, then another") << textColour(Qt::darkRed) << textColour(Qt::darkBlue);
    // The test starts at a width of 400, so both steps change the wrapping width: 400 to 260, then
    // to 420.
    QTest::newRow("narrower, then wider")
        << PaintEdit([](OutlineFixture &, PaintView &v) { v.resize(260, 240); })
        << PaintEdit([](OutlineFixture &, PaintView &v) { v.resize(420, 240); });
    // Indexing the first run relies on the one the test body gives this item before any edit.
    QTest::newRow("run grows, then is done")
        << itemEdit("Delta runs", [](LarkNode &n) { n.formatRuns[0].fontSize = 20; })
        << itemEdit("Delta runs", [](LarkNode &n) { n.done = true; });
    // Back to runs met before: the document kept for them must be drawn, not
    // the one of the edit.
    QTest::newRow("run recoloured, then moved")
        << itemEdit("Delta runs",
                    [](LarkNode &n) {
                        // Adds the colour bit and keeps the size and style bits. The model keeps
                        // this change, so the second edit moves a run that is already recoloured.
                        n.formatRuns[0].styleMask |= RunSetsColor;
                        n.formatRuns[0].colorB = 200;
                        n.formatRuns[0].colorR = n.formatRuns[0].colorG = 0;
                    })
        << itemEdit("Delta runs", [](LarkNode &n) { n.formatRuns[0].charPos = 2; });
    QTest::newRow("runs gone, then back")
        << itemEdit("Delta runs", [](LarkNode &n) { n.formatRuns.clear(); })
        << itemEdit("Delta runs", [](LarkNode &n) {
               // Assigns a whole new list, as the first edit left none to index. The values equal
               // those of the test's setup, so the picture goes back to the first one.
               n.formatRuns = {rich::run(6, RunSetsSize | RunSetsStyle, RunBold)};
               n.formatRuns[0].fontSize = 14;
           });
    // Zeta starts out done, so the mark has to be cleared first for both steps to change the
    // picture.
    QTest::newRow("done cleared, then set") << itemEdit("Zeta", [](LarkNode &n) { n.done = false; })
                                            << itemEdit("Zeta", [](LarkNode &n) { n.done = true; });
    // A selected row is drawn in the selection's text colour.
    const auto select = [](const char *item) {
        return PaintEdit([item](OutlineFixture &f, PaintView &v) { v.setCurrentItem(f.gid[QLatin1String(item)]); });
    };
    QTest::newRow("selection to the runs, then to the done item") << select("Delta runs") << select("Zeta");
    // The flags are replaced as a whole, so the second edit drops bold and leaves italic alone.
    QTest::newRow("bold, then italic") << itemEdit("Alpha", [](LarkNode &n) { n.format_flags = LarkNode::Bold; })
                                       << itemEdit("Alpha", [](LarkNode &n) { n.format_flags = LarkNode::Italic; });
    QTest::newRow("image taller, then undone")
        << itemEdit("Zeta", [](LarkNode &n) { n.attachments[0].height = 40; })
        << itemEdit("Zeta", [](LarkNode &n) { n.done = false; });
    // Both edits touch the view alone, and each view enlarges its own font by 4 points. The second
    // style is for level 2, so it reaches Beta and Gamma and leaves the top items as they were.
    QTest::newRow("larger font, then a level style")
        << PaintEdit([](OutlineFixture &, PaintView &v) {
               QFont font = v.font();
               font.setPointSize(font.pointSize() + 4);
               v.setFont(font);
           })
        << PaintEdit([](OutlineFixture &, PaintView &v) {
               OutlineLevelStyle second;
               second.size = 18;
               v.setOutlineLevelStyles({OutlineLevelStyle(), second});
           });
}

// Plain texts keep the documents they were laid out in from one paint to the
// next; a view that keeps them paints exactly what one laying every text out
// afresh paints, after an edit and a second one.
void TestOutlinePaint::keptDocumentsPaintAsLaidOutAfresh()
{
    QFETCH(PaintEdit, edit);
    QFETCH(PaintEdit, second);
    OutlineFixture f("Alpha\n  Beta\n  Gamma wraps in a narrow cell when the view is made smaller\nDelta runs\nZeta\n");
    // Texts with runs, an image and a done mark are drawn formatted.
    f.model.mutableItem(f.gid["Delta runs"])->formatRuns = {rich::run(6, RunSetsSize | RunSetsStyle, RunBold)};
    f.model.mutableItem(f.gid["Delta runs"])->formatRuns[0].fontSize = 14;
    LarkNode *zeta = f.model.mutableItem(f.gid["Zeta"]);
    // U+FFFC is the object replacement character; it holds the place in the text where the
    // attached image is drawn.
    zeta->text += QChar(0xFFFC);
    zeta->attachments = {rich::image(1, rich::pngData(8, 8, Qt::blue), 16, 16)};
    zeta->done = true;
    PaintView kept;
    PaintView afresh;
    // This view is the reference. Everything else is set the same for both, so a difference in the
    // pictures can only come from the kept documents.
    afresh.setTextDocumentsKept(false);
    for (PaintView *v : {&kept, &afresh}) {
        v->resize(400, 240);
        v->setModel(&f.model);
        v->setShowAllWithoutFolder(true);
        v->setOutlineLabels(standardLabels());
    }
    const QImage first = pictureOutlinePaint(kept);
    QCOMPARE(first, pictureOutlinePaint(afresh));
    // Painted twice, the kept documents are drawn a second time.
    QCOMPARE(pictureOutlinePaint(kept), first);
    // Both views must get the edit before either picture is compared, since each refreshes or
    // changes only itself.
    edit(f, kept);
    edit(f, afresh);
    const QImage edited = pictureOutlinePaint(kept);
    QCOMPARE(edited, pictureOutlinePaint(afresh));
    second(f, kept);
    second(f, afresh);
    const QImage last = pictureOutlinePaint(kept);
    QCOMPARE(last, pictureOutlinePaint(afresh));
    // Each case changes the picture, so documents kept past a change would fail.
    QVERIFY(edited != first && last != edited);
}

// The long form is used while it fits, at exactly its width too. One pixel less gives the short
// form, with the day unpadded and the weekday cut to three letters.
void TestOutlinePaint::dayHeaderText()
{
    const QDate date(2026, 3, 5);
    const QFontMetrics fm(QApplication::font());
    const QString full = QStringLiteral("Mar 05 2026 (Thursday)");
    const int fullWidth = fm.horizontalAdvance(full);
    QCOMPARE(LarkOutlineView::dayHeaderText(date, fm, fullWidth), full);
    QCOMPARE(LarkOutlineView::dayHeaderText(date, fm, fullWidth - 1), QStringLiteral("Mar 5 2026 (Thu)"));
    // English whatever the locale.
    QLocale::setDefault(QLocale(QLocale::German));
    QCOMPARE(LarkOutlineView::dayHeaderText(date, fm, 1000), full);
    // The default locale holds for the whole process, so it is set to C again before the next test
    // runs.
    QLocale::setDefault(QLocale::c());
}

void TestOutlinePaint::screenshot()
{
    // A small notepad as a user sees it, saved for looking at.
    OutlineFixture f("Plan the garden\n  Order seeds\n    Tomatoes\n    Beans\n  Fix the fence\nCall the plumber\n"
                     "Weekly review\n  Inbox\n",
                     {"Garden", "Errands"});
    const LarkGid due = f.model.createFolder(QStringLiteral("Due"), LarkFolder::Date);
    const LarkGid cost = f.model.createFolder(QStringLiteral("Cost"), LarkFolder::Number);
    const LarkGid doneToday = f.model.createFolder(QStringLiteral("Done Today"), LarkFolder::Check);
    const LarkGid status = f.model.createFolder(QStringLiteral("Status"), LarkFolder::PopUp);
    // The formats are set on the folder records before the view gets the model, so the first
    // layout already uses them.
    f.model.mutableFolder(due)->fmt = 21;
    f.model.mutableFolder(cost)->fmt = 7;
    for (const char *text : {"Plan the garden", "Weekly review"})
        f.model.appendTliItem(f.folder["Garden"], f.gid[text]);
    f.model.appendTliItem(f.folder["Errands"], f.gid["Call the plumber"]);
    // One value for each kind of folder, each on a different item, so every column has a filled
    // cell in the picture.
    f.model.setFolderValue(f.gid["Order seeds"], due, QStringLiteral("2026-03-05"));
    FolderValueDetails times;
    times.start_time = 109;
    times.end_time = 121;
    f.model.setFolderValueDetails(f.gid["Order seeds"], due, times);
    f.model.setFolderValue(f.gid["Tomatoes"], cost, 12.5);
    f.model.setFolderValue(f.gid["Beans"], doneToday, true);
    f.model.setFolderValue(f.gid["Fix the fence"], status, QStringLiteral("Waiting"));
    f.model.mutableItem(f.gid["Fix the fence"])->locked = true;
    f.model.mutableItem(f.gid["Beans"])->done = true;
    f.model.mutableItem(f.gid["Call the plumber"])->marked = true;

    PaintView view;
    view.resize(720, 320);
    view.setOutlineLabels(standardLabels());
    view.setModel(&f.model);
    view.setViewFolders(f.gids({"Garden", "Errands"}));
    // The first entry is the item column, with key 0; the others are keyed by their folder's id.
    QList<GridColumn> columns{column(0, 0), column(qint64(due), 140), column(qint64(cost), 80),
                              column(qint64(doneToday), 50), column(qint64(status), 90)};
    view.setExpandedColumns({due, cost, doneToday, status});
    view.setColumns(columns);
    const LarkGid fence = f.gid["Fix the fence"];
    // Index 4 counts from the item column, so this selects the Status cell, where this item holds
    // "Waiting".
    view.selectOnly(fence, view.rowOf(fence), 4);
    const QImage img = pictureOutlinePaint(view);
    // Falls back to the temporary directory if the variable is not set. The directory must exist
    // and be writable, since a failed save fails the test.
    const QString dir = qEnvironmentVariable("LARK_BUILD_DIR", QDir::tempPath());
    QVERIFY(img.save(dir + QStringLiteral("/outline_screenshot.png")));
    // The label column's right edge.
    const int w = view.labelColumnWidth();
    // Sampled close to the bottom edge, so the line must reach down there and be pure red at
    // exactly the label column's width.
    QCOMPARE(QColor(img.pixel(w, view.height() - 2)), QColor(255, 0, 0));
}

// Supplies main() with the application object that widgets need. The moc file is included below it
// because the Q_OBJECT class is defined in this source and not in a header.
QTEST_MAIN(TestOutlinePaint)
#include "tst_outlinepaint.moc"
