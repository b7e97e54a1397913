// The calendar sync against a stand-in of the service that pages, revokes tokens, is
// busy, slow or broken, and keeps cancelled instances: whatever the fault, the
// document's appointments end up as the server's events one by one (or, when the run
// failed, as they were), and nothing is duplicated or lost.

#include "cloudsync/appointments/calendarimport.h"
#include "cloudsync/appointments/calendarlinks.h"
#include "cloudsync/appointments/calendarupload.h"
#include "cloudsync/googlecalendarclient.h"
#include "cloudsync/office365calendarclient.h"
#include "model/larkmodel.h"
#include "platform/secretstore.h"
#include "storage/larkdocument.h"
#include "storage/larkedit.h"
#include "support/googlecalendarstandin.h"
#include "support/office365calendarstandin.h"

#include <QElapsedTimer>
#include <QJsonArray>
#include <QJsonObject>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <QTimeZone>
#include <QTimer>

#include <ctime>
#include <memory>

namespace {

// Picks the steps of run(): Download lists and imports, Upload only sends, and TwoWay lists, sends
// and then imports, in that order.
enum class Direction { Download, Upload, TwoWay };

constexpr int kAllFuture = 4; // the range of every future event

enum class ServerFault {
    None,
    RevokedToken, // 401 on a token the client holds as fresh; the refresh helps
    // Needs two steps: the access token is revoked, and the refresh that follows is answered with
    // invalid_grant. The run must then fail and ask for a new sign-in.
    RefreshRefused,
    Busy429,
    // Armed on two requests in a row, so the first retry is turned away as well, whereas Busy429
    // hits one request only.
    Busy503,
    Slow,
    HtmlError,
    CancelledInstances,
};

// Sets the zone of the whole process, as TZ does for a program started in it.
class ZoneScope
{
public:
    // Both members are read before TZ is overwritten. qgetenv gives an empty array for an unset
    // variable and for an empty one alike, so m_had is needed to tell the two apart when
    // restoring.
    explicit ZoneScope(const QByteArray &zone)
        : m_old(qgetenv("TZ"))
        , m_had(qEnvironmentVariableIsSet("TZ"))
    {
        qputenv("TZ", zone);
        // The C library keeps the zone it has already worked out; tzset makes it read TZ again, so
        // that local times follow the new value from here on.
        tzset();
    }
    // Restoring in the destructor also covers a failed QVERIFY or QCOMPARE, which returns from the
    // test function early. Without it the zone of one row would leak into the next.
    ~ZoneScope()
    {
        if (m_had)
            qputenv("TZ", m_old);
        else
            qunsetenv("TZ");
        tzset();
    }
    // A copy would restore TZ a second time, at the end of its own life, and could undo a scope
    // opened in between.
    ZoneScope(const ZoneScope &) = delete;
    ZoneScope &operator=(const ZoneScope &) = delete;

private:
    QByteArray m_old;
    bool m_had;
};

// Two days ahead, so that any UTC hour of that day is still to come in the zones used here. One
// day would be too close: tomorrow at 00:00 UTC is already this evening in New York.
QDate firstDay()
{
    return QDate::currentDate().addDays(2);
}

QJsonObject timedJson(const QString &id, const QString &title, const QDateTime &start, int minutes,
                      const QString &zone = QString())
{
    // The start is written with its offset from UTC, so the text names one instant whatever zone
    // the process runs in: 09:07 in Tokyo becomes T09:07:00+09:00.
    QJsonObject startObject{{"dateTime", start.toOffsetFromUtc(start.offsetFromUtc()).toString(Qt::ISODate)}};
    QJsonObject endObject{{"dateTime", start.addSecs(minutes * 60).toString(Qt::ISODate)}};
    // Without a zone the event carries no timeZone member at all, rather than an empty one.
    if (!zone.isEmpty()) {
        startObject.insert("timeZone", zone);
        endObject.insert("timeZone", zone);
    }
    return {{"id", id}, {"status", "confirmed"}, {"summary", title}, {"etag", "\"1\""},
            {"start", startObject}, {"end", endObject}};
}

QJsonObject allDayJson(const QString &id, const QString &title, const QDate &day)
{
    // The end date of an all-day event is exclusive, as in Google's format: an event on day D ends
    // on D+1. Equal dates would describe an event of no length.
    return {{"id", id}, {"status", "confirmed"}, {"summary", title}, {"etag", "\"1\""},
            {"start", QJsonObject{{"date", day.toString(Qt::ISODate)}}},
            {"end", QJsonObject{{"date", day.addDays(1).toString(Qt::ISODate)}}}};
}

// n events over the days from firstDay: three a day at 09:05, 13:30 and 16:00 (UTC),
// every fifth all-day.
QMap<QString, QJsonObject> serverEvents(int n)
{
    QMap<QString, QJsonObject> events;
    for (int i = 0; i < n; ++i) {
        // The number is padded to four digits so that the map, which sorts by key, keeps the
        // events in the order of i. Unpadded, ev10 would come before ev2.
        const QString id = QStringLiteral("ev%1").arg(i, 4, 10, QLatin1Char('0'));
        // Three events share a day and i % 3 picks the time. Event 7 falls on firstDay + 2 at
        // 13:30, as 7 / 3 = 2 and 7 % 3 = 1.
        const QDate day = firstDay().addDays(i / 3);
        const QTime times[] = {QTime(9, 5), QTime(13, 30), QTime(16, 0)};
        // The all-day events are numbers 4, 9, 14 and so on. Each takes the place of a timed one,
        // so its day has only two meetings.
        events.insert(id, i % 5 == 4 ? allDayJson(id, QStringLiteral("Holiday %1").arg(i), day)
                                     : timedJson(id, QStringLiteral("Meeting %1").arg(i),
                                                 QDateTime(day, times[i % 3], Qt::UTC), 45));
    }
    return events;
}

// One line per appointment: event id, value and title, sorted.
QStringList appointmentLines(const LarkModel &model)
{
    QStringList lines;
    for (auto it = model.items.cbegin(); it != model.items.cend(); ++it) {
        // Items outside the appointments folder are passed over, so other content of the document
        // cannot disturb the comparison.
        if (!it->folderValues.contains(CalendarLink::AppointmentsFolder))
            continue;
        lines.append(QStringLiteral("%1|%2|%3")
                         .arg(model.folderValue(it.key(), CalendarLink::EventIdFolder).toString(),
                              model.folderValue(it.key(), CalendarLink::AppointmentsFolder).toString(),
                              titleFromItemText(it->text)));
    }
    // Both line lists are sorted, because the order of items in the model need not be that of the
    // events on the server.
    lines.sort();
    return lines;
}

// The same lines for the server's listed events, as the program reads them.
QStringList eventLines(const QMap<QString, QJsonObject> &events)
{
    QStringList lines;
    for (const QJsonObject &item : events) {
        // The client's own readEvent does the reading, so expected values pass through the same
        // rules as a real listing. An entry it turns down, such as a cancelled instance, gives no
        // line, just as it must give no appointment.
        RemoteCalendarEvent event;
        if (!GoogleCalendarClient::readEvent(item, &event))
            continue;
        // An event without a title gets what titleFromItemText returns for an empty text, so that
        // it matches the line of the appointment imported from it.
        lines.append(QStringLiteral("%1|%2|%3").arg(event.id, calendarEventDateText(event),
                                                    event.title.isEmpty() ? titleFromItemText(QString()) : event.title));
    }
    lines.sort();
    return lines;
}

// What run() leaves behind. When a step fails, run() returns at once: ok stays false, error holds
// the message and the results of later steps keep their defaults. An Upload run leaves events
// empty.
struct RunOutcome
{
    bool ok = false;
    QString error;
    QList<RemoteCalendarEvent> events;
    CalendarUploadResult upload;
    CalendarImportCounts counts;
};

} // namespace

