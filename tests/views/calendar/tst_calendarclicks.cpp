// Clicks on the calendar's header band: the mode buttons, Det, Today and the
// arrows act on the view; presses elsewhere in the band do nothing.

#include "settings/uistrings.h"
#include "views/calendar/larkcalendarview.h"

#include <QSignalSpy>
#include <QTest>

class TestCalendarClicks : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase() { initUiStrings(QStringLiteral("en")); }
    void modeButtons_data();
    void modeButtons();
    void todayDetailAndArrows();
};

void TestCalendarClicks::modeButtons_data()
{
    QTest::addColumn<int>("x");
    QTest::addColumn<int>("mode");
    QTest::newRow("Dy") << 20 << int(CalendarDay);
    QTest::newRow("Wk") << 58 << int(CalendarWeek);
    QTest::newRow("Mo") << 96 << int(CalendarMonth);
    QTest::newRow("Yr") << 134 << int(CalendarYear);
    QTest::newRow("gap between buttons") << 41 << -1;
}

void TestCalendarClicks::modeButtons()
{
    QFETCH(int, x);
    QFETCH(int, mode);
    LarkCalendarView v;
    v.resize(900, 600);
    v.show();
    v.setViewMode(CalendarWeek);
    v.grab(); // the band's rectangles are those of the last paint
    QTest::mouseClick(&v, Qt::LeftButton, Qt::NoModifier, QPoint(x, 10));
    QCOMPARE(v.viewMode(), mode < 0 ? int(CalendarWeek) : mode);
    // The right button never switches.
    v.setViewMode(CalendarWeek);
    v.grab();
    QTest::mouseClick(&v, Qt::RightButton, Qt::NoModifier, QPoint(x, 10));
    QCOMPARE(v.viewMode(), int(CalendarWeek));
}

void TestCalendarClicks::todayDetailAndArrows()
{
    LarkCalendarView v;
    v.resize(900, 600);
    v.show();
    v.setViewMode(CalendarMonth);
    v.setCurrentDate(QDate(2026, 3, 4));
    v.grab(); // the band's rectangles are those of the last paint

    QTest::mouseClick(&v, Qt::LeftButton, Qt::NoModifier, v.nextButtonRect.center());
    QCOMPARE(v.currentDate(), QDate(2026, 4, 4));
    v.grab();
    QTest::mouseClick(&v, Qt::LeftButton, Qt::NoModifier, v.previousButtonRect.center());
    QCOMPARE(v.currentDate(), QDate(2026, 3, 4));

    v.grab();
    const bool detail = v.detailMode();
    QTest::mouseClick(&v, Qt::LeftButton, Qt::NoModifier, v.detailButtonRect.center());
    QCOMPARE(v.detailMode(), !detail);

    v.grab();
    QTest::mouseClick(&v, Qt::LeftButton, Qt::NoModifier, v.todayButtonRect.center());
    QCOMPARE(v.currentDate(), v.today());
}

QTEST_MAIN(TestCalendarClicks)
#include "tst_calendarclicks.moc"
