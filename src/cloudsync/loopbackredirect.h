#pragma once

#include <QByteArray>
#include <QString>

class QObject;
class QTcpServer;

// What the browser's redirect to the loopback listener carried.
struct AuthorizationRedirectResult
{
    QString code;
    QString error;
};

// Waits in a nested event loop for the browser's redirect on a listening server, at
// most timeoutMs. Requests that are not the redirect (the browser's icon, a second
// redirect) get a 404 with listenerLabel and the wait goes on; a connection that sends
// no complete request line within connectionTimeoutMs is dropped. The redirect is
// answered with successPage or failurePage. The server stops listening when the wait
// ends. True with the result's code set; false with the error text: "Timed out waiting
// for %1 OAuth.", "%1 OAuth state check failed.", "%1 did not return an authorization
// code." or the redirect's own "error" value.
bool waitForAuthorizationRedirect(QTcpServer *server, QObject *parent, const QString &expectedState,
                                  const QString &displayName, const QByteArray &listenerLabel,
                                  const QByteArray &successPage, const QByteArray &failurePage, int timeoutMs,
                                  AuthorizationRedirectResult *result, QString *error,
                                  int connectionTimeoutMs = 5000);
