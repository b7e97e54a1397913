/*
 * Tests the symbol grid on its own with direct key and mouse events, and the whole picker through
 * runPicker(). That helper runs the picker's modal dialog, hands its child widgets to a test's
 * steps and returns the characters emitted through insertSymbol, in order. Steps therefore check
 * what the dialog shows, while the returned list is checked after it has closed. Grid cells are 20
 * pixels wide and high with 28 to a row, which the expected sizes and positions rely on.
 */
#include "widgets/jxsymboldlg.h"
#include "widgets/symbolgrid.h"
#include "widgets/zoompanel.h"
#include "widgettesthelpers.h"

#include <QComboBox>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

#include <functional>

namespace {

// Pointers into the running dialog, looked up by object name and owned by the dialog, so they must
// not be kept beyond the steps. One stays null if no child has the expected name and type.
struct Parts
{
    QDialog *dialog = nullptr;
    SymbolGrid *grid = nullptr;
    QComboBox *blocks = nullptr;
    QListWidget *fonts = nullptr;
    QLabel *preview = nullptr;
    QLabel *info = nullptr;
    QLineEdit *chars = nullptr;
    QPushButton *insert = nullptr;
    QPushButton *cancel = nullptr;
    ZoomPanel *zoom = nullptr;
};

// Runs the picker and drives its dialog with `steps` while it is modal.
QList<QChar> runPicker(JxSymbolDlg &dlg, const std::function<void(Parts &)> &steps)
{
    // Use a fresh JxSymbolDlg for each call: the connections below stay on it and refer to this
    // call's locals.
    QList<QChar> emitted;
    QObject::connect(&dlg, &JxSymbolDlg::insertSymbol, &dlg, [&](QFont, QChar ch) { emitted << ch; });
    QObject::connect(&dlg, &JxSymbolDlg::dialogShown, &dlg, [&](QDialog *d) {
        // The zero timer puts the steps off until control returns to the event loop, so they run
        // inside the dialog's modal loop. Holding them by reference works because exec() blocks
        // and the caller's function stays alive meanwhile.
        QTimer::singleShot(0, d, [d, &steps] {
            Parts p;
            p.dialog = d;
            p.grid = d->findChild<SymbolGrid *>(QStringLiteral("symbolGrid"));
            p.blocks = d->findChild<QComboBox *>(QStringLiteral("blockList"));
            p.fonts = d->findChild<QListWidget *>(QStringLiteral("fontList"));
            p.preview = d->findChild<QLabel *>(QStringLiteral("previewLabel"));
            p.info = d->findChild<QLabel *>(QStringLiteral("infoLabel"));
            p.chars = d->findChild<QLineEdit *>(QStringLiteral("charactersEdit"));
            p.insert = d->findChild<QPushButton *>(QStringLiteral("insertButton"));
            p.cancel = d->findChild<QPushButton *>(QStringLiteral("cancelButton"));
            p.zoom = d->findChild<ZoomPanel *>(QStringLiteral("zoomPanel"));
            steps(p);
            // Closes the dialog when the steps leave it open, also after a failed check has
            // returned early from them; otherwise exec() would keep waiting.
            if (d->isVisible())
                d->reject();
        });
    });
    dlg.exec();
    return emitted;
}

// Clicks the middle of the cell, well away from borders and rounding.
void clickCode(SymbolGrid *grid, int code)
{
    const QPoint c = grid->cellRect(code).center();
    press(grid, c);
    release(grid, c);
}

} // namespace

class TestJxSymbolDlg : public QObject
{
    Q_OBJECT
private slots:
    void blockTitles_data();
    void blockTitles();
    void gridGeometry();
    void gridKeys();
    void gridHitTest();
    void selectingShowsInfo();
    void typedCharactersWinOverSelection();
    void insertWithNothingChosen();
    void controlCharactersNeverInserted();
    void blockChangeKeepsLabels();
    void enterAddsToLine();
    void cancelEmitsNothing();
    void fontListFallsBackToFirstRow();
};

