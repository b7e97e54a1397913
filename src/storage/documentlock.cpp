#include "storage/documentlock.h"

#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QThread>

namespace {

bool lockNamesOwner(const QString &lockPath)
{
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
    const qint64 age = qAbs(info.lastModified().msecsTo(QDateTime::currentDateTime()));
    if (age > kWritingMs)
        QFile::remove(lockPath);
}
