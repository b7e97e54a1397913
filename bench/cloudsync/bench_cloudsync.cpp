// The speed of the calendar logins: opening the login dialog, a token refresh and a
// whole browser sign-in against the stand-in on 127.0.0.1, and loading the settings
// with their three secrets through the secret store. Run inside a D-Bus session with an
// unlocked gnome-keyring to measure the system keyring, e.g.
//   dbus-run-session -- sh -c 'printf pw | gnome-keyring-daemon --unlock --components=secrets >/dev/null;
//                              build/bench/cloudsync/bench_cloudsync'
// elsewhere the secrets come from memory.

#include "cloudsync/calendarendpoints.h"
#include "cloudsync/calendarsyncsettings.h"
#include "cloudsync/oauthcalendarclientbase.h"
#include "cloudsync/ui/dialoggoogleoauth.h"
#include "platform/secretstore.h"
#include "support/oauthstandin.h"

#include <QApplication>
#include <QSettings>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <memory>

namespace {

using Clock = std::chrono::steady_clock;

double msSince(Clock::time_point start)
{
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

// The stand-in and a settings file pointing the Google provider at it.
struct StandInSetup
{
    QTemporaryDir dir;
    OAuthStandIn standIn;
    MemorySecretStore store;

    StandInSetup()
    {
        if (!standIn.start())
            std::fprintf(stderr, "the stand-in could not listen\n");
        QSettings file(path(), QSettings::IniFormat);
        file.setValue(QStringLiteral("Google/AuthorizationEndpoint"), standIn.url(QStringLiteral("/auth")));
        file.setValue(QStringLiteral("Google/TokenEndpoint"), standIn.url(QStringLiteral("/token")));
        file.setValue(QStringLiteral("Google/LoopbackPort"), 0);
    }
    QString path() const { return dir.filePath(QStringLiteral("larkspan_apis.ini")); }
};

void BM_LoginDialogOpens(benchmark::State &state)
{
    for (auto _ : state) {
        const auto start = Clock::now();
        DialogGoogleOAuth dialog(QStringLiteral("id.apps"), QStringLiteral("secret"), QString(), QString(),
                                 QStringLiteral("me@example.com"), QStringLiteral("pw"), QString());
        dialog.show();
        QApplication::processEvents();
        state.SetIterationTime(msSince(start) / 1000.0);
        dialog.hide();
    }
}
BENCHMARK(BM_LoginDialogOpens)->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_TokenRefresh(benchmark::State &state)
{
    StandInSetup setup;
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
        FakeBrowser browser;
        OAuthCalendarClientBase client(googleProviderConfig(setup.path()), setup.path(), QStringLiteral("id"),
                                       QString(), &setup.store);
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
    writeCalendarLoginSettings(path, s, *store, &kept, nullptr);
    state.SetLabel(keyring && kept ? "system keyring" : "memory");
    for (auto _ : state)
        benchmark::DoNotOptimize(readCalendarSyncSettings(path, *store));
    for (const char *group : {"Google", "Office365"})
        store->remove(QLatin1String(group), QStringLiteral("OAuthClientSecret"));
    store->remove(QStringLiteral("ICloud"), QStringLiteral("AppPassword"));
}
BENCHMARK(BM_LoadSettingsWithTheKeyring)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
