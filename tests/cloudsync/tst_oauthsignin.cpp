#include "clientfixture.h"
#include "cloudsync/loopbackredirect.h"

#include <QElapsedTimer>
#include <QHostAddress>
#include <QSignalSpy>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTest>
#include <QTimer>

namespace {

const QByteArray kLabel = "Larkspan Google Calendar OAuth listener";
const QByteArray kSuccess = "<html>ok</html>";
const QByteArray kFailure = "<html>failed</html>";

QStringList gLog;

void keepLog(QtMsgType, const QMessageLogContext &, const QString &message)
{
    gLog.append(message);
}

// A browser's connection to the listener, written by hand: the chunks go out at the
// given delays, and everything the listener answers is kept.
struct RawClient
{
    QTcpSocket socket;
    QByteArray answer;
    bool closed = false;
    bool connected = false;

    RawClient(quint16 port, const QList<std::pair<int, QByteArray>> &chunks)
    {
        QObject::connect(&socket, &QTcpSocket::readyRead, &socket, [this] { answer += socket.readAll(); });
        QObject::connect(&socket, &QTcpSocket::disconnected, &socket, [this] {
            answer += socket.readAll();
            closed = true;
        });
        socket.connectToHost(QHostAddress(QHostAddress::LocalHost), port);
        // The kernel completes a loopback connection before the listener takes it.
        connected = socket.waitForConnected(2000);
        for (const auto &[delay, bytes] : chunks) {
            const QByteArray data = bytes;
            QTimer::singleShot(delay, &socket, [this, data] {
                socket.write(data);
                socket.flush();
            });
        }
    }
};

QByteArray redirectLine(const QByteArray &query)
{
    return "GET /?" + query + " HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n";
}

QByteArray okPage(const QByteArray &page)
{
    return "HTTP/1.1 200 OK\r\nContent-Type: text/html; charset=utf-8\r\nContent-Length: "
        + QByteArray::number(page.size()) + "\r\nConnection: close\r\n\r\n" + page;
}

const QByteArray kNotFound = "HTTP/1.1 404 Not Found\r\nContent-Type: text/plain; charset=utf-8\r\n"
                             "Content-Length: 39\r\nConnection: close\r\n\r\nLarkspan Google Calendar OAuth listener";

bool waitOn(QTcpServer &server, const QString &state, AuthorizationRedirectResult *result, QString *error,
            int timeoutMs = 3000, int connectionTimeoutMs = 5000)
{
    return waitForAuthorizationRedirect(&server, nullptr, state, QStringLiteral("Google"), kLabel, kSuccess, kFailure,
                                        timeoutMs, result, error, connectionTimeoutMs);
}

} // namespace

class TestOAuthSignIn : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void aSignInThroughTheBrowser();
    void theAuthorizationUrlEncodesTheScope();
    void otherRequestsGetTheListenerLabel();
    void aRequestLineInTwoPieces();
    void aSilentConnectionIsDropped();
    void failedRedirects_data();
    void failedRedirects();
    void aSecondRedirectGetsTheLabel();
    void aTakenPortIsReported();
    void noRedirectTimesOut();
};

