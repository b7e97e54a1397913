// Go to Date: OK keeps the date it opened on, the month arrows only page,
// and one click on a day picks it and closes the dialog.

#include "views/calendar/dialoggotodate.h"
#include "widgets/kwcalendar.h"

#include <QDialogButtonBox>
#include <QPushButton>
#include <QTest>

namespace {

// Finds where to click for a day: the centre of its cell in the first month the calendar shows.
// Cells that carry the date without the Shown flag are passed over. The array is indexed week
// first, while cellRect() takes the weekday column before the week.
QPoint pointOfDay(const KwCalendar &c, const QDate &day)
{
    const KwCMonth &m = c.monthAt(0, 0);
    for (int w = 0; w < 6; ++w)
        for (int k = 0; k < 7; ++k)
            if ((m.cells[w][k].flags & KwCCell::Shown) && m.cells[w][k].date == day)
                return c.cellRect(0, 0, k, w).center();
    // QTest clicks the middle of the widget when given a null point, which (0, 0) is, so a day
    // that is not found must give some other point.
    return QPoint(-1, -1);
}

} // namespace

class TestDialogGoToDate : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void okKeepsTheStartDate();
    void monthArrowsPageAndADayCloses();
    void cancelRejects();
    void weekStartAndHolidayMask();
};

void TestDialogGoToDate::okKeepsTheStartDate()
{
    DialogGoToDate d(QDate(2026, 3, 4), 1, 65);
    d.show();
    QVERIFY(d.isVisible()); // setting up the start day did not close it
    QCOMPARE(d.windowTitle(), QStringLiteral("Go to Date"));
    d.findChild<QDialogButtonBox *>()->button(QDialogButtonBox::Ok)->click();
    QCOMPARE(d.result(), int(QDialog::Accepted));
    QCOMPARE(d.selectedDate(), QDate(2026, 3, 4));
}

void TestDialogGoToDate::monthArrowsPageAndADayCloses()
{
    DialogGoToDate d(QDate(2026, 3, 4), 1, 65);
    d.show();
    KwCalendar *c = d.calendar();
    const int caption = c->captionHeight();
    // The arrow to the next month sits in the caption's right end. Half a caption height in from
    // the top and right edges lands on it, and March becomes April.
    QTest::mouseClick(c, Qt::LeftButton, Qt::NoModifier, QPoint(c->width() - caption / 2, caption / 2));
    QCOMPARE(c->month(), 4);
    QVERIFY(d.isVisible());
    // Rejected is also the result a QDialog starts with, so isVisible() above is what shows that
    // the dialog is still open.
    QCOMPARE(d.result(), int(QDialog::Rejected)); // nothing decided yet

    QTest::mouseClick(c, Qt::LeftButton, Qt::NoModifier, pointOfDay(*c, QDate(2026, 4, 17)));
    QVERIFY(!d.isVisible());
    QCOMPARE(d.result(), int(QDialog::Accepted));
    QCOMPARE(d.selectedDate(), QDate(2026, 4, 17));
}

void TestDialogGoToDate::cancelRejects()
{
    DialogGoToDate d(QDate(2026, 3, 4), 7, 0);
    d.show();
    d.findChild<QDialogButtonBox *>()->button(QDialogButtonBox::Cancel)->click();
    QCOMPARE(d.result(), int(QDialog::Rejected));
}

void TestDialogGoToDate::weekStartAndHolidayMask()
{
    const DialogGoToDate monday(QDate(2026, 3, 4), 1, 65);
    QCOMPARE(monday.calendar()->firstWeekDay(), Qt::Monday);
    QCOMPARE(monday.calendar()->holidayMask(), 65);
    // Of the values tried only 1 gives Monday; 0, 2 and even 7 give Sunday.
    for (int other : {0, 2, 7})
        QCOMPARE(DialogGoToDate(QDate(2026, 3, 4), other, 0).calendar()->firstWeekDay(), Qt::Sunday);
}

QTEST_MAIN(TestDialogGoToDate)
#include "tst_dialoggotodate.moc"
