#include "cloudsync/oauthcalendarclientbase.h"

#include "cloudsync/calendarendpoints.h"
#include "cloudsync/loopbackredirect.h"
#include "cloudsync/oauthdesktop.h"
#include "cloudsync/oauthreplies.h"
#include "cloudsync/pkce.h"
#include "cloudsync/secretsetting.h"
#include "platform/secretstore.h"

#include <QCoreApplication>
#include <QHostAddress>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QSettings>
#include <QTcpServer>
#include <QUrl>
#include <QUrlQuery>

#include <cmath>

namespace {

constexpr qint64 kFreshnessMarginSecs = 60;
constexpr qint64 kDefaultLifetimeSecs = 3600;

QString tr(const char *text)
{
    return QCoreApplication::translate("OAuthCalendarClientBase", text);
}

void setError(QString *error, const QString &text)
{
    if (error)
        *error = text;
}

// Every request may follow a redirect only within its own origin, so neither a bearer
// token nor a token form ever travels to another host.
void keepToOrigin(QNetworkRequest &request)
{
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::SameOriginRedirectPolicy);
}

// The lifetime of "expires_in": a whole JSON number of seconds, else the default.
qint64 lifetimeSecs(const QJsonValue &value)
{
    if (!value.isDouble())
        return kDefaultLifetimeSecs;
    const double seconds = value.toDouble();
    if (seconds != std::floor(seconds) || std::fabs(seconds) > 1e9)
        return kDefaultLifetimeSecs;
    return qint64(seconds);
}

} // namespace

OAuthCalendarClientBase::OAuthCalendarClientBase(const OAuthProviderConfig &config, const QString &settingsPath,
                                                 const QString &clientId, const QString &clientSecret,
                                                 SecretStore *secrets)
    : m_settingsPath(settingsPath)
    , m_clientId(clientId)
    , m_clientSecret(clientSecret)
    , m_config(config)
    , m_networkManager(std::make_unique<QNetworkAccessManager>())
    , m_secrets(secrets ? secrets : &secretStore())
{
}

OAuthCalendarClientBase::~OAuthCalendarClientBase() = default;

void OAuthCalendarClientBase::setTimeouts(int requestMs, int redirectMs, int connectionMs)
{
    m_requestTimeoutMs = requestMs;
    m_redirectTimeoutMs = redirectMs;
    m_connectionTimeoutMs = connectionMs;
}

QDateTime OAuthCalendarClientBase::nowUtc() const
{
    return m_clock ? m_clock().toUTC() : QDateTime::currentDateTimeUtc();
}

// ---- tokens --------------------------------------------------------------------------

bool OAuthCalendarClientBase::ensureAccessToken(QObject *parent, QString *error, SignIn signIn)
{
    loadStoredTokens();
    if (hasValidAccessToken())
        return true;
    if (!m_refreshToken.isEmpty()) {
        if (refreshAccessToken(error))
            return true;
        if (signIn == SignIn::Never)
            return false;
    } else if (signIn == SignIn::Never) {
        return refreshAccessToken(error); // fails with "No ... refresh token is stored."
    }
    return authorizeInteractively(parent, error);
}

bool OAuthCalendarClientBase::hasValidAccessToken() const
{
    return !m_accessToken.isEmpty() && m_accessTokenExpiresUtc.isValid()
        && nowUtc().addSecs(kFreshnessMarginSecs) < m_accessTokenExpiresUtc.toUTC();
}

bool OAuthCalendarClientBase::refreshAccessToken(QString *error)
{
    if (m_refreshToken.isEmpty()) {
        setError(error, tr("No %1 refresh token is stored.").arg(m_config.displayName));
        return false;
    }
    Form form{{QStringLiteral("client_id"), m_clientId}};
    if (!m_clientSecret.isEmpty())
        form.append({QStringLiteral("client_secret"), m_clientSecret});
    form.append({QStringLiteral("refresh_token"), m_refreshToken});
    form.append({QStringLiteral("grant_type"), QStringLiteral("refresh_token")});
    form.append(m_config.extraTokenParameters);

    QJsonObject answer;
    if (!postForm(QUrl(m_config.tokenEndpoint), form, &answer, error)) {
        if (answer.value(QLatin1String("error")).toString() == QLatin1String("invalid_grant")) {
            qInfo("[oauth] %s: the provider refused the stored refresh token; it is dropped",
                  qPrintable(m_config.displayName));
            dropRefreshToken();
        }
        return false;
    }
    if (!parseTokenResponse(answer, error))
        return false;
    qInfo("[oauth] %s: access token refreshed", qPrintable(m_config.displayName));
    return true;
}

