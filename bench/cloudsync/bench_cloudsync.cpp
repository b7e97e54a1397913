// The speed of the calendar logins: opening the login dialog, a token refresh and a
// whole browser sign-in against the stand-in on 127.0.0.1, and loading the settings
// with their three secrets through the secret store. Run inside a D-Bus session with an
// unlocked gnome-keyring to measure the system keyring, e.g.
//   dbus-run-session -- sh -c 'printf pw | gnome-keyring-daemon --unlock --components=secrets >/dev/null;
//                              build/bench/cloudsync/bench_cloudsync'
// elsewhere the secrets come from memory.

#include "benchsupport.h"
#include "cloudsync/appointments/calendarimport.h"
#include "cloudsync/appointments/calendarlinks.h"
#include "cloudsync/appointments/calendarupload.h"
#include "cloudsync/calendarendpoints.h"
#include "cloudsync/calendarsyncsettings.h"
#include "cloudsync/googlecalendarclient.h"
#include "cloudsync/ui/dialogcalendarsync.h"
#include "cloudsync/oauthcalendarclientbase.h"
#include "cloudsync/ui/dialoggoogleoauth.h"
#include "platform/secretstore.h"
#include "support/googlecalendarstandin.h"
#include "support/oauthstandin.h"
#include "storage/larkdocumentaccess.h"

#include <QApplication>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QSettings>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <memory>

namespace {

using Clock = std::chrono::steady_clock;

// Fractional milliseconds on the steady clock, which clock changes can't set back. The dialog
// benchmarks divide by 1000 because SetIterationTime takes seconds: 250 ms becomes 0.25.
double msSince(Clock::time_point start)
{
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

// The stand-in and a settings file pointing the Google provider at it.
struct StandInSetup
{
    // Holds the settings file and is deleted with this object, so nothing may use path() after the
    // setup is gone. Declared first, it is also removed last, after the server and the store.
    QTemporaryDir dir;
    OAuthStandIn standIn;
    MemorySecretStore store;

    StandInSetup()
    {
        // The server is started before its URLs are asked for and written to the file. A failed
        // start is only printed here, and the constructor carries on.
        if (!standIn.start())
            std::fprintf(stderr, "the stand-in could not listen\n");
        // QSettings writes pending values when it is destroyed, so the file is on disk by the end
        // of this constructor, before a client reads path().
        QSettings file(path(), QSettings::IniFormat);
        file.setValue(QStringLiteral("Google/AuthorizationEndpoint"), standIn.url(QStringLiteral("/auth")));
        file.setValue(QStringLiteral("Google/TokenEndpoint"), standIn.url(QStringLiteral("/token")));
        file.setValue(QStringLiteral("Google/LoopbackPort"), 0);
    }
    QString path() const { return dir.filePath(QStringLiteral("larkspan_apis.ini")); }
};

// Manual timing covers construction, show() and one round of events. Hiding and destroying the
// dialog come after the time is taken and don't count.
void BM_LoginDialogOpens(benchmark::State &state)
{
    for (auto _ : state) {
        const auto start = Clock::now();
        DialogGoogleOAuth dialog(QStringLiteral("id.apps"), QStringLiteral("secret"), QString(), QString(),
                                 QStringLiteral("me@example.com"), QStringLiteral("pw"), QString());
        dialog.show();
        // show() leaves layout and painting to events, so these are run before the clock is read.
        QApplication::processEvents();
        state.SetIterationTime(msSince(start) / 1000.0);
        dialog.hide();
    }
}
BENCHMARK(BM_LoginDialogOpens)->UseManualTime()->Unit(benchmark::kMillisecond);

// Each round builds a new client and reads the tokens back from the store, so the figure is that
// of a cold refresh, not of the request alone.
void BM_TokenRefresh(benchmark::State &state)
{
    StandInSetup setup;
    // The refresh token has to be in the store before loadStoredTokens() runs, as the client is
    // handed it in no other way.
    setup.store.write(QStringLiteral("Google"), QStringLiteral("OAuthRefreshToken"), QStringLiteral("rt"));
    for (auto _ : state) {
        OAuthCalendarClientBase client(googleProviderConfig(setup.path()), setup.path(), QStringLiteral("id"),
                                       QStringLiteral("secret"), &setup.store);
        client.loadStoredTokens();
        QString error;
        if (!client.refreshAccessToken(&error))
            state.SkipWithError(qPrintable(error));
    }
}
BENCHMARK(BM_TokenRefresh)->Unit(benchmark::kMillisecond);

void BM_BrowserSignIn(benchmark::State &state)
{
    StandInSetup setup;
    for (auto _ : state) {
        // Declared before the client, so it is destroyed after it and the opener handed over below
        // stays valid for the client's whole life.
        FakeBrowser browser;
        OAuthCalendarClientBase client(googleProviderConfig(setup.path()), setup.path(), QStringLiteral("id"),
                                       QString(), &setup.store);
        // Must come before authorizeInteractively(), so that the sign-in page goes to the fake
        // browser and no person has to act.
        client.setBrowserOpener(browser.opener());
        QString error;
        if (!client.authorizeInteractively(nullptr, &error))
            state.SkipWithError(qPrintable(error));
    }
}
BENCHMARK(BM_BrowserSignIn)->Unit(benchmark::kMillisecond);

void BM_LoadSettingsWithTheKeyring(benchmark::State &state)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("larkspan_apis.ini"));
    // Tells only that a session bus is announced, not that a keyring on it is unlocked. Whether
    // the secrets were really kept is learned from the write below.
    const bool keyring = qEnvironmentVariableIsSet("DBUS_SESSION_BUS_ADDRESS");
    std::unique_ptr<SecretStore> store;
    if (keyring)
        store = std::make_unique<KeychainSecretStore>(QStringLiteral("LarkspanBench"));
    else
        store = std::make_unique<MemorySecretStore>();
    CalendarSyncSettings s;
    s.googleClientId = QStringLiteral("id.apps");
    s.googleClientSecret = QStringLiteral("google-secret");
    s.office365ClientSecret = QStringLiteral("office-secret");
    s.icloudAppPassword = QStringLiteral("apple-password");
    bool kept = false;
    // Done once outside the loop: it puts the three secrets in place, so each timed read has
    // something to find.
    writeCalendarLoginSettings(path, s, *store, &kept, nullptr);
    // The label names the system keyring only when a bus was present and the write reported the
    // secrets as kept.
    state.SetLabel(keyring && kept ? "system keyring" : "memory");
    for (auto _ : state)
        benchmark::DoNotOptimize(readCalendarSyncSettings(path, *store));
    // A system keyring outlives the process and the temporary folder, so the three secrets are
    // taken out by hand: two client secrets here, the app password below.
    for (const char *group : {"Google", "Office365"})
        store->remove(QLatin1String(group), QStringLiteral("OAuthClientSecret"));
    store->remove(QStringLiteral("ICloud"), QStringLiteral("AppPassword"));
}
BENCHMARK(BM_LoadSettingsWithTheKeyring)->Unit(benchmark::kMillisecond);

