#include "cloudsync/googlecalendarclient.h"

#include "cloudsync/calendarendpoints.h"

#include <QCoreApplication>
#include <QJsonArray>
#include <QJsonObject>
#include <QTimeZone>
#include <QUrl>
#include <QUrlQuery>

namespace {

QString tr(const char *text)
{
    return QCoreApplication::translate("GoogleCalendarClient", text);
}

void setError(QString *error, const QString &text)
{
    if (error)
        *error = text;
}

QString isoUtc(const QDateTime &time)
{
    return time.toUTC().toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss")) + QLatin1Char('Z');
}

// A "start" or "end" object: a "date" is an all-day value at local midnight, else the
// "dateTime" with its own offset, read with or without milliseconds.
QDateTime parseGoogleEventTime(const QJsonObject &object, bool *allDay)
{
    const QString date = object.value(QLatin1String("date")).toString();
    if (!date.isEmpty()) {
        if (allDay)
            *allDay = true;
        const QDate day = QDate::fromString(date, Qt::ISODate);
        return day.isValid() ? QDateTime(day, QTime(0, 0), Qt::LocalTime) : QDateTime();
    }
    if (allDay)
        *allDay = false;
    const QString text = object.value(QLatin1String("dateTime")).toString();
    QDateTime time = QDateTime::fromString(text, Qt::ISODate);
    if (!time.isValid())
        time = QDateTime::fromString(text, Qt::ISODateWithMs);
    return time;
}

bool isSkippedGoogleEvent(const QJsonObject &item)
{
    const QString eventType = item.value(QLatin1String("eventType")).toString();
    return item.value(QLatin1String("status")).toString() == QLatin1String("cancelled")
        || eventType == QLatin1String("workingLocation") || eventType == QLatin1String("holiday");
}

} // namespace

QDateTime syncRangeEnd(int rangeCode, const QDateTime &nowUtc)
{
    const QDateTime now = nowUtc.toUTC();
    switch (rangeCode) {
    case 0:
        return now.addDays(7);
    case 1:
        return now.addDays(30);
    case 2:
        return now.addDays(90);
    case 3: {
        const QDate today = now.toLocalTime().date();
        const QDate first = QDate(today.year(), today.month(), 1).addMonths(1);
        return QDateTime(first, QTime(0, 0), Qt::LocalTime).toUTC();
    }
    default:
        return QDateTime();
    }
}

GoogleCalendarClient::GoogleCalendarClient(const QString &settingsPath, const QString &clientId,
                                           const QString &clientSecret, SecretStore *secrets)
    : OAuthCalendarClientBase(googleProviderConfig(settingsPath), settingsPath, clientId, clientSecret, secrets)
    , m_apiBase(googleApiBaseUrl(settingsPath))
{
}

GoogleCalendarClient::~GoogleCalendarClient() = default;

bool GoogleCalendarClient::ensureFreshToken(QString *error)
{
    return hasValidAccessToken() || refreshAccessToken(error);
}

QUrl GoogleCalendarClient::apiUrl(const QString &path) const
{
    return QUrl(m_apiBase + path);
}

QString GoogleCalendarClient::effectiveCalendarId(const QString &calendarId)
{
    QString id = calendarId.trimmed();
    if (id.isEmpty())
        id = QStringLiteral("primary");
    return QString::fromLatin1(QUrl::toPercentEncoding(id));
}

bool GoogleCalendarClient::listCalendars(QList<RemoteCalendarInfo> *calendars, QString *error)
{
    if (!calendars) {
        setError(error, QStringLiteral("No calendar list was provided."));
        return false;
    }
    calendars->clear();
    if (!ensureFreshToken(error))
        return false;
    QString pageToken;
    for (int page = 1;; ++page) {
        if (page > maxPages()) {
            calendars->clear();
            setError(error, tr("Google sent more than %1 pages of calendars; the list was not used.").arg(maxPages()));
            return false;
        }
        QUrl url = apiUrl(QStringLiteral("users/me/calendarList"));
        QUrlQuery query;
        query.addQueryItem(QStringLiteral("minAccessRole"), QStringLiteral("reader"));
        query.addQueryItem(QStringLiteral("maxResults"), QString::number(qMin(pageSize(), 250)));
        if (!pageToken.isEmpty())
            query.addQueryItem(QStringLiteral("pageToken"), pageToken);
        url.setQuery(query);
        QJsonObject answer;
        if (!getJson(url, &answer, error)) {
            calendars->clear();
            return false;
        }
        const QJsonArray items = answer.value(QLatin1String("items")).toArray();
        for (const QJsonValue &value : items) {
            const QJsonObject item = value.toObject();
            RemoteCalendarInfo info;
            info.id = item.value(QLatin1String("id")).toString();
            if (info.id.isEmpty())
                continue;
            info.name = item.value(QLatin1String("summary")).toString();
            if (info.name.isEmpty())
                info.name = info.id;
            info.color = item.value(QLatin1String("backgroundColor")).toString();
            info.primary = item.value(QLatin1String("primary")).toBool(false);
            const QString role = item.value(QLatin1String("accessRole")).toString();
            info.readOnly = role == QLatin1String("reader") || role == QLatin1String("freeBusyReader");
            calendars->append(info);
        }
        pageToken = answer.value(QLatin1String("nextPageToken")).toString();
        if (pageToken.isEmpty())
            return true;
    }
}