// Row 0 is the combined range, and the named blocks follow up to row 35. Row 36 is the first index
// past the end and gives an empty title.
void TestJxSymbolDlg::blockTitles_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<QString>("title");
    QTest::newRow("all") << 0 << "All (0..255)";
    QTest::newRow("basic latin") << 1 << "BASIC LATIN (U+0020..U+007F)";
    QTest::newRow("greek") << 6 << "GREEK AND COPTIC (U+0370..U+03FF)";
    QTest::newRow("cjk") << 32 << "CJK UNIFIED IDEOGRAPHS (U+4E00..U+9FFF)";
    QTest::newRow("last") << 35 << "HALFWIDTH AND FULLWIDTH FORMS (U+FF00..U+FFEF)";
    QTest::newRow("outside") << 36 << "";
}

void TestJxSymbolDlg::blockTitles()
{
    QFETCH(int, row);
    QFETCH(QString, title);
    QCOMPARE(JxSymbolDlg::blockTitle(row), title);
}

void TestJxSymbolDlg::gridGeometry()
{
    SymbolGrid grid;
    grid.setRange(0, 255, 0);
    // 28 columns of 20 pixels plus one closing line give 561. 256 codes need 10 rows, hence 10 *
    // 20 + 1 = 201.
    QCOMPARE(grid.size(), QSize(561, 201));
    QCOMPARE(grid.columns(), 28);
    grid.setRange(0x4E00, 0x9FFF, 0x4E00);
    // 20992 codes fill 749 rows and part of another, so 750 * 20 + 1 = 15001.
    QCOMPARE(grid.size(), QSize(561, 15001));
    grid.setRange(0x2580, 0x259F, 0x2580);  // 32 code points: two rows
    QCOMPARE(grid.size(), QSize(561, 41));
}

void TestJxSymbolDlg::gridKeys()
{
    SymbolGrid grid;
    grid.setRange(0x2580, 0x259F, 0x2580);  // row 0 holds 28, row 1 holds 4
    QSignalSpy selected(&grid, &SymbolGrid::charSelected);
    QSignalSpy doubled(&grid, &SymbolGrid::charDoubleClicked);
    // In the first cell Left and Up have nowhere to go: the selection stays, and no signal is sent
    // for a key that changes nothing.
    QTest::keyClick(&grid, Qt::Key_Left);
    QTest::keyClick(&grid, Qt::Key_Up);
    QCOMPARE(grid.current(), 0x2580);
    QCOMPARE(selected.count(), 0);
    QTest::keyClick(&grid, Qt::Key_Down);
    QCOMPARE(grid.current(), 0x2580 + 28);
    QCOMPARE(selected.count(), 1);
    QTest::keyClick(&grid, Qt::Key_Down);  // no row below
    QCOMPARE(grid.current(), 0x2580 + 28);
    QTest::keyClick(&grid, Qt::Key_Up);
    // Back in row 0, four steps reach 0x2584. The cell below it would be 0x25A0, one past the last
    // code 0x259F.
    for (int i = 0; i < 4; ++i)
        QTest::keyClick(&grid, Qt::Key_Right);
    QCOMPARE(grid.current(), 0x2584);
    QTest::keyClick(&grid, Qt::Key_Down);  // 0x2584 + 28 lies beyond the block
    QCOMPARE(grid.current(), 0x2584);
    // Enter reports the current cell through the same signal as a double click, without moving it.
    QTest::keyClick(&grid, Qt::Key_Enter);
    QCOMPARE(doubled.count(), 1);
    QCOMPARE(doubled.at(0).at(0).toUInt(), 0x2584u);
}

