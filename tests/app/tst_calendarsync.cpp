// Calendar > Sync with Google Calendar... against a stand-in for Google: the dialog, the
// import, the log, the schedule, and every way the run can fail without harm.

#include "app/larklogpane.h"
#include "app/mainwindow.h"
#include "calendarsyncfixture.h"
#include "nextmodal.h"
#include "cloudsync/oauthcalendarclientbase.h"
#include "cloudsync/ui/dialogcalendarsync.h"
#include "cloudsync/ui/dialoggoogleoauth.h"
#include "platform/secretstore.h"
#include "platform/settingspaths.h"
#include "storage/larkdocument.h"
#include "support/oauthstandin.h"
#include "views/calendar/larkcalendarview.h"
#include "views/filewindow/larkfilewindow.h"
#include "views/grid/larkoutlineview.h"
#include "views/panel/larkviewpanel.h"
#include "views/window/larkstatusbar.h"
#include "widgets/dialogmessage.h"

#include <QAction>
#include <QCheckBox>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QMdiSubWindow>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QRegularExpression>
#include <QSettings>
#include <QSpinBox>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBrowser>
#include <QTimer>

namespace {

// The same number reaches the command in two ways: commandAction gives the QAction that a user
// would trigger, and dispatchCommand runs it directly.
constexpr int kCalSync = 9052;
// Undo acts as a toggle in these tests: dispatched a second time, it brings back what the first
// one took away.
constexpr int kUndo = 1151;
// Requested by the runs started through onCalendarSyncTimer, since writeApis stores no chosen
// calendar. Runs from the dialog ask for the path below instead, so an answer queued under the
// wrong one is not served.
const QByteArray kEvents = "/calendar/v3/calendars/primary/events";
// Read to fill the dialog's list of calendars. A run from the timer does not ask for it, so the
// answer queueGoodAnswers puts here then stays unused.
const QByteArray kCalendars = "/calendar/v3/users/me/calendarList";
// The account's primary calendar, which the dialog offers first.
const QByteArray kMineEvents = "/calendar/v3/calendars/me@x/events";

QByteArray json(const QJsonObject &object)
{
    return QJsonDocument(object).toJson(QJsonDocument::Compact);
}

OAuthStandIn::Answer answer(int status, const QByteArray &body)
{
    return OAuthStandIn::Answer::make(status, body);
}

// Builds an event of one hour: the end is the start plus 3600 seconds. Both times go out in UTC,
// so 10:00 local at two hours ahead of UTC is sent as 08:00 with a Z.
QJsonObject timedItem(const QString &id, const QString &title, const QString &location, const QDateTime &start)
{
    QJsonObject item{{"id", id}, {"summary", title},
                     {"start", QJsonObject{{"dateTime", start.toUTC().toString(Qt::ISODate)}}},
                     {"end", QJsonObject{{"dateTime", start.addSecs(3600).toUTC().toString(Qt::ISODate)}}}};
    // Without a location the key is left out altogether rather than sent as an empty string.
    if (!location.isEmpty())
        item.insert("location", location);
    return item;
}

// Gives an empty string when the log cannot be opened, so an isEmpty check covers a log that was
// never made as well as a blank one. Text mode turns platform line ends into plain newlines, which
// the expected texts rely on.
QString logText()
{
    QFile file(MainWindow::calendarSyncLogPath());
    return file.open(QIODevice::ReadOnly | QIODevice::Text) ? QString::fromUtf8(file.readAll()) : QString();
}

// Reads the box as plain text, so markup in the message does not reach the comparisons. A modal
// without a text browser gives an empty string, which then fails in the caller's comparison.
QString boxText(QWidget *modal)
{
    auto *browser = modal->findChild<QTextBrowser *>();
    return browser ? browser->toPlainText() : QString();
}

// Fits answerModals as a handler for the sync dialog. A failing QVERIFY only leaves this helper:
// the failure is recorded, but the calling test goes on.
void pressSync(QWidget *modal)
{
    QVERIFY(qobject_cast<DialogCalendarSync *>(modal));
    // The label is compared with its ampersand, since text() returns the mnemonic mark too. A
    // changed shortcut letter would leave the button unclicked.
    for (auto *button : modal->findChildren<QPushButton *>())
        if (button->text() == QStringLiteral("&Sync"))
            button->click();
}

} // namespace

