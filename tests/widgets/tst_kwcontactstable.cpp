/*
 * Drives a live KwContactsTable with synthetic mouse and key events and checks the geometry,
 * selection, signals, editing and hints that follow. Each test builds its own table, fills it
 * through addCard or items()->addItem, and aims events at points taken from the cards' rectangles.
 * The table's height decides where columns break, so size and cards must be settled before a point
 * is computed. The expected numbers share one layout: margins of 6, a header and lines of 16 each,
 * columns 100 wide and 112 apart. Handlers connected by a test steer the table by writing to
 * reference arguments.
 */
#include "widgets/kwcontactstable.h"
#include "widgettesthelpers.h"

#include <QLineEdit>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>
#include <QToolTip>

namespace {

KwContactsTableItem *addCard(KwContactsTable &t, const QString &text, int lines)
{
    KwContactsTableItem *item = t.items()->addItem(text);
    for (int i = 0; i < lines; ++i)
        item->subItems.append({i == 0 ? QStringLiteral("Phone") : QString(), QStringLiteral("%1-%2").arg(text).arg(i)});
    // The lines were appended straight to subItems, so the card is laid out again here. The
    // rectangles that tests read afterwards must include those lines.
    item->refreshLayout();
    return item;
}

// Points in the header and in sub-item line `line` of a card.
QPoint headerPoint(const KwContactsTableItem *item)
{
    // An offset of 4 stays within the 16-pixel header, so a click here selects the card without
    // landing on a line and opening an editor.
    return item->cardRect().topLeft() + QPoint(10, 4);
}

QPoint linePoint(const KwContactsTableItem *item, int line)
{
    return item->valueRect(line).center();
}

// A table whose height holds exactly two three-line cards per column.
void sizeForTwoCards(KwContactsTable &t)
{
    // The two cards and three margins need 146 pixels. The scroll bar's height is added so that
    // its appearance does not cost a card, and the spare 30 is less than the 70 that a third card
    // and its margin would take.
    const int hb = t.horizontalScrollBar()->sizeHint().height();
    t.resize(400, 6 + 64 + 6 + 64 + 6 + hb + 30);
}

} // namespace

// QTest runs each private slot as a test. A slot whose name ends in _data supplies the rows for
// the slot of the same name and is not a test itself.
class TestKwContactsTable : public QObject
{
    Q_OBJECT
private slots:
    void emptyTableDrawsText();
    void firstItemBecomesCurrent();
    void cardsFillColumns();
    void rightToLeftColumns();
    void scrollingFollowsSelection();
    void clickSelection();
    void vetoedKeyLeavesSelection();
    void keyNavigation_data();
    void keyNavigation();
    void clickOnLineEdits();
    void editCancelledByEscape();
    void readOnlyRefusesEdits();
    void columnResize();
    void sorting();
    void goToLetter_data();
    void goToLetter();
    void deletingCurrentItem();
    void deletedItemLeavesNoTrace();
    void vetoCannotKeepDeletedItem();
    void clearThenEvents();
    void hints();
    void ownerDraw();
};

void TestKwContactsTable::emptyTableDrawsText()
{
    KwContactsTable t;
    t.resize(200, 120);
    // A second active window keeps the focus away from the table, so the first picture can be
    // checked for having no focus frame.
    QWidget other;
    other.resize(10, 10);
    other.show();
    QVERIFY(QTest::qWaitForWindowActive(&other));
    t.show();
    const QFontMetrics fm(t.font());
    const int w = fm.horizontalAdvance(QStringLiteral("No Items"));
    const int h = fm.height();
    // The text is expected centred both ways. Pixels are then sorted by whether they fall inside
    // this rectangle, grown by one pixel to allow for glyph edges that spill over.
    const int x = (t.width() - w) / 2;
    const int y = (t.height() - h) / 2;
    const QRect text(x, y, w, h);
    const QColor base = t.palette().color(QPalette::Base);

    const QImage img = t.grab().toImage();
    int inkInside = 0, inkOutside = 0;
    for (int yy = 0; yy < img.height(); ++yy)
        for (int xx = 0; xx < img.width(); ++xx)
            if (img.pixelColor(xx, yy) != base)
                (text.adjusted(-1, -1, 1, 1).contains(xx, yy) ? inkInside : inkOutside)++;
    QVERIFY(inkInside > 0);
    QCOMPARE(inkOutside, 0);  // no focus frame without the focus

    // Styles draw focus frames once the keyboard has moved the focus.
    t.setAttribute(Qt::WA_KeyboardFocusChange);
    t.activateWindow();
    t.setFocus();
    QVERIFY(QTest::qWaitForWindowActive(&t));
    QTRY_VERIFY(t.hasFocus());
    const QImage focused = t.grab().toImage();
    // The frame is expected two pixels outside the text on each side. QRect's corner constructor
    // includes the bottom right point, hence +1 there against -2 at the top left.
    const QRect frame(QPoint(x - 2, y - 2), QPoint(x + w + 1, y + h + 1));
    // Styles may draw the frame dotted, so one differing pixel along the top or bottom row is
    // enough.
    int onFrame = 0;
    for (int xx = frame.left(); xx <= frame.right(); ++xx)
        if (focused.pixelColor(xx, frame.top()) != base || focused.pixelColor(xx, frame.bottom()) != base)
            ++onFrame;
    QVERIFY(onFrame > 0);
}

