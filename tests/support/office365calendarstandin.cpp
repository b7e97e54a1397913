/*
 * Serves calendar-view requests from a list of events held in memory. The constructor gives the
 * OAuth server a callback into route(), where a matching request passes its checks in a fixed
 * order: revoked token, planned throttling, skip token, then the page itself. The request counter
 * moves before those checks, so refused requests are numbered too, while the page counter moves
 * only on a 200. A hash from skip token to event offset ties one page to the next.
 */
#include "support/office365calendarstandin.h"

#include <QDateTime>
#include <QJsonArray>
#include <QJsonDocument>
#include <QUrlQuery>
#include <QUuid>

namespace {

OAuthStandIn::Answer graphAnswer(int status, const QJsonObject &object)
{
    OAuthStandIn::Answer answer;
    answer.status = status;
    answer.body = QJsonDocument(object).toJson(QJsonDocument::Compact);
    return answer;
}

QJsonObject graphTime(const QDateTime &utc)
{
    return {{"dateTime", utc.toUTC().toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss")) + QStringLiteral(".0000000")},
            {"timeZone", "UTC"}};
}

} // namespace

Office365CalendarStandIn::Office365CalendarStandIn(OAuthStandIn &server, QObject *parent)
    : QObject(parent)
    , m_server(server)
{
    // The callback keeps a bare this, so this object must stay alive for as long as the server may
    // call the route.
    m_server.setRoute([this](const OAuthStandIn::Request &request, OAuthStandIn::Answer *answer) {
        return route(request, answer);
    });
}

QJsonObject Office365CalendarStandIn::timedEvent(const QString &id, const QString &subject, const QDateTime &startUtc,
                                                 int minutes)
{
    return {{"id", id}, {"subject", subject}, {"isAllDay", false}, {"isCancelled", false},
            {"start", graphTime(startUtc)}, {"end", graphTime(startUtc.addSecs(minutes * 60))},
            {"location", QJsonObject{{"displayName", ""}}}};
}

QJsonObject Office365CalendarStandIn::allDayEvent(const QString &id, const QString &subject, const QDate &first,
                                                  const QDate &last)
{
    // The end is exclusive: an event whose first and last date are both 4 March runs from midnight
    // on the 4th to midnight on the 5th.
    return {{"id", id}, {"subject", subject}, {"isAllDay", true}, {"isCancelled", false},
            {"start", graphTime(QDateTime(first, QTime(0, 0), Qt::UTC))},
            {"end", graphTime(QDateTime(last.addDays(1), QTime(0, 0), Qt::UTC))}};
}

bool Office365CalendarStandIn::route(const OAuthStandIn::Request &request, OAuthStandIn::Answer *answer)
{
    if (request.path != basePath() + "me/calendarView")
        return false;
    // Counted before any refusal, because busyOnRequest() stores absolute numbers: after two
    // requests, busyOnRequest(1) stores 3, which is the number the next request gets here.
    ++m_requests;
    const QByteArray bearer = request.headers.value("authorization");
    if (bearer.startsWith("Bearer ") && m_revoked.contains(QString::fromUtf8(bearer.mid(7)))) {
        *answer = graphAnswer(401, {{"error", QJsonObject{{"code", "InvalidAuthenticationToken"},
                                                          {"message", "Access token has expired or is not yet valid."}}}});
        return true;
    }
    // remove() is true only while the number is still in the set, so a planned 429 happens once
    // and the retry gets a new number.
    if (m_busy.remove(m_requests)) {
        *answer = graphAnswer(429, {{"error", QJsonObject{{"code", "ApplicationThrottled"},
                                                          {"message", "Application is over its MailboxConcurrency limit."}}}});
        answer->headers.append({QByteArray("Retry-After"), QByteArray("1")});
        return true;
    }
    const QString skip = request.query.queryItemValue(QStringLiteral("$skiptoken"), QUrl::FullyDecoded);
    // A token that was never handed out gives -1, which is answered with 400 below; no token at
    // all means the first page.
    const int offset = skip.isEmpty() ? 0 : m_skipTokens.value(skip, -1);
    if (offset < 0) {
        *answer = graphAnswer(400, {{"error", QJsonObject{{"code", "ErrorInvalidRequest"}, {"message", "Bad skip token."}}}});
        return true;
    }
    // A missing, non-numeric or non-positive $top falls back to 10, and the page size then caps
    // whatever was asked for.
    bool ok = false;
    int size = request.query.queryItemValue(QStringLiteral("$top")).toInt(&ok);
    if (!ok || size <= 0)
        size = 10;
    size = qMin(size, m_pageSize);
    QJsonArray value;
    for (int i = offset; i < m_events.size() && i < offset + size; ++i)
        value.append(m_events.at(i));
    QJsonObject body{{"@odata.context", m_server.url(QStringLiteral("/v1.0/$metadata#users('me')/calendarView"))},
                     {"value", value}};
    // With 25 events and pages of 10 the offsets are 0, 10 and 20; at 20 the sum 30 is past the
    // end, so the last page has no link.
    if (offset + size < m_events.size()) {
        const QString token = QUuid::createUuid().toString(QUuid::Id128);
        // Tokens stay in the hash after use, so the same link can be followed again and gives the
        // same offset.
        m_skipTokens.insert(token, offset + size);
        // The link carries the query of the first request (as Graph's does) and the token.
        QUrlQuery next;
        next.addQueryItem(QStringLiteral("startDateTime"), request.query.queryItemValue(QStringLiteral("startDateTime")));
        next.addQueryItem(QStringLiteral("endDateTime"), request.query.queryItemValue(QStringLiteral("endDateTime")));
        next.addQueryItem(QStringLiteral("$top"), QString::number(size));
        next.addQueryItem(QStringLiteral("$skiptoken"), token);
        body.insert("@odata.nextLink",
                    m_server.url(QStringLiteral("/v1.0/me/calendarView?") + next.toString(QUrl::FullyEncoded)));
    }
    ++m_pages;
    *answer = graphAnswer(200, body);
    return true;
}
