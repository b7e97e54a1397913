/*
 * Serves a calendar list and per-calendar events from memory through the route hook of an
 * OAuthStandIn. A request under basePath() is counted, checked against the revoked tokens and the
 * request faults, then handed to routeApi, which lists, inserts or patches. Writes change
 * m_events, the same maps that events() hands to a test, so a later list shows them. m_apiRequests
 * and m_writes count separately, and the two fault tables are keyed by them. Both lists are cut by
 * page(), which remembers the offset behind each token it hands out.
 */
#include "support/googlecalendarstandin.h"

#include <QDateTime>
#include <QJsonArray>
#include <QJsonDocument>
#include <QUrlQuery>
#include <QUuid>

#include <algorithm>

namespace {

OAuthStandIn::Answer jsonAnswer(int status, const QJsonObject &object)
{
    OAuthStandIn::Answer answer;
    answer.status = status;
    answer.body = QJsonDocument(object).toJson(QJsonDocument::Compact);
    return answer;
}

OAuthStandIn::Answer errorAnswer(int status, const QString &message)
{
    return jsonAnswer(status, {{"error", QJsonObject{{"code", status}, {"message", message}}}});
}

// Gives a key that sorts as plain text. A timed event is brought to UTC first, so
// "2024-05-01T10:00:00+02:00" becomes "2024-05-01T08:00:00Z"; an all-day event keeps "2024-05-01",
// which is a prefix of that and so sorts before the timed events of the same UTC day. An event
// without a start gets an empty key and comes first.
QString startKey(const QJsonObject &event)
{
    const QJsonObject start = event.value("start").toObject();
    const QString date = start.value("date").toString();
    return date.isEmpty() ? QDateTime::fromString(start.value("dateTime").toString(), Qt::ISODate).toUTC().toString(Qt::ISODate)
                          : date;
}

} // namespace

GoogleCalendarStandIn::GoogleCalendarStandIn(OAuthStandIn &server, QObject *parent)
    : QObject(parent)
    , m_server(server)
{
    // The server keeps this lambda and its raw pointer to this object, so the object must live as
    // long as the server still takes requests.
    m_server.setRoute([this](const OAuthStandIn::Request &request, OAuthStandIn::Answer *answer) {
        return route(request, answer);
    });
}

void GoogleCalendarStandIn::setCalendars(const QJsonArray &calendarList)
{
    m_calendarList = calendarList;
}

int GoogleCalendarStandIn::eventCount() const
{
    int n = 0;
    for (const auto &calendar : m_events)
        n += int(calendar.size());
    return n;
}

QJsonArray GoogleCalendarStandIn::page(const QJsonArray &all, const OAuthStandIn::Request &request,
                                        QJsonObject *answer)
{
    const QString token = request.query.queryItemValue(QStringLiteral("pageToken"), QUrl::FullyDecoded);
    // No token means the first page, and an unknown one gives -1 and an empty page. answerEvents
    // refuses unknown tokens before it calls this, so that case is reached by the calendar list.
    const int offset = token.isEmpty() ? 0 : m_pageTokens.value(token, -1);
    if (offset < 0)
        return QJsonArray();
    bool ok = false;
    int size = request.query.queryItemValue(QStringLiteral("maxResults")).toInt(&ok);
    if (!ok || size <= 0)
        size = 250;
    size = qMin(size, m_pageSize);
    QJsonArray items;
    for (int i = offset; i < all.size() && i < offset + size; ++i)
        items.append(all.at(i));
    // With 5 entries and a size of 2 the pages start at 0, 2 and 4; at 4 the sum 6 is past the
    // end, so the last page carries no nextPageToken. Tokens stay in the table, so a client may
    // ask for the same page again.
    if (offset + size < all.size()) {
        const QString next = QUuid::createUuid().toString(QUuid::Id128);
        m_pageTokens.insert(next, offset + size);
        answer->insert("nextPageToken", next);
    }
    return items;
}