// Tests reach a run by one of two ways: the menu action, whose dialogs are answered through
// answerModals, or onCalendarSyncTimer, which reports in the status bar and the log without a box.
// Fixture, settings file and token are set up again before each test.
class TestCalendarSync : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();
    void withoutADocumentNothingRuns();
    void aSyncImportsLogsAndIsUndoable();
    void cancellingKeepsTheSettingsAndLogsNothing();
    void acceptingAppliesTheScheduleFirst();
    void aScheduledRunWithoutAClientIdSaysSo();
    void aFailedListImportsNothing_data();
    void aFailedListImportsNothing();
    void aSecondRunOrTickDuringAWaitStartsNothing();
    void closingTheDocumentDuringAWaitImportsNothing();
    void aScheduledRunNeverOpensTheBrowser();
    void aRefusedSignInAsksToSignInAgain();
    void clearingLinksAsksAndIsUndoable();
    void theAppointmentsShowOnTheirDayAtOnce();

private:
    // With false the client ID is written as an empty string over the one that init stored.
    void writeApis(bool withClientId = true);
    void queueGoodAnswers(const QByteArray &eventsPath = kEvents);
    std::unique_ptr<MainWindow> openWindow();
    LarkDocument *documentOf(MainWindow &w) { return w.activeFileWindow() ? w.activeFileWindow()->document() : nullptr; }
    // Takes any document, so it serves both the one open in a window and one opened again from
    // disk.
    QList<LarkGid> linkedItems(LarkDocument &doc);

    // Has to stay ahead of the references below: they bind to its members, and members are
    // initialised in the order of their declaration.
    CalendarSyncFixture m_fx;
    // A reference to the owning pointer, not to the object it holds, so it follows whatever setUp
    // stores there for the next test.
    std::unique_ptr<OAuthStandIn> &m_standIn = m_fx.standIn;
    MemorySecretStore *&m_keyring = m_fx.keyring;
    QString &m_path = m_fx.path;
    // Counts calls of the opener that openWindow installs; init sets it back, so a count belongs
    // to one test.
    int m_browserOpened = 0;
};

// Test mode and the application name both take part in the paths QStandardPaths gives, so they are
// set before settingsIniPath is asked. Otherwise a path built on them could point at the user's
// own settings.
void TestCalendarSync::initTestCase()
{
    QStandardPaths::setTestModeEnabled(true);
    QCoreApplication::setApplicationName(QStringLiteral("LarkspanCalendarSyncTest"));
    settingsFilePath() = MainWindow::settingsIniPath();
}

void TestCalendarSync::init()
{
    QVERIFY(m_fx.setUp());
    m_browserOpened = 0;
    writeApis();
}

// The windows are locals of the tests, so each has been destroyed before the fixture under it is
// torn down.
void TestCalendarSync::cleanup()
{
    m_fx.tearDown();
}

void TestCalendarSync::writeApis(bool withClientId)
{
    QSettings file(MainWindow::apisIniPath(), QSettings::IniFormat);
    file.setValue(QStringLiteral("Google/OAuthClientId"), withClientId ? QStringLiteral("client-1") : QString());
    file.setValue(QStringLiteral("Google/AuthorizationEndpoint"), m_standIn->url(QStringLiteral("/auth")));
    file.setValue(QStringLiteral("Google/TokenEndpoint"), m_standIn->url(QStringLiteral("/token")));
    file.setValue(QStringLiteral("Google/ApiBaseUrl"), m_standIn->url(QStringLiteral("/calendar/v3/")));
    file.setValue(QStringLiteral("Google/LoopbackPort"), 0);
    // A day ahead, so no refresh is due during a test. aScheduledRunNeverOpensTheBrowser
    // overwrites it with a past time to force one.
    file.setValue(QStringLiteral("Google/OAuthAccessTokenExpiresUtc"),
                  QDateTime::currentDateTimeUtc().addDays(1).toString(Qt::ISODate));
    // The token itself goes to the keyring; the settings file holds only its expiry. Tests
    // recognise it later as Bearer at-1 in the request headers.
    m_keyring->write(QStringLiteral("Google"), QStringLiteral("OAuthAccessToken"), QStringLiteral("at-1"));
}

