#pragma once

// A stand-in for the Google Calendar API on top of an OAuthStandIn: it keeps events per
// calendar and answers the calendar list, the events list, inserts (POST, with the
// event id the client chose) and partial updates (PATCH) as the service does: 409 for
// an id that exists, 404 for an update of an unknown one. Lists come in pages of
// maxResults (at most the page size the test sets) with an opaque nextPageToken; the
// events list holds what is stored, cancelled instances of a series included. An
// access token the test has revoked gets 401 "Invalid Credentials" whatever its
// expiry. Faults can be put on a given request (429/503 with Retry-After, an HTML error
// page, a slow answer) or on a given insert or update.

#include "support/oauthstandin.h"

#include <QJsonObject>
#include <QList>
#include <QHash>
#include <QJsonArray>
#include <QMap>
#include <QSet>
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

    // Faults of any request of the API (lists and writes), in the order they come.
    enum class RequestFault {
        None,
        Busy429,   // "Rate Limit Exceeded" with Retry-After
        Busy503,   // "Service Unavailable" with Retry-After
        HtmlError, // 502 with a proxy's HTML page
        Slow,      // the right answer, after slowMs
    };
    // The fault the n-th (1-based) API request from now gets.
    void faultOnRequest(int n, RequestFault fault) { m_requestFaults.insert(m_apiRequests + n, fault); }
    void setRetryAfter(const QByteArray &value) { m_retryAfter = value; }
    void setSlowMs(int ms) { m_slowMs = ms; }
    // Every answer of the events list comes this late (a slow server throughout).
    void setListDelayMs(int ms) { m_listDelayMs = ms; }
    // The most events (and calendars) one page holds, whatever maxResults asks.
    void setPageSize(int size) { m_pageSize = size; }
    // Requests bearing this token get 401, as after a revocation or a password change.
    void revokeAccessToken(const QString &token) { m_revoked.insert(token); }
    int apiRequests() const { return m_apiRequests; }
    // The events-list requests so far, with their pageToken ("" for the first page).
    const QStringList &pageLog() const { return m_pageLog; }

    // The write requests so far: "POST <id>" or "PATCH <id>".
    const QStringList &writeLog() const { return m_writeLog; }

    // Answers a request of the API; false for any other path. The constructor installs
    // it as the server's route.
    bool route(const OAuthStandIn::Request &request, OAuthStandIn::Answer *answer);

private:
    bool routeApi(const OAuthStandIn::Request &request, OAuthStandIn::Answer *answer);
    bool answerEvents(const OAuthStandIn::Request &request, QMap<QString, QJsonObject> &events,
                      OAuthStandIn::Answer *answer);
    QJsonArray page(const QJsonArray &all, const OAuthStandIn::Request &request, QJsonObject *answer);

    OAuthStandIn &m_server;
    QJsonArray m_calendarList;
    QMap<QString, QMap<QString, QJsonObject>> m_events;
    QHash<int, Fault> m_faults;
    int m_writes = 0;
    QStringList m_writeLog;
    QHash<int, RequestFault> m_requestFaults;
    int m_apiRequests = 0;
    QByteArray m_retryAfter = "1";
    int m_slowMs = 2000;
    int m_listDelayMs = 0;
    int m_pageSize = 250;
    QSet<QString> m_revoked;
    QHash<QString, int> m_pageTokens; // token -> offset of its page
    QStringList m_pageLog;
};
