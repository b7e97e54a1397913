/*
 * Drives the colour chooser through its own widgets and checks that the palettes, spin boxes, HTML
 * field, swatches and screen pick agree on one new colour while the current one stays put. The
 * program has two roles: main() normally runs the tests, but when kChildVariable is set it runs
 * runChild(), which performs one real pick and prints the result for pickFromRealScreen() to read.
 * Other pick tests replace the pixel source through setPixelGrab(), which is shared by all
 * dialogs, so cleanup() resets it after each test.
 */
#include "widgets/colorswatch.h"
#include "widgets/dialogofficecolor.h"
#include "widgets/hexacolorpicker.h"
#include "widgets/hslcolorwidget.h"

#include "support/xvfbchild.h"
#include "widgettesthelpers.h"

#include <QComboBox>
#include <QCursor>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPointer>
#include <QProcess>
#include <QPushButton>
#include <QSpinBox>
#include <QStandardPaths>
#include <QTest>
#include <QTimer>

#include <cstdio>
#include <functional>

namespace {

const char kChildVariable[] = "LARK_PICK_TEST_CHILD";

// Reads the palette's Window colour, which is where the dialog's two swatches keep theirs; the
// swatch buttons tested further down keep it in the style sheet instead.
QColor swatchShows(QWidget *swatch)
{
    return swatch->palette().color(QPalette::Window);
}

// The three numbers follow the chosen colour model: red, green, blue or hue, saturation,
// lightness.
QList<int> spinValues(DialogOfficeColor &dialog)
{
    return {dialog.spinBox(0)->value(), dialog.spinBox(1)->value(), dialog.spinBox(2)->value()};
}

void typeHex(DialogOfficeColor &dialog, const QString &text)
{
    // setText() does not emit editingFinished(), which a line edit sends on Enter or loss of
    // focus, so it is emitted by hand. This works without a visible or active window.
    dialog.htmlField()->setText(text);
    Q_EMIT dialog.htmlField()->editingFinished();
}


// A window of one colour, for the pick to find under the mouse.
class SolidWindow : public QWidget
{
public:
    explicit SolidWindow(const QColor &color)
        : m_color(color)
    {
    }

protected:
    void paintEvent(QPaintEvent *) override { QPainter(this).fillRect(rect(), m_color); }

private:
    QColor m_color;
};

// The child on a real (virtual) X display: the pick reads the pixel under the mouse
// through the screen, with no stand-in.
int runChild(int argc, char **argv)
{
    QApplication app(argc, argv);
    SolidWindow solid(QColor(0x2a, 0x9d, 0x8f));
    // The window covers 0 to 399 both ways and the dialog starts at x = 500, so the pointer at
    // 200,200 is over the solid colour and not hidden by the dialog.
    solid.setGeometry(0, 0, 400, 400);
    solid.show();
    if (!QTest::qWaitForWindowExposed(&solid, 5000)) {
        std::fprintf(stderr, "window not exposed\n");
        return 2;
    }
    DialogOfficeColor dialog(QColor(Qt::white));
    dialog.move(500, 100);
    dialog.show();
    if (!QTest::qWaitForWindowExposed(&dialog, 5000))
        return 2;
    QTest::qWait(200);
    std::fprintf(stderr, "pick enabled %d\n", int(dialog.pickButton()->isEnabled()));
    // The pointer is moved first, because click() on the button is made in code and leaves the
    // pointer where it is.
    QCursor::setPos(200, 200);
    dialog.pickButton()->click();
    QTest::qWait(400);
    QTest::mouseClick(&dialog, Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
    // The parent searches for this exact wording, so both places must change together.
    std::fprintf(stderr, "picked %s picking %d\n", qPrintable(dialog.newColor().name()), int(dialog.isPicking()));
    std::fflush(stderr);
    return 0;
}

} // namespace

// The colour chooser: how its palettes, spin boxes, HTML field and screen pick keep
// one new colour, what it returns, and the swatch buttons of the dialogs that use it.
class TestDialogOfficeColor : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void cleanup();

    void startsOnTheColour();
    void returnsOnlyWhenAccepted_data();
    void returnsOnlyWhenAccepted();
    void htmlField_data();
    void htmlField();
    void colourModel();
    void spinBoxesAndPalettesFollowEachOther();
    void pickingFollowsThePixel();
    void escapeWhilePicking();
    void refusedGrabDisablesPick();
    void pickFromRealScreen();
    void swatchButtons_data();
    void swatchButtons();
    void screenshot();
};