bool GoogleCalendarStandIn::answerEvents(const OAuthStandIn::Request &request, QMap<QString, QJsonObject> &events,
                                         OAuthStandIn::Answer *answer)
{
    const QString token = request.query.queryItemValue(QStringLiteral("pageToken"), QUrl::FullyDecoded);
    // Logged before the token is checked, so a refused token shows up in the log too.
    m_pageLog.append(token);
    if (!token.isEmpty() && !m_pageTokens.contains(token)) {
        *answer = errorAnswer(400, QStringLiteral("Invalid page token value."));
        return true;
    }
    QList<QJsonObject> sorted = events.values();
    // A token stands for an offset only, so the order must come out the same for each page
    // request. The map yields events by id, and the stable sort keeps that order among equal
    // starts.
    std::stable_sort(sorted.begin(), sorted.end(),
                     [](const QJsonObject &a, const QJsonObject &b) { return startKey(a) < startKey(b); });
    QJsonArray all;
    for (const QJsonObject &event : sorted)
        all.append(event);
    QJsonObject body{{"kind", "calendar#events"}};
    body.insert("items", page(all, request, &body));
    *answer = jsonAnswer(200, body);
    answer->delayMs = m_listDelayMs;
    return true;
}

bool GoogleCalendarStandIn::route(const OAuthStandIn::Request &request, OAuthStandIn::Answer *answer)
{
    const QByteArray base = basePath();
    // Other paths are neither counted nor answered here, which leaves "/auth" and "/token" to the
    // server's own behaviour.
    if (!request.path.startsWith(base))
        return false;
    // Counted before the faults are looked up: faultOnRequest(1, ...) stores its fault under
    // m_apiRequests + 1, the number this request has just got.
    ++m_apiRequests;
    const QByteArray bearer = request.headers.value("authorization");
    // The 7 skips "Bearer ". This check comes before the request faults, so a request with a
    // revoked token uses up its number and a fault set for that number does not fire.
    if (bearer.startsWith("Bearer ") && m_revoked.contains(QString::fromUtf8(bearer.mid(7)))) {
        *answer = jsonAnswer(401, {{"error", QJsonObject{{"code", 401},
                                                         {"message", "Invalid Credentials"},
                                                         {"status", "UNAUTHENTICATED"}}}});
        answer->headers.append({QByteArray("WWW-Authenticate"), QByteArray("Bearer realm=\"https://accounts.example\"")});
        return true;
    }
    // take() removes the entry and returns None, the enum's zero value, when no fault is set for
    // this number.
    const RequestFault requestFault = m_requestFaults.take(m_apiRequests);
    if (requestFault == RequestFault::Busy429 || requestFault == RequestFault::Busy503) {
        const bool rate = requestFault == RequestFault::Busy429;
        *answer = rate ? errorAnswer(429, QStringLiteral("Rate Limit Exceeded"))
                       : OAuthStandIn::Answer::make(503, "<html><body><h1>Service Unavailable</h1></body></html>",
                                                    "text/html; charset=UTF-8");
        answer->headers.append({QByteArray("Retry-After"), m_retryAfter});
        return true;
    }
    if (requestFault == RequestFault::HtmlError) {
        *answer = OAuthStandIn::Answer::make(
            502,
            "<!DOCTYPE html>\n<html lang=en><head><meta charset=utf-8><title>Error 502 (Server Error)!!1</title>"
            "<style>*{margin:0;padding:0}html{font:15px/22px arial}</style></head><body><p><b>502.</b> "
            "<ins>That's an error.</ins></p><p>The server encountered a temporary error.</p></body></html>",
            "text/html; charset=UTF-8");
        return true;
    }
    const int delay = requestFault == RequestFault::Slow ? m_slowMs : 0;
    const bool routed = routeApi(request, answer);
    // A Slow fault replaces the delay that answerEvents may have set; the two do not add up.
    if (routed && delay > 0)
        answer->delayMs = delay;
    return routed;
}

