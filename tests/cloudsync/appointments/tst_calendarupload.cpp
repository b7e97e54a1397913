// Which appointments an upload takes and the events it makes of them, with the clock
// held still.

#include "cloudsync/appointments/calendarimport.h"
#include "cloudsync/appointments/calendarlinks.h"
#include "cloudsync/appointments/calendarupload.h"
#include "model/larkmodel.h"
#include "storage/larkdocument.h"

#include <QTemporaryDir>
#include <QTest>

namespace {

const QDateTime kNow(QDate(2026, 3, 10), QTime(9, 0, 30), Qt::LocalTime);

struct Appointment
{
    QString text = QStringLiteral("Visit\n@ Clinic");
    QString value;
    int startSlot = 0;
    int endSlot = 0;
    int multiDays = 0;
    QString eventId;
    QString provider;
    QString calendar;
};

LarkGid add(LarkModel &model, const Appointment &a)
{
    const LarkGid gid = model.appendTopLevelItem(a.text, 1);
    model.setFolderValue(gid, CalendarLink::AppointmentsFolder, a.value);
    FolderValueDetails d;
    d.start_time = a.startSlot;
    d.end_time = a.endSlot;
    d.multi_days = a.multiDays;
    model.setFolderValueDetails(gid, CalendarLink::AppointmentsFolder, d);
    if (!a.eventId.isEmpty()) {
        model.setFolderValue(gid, CalendarLink::EventIdFolder, a.eventId);
        model.setFolderValue(gid, CalendarLink::ProviderFolder, a.provider);
        model.setFolderValue(gid, CalendarLink::CalendarIdFolder, a.calendar);
    }
    return gid;
}

int slot(int hour, int minute)
{
    return hour * 12 + minute / 5 + 1;
}

} // namespace

Q_DECLARE_METATYPE(Appointment)

class TestCalendarUpload : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void anAppointmentIsTakenOrLeft_data();
    void anAppointmentIsTakenOrLeft();
    void multipleDaysComeBackAsTheyWent();
    void theStateIsTheCalendarsView();
    void newIdsAreGoogleEventIds();
};

void TestCalendarUpload::anAppointmentIsTakenOrLeft_data()
{
    QTest::addColumn<Appointment>("appointment");
    QTest::addColumn<QString>("calendar");
    QTest::addColumn<int>("range");
    QTest::addColumn<int>("defaultDuration");
    QTest::addColumn<bool>("taken");
    QTest::addColumn<QString>("span"); // start/end, local
    QTest::addColumn<QString>("id");

    Appointment a;
    a.value = QStringLiteral("2026-03-10 09:00-10:00");
    a.startSlot = 0; // the text alone
    QTest::newRow("started 30 s ago") << a << "primary" << 1 << 60 << true << "2026-03-10 09:00/10:00" << "";
    a.value = QStringLiteral("2026-03-10 08:58-10:00");
    QTest::newRow("started 2.5 min ago") << a << "primary" << 1 << 60 << false << "" << "";
    a.value = QStringLiteral("2026-03-10");
    QTest::newRow("today, all day, after 00:01") << a << "primary" << 1 << 60 << false << "" << "";
    a.value = QStringLiteral("2026-03-11 10:00-10:00");
    a.startSlot = slot(10, 0);
    a.endSlot = slot(10, 0);
    QTest::newRow("end not after start: the default") << a << "primary" << 1 << 45 << true
                                                       << "2026-03-11 10:00/10:45" << "";
    QTest::newRow("a default of 0: an hour") << a << "primary" << 1 << 0 << true << "2026-03-11 10:00/11:00" << "";
    a.value = QStringLiteral("2026-03-18 10:00-11:00");
    a.endSlot = slot(11, 0);
    QTest::newRow("beyond the range end") << a << "primary" << 0 << 60 << false << "" << "";
    QTest::newRow("within all future events") << a << "primary" << 4 << 60 << true << "2026-03-18 10:00/11:00" << "";
    a.eventId = QStringLiteral("OFFICE365:abc");
    a.provider = QStringLiteral("google");
    a.calendar = QStringLiteral("primary");
    QTest::newRow("an Office 365 id: new") << a << "primary" << 4 << 60 << true << "2026-03-18 10:00/11:00" << "";
    a.eventId = QStringLiteral("ev1");
    a.calendar = QStringLiteral("a@x");
    QTest::newRow("linked to A, uploaded to B: new") << a << "b@x" << 4 << 60 << true << "2026-03-18 10:00/11:00" << "";
    QTest::newRow("linked to A, uploaded to A") << a << " a@x " << 4 << 60 << true << "2026-03-18 10:00/11:00" << "ev1";
    a.provider = QStringLiteral("outlook");
    QTest::newRow("another provider: new") << a << "a@x" << 4 << 60 << true << "2026-03-18 10:00/11:00" << "";
    a = Appointment();
    a.value = QStringLiteral("not a date");
    QTest::newRow("no readable date") << a << "primary" << 4 << 60 << false << "" << "";
}