// Lets the two enums travel through QVariant, which the data columns and QFETCH rely on. It has to
// stand at global scope, outside the unnamed namespace.
Q_DECLARE_METATYPE(Direction)
Q_DECLARE_METATYPE(ServerFault)

class TestCalendarSyncFaults : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();
    void theDocumentEndsAsTheServer_data();
    void theDocumentEndsAsTheServer();
    void allDayEventsKeepTheirDateInEveryZone_data();
    void allDayEventsKeepTheirDateInEveryZone();
    void twoWayOverThreePagesLeavesTheTwoSidedEditAlone();
    void aRunawayListStopsWithAClearMessage();
    void theCalendarListIsReadToItsLastPage();
    void office365PagesThroughARevokedTokenAndABusyAnswer();
    void aCancelDuringASlowAnswerImportsNothing();
    void anUnchangedAppointmentIsNeverSent();
    void aChangedTitleKeepsTheEventsMinutesAndZone();
    void aBlankTitleIsNotSentAsThePlaceholder();

private:
    std::unique_ptr<GoogleCalendarClient> client();
    RunOutcome run(Direction direction, GoogleCalendarClient &c);
    // A local appointment, not linked: date and start/end slots (0 for all-day).
    LarkGid addAppointment(const QString &text, const QDate &day, const QTime &start, const QTime &end);
    bool editLocally(LarkGid gid, const QString &text);
    // Finds the item by its event id and returns 0 when there is none. Ids from Office 365 must be
    // given with their office365: prefix.
    LarkGid linkedItem(const QString &eventId) const;

    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<OAuthStandIn> m_server;
    std::unique_ptr<GoogleCalendarStandIn> m_google;
    // The one member init() does not build anew. The tokens init() hands to its two clients take
    // the place of those a previous test left.
    MemorySecretStore m_store;
    std::unique_ptr<LarkDocument> m_doc;
    QString m_apis;
};

// QTest calls this before each test function and each data row, so every row gets a fresh server,
// settings file and document. The server has to be running before its URLs are written to the
// settings, and the settings written before a client is built from them.
void TestCalendarSyncFaults::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    m_server = std::make_unique<OAuthStandIn>();
    QVERIFY(m_server->start());
    m_google = std::make_unique<GoogleCalendarStandIn>(*m_server);
    m_apis = m_dir->filePath(QStringLiteral("larkspan_apis.ini"));
    {
        // The inner block matters: QSettings writes its file at the latest when it is destroyed,
        // and the clients below read that file by its path.
        QSettings file(m_apis, QSettings::IniFormat);
        file.setValue(QStringLiteral("Google/TokenEndpoint"), m_server->url(QStringLiteral("/token")));
        file.setValue(QStringLiteral("Google/AuthorizationEndpoint"), m_server->url(QStringLiteral("/auth")));
        file.setValue(QStringLiteral("Google/ApiBaseUrl"), m_server->url(QStringLiteral("/calendar/v3/")));
        file.setValue(QStringLiteral("Office365/TokenEndpoint"), m_server->url(QStringLiteral("/token")));
        file.setValue(QStringLiteral("Office365/GraphBaseUrl"), m_server->url(QStringLiteral("/v1.0/")));
    }
    // A sign-in from before: a token the client takes as fresh for an hour.
    m_server->setTokenAnswer({{"access_token", "access-token-2"}, {"expires_in", 3600}});
    // This client only puts the tokens in the store; client() builds the ones under test, which
    // load them from there. No request to /token is made here, so the tests can count refreshes
    // from zero.
    GoogleCalendarClient first(m_apis, QStringLiteral("client-1"), QString(), &m_store);
    QVERIFY(first.parseTokenResponse(
        {{"access_token", "access-token-1"}, {"refresh_token", "refresh-1"}, {"expires_in", 3600}}, nullptr));
    Office365CalendarClient office(m_apis, QStringLiteral("client-1"), QString(), &m_store);
    QVERIFY(office.parseTokenResponse(
        {{"access_token", "access-token-1"}, {"refresh_token", "refresh-1"}, {"expires_in", 3600}}, nullptr));

    m_doc = std::make_unique<LarkDocument>();
    const QString path = m_dir->filePath(QStringLiteral("sync.lkb"));
    QVERIFY(m_doc->createNew(path, QStringLiteral("en")));
    QVERIFY(m_doc->open(path));
}

