// The conversions between events and appointments, and which item an event finds.

#include "cloudsync/appointments/calendarlinks.h"
#include "model/larkmodel.h"

#include <QTest>

namespace {

// All dates are in 2025, in March unless a month is given. Local time keeps the expected texts
// independent of the machine's time zone.
QDateTime local(int day, int hour, int minute, int month = 3)
{
    return QDateTime(QDate(2025, month, day), QTime(hour, minute), Qt::LocalTime);
}

// Every event gets the id "e1". A default-constructed end stands for an event without one.
RemoteCalendarEvent makeEvent(const QDateTime &start, const QDateTime &end, bool allDay = false)
{
    RemoteCalendarEvent e;
    e.id = QStringLiteral("e1");
    e.start = start;
    e.end = end;
    e.allDay = allDay;
    return e;
}

} // namespace

// Lets a test data column carry a whole event. The macro has to stand outside any namespace and
// before the first use of the type as a column.
Q_DECLARE_METATYPE(RemoteCalendarEvent)

class TestCalendarLinks : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void anEventGivesDateTextAndTimes_data();
    void anEventGivesDateTextAndTimes();
    void anEventGivesItsItemText_data();
    void anEventGivesItsItemText();
    void anItemTextGivesTitleAndLocation_data();
    void anItemTextGivesTitleAndLocation();
    void anUpdateKeepsTheOtherLines_data();
    void anUpdateKeepsTheOtherLines();
    void anEventFindsItsLinkedItem_data();
    void anEventFindsItsLinkedItem();
};

// A slot is the minutes since midnight divided by five, plus one, so 0 is left to mean no time.
// 22:00 is 1320 / 5 + 1 = 265 and 01:00 is 60 / 5 + 1 = 13. The last column counts the days after
// the first.
void TestCalendarLinks::anEventGivesDateTextAndTimes_data()
{
    QTest::addColumn<RemoteCalendarEvent>("event");
    QTest::addColumn<QString>("dateText");
    QTest::addColumn<int>("startSlot");
    QTest::addColumn<int>("endSlot");
    QTest::addColumn<int>("multiDays");
    QTest::newRow("22:00 to 01:00 the next day") << makeEvent(local(1, 22, 0), local(2, 1, 0)) << "2025-03-01 22:00-01:00"
                                                 << 265 << 13 << 1;
    // The end of an all-day event is exclusive: an end on 4 March makes 3 March the last day, two
    // days after the first. The date text then has no times.
    QTest::newRow("all day, 1 to 3 March") << makeEvent(local(1, 0, 0), local(4, 0, 0), true) << "2025-03-01" << 0 << 0 << 2;
    QTest::newRow("all day, one day") << makeEvent(local(1, 0, 0), local(2, 0, 0), true) << "2025-03-01" << 0 << 0 << 0;
    // A missing end, or one before the start, is replaced by start plus one hour: 09:30 gives
    // 10:30, slots 115 and 127.
    QTest::newRow("no end: an hour") << makeEvent(local(1, 9, 30), QDateTime()) << "2025-03-01 09:30-10:30" << 115 << 127 << 0;
    QTest::newRow("end before start: an hour") << makeEvent(local(1, 9, 0), local(1, 8, 0)) << "2025-03-01 09:00-10:00"
                                               << 109 << 121 << 0;
    // Only the slots are rounded; the text keeps the exact minutes. 09:07 is 547 minutes, and 547
    // / 5 is 109 in whole numbers, so the slot is 110.
    QTest::newRow("minutes round down to five") << makeEvent(local(1, 9, 7), local(1, 9, 59)) << "2025-03-01 09:07-09:59"
                                                << 110 << 120 << 0;
    // Without a start the event gives no date and no times, even though its end is valid.
    QTest::newRow("no start") << makeEvent(QDateTime(), local(1, 9, 0)) << "" << 0 << 0 << 0;
}

void TestCalendarLinks::anEventGivesDateTextAndTimes()
{
    QFETCH(RemoteCalendarEvent, event);
    QTEST(calendarEventDateText(event), "dateText");
    const FolderValueDetails details = eventValueDetails(event);
    // The details hold other integer types, and QTEST needs the same type as the column, hence the
    // casts to int.
    QTEST(int(details.start_time), "startSlot");
    QTEST(int(details.end_time), "endSlot");
    QTEST(int(details.multi_days), "multiDays");
    QCOMPARE(details.recurring_type, 0);
}

void TestCalendarLinks::anEventGivesItsItemText_data()
{
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("location");
    QTest::addColumn<QString>("text");
    // A title of spaces counts as missing and gets the placeholder. In the same way, a location of
    // spaces in the next row adds no "@" line.
    QTest::newRow("a title of spaces at a hall") << "   " << "Hall" << "(No title)\n@ Hall";
    QTest::newRow("trimmed, no location") << " Lunch " << "  " << "Lunch";
    QTest::newRow("both") << "Dentist" << " Main St " << "Dentist\n@ Main St";
}

void TestCalendarLinks::anEventGivesItsItemText()
{
    QFETCH(QString, title);
    QFETCH(QString, location);
    RemoteCalendarEvent e;
    e.title = title;
    e.location = location;
    QTEST(itemTextFromEvent(e), "text");
}

