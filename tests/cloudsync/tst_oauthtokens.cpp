#include "clientfixture.h"

#include <QJsonObject>
#include <QTest>

class TestOAuthTokens : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void freshness_data();
    void freshness();
    void aRefreshWithoutANewRefreshTokenKeepsTheOld();
    void tokenForms_data();
    void tokenForms();
    void aRevokedRefreshTokenIsDropped();
    void withoutARefreshTokenAScheduledRunAsksNothing();
    void anAnswerWithoutAccessTokenChangesNothing();
    void plainTokensOfAnOlderFileAreReadAndMoved();
};

void TestOAuthTokens::freshness_data()
{
    QTest::addColumn<QString>("expiry");
    QTest::addColumn<bool>("refreshes");
    const QDateTime now(QDate(2026, 3, 1), QTime(8, 30), Qt::UTC);
    QTest::newRow("61 s ahead") << now.addSecs(61).toString(Qt::ISODate) << false;
    QTest::newRow("60 s ahead") << now.addSecs(60).toString(Qt::ISODate) << true;
    QTest::newRow("already past") << now.addSecs(-5).toString(Qt::ISODate) << true;
    QTest::newRow("no expiry") << QString() << true;
    QTest::newRow("unparsable expiry") << QStringLiteral("soon") << true;
    QTest::newRow("with an offset, 61 s ahead in UTC") << QStringLiteral("2026-03-01T10:31:01+02:00") << false;
}

void TestOAuthTokens::freshness()
{
    QFETCH(QString, expiry);
    QFETCH(bool, refreshes);
    ClientFixture f;
    QVERIFY(f.start());
    f.store.write(QStringLiteral("Google"), QStringLiteral("OAuthAccessToken"), QStringLiteral("stored-access"));
    f.store.write(QStringLiteral("Google"), QStringLiteral("OAuthRefreshToken"), QStringLiteral("stored-refresh"));
    if (!expiry.isEmpty())
        f.setFileValue(QStringLiteral("Google/OAuthAccessTokenExpiresUtc"), expiry);

    auto client = f.client();
    QString error;
    QVERIFY2(client->ensureAccessToken(nullptr, &error, OAuthCalendarClientBase::SignIn::Never), qPrintable(error));
    QCOMPARE(f.standIn.requestsTo("/token").size(), refreshes ? 1 : 0);
    QCOMPARE(client->accessToken(), refreshes ? QStringLiteral("access-token-1") : QStringLiteral("stored-access"));
}

void TestOAuthTokens::aRefreshWithoutANewRefreshTokenKeepsTheOld()
{
    ClientFixture f;
    QVERIFY(f.start());
    f.store.write(QStringLiteral("Google"), QStringLiteral("OAuthRefreshToken"), QStringLiteral("stored-refresh"));
    // A lifetime given as text is no whole number: the default hour applies.
    f.standIn.setTokenAnswer({{QStringLiteral("access_token"), QStringLiteral("fresh-access")},
                              {QStringLiteral("expires_in"), QStringLiteral("7200")}});
    auto client = f.client();
    QString error;
    QVERIFY2(client->ensureAccessToken(nullptr, &error), qPrintable(error));
    QCOMPARE(client->refreshToken(), QStringLiteral("stored-refresh"));
    QCOMPARE(f.store.entries().value(QStringLiteral("Google/OAuthRefreshToken")), QStringLiteral("stored-refresh"));
    QCOMPARE(f.store.entries().value(QStringLiteral("Google/OAuthAccessToken")), QStringLiteral("fresh-access"));
    QCOMPARE(client->accessTokenExpiresUtc(), f.now.addSecs(3600));
    QCOMPARE(f.fileValue(QStringLiteral("Google/OAuthAccessTokenExpiresUtc")).toString(),
             QStringLiteral("2026-03-01T09:30:00Z"));
}

void TestOAuthTokens::tokenForms_data()
{
    QTest::addColumn<bool>("office365");
    QTest::addColumn<QString>("secret");
    QTest::addColumn<QStringList>("refreshForm");
    QTest::addColumn<QStringList>("exchangeForm");
    QTest::newRow("with a secret") << false << QStringLiteral("s3+cr&t=")
                                   << QStringList{"client_id", "client_secret", "refresh_token", "grant_type"}
                                   << QStringList{"code", "client_id", "client_secret", "redirect_uri", "grant_type",
                                                  "code_verifier"};
    QTest::newRow("without a secret") << false << QString()
                                      << QStringList{"client_id", "refresh_token", "grant_type"}
                                      << QStringList{"code", "client_id", "redirect_uri", "grant_type", "code_verifier"};
    QTest::newRow("office 365 adds its scope") << true << QString()
                                               << QStringList{"client_id", "refresh_token", "grant_type", "scope"}
                                               << QStringList{"code", "client_id", "redirect_uri", "grant_type",
                                                              "code_verifier", "scope"};
}

