#include "cloudsync/oauthreplies.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkReply>
#include <QTimer>

namespace {

constexpr int kBodyExcerptBytes = 400;

QString tr(const char *text)
{
    return QCoreApplication::translate("OAuthCalendarClientBase", text);
}

} // namespace

NetworkReplyResult waitForReply(QNetworkReply *reply, int timeoutMs)
{
    NetworkReplyResult result;
    if (!reply) {
        result.networkError = QNetworkReply::UnknownNetworkError;
        return result;
    }
    if (!reply->isFinished()) {
        QEventLoop loop;
        QObject::connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
        QTimer timer;
        timer.setSingleShot(true);
        QObject::connect(&timer, &QTimer::timeout, &loop, [&result, reply] {
            result.timedOut = true;
            reply->abort(); // finishes the reply, which ends the loop
        });
        timer.start(timeoutMs);
        if (!reply->isFinished())
            loop.exec();
    }
    result.body = reply->readAll();
    result.httpStatus = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    result.networkError = int(reply->error());
    result.errorString = reply->errorString();
    reply->deleteLater();
    return result;
}

bool waitForJsonReply(QNetworkReply *reply, QJsonObject *answer, QString *error, const QString &displayName,
                      int timeoutMs, int *httpStatus)
{
    const NetworkReplyResult result = waitForReply(reply, timeoutMs);
    if (httpStatus)
        *httpStatus = result.timedOut ? 0 : result.httpStatus;
    QJsonParseError parseError;
    const QJsonDocument document = QJsonDocument::fromJson(result.body, &parseError);
    const bool isObject = parseError.error == QJsonParseError::NoError && document.isObject();
    if (isObject && answer)
        *answer = document.object();

    if (result.timedOut) {
        if (error)
            *error = tr("%1 request timed out.").arg(displayName);
        return false;
    }
    if (result.networkError != 0 || result.httpStatus >= 400) {
        QString message = isObject ? extractErrorMessage(document.object()) : QString();
        // Raw body text is shown only for an error answer of the server. A successful
        // answer cut off on the way may hold part of a token.
        if (message.isEmpty() && result.httpStatus >= 400)
            message = QString::fromUtf8(result.body.left(kBodyExcerptBytes));
        if (message.isEmpty())
            message = result.errorString;
        if (error)
            *error = message;
        return false;
    }
    if (isObject)
        return true;
    if (error)
        *error = tr("%1 returned an invalid JSON response.").arg(displayName);
    return false;
}

QString extractErrorMessage(const QJsonObject &object)
{
    const QJsonValue errorValue = object.value(QLatin1String("error"));
    if (errorValue.isString())
        return errorValue.toString();
    if (errorValue.isObject()) {
        const QJsonObject inner = errorValue.toObject();
        const QString message = inner.value(QLatin1String("message")).toString();
        if (!message.isEmpty())
            return message;
        const QString status = inner.value(QLatin1String("status")).toString();
        if (!status.isEmpty())
            return status;
    }
    const QString description = object.value(QLatin1String("error_description")).toString();
    if (!description.isEmpty())
        return description;
    return object.value(QLatin1String("message")).toString();
}