// Queues the answers for one run, so a test that syncs twice calls it twice. The path has to match
// the way the run is started: kEvents for the timer, kMineEvents for the dialog.
void TestCalendarSync::queueGoodAnswers(const QByteArray &eventsPath)
{
    // One calendar is primary and owned, the other can only be read, so the dialog has to show
    // both of its marks.
    const QJsonArray calendars{QJsonObject{{"id", "me@x"}, {"summary", "Mine"}, {"primary", true}, {"accessRole", "owner"}},
                               QJsonObject{{"id", "hol@x"}, {"summary", "Holidays"}, {"accessRole", "reader"}}};
    m_standIn->queueAnswer(kCalendars, answer(200, json({{"items", calendars}})));
    // Tomorrow at 10:00 local time lies ahead at whatever hour the test is run.
    const QDateTime tomorrow(QDate::currentDate().addDays(1), QTime(10, 0), Qt::LocalTime);
    // Three entries, but a run reports two downloaded: the cancelled one is not counted or
    // imported. Dentist has a location and Lunch has none, which covers both forms of the item
    // text.
    const QJsonArray events{timedItem("ev-1", "Dentist", "Main St", tomorrow),
                            timedItem("ev-2", "Lunch", "", tomorrow.addSecs(7200)),
                            QJsonObject{{"id", "ev-3"}, {"status", "cancelled"}}};
    m_standIn->queueAnswer(eventsPath, answer(200, json({{"items", events}})));
}

// Opens the fixture's file and hands the window a callback that adjusts the calendar client. The
// callback keeps this, which is fine as long as the window does not outlive the test object.
std::unique_ptr<MainWindow> TestCalendarSync::openWindow()
{
    auto w = std::make_unique<MainWindow>();
    w->openFile(m_path);
    w->setCalendarClientSetup([this](OAuthCalendarClientBase &client) {
        client.setTimeouts(1500, 3000, 1000);
        // Three retries after the first attempt make the four tries named in the rate limit
        // message.
        client.setRetryLimits(3, 20);
        client.setBrowserOpener([this](const QUrl &) {
            // Only counts and reports that no browser was opened, so no real one appears on the
            // machine running the tests.
            ++m_browserOpened;
            return false;
        });
    });
    return w;
}

// An item counts as linked when its value in folder 910001, the event's id, is not empty. The
// result keeps outline order, so after an import first() is Dentist.
QList<LarkGid> TestCalendarSync::linkedItems(LarkDocument &doc)
{
    QList<LarkGid> linked;
    for (LarkGid gid : doc.model().itemsInOutlineOrder(false))
        if (!doc.model().folderValue(gid, 910001).toString().isEmpty())
            linked.append(gid);
    return linked;
}

// The command and the timer differ without a file: the command tells the user, the timer stays
// silent, and neither sends a request or writes to the log.
void TestCalendarSync::withoutADocumentNothingRuns()
{
    MainWindow w;
    QAction *action = w.commandAction(kCalSync);
    QVERIFY(action);
    QCOMPARE(action->text(), QStringLiteral("S&ync with Google Calendar..."));
    w.dispatchCommand(kCalSync);
    QCOMPARE(w.statusBarWidget()->currentMessage(), QStringLiteral("No file open"));
    QCOMPARE(w.statusBarWidget()->messageTimeoutMs(), 3000);
    // The message is cleared first; otherwise the text left by the command would hide whether the
    // timer shows one of its own.
    w.statusBarWidget()->showMessage(QString());
    w.onCalendarSyncTimer();
    QCOMPARE(w.statusBarWidget()->currentMessage(), QString());
    QVERIFY(m_standIn->requests().isEmpty());
    QVERIFY(logText().isEmpty());
}

