#include "platform/fileidentity.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#ifdef Q_OS_WIN
#include <qt_windows.h>
#else
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

QString normalizedFilePath(const QString &path)
{
    if (path.isEmpty())
        return QString();
    const QFileInfo info(path);
    QString form = info.canonicalFilePath();
    if (form.isEmpty())
        form = info.absoluteFilePath();
#ifdef Q_OS_WIN
    form = form.toCaseFolded();
    form.replace(QLatin1Char('\\'), QLatin1Char('/'));
#endif
    // cleanPath resolves "." and "..", collapses repeated separators and drops
    // a trailing separator except after a root ("/" or "c:/").
    return QDir::cleanPath(form);
}

bool isSameFilePath(const QString &a, const QString &b)
{
    return normalizedFilePath(a) == normalizedFilePath(b);
}

bool isSameListedPath(const QString &a, const QString &b)
{
#ifdef Q_OS_WIN
    return a.compare(b, Qt::CaseInsensitive) == 0;
#else
    return a == b;
#endif
}

bool replaceFileAtomically(const QString &source, const QString &target, QString *error)
{
    // Replace the file a link points to, not the link itself.
    QString realTarget = target;
    const QFileInfo targetInfo(target);
    if (targetInfo.isSymLink()) {
        const QString resolved = targetInfo.canonicalFilePath();
        if (!resolved.isEmpty())
            realTarget = resolved;
    }
#ifdef Q_OS_WIN
    const bool ok = MoveFileExW(reinterpret_cast<const wchar_t *>(QDir::toNativeSeparators(source).utf16()),
                                reinterpret_cast<const wchar_t *>(QDir::toNativeSeparators(realTarget).utf16()),
                                MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH);
    if (!ok && error)
        *error = QStringLiteral("system error %1").arg(GetLastError());
    return ok;
#else
    // rename(2) replaces an existing target atomically within one file system.
    if (std::rename(QFile::encodeName(source).constData(), QFile::encodeName(realTarget).constData()) == 0)
        return true;
    if (error)
        *error = QString::fromLocal8Bit(std::strerror(errno));
    return false;
#endif
}

bool moveFileIntoPlace(const QString &source, const QString &target, QString *error)
{
#ifdef Q_OS_WIN
    const bool ok = MoveFileExW(reinterpret_cast<const wchar_t *>(QDir::toNativeSeparators(source).utf16()),
                                reinterpret_cast<const wchar_t *>(QDir::toNativeSeparators(target).utf16()),
                                MOVEFILE_WRITE_THROUGH);
    if (!ok && error)
        *error = QStringLiteral("system error %1").arg(GetLastError());
    return ok;
#else
    const QByteArray from = QFile::encodeName(source);
    const QByteArray to = QFile::encodeName(target);
    auto failed = [error] {
        if (error)
            *error = QString::fromLocal8Bit(std::strerror(errno));
        return false;
    };
#ifdef RENAME_NOREPLACE
    // The check and the move in one step.
    if (::renameat2(AT_FDCWD, from.constData(), AT_FDCWD, to.constData(), RENAME_NOREPLACE) == 0)
        return true;
    if (errno != EINVAL && errno != ENOSYS && errno != EOPNOTSUPP)
        return failed();
#endif
    // A hard link fails as well when the target exists; the temporary name is
    // dropped afterwards.
    if (::link(from.constData(), to.constData()) == 0) {
        ::unlink(from.constData());
        return true;
    }
    if (errno == EEXIST || (errno != EPERM && errno != ENOSYS && errno != EOPNOTSUPP))
        return failed();
    // A file system without either (FAT on a memory stick): look, then move.
    if (QFileInfo::exists(target) || QFileInfo(target).isSymLink()) {
        errno = EEXIST;
        return failed();
    }
    if (std::rename(from.constData(), to.constData()) != 0)
        return failed();
    return true;
#endif
}

FileIdentity fileIdentityOf(const QString &path)
{
    FileIdentity identity;
#ifdef Q_OS_WIN
    const HANDLE h = CreateFileW(reinterpret_cast<const wchar_t *>(QDir::toNativeSeparators(path).utf16()), 0,
                                 FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr, OPEN_EXISTING,
                                 FILE_FLAG_BACKUP_SEMANTICS, nullptr);
    if (h == INVALID_HANDLE_VALUE)
        return identity;
    BY_HANDLE_FILE_INFORMATION info;
    if (GetFileInformationByHandle(h, &info)) {
        identity.device = info.dwVolumeSerialNumber;
        identity.file = (quint64(info.nFileIndexHigh) << 32) | info.nFileIndexLow;
        identity.valid = true;
    }
    CloseHandle(h);
#else
    struct stat st;
    if (::stat(QFile::encodeName(path).constData(), &st) == 0) {
        identity.device = quint64(st.st_dev);
        identity.file = quint64(st.st_ino);
        identity.valid = true;
    }
#endif
    return identity;
}