bool OAuthCalendarClientBase::authorizeInteractively(QObject *parent, QString *error)
{
    if (m_clientId.isEmpty()) {
        setError(error, m_config.missingClientIdMessage);
        return false;
    }
    QUrl authorizationUrl(m_config.authorizationEndpoint);
    // Both addresses are checked before the browser opens: a code that could only be
    // exchanged over plain http must never be asked for.
    if (!checkSecureAddress(authorizationUrl, m_config.displayName, error)
        || !checkSecureAddress(QUrl(m_config.tokenEndpoint), m_config.displayName, error))
        return false;

    QTcpServer server;
    if (!server.listen(QHostAddress(QHostAddress::LocalHost), m_config.loopbackPort)) {
        setError(error, tr("Could not start local OAuth listener: %1").arg(server.errorString()));
        return false;
    }
    const QString redirectUri = QStringLiteral("http://127.0.0.1:%1").arg(server.serverPort());
    const QString state = generateOAuthState();
    const QString verifier = generateCodeVerifier();

    QUrlQuery query(authorizationUrl);
    query.addQueryItem(QStringLiteral("client_id"), m_clientId);
    query.addQueryItem(QStringLiteral("redirect_uri"), redirectUri);
    query.addQueryItem(QStringLiteral("response_type"), QStringLiteral("code"));
    query.addQueryItem(QStringLiteral("scope"), m_config.scope);
    query.addQueryItem(QStringLiteral("state"), state);
    query.addQueryItem(QStringLiteral("code_challenge"), codeChallengeS256(verifier));
    query.addQueryItem(QStringLiteral("code_challenge_method"), QStringLiteral("S256"));
    addAuthorizationParameters(query);
    authorizationUrl.setQuery(query);

    const std::function<bool(const QUrl &)> &open = m_openBrowser ? m_openBrowser : oauthDesktop().openBrowser;
    if (!open || !open(authorizationUrl)) {
        setError(error, tr("Could not open the system browser for %1 OAuth.").arg(m_config.displayName));
        return false;
    }
    qInfo("[oauth] %s: waiting for the browser sign-in on port %u", qPrintable(m_config.displayName),
          unsigned(server.serverPort()));
    AuthorizationRedirectResult redirect;
    if (!waitForAuthorizationRedirect(&server, parent, state, m_config.displayName, m_config.listenerLabel,
                                      m_config.successPage, m_config.failurePage, m_redirectTimeoutMs, &redirect,
                                      error, m_connectionTimeoutMs))
        return false;
    if (!exchangeAuthorizationCode(redirect.code, redirectUri, verifier, error))
        return false;
    qInfo("[oauth] %s: signed in through the browser", qPrintable(m_config.displayName));
    return true;
}

bool OAuthCalendarClientBase::exchangeAuthorizationCode(const QString &code, const QString &redirectUri,
                                                        const QString &codeVerifier, QString *error)
{
    Form form{{QStringLiteral("code"), code}, {QStringLiteral("client_id"), m_clientId}};
    if (!m_clientSecret.isEmpty())
        form.append({QStringLiteral("client_secret"), m_clientSecret});
    form.append({QStringLiteral("redirect_uri"), redirectUri});
    form.append({QStringLiteral("grant_type"), QStringLiteral("authorization_code")});
    form.append({QStringLiteral("code_verifier"), codeVerifier});
    form.append(m_config.extraTokenParameters);

    QJsonObject answer;
    if (!postForm(QUrl(m_config.tokenEndpoint), form, &answer, error))
        return false;
    return parseTokenResponse(answer, error);
}

bool OAuthCalendarClientBase::parseTokenResponse(const QJsonObject &answer, QString *error)
{
    const QJsonValue access = answer.value(QLatin1String("access_token"));
    if (!access.isString() || access.toString().isEmpty()) {
        setError(error, tr("%1 did not return an access token.").arg(m_config.displayName));
        return false;
    }
    m_accessToken = access.toString();
    const QString refresh = answer.value(QLatin1String("refresh_token")).toString();
    if (!refresh.isEmpty())
        m_refreshToken = refresh;
    m_accessTokenExpiresUtc = nowUtc().addSecs(lifetimeSecs(answer.value(QLatin1String("expires_in"))));
    storeTokens();
    return true;
}

void OAuthCalendarClientBase::addAuthorizationParameters(QUrlQuery &)
{
}

