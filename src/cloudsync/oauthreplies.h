#pragma once

#include <QByteArray>
#include <QString>

#include <functional>

class QDateTime;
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
    bool cancelled = false;  // the caller's cancel check turned true during the wait
    QByteArray contentType;
    QByteArray retryAfter;  // the "Retry-After" header as sent
};

// Waits in a nested event loop until the reply has finished, at most timeoutMs; a reply
// still running then is aborted. With a cancel check, the wait also ends (aborting the
// reply) soon after the check turns true. The reply is scheduled for deletion.
NetworkReplyResult waitForReply(QNetworkReply *reply, int timeoutMs, const std::function<bool()> &cancelled = {});

// Waits as above and reads the answer as a JSON object. False, with the error text
// ("%1 request timed out.", the server's message, "%1 returned an invalid JSON
// response.", %1 being displayName), when it failed or was not an object. The answer
// takes any object the body held, also on failure, so that callers can read the
// server's error code.
// *httpStatus, when given, receives the answer's status (0 for none).
bool waitForJsonReply(QNetworkReply *reply, QJsonObject *answer, QString *error, const QString &displayName,
                      int timeoutMs, int *httpStatus = nullptr);
// The same for a reply already waited for.
bool readJsonReply(const NetworkReplyResult &result, QJsonObject *answer, QString *error, const QString &displayName);

// An error page's gist for a message: "HTTP 502: Bad Gateway" from an HTML page's
// title or first heading (its text when it has neither), never its markup; a plain
// text body is cut to a few hundred bytes. Empty for an empty body.
QString summarizeErrorBody(const QByteArray &body, const QByteArray &contentType, int httpStatus);

// The wait a "Retry-After" header asks for, in seconds: a whole number, or an HTTP date
// counted from now (0 when it has passed). -1 when the header is absent or unreadable.
qint64 retryAfterSeconds(const QByteArray &header, const QDateTime &nowUtc);

// The message of a service's error answer: "error" when it is text; else the
// "message", then the "status" of an "error" object; else "error_description"; else
// the top-level "message" (possibly empty).
QString extractErrorMessage(const QJsonObject &object);