void TestKwContactsTable::firstItemBecomesCurrent()
{
    KwContactsTable t;
    QSignalSpy changed(&t, &KwContactsTable::changed);
    KwContactsTableItem *first = t.items()->addItem(QStringLiteral("Ann"), 42);
    // Being current and being selected are separate states. The first card added to an empty table
    // becomes current, yet nothing is selected and changed is not emitted.
    QCOMPARE(t.currentItem(), first);
    QVERIFY(!t.selectedItem());
    QCOMPARE(changed.count(), 0);
    QCOMPARE(first->data, quint64(42));
    t.items()->addItem(QStringLiteral("Bob"));
    QCOMPARE(t.currentItem(), first);
}

void TestKwContactsTable::cardsFillColumns()
{
    KwContactsTable t;
    sizeForTwoCards(t);
    t.show();
    QList<KwContactsTableItem *> cards;
    for (int i = 0; i < 3; ++i)
        cards << addCard(t, QStringLiteral("C%1").arg(i), 3);
    // A 16-pixel header plus three lines of 16. Two such cards end at 6 + 64 + 6 + 64 = 140, so
    // the third starts column 1 at the top margin.
    QCOMPARE(cards[0]->cardHeight(), 64);
    QCOMPARE(cards[0]->column(), 0);
    QCOMPARE(cards[1]->column(), 0);
    QCOMPARE(cards[1]->top(), 6 + 64 + 6);
    QCOMPARE(cards[2]->column(), 1);
    QCOMPARE(cards[2]->top(), 6);
    QCOMPARE(t.columnCount(), 2);
    QCOMPARE(cards[2]->cardRect(), QRect(6 + 112, 6, 100, 64));
    QCOMPARE(t.separatorX(1), 112);
    // Lines: the labelled line splits at the label width, the others are inset.
    QCOMPARE(cards[0]->lineRect(1), QRect(6, 6 + 16 + 16, 100, 16));
    QCOMPARE(cards[0]->labelRect(0), QRect(6, 6 + 16, 70, 16));
    // The label takes 70 of the 100 pixels and leaves 30 for the value. A line without a label
    // uses the whole width less 3 on each side, so it starts at 9 and is 94 wide.
    QCOMPARE(cards[0]->valueRect(0), QRect(6 + 70, 6 + 16, 30, 16));
    QCOMPARE(cards[0]->valueRect(1), QRect(9, 6 + 32, 94, 16));
    QCOMPARE(t.itemAt(10, 10), cards[0]);
    // Card 2 covers x from 118 to 217 and y from 6 to 69. This probes its last pixel, and the next
    // check is one pixel past the right edge, where no card may be found.
    QCOMPARE(t.itemAt(6 + 112 + 99, 6 + 63), cards[2]);
    QVERIFY(!t.itemAt(6 + 112 + 100, 6));
    // A card taller than the view still gets a column of its own.
    KwContactsTableItem *tall = addCard(t, QStringLiteral("Tall"), 20);
    QCOMPARE(tall->column(), 2);
    QCOMPARE(t.items()->indexOf(tall), 3);
}

void TestKwContactsTable::rightToLeftColumns()
{
    KwContactsTable t;
    t.setLayoutDirection(Qt::RightToLeft);
    sizeForTwoCards(t);
    t.show();
    KwContactsTableItem *a = addCard(t, QStringLiteral("A"), 3);
    addCard(t, QStringLiteral("B"), 3);
    KwContactsTableItem *c = addCard(t, QStringLiteral("C"), 3);
    // Two columns need only 3 * 12 + 2 * 100 = 236 pixels, so the total width is raised to the
    // view's 400. Right-to-left columns are counted back from that edge: the first card starts at
    // 294 and the third at 182.
    QCOMPARE(t.totalWidth(), 400);
    QCOMPARE(a->cardRect().left(), 6 + 400 - 112);
    QCOMPARE(c->cardRect().left(), 6 + 400 - 224);
    // The label moves to the leading side, which is the right one here, so both right edges
    // coincide.
    QCOMPARE(a->labelRect(0).right(), a->cardRect().right());
}

