/*
 * A small HTTP server on the loopback address plus a client that plays the browser. Bytes collect
 * per socket in m_buffers until onReadyRead has a whole request, which it parses, logs and passes
 * to handle. That picks an answer from the script, the installed route or the built-in "/auth" and
 * "/token", and answer() writes it with its delay or fault. The two built-in routes share state:
 * "/auth" stores the challenge and redirect URI that a later code exchange is checked against. All
 * of it runs on Qt signals, so the test needs a running event loop.
 */
#include "oauthstandin.h"

#include <QCryptographicHash>
#include <QHostAddress>
#include <QJsonDocument>
#include <QNetworkAccessManager>
#include <QNetworkProxy>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QSslConfiguration>
#include <QSslServer>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>

namespace {

QByteArray reasonOf(int status)
{
    switch (status) {
    case 200: return "OK";
    case 204: return "No Content";
    case 302: return "Found";
    case 400: return "Bad Request";
    case 401: return "Unauthorized";
    case 207: return "Multi-Status";
    case 403: return "Forbidden";
    case 404: return "Not Found";
    case 409: return "Conflict";
    case 429: return "Too Many Requests";
    case 500: return "Internal Server Error";
    case 502: return "Bad Gateway";
    default: return "Status";
    }
}

// Splits before decoding, so an encoded separator stays inside its value: "a=1%262&b" gives a with
// "1&2" and b with an empty value.
QList<std::pair<QString, QString>> parseForm(const QByteArray &body)
{
    QList<std::pair<QString, QString>> form;
    if (body.isEmpty())
        return form;
    for (const QByteArray &pair : body.split('&')) {
        const int eq = pair.indexOf('=');
        const QByteArray name = eq < 0 ? pair : pair.left(eq);
        const QByteArray value = eq < 0 ? QByteArray() : pair.mid(eq + 1);
        form.append({QString::fromUtf8(QByteArray::fromPercentEncoding(name)),
                     QString::fromUtf8(QByteArray::fromPercentEncoding(value))});
    }
    return form;
}

// The first field of that name wins. A missing field and an empty one both come back empty.
QString formValue(const QList<std::pair<QString, QString>> &form, const QString &name)
{
    for (const auto &[key, value] : form)
        if (key == name)
            return value;
    return QString();
}

OAuthStandIn::Answer jsonAnswer(int status, const QJsonObject &object)
{
    OAuthStandIn::Answer a;
    a.status = status;
    a.body = QJsonDocument(object).toJson(QJsonDocument::Compact);
    return a;
}

} // namespace

OAuthStandIn::OAuthStandIn(QObject *parent)
    : QObject(parent)
{
    m_tokenAnswer = QJsonObject{{QStringLiteral("access_token"), QStringLiteral("access-token-1")},
                                {QStringLiteral("refresh_token"), QStringLiteral("refresh-token-1")},
                                {QStringLiteral("expires_in"), 3600},
                                {QStringLiteral("token_type"), QStringLiteral("Bearer")}};
}

OAuthStandIn::~OAuthStandIn() = default;

bool OAuthStandIn::start()
{
    m_server = new QTcpServer(this);
    connect(m_server, &QTcpServer::pendingConnectionAvailable, this, &OAuthStandIn::onNewConnection);
    // Port 0 lets the system choose a free port; port() tells which one after this call.
    return m_server->listen(QHostAddress(QHostAddress::LocalHost), 0);
}

bool OAuthStandIn::startTls(const QSslConfiguration &tls)
{
    auto *server = new QSslServer(this);
    server->setSslConfiguration(tls);
    m_server = server;
    m_tls = true;
    // For a QSslServer this signal comes once the handshake is done, whereas newConnection may
    // come before it, so onNewConnection gets sockets that are ready to read decrypted data.
    connect(m_server, &QTcpServer::pendingConnectionAvailable, this, &OAuthStandIn::onNewConnection);
    return m_server->listen(QHostAddress(QHostAddress::LocalHost), 0);
}

quint16 OAuthStandIn::port() const
{
    return m_server ? m_server->serverPort() : 0;
}

QString OAuthStandIn::url(const QString &path) const
{
    // The path is filled in last because a later arg() would take a percent escape in it, such as
    // "%20", for a place marker.
    return QStringLiteral("%1://127.0.0.1:%2%3").arg(m_tls ? QStringLiteral("https") : QStringLiteral("http")).arg(port()).arg(path);
}

void OAuthStandIn::queueAnswer(const QByteArray &path, const Answer &answer)
{
    m_script[path].append(answer);
}

QList<OAuthStandIn::Request> OAuthStandIn::requestsTo(const QByteArray &path) const
{
    QList<Request> found;
    for (const Request &request : m_requests)
        if (request.path == path)
            found.append(request);
    return found;
}

