#include "printing/inches.h"
#include "printing/pagepreviewgeometry.h"
#include "printing/pagesetup.h"
#include "printing/ui/dialogpagesetup.h"
#include "printing/ui/pagepreviewwidget.h"

#include <QImage>
#include <QLineEdit>
#include <QRadioButton>
#include <QSpinBox>
#include <QTest>

#include <memory>

namespace {

PageSetup sheet(double width, double height, bool envelope = false)
{
    PageSetup s;
    s.name = QStringLiteral("Sheet");
    s.paperWidth = width;
    s.paperHeight = height;
    s.isEnvelope = envelope;
    return s;
}

// A shown dialog on the record with one section chosen; the picture has its
// laid-out size.
std::unique_ptr<DialogPageSetup> openOn(const PageSetup &setup, int section)
{
    auto dialog = std::make_unique<DialogPageSetup>(setup, true);
    dialog->show();
    if (!QTest::qWaitForWindowExposed(dialog.get()))
        return nullptr;
    dialog->sectionButton(section)->click();
    return dialog;
}

void drag(QWidget *w, QPoint from, QPoint to)
{
    QTest::mousePress(w, Qt::LeftButton, {}, from);
    QTest::mouseMove(w, to);
    QTest::mouseRelease(w, Qt::LeftButton, {}, to);
}

QColor pixel(const QImage &image, QPoint p)
{
    return image.pixelColor(p);
}

} // namespace

class TestPagePreviewWidget : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void sheetDrawnToScale();
    void marginDragStopsAtHalfTheSmallerSide_data();
    void marginDragStopsAtHalfTheSmallerSide();
    void mailBlockDragStops_data();
    void mailBlockDragStops();
    void blockIsGrabbedWhereItIsDrawn();
    void nothingIsGrabbedWithoutItsSection();
    void picturesShowTheSection();
    void marginsFillingTheSheetPaintABareSheet();
    void goneFieldsReadAsHalfAnInch();
};

void TestPagePreviewWidget::sheetDrawnToScale()
{
    // 170 x 200 leaves 151 x 181: an 8.5 x 11 sheet is 140 pixels wide, centred.
    PagePreviewGeometry g(QSize(170, 200), PagePreviewValues());
    QCOMPARE(g.pageRect(), QRect(13, 8, 140, 181));
    QCOMPARE(g.marginLeftX(), 13 + nearestPixel(0.5 * 140 / 8.5));
    // A wide sheet fills the width instead.
    PagePreviewValues wide;
    wide.paperWidth = 11;
    wide.paperHeight = 4;
    QCOMPARE(PagePreviewGeometry(QSize(170, 200), wide).pageRect(), QRect(8, 71, 151, 55));
    // Sides that are not above 0 count as 8.5 by 11.
    PagePreviewValues none;
    none.paperWidth = 0;
    none.paperHeight = -3;
    QCOMPARE(PagePreviewGeometry(QSize(170, 200), none).pageRect(), g.pageRect());
}

void TestPagePreviewWidget::marginDragStopsAtHalfTheSmallerSide_data()
{
    QTest::addColumn<int>("edge"); // PagePreviewWidget::DragMode
    QTest::addColumn<QPoint>("to");
    QTest::addColumn<QString>("text");

    QTest::newRow("top past the middle") << int(PagePreviewWidget::TopMargin) << QPoint(80, 300) << "4.25 in";
    QTest::newRow("left past the middle") << int(PagePreviewWidget::LeftMargin) << QPoint(169, 100) << "4.25 in";
    QTest::newRow("right outside the sheet") << int(PagePreviewWidget::RightMargin) << QPoint(500, 100) << "0.00 in";
    QTest::newRow("bottom outside the widget") << int(PagePreviewWidget::BottomMargin) << QPoint(80, 900) << "0.00 in";
}