// ---- the calendar sync on the 100,000-item document ---------------------------------

// 100 events from tomorrow on, as the stand-in's events list answers them.
QByteArray hundredEvents()
{
    QJsonArray items;
    // Counting from tomorrow keeps every event in the future, whatever day the benchmark runs.
    const QDateTime first(QDate::currentDate().addDays(1), QTime(8, 0), Qt::LocalTime);
    for (int i = 0; i < 100; ++i) {
        // Starts are 90 minutes apart and each event lasts 60, so none overlap: 8:00 to 9:00, then
        // 9:30 to 10:30. The last one, i = 99, starts 148.5 hours after the first, a little over
        // six days.
        const QDateTime start = first.addSecs(qint64(i) * 5400);
        // The times are turned to UTC first, so the ISO text ends in Z and names one instant
        // without depending on the local time zone.
        items.append(QJsonObject{{"id", QStringLiteral("bench-%1").arg(i)},
                                 {"summary", QStringLiteral("Event %1").arg(i)},
                                 {"location", QStringLiteral("Room %1").arg(i % 7)},
                                 {"start", QJsonObject{{"dateTime", start.toUTC().toString(Qt::ISODate)}}},
                                 {"end", QJsonObject{{"dateTime", start.addSecs(3600).toUTC().toString(Qt::ISODate)}}}});
    }
    return QJsonDocument(QJsonObject{{"items", items}}).toJson(QJsonDocument::Compact);
}

// The synthetic document copied for one iteration, and a client on the stand-in.
struct SyncSetup
{
    StandInSetup net;
    QTemporaryDir copies;
    // Built once per setup, so the JSON work stays out of the downloads, and repeated downloads
    // carry the same ids and times.
    QByteArray events = hundredEvents();

