#include "cloudsync/calendarendpoints.h"
#include "cloudsync/oauthreplies.h"
#include "cloudsync/pkce.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QSet>
#include <QTest>
#include <QUrl>

class TestOAuthHelpers : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void challengeOfTheRfcExample();
    void verifiersAreLongAndUnreserved();
    void stateIsALowerCaseVersion4Uuid();
    void errorMessage_data();
    void errorMessage();
    void secureAddress_data();
    void secureAddress();
    void noReplyIsAnUnknownNetworkError();
    void redirectUriOfAPort();
};

void TestOAuthHelpers::challengeOfTheRfcExample()
{
    QCOMPARE(codeChallengeS256(QStringLiteral("dBjftJeZ4CVP-mB92K27uhbUJU1p1r_wW1gFWFOEjXk")),
             QStringLiteral("E9Melhoa2OwvFrEMTJguCHaoeK1t8URWbuGJSstw-cM"));
}

void TestOAuthHelpers::verifiersAreLongAndUnreserved()
{
    const QRegularExpression unreserved(QStringLiteral("^[A-Za-z0-9._~-]{64}$"));
    QSet<QString> seen;
    QSet<QChar> used;
    for (int i = 0; i < 200; ++i) {
        const QString verifier = generateCodeVerifier();
        QVERIFY2(unreserved.match(verifier).hasMatch(), qPrintable(verifier));
        seen.insert(verifier);
        for (QChar c : verifier)
            used.insert(c);
    }
    QCOMPARE(seen.size(), 200);
    // 12,800 draws leave none of the 66 characters out unless the alphabet is short.
    QCOMPARE(used.size(), 66);
}

void TestOAuthHelpers::stateIsALowerCaseVersion4Uuid()
{
    const QRegularExpression uuid4(
        QStringLiteral("^[0-9a-f]{8}-[0-9a-f]{4}-4[0-9a-f]{3}-[89ab][0-9a-f]{3}-[0-9a-f]{12}$"));
    const QString first = generateOAuthState();
    QCOMPARE(first.size(), 36);
    QVERIFY2(uuid4.match(first).hasMatch(), qPrintable(first));
    QVERIFY(generateOAuthState() != first);
}

void TestOAuthHelpers::errorMessage_data()
{
    QTest::addColumn<QByteArray>("json");
    QTest::addColumn<QString>("message");
    QTest::newRow("token endpoint: the code wins over the description")
        << QByteArray(R"({"error":"invalid_grant","error_description":"Token has been expired or revoked."})")
        << QStringLiteral("invalid_grant");
    QTest::newRow("an empty text error still wins") << QByteArray(R"({"error":"","message":"m"})") << QString();
    QTest::newRow("api error object") << QByteArray(R"({"error":{"code":401,"message":"Invalid Credentials"}})")
                                      << QStringLiteral("Invalid Credentials");
    QTest::newRow("object with a status only") << QByteArray(R"({"error":{"status":"PERMISSION_DENIED"}})")
                                               << QStringLiteral("PERMISSION_DENIED");
    QTest::newRow("empty object falls to the description")
        << QByteArray(R"({"error":{},"error_description":"d"})") << QStringLiteral("d");
    QTest::newRow("top-level message") << QByteArray(R"({"message":"top"})") << QStringLiteral("top");
    QTest::newRow("nothing") << QByteArray("{}") << QString();
}

void TestOAuthHelpers::errorMessage()
{
    QFETCH(QByteArray, json);
    QFETCH(QString, message);
    QCOMPARE(extractErrorMessage(QJsonDocument::fromJson(json).object()), message);
}

void TestOAuthHelpers::secureAddress_data()
{
    QTest::addColumn<QString>("url");
    QTest::addColumn<bool>("allowed");
    QTest::newRow("https") << QStringLiteral("https://oauth2.googleapis.com/token") << true;
    QTest::newRow("http elsewhere") << QStringLiteral("http://example.invalid/") << false;
    QTest::newRow("http on 127.0.0.1") << QStringLiteral("http://127.0.0.1:8080/token") << true;
    QTest::newRow("http on ::1") << QStringLiteral("http://[::1]:8080/token") << true;
    QTest::newRow("http on localhost") << QStringLiteral("http://LocalHost/token") << true;
    QTest::newRow("a loopback look-alike") << QStringLiteral("http://127.0.0.1.example.invalid/") << false;
    QTest::newRow("another scheme") << QStringLiteral("ftp://127.0.0.1/") << false;
    QTest::newRow("no address") << QString() << false;
}

void TestOAuthHelpers::secureAddress()
{
    QFETCH(QString, url);
    QFETCH(bool, allowed);
    QString error;
    QCOMPARE(checkSecureAddress(QUrl(url), QStringLiteral("Google"), &error), allowed);
    if (!allowed)
        QCOMPARE(error, QStringLiteral("Google address %1 must use https.").arg(QUrl(url).toDisplayString()));
}

void TestOAuthHelpers::noReplyIsAnUnknownNetworkError()
{
    const NetworkReplyResult result = waitForReply(nullptr, 60000);
    QCOMPARE(result.networkError, 99);
    QCOMPARE(result.httpStatus, 0);
    QVERIFY(!result.timedOut);
}

void TestOAuthHelpers::redirectUriOfAPort()
{
    QCOMPARE(loopbackRedirectUri(6101), QStringLiteral("http://127.0.0.1:6101"));
    QCOMPARE(loopbackRedirectUri(0), QStringLiteral("http://127.0.0.1"));
}

QTEST_GUILESS_MAIN(TestOAuthHelpers)
#include "tst_oauthhelpers.moc"
