/*
 * Drives a widget that shows fixed-pitch text with movable column breaks, and checks the break
 * list, the split fields, the scroll ranges and the painted marker. Each test builds its own
 * widget, and where signals are counted the spy is attached after the setup, so the counts cover
 * just the steps under test. Mouse steps turn a text column into a pixel through at() and then go
 * through press, move and release in that order. Results are read back from breakPositions(),
 * splitLine() and the scroll bars.
 */
#include "widgets/kwbreakwidget.h"
#include "widgettesthelpers.h"

#include <QFontInfo>
#include <QMenu>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

namespace {

// The x of a column's left edge in the text.
int xOf(const KwBreakWidget &w, int column)
{
    // The scroll bar counts in characters, so its value is subtracted before scaling to pixels.
    // Half a character more lands in the middle of the cell, away from rounding at its edges: with
    // 8-pixel characters and no scrolling, column 5 gives 5 * 8 + 4 = 44.
    return (column - w.horizontalScrollBar()->value()) * w.charWidth() + w.charWidth() / 2;
}

QPoint at(const KwBreakWidget &w, int column)
{
    // Five pixels below the ruler keeps the event inside the text area.
    return QPoint(xOf(w, column), w.rulerHeight() + 5);
}

} // namespace

class TestKwBreakWidget : public QObject
{
    Q_OBJECT
private slots:
    void fixedPitchFont();
    void autoDetect_data();
    void autoDetect();
    void autoDetectNeedsText();
    void splitLine_data();
    void splitLine();
    void scrollRanges();
    void clickAddsAndPicksUp();
    void dragStaysUnsortedUntilRelease();
    void doubleClickRemoves();
    void readOnlyIgnoresMouse();
    void contextMenu();
    void setBreakPositionsSorts();
    void markerDrawnAtColumn();
};

void TestKwBreakWidget::fixedPitchFont()
{
    KwBreakWidget w;
    // QFontInfo describes the font that was really matched, which can differ from the one
    // requested, so this catches a fallback to a proportional font.
    QVERIFY(QFontInfo(w.font()).fixedPitch());
    const QFontMetrics fm(w.font());
    QCOMPARE(fm.horizontalAdvance(QStringLiteral("iiii")), fm.horizontalAdvance(QStringLiteral("WWWW")));
    QCOMPARE(w.charWidth(), fm.horizontalAdvance(QLatin1Char('W')));
    QCOMPARE(w.rulerHeight(), fm.height() + 18);
    QCOMPARE(w.sizeHint(), QSize(500, 180));
}

// A break belongs where text resumes after columns that are blank in all lines. In "id name  city"
// over "1  bob   rome", column 2 and columns 7 to 8 are blank in both, giving 3 and 9. Columns
// past the end of a short line count as blank, while a tab counts as text.
void TestKwBreakWidget::autoDetect_data()
{
    QTest::addColumn<QStringList>("lines");
    QTest::addColumn<QList<int>>("breaks");
    QTest::newRow("two lines, one gap") << QStringList{"ab  cd", "x   y"} << QList<int>{4};
    QTest::newRow("gap in only one line") << QStringList{"ab cd", "abxcd"} << QList<int>{};
    QTest::newRow("leading blanks") << QStringList{"  ab", "  cd"} << QList<int>{2};
    QTest::newRow("tab is text") << QStringList{"a\tb"} << QList<int>{};
    QTest::newRow("three fields") << QStringList{"id name  city", "1  bob   rome"} << QList<int>{3, 9};
    QTest::newRow("short line ends early") << QStringList{"abc   def", "x"} << QList<int>{6};
}

void TestKwBreakWidget::autoDetect()
{
    QFETCH(QStringList, lines);
    QFETCH(QList<int>, breaks);
    KwBreakWidget w;
    // Old breaks are planted first to show that detection replaces the list, even in rows that
    // expect an empty result.
    w.setBreakPositions({1, 2});
    w.setLines(lines);
    QSignalSpy changed(&w, &KwBreakWidget::breaksChanged);
    w.autoDetectBreaks();
    QCOMPARE(w.breakPositions(), breaks);
    QCOMPARE(changed.count(), 1);
}

void TestKwBreakWidget::autoDetectNeedsText()
{
    KwBreakWidget w;
    // This break has to survive both calls below, because detection without usable text must
    // neither clear the list nor emit.
    w.setBreakPositions({5});
    QSignalSpy changed(&w, &KwBreakWidget::breaksChanged);
    w.autoDetectBreaks();  // no lines
    w.setLines({QStringLiteral("a"), QString()});
    w.autoDetectBreaks();  // nothing two characters long
    QCOMPARE(w.breakPositions(), QList<int>{5});
    QCOMPARE(changed.count(), 0);
}

