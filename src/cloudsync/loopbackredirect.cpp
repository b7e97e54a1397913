#include "cloudsync/loopbackredirect.h"

#include "cloudsync/oauthdesktop.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QList>
#include <QPointer>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>
#include <QUrl>
#include <QUrlQuery>

namespace {

constexpr qint64 kRequestLinePeek = 8192;

QString tr(const char *text)
{
    return QCoreApplication::translate("OAuthCalendarClientBase", text);
}

QByteArray httpAnswer(const QByteArray &statusLine, const QByteArray &contentType, const QByteArray &body)
{
    return statusLine + "\r\nContent-Type: " + contentType + "\r\nContent-Length: " + QByteArray::number(body.size())
        + "\r\nConnection: close\r\n\r\n" + body;
}

void answerAndClose(QTcpSocket *socket, const QByteArray &answer)
{
    socket->write(answer);
    socket->flush();
    socket->disconnectFromHost();
    socket->deleteLater();
}

// The state of one wait, shared by the handlers of its connections.
struct RedirectWait
{
    QEventLoop loop;
    QString expectedState;
    QString displayName;
    QByteArray listenerLabel;
    QByteArray successPage;
    QByteArray failurePage;
    AuthorizationRedirectResult *result = nullptr;
    bool answered = false;
    bool timedOut = false;

    void handle(const QPointer<QTcpSocket> &socket, const QPointer<QTimer> &timer)
    {
        if (!socket || !timer || socket->bytesAvailable() <= 0)
            return;
        const QByteArray head = socket->peek(kRequestLinePeek);
        if (!head.contains('\n') && head.size() < kRequestLinePeek)
            return; // the request line is not complete yet
        timer->stop();
        const QByteArray data = socket->readAll();
        const int lineEnd = data.indexOf('\n');
        const QByteArray line = (lineEnd >= 0 ? data.left(lineEnd) : data).trimmed();
        const QList<QByteArray> pieces = line.split(' ');
        const QByteArray target = pieces.size() >= 2 ? pieces.at(1) : QByteArray();
        const QUrlQuery query(QUrl(QStringLiteral("http://127.0.0.1") + QString::fromUtf8(target)));
        const bool isRedirect = query.hasQueryItem(QStringLiteral("code")) || query.hasQueryItem(QStringLiteral("error"))
            || query.hasQueryItem(QStringLiteral("state"));
        if (answered || !isRedirect) {
            answerAndClose(socket, httpAnswer("HTTP/1.1 404 Not Found", "text/plain; charset=utf-8", listenerLabel));
            return;
        }
        const QString state = query.queryItemValue(QStringLiteral("state"), QUrl::FullyDecoded);
        if (state != expectedState) {
            result->error = tr("%1 OAuth state check failed.").arg(displayName);
        } else {
            result->error = query.queryItemValue(QStringLiteral("error"), QUrl::FullyDecoded);
            result->code = query.queryItemValue(QStringLiteral("code"), QUrl::FullyDecoded);
            if (result->error.isEmpty() && result->code.isEmpty())
                result->error = tr("%1 did not return an authorization code.").arg(displayName);
        }
        if (!result->error.isEmpty())
            result->code.clear(); // a failed redirect hands no code on
        const QByteArray &page = result->error.isEmpty() ? successPage : failurePage;
        answerAndClose(socket, httpAnswer("HTTP/1.1 200 OK", "text/html; charset=utf-8", page));
        answered = true;
        loop.quit();
    }
};

} // namespace

bool waitForAuthorizationRedirect(QTcpServer *server, QObject *parent, const QString &expectedState,
                                  const QString &displayName, const QByteArray &listenerLabel,
                                  const QByteArray &successPage, const QByteArray &failurePage, int timeoutMs,
                                  AuthorizationRedirectResult *result, QString *error, int connectionTimeoutMs)
{
    if (!server || !result)
        return false;
    if (parent && oauthDesktop().activateWindow)
        oauthDesktop().activateWindow(parent);

    RedirectWait wait;
    wait.expectedState = expectedState;
    wait.displayName = displayName;
    wait.listenerLabel = listenerLabel;
    wait.successPage = successPage;
    wait.failurePage = failurePage;
    wait.result = result;

    // Each connection with the timer that drops it when it stays silent.
    QList<std::pair<QPointer<QTcpSocket>, QPointer<QTimer>>> connections;
    const auto takeConnections = [&] {
        while (QTcpSocket *socket = server->nextPendingConnection()) {
            auto *idle = new QTimer(socket);
            idle->setSingleShot(true);
            QObject::connect(idle, &QTimer::timeout, socket, &QObject::deleteLater);
            idle->start(connectionTimeoutMs);
            const QPointer<QTcpSocket> guardedSocket(socket);
            const QPointer<QTimer> guardedTimer(idle);
            connections.append({guardedSocket, guardedTimer});
            QObject::connect(socket, &QTcpSocket::readyRead, &wait.loop,
                             [&wait, guardedSocket, guardedTimer] { wait.handle(guardedSocket, guardedTimer); });
            if (socket->bytesAvailable() > 0)
                QTimer::singleShot(0, &wait.loop,
                                   [&wait, guardedSocket, guardedTimer] { wait.handle(guardedSocket, guardedTimer); });
        }
    };
    QTimer deadline;
    deadline.setSingleShot(true);
    QObject::connect(&deadline, &QTimer::timeout, &wait.loop, [&wait] {
        wait.timedOut = true;
        wait.loop.quit();
    });
    QObject::connect(server, &QTcpServer::newConnection, &wait.loop, takeConnections);
    deadline.start(timeoutMs);
    takeConnections(); // those that came before the wait began
    wait.loop.exec();
    QObject::disconnect(server, &QTcpServer::newConnection, &wait.loop, nullptr);
    server->close();
    // A request that reached the listener while the wait ended is answered all the same
    // (a second redirect gets the 404); then every connection goes.
    for (const auto &[socket, idle] : std::as_const(connections)) {
        if (socket && idle && idle->isActive() && socket->bytesAvailable() == 0)
            socket->waitForReadyRead(0);
        wait.handle(socket, idle);
        if (socket)
            socket->deleteLater();
    }

    if (wait.timedOut && !wait.answered) {
        if (error)
            *error = tr("Timed out waiting for %1 OAuth.").arg(displayName);
        return false;
    }
    if (!result->error.isEmpty()) {
        if (error)
            *error = result->error;
        return false;
    }
    return true;
}
