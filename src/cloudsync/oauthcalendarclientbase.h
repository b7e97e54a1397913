#pragma once

#include "cloudsync/oauthproviderconfig.h"

#include <QDateTime>
#include <QString>

#include <functional>
#include <memory>
#include <utility>

class QJsonObject;
class QNetworkAccessManager;
class QNetworkRequest;
class QObject;
class QUrl;
class QUrlQuery;
class SecretStore;

// The OAuth 2.0 authorisation-code client with PKCE that the calendar clients derive
// from. It holds one provider's configuration, the client's credentials and its tokens;
// it gets a usable access token (the stored one while fresh, else a refreshed one, else
// one from a sign-in in the user's browser with a listener on 127.0.0.1), keeps the
// tokens in the secret store and their expiry in the calendar API settings file, and
// sends authorised JSON requests, each waited for with a time-out.
//
// Every operation that can fail returns false and writes a complete sentence into the
// optional error text, which callers show inside their own messages. An API request
// answered 401 refreshes the token once and is sent again (a service may revoke a token
// long before the expiry it gave); one answered 429 or 503 waits as its Retry-After asks
// (within a bound) and is sent again a bounded number of times, saying so through the
// notice hook. Everything runs on the GUI thread; while a wait runs, no second operation
// may start on the same client. No secret, token, code, verifier or state is ever
// logged or put into an error text.
class OAuthCalendarClientBase
{
public:
    // Whether ensureAccessToken may open the browser (a scheduled run may not).
    enum class SignIn { Allowed, Never };

    using Form = QList<std::pair<QString, QString>>;

    // What a run hands the client so that the user can follow and stop it: the cancel
    // check is asked during every wait, the notice receives a line for the status bar
    // (a busy server, a retry), the progress the number of events read so far.
    struct Hooks
    {
        std::function<bool()> cancelled;
        std::function<void(const QString &)> notice;
        std::function<void(int)> progress;
    };

    // The store defaults to the program's (secretStore()).
    OAuthCalendarClientBase(const OAuthProviderConfig &config, const QString &settingsPath, const QString &clientId,
                            const QString &clientSecret, SecretStore *secrets = nullptr);
    virtual ~OAuthCalendarClientBase();
    OAuthCalendarClientBase(const OAuthCalendarClientBase &) = delete;
    OAuthCalendarClientBase &operator=(const OAuthCalendarClientBase &) = delete;

    // Loads the stored tokens; true when the access token is fresh, or a refresh
    // succeeded, or (when allowed) the browser sign-in did. A refresh token the
    // provider has revoked is dropped before the sign-in, so the provider asks for
    // consent again and hands out a new one.
    bool ensureAccessToken(QObject *parent, QString *error, SignIn signIn = SignIn::Allowed);
    // Not empty, with a known expiry more than 60 s ahead.
    bool hasValidAccessToken() const;
    bool refreshAccessToken(QString *error);
    bool authorizeInteractively(QObject *parent, QString *error);
    bool exchangeAuthorizationCode(const QString &code, const QString &redirectUri, const QString &codeVerifier,
                                   QString *error);
    // Takes "access_token", "refresh_token" (kept when absent) and "expires_in"
    // (3600 when it is not a whole number), then stores the tokens.
    virtual bool parseTokenResponse(const QJsonObject &answer, QString *error);
    // Appends provider items to the authorisation URL's query; nothing here.
    virtual void addAuthorizationParameters(QUrlQuery &query);
    // True when an access or a refresh token was found.
    bool loadStoredTokens();
    void storeTokens();

    // A request with "Authorization: Bearer", the JSON content type and the extra headers.
    QNetworkRequest setAuthorizationHeaders(const QUrl &url) const;
    bool getJson(const QUrl &url, QJsonObject *answer, QString *error);
    bool sendJson(const QByteArray &verb, const QUrl &url, const QJsonObject &body, QJsonObject *answer,
                  QString *error);
    // A form post without authorisation, fully percent-encoded.
    bool postForm(const QUrl &url, const Form &form, QJsonObject *answer, QString *error);

    // Seams: the browser (default: the installed desktop's), the clock (UTC now) and
    // the time-outs of a request, of the wait for the redirect and of a silent
    // connection to the listener.
    void setBrowserOpener(std::function<bool(const QUrl &)> opener) { m_openBrowser = std::move(opener); }
    void setClock(std::function<QDateTime()> clock) { m_clock = std::move(clock); }
    void setTimeouts(int requestMs, int redirectMs, int connectionMs);
    void setHooks(Hooks hooks) { m_hooks = std::move(hooks); }
    const Hooks &hooks() const { return m_hooks; }
    // How often a busy answer (429, 503) is tried again, and the longest wait before
    // each try, whatever Retry-After asks (3 tries, 60 s).
    void setRetryLimits(int retries, int longestWaitMs);
    // The events a list request asks for, and the most pages a list follows before it
    // stops with an error rather than run on (250 and 200).
    void setPaging(int pageSize, int maxPages);
    int pageSize() const { return m_pageSize; }
    int maxPages() const { return m_maxPages; }
    // Whether the run's cancel check has turned true.
    bool cancelRequested() const { return m_hooks.cancelled && m_hooks.cancelled(); }
    // Set when the service refused the sign-in itself: a token rejected after a
    // refresh, or a refresh refused. Only a new sign-in helps.
    bool signInRefused() const { return m_signInRefused; }

    const OAuthProviderConfig &config() const { return m_config; }
    const QString &settingsPath() const { return m_settingsPath; }
    const QString &clientId() const { return m_clientId; }
    const QString &accessToken() const { return m_accessToken; }
    const QString &refreshToken() const { return m_refreshToken; }
    const QDateTime &accessTokenExpiresUtc() const { return m_accessTokenExpiresUtc; }
    QNetworkAccessManager *networkManager() const { return m_networkManager.get(); }
    // The HTTP status of the last request's answer; 0 when none came (a time-out, a
    // refused address, a cut connection before the headers).
    int lastHttpStatus() const { return m_lastHttpStatus; }

protected:
    QDateTime nowUtc() const;
    // The authorised request behind getJson and sendJson, with the 401 refresh and the
    // busy retries; body is null for a GET.
    bool apiRequest(const QByteArray &verb, const QUrl &url, const QByteArray *body, QJsonObject *answer,
                    QString *error);
    void notice(const QString &text) const;
    int requestTimeoutMs() const { return m_requestTimeoutMs; }

private:
    void dropRefreshToken();

    QString m_settingsPath;
    QString m_clientId;
    QString m_clientSecret;
    QString m_accessToken;
    QString m_refreshToken;
    QDateTime m_accessTokenExpiresUtc;
    OAuthProviderConfig m_config;
    std::unique_ptr<QNetworkAccessManager> m_networkManager;
    SecretStore *m_secrets = nullptr;
    std::function<bool(const QUrl &)> m_openBrowser;
    std::function<QDateTime()> m_clock;
    int m_requestTimeoutMs = 60000;
    int m_redirectTimeoutMs = 120000;
    int m_connectionTimeoutMs = 5000;
    int m_lastHttpStatus = 0;
    Hooks m_hooks;
    int m_busyRetries = 3;
    int m_longestRetryWaitMs = 60000;
    bool m_signInRefused = false;
    int m_pageSize = 250;
    int m_maxPages = 200;
};
