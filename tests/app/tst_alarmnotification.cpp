// Without a system tray, as on a plain GNOME session, the balloon of a ringing
// alarm goes to the desktop's notification service. The test runs itself again
// on a virtual X display without a tray, on a session bus of its own where a
// stand-in service records what it is sent.

#include "alarms/alarmclock.h"
#include "alarms/ui/dialogalarmnotify.h"
#include "app/mainwindow.h"
#include "platform/settingspaths.h"
#include "storage/larkdocument.h"
#include "support/xvfbchild.h"
#include "views/filewindow/larkfilewindow.h"
#include "views/grid/larkgridcore.h"
#include "views/panel/larkviewpanel.h"
#include "nextmodal.h"

#include <QDBusConnection>
#include <QProcess>
#include <QStandardPaths>
#include <QSystemTrayIcon>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QVariantMap>

namespace {

// Tells the two runs of this program apart. Where it is unset, only the case that starts the bus
// does its work; where it is set, that case skips and the other two run.
const char kChild[] = "LARK_ALARM_NOTIFY_CHILD";

} // namespace

// Answers Notify as the desktop's service would, keeping what it was sent.
class FakeNotifications : public QObject
{
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.Notifications")
public:
    // One entry for each Notify call in order of arrival, as summary, body and timeout, for
    // example "Alarm — Call|Call the office|8000".
    QStringList received;

public slots:
    // Qt builds the D-Bus signature from these parameter types, so a changed type, even of an
    // unnamed parameter, would keep a caller's message from reaching this slot.
    uint Notify(const QString &, uint, const QString &, const QString &summary, const QString &body,
                const QStringList &, const QVariantMap &, int timeout)
    {
        received.append(QStringLiteral("%1|%2|%3").arg(summary, body).arg(timeout));
        // The size is taken after the append, so the ids start at 1 and differ from call to call.
        return uint(received.size());
    }
};

// Qt Test runs the slots in the order declared, in the parent as well as in the child it starts.
// The parent only reports the child's exit code and output, while the child does the checks
// against a MainWindow.
class TestAlarmNotification : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    // Starts the bus and runs the cases below on the virtual display.
    void onAVirtualDisplay();
    void withoutATrayTheDesktopServiceIsTold();
    void ringsOnItsOwnInTheRunningProgram();
};

void TestAlarmNotification::initTestCase()
{
    QStandardPaths::setTestModeEnabled(true);
    QCoreApplication::setApplicationName(QStringLiteral("Larkspan"));
    QCoreApplication::setOrganizationName(QStringLiteral("tst_alarmnotification"));
    // Set before a window exists, and after test mode and both names, on which the standard paths
    // depend.
    settingsFilePath() = MainWindow::settingsIniPath();
}

void TestAlarmNotification::onAVirtualDisplay()
{
    // Without this the child would start a bus and a further child of its own.
    if (qEnvironmentVariableIsSet(kChild))
        QSKIP("this is the run on the virtual display");
    if (!xvfbAvailable())
        QSKIP("xvfb-run is not installed");
    if (QStandardPaths::findExecutable(QStringLiteral("dbus-daemon")).isEmpty())
        QSKIP("dbus-daemon is not installed");
    QProcess bus;
    // With --nofork the daemon stays the process that bus holds, so the kill below reaches it. Its
    // address comes on standard output.
    bus.start(QStringLiteral("dbus-daemon"),
              {QStringLiteral("--session"), QStringLiteral("--nofork"), QStringLiteral("--print-address=1")});
    QVERIFY(bus.waitForStarted());
    QByteArray address;
    // The address may come in pieces, so reading goes on until the line is complete. The loop also
    // ends when nothing comes for ten seconds or the daemon exits.
    while (!address.contains('\n') && bus.waitForReadyRead(10000))
        address += bus.readAllStandardOutput();
    address = address.trimmed();
    QVERIFY(!address.isEmpty());
    // Set before the child starts, since the child reads the address from this variable.
    qputenv("DBUS_SESSION_BUS_ADDRESS", address);
    const XvfbChildRun run = runSelfOnXvfb(kChild, QStringLiteral("1024x768x24"), 120000);
    // The daemon is stopped before the result is checked, because a failing QVERIFY2 leaves the
    // function at once.
    bus.kill();
    bus.waitForFinished();
    QVERIFY2(run.finished && run.exitCode == 0, run.output.constData());
}