void TestCalendarUpload::anAppointmentIsTakenOrLeft()
{
    QFETCH(Appointment, appointment);
    QFETCH(QString, calendar);
    QFETCH(int, range);
    QFETCH(int, defaultDuration);
    QFETCH(bool, taken);
    LarkModel model;
    const LarkGid gid = add(model, appointment);
    RemoteCalendarEvent event;
    QCOMPARE(remoteEventFromItem(model, gid, calendar, range, defaultDuration, kNow, &event), taken);
    int skipped = -1;
    QCOMPARE(uploadCandidates(model, calendar, range, defaultDuration, kNow, &skipped).size(), taken ? 1 : 0);
    QCOMPARE(skipped, taken ? 0 : 1);
    if (!taken)
        return;
    QTEST(event.start.toString("yyyy-MM-dd HH:mm") + '/' + event.end.toString("HH:mm"), "span");
    QTEST(event.id, "id");
    QCOMPARE(event.title, QStringLiteral("Visit"));
    QCOMPARE(event.location, QStringLiteral("Clinic"));
    QVERIFY(!event.allDay);
}

void TestCalendarUpload::multipleDaysComeBackAsTheyWent()
{
    for (const bool allDay : {true, false}) {
        LarkModel model;
        Appointment a;
        a.value = allDay ? QStringLiteral("2026-03-12") : QStringLiteral("2026-03-12 22:00-01:00");
        a.startSlot = allDay ? 0 : slot(22, 0);
        a.endSlot = allDay ? 0 : slot(1, 0);
        a.multiDays = 1;
        const LarkGid gid = add(model, a);
        RemoteCalendarEvent event;
        QVERIFY(remoteEventFromItem(model, gid, QStringLiteral("primary"), 4, 60, kNow, &event));
        QCOMPARE(event.allDay, allDay);
        QCOMPARE(event.end.date(), allDay ? QDate(2026, 3, 14) : QDate(2026, 3, 13));
        const FolderValueDetails back = eventValueDetails(event);
        QCOMPARE(back.multi_days, 1);
        QCOMPARE(calendarEventDateText(event), a.value);
    }
}

void TestCalendarUpload::theStateIsTheCalendarsView()
{
    RemoteCalendarEvent event;
    event.title = QStringLiteral("Dentist");
    event.location = QStringLiteral("Main St");
    event.start = QDateTime(QDate(2026, 3, 12), QTime(10, 7, 30), Qt::LocalTime);
    event.end = event.start.addSecs(3600);
    RemoteCalendarEvent same = event;
    same.title = QStringLiteral(" Dentist ");
    same.start = QDateTime(QDate(2026, 3, 12), QTime(10, 5), Qt::LocalTime).toUTC(); // the slot it shows in
    same.id = QStringLiteral("other");
    same.webLink = QStringLiteral("https://x");
    QCOMPARE(calendarEventState(same), calendarEventState(event));
    RemoteCalendarEvent moved = event;
    moved.start = moved.start.addSecs(300);
    QVERIFY(calendarEventState(moved) != calendarEventState(event));
    RemoteCalendarEvent elsewhere = event;
    elsewhere.location.clear();
    QVERIFY(calendarEventState(elsewhere) != calendarEventState(event));
    QCOMPARE(calendarSyncStateKey(QStringLiteral("  "), QStringLiteral("ev1")), QStringLiteral("calsync:primary:ev1"));
}

void TestCalendarUpload::newIdsAreGoogleEventIds()
{
    const QString a = newGoogleEventId();
    QCOMPARE(a.size(), 32);
    for (const QChar c : a)
        QVERIFY((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'));
    QVERIFY(newGoogleEventId() != a);
    QCOMPARE(slotToTime(0), QTime());
    QCOMPARE(slotToTime(1), QTime(0, 0));
    QCOMPARE(slotToTime(288), QTime(23, 55));
    QCOMPARE(slotToTime(400), QTime(23, 15));
}

QTEST_GUILESS_MAIN(TestCalendarUpload)
#include "tst_calendarupload.moc"
