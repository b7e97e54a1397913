#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

#include <utility>

// One OAuth provider as a client of it needs to know it. Each provider builds its own
// (calendarendpoints.h); the addresses come from the calendar API settings file.
struct OAuthProviderConfig
{
    QString displayName;   // "%1" of the messages: "Google", "Office 365"
    QString settingsGroup; // the group of its tokens: "Google", "Office365"
    QByteArray accessTokenKey = "OAuthAccessToken";
    QByteArray refreshTokenKey = "OAuthRefreshToken";
    QByteArray expiryKey = "OAuthAccessTokenExpiresUtc";
    quint16 loopbackPort = 0; // of the redirect listener on 127.0.0.1; 0: any free port
    QString scope;
    QString authorizationEndpoint;
    QString tokenEndpoint;
    // Appended to every token request (code exchange and refresh).
    QList<std::pair<QString, QString>> extraTokenParameters;
    // Raw headers of every API request.
    QList<std::pair<QByteArray, QByteArray>> extraHeaders;
    QString missingClientIdMessage;
    QByteArray listenerLabel; // the 404 body of the listener for anything but the redirect
    QByteArray successPage;   // HTML answered to the browser after a redirect with a code
    QByteArray failurePage;   // HTML answered after a redirect that failed
};