// Follows one run through everything it touches, then undoes it, undoes that, and syncs the same
// events again.
void TestCalendarSync::aSyncImportsLogsAndIsUndoable()
{
    queueGoodAnswers(kMineEvents);
    auto w = openWindow();
    LarkDocument *doc = documentOf(*w);
    QVERIFY(doc);
    // Counts are compared with this one, so the items already in the fixture's file do not matter.
    const qsizetype before = doc->model().items.size();
    QString summary;
    QStringList offered;
    // The handlers are used in the order in which the modals appear, and the result is the number
    // of modals shown: the sync dialog, then the summary box.
    const int shown = answerModals([&] { w->commandAction(kCalSync)->trigger(); },
                                   {[&](QWidget *modal) {
                                        auto *list = modal->findChild<QComboBox *>(QStringLiteral("googleCalendar"));
                                        // The names are collected before Sync is pressed, since
                                        // the dialog closes with that click.
                                        for (int i = 0; i < list->count(); ++i)
                                            offered.append(list->itemText(i));
                                        pressSync(modal);
                                    },
                                    [&](QWidget *modal) {
                                        summary = boxText(modal);
                                        QCOMPARE(modal->windowTitle(), QStringLiteral("Calendar Sync"));
                                    }});
    QCOMPARE(shown, 2);
    // The first mark comes from the primary flag, the second from the access role reader.
    QCOMPARE(offered, (QStringList{QStringLiteral("Mine (primary)"), QStringLiteral("Holidays (read-only)")}));
    QCOMPARE(summary, QStringLiteral("Synced Google Calendar events with Larkspan Appointments.\n\nDownloaded: 2\n"
                                     "Imported: 2\nUpdated locally: 0\nDownload skipped: 0\nUploaded new: 0\n"
                                     "Updated on Google: 0\nUpload skipped: 0\n\nA sync log was written to the logs "
                                     "folder."));
    QCOMPARE(w->statusBarWidget()->currentMessage(), QStringLiteral("Calendar sync complete"));
    QCOMPARE(m_standIn->requestsTo(kMineEvents).first().headers.value("authorization"), QByteArray("Bearer at-1"));
    QCOMPARE(doc->model().items.size(), before + 2);
    QCOMPARE(linkedItems(*doc).size(), 2);
    // The title is the first line of the item, and the location follows on a line of its own
    // behind an at sign.
    QCOMPARE(doc->model().item(linkedItems(*doc).first())->text, QStringLiteral("Dentist\n@ Main St"));
    // The choices were kept: the primary calendar, named with its mark.
    const QSettings apis(MainWindow::apisIniPath(), QSettings::IniFormat);
    QCOMPARE(apis.value(QStringLiteral("CalendarSync/GoogleCalendarId")).toString(), QStringLiteral("me@x"));
    QCOMPARE(apis.value(QStringLiteral("CalendarSync/GoogleCalendarName")).toString(), QStringLiteral("Mine (primary)"));

    // Anchored at both ends, so the log has to hold this one entry and nothing else; only the time
    // is left open. Brackets and parentheses of the calendar's name are escaped because they mean
    // something in a pattern.
    const QRegularExpression entry(QStringLiteral("^\\d{4}-\\d\\d-\\d\\dT\\d\\d:\\d\\d:\\d\\d Calendar Sync\n"
                                                  "  Provider: Google Calendar\n  Calendar: Mine \\(primary\\) \\[me@x\\]\n"
                                                  "  Downloaded: 2\n  Imported: 2\n  Updated locally: 0\n"
                                                  "  Download skipped: 0\n  Uploaded new: 0\n  Updated on Google: 0\n"
                                                  "  Upload skipped: 0\n\n$"));
    QVERIFY2(entry.match(logText()).hasMatch(), qPrintable(logText()));
    const QString pane = LarkLogPane::instance()->textArea()->toPlainText();
    // In the pane each line of the entry carries the mark in front, while in the file only the
    // entry's head names the sync.
    QVERIFY(pane.contains(QStringLiteral("[Calendar Sync] Provider: Google Calendar")));
    QVERIFY(pane.contains(QStringLiteral("[Calendar Sync] Calendar: Mine (primary) [me@x]")));

    // Undo takes the whole import back; undoing again brings it back.
    w->dispatchCommand(kUndo);
    QCOMPARE(doc->model().items.size(), before);
    QVERIFY(linkedItems(*doc).isEmpty());
    w->dispatchCommand(kUndo);
    QCOMPARE(linkedItems(*doc).size(), 2);

    // The same events again: updated in place, nothing new.
    queueGoodAnswers(kMineEvents);
    answerModals([&] { w->commandAction(kCalSync)->trigger(); },
                 {pressSync, [&](QWidget *modal) { summary = boxText(modal); }});
    // The stored event ids lead back to the two items, so both count as updated and none as
    // imported.
    QVERIFY2(summary.contains(QStringLiteral("Imported: 0\nUpdated locally: 2")), qPrintable(summary));
    QCOMPARE(doc->model().items.size(), before + 2);
    // Two entries for two runs: the undo steps in between wrote none.
    QCOMPARE(logText().count(QStringLiteral(" Calendar Sync\n")), 2);
}