void TestCalendarSyncFaults::cleanup()
{
    m_doc.reset();
    m_google.reset();
    m_server.reset();
    m_dir.reset();
}

std::unique_ptr<GoogleCalendarClient> TestCalendarSyncFaults::client()
{
    auto c = std::make_unique<GoogleCalendarClient>(m_apis, QStringLiteral("client-1"), QString(), &m_store);
    // Refuses to open a browser, so a client that falls back to a full sign-in fails instead of
    // waiting for a person.
    c->setBrowserOpener([](const QUrl &) { return false; });
    c->setRetryLimits(3, 50); // Retry-After asks for a second; the test waits 50 ms
    c->setTimeouts(5000, 1000, 500);
    // Picks up access-token-1 and its refresh token from the shared store, which is why revoking
    // that very token makes the first request fail.
    c->loadStoredTokens();
    return c;
}

RunOutcome TestCalendarSyncFaults::run(Direction direction, GoogleCalendarClient &c)
{
    // As the sync run does it: every page first, then the upload, then one import.
    RunOutcome out;
    const QString calendar = QStringLiteral("primary");
    // An Upload skips the listing through the short circuit. A failed listing returns before
    // anything is written, so neither the server nor the document has changed by then.
    if (direction != Direction::Upload && !c.listEvents(calendar, kAllFuture, &out.events, &out.error))
        return out;
    // Only a two-way run hands the listed events to the upload, which lets it see what changed on
    // the server too. A plain upload passes nullptr and goes by the document alone.
    if (direction != Direction::Download
        && !uploadCalendarAppointments(*m_doc, c, calendar, kAllFuture, 60, QDateTime::currentDateTime(),
                                       direction == Direction::TwoWay ? &out.events : nullptr, &out.upload,
                                       &out.error))
        return out;
    // An Upload is done at this point and counts as a success without an import. Otherwise the
    // import also gets the upload's result, which is still at its defaults after a plain download.
    out.ok = direction == Direction::Upload
        || importSyncedEvents(*m_doc, calendar, out.events, out.upload, &out.counts, &out.error);
    return out;
}

LarkGid TestCalendarSyncFaults::addAppointment(const QString &text, const QDate &day, const QTime &start,
                                               const QTime &end)
{
    LarkGid gid = 0;
    // Slots are five minutes long and count from 1, so that 0 is free to mean all-day. 08:15 gives
    // 8 * 12 + 3 + 1 = 100, 09:00 gives 109 and midnight gives 1.
    const auto slot = [](const QTime &t) { return t.isValid() ? t.hour() * 12 + t.minute() / 5 + 1 : 0; };
    const bool ok = runCalendarSyncEdit(*m_doc, [&](LarkEdit &edit) {
        gid = edit.insertItem(0, LarkEdit::End, text);
        // The value text and the slots in the details must tell the same time. With a start the
        // text is the date followed by 08:15-09:00, for example; without one it is the date alone.
        const QString value = day.toString(Qt::ISODate)
            + (start.isValid() ? QStringLiteral(" %1-%2").arg(start.toString(QStringLiteral("HH:mm")),
                                                             end.toString(QStringLiteral("HH:mm")))
                               : QString());
        FolderValueDetails details;
        details.start_time = slot(start);
        details.end_time = slot(end);
        return gid != 0 && edit.setFolderValue(gid, CalendarLink::AppointmentsFolder, value, details);
    });
    // gid may already be set when a later part of the edit fails, so the result of the edit
    // decides. A caller can take 0 as failure.
    return ok ? gid : 0;
}

bool TestCalendarSyncFaults::editLocally(LarkGid gid, const QString &text)
{
    // Replaces the whole text and leaves the folder values alone, so the item keeps its event link
    // and its time. The next upload must find the change from the text.
    return runCalendarSyncEdit(*m_doc, [&](LarkEdit &edit) { return edit.setItemText(gid, text); });
}

LarkGid TestCalendarSyncFaults::linkedItem(const QString &eventId) const
{
    const LarkModel &model = m_doc->model();
    for (auto it = model.items.cbegin(); it != model.items.cend(); ++it)
        if (model.folderValue(it.key(), CalendarLink::EventIdFolder).toString() == eventId)
            return it.key();
    return 0;
}

