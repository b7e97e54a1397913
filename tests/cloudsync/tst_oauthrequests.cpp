#include "clientfixture.h"

#include <QElapsedTimer>
#include <QFile>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QSignalSpy>
#include <QSslCertificate>
#include <QSslConfiguration>
#include <QSslKey>
#include <QTest>

namespace {

// A client holding a fresh access token, as a provider request finds it.
std::unique_ptr<OAuthCalendarClientBase> signedInClient(ClientFixture &f)
{
    f.store.write(QStringLiteral("Google"), QStringLiteral("OAuthAccessToken"), QStringLiteral("stored-access"));
    f.store.write(QStringLiteral("Google"), QStringLiteral("OAuthRefreshToken"), QStringLiteral("stored-refresh"));
    f.setFileValue(QStringLiteral("Google/OAuthAccessTokenExpiresUtc"), f.now.addSecs(3600).toString(Qt::ISODate));
    auto client = f.client();
    client->loadStoredTokens();
    return client;
}

OAuthStandIn::Answer answerOf(int status, const QByteArray &body, const QByteArray &type = "application/json")
{
    return OAuthStandIn::Answer::make(status, body, type);
}

} // namespace

class TestOAuthRequests : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void failedAnswers_data();
    void failedAnswers();
    void aRefusedTokenIsRefreshedOnceAndTheRequestSentAgain();
    void aBusyServerIsWaitedForAsItAsks_data();
    void aBusyServerIsWaitedForAsItAsks();
    void anAuthorisedRequest();
    void aTokenAnswerCutOffStoresNothing();
    void noAnswerTimesOutAndCloses();
    void plainHttpIsRefusedBeforeARequest();
    void anUntrustedCertificateStopsTheTokens();
};

void TestOAuthRequests::failedAnswers_data()
{
    QTest::addColumn<OAuthStandIn::Answer>("answer");
    QTest::addColumn<int>("sent"); // the answer comes to every one of them
    QTest::addColumn<QString>("error");
    QTest::addColumn<int>("refreshes");
    // A token refused even after a refresh: only a new sign-in helps.
    QTest::newRow("401 before and after the refresh")
        << answerOf(401, R"({"error":{"code":401,"message":"Invalid Credentials"}})") << 2
        << QStringLiteral("Google refused the sign-in (Invalid Credentials). Sign in again.") << 1;
    const QByteArray html = "<html>" + QByteArray(988, 'x') + "</html>";
    QTest::newRow("502 with a page of HTML") << answerOf(502, html, "text/html") << 1
                                             << QStringLiteral("HTTP 502: %1...").arg(QString(200, QLatin1Char('x')))
                                             << 0;
    QTest::newRow("502 with a proxy's page")
        << answerOf(502, "<html><head><title>502 Bad Gateway</title></head><body><center><h1>502 Bad Gateway</h1>"
                         "</center><hr><center>nginx</center></body></html>",
                    "text/html")
        << 1 << QStringLiteral("HTTP 502 Bad Gateway") << 0;
    OAuthStandIn::Answer limited = answerOf(429, R"({"error":{"code":429,"message":"Rate Limit Exceeded"}})");
    limited.headers.append({QByteArray("Retry-After"), QByteArray("30")});
    QTest::newRow("429 with Retry-After, every try") << limited << 4
                                                     << QStringLiteral("Google is busy and still refused after 4 tries: "
                                                                       "Rate Limit Exceeded")
                                                     << 0;
    QTest::newRow("204 without a body") << answerOf(204, QByteArray()) << 1
                                        << QStringLiteral("Google returned an invalid JSON response.") << 0;
    QTest::newRow("200 with malformed JSON") << answerOf(200, R"({"items":[)") << 1
                                             << QStringLiteral("Google returned an invalid JSON response.") << 0;
    QTest::newRow("200 with an array") << answerOf(200, "[]") << 1
                                       << QStringLiteral("Google returned an invalid JSON response.") << 0;
}