void TestKwContactsTable::scrollingFollowsSelection()
{
    KwContactsTable t;
    sizeForTwoCards(t);
    t.show();
    for (int i = 0; i < 12; ++i)
        addCard(t, QStringLiteral("C%1").arg(i, 2, 10, QLatin1Char('0')), 3);
    // 6 columns: (6 + 1) * 12 + 6 * 100 = 684 pixels.
    QCOMPARE(t.totalWidth(), 684);
    QVERIFY(t.horizontalScrollBar()->isVisible());
    QCOMPARE(t.horizontalScrollBar()->maximum(), 684 - 400);
    t.setFocus();
    QTest::keyClick(&t, Qt::Key_End);
    KwContactsTableItem *last = t.items()->lastItem();
    QCOMPARE(t.selectedItem(), last);
    QCOMPARE(t.currentItem(), last);
    // Card rectangles are in view coordinates, so this one already reflects the scrolling. The
    // card must be fully visible with its right margin.
    const QRect r = last->cardRect();
    QVERIFY(r.left() >= 0 && r.right() + 6 <= t.width());
    QCOMPARE(t.scrollPosition(), t.horizontalScrollBar()->value());
    QTest::keyClick(&t, Qt::Key_Home);
    QCOMPARE(t.scrollPosition(), 0);
    // Wide enough again: the bar goes and the view returns to the start.
    t.horizontalScrollBar()->setValue(100);
    // 800 exceeds the 684 pixels needed, so the offset of 100 set just before has to be dropped
    // along with the bar.
    t.resize(800, t.height());
    QVERIFY(!t.horizontalScrollBar()->isVisible());
    QCOMPARE(t.scrollPosition(), 0);
}

void TestKwContactsTable::clickSelection()
{
    KwContactsTable t;
    // Five two-line cards of 48 pixels reach down to 6 + 5 * 54 = 276, so all stand in column 0
    // and the far corner pressed at the end holds no card.
    t.resize(600, 400);
    t.show();
    QList<KwContactsTableItem *> c;
    for (int i = 0; i < 5; ++i)
        c << addCard(t, QStringLiteral("N%1").arg(i), 2);
    QSignalSpy changed(&t, &KwContactsTable::changed);
    press(&t, headerPoint(c[1]));
    release(&t, headerPoint(c[1]));
    QCOMPARE(t.selectedItem(), c[1]);
    QCOMPARE(t.currentItem(), c[1]);
    QCOMPARE(changed.count(), 1);
    press(&t, headerPoint(c[3]), Qt::LeftButton, Qt::ShiftModifier);
    release(&t, headerPoint(c[3]), Qt::LeftButton, Qt::ShiftModifier);
    // Shift selects the range from the anchor to the pressed card and leaves the anchor on card 1.
    // The whole range counts as a single change.
    QCOMPARE(t.selection(), (QList<KwContactsTableItem *>{c[1], c[2], c[3]}));
    QCOMPARE(t.selectedItem(), c[3]);
    QCOMPARE(t.anchorItem(), c[1]);
    QCOMPARE(changed.count(), 2);
    press(&t, headerPoint(c[2]), Qt::LeftButton, Qt::ControlModifier);
    release(&t, headerPoint(c[2]), Qt::LeftButton, Qt::ControlModifier);
    // Control takes the pressed card out of the selection but still moves the anchor to it, so the
    // anchor need not be a selected card.
    QCOMPARE(t.selection(), (QList<KwContactsTableItem *>{c[1], c[3]}));
    QCOMPARE(t.anchorItem(), c[2]);
    QVERIFY(!c[2]->isSelected() || t.selectedItem() == c[2]);
    // The right button selects too, unless told not to.
    press(&t, headerPoint(c[4]), Qt::RightButton);
    QCOMPARE(t.selectedItem(), c[4]);
    t.setRightButtonSelects(false);
    press(&t, headerPoint(c[0]), Qt::RightButton);
    QCOMPARE(t.selectedItem(), c[4]);
    // A press on no card clears everything.
    press(&t, QPoint(590, 390));
    QVERIFY(!t.selectedItem());
    QVERIFY(t.selection().isEmpty());
    QVERIFY(!t.anchorItem());
}