// Opening the dialog may read the list of calendars, but cancelling it has to leave the settings
// in memory, the file on disk, the timer and the log as they were.
void TestCalendarSync::cancellingKeepsTheSettingsAndLogsNothing()
{
    queueGoodAnswers(kMineEvents);
    auto w = openWindow();
    const CalendarSyncSettings settings = w->calendarSyncSettings();
    QFile file(MainWindow::apisIniPath());
    QVERIFY(file.open(QIODevice::ReadOnly));
    // Kept as raw bytes, so even a rewrite that changes only the order or the format of the file
    // would show.
    const QByteArray apis = file.readAll();
    // Closed here because the same object is opened again after the run; opening a QFile that is
    // still open fails.
    file.close();
    const int shown = answerModals([&] { w->commandAction(kCalSync)->trigger(); },
                                   {[](QWidget *modal) {
                                        // Something is changed before cancelling, so that saving
                                        // by mistake would make a difference that the comparisons
                                        // below can see.
                                        modal->findChild<QCheckBox *>(QStringLiteral("schedule"))->setChecked(true);
                                        qobject_cast<QDialog *>(modal)->reject();
                                    }});
    QCOMPARE(shown, 1);
    QCOMPARE(w->calendarSyncSettings(), settings);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), apis);
    QVERIFY(logText().isEmpty());
    // The events are asked for only once the dialog has been accepted.
    QVERIFY(m_standIn->requestsTo(kMineEvents).isEmpty());
    QVERIFY(!w->calendarSyncTimer()->isActive());
    QVERIFY(!w->calendarSyncRunning());
}

// The settings have to be in force before the events are fetched, so the timer is inspected at the
// moment the request arrives rather than after the run.
void TestCalendarSync::acceptingAppliesTheScheduleFirst()
{
    queueGoodAnswers(kMineEvents);
    auto w = openWindow();
    // Stays at -1 if no events request came and becomes 0 if the timer was idle at that moment, so
    // the two ways to fail can be told apart.
    int intervalAtList = -1;
    connect(m_standIn.get(), &OAuthStandIn::requestReceived, this, [&] {
        if (m_standIn->requests().last().path == kMineEvents)
            intervalAtList = w->calendarSyncTimer()->isActive() ? w->calendarSyncTimer()->interval() : 0;
    });
    answerModals([&] { w->commandAction(kCalSync)->trigger(); },
                 {[](QWidget *modal) {
                      // A real click also emits clicked, which setChecked does not, so the dialog
                      // is driven as a user would drive it.
                      QTest::mouseClick(modal->findChild<QCheckBox *>(QStringLiteral("schedule")), Qt::LeftButton);
                      modal->findChild<QSpinBox *>(QStringLiteral("minutes"))->setValue(15);
                      pressSync(modal);
                  }});
    // 15 minutes times 60 seconds times 1000 milliseconds.
    QCOMPARE(intervalAtList, 900000);
    QVERIFY(w->calendarSyncTimer()->isActive());
    QVERIFY(w->calendarSyncSettings().scheduleEnabled);

    // The first run used up its answers, so the second needs its own.
    queueGoodAnswers(kMineEvents);
    answerModals([&] { w->commandAction(kCalSync)->trigger(); },
                 {[](QWidget *modal) {
                      modal->findChild<QCheckBox *>(QStringLiteral("schedule"))->setChecked(false);
                      pressSync(modal);
                  }});
    QVERIFY(!w->calendarSyncTimer()->isActive());
    // The next start takes the schedule from the file.
    const QSettings apis(MainWindow::apisIniPath(), QSettings::IniFormat);
    // The minutes stay in the file although the schedule was switched off just above.
    QCOMPARE(apis.value(QStringLiteral("CalendarSync/ScheduleMinutes")).toInt(), 15);
}

void TestCalendarSync::aScheduledRunWithoutAClientIdSaysSo()
{
    writeApis(false);
    auto w = openWindow();
    w->onCalendarSyncTimer();
    QCOMPARE(w->statusBarWidget()->currentMessage(),
             QStringLiteral("Google Calendar Sync: Google OAuth Client ID is required for scheduled Calendar sync."));
    QCOMPARE(w->statusBarWidget()->messageTimeoutMs(), 5000);
    // Compared from the end, since the entry starts with the time of the run.
    QVERIFY2(logText().endsWith(QStringLiteral(" Calendar Sync\n  Google Calendar Sync\n  Google OAuth Client ID is "
                                               "required for scheduled Calendar sync.\n\n")),
             qPrintable(logText()));
    QVERIFY(m_standIn->requests().isEmpty());
}

