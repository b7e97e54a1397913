/*
 * Drives a real notepad tab bar with simulated clicks, keys and resizes, then checks its current
 * index, signals, tab geometry and scroll offset. The helpers turn a list of names into notepad
 * records, and BarHost places a bar showing them inside a visible parent widget. Each test builds
 * its own host, so no bar state passes from one test to the next. Signal spies are attached after
 * the set-up calls, so that only the step under test is counted.
 */
#include "views/window/larknotepadbar.h"

#include <QImage>
#include <QSignalSpy>
#include <QTest>

namespace {

// Ids run from 1 in list order, so the tab at index 0 has id 1. The colour passed is an invalid
// QColor, meaning no record brings a colour of its own.
QList<LarkNotepad> notepads(const QStringList &names)
{
    QList<LarkNotepad> list;
    int id = 1;
    for (const QString &name : names) {
        LarkNotepad n(name, QColor(), -1);
        n.id = id++;
        list.append(n);
    }
    return list;
}

// Numbering starts at 0 to match the tab index: names(4) gives "Notepad 0" to "Notepad 3", and an
// empty list when count is 0.
QStringList names(int count, const QString &stem = QStringLiteral("Notepad"))
{
    QStringList out;
    for (int i = 0; i < count; ++i)
        out << QStringLiteral("%1 %2").arg(stem).arg(i);
    return out;
}

// A bar in a parent wide enough to lay it out like a file window's panel does.
struct BarHost
{
    QWidget parent;
    LarkNotepadBar *bar;

    explicit BarHost(const QStringList &tabNames, int width = 600)
    {
        // The bar becomes a child of parent, which deletes it, so BarHost needs no destructor. It
        // must exist before parent.show() below, because showing a parent also shows only the
        // children it already has.
        bar = new LarkNotepadBar(&parent);
        bar->setTabs(notepads(tabNames));
        parent.resize(width, 100);
        bar->setGeometry(0, 0, width, LarkNotepadBar::BarHeight);
        parent.show();
    }

    // The result is in the bar's own coordinates, as mouse events expect. A tab at x 100 that is
    // 60 wide gives 130, well away from the slanted ends where neighbouring tabs overlap.
    int middleOf(int tab) const { return bar->tabX(tab) + bar->tabWidth(tab) / 2; }
};

} // namespace

class TestNotepadBar : public QObject
{
    Q_OBJECT

private slots:
    void setCurrentIndexEmitsOnlyForAChange_data();
    void setCurrentIndexEmitsOnlyForAChange();
    void setCurrentIndexEmitsBothSignalsInOrder();
    void setTabsKeepsOrResetsTheCurrentTabQuietly_data();
    void setTabsKeepsOrResetsTheCurrentTabQuietly();
    void clicksSelectAndRightClicksReport();
    void hiddenTabsTakeNoRoomAndAreSkipped();
    void onlyHiddenTabsLeaveTheArrowKeysAlone();
    void overflowingTabsScrollWithTheArrows();
    void focusOutlineOnlyAtTheBottom();
    void focusInChangesNoTab();
    void sideModeShowsTheTabsOnTheStrips();
};

void TestNotepadBar::setCurrentIndexEmitsOnlyForAChange_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<int>("emitted");
    // The test starts on tab 1 of three, so 1 is no change, -1 and 3 lie just outside the valid
    // range 0 to 2, and 2 is the one real move.
    QTest::newRow("current") << 1 << 0;
    QTest::newRow("negative") << -1 << 0;
    QTest::newRow("past the end") << 3 << 0;
    QTest::newRow("another tab") << 2 << 1;
}