void TestAlarmNotification::withoutATrayTheDesktopServiceIsTold()
{
    if (!qEnvironmentVariableIsSet(kChild))
        QSKIP("runs on the virtual display");
    QVERIFY(!QSystemTrayIcon::isSystemTrayAvailable());

    // The service has a named connection of its own. Its calls are delivered by the event loop of
    // this thread, so the checks below wait with QTRY_COMPARE.
    QDBusConnection service =
        QDBusConnection::connectToBus(qEnvironmentVariable("DBUS_SESSION_BUS_ADDRESS"), QStringLiteral("fake"));
    QVERIFY(service.isConnected());
    FakeNotifications fake;
    // The object is in place before the name is taken, so whoever finds the name finds Notify too.
    QVERIFY(service.registerObject(QStringLiteral("/org/freedesktop/Notifications"), &fake,
                                   QDBusConnection::ExportAllSlots));
    QVERIFY(service.registerService(QStringLiteral("org.freedesktop.Notifications")));

    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("notify.lkb"));
    {
        // The inner block closes this document before the window opens the same file.
        LarkDocument doc;
        QVERIFY(doc.createNew(path, QStringLiteral("en")));
        const LarkGid call = doc.insertItem(0, LarkDocument::InsertPlace::After, QStringLiteral("Call the office"));
        NamedAlarm templ;
        templ.id = 2;
        templ.name = QStringLiteral("Call");
        NamedAlarm again;
        again.id = 3;
        again.name = QStringLiteral("Again");
        QVERIFY(doc.saveNamedAlarms({templ, again}));
        ItemAlarm alarm;
        alarm.id = 1;
        alarm.namedAlarmId = 2;
        alarm.itemGid = call;
        alarm.trigger = QDateTime(QDate(2026, 5, 4), QTime(9, 0));
        QVERIFY(doc.saveItemAlarms({alarm}));
    }
    // The clock stands exactly at the trigger, which already counts as due.
    setAlarmClock([] { return QDateTime(QDate(2026, 5, 4), QTime(9, 0)); });
    MainWindow window;
    // With the timer stopped, alarms ring only in the checkAlarms calls made here.
    window.alarmCheckTimer()->stop();
    window.options().showTrayIcon = true;
    window.show();
    window.openFile(path);
    QVERIFY(window.activeFileWindow());
    window.checkAlarms();
    QTRY_COMPARE(fake.received, QStringList{QStringLiteral("Alarm — Call|Call the office|8000")});

    // With the tray option off there is no notification at all: the next one
    // sent with it on again is the second the service hears of.
    LarkDocument *doc = window.activeFileWindow()->document();
    // The trigger still equals the fixed clock, so clearing the fired mark is enough to make the
    // alarm due again. The template id changes the title of the balloon.
    const auto ringAgain = [doc](int templateId) {
        QList<ItemAlarm> alarms = doc->loadItemAlarms();
        alarms.first().fired = false;
        alarms.first().namedAlarmId = templateId;
        return doc->saveItemAlarms(alarms);
    };
    window.options().showTrayIcon = false;
    QVERIFY(ringAgain(2));
    window.checkAlarms();
    // The alarm did fire, so the silence comes from the option and not from an alarm that was not
    // due.
    QVERIFY(doc->loadItemAlarms().first().fired);
    window.options().showTrayIcon = true;
    QVERIFY(ringAgain(3));
    window.checkAlarms();
    QTRY_COMPARE(fake.received.size(), 2);
    // A balloon sent while the option was off would be the second entry and bear the title of
    // Call.
    QCOMPARE(fake.received.last(), QStringLiteral("Alarm — Again|Call the office|8000"));
    setAlarmClock({});
}

void TestAlarmNotification::ringsOnItsOwnInTheRunningProgram()
{
    if (!qEnvironmentVariableIsSet(kChild))
        QSKIP("runs on the virtual display");
    // Reset here as well, since a failed check in the case above returns before its own reset.
    setAlarmClock({});
    // The real timer and the real clock: two alarms due two seconds after the
    // file opens.
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("running.lkb"));
    const QDateTime due = QDateTime::currentDateTime().addSecs(2);
    // Drops the milliseconds: opened at 10:00:00.700, the alarms are due at 10:00:02, so between
    // one and two seconds ahead.
    const QDateTime trigger(due.date(), QTime(due.time().hour(), due.time().minute(), due.time().second()));
    LarkGid call = 0;
    {
        LarkDocument doc;
        QVERIFY(doc.createNew(path, QStringLiteral("en")));
        call = doc.insertItem(0, LarkDocument::InsertPlace::After, QStringLiteral("Call"));
        const LarkGid write = doc.insertItem(call, LarkDocument::InsertPlace::After, QStringLiteral("Write"));
        ItemAlarm first;
        first.id = 1;
        first.itemGid = call;
        first.trigger = trigger;
        first.note = QStringLiteral("first");
        ItemAlarm second = first;
        second.id = 2;
        second.itemGid = write;
        second.note = QStringLiteral("second");
        QVERIFY(doc.saveItemAlarms({first, second}));
    }
    MainWindow window;
    window.resize(900, 600);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    window.openFile(path);
    QVERIFY(window.activeFileWindow());
    const auto reminders = [&window] {
        QList<DialogAlarmNotify *> shown;
        for (DialogAlarmNotify *dialog : window.findChildren<DialogAlarmNotify *>())
            if (dialog->isVisible())
                shown.append(dialog);
        return shown;
    };
    QTRY_VERIFY_WITH_TIMEOUT(reminders().size() == 2, 8000);
    // The wait above is generous so that a late reminder fails here, with a message of its own.
    QVERIFY2(QDateTime::currentDateTime() <= trigger.addSecs(2), "the reminders came late");
    keepPicture(&window, QStringLiteral("alarm-running"));
    // The two are told apart by alarm id, as both are due at the same second and their order in
    // the list is not relied on.
    DialogAlarmNotify *first = reminders().at(0)->alarm().id == 1 ? reminders().at(0) : reminders().at(1);
    DialogAlarmNotify *second = first == reminders().at(0) ? reminders().at(1) : reminders().at(0);
    QTest::mouseClick(first->goToItemButton(), Qt::LeftButton);
    QCOMPARE(window.activeFileWindow()->currentViewPanel()->currentView()->currentItem(), call);
    QCOMPARE(second->snoozeMinutes(), 5);
    const QDateTime snoozedAt = QDateTime::currentDateTime();
    QTest::mouseClick(second->snoozeButton(), Qt::LeftButton);
    ItemAlarm snoozed;
    QVERIFY(window.activeFileWindow()->document()->loadItemAlarm(2, &snoozed));
    QVERIFY(!snoozed.fired);
    // Five minutes are 300 seconds; one second either way allows for whole-second rounding and the
    // time of the click.
    const qint64 later = snoozedAt.secsTo(snoozed.trigger);
    QVERIFY2(later >= 299 && later <= 301, qPrintable(QString::number(later)));
}

QTEST_MAIN(TestAlarmNotification)
#include "tst_alarmnotification.moc"
