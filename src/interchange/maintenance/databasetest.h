#pragma once

#include <QString>

#include <functional>

struct sqlite3;

// Checks an open database and reports in plain lines, one call of appendLine
// per line (a line beginning with "\n" is preceded by an empty one): SQLite's
// integrity check, its foreign-key check, the tables and indexes, the file
// size and a verdict. pump runs between the steps so that the lines already
// appended can be shown. Only reads. True when the database is healthy.
//
// The integrity check passes only when it ran to its end, gave at least one
// row and every row read "ok": a check cut short by a busy, I/O or damage
// error has proved nothing. A foreign-key check that fails while stepping
// counts as a violation for the same reason.
bool runDatabaseTest(sqlite3 *db, const QString &filePath, const std::function<void(const QString &)> &appendLine,
                     const std::function<void()> &pump = {});

// "%1 KB" of a file, the size in bytes divided by 1024 and rounded down; 0
// for a missing file.
qint64 fileSizeKb(const QString &path);