void TestCalendarSyncFaults::theDocumentEndsAsTheServer_data()
{
    QTest::addColumn<Direction>("direction");
    QTest::addColumn<ServerFault>("fault");
    QTest::addColumn<int>("pageSize");
    // True when the run must succeed in spite of the fault. When false, the error column holds a
    // piece of the message the run must give.
    QTest::addColumn<bool>("held");
    QTest::addColumn<QString>("error");
    QTest::addColumn<QByteArray>("zone");

    // A new fault needs its row here and its case in the test's switch. Mind the number of rows
    // too: the spread of the zones below depends on it.
    const struct
    {
        const char *name;
        ServerFault fault;
        bool held;
        const char *error;
    } faults[] = {
        {"no fault", ServerFault::None, true, ""},
        {"revoked token", ServerFault::RevokedToken, true, ""},
        {"refused refresh", ServerFault::RefreshRefused, false, "Sign in again"},
        {"429", ServerFault::Busy429, true, ""},
        {"503", ServerFault::Busy503, true, ""},
        {"slow answer", ServerFault::Slow, true, ""},
        {"HTML error page", ServerFault::HtmlError, false, "HTTP 502: Error 502 (Server Error)!!1"},
        {"cancelled instances", ServerFault::CancelledInstances, true, ""},
    };
    const struct
    {
        const char *name;
        Direction direction;
    } directions[] = {{"download", Direction::Download}, {"upload", Direction::Upload}, {"two-way", Direction::TwoWay}};
    // Every direction meets every fault, and each fault meets all three zones (one per
    // direction).
    const char *zones[] = {"America/New_York", "Europe/Berlin", "Asia/Tokyo"};
    int row = 0;
    for (const auto &d : directions)
        for (const auto &f : faults) {
            // The row number runs on across the directions. As there are 8 faults and 8 % 3 = 2,
            // each fault moves to another zone with each direction: "no fault" is row 0, 8 and 16
            // and so meets New York, Tokyo and Berlin. With 9 faults each would meet the same zone
            // three times.
            const char *zone = zones[row++ % 3];
            QTest::addRow("%s, %s, %s", d.name, f.name, zone)
                << d.direction << f.fault << 20 << f.held << QString::fromLatin1(f.error) << QByteArray(zone);
        }
    // The test looks for 165 in this row's name to choose the number of events, so the name must
    // keep it. At 100 a page they take two pages.
    QTest::newRow("download, 165 events in pages of 100") << Direction::Download << ServerFault::None << 100 << true
                                                           << QString() << QByteArray("America/New_York");
}

void TestCalendarSyncFaults::theDocumentEndsAsTheServer()
{
    QFETCH(Direction, direction);
    QFETCH(ServerFault, fault);
    QFETCH(int, pageSize);
    QFETCH(bool, held);
    QFETCH(QString, error);
    QFETCH(QByteArray, zone);
    // Must be set before any event, appointment or client is made, since local times are worked
    // out from here on.
    const ZoneScope scope(zone);

    auto &events = m_google->events(QStringLiteral("primary"));
    // 47 events in pages of 20 make three pages, the last of them partly filled.
    events = serverEvents(QByteArray(QTest::currentDataTag()).contains("165") ? 165 : 47);
    if (fault == ServerFault::CancelledInstances) {
        // A weekly series with its third instance cancelled: the listing still holds it.
        for (int week = 0; week < 4; ++week) {
            const QString id = QStringLiteral("series_%1").arg(week);
            QJsonObject instance = timedJson(id, QStringLiteral("Weekly review"),
                                             QDateTime(firstDay().addDays(7 * week), QTime(11, 0), Qt::UTC), 30,
                                             QStringLiteral("Europe/Berlin"));
            instance.insert("recurringEventId", "series");
            // The cancelled instance is replaced by a bare entry with no start, end or title, so
            // the client has to drop it by its status and not trip over the missing fields.
            if (week == 2)
                instance = {{"id", id}, {"status", "cancelled"}, {"recurringEventId", "series"}};
            events.insert(id, instance);
        }
    }
    m_google->setPageSize(pageSize);
    // Local appointments an upload or a two-way run sends.
    const int localCount = direction == Direction::Download ? 0 : 5;
    for (int i = 0; i < localCount; ++i)
        QVERIFY(addAppointment(QStringLiteral("Local %1").arg(i), firstDay().addDays(i), QTime(8, 15), QTime(9, 0)));
    // Taken after the local appointments are added and before the run, so it is the state that a
    // failed run is held against.
    const QStringList before = appointmentLines(m_doc->model());

    // Faults on the first list or write request.
    switch (fault) {
    case ServerFault::RevokedToken: m_google->revokeAccessToken(QStringLiteral("access-token-1")); break;
    case ServerFault::RefreshRefused:
        m_google->revokeAccessToken(QStringLiteral("access-token-1"));
        // The queued answer goes out in place of the usual token answer that init() set, so the
        // refresh itself is refused.
        m_server->queueAnswer("/token", OAuthStandIn::Answer::make(400, R"({"error":"invalid_grant"})"));
        break;
    case ServerFault::Busy429: m_google->faultOnRequest(1, GoogleCalendarStandIn::RequestFault::Busy429); break;
    // Request 2 is the retry of request 1. The run succeeds only if the client tries a third time,
    // which its retry limits allow.
    case ServerFault::Busy503:
        m_google->faultOnRequest(1, GoogleCalendarStandIn::RequestFault::Busy503);
        m_google->faultOnRequest(2, GoogleCalendarStandIn::RequestFault::Busy503);
        break;
    case ServerFault::Slow:
        m_google->setSlowMs(300);
        m_google->faultOnRequest(1, GoogleCalendarStandIn::RequestFault::Slow);
        break;
    case ServerFault::HtmlError: m_google->faultOnRequest(1, GoogleCalendarStandIn::RequestFault::HtmlError); break;
    default: break;
    }

    auto c = client();
    QStringList notices;
    // The three hooks are the question whether to cancel, the notice to the user and the count of
    // events read. Only the notices are collected here.
    c->setHooks({{}, [&notices](const QString &text) { notices.append(text); }, {}});
    const RunOutcome out = run(direction, *c);
    QCOMPARE(out.ok, held);
    if (!held) {
        QVERIFY2(out.error.contains(error), qPrintable(out.error));
        QVERIFY2(!out.error.contains(QLatin1Char('<')), qPrintable(out.error)); // no markup
        // An upload links its new appointments before it sends them (so that a lost
        // answer cannot make a second event); nothing else changed.
        const auto withoutIds = [](QStringList lines) {
            for (QString &line : lines)
                line = line.section(QLatin1Char('|'), 1);
            lines.sort();
            return lines;
        };
        QCOMPARE(withoutIds(appointmentLines(m_doc->model())), withoutIds(before));
        // No event may have reached the server in a failed run, even where the upload had already
        // linked its appointments.
        QCOMPARE(m_google->writeLog(), QStringList());
        // Only a refused refresh counts as a lost sign-in; a broken error page must not send the
        // user to sign in again.
        QCOMPARE(c->signInRefused(), fault == ServerFault::RefreshRefused);
        return;
    }
    QVERIFY2(out.error.isEmpty(), qPrintable(out.error));
    if (fault == ServerFault::Busy429 || fault == ServerFault::Busy503) {
        // One notice per busy answer: two for the 503 pair, one for the single 429.
        QCOMPARE(notices.size(), fault == ServerFault::Busy503 ? 2 : 1);
        // The notice gives the second the server asked for, although the client built here waits
        // only 50 ms.
        QVERIFY2(notices.first().contains(QLatin1String("busy; trying again in 1 s")), qPrintable(notices.first()));
    }
    // Exactly one refresh: the new token must serve the repeated request and all that follow.
    if (fault == ServerFault::RevokedToken)
        QCOMPARE(m_server->requestsTo("/token").size(), 1);

    // One appointment per listed event and one event per appointment, the same on both
    // sides: nothing duplicated, nothing lost.
    QCOMPARE(int(eventLines(events).size()), int(events.size()) - (fault == ServerFault::CancelledInstances ? 1 : 0));
    if (direction == Direction::Upload) {
        // Only the local appointments went up; the server's own stay unimported.
        QCOMPARE(m_google->writeLog().size(), localCount);
        QCOMPARE(int(appointmentLines(m_doc->model()).size()), localCount);
        // The lines include the event id, so this also shows that each local appointment is linked
        // to the event made from it.
        for (const QString &line : appointmentLines(m_doc->model()))
            QVERIFY2(eventLines(events).contains(line), qPrintable(line));
        return;
    }
    QCOMPARE(appointmentLines(m_doc->model()), eventLines(events));
    // More than one page must have been asked for, or the comparison above would say nothing about
    // paging.
    if (pageSize < int(events.size()))
        QVERIFY(m_google->pageLog().size() > 1);
    // Each local appointment is written once. After a download localCount is 0, so this also
    // checks that a download writes nothing to the server.
    QCOMPARE(m_google->writeLog().size(), localCount);
}

