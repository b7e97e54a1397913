/*
 * Checks a bar of "All", "123" and letter buttons that moves the letters it has no room for into a
 * menu behind "|>". The tests size the bar, compare the visible captions and rectangles, and click
 * through press, move and release to follow buttonClicked and the current and previous button. A
 * menu opened by a click blocks until it closes, so whenMenuOpens() has to be called before that
 * click. Further tests link a contacts table and check which contact a click selects, also under a
 * translated caption.
 */
#include "widgets/kwbuttonsbar.h"
#include "widgets/kwcontactstable.h"
#include "widgettesthelpers.h"

#include <QMenu>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <QTranslator>

namespace {

// Reads just the visible slots, so the result includes "|>" when it is there but none of the
// letters moved into its menu.
QStringList captions(const KwButtonsBar &bar)
{
    QStringList out;
    for (int i = 0; i < bar.visibleCount(); ++i)
        out << bar.buttonCaption(i);
    return out;
}

// Both ends are included: 'A' to 'N' gives 14 captions.
QStringList letters(QChar from, QChar to)
{
    QStringList out;
    for (char16_t c = from.unicode(); c <= to.unicode(); ++c)
        out << QString(QChar(c));
    return out;
}

// Runs `pick` on the letter menu once it is open.
void whenMenuOpens(QObject *context, std::function<void(QMenu *)> pick)
{
    // The zero timer fires inside the menu's own event loop. The callback is copied into the
    // lambda because this function returns before the timer fires; whatever the callback captures
    // by reference must live until the menu has closed.
    QTimer::singleShot(0, context, [pick] {
        auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
        // A failure here returns from the lambda alone and skips the callback, so each caller also
        // has to check something the callback should have changed.
        QVERIFY(menu);
        pick(menu);
    });
}

// Gives the first button the French caption.
class AllInFrench : public QTranslator
{
public:
    QString translate(const char *context, const char *source, const char *, int) const override
    {
        if (qstrcmp(context, "KwButtonsBar") == 0 && qstrcmp(source, "All") == 0)
            return QStringLiteral("Tous");
        // A null string tells Qt that this translator has no entry, and the source text is used.
        return QString();
    }
    // QTranslator counts as empty when nothing was loaded, and installTranslator() then returns
    // false without announcing a language change.
    bool isEmpty() const override { return false; }
};

} // namespace

class TestKwButtonsBar : public QObject
{
    Q_OBJECT
private slots:
    void layout_data();
    void layout();
    void buttonGeometry();
    void setterClamps();
    void clickRules();
    void pressLeaveRelease();
    void otherButtons();
    void letterMenu();
    void letterMenuClosedWithoutChoice();
    void linkedContactsTable();
    void translatedAllStillShowsTheFirstContact();
    void highlightedFace();
};

// A vertical button takes 16 pixels plus 1 of spacing, starting at 1, and fits while top + 17 <
// height. The 28th button starts at 1 + 27 * 17 = 460, so it needs more than 477 pixels: 478 shows
// all 28, while 477 leaves 27 slots and the last of them becomes "|>". A bar that is too small
// still shows its first two buttons.
void TestKwButtonsBar::layout_data()
{
    QTest::addColumn<int>("orientation");
    QTest::addColumn<bool>("digits");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QStringList>("shown");
    QTest::addColumn<QStringList>("menu");
    const QStringList allDigits{"All", "123"};
    QTest::newRow("300 high") << 1 << true << QSize(31, 300) << allDigits + letters('A', 'N') + QStringList{"|>"}
                              << letters('O', 'Z');
    QTest::newRow("478 high: all fit") << 1 << true << QSize(31, 478) << allDigits + letters('A', 'Z') << QStringList();
    QTest::newRow("477 high") << 1 << true << QSize(31, 477) << allDigits + letters('A', 'X') + QStringList{"|>"}
                              << letters('Y', 'Z');
    QTest::newRow("no digits button") << 1 << false << QSize(31, 478) << QStringList{"All"} + letters('A', 'Z')
                                      << QStringList();
    QTest::newRow("too small") << 1 << true << QSize(31, 10) << allDigits << QStringList();
    QTest::newRow("too small, no digits") << 1 << false << QSize(31, 10) << QStringList{"All", "|>"}
                                          << letters('A', 'Z');
    // Side by side: buttons start at x = 1, 32, 63, ... while x + 31 < 300.
    QTest::newRow("horizontal 300 wide") << 0 << true << QSize(300, 20)
                                         << allDigits + letters('A', 'F') + QStringList{"|>"} << letters('G', 'Z');
}

