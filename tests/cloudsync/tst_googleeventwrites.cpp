// What an upload sends to Google: the event body, under a time zone of its own, and
// how insert and update treat the answers.

#include "clientfixture.h"
#include "cloudsync/googlecalendarclient.h"

#include <QJsonDocument>
#include <QTest>

#include <cstdlib>
#include <ctime>

namespace {

RemoteCalendarEvent makeEvent(const QDateTime &start, const QDateTime &end, bool allDay, const QString &location = {})
{
    RemoteCalendarEvent e;
    e.title = QStringLiteral("T");
    e.location = location;
    e.start = start;
    e.end = end;
    e.allDay = allDay;
    return e;
}

QDateTime berlin(int day, int hour, int minute = 0)
{
    return QDateTime(QDate(2026, 3, day), QTime(hour, minute), Qt::LocalTime);
}

} // namespace

Q_DECLARE_METATYPE(RemoteCalendarEvent)

class TestGoogleEventWrites : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void init();
    void theBodyHoldsTheFourMembers_data();
    void theBodyHoldsTheFourMembers();
    void anInsertSendsTheChosenIdAndTakesTheAnswer();
    void anInsertAnsweredWithoutAnIdChangesNothing();
    void anUpdateIsAPartialUpdateOfTheEvent();

private:
    std::unique_ptr<GoogleCalendarClient> client();
    std::unique_ptr<ClientFixture> m_fx;
};

void TestGoogleEventWrites::init()
{
    m_fx = std::make_unique<ClientFixture>();
    QVERIFY(m_fx->start());
    m_fx->setFileValue(QStringLiteral("Google/ApiBaseUrl"), m_fx->standIn.url(QStringLiteral("/calendar/v3/")));
    m_fx->store.write(QStringLiteral("Google"), QStringLiteral("OAuthAccessToken"), QStringLiteral("at-1"));
    m_fx->setFileValue(QStringLiteral("Google/OAuthAccessTokenExpiresUtc"), m_fx->now.addSecs(3600).toString(Qt::ISODate));
}

std::unique_ptr<GoogleCalendarClient> TestGoogleEventWrites::client()
{
    auto c = std::make_unique<GoogleCalendarClient>(m_fx->path(), QStringLiteral("client-1"), QString(), &m_fx->store);
    c->setClock([this] { return m_fx->now; });
    c->setTimeouts(2000, 2000, 2000);
    c->loadStoredTokens();
    return c;
}

void TestGoogleEventWrites::theBodyHoldsTheFourMembers_data()
{
    QTest::addColumn<RemoteCalendarEvent>("event");
    QTest::addColumn<QByteArray>("body");
    const QByteArray allDay = R"({"end":{"date":"2026-03-03"},"start":{"date":"2026-03-02"},"summary":"T"})";
    QTest::newRow("all day, invalid end") << makeEvent(berlin(2, 0), QDateTime(), true) << allDay;
    QTest::newRow("all day, end not after start") << makeEvent(berlin(2, 0), berlin(2, 0), true) << allDay;
    QTest::newRow("all day, two days, a place")
        << makeEvent(berlin(2, 0), berlin(4, 0), true, QStringLiteral("Hall"))
        << QByteArray(R"({"end":{"date":"2026-03-04"},"location":"Hall","start":{"date":"2026-03-02"},"summary":"T"})");
    QTest::newRow("timed, local with the zone")
        << makeEvent(QDateTime(QDate(2026, 3, 2), QTime(8, 30), Qt::UTC), berlin(2, 10, 15), false)
        << QByteArray(R"({"end":{"dateTime":"2026-03-02T10:15:00","timeZone":"Europe/Berlin"},)"
                      R"("start":{"dateTime":"2026-03-02T09:30:00","timeZone":"Europe/Berlin"},"summary":"T"})");
    QTest::newRow("timed, end equal to start: an hour")
        << makeEvent(berlin(2, 9), berlin(2, 9), false)
        << QByteArray(R"({"end":{"dateTime":"2026-03-02T10:00:00","timeZone":"Europe/Berlin"},)"
                      R"("start":{"dateTime":"2026-03-02T09:00:00","timeZone":"Europe/Berlin"},"summary":"T"})");
    QTest::newRow("timed, no end: an hour")
        << makeEvent(berlin(2, 23, 30), QDateTime(), false)
        << QByteArray(R"({"end":{"dateTime":"2026-03-03T00:30:00","timeZone":"Europe/Berlin"},)"
                      R"("start":{"dateTime":"2026-03-02T23:30:00","timeZone":"Europe/Berlin"},"summary":"T"})");
}

