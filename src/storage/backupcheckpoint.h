#pragma once

#include <QString>

struct sqlite3;

// Backup checkpoints: complete copies of an open document's database, written
// into a backup folder under names that tie them to the document's path, the
// oldest of them pruned beyond a keep count.

enum class BackupCheckpointResult {
    Created = 0,  // a checkpoint was written and the older ones were pruned
    Disabled = 1, // keep count 0 or less, or no document: nothing was written
    Failed = 2,   // nothing usable was written, or an old checkpoint could not go
};

// The part every checkpoint name of the document starts with: the file name
// (its first 48 UTF-16 units, every character outside A-Z a-z 0-9 . _ -
// as "_"), "-lk-", the SHA-256 of the document's comparable path in hex, "-".
// The comparable path is the one the program uses to tell files apart, so
// two spellings of one file share their checkpoints and two files never do.
QString backupFilePrefix(const QString &filePath);

// The keep count for a file: the metadata value when the file stores one
// (null `stored` when it does not), else the program's option. A stored "0",
// or text that is no 32-bit decimal number, disables checkpoints (0); any
// other count below 2 becomes 1.
int backupKeepCount(const QString &stored, int optionValue);

// Writes one checkpoint of the live connection into folder and prunes the
// document's older checkpoints there down to keepCount in all. The copy is
// written under a temporary name and moved into place only when complete, so
// a checkpoint file is never half a database; on failure nothing new stays.
// Logs and shows nothing; error, when given, receives why it failed.
BackupCheckpointResult writeBackupCheckpoint(sqlite3 *connection, const QString &filePath, const QString &folder,
                                             int keepCount, QString *error = nullptr);

// Deletes the older checkpoints named prefix + "*.bak" in folder, newest first
// by file time, so that newest (a path, skipped) and keepCount - 1 others stay.
// Stops at the first file that cannot be deleted.
bool pruneBackupCheckpoints(const QString &folder, const QString &prefix, int keepCount, const QString &newest,
                            QString *error = nullptr);

// Writes the content of the write-ahead log into the database file itself, so
// that the file alone holds every change. A busy log is not an error: what
// the readers still need stays in it.
bool checkpointWriteAheadLog(sqlite3 *connection, QString *error = nullptr);
