#include "cloudsync/calendarsyncsettings.h"

#include "cloudsync/calendarendpoints.h"
#include "cloudsync/secretsetting.h"
#include "platform/settingstext.h"

#include <QCoreApplication>
#include <QSettings>

namespace {

const QString kGoogle = QStringLiteral("Google");
const QString kOffice365 = QStringLiteral("Office365");
const QString kICloud = QStringLiteral("ICloud");
const QString kSync = QStringLiteral("CalendarSync");
const QString kClientSecret = QStringLiteral("OAuthClientSecret");
const QString kAppPassword = QStringLiteral("AppPassword");

QString key(const QString &group, const char *name)
{
    return group + QLatin1Char('/') + QLatin1String(name);
}

// A stored integer; text that is no number reads as 0, a missing key as the default.
int readInt(const QSettings &file, const QString &settingKey, int defaultValue)
{
    if (!file.contains(settingKey))
        return defaultValue;
    bool ok = false;
    const int value = file.value(settingKey).toString().trimmed().toInt(&ok);
    return ok ? value : 0;
}

} // namespace

CalendarSyncSettings::CalendarSyncSettings()
    : icloudServerUrl(defaultICloudServerUrl())
{
}

QString normalizeCalendarId(const QString &id)
{
    const QString trimmed = id.trimmed();
    return trimmed.isEmpty() ? QStringLiteral("primary") : trimmed;
}

CalendarSyncSettings readCalendarSyncSettings(const QString &path, SecretStore &store)
{
    const QSettings file(path, QSettings::IniFormat);
    CalendarSyncSettings s;
    s.googleClientId = file.value(key(kGoogle, "OAuthClientId")).toString();
    s.googleClientSecret = readSecretSetting(file, store, kGoogle, kClientSecret);
    s.office365ClientId = file.value(key(kOffice365, "OAuthClientId")).toString();
    s.office365ClientSecret = readSecretSetting(file, store, kOffice365, kClientSecret);
    s.icloudUserName = file.value(key(kICloud, "UserName")).toString();
    s.icloudAppPassword = readSecretSetting(file, store, kICloud, kAppPassword);
    s.icloudServerUrl = file.value(key(kICloud, "ServerUrl"), defaultICloudServerUrl()).toString();

    s.syncProvider = readInt(file, key(kSync, "Provider"), 0);
    s.syncDirection = readInt(file, key(kSync, "Direction"), 0);
    s.syncRange = readInt(file, key(kSync, "Range"), 1);
    s.googleCalendarId =
        normalizeCalendarId(file.value(key(kSync, "GoogleCalendarId"), QStringLiteral("primary")).toString());
    s.googleCalendarName = file.value(key(kSync, "GoogleCalendarName")).toString();
    s.scheduleEnabled = readBoolSetting(file, key(kSync, "ScheduleEnabled"), false);
    s.scheduleMinutes = readInt(file, key(kSync, "ScheduleMinutes"), 30);
    s.detailedLog = readBoolSetting(file, key(kSync, "DetailedLog"), false);
    return s;
}

bool writeCalendarLoginSettings(const QString &path, const CalendarSyncSettings &s, SecretStore &store,
                                bool *allSecretsKept, QString *error)
{
    QSettings file(path, QSettings::IniFormat);
    bool kept = true;
    file.remove(key(kGoogle, "ApiKey"));
    file.setValue(key(kGoogle, "OAuthClientId"), s.googleClientId);
    kept &= writeSecretSetting(file, store, kGoogle, kClientSecret, s.googleClientSecret);
    file.setValue(key(kOffice365, "OAuthClientId"), s.office365ClientId);
    kept &= writeSecretSetting(file, store, kOffice365, kClientSecret, s.office365ClientSecret);
    file.setValue(key(kICloud, "UserName"), s.icloudUserName);
    kept &= writeSecretSetting(file, store, kICloud, kAppPassword, s.icloudAppPassword);
    file.setValue(key(kICloud, "ServerUrl"), s.icloudServerUrl);

    file.setValue(key(kSync, "Provider"), s.syncProvider);
    file.setValue(key(kSync, "Direction"), s.syncDirection);
    file.setValue(key(kSync, "Range"), s.syncRange);
    file.setValue(key(kSync, "GoogleCalendarId"), s.googleCalendarId);
    file.setValue(key(kSync, "GoogleCalendarName"), s.googleCalendarName);
    file.setValue(key(kSync, "ScheduleEnabled"), s.scheduleEnabled);
    file.setValue(key(kSync, "ScheduleMinutes"), s.scheduleMinutes);
    file.sync();
    if (allSecretsKept)
        *allSecretsKept = kept;
    if (file.status() == QSettings::NoError)
        return true;
    if (error)
        *error = file.status() == QSettings::AccessError
            ? QCoreApplication::translate("CalendarSyncSettings", "The file %1 cannot be written.").arg(path)
            : QCoreApplication::translate("CalendarSyncSettings", "The file %1 is malformed.").arg(path);
    return false;
}

QString calendarSecretsInMemoryNotice()
{
    return QCoreApplication::translate("CalendarSyncSettings",
                                       "No system keyring is available, so Larkspan keeps the calendar secrets and "
                                       "sign-ins only until it is closed.");
}