// In each row, n breaks give n + 1 fields. Empty fields are kept, so a break past the end of the
// line or a repeated break still yields its column, and blanks around a field stay.
void TestKwBreakWidget::splitLine_data()
{
    QTest::addColumn<QList<int>>("breaks");
    QTest::addColumn<QString>("line");
    QTest::addColumn<QStringList>("fields");
    QTest::newRow("break past the end") << QList<int>{2, 10} << "abcdef" << QStringList{"ab", "cdef", ""};
    QTest::newRow("no breaks") << QList<int>{} << " x y " << QStringList{" x y "};
    QTest::newRow("two breaks on one column") << QList<int>{3, 3} << "abcdef" << QStringList{"abc", "", "def"};
    QTest::newRow("empty line") << QList<int>{2} << "" << QStringList{"", ""};
    QTest::newRow("not trimmed") << QList<int>{3} << "ab cd " << QStringList{"ab ", "cd "};
}

void TestKwBreakWidget::splitLine()
{
    QFETCH(QList<int>, breaks);
    QFETCH(QString, line);
    QFETCH(QStringList, fields);
    KwBreakWidget w;
    w.setBreakPositions(breaks);
    QCOMPARE(w.splitLine(line), fields);
}

void TestKwBreakWidget::scrollRanges()
{
    KwBreakWidget w;
    QStringList lines(7, QStringLiteral("abc"));
    lines[2] = QStringLiteral("a much longer line of text");
    QSignalSpy vertical(&w, &KwBreakWidget::scrollVertical);
    w.setLines(lines);
    // Six lines are visible, so seven lines leave 7 - 6 = 1 step. Horizontally the maximum is the
    // length of the longest line, here 26 characters, and it does not drop below 10, as the
    // two-character lines further down show.
    QCOMPARE(w.verticalScrollBar()->maximum(), 1);
    QCOMPARE(w.horizontalScrollBar()->maximum(), 26);
    w.setLines(QStringList(6, QStringLiteral("ab")));
    QCOMPARE(w.verticalScrollBar()->maximum(), 0);
    QCOMPARE(w.horizontalScrollBar()->maximum(), 10);

    // The wheel moves one line per event, whatever the delta.
    w.setLines(QStringList(20, QStringLiteral("ab")));
    auto wheel = [&](int dy) {
        QWheelEvent e(QPointF(10, 60), QPointF(10, 60), QPoint(), QPoint(0, dy), Qt::NoButton, Qt::NoModifier,
                      Qt::NoScrollPhase, false);
        QApplication::sendEvent(&w, &e);
    };
    wheel(-360);
    // A delta of zero counts as a step down, so together with the -360 event the value reaches 2.
    wheel(0);
    QCOMPARE(w.verticalScrollBar()->value(), 2);
    wheel(120);
    QCOMPARE(w.verticalScrollBar()->value(), 1);
    QCOMPARE(vertical.last().at(0).toInt(), 1);
}

void TestKwBreakWidget::clickAddsAndPicksUp()
{
    KwBreakWidget w;
    w.resize(500, 180);
    w.show();
    QSignalSpy changed(&w, &KwBreakWidget::breaksChanged);
    press(&w, at(w, 0));
    release(&w, at(w, 0));
    QVERIFY(w.breakPositions().isEmpty());  // no break before the first column
    QCOMPARE(changed.count(), 0);
    press(&w, at(w, 5));
    release(&w, at(w, 5));
    QCOMPARE(w.breakPositions(), QList<int>{5});
    QCOMPARE(changed.count(), 1);
    // One column beside the break picks it up instead of adding another.
    press(&w, at(w, 6));
    move(&w, at(w, 9));
    release(&w, at(w, 9));
    QCOMPARE(w.breakPositions(), QList<int>{9});
    QCOMPARE(changed.count(), 2);
    // Scrolled, columns count from the first visible one.
    w.setLines({QStringLiteral("0123456789012345678901234567890")});
    w.horizontalScrollBar()->setValue(10);
    // One pixel into the third visible cell is visible column 2, and 10 scrolled characters make
    // it column 12.
    press(&w, QPoint(2 * w.charWidth() + 1, w.rulerHeight() + 5));
    release(&w, QPoint(2 * w.charWidth() + 1, w.rulerHeight() + 5));
    QCOMPARE(w.breakPositions(), (QList<int>{9, 12}));
}

// During a drag the moved break keeps its place in the list, so {5, 10} turns into {14, 10}, and
// each move to a new column emits. The release sorts the list without a further signal.
void TestKwBreakWidget::dragStaysUnsortedUntilRelease()
{
    KwBreakWidget w;
    w.resize(500, 180);
    w.show();
    w.setBreakPositions({5, 10});
    QSignalSpy changed(&w, &KwBreakWidget::breaksChanged);
    press(&w, at(w, 5));
    QCOMPARE(changed.count(), 0);
    move(&w, at(w, 12));
    move(&w, at(w, 14));
    QCOMPARE(w.breakPositions(), (QList<int>{14, 10}));
    QCOMPARE(changed.count(), 2);
    release(&w, at(w, 14));
    QCOMPARE(w.breakPositions(), (QList<int>{10, 14}));
    QCOMPARE(changed.count(), 2);
    // Dragged onto another break, two breaks share a column.
    press(&w, at(w, 14));
    move(&w, at(w, 10));
    release(&w, at(w, 10));
    QCOMPARE(w.breakPositions(), (QList<int>{10, 10}));
    QCOMPARE(w.splitLine(QStringLiteral("0123456789abcdef")), (QStringList{"0123456789", "", "abcdef"}));
}