void TestKwButtonsBar::layout()
{
    QFETCH(int, orientation);
    QFETCH(bool, digits);
    QFETCH(QSize, size);
    QFETCH(QStringList, shown);
    QFETCH(QStringList, menu);
    KwButtonsBar bar;
    bar.setOrientation(orientation);
    bar.setShowDigitsButton(digits);
    bar.resize(size);
    bar.show();
    QCOMPARE(captions(bar), shown);
    // Rows without a menu end here, since there is no "|>" button to click.
    if (menu.isEmpty()) {
        QCOMPARE(bar.menuButtonIndex(), -1);
        return;
    }
    // The menu button takes the last visible slot.
    QCOMPARE(bar.menuButtonIndex(), bar.visibleCount() - 1);
    QStringList offered;
    whenMenuOpens(&bar, [&](QMenu *m) {
        for (QAction *a : m->actions())
            offered << a->text();
        // Closing the menu lets the click below return; the list is complete by then.
        m->close();
    });
    const QRect r = bar.buttonRect(bar.menuButtonIndex());
    press(&bar, r.center());
    release(&bar, r.center());
    QCOMPARE(offered, menu);
}

void TestKwButtonsBar::buttonGeometry()
{
    KwButtonsBar bar;
    bar.resize(31, 300);
    bar.show();
    // QRect built from two points includes both, so rows 1 to 16 make a height of 16.
    QCOMPARE(bar.buttonRect(0), QRect(QPoint(1, 1), QPoint(29, 16)));
    QCOMPARE(bar.buttonRect(2), QRect(QPoint(1, 35), QPoint(29, 50)));
    QCOMPARE(bar.buttonRect(16).top(), 1 + 16 * 17);
    // Slots past the visible ones are not buttons, even though they exist.
    QCOMPARE(bar.buttonRect(17), QRect(QPoint(0, 0), QPoint(-1, -1)));
    QCOMPARE(bar.buttonRect(-1), QRect(QPoint(0, 0), QPoint(-1, -1)));
    bar.setButtonHeight(20);
    // The second button now starts at 1 + 20 + 1 = 22 and ends at 22 + 19 = 41.
    QCOMPARE(bar.buttonRect(1), QRect(QPoint(1, 22), QPoint(29, 41)));
    bar.setOrientation(2);
    bar.resize(200, 24);
    bar.show();
    // Orientation 2 also places the buttons side by side: the second starts at 1 + 30 + 1 = 32,
    // and the height follows the bar.
    QCOMPARE(bar.buttonRect(1), QRect(QPoint(32, 1), QPoint(61, 22)));
}

// Button sizes are raised to at least 6 and the spacing to at least 0. With no spacing the outer
// margin vanishes too, so the first button starts at (0, 0) and its 6 rows end at 5.
void TestKwButtonsBar::setterClamps()
{
    KwButtonsBar bar;
    bar.setButtonHeight(2);
    QCOMPARE(bar.buttonHeight(), 6);
    bar.setButtonWidth(-1);
    QCOMPARE(bar.buttonWidth(), 6);
    bar.setSpacing(-4);
    QCOMPARE(bar.spacing(), 0);
    bar.resize(31, 60);
    bar.show();
    QCOMPARE(bar.buttonRect(0), QRect(QPoint(0, 0), QPoint(30, 5)));
}

void TestKwButtonsBar::clickRules()
{
    KwButtonsBar bar;
    bar.resize(31, 478);
    bar.show();
    QSignalSpy clicked(&bar, &KwButtonsBar::buttonClicked);
    bar.setCurrentButton(0);
    const QPoint c = bar.buttonRect(4).center();  // "C"
    press(&bar, c);
    // The click counts on release, not on press.
    QCOMPARE(clicked.count(), 0);
    release(&bar, c);
    QCOMPARE(clicked.count(), 1);
    QCOMPARE(clicked.at(0).at(0).toInt(), 4);
    QCOMPARE(clicked.at(0).at(1).toString(), QStringLiteral("C"));
    QCOMPARE(bar.currentButton(), 4);
    // The click stores the button that was current before it, here 0, as the previous one.
    QCOMPARE(bar.previousButton(), 0);
    // Setting the current button leaves the previous one alone.
    bar.setCurrentButton(-1);
    QCOMPARE(bar.previousButton(), 0);
}