void TestPagePreviewWidget::marginDragStopsAtHalfTheSmallerSide()
{
    QFETCH(int, edge);
    QFETCH(QPoint, to);
    QFETCH(QString, text);

    auto dialog = openOn(sheet(8.5, 11), DialogPageSetup::MarginsSection);
    QVERIFY(dialog);
    PagePreviewWidget *preview = dialog->preview();
    const PagePreviewGeometry g = preview->pageGeometry();
    const QPoint mid((g.marginLeftX() + g.marginRightX()) / 2, (g.marginTopY() + g.marginBottomY()) / 2);
    const QPoint grab[] = {{}, {mid.x(), g.marginTopY()}, {mid.x(), g.marginBottomY()}, {g.marginLeftX(), mid.y()},
                           {g.marginRightX(), mid.y()}};
    QCOMPARE(preview->hitTest(grab[edge]), edge);
    QLineEdit *fields[] = {nullptr, dialog->marginTopEdit(), dialog->marginBottomEdit(), dialog->marginLeftEdit(),
                           dialog->marginRightEdit()};
    QTest::mousePress(preview, Qt::LeftButton, {}, grab[edge]);
    QCOMPARE(preview->dragMode(), edge);
    QTest::mouseMove(preview, grab[edge] + QPoint(1, 1));
    QVERIFY(fields[edge]->text().contains(QRegularExpression(QStringLiteral("^\\d+\\.\\d\\d in$"))));
    QTest::mouseMove(preview, to);
    QTest::mouseRelease(preview, Qt::LeftButton, {}, to);
    QCOMPARE(fields[edge]->text(), text);
    QCOMPARE(preview->dragMode(), int(PagePreviewWidget::NoDrag));
}

void TestPagePreviewWidget::mailBlockDragStops_data()
{
    QTest::addColumn<PageSetup>("setup");
    QTest::addColumn<QString>("left");

    QTest::newRow("#10 envelope: 9.5 - 2.5") << builtInPageSetups().at(12) << "7.000 in";
    QTest::newRow("narrower than the block") << sheet(2, 4, true) << "0.000 in";
}

void TestPagePreviewWidget::mailBlockDragStops()
{
    QFETCH(PageSetup, setup);
    QFETCH(QString, left);

    setup.mailOffLeft = 0;
    setup.mailOffTop = 0.1;
    auto dialog = openOn(setup, DialogPageSetup::EnvelopeSection);
    QVERIFY(dialog);
    PagePreviewWidget *preview = dialog->preview();
    const QPoint start = preview->pageGeometry().mailBlock().topLeft() + QPoint(2, 2);
    QCOMPARE(preview->hitTest(start), int(PagePreviewWidget::MailBlock));
    drag(preview, start, start + QPoint(600, 0));
    QCOMPARE(dialog->mailLeftEdit()->text(), left);
    QCOMPARE(dialog->mailTopEdit()->text(), QStringLiteral("0.100 in"));
}

void TestPagePreviewWidget::blockIsGrabbedWhereItIsDrawn()
{
    PageSetup envelope = builtInPageSetups().at(12);
    envelope.mailOffLeft = 4.5;
    auto dialog = openOn(envelope, DialogPageSetup::EnvelopeSection);
    QVERIFY(dialog);
    PagePreviewWidget *preview = dialog->preview();
    const PagePreviewGeometry g = preview->pageGeometry();
    const QRect block = g.mailBlock();
    QCOMPARE(block.left(), g.pageRect().left() + nearestPixel(4.5 * g.scaleX()));
    // The block with its strip answers; a pixel past either end does not.
    QCOMPARE(preview->hitTest(block.topLeft()), int(PagePreviewWidget::MailBlock));
    QCOMPARE(preview->hitTest(block.bottomRight() + QPoint(0, PagePreviewGeometry::kStripHeight)),
             int(PagePreviewWidget::MailBlock));
    QVERIFY(preview->hitTest(block.topLeft() - QPoint(1, 0)) != int(PagePreviewWidget::MailBlock));
    QVERIFY(preview->hitTest(block.topRight() + QPoint(1, 0)) != int(PagePreviewWidget::MailBlock));

    QTest::mousePress(preview, Qt::LeftButton, {}, block.center());
    QTest::mouseMove(preview, block.center());
    QCOMPARE(dialog->mailLeftEdit()->text(), QStringLiteral("4.500 in"));
    QTest::mouseMove(preview, block.center() + QPoint(nearestPixel(g.scaleX()), 0));
    QTest::mouseRelease(preview, Qt::LeftButton, {}, block.center());
    // One inch to the right, give or take the rounding of a pixel.
    QVERIFY(qAbs(parseInches(dialog->mailLeftEdit()->text()) - 5.5) < 0.05);
    // The return block stayed where it was.
    QCOMPARE(dialog->returnLeftEdit()->text(), QStringLiteral("0.375 in"));
}