void TestGoogleEventWrites::theBodyHoldsTheFourMembers()
{
    QFETCH(RemoteCalendarEvent, event);
    QTEST(QJsonDocument(GoogleCalendarClient::googleEventJson(event)).toJson(QJsonDocument::Compact), "body");
}

void TestGoogleEventWrites::anInsertSendsTheChosenIdAndTakesTheAnswer()
{
    OAuthStandIn::Answer created;
    created.body = R"({"id":"abc123","htmlLink":"https://cal/abc123","summary":"T"})";
    m_fx->standIn.queueAnswer("/calendar/v3/calendars/team%40x/events", created);
    m_fx->standIn.queueAnswer("/calendar/v3/calendars/team@x/events", created);
    RemoteCalendarEvent e = makeEvent(berlin(2, 9), berlin(2, 10), false);
    e.id = QStringLiteral("abc123");
    QString error;
    QVERIFY2(client()->insertEvent(QStringLiteral("team@x"), &e, &error), qPrintable(error));
    const OAuthStandIn::Request sent = m_fx->standIn.requests().first();
    QCOMPARE(sent.method, QByteArray("POST"));
    QCOMPARE(sent.target, QByteArray("/calendar/v3/calendars/team%40x/events"));
    QJsonObject expected = GoogleCalendarClient::googleEventJson(e);
    expected.insert("id", "abc123");
    QCOMPARE(QJsonDocument::fromJson(sent.body).object(), expected);
    QCOMPARE(sent.headers.value("content-type"), QByteArray("application/json"));
    QCOMPARE(e.webLink, QStringLiteral("https://cal/abc123"));
}

void TestGoogleEventWrites::anInsertAnsweredWithoutAnIdChangesNothing()
{
    OAuthStandIn::Answer noId;
    noId.body = R"({"summary":"T"})";
    m_fx->standIn.queueAnswer("/calendar/v3/calendars/primary/events", noId);
    RemoteCalendarEvent e = makeEvent(berlin(2, 9), berlin(2, 10), false);
    const RemoteCalendarEvent before = e;
    QString error;
    QVERIFY(!client()->insertEvent(QString(), &e, &error));
    QCOMPARE(error, QStringLiteral("Google did not return an event id."));
    QCOMPARE(e, before);
    QVERIFY(!client()->insertEvent(QString(), nullptr, &error));
    QCOMPARE(error, QStringLiteral("No Google event was provided."));
}

void TestGoogleEventWrites::anUpdateIsAPartialUpdateOfTheEvent()
{
    RemoteCalendarEvent e = makeEvent(berlin(2, 9), berlin(2, 10), false);
    QString error;
    QVERIFY(!client()->updateEvent(QStringLiteral("primary"), e, &error));
    QCOMPARE(error, QStringLiteral("Google event id is empty."));
    QVERIFY(m_fx->standIn.requests().isEmpty());

    e.id = QStringLiteral("a/b c");
    OAuthStandIn::Answer ok;
    ok.body = R"({"id":"a/b c"})";
    m_fx->standIn.queueAnswer("/calendar/v3/calendars/primary/events/a/b c", ok);
    QVERIFY2(client()->updateEvent(QStringLiteral(" "), e, &error), qPrintable(error));
    const OAuthStandIn::Request sent = m_fx->standIn.requests().first();
    QCOMPARE(sent.method, QByteArray("PATCH"));
    QCOMPARE(sent.target, QByteArray("/calendar/v3/calendars/primary/events/a%2Fb%20c"));
    // A location taken away locally is cleared on Google too.
    QJsonObject expected = GoogleCalendarClient::googleEventJson(e);
    expected.insert("location", "");
    QCOMPARE(QJsonDocument::fromJson(sent.body).object(), expected);
}

int main(int argc, char **argv)
{
    // The body names the system's zone: the test fixes it.
    qputenv("TZ", "Europe/Berlin");
    tzset();
    QCoreApplication app(argc, argv);
    TestGoogleEventWrites test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_googleeventwrites.moc"