void TestJxSymbolDlg::gridHitTest()
{
    SymbolGrid grid;
    grid.setRange(0x2580, 0x259F, 0x2580);
    QSignalSpy selected(&grid, &SymbolGrid::charSelected);
    // Columns cover x from 0 to 559, so x = 560 belongs to no cell.
    press(&grid, QPoint(28 * 20, 5));  // the one-pixel right edge
    QCOMPARE(selected.count(), 0);
    press(&grid, QPoint(10 * 20 + 3, 25));  // row 1, column 10: past the block's end
    QCOMPARE(selected.count(), 0);
    // x = 79 is the last pixel of column 3 and y = 22 lies in row 1, so this hits offset 28 + 3 =
    // 31, the last code of the block.
    press(&grid, QPoint(3 * 20 + 19, 20 + 2));
    QCOMPARE(selected.count(), 1);
    QCOMPARE(selected.at(0).at(0).toUInt(), uint(0x2580 + 28 + 3));
    QCOMPARE(grid.codeAt(QPointF(19.6, 0)), 0x2581);  // rounded to the nearest pixel
}

void TestJxSymbolDlg::selectingShowsInfo()
{
    JxSymbolDlg dlg;
    runPicker(dlg, [](Parts &p) {
        QVERIFY(p.grid && p.info && p.preview && p.zoom);
        QCOMPARE(p.dialog->windowTitle(), QStringLiteral("Insert symbol"));
        QCOMPARE(p.blocks->count(), 36);
        QCOMPARE(p.blocks->itemText(6), QStringLiteral("GREEK AND COPTIC (U+0370..U+03FF)"));
        // 233 is 0xE9, so the label shows the same code as four hex digits and in decimal.
        clickCode(p.grid, 233);
        QCOMPARE(p.info->text(), QStringLiteral("U+00E9  (233)"));
        QCOMPARE(p.preview->text(), QString(QChar(233)));
        QVERIFY(p.zoom->isVisible());
        QCOMPARE(p.zoom->character(), 233);
    });
}

// The double click appends 0xE9 to the typed "qz", whereas the single click on 0xA9 only selects.
// Since the line holds text, Insert sends its three characters in order and leaves the selection
// out.
void TestJxSymbolDlg::typedCharactersWinOverSelection()
{
    JxSymbolDlg dlg;
    const QList<QChar> got = runPicker(dlg, [](Parts &p) {
        QTest::keyClicks(p.chars, QStringLiteral("qz"));
        sendMouse(p.grid, QEvent::MouseButtonDblClick, p.grid->cellRect(0xE9).center());
        clickCode(p.grid, 0xA9);
        p.insert->click();
    });
    QCOMPARE(got, (QList<QChar>{QChar(u'q'), QChar(u'z'), QChar(0xE9)}));
}

// With an empty line Insert falls back to the current cell, which is the space at 0x20 when the
// dialog opens.
void TestJxSymbolDlg::insertWithNothingChosen()
{
    JxSymbolDlg dlg;
    const QList<QChar> got = runPicker(dlg, [](Parts &p) {
        QCOMPARE(p.grid->current(), 0x20);  // the block's first printable character
        p.insert->click();
    });
    QCOMPARE(got, QList<QChar>{QChar(u' ')});
}

void TestJxSymbolDlg::controlCharactersNeverInserted()
{
    JxSymbolDlg dlg;
    const QList<QChar> got = runPicker(dlg, [](Parts &p) {
        // One code from each control range, below 0x20 and from 0x7F to 0x9F: a double click on
        // either adds nothing to the line.
        sendMouse(p.grid, QEvent::MouseButtonDblClick, p.grid->cellRect(0x07).center());
        sendMouse(p.grid, QEvent::MouseButtonDblClick, p.grid->cellRect(0x85).center());
        QVERIFY(p.chars->text().isEmpty());
        // The line is empty, so Insert would fall back to this selected cell; a control code is
        // held back there too.
        clickCode(p.grid, 0x1B);
        p.insert->click();
    });
    QVERIFY(got.isEmpty());

    // Tab is not a control character here.
    JxSymbolDlg again;
    const QList<QChar> tab = runPicker(again, [](Parts &p) {
        clickCode(p.grid, 0x09);
        p.insert->click();
    });
    QCOMPARE(tab, QList<QChar>{QChar(u'\t')});
    // These pin the edges of the upper control range: 0x7F and 0x9F are inside, 0xA0 is the first
    // code after it.
    QVERIFY(JxSymbolDlg::isControl(0x7F));
    QVERIFY(JxSymbolDlg::isControl(0x9F));
    QVERIFY(!JxSymbolDlg::isControl(0xA0));
}

