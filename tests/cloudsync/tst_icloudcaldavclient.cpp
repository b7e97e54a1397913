// The iCloud login test: a CalDAV PROPFIND of the current user's principal, against
// Radicale (a real CalDAV server) and against the stand-in for what servers get wrong.

#include "cloudsync/icloudcaldavclient.h"
#include "support/oauthstandin.h"

#include <QProcess>
#include <QStandardPaths>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QTest>

namespace {

const QByteArray kMultiStatus = R"(<?xml version="1.0" encoding="utf-8"?>
<d:multistatus xmlns:d="DAV:"><d:response><d:href>/</d:href><d:propstat><d:prop>%1</d:prop>
<d:status>HTTP/1.1 200 OK</d:status></d:propstat></d:response></d:multistatus>)";

OAuthStandIn::Answer answer(int status, const QByteArray &body, const QByteArray &type = "text/xml; charset=utf-8")
{
    return OAuthStandIn::Answer::make(status, body, type);
}

} // namespace

class TestICloudCalDavClient : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void aRealCalDavServerTellsRightFromWrong();
    void theRequestIsOnePropfind();
    void onlyACalDavAnswerIsALogin_data();
    void onlyACalDavAnswerIsALogin();
    void whatIsRefusedBeforeAnyRequest_data();
    void whatIsRefusedBeforeAnyRequest();
};

void TestICloudCalDavClient::aRealCalDavServerTellsRightFromWrong()
{
    const QString radicale = QStandardPaths::findExecutable(QStringLiteral("radicale"));
    if (radicale.isEmpty())
        QSKIP("radicale is not installed");
    QTemporaryDir dir;
    QFile users(dir.filePath(QStringLiteral("users")));
    QVERIFY(users.open(QIODevice::WriteOnly));
    users.write(QStringLiteral("me@example.com:app-pass-wörd\n").toUtf8());
    users.close();
    QTcpServer probe;
    QVERIFY(probe.listen(QHostAddress::LocalHost, 0));
    const quint16 port = probe.serverPort();
    probe.close();
    QProcess server;
    server.setProcessChannelMode(QProcess::MergedChannels);
    server.start(radicale, {QStringLiteral("--server-hosts"), QStringLiteral("127.0.0.1:%1").arg(port),
                            QStringLiteral("--auth-type"), QStringLiteral("htpasswd"),
                            QStringLiteral("--auth-htpasswd-filename"), users.fileName(),
                            QStringLiteral("--auth-htpasswd-encryption"), QStringLiteral("plain"),
                            QStringLiteral("--storage-filesystem-folder"), dir.filePath(QStringLiteral("store"))});
    QVERIFY(server.waitForStarted());
    QTRY_VERIFY_WITH_TIMEOUT(([port] {
                                 QTcpSocket socket;
                                 socket.connectToHost(QHostAddress::LocalHost, port);
                                 return socket.waitForConnected(200);
                             }()),
                             10000);
    const QString url = QStringLiteral("http://127.0.0.1:%1/").arg(port);
    QString error;
    ICloudCalDavClient right(QStringLiteral(" me@example.com "), QStringLiteral("app-pass-wörd"), url);
    QVERIFY2(right.checkPrincipal(&error), qPrintable(error));
    ICloudCalDavClient wrong(QStringLiteral("me@example.com"), QStringLiteral("guess"), url);
    QVERIFY(!wrong.checkPrincipal(&error));
    QVERIFY(!error.isEmpty());
    QVERIFY(!error.contains(QLatin1String("guess")));
    server.terminate();
    server.waitForFinished(3000);
}

void TestICloudCalDavClient::theRequestIsOnePropfind()
{
    OAuthStandIn standIn;
    QVERIFY(standIn.start());
    standIn.queueAnswer("/dav/", answer(207, QByteArray(kMultiStatus).replace("%1", "<d:current-user-principal><d:href>/1/principal/</d:href></d:current-user-principal>")));
    ICloudCalDavClient client(QStringLiteral("user"), QStringLiteral("pässword"), standIn.url(QStringLiteral("/dav/")));
    QString error;
    QVERIFY2(client.checkPrincipal(&error), qPrintable(error));
    QCOMPARE(standIn.requests().size(), 1);
    const OAuthStandIn::Request sent = standIn.requests().first();
    QCOMPARE(sent.method, QByteArray("PROPFIND"));
    QCOMPARE(sent.headers.value("depth"), QByteArray("0"));
    QCOMPARE(sent.headers.value("content-type"), QByteArray("application/xml; charset=utf-8"));
    QCOMPARE(sent.headers.value("authorization"), "Basic " + QStringLiteral("user:pässword").toUtf8().toBase64());
    QCOMPARE(sent.body, QByteArray(R"(<?xml version="1.0" encoding="utf-8"?><d:propfind xmlns:d="DAV:"><d:prop>)"
                                   R"(<d:current-user-principal/></d:prop></d:propfind>)"));
}