void TestKwContactsTable::vetoedKeyLeavesSelection()
{
    KwContactsTable t;
    t.resize(600, 400);
    t.show();
    KwContactsTableItem *a = addCard(t, QStringLiteral("A"), 1);
    addCard(t, QStringLiteral("B"), 1);
    a->select();
    QCOMPARE(t.selectedItem(), a);
    bool allow = false;
    // The lambda reads allow at each call, so the same connection first refuses the change and
    // later permits it.
    connect(&t, &KwContactsTable::changing, &t, [&](KwContactsTableItem *, bool &ok) { ok = allow; });
    QSignalSpy changed(&t, &KwContactsTable::changed);
    QTest::keyClick(&t, Qt::Key_Down);
    QCOMPARE(t.selectedItem(), a);
    // A refused change must hold back the current card as well. Otherwise the next Down would
    // start from B and the two states would drift apart.
    QCOMPARE(t.currentItem(), a);
    QCOMPARE(changed.count(), 0);
    allow = true;
    QTest::keyClick(&t, Qt::Key_Down);
    QCOMPARE(t.selectedItem()->text(), QStringLiteral("B"));
    QCOMPARE(changed.count(), 1);
}

void TestKwContactsTable::keyNavigation_data()
{
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("to");
    // Two cards per column: 0 1 | 2 3 | 4 5 | 6
    QTest::newRow("down") << 0 << int(Qt::Key_Down) << 1;
    QTest::newRow("up at the start") << 0 << int(Qt::Key_Up) << 0;
    // Paging moves three cards here: 1 goes to 4, 5 + 3 = 8 is clamped to 6, and 2 - 3 = -1 is
    // clamped to 0.
    QTest::newRow("page down") << 1 << int(Qt::Key_PageDown) << 4;
    QTest::newRow("page down clamped") << 5 << int(Qt::Key_PageDown) << 6;
    QTest::newRow("page up clamped") << 2 << int(Qt::Key_PageUp) << 0;
    QTest::newRow("right keeps the row") << 1 << int(Qt::Key_Right) << 3;
    // Keeping the row would lead from 5 to 7, but the last column holds a single card, so the move
    // ends on 6.
    QTest::newRow("right to a shorter column") << 5 << int(Qt::Key_Right) << 6;
    QTest::newRow("left") << 4 << int(Qt::Key_Left) << 2;
    QTest::newRow("left in the first column") << 1 << int(Qt::Key_Left) << 1;
    QTest::newRow("end") << 2 << int(Qt::Key_End) << 6;
}

void TestKwContactsTable::keyNavigation()
{
    QFETCH(int, from);
    QFETCH(int, key);
    QFETCH(int, to);
    KwContactsTable t;
    sizeForTwoCards(t);
    // Only the width changes, so there are still two cards per column. The four columns need 460
    // pixels and fit without scrolling.
    t.resize(900, t.height());
    t.show();
    for (int i = 0; i < 7; ++i)
        addCard(t, QStringLiteral("K%1").arg(i), 3);
    // The starting card is made both selected and current, since keys move from the current card
    // while the selection is checked separately below.
    t.items()->at(from)->select();
    t.items()->at(from)->makeCurrent();
    QTest::keyClick(&t, Qt::Key(key));
    QCOMPARE(t.currentItem(), t.items()->at(to));
    // When the key has nowhere to go, only the current card is checked.
    if (to != from)
        QCOMPARE(t.selectedItem(), t.items()->at(to));
}

