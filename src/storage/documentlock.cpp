/*
 * Reads and clears the lock files that stand beside documents, without taking a lock itself.
 * documentHeldElsewhere derives the lock's path from the document's, reads pid and host from it,
 * and asks documentLockOwner for the text to show. A lock that yields no pid counts as no hold
 * there; clearUnreadableDocumentLock is what removes such a file.
 */
#include "storage/documentlock.h"

#include "platform/processstate.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QSysInfo>
#include <QThread>

namespace {

bool lockNamesOwner(const QString &lockPath)
{
    // Constructing a QLockFile takes no lock; getLockInfo only reads what the file says.
    QLockFile lock(lockPath);
    qint64 pid = 0;
    QString host;
    QString application;
    return lock.getLockInfo(&pid, &host, &application) && pid > 0;
}

} // namespace

void clearUnreadableDocumentLock(const QString &lockPath, bool fileIsNew)
{
    const QFileInfo info(lockPath);
    if (!info.exists() || info.isSymLink())
        return;
    if (lockNamesOwner(lockPath))
        return;
    if (fileIsNew) {
        // Writing a lock takes microseconds; one still empty after this is a
        // writer killed on the way.
        QThread::msleep(50);
        if (!lockNamesOwner(lockPath))
            QFile::remove(lockPath);
        return;
    }
    constexpr qint64 kWritingMs = 5000;
    // The absolute value makes a lock stamped an hour ahead count as an hour old, so a clock set
    // back does not keep it in place.
    const qint64 age = qAbs(info.lastModified().msecsTo(QDateTime::currentDateTime()));
    if (age > kWritingMs)
        QFile::remove(lockPath);
}

QString documentLockPath(const QString &path)
{
    const QString canonical = QFileInfo(path).canonicalFilePath();
    return canonical.isEmpty() ? QString() : canonical + QStringLiteral(".lock");
}

bool documentHeldElsewhere(const QString &path, QString *owner)
{
    const QString lockPath = documentLockPath(path);
    if (lockPath.isEmpty())
        return false;
    const QFileInfo info(lockPath);
    if (!info.exists() || info.isSymLink())
        return false;
    QLockFile lock(lockPath);
    qint64 pid = 0;
    QString host;
    QString application;
    if (!lock.getLockInfo(&pid, &host, &application) || pid <= 0)
        return false;
    // A pid means something only on its own machine, so a lock naming another host counts as held
    // without a check on its process.
    const bool thisMachine = host.isEmpty() || host == QSysInfo::machineHostName();
    if (thisMachine && (pid == QCoreApplication::applicationPid() || processHasEnded(pid)))
        return false;
    if (owner)
        *owner = documentLockOwner(lockPath);
    return true;
}

QString documentLockOwner(const QString &lockPath)
{
    QLockFile lock(lockPath);
    qint64 pid = 0;
    QString host;
    QString application;
    lock.getLockInfo(&pid, &host, &application);
    const QString user = QFileInfo(lockPath).owner();
    return user.isEmpty() ? host : host.isEmpty() ? user : user + QStringLiteral(", ") + host;
}