void TestPagePreviewWidget::nothingIsGrabbedWithoutItsSection()
{
    auto dialog = openOn(builtInPageSetups().at(12), DialogPageSetup::PageSizeSection);
    QVERIFY(dialog);
    PagePreviewWidget *preview = dialog->preview();
    const PagePreviewGeometry g = preview->pageGeometry();
    const QPoint onMail = g.mailBlock().center();
    const QPoint onTop((g.marginLeftX() + g.marginRightX()) / 2, g.marginTopY());
    QCOMPARE(preview->hitTest(onMail), int(PagePreviewWidget::NoDrag));
    const QString before = dialog->mailLeftEdit()->text();
    drag(preview, onMail, onMail + QPoint(20, 0));
    QCOMPARE(dialog->mailLeftEdit()->text(), before);
    // The margins answer only on their own page; the blocks only on theirs.
    dialog->sectionButton(DialogPageSetup::EnvelopeSection)->click();
    QCOMPARE(preview->hitTest(onTop), int(PagePreviewWidget::NoDrag));
    dialog->sectionButton(DialogPageSetup::MarginsSection)->click();
    QCOMPARE(preview->hitTest(onMail), int(PagePreviewWidget::NoDrag));
}

void TestPagePreviewWidget::picturesShowTheSection()
{
    PageSetup labels = builtInPageSetups().at(17); // 3 x 10 labels
    labels.isEnvelope = true;
    labels.marginTop = 1.0; // room above the top handle
    auto dialog = openOn(labels, DialogPageSetup::MarginsSection);
    QVERIFY(dialog);
    PagePreviewWidget *preview = dialog->preview();
    const QColor window = preview->palette().color(QPalette::Window);
    const QColor orange(224, 160, 0);
    const PagePreviewGeometry g = preview->pageGeometry();
    const QPoint topHandle((g.marginLeftX() + g.marginRightX()) / 2, g.marginTopY() - 2);

    QImage picture = preview->grab().toImage();
    QCOMPARE(pixel(picture, topHandle), orange);
    QCOMPARE(pixel(picture, g.pageRect().center()), window); // the printable area

    dialog->sectionButton(DialogPageSetup::PrintAreasSection)->click();
    picture = preview->grab().toImage();
    const QList<QRect> cells = g.cells();
    QCOMPARE(cells.size(), 30);
    QCOMPARE(pixel(picture, cells.at(4).center()), window);
    QVERIFY(pixel(picture, topHandle) != orange);

    dialog->sectionButton(DialogPageSetup::EnvelopeSection)->click();
    picture = preview->grab().toImage();
    QCOMPARE(pixel(picture, g.mailBlock().center()), QColor(224, 224, 224));
    QCOMPARE(pixel(picture, g.mailBlock().bottomLeft() + QPoint(g.mailBlock().width() / 2, 3)), orange);
}

void TestPagePreviewWidget::marginsFillingTheSheetPaintABareSheet()
{
    PageSetup full = sheet(8.5, 11);
    full.marginLeft = full.marginRight = 4.25;
    full.pagesAcross = 3;
    for (int section : {int(DialogPageSetup::MarginsSection), int(DialogPageSetup::PrintAreasSection)}) {
        auto dialog = openOn(full, section);
        QVERIFY(dialog);
        PagePreviewWidget *preview = dialog->preview();
        const PagePreviewGeometry g = preview->pageGeometry();
        QVERIFY(!g.hasPrintableArea());
        QVERIFY(g.cells().isEmpty());
        const QImage picture = preview->grab().toImage();
        QCOMPARE(pixel(picture, g.pageRect().center()), QColor(Qt::white));
        QCOMPARE(preview->hitTest(QPoint(g.marginLeftX(), g.pageRect().center().y())), int(PagePreviewWidget::NoDrag));
    }
}

void TestPagePreviewWidget::goneFieldsReadAsHalfAnInch()
{
    PagePreviewWidget preview;
    preview.resize(170, 200);
    auto *top = new QLineEdit(QStringLiteral("1 in"));
    PagePreviewWidget::Fields fields;
    fields.marginTop = top;
    preview.setFields(fields);
    const int withField = preview.pageGeometry().marginTopY();
    delete top;
    const PagePreviewGeometry g = preview.pageGeometry();
    QVERIFY(g.marginTopY() < withField);
    QCOMPARE(g.drawnValues().marginTop, 0.5);
    QCOMPARE(g.drawnValues().marginLeft, 0.5);
    // Dragging where the field is gone writes nothing and does not fault.
    preview.setShowFlags(true, false, false);
    const QPoint onTop((g.marginLeftX() + g.marginRightX()) / 2, g.marginTopY());
    drag(&preview, onTop, onTop + QPoint(0, 30));
    QVERIFY(!preview.grab().isNull());
}

QTEST_MAIN(TestPagePreviewWidget)
#include "tst_pagepreviewwidget.moc"
