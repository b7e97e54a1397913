#include "storage/backupcheckpoint.h"

#include "platform/fileidentity.h"
#include "storage/stagedfile.h"

#include <QCryptographicHash>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QUuid>

#include <sqlite3.h>

#include <algorithm>
#include <filesystem>
#include <limits>

namespace {

constexpr int kNamePartLength = 48;

bool isNameCharacter(QChar c)
{
    const char16_t u = c.unicode();
    return (u >= 'A' && u <= 'Z') || (u >= 'a' && u <= 'z') || (u >= '0' && u <= '9') || u == '.' || u == '_'
        || u == '-';
}

QString sqliteText(sqlite3 *db, int rc)
{
    const char *message = db ? sqlite3_errmsg(db) : sqlite3_errstr(rc);
    return QString::fromUtf8(message ? message : sqlite3_errstr(rc));
}

// A checkpoint found in the folder, with the time the file system gives at its
// finest, since two checkpoints a few microseconds apart must still sort.
struct FoundCheckpoint
{
    QString path;
    QString name;
    std::filesystem::file_time_type modified;
};

QList<FoundCheckpoint> checkpointsIn(const QString &folder, const QString &prefix)
{
    QList<FoundCheckpoint> found;
    const QDir dir(folder);
    // The prefix holds only letters, digits, ".", "_" and "-": nothing a name
    // filter would read as a pattern.
    const QStringList names =
        dir.entryList({prefix + QStringLiteral("*.bak")}, QDir::Files | QDir::Hidden | QDir::System);
    for (const QString &name : names) {
        const QString path = dir.absoluteFilePath(name);
        std::error_code ec;
        const auto modified = std::filesystem::last_write_time(std::filesystem::path(QFile::encodeName(path).constData()), ec);
        found.append({path, name, ec ? std::filesystem::file_time_type::min() : modified});
    }
    // Newest first. The name carries the time to the millisecond, so among
    // equal file times the greater name is the later checkpoint.
    std::sort(found.begin(), found.end(), [](const FoundCheckpoint &a, const FoundCheckpoint &b) {
        if (a.modified != b.modified)
            return a.modified > b.modified;
        return a.name > b.name;
    });
    return found;
}

// The time a checkpoint's name carries. File times are coarser than a
// millisecond on many file systems, so the names break ties between them: two
// checkpoints taken in one millisecond still get names in the order they were
// taken.
QDateTime checkpointTime()
{
    static QDateTime last;
    QDateTime now = QDateTime::currentDateTime();
    if (last.isValid() && now <= last)
        now = last.addMSecs(1);
    last = now;
    return now;
}

} // namespace

QString backupFilePrefix(const QString &filePath)
{
    const QString key = normalizedFilePath(filePath);
    const qsizetype slash = key.lastIndexOf(QLatin1Char('/'));
    QString name = key.mid(slash + 1).left(kNamePartLength);
    for (QChar &c : name)
        if (!isNameCharacter(c))
            c = QLatin1Char('_');
    const QByteArray hash = QCryptographicHash::hash(key.toUtf8(), QCryptographicHash::Sha256).toHex();
    return name + QStringLiteral("-lk-") + QString::fromLatin1(hash) + QLatin1Char('-');
}

int backupKeepCount(const QString &stored, int optionValue)
{
    if (stored.isNull())
        return optionValue < 2 ? 1 : optionValue;
    bool ok = false;
    const qlonglong parsed = stored.trimmed().toLongLong(&ok, 10);
    if (!ok || parsed < std::numeric_limits<int>::min() || parsed > std::numeric_limits<int>::max()
        || parsed == 0)
        return 0;
    return parsed < 2 ? 1 : int(parsed);
}

BackupCheckpointResult writeBackupCheckpoint(sqlite3 *connection, const QString &filePath, const QString &folder,
                                             int keepCount, QString *error)
{
    auto fail = [error](const QString &why) {
        if (error)
            *error = why;
        return BackupCheckpointResult::Failed;
    };
    if (keepCount <= 0)
        return BackupCheckpointResult::Disabled;
    if (!connection)
        return fail(QStringLiteral("the document is not open"));
    if (filePath.isEmpty() || folder.isEmpty())
        return fail(QStringLiteral("no file path or no backup folder"));

    const QString prefix = backupFilePrefix(filePath);
    const QString name = prefix + checkpointTime().toString(QStringLiteral("yyyyMMdd-hhmmss-zzz"))
                       + QLatin1Char('-') + QUuid::createUuid().toString(QUuid::WithoutBraces) + QStringLiteral(".bak");
    const QString target = QDir(folder).absoluteFilePath(name);
    if (QFileInfo::exists(target))
        return fail(target + QStringLiteral(" exists already"));

    // The copy grows under a temporary name, so that neither a failure nor a
    // kill ever leaves a checkpoint that is only part of the document.
    StagedFile staged(target);
    QString why;
    if (!staged.begin(&why))
        return fail(why);
    sqlite3 *copy = nullptr;
    int rc = sqlite3_open_v2(QFile::encodeName(staged.path()).constData(), &copy,
                             SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    if (rc != SQLITE_OK) {
        why = sqliteText(copy, rc);
        sqlite3_close(copy);
        return fail(why);
    }
    // A checkpoint is as private as the document it copies.
    const QFile::Permissions own = QFile::permissions(filePath);
    QFile::setPermissions(staged.path(), own ? own | QFile::ReadOwner | QFile::WriteOwner
                                             : QFile::ReadOwner | QFile::WriteOwner);

    sqlite3_backup *backup = sqlite3_backup_init(copy, "main", connection, "main");
    if (!backup) {
        why = sqliteText(copy, sqlite3_errcode(copy));
        sqlite3_close(copy);
        return fail(why);
    }
    const int stepRc = sqlite3_backup_step(backup, -1);
    const int finishRc = sqlite3_backup_finish(backup);
    why = sqliteText(copy, finishRc != SQLITE_OK ? finishRc : stepRc);
    const int closeRc = sqlite3_close(copy);
    if (closeRc != SQLITE_OK)
        sqlite3_close_v2(copy);
    if (stepRc != SQLITE_DONE || finishRc != SQLITE_OK || closeRc != SQLITE_OK)
        return fail(why);
    if (!staged.commit(false, &why))
        return fail(why);

    if (!pruneBackupCheckpoints(folder, prefix, keepCount, target, error))
        return BackupCheckpointResult::Failed;
    return BackupCheckpointResult::Created;
}

bool pruneBackupCheckpoints(const QString &folder, const QString &prefix, int keepCount, const QString &newest,
                            QString *error)
{
    int seen = 1;
    for (const FoundCheckpoint &old : checkpointsIn(folder, prefix)) {
        if (old.path == newest)
            continue;
        if (seen >= keepCount && !QFile::remove(old.path)) {
            if (error)
                *error = QStringLiteral("cannot delete the old checkpoint ") + QDir::toNativeSeparators(old.path);
            return false;
        }
        ++seen;
    }
    return true;
}

bool checkpointWriteAheadLog(sqlite3 *connection, QString *error)
{
    if (!connection) {
        if (error)
            *error = QStringLiteral("the document is not open");
        return false;
    }
    int logFrames = 0;
    int copied = 0;
    const int rc = sqlite3_wal_checkpoint_v2(connection, "main", SQLITE_CHECKPOINT_TRUNCATE, &logFrames, &copied);
    if (rc == SQLITE_OK || rc == SQLITE_BUSY || rc == SQLITE_LOCKED)
        return true;
    if (error)
        *error = sqliteText(connection, rc);
    return false;
}
