#pragma once

#include "cloudsync/oauthcalendarclientbase.h"
#include "cloudsync/remotecalendar.h"

#include <QList>
#include <QString>

class QJsonObject;

// The Google Calendar client: the account's calendar list and one calendar's events in
// a date window, through the Calendar API under the base address of the settings file.
// Events are created under an id of the caller's and updated in part.
// Every request uses the stored access token while it is fresh, else a refreshed one;
// none ever opens the browser (ensureAccessToken does that before).
class GoogleCalendarClient : public OAuthCalendarClientBase
{
public:
    GoogleCalendarClient(const QString &settingsPath, const QString &clientId, const QString &clientSecret,
                         SecretStore *secrets = nullptr);
    ~GoogleCalendarClient() override;

    // The calendars the account can at least read, every page of the list.
    bool listCalendars(QList<RemoteCalendarInfo> *calendars, QString *error);
    // The events of a calendar (a blank id is "primary") from now to the end of the
    // range, recurring ones expanded, in start order: every page (pageSize events
    // each, nextPageToken followed to the end, at most maxPages or an error and no
    // events), without the cancelled, holiday and working-location entries.
    bool listEvents(const QString &calendarId, int rangeCode, QList<RemoteCalendarEvent> *events, QString *error);
    // Creates the event. An event that carries an id is created under that id (the
    // caller chose it before, so a lost answer cannot make a second event); without
    // one Google names it. On success the event takes the id and the web link.
    bool insertEvent(const QString &calendarId, RemoteCalendarEvent *event, QString *error);
    // Brings the event of the record's id up to the record's title, location and (with
    // withTimes) times with a partial update: what else was set on Google (a
    // description, attendees, reminders, the exact minutes) stays.
    bool updateEvent(const QString &calendarId, const RemoteCalendarEvent &event, QString *error,
                     bool withTimes = true);
    // The members an upload sends: "summary" and "location" (each when not empty),
    // "start" and "end" with withTimes (dates for an all-day event, else times in the
    // event's own time zone, the system's when it has none; an end not after the start
    // is replaced).
    static QJsonObject googleEventJson(const RemoteCalendarEvent &event, bool withTimes = true);

    // access_type=offline always; prompt=consent while no refresh token is held, so
    // the first sign-in hands one out.
    void addAuthorizationParameters(QUrlQuery &query) override;

    // "2026-03-01  Title" or "2026-03-01 09:30  Title (Place)" for a log line.
    static QString eventDisplayText(const RemoteCalendarEvent &event);
    // The calendar as a path segment: trimmed, "primary" when blank, and everything
    // but the unreserved characters percent-encoded.
    static QString effectiveCalendarId(const QString &calendarId);
    // The event of one element of an events list; false for an entry that is never
    // listed (cancelled, a holiday, a working location).
    static bool readEvent(const QJsonObject &item, RemoteCalendarEvent *event);

private:
    bool ensureFreshToken(QString *error);
    QUrl apiUrl(const QString &path) const;

    QString m_apiBase;
};