    // Adds to the settings file that StandInSetup has already written. The access token is the
    // only credential stored, and its expiry lies a day ahead, so the runs can work without a
    // sign-in, which download() forbids.
    SyncSetup()
    {
        QSettings file(net.path(), QSettings::IniFormat);
        file.setValue(QStringLiteral("Google/ApiBaseUrl"), net.standIn.url(QStringLiteral("/calendar/v3/")));
        file.setValue(QStringLiteral("Google/OAuthAccessTokenExpiresUtc"),
                      QDateTime::currentDateTimeUtc().addDays(1).toString(Qt::ISODate));
        net.store.write(QStringLiteral("Google"), QStringLiteral("OAuthAccessToken"), QStringLiteral("at"));
    }
    // The number must be new for each call on one setup, because QFile::copy refuses to overwrite
    // an existing file. The copy lives in this setup's folder, so the document should be closed
    // before the setup goes.
    std::unique_ptr<LarkDocument> freshDocument(int n)
    {
        const QString path = copies.filePath(QStringLiteral("doc%1.lkb").arg(n));
        QFile::copy(syntheticDocumentPath(), path);
        auto doc = std::make_unique<LarkDocument>();
        if (!doc->open(path))
            std::fprintf(stderr, "cannot open the copy\n");
        return doc;
    }
    // One download and its import, as a run does them.
    bool download(LarkDocument &doc, CalendarImportCounts *counts)
    {
        // The answer is queued anew for every download and before the client sends its request.
        OAuthStandIn::Answer answer;
        answer.body = events;
        net.standIn.queueAnswer("/calendar/v3/calendars/primary/events", answer);
        GoogleCalendarClient client(net.path(), QStringLiteral("id"), QString(), &net.store);
        QString error;
        QList<RemoteCalendarEvent> list;
        // The chain stops at the first failure, so no events are asked for without a token. The
        // error text stays in here; callers see only false.
        if (!client.ensureAccessToken(nullptr, &error, OAuthCalendarClientBase::SignIn::Never)
            || !client.listEvents(QStringLiteral("primary"), 4, &list, &error))
            return false;
        return importRemoteCalendarEvents(doc, QStringLiteral("primary"), list, counts, &error);
    }
};

// Each round gets an untouched copy, so all 100 events are new to it. A count other than 100 marks
// the run as failed, so a partial import can't pass as a fast one.
void BM_DownloadHundredNewEvents(benchmark::State &state)
{
    SyncSetup setup;
    int n = 0;
    for (auto _ : state) {
        // Copying and opening the big document would swamp the download, so the clock stands still
        // meanwhile.
        state.PauseTiming();
        auto doc = setup.freshDocument(n++);
        state.ResumeTiming();
        CalendarImportCounts counts;
        if (!setup.download(*doc, &counts) || counts.imported != 100)
            state.SkipWithError("the download failed");
    }
}
// A fixed count keeps the library from repeating the run to find its own number of rounds, each of
// which would copy the document again.
BENCHMARK(BM_DownloadHundredNewEvents)->Iterations(5)->Unit(benchmark::kMillisecond);

void BM_SecondRunOverHundredLinkedEvents(benchmark::State &state)
{
    SyncSetup setup;
    auto doc = setup.freshDocument(0);
    CalendarImportCounts counts;
    // This first download is not timed. It brings the events into the document, so the timed ones
    // meet items that already exist and must report 100 updates instead of 100 imports.
    setup.download(*doc, &counts);
    for (auto _ : state) {
        if (!setup.download(*doc, &counts) || counts.updatedLocally != 100)
            state.SkipWithError("the second run failed");
    }
}
BENCHMARK(BM_SecondRunOverHundredLinkedEvents)->Iterations(5)->Unit(benchmark::kMillisecond);