void TestOAuthRequests::failedAnswers()
{
    QFETCH(OAuthStandIn::Answer, answer);
    QFETCH(int, sent);
    QFETCH(QString, error);
    QFETCH(int, refreshes);
    ClientFixture f;
    QVERIFY(f.start());
    auto client = signedInClient(f);
    client->setRetryLimits(3, 20);
    QStringList notices;
    client->setHooks({{}, [&notices](const QString &text) { notices.append(text); }, {}});
    for (int i = 0; i < sent; ++i)
        f.standIn.queueAnswer("/api/events", answer);
    QJsonObject result;
    QString text;
    QVERIFY(!client->getJson(QUrl(f.standIn.url(QStringLiteral("/api/events"))), &result, &text));
    QCOMPARE(text, error);
    QCOMPARE(f.standIn.requestsTo("/api/events").size(), sent);
    QCOMPARE(f.standIn.requestsTo("/token").size(), refreshes);
    QCOMPARE(client->signInRefused(), refreshes > 0);
    // Each wait is on the status bar, with what the server asked for.
    QCOMPARE(notices.size(), answer.status == 429 ? 3 : 0);
    if (!notices.isEmpty())
        QCOMPARE(notices.last(), QStringLiteral("Google is busy; trying again in 1 s (3 of 3)..."));
}

void TestOAuthRequests::aRefusedTokenIsRefreshedOnceAndTheRequestSentAgain()
{
    ClientFixture f;
    QVERIFY(f.start());
    auto client = signedInClient(f);
    f.standIn.setTokenAnswer({{"access_token", "new-access"}, {"expires_in", 3600}});
    f.standIn.queueAnswer("/api/events", answerOf(401, R"({"error":{"code":401,"message":"Invalid Credentials"}})"));
    f.standIn.queueAnswer("/api/events", answerOf(200, R"({"items":[]})"));
    QJsonObject result;
    QString error;
    QVERIFY2(client->getJson(QUrl(f.standIn.url(QStringLiteral("/api/events"))), &result, &error), qPrintable(error));
    const QList<OAuthStandIn::Request> sent = f.standIn.requestsTo("/api/events");
    QCOMPARE(sent.size(), 2);
    QCOMPARE(sent.at(0).headers.value("authorization"), QByteArray("Bearer stored-access"));
    QCOMPARE(sent.at(1).headers.value("authorization"), QByteArray("Bearer new-access"));
    // Kept for the next start: the old token is never sent again.
    QCOMPARE(f.store.read(QStringLiteral("Google"), QStringLiteral("OAuthAccessToken")).value, QStringLiteral("new-access"));
    QVERIFY(!client->signInRefused());
}

void TestOAuthRequests::aBusyServerIsWaitedForAsItAsks_data()
{
    QTest::addColumn<QByteArray>("retryAfter");
    QTest::addColumn<int>("status");
    QTest::addColumn<int>("waitedAtLeastMs");
    QTest::newRow("429, seconds") << QByteArray("1") << 429 << 900;
    QTest::newRow("503, an HTTP date two seconds ahead") << QByteArray("date") << 503 << 900;
    QTest::newRow("503, none given: a few seconds, within the bound") << QByteArray() << 503 << 250;
    QTest::newRow("429, far beyond the bound") << QByteArray("86400") << 429 << 250;
}