void TestOAuthSignIn::aSignInThroughTheBrowser()
{
    ClientFixture f;
    QVERIFY(f.start());
    f.standIn.setExpectedClientId(QStringLiteral("client-1"));
    FakeBrowser browser;
    auto client = f.client(QStringLiteral("client-secret"));
    client->setBrowserOpener(browser.opener());

    gLog.clear();
    const QtMessageHandler previous = qInstallMessageHandler(keepLog);
    QString error;
    const bool signedIn = client->ensureAccessToken(nullptr, &error);
    qInstallMessageHandler(previous);
    QVERIFY2(signedIn, qPrintable(error));
    QVERIFY(f.standIn.pkceVerified());

    // The authorisation request, item by item in its order.
    const QList<OAuthStandIn::Request> auth = f.standIn.requestsTo("/auth");
    QCOMPARE(auth.size(), 1);
    QStringList names;
    for (const auto &[name, value] : auth.at(0).query.queryItems())
        names.append(name);
    QCOMPARE(names, (QStringList{"client_id", "redirect_uri", "response_type", "scope", "state", "code_challenge",
                                 "code_challenge_method"}));
    const QUrlQuery &query = auth.at(0).query;
    QCOMPARE(query.queryItemValue(QStringLiteral("client_id")), QStringLiteral("client-1"));
    QCOMPARE(query.queryItemValue(QStringLiteral("response_type")), QStringLiteral("code"));
    QCOMPARE(query.queryItemValue(QStringLiteral("code_challenge_method")), QStringLiteral("S256"));
    const QUrl redirect(query.queryItemValue(QStringLiteral("redirect_uri"), QUrl::FullyDecoded));
    QCOMPARE(redirect.toString(), QStringLiteral("http://127.0.0.1:%1").arg(redirect.port()));
    QVERIFY(redirect.port() > 0); // port 0 in the settings: the bound one

    // The browser saw the success page; the tokens are kept, only the expiry in the file.
    QVERIFY(browser.finished());
    QCOMPARE(browser.finalStatus(), 200);
    QCOMPARE(browser.finalBody(), googleProviderConfig(f.path()).successPage);
    QCOMPARE(f.store.entries().value(QStringLiteral("Google/OAuthAccessToken")), QStringLiteral("access-token-1"));
    QCOMPARE(f.store.entries().value(QStringLiteral("Google/OAuthRefreshToken")), QStringLiteral("refresh-token-1"));
    QCOMPARE(f.fileValue(QStringLiteral("Google/OAuthAccessTokenExpiresUtc")).toString(),
             QStringLiteral("2026-03-01T09:30:00Z"));

    const QString state = query.queryItemValue(QStringLiteral("state"));
    const QList<OAuthStandIn::Request> token = f.standIn.requestsTo("/token");
    QCOMPARE(token.size(), 1);
    QString verifier;
    for (const auto &[name, value] : token.at(0).form)
        if (name == QLatin1String("code_verifier"))
            verifier = value;
    QCOMPARE(verifier.size(), 64);
    const QStringList secrets{QStringLiteral("access-token-1"), QStringLiteral("refresh-token-1"),
                              QStringLiteral("code-1"), QStringLiteral("client-secret"), state, verifier};
    const QString text = QString::fromUtf8(f.fileText());
    const QString log = gLog.join(QLatin1Char('\n'));
    QVERIFY(!gLog.isEmpty());
    for (const QString &secret : secrets) {
        QVERIFY2(!text.contains(secret), qPrintable(secret));
        QVERIFY2(!log.contains(secret), qPrintable(secret));
    }
}

void TestOAuthSignIn::theAuthorizationUrlEncodesTheScope()
{
    ClientFixture f;
    QVERIFY(f.start(QStringLiteral("Office365")));
    const OAuthProviderConfig config = office365ProviderConfig(f.path());
    auto client = f.client(QString(), &config);
    QByteArray opened;
    client->setBrowserOpener([&opened](const QUrl &url) {
        opened = url.toEncoded();
        return false;
    });
    QString error;
    QVERIFY(!client->authorizeInteractively(nullptr, &error));
    QVERIFY2(opened.contains("&scope=offline_access%20User.Read%20Calendars.Read&"), opened.constData());
    QCOMPARE(error, QStringLiteral("Could not open the system browser for Office 365 OAuth."));
}

void TestOAuthSignIn::otherRequestsGetTheListenerLabel()
{
    QTcpServer server;
    QVERIFY(server.listen(QHostAddress(QHostAddress::LocalHost), 0));
    RawClient icon(server.serverPort(), {{0, "GET /favicon.ico HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n"}});
    // The wait goes on after the icon: the real redirect comes later on a connection of its own.
    std::unique_ptr<RawClient> redirect;
    QTimer::singleShot(300, &server, [&] {
        redirect = std::make_unique<RawClient>(server.serverPort(),
                                               QList<std::pair<int, QByteArray>>{{0, redirectLine("code=c1&state=S")}});
    });
    AuthorizationRedirectResult result;
    QString error;
    QVERIFY2(waitOn(server, QStringLiteral("S"), &result, &error), qPrintable(error));
    QCOMPARE(result.code, QStringLiteral("c1"));
    QTRY_VERIFY(icon.closed);
    QCOMPARE(icon.answer, kNotFound);
    QTRY_VERIFY(redirect->closed);
    QCOMPARE(redirect->answer, okPage(kSuccess));
    QVERIFY(!server.isListening());
}

void TestOAuthSignIn::aRequestLineInTwoPieces()
{
    QTcpServer server;
    QVERIFY(server.listen(QHostAddress(QHostAddress::LocalHost), 0));
    RawClient split(server.serverPort(), {{0, "GET /?code=c%2F2&sta"}, {150, "te=S HTTP/1.1\r\n\r\n"}});
    AuthorizationRedirectResult result;
    QString error;
    QVERIFY2(waitOn(server, QStringLiteral("S"), &result, &error), qPrintable(error));
    QCOMPARE(result.code, QStringLiteral("c/2"));
    QTRY_VERIFY(split.closed);
    QCOMPARE(split.answer, okPage(kSuccess));
}

