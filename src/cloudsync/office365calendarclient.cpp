#include "cloudsync/office365calendarclient.h"

#include "cloudsync/calendarendpoints.h"

#include <QCoreApplication>
#include <QJsonArray>
#include <QJsonObject>
#include <QRegularExpression>
#include <QUrl>
#include <QUrlQuery>

namespace {

QString tr(const char *text)
{
    return QCoreApplication::translate("Office365CalendarClient", text);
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

// Whether an ISO text names its own offset ("Z", "+01:00", "-0500") after the time.
bool carriesOffset(const QString &text)
{
    static const QRegularExpression offset(QStringLiteral("(Z|[+-]\\d\\d(:?\\d\\d)?)$"),
                                           QRegularExpression::CaseInsensitiveOption);
    const qsizetype t = text.indexOf(QLatin1Char('T'));
    return t >= 0 && offset.match(text.mid(t)).hasMatch();
}

} // namespace

Office365CalendarClient::Office365CalendarClient(const QString &settingsPath, const QString &clientId,
                                                 const QString &clientSecret, SecretStore *secrets)
    : OAuthCalendarClientBase(office365ProviderConfig(settingsPath), settingsPath, clientId, clientSecret, secrets)
    , m_graphBase(office365GraphBaseUrl(settingsPath))
{
}

Office365CalendarClient::~Office365CalendarClient() = default;

QDateTime Office365CalendarClient::parseGraphDateTime(const QJsonObject &object)
{
    const QString text = object.value(QLatin1String("dateTime")).toString();
    if (text.isEmpty())
        return QDateTime();
    const bool utc = object.value(QLatin1String("timeZone")).toString().compare(QLatin1String("UTC"),
                                                                                 Qt::CaseInsensitive) == 0;
    QDateTime time = QDateTime::fromString(text, Qt::ISODate);
    if (!time.isValid())
        time = QDateTime::fromString(text, Qt::ISODateWithMs);
    if (time.isValid()) {
        if (utc && !carriesOffset(text))
            time = QDateTime(time.date(), time.time(), Qt::UTC);
        return time;
    }
    // Graph's seven-digit fractions: the date and the whole seconds.
    const QDate date = QDate::fromString(text.left(10), QStringLiteral("yyyy-MM-dd"));
    const QTime clock = QTime::fromString(text.mid(11, 8), QStringLiteral("HH:mm:ss"));
    if (!date.isValid() || !clock.isValid())
        return QDateTime();
    return QDateTime(date, clock, utc ? Qt::UTC : Qt::LocalTime);
}

QDateTime Office365CalendarClient::parseGraphDate(const QJsonObject &object)
{
    const QDate date = QDate::fromString(object.value(QLatin1String("dateTime")).toString().left(10), Qt::ISODate);
    return date.isValid() ? QDateTime(date, QTime(0, 0), Qt::LocalTime) : QDateTime();
}

bool Office365CalendarClient::listEvents(int rangeCode, QList<RemoteCalendarEvent> *events, QString *error)
{
    if (!events) {
        setError(error, QStringLiteral("No event list was provided."));
        return false;
    }
    events->clear();
    if (!hasValidAccessToken() && !refreshAccessToken(error))
        return false;
    const QDateTime now = nowUtc();
    QDateTime end = syncRangeEnd(rangeCode, now);
    if (!end.isValid())
        end = now.addYears(5);
    QUrlQuery query;
    query.addQueryItem(QStringLiteral("startDateTime"), isoUtc(now));
    query.addQueryItem(QStringLiteral("endDateTime"), isoUtc(end));
    query.addQueryItem(QStringLiteral("$top"), QString::number(pageSize()));
    query.addQueryItem(QStringLiteral("$orderby"), QStringLiteral("start/dateTime"));
    QUrl url(m_graphBase + QStringLiteral("me/calendarView"));
    url.setQuery(query);
    const QUrl graph(m_graphBase);
    for (int page = 1;; ++page) {
        if (page > maxPages()) {
            setError(error, tr("Office 365 sent more than %1 pages of events (%2 so far); nothing was taken. "
                               "Choose a shorter date range.")
                                .arg(maxPages())
                                .arg(events->size()));
            events->clear();
            return false;
        }
        QJsonObject answer;
        if (!getJson(url, &answer, error)) {
            events->clear();
            return false;
        }
        const QJsonArray items = answer.value(QLatin1String("value")).toArray();
        events->reserve(events->size() + items.size());
        for (const QJsonValue &value : items) {
            const QJsonObject item = value.toObject();
            if (item.value(QLatin1String("isCancelled")).toBool(false))
                continue;
            RemoteCalendarEvent event;
            event.id = QStringLiteral("office365:") + item.value(QLatin1String("id")).toString();
            event.title = item.value(QLatin1String("subject")).toString();
            event.location =
                item.value(QLatin1String("location")).toObject().value(QLatin1String("displayName")).toString();
            event.webLink = item.value(QLatin1String("webLink")).toString();
            event.allDay = item.value(QLatin1String("isAllDay")).toBool(false);
            const QJsonObject start = item.value(QLatin1String("start")).toObject();
            const QJsonObject end = item.value(QLatin1String("end")).toObject();
            event.start = event.allDay ? parseGraphDate(start) : parseGraphDateTime(start);
            event.end = event.allDay ? parseGraphDate(end) : parseGraphDateTime(end);
            events->append(event);
        }
        if (hooks().progress)
            hooks().progress(int(events->size()));
        const QString next = answer.value(QLatin1String("@odata.nextLink")).toString();
        if (next.isEmpty())
            return true;
        // The bearer token goes nowhere but the Graph the settings name.
        const QUrl nextUrl(next);
        if (!nextUrl.isValid() || nextUrl.scheme() != graph.scheme() || nextUrl.host() != graph.host()
            || nextUrl.port() != graph.port()) {
            events->clear();
            setError(error, tr("Office 365 pointed the next page of events to another address; nothing was taken."));
            return false;
        }
        if (nextUrl == url) {
            events->clear();
            setError(error, tr("Office 365 sent the same page of events twice; nothing was taken."));
            return false;
        }
        url = nextUrl;
    }
}
