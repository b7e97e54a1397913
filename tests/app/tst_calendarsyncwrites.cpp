// Upload and two-way sync from the running program against a stand-in for Google that
// keeps its events, and the Office 365 and iCloud branches of the run: whatever the
// network does, nothing is lost and every appointment ends with exactly one event.

#include "app/mainwindow.h"
#include "calendarsyncfixture.h"
#include "nextmodal.h"
#include "cloudsync/oauthcalendarclientbase.h"
#include "platform/secretstore.h"
#include "platform/settingspaths.h"
#include "storage/larkdocument.h"
#include "storage/larkdocumentaccess.h"
#include "support/googlecalendarstandin.h"
#include "views/filewindow/larkfilewindow.h"
#include "views/window/larkstatusbar.h"

#include <QElapsedTimer>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QProgressDialog>
#include <QPushButton>
#include <QSettings>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBrowser>

namespace {

// The folder that links an appointment to its event. An upload also fills 910002 with the provider
// and 910003 with the calendar.
constexpr LarkGid kEventId = 910001;
const QString kComplete = QStringLiteral("Calendar sync complete");

// A log that cannot be opened reads as empty, so tests can check for no entry without asking
// whether the file exists.
QString logTextSyncWrites()
{
    QFile file(MainWindow::calendarSyncLogPath());
    return file.open(QIODevice::ReadOnly | QIODevice::Text) ? QString::fromUtf8(file.readAll()) : QString();
}

// The last entry of the sync log.
QString lastEntry()
{
    // The result starts at the entry's head without its time, so the checks do not depend on the
    // clock. A log without an entry gives an empty string.
    const QString text = logTextSyncWrites();
    const qsizetype at = text.lastIndexOf(QLatin1String(" Calendar Sync\n"));
    return at < 0 ? QString() : text.mid(at);
}

} // namespace

using Fault = GoogleCalendarStandIn::Fault;

class TestCalendarSyncWrites : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();
    void anUploadInsertsOnceWithItsLinksWrittenFirst();
    void whateverTheAnswerEachAppointmentEndsWithOneEvent_data();
    void whateverTheAnswerEachAppointmentEndsWithOneEvent();
    void aRateLimitIsWaitedOutOrStopsTheRun_data();
    void aRateLimitIsWaitedOutOrStopsTheRun();
    void aMissingScopeGetsTheReconnectHint();
    void aTwoWayRunWhoseUploadFailsImportsNothing();
    void onlyGoogleTakesUploads();
    void twoWayWritesOnlyTheSideThatChanged_data();
    void twoWayWritesOnlyTheSideThatChanged();
    void twoWayRunsSettle();
    void aPairChangedOnBothSidesIsNamedInTheSummary();
    void cancelInTheProgressWindowImportsNothing();
    void aTimeMovedInTheCalendarIsOnePatch();
    void undoingTheLinksMakesNoSecondEvent();
    void office365DownloadsAndLogsNoCalendar();
    void iCloudTestsTheLogin();

private:
    // As the tests use them, provider is 0 for Google, 1 for Office 365 and 2 for iCloud, and
    // direction is 0 for download, 1 for upload and 2 for both ways.
    void writeApis(int provider, int direction);
    std::unique_ptr<MainWindow> openWindow();
    // Does not check for an active file window, so it may be called only while a file is open.
    LarkDocument *doc() { return m_window->activeFileWindow()->document(); }
    LarkGid addAppointment(const QString &text, int daysAhead, int hour);
    // Takes the timer's way into a run, so there is no dialog and no summary box; the outcome is
    // read from the status bar and the log.
    void sync() { m_window->onCalendarSyncTimer(); }
    QString eventIdOf(LarkGid gid) { return doc()->model().folderValue(gid, kEventId).toString(); }
    // A test notes the length of the write log before a run and passes it here, which leaves just
    // the writes of that run.
    QStringList writesSince(qsizetype from) { return m_google->writeLog().mid(from); }

    CalendarSyncFixture m_fx;
    std::unique_ptr<OAuthStandIn> &m_standIn = m_fx.standIn;
    MemorySecretStore *&m_keyring = m_fx.keyring;
    QString &m_path = m_fx.path;
    std::unique_ptr<GoogleCalendarStandIn> m_google;
    std::unique_ptr<MainWindow> m_window;
};

// The application name differs from that of the other sync tests, so paths made from it are kept
// apart.
void TestCalendarSyncWrites::initTestCase()
{
    QStandardPaths::setTestModeEnabled(true);
    QCoreApplication::setApplicationName(QStringLiteral("LarkspanCalendarSyncWritesTest"));
    settingsFilePath() = MainWindow::settingsIniPath();
}

// Google with upload only is the starting point. Tests that need another provider or direction
// call writeApis again before they open their window.
void TestCalendarSyncWrites::init()
{
    QVERIFY(m_fx.setUp());
    m_google = std::make_unique<GoogleCalendarStandIn>(*m_standIn);
    writeApis(0, 1);
}

