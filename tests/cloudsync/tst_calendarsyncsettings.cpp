#include "cloudsync/calendarendpoints.h"
#include "cloudsync/calendarsyncsettings.h"
#include "platform/secretstore.h"

#include <QDir>
#include <QFile>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

namespace {

QByteArray fileText(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void writeFile(const QString &path, const QByteArray &text)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(text);
}

} // namespace

class TestCalendarSyncSettings : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void init();
    void noFileGivesTheDefaults();
    void storedValuesAreReadTolerantly_data();
    void storedValuesAreReadTolerantly();
    void aSaveWritesEveryValueAndDropsTheApiKey();
    void aPlainSecretMovesIntoTheKeyring();
    void withoutAKeyringNoSecretReachesTheFile();
    void anUnwritableFileIsReported();

private:
    QString path() const { return m_dir.filePath(QStringLiteral("larkspan_apis.ini")); }
    QTemporaryDir m_dir;
};

void TestCalendarSyncSettings::init()
{
    QFile::remove(path());
}

void TestCalendarSyncSettings::noFileGivesTheDefaults()
{
    MemorySecretStore store;
    const CalendarSyncSettings s = readCalendarSyncSettings(path(), store);
    QCOMPARE(s.syncProvider, 0);
    QCOMPARE(s.syncDirection, 0);
    QCOMPARE(s.syncRange, 1);
    QCOMPARE(s.googleCalendarId, QStringLiteral("primary"));
    QCOMPARE(s.googleCalendarName, QString());
    QCOMPARE(s.scheduleEnabled, false);
    QCOMPARE(s.scheduleMinutes, 30);
    QCOMPARE(s.icloudServerUrl, QStringLiteral("https://caldav.icloud.com"));
    QCOMPARE(s.googleClientSecret, QString());
    QVERIFY(!QFile::exists(path())); // reading creates nothing
}

void TestCalendarSyncSettings::storedValuesAreReadTolerantly_data()
{
    QTest::addColumn<QByteArray>("ini");
    QTest::addColumn<int>("provider");
    QTest::addColumn<int>("range");
    QTest::addColumn<QString>("calendarId");
    QTest::addColumn<bool>("scheduleEnabled");
    QTest::addColumn<int>("minutes");
    QTest::newRow("plain values") << QByteArray("[CalendarSync]\nProvider=2\nRange=4\nGoogleCalendarId=work@x\n"
                                                "ScheduleEnabled=true\nScheduleMinutes=10\n")
                                  << 2 << 4 << QStringLiteral("work@x") << true << 10;
    QTest::newRow("calendar id of spaces") << QByteArray("[CalendarSync]\nGoogleCalendarId=\"   \"\n") << 0 << 1
                                           << QStringLiteral("primary") << false << 30;
    QTest::newRow("no numbers read as 0") << QByteArray("[CalendarSync]\nProvider=abc\nRange=x\nScheduleMinutes=\n")
                                          << 0 << 0 << QStringLiteral("primary") << false << 0;
    QTest::newRow("out of range is kept for the run to clamp")
        << QByteArray("[CalendarSync]\nProvider=7\nRange=-3\nScheduleEnabled=1\n") << 7 << -3
        << QStringLiteral("primary") << true << 30;
}

void TestCalendarSyncSettings::storedValuesAreReadTolerantly()
{
    QFETCH(QByteArray, ini);
    // A file of its own per row: rewriting one file within the same second with as many
    // bytes would be served from QSettings' cache.
    const QString rowPath = m_dir.filePath(QString::fromLatin1(QTest::currentDataTag()) + QStringLiteral(".ini"));
    writeFile(rowPath, ini);
    MemorySecretStore store;
    const CalendarSyncSettings s = readCalendarSyncSettings(rowPath, store);
    QTEST(s.syncProvider, "provider");
    QTEST(s.syncRange, "range");
    QTEST(s.googleCalendarId, "calendarId");
    QTEST(s.scheduleEnabled, "scheduleEnabled");
    QTEST(s.scheduleMinutes, "minutes");
}

void TestCalendarSyncSettings::aSaveWritesEveryValueAndDropsTheApiKey()
{
    writeFile(path(), "[Google]\nApiKey=old-key\nOAuthRefreshToken=keep-me\n"
                      "[CalendarSync]\nGoogleCalendarId=\"  \"\n");
    MemorySecretStore store;
    CalendarSyncSettings s = readCalendarSyncSettings(path(), store);
    s.googleClientId = QStringLiteral("id.apps");
    s.icloudServerUrl.clear();
    s.scheduleEnabled = true;
    bool kept = false;
    QString error;
    QVERIFY2(writeCalendarLoginSettings(path(), s, store, &kept, &error), qPrintable(error));
    QVERIFY(kept);

    const QSettings file(path(), QSettings::IniFormat);
    QVERIFY(!file.contains(QStringLiteral("Google/ApiKey")));
    QCOMPARE(file.value(QStringLiteral("Google/OAuthClientId")).toString(), QStringLiteral("id.apps"));
    QCOMPARE(file.value(QStringLiteral("CalendarSync/GoogleCalendarId")).toString(), QStringLiteral("primary"));
    // Empty strings are written as they are; the tokens are left alone.
    QVERIFY(file.contains(QStringLiteral("ICloud/ServerUrl")));
    QCOMPARE(file.value(QStringLiteral("ICloud/ServerUrl")).toString(), QString());
    QCOMPARE(file.value(QStringLiteral("Google/OAuthRefreshToken")).toString(), QStringLiteral("keep-me"));
    QCOMPARE(readCalendarSyncSettings(path(), store), s);
}

