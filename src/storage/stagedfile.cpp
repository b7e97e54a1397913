#include "storage/stagedfile.h"

#include "platform/fileidentity.h"
#include "storage/documentlock.h"
#include "platform/processstate.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QRandomGenerator>
#include <QSysInfo>

#include <algorithm>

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

// True when the lock or mark at path names a process of this machine that has
// ended. Taking such a lock over removes it before writing a new one, and a
// sweeper killed in between would leave the temporary guarded by nothing, where
// no later sweep looks. So a dead owner's temporary goes before its lock is
// touched; only the owner's being alive is ever weighed, never the lock's age.
bool namesEndedOwner(const QString &path)
{
    QLockFile probe(path);
    qint64 pid = 0;
    QString host;
    QString application;
    if (!probe.getLockInfo(&pid, &host, &application))
        return false;
    if (!host.isEmpty() && host != QSysInfo::machineHostName())
        return false;
    return processHasEnded(pid);
}

// A temporary with its companions and those a commit over a database set
// aside beside it.
void removeTemporary(const QString &temp)
{
    removeDatabaseFiles(temp);
    for (const char *suffix : {"-journal", "-wal", "-shm"})
        QFile::remove(temp + QLatin1StringView(suffix) + QStringLiteral(".old"));
}

QString heldText(const QString &target)
{
    QString owner;
    documentHeldElsewhere(target, &owner);
    const QString shown = QDir::toNativeSeparators(target);
    return owner.isEmpty() ? QStringLiteral("%1 is open in another Larkspan").arg(shown)
                           : QStringLiteral("%1 is open in another Larkspan (%2)").arg(shown, owner);
}

} // namespace

void removeDatabaseCompanions(const QString &path)
{
    // Another program's open file keeps its latest edits in its log: removing
    // that would take them from under it.
    if (documentHeldElsewhere(path))
        return;
    for (const char *suffix : {"-journal", "-wal", "-shm"})
        QFile::remove(path + QLatin1StringView(suffix));
}

void removeDatabaseFiles(const QString &path)
{
    if (documentHeldElsewhere(path))
        return;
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
    // Taking a dead owner's lock goes through a mark beside it ("<lock>.rmlock"),
    // and taking a dead owner's mark through the mark's own ("<lock>.rmlock.rmlock"),
    // and so on. A remover killed in between leaves marks that name a dead owner,
    // the temporary perhaps beside nothing but them. The deepest go first: a mark
    // whose own lock is still there is cleared when that lock is taken.
    const QLatin1StringView markSuffix(".rmlock");
    const QString lockOfTemp = kTempSuffix + kLockSuffix;
    QStringList marks = dir.entryList({QStringLiteral("*") + lockOfTemp + QStringLiteral("*") + markSuffix},
                                      QDir::Files | QDir::Hidden | QDir::System);
    std::sort(marks.begin(), marks.end(), [](const QString &a, const QString &b) { return a.size() > b.size(); });
    for (const QString &name : std::as_const(marks)) {
        const qsizetype at = name.lastIndexOf(lockOfTemp);
        const QString marking = name.mid(at + lockOfTemp.size());
        if (at < 0 || marking.size() % markSuffix.size() != 0
            || marking != QString(markSuffix).repeated(marking.size() / markSuffix.size()))
            continue;
        const QString path = dir.filePath(name);
        if (!QFileInfo::exists(path))
            continue;
        const QString temp = dir.filePath(name.left(at + kTempSuffix.size()));
        QLockFile mark(path);
        mark.setStaleLockTime(0);
        qint64 pid = 0;
        QString host;
        QString application;
        if (QFileInfo::exists(path.chopped(markSuffix.size()))) {
            // What it guards is judged when that is taken; a mark killed while
            // it was written names no one, and would stop that for good.
            if (!mark.getLockInfo(&pid, &host, &application))
                QFile::remove(path);
            continue;
        }
        if (namesEndedOwner(path))
            removeTemporary(temp);
        if (mark.tryLock(0)) {
            removeTemporary(temp);
            mark.unlock();
        } else if (mark.error() == QLockFile::LockFailedError && !mark.getLockInfo(&pid, &host, &application)) {
            removeTemporary(temp);
            QFile::remove(path);
        }
    }
    const QStringList locks = dir.entryList({QStringLiteral("*.??????") + kTempSuffix + kLockSuffix},
                                            QDir::Files | QDir::Hidden | QDir::System);
    for (const QString &name : locks) {
        const QString temp = dir.filePath(name.chopped(kLockSuffix.size()));
        if (namesEndedOwner(dir.filePath(name)))
            removeTemporary(temp);
        std::unique_ptr<QLockFile> lock = lockFor(temp);
        // Taken only when no living process holds it.
        if (lock->tryLock(0)) {
            removeTemporary(temp);
            lock->unlock();
            continue;
        }
        // A writer killed while it wrote its lock leaves one that names no
        // one, before it made its temporary; so does a remover killed while
        // it retook a dead writer's lock, to remove the temporary beside it.
        // A living writer's lock reads as empty only for an instant, before
        // its temporary exists.
        qint64 pid = 0;
        QString host;
        QString application;
        if (lock->error() == QLockFile::LockFailedError && !lock->getLockInfo(&pid, &host, &application)) {
            removeTemporary(temp);
            QFile::remove(temp + kLockSuffix);
        }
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
        // A name whose lock is there is someone's, living or dead: taking a
        // dead one's over here would open the same gap the sweep avoids.
        if (QFileInfo::exists(temp + kLockSuffix))
            continue;
        std::unique_ptr<QLockFile> lock = lockFor(temp);
        if (!lock->tryLock(0)) {
            if (lock->error() == QLockFile::LockFailedError)
                continue; // another writer drew the same letters
            if (error)
                *error = QDir::toNativeSeparators(folder) + QStringLiteral(": cannot write here");
            return false;
        }
        removeTemporary(temp); // a leftover under a free lock is stale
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
    if (replace && documentHeldElsewhere(m_target)) {
        if (error)
            *error = heldText(m_target);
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

bool StagedFile::commitOverDatabase(QString *error)
{
    if (m_temp.isEmpty() || documentHeldElsewhere(m_target))
        return commit(true, error);
    QList<std::pair<QString, QString>> aside;
    const auto restoreAside = [&aside] {
        for (const auto &[original, moved] : aside)
            QFile::rename(moved, original);
    };
    for (const char *suffix : {"-journal", "-wal", "-shm"}) {
        const QString companion = m_target + QLatin1StringView(suffix);
        if (!QFileInfo::exists(companion))
            continue;
        // Beside the temporary, so a stale-file sweep takes it with it.
        const QString moved = m_temp + QLatin1StringView(suffix) + QStringLiteral(".old");
        QFile::remove(moved);
        if (!QFile::rename(companion, moved)) {
            restoreAside();
            if (error)
                *error = QStringLiteral("%1 cannot be moved aside").arg(QDir::toNativeSeparators(companion));
            return false;
        }
        aside.append({companion, moved});
    }
    if (!commit(true, error)) {
        restoreAside();
        return false;
    }
    for (const auto &pair : std::as_const(aside))
        QFile::remove(pair.second);
    return true;
}

void StagedFile::discard()
{
    if (!m_temp.isEmpty())
        removeDatabaseFiles(m_temp);
    m_temp.clear();
    m_lock.reset();
}