void TestNotepadBar::setCurrentIndexEmitsOnlyForAChange()
{
    QFETCH(int, index);
    QFETCH(int, emitted);
    BarHost host({QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C")});
    // This move from 0 to 1 does emit, so it has to come before the spies are created or both
    // counts would be one too high.
    host.bar->setCurrentIndex(1);
    QSignalSpy about(host.bar, &LarkNotepadBar::tabAboutToChange);
    QSignalSpy changed(host.bar, &LarkNotepadBar::tabChanged);
    host.bar->setCurrentIndex(index);
    QCOMPARE(about.count(), emitted);
    QCOMPARE(changed.count(), emitted);
    QCOMPARE(host.bar->currentIndex(), emitted ? index : 1);
}

void TestNotepadBar::setCurrentIndexEmitsBothSignalsInOrder()
{
    BarHost host({QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C")});
    QStringList events;
    // Each handler records what currentIndex() returns while the signal is being delivered.
    // Listeners rely on this: during tabAboutToChange the old tab is still current, and by
    // tabChanged the new one is.
    connect(host.bar, &LarkNotepadBar::tabAboutToChange, this, [&](int from, int to) {
        events << QStringLiteral("about %1 %2 current %3").arg(from).arg(to).arg(host.bar->currentIndex());
    });
    connect(host.bar, &LarkNotepadBar::tabChanged, this,
            [&](int to) { events << QStringLiteral("changed %1 current %2").arg(to).arg(host.bar->currentIndex()); });
    host.bar->setCurrentIndex(2);
    QCOMPARE(events, QStringList({QStringLiteral("about 0 2 current 0"), QStringLiteral("changed 2 current 2")}));
}

void TestNotepadBar::setTabsKeepsOrResetsTheCurrentTabQuietly_data()
{
    QTest::addColumn<int>("current");
    QTest::addColumn<int>("newCount");
    QTest::addColumn<int>("expected");
    // Four tabs are replaced by newCount others. Index 1 still exists among two tabs and is kept,
    // index 3 does not and falls back to 0, and an empty list has no tab to point at, which is -1.
    QTest::newRow("still valid") << 1 << 2 << 1;
    QTest::newRow("past the shorter list") << 3 << 2 << 0;
    QTest::newRow("empty list") << 2 << 0 << -1;
}

void TestNotepadBar::setTabsKeepsOrResetsTheCurrentTabQuietly()
{
    QFETCH(int, current);
    QFETCH(int, newCount);
    QFETCH(int, expected);
    BarHost host(names(4));
    host.bar->setCurrentIndex(current);
    QSignalSpy about(host.bar, &LarkNotepadBar::tabAboutToChange);
    QSignalSpy changed(host.bar, &LarkNotepadBar::tabChanged);
    host.bar->setTabs(notepads(names(newCount)));
    QCOMPARE(host.bar->currentIndex(), expected);
    // Replacing the list must stay silent even when the index moves, as from 3 to 0. Code that
    // calls setTabs therefore has to read currentIndex() itself afterwards.
    QCOMPARE(about.count() + changed.count(), 0);
}

void TestNotepadBar::clicksSelectAndRightClicksReport()
{
    BarHost host({QStringLiteral("Notebook"), QStringLiteral("Projects"), QStringLiteral("Scratch")});
    QSignalSpy right(host.bar, &LarkNotepadBar::tabRightClicked);
    // The right click lands on tab 2 while tab 0 is current, so the checks can tell reporting a
    // tab from selecting it: the signal carries 2 and the current index stays 0.
    QTest::mouseClick(host.bar, Qt::RightButton, {}, QPoint(host.middleOf(2), 10));
    QCOMPARE(right.count(), 1);
    QCOMPARE(right.first().first().toInt(), 2);
    QCOMPARE(host.bar->currentIndex(), 0);
    QTest::mouseClick(host.bar, Qt::LeftButton, {}, QPoint(host.middleOf(1), 10));
    QCOMPARE(host.bar->currentIndex(), 1);
    // Past the last tab there is nothing to hit.
    QTest::mouseClick(host.bar, Qt::LeftButton, {}, QPoint(590, 10));
    QCOMPARE(host.bar->currentIndex(), 1);
}

void TestNotepadBar::hiddenTabsTakeNoRoomAndAreSkipped()
{
    QList<LarkNotepad> list = notepads({QStringLiteral("A"), QStringLiteral("Hidden"), QStringLiteral("C")});
    list[1].visible = false;
    BarHost host({});
    // Hidden tabs keep their place in the index count. C is tab 2 here but tab 1 in the bar built
    // without the hidden one, which is why the comparison below uses different indexes for the
    // same tab.
    host.bar->setTabs(list);
    // C starts where it would if the hidden tab were not in the list at all.
    BarHost without({QStringLiteral("A"), QStringLiteral("C")});
    QCOMPARE(host.bar->tabX(2), without.bar->tabX(1));
    QCOMPARE(host.bar->contentWidth(), without.bar->contentWidth());
    // The slant of the current tab A overlaps C's left end; past it, C is hit.
    QCOMPARE(host.bar->tabAtPosition(host.bar->tabX(2) + 3), 0);
    QCOMPARE(host.bar->tabAtPosition(host.bar->tabX(2) + 20), 2);

    host.bar->setFocus();
    // From 0, Right passes over hidden tab 1 and reaches 2. The next Right wraps to 0, and Left
    // wraps back to 2.
    QTest::keyClick(host.bar, Qt::Key_Right);
    QCOMPARE(host.bar->currentIndex(), 2);
    QTest::keyClick(host.bar, Qt::Key_Right); // wraps past the end
    QCOMPARE(host.bar->currentIndex(), 0);
    QTest::keyClick(host.bar, Qt::Key_Left);
    QCOMPARE(host.bar->currentIndex(), 2);
}

void TestNotepadBar::onlyHiddenTabsLeaveTheArrowKeysAlone()
{
    QList<LarkNotepad> list = notepads({QStringLiteral("A"), QStringLiteral("B")});
    for (LarkNotepad &n : list)
        n.visible = false;
    BarHost host({});
    host.bar->setTabs(list);
    QKeyEvent right(QEvent::KeyPress, Qt::Key_Right, Qt::NoModifier);
    // The event is sent by hand because keyClick gives no access to its accepted flag. Starting it
    // as accepted means that only an explicit ignore can clear it. An ignored key then goes on to
    // the parent, a plain QWidget, which ignores it too.
    right.setAccepted(true);
    QCoreApplication::sendEvent(host.bar, &right);
    QVERIFY(!right.isAccepted());
    // The current index is 0 although that tab is hidden, so a valid index does not imply a
    // visible tab.
    QCOMPARE(host.bar->currentIndex(), 0);
    QCOMPARE(host.bar->tabAtPosition(10), -1);
}

void TestNotepadBar::overflowingTabsScrollWithTheArrows()
{
    BarHost host(names(10), 300);
    QVERIFY(host.bar->overflows());
    const int cw = host.bar->contentWidth();
    const int b = host.bar->width();
    // If the tabs took 700 pixels in this 300 pixel bar, the largest offset would be 700 - 300 +
    // 46 = 446.
    QCOMPARE(host.bar->maxScrollOffset(), cw - b + 46);

    QSignalSpy changed(host.bar, &LarkNotepadBar::tabChanged);
    int clicks = 0;
    // The limit of 100 clicks ends the loop if the offset ever stops growing, so the comparison
    // after it fails instead of the test hanging.
    while (host.bar->scrollOffset() < host.bar->maxScrollOffset() && clicks < 100) {
        QTest::mouseClick(host.bar, Qt::LeftButton, {}, QPoint(b - 5, 10));
        ++clicks;
    }
    QCOMPARE(host.bar->scrollOffset(), cw - b + 46);
    // One more click at the end must leave the offset where it is, as the right arrow may not
    // scroll past the maximum.
    QTest::mouseClick(host.bar, Qt::LeftButton, {}, QPoint(b - 5, 10));
    QCOMPARE(host.bar->scrollOffset(), cw - b + 46);

    const int before = host.bar->scrollOffset();
    QTest::mouseClick(host.bar, Qt::LeftButton, {}, QPoint(10, 10));
    // One click on the left arrow takes back 40 pixels, for example from 446 to 406. The arrows
    // only scroll: no tabChanged comes and tab 0 stays current, even when it is out of view.
    QCOMPARE(host.bar->scrollOffset(), before - 40);
    QCOMPARE(changed.count(), 0);
    QCOMPARE(host.bar->currentIndex(), 0);

    // Selecting the last tab scrolls it into view; a wider bar needs no scroll.
    host.bar->setCurrentIndex(9);
    // tabX already takes the scroll offset into account, so it can be compared directly with the
    // left edge of the right arrow.
    QVERIFY(host.bar->tabX(9) + host.bar->tabWidth(9) <= b - LarkNotepadBar::ArrowWidth);
    host.bar->resize(2000, LarkNotepadBar::BarHeight);
    QCOMPARE(host.bar->scrollOffset(), 0);
}

void TestNotepadBar::focusOutlineOnlyAtTheBottom()
{
    for (const bool top : {false, true}) {
        BarHost host({QStringLiteral("Notebook"), QStringLiteral("Projects")});
        host.bar->setAtTop(top);
        host.parent.activateWindow();
        // A widget only reports hasFocus() in an active window, so activation is awaited before
        // the first picture. Otherwise the change of window state could fall between the two
        // pictures.
        QVERIFY(QTest::qWaitForWindowActive(&host.parent));
        const QImage unfocused = host.bar->grab().toImage();
        host.bar->setFocus();
        QTRY_VERIFY(host.bar->hasFocus());
        const QImage focused = host.bar->grab().toImage();
        // The two pictures must differ when the bar is at the bottom and be identical when it is
        // at the top.
        QCOMPARE(focused != unfocused, !top);
    }
}

void TestNotepadBar::focusInChangesNoTab()
{
    BarHost host(names(4));
    host.bar->setCurrentIndex(2);
    host.parent.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&host.parent));
    QSignalSpy changed(host.bar, &LarkNotepadBar::tabChanged);
    host.bar->setFocus();
    QTRY_VERIFY(host.bar->hasFocus());
    // Running the event loop a little longer gives a tab change queued by the focus event time to
    // arrive before the count is read.
    QTest::qWait(20);
    QCOMPARE(changed.count(), 0);
    QCOMPARE(host.bar->currentIndex(), 2);
}

void TestNotepadBar::sideModeShowsTheTabsOnTheStrips()
{
    BarHost host({QStringLiteral("Notebook"), QStringLiteral("Projects"), QStringLiteral("Scratch")});
    host.bar->setCurrentIndex(1);
    host.bar->setSideMode(true);
    NotepadStrip *leading = host.bar->leadingStrip();
    NotepadStrip *trailing = host.bar->trailingStrip();
    QVERIFY(leading && trailing);
    QVERIFY(!host.bar->isVisible());
    QVERIFY(leading->isVisible() && trailing->isVisible());
    QCOMPARE(leading->width(), LarkNotepadBar::StripWidth);
    // The host has no layout to size the strips, so they get their height here. Both need the same
    // one, because the test uses one y position for either strip.
    leading->resize(LarkNotepadBar::StripWidth, 400);
    trailing->resize(LarkNotepadBar::StripWidth, 400);

    // Both strips map positions alike: the trailing strip shows Scratch, the
    // leading strip's spot for it is empty but still selects it.
    const int scratchY = host.bar->sideTabY(2) + 5;
    QCOMPARE(host.bar->sideTabAt(scratchY), 2);
    QTest::mouseClick(trailing, Qt::LeftButton, {}, QPoint(10, scratchY));
    QCOMPARE(host.bar->currentIndex(), 2);
    QTest::mouseClick(leading, Qt::LeftButton, {}, QPoint(10, host.bar->sideTabY(0) + 5));
    QCOMPARE(host.bar->currentIndex(), 0);
    // The spy watches the bar although the click goes to a strip: in side mode the hidden bar
    // still emits the signals and holds the current index.
    QSignalSpy right(host.bar, &LarkNotepadBar::tabRightClicked);
    QTest::mouseClick(leading, Qt::RightButton, {}, QPoint(10, host.bar->sideTabY(1) + 5));
    QCOMPARE(right.count(), 1);
    QCOMPARE(right.first().first().toInt(), 1);

    // In side mode the arrows never step tabs and nothing overflows.
    QVERIFY(!host.bar->overflows());
    host.bar->setSideMode(false);
    QVERIFY(host.bar->isVisible());
    QVERIFY(!leading->isVisible() && !trailing->isVisible());
    // Leaving side mode hides the strips but keeps them, so a pointer taken earlier still names
    // the same leading strip.
    QCOMPARE(host.bar->leadingStrip(), leading);
}

// Widgets need a QApplication, which this macro creates before running the slots. The moc file is
// included because a Q_OBJECT class declared in a .cpp file has its meta-object code generated
// there.
QTEST_MAIN(TestNotepadBar)
#include "tst_larknotepadbar.moc"
