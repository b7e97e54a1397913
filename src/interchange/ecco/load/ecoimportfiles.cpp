#include "interchange/ecco/load/ecoimportfiles.h"

#include "interchange/ecco/load/ecoimportsource.h"
#include "storage/stagedfile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTextStream>

#include <sqlite3.h>

namespace {

constexpr int LastBackupSuffix = 99;

// Folds the write-ahead log copied beside a backup into it, leaving the
// backup one self-contained file. Only the copy is written.
bool foldLogInto(const QString &backup)
{
    sqlite3 *db = nullptr;
    const QByteArray name = QFile::encodeName(backup);
    bool folded = sqlite3_open_v2(name.constData(), &db, SQLITE_OPEN_READWRITE, nullptr) == SQLITE_OK
                  && sqlite3_exec(db, "PRAGMA wal_checkpoint(TRUNCATE)", nullptr, nullptr, nullptr) == SQLITE_OK;
    folded = sqlite3_close(db) == SQLITE_OK && folded;
    removeDatabaseCompanions(backup);
    return folded;
}

} // namespace

QString importTimestamp(const QDateTime &when)
{
    return when.toString(QStringLiteral("yyyyMMdd-hhmmss"));
}

QString ecoImportTargetPath(const QString &sourcePath)
{
    QString base = sourcePath;
    if (base.endsWith(QLatin1String(".eco"), Qt::CaseInsensitive))
        base.chop(4);
    return base + QStringLiteral(".lkb");
}

bool createPreImportBackup(const QString &targetPath, QString *backupPath, const QDateTime &now)
{
    if (backupPath)
        backupPath->clear();
    if (!QFileInfo::exists(targetPath))
        return true;
    const QString stem = targetPath + QStringLiteral("-before-import-") + importTimestamp(now);
    QString candidate = stem + QStringLiteral(".bak");
    for (int suffix = 1; QFileInfo::exists(candidate) && suffix <= LastBackupSuffix; ++suffix)
        candidate = stem + QStringLiteral("-%1.bak").arg(suffix);
    // QFile::copy never overwrites: a name taken at the last moment fails it.
    if (!QFile::copy(targetPath, candidate))
        return false;
    const QString log = targetPath + QStringLiteral("-wal");
    if (QFileInfo(log).size() > 0) {
        removeDatabaseCompanions(candidate);
        if (!QFile::copy(log, candidate + QStringLiteral("-wal")) || !foldLogInto(candidate)) {
            removeDatabaseFiles(candidate);
            return false;
        }
    }
    if (backupPath)
        *backupPath = candidate;
    return true;
}

QString importLogPath(const QString &targetPath, const QDateTime &now)
{
    const QFileInfo target(targetPath);
    return target.dir().filePath(target.completeBaseName() + QStringLiteral("_import_") + importTimestamp(now)
                                 + QStringLiteral(".log"));
}

bool writeImportLog(const QString &logPath, const QString &sourcePath, const QString &targetPath,
                    const EcoImportCounts &counts, const QString &backupPath)
{
    QFile file(logPath);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Text))
        return false;
    QTextStream out(&file);
    out.setEncoding(QStringConverter::Utf8);
    out << "Larkspan Import Log\n";
    out << "Created: " << QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss")) << '\n';
    out << "Source: " << QDir::toNativeSeparators(sourcePath) << '\n';
    out << "Target: " << QDir::toNativeSeparators(targetPath) << '\n';
    if (!backupPath.isEmpty())
        out << "Pre-import backup: " << QDir::toNativeSeparators(backupPath) << '\n';
    out << "\nCounts\n";
    const std::pair<const char *, int> lines[] = {
        {"Folders", counts.folders},        {"Items", counts.items},           {"Folder values", counts.folderValues},
        {"Notepads", counts.notepads},      {"Filters", counts.filters},       {"Folder rules", counts.folderRules},
        {"Phone forms", counts.phoneForms}, {"Touch-ups", counts.touchUps},    {"Named alarms", counts.namedAlarms},
        {"Format runs", counts.formatRuns},
    };
    for (const auto &[kind, count] : lines)
        out << kind << ": " << count << '\n';
    out << "\nWarnings\n";
    if (counts.warnings.isEmpty())
        out << "None\n";
    for (const QString &warning : counts.warnings)
        out << "- " << warning << '\n';
    out.flush();
    return out.status() == QTextStream::Ok && file.error() == QFileDevice::NoError;
}
