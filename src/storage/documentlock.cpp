#include "storage/documentlock.h"

#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>

void clearUnreadableDocumentLock(const QString &lockPath)
{
    const QFileInfo info(lockPath);
    if (!info.exists() || info.isSymLink())
        return;
    QLockFile lock(lockPath);
    qint64 pid = 0;
    QString host;
    QString application;
    if (lock.getLockInfo(&pid, &host, &application) && pid > 0)
        return;
    constexpr qint64 kWritingMs = 5000;
    const qint64 age = qAbs(info.lastModified().msecsTo(QDateTime::currentDateTime()));
    if (age > kWritingMs)
        QFile::remove(lockPath);
}