void TestCalendarLinks::anItemTextGivesTitleAndLocation_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("location");
    // The title is the first line that is neither blank nor a location, wherever the location
    // stands. Here the location comes first and "Lunch" is still the title.
    QTest::newRow("empty line, location, word") << "\n@ Room 5\nLunch" << "Lunch" << "Room 5";
    QTest::newRow("only a location") << "@ Room 5" << "(No title)" << "Room 5";
    // The space after the at sign is what marks a location, so "@Room" is read as an ordinary
    // title.
    QTest::newRow("no space after the at sign") << "@Room" << "@Room" << "";
    QTest::newRow("indented lines") << "  Meet  \n   @  Cafe  " << "Meet" << "Cafe";
    QTest::newRow("empty") << "" << "(No title)" << "";
}

void TestCalendarLinks::anItemTextGivesTitleAndLocation()
{
    QFETCH(QString, text);
    QTEST(titleFromItemText(text), "title");
    QTEST(locationFromItemText(text), "location");
}

void TestCalendarLinks::anUpdateKeepsTheOtherLines_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("location");
    QTest::addColumn<QString>("updated");
    QTest::newRow("title and location replaced") << "Old\n@ Here\nBring the files" << "New" << "There"
                                                 << "New\n@ There\nBring the files";
    // A new location goes directly below the title, ahead of the user's own lines.
    QTest::newRow("a location comes") << "Old\nBring the files" << "New" << "Hall" << "New\n@ Hall\nBring the files";
    QTest::newRow("a location goes") << "Old\n@ Here\nnote" << "Old" << "" << "Old\nnote";
    // The only line is a location, so the title is put in front of it and does not replace it.
    QTest::newRow("no title line") << "@ Here" << "New" << "Here" << "New\n@ Here";
    QTest::newRow("empty text") << "" << "" << "" << "(No title)";
}

void TestCalendarLinks::anUpdateKeepsTheOtherLines()
{
    QFETCH(QString, text);
    RemoteCalendarEvent e;
    QFETCH(QString, title);
    QFETCH(QString, location);
    e.title = title;
    e.location = location;
    QTEST(updatedItemText(text, e), "updated");
}

void TestCalendarLinks::anEventFindsItsLinkedItem_data()
{
    QTest::addColumn<QString>("storedProvider");
    QTest::addColumn<QString>("storedCalendar");
    QTest::addColumn<QString>("storedEventId");
    QTest::addColumn<QString>("runCalendar");
    QTest::addColumn<bool>("found");
    // A link stored under "primary" is found by a run of any calendar; a link stored under another
    // calendar needs that same calendar.
    QTest::newRow("primary matches every calendar") << "google" << "primary" << "e1" << "team@x" << true;
    QTest::newRow("the same calendar") << "google" << "team@x" << "e1" << "team@x" << true;
    QTest::newRow("another calendar") << "google" << "team@x" << "e1" << "other@x" << false;
    // An item without a stored provider is accepted, while one that names another provider is
    // refused even if calendar and event id match.
    QTest::newRow("no provider stored") << "" << "team@x" << "e1" << "team@x" << true;
    QTest::newRow("another provider never") << "outlook" << "primary" << "e1" << "primary" << false;
    // Event ids are compared exactly, including case and spaces. Calendar ids are trimmed first,
    // and a blank one counts as "primary".
    QTest::newRow("a trailing space in the event id") << "google" << "primary" << "e1 " << "primary" << false;
    QTest::newRow("the event id's case") << "google" << "primary" << "E1" << "primary" << false;
    QTest::newRow("spaces around the calendar") << "google" << "  primary  " << "e1" << "x@y" << true;
    QTest::newRow("a blank run calendar is primary") << "google" << "primary" << "e1" << "  " << true;
}

void TestCalendarLinks::anEventFindsItsLinkedItem()
{
    QFETCH(QString, storedProvider);
    QFETCH(QString, storedCalendar);
    QFETCH(QString, storedEventId);
    QFETCH(QString, runCalendar);
    QFETCH(bool, found);
    LarkModel model;
    // An item without links comes first, so returning just the first item of the model would fail
    // the rows that expect a match.
    const LarkGid unlinked = model.appendTopLevelItem(QStringLiteral("plain"), 1);
    const LarkGid linked = model.appendTopLevelItem(QStringLiteral("linked"), 1);
    model.setFolderValue(linked, CalendarLink::EventIdFolder, storedEventId);
    model.setFolderValue(linked, CalendarLink::ProviderFolder, storedProvider);
    model.setFolderValue(linked, CalendarLink::CalendarIdFolder, storedCalendar);
    QVERIFY(unlinked != 0);
    // The index is built after the link values are stored, so that it can take them in.
    const CalendarLinkIndex index(model);
    RemoteCalendarEvent e;
    e.id = QStringLiteral("e1");
    QCOMPARE(index.findItemByRemoteEvent(runCalendar, e), found ? linked : LarkGid(0));
    // An event without an id finds nothing, also in the rows where "e1" has just matched.
    e.id.clear();
    QCOMPARE(index.findItemByRemoteEvent(runCalendar, e), LarkGid(0));
}

// These conversions need no display, so a core application is enough.
QTEST_GUILESS_MAIN(TestCalendarLinks)
#include "tst_calendarlinks.moc"