// A press arms one button, and the release has to happen over that same button. Ending on button 8
// clicks neither of the two.
void TestKwButtonsBar::pressLeaveRelease()
{
    KwButtonsBar bar;
    bar.resize(31, 300);
    bar.show();
    QSignalSpy clicked(&bar, &KwButtonsBar::buttonClicked);
    const QRect b = bar.buttonRect(3);
    press(&bar, b.center());
    move(&bar, bar.buttonRect(8).center());
    release(&bar, bar.buttonRect(8).center());
    QCOMPARE(clicked.count(), 0);
    QCOMPARE(bar.currentButton(), -1);
    // Coming back in before the release makes the click count.
    press(&bar, b.center());
    // This pixel lies in the gap below the button, so the pointer has really left it before it
    // returns.
    move(&bar, QPoint(b.center().x(), b.bottom() + 1));
    move(&bar, b.topLeft());
    release(&bar, b.topLeft());
    QCOMPARE(clicked.count(), 1);
    QCOMPARE(clicked.at(0).at(1).toString(), QStringLiteral("B"));
}

void TestKwButtonsBar::otherButtons()
{
    KwButtonsBar bar;
    bar.resize(31, 300);
    bar.show();
    QSignalSpy clicked(&bar, &KwButtonsBar::buttonClicked);
    const QPoint p = bar.buttonRect(1).center();
    press(&bar, p, Qt::RightButton);
    release(&bar, p, Qt::RightButton);
    QCOMPARE(clicked.count(), 0);
    // The release of any button ends a left press.
    press(&bar, p, Qt::LeftButton);
    release(&bar, p, Qt::RightButton);
    QCOMPARE(clicked.count(), 1);
    QCOMPARE(clicked.at(0).at(1).toString(), QStringLiteral("123"));
    // A press between buttons does nothing.
    press(&bar, QPoint(15, bar.buttonRect(1).bottom() + 1));
    release(&bar, QPoint(15, bar.buttonRect(1).bottom() + 1));
    QCOMPARE(clicked.count(), 1);
}

void TestKwButtonsBar::letterMenu()
{
    KwButtonsBar bar;
    bar.resize(31, 300);
    bar.show();
    bar.setCurrentButton(2);
    QSignalSpy clicked(&bar, &KwButtonsBar::buttonClicked);
    whenMenuOpens(&bar, [&](QMenu *m) {
        QCOMPARE(clicked.count(), 0);  // the click on "|>" itself emits nothing
        m->setActiveAction(m->actions().at(2));  // "Q"
        QTest::keyClick(m, Qt::Key_Return);
    });
    const QPoint p = bar.buttonRect(bar.menuButtonIndex()).center();
    press(&bar, p);
    release(&bar, p);
    QCOMPARE(clicked.count(), 1);
    // The menu at this height starts with "O", so entry 2 is "Q". The index reported is the slot
    // of "|>", which is 16 here, not a slot of the letter's own; receivers have to take the letter
    // from the caption.
    QCOMPARE(clicked.at(0).at(0).toInt(), 16);
    QCOMPARE(clicked.at(0).at(1).toString(), QStringLiteral("Q"));
    QCOMPARE(bar.currentButton(), 16);
    QCOMPARE(bar.previousButton(), 2);
}

// Opening the menu changes no state by itself, so the current button stays at 5 and the previous
// one keeps its initial -1.
void TestKwButtonsBar::letterMenuClosedWithoutChoice()
{
    KwButtonsBar bar;
    bar.resize(31, 300);
    bar.show();
    bar.setCurrentButton(5);
    QSignalSpy clicked(&bar, &KwButtonsBar::buttonClicked);
    whenMenuOpens(&bar, [](QMenu *m) { m->close(); });
    const QPoint p = bar.buttonRect(bar.menuButtonIndex()).center();
    press(&bar, p);
    release(&bar, p);
    QCOMPARE(clicked.count(), 0);
    QCOMPARE(bar.currentButton(), 5);
    QCOMPARE(bar.previousButton(), -1);
}

void TestKwButtonsBar::linkedContactsTable()
{
    KwContactsTable table;
    table.resize(400, 300);
    for (const char *name : {"Adams", "baker", "Cole", "Dunn", "Young"})
        table.items()->addItem(QString::fromLatin1(name));
    KwButtonsBar bar;
    bar.resize(31, 300);
    bar.show();
    bar.setContactsTable(&table);
    auto click = [&](int index) {
        const QPoint p = bar.buttonRect(index).center();
        press(&bar, p);
        release(&bar, p);
    };
    click(3);  // "B": the lower-case "baker" counts
    QCOMPARE(table.selectedItem()->text(), QStringLiteral("baker"));
    // The jump moves the current item along with the selection.
    QCOMPARE(table.currentItem(), table.selectedItem());
    click(5);  // "D"
    QCOMPARE(table.selectedItem()->text(), QStringLiteral("Dunn"));
    click(0);  // "All"
    QCOMPARE(table.selectedItem()->text(), QStringLiteral("Adams"));
    // "X" from the letter menu: the first name at or after it.
    bar.show();
    whenMenuOpens(&bar, [](QMenu *m) {
        // Counting from "O" at 0, "X" is entry 9.
        m->setActiveAction(m->actions().at(9));  // "X"
        QTest::keyClick(m, Qt::Key_Return);
    });
    click(bar.menuButtonIndex());
    QCOMPARE(table.selectedItem()->text(), QStringLiteral("Young"));
    // A table that goes away unlinks itself.
    auto *gone = new KwContactsTable;
    bar.setContactsTable(gone);
    delete gone;
    // Nothing is compared here: the click would crash if the bar still used the deleted table.
    click(4);
}

