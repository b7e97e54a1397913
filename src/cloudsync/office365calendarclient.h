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
    // events"), in start order: one request of at most 100, the cancelled left out.
    bool listEvents(int rangeCode, QList<RemoteCalendarEvent> *events, QString *error);

    // A Graph date-time object: "dateTime" read in "timeZone" (UTC when it says so, in
    // any case), or in its own offset when the text carries one.
    static QDateTime parseGraphDateTime(const QJsonObject &object);

private:
    QString m_graphBase;
};