void TestOAuthSignIn::aSilentConnectionIsDropped()
{
    QTcpServer server;
    QVERIFY(server.listen(QHostAddress(QHostAddress::LocalHost), 0));
    RawClient silent(server.serverPort(), {{0, "GET /?code=c&state=S"}}); // no line feed, ever
    QElapsedTimer clock;
    qint64 droppedAt = -1;
    QObject::connect(&silent.socket, &QTcpSocket::disconnected, &silent.socket,
                     [&] { droppedAt = clock.elapsed(); });
    clock.start();
    AuthorizationRedirectResult result;
    QString error;
    QVERIFY(!waitOn(server, QStringLiteral("S"), &result, &error, 1500, 200));
    QCOMPARE(error, QStringLiteral("Timed out waiting for Google OAuth."));
    QTRY_VERIFY(silent.closed);
    QVERIFY2(droppedAt >= 150 && droppedAt < 1400, qPrintable(QString::number(droppedAt)));
    QCOMPARE(silent.answer, QByteArray());
}

void TestOAuthSignIn::failedRedirects_data()
{
    QTest::addColumn<QByteArray>("query");
    QTest::addColumn<QString>("error");
    QTest::newRow("a code without state") << QByteArray("code=c1") << QStringLiteral("Google OAuth state check failed.");
    QTest::newRow("a wrong state") << QByteArray("code=c1&state=s") << QStringLiteral("Google OAuth state check failed.");
    QTest::newRow("an error wins over a code") << QByteArray("code=c1&error=access_denied&state=S")
                                               << QStringLiteral("access_denied");
    QTest::newRow("neither code nor error") << QByteArray("state=S")
                                            << QStringLiteral("Google did not return an authorization code.");
}

void TestOAuthSignIn::failedRedirects()
{
    QFETCH(QByteArray, query);
    QFETCH(QString, error);
    QTcpServer server;
    QVERIFY(server.listen(QHostAddress(QHostAddress::LocalHost), 0));
    RawClient browser(server.serverPort(), {{0, redirectLine(query)}});
    AuthorizationRedirectResult result;
    QString text;
    QVERIFY(!waitOn(server, QStringLiteral("S"), &result, &text));
    QCOMPARE(text, error);
    QCOMPARE(result.code, QString());
    QTRY_VERIFY(browser.closed);
    QCOMPARE(browser.answer, okPage(kFailure));
}

void TestOAuthSignIn::aSecondRedirectGetsTheLabel()
{
    QTcpServer server;
    QVERIFY(server.listen(QHostAddress(QHostAddress::LocalHost), 0));
    RawClient first(server.serverPort(), {{0, redirectLine("code=first&state=S")}});
    RawClient second(server.serverPort(), {{0, redirectLine("code=second&state=S")}});
    QTRY_VERIFY(first.socket.bytesToWrite() == 0 && second.socket.bytesToWrite() == 0
                && first.socket.state() == QAbstractSocket::ConnectedState
                && second.socket.state() == QAbstractSocket::ConnectedState);
    QTest::qWait(50); // both requests lie at the listener before the wait begins

    AuthorizationRedirectResult result;
    QString error;
    QVERIFY2(waitOn(server, QStringLiteral("S"), &result, &error), qPrintable(error));
    QTRY_VERIFY(first.closed && second.closed);
    // Whichever came first stands; the other got the listener's 404.
    const bool firstWon = first.answer == okPage(kSuccess);
    QCOMPARE(result.code, firstWon ? QStringLiteral("first") : QStringLiteral("second"));
    QCOMPARE(firstWon ? second.answer : first.answer, kNotFound);
}

void TestOAuthSignIn::aTakenPortIsReported()
{
    QTcpServer taken;
    QVERIFY(taken.listen(QHostAddress(QHostAddress::LocalHost), 0));
    ClientFixture f;
    QVERIFY(f.start());
    f.setFileValue(QStringLiteral("Google/LoopbackPort"), taken.serverPort());
    auto client = f.client();
    bool opened = false;
    client->setBrowserOpener([&opened](const QUrl &) { return opened = true; });
    QString error;
    QVERIFY(!client->ensureAccessToken(nullptr, &error));
    QVERIFY2(error.startsWith(QStringLiteral("Could not start local OAuth listener: ")) && error.size() > 39,
             qPrintable(error));
    QVERIFY(!opened);
}

void TestOAuthSignIn::noRedirectTimesOut()
{
    ClientFixture f;
    QVERIFY(f.start());
    auto client = f.client();
    client->setTimeouts(60000, 300, 5000);
    QUrl opened;
    client->setBrowserOpener([&opened](const QUrl &url) {
        opened = url;
        return true; // a browser that never comes back
    });
    QString error;
    QVERIFY(!client->ensureAccessToken(nullptr, &error));
    QCOMPARE(error, QStringLiteral("Timed out waiting for Google OAuth."));
    // The listener is gone.
    QTcpSocket late;
    late.connectToHost(QHostAddress(QHostAddress::LocalHost), quint16(redirectUriOf(opened).port()));
    QVERIFY(!late.waitForConnected(1000));
    QVERIFY(f.standIn.requests().isEmpty());
}

QTEST_GUILESS_MAIN(TestOAuthSignIn)
#include "tst_oauthsignin.moc"