void TestCalendarSyncSettings::aPlainSecretMovesIntoTheKeyring()
{
    writeFile(path(), "[Google]\nOAuthClientSecret=plain-google\n[ICloud]\nAppPassword=plain-apple\n");
    MemorySecretStore store;
    CalendarSyncSettings s = readCalendarSyncSettings(path(), store);
    QCOMPARE(s.googleClientSecret, QStringLiteral("plain-google"));
    QCOMPARE(s.icloudAppPassword, QStringLiteral("plain-apple"));
    s.office365ClientSecret = QStringLiteral("office-secret");

    bool kept = false;
    QVERIFY(writeCalendarLoginSettings(path(), s, store, &kept, nullptr));
    QVERIFY(kept);
    QCOMPARE(store.entries().value(QStringLiteral("Google/OAuthClientSecret")), QStringLiteral("plain-google"));
    QCOMPARE(store.entries().value(QStringLiteral("ICloud/AppPassword")), QStringLiteral("plain-apple"));
    QCOMPARE(store.entries().value(QStringLiteral("Office365/OAuthClientSecret")), QStringLiteral("office-secret"));
    const QByteArray text = fileText(path());
    for (const char *secret : {"plain-google", "plain-apple", "office-secret", "OAuthClientSecret", "AppPassword"})
        QVERIFY2(!text.contains(secret), secret);
    // The keyring's entry wins over anything the file might hold again.
    QCOMPARE(readCalendarSyncSettings(path(), store).googleClientSecret, QStringLiteral("plain-google"));

    // A secret cleared by the user goes from the keyring too.
    s.googleClientSecret.clear();
    QVERIFY(writeCalendarLoginSettings(path(), s, store, &kept, nullptr));
    QVERIFY(!store.entries().contains(QStringLiteral("Google/OAuthClientSecret")));
}

void TestCalendarSyncSettings::withoutAKeyringNoSecretReachesTheFile()
{
    // An older file holds one plain secret; the keyring answers nothing.
    writeFile(path(), "[ICloud]\nAppPassword=old-plain\n");
    auto failing = std::make_unique<MemorySecretStore>();
    failing->setAvailable(false);
    SessionSecretStore session(std::move(failing));

    CalendarSyncSettings s = readCalendarSyncSettings(path(), session);
    QCOMPARE(s.icloudAppPassword, QStringLiteral("old-plain"));
    s.googleClientSecret = QStringLiteral("new-secret");
    bool kept = true;
    QVERIFY(writeCalendarLoginSettings(path(), s, session, &kept, nullptr));
    QVERIFY(!kept);

    const QByteArray text = fileText(path());
    QVERIFY(!text.contains("new-secret"));
    QVERIFY(!text.contains("Google/OAuthClientSecret") && !text.contains("OAuthClientSecret"));
    // The old value stays where it was until a keyring has taken it: removing it now
    // would lose it when the program closes.
    QVERIFY(text.contains("old-plain"));

    // Until the program closes the secret is still there for everyone who reads it.
    QCOMPARE(readCalendarSyncSettings(path(), session).googleClientSecret, QStringLiteral("new-secret"));
    QVERIFY(session.takeUnavailableNotice());
    QVERIFY(writeCalendarLoginSettings(path(), s, session, &kept, nullptr));
    QVERIFY(!session.takeUnavailableNotice()); // once per run

    // The next run, still without a keyring, has only what the file kept.
    auto nextRun = std::make_unique<MemorySecretStore>();
    nextRun->setAvailable(false);
    SessionSecretStore next(std::move(nextRun));
    const CalendarSyncSettings reread = readCalendarSyncSettings(path(), next);
    QCOMPARE(reread.googleClientSecret, QString());
    QCOMPARE(reread.icloudAppPassword, QStringLiteral("old-plain"));
}

void TestCalendarSyncSettings::anUnwritableFileIsReported()
{
    // A folder where the file should be cannot be written.
    const QString folder = m_dir.filePath(QStringLiteral("taken"));
    QVERIFY(QDir().mkpath(folder));
    MemorySecretStore store;
    CalendarSyncSettings s;
    s.googleClientId = QStringLiteral("id");
    QString error;
    QVERIFY(!writeCalendarLoginSettings(folder, s, store, nullptr, &error));
    QVERIFY2(error.contains(folder), qPrintable(error));
}

QTEST_GUILESS_MAIN(TestCalendarSyncSettings)
#include "tst_calendarsyncsettings.moc"
