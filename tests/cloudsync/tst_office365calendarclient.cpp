// The Office 365 client against the stand-in: the calendar view it asks for and the
// events it reads.

#include "clientfixture.h"
#include "cloudsync/office365calendarclient.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QTest>

namespace {

const QByteArray kView = "/v1.0/me/calendarView";

OAuthStandIn::Answer okAnswerOffice365(const QJsonObject &object)
{
    OAuthStandIn::Answer answer;
    answer.body = QJsonDocument(object).toJson(QJsonDocument::Compact);
    return answer;
}

QJsonObject graphEvent(const QString &id, const QJsonObject &start, bool cancelled = false)
{
    return QJsonObject{{"id", id}, {"subject", "S " + id}, {"isCancelled", cancelled}, {"isAllDay", false},
                       {"webLink", "https://outlook/" + id}, {"start", start},
                       {"end", QJsonObject{{"dateTime", "2026-03-02T10:00:00.0000000"}, {"timeZone", "UTC"}}}};
}

} // namespace

class TestOffice365CalendarClient : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void init();
    void theViewIsAskedForTheRange_data();
    void theViewIsAskedForTheRange();
    void eventsAreReadInTheAnswersOrder();
    void graphTimesAreRead_data();
    void graphTimesAreRead();
    void everyPageIsReadOnTheGraphsOwnAddress_data();
    void everyPageIsReadOnTheGraphsOwnAddress();
    void anAllDayEventKeepsItsDate();
    void bothTokenFormsCarryTheScope();

private:
    std::unique_ptr<Office365CalendarClient> client();
    std::unique_ptr<ClientFixture> m_fx;
};

void TestOffice365CalendarClient::init()
{
    m_fx = std::make_unique<ClientFixture>();
    QVERIFY(m_fx->start(QStringLiteral("Office365")));
    m_fx->setFileValue(QStringLiteral("Office365/GraphBaseUrl"), m_fx->standIn.url(QStringLiteral("/v1.0/")));
    m_fx->store.write(QStringLiteral("Office365"), QStringLiteral("OAuthAccessToken"), QStringLiteral("at-o"));
    m_fx->setFileValue(QStringLiteral("Office365/OAuthAccessTokenExpiresUtc"),
                       QDateTime(QDate(2040, 1, 1), QTime(0, 0), Qt::UTC).toString(Qt::ISODate));
}

std::unique_ptr<Office365CalendarClient> TestOffice365CalendarClient::client()
{
    auto c = std::make_unique<Office365CalendarClient>(m_fx->path(), QStringLiteral("app-1"), QString(), &m_fx->store);
    c->setClock([this] { return m_fx->now; });
    c->setBrowserOpener([](const QUrl &) { return false; });
    c->setTimeouts(2000, 2000, 2000);
    c->loadStoredTokens();
    return c;
}

void TestOffice365CalendarClient::theViewIsAskedForTheRange_data()
{
    QTest::addColumn<QDateTime>("now");
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("end");
    const QDateTime leap(QDate(2028, 2, 29), QTime(12, 0), Qt::UTC);
    const QDateTime march(QDate(2026, 3, 15), QTime(8, 0), Qt::UTC);
    const QDate local = march.toLocalTime().date();
    const QDateTime firstOfNext(QDate(local.year(), local.month(), 1).addMonths(1), QTime(0, 0), Qt::LocalTime);
    QTest::newRow("all future events on 29 February") << leap << 4 << "2033-02-28T12:00:00Z";
    QTest::newRow("a code beyond the list") << march << 8 << "2031-03-15T08:00:00Z";
    QTest::newRow("this month") << march << 3 << firstOfNext.toUTC().toString("yyyy-MM-ddTHH:mm:ss") + "Z";
    QTest::newRow("next 7 days") << march << 0 << "2026-03-22T08:00:00Z";
}

