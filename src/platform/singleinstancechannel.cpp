#include "platform/singleinstancechannel.h"

#include <QDir>
#include <QElapsedTimer>
#include <QLocalServer>
#include <QLocalSocket>
#include <QLockFile>
#include <QStandardPaths>
#include <QThread>
#include <QTimer>
#include <QtDebug>

namespace {

// One message: a flag byte 1, the path's UTF-8 bytes, a terminating 0.
constexpr char kMessageFlag = 1;
constexpr int kMaxMessageBytes = 1 + SingleInstanceChannel::kMaxPathBytes + 1;
constexpr int kPeerTimeoutMs = 5000;

QString runtimeFolder()
{
    // The user's private runtime folder (mode 0700): other users can neither see the
    // lock nor connect to the socket.
    QString dir = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (dir.isEmpty())
        dir = QDir::tempPath();
    return QDir::fromNativeSeparators(dir);
}

} // namespace

SingleInstanceChannel::SingleInstanceChannel(const QString &lockName, const QString &serverName, QObject *parent)
    : QObject(parent)
{
    const QString dir = runtimeFolder();
    m_lockPath = dir + QLatin1Char('/') + lockName + QStringLiteral(".lock");
    m_serverPath = dir + QLatin1Char('/') + serverName;
}

SingleInstanceChannel::~SingleInstanceChannel()
{
    if (m_server)
        m_server->close(); // removes the socket file before the lock goes
    m_lock.reset();
}

SingleInstanceChannel::Role SingleInstanceChannel::start()
{
    m_lock = std::make_unique<QLockFile>(m_lockPath);
    // The lock is held for the whole run: only a dead owner makes it stale, never its age.
    m_lock->setStaleLockTime(0);
    if (!m_lock->tryLock(0)) {
        if (m_lock->error() == QLockFile::LockFailedError)
            return Role::Second;
        // The lock file cannot be written at all: run on our own rather than refuse to start.
        qWarning("SharedMemory create failed: cannot create the lock file %s",
                 qPrintable(QDir::toNativeSeparators(m_lockPath)));
        m_lock.reset();
        return Role::First;
    }

    m_server = new QLocalServer(this);
    m_server->setSocketOptions(QLocalServer::UserAccessOption);
    // We hold the lock, so a socket file still there belongs to an instance that died.
    QLocalServer::removeServer(m_serverPath);
    if (!m_server->listen(m_serverPath)) {
        qWarning("SharedMemory create failed: %s", qPrintable(m_server->errorString()));
        delete m_server;
        m_server = nullptr;
        return Role::First;
    }
    connect(m_server, &QLocalServer::newConnection, this, &SingleInstanceChannel::onNewConnection);
    return Role::First;
}

bool SingleInstanceChannel::isListening() const
{
    return m_server && m_server->isListening();
}

QByteArray SingleInstanceChannel::encodePath(const QString &path)
{
    QByteArray utf8 = path.toUtf8();
    if (utf8.size() <= kMaxPathBytes)
        return utf8;
    int cut = kMaxPathBytes;
    // Step back over continuation bytes so the cut falls between characters.
    while (cut > 0 && (uchar(utf8.at(cut)) & 0xC0) == 0x80)
        --cut;
    utf8.truncate(cut);
    return utf8;
}

bool SingleInstanceChannel::sendMessage(const QString &path, int timeoutMs)
{
    QByteArray message;
    message.append(kMessageFlag);
    message.append(encodePath(path));
    message.append('\0');

    // The running instance may have taken the lock a moment ago and not be listening
    // yet: retry the connection until the time is up.
    QElapsedTimer clock;
    clock.start();
    QLocalSocket socket;
    for (;;) {
        socket.connectToServer(m_serverPath);
        if (socket.waitForConnected(int(qMax<qint64>(1, timeoutMs - clock.elapsed()))))
            break;
        socket.abort();
        if (clock.elapsed() >= timeoutMs)
            return false;
        QThread::msleep(25);
    }
    socket.write(message);
    while (socket.bytesToWrite() > 0) {
        if (!socket.waitForBytesWritten(int(qMax<qint64>(1, timeoutMs - clock.elapsed()))))
            return false;
    }
    socket.disconnectFromServer();
    if (socket.state() != QLocalSocket::UnconnectedState)
        socket.waitForDisconnected(100);
    return true;
}

void SingleInstanceChannel::onNewConnection()
{
    while (QLocalSocket *socket = m_server->nextPendingConnection()) {
        connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
        // A peer that connects and never finishes its message is dropped.
        QTimer::singleShot(kPeerTimeoutMs, socket, &QLocalSocket::abort);
        auto buffer = std::make_shared<QByteArray>();
        auto readSome = [this, socket, buffer]() {
            buffer->append(socket->readAll());
            const int end = buffer->indexOf('\0');
            if (end < 0) {
                if (buffer->size() >= kMaxMessageBytes)
                    socket->abort(); // not one of ours: no terminator within the limit
                return;
            }
            if (buffer->startsWith(kMessageFlag)) {
                m_message = QString::fromUtf8(buffer->mid(1, end - 1));
                m_hasMessage = true;
                emit messageArrived();
            }
            buffer->clear();
            socket->disconnectFromServer();
        };
        connect(socket, &QLocalSocket::readyRead, this, readSome);
        if (socket->bytesAvailable() > 0)
            readSome();
    }
}

QString SingleInstanceChannel::sessionSuffix()
{
    QString display = qEnvironmentVariable("WAYLAND_DISPLAY");
    if (display.isEmpty())
        display = qEnvironmentVariable("DISPLAY");
    if (display.isEmpty())
        return {};
    QString suffix = QStringLiteral("-");
    for (const QChar c : std::as_const(display))
        suffix.append((c.isLetterOrNumber() && c.unicode() < 128) || c == QLatin1Char('.') ? c : QLatin1Char('_'));
    return suffix;
}

QString SingleInstanceChannel::takeMessage()
{
    m_hasMessage = false;
    QString message;
    message.swap(m_message);
    return message;
}
