#pragma once

#include "cloudsync/oauthcalendarclientbase.h"
#include "cloudsync/remotecalendar.h"

#include <QList>

class QJsonObject;

// The Office 365 client: the signed-in user's calendar view through Microsoft Graph,
// download only. Event ids carry the prefix "office365:".
class Office365CalendarClient : public OAuthCalendarClientBase
{
public:
    Office365CalendarClient(const QString &settingsPath, const QString &clientId, const QString &clientSecret,
                            SecretStore *secrets = nullptr);
    ~Office365CalendarClient() override;

    // The events from now to the end of the range (five years ahead for "all future
    // events"), in start order, the cancelled left out: every page, "@odata.nextLink"
    // followed to the end (on the Graph's own address only), at most maxPages or an
    // error and no events. An all-day event keeps its date in every zone.
    bool listEvents(int rangeCode, QList<RemoteCalendarEvent> *events, QString *error);

    // A Graph date-time object: "dateTime" read in "timeZone" (UTC when it says so, in
    // any case), or in its own offset when the text carries one.
    static QDateTime parseGraphDateTime(const QJsonObject &object);
    // An all-day start or end: 00:00 local time of the date the text names. Graph gives
    // it as midnight in the zone the user asked for (UTC, say), which read as a moment
    // would land on the day before west of that zone.
    static QDateTime parseGraphDate(const QJsonObject &object);

private:
    QString m_graphBase;
};