void TestKwContactsTable::clickOnLineEdits()
{
    KwContactsTable t;
    t.resize(600, 400);
    t.show();
    QVERIFY(QTest::qWaitForWindowExposed(&t));
    KwContactsTableItem *a = addCard(t, QStringLiteral("A"), 2);
    KwContactsTableItem *b = addCard(t, QStringLiteral("B"), 2);
    // The text arrives by reference before it is stored, so a handler can correct it. Trimming
    // turns the typed "  555 " into the "555" found in the card.
    connect(&t, &KwContactsTable::editedSubItem, &t,
            [](KwContactsTableItem *, int, QString &text) { text = text.trimmed(); });
    QSignalSpy edited(&t, &KwContactsTable::editedSubItem);
    press(&t, linePoint(b, 1));
    QCOMPARE(t.selectedItem(), b);
    // The press only selects the card. The editor opens on the release.
    QVERIFY(!t.editor());
    release(&t, linePoint(b, 1));
    QVERIFY(t.editor());
    QVERIFY(t.isEditing());
    QVERIFY(b->isEditing());
    QCOMPARE(t.editor()->text(), QStringLiteral("B-1"));
    // The old text is fully selected, so the typing below replaces it instead of adding to it.
    QCOMPARE(t.editor()->selectedText(), QStringLiteral("B-1"));
    const QRect v = b->valueRect(1);
    // Card B starts at y = 60, so this value rectangle covers x 9 to 102 and y 92 to 107. The
    // editor then spans 7 to 101 and 93 to 106, which is 95 by 14 pixels.
    QCOMPARE(t.editor()->geometry(), QRect(QPoint(v.left() - 2, v.top() + 1), QPoint(v.right() - 1, v.bottom() - 1)));
    QTest::keyClicks(t.editor(), QStringLiteral("  555 "));
    QTest::keyClick(t.editor(), Qt::Key_Return);
    QCOMPARE(edited.count(), 1);
    QCOMPARE(edited.at(0).at(1).toInt(), 1);
    QCOMPARE(b->subItems[1].value, QStringLiteral("555"));
    QVERIFY(!t.isEditing());
    QVERIFY(!b->isEditing());
    QVERIFY(!t.editor());

    // A press elsewhere commits a running edit; Tab does too.
    b->editSubItem(QStringLiteral("Phone"));
    QVERIFY(t.editor());
    t.editor()->setText(QStringLiteral("777"));
    press(&t, headerPoint(a));
    QCOMPARE(b->subItems[0].value, QStringLiteral("777"));
    a->editSubItem(1);
    t.editor()->setText(QStringLiteral("tabbed"));
    QTest::keyClick(t.editor(), Qt::Key_Tab);
    QCOMPARE(a->subItems[1].value, QStringLiteral("tabbed"));
    QVERIFY(!t.editor());
}

void TestKwContactsTable::editCancelledByEscape()
{
    KwContactsTable t;
    t.resize(600, 400);
    t.show();
    KwContactsTableItem *a = addCard(t, QStringLiteral("A"), 1);
    QSignalSpy edited(&t, &KwContactsTable::editedSubItem);
    QVERIFY(t.beginEdit(a, 0));
    t.editor()->setText(QStringLiteral("changed"));
    QTest::keyClick(t.editor(), Qt::Key_Escape);
    QVERIFY(!t.editor());
    QCOMPARE(a->subItems[0].value, QStringLiteral("A-0"));
    // Escape drops the text without emitting editedSubItem, so handlers do not see an abandoned
    // edit.
    QCOMPARE(edited.count(), 0);
    // An out-of-range line is refused.
    QVERIFY(!t.beginEdit(a, 3));
    QVERIFY(!t.beginEdit(nullptr, 0));
}

void TestKwContactsTable::readOnlyRefusesEdits()
{
    KwContactsTable t;
    t.resize(600, 400);
    t.show();
    KwContactsTableItem *a = addCard(t, QStringLiteral("A"), 2);
    QVERIFY(t.beginEdit(a, 1));
    t.editor()->setText(QStringLiteral("lost"));
    t.setReadOnly(true);  // cancels, without committing
    QVERIFY(!t.editor());
    QCOMPARE(a->subItems[1].value, QStringLiteral("A-1"));
    QVERIFY(!t.beginEdit(a, 1));
    QVERIFY(!t.canEditSubItem(a, 1));
    press(&t, linePoint(a, 1));
    release(&t, linePoint(a, 1));
    QVERIFY(!t.editor());
    t.setReadOnly(false);
    connect(&t, &KwContactsTable::editingSubItem, &t, [](KwContactsTableItem *, int line, bool &can) { can = line == 0; });
    QVERIFY(!t.beginEdit(a, 1));
    QVERIFY(t.beginEdit(a, 0));
}