void OAuthStandIn::onNewConnection()
{
    // One signal may stand for several waiting connections, so the queue is emptied each time.
    while (QTcpSocket *socket = m_server->nextPendingConnection()) {
        ++m_accepted;
        m_buffers.insert(socket, QByteArray());
        connect(socket, &QTcpSocket::readyRead, this, [this, socket] { onReadyRead(socket); });
        connect(socket, &QTcpSocket::disconnected, this, [this, socket] {
            ++m_closed;
            m_buffers.remove(socket);
            // deleteLater, because this runs inside a signal of the socket itself.
            socket->deleteLater();
            emit connectionClosed();
        });
        // Data that came before readyRead was connected raises no new signal, so it is read here.
        if (socket->bytesAvailable() > 0)
            onReadyRead(socket);
    }
}

void OAuthStandIn::onReadyRead(QTcpSocket *socket)
{
    QByteArray &buffer = m_buffers[socket];
    buffer.append(socket->readAll());
    const int headEnd = buffer.indexOf("\r\n\r\n");
    // The head is not complete yet; the bytes stay in the buffer and parsing starts again from its
    // beginning when more arrive.
    if (headEnd < 0)
        return;
    const QList<QByteArray> lines = buffer.left(headEnd).split('\n');
    Request request;
    const QList<QByteArray> requestLine = lines.value(0).trimmed().split(' ');
    request.method = requestLine.value(0);
    request.target = requestLine.value(1);
    // QUrl needs a whole address to split the target into path and query, so a host is put in
    // front; it is not used further.
    const QUrl target(QStringLiteral("http://127.0.0.1") + QString::fromUtf8(requestLine.value(1)));
    request.path = target.path().toUtf8();
    request.query = QUrlQuery(target);
    for (int i = 1; i < lines.size(); ++i) {
        const QByteArray line = lines.at(i).trimmed();
        const int colon = line.indexOf(':');
        if (colon > 0)
            request.headers.insert(line.left(colon).trimmed().toLower(), line.mid(colon + 1).trimmed());
    }
    const int length = request.headers.value("content-length").toInt();
    // The 4 is the blank line that ends the head. With headEnd at 100 and a Content-Length of 20,
    // the request is complete at 124 bytes. Without that header the length is 0 and the request
    // counts as having no body.
    if (buffer.size() < headEnd + 4 + length)
        return; // the body is still on its way
    request.body = buffer.mid(headEnd + 4, length);
    buffer.remove(0, headEnd + 4 + length);
    // Compared by prefix because a charset may follow the type.
    if (request.headers.value("content-type").startsWith("application/x-www-form-urlencoded"))
        request.form = parseForm(request.body);
    m_requests.append(request);
    // Emitted before the answer is chosen, so a directly connected slot can still queue the answer
    // to this very request.
    emit requestReceived();
    // Must stay last: answering can close the socket at once, and the disconnected handler then
    // removes the entry that buffer refers to.
    handle(socket, request);
}

// Tries the scripted answers for the path first, one per request, then the installed route, then
// the built-in ones. A script can therefore override "/token" for a single request and the normal
// behaviour returns after it.
void OAuthStandIn::handle(QTcpSocket *socket, const Request &request)
{
    QList<Answer> &script = m_script[request.path];
    if (!script.isEmpty()) {
        answer(socket, script.takeFirst());
        return;
    }
    if (Answer routed; m_route && m_route(request, &routed)) {
        answer(socket, routed);
        return;
    }
    if (request.path == "/auth") {
        // Kept for the code exchange in tokenAnswer. A second authorisation request overwrites
        // both values, so a code exchange is checked against the latest one.
        m_challenge = request.query.queryItemValue(QStringLiteral("code_challenge"), QUrl::FullyDecoded);
        m_redirectUri = request.query.queryItemValue(QStringLiteral("redirect_uri"), QUrl::FullyDecoded);
        QByteArray query;
        if (m_redirectQuery) {
            query = m_redirectQuery(request.query);
        } else {
            QUrlQuery back;
            back.addQueryItem(QStringLiteral("code"), m_code);
            back.addQueryItem(QStringLiteral("state"), request.query.queryItemValue(QStringLiteral("state"), QUrl::FullyDecoded));
            query = back.toString(QUrl::FullyEncoded).toUtf8();
        }
        Answer redirect;
        redirect.status = 302;
        redirect.contentType = "text/plain";
        redirect.headers.append({QByteArray("Location"), m_redirectUri.toUtf8() + "/?" + query});
        answer(socket, redirect);
        return;
    }
    if (request.path == "/token") {
        answer(socket, tokenAnswer(request));
        return;
    }
    Answer missing;
    missing.status = 404;
    missing.contentType = "text/plain";
    missing.body = "no such route";
    answer(socket, missing);
}