void TestDialogOfficeColor::cleanup()
{
    // Runs after a failed test as well. Without it a fake would stay for the next test, and the
    // one in pickingFollowsThePixel() refers to a local variable that is gone by then.
    DialogOfficeColor::setPixelGrab({});
}

void TestDialogOfficeColor::startsOnTheColour()
{
    const QColor start(0x12, 0xab, 0x3c);
    DialogOfficeColor dialog(start);
    QCOMPARE(dialog.windowTitle(), QStringLiteral("More Colors..."));
    QVERIFY(dialog.minimumWidth() >= 360 && dialog.minimumHeight() >= 340);
    QCOMPARE(dialog.htmlField()->text(), QStringLiteral("#12ab3c"));
    QCOMPARE(dialog.htmlField()->maxLength(), 7);
    QCOMPARE(dialog.htmlField()->placeholderText(), QStringLiteral("#RRGGBB"));
    QCOMPARE(spinValues(dialog), QList<int>({0x12, 0xab, 0x3c}));
    QCOMPARE(dialog.spinLabel(0)->text(), QStringLiteral("&Red:"));
    QCOMPARE(dialog.modelCombo()->currentText(), QStringLiteral("RGB"));
    QCOMPARE(swatchShows(dialog.newSwatch()), start);
    QCOMPARE(swatchShows(dialog.currentSwatch()), start);
    QCOMPARE(dialog.currentSwatch()->size(), QSize(50, 24));
    // QColor compares the colour model as well as the numbers, so the expected value has to be
    // built as HSL and not taken from `start` directly.
    QCOMPARE(dialog.hslWidget()->color(), QColor::fromHsl(start.hslHue(), start.hslSaturation(), start.lightness()));
    QVERIFY(dialog.hexaPicker()->selectedCell() >= 0 || dialog.hexaPicker()->selectedGreyCell() >= 0);
    QCOMPARE(dialog.pickButton()->toolTip(), QStringLiteral("Click then drag on screen to pick a color"));
    QVERIFY(byText<QPushButton>(&dialog, QStringLiteral("&OK"))->isDefault());
}

void TestDialogOfficeColor::returnsOnlyWhenAccepted_data()
{
    QTest::addColumn<bool>("accept");
    QTest::addColumn<QString>("title");
    QTest::newRow("ok") << true << "Choose Color";
    QTest::newRow("cancel after edits") << false << "";
}

void TestDialogOfficeColor::returnsOnlyWhenAccepted()
{
    QFETCH(bool, accept);
    QFETCH(QString, title);
    DialogOfficeColor::setPixelGrab([](QScreen *, const QPoint &) { return QColor(9, 9, 9); });
    QWidget parent;
    QString shownTitle;
    whenModalShows<DialogOfficeColor>([&](DialogOfficeColor *dialog) {
        shownTitle = dialog->windowTitle();
        QCOMPARE(dialog->parentWidget(), &parent);
        // Three edits in a row, each on top of the last: the palette cell is replaced by #00ff00,
        // then the third box changes blue, giving 0, 255, 200. Cancel has to throw all of them
        // away.
        press(dialog->hexaPicker(), dialog->hexaPicker()->cellCenter(37));
        typeHex(*dialog, QStringLiteral("#00ff00"));
        dialog->spinBox(2)->setValue(200);
        byText<QPushButton>(dialog, accept ? QStringLiteral("&OK") : QStringLiteral("&Cancel"))->click();
    });
    const QColor chosen = pickOfficeColor(QColor(Qt::blue), &parent, title);
    QCOMPARE(shownTitle, title.isEmpty() ? QStringLiteral("More Colors...") : title);
    // Cancel gives an invalid colour, not the blue passed in, so a caller can tell a refusal from
    // choosing the same colour again.
    if (accept)
        QCOMPARE(chosen, QColor(0, 255, 200));
    else
        QVERIFY(!chosen.isValid());
}