bool GoogleCalendarClient::readEvent(const QJsonObject &item, RemoteCalendarEvent *event)
{
    if (isSkippedGoogleEvent(item))
        return false;
    event->id = item.value(QLatin1String("id")).toString();
    event->title = item.value(QLatin1String("summary")).toString();
    event->location = item.value(QLatin1String("location")).toString();
    event->webLink = item.value(QLatin1String("htmlLink")).toString();
    const QJsonObject start = item.value(QLatin1String("start")).toObject();
    event->start = parseGoogleEventTime(start, &event->allDay);
    event->end = parseGoogleEventTime(item.value(QLatin1String("end")).toObject(), nullptr);
    event->timeZone = event->allDay ? QString() : start.value(QLatin1String("timeZone")).toString();
    return true;
}

bool GoogleCalendarClient::listEvents(const QString &calendarId, int rangeCode, QList<RemoteCalendarEvent> *events,
                                      QString *error)
{
    if (!events) {
        setError(error, QStringLiteral("No event list was provided."));
        return false;
    }
    events->clear();
    if (!ensureFreshToken(error))
        return false;
    const QDateTime now = nowUtc();
    QUrlQuery query;
    query.addQueryItem(QStringLiteral("timeMin"), isoUtc(now));
    const QDateTime end = syncRangeEnd(rangeCode, now);
    if (end.isValid())
        query.addQueryItem(QStringLiteral("timeMax"), isoUtc(end));
    query.addQueryItem(QStringLiteral("singleEvents"), QStringLiteral("true"));
    query.addQueryItem(QStringLiteral("orderBy"), QStringLiteral("startTime"));
    query.addQueryItem(QStringLiteral("maxResults"), QString::number(pageSize()));
    const QUrl base = apiUrl(QStringLiteral("calendars/%1/events").arg(effectiveCalendarId(calendarId)));
    // Every page is read before anything is handed back: a two-way run that missed
    // the later pages would take their events as unchanged and write over them.
    QString pageToken;
    for (int page = 1;; ++page) {
        if (page > maxPages()) {
            setError(error, tr("Google Calendar sent more than %1 pages of events (%2 so far); nothing was taken. "
                               "Choose a shorter date range.")
                                .arg(maxPages())
                                .arg(events->size()));
            events->clear();
            return false;
        }
        QUrlQuery pageQuery = query;
        if (!pageToken.isEmpty())
            pageQuery.addQueryItem(QStringLiteral("pageToken"), pageToken);
        QUrl url = base;
        url.setQuery(pageQuery);
        QJsonObject answer;
        if (!getJson(url, &answer, error)) {
            events->clear();
            return false;
        }
        const QJsonArray items = answer.value(QLatin1String("items")).toArray();
        events->reserve(events->size() + items.size());
        for (const QJsonValue &value : items) {
            RemoteCalendarEvent event;
            if (readEvent(value.toObject(), &event))
                events->append(event);
        }
        if (hooks().progress)
            hooks().progress(int(events->size()));
        const QString next = answer.value(QLatin1String("nextPageToken")).toString();
        if (next.isEmpty())
            return true;
        if (next == pageToken) {
            events->clear();
            setError(error, tr("Google Calendar sent the same page of events twice; nothing was taken."));
            return false;
        }
        pageToken = next;
    }
}

