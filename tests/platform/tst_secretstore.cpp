#include "platform/secretstore.h"

#include <QCoreApplication>
#include <QProcess>
#include <QProcessEnvironment>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <cstdio>

namespace {

constexpr char kChildVariable[] = "LARK_KEYRING_CHILD";

// Inside a D-Bus session of its own with an unlocked gnome-keyring: writes, reads back,
// replaces and removes entries through QtKeychain, printing what it found.
int runKeyringChild()
{
    KeychainSecretStore keyring(QStringLiteral("LarkspanKeyringTest"), 20000);
    const auto say = [](const char *step, const SecretResult &r) {
        std::printf("%s %d %s|%s\n", step, int(r.status), qPrintable(r.value), qPrintable(r.error));
    };
    say("write", keyring.write(QStringLiteral("Google"), QStringLiteral("OAuthRefreshToken"), QStringLiteral("rt-1")));
    say("read", keyring.read(QStringLiteral("Google"), QStringLiteral("OAuthRefreshToken")));
    say("replace", keyring.write(QStringLiteral("Google"), QStringLiteral("OAuthRefreshToken"), QStringLiteral("rt-2")));
    say("reread", keyring.read(QStringLiteral("Google"), QStringLiteral("OAuthRefreshToken")));
    say("other", keyring.read(QStringLiteral("Office365"), QStringLiteral("OAuthRefreshToken")));
    say("remove", keyring.remove(QStringLiteral("Google"), QStringLiteral("OAuthRefreshToken")));
    say("gone", keyring.read(QStringLiteral("Google"), QStringLiteral("OAuthRefreshToken")));
    say("again", keyring.remove(QStringLiteral("Google"), QStringLiteral("OAuthRefreshToken")));
    std::fflush(stdout);
    return 0;
}

std::unique_ptr<MemorySecretStore> failingStore()
{
    auto store = std::make_unique<MemorySecretStore>();
    store->setAvailable(false);
    return store;
}

} // namespace

class TestSecretStore : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void aWorkingKeyringKeepsNothingInMemory();
    void withoutAKeyringSecretsLiveUntilTheEnd();
    void removingForgetsBoth();
    void theKeyringThroughTheSecretService();
    void noKeyringAnswersUnavailable();
};

void TestSecretStore::aWorkingKeyringKeepsNothingInMemory()
{
    auto keyring = std::make_unique<MemorySecretStore>();
    MemorySecretStore *inner = keyring.get();
    SessionSecretStore session(std::move(keyring));
    QVERIFY(session.write(QStringLiteral("G"), QStringLiteral("K"), QStringLiteral("v")).ok());
    QCOMPARE(inner->entries().value(QStringLiteral("G/K")), QStringLiteral("v"));
    QVERIFY(!session.keepsSecretsInMemory());
    QVERIFY(!session.takeUnavailableNotice());
    QCOMPARE(session.read(QStringLiteral("G"), QStringLiteral("K")).value, QStringLiteral("v"));
    QCOMPARE(session.read(QStringLiteral("G"), QStringLiteral("missing")).status, SecretStatus::NotFound);
}

void TestSecretStore::withoutAKeyringSecretsLiveUntilTheEnd()
{
    SessionSecretStore session(failingStore());
    QCOMPARE(session.read(QStringLiteral("G"), QStringLiteral("K")).status, SecretStatus::Unavailable);
    // The write is reported as not kept (callers leave their files alone), yet reads find it.
    QCOMPARE(session.write(QStringLiteral("G"), QStringLiteral("K"), QStringLiteral("v1")).status,
             SecretStatus::Unavailable);
    QCOMPARE(session.write(QStringLiteral("G"), QStringLiteral("K"), QStringLiteral("v2")).status,
             SecretStatus::Unavailable);
    const SecretResult read = session.read(QStringLiteral("G"), QStringLiteral("K"));
    QVERIFY(read.ok());
    QCOMPARE(read.value, QStringLiteral("v2"));
    QVERIFY(session.keepsSecretsInMemory());
    QVERIFY(session.takeUnavailableNotice());
    QVERIFY(session.write(QStringLiteral("G"), QStringLiteral("K2"), QStringLiteral("w")).status
            == SecretStatus::Unavailable);
    QVERIFY(!session.takeUnavailableNotice()); // once per run
}