void TestOffice365CalendarClient::theViewIsAskedForTheRange()
{
    QFETCH(QDateTime, now);
    QFETCH(int, code);
    m_fx->now = now;
    m_fx->standIn.queueAnswer(kView, okAnswerOffice365({{"value", QJsonArray()}}));
    QList<RemoteCalendarEvent> events;
    QString error;
    QVERIFY2(client()->listEvents(code, &events, &error), qPrintable(error));
    const OAuthStandIn::Request sent = m_fx->standIn.requests().first();
    QCOMPARE(sent.query.queryItemValue("startDateTime"), now.toString("yyyy-MM-ddTHH:mm:ss") + "Z");
    QTEST(sent.query.queryItemValue("endDateTime"), "end");
    QCOMPARE(sent.query.queryItemValue("$top"), QStringLiteral("250"));
    QCOMPARE(sent.query.queryItemValue("$orderby"), QStringLiteral("start/dateTime"));
    QCOMPARE(sent.headers.value("prefer"), QByteArray("outlook.timezone=\"UTC\""));
    QCOMPARE(sent.headers.value("authorization"), QByteArray("Bearer at-o"));
}

void TestOffice365CalendarClient::eventsAreReadInTheAnswersOrder()
{
    const QJsonObject nine{{"dateTime", "2026-03-02T09:00:00.0000000"}, {"timeZone", "UTC"}};
    QJsonObject second = graphEvent("B", nine);
    second.insert("location", QJsonObject{{"displayName", "Room 4"}});
    second.insert("isAllDay", true);
    m_fx->standIn.queueAnswer(kView, okAnswerOffice365({{"value", QJsonArray{graphEvent("A", nine), graphEvent("X", nine, true),
                                                                    second}}}));
    QList<RemoteCalendarEvent> events;
    QVERIFY(client()->listEvents(1, &events, nullptr));
    QCOMPARE(events.size(), 2);
    QCOMPARE(events.at(0).id, QStringLiteral("office365:A"));
    QCOMPARE(events.at(0).location, QString());
    QCOMPARE(events.at(0).title, QStringLiteral("S A"));
    QCOMPARE(events.at(0).webLink, QStringLiteral("https://outlook/A"));
    QCOMPARE(events.at(0).start, QDateTime(QDate(2026, 3, 2), QTime(9, 0), Qt::UTC));
    QCOMPARE(events.at(1).id, QStringLiteral("office365:B"));
    QCOMPARE(events.at(1).location, QStringLiteral("Room 4"));
    QVERIFY(events.at(1).allDay);

    m_fx->standIn.queueAnswer(kView, okAnswerOffice365({{"@odata.context", "x"}}));
    QVERIFY(client()->listEvents(1, &events, nullptr));
    QVERIFY(events.isEmpty());
    QString error;
    QVERIFY(!client()->listEvents(1, nullptr, &error));
    QCOMPARE(error, QStringLiteral("No event list was provided."));
}

void TestOffice365CalendarClient::graphTimesAreRead_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("zone");
    QTest::addColumn<QDateTime>("time");
    const QDateTime nineUtc(QDate(2024, 5, 1), QTime(9, 0), Qt::UTC);
    QTest::newRow("seven fraction digits, UTC") << "2024-05-01T09:00:00.0000000" << "UTC" << nineUtc;
    QTest::newRow("utc in small letters") << "2024-05-01T09:00:00" << "utc" << nineUtc;
    QTest::newRow("a Z whatever the zone") << "2024-05-01T09:00:00Z" << "Pacific Standard Time" << nineUtc;
    QTest::newRow("an offset of its own") << "2024-05-01T11:00:00+02:00" << "UTC" << nineUtc;
    QTest::newRow("another zone: local") << "2024-05-01T09:00:00" << "W. Europe Standard Time"
                                         << QDateTime(QDate(2024, 5, 1), QTime(9, 0), Qt::LocalTime);
    QTest::newRow("empty") << "" << "UTC" << QDateTime();
}

void TestOffice365CalendarClient::graphTimesAreRead()
{
    QFETCH(QString, text);
    QFETCH(QString, zone);
    const QDateTime read = Office365CalendarClient::parseGraphDateTime({{"dateTime", text}, {"timeZone", zone}});
    QTEST(read, "time");
}

void TestOffice365CalendarClient::everyPageIsReadOnTheGraphsOwnAddress_data()
{
    QTest::addColumn<QString>("next");
    QTest::addColumn<bool>("followed");
    QTest::addColumn<QString>("error");
    QTest::newRow("the Graph's address") << "/v1.0/me/calendarView?$skiptoken=s2" << true << "";
    QTest::newRow("another host") << "http://127.0.0.2:%1/v1.0/me/calendarView?$skiptoken=s2" << false
                                  << "Office 365 pointed the next page of events to another address; nothing was taken.";
}