// Taken down in the reverse order of creation: first the window that talks to the calendar, then
// the calendar built on the server, then the server and the file.
void TestCalendarSyncWrites::cleanup()
{
    m_window.reset();
    m_google.reset();
    m_fx.tearDown();
}

void TestCalendarSyncWrites::writeApis(int provider, int direction)
{
    QSettings file(MainWindow::apisIniPath(), QSettings::IniFormat);
    const QString expiry = QDateTime::currentDateTimeUtc().addDays(1).toString(Qt::ISODate);
    // The two OAuth providers use the same key names, and the group name in the settings is also
    // the name under which the keyring holds the token.
    for (const char *name : {"Google", "Office365"}) {
        const QString group = QLatin1String(name);
        file.setValue(group + QStringLiteral("/OAuthClientId"), QStringLiteral("client-1"));
        file.setValue(group + QStringLiteral("/TokenEndpoint"), m_standIn->url(QStringLiteral("/token")));
        file.setValue(group + QStringLiteral("/AuthorizationEndpoint"), m_standIn->url(QStringLiteral("/auth")));
        file.setValue(group + QStringLiteral("/OAuthAccessTokenExpiresUtc"), expiry);
        m_keyring->write(group, QStringLiteral("OAuthAccessToken"), QStringLiteral("at-1"));
    }
    file.setValue(QStringLiteral("Google/ApiBaseUrl"), m_standIn->url(QStringLiteral("/calendar/v3/")));
    file.setValue(QStringLiteral("Office365/GraphBaseUrl"), m_standIn->url(QStringLiteral("/v1.0/")));
    file.setValue(QStringLiteral("ICloud/UserName"), QStringLiteral("me@example.com"));
    file.setValue(QStringLiteral("ICloud/ServerUrl"), m_standIn->url(QStringLiteral("/dav/")));
    // The password goes to the keyring and the user name to the settings file. iCloudTestsTheLogin
    // later checks that this password does not get into the log.
    m_keyring->write(QStringLiteral("ICloud"), QStringLiteral("AppPassword"), QStringLiteral("app-pw"));
    file.setValue(QStringLiteral("CalendarSync/Provider"), provider);
    file.setValue(QStringLiteral("CalendarSync/Direction"), direction);
    file.setValue(QStringLiteral("CalendarSync/Range"), 2);
}

std::unique_ptr<MainWindow> TestCalendarSyncWrites::openWindow()
{
    auto w = std::make_unique<MainWindow>();
    w->openFile(m_path);
    w->setCalendarClientSetup([](OAuthCalendarClientBase &client) {
        client.setTimeouts(1500, 1500, 1000);
        // Three retries and the first attempt make four tries, a number that the rate limit rows
        // are built on.
        client.setRetryLimits(3, 20);
        client.setBrowserOpener([](const QUrl &) { return false; });
    });
    // Set apart from the callback above, which reaches only the OAuth clients.
    w->setICloudRequestTimeout(1500);
    return w;
}

// The first line of the text becomes the event's title and a line starting with an at sign its
// location. A document that cannot create the item gives 0, and 0 is passed back without setting a
// text.
LarkGid TestCalendarSyncWrites::addAppointment(const QString &text, int daysAhead, int hour)
{
    LarkDocument *d = doc();
    const LarkGid gid = d->createAppointmentItem(QDate::currentDate().addDays(daysAhead), QTime(hour, 0), 60);
    if (gid != 0)
        d->setItemText(gid, text);
    return gid;
}