void TestCalendarSyncFaults::allDayEventsKeepTheirDateInEveryZone_data()
{
    QTest::addColumn<QByteArray>("zone");
    QTest::addColumn<bool>("office365");
    for (const char *zone : {"America/New_York", "Europe/Berlin", "Asia/Tokyo"}) {
        QTest::addRow("Google, %s", zone) << QByteArray(zone) << false;
        QTest::addRow("Office 365, %s", zone) << QByteArray(zone) << true;
    }
}

void TestCalendarSyncFaults::allDayEventsKeepTheirDateInEveryZone()
{
    QFETCH(QByteArray, zone);
    QFETCH(bool, office365);
    const ZoneScope scope(zone);
    const QDate christmasEve(2026, 12, 24);
    // Once the fixed day has passed, tomorrow takes its place, so that the events stay in the
    // range of future ones.
    const QDate day = qMax(christmasEve, QDate::currentDate().addDays(1));
    // In Tokyo the meeting falls on the next date, so the timed event changes its day with the
    // zone while the all-day ones must not.
    const QDateTime meeting(day.addDays(1), QTime(15, 0), Qt::UTC); // 10:00 NY, 16:00 Berlin, 00:00 Tokyo
    QList<RemoteCalendarEvent> events;
    QString error;
    if (office365) {
        m_google.reset();
        Office365CalendarStandIn graph(*m_server);
        graph.setPageSize(1);
        // This helper takes the last day itself: day + 1 to day + 3 is a trip of three days. The
        // Google branch writes the same trip with the exclusive end day + 4.
        graph.events() = {Office365CalendarStandIn::allDayEvent(QStringLiteral("a"), QStringLiteral("Eve"), day, day),
                          Office365CalendarStandIn::allDayEvent(QStringLiteral("b"), QStringLiteral("Trip"),
                                                                day.addDays(1), day.addDays(3)),
                          Office365CalendarStandIn::timedEvent(QStringLiteral("c"), QStringLiteral("Call"), meeting, 30)};
        Office365CalendarClient c(m_apis, QStringLiteral("client-1"), QString(), &m_store);
        c.loadStoredTokens();
        QVERIFY2(c.listEvents(1, &events, &error), qPrintable(error));
        // One event a page, so the three events need three pages and each kind of event arrives on
        // its own.
        QCOMPARE(graph.pagesServed(), 3);
    } else {
        auto &stored = m_google->events(QStringLiteral("primary"));
        stored.insert("a", allDayJson(QStringLiteral("a"), QStringLiteral("Eve"), day));
        QJsonObject trip = allDayJson(QStringLiteral("b"), QStringLiteral("Trip"), day.addDays(1));
        trip.insert("end", QJsonObject{{"date", day.addDays(4).toString(Qt::ISODate)}});
        stored.insert("b", trip);
        stored.insert("c", timedJson(QStringLiteral("c"), QStringLiteral("Call"), meeting, 30));
        m_google->setPageSize(1);
        QVERIFY2(client()->listEvents(QStringLiteral("primary"), 1, &events, &error), qPrintable(error));
    }
    QVERIFY2(importSyncedEvents(*m_doc, QStringLiteral("primary"), events, {}, nullptr, &error), qPrintable(error));

    // Office 365 events carry this prefix in their id, which keeps them apart from Google's in the
    // same document.
    const QString prefix = office365 ? QStringLiteral("office365:") : QString();
    const QDateTime local = meeting.toLocalTime();
    // The expected lines are listed in sorted order, a to c, since appointmentLines returns them
    // sorted. The call's date and times are worked out in the zone under test.
    const QStringList expected{
        prefix + QStringLiteral("a|%1|Eve").arg(day.toString(Qt::ISODate)),
        prefix + QStringLiteral("b|%1|Trip").arg(day.addDays(1).toString(Qt::ISODate)),
        prefix + QStringLiteral("c|%1 %2-%3|Call")
                     .arg(local.date().toString(Qt::ISODate), local.time().toString(QStringLiteral("HH:mm")),
                          local.addSecs(1800).time().toString(QStringLiteral("HH:mm")))};
    QCOMPARE(appointmentLines(m_doc->model()), expected);
    // The trip lasts three days in every zone.
    QCOMPARE(m_doc->model().folderValueDetails(linkedItem(prefix + QStringLiteral("b")), CalendarLink::AppointmentsFolder)
                 .multi_days,
             2);
}