void TestDialogOfficeColor::htmlField_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QColor>("color");
    QTest::addColumn<QString>("fieldAfter");
    QTest::newRow("without #") << "12ab3c" << QColor(0x12, 0xab, 0x3c) << "#12ab3c";
    // Seven characters, the most the field takes: a leading blank is dropped and the result is
    // written back in lower case with a #.
    QTest::newRow("blank before") << " A0b0C0" << QColor(0xa0, 0xb0, 0xc0) << "#a0b0c0";
    // Text that is no hex colour is left in the field, while the new colour stays white.
    QTest::newRow("no colour") << "zzz" << QColor(Qt::white) << "zzz";
    QTest::newRow("a colour word is no hex") << "red" << QColor(Qt::white) << "red";
    QTest::newRow("empty") << "" << QColor(Qt::white) << "";
}

void TestDialogOfficeColor::htmlField()
{
    QFETCH(QString, typed);
    QFETCH(QColor, color);
    QFETCH(QString, fieldAfter);
    DialogOfficeColor dialog(QColor(Qt::white));
    dialog.show();
    dialog.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&dialog));
    // Typed and left by Tab, as a user does.
    dialog.htmlField()->setFocus();
    dialog.htmlField()->selectAll();
    QTest::keyClicks(dialog.htmlField(), typed);
    if (typed.isEmpty())
        QTest::keyClick(dialog.htmlField(), Qt::Key_Delete);
    QTest::keyClick(dialog.htmlField(), Qt::Key_Tab);
    QCOMPARE(dialog.newColor(), color);
    QCOMPARE(dialog.htmlField()->text(), fieldAfter);
    QCOMPARE(swatchShows(dialog.newSwatch()), color);
    QCOMPARE(dialog.hslWidget()->lightness(), color.lightness());
    QCOMPARE(swatchShows(dialog.currentSwatch()), QColor(Qt::white));
}

void TestDialogOfficeColor::colourModel()
{
    const QColor purple(180, 40, 170);
    // Its hue is about 304, above the RGB limit of 255, so a switch of model that kept the hue
    // while narrowing the range would clamp it to 255 and spoil red.
    QVERIFY(purple.hslHue() > 255);
    DialogOfficeColor dialog(purple);
    dialog.modelCombo()->setCurrentIndex(1);
    QCOMPARE(dialog.spinLabel(0)->text(), QStringLiteral("H&ue:"));
    QCOMPARE(dialog.spinLabel(1)->text(), QStringLiteral("&Sat:"));
    QCOMPARE(dialog.spinLabel(2)->text(), QStringLiteral("&Lum:"));
    QCOMPARE(dialog.spinBox(0)->maximum(), 359);
    QCOMPARE(spinValues(dialog), QList<int>({purple.hslHue(), purple.hslSaturation(), purple.lightness()}));
    // Back in RGB the hue must not end up in red.
    dialog.modelCombo()->setCurrentIndex(0);
    QCOMPARE(dialog.spinLabel(0)->text(), QStringLiteral("&Red:"));
    QCOMPARE(dialog.spinBox(0)->maximum(), 255);
    QCOMPARE(spinValues(dialog), QList<int>({180, 40, 170}));
    QCOMPARE(dialog.newColor(), purple);

    // A grey has no hue: it shows 0.
    typeHex(dialog, QStringLiteral("#808080"));
    dialog.modelCombo()->setCurrentIndex(1);
    // QColor reports hue -1 for a grey; the box shows 0 instead. Lightness is 0x80 = 128.
    QCOMPARE(spinValues(dialog), QList<int>({0, 0, 128}));

    // Spin boxes in HSL build the colour from hue, saturation and lightness.
    dialog.spinBox(0)->setValue(120);
    // After the first step saturation is still 0, so the colour is still grey. The hue box must
    // keep its 120 through that, or this step would build the colour with hue 0.
    dialog.spinBox(1)->setValue(255);
    const QColor green = QColor::fromHsl(120, 255, 128).toRgb();
    QCOMPARE(dialog.newColor(), green);
    QCOMPARE(dialog.htmlField()->text(), green.name());
    QCOMPARE(dialog.hslWidget()->hue(), 120);
    QCOMPARE(swatchShows(dialog.newSwatch()), green);
    // The boxes keep what was typed in them.
    QCOMPARE(spinValues(dialog), QList<int>({120, 255, 128}));
}

