#pragma once

#include <QString>

struct sqlite3;

// Runs a whole SQL text (one or more statements, UTF-8) on an open connection,
// discarding any rows. Returns an empty string when every statement held,
// otherwise SQLite's message, or "SQL error" when SQLite gave none. Never
// throws.
//
// Only for SQL the program builds itself (ATTACH, DETACH and the like). Text
// read from a file never goes here, and neither does a path spliced into the
// SQL: a path is bound in a prepared statement instead.
QString execSqlText(sqlite3 *db, const QByteArray &sql);
