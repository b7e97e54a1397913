#pragma once

#include <QByteArray>
#include <QObject>
#include <QString>

#include <memory>

class QLocalServer;
class QLockFile;

// Keeps the program a single instance per user and lets a second start hand its
// document path to the instance that runs.
//
// A lock file tells whether an instance runs; it notices an owner that died, so
// after a crash or a kill the next start becomes the first instance again. The
// first instance listens on a local socket; a second instance connects, writes one
// message and exits. Both live in the user's private runtime folder.
//
// Messages have one slot: a message that arrives before the previous one was taken
// replaces it, so the newest wins. A message may carry no path at all (it then only
// brings the running window forward).
class SingleInstanceChannel : public QObject
{
    Q_OBJECT
public:
    enum class Role { First, Second };

    // The default names are the program's; tests pass their own.
    explicit SingleInstanceChannel(const QString &lockName = QStringLiteral("Larkspan_Semaphore_2026"),
                                   const QString &serverName = QStringLiteral("Larkspan_SingleInstance_2026"),
                                   QObject *parent = nullptr);
    ~SingleInstanceChannel() override;

    // Takes the running lock or finds that another instance holds it. As the first
    // instance, also opens the listening socket (a failure is logged and the program
    // runs without receiving hand-offs).
    Role start();

    // Second instance: sends the path (truncated to kMaxPathBytes of UTF-8) to the
    // running one. Waits at most `timeoutMs` for it to answer; false when it could not.
    bool sendMessage(const QString &path, int timeoutMs = 1000);

    // First instance: whether a message waits, and taking it (clears the slot).
    bool hasMessage() const { return m_hasMessage; }
    QString takeMessage();

    bool isListening() const;
    QString lockFilePath() const { return m_lockPath; }
    QString serverPath() const { return m_serverPath; }

    static constexpr int kMaxPathBytes = 4094;

    // Appended to the names so that each graphical session (X display or Wayland
    // socket) has an instance of its own: a window handed to an instance on another
    // display would never reach the user. Empty without a display.
    static QString sessionSuffix();

    // UTF-8 of the path, cut to at most kMaxPathBytes without splitting a character.
    static QByteArray encodePath(const QString &path);

signals:
    void messageArrived();

private:
    void onNewConnection();

    QString m_lockPath;
    QString m_serverPath;
    std::unique_ptr<QLockFile> m_lock;
    QLocalServer *m_server = nullptr;
    bool m_hasMessage = false;
    QString m_message;
};