// Each row gives the answer to the events request and the end of the message expected for it. An
// empty reason means that only the common beginning of the message is checked.
void TestCalendarSync::aFailedListImportsNothing_data()
{
    QTest::addColumn<OAuthStandIn::Answer>("failure");
    QTest::addColumn<QString>("reason");
    OAuthStandIn::Answer unauthorized = answer(401, json({{"error", QJsonObject{{"message", "Invalid Credentials"}}}}));
    OAuthStandIn::Answer limited = answer(429, json({{"error", QJsonObject{{"message", "Rate Limit Exceeded"}}}}));
    limited.headers.append({QByteArray("Retry-After"), QByteArray("30")});
    // The body is complete and valid and holds an event, so importing from an answer that was cut
    // off would show up as a new item.
    OAuthStandIn::Answer cut = answer(200, json({{"items", QJsonArray{timedItem("x", "Cut", "", QDateTime::currentDateTime().addDays(1))}}}));
    cut.fault = OAuthStandIn::Fault::CloseMidAnswer;
    OAuthStandIn::Answer silent;
    silent.fault = OAuthStandIn::Fault::NoAnswer;
    QTest::newRow("401") << unauthorized << "Google refused the sign-in (Invalid Credentials). Sign in again.";
    QTest::newRow("429 with Retry-After, every try") << limited
                                                     << "Google is busy and still refused after 4 tries: Rate Limit "
                                                        "Exceeded";
    // The tags of an HTML error page do not appear in the message, only its text.
    QTest::newRow("500") << answer(500, "<html>oops</html>") << "HTTP 500: oops";
    QTest::newRow("malformed JSON") << answer(200, "{\"items\": [") << "Google returned an invalid JSON response.";
    QTest::newRow("cut during the list") << cut << "";
    QTest::newRow("no answer") << silent << "Google request timed out.";
}

// Besides the failure itself this checks what follows from it: the run is over, and later runs in
// the same window import and update as if it had not happened.
void TestCalendarSync::aFailedListImportsNothing()
{
    QFETCH(OAuthStandIn::Answer, failure);
    QFETCH(QString, reason);
    auto w = openWindow();
    LarkDocument *doc = documentOf(*w);
    const qsizetype before = doc->model().items.size();
    // A busy answer comes to every try.
    for (int i = 0; i < (failure.status == 429 ? 4 : 1); ++i)
        m_standIn->queueAnswer(kEvents, failure);
    // The call returns once the run has ended, so the status bar can be read on the next line.
    w->onCalendarSyncTimer();
    const QString shown = w->statusBarWidget()->currentMessage();
    QVERIFY2(shown.startsWith(QStringLiteral("Google Calendar Sync: Could not read Google Calendar events:\n\n")),
             qPrintable(shown));
    if (!reason.isEmpty())
        QVERIFY2(shown.endsWith(reason), qPrintable(shown));
    QCOMPARE(doc->model().items.size(), before);
    // The counts are written only for a run that went through.
    QVERIFY(!logText().contains(QStringLiteral("Downloaded:")));
    // A flag left set would make the runs below start nothing.
    QVERIFY(!w->calendarSyncRunning());

    // The next good run imports each event once; the one after it updates them.
    queueGoodAnswers();
    w->onCalendarSyncTimer();
    QCOMPARE(w->statusBarWidget()->currentMessage(), QStringLiteral("Calendar sync complete"));
    QCOMPARE(doc->model().items.size(), before + 2);
    queueGoodAnswers();
    w->onCalendarSyncTimer();
    QCOMPARE(doc->model().items.size(), before + 2);
    QVERIFY(logText().endsWith(QStringLiteral("  Downloaded: 2\n  Imported: 0\n  Updated locally: 2\n"
                                              "  Download skipped: 0\n  Uploaded new: 0\n  Updated on Google: 0\n"
                                              "  Upload skipped: 0\n\n")));
}

// The silent answer holds the first run in its wait. From there both other ways of starting a run
// are tried, and neither may open a dialog or send a request.
void TestCalendarSync::aSecondRunOrTickDuringAWaitStartsNothing()
{
    auto w = openWindow();
    OAuthStandIn::Answer silent;
    silent.fault = OAuthStandIn::Fault::NoAnswer;
    m_standIn->queueAnswer(kEvents, silent);
    int modalsDuringWait = 0;
    // Starts as false, so it also proves that the handler ran at all; the count of modals would be
    // 0 either way.
    bool runningDuringWait = false;
    connect(m_standIn.get(), &OAuthStandIn::requestReceived, this, [&] {
        runningDuringWait = w->calendarSyncRunning();
        modalsDuringWait = answerModals([&] {
            w->commandAction(kCalSync)->trigger();
            w->onCalendarSyncTimer();
        }, {});
    }, Qt::SingleShotConnection);
    w->onCalendarSyncTimer();
    QVERIFY(runningDuringWait);
    QCOMPARE(modalsDuringWait, 0);
    // Just the request of the first run, which ends by its timeout.
    QCOMPARE(m_standIn->requests().size(), 1);
    QVERIFY(!w->calendarSyncRunning());
}

