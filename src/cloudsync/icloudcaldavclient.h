#pragma once

#include <QString>

// Tests an Apple ID and an app-specific password against a CalDAV server: one PROPFIND
// of the current user's principal. The login holds only when the server answers as a
// CalDAV server does: 207 Multi-Status naming the principal. The address must be https
// (http only on the loopback host), so the Basic credentials never travel in the clear,
// and a redirect is followed only within the same origin. The password is in no log
// and no message.
class ICloudCalDavClient
{
public:
    ICloudCalDavClient(const QString &userName, const QString &appPassword, const QString &serverUrl);

    bool checkPrincipal(QString *error);
    void setTimeout(int ms) { m_timeoutMs = ms; }
    const QString &serverUrl() const { return m_serverUrl; }

    // Whether a PROPFIND answer names the current user's principal with an href.
    static bool holdsPrincipal(const QByteArray &multiStatus);

private:
    QString m_userName;
    QString m_appPassword;
    QString m_serverUrl;
    int m_timeoutMs = 60000;
};