void TestDialogOfficeColor::spinBoxesAndPalettesFollowEachOther()
{
    DialogOfficeColor dialog(QColor(Qt::black));
    HexaColorPicker *hexa = dialog.hexaPicker();
    // The dialog is not shown, so the palette gets its size by hand before cellCenter() is asked
    // for a point. Cell 16 is magenta, hue 300.
    hexa->resize(300, 260);
    press(hexa, hexa->cellCenter(16));
    QCOMPARE(dialog.newColor(), QColor(255, 0, 255));
    QCOMPARE(spinValues(dialog), QList<int>({255, 0, 255}));
    QCOMPARE(dialog.htmlField()->text(), QStringLiteral("#ff00ff"));
    QCOMPARE(dialog.hslWidget()->hue(), 300);

    HSLColorWidget *hsl = dialog.hslWidget();
    hsl->resize(232, 200);
    // A point to the right of the square field, on its last row. The colour becomes black whatever
    // hue was chosen, and the grey palette marks its cell 16.
    press(hsl, QPoint(hsl->fieldSide() + 20, hsl->fieldSide() - 1)); // lightness 0
    QCOMPARE(dialog.newColor(), QColor(0, 0, 0));
    QCOMPARE(hexa->selectedGreyCell(), 16);

    dialog.spinBox(0)->setValue(255);
    QCOMPARE(dialog.newColor(), QColor(255, 0, 0));
    QCOMPARE(hexa->selectedCell(), 37);
    QCOMPARE(dialog.htmlField()->text(), QStringLiteral("#ff0000"));
    QCOMPARE(swatchShows(dialog.currentSwatch()), QColor(Qt::black));
}

void TestDialogOfficeColor::pickingFollowsThePixel()
{
    QColor underMouse(10, 20, 30);
    // The fake reads underMouse by reference, so changing the variable changes what the next tick
    // of the pick sees.
    DialogOfficeColor::setPixelGrab([&underMouse](QScreen *, const QPoint &) { return underMouse; });
    DialogOfficeColor dialog(QColor(Qt::white));
    dialog.show();
    QVERIFY(dialog.pickButton()->isEnabled());
    dialog.pickButton()->click();
    QVERIFY(dialog.isPicking());
    QCOMPARE(dialog.pickButton()->text(), QStringLiteral("Picking... (ESC to cancel)"));
    QCOMPARE(dialog.cursor().shape(), Qt::CrossCursor);
    // The colour arrives on a later tick, not with the click, hence the retrying comparison.
    QTRY_COMPARE(dialog.newColor(), underMouse);
    QCOMPARE(dialog.htmlField()->text(), QStringLiteral("#0a141e"));
    underMouse = QColor(200, 100, 50);
    QTRY_COMPARE(swatchShows(dialog.newSwatch()), underMouse);
    // A refused tick changes nothing.
    underMouse = QColor();
    QTest::qWait(120);
    QCOMPARE(dialog.newColor(), QColor(200, 100, 50));

    // A press anywhere ends the pick on the last colour.
    press(&dialog, QPoint(2, 2));
    QVERIFY(!dialog.isPicking());
    QCOMPARE(dialog.pickButton()->text(), QStringLiteral("Pick from Screen"));
    QCOMPARE(dialog.newColor(), QColor(200, 100, 50));
    QVERIFY(dialog.isVisible());
    QCOMPARE(swatchShows(dialog.currentSwatch()), QColor(Qt::white));
}

void TestDialogOfficeColor::escapeWhilePicking()
{
    DialogOfficeColor::setPixelGrab([](QScreen *, const QPoint &) { return QColor(1, 2, 3); });
    const QColor start(0x40, 0x50, 0x60);
    DialogOfficeColor dialog(start);
    dialog.show();
    // Makes the colour before the pick differ from the starting one, so the check after Escape can
    // tell which of them came back.
    typeHex(dialog, QStringLiteral("#ffeedd"));
    dialog.pickButton()->click();
    QTRY_COMPARE(dialog.newColor(), QColor(1, 2, 3));
    QTest::keyClick(&dialog, Qt::Key_Escape);
    // The colour the dialog was opened with, not the one before the pick.
    QVERIFY(!dialog.isPicking());
    QVERIFY(dialog.isVisible());
    QCOMPARE(dialog.newColor(), start);
    QCOMPARE(dialog.htmlField()->text(), start.name());
    QCOMPARE(spinValues(dialog), QList<int>({0x40, 0x50, 0x60}));
    QCOMPARE(dialog.cursor().shape(), Qt::ArrowCursor);
    // The first Escape ended the pick and left the dialog open; with no pick running, the second
    // one rejects it.
    QTest::keyClick(&dialog, Qt::Key_Escape);
    QVERIFY(!dialog.isVisible());
    QCOMPARE(dialog.result(), int(QDialog::Rejected));
}

