/*
 * Checks how a tab bar behaves when its tabs fit and when they do not. If they overflow, the
 * wheel, the two buttons and a change of the current tab all move one pixel offset, which stays
 * between 0 and maxScrollOffset(). The Tabs fixture picks the case by tab count and width: 3 tabs
 * in 800 pixels fit, 12 in 300 overflow. Most expected positions are worked out from the bar's own
 * measurements, because tab widths depend on the font.
 */
#include "widgets/larktabwidget.h"

#include <QLabel>
#include <QSignalSpy>
#include <QStyle>
#include <QTest>
#include <QWheelEvent>

namespace {

// The tab widget owns the bar and the pages; bar is only a borrowed pointer, valid as long as the
// fixture lives.
struct Tabs
{
    LarkTabWidget widget;
    LarkTabBar *bar;

    Tabs(int count, int width)
    {
        for (int i = 0; i < count; ++i)
            widget.addTab(new QLabel(QStringLiteral("page %1").arg(i)), QStringLiteral("Page number %1").arg(i));
        widget.resize(width, 200);
        widget.show();
        bar = widget.larkTabBar();
    }

    // Sends the event straight to the bar, so its effect can be checked on return. One wheel notch
    // is 120, and a negative delta moves towards the last tab.
    void wheel(int delta)
    {
        const QPointF pos(10, 10);
        QWheelEvent event(pos, bar->mapToGlobal(pos), QPoint(), QPoint(0, delta), Qt::NoButton, Qt::NoModifier,
                          Qt::NoScrollPhase, false);
        QCoreApplication::sendEvent(bar, &event);
    }
};

} // namespace

class TestLarkTabBar : public QObject
{
    Q_OBJECT

private slots:
    void tabsThatFitLeaveTheWheelToTheBaseClass();
    void wheelScrollsWholeNotchesOnly_data();
    void wheelScrollsWholeNotchesOnly();
    void clicksSelectTabsAndButtonsScroll();
    void currentTabIsScrolledIntoView();
};

void TestLarkTabBar::tabsThatFitLeaveTheWheelToTheBaseClass()
{
    Tabs tabs(3, 800);
    QVERIFY(!tabs.bar->overflows());
    QVERIFY(tabs.bar->leftButtonRect().isNull());
    QCOMPARE(tabs.bar->tabRect(0).height(), LarkTabBar::BarHeight);
    // A tab is as wide as its text plus 38 pixels.
    QCOMPARE(tabs.bar->tabRect(0).width(), tabs.bar->fontMetrics().horizontalAdvance(tabs.bar->tabText(0)) + 38);
    const int before = tabs.bar->currentIndex();
    tabs.wheel(-120);
    QCOMPARE(tabs.bar->scrollOffset(), 0);
    // The base class steps tabs with the wheel where the style allows it.
    if (tabs.bar->style()->styleHint(QStyle::SH_TabBar_AllowWheelScrolling, nullptr, tabs.bar))
        QVERIFY(tabs.bar->currentIndex() != before);
}

void TestLarkTabBar::wheelScrollsWholeNotchesOnly_data()
{
    QTest::addColumn<int>("delta");
    QTest::addColumn<int>("moved");
    QTest::newRow("half notch") << -60 << 0;
    QTest::newRow("one notch down") << -120 << 26;
    QTest::newRow("two notches down") << -240 << 52;
    // 180 / 120 leaves one whole notch, so the bar moves 26. The half left over is not saved: the
    // notch back in the test must return to 0, which -60 + 120 = 60 would not do.
    QTest::newRow("one and a half notches") << -180 << 26;
}

void TestLarkTabBar::wheelScrollsWholeNotchesOnly()
{
    QFETCH(int, delta);
    QFETCH(int, moved);
    Tabs tabs(12, 300);
    QVERIFY(tabs.bar->overflows());
    tabs.wheel(delta);
    QCOMPARE(tabs.bar->scrollOffset(), moved);
    QCOMPARE(tabs.bar->currentIndex(), 0);
    tabs.wheel(120); // a notch up goes back towards the first tab
    QCOMPARE(tabs.bar->scrollOffset(), std::max(0, moved - 26));
}

void TestLarkTabBar::clicksSelectTabsAndButtonsScroll()
{
    Tabs tabs(12, 300);
    // tabLeft() counts from the start of the tab row, which matches a position in the bar only
    // while the offset is still 0.
    const int second = tabs.bar->tabLeft(1) + 20;
    QTest::mouseClick(tabs.bar, Qt::LeftButton, {}, QPoint(second, 12));
    QCOMPARE(tabs.bar->currentIndex(), 1);

    // The right button steps by the current tab's width, the left by the one before.
    tabs.bar->setCurrentIndex(0);
    // Read after the selection, since making a tab current can scroll the bar.
    const int start = tabs.bar->scrollOffset();
    QTest::mouseClick(tabs.bar, Qt::LeftButton, {}, tabs.bar->rightButtonRect().center());
    QCOMPARE(tabs.bar->scrollOffset(), start + tabs.bar->tabBodyWidth(0) + 5);
    QCOMPARE(tabs.bar->currentIndex(), 0);
    QTest::mouseClick(tabs.bar, Qt::LeftButton, {}, tabs.bar->leftButtonRect().center());
    // Tab 0 has no tab before it, and the step back is then 52 pixels, stopping at 0.
    QCOMPARE(tabs.bar->scrollOffset(), std::max(0, start + tabs.bar->tabBodyWidth(0) + 5 - 52));

    // Never past the end.
    for (int i = 0; i < 50; ++i)
        QTest::mouseClick(tabs.bar, Qt::LeftButton, {}, tabs.bar->rightButtonRect().center());
    // 50 clicks are far more than 12 tabs need, so the last ones push against the limit.
    QCOMPARE(tabs.bar->scrollOffset(), tabs.bar->maxScrollOffset());
    // 38 pixels of the bar are not room for tabs: a bar 300 wide shows 262 of the content.
    QCOMPARE(tabs.bar->maxScrollOffset(), tabs.bar->contentWidth() - (tabs.bar->width() - 38));
}

void TestLarkTabBar::currentTabIsScrolledIntoView()
{
    Tabs tabs(12, 300);
    tabs.widget.setCurrentIndex(11);
    // The view must reach 20 pixels beyond the tab's right edge, unless the end of the content
    // comes first.
    const int right = tabs.bar->tabLeft(11) + tabs.bar->tabBodyWidth(11) + 20;
    QCOMPARE(tabs.bar->scrollOffset(), std::min(tabs.bar->maxScrollOffset(), right - (tabs.bar->width() - 38)));
    // Back at the first tab the view starts at its left edge.
    tabs.widget.setCurrentIndex(0);
    QCOMPARE(tabs.bar->scrollOffset(), tabs.bar->tabLeft(0));
}

QTEST_MAIN(TestLarkTabBar)
#include "tst_larktabbar.moc"
