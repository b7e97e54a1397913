#pragma once

#include <QByteArray>
#include <QString>

class QJsonObject;
class QNetworkReply;

// What a finished (or abandoned) network reply gave.
struct NetworkReplyResult
{
    QByteArray body;        // the whole answer body
    int httpStatus = 0;     // 0 when the answer carries none
    int networkError = 0;   // the network layer's code; 99 when no reply was given
    QString errorString;    // the network layer's description
    bool timedOut = false;
};

// Waits in a nested event loop until the reply has finished, at most timeoutMs; a reply
// still running then is aborted. The reply is scheduled for deletion.
NetworkReplyResult waitForReply(QNetworkReply *reply, int timeoutMs);

// Waits as above and reads the answer as a JSON object. False, with the error text
// ("%1 request timed out.", the server's message, "%1 returned an invalid JSON
// response.", %1 being displayName), when it failed or was not an object. The answer
// takes any object the body held, also on failure, so that callers can read the
// server's error code.
// *httpStatus, when given, receives the answer's status (0 for none).
bool waitForJsonReply(QNetworkReply *reply, QJsonObject *answer, QString *error, const QString &displayName,
                      int timeoutMs, int *httpStatus = nullptr);

// The message of a service's error answer: "error" when it is text; else the
// "message", then the "status" of an "error" object; else "error_description"; else
// the top-level "message" (possibly empty).
QString extractErrorMessage(const QJsonObject &object);