void TestKwContactsTable::columnResize()
{
    KwContactsTable t;
    t.resize(600, 400);
    t.show();
    addCard(t, QStringLiteral("A"), 2);
    QSignalSpy sized(&t, &KwContactsTable::columnSized);
    const int sep = t.separatorX(1);
    QCOMPARE(sep, 112);
    // A move without a button is a hover. Two pixels beside the separator still count as a hit and
    // show the resize cursor.
    move(&t, QPoint(sep + 2, 50), Qt::NoButton);
    QCOMPARE(t.cursor().shape(), Qt::SplitHCursor);
    press(&t, QPoint(sep + 2, 50));
    move(&t, QPoint(150, 50));
    // The width follows from the pointer's position less the 12 pixels of margins, not from the
    // distance dragged, which would give 100 + 150 - 114 = 136.
    QCOMPARE(t.columnWidth(), 150 - 12);
    move(&t, QPoint(20, 50));
    // 20 - 12 = 8 falls below the minimum of 40 and is clamped. setColumnWidth applies the same
    // limit.
    QCOMPARE(t.columnWidth(), 40);
    // The width follows the pointer during the drag, while columnSized is held back until the
    // release, so listeners hear once with the final width.
    QCOMPARE(sized.count(), 0);
    release(&t, QPoint(20, 50));
    QCOMPARE(sized.count(), 1);
    QCOMPARE(sized.at(0).at(0).toInt(), 40);
    t.setColumnWidth(10);
    QCOMPARE(t.columnWidth(), 40);
}

void TestKwContactsTable::sorting()
{
    KwContactsTable t;
    t.resize(600, 400);
    for (const char *n : {"delta", "Alpha", "charlie", "Bravo"})
        t.items()->addItem(QString::fromLatin1(n));
    KwContactsTable copy;
    copy.items()->copyFrom(t.items());  // sorted although autoSort is off
    QStringList names;
    for (int i = 0; i < copy.items()->count(); ++i)
        names << copy.items()->at(i)->text();
    QCOMPARE(names, (QStringList{"Alpha", "Bravo", "charlie", "delta"}));
    // Sorting the copy leaves the source in the order of insertion.
    QCOMPARE(t.items()->firstItem()->text(), QStringLiteral("delta"));

    // A custom order, and autoSort keeping it when a text changes.
    t.setCustomSort(true);
    connect(&t, &KwContactsTable::sortItems, &t, [](KwContactsTableItem *a, KwContactsTableItem *b, int &r) {
        r = int(a->text().size()) - int(b->text().size());
    });
    // The handler is connected first because switching autoSort on sorts at once. Three names have
    // five letters and compare equal, so only the length of the first is checked.
    t.setAutoSort(true);
    QCOMPARE(t.items()->firstItem()->text().size(), 5);
    QCOMPARE(t.items()->lastItem()->text(), QStringLiteral("charlie"));
    // Shortening "charlie" to one letter makes it the smallest by length, so setText alone must
    // move it to the front.
    t.items()->lastItem()->setText(QStringLiteral("c"));
    QCOMPARE(t.items()->firstItem()->text(), QStringLiteral("c"));
}

void TestKwContactsTable::goToLetter_data()
{
    QTest::addColumn<QChar>("letter");
    QTest::addColumn<QString>("expected");
    // The search ignores case and stops at the first card whose initial is at or after the letter.
    // E therefore finds "Fay", and 1, which sorts before the letters, finds "Adam".
    QTest::newRow("exact") << QChar(u'C') << "carl";
    QTest::newRow("lower case asked") << QChar(u'b') << "Bea";
    QTest::newRow("gap") << QChar(u'E') << "Fay";
    QTest::newRow("digit") << QChar(u'1') << "Adam";
    // An empty expectation stands for no selection at all.
    QTest::newRow("past the end") << QChar(u'Z') << "";
}

void TestKwContactsTable::goToLetter()
{
    QFETCH(QChar, letter);
    QFETCH(QString, expected);
    KwContactsTable t;
    t.resize(600, 400);
    // A card without text has no initial and must be passed over; it comes first so that every
    // search meets it.
    t.items()->addItem(QString());
    for (const char *n : {"Adam", "Bea", "carl", "Fay"})
        t.items()->addItem(QString::fromLatin1(n));
    t.goToLetter(letter);
    if (expected.isEmpty()) {
        QVERIFY(!t.selectedItem());
    } else {
        QCOMPARE(t.selectedItem()->text(), expected);
        QCOMPARE(t.currentItem(), t.selectedItem());
    }
}

void TestKwContactsTable::deletingCurrentItem()
{
    KwContactsTable t;
    t.resize(600, 400);
    KwContactsTableItem *a = t.items()->addItem(QStringLiteral("A"));
    KwContactsTableItem *b = t.items()->addItem(QStringLiteral("B"));
    KwContactsTableItem *c = t.items()->addItem(QStringLiteral("C"));
    QSignalSpy deleted(&t, &KwContactsTable::deletion);
    QCOMPARE(t.currentItem(), a);
    // Deleting a card directly also takes it out of the table. The current position passes to the
    // next card, or to the previous one when the last card goes, and becomes null with the final
    // card.
    delete a;
    QCOMPARE(t.currentItem(), b);
    QCOMPARE(deleted.count(), 1);
    c->makeCurrent();
    delete c;
    QCOMPARE(t.currentItem(), b);  // the one before it
    delete b;
    QVERIFY(!t.currentItem());
    QCOMPARE(t.items()->count(), 0);
}