// 1,000 events in pages of 100, as the service pages a busy calendar: every page read
// and the whole list imported as one edit into the 100,000-item document. The stand-in
// answers in the same thread, so the processor time counts its side as well.
void BM_DownloadThousandEventsInTenPages(benchmark::State &state)
{
    SyncSetup setup;
    GoogleCalendarStandIn google(setup.net.standIn);
    google.setPageSize(100);
    // A reference into the service's own event table: what is inserted here is what it later
    // serves.
    auto &stored = google.events(QStringLiteral("primary"));
    const QDateTime first(QDate::currentDate().addDays(1), QTime(8, 0), Qt::LocalTime);
    for (int i = 0; i < 1000; ++i) {
        // Padded to four digits, 7 gives page-0007, so sorting the ids as text keeps them in time
        // order.
        const QString id = QStringLiteral("page-%1").arg(i, 4, 10, QLatin1Char('0'));
        const QDateTime start = first.addSecs(qint64(i) * 5400);
        stored.insert(id, QJsonObject{{"id", id},
                                      {"summary", QStringLiteral("Event %1").arg(i)},
                                      {"start", QJsonObject{{"dateTime", start.toUTC().toString(Qt::ISODate)}}},
                                      {"end", QJsonObject{{"dateTime", start.addSecs(3600).toUTC().toString(Qt::ISODate)}}}});
    }
    int n = 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto doc = setup.freshDocument(n++);
        state.ResumeTiming();
        GoogleCalendarClient client(setup.net.path(), QStringLiteral("id"), QString(), &setup.net.store);
        // The client asks for pages of 100, matching the page size set on the service, so 1,000
        // events take ten pages.
        client.setPaging(100, 200);
        QString error;
        QList<RemoteCalendarEvent> list;
        CalendarImportCounts counts;
        if (!client.ensureAccessToken(nullptr, &error, OAuthCalendarClientBase::SignIn::Never)
            || !client.listEvents(QStringLiteral("primary"), 4, &list, &error)
            || !importSyncedEvents(*doc, QStringLiteral("primary"), list, CalendarUploadResult(), &counts, &error)
            || counts.imported != 1000)
            state.SkipWithError("the download failed");
    }
    // The log grows over all rounds, so it is divided by the number of documents used: 30 pages in
    // 3 rounds give 10. qMax guards the division when no round ran.
    state.counters["pages"] = double(google.pageLog().size()) / double(qMax(1, n));
}
BENCHMARK(BM_DownloadThousandEventsInTenPages)->Iterations(3)->Unit(benchmark::kMillisecond);

void BM_LinkTableOfTheDocument(benchmark::State &state)
{
    // Building the index only reads the model, so the shared document serves without a copy.
    const LarkDocument &doc = benchsupport::syntheticDocument();
    for (auto _ : state) {
        CalendarLinkIndex index(doc.model());
        benchmark::DoNotOptimize(index);
    }
}
BENCHMARK(BM_LinkTableOfTheDocument)->Unit(benchmark::kMillisecond);

void BM_SyncDialogOpens(benchmark::State &state)
{
    QList<RemoteCalendarInfo> calendars;
    // Twenty calendars, made outside the timed part. The first alone gets the first flag, and
    // every third one, seven in all, gets the second. The cal3@x chosen below is among them.
    for (int i = 0; i < 20; ++i)
        calendars.append({QStringLiteral("cal%1@x").arg(i), QStringLiteral("Calendar %1").arg(i), QString(), i == 0,
                          i % 3 == 0});
    for (auto _ : state) {
        // The setters are timed too: the figure is for a dialog filled with its calendars and
        // shown, not for an empty one.
        const auto start = Clock::now();
        DialogCalendarSync dialog;
        dialog.setProvider(0);
        dialog.setDirection(0);
        dialog.setRange(1);
        dialog.setGoogleCalendars(calendars, QStringLiteral("cal3@x"));
        dialog.setSchedule(false, 30);
        dialog.show();
        QApplication::processEvents();
        state.SetIterationTime(msSince(start) / 1000.0);
        dialog.hide();
    }
}
BENCHMARK(BM_SyncDialogOpens)->UseManualTime()->Unit(benchmark::kMillisecond);

// ---- uploads on the calendar document --------------------------------------------------

// Before every date of the synthetic calendar document (all in 2025).
const QDateTime kBenchNow(QDate(2024, 12, 31), QTime(12, 0), Qt::LocalTime);

// The calendar document copied, with the first `count` dated items (every one when 0)
// made appointments: their first date value goes to the Appointments folder.
std::unique_ptr<LarkDocument> appointmentDocument(const QString &folder, int count)
{
    const QString path = folder + QStringLiteral("/calendar.lkb");
    // An earlier copy has to go first, as QFile::copy does not overwrite.
    QFile::remove(path);
    QFile::copy(syntheticCalendarDocumentPath(), path);
    auto doc = std::make_unique<LarkDocument>();
    if (!doc->open(path)) {
        std::fprintf(stderr, "cannot open the calendar copy\n");
        std::exit(1);
    }
    LarkModel &model = LarkDocumentAccess::model(*doc);
    int made = 0;
    // Walks the items in outline order and changes at most one value per item, so the same
    // document always yields the same appointments.
    for (LarkGid gid : model.itemsInOutlineOrder(false)) {
        const LarkNode *node = model.item(gid);
        for (auto v = node->folderValues.cbegin(); v != node->folderValues.cend(); ++v) {
            const QString text = v.value().toString();
            // Tests the shape of the text, not the date itself: 2025-03-14 09:30 has 16 characters
            // and a dash at index 4 and passes, while 2025-03-14 alone is too short. The length is
            // checked first, so at(4) stays in range.
            if (v.key() == CalendarLink::AppointmentsFolder || text.size() < 16 || text.at(4) != QLatin1Char('-'))
                continue;
            // The text and the details are copied before the model is written, since the new value
            // goes into the same item whose values are being walked. The iterator must not be used
            // after that, hence the break below.
            const FolderValueDetails details = model.folderValueDetails(gid, v.key());
            model.setFolderValue(gid, CalendarLink::AppointmentsFolder, text);
            model.setFolderValueDetails(gid, CalendarLink::AppointmentsFolder, details);
            ++made;
            break;
        }
        // A count of 0 never stops the walk. If the document has fewer dated items than asked for,
        // fewer are made, without a message.
        if (count > 0 && made == count)
            break;
    }
    return doc;
}

