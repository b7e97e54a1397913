#include "cloudsync/office365calendarclient.h"

#include "cloudsync/calendarendpoints.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QRegularExpression>
#include <QUrl>
#include <QUrlQuery>

namespace {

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

bool Office365CalendarClient::listEvents(int rangeCode, QList<RemoteCalendarEvent> *events, QString *error)
{
    if (!events) {
        if (error)
            *error = QStringLiteral("No event list was provided.");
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
    query.addQueryItem(QStringLiteral("$top"), QStringLiteral("100"));
    query.addQueryItem(QStringLiteral("$orderby"), QStringLiteral("start/dateTime"));
    QUrl url(m_graphBase + QStringLiteral("me/calendarView"));
    url.setQuery(query);
    QJsonObject answer;
    if (!getJson(url, &answer, error))
        return false;
    const QJsonArray items = answer.value(QLatin1String("value")).toArray();
    events->reserve(items.size());
    for (const QJsonValue &value : items) {
        const QJsonObject item = value.toObject();
        if (item.value(QLatin1String("isCancelled")).toBool(false))
            continue;
        RemoteCalendarEvent event;
        event.id = QStringLiteral("office365:") + item.value(QLatin1String("id")).toString();
        event.title = item.value(QLatin1String("subject")).toString();
        event.location = item.value(QLatin1String("location")).toObject().value(QLatin1String("displayName")).toString();
        event.webLink = item.value(QLatin1String("webLink")).toString();
        event.allDay = item.value(QLatin1String("isAllDay")).toBool(false);
        event.start = parseGraphDateTime(item.value(QLatin1String("start")).toObject());
        event.end = parseGraphDateTime(item.value(QLatin1String("end")).toObject());
        events->append(event);
    }
    return true;
}