void TestCalendarSyncWrites::anUploadInsertsOnceWithItsLinksWrittenFirst()
{
    // The window before lets the file go first: one program holds a file once.
    m_window.reset();
    // The assignment alone would not do: openWindow builds the new window, and opens the file in
    // it, before the old one is destroyed.
    m_window = openWindow();
    const LarkGid dentist = addAppointment(QStringLiteral("Dentist\n@ Main St"), 1, 10);
    QVERIFY(dentist != 0);
    QString linkAtRequest;
    // Looks at the document at the moment the insert arrives. If the link were written only after
    // the answer, a lost answer would leave an event that no appointment knows of.
    connect(m_standIn.get(), &OAuthStandIn::requestReceived, this, [&] {
        if (m_standIn->requests().last().method == "POST")
            linkAtRequest = eventIdOf(dentist);
    });
    // Created after the appointment was added, so that it counts the signals of the run.
    QSignalSpy changed(doc(), &LarkDocument::dataChanged);
    sync();
    QCOMPARE(m_window->statusBarWidget()->currentMessage(), kComplete);
    QVERIFY(changed.count() > 0);
    QCOMPARE(m_google->eventCount(), 1);
    const QString id = eventIdOf(dentist);
    // The program makes this id itself and sends it with the insert, so it can be stored before
    // the service has answered.
    QCOMPARE(id.size(), 32);
    QCOMPARE(linkAtRequest, id); // recorded before the request went out
    QCOMPARE(m_google->writeLog(), QStringList{QStringLiteral("POST ") + id});
    const QJsonObject sent = QJsonDocument::fromJson(m_standIn->requests().last().body).object();
    QCOMPARE(sent.value("summary").toString(), QStringLiteral("Dentist"));
    QCOMPARE(sent.value("location").toString(), QStringLiteral("Main St"));
    // Parsed to a QDateTime, because the comparison is then between moments in time and holds
    // whether the start was sent in UTC or with an offset.
    const QDateTime start = QDateTime::fromString(sent.value("start").toObject().value("dateTime").toString(), Qt::ISODate);
    QCOMPARE(start, QDateTime(QDate::currentDate().addDays(1), QTime(10, 0)));
    QCOMPARE(doc()->model().folderValue(dentist, 910002).toString(), QStringLiteral("google"));
    QCOMPARE(doc()->model().folderValue(dentist, 910003).toString(), QStringLiteral("primary"));
    QVERIFY2(lastEntry().contains(QStringLiteral("  Downloaded: 0\n  Imported: 0\n  Updated locally: 0\n"
                                                 "  Download skipped: 0\n  Uploaded new: 1\n")),
             qPrintable(lastEntry()));
    // The file holds the links too.
    {
        // The block ends this second document before the next run.
        LarkDocument reopened;
        QVERIFY(reopened.open(m_path));
        QCOMPARE(reopened.model().folderValue(dentist, kEventId).toString(), id);
    }
    // Unchanged since the pair agreed: nothing is sent.
    sync();
    QCOMPARE(m_google->writeLog(), QStringList{QStringLiteral("POST ") + id});
    // The appointment is counted as unchanged, so the run did look at it and decided to send
    // nothing.
    QVERIFY2(lastEntry().contains(QStringLiteral("  Uploaded new: 0\n  Updated on Google: 0\n  Unchanged: 1\n")),
             qPrintable(lastEntry()));
    // An edit of a linked appointment has to end in an update under the same id and not in a
    // second insert.
    QVERIFY(doc()->setItemText(dentist, QStringLiteral("Dentist (moved)\n@ Main St")));
    sync();
    QCOMPARE(m_google->writeLog().last(), QStringLiteral("PATCH ") + id);
    QCOMPARE(m_google->eventCount(), 1);
    QVERIFY(lastEntry().contains(QStringLiteral("  Uploaded new: 0\n  Updated on Google: 1\n")));
}

// Each row is a fault for one write and the writes that the next run needs to put things right. In
// the expected writes the id is filled in later, since it is known only after the first run.
void TestCalendarSyncWrites::whateverTheAnswerEachAppointmentEndsWithOneEvent_data()
{
    QTest::addColumn<Fault>("fault");
    QTest::addColumn<bool>("afterAnUpload"); // the fault hits an update rather than the insert
    QTest::addColumn<QStringList>("retried");  // the writes of the next run, %1 the id
    // The event exists on the server though the run was told of a failure. As the link was written
    // beforehand, the next run updates it.
    QTest::newRow("stored, then the connection cut") << Fault::StoreThenCut << false << QStringList{"PATCH %1"};
    QTest::newRow("stored, answered with broken JSON") << Fault::MalformedJson << false << QStringList{"PATCH %1"};
    // Nothing was stored, but the appointment is already linked. The next run therefore tries an
    // update first and, as there is no such event, inserts it under the same id.
    QTest::newRow("an insert refused with 500") << Fault::Refuse500 << false << QStringList{"PATCH %1", "POST %1"};
    QTest::newRow("an update refused with 500") << Fault::Refuse500 << true << QStringList{"PATCH %1"};
    // The update after the 409 agreed the pair: the next run has nothing to send.
    QTest::newRow("an insert answered 409") << Fault::Conflict409 << false << QStringList();
}