void BM_ChooseUploadCandidates(benchmark::State &state)
{
    QTemporaryDir dir;
    // With 0 every dated item becomes an appointment, so the choice is made over the largest set
    // the document offers.
    auto doc = appointmentDocument(dir.path(), 0);
    int skipped = 0;
    qsizetype chosen = 0;
    // The fixed kBenchNow keeps the number of candidates independent of the day of the run.
    for (auto _ : state)
        chosen = uploadCandidates(doc->model(), QStringLiteral("primary"), 4, 60, kBenchNow, &skipped).size();
    state.counters["candidates"] = double(chosen);
}
BENCHMARK(BM_ChooseUploadCandidates)->Unit(benchmark::kMillisecond);

struct UploadSetup
{
    // The order of the members matters: the calendar service is built on the server inside sync,
    // and the document is copied into folder, so both must exist first. On destruction the
    // document goes before its folder.
    SyncSetup sync;
    GoogleCalendarStandIn google{sync.net.standIn};
    QTemporaryDir folder;
    std::unique_ptr<LarkDocument> doc = appointmentDocument(folder.path(), 1000);

    bool upload(bool twoWay, CalendarUploadResult *result)
    {
        GoogleCalendarClient client(sync.net.path(), QStringLiteral("id"), QString(), &sync.net.store);
        QString error;
        if (!client.ensureAccessToken(nullptr, &error, OAuthCalendarClientBase::SignIn::Never))
            return false;
        // Only a two-way run lists the remote events first and passes them on; a one-way run
        // passes a null list and skips that request.
        QList<RemoteCalendarEvent> listed;
        if (twoWay && !client.listEvents(QStringLiteral("primary"), 4, &listed, &error))
            return false;
        return uploadCalendarAppointments(*doc, client, QStringLiteral("primary"), 4, 60, kBenchNow,
                                          twoWay ? &listed : nullptr, result, &error);
    }
};

void BM_UploadThousandNewAppointments(benchmark::State &state)
{
    for (auto _ : state) {
        state.PauseTiming();
        // Built anew each round and off the clock, because an upload links the appointments and a
        // second one over the same document would find none new.
        UploadSetup setup;
        state.ResumeTiming();
        CalendarUploadResult result;
        if (!setup.upload(false, &result) || result.counts.uploadedNew != 1000)
            state.SkipWithError("the upload failed");
    }
}
BENCHMARK(BM_UploadThousandNewAppointments)->Iterations(2)->Unit(benchmark::kMillisecond);

void BM_TwoWayOverThousandLinkedUnchanged(benchmark::State &state)
{
    UploadSetup setup;
    CalendarUploadResult result;
    // The untimed first upload links all the appointments. The size of the write log after it is
    // the mark that the timed runs must not move.
    setup.upload(false, &result);
    const qsizetype writes = setup.google.writeLog().size();
    for (auto _ : state) {
        // A good run changes nothing: no further write reaches the service and all 1,000
        // appointments are counted as unchanged.
        if (!setup.upload(true, &result) || setup.google.writeLog().size() != writes
            || result.counts.unchanged != 1000)
            state.SkipWithError("the two-way run wrote");
    }
    // The total over all rounds, unlike the per-round figure of the paged download.
    state.counters["pages"] = double(setup.google.pageLog().size());
}
BENCHMARK(BM_TwoWayOverThousandLinkedUnchanged)->Iterations(5)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    // Must be set before QApplication is built, which picks its platform plugin in the
    // constructor. A platform already chosen in the environment is kept; unset or empty means no
    // display is needed.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // Lives until main returns, as the dialogs need it during the benchmarks. Qt takes its own
    // options out of the arguments first, then the benchmark library reads the rest.
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