void TestSecretStore::removingForgetsBoth()
{
    SessionSecretStore session(failingStore());
    session.write(QStringLiteral("G"), QStringLiteral("K"), QStringLiteral("v"));
    session.remove(QStringLiteral("G"), QStringLiteral("K"));
    QCOMPARE(session.read(QStringLiteral("G"), QStringLiteral("K")).status, SecretStatus::Unavailable);
    QVERIFY(!session.keepsSecretsInMemory());
}

void TestSecretStore::theKeyringThroughTheSecretService()
{
    const QString daemon = QStandardPaths::findExecutable(QStringLiteral("gnome-keyring-daemon"));
    const QString session = QStandardPaths::findExecutable(QStringLiteral("dbus-run-session"));
    if (daemon.isEmpty() || session.isEmpty())
        QSKIP("gnome-keyring or dbus-run-session is not installed (scripts/bootstrap installs them)");

    // A keyring of its own: a private home and data folder, unlocked with a throwaway password.
    QTemporaryDir home;
    QVERIFY(home.isValid());
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QString::fromLatin1(kChildVariable), QStringLiteral("1"));
    env.insert(QStringLiteral("HOME"), home.path());
    env.insert(QStringLiteral("XDG_DATA_HOME"), home.filePath(QStringLiteral("data")));
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), home.path());
    env.remove(QStringLiteral("DISPLAY"));
    QProcess child;
    child.setProcessEnvironment(env);
    child.setProcessChannelMode(QProcess::SeparateChannels);
    const QString script = QStringLiteral("printf throwaway | \"$1\" --unlock --components=secrets >/dev/null 2>&1; "
                                          "exec \"$2\"");
    child.start(session, {QStringLiteral("--"), QStringLiteral("sh"), QStringLiteral("-c"), script,
                          QStringLiteral("sh"), daemon, QCoreApplication::applicationFilePath()});
    QVERIFY(child.waitForStarted());
    QVERIFY2(child.waitForFinished(60000), "the keyring child did not finish");
    const QString out = QString::fromLocal8Bit(child.readAllStandardOutput());
    QCOMPARE(child.exitCode(), 0);
    const QStringList expected{QStringLiteral("write 0 |"), QStringLiteral("read 0 rt-1|"),
                               QStringLiteral("replace 0 |"), QStringLiteral("reread 0 rt-2|"),
                               QStringLiteral("other 1 |"), QStringLiteral("remove 0 |"),
                               QStringLiteral("gone 1 |"), QStringLiteral("again 0 |")};
    QCOMPARE(out.split(QLatin1Char('\n'), Qt::SkipEmptyParts), expected);
}

void TestSecretStore::noKeyringAnswersUnavailable()
{
    // Without a session bus there is no Secret Service to ask; nothing falls back to a file.
    const QByteArray bus = qgetenv("DBUS_SESSION_BUS_ADDRESS");
    const QByteArray display = qgetenv("DISPLAY");
    qputenv("DBUS_SESSION_BUS_ADDRESS", "unix:path=/nonexistent/larkspan-test-bus");
    qunsetenv("DISPLAY");
    KeychainSecretStore keyring(QStringLiteral("LarkspanKeyringTest"), 20000);
    const SecretResult written = keyring.write(QStringLiteral("G"), QStringLiteral("K"), QStringLiteral("v"));
    const SecretResult read = keyring.read(QStringLiteral("G"), QStringLiteral("K"));
    if (bus.isEmpty())
        qunsetenv("DBUS_SESSION_BUS_ADDRESS");
    else
        qputenv("DBUS_SESSION_BUS_ADDRESS", bus);
    if (!display.isEmpty())
        qputenv("DISPLAY", display);
    QCOMPARE(written.status, SecretStatus::Unavailable);
    QCOMPARE(read.status, SecretStatus::Unavailable);
    QVERIFY(!written.error.isEmpty());
}

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    if (qEnvironmentVariableIsSet(kChildVariable))
        return runKeyringChild();
    TestSecretStore test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_secretstore.moc"
