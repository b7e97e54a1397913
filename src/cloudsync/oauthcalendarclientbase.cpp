#include "cloudsync/oauthcalendarclientbase.h"

#include "cloudsync/calendarendpoints.h"
#include "cloudsync/loopbackredirect.h"
#include "cloudsync/oauthdesktop.h"
#include "cloudsync/oauthreplies.h"
#include "cloudsync/pkce.h"
#include "cloudsync/secretsetting.h"
#include "platform/secretstore.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QHostAddress>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QSettings>
#include <QTcpServer>
#include <QTimer>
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

void OAuthCalendarClientBase::setRetryLimits(int retries, int longestWaitMs)
{
    m_busyRetries = qMax(0, retries);
    m_longestRetryWaitMs = qMax(0, longestWaitMs);
}

void OAuthCalendarClientBase::setPaging(int pageSize, int maxPages)
{
    m_pageSize = qBound(1, pageSize, 2500);
    m_maxPages = qMax(1, maxPages);
}

void OAuthCalendarClientBase::notice(const QString &text) const
{
    if (m_hooks.notice)
        m_hooks.notice(text);
}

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
            m_signInRefused = true;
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
    return apiRequest("GET", url, nullptr, answer, error);
}

bool OAuthCalendarClientBase::sendJson(const QByteArray &verb, const QUrl &url, const QJsonObject &body,
                                       QJsonObject *answer, QString *error)
{
    const QByteArray data = QJsonDocument(body).toJson(QJsonDocument::Compact);
    return apiRequest(verb, url, &data, answer, error);
}

namespace {

// Waits in the event loop (so the window stays alive and Cancel can be pressed);
// false when the cancel check turned true.
bool waitUnlessCancelled(int ms, const std::function<bool()> &cancelled)
{
    QEventLoop loop;
    QTimer done;
    done.setSingleShot(true);
    QObject::connect(&done, &QTimer::timeout, &loop, &QEventLoop::quit);
    QTimer poll;
    bool stopped = false;
    if (cancelled) {
        QObject::connect(&poll, &QTimer::timeout, &loop, [&] {
            if (cancelled()) {
                stopped = true;
                loop.quit();
            }
        });
        poll.start(50);
    }
    done.start(ms);
    if (!(cancelled && cancelled()))
        loop.exec();
    else
        stopped = true;
    return !stopped;
}

} // namespace

bool OAuthCalendarClientBase::apiRequest(const QByteArray &verb, const QUrl &url, const QByteArray *body,
                                         QJsonObject *answer, QString *error)
{
    m_lastHttpStatus = 0;
    if (!checkSecureAddress(url, m_config.displayName, error))
        return false;
    bool refreshed = false;
    int retries = 0;
    for (;;) {
        if (cancelRequested()) {
            setError(error, tr("The calendar sync was cancelled."));
            return false;
        }
        const QNetworkRequest request = setAuthorizationHeaders(url);
        QNetworkReply *reply = body ? m_networkManager->sendCustomRequest(request, verb, *body)
                                    : m_networkManager->get(request);
        const NetworkReplyResult result = waitForReply(reply, m_requestTimeoutMs, m_hooks.cancelled);
        m_lastHttpStatus = result.timedOut || result.cancelled ? 0 : result.httpStatus;
        if (result.cancelled) {
            setError(error, tr("The calendar sync was cancelled."));
            return false;
        }
        if (result.timedOut) {
            setError(error, tr("%1 request timed out.").arg(m_config.displayName));
            return false;
        }
        const int status = result.httpStatus;
        if (status == 401) {
            // A token the service no longer takes, whatever expiry it was given with:
            // one refresh, then the request once more.
            if (!refreshed && !m_refreshToken.isEmpty()) {
                refreshed = true;
                qInfo("[oauth] %s: the access token was refused; refreshing it", qPrintable(m_config.displayName));
                QString refreshError;
                if (refreshAccessToken(&refreshError))
                    continue;
                m_signInRefused = true;
                setError(error, tr("%1 refused the stored sign-in (%2). Sign in again.")
                                    .arg(m_config.displayName, refreshError));
                return false;
            }
            m_signInRefused = true;
            QString message;
            readJsonReply(result, answer, &message, m_config.displayName);
            setError(error, tr("%1 refused the sign-in (%2). Sign in again.").arg(m_config.displayName, message));
            return false;
        }
        if ((status == 429 || status == 503) && retries < m_busyRetries) {
            ++retries;
            const qint64 asked = retryAfterSeconds(result.retryAfter, nowUtc());
            const qint64 waitMs = qMin<qint64>(asked >= 0 ? asked * 1000 : 5000, m_longestRetryWaitMs);
            notice(tr("%1 is busy; trying again in %2 s (%3 of %4)...")
                       .arg(m_config.displayName)
                       .arg((waitMs + 999) / 1000)
                       .arg(retries)
                       .arg(m_busyRetries));
            if (!waitUnlessCancelled(int(waitMs), m_hooks.cancelled)) {
                setError(error, tr("The calendar sync was cancelled."));
                return false;
            }
            continue;
        }
        const bool ok = readJsonReply(result, answer, error, m_config.displayName);
        if (!ok && (status == 429 || status == 503) && error)
            *error = tr("%1 is busy and still refused after %2 tries: %3")
                         .arg(m_config.displayName)
                         .arg(retries + 1)
                         .arg(*error);
        return ok;
    }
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