// Runs once with the fault and once without it. Whatever the first run was told, there must be one
// event with the latest title after the second.
void TestCalendarSyncWrites::whateverTheAnswerEachAppointmentEndsWithOneEvent()
{
    QFETCH(Fault, fault);
    QFETCH(bool, afterAnUpload);
    QFETCH(QStringList, retried);
        m_window.reset();
    m_window = openWindow();
    const LarkGid gid = addAppointment(QStringLiteral("Review"), 2, 14);
    // The title that the event must carry in the end.
    const QString title = afterAnUpload ? QStringLiteral("Review (2)") : QStringLiteral("Review");
    if (afterAnUpload) {
        sync();
        QCOMPARE(m_google->eventCount(), 1);
        // Only a changed appointment is sent again.
        QVERIFY(doc()->setItemText(gid, title));
    }
    // The count starts from this call: 1 means the next write, also when an insert has already
    // gone through above.
    m_google->faultOnWrite(1, fault);
    const qsizetype before = m_google->writeLog().size();
    sync();
    const QString id = eventIdOf(gid);
    QCOMPARE(id.size(), 32); // linked whatever came back
    // A conflict on an insert is no error for the run, because the id is its own: it goes on with
    // an update and completes.
    if (fault == Fault::Conflict409) {
        // The stand-in refused the insert as if the event existed: the run updates it.
        QCOMPARE(writesSince(before), (QStringList{"POST " + id, "PATCH " + id}));
        QCOMPARE(m_window->statusBarWidget()->currentMessage(), QStringLiteral("Calendar sync complete"));
    } else {
        // The beginning of the message is the same for the other faults; what follows depends on
        // the fault and is left open.
        QVERIFY2(m_window->statusBarWidget()->currentMessage().startsWith(
                     QStringLiteral("Google Calendar Sync: Could not write Google Calendar events:\n\n")),
                 qPrintable(m_window->statusBarWidget()->currentMessage()));
    }
    const qsizetype next = m_google->writeLog().size();
    sync();
    QCOMPARE(m_window->statusBarWidget()->currentMessage(), kComplete);
    QStringList expected;
    for (const QString &write : retried)
        expected.append(write.arg(id));
    // The second run sends neither more nor less than the row says; for the conflict row that is
    // nothing.
    QCOMPARE(writesSince(next), expected);
    QCOMPARE(m_google->eventCount(), 1);
    QCOMPARE(m_google->events("primary").value(id).value("summary").toString(), title);
}

// Retries count as writes too. With one refusal write 3 fails, write 4 repeats it, and all five
// events get through. With four refusals writes 3 to 6 are all tries of the third insert, so the
// run gives up with two events stored.
void TestCalendarSyncWrites::aRateLimitIsWaitedOutOrStopsTheRun_data()
{
    QTest::addColumn<int>("refusals"); // of the third insert, one after the other
    QTest::addColumn<int>("uploaded"); // by the first run
    QTest::newRow("once: the retry goes through") << 1 << 5;
    QTest::newRow("beyond the tries: the run stops") << 4 << 2;
}

// After a run that stopped half way, the next one has to add just the events that are missing, and
// a third run must add none.
void TestCalendarSyncWrites::aRateLimitIsWaitedOutOrStopsTheRun()
{
    QFETCH(int, refusals);
    QFETCH(int, uploaded);
    m_window.reset();
    m_window = openWindow();
    for (int i = 0; i < 5; ++i)
        QVERIFY(addAppointment(QStringLiteral("Talk %1").arg(i), 1 + i, 9) != 0);
    // Puts the refusals on consecutive writes, starting with the third.
    for (int i = 0; i < refusals; ++i)
        m_google->faultOnWrite(3 + i, Fault::Refuse429);
    sync();
    const QString shown = m_window->statusBarWidget()->currentMessage();
    if (uploaded == 5)
        QCOMPARE(shown, kComplete);
    else
        QVERIFY2(shown.endsWith(QStringLiteral("Google is busy and still refused after 4 tries: Rate Limit Exceeded")),
                 qPrintable(shown));
    QCOMPARE(m_google->eventCount(), uploaded);
    sync();
    QCOMPARE(m_window->statusBarWidget()->currentMessage(), kComplete);
    // Five again, and not seven: the two events uploaded before the stop are not inserted a second
    // time.
    QCOMPARE(m_google->eventCount(), 5);
    sync();
    QCOMPARE(m_google->eventCount(), 5);
}

// Two failures of a write are compared: the one about scopes gets the advice to reconnect, and an
// ordinary one shows the service's own message alone.
void TestCalendarSyncWrites::aMissingScopeGetsTheReconnectHint()
{
        m_window.reset();
    m_window = openWindow();
    addAppointment(QStringLiteral("Dentist"), 1, 10);
    m_google->faultOnWrite(1, Fault::ScopeRefused);
    sync();
    QCOMPARE(m_window->statusBarWidget()->currentMessage(),
             QStringLiteral("Google Calendar Sync: Could not write Google Calendar events:\n\nRequest had insufficient "
                            "authentication scopes.\n\nIf this account was connected before upload support was added, "
                            "open OAuth Logins and reconnect Google Calendar so Larkspan can request write permission."));
    // The refused insert left its link behind, so the second run sends an update to the path with
    // this id, and the failure is queued for that path. The new appointment is the last item in
    // outline order.
    m_standIn->queueAnswer("/calendar/v3/calendars/primary/events/" + eventIdOf(doc()->model().itemsInOutlineOrder(false).last()).toUtf8(),
                           OAuthStandIn::Answer::make(500, R"({"error":{"message":"timeout"}})"));
    sync();
    QCOMPARE(m_window->statusBarWidget()->currentMessage(),
             QStringLiteral("Google Calendar Sync: Could not write Google Calendar events:\n\ntimeout"));
}