void TestCalendarSyncFaults::twoWayOverThreePagesLeavesTheTwoSidedEditAlone()
{
    auto &events = m_google->events(QStringLiteral("primary"));
    // 250 events at 100 a page give pages of 100, 100 and 50. The edits below are spread so that
    // numbers up to 99, from 100 and from 200 are all touched.
    events = serverEvents(250);
    m_google->setPageSize(100);
    auto c = client();
    RunOutcome first = run(Direction::Download, *c);
    QVERIFY2(first.ok, qPrintable(first.error));
    QCOMPARE(first.counts.imported, 250);
    QCOMPARE(m_google->pageLog().size(), 3);

    // The same event edited on both sides, others on one side each, on every page.
    const QString both = QStringLiteral("ev0210");
    events[both].insert("summary", "Meeting 210 (moved room)");
    QVERIFY(editLocally(linkedItem(both), QStringLiteral("Meeting 210 with agenda")));
    const QStringList remoteEdits{QStringLiteral("ev0001"), QStringLiteral("ev0120"), QStringLiteral("ev0240")};
    for (const QString &id : remoteEdits)
        events[id].insert("summary", QStringLiteral("Remote edit %1").arg(id));
    const QStringList localEdits{QStringLiteral("ev0002"), QStringLiteral("ev0150"), QStringLiteral("ev0245")};
    for (const QString &id : localEdits)
        QVERIFY(editLocally(linkedItem(id), QStringLiteral("Local edit %1").arg(id)));
    // The log runs on over the whole test, so its length here marks where the entries of the
    // two-way run begin.
    const QStringList writesBefore = m_google->writeLog();

    // The same client goes on, as in a second sync of one session. The links made by the download
    // are what lets this run match events to appointments.
    const RunOutcome twoWay = run(Direction::TwoWay, *c);
    QVERIFY2(twoWay.ok, qPrintable(twoWay.error));
    QCOMPARE(twoWay.events.size(), 250);
    // Exactly the local edits went up, each once.
    QStringList sent = m_google->writeLog().mid(writesBefore.size());
    // Sorted because the test asks which events were sent and how often, not in what order. A
    // second sending of one event would show as an extra entry.
    sent.sort();
    QCOMPARE(sent, (QStringList{"PATCH ev0002", "PATCH ev0150", "PATCH ev0245"}));
    for (const QString &id : localEdits)
        QCOMPARE(events.value(id).value("summary").toString(), QStringLiteral("Local edit %1").arg(id));
    for (const QString &id : remoteEdits)
        QCOMPARE(titleFromItemText(m_doc->model().item(linkedItem(id))->text), QStringLiteral("Remote edit %1").arg(id));
    // The pair changed on both sides stays as each side has it, and is named.
    QCOMPARE(events.value(both).value("summary").toString(), QStringLiteral("Meeting 210 (moved room)"));
    // The whole text is compared, not just the title, so nothing from the server's side may have
    // been merged into it.
    QCOMPARE(m_doc->model().item(linkedItem(both))->text, QStringLiteral("Meeting 210 with agenda"));
    QCOMPARE(twoWay.upload.changedOnBothSides.size(), 1);
    QVERIFY(twoWay.upload.changedOnBothSides.first().contains(QLatin1String("Meeting 210 with agenda")));
    // Exactly the three remote edits are taken in. No event counts as imported, since all 250 were
    // linked before, and the event changed on both sides is in neither number.
    QCOMPARE(twoWay.counts.updatedLocally, 3);
    QCOMPARE(twoWay.counts.imported, 0);
    QCOMPARE(int(appointmentLines(m_doc->model()).size()), 250);
}