void TestKwContactsTable::deletedItemLeavesNoTrace()
{
    KwContactsTable t;
    t.resize(600, 400);
    t.show();
    QList<KwContactsTableItem *> c;
    for (int i = 0; i < 4; ++i)
        c << addCard(t, QStringLiteral("D%1").arg(i), 2);
    press(&t, headerPoint(c[1]));
    press(&t, headerPoint(c[2]), Qt::LeftButton, Qt::ShiftModifier);
    QCOMPARE(t.anchorItem(), c[1]);
    QVERIFY(t.beginEdit(c[2], 1));
    t.editor()->setText(QStringLiteral("never stored"));
    QSignalSpy edited(&t, &KwContactsTable::editedSubItem);
    QSignalSpy changed(&t, &KwContactsTable::changed);
    // The card is selected, part of the range and being edited all at once. Its deletion must
    // close the editor without a commit, report one change and leave card 1 in the selection.
    delete c[2];
    QVERIFY(!t.editor());
    QCOMPARE(edited.count(), 0);
    QVERIFY(!t.selectedItem());
    QCOMPARE(changed.count(), 1);
    QCOMPARE(t.selection(), QList<KwContactsTableItem *>{c[1]});
    delete c[1];
    QVERIFY(!t.anchorItem());
    QVERIFY(t.selection().isEmpty());
    // Shift without an anchor selects like a plain click.
    press(&t, headerPoint(c[3]), Qt::LeftButton, Qt::ShiftModifier);
    QCOMPARE(t.selectedItem(), c[3]);
    // Painting goes through the remaining cards and would touch any pointer left to a deleted one.
    t.grab();
}

void TestKwContactsTable::vetoCannotKeepDeletedItem()
{
    KwContactsTable t;
    KwContactsTableItem *a = t.items()->addItem(QStringLiteral("A"));
    t.items()->addItem(QStringLiteral("B"));
    a->select();
    // The refusal is connected after select(), as it would block that too. A deletion cannot be
    // undone, so the selection is cleared whatever the handler answers.
    connect(&t, &KwContactsTable::changing, &t, [](KwContactsTableItem *, bool &ok) { ok = false; });
    delete a;
    QVERIFY(!t.selectedItem());
    QCOMPARE(t.items()->count(), 1);
}

void TestKwContactsTable::clearThenEvents()
{
    KwContactsTable t;
    sizeForTwoCards(t);
    t.setShowHints(true);
    t.show();
    QVERIFY(QTest::qWaitForWindowExposed(&t));
    QList<KwContactsTableItem *> c;
    for (int i = 0; i < 6; ++i)
        c << addCard(t, QStringLiteral("E%1").arg(i), 3);
    // Both points are kept as plain coordinates, because the cards they come from are gone by the
    // time they are used again.
    const QPoint p0 = headerPoint(c[0]);
    const QPoint p4 = linePoint(c[4], 1);
    press(&t, p0);
    release(&t, p0);
    press(&t, headerPoint(c[3]), Qt::LeftButton, Qt::ShiftModifier);
    move(&t, p4, Qt::NoButton);  // a hint is pending on card 4
    QVERIFY(t.beginEdit(c[5], 0));
    QSignalSpy deleted(&t, &KwContactsTable::deletion);
    QSignalSpy hinted(&t, &KwContactsTable::itemHint);
    // At this moment a card is selected, a range has an anchor, an editor is open and a hint timer
    // runs. clear() has to release all of these and emit deletion for each of the six cards.
    t.items()->clear();
    QCOMPARE(deleted.count(), 6);
    QVERIFY(!t.selectedItem());
    QVERIFY(!t.currentItem());
    QVERIFY(!t.anchorItem());
    QVERIFY(t.selection().isEmpty());
    QVERIFY(!t.editor());
    QCOMPARE(t.columnCount(), 0);

    t.grab();
    t.update();
    QTest::qWait(650);  // past the hint delay
    // The hint that was waiting for card 4 must have been dropped together with the card.
    QCOMPARE(hinted.count(), 0);
    for (int key : {Qt::Key_Down, Qt::Key_End, Qt::Key_Left, Qt::Key_Escape, Qt::Key_Tab})
        QTest::keyClick(&t, Qt::Key(key));
    // The same places are pressed, dragged and double-clicked with no cards left, so each handler
    // has to cope with finding no card and no current item.
    press(&t, p0);
    move(&t, p4);
    release(&t, p4);
    press(&t, p4, Qt::LeftButton, Qt::ShiftModifier);
    release(&t, p4);
    sendMouse(&t, QEvent::MouseButtonDblClick, p0);
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(&t, &leave);
    t.goToFirstItem();
    t.goToLetter(u'A');
    t.grab();
    QVERIFY(!t.selectedItem());

    // The table still works afterwards.
    KwContactsTableItem *again = addCard(t, QStringLiteral("F"), 1);
    // After clear() the table counts as empty again, so the next card added becomes current just
    // like the very first one.
    QCOMPARE(t.currentItem(), again);
    press(&t, headerPoint(again));
    QCOMPARE(t.selectedItem(), again);
}