// There is something to do in both directions, and the upload fails. The import must then not go
// ahead on its own, or the document would hold half of a two-way run.
void TestCalendarSyncWrites::aTwoWayRunWhoseUploadFailsImportsNothing()
{
    writeApis(0, 2);
    m_google->events("primary").insert("remote-1", QJsonObject{
        {"id", "remote-1"}, {"summary", "From Google"},
        {"start", QJsonObject{{"dateTime", QDateTime::currentDateTimeUtc().addDays(3).toString(Qt::ISODate)}}}});
        m_window.reset();
    m_window = openWindow();
    addAppointment(QStringLiteral("Local"), 1, 10);
    // Counted after Local was added, so a single item brought in from the calendar would change
    // it.
    const qsizetype items = doc()->model().items.size();
    m_google->faultOnWrite(1, Fault::Refuse500);
    sync();
    QVERIFY(m_window->statusBarWidget()->currentMessage() != kComplete);
    QCOMPARE(doc()->model().items.size(), items);
    QVERIFY(!logTextSyncWrites().contains(QStringLiteral("Downloaded:")));
}

// The two other providers are refused before a request is sent, so their sign-ins are not even
// tried.
void TestCalendarSyncWrites::onlyGoogleTakesUploads()
{
    for (int provider : {1, 2}) {
        // Written before the window is opened, as in the other tests, so that the run starts with
        // this provider.
        writeApis(provider, 2);
                m_window.reset();
        m_window = openWindow();
        sync();
        QCOMPARE(m_window->statusBarWidget()->currentMessage(),
                 QStringLiteral("Calendar Sync: Upload and two-way sync are currently available for Google Calendar only."));
        QVERIFY(m_standIn->requests().isEmpty());
    }
}

// The four combinations of an edit here and an edit in the calendar.
void TestCalendarSyncWrites::twoWayWritesOnlyTheSideThatChanged_data()
{
    QTest::addColumn<bool>("localEdit");
    QTest::addColumn<bool>("remoteEdit");
    QTest::newRow("local edit only") << true << false;
    QTest::newRow("remote edit only") << false << true;
    QTest::newRow("both changed") << true << true;
    QTest::newRow("neither changed") << false << false;
}

// A first run creates the event and brings both sides to agreement. The edits come after that, so
// the second run has to work out which side has moved since.
void TestCalendarSyncWrites::twoWayWritesOnlyTheSideThatChanged()
{
    QFETCH(bool, localEdit);
    QFETCH(bool, remoteEdit);
    writeApis(0, 2);
        m_window.reset();
    m_window = openWindow();
    // The third line is a note that the edits below leave alone; it shows whether the rest of the
    // text survives an update of title and location.
    const LarkGid gid = addAppointment(QStringLiteral("Dentist\n@ Main St\nbring the card"), 1, 10);
    sync();
    const QString id = eventIdOf(gid);
    QCOMPARE(m_google->eventCount(), 1);

    if (localEdit)
        QVERIFY(doc()->setItemText(gid, QStringLiteral("Dentist (moved)\n@ Main St\nbring the card")));
    if (remoteEdit) {
        QJsonObject &event = m_google->events("primary")[id];
        event.insert("summary", "Dentist at noon");
        event.insert("location", "Clinic");
    }
    const qsizetype writes = m_google->writeLog().size();
    // Needed for the row without changes, where the number of requests matters as well as the
    // writes.
    const qsizetype requests = m_standIn->requests().size();
    sync();
    QCOMPARE(m_window->statusBarWidget()->currentMessage(), kComplete);
    const QString text = doc()->model().item(gid)->text;
    const QString remoteTitle = m_google->events("primary").value(id).value("summary").toString();
    const QString entry = lastEntry();
    if (localEdit && !remoteEdit) {
        // Only the calendar is written, and the text in the document stays as the user typed it.
        QCOMPARE(writesSince(writes), QStringList{"PATCH " + id});
        QCOMPARE(text, QStringLiteral("Dentist (moved)\n@ Main St\nbring the card"));
        QCOMPARE(remoteTitle, QStringLiteral("Dentist (moved)"));
    } else if (remoteEdit && !localEdit) {
        QVERIFY(writesSince(writes).isEmpty());
        // Title and location come from the calendar, while the note in the third line is kept.
        QCOMPARE(text, QStringLiteral("Dentist at noon\n@ Clinic\nbring the card"));
        QVERIFY(entry.contains(QStringLiteral("  Updated locally: 1\n")));
    } else if (localEdit && remoteEdit) {
        // With edits on both sides neither is overwritten. The pair is counted as skipped for the
        // download and for the upload.
        QVERIFY(writesSince(writes).isEmpty());
        QCOMPARE(text, QStringLiteral("Dentist (moved)\n@ Main St\nbring the card"));
        QCOMPARE(remoteTitle, QStringLiteral("Dentist at noon"));
        QVERIFY2(entry.contains(QStringLiteral("  Download skipped: 1\n")), qPrintable(entry));
        QVERIFY(entry.contains(QStringLiteral("  Upload skipped: 1\n")));
        QVERIFY(entry.contains(QStringLiteral("  Changed on both sides, left as they were: 1\n")));
        // The log on disk holds counts, not what the user keeps in the calendar, and
        // only its owner may read it.
        QVERIFY2(!entry.contains(QLatin1String("Dentist")), qPrintable(entry));
        // Every permission bit except the owner's; none of them may be set on the log.
        const QFile::Permissions others = QFile::ReadGroup | QFile::WriteGroup | QFile::ExeGroup | QFile::ReadOther
            | QFile::WriteOther | QFile::ExeOther;
        QCOMPARE(QFile::permissions(MainWindow::calendarSyncLogPath()) & others, QFile::Permissions());
    } else {
        QVERIFY(writesSince(writes).isEmpty());
        QCOMPARE(m_standIn->requests().size(), requests + 1); // only the list
        QVERIFY(entry.contains(QStringLiteral("  Imported: 0\n  Updated locally: 0\n")));
    }
}

