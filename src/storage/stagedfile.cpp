#include "storage/stagedfile.h"

#include "platform/fileidentity.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QRandomGenerator>

namespace {

const QLatin1StringView kTempSuffix(".tmp");
const QLatin1StringView kLockSuffix(".lock");

// A lock whose owner is only ever judged by being alive: writing a large
// temporary may take longer than any fixed age.
std::unique_ptr<QLockFile> lockFor(const QString &temp)
{
    auto lock = std::make_unique<QLockFile>(temp + kLockSuffix);
    lock->setStaleLockTime(0);
    return lock;
}

QString randomLetters()
{
    static constexpr char letters[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    QString out;
    for (int i = 0; i < 6; ++i)
        out += QLatin1Char(letters[QRandomGenerator::global()->bounded(int(sizeof letters - 1))]);
    return out;
}

} // namespace

void removeDatabaseCompanions(const QString &path)
{
    for (const char *suffix : {"-journal", "-wal", "-shm"})
        QFile::remove(path + QLatin1StringView(suffix));
}

void removeDatabaseFiles(const QString &path)
{
    QFile::remove(path);
    removeDatabaseCompanions(path);
}

StagedFile::StagedFile(const QString &target)
    : m_target(target)
{
}

StagedFile::~StagedFile()
{
    discard();
}

void StagedFile::removeStale(const QString &folder)
{
    const QDir dir(folder);
    const QStringList locks = dir.entryList({QStringLiteral("*.??????") + kTempSuffix + kLockSuffix},
                                            QDir::Files | QDir::Hidden | QDir::System);
    for (const QString &name : locks) {
        const QString temp = dir.filePath(name.chopped(kLockSuffix.size()));
        std::unique_ptr<QLockFile> lock = lockFor(temp);
        // Taken only when no living process holds it.
        if (lock->tryLock(0)) {
            removeDatabaseFiles(temp);
            lock->unlock();
            continue;
        }
        // A writer killed while it wrote its lock leaves one that names no
        // one, and it had not made its temporary yet. A living writer's lock
        // reads as empty only for an instant, and losing it then costs that
        // writer nothing: only temporaries beside a lock are ever removed.
        qint64 pid = 0;
        QString host;
        QString application;
        if (lock->error() == QLockFile::LockFailedError && !lock->getLockInfo(&pid, &host, &application))
            QFile::remove(temp + kLockSuffix);
    }
}

bool StagedFile::begin(QString *error)
{
    discard();
    const QFileInfo target(m_target);
    const QString folder = target.absolutePath();
    removeStale(folder);
    // The lock comes first and the temporary after it, so no temporary is
    // ever without its lock.
    for (int attempt = 0; attempt < 16; ++attempt) {
        const QString temp = folder + QLatin1Char('/') + target.fileName() + QLatin1Char('.') + randomLetters()
                             + kTempSuffix;
        std::unique_ptr<QLockFile> lock = lockFor(temp);
        if (!lock->tryLock(0)) {
            if (lock->error() == QLockFile::LockFailedError)
                continue; // another writer drew the same letters
            if (error)
                *error = QDir::toNativeSeparators(folder) + QStringLiteral(": cannot write here");
            return false;
        }
        removeDatabaseFiles(temp); // a leftover under a free lock is stale
        m_temp = temp;
        m_lock = std::move(lock);
        return true;
    }
    if (error)
        *error = QStringLiteral("no free temporary name in ") + QDir::toNativeSeparators(folder);
    return false;
}

bool StagedFile::commit(bool replace, QString *error)
{
    if (m_temp.isEmpty()) {
        if (error)
            *error = QStringLiteral("nothing was written");
        return false;
    }
    const QFileInfo wal(m_temp + QStringLiteral("-wal"));
    if (wal.exists() && wal.size() > 0) {
        if (error)
            *error = QStringLiteral("the new file was not written to its end");
        return false;
    }
    QString why;
    const bool moved = replace ? replaceFileAtomically(m_temp, m_target, &why)
                               : moveFileIntoPlace(m_temp, m_target, &why);
    if (!moved) {
        if (error)
            *error = why;
        return false;
    }
    removeDatabaseFiles(m_temp); // the name is gone; empty companions may stay
    m_temp.clear();
    m_lock.reset(); // unlocks and removes the lock file
    return true;
}

void StagedFile::discard()
{
    if (!m_temp.isEmpty())
        removeDatabaseFiles(m_temp);
    m_temp.clear();
    m_lock.reset();
}
