#pragma once

#include <QDateTime>
#include <QString>

struct EcoImportCounts;

// The files around an Ecco import: the document made beside the Ecco file,
// the backup of a document it replaces, and the import log.

// Local time as "yyyyMMdd-hhmmss", every field at its full width: the stamp
// in the names of pre-import backups and import logs.
QString importTimestamp(const QDateTime &when = QDateTime::currentDateTime());

// The document an Ecco file becomes: its path with a final ".eco" (any case)
// dropped and ".lkb" added, so Journal.eco gives Journal.lkb and the template
// Plan.ect gives Plan.ect.lkb.
QString ecoImportTargetPath(const QString &sourcePath);

// Copies an existing target to "<file name>-before-import-<stamp>.bak" beside
// it, or, while that name is taken, to "...-<stamp>-1.bak" up to "-99"; never
// over an existing file. A log of the target's that SQLite has not folded into
// it yet is folded into the copy, so the backup is the whole document. True
// also when there is no target (backupPath then empty); false when every name
// is taken or the copy fails.
bool createPreImportBackup(const QString &targetPath, QString *backupPath = nullptr,
                           const QDateTime &now = QDateTime::currentDateTime());

// "<folder>/<complete base name>_import_<stamp>.log" beside the target.
QString importLogPath(const QString &targetPath, const QDateTime &now = QDateTime::currentDateTime());

// Writes the log of a finished import (UTF-8, one line feed per line): what
// came from where to where, the counts and the warnings. False when the file
// cannot be written.
bool writeImportLog(const QString &logPath, const QString &sourcePath, const QString &targetPath,
                    const EcoImportCounts &counts, const QString &backupPath);
