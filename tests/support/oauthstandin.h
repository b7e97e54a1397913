#pragma once

// A stand-in for an OAuth provider and its API on 127.0.0.1, for the calendar client
// tests: they never reach the internet. Each test starts its own on a free port.
//
//   GET  /auth   answers 302 to the request's redirect_uri with a code and the state
//                (or the query the test asks for), remembering the PKCE challenge;
//   POST /token  a code exchange is checked (the code, the client id, the redirect URI
//                and the S256 challenge of code_verifier) and answered with tokens; a
//                refresh is answered with fresh tokens;
//   anything     answered from the test's script when one is queued for its path.
//
// Every request is logged. A FakeBrowser follows an authorisation URL to the stand-in,
// then its redirect to the program's listener, as a browser would.

#include <QByteArray>
#include <QHash>
#include <QJsonObject>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QUrl>
#include <QUrlQuery>

#include <functional>
#include <utility>

class QNetworkAccessManager;
class QSslConfiguration;
class QTcpServer;
class QTcpSocket;

class OAuthStandIn : public QObject
{
    Q_OBJECT
public:
    struct Request
    {
        QByteArray method;
        QByteArray path;   // without the query, decoded
        QByteArray target; // the request line's target as sent
        QUrlQuery query;
        QHash<QByteArray, QByteArray> headers; // names in lower case
        QByteArray body;
        QList<std::pair<QString, QString>> form; // a form body, decoded, in its order
    };

    enum class Fault {
        None,
        CloseMidAnswer, // the headers and part of the body, then the connection closes
        NoAnswer,       // the request is read and never answered
    };

    struct Answer
    {
        int status = 200;
        QByteArray body;
        QByteArray contentType = "application/json";
        QList<std::pair<QByteArray, QByteArray>> headers;
        Fault fault = Fault::None;
        int delayMs = 0; // a slow server: the answer leaves this long after the request

        static Answer make(int status, const QByteArray &body, const QByteArray &contentType = "application/json")
        {
            Answer a;
            a.status = status;
            a.body = body;
            a.contentType = contentType;
            return a;
        }
    };

    explicit OAuthStandIn(QObject *parent = nullptr);
    ~OAuthStandIn() override;

    // Listens on 127.0.0.1, port 0; with a TLS configuration it speaks https only.
    bool start();
    bool startTls(const QSslConfiguration &tls);
    quint16 port() const;
    // "http://127.0.0.1:<port>" followed by the path (https for a TLS stand-in).
    QString url(const QString &path) const;

    void setAuthorizationCode(const QString &code) { m_code = code; }
    void setExpectedClientId(const QString &clientId) { m_clientId = clientId; }
    // The tokens a successful code exchange or refresh answers.
    void setTokenAnswer(const QJsonObject &answer) { m_tokenAnswer = answer; }
    // Replaces the query the authorisation route redirects with: the function gets the
    // request's query and returns the one to send (already encoded).
    void setRedirectQuery(std::function<QByteArray(const QUrlQuery &)> query) { m_redirectQuery = std::move(query); }
    // Scripted answers for a path, used in order before the route's own behaviour.
    void queueAnswer(const QByteArray &path, const Answer &answer);
    // Answers what the script does not: true when it filled the answer. A service's
    // stand-in built on this one routes its paths here.
    void setRoute(std::function<bool(const Request &, Answer *)> route) { m_route = std::move(route); }

    const QList<Request> &requests() const { return m_requests; }
    QList<Request> requestsTo(const QByteArray &path) const;
    // Whether the last code exchange passed the PKCE check.
    bool pkceVerified() const { return m_pkceVerified; }
    // Connections accepted, and closed by the other side (or by a fault).
    int connectionsAccepted() const { return m_accepted; }
    int connectionsClosed() const { return m_closed; }
    // Raw bytes that reached a TLS stand-in before any handshake failed (none decrypted).
    bool receivedPlainRequest() const { return !m_requests.isEmpty(); }

Q_SIGNALS:
    void requestReceived();
    void connectionClosed();

private:
    void onNewConnection();
    void onReadyRead(QTcpSocket *socket);
    void handle(QTcpSocket *socket, const Request &request);
    void answer(QTcpSocket *socket, const Answer &answer);
    Answer tokenAnswer(const Request &request);

    QTcpServer *m_server = nullptr;
    bool m_tls = false;
    QHash<QTcpSocket *, QByteArray> m_buffers;
    QHash<QByteArray, QList<Answer>> m_script;
    QList<Request> m_requests;
    QString m_code = QStringLiteral("code-1");
    QString m_clientId;
    QString m_challenge;
    QString m_redirectUri;
    QJsonObject m_tokenAnswer;
    std::function<QByteArray(const QUrlQuery &)> m_redirectQuery;
    std::function<bool(const Request &, Answer *)> m_route;
    bool m_pkceVerified = false;
    int m_accepted = 0;
    int m_closed = 0;
};

// Opens addresses as a browser would: follows redirects (also to the program's loopback
// listener) and keeps what the last page answered.
class FakeBrowser : public QObject
{
    Q_OBJECT
public:
    explicit FakeBrowser(QObject *parent = nullptr);
    ~FakeBrowser() override;

    // Starts loading and returns true at once, as a browser does.
    bool open(const QUrl &url);
    // An opener for the clients' seam.
    std::function<bool(const QUrl &)> opener();

    const QList<QUrl> &opened() const { return m_opened; }
    bool finished() const { return m_finished; }
    int finalStatus() const { return m_finalStatus; }
    QByteArray finalBody() const { return m_finalBody; }
    QUrl finalUrl() const { return m_finalUrl; }

private:
    QNetworkAccessManager *m_network = nullptr;
    QList<QUrl> m_opened;
    bool m_finished = false;
    int m_finalStatus = 0;
    QByteArray m_finalBody;
    QUrl m_finalUrl;
};

// The tests hand answers to the stand-in as rows of their data tables.
Q_DECLARE_METATYPE(OAuthStandIn::Answer)

// The redirect_uri an authorisation URL carries, and its port.
QUrl redirectUriOf(const QUrl &authorizationUrl);
