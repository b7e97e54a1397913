#pragma once

#include "cloudsync/oauthproviderconfig.h"

#include <QString>

class QSettings;
class QUrl;

// The addresses of the calendar services. They are settings of the provider groups of
// the calendar API settings file, with the real services' addresses as defaults, so a
// test or a private deployment can point elsewhere; no save ever writes them.
//
//   [Google]     AuthorizationEndpoint, TokenEndpoint, ApiBaseUrl, LoopbackPort (6100)
//   [Office365]  AuthorizationEndpoint, TokenEndpoint, GraphBaseUrl, LoopbackPort (6101)
//   [ICloud]     ServerUrl

QString defaultICloudServerUrl();

// The Google and Office 365 providers as the settings file at settingsPath describes
// them (a missing file gives the defaults).
OAuthProviderConfig googleProviderConfig(const QString &settingsPath);
OAuthProviderConfig office365ProviderConfig(const QString &settingsPath);
// The bases of the services' request paths, each ending in "/".
QString googleApiBaseUrl(const QString &settingsPath);
QString office365GraphBaseUrl(const QString &settingsPath);

// The port of a provider's redirect listener: "LoopbackPort" of its group when it reads
// as 0..65535, else the default. 0 means any free port.
quint16 loopbackPortSetting(const QSettings &file, const QString &group, quint16 defaultPort);
// The redirect address of a listener port: "http://127.0.0.1:6100", or
// "http://127.0.0.1" for port 0, whose redirects carry the port that was bound.
QString loopbackRedirectUri(quint16 port);

// Addresses may only be https, except on the loopback host (127.0.0.1, ::1, localhost),
// which may be http. False with "%1 address %2 must use https." otherwise.
bool checkSecureAddress(const QUrl &url, const QString &who, QString *error);