void TestCalendarSyncFaults::aRunawayListStopsWithAClearMessage()
{
    m_google->events(QStringLiteral("primary")) = serverEvents(30);
    m_google->setPageSize(5);
    auto c = client();
    // Five events a page and at most four pages. The 30 events would need six, so the limit is
    // reached after 4 * 5 = 20 events, the number in the message.
    c->setPaging(5, 4);
    QList<RemoteCalendarEvent> events;
    QString error;
    QVERIFY(!c->listEvents(QStringLiteral("primary"), 1, &events, &error));
    QCOMPARE(error, QStringLiteral("Google Calendar sent more than 4 pages of events (20 so far); nothing was taken. "
                                   "Choose a shorter date range."));
    // The 20 events already read are not handed out: a partial list could pass for the whole
    // calendar.
    QVERIFY(events.isEmpty());
    // The client stops at its limit and does not ask for a fifth page.
    QCOMPARE(m_google->pageLog().size(), 4);
}

void TestCalendarSyncFaults::theCalendarListIsReadToItsLastPage()
{
    QJsonArray list;
    // Five calendars in pages of two make pages of 2, 2 and 1. The only read-only one is last, so
    // it is found only if the third page is read.
    for (int i = 0; i < 5; ++i)
        list.append(QJsonObject{{"id", QStringLiteral("cal%1@x").arg(i)}, {"summary", QStringLiteral("Calendar %1").arg(i)},
                                {"accessRole", i == 4 ? "reader" : "owner"}});
    m_google->setCalendars(list);
    m_google->setPageSize(2);
    QList<RemoteCalendarInfo> calendars;
    QString error;
    QVERIFY2(client()->listCalendars(&calendars, &error), qPrintable(error));
    QCOMPARE(calendars.size(), 5);
    QCOMPARE(calendars.last().id, QStringLiteral("cal4@x"));
    QVERIFY(calendars.last().readOnly);
}

void TestCalendarSyncFaults::office365PagesThroughARevokedTokenAndABusyAnswer()
{
    m_google.reset();
    Office365CalendarStandIn graph(*m_server);
    graph.setPageSize(4);
    for (int i = 0; i < 10; ++i)
        graph.events().append(Office365CalendarStandIn::timedEvent(
            QStringLiteral("o%1").arg(i), QStringLiteral("Review %1").arg(i),
            QDateTime(firstDay().addDays(i), QTime(14, 0), Qt::UTC), 30));
    graph.revokeAccessToken(QStringLiteral("access-token-1"));
    // Request 1 is refused for its token, request 2 brings the first page and request 3 is the
    // busy one. The client must repeat that page without starting over or skipping it.
    graph.busyOnRequest(3); // the second page, once the refreshed token is in use
    Office365CalendarClient c(m_apis, QStringLiteral("client-1"), QString(), &m_store);
    c.loadStoredTokens();
    // This client is not made by client(), so the short waiting time has to be set here as well.
    c.setRetryLimits(3, 50);
    QStringList notices;
    c.setHooks({{}, [&notices](const QString &text) { notices.append(text); }, {}});
    QList<RemoteCalendarEvent> events;
    QString error;
    QVERIFY2(c.listEvents(1, &events, &error), qPrintable(error));
    QCOMPARE(events.size(), 10);
    QCOMPARE(events.last().id, QStringLiteral("office365:o9"));
    // Ten events at four a page make three pages. The refused and the busy request do not count as
    // pages served.
    QCOMPARE(graph.pagesServed(), 3);
    QCOMPARE(m_server->requestsTo("/token").size(), 1);
    // Only the busy answer is told to the user; the token is refreshed without a notice.
    QCOMPARE(notices.size(), 1);
    QVERIFY2(importSyncedEvents(*m_doc, QStringLiteral("primary"), events, {}, nullptr, &error), qPrintable(error));
    QCOMPARE(appointmentLines(m_doc->model()).size(), 10);
}

void TestCalendarSyncFaults::aCancelDuringASlowAnswerImportsNothing()
{
    m_google->events(QStringLiteral("primary")) = serverEvents(60);
    m_google->setPageSize(20);
    // The timing hangs together: the first page comes after about 400 ms, the cancel 100 ms later,
    // and the second page would be due at about 800 ms. The limit of 700 ms below lies between the
    // last two, so a change to one number means checking the others.
    m_google->setListDelayMs(400);
    auto c = client();
    bool cancelled = false;
    int read = 0;
    // The first hook is the question the client asks while it waits, and the third is told how
    // many events have been read so far. The timer set there fires only because the client keeps
    // the event loop running during the wait.
    c->setHooks({[&cancelled] { return cancelled; }, {}, [&](int n) {
                     read = n;
                     // Cancel pressed while the second page is on its way.
                     QTimer::singleShot(100, [&cancelled] { cancelled = true; });
                 }});
    const QStringList before = appointmentLines(m_doc->model());
    QElapsedTimer timer;
    timer.start();
    const RunOutcome out = run(Direction::TwoWay, *c);
    QVERIFY(!out.ok);
    QCOMPARE(out.error, QStringLiteral("The calendar sync was cancelled."));
    QVERIFY(timer.elapsed() < 700); // the second answer was not waited for
    // Just the first page of 20 was read. The cancel falls in the listing, so neither the upload
    // nor the import of the two-way run begins.
    QCOMPARE(read, 20);
    QCOMPARE(appointmentLines(m_doc->model()), before);
    QCOMPARE(m_google->writeLog(), QStringList());
}