void TestOffice365CalendarClient::everyPageIsReadOnTheGraphsOwnAddress()
{
    QFETCH(QString, next);
    QFETCH(bool, followed);
    QFETCH(QString, error);
    const QString link = next.startsWith(QLatin1Char('/')) ? m_fx->standIn.url(next)
                                                            : next.arg(m_fx->standIn.port());
    QJsonArray hundred;
    for (int i = 0; i < 100; ++i)
        hundred.append(graphEvent(QString::number(i), {{"dateTime", "2026-03-02T09:00:00"}, {"timeZone", "UTC"}}));
    m_fx->standIn.queueAnswer(kView, okAnswerOffice365({{"value", hundred}, {"@odata.nextLink", link}}));
    m_fx->standIn.queueAnswer(kView, okAnswerOffice365({{"value", QJsonArray{graphEvent("last", {{"dateTime", "2026-03-03T09:00:00"}, {"timeZone", "UTC"}})}}}));
    QList<RemoteCalendarEvent> events;
    QString text;
    QCOMPARE(client()->listEvents(4, &events, &text), followed);
    QCOMPARE(text, error);
    QCOMPARE(events.size(), followed ? 101 : 0);
    QCOMPARE(m_fx->standIn.requests().size(), followed ? 2 : 1);
    if (followed) {
        QCOMPARE(m_fx->standIn.requests().at(1).query.queryItemValue(QStringLiteral("$skiptoken")), QStringLiteral("s2"));
        QCOMPARE(m_fx->standIn.requests().at(1).headers.value("authorization"), QByteArray("Bearer at-o"));
    }
}

void TestOffice365CalendarClient::anAllDayEventKeepsItsDate()
{
    // Graph sends an all-day event as midnights of the zone asked for (UTC here).
    QJsonObject eve = graphEvent("eve", {{"dateTime", "2026-12-24T00:00:00.0000000"}, {"timeZone", "UTC"}});
    eve.insert("isAllDay", true);
    eve.insert("end", QJsonObject{{"dateTime", "2026-12-25T00:00:00.0000000"}, {"timeZone", "UTC"}});
    m_fx->standIn.queueAnswer(kView, okAnswerOffice365({{"value", QJsonArray{eve}}}));
    QList<RemoteCalendarEvent> events;
    QVERIFY(client()->listEvents(1, &events, nullptr));
    QCOMPARE(events.size(), 1);
    QVERIFY(events.at(0).allDay);
    QCOMPARE(events.at(0).start, QDateTime(QDate(2026, 12, 24), QTime(0, 0), Qt::LocalTime));
    QCOMPARE(events.at(0).end, QDateTime(QDate(2026, 12, 25), QTime(0, 0), Qt::LocalTime));
}

void TestOffice365CalendarClient::bothTokenFormsCarryTheScope()
{
    m_fx->store.remove(QStringLiteral("Office365"), QStringLiteral("OAuthAccessToken"));
    m_fx->store.write(QStringLiteral("Office365"), QStringLiteral("OAuthRefreshToken"), QStringLiteral("rt-o"));
    m_fx->standIn.queueAnswer(kView, okAnswerOffice365({{"value", QJsonArray()}}));
    QVERIFY(client()->listEvents(1, nullptr, nullptr) == false); // no list: nothing sent
    QString error;
    QList<RemoteCalendarEvent> events;
    QVERIFY2(client()->listEvents(1, &events, &error), qPrintable(error));
    FakeBrowser browser;
    auto signIn = client();
    signIn->setBrowserOpener(browser.opener());
    QVERIFY2(signIn->authorizeInteractively(nullptr, &error), qPrintable(error));
    const QList<OAuthStandIn::Request> forms = m_fx->standIn.requestsTo("/token");
    QCOMPARE(forms.size(), 2);
    for (const OAuthStandIn::Request &form : forms) {
        QCOMPARE(form.form.last().first, QStringLiteral("scope"));
        QCOMPARE(form.form.last().second, QStringLiteral("offline_access User.Read Calendars.Read"));
    }
}

QTEST_GUILESS_MAIN(TestOffice365CalendarClient)
#include "tst_office365calendarclient.moc"