// The summary box may name the appointment because only the user sees it, while the log on disk
// keeps to counts.
void TestCalendarSyncWrites::aPairChangedOnBothSidesIsNamedInTheSummary()
{
    writeApis(0, 2);
    m_window.reset();
    m_window = openWindow();
    const LarkGid gid = addAppointment(QStringLiteral("Dentist\n@ Main St"), 1, 10);
    sync();
    const QString id = eventIdOf(gid);
    // The angle brackets would vanish if the box took the title for markup, so their presence in
    // the plain text shows that they were escaped.
    QVERIFY(doc()->setItemText(gid, QStringLiteral("Dentist <moved>\n@ Main St")));
    m_google->events("primary")[id].insert("summary", "Dentist at noon");
    const qsizetype writes = m_google->writeLog().size();
    QString summary;
    // Started by the command and not by sync, as the summary box belongs to runs from the dialog.
    answerModals([&] { m_window->dispatchCommand(9052); },
                 {[](QWidget *modal) {
                      for (auto *button : modal->findChildren<QPushButton *>())
                          if (button->text() == QStringLiteral("&Sync"))
                              button->click();
                  },
                  [&](QWidget *modal) {
                      if (auto *browser = modal->findChild<QTextBrowser *>())
                          summary = browser->toPlainText();
                  }});
    // Neither side may win: nothing is sent, and the checks further down find both titles as they
    // were.
    QVERIFY(writesSince(writes).isEmpty());
    // Named where the user sees it, the title as typed (markup and all).
    const QString when = QDate::currentDate().addDays(1).toString(Qt::ISODate) + QStringLiteral(" 10:00");
    QVERIFY2(summary.contains(QStringLiteral("Changed on both sides, left as they were (1):\n- %1  Dentist <moved> (Main St)")
                                  .arg(when)),
             qPrintable(summary));
    QCOMPARE(doc()->model().item(gid)->text, QStringLiteral("Dentist <moved>\n@ Main St"));
    QCOMPARE(m_google->events("primary").value(id).value("summary").toString(), QStringLiteral("Dentist at noon"));
    QVERIFY(!lastEntry().contains(QLatin1String("Dentist")));
}

// Cancelling must end the wait for the page being loaded, leave the document alone and clear the
// way for the next run.
void TestCalendarSyncWrites::cancelInTheProgressWindowImportsNothing()
{
    // Download only, so the list of events is the part that takes the time.
    writeApis(0, 0);
    m_window.reset();
    m_window = openWindow();
    // All-day events on 30 days in a row from tomorrow. The end date is the day after the start,
    // since Google's calendar takes the end of an all-day event as exclusive.
    for (int i = 0; i < 30; ++i)
        m_google->events("primary").insert(
            QStringLiteral("e%1").arg(i),
            QJsonObject{{"id", QStringLiteral("e%1").arg(i)}, {"summary", "Talk"},
                        {"start", QJsonObject{{"date", QDate::currentDate().addDays(1 + i).toString(Qt::ISODate)}}},
                        {"end", QJsonObject{{"date", QDate::currentDate().addDays(2 + i).toString(Qt::ISODate)}}}});
    // 30 events in pages of 10 make three pages.
    m_google->setPageSize(10);
    m_google->setListDelayMs(1500); // a slow server: every page takes its time
    const qsizetype items = doc()->model().items.size();
    QElapsedTimer timer;
    timer.start();
    bool progressShown = false;
    answerModals([&] { m_window->dispatchCommand(9052); },
                 {[](QWidget *modal) {
                      for (auto *button : modal->findChildren<QPushButton *>())
                          if (button->text() == QStringLiteral("&Sync"))
                              button->click();
                  },
                  [&](QWidget *modal) {
                      // Null if the second modal is another kind of window; progressShown then
                      // stays false and the test fails below.
                      auto *progress = qobject_cast<QProgressDialog *>(modal);
                      progressShown = progress != nullptr;
                      if (progress)
                          for (auto *button : progress->findChildren<QPushButton *>())
                              button->click();
                  }});
    QVERIFY(progressShown);
    // Three pages at 1500 each would need 4500, so staying under 2500 shows that the run stopped
    // early and did not fetch the rest first.
    QVERIFY2(timer.elapsed() < 1500 + 1000, qPrintable(QString::number(timer.elapsed())));
    QCOMPARE(m_window->statusBarWidget()->currentMessage(), QStringLiteral("Calendar sync cancelled. Nothing was imported."));
    QCOMPARE(doc()->model().items.size(), items);
    QVERIFY(!m_window->calendarSyncRunning());
    // The next run, left alone, brings every page.
    m_google->setListDelayMs(0);
    // This run goes by the timer, so no progress window has to be answered.
    sync();
    QCOMPARE(m_window->statusBarWidget()->currentMessage(), kComplete);
    QCOMPARE(doc()->model().items.size(), items + 30);
}