void TestOAuthRequests::aBusyServerIsWaitedForAsItAsks()
{
    QFETCH(QByteArray, retryAfter);
    QFETCH(int, status);
    QFETCH(int, waitedAtLeastMs);
    if (retryAfter == "date")
        retryAfter = QDateTime::currentDateTimeUtc()
                         .addSecs(2)
                         .toString(QStringLiteral("ddd, dd MMM yyyy HH:mm:ss 'GMT'"))
                         .toLatin1();
    ClientFixture f;
    QVERIFY(f.start());
    auto client = signedInClient(f);
    client->setClock({}); // an HTTP date is read against the real clock
    client->setRetryLimits(3, 300);
    OAuthStandIn::Answer busy = answerOf(status, status == 503 ? "<html><body>Service Unavailable</body></html>"
                                                               : R"({"error":{"code":429,"message":"Rate"}})",
                                         status == 503 ? "text/html" : "application/json");
    if (!retryAfter.isEmpty())
        busy.headers.append({QByteArray("Retry-After"), retryAfter});
    f.standIn.queueAnswer("/api/events", busy);
    f.standIn.queueAnswer("/api/events", answerOf(200, R"({"items":[]})"));
    if (waitedAtLeastMs > 300)
        client->setRetryLimits(3, 60000);
    QElapsedTimer timer;
    timer.start();
    QJsonObject result;
    QString error;
    QVERIFY2(client->getJson(QUrl(f.standIn.url(QStringLiteral("/api/events"))), &result, &error), qPrintable(error));
    QVERIFY2(timer.elapsed() >= waitedAtLeastMs, qPrintable(QString::number(timer.elapsed())));
    QVERIFY2(timer.elapsed() < 5000, qPrintable(QString::number(timer.elapsed())));
    QCOMPARE(f.standIn.requestsTo("/api/events").size(), 2);
}

void TestOAuthRequests::anAuthorisedRequest()
{
    ClientFixture f;
    QVERIFY(f.start(QStringLiteral("Office365")));
    const OAuthProviderConfig config = office365ProviderConfig(f.path());
    auto client = f.client(QString(), &config);
    f.store.write(QStringLiteral("Office365"), QStringLiteral("OAuthAccessToken"), QStringLiteral("graph-access"));
    client->loadStoredTokens();
    f.standIn.queueAnswer("/me/calendarView", answerOf(200, R"({"value":[]})"));
    f.standIn.queueAnswer("/me/events", answerOf(201, R"({"id":"e1"})"));

    QJsonObject result;
    QString error;
    QVERIFY2(client->getJson(QUrl(f.standIn.url(QStringLiteral("/me/calendarView"))), &result, &error),
             qPrintable(error));
    QVERIFY(result.contains(QStringLiteral("value")));
    QVERIFY2(client->sendJson("POST", QUrl(f.standIn.url(QStringLiteral("/me/events"))),
                              QJsonObject{{QStringLiteral("subject"), QStringLiteral("Lunch")}}, &result, &error),
             qPrintable(error));
    QCOMPARE(result.value(QStringLiteral("id")).toString(), QStringLiteral("e1"));

    const QList<OAuthStandIn::Request> &requests = f.standIn.requests();
    QCOMPARE(requests.size(), 2);
    for (const OAuthStandIn::Request &request : requests) {
        QCOMPARE(request.headers.value("authorization"), QByteArray("Bearer graph-access"));
        QCOMPARE(request.headers.value("content-type"), QByteArray("application/json"));
        QCOMPARE(request.headers.value("prefer"), QByteArray("outlook.timezone=\"UTC\""));
    }
    QCOMPARE(requests.at(0).method, QByteArray("GET"));
    QCOMPARE(requests.at(1).method, QByteArray("POST"));
    QCOMPARE(requests.at(1).body, QByteArray(R"({"subject":"Lunch"})"));
}

void TestOAuthRequests::aTokenAnswerCutOffStoresNothing()
{
    ClientFixture f;
    QVERIFY(f.start());
    f.store.write(QStringLiteral("Google"), QStringLiteral("OAuthRefreshToken"), QStringLiteral("stored-refresh"));
    OAuthStandIn::Answer cut = answerOf(200, R"({"access_token":"half-visible-token","expires_in":3600})");
    cut.fault = OAuthStandIn::Fault::CloseMidAnswer;
    f.standIn.queueAnswer("/token", cut);
    auto client = f.client();
    QString error;
    QVERIFY(!client->ensureAccessToken(nullptr, &error, OAuthCalendarClientBase::SignIn::Never));
    QVERIFY(!error.isEmpty());
    QVERIFY2(!error.contains(QStringLiteral("half")), qPrintable(error)); // no part of a token in a message
    QCOMPARE(client->accessToken(), QString());
    QCOMPARE(f.store.entries().size(), 1);
    QVERIFY(!f.fileValue(QStringLiteral("Google/OAuthAccessTokenExpiresUtc")).isValid());
}

