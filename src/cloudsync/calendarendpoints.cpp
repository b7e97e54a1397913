#include "cloudsync/calendarendpoints.h"

#include <QCoreApplication>
#include <QSettings>
#include <QUrl>

namespace {

const QString kGoogle = QStringLiteral("Google");
const QString kOffice365 = QStringLiteral("Office365");

constexpr quint16 kGoogleLoopbackPort = 6100;
constexpr quint16 kOffice365LoopbackPort = 6101;

QString setting(const QSettings &file, const QString &group, const char *key, const QString &defaultValue)
{
    const QString value = file.value(group + QLatin1Char('/') + QLatin1String(key)).toString().trimmed();
    return value.isEmpty() ? defaultValue : value;
}

QString withTrailingSlash(QString base)
{
    if (!base.endsWith(QLatin1Char('/')))
        base.append(QLatin1Char('/'));
    return base;
}

} // namespace

QString defaultICloudServerUrl()
{
    return QStringLiteral("https://caldav.icloud.com");
}

OAuthProviderConfig googleProviderConfig(const QString &settingsPath)
{
    const QSettings file(settingsPath, QSettings::IniFormat);
    OAuthProviderConfig config;
    config.displayName = QStringLiteral("Google");
    config.settingsGroup = kGoogle;
    config.loopbackPort = loopbackPortSetting(file, kGoogle, kGoogleLoopbackPort);
    config.scope = QStringLiteral("https://www.googleapis.com/auth/calendar.events");
    config.authorizationEndpoint = setting(file, kGoogle, "AuthorizationEndpoint",
                                           QStringLiteral("https://accounts.google.com/o/oauth2/v2/auth"));
    config.tokenEndpoint = setting(file, kGoogle, "TokenEndpoint", QStringLiteral("https://oauth2.googleapis.com/token"));
    config.missingClientIdMessage = QCoreApplication::translate("GoogleCalendarClient", "Google OAuth Client ID is empty.");
    config.listenerLabel = "Larkspan Google Calendar OAuth listener";
    config.successPage = "<html><body><h3>Larkspan is connected to Google Calendar.</h3>"
                         "You can close this browser tab and return to Larkspan.</body></html>";
    config.failurePage = "<html><body><h3>Larkspan could not connect to Google Calendar.</h3>"
                         "Return to Larkspan for details.</body></html>";
    return config;
}

OAuthProviderConfig office365ProviderConfig(const QString &settingsPath)
{
    const QSettings file(settingsPath, QSettings::IniFormat);
    OAuthProviderConfig config;
    config.displayName = QStringLiteral("Office 365");
    config.settingsGroup = kOffice365;
    config.loopbackPort = loopbackPortSetting(file, kOffice365, kOffice365LoopbackPort);
    config.scope = QStringLiteral("offline_access User.Read Calendars.Read");
    config.authorizationEndpoint =
        setting(file, kOffice365, "AuthorizationEndpoint",
                QStringLiteral("https://login.microsoftonline.com/common/oauth2/v2.0/authorize"));
    config.tokenEndpoint = setting(file, kOffice365, "TokenEndpoint",
                                   QStringLiteral("https://login.microsoftonline.com/common/oauth2/v2.0/token"));
    config.extraTokenParameters = {{QStringLiteral("scope"), config.scope}};
    config.extraHeaders = {{"Prefer", "outlook.timezone=\"UTC\""}};
    config.missingClientIdMessage =
        QCoreApplication::translate("Office365CalendarClient", "Office 365 Application/Client ID is empty.");
    config.listenerLabel = "Larkspan Office 365 OAuth listener";
    config.successPage = "<html><body><h3>Larkspan is connected to Office 365 Calendar.</h3>"
                         "You can close this browser tab and return to Larkspan.</body></html>";
    config.failurePage = "<html><body><h3>Larkspan could not connect to Office 365 Calendar.</h3>"
                         "Return to Larkspan for details.</body></html>";
    return config;
}

QString googleApiBaseUrl(const QString &settingsPath)
{
    const QSettings file(settingsPath, QSettings::IniFormat);
    return withTrailingSlash(setting(file, kGoogle, "ApiBaseUrl", QStringLiteral("https://www.googleapis.com/calendar/v3/")));
}

QString office365GraphBaseUrl(const QString &settingsPath)
{
    const QSettings file(settingsPath, QSettings::IniFormat);
    return withTrailingSlash(setting(file, kOffice365, "GraphBaseUrl", QStringLiteral("https://graph.microsoft.com/v1.0/")));
}

quint16 loopbackPortSetting(const QSettings &file, const QString &group, quint16 defaultPort)
{
    const QVariant stored = file.value(group + QStringLiteral("/LoopbackPort"));
    bool ok = false;
    const int port = stored.toString().trimmed().toInt(&ok);
    return ok && port >= 0 && port <= 65535 ? quint16(port) : defaultPort;
}

QString loopbackRedirectUri(quint16 port)
{
    if (port == 0)
        return QStringLiteral("http://127.0.0.1");
    return QStringLiteral("http://127.0.0.1:%1").arg(port);
}

bool checkSecureAddress(const QUrl &url, const QString &who, QString *error)
{
    const QString scheme = url.scheme().toLower();
    const QString host = url.host().toLower();
    const bool loopback = host == QLatin1String("127.0.0.1") || host == QLatin1String("::1")
        || host == QLatin1String("localhost");
    if (url.isValid() && !host.isEmpty() && (scheme == QLatin1String("https") || (scheme == QLatin1String("http") && loopback)))
        return true;
    if (error)
        *error = QCoreApplication::translate("OAuthCalendarClientBase", "%1 address %2 must use https.")
                     .arg(who, url.toDisplayString());
    return false;
}
