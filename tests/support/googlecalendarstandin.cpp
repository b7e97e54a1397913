#include "support/googlecalendarstandin.h"

#include <QDateTime>
#include <QJsonArray>
#include <QJsonDocument>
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

bool GoogleCalendarStandIn::route(const OAuthStandIn::Request &request, OAuthStandIn::Answer *answer)
{
    const QByteArray base = basePath();
    if (!request.path.startsWith(base))
        return false;
    const QString rest = QString::fromUtf8(request.path.mid(base.size()));
    if (rest == QLatin1String("users/me/calendarList")) {
        *answer = jsonAnswer(200, {{"items", m_calendarList}});
        return true;
    }
    const QStringList parts = rest.split(QLatin1Char('/'));
    if (parts.size() < 3 || parts.at(0) != QLatin1String("calendars") || parts.at(2) != QLatin1String("events"))
        return false;
    QMap<QString, QJsonObject> &events = m_events[parts.at(1)];
    if (request.method == "GET" && parts.size() == 3) {
        QList<QJsonObject> sorted = events.values();
        std::stable_sort(sorted.begin(), sorted.end(),
                         [](const QJsonObject &a, const QJsonObject &b) { return startKey(a) < startKey(b); });
        QJsonArray items;
        for (const QJsonObject &event : sorted)
            if (items.size() < 100)
                items.append(event);
        *answer = jsonAnswer(200, {{"items", items}});
        return true;
    }
    const bool insert = request.method == "POST" && parts.size() == 3;
    const bool update = request.method == "PATCH" && parts.size() == 4;
    if (!insert && !update)
        return false;
    const QJsonObject body = QJsonDocument::fromJson(request.body).object();
    const QString id = update ? parts.at(3) : body.value("id").toString();
    m_writeLog.append(QStringLiteral("%1 %2").arg(QString::fromLatin1(request.method), id));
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
    QJsonObject stored = update ? events.value(id) : QJsonObject{{"id", id.isEmpty() ? QUuid::createUuid().toString(QUuid::Id128) : id}};
    for (auto it = body.begin(); it != body.end(); ++it)
        stored.insert(it.key(), it.value());
    stored.insert("htmlLink", QStringLiteral("https://calendar.example/event?eid=%1").arg(stored.value("id").toString()));
    events.insert(stored.value("id").toString(), stored);
    *answer = jsonAnswer(200, stored);
    if (fault == Fault::StoreThenCut)
        answer->fault = OAuthStandIn::Fault::CloseMidAnswer;
    else if (fault == Fault::MalformedJson)
        answer->body = "{\"id\": ";
    return true;
}