OAuthStandIn::Answer OAuthStandIn::tokenAnswer(const Request &request)
{
    const QString grant = formValue(request.form, QStringLiteral("grant_type"));
    // The client id is checked only when the test has set one, and then for refreshes as well.
    if (!m_clientId.isEmpty() && formValue(request.form, QStringLiteral("client_id")) != m_clientId)
        return jsonAnswer(401, {{QStringLiteral("error"), QStringLiteral("invalid_client")}});
    if (grant == QLatin1String("authorization_code")) {
        const QByteArray verifier = formValue(request.form, QStringLiteral("code_verifier")).toUtf8();
        // The S256 method of PKCE: the SHA-256 of the verifier in URL-safe base64 without padding.
        // The 32 bytes give 43 characters; with the trailing "=" kept the comparison would fail.
        const QString challenge = QString::fromLatin1(QCryptographicHash::hash(verifier, QCryptographicHash::Sha256)
                                                          .toBase64(QByteArray::Base64UrlEncoding | QByteArray::OmitTrailingEquals));
        // An empty challenge fails, so an exchange with no authorisation before it is refused. The
        // flag covers PKCE alone: it can be true while a wrong code or redirect URI still gets 400
        // below.
        m_pkceVerified = !m_challenge.isEmpty() && challenge == m_challenge;
        if (!m_pkceVerified || formValue(request.form, QStringLiteral("code")) != m_code
            || formValue(request.form, QStringLiteral("redirect_uri")) != m_redirectUri)
            return jsonAnswer(400, {{QStringLiteral("error"), QStringLiteral("invalid_grant")}});
        return jsonAnswer(200, m_tokenAnswer);
    }
    // The refresh token sent is not compared with anything here; a test can read it from the
    // logged request's form.
    if (grant == QLatin1String("refresh_token"))
        return jsonAnswer(200, m_tokenAnswer);
    return jsonAnswer(400, {{QStringLiteral("error"), QStringLiteral("unsupported_grant_type")}});
}

// Writes one answer and closes the connection, so a connection carries one request. The delay is
// handled before the faults that cut the answer, so an answer can be both late and cut.
void OAuthStandIn::answer(QTcpSocket *socket, const Answer &a)
{
    // The socket stays open and silent until the client gives up.
    if (a.fault == Fault::NoAnswer)
        return;
    if (a.delayMs > 0) {
        // The socket is the timer's context: a client that gave up takes the answer with it.
        QTimer::singleShot(a.delayMs, socket, [this, socket, a] {
            Answer now = a;
            // Without this the second call would start the timer again and the answer would never
            // leave.
            now.delayMs = 0;
            answer(socket, now);
        });
        return;
    }
    QByteArray head = "HTTP/1.1 " + QByteArray::number(a.status) + ' ' + reasonOf(a.status) + "\r\n";
    // A 204 has no body, so it gets no type or length either.
    if (a.status != 204)
        head += "Content-Type: " + a.contentType + "\r\nContent-Length: " + QByteArray::number(a.body.size()) + "\r\n";
    for (const auto &[name, value] : a.headers)
        head += name + ": " + value + "\r\n";
    head += "Connection: close\r\n\r\n";
    // Content-Length above still names the full size, so with a 9-byte body the client gets 4 and
    // can tell that the rest is missing. abort() drops unsent data, hence the flush before it.
    if (a.fault == Fault::CloseMidAnswer) {
        socket->write(head + a.body.left(a.body.size() / 2));
        socket->flush();
        socket->abort();
        return;
    }
    socket->write(head + (a.status == 204 ? QByteArray() : a.body));
    socket->flush();
    // Unlike abort(), this waits until the pending data is written.
    socket->disconnectFromHost();
}

// ---- the browser -------------------------------------------------------------------------

FakeBrowser::FakeBrowser(QObject *parent)
    : QObject(parent)
    , m_network(new QNetworkAccessManager(this))
{
    // Keeps a proxy set for the system or the application out of these loopback requests.
    m_network->setProxy(QNetworkProxy::NoProxy);
}

FakeBrowser::~FakeBrowser() = default;

bool FakeBrowser::open(const QUrl &url)
{
    m_opened.append(url);
    // Only the flag is reset; status, body and address keep the values of the previous load until
    // this one finishes.
    m_finished = false;
    QNetworkRequest request(url);
    // Follows redirects from http to http or https, but not from https down to http.
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::NoLessSafeRedirectPolicy);
    QNetworkReply *reply = m_network->get(request);
    connect(reply, &QNetworkReply::finished, this, [this, reply] {
        m_finished = true;
        // Stays 0 when no HTTP answer came, for example when the connection was refused.
        m_finalStatus = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
        m_finalBody = reply->readAll();
        m_finalUrl = reply->url();
        reply->deleteLater();
    });
    return true;
}

std::function<bool(const QUrl &)> FakeBrowser::opener()
{
    // The function holds a pointer to this browser, which must outlive whoever keeps it.
    return [this](const QUrl &url) { return open(url); };
}

QUrl redirectUriOf(const QUrl &authorizationUrl)
{
    // Decoded in full, since the address travels percent-encoded inside the query. Without the
    // parameter the result is an empty QUrl.
    return QUrl(QUrlQuery(authorizationUrl).queryItemValue(QStringLiteral("redirect_uri"), QUrl::FullyDecoded));
}
