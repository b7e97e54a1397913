// The Google Calendar client against the stand-in: what it asks for, and what it reads
// of the calendar list and of an events list.

#include "clientfixture.h"
#include "cloudsync/googlecalendarclient.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QTest>
#include <QTimeZone>

namespace {

QByteArray json(const QJsonObject &object)
{
    return QJsonDocument(object).toJson(QJsonDocument::Compact);
}

OAuthStandIn::Answer okAnswer(const QJsonObject &object)
{
    OAuthStandIn::Answer answer;
    answer.body = json(object);
    return answer;
}

} // namespace

class TestGoogleCalendarClient : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void init();
    void eventsAreAskedForTheRangeOfTheCode_data();
    void eventsAreAskedForTheRangeOfTheCode();
    void theCalendarIdIsEncodedInThePath_data();
    void theCalendarIdIsEncodedInThePath();
    void eventsAreReadAndTheSkippedKindsLeftOut();
    void theCalendarListNamesAndMarksEachCalendar();
    void theAuthorizationUrlAsksForConsentOnlyWithoutARefreshToken();
    void aFailedListLeavesTheListEmpty();

private:
    std::unique_ptr<GoogleCalendarClient> client();
    std::unique_ptr<ClientFixture> m_fx;
};

void TestGoogleCalendarClient::init()
{
    m_fx = std::make_unique<ClientFixture>();
    QVERIFY(m_fx->start());
    m_fx->setFileValue(QStringLiteral("Google/ApiBaseUrl"), m_fx->standIn.url(QStringLiteral("/calendar/v3/")));
    // A fresh access token: the requests need no refresh.
    m_fx->store.write(QStringLiteral("Google"), QStringLiteral("OAuthAccessToken"), QStringLiteral("at-1"));
    m_fx->setFileValue(QStringLiteral("Google/OAuthAccessTokenExpiresUtc"),
                       m_fx->now.addSecs(3600).toString(Qt::ISODate));
}

std::unique_ptr<GoogleCalendarClient> TestGoogleCalendarClient::client()
{
    auto c = std::make_unique<GoogleCalendarClient>(m_fx->path(), QStringLiteral("client-1"), QString(), &m_fx->store);
    c->setClock([this] { return m_fx->now; });
    c->setBrowserOpener([](const QUrl &) { return false; });
    c->setTimeouts(2000, 2000, 2000);
    c->loadStoredTokens();
    return c;
}

