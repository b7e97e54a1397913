#include "holidays/holidayengine.h"
#include "widgets/kwcalendar.h"

#include "../widgets/widgettesthelpers.h"

#include <QComboBox>
#include <QTest>
#include <QToolTip>

namespace {

QPoint centreOf(const KwCalendar &cal, const QDate &d)
{
    int col = 0, week = 0;
    cal.cellOfDay(d.day(), 0, 0, col, week);
    return cal.cellRect(0, 0, col, week).center();
}

QColor cellColourKwCalendar(KwCalendar &cal, const QDate &d)
{
    int col = 0, week = 0;
    cal.cellOfDay(d.day(), 0, 0, col, week);
    const QRect cell = cal.cellRect(0, 0, col, week);
    return cal.grab().toImage().pixelColor(cell.left() + 1, cell.top() + 1);
}

} // namespace

// The month calendar on the program's real engine rather than a stand-in.
class TestKwCalendarHolidays : public QObject
{
    Q_OBJECT
private slots:
    void marksNamesAndSwitchesCountries();
};

void TestKwCalendarHolidays::marksNamesAndSwitchesCountries()
{
    HolidayEngine engine;
    engine.addCountry("US", "United States");
    engine.addCountry("DE", "Germany");
    engine.addRule("US", "Independence Day", "public", "07-04");
    engine.addRule("US", "Parents' Day", "observance", "4th-sun-07");
    engine.addRule("US", "Tisha B'Av", "jewish", "hebrew-09-av");
    engine.addRule("DE", "Tag der Deutschen Einheit", "public", "10-03");
    engine.addRule("DE", "Sommerfest", "public", "07-10");

    KwCalendar cal;
    cal.setYear(2026);
    cal.setMonth(7);
    cal.setHolidayEngine(&engine);
    cal.setShowHolidays(true);
    QScopedPointer<QComboBox> box(cal.countryComboBox());
    cal.show();
    QVERIFY(QTest::qWaitForWindowExposed(&cal));

    const QDate independence(2026, 7, 4), parents(2026, 7, 26), tishaBav(2026, 7, 23), sommerfest(2026, 7, 10);
    QCOMPARE(cellColourKwCalendar(cal, independence).name(), cal.publicHolidayColor().name());
    QVERIFY(cellColourKwCalendar(cal, parents).name() != cal.publicHolidayColor().name());
    QVERIFY(cellColourKwCalendar(cal, sommerfest).name() != cal.publicHolidayColor().name());

    move(&cal, centreOf(cal, independence), Qt::NoButton);
    QTRY_VERIFY(QToolTip::isVisible());
    QCOMPARE(QToolTip::text(), QStringLiteral("Independence Day"));
    move(&cal, centreOf(cal, tishaBav), Qt::NoButton);
    QTRY_COMPARE(QToolTip::text(), QStringLiteral("Tisha B'Av"));

    QCOMPARE(box->count(), 2);
    QCOMPARE(box->itemText(0), QStringLiteral("Germany (DE)"));
    QCOMPARE(box->itemText(1), QStringLiteral("United States (US)"));
    QCOMPARE(box->currentIndex(), 1);

    box->setCurrentIndex(0);
    QCOMPARE(engine.country(), QStringLiteral("DE"));
    cal.update();
    QCOMPARE(cellColourKwCalendar(cal, sommerfest).name(), cal.publicHolidayColor().name());
    QVERIFY(cellColourKwCalendar(cal, independence).name() != cal.publicHolidayColor().name());
    // Religious holidays follow whatever country is chosen.
    move(&cal, centreOf(cal, sommerfest), Qt::NoButton);
    QTRY_COMPARE(QToolTip::text(), QStringLiteral("Sommerfest"));
    move(&cal, centreOf(cal, tishaBav), Qt::NoButton);
    QTRY_COMPARE(QToolTip::text(), QStringLiteral("Tisha B'Av"));
}

QTEST_MAIN(TestKwCalendarHolidays)
#include "tst_kwcalendarholidays.moc"