void TestKwButtonsBar::translatedAllStillShowsTheFirstContact()
{
    // Read as a letter, "Tous" would jump to the names at "T".
    AllInFrench french;
    QVERIFY(QCoreApplication::installTranslator(&french));
    // The guard removes the translator even when a failing comparison returns early, so later
    // tests see the English captions again.
    auto removeTranslator = qScopeGuard([&] { QCoreApplication::removeTranslator(&french); });
    KwContactsTable table;
    table.resize(400, 300);
    for (const char *name : {"Adams", "Tate", "Young"})
        table.items()->addItem(QString::fromLatin1(name));
    KwButtonsBar bar;
    bar.resize(31, 300);
    bar.show();
    bar.setContactsTable(&table);
    QCOMPARE(bar.buttonCaption(KwButtonsBar::AllButton), QStringLiteral("Tous"));
    QSignalSpy clicked(&bar, &KwButtonsBar::buttonClicked);
    auto click = [&](int index) {
        const QPoint p = bar.buttonRect(index).center();
        press(&bar, p);
        release(&bar, p);
    };
    // Moving to "Tate" first makes the next click meaningful, as "Adams" can then be reached just
    // by treating the button as "All" and not by its caption.
    click(4); // "C": the first name after it
    QCOMPARE(table.selectedItem()->text(), QStringLiteral("Tate"));
    click(KwButtonsBar::AllButton);
    QCOMPARE(table.selectedItem()->text(), QStringLiteral("Adams"));
    QCOMPARE(clicked.last().at(0).toInt(), KwButtonsBar::AllButton);
    QCOMPARE(clicked.last().at(1).toString(), QStringLiteral("Tous"));
}

void TestKwButtonsBar::highlightedFace()
{
    KwButtonsBar bar;
    bar.resize(31, 300);
    bar.show();
    bar.setButtonColor(QColor(200, 200, 100));
    bar.setCurrentButton(3);
    const QImage img = bar.grab().toImage();
    // The right-most column and bottom row of a face lie outside its bevel.
    auto face = [&](int i) {
        const QRect r = bar.buttonRect(i);
        return img.pixelColor(r.right(), r.center().y()).name();
    };
    QCOMPARE(face(2), QColor(200, 200, 100).name());
    // The current button's face is painted darker than the others.
    QCOMPARE(face(3), QColor(200, 200, 100).darker(115).name());
    // The caption sits where the font's metrics put it: centred, on the baseline.
    const QRect r = bar.buttonRect(0);
    const QFontMetrics fm(bar.font());
    const int x = r.left() + 2 + std::max(0, (r.right() - r.left() - fm.horizontalAdvance(QStringLiteral("All")) - 3) / 2);
    const int baseline = r.top() + (r.bottom() - r.top() - fm.height() + 1) / 2 + fm.ascent() - 1;
    const QRect ink = fm.boundingRect(QStringLiteral("All")).translated(x, baseline);
    int inside = 0, outside = 0;
    const QColor paper(200, 200, 100);
    for (int yy = r.top() + 1; yy < r.bottom() - 1; ++yy) {
        for (int xx = r.left() + 1; xx < r.right() - 1; ++xx) {
            // A pixel counts as ink when it is more than 60 grey levels darker than the face. This
            // face has grey 184, so ink lies below 124.
            if (qGray(img.pixel(xx, yy)) < qGray(paper.rgb()) - 60)
                (ink.adjusted(-1, -1, 1, 1).contains(xx, yy) ? inside : outside)++;
        }
    }
    // Without this check a button with no caption at all would pass, since it has no ink outside
    // the box either.
    QVERIFY(inside > 0);
    QCOMPARE(outside, 0);
}

QTEST_MAIN(TestKwButtonsBar)
#include "tst_kwbuttonsbar.moc"
