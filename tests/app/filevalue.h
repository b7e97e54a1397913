#pragma once

// Shared by the main-window tests: what a document file holds, read with SQLite
// itself rather than through the program.

#include <QFile>
#include <QString>

#include <sqlite3.h>

// The first column of the first row the query gives, as text; empty when none.
inline QString fileValue(const QString &path, const QString &sqlText)
{
    QString value;
    sqlite3 *db = nullptr;
    if (sqlite3_open_v2(QFile::encodeName(path).constData(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
        sqlite3_stmt *st = nullptr;
        const QByteArray sql = sqlText.toUtf8();
        if (sqlite3_prepare_v2(db, sql.constData(), -1, &st, nullptr) == SQLITE_OK && sqlite3_step(st) == SQLITE_ROW)
            value = QString::fromUtf8(reinterpret_cast<const char *>(sqlite3_column_text(st, 0)));
        sqlite3_finalize(st);
    }
    sqlite3_close(db);
    return value;
}