void TestKwContactsTable::hints()
{
    KwContactsTable t;
    t.resize(600, 400);
    t.setShowHints(true);
    t.setHintWidth(5);
    // Widths below 20 are raised to 20, and the handler later receives that limit.
    QCOMPARE(t.hintWidth(), 20);
    t.show();
    QVERIFY(QTest::qWaitForWindowExposed(&t));
    KwContactsTableItem *a = addCard(t, QStringLiteral("A"), 1);
    KwContactsTableItem *b = addCard(t, QStringLiteral("B"), 1);
    a->hint = QStringLiteral("call after six");
    b->hint = QStringLiteral("hidden");
    b->showHint = false;
    int maxWidth = 0;
    connect(&t, &KwContactsTable::itemHint, &t, [&](KwContactsTableItem *item, QString &text, int &w, bool &show) {
        maxWidth = w;
        if (item == b)
            QVERIFY(!show);
        text = text.toUpper();
    });
    QSignalSpy hinted(&t, &KwContactsTable::itemHint);
    move(&t, headerPoint(a), Qt::NoButton);
    // The signal comes after a delay, not with the move itself, so the next check polls for it.
    QCOMPARE(hinted.count(), 0);
    QTRY_COMPARE(hinted.count(), 1);
    QCOMPARE(maxWidth, 20);
    QTRY_VERIFY(QToolTip::isVisible());
    QCOMPARE(QToolTip::text(), QStringLiteral("CALL AFTER SIX"));
    // A key hides it; a card whose hint is not to be shown shows none.
    QTest::keyClick(&t, Qt::Key_Shift);
    QTRY_VERIFY(!QToolTip::isVisible());
    move(&t, headerPoint(b), Qt::NoButton);
    // The signal is emitted even for a card with showHint off, which gives a handler the chance to
    // turn the hint on. This handler leaves it off, so no tooltip appears.
    QTRY_COMPARE(hinted.count(), 2);
    QVERIFY(!QToolTip::isVisible());
}

void TestKwContactsTable::ownerDraw()
{
    KwContactsTable t;
    t.resize(600, 400);
    t.show();
    KwContactsTableItem *a = addCard(t, QStringLiteral("A"), 2);
    KwContactsTableItem *b = addCard(t, QStringLiteral("B"), 2);
    // The handler must be connected before owner drawing is switched on, because the cards are
    // laid out again at that point with the height it returns.
    connect(&t, &KwContactsTable::itemHeightRequested, &t, [](KwContactsTableItem *, int &h) { h = 50; });
    QList<QRect> drawn;
    connect(&t, &KwContactsTable::drawItem, &t, [&](QPainter *, KwContactsTableItem *, QRect r) { drawn << r; });
    t.setOwnerDraw(true);
    QCOMPARE(a->cardRect().height(), 50);
    QCOMPARE(b->top(), 6 + 50 + 6);
    QCOMPARE(a->cardHeight(), 16 + 2 * 16);  // the plain height, without asking
    t.grab();
    // grab() paints at once, and no events are processed between the connection and this check.
    // The list thus holds one rectangle per card, in card order, with the requested height of 50.
    QCOMPARE(drawn, (QList<QRect>{QRect(6, 6, 100, 50), QRect(6, 62, 100, 50)}));
}

// Supplies main() with the application object that widgets need. The moc output is included below
// it because the class with Q_OBJECT is defined in a source file, not in a header.
QTEST_MAIN(TestKwContactsTable)
#include "tst_kwcontactstable.moc"