void TestKwBreakWidget::doubleClickRemoves()
{
    KwBreakWidget w;
    w.resize(500, 180);
    w.show();
    w.setBreakPositions({4, 8});
    QSignalSpy changed(&w, &KwBreakWidget::breaksChanged);
    // Column 7 is one beside the break at 8, so the double click uses the same tolerance as a
    // press.
    sendMouse(&w, QEvent::MouseButtonDblClick, at(w, 7));
    QCOMPARE(w.breakPositions(), QList<int>{4});
    QCOMPARE(changed.count(), 1);
    sendMouse(&w, QEvent::MouseButtonDblClick, at(w, 20));
    QCOMPARE(changed.count(), 1);
}

void TestKwBreakWidget::readOnlyIgnoresMouse()
{
    KwBreakWidget w;
    w.resize(500, 180);
    w.show();
    w.setReadOnly(true);
    // Read-only blocks the mouse but not the setter, so the break can still be placed from code.
    // The steps below then try to drag, add and remove.
    w.setBreakPositions({4});
    press(&w, at(w, 4));
    move(&w, at(w, 9));
    release(&w, at(w, 9));
    press(&w, at(w, 12));
    release(&w, at(w, 12));
    sendMouse(&w, QEvent::MouseButtonDblClick, at(w, 4));
    QCOMPARE(w.breakPositions(), QList<int>{4});
}

void TestKwBreakWidget::contextMenu()
{
    KwBreakWidget w;
    w.resize(500, 180);
    w.show();
    w.setBreakPositions({4, 8});
    QStringList texts;
    // The menu runs its own event loop inside sendEvent(), so the timer has to be started
    // beforehand; its lambda inspects the open menu and ends it. A failing QVERIFY in there leaves
    // just the lambda, and the comparisons after sendEvent() then fail.
    QTimer::singleShot(0, &w, [&] {
        auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
        QVERIFY(menu);
        for (QAction *a : menu->actions())
            texts << (a->isSeparator() ? QStringLiteral("-") : a->text());
        menu->setActiveAction(menu->actions().at(0));
        QTest::keyClick(menu, Qt::Key_Return);
    });
    QContextMenuEvent e(QContextMenuEvent::Mouse, at(w, 9), w.mapToGlobal(at(w, 9)));
    QApplication::sendEvent(&w, &e);
    QCOMPARE(texts, (QStringList{"Remove break at 8", "-", "Auto-detect breaks", "Clear all breaks"}));
    QCOMPARE(w.breakPositions(), QList<int>{4});

    // Read-only: every entry is there but disabled.
    w.setReadOnly(true);
    bool allDisabled = false;
    QTimer::singleShot(0, &w, [&] {
        auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
        QVERIFY(menu);
        // Column 20 has no break nearby, so the remove entry and the separator are absent and two
        // entries remain.
        allDisabled = menu->actions().size() == 2;
        for (QAction *a : menu->actions())
            allDisabled = allDisabled && !a->isEnabled();
        menu->close();
    });
    QContextMenuEvent e2(QContextMenuEvent::Mouse, at(w, 20), w.mapToGlobal(at(w, 20)));
    QApplication::sendEvent(&w, &e2);
    QVERIFY(allDisabled);
}

void TestKwBreakWidget::setBreakPositionsSorts()
{
    KwBreakWidget w;
    QSignalSpy changed(&w, &KwBreakWidget::breaksChanged);
    w.setBreakPositions({9, 3, 6});
    QCOMPARE(w.breakPositions(), (QList<int>{3, 6, 9}));
    QCOMPARE(changed.count(), 1);
    // The result is an index into the sorted list: column 7 is one away from 6, at index 1. Column
    // 11 is two away from 9, too far to match.
    QCOMPARE(w.breakNear(7), 1);
    QCOMPARE(w.breakNear(11), -1);
}

void TestKwBreakWidget::markerDrawnAtColumn()
{
    KwBreakWidget w;
    w.resize(500, 180);
    w.show();
    w.setBreakPositions({7});
    const QImage img = w.grab().toImage();
    // The break line is painted on the left edge of its column, unlike the mouse positions from
    // at(), which lie half a character further right.
    const int x = 7 * w.charWidth();
    const int y = w.rulerHeight() + 6 * w.lineHeight();  // below the six lines, inside the text area
    QCOMPARE(img.pixelColor(x, y), QColor(Qt::black));
    QCOMPARE(img.pixelColor(x + 2, y), QColor(Qt::white));
    // The marker's triangle tip rests on the ruler's base line.
    QCOMPARE(img.pixelColor(x, w.rulerHeight() - 6), QColor(Qt::black));
    QVERIFY(img.pixelColor(x + 6, w.rulerHeight() - 6) != QColor(Qt::black));
}

// The moc output is included below because the Q_OBJECT class is declared in this source file.
QTEST_MAIN(TestKwBreakWidget)
#include "tst_kwbreakwidget.moc"