void TestOAuthRequests::noAnswerTimesOutAndCloses()
{
    ClientFixture f;
    QVERIFY(f.start());
    auto client = signedInClient(f);
    client->setTimeouts(300, 120000, 5000);
    OAuthStandIn::Answer silence;
    silence.fault = OAuthStandIn::Fault::NoAnswer;
    f.standIn.queueAnswer("/api/events", silence);
    QJsonObject result;
    QString error;
    QVERIFY(!client->getJson(QUrl(f.standIn.url(QStringLiteral("/api/events"))), &result, &error));
    QCOMPARE(error, QStringLiteral("Google request timed out."));
    QTRY_COMPARE(f.standIn.connectionsClosed(), f.standIn.connectionsAccepted());
}

void TestOAuthRequests::plainHttpIsRefusedBeforeARequest()
{
    ClientFixture f;
    f.pointAt(QStringLiteral("Google"), QStringLiteral("http://example.invalid/auth"),
              QStringLiteral("http://example.invalid/token"));
    auto client = signedInClient(f);
    bool opened = false;
    client->setBrowserOpener([&opened](const QUrl &) { return opened = true; });
    QSignalSpy sent(client->networkManager(), &QNetworkAccessManager::finished);

    QString error;
    QVERIFY(!client->refreshAccessToken(&error));
    QCOMPARE(error, QStringLiteral("Google address http://example.invalid/token must use https."));
    QVERIFY(!client->authorizeInteractively(nullptr, &error));
    QCOMPARE(error, QStringLiteral("Google address http://example.invalid/auth must use https."));
    QJsonObject result;
    QVERIFY(!client->getJson(QUrl(QStringLiteral("http://example.invalid/calendar")), &result, &error));
    QCOMPARE(error, QStringLiteral("Google address http://example.invalid/calendar must use https."));
    QVERIFY(!opened);
    QTest::qWait(50);
    QCOMPARE(sent.count(), 0);
}

void TestOAuthRequests::anUntrustedCertificateStopsTheTokens()
{
    QFile certFile(QStringLiteral(LARK_TEST_DATA_DIR "/cloudsync/standin.crt"));
    QFile keyFile(QStringLiteral(LARK_TEST_DATA_DIR "/cloudsync/standin.key"));
    QVERIFY(certFile.open(QIODevice::ReadOnly) && keyFile.open(QIODevice::ReadOnly));
    QSslConfiguration tls = QSslConfiguration::defaultConfiguration();
    tls.setLocalCertificate(QSslCertificate(certFile.readAll(), QSsl::Pem));
    tls.setPrivateKey(QSslKey(keyFile.readAll(), QSsl::Rsa, QSsl::Pem));
    QVERIFY(!tls.localCertificate().isNull() && !tls.privateKey().isNull());

    ClientFixture f;
    QVERIFY(f.standIn.startTls(tls));
    f.pointAt(QStringLiteral("Google"), f.standIn.url(QStringLiteral("/auth")), f.standIn.url(QStringLiteral("/token")));
    f.store.write(QStringLiteral("Google"), QStringLiteral("OAuthRefreshToken"), QStringLiteral("stored-refresh"));
    auto client = f.client(QStringLiteral("client-secret"));
    QString error;
    QVERIFY(!client->ensureAccessToken(nullptr, &error, OAuthCalendarClientBase::SignIn::Never));
    QVERIFY2(error.contains(QStringLiteral("SSL"), Qt::CaseInsensitive)
                 || error.contains(QStringLiteral("certificate"), Qt::CaseInsensitive),
             qPrintable(error));
    QVERIFY(f.standIn.requests().isEmpty()); // no form, no refresh token, no secret reached it
}

QTEST_GUILESS_MAIN(TestOAuthRequests)
#include "tst_oauthrequests.moc"