// One edit on each side has to be settled in a single run. The danger is an echo, where what a run
// has just written is taken for a new change by the next one.
void TestCalendarSyncWrites::twoWayRunsSettle()
{
    writeApis(0, 2);
        m_window.reset();
    m_window = openWindow();
    const LarkGid a = addAppointment(QStringLiteral("Alpha\nnotes of A"), 1, 9);
    const LarkGid b = addAppointment(QStringLiteral("Beta\nnotes of B"), 2, 11);
    sync();
    QCOMPARE(m_google->eventCount(), 2);
    // Alpha changes in the document and Beta in the calendar, so the first run has something to
    // carry in each direction.
    QVERIFY(doc()->setItemText(a, QStringLiteral("Alpha 2\nnotes of A")));
    m_google->events("primary")[eventIdOf(b)].insert("summary", "Beta 2");

    QStringList writesPerRun;
    QStringList texts;
    for (int run = 0; run < 5; ++run) {
        const qsizetype before = m_google->writeLog().size();
        sync();
        QCOMPARE(m_window->statusBarWidget()->currentMessage(), kComplete);
        // Joined to one string for each run; an empty string then means that the run wrote
        // nothing.
        writesPerRun.append(writesSince(before).join(','));
        texts.append(doc()->model().item(a)->text + '|' + doc()->model().item(b)->text);
    }
    QCOMPARE(writesPerRun.first(), QStringLiteral("PATCH ") + eventIdOf(a));
    // From the second run on there must be no writes, and both texts must stay as the first run
    // left them. Beta, changed locally by that run, must not be sent back.
    for (int run = 1; run < 5; ++run) {
        QCOMPARE(writesPerRun.at(run), QString());
        QCOMPARE(texts.at(run), texts.first());
    }
    QCOMPARE(texts.first(), QStringLiteral("Alpha 2\nnotes of A|Beta 2\nnotes of B"));
    QCOMPARE(m_google->events("primary").value(eventIdOf(a)).value("summary").toString(), QStringLiteral("Alpha 2"));
    QCOMPARE(m_google->eventCount(), 2);
}

// Only the time changes and the text does not, so a run that compared texts alone would miss it.
void TestCalendarSyncWrites::aTimeMovedInTheCalendarIsOnePatch()
{
    writeApis(0, 2);
        m_window.reset();
    m_window = openWindow();
    const LarkGid gid = addAppointment(QStringLiteral("Dentist\n@ Main St"), 1, 10);
    sync();
    const QString id = eventIdOf(gid);
    // Moved to 11:30, as the calendar's time dialog writes it.
    LarkDocument *d = doc();
    QVERIFY(LarkDocumentAccess::runUndoableEdit(*d, [&] {
        const QString value = QDate::currentDate().addDays(1).toString(Qt::ISODate) + QStringLiteral(" 11:30-12:30");
        // Starts from the stored details and changes only the two times, so the other fields keep
        // their values.
        FolderValueDetails details = d->model().folderValueDetails(gid, 4);
        // Times are counted in steps of five minutes, twelve to the hour, beginning at 1. So 11:30
        // is 11 * 12 + 6 + 1 = 139, and 12:30 below is 151.
        details.start_time = 11 * 12 + 6 + 1;
        details.end_time = 12 * 12 + 6 + 1;
        // The value and its details are set in the model and saved to the database as well; with
        // only one of them done, the open document and the file would differ.
        LarkDocumentAccess::model(*d).setFolderValue(gid, 4, value);
        LarkDocumentAccess::model(*d).setFolderValueDetails(gid, 4, details);
        return LarkDocumentAccess::db(*d).saveFolderValue(gid, 4, value, details);
    }));
    const qsizetype writes = m_google->writeLog().size();
    sync();
    QCOMPARE(writesSince(writes), QStringList{"PATCH " + id});
    const QJsonObject sent = QJsonDocument::fromJson(m_standIn->requests().last().body).object();
    QCOMPARE(QDateTime::fromString(sent.value("start").toObject().value("dateTime").toString(), Qt::ISODate),
             QDateTime(QDate::currentDate().addDays(1), QTime(11, 30)));
    // Sending the new time must not touch the text in the document.
    QCOMPARE(doc()->model().item(gid)->text, QStringLiteral("Dentist\n@ Main St"));
}