void TestCalendarSyncFaults::anUnchangedAppointmentIsNeverSent()
{
    // Linked by a download, with a recurring instance among them.
    auto &events = m_google->events(QStringLiteral("primary"));
    events = serverEvents(12);
    QJsonObject instance = timedJson(QStringLiteral("series_20261230"), QStringLiteral("Standup"),
                                     QDateTime(firstDay(), QTime(9, 0), Qt::UTC), 15);
    instance.insert("recurringEventId", "series");
    events.insert("series_20261230", instance);
    auto c = client();
    QVERIFY(run(Direction::Download, *c).ok);
    QVERIFY(editLocally(linkedItem(QStringLiteral("ev0003")), QStringLiteral("Renamed")));
    // The order matters. The upload sends the renamed event and leaves the other 12 of 13
    // unchanged; the two-way run after it must then find all 13 unchanged, which shows that an
    // edit is not sent twice.
    for (const Direction direction : {Direction::Upload, Direction::TwoWay}) {
        const qsizetype writes = m_google->writeLog().size();
        const RunOutcome out = run(direction, *c);
        QVERIFY2(out.ok, qPrintable(out.error));
        QCOMPARE(m_google->writeLog().mid(writes),
                 direction == Direction::Upload ? QStringList{"PATCH ev0003"} : QStringList());
        QCOMPARE(out.upload.counts.unchanged, direction == Direction::Upload ? 12 : 13);
    }
}

void TestCalendarSyncFaults::aChangedTitleKeepsTheEventsMinutesAndZone()
{
    // 09:07 to 09:52 in Tokyo: the outline keeps it as 09:05-09:50.
    auto &events = m_google->events(QStringLiteral("primary"));
    const QTimeZone tokyo("Asia/Tokyo");
    const QDateTime start(firstDay(), QTime(9, 7), tokyo);
    events.insert("t1", timedJson(QStringLiteral("t1"), QStringLiteral("Call Tokyo"), start, 45,
                                  QStringLiteral("Asia/Tokyo")));
    auto c = client();
    QVERIFY(run(Direction::Download, *c).ok);
    const LarkGid gid = linkedItem(QStringLiteral("t1"));
    QVERIFY(editLocally(gid, QStringLiteral("Call Tokyo office")));
    // Only the title was edited, so the start checked below must still be 09:07, although the
    // document holds the slot of 09:05.
    QVERIFY(run(Direction::Upload, *c).ok);
    const QJsonObject sent = events.value("t1");
    QCOMPARE(sent.value("summary").toString(), QStringLiteral("Call Tokyo office"));
    // QDateTime compares instants, so the same moment written with another offset would pass here.
    // The zone is therefore checked on its own.
    QCOMPARE(QDateTime::fromString(sent.value("start").toObject().value("dateTime").toString(), Qt::ISODate), start);
    QCOMPARE(sent.value("start").toObject().value("timeZone").toString(), QStringLiteral("Asia/Tokyo"));

    // Moved by an hour here: the new times go up in the event's own zone.
    QVERIFY(runCalendarSyncEdit(*m_doc, [&](LarkEdit &edit) {
        // Starts from the details the appointment already has, so that fields not set below keep
        // their values.
        FolderValueDetails details = edit.model().folderValueDetails(gid, CalendarLink::AppointmentsFolder);
        // The document keeps times in the zone of the process, so 10:07 in Tokyo is turned into
        // local time before its slot is worked out.
        const QDateTime moved = start.addSecs(3600).toLocalTime();
        // The same slot rule as in addAppointment. In a process running in Tokyo, 10:07 gives 10 *
        // 12 + 1 + 1 = 122, the slot of 10:05.
        details.start_time = moved.time().hour() * 12 + moved.time().minute() / 5 + 1;
        details.end_time = 0;
        const QString value = moved.date().toString(Qt::ISODate);
        return edit.setFolderValue(gid, CalendarLink::AppointmentsFolder, value, details);
    }));
    QVERIFY(run(Direction::Upload, *c).ok);
    const QJsonObject moved = events.value("t1").value("start").toObject();
    QCOMPARE(moved.value("timeZone").toString(), QStringLiteral("Asia/Tokyo"));
    // Here the time itself was edited, so the slot's time goes up, 10:05 and not 10:07. It is a
    // Tokyo wall time without an offset, which only the timeZone beside it makes definite.
    QCOMPARE(moved.value("dateTime").toString(), firstDay().toString(Qt::ISODate) + QStringLiteral("T10:05:00"));
}

void TestCalendarSyncFaults::aBlankTitleIsNotSentAsThePlaceholder()
{
    auto &events = m_google->events(QStringLiteral("primary"));
    QJsonObject untitled = timedJson(QStringLiteral("u1"), QString(), QDateTime(firstDay(), QTime(10, 0), Qt::UTC), 60);
    // The member is removed altogether, because an untitled event has no summary rather than an
    // empty one.
    untitled.remove("summary");
    events.insert("u1", untitled);
    auto c = client();
    QVERIFY(run(Direction::Download, *c).ok);
    const LarkGid gid = linkedItem(QStringLiteral("u1"));
    QCOMPARE(m_doc->model().item(gid)->text, QStringLiteral("(No title)"));
    // The first line stays the placeholder and the second adds a place, so the item has really
    // changed and must be sent, but without a title.
    QVERIFY(editLocally(gid, QStringLiteral("(No title)\n@ Room 4")));
    QVERIFY(run(Direction::Upload, *c).ok);
    QCOMPARE(m_google->writeLog(), QStringList{"PATCH u1"});
    // The stored event still has no summary: neither the placeholder nor an empty title was
    // written to it.
    QVERIFY(!events.value("u1").contains("summary"));
    QCOMPARE(events.value("u1").value("location").toString(), QStringLiteral("Room 4"));
}

QTEST_GUILESS_MAIN(TestCalendarSyncFaults)
#include "tst_calendarsyncfaults.moc"