void TestICloudCalDavClient::onlyACalDavAnswerIsALogin_data()
{
    QTest::addColumn<OAuthStandIn::Answer>("reply");
    QTest::addColumn<QString>("error");
    QTest::newRow("207 without the principal")
        << answer(207, QByteArray(kMultiStatus).replace("%1", "<d:displayname>x</d:displayname>"))
        << "The server did not answer as a CalDAV server (HTTP 207).";
    QTest::newRow("a principal without an address")
        << answer(207, QByteArray(kMultiStatus).replace("%1", "<d:current-user-principal/>"))
        << "The server did not answer as a CalDAV server (HTTP 207).";
    QTest::newRow("a captive portal's 200") << answer(200, "<html>Sign in to the Wi-Fi</html>", "text/html")
                                            << "The server did not answer as a CalDAV server (HTTP 200).";
    QTest::newRow("403 with a long body") << answer(403, "  " + QByteArray(998, 'x'), "text/plain")
                                          << QString(398, QLatin1Char('x'));
    const QString refused = QStringLiteral("iCloud refused the login. Check the Apple ID and use an app-specific "
                                           "password (made at appleid.apple.com), not the account password.");
    QTest::newRow("401 with an empty body") << answer(401, QByteArray(), "text/plain") << refused;
    QTest::newRow("401 with Apple's HTML page")
        << answer(401, "<html><head><title>Unauthorized</title></head><body><h1>401 Unauthorized</h1></body></html>",
                  "text/html")
        << refused;
    QTest::newRow("503 with an HTML page")
        << answer(503, "<!DOCTYPE html><html><head><style>p{}</style></head><body><h1>Service Unavailable</h1>"
                       "<p>Try again later.</p></body></html>",
                  "text/html")
        << "HTTP 503: Service Unavailable";
    OAuthStandIn::Answer stall;
    stall.fault = OAuthStandIn::Fault::NoAnswer;
    QTest::newRow("no answer") << stall << "iCloud CalDAV request timed out.";
}

void TestICloudCalDavClient::onlyACalDavAnswerIsALogin()
{
    QFETCH(OAuthStandIn::Answer, reply);
    OAuthStandIn standIn;
    QVERIFY(standIn.start());
    standIn.queueAnswer("/", reply);
    ICloudCalDavClient client(QStringLiteral("user"), QStringLiteral("secret-pw"), standIn.url(QStringLiteral("/")));
    client.setTimeout(800);
    QString error;
    QVERIFY(!client.checkPrincipal(&error));
    QTEST(error, "error");
    QVERIFY(!error.contains(QLatin1String("secret-pw")));
}

void TestICloudCalDavClient::whatIsRefusedBeforeAnyRequest_data()
{
    QTest::addColumn<QString>("user");
    QTest::addColumn<QString>("password");
    QTest::addColumn<QString>("server");
    QTest::addColumn<QString>("error");
    QTest::newRow("blank Apple ID") << "  " << "pw" << "https://127.0.0.1:1/" << "Apple ID is empty.";
    QTest::newRow("blank password") << "me" << "   " << "https://127.0.0.1:1/" << "iCloud app-specific password is empty.";
    QTest::newRow("not an address") << "me" << "pw" << "http://" << "iCloud CalDAV server URL is invalid.";
    QTest::newRow("plain http elsewhere") << "me" << "pw" << "http://example.invalid"
                                          << "iCloud CalDAV address http://example.invalid must use https.";
}

void TestICloudCalDavClient::whatIsRefusedBeforeAnyRequest()
{
    QFETCH(QString, user);
    QFETCH(QString, password);
    QFETCH(QString, server);
    ICloudCalDavClient client(user, password, server);
    QString error;
    QVERIFY(!client.checkPrincipal(&error));
    QTEST(error, "error");
    QCOMPARE(ICloudCalDavClient(user, password, QString()).serverUrl(), QStringLiteral("https://caldav.icloud.com"));
}

QTEST_GUILESS_MAIN(TestICloudCalDavClient)
#include "tst_icloudcaldavclient.moc"