void TestCalendarSync::closingTheDocumentDuringAWaitImportsNothing()
{
    auto w = openWindow();
    OAuthStandIn::Answer held;
    held.fault = OAuthStandIn::Fault::NoAnswer;
    m_standIn->queueAnswer(kEvents, held);
    // The list waits; the user closes the file meanwhile.
    connect(m_standIn.get(), &OAuthStandIn::requestReceived, this, [&] {
        if (m_standIn->requests().last().path == kEvents)
            QTimer::singleShot(0, w.get(), [&] {
                // In an MDI area the file window sits inside a QMdiSubWindow, and that is the one
                // to close.
                if (LarkFileWindow *window = w->activeFileWindow())
                    qobject_cast<QMdiSubWindow *>(window->parentWidget())->close();
            });
    });
    w->onCalendarSyncTimer();
    QCOMPARE(w->statusBarWidget()->currentMessage(),
             QStringLiteral("Calendar Sync: The document was closed during the calendar sync. Nothing was imported."));
    QVERIFY(!w->activeFileWindow());
    // The file is read again from disk, which also rules out links that were saved before the
    // document went away.
    LarkDocument reopened;
    QVERIFY(reopened.open(m_path));
    QVERIFY(linkedItems(reopened).isEmpty());
}

void TestCalendarSync::aRefusedSignInAsksToSignInAgain()
{
    // The service refuses the token it handed out, and no refresh token is held: the
    // run asks, signs in again in the browser and reads the events with the new token.
    auto w = openWindow();
    FakeBrowser browser;
    // Takes the place of the callback from openWindow, whose opener would refuse: here the sign-in
    // has to get through the browser.
    w->setCalendarClientSetup([&browser](OAuthCalendarClientBase &client) {
        client.setTimeouts(1500, 3000, 1000);
        client.setBrowserOpener(browser.opener());
    });
    m_standIn->setTokenAnswer({{"access_token", "at-2"}, {"refresh_token", "rt-2"}, {"expires_in", 3600}});
    // The first events request is refused, the one after the new sign-in answered.
    m_standIn->queueAnswer(kMineEvents,
                           answer(401, json({{"error", QJsonObject{{"message", "Invalid Credentials"}}}})));
    // Has to come after the refusal, because answers for the same path are served in the order in
    // which they were queued.
    queueGoodAnswers(kMineEvents);
    QString question;
    QString summary;
    answerModals([&] { w->commandAction(kCalSync)->trigger(); },
                 {pressSync,
                  [&](QWidget *modal) {
                      // The text is taken before the click, which closes the box.
                      question = boxText(modal);
                      for (auto *button : modal->findChildren<QPushButton *>())
                          if (button->text() == QStringLiteral("&Yes"))
                              button->click();
                  },
                  [&](QWidget *modal) { summary = boxText(modal); }});
    QVERIFY2(question.contains(QStringLiteral("no longer accepts the stored sign-in")), qPrintable(question));
    QCOMPARE(browser.opened().size(), 1);
    const QList<OAuthStandIn::Request> lists = m_standIn->requestsTo(kMineEvents);
    // One list for each token: the refused one is not tried again with at-1.
    QCOMPARE(lists.size(), 2);
    QCOMPARE(lists.first().headers.value("authorization"), QByteArray("Bearer at-1"));
    QCOMPARE(lists.last().headers.value("authorization"), QByteArray("Bearer at-2"));
    // In PKCE the verifier sent for the token has to fit the challenge sent with the sign-in
    // request.
    QVERIFY(m_standIn->pkceVerified());
    QVERIFY2(summary.contains(QStringLiteral("Downloaded: 2\nImported: 2")), qPrintable(summary));
}

