#include "cloudsync/oauthreplies.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QJsonDocument>
#include <QJsonObject>
#include <QDateTime>
#include <QLocale>
#include <QNetworkReply>
#include <QRegularExpression>
#include <QTimer>

namespace {

constexpr int kBodyExcerptBytes = 400;

QString tr(const char *text)
{
    return QCoreApplication::translate("OAuthCalendarClientBase", text);
}

} // namespace

NetworkReplyResult waitForReply(QNetworkReply *reply, int timeoutMs, const std::function<bool()> &cancelled)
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
        // The user's Cancel arrives as an event of this loop; a short poll notices it
        // without the caller having to know the reply.
        QTimer poll;
        if (cancelled) {
            QObject::connect(&poll, &QTimer::timeout, &loop, [&result, &cancelled, reply] {
                if (!result.cancelled && cancelled()) {
                    result.cancelled = true;
                    reply->abort();
                }
            });
            poll.start(50);
        }
        if (!reply->isFinished() && !(cancelled && cancelled()))
            loop.exec();
        if (!reply->isFinished()) { // cancelled before the loop ran
            result.cancelled = true;
            reply->abort();
        }
    }
    // An aborted reply is closed: there is nothing to read.
    result.body = reply->isOpen() ? reply->readAll() : QByteArray();
    result.httpStatus = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    result.networkError = int(reply->error());
    result.errorString = reply->errorString();
    result.contentType = reply->header(QNetworkRequest::ContentTypeHeader).toByteArray();
    result.retryAfter = reply->rawHeader("Retry-After");
    reply->deleteLater();
    return result;
}

bool waitForJsonReply(QNetworkReply *reply, QJsonObject *answer, QString *error, const QString &displayName,
                      int timeoutMs, int *httpStatus)
{
    const NetworkReplyResult result = waitForReply(reply, timeoutMs);
    if (httpStatus)
        *httpStatus = result.timedOut ? 0 : result.httpStatus;
    return readJsonReply(result, answer, error, displayName);
}

bool readJsonReply(const NetworkReplyResult &result, QJsonObject *answer, QString *error, const QString &displayName)
{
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
            message = summarizeErrorBody(result.body, result.contentType, result.httpStatus);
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

namespace {

QString plainTextOfMarkup(QString text)
{
    static const QRegularExpression hidden(QStringLiteral("<(script|style)\\b.*?</\\1\\s*>"),
                                           QRegularExpression::CaseInsensitiveOption
                                               | QRegularExpression::DotMatchesEverythingOption);
    static const QRegularExpression tag(QStringLiteral("<[^>]*>"));
    static const QRegularExpression space(QStringLiteral("\\s+"));
    text.remove(hidden);
    text.replace(tag, QStringLiteral(" "));
    text.replace(QLatin1String("&nbsp;"), QLatin1String(" "));
    text.replace(QLatin1String("&lt;"), QLatin1String("<"));
    text.replace(QLatin1String("&gt;"), QLatin1String(">"));
    text.replace(QLatin1String("&quot;"), QLatin1String("\""));
    text.replace(QLatin1String("&#39;"), QLatin1String("'"));
    text.replace(QLatin1String("&amp;"), QLatin1String("&"));
    return text.replace(space, QStringLiteral(" ")).trimmed();
}

QString firstElementText(const QString &html, const char *name)
{
    const QRegularExpression element(QStringLiteral("<%1\\b[^>]*>(.*?)</%1\\s*>").arg(QLatin1String(name)),
                                     QRegularExpression::CaseInsensitiveOption
                                         | QRegularExpression::DotMatchesEverythingOption);
    const QRegularExpressionMatch match = element.match(html);
    return match.hasMatch() ? plainTextOfMarkup(match.captured(1)) : QString();
}

} // namespace

QString summarizeErrorBody(const QByteArray &body, const QByteArray &contentType, int httpStatus)
{
    const QString text = QString::fromUtf8(body.left(64 * 1024));
    const QString start = text.left(256).trimmed();
    const bool html = contentType.toLower().contains("html") || start.startsWith(QLatin1Char('<'));
    if (!html) {
        return QString::fromUtf8(body.left(kBodyExcerptBytes));
    }
    QString gist = firstElementText(text, "title");
    if (gist.isEmpty())
        gist = firstElementText(text, "h1");
    if (gist.isEmpty())
        gist = plainTextOfMarkup(text);
    if (gist.size() > 200)
        gist = gist.left(200).trimmed() + QStringLiteral("...");
    if (httpStatus <= 0)
        return gist;
    if (gist.isEmpty() || gist == QString::number(httpStatus))
        return tr("HTTP %1").arg(httpStatus);
    // A title such as "502 Bad Gateway" already names the status.
    if (gist.startsWith(QString::number(httpStatus)))
        return tr("HTTP %1").arg(gist);
    return tr("HTTP %1: %2").arg(httpStatus).arg(gist);
}

qint64 retryAfterSeconds(const QByteArray &header, const QDateTime &nowUtc)
{
    const QByteArray value = header.trimmed();
    if (value.isEmpty())
        return -1;
    bool ok = false;
    const qint64 seconds = value.toLongLong(&ok);
    if (ok)
        return seconds >= 0 ? seconds : -1;
    // An HTTP date: "Wed, 21 Oct 2026 07:28:00 GMT".
    QDateTime when = QLocale::c().toDateTime(QString::fromLatin1(value), QStringLiteral("ddd, dd MMM yyyy HH:mm:ss 'GMT'"));
    if (!when.isValid())
        return -1;
    when.setTimeSpec(Qt::UTC);
    return qMax<qint64>(0, nowUtc.secsTo(when));
}