void TestDialogOfficeColor::refusedGrabDisablesPick()
{
    DialogOfficeColor::setPixelGrab([](QScreen *, const QPoint &) { return QColor(); });
    DialogOfficeColor dialog(QColor(Qt::white));
    // The button is off as soon as the dialog is built, so the grab must be replaced before the
    // constructor runs.
    QVERIFY(!dialog.pickButton()->isEnabled());
}

void TestDialogOfficeColor::pickFromRealScreen()
{
    if (!xvfbAvailable())
        QSKIP("xvfb-run is not installed");
    const XvfbChildRun run = runSelfOnXvfb(kChildVariable, QStringLiteral("1024x768x24"), 60000);
    const QByteArray &err = run.output;
    QVERIFY2(run.finished, ("the picking child did not finish\n" + err).constData());
    QVERIFY2(err.contains("pick enabled 1"), err.constData());
    // Covers two things at once: the solid window's colour was read, and the click on the dialog
    // ended the pick.
    QVERIFY2(err.contains("picked #2a9d8f picking 0"), err.constData());
    QCOMPARE(run.exitCode, 0);
}

void TestDialogOfficeColor::swatchButtons_data()
{
    QTest::addColumn<QString>("styleSheet");
    QTest::addColumn<QColor>("color");
    QTest::newRow("set by the helper") << QString() << QColor(0xab, 0xcd, 0xef);
    QTest::newRow("no colour") << "background-color: none; border: 1px solid gray;" << QColor();
    QTest::newRow("no #") << "background-color: red;" << QColor();
    // The first # is the background, so the white of the border must not be read. In the next row
    // #12 is too short for a colour.
    QTest::newRow("first # counts") << "background-color: #102030; border: 1px solid #ffffff;"
                                    << QColor(0x10, 0x20, 0x30);
    QTest::newRow("cut short") << "background-color: #12" << QColor();
}

void TestDialogOfficeColor::swatchButtons()
{
    QFETCH(QString, styleSheet);
    QFETCH(QColor, color);
    QWidget parent;
    QPushButton *swatch = newSwatchButton(QSize(40, 16), &parent);
    QCOMPARE(swatch->size(), QSize(40, 16));
    QVERIFY(swatch->isFlat() && swatch->text().isEmpty());
    // An empty style sheet marks the row that goes through setSwatchColor(); the others write the
    // style themselves to test reading alone.
    if (styleSheet.isEmpty()) {
        setSwatchColor(swatch, color);
        QCOMPARE(swatch->styleSheet(), QStringLiteral("background-color: #abcdef; border: 1px solid gray;"));
    } else {
        swatch->setStyleSheet(styleSheet);
    }
    QCOMPARE(swatchColor(swatch), color);
    QVERIFY(!swatchColor(nullptr).isValid());
    // An invalid colour writes the same style as the "no colour" row, so it reads back as invalid.
    setSwatchColor(swatch, QColor());
    QCOMPARE(swatch->styleSheet(), QStringLiteral("background-color: none; border: 1px solid gray;"));
}

void TestDialogOfficeColor::screenshot()
{
    // For looking at by eye: both tabs at the dialog's own size.
    const QString folder = qEnvironmentVariable("LARK_SHOT_DIR");
    DialogOfficeColor dialog(QColor(0x3c, 0x8d, 0xbc));
    dialog.resize(dialog.sizeHint().expandedTo(QSize(420, 380)));
    dialog.show();
    auto *tabs = dialog.findChild<QTabWidget *>();
    for (int i = 0; i < tabs->count(); ++i) {
        tabs->setCurrentIndex(i);
        const QImage shot = dialog.grab().toImage();
        QVERIFY(!shot.isNull());
        // Without LARK_SHOT_DIR nothing is written; the test then just proves that each tab can be
        // rendered.
        if (!folder.isEmpty())
            shot.save(QStringLiteral("%1/chooser-%2.png").arg(folder).arg(i));
    }
}

int main(int argc, char **argv)
{
    // Tested before the QApplication below is made, because runChild() creates its own and a
    // process may have just one.
    if (qEnvironmentVariableIsSet(kChildVariable))
        return runChild(argc, argv);
    QApplication app(argc, argv);
    TestDialogOfficeColor test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_dialogofficecolor.moc"