bool GoogleCalendarStandIn::routeApi(const OAuthStandIn::Request &request, OAuthStandIn::Answer *answer)
{
    const QString rest = QString::fromUtf8(request.path.mid(basePath().size()));
    if (rest == QLatin1String("users/me/calendarList")) {
        QJsonObject body{{"kind", "calendar#calendarList"}};
        body.insert("items", page(m_calendarList, request, &body));
        *answer = jsonAnswer(200, body);
        return true;
    }
    const QStringList parts = rest.split(QLatin1Char('/'));
    // Accepts "calendars/<id>/events" with 3 parts for lists and inserts, and a fourth part with
    // the event id for updates.
    if (parts.size() < 3 || parts.at(0) != QLatin1String("calendars") || parts.at(2) != QLatin1String("events"))
        return false;
    // operator[] creates the calendar on first use, so a calendar nobody set up answers an empty
    // list, not 404.
    QMap<QString, QJsonObject> &events = m_events[parts.at(1)];
    if (request.method == "GET" && parts.size() == 3)
        return answerEvents(request, events, answer);
    const bool insert = request.method == "POST" && parts.size() == 3;
    const bool update = request.method == "PATCH" && parts.size() == 4;
    if (!insert && !update)
        return false;
    const QJsonObject body = QJsonDocument::fromJson(request.body).object();
    const QString id = update ? parts.at(3) : body.value("id").toString();
    // Refused writes are logged as well, since the faults are applied further down.
    m_writeLog.append(QStringLiteral("%1 %2").arg(QString::fromLatin1(request.method), id));
    // Only inserts and updates move this counter, so list requests in between do not shift a fault
    // set with faultOnWrite.
    const Fault fault = m_faults.value(++m_writes, Fault::None);
    if (fault == Fault::Refuse429) {
        *answer = errorAnswer(429, QStringLiteral("Rate Limit Exceeded"));
        answer->headers.append({QByteArray("Retry-After"), QByteArray("30")});
        return true;
    }
    if (fault == Fault::ScopeRefused) {
        *answer = errorAnswer(403, QStringLiteral("Request had insufficient authentication scopes."));
        return true;
    }
    if (fault == Fault::Refuse500) {
        *answer = errorAnswer(500, QStringLiteral("Backend Error"));
        return true;
    }
    // A forced conflict leaves a bare event with just its id in the store, so a PATCH the client
    // sends after the 409 finds something to update.
    if (insert && (events.contains(id) || fault == Fault::Conflict409)) {
        if (!events.contains(id)) // an earlier write that never answered
            events.insert(id, QJsonObject{{"id", id}});
        *answer = errorAnswer(409, QStringLiteral("The requested identifier already exists."));
        return true;
    }
    if (update && !events.contains(id)) {
        *answer = errorAnswer(404, QStringLiteral("Not Found"));
        return true;
    }
    // An update starts from the stored event and an insert from its id, made up here if the body
    // has none. The body's top-level fields then replace the stored ones whole: patching "summary"
    // leaves "start" alone, but a new "start" object is not merged with the old one.
    QJsonObject stored = update ? events.value(id) : QJsonObject{{"id", id.isEmpty() ? QUuid::createUuid().toString(QUuid::Id128) : id}};
    for (auto it = body.begin(); it != body.end(); ++it)
        stored.insert(it.key(), it.value());
    stored.insert("htmlLink", QStringLiteral("https://calendar.example/event?eid=%1").arg(stored.value("id").toString()));
    events.insert(stored.value("id").toString(), stored);
    *answer = jsonAnswer(200, stored);
    // Both faults spoil the answer after the event is stored, so a client that repeats the insert
    // with the same id gets 409.
    if (fault == Fault::StoreThenCut)
        answer->fault = OAuthStandIn::Fault::CloseMidAnswer;
    else if (fault == Fault::MalformedJson)
        answer->body = "{\"id\": ";
    return true;
}