// A new block moves the grid to its first code and hides the zoom panel, but the info label goes
// on describing the character clicked before. The 144 Greek codes take 6 rows of 28, hence the
// height of 121.
void TestJxSymbolDlg::blockChangeKeepsLabels()
{
    JxSymbolDlg dlg;
    runPicker(dlg, [](Parts &p) {
        clickCode(p.grid, 233);
        p.blocks->setCurrentIndex(6);
        QCOMPARE(p.grid->first(), 0x370);
        QCOMPARE(p.grid->current(), 0x370);
        QCOMPARE(p.grid->size(), QSize(561, 6 * 20 + 1));
        QCOMPARE(p.info->text(), QStringLiteral("U+00E9  (233)"));
        QVERIFY(!p.zoom->isVisible());
    });
}

void TestJxSymbolDlg::enterAddsToLine()
{
    JxSymbolDlg dlg;
    const QList<QChar> got = runPicker(dlg, [](Parts &p) {
        clickCode(p.grid, 0x41);
        p.grid->setFocus();
        // Return on the grid adds the current character to the line and does not close the dialog.
        QTest::keyClick(p.grid, Qt::Key_Return);
        QCOMPARE(p.chars->text(), QStringLiteral("A"));
        QVERIFY(p.dialog->isVisible());
        // With the cursor at the start, the next character goes in front: Right moves from A to B,
        // and Enter turns "A" into "BA". Insert then follows the order of the line, not the order
        // of entry.
        p.chars->setCursorPosition(0);
        QTest::keyClick(p.grid, Qt::Key_Right);
        QTest::keyClick(p.grid, Qt::Key_Enter);
        QCOMPARE(p.chars->text(), QStringLiteral("BA"));
        p.insert->click();
    });
    QCOMPARE(got, (QList<QChar>{QChar(u'B'), QChar(u'A')}));
}

// Typed text is dropped on Cancel; nothing is emitted for it.
void TestJxSymbolDlg::cancelEmitsNothing()
{
    JxSymbolDlg dlg;
    const QList<QChar> got = runPicker(dlg, [](Parts &p) {
        QTest::keyClicks(p.chars, QStringLiteral("xy"));
        p.cancel->click();
    });
    QVERIFY(got.isEmpty());
}

void TestJxSymbolDlg::fontListFallsBackToFirstRow()
{
    JxSymbolDlg dlg;
    dlg.font.setFamily(QStringLiteral("No Such Family 1234"));
    runPicker(dlg, [](Parts &p) {
        // With no fonts listed there is no row to fall back to, so the grid keeps the requested
        // family.
        if (p.fonts->count() == 0) {
            QCOMPARE(p.grid->glyphFont().family(), QStringLiteral("No Such Family 1234"));
            return;
        }
        QCOMPARE(p.fonts->currentRow(), 0);
        QCOMPARE(p.grid->glyphFont().family(), p.fonts->item(0)->text());
        // Changing the row needs at least two fonts. The new family must reach both the grid and
        // the preview, and the preview keeps its 28 point size.
        if (p.fonts->count() > 1) {
            p.fonts->setCurrentRow(1);
            QCOMPARE(p.grid->glyphFont().family(), p.fonts->item(1)->text());
            QCOMPARE(p.preview->font().family(), p.fonts->item(1)->text());
            QCOMPARE(p.preview->font().pointSize(), 28);
        }
    });
}

QTEST_MAIN(TestJxSymbolDlg)
#include "tst_jxsymboldlg.moc"