// With an expired access token the run must refresh, and the refresh is refused. Nobody may be at
// the screen during a scheduled run, so it ends with an error and no sign-in page.
void TestCalendarSync::aScheduledRunNeverOpensTheBrowser()
{
    {
        // The inner block ends the settings object, and so writes the expiry out, before the
        // window is opened.
        QSettings file(MainWindow::apisIniPath(), QSettings::IniFormat);
        file.setValue(QStringLiteral("Google/OAuthAccessTokenExpiresUtc"),
                      QDateTime::currentDateTimeUtc().addDays(-1).toString(Qt::ISODate));
    }
    m_keyring->write(QStringLiteral("Google"), QStringLiteral("OAuthRefreshToken"), QStringLiteral("revoked"));
    // invalid_grant is the OAuth error for a refresh token that is expired or revoked.
    m_standIn->queueAnswer("/token", answer(400, json({{"error", "invalid_grant"}})));
    auto w = openWindow();
    w->onCalendarSyncTimer();
    QCOMPARE(m_browserOpened, 0);
    QVERIFY(m_standIn->requestsTo("/auth").isEmpty());
    QCOMPARE(w->statusBarWidget()->currentMessage(),
             QStringLiteral("Google Calendar Sync: Could not connect to Google Calendar:\n\ninvalid_grant"));
    QVERIFY(m_standIn->requestsTo(kEvents).isEmpty());
}

void TestCalendarSync::clearingLinksAsksAndIsUndoable()
{
    auto w = openWindow();
    LarkDocument *doc = documentOf(*w);
    QString told;
    // Through the login dialog's button, as a user gets there.
    const auto clearThroughTheDialog = [&](bool yes) {
        // The answers are nested: the question and the result box open while the login dialog is
        // still up, so they are handled from within its handler. After No there is no result box,
        // and told keeps what it held.
        answerModals([&] { w->onApiGoogleKey(); },
                     {[&](QWidget *login) {
                          QVERIFY(qobject_cast<DialogGoogleOAuth *>(login));
                          answerModals([&] {
                              for (auto *button : login->findChildren<QPushButton *>())
                                  if (button->text() == QStringLiteral("Clear Calendar Sync &Links..."))
                                      button->click();
                          },
                                       {[&](QWidget *question) {
                                            QCOMPARE(question->windowTitle(), QStringLiteral("Clear Calendar Sync Links"));
                                            for (auto *b : question->findChildren<QPushButton *>())
                                                if (b->text().remove(QLatin1Char('&')) == (yes ? QStringLiteral("Yes") : QStringLiteral("No")))
                                                    b->click();
                                        },
                                        [&](QWidget *info) { told = boxText(info); }});
                      }});
    };
    // With nothing linked the command still reports and logs its count, which is 0.
    clearThroughTheDialog(true);
    QCOMPARE(told, QStringLiteral("Cleared calendar sync links from 0 item(s)."));
    QVERIFY(logText().endsWith(QStringLiteral("  Cleared sync links in active file.\n  Items updated: 0\n\n")));

    queueGoodAnswers();
    w->onCalendarSyncTimer();
    QCOMPARE(linkedItems(*doc).size(), 2);
    // Emptied so that the check after No cannot see the text of the earlier call.
    told.clear();
    clearThroughTheDialog(false);
    QCOMPARE(told, QString());
    QCOMPARE(linkedItems(*doc).size(), 2);
    clearThroughTheDialog(true);
    QCOMPARE(told, QStringLiteral("Cleared calendar sync links from 2 item(s)."));
    QVERIFY(linkedItems(*doc).isEmpty());
    w->dispatchCommand(kUndo);
    QCOMPARE(linkedItems(*doc).size(), 2);
}

// The calendar already shows the day before the import starts, so the new appointments have to
// appear without a change of date or view.
void TestCalendarSync::theAppointmentsShowOnTheirDayAtOnce()
{
    auto w = openWindow();
    w->show();
    QVERIFY(QTest::qWaitForWindowExposed(w.get()));
    LarkFileWindow *window = w->activeFileWindow();
    window->selectNotepadByName(QStringLiteral("Calendar"));
    LarkCalendarView *calendar = window->currentViewPanel()->calendarView();
    QVERIFY(calendar);
    // The day on which queueGoodAnswers puts both events.
    calendar->setCurrentDate(QDate::currentDate().addDays(1));
    QApplication::processEvents();
    queueGoodAnswers();
    w->onCalendarSyncTimer();
    QApplication::processEvents();
    const QList<LarkGid> linked = linkedItems(*documentOf(*w));
    QCOMPARE(linked.size(), 2);
    // The view may catch up with the document a little later, so each row is waited for rather
    // than checked once.
    for (LarkGid gid : linked)
        QTRY_VERIFY(calendar->appointmentView()->rowOf(gid) >= 0);
}

// Supplies the program's main. The moc include below is needed because the class with Q_OBJECT is
// defined in a source file and not in a header.
QTEST_MAIN(TestCalendarSync)
#include "tst_calendarsync.moc"
