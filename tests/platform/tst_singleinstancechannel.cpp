#include "platform/singleinstancechannel.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QUuid>

#include <cstring>

#include <signal.h>
#include <unistd.h>

// A child copy of this program that becomes the first instance and waits to be killed.
static int holdChannel(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    SingleInstanceChannel channel(QString::fromLocal8Bit(argv[2]), QString::fromLocal8Bit(argv[3]));
    if (channel.start() != SingleInstanceChannel::Role::First)
        return 3;
    return app.exec();
}

class TestSingleInstanceChannel : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void secondInstanceHandsOverItsPath_data();
    void secondInstanceHandsOverItsPath();
    void newestMessageWins();
    void longPathIsCutAtCharacterBoundary();
    void sendWithoutRunningInstanceFails();
    void deadFirstInstanceIsReplaced();
    void sessionSuffix_data();
    void sessionSuffix();

private:
    QTemporaryDir m_runtime;
    QString m_lockName;
    QString m_serverName;
};

void TestSingleInstanceChannel::initTestCase()
{
    // A private runtime folder, as the session provides one (mode 0700).
    QVERIFY(m_runtime.isValid());
    QVERIFY(QFile::setPermissions(m_runtime.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
    qputenv("XDG_RUNTIME_DIR", QFile::encodeName(m_runtime.path()));
}

void TestSingleInstanceChannel::init()
{
    // Names of their own, so the tests never meet a real running program.
    const QString id = QUuid::createUuid().toString(QUuid::Id128).left(12);
    m_lockName = QStringLiteral("lktest-lock-") + id;
    m_serverName = QStringLiteral("lktest-srv-") + id;
}

void TestSingleInstanceChannel::secondInstanceHandsOverItsPath_data()
{
    QTest::addColumn<QString>("path");
    QTest::newRow("absolute path") << QStringLiteral("/home/ann/Plans 2025.lkb");
    QTest::newRow("non-ASCII path") << QStringLiteral("/home/ann/日記 – Ünïcode.lkb");
    QTest::newRow("no path only brings the window forward") << QString();
}

void TestSingleInstanceChannel::secondInstanceHandsOverItsPath()
{
    QFETCH(QString, path);
    SingleInstanceChannel first(m_lockName, m_serverName);
    QCOMPARE(first.start(), SingleInstanceChannel::Role::First);
    QVERIFY(first.isListening());

    SingleInstanceChannel second(m_lockName, m_serverName);
    QCOMPARE(second.start(), SingleInstanceChannel::Role::Second);
    QVERIFY(second.sendMessage(path));

    QTRY_VERIFY(first.hasMessage());
    QCOMPARE(first.takeMessage(), path);
    QVERIFY(!first.hasMessage());
}

void TestSingleInstanceChannel::newestMessageWins()
{
    SingleInstanceChannel first(m_lockName, m_serverName);
    QCOMPARE(first.start(), SingleInstanceChannel::Role::First);
    SingleInstanceChannel second(m_lockName, m_serverName);
    QCOMPARE(second.start(), SingleInstanceChannel::Role::Second);

    QSignalSpy arrived(&first, &SingleInstanceChannel::messageArrived);
    QVERIFY(second.sendMessage(QStringLiteral("/a/older.lkb")));
    QTRY_COMPARE(arrived.count(), 1);
    QVERIFY(second.sendMessage(QStringLiteral("/a/newer.lkb")));
    QTRY_COMPARE(arrived.count(), 2);
    QCOMPARE(first.takeMessage(), QStringLiteral("/a/newer.lkb"));
    // One slot: the older message is gone, not queued.
    QTest::qWait(100);
    QVERIFY(!first.hasMessage());
}

void TestSingleInstanceChannel::longPathIsCutAtCharacterBoundary()
{
    // 4093 ASCII bytes and then a 3-byte character: the character does not fit whole.
    const QString path = QString(4093, QLatin1Char('a')) + QStringLiteral("日") + QStringLiteral("tail");
    const QByteArray encoded = SingleInstanceChannel::encodePath(path);
    QCOMPARE(encoded, QByteArray(4093, 'a'));

    const QString ascii(5000, QLatin1Char('b'));
    QCOMPARE(SingleInstanceChannel::encodePath(ascii), QByteArray(SingleInstanceChannel::kMaxPathBytes, 'b'));

    SingleInstanceChannel first(m_lockName, m_serverName);
    QCOMPARE(first.start(), SingleInstanceChannel::Role::First);
    SingleInstanceChannel second(m_lockName, m_serverName);
    QCOMPARE(second.start(), SingleInstanceChannel::Role::Second);
    QVERIFY(second.sendMessage(ascii));
    QTRY_VERIFY(first.hasMessage());
    QCOMPARE(first.takeMessage(), QString(SingleInstanceChannel::kMaxPathBytes, QLatin1Char('b')));
}

void TestSingleInstanceChannel::sendWithoutRunningInstanceFails()
{
    SingleInstanceChannel lonely(m_lockName, m_serverName);
    QElapsedTimer clock;
    clock.start();
    QVERIFY(!lonely.sendMessage(QStringLiteral("/x.lkb"), 300));
    QVERIFY(clock.elapsed() < 2000);
}

void TestSingleInstanceChannel::deadFirstInstanceIsReplaced()
{
    QProcess holder;
    holder.start(QCoreApplication::applicationFilePath(),
                 {QStringLiteral("--hold-channel"), m_lockName, m_serverName});
    QVERIFY(holder.waitForStarted());
    SingleInstanceChannel probe(m_lockName, m_serverName);
    QTRY_VERIFY(QFileInfo::exists(probe.serverPath()));
    QCOMPARE(probe.start(), SingleInstanceChannel::Role::Second);

    ::kill(pid_t(holder.processId()), SIGKILL);
    QVERIFY(holder.waitForFinished());
    // The dead owner left its lock and socket files behind.
    QVERIFY(QFileInfo::exists(probe.lockFilePath()));
    QVERIFY(QFileInfo::exists(probe.serverPath()));

    SingleInstanceChannel next(m_lockName, m_serverName);
    QCOMPARE(next.start(), SingleInstanceChannel::Role::First);
    QVERIFY(next.isListening());
    SingleInstanceChannel later(m_lockName, m_serverName);
    QCOMPARE(later.start(), SingleInstanceChannel::Role::Second);
    QVERIFY(later.sendMessage(QStringLiteral("/after/restart.lkb")));
    QTRY_VERIFY(next.hasMessage());
    QCOMPARE(next.takeMessage(), QStringLiteral("/after/restart.lkb"));
}

void TestSingleInstanceChannel::sessionSuffix_data()
{
    QTest::addColumn<QByteArray>("wayland");
    QTest::addColumn<QByteArray>("x11");
    QTest::addColumn<QString>("suffix");
    QTest::newRow("no display") << QByteArray() << QByteArray() << QString();
    QTest::newRow("X display") << QByteArray() << QByteArray(":99") << QStringLiteral("-_99");
    QTest::newRow("X display with screen") << QByteArray() << QByteArray("localhost:10.0") << QStringLiteral("-localhost_10.0");
    QTest::newRow("Wayland first") << QByteArray("wayland-0") << QByteArray(":0") << QStringLiteral("-wayland_0");
    QTest::newRow("no path characters") << QByteArray() << QByteArray("../x/:1") << QStringLiteral("-.._x__1");
}

void TestSingleInstanceChannel::sessionSuffix()
{
    QFETCH(QByteArray, wayland);
    QFETCH(QByteArray, x11);
    QFETCH(QString, suffix);
    const QByteArray oldWayland = qgetenv("WAYLAND_DISPLAY");
    const QByteArray oldX11 = qgetenv("DISPLAY");
    const auto set = [](const char *name, const QByteArray &value) {
        if (value.isNull())
            qunsetenv(name);
        else
            qputenv(name, value);
    };
    set("WAYLAND_DISPLAY", wayland);
    set("DISPLAY", x11);
    const QString result = SingleInstanceChannel::sessionSuffix();
    set("WAYLAND_DISPLAY", oldWayland);
    set("DISPLAY", oldX11);
    QCOMPARE(result, suffix);
}

int main(int argc, char *argv[])
{
    if (argc >= 4 && std::strcmp(argv[1], "--hold-channel") == 0)
        return holdChannel(argc, argv);
    QCoreApplication app(argc, argv);
    TestSingleInstanceChannel test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_singleinstancechannel.moc"
