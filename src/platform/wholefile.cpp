#include "platform/wholefile.h"

#include <QFile>

#ifdef Q_OS_WIN
#include <QFileInfo>
#include <qt_windows.h>
#else
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace {

constexpr qint64 ChunkSize = 1024 * 1024;

#ifndef Q_OS_WIN
QString systemMessage(int errorNumber)
{
    return QString::fromLocal8Bit(std::strerror(errorNumber));
}

// Closes the descriptor on every way out of readWholeFile.
class Descriptor
{
public:
    explicit Descriptor(int fd) : m_fd(fd) {}
    ~Descriptor()
    {
        if (m_fd >= 0)
            ::close(m_fd);
    }
    Descriptor(const Descriptor &) = delete;
    Descriptor &operator=(const Descriptor &) = delete;
    int fd() const { return m_fd; }

private:
    int m_fd;
};
#endif

} // namespace

bool isAccessDeniedError(int errorNumber)
{
#ifdef Q_OS_WIN
    return errorNumber == ERROR_ACCESS_DENIED || errorNumber == ERROR_SHARING_VIOLATION
        || errorNumber == ERROR_LOCK_VIOLATION;
#else
    return errorNumber == EACCES || errorNumber == EPERM;
#endif
}

WholeFileRead readWholeFile(const QString &path, qint64 sizeLimit)
{
    WholeFileRead result;
#ifdef Q_OS_WIN
    // Qt opens files on Windows with read, write and delete sharing, so a file
    // another program holds open can still be read.
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        result.failure = WholeFileRead::OpenFailed;
        result.accessDenied = isAccessDeniedError(int(GetLastError()))
            || file.error() == QFileDevice::PermissionsError;
        result.reason = file.errorString();
        return result;
    }
    const qint64 size = file.size();
    if (size < 0 || !QFileInfo(file).isFile()) {
        result.failure = WholeFileRead::SizeUnknown;
        return result;
    }
#else
    // O_NONBLOCK keeps a FIFO from hanging the open; a regular file reads as usual.
    const QByteArray encoded = QFile::encodeName(path);
    int fd;
    do {
        fd = ::open(encoded.constData(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    } while (fd < 0 && errno == EINTR);
    if (fd < 0) {
        const int error = errno;
        result.failure = WholeFileRead::OpenFailed;
        result.accessDenied = isAccessDeniedError(error);
        result.reason = systemMessage(error);
        return result;
    }
    const Descriptor descriptor(fd);
    struct stat status;
    if (::fstat(fd, &status) != 0 || !S_ISREG(status.st_mode) || status.st_size < 0) {
        result.failure = WholeFileRead::SizeUnknown;
        result.reason = S_ISREG(status.st_mode) ? systemMessage(errno) : QStringLiteral("not a regular file");
        return result;
    }
    const qint64 size = status.st_size;
#endif
    if (size > sizeLimit) {
        result.failure = WholeFileRead::TooLarge;
        return result;
    }
    result.bytes = QByteArray(qsizetype(size), Qt::Uninitialized);
    qint64 done = 0;
    while (done < size) {
        const qint64 want = qMin(ChunkSize, size - done);
#ifdef Q_OS_WIN
        const qint64 got = file.read(result.bytes.data() + done, want);
        if (got < 0) {
            result.failure = WholeFileRead::ReadFailed;
            result.reason = file.errorString();
            result.bytes.clear();
            return result;
        }
#else
        const ssize_t got = ::read(fd, result.bytes.data() + done, size_t(want));
        if (got < 0) {
            if (errno == EINTR)
                continue;
            result.failure = WholeFileRead::ReadFailed;
            result.reason = systemMessage(errno);
            result.bytes.clear();
            return result;
        }
#endif
        if (got == 0)
            break; // the file shrank while it was read: keep what is there
        done += got;
    }
    result.bytes.truncate(qsizetype(done));
    return result;
}