void TestOAuthTokens::tokenForms()
{
    QFETCH(bool, office365);
    QFETCH(QString, secret);
    QFETCH(QStringList, refreshForm);
    QFETCH(QStringList, exchangeForm);
    ClientFixture f;
    QVERIFY(f.start(office365 ? QStringLiteral("Office365") : QStringLiteral("Google")));
    const QString group = office365 ? QStringLiteral("Office365") : QStringLiteral("Google");
    f.store.write(group, QStringLiteral("OAuthRefreshToken"), QStringLiteral("stored-refresh"));
    const OAuthProviderConfig config = office365 ? office365ProviderConfig(f.path()) : googleProviderConfig(f.path());
    auto client = f.client(secret, &config);

    QVERIFY(client->ensureAccessToken(nullptr, nullptr, OAuthCalendarClientBase::SignIn::Never));
    client->exchangeAuthorizationCode(QStringLiteral("code-1"), QStringLiteral("http://127.0.0.1:6100"),
                                      QStringLiteral("verifier"), nullptr);
    const QList<OAuthStandIn::Request> posts = f.standIn.requestsTo("/token");
    QCOMPARE(posts.size(), 2);
    QCOMPARE(ClientFixture::names(posts.at(0).form), refreshForm);
    QCOMPARE(ClientFixture::names(posts.at(1).form), exchangeForm);
    QCOMPARE(posts.at(0).headers.value("content-type"), QByteArray("application/x-www-form-urlencoded"));
    if (!secret.isEmpty()) // the form is fully encoded: the secret arrives whole
        QCOMPARE(posts.at(0).form.at(1).second, secret);
    QVERIFY(!posts.at(0).headers.contains("authorization"));
}

void TestOAuthTokens::aRevokedRefreshTokenIsDropped()
{
    ClientFixture f;
    QVERIFY(f.start());
    f.store.write(QStringLiteral("Google"), QStringLiteral("OAuthRefreshToken"), QStringLiteral("dead-refresh"));
    f.setFileValue(QStringLiteral("Google/OAuthRefreshToken"), QStringLiteral("dead-plain-copy"));
    OAuthStandIn::Answer revoked;
    revoked.status = 400;
    revoked.body = R"({"error":"invalid_grant","error_description":"Token has been expired or revoked."})";
    f.standIn.queueAnswer("/token", revoked);

    auto client = f.client();
    bool browserOpened = false;
    client->setBrowserOpener([&browserOpened](const QUrl &) {
        browserOpened = true;
        return false;
    });
    QString error;
    QVERIFY(!client->ensureAccessToken(nullptr, &error));
    QVERIFY(browserOpened); // the sign-in came next, without the dead token
    QCOMPARE(error, QStringLiteral("Could not open the system browser for Google OAuth."));
    QCOMPARE(client->refreshToken(), QString());
    QVERIFY(!f.store.entries().contains(QStringLiteral("Google/OAuthRefreshToken")));
    QVERIFY(!f.fileValue(QStringLiteral("Google/OAuthRefreshToken")).isValid());
}

void TestOAuthTokens::withoutARefreshTokenAScheduledRunAsksNothing()
{
    ClientFixture f;
    QVERIFY(f.start());
    auto client = f.client();
    bool browserOpened = false;
    client->setBrowserOpener([&browserOpened](const QUrl &) { return browserOpened = true; });
    QString error;
    QVERIFY(!client->ensureAccessToken(nullptr, &error, OAuthCalendarClientBase::SignIn::Never));
    QCOMPARE(error, QStringLiteral("No Google refresh token is stored."));
    QVERIFY(!browserOpened);
    QVERIFY(f.standIn.requests().isEmpty());
}

void TestOAuthTokens::anAnswerWithoutAccessTokenChangesNothing()
{
    ClientFixture f;
    QVERIFY(f.start());
    f.store.write(QStringLiteral("Google"), QStringLiteral("OAuthRefreshToken"), QStringLiteral("stored-refresh"));
    f.standIn.setTokenAnswer({{QStringLiteral("access_token"), 42}, {QStringLiteral("refresh_token"), QStringLiteral("x")}});
    auto client = f.client();
    QString error;
    QVERIFY(!client->ensureAccessToken(nullptr, &error, OAuthCalendarClientBase::SignIn::Never));
    QCOMPARE(error, QStringLiteral("Google did not return an access token."));
    QCOMPARE(client->refreshToken(), QStringLiteral("stored-refresh"));
    QCOMPARE(f.store.entries().value(QStringLiteral("Google/OAuthRefreshToken")), QStringLiteral("stored-refresh"));
    QVERIFY(!f.store.entries().contains(QStringLiteral("Google/OAuthAccessToken")));
}

void TestOAuthTokens::plainTokensOfAnOlderFileAreReadAndMoved()
{
    ClientFixture f;
    QVERIFY(f.start());
    f.setFileValue(QStringLiteral("Google/OAuthAccessToken"), QStringLiteral("plain-access"));
    f.setFileValue(QStringLiteral("Google/OAuthRefreshToken"), QStringLiteral("plain-refresh"));
    auto client = f.client();
    QVERIFY(client->loadStoredTokens());
    QCOMPARE(client->accessToken(), QStringLiteral("plain-access"));
    QVERIFY(client->ensureAccessToken(nullptr, nullptr, OAuthCalendarClientBase::SignIn::Never));
    QCOMPARE(f.standIn.requestsTo("/token").value(0).form.value(1).second, QStringLiteral("plain-refresh"));
    const QByteArray text = f.fileText();
    QVERIFY(!text.contains("plain-") && !text.contains("access-token-1") && !text.contains("refresh-token-1"));
    QCOMPARE(f.store.entries().value(QStringLiteral("Google/OAuthRefreshToken")), QStringLiteral("refresh-token-1"));
}

QTEST_GUILESS_MAIN(TestOAuthTokens)
#include "tst_oauthtokens.moc"
