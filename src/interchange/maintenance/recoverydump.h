#pragma once

#include <QString>
#include <QStringList>

struct sqlite3;
class LarkDB;

// What can still be read of a database, written out so that it survives the
// file. Both dumps only read the source.

// Writes one SQL text that recreates every table of db (SQLite's own tables,
// indexes, views and triggers left out) and inserts every row that can be
// read: a header, BEGIN TRANSACTION, the CREATE statements in name order,
// then the rows of each table in the same order, and COMMIT. Values read back
// exactly: texts and blobs byte for byte, reals as the shortest text that
// gives the same double. A table whose rows cannot be read is left out; a
// read error ends that table's rows. Refuses to write over the source itself
// or over any open document. False, with error saying why, when the output
// cannot be written or the schema cannot be read (the header then stays).
bool writeRecoveryDump(sqlite3 *db, const QString &outputPath, QString &error);

// Opens a file on disk for a recovery without changing a byte of it or
// creating anything beside it.
bool openRecoverySource(LarkDB &source, const QString &path);

// One table's value as an SQL literal (exposed for tests): NULL, an integer,
// a real read back to the same double, 'text' with quotes doubled, X'hex'.
struct sqlite3_stmt;
QByteArray sqlLiteralOfColumn(sqlite3_stmt *statement, int column);

// Per-table CSV files of every table of db in folder, named
// <baseName>_<table>.csv; a table name cannot lead outside the folder.
struct CsvDumpResult
{
    int tables = 0;
    qint64 rows = 0;
    QStringList errors;
    QString listError; // set when the table list itself could not be read
};
CsvDumpResult dumpTablesToCsv(sqlite3 *db, const QString &folder, const QString &baseName);

// A table name made safe as part of a file name: "/", "\", ".." and control
// characters become "_".
QString csvSafeTableName(const QString &table);