bool OAuthCalendarClientBase::loadStoredTokens()
{
    const QSettings file(m_settingsPath, QSettings::IniFormat);
    const QString group = m_config.settingsGroup;
    m_accessToken = readSecretSetting(file, *m_secrets, group, QString::fromLatin1(m_config.accessTokenKey));
    m_refreshToken = readSecretSetting(file, *m_secrets, group, QString::fromLatin1(m_config.refreshTokenKey));
    const QString expiry =
        file.value(group + QLatin1Char('/') + QString::fromLatin1(m_config.expiryKey)).toString().trimmed();
    m_accessTokenExpiresUtc = QDateTime::fromString(expiry, Qt::ISODate);
    if (m_accessTokenExpiresUtc.isValid())
        m_accessTokenExpiresUtc = m_accessTokenExpiresUtc.toUTC();
    return !m_accessToken.isEmpty() || !m_refreshToken.isEmpty();
}

void OAuthCalendarClientBase::storeTokens()
{
    QSettings file(m_settingsPath, QSettings::IniFormat);
    const QString group = m_config.settingsGroup;
    writeSecretSetting(file, *m_secrets, group, QString::fromLatin1(m_config.accessTokenKey), m_accessToken);
    writeSecretSetting(file, *m_secrets, group, QString::fromLatin1(m_config.refreshTokenKey), m_refreshToken);
    const QString expiryKey = group + QLatin1Char('/') + QString::fromLatin1(m_config.expiryKey);
    if (m_accessTokenExpiresUtc.isValid())
        file.setValue(expiryKey, m_accessTokenExpiresUtc.toUTC().toString(Qt::ISODate));
    else
        file.remove(expiryKey);
    file.sync();
    // Without the expiry the next run only refreshes once more; nothing is lost.
    if (file.status() != QSettings::NoError)
        qWarning("[oauth] %s: could not write the token expiry to %s", qPrintable(m_config.displayName),
                 qPrintable(m_settingsPath));
}

void OAuthCalendarClientBase::dropRefreshToken()
{
    m_refreshToken.clear();
    QSettings file(m_settingsPath, QSettings::IniFormat);
    writeSecretSetting(file, *m_secrets, m_config.settingsGroup, QString::fromLatin1(m_config.refreshTokenKey),
                       QString());
}

// ---- requests ------------------------------------------------------------------------

QNetworkRequest OAuthCalendarClientBase::setAuthorizationHeaders(const QUrl &url) const
{
    QNetworkRequest request(url);
    request.setRawHeader("Authorization", "Bearer " + m_accessToken.toUtf8());
    request.setHeader(QNetworkRequest::ContentTypeHeader, QByteArrayLiteral("application/json"));
    for (const auto &[name, value] : m_config.extraHeaders)
        request.setRawHeader(name, value);
    keepToOrigin(request);
    return request;
}

bool OAuthCalendarClientBase::getJson(const QUrl &url, QJsonObject *answer, QString *error)
{
    m_lastHttpStatus = 0;
    if (!checkSecureAddress(url, m_config.displayName, error))
        return false;
    QNetworkReply *reply = m_networkManager->get(setAuthorizationHeaders(url));
    return waitForJsonReply(reply, answer, error, m_config.displayName, m_requestTimeoutMs, &m_lastHttpStatus);
}

bool OAuthCalendarClientBase::sendJson(const QByteArray &verb, const QUrl &url, const QJsonObject &body,
                                       QJsonObject *answer, QString *error)
{
    m_lastHttpStatus = 0;
    if (!checkSecureAddress(url, m_config.displayName, error))
        return false;
    const QByteArray data = QJsonDocument(body).toJson(QJsonDocument::Compact);
    QNetworkReply *reply = m_networkManager->sendCustomRequest(setAuthorizationHeaders(url), verb, data);
    return waitForJsonReply(reply, answer, error, m_config.displayName, m_requestTimeoutMs, &m_lastHttpStatus);
}

bool OAuthCalendarClientBase::postForm(const QUrl &url, const Form &form, QJsonObject *answer, QString *error)
{
    m_lastHttpStatus = 0;
    if (!checkSecureAddress(url, m_config.displayName, error))
        return false;
    QByteArray body;
    for (const auto &[name, value] : form) {
        if (!body.isEmpty())
            body.append('&');
        body.append(QUrl::toPercentEncoding(name));
        body.append('=');
        body.append(QUrl::toPercentEncoding(value));
    }
    QNetworkRequest request(url);
    request.setHeader(QNetworkRequest::ContentTypeHeader, QByteArrayLiteral("application/x-www-form-urlencoded"));
    keepToOrigin(request);
    QNetworkReply *reply = m_networkManager->post(request, body);
    return waitForJsonReply(reply, answer, error, m_config.displayName, m_requestTimeoutMs, &m_lastHttpStatus);
}
