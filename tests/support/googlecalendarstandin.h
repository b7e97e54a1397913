#pragma once

// A stand-in for the Google Calendar API on top of an OAuthStandIn: it keeps events per
// calendar and answers the calendar list, the events list, inserts (POST, with the
// event id the client chose) and partial updates (PATCH) as the service does: 409 for
// an id that exists, 404 for an update of an unknown one. Faults can be put on a given
// insert or update.

#include "support/oauthstandin.h"

#include <QJsonObject>
#include <QList>
#include <QHash>
#include <QJsonArray>
#include <QMap>
#include <QStringList>

class GoogleCalendarStandIn : public QObject
{
    Q_OBJECT
public:
    explicit GoogleCalendarStandIn(OAuthStandIn &server, QObject *parent = nullptr);

    // "/calendar/v3/": where the API lives on the stand-in.
    static QByteArray basePath() { return "/calendar/v3/"; }

    void setCalendars(const QJsonArray &calendarList);
    // Events of a calendar by id, as the list answers them.
    QMap<QString, QJsonObject> &events(const QString &calendarId) { return m_events[calendarId]; }
    int eventCount() const;

    enum class Fault {
        None,
        StoreThenCut,  // the write is kept, the answer is lost on its way back
        Refuse429,     // a rate limit, with Retry-After
        Refuse500,
        MalformedJson, // the write is kept, the answer is not JSON
        Conflict409,   // the id exists already: an earlier write that never answered
        ScopeRefused,  // 403 for a sign-in without write access
    };
    // The fault the n-th (1-based) write request from now gets.
    void faultOnWrite(int n, Fault fault) { m_faults.insert(m_writes + n, fault); }

    // The write requests so far: "POST <id>" or "PATCH <id>".
    const QStringList &writeLog() const { return m_writeLog; }

    // Answers a request of the API; false for any other path. The constructor installs
    // it as the server's route.
    bool route(const OAuthStandIn::Request &request, OAuthStandIn::Answer *answer);

private:

    OAuthStandIn &m_server;
    QJsonArray m_calendarList;
    QMap<QString, QMap<QString, QJsonObject>> m_events;
    QHash<int, Fault> m_faults;
    int m_writes = 0;
    QStringList m_writeLog;
};
