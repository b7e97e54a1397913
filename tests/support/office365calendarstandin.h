#pragma once

// A stand-in for Microsoft Graph's calendar view on top of an OAuthStandIn: the events
// the test keeps, in pages of $top (at most the page size the test sets) joined by an
// absolute "@odata.nextLink" with an opaque skip token, as the service does. Times come
// as "dateTime" with seven-digit fractions and "timeZone" "UTC"; an all-day event's are
// midnights of that zone. A revoked access token gets 401; a given request can be
// answered 429 with Retry-After.

#include "support/oauthstandin.h"

#include <QHash>
#include <QJsonObject>
#include <QList>
#include <QSet>

class Office365CalendarStandIn : public QObject
{
    Q_OBJECT
public:
    explicit Office365CalendarStandIn(OAuthStandIn &server, QObject *parent = nullptr);

    // "/v1.0/": where the Graph lives on the stand-in.
    static QByteArray basePath() { return "/v1.0/"; }

    // The events in start order, as Graph objects.
    QList<QJsonObject> &events() { return m_events; }
    // An event as Graph gives it: an all-day one from its first to its last date.
    static QJsonObject timedEvent(const QString &id, const QString &subject, const QDateTime &startUtc, int minutes);
    static QJsonObject allDayEvent(const QString &id, const QString &subject, const QDate &first, const QDate &last);

    void setPageSize(int size) { m_pageSize = size; }
    void revokeAccessToken(const QString &token) { m_revoked.insert(token); }
    // The n-th (1-based) request from now is answered 429 with Retry-After.
    void busyOnRequest(int n) { m_busy.insert(m_requests + n); }
    int pagesServed() const { return m_pages; }

    bool route(const OAuthStandIn::Request &request, OAuthStandIn::Answer *answer);

private:
    OAuthStandIn &m_server;
    QList<QJsonObject> m_events;
    QHash<QString, int> m_skipTokens;
    QSet<QString> m_revoked;
    QSet<int> m_busy;
    int m_pageSize = 10;
    int m_requests = 0;
    int m_pages = 0;
};