// After the undo the document knows nothing of the event, yet the event is still in the calendar.
// The next run has to find it again and not add another.
void TestCalendarSyncWrites::undoingTheLinksMakesNoSecondEvent()
{
        m_window.reset();
    m_window = openWindow();
    const LarkGid gid = addAppointment(QStringLiteral("Dentist"), 1, 10);
    sync();
    const QString id = eventIdOf(gid);
    m_window->dispatchCommand(1151); // Edit > Undo takes the links back
    QCOMPARE(eventIdOf(gid), QString());
    const qsizetype writes = m_google->writeLog().size();
    sync();
    QCOMPARE(writesSince(writes), (QStringList{"POST " + id, "PATCH " + id}));
    QCOMPARE(m_google->eventCount(), 1);
    QCOMPARE(eventIdOf(gid), id);
}

void TestCalendarSyncWrites::office365DownloadsAndLogsNoCalendar()
{
    writeApis(1, 0);
    // The time is sent without an offset and with seven decimals, and the zone stands in a field
    // of its own, which is how Microsoft Graph gives it.
    const QJsonObject start{{"dateTime", QDateTime::currentDateTimeUtc().addDays(2).toString("yyyy-MM-ddTHH:00:00.0000000")},
                            {"timeZone", "UTC"}};
    m_standIn->queueAnswer("/v1.0/me/calendarView",
                           OAuthStandIn::Answer::make(200, QJsonDocument(QJsonObject{{"value", QJsonArray{
                               QJsonObject{{"id", "AAMk1"}, {"subject", "Board"}, {"start", start}, {"end", start},
                                           {"location", QJsonObject{{"displayName", "HQ"}}}}}}}).toJson()));
        m_window.reset();
    m_window = openWindow();
    sync();
    QCOMPARE(m_window->statusBarWidget()->currentMessage(), kComplete);
    const QString entry = lastEntry();
    // The provider line is followed directly by the counts; for Google a line with the calendar
    // stands between them.
    QVERIFY2(entry.contains(QStringLiteral("\n  Provider: Office 365 Calendar\n  Downloaded: 1\n  Imported: 1\n")),
             qPrintable(entry));
    // The colon and the space matter: the provider line contains the word Calendar too, but ends
    // right after it.
    QVERIFY(!entry.contains(QStringLiteral("Calendar: ")));
    const LarkGid gid = doc()->model().itemsInOutlineOrder(false).last();
    QCOMPARE(doc()->model().item(gid)->text, QStringLiteral("Board\n@ HQ"));
    // The prefix tells these ids from those of Google, which are stored bare. Folder 910002 cannot
    // do that, as it reads google here as well.
    QCOMPARE(eventIdOf(gid), QStringLiteral("office365:AAMk1"));
    QCOMPARE(doc()->model().folderValue(gid, 910002).toString(), QStringLiteral("google"));
}

// For iCloud a run only tests the login, so it imports nothing and leaves no entry in the log when
// it succeeds.
void TestCalendarSyncWrites::iCloudTestsTheLogin()
{
    writeApis(2, 0);
    // A WebDAV multistatus answer that names the user's principal is what the run accepts as proof
    // of a login.
    m_standIn->queueAnswer("/dav/", OAuthStandIn::Answer::make(
                                        207, R"(<d:multistatus xmlns:d="DAV:"><d:response><d:propstat><d:prop>)"
                                             R"(<d:current-user-principal><d:href>/1/</d:href></d:current-user-principal>)"
                                             R"(</d:prop></d:propstat></d:response></d:multistatus>)", "text/xml"));
        m_window.reset();
    m_window = openWindow();
    const qsizetype items = doc()->model().items.size();
    sync();
    QCOMPARE(m_window->statusBarWidget()->currentMessage(), QStringLiteral("iCloud Calendar login succeeded"));
    QCOMPARE(doc()->model().items.size(), items);
    QVERIFY(logTextSyncWrites().isEmpty());

    // A web page with status 200, as a network's login portal would send it. Success by status
    // alone is not enough; the answer has to be one a CalDAV server gives.
    m_standIn->queueAnswer("/dav/", OAuthStandIn::Answer::make(200, "<html>portal</html>", "text/html"));
    sync();
    QCOMPARE(m_window->statusBarWidget()->currentMessage(),
             QStringLiteral("Apple iCloud Calendar: Could not connect to iCloud Calendar:\n\nThe server did not answer as a "
                            "CalDAV server (HTTP 200)."));
    QVERIFY(!logTextSyncWrites().contains(QStringLiteral("app-pw")));
}

// A main of its own makes these tests a separate program from the ones for the dialog and the
// schedule.
QTEST_MAIN(TestCalendarSyncWrites)
#include "tst_calendarsyncwrites.moc"
