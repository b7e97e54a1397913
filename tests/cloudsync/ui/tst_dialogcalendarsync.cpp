// "Sync Calendar": its defaults, what a provider change allows, and how the setters
// treat values out of range and the stored calendar.

#include "cloudsync/ui/dialogcalendarsync.h"

#include <QCheckBox>
#include <QComboBox>
#include <QRadioButton>
#include <QSpinBox>
#include <QTest>

class TestDialogCalendarSync : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void aNewDialogShowsTheDefaults();
    void anotherProviderAllowsOnlyDownload();
    void outOfRangeValuesAreHeldOrIgnored();
    void theStoredCalendarIsSelectedWithItsMarks_data();
    void theStoredCalendarIsSelectedWithItsMarks();
};

void TestDialogCalendarSync::aNewDialogShowsTheDefaults()
{
    DialogCalendarSync dialog;
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Sync Calendar"));
    QCOMPARE(dialog.findChild<QComboBox *>(QStringLiteral("provider"))->currentText(), QStringLiteral("Google Calendar"));
    auto *calendars = dialog.findChild<QComboBox *>(QStringLiteral("googleCalendar"));
    QCOMPARE(calendars->count(), 1);
    QCOMPARE(dialog.calendarName(), QStringLiteral("Primary calendar"));
    QCOMPARE(dialog.calendarId(), QStringLiteral("primary"));
    QVERIFY(!dialog.selectedCalendarReadOnly());
    QCOMPARE(dialog.direction(), 0);
    QCOMPARE(dialog.findChild<QComboBox *>(QStringLiteral("range"))->currentText(), QStringLiteral("Next 30 days"));
    QVERIFY(!dialog.scheduleEnabled());
    auto *minutes = dialog.findChild<QSpinBox *>(QStringLiteral("minutes"));
    QCOMPARE(minutes->value(), 30);
    QVERIFY(!minutes->isEnabled());
    QTest::mouseClick(dialog.findChild<QCheckBox *>(QStringLiteral("schedule")), Qt::LeftButton);
    QVERIFY(minutes->isEnabled());
    QVERIFY(dialog.scheduleEnabled());
}

void TestDialogCalendarSync::anotherProviderAllowsOnlyDownload()
{
    DialogCalendarSync dialog;
    dialog.setDirection(2);
    auto *provider = dialog.findChild<QComboBox *>(QStringLiteral("provider"));
    auto *calendars = dialog.findChild<QComboBox *>(QStringLiteral("googleCalendar"));
    auto *upload = dialog.findChild<QRadioButton *>(QStringLiteral("upload"));
    auto *twoWay = dialog.findChild<QRadioButton *>(QStringLiteral("twoWay"));
    for (int other : {1, 2}) {
        provider->setCurrentIndex(other);
        QVERIFY(!calendars->isEnabled());
        QVERIFY(!upload->isEnabled());
        QVERIFY(!twoWay->isEnabled());
        QCOMPARE(dialog.direction(), 0);
        QCOMPARE(dialog.provider(), other);
        provider->setCurrentIndex(0);
        QVERIFY(calendars->isEnabled() && upload->isEnabled() && twoWay->isEnabled());
        QCOMPARE(dialog.direction(), 0);
        dialog.setDirection(1);
    }
    // Set before the direction, as the run does: a stored upload stays for the run to refuse.
    DialogCalendarSync stored;
    stored.setProvider(1);
    stored.setDirection(1);
    QCOMPARE(stored.direction(), 1);
}

void TestDialogCalendarSync::outOfRangeValuesAreHeldOrIgnored()
{
    DialogCalendarSync dialog;
    dialog.setRange(5);
    QCOMPARE(dialog.range(), 1);
    dialog.setRange(-1);
    QCOMPARE(dialog.range(), 1);
    dialog.setRange(4);
    QCOMPARE(dialog.range(), 4);
    dialog.setDirection(7);
    QCOMPARE(dialog.direction(), 0);
    dialog.setSchedule(true, 2000);
    QVERIFY(dialog.scheduleEnabled());
    QCOMPARE(dialog.scheduleMinutes(), 1440);
    dialog.setSchedule(true, 2);
    QCOMPARE(dialog.scheduleMinutes(), 5);
    dialog.setSchedule(false, 0);
    QVERIFY(!dialog.scheduleEnabled());
    QCOMPARE(dialog.scheduleMinutes(), 5);
}

void TestDialogCalendarSync::theStoredCalendarIsSelectedWithItsMarks_data()
{
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("id");
    QTest::addColumn<bool>("readOnly");
    QTest::newRow("the stored read-only calendar") << "b@x" << "B (read-only)" << "b@x" << true;
    QTest::newRow("an unknown id: the primary one") << "gone@x" << "A (primary)" << "a@x" << false;
    QTest::newRow("case matters") << "B@X" << "A (primary)" << "a@x" << false;
}

void TestDialogCalendarSync::theStoredCalendarIsSelectedWithItsMarks()
{
    QFETCH(QString, stored);
    DialogCalendarSync dialog;
    RemoteCalendarInfo a{QStringLiteral("a@x"), QStringLiteral("A"), QString(), true, false};
    RemoteCalendarInfo b{QStringLiteral("b@x"), QStringLiteral("B"), QString(), false, true};
    RemoteCalendarInfo c{QStringLiteral("c@x"), QStringLiteral("C"), QString(), false, false};
    dialog.setGoogleCalendars({c, a, b}, stored);
    QTEST(dialog.calendarName(), "name");
    QTEST(dialog.calendarId(), "id");
    QTEST(dialog.selectedCalendarReadOnly(), "readOnly");
    QCOMPARE(dialog.findChild<QComboBox *>(QStringLiteral("googleCalendar"))->count(), 3);

    dialog.setGoogleCalendars({}, stored); // back to the placeholder alone
    QCOMPARE(dialog.calendarId(), QStringLiteral("primary"));
    QVERIFY(!dialog.selectedCalendarReadOnly());
    dialog.setGoogleCalendars({c}, stored); // neither stored nor primary: the first
    QCOMPARE(dialog.calendarName(), QStringLiteral("C"));
}

QTEST_MAIN(TestDialogCalendarSync)
#include "tst_dialogcalendarsync.moc"