void TestGoogleCalendarClient::eventsAreAskedForTheRangeOfTheCode_data()
{
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("timeMax"); // empty: not sent
    const QDateTime now = QDateTime(QDate(2026, 3, 1), QTime(8, 30), Qt::UTC);
    const auto iso = [](const QDateTime &t) { return t.toUTC().toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss")) + 'Z'; };
    const QDate today = now.toLocalTime().date();
    const QDateTime nextMonth(QDate(today.year(), today.month(), 1).addMonths(1), QTime(0, 0), Qt::LocalTime);
    QTest::newRow("next 7 days") << 0 << iso(now.addDays(7));
    QTest::newRow("next 90 days") << 2 << iso(now.addDays(90));
    QTest::newRow("this month: next month's first day, local midnight") << 3 << iso(nextMonth);
    QTest::newRow("all future events") << 4 << QString();
    QTest::newRow("a code beyond the list") << 9 << QString();
    QTest::newRow("a negative code") << -1 << QString();
}

void TestGoogleCalendarClient::eventsAreAskedForTheRangeOfTheCode()
{
    QFETCH(int, code);
    QFETCH(QString, timeMax);
    QList<RemoteCalendarEvent> events;
    QString error;
    QVERIFY(!client()->listEvents(QStringLiteral("primary"), code, &events, &error)); // 404: no answer queued
    const QList<OAuthStandIn::Request> sent = m_fx->standIn.requestsTo("/calendar/v3/calendars/primary/events");
    QCOMPARE(sent.size(), 1);
    const QUrlQuery &q = sent.first().query;
    QCOMPARE(q.queryItemValue(QStringLiteral("timeMin")), QStringLiteral("2026-03-01T08:30:00Z"));
    QCOMPARE(q.hasQueryItem(QStringLiteral("timeMax")), !timeMax.isEmpty());
    QCOMPARE(q.queryItemValue(QStringLiteral("timeMax")), timeMax);
    QCOMPARE(q.queryItemValue(QStringLiteral("singleEvents")), QStringLiteral("true"));
    QCOMPARE(q.queryItemValue(QStringLiteral("orderBy")), QStringLiteral("startTime"));
    QCOMPARE(q.queryItemValue(QStringLiteral("maxResults")), QStringLiteral("250"));
    QCOMPARE(sent.first().headers.value("authorization"), QByteArray("Bearer at-1"));
    QCOMPARE(sent.first().method, QByteArray("GET"));
}

void TestGoogleCalendarClient::theCalendarIdIsEncodedInThePath_data()
{
    QTest::addColumn<QString>("calendarId");
    QTest::addColumn<QByteArray>("path");
    QTest::newRow("at and number sign") << QStringLiteral("a@b#c") << QByteArray("/calendar/v3/calendars/a%40b%23c/events");
    QTest::newRow("blank") << QStringLiteral("   ") << QByteArray("/calendar/v3/calendars/primary/events");
    QTest::newRow("empty") << QString() << QByteArray("/calendar/v3/calendars/primary/events");
    QTest::newRow("trimmed") << QStringLiteral(" team.cal ") << QByteArray("/calendar/v3/calendars/team.cal/events");
}

void TestGoogleCalendarClient::theCalendarIdIsEncodedInThePath()
{
    QFETCH(QString, calendarId);
    QFETCH(QByteArray, path);
    QList<RemoteCalendarEvent> events;
    client()->listEvents(calendarId, 1, &events, nullptr);
    QCOMPARE(m_fx->standIn.requests().size(), 1);
    const QByteArray target = m_fx->standIn.requests().first().target;
    QCOMPARE(target.left(target.indexOf('?')), path);
}

void TestGoogleCalendarClient::eventsAreReadAndTheSkippedKindsLeftOut()
{
    const QJsonArray items{
        QJsonObject{{"id", "gone"}, {"status", "cancelled"}, {"summary", "Gone"},
                    {"start", QJsonObject{{"dateTime", "2026-03-02T09:00:00Z"}}}},
        QJsonObject{{"id", "day"}, {"summary", "Holiday"}, {"eventType", "holiday"},
                    {"start", QJsonObject{{"date", "2026-03-03"}}}},
        QJsonObject{{"id", "all-day"}, {"summary", "Fair"}, {"location", "Hall"}, {"htmlLink", "https://cal/e1"},
                    {"start", QJsonObject{{"date", "2026-03-04"}}}, {"end", QJsonObject{{"date", "2026-03-05"}}}},
        QJsonObject{{"id", "office"}, {"eventType", "workingLocation"},
                    {"start", QJsonObject{{"dateTime", "2026-03-02T09:00:00Z"}}}},
        QJsonObject{{"id", "timed"}, {"status", "tentative"}, {"eventType", "focusTime"},
                    {"start", QJsonObject{{"dateTime", "2026-03-02T09:15:00Z"}, {"timeZone", "Asia/Tokyo"}}},
                    {"end", QJsonObject{{"dateTime", "2026-03-02T10:00:00.250+01:00"}}}},
    };
    m_fx->standIn.queueAnswer("/calendar/v3/calendars/primary/events",
                              okAnswer({{"items", items}, {"nextPageToken", "page-2"}}));
    const QJsonArray second{QJsonObject{{"id", "late"}, {"summary", "Late"},
                                        {"start", QJsonObject{{"date", "2026-03-09"}}},
                                        {"end", QJsonObject{{"date", "2026-03-10"}}}}};
    m_fx->standIn.queueAnswer("/calendar/v3/calendars/primary/events", okAnswer({{"items", second}}));
    QList<RemoteCalendarEvent> events{RemoteCalendarEvent()};
    QString error;
    QVERIFY2(client()->listEvents(QString(), 1, &events, &error), qPrintable(error));
    // The page token is followed, with the query of the first page, until none comes.
    const QList<OAuthStandIn::Request> sent = m_fx->standIn.requests();
    QCOMPARE(sent.size(), 2);
    QVERIFY(!sent.at(0).query.hasQueryItem(QStringLiteral("pageToken")));
    QCOMPARE(sent.at(1).query.queryItemValue(QStringLiteral("pageToken")), QStringLiteral("page-2"));
    QCOMPARE(sent.at(1).query.queryItemValue(QStringLiteral("timeMin")), sent.at(0).query.queryItemValue(QStringLiteral("timeMin")));
    QCOMPARE(events.size(), 3);
    QCOMPARE(events.at(2).id, QStringLiteral("late"));

    const RemoteCalendarEvent &allDay = events.at(0);
    QCOMPARE(allDay.id, QStringLiteral("all-day"));
    QCOMPARE(allDay.location, QStringLiteral("Hall"));
    QCOMPARE(allDay.webLink, QStringLiteral("https://cal/e1"));
    QVERIFY(allDay.allDay);
    QCOMPARE(allDay.start, QDateTime(QDate(2026, 3, 4), QTime(0, 0), Qt::LocalTime));
    QCOMPARE(allDay.end, QDateTime(QDate(2026, 3, 5), QTime(0, 0), Qt::LocalTime));
    QCOMPARE(allDay.start.timeSpec(), Qt::LocalTime);

    const RemoteCalendarEvent &timed = events.at(1);
    QVERIFY(!timed.allDay);
    QCOMPARE(timed.start, QDateTime(QDate(2026, 3, 2), QTime(9, 15), Qt::UTC));
    QCOMPARE(timed.start.offsetFromUtc(), 0);
    QCOMPARE(timed.end, QDateTime(QDate(2026, 3, 2), QTime(9, 0, 0, 250), Qt::UTC)); // with milliseconds
    QCOMPARE(timed.title, QString());
    QCOMPARE(timed.timeZone, QStringLiteral("Asia/Tokyo"));
    QCOMPARE(allDay.timeZone, QString());
    QVERIFY(GoogleCalendarClient::eventDisplayText(timed).endsWith(QLatin1String("  (No title)")));
    QCOMPARE(GoogleCalendarClient::eventDisplayText(allDay), QStringLiteral("2026-03-04  Fair (Hall)"));
}

void TestGoogleCalendarClient::theCalendarListNamesAndMarksEachCalendar()
{
    const QJsonArray items{
        QJsonObject{{"id", "me@x"}, {"summary", "Mine"}, {"primary", true}, {"accessRole", "owner"},
                    {"backgroundColor", "#9fe1e7"}},
        QJsonObject{{"summary", "No id"}, {"accessRole", "reader"}},
        QJsonObject{{"id", "team@x"}, {"summary", ""}, {"accessRole", "writer"}},
        QJsonObject{{"id", "hol@x"}, {"summary", "Holidays"}, {"accessRole", "reader"}},
        QJsonObject{{"id", "busy@x"}, {"summary", "Busy"}, {"accessRole", "freeBusyReader"}},
        QJsonObject{{"id", "case@x"}, {"summary", "Case"}, {"accessRole", "Reader"}},
    };
    m_fx->standIn.queueAnswer("/calendar/v3/users/me/calendarList", okAnswer({{"items", items}}));
    QList<RemoteCalendarInfo> calendars;
    QString error;
    QVERIFY2(client()->listCalendars(&calendars, &error), qPrintable(error));
    QCOMPARE(m_fx->standIn.requests().first().query.toString(), QStringLiteral("minAccessRole=reader&maxResults=250"));
    QStringList seen;
    for (const RemoteCalendarInfo &c : calendars)
        seen.append(QStringLiteral("%1|%2|%3|%4|%5").arg(c.id, c.name, c.color).arg(c.primary).arg(c.readOnly));
    QCOMPARE(seen, (QStringList{QStringLiteral("me@x|Mine|#9fe1e7|1|0"), QStringLiteral("team@x|team@x||0|0"),
                                QStringLiteral("hol@x|Holidays||0|1"), QStringLiteral("busy@x|Busy||0|1"),
                                QStringLiteral("case@x|Case||0|0")}));
}

void TestGoogleCalendarClient::theAuthorizationUrlAsksForConsentOnlyWithoutARefreshToken()
{
    for (const bool withRefreshToken : {false, true}) {
        if (withRefreshToken)
            m_fx->store.write(QStringLiteral("Google"), QStringLiteral("OAuthRefreshToken"), QStringLiteral("rt-1"));
        auto c = client();
        QUrl opened;
        c->setBrowserOpener([&opened](const QUrl &url) {
            opened = url;
            return false;
        });
        QVERIFY(!c->authorizeInteractively(nullptr, nullptr));
        const QString url = opened.toString(QUrl::FullyEncoded);
        if (withRefreshToken) {
            QVERIFY2(url.endsWith(QLatin1String("&access_type=offline")), qPrintable(url));
            QVERIFY(!url.contains(QLatin1String("prompt=")));
        } else {
            QVERIFY2(url.endsWith(QLatin1String("&access_type=offline&prompt=consent")), qPrintable(url));
        }
    }
}

void TestGoogleCalendarClient::aFailedListLeavesTheListEmpty()
{
    OAuthStandIn::Answer refused;
    refused.status = 401;
    refused.body = json({{"error", QJsonObject{{"code", 401}, {"message", "Invalid Credentials"}}}});
    m_fx->standIn.queueAnswer("/calendar/v3/calendars/primary/events", refused);
    QList<RemoteCalendarEvent> events{RemoteCalendarEvent()};
    QString error;
    QVERIFY(!client()->listEvents(QStringLiteral("primary"), 1, &events, &error));
    // Without a refresh token only a new sign-in helps; the service's reason is kept.
    QCOMPARE(error, QStringLiteral("Google refused the sign-in (Invalid Credentials). Sign in again."));
    QVERIFY(events.isEmpty());
    QVERIFY(!client()->listEvents(QStringLiteral("primary"), 1, nullptr, &error));
    QCOMPARE(error, QStringLiteral("No event list was provided."));
    QVERIFY(!client()->listCalendars(nullptr, &error));
    QCOMPARE(error, QStringLiteral("No calendar list was provided."));
}

QTEST_GUILESS_MAIN(TestGoogleCalendarClient)
#include "tst_googlecalendarclient.moc"