QJsonObject GoogleCalendarClient::googleEventJson(const RemoteCalendarEvent &event, bool withTimes)
{
    // A blank title stays blank on Google: the placeholder the outline shows for it is
    // not the event's name.
    QJsonObject body;
    if (!event.title.isEmpty())
        body.insert(QStringLiteral("summary"), event.title);
    if (!event.location.isEmpty())
        body.insert(QStringLiteral("location"), event.location);
    if (!withTimes)
        return body;
    if (event.allDay) {
        const QDate start = event.start.date();
        QDate end = event.end.isValid() ? event.end.date() : start.addDays(1);
        if (end <= start)
            end = start.addDays(1);
        body.insert(QStringLiteral("start"), QJsonObject{{QStringLiteral("date"), start.toString(Qt::ISODate)}});
        body.insert(QStringLiteral("end"), QJsonObject{{QStringLiteral("date"), end.toString(Qt::ISODate)}});
        return body;
    }
    // The event keeps the zone it was made in (a meeting set up in Berlin stays a
    // Berlin meeting); an event of the program's own takes the system's.
    QTimeZone zone;
    if (!event.timeZone.isEmpty())
        zone = QTimeZone(event.timeZone.toUtf8());
    if (!zone.isValid())
        zone = QTimeZone::systemTimeZone();
    QString zoneId = QString::fromUtf8(zone.id());
    if (zoneId.isEmpty() || !zone.isValid()) {
        zone = QTimeZone(QByteArrayLiteral("UTC"));
        zoneId = QStringLiteral("UTC");
    }
    const QDateTime start = event.start.toTimeZone(zone);
    QDateTime end = event.end.isValid() ? event.end.toTimeZone(zone) : start.addSecs(3600);
    if (end <= start)
        end = start.addSecs(3600);
    const auto stamp = [&zoneId](const QDateTime &t) {
        return QJsonObject{{QStringLiteral("dateTime"), t.toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss"))},
                           {QStringLiteral("timeZone"), zoneId}};
    };
    body.insert(QStringLiteral("start"), stamp(start));
    body.insert(QStringLiteral("end"), stamp(end));
    return body;
}

bool GoogleCalendarClient::insertEvent(const QString &calendarId, RemoteCalendarEvent *event, QString *error)
{
    if (!event) {
        setError(error, QStringLiteral("No Google event was provided."));
        return false;
    }
    if (!ensureFreshToken(error))
        return false;
    QJsonObject body = googleEventJson(*event);
    if (!event->id.isEmpty())
        body.insert(QStringLiteral("id"), event->id);
    QJsonObject answer;
    if (!sendJson("POST", apiUrl(QStringLiteral("calendars/%1/events").arg(effectiveCalendarId(calendarId))), body,
                  &answer, error))
        return false;
    const QString id = answer.value(QLatin1String("id")).toString();
    if (id.isEmpty()) {
        setError(error, tr("Google did not return an event id."));
        return false;
    }
    event->id = id;
    event->webLink = answer.value(QLatin1String("htmlLink")).toString();
    return true;
}

bool GoogleCalendarClient::updateEvent(const QString &calendarId, const RemoteCalendarEvent &event, QString *error,
                                       bool withTimes)
{
    if (event.id.isEmpty()) {
        setError(error, QStringLiteral("Google event id is empty."));
        return false;
    }
    if (!ensureFreshToken(error))
        return false;
    const QString path = QStringLiteral("calendars/%1/events/%2")
                             .arg(effectiveCalendarId(calendarId), QString::fromLatin1(QUrl::toPercentEncoding(event.id)));
    // A partial update keeps what the body leaves out, so a location the user removed
    // is sent as empty to clear it on Google as well.
    QJsonObject body = googleEventJson(event, withTimes);
    if (!body.contains(QLatin1String("location")))
        body.insert(QStringLiteral("location"), QString());
    QJsonObject answer;
    return sendJson("PATCH", apiUrl(path), body, &answer, error);
}

void GoogleCalendarClient::addAuthorizationParameters(QUrlQuery &query)
{
    query.addQueryItem(QStringLiteral("access_type"), QStringLiteral("offline"));
    if (refreshToken().isEmpty())
        query.addQueryItem(QStringLiteral("prompt"), QStringLiteral("consent"));
}

QString GoogleCalendarClient::eventDisplayText(const RemoteCalendarEvent &event)
{
    QString date;
    if (!event.start.isValid())
        date = tr("(No date)");
    else if (event.allDay)
        date = event.start.date().toString(QStringLiteral("yyyy-MM-dd"));
    else
        date = event.start.toLocalTime().toString(QStringLiteral("yyyy-MM-dd hh:mm"));
    const QString title = event.title.isEmpty() ? tr("(No title)") : event.title;
    if (event.location.isEmpty())
        return QStringLiteral("%1  %2").arg(date, title);
    return QStringLiteral("%1  %2 (%3)").arg(date, title, event.location);
}
