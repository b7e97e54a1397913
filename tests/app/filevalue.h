#pragma once

// Shared by the main-window tests: what a document file holds, read with SQLite
// itself rather than through the program.

#include <QFile>
#include <QString>
#include <QStringList>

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

// The first column of every row the query gives, as text, in the query's order.
inline QStringList columnOf(const QString &path, const QString &sqlText)
{
    QStringList values;
    sqlite3 *db = nullptr;
    if (sqlite3_open_v2(QFile::encodeName(path).constData(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
        sqlite3_stmt *st = nullptr;
        const QByteArray sql = sqlText.toUtf8();
        if (sqlite3_prepare_v2(db, sql.constData(), -1, &st, nullptr) == SQLITE_OK)
            while (sqlite3_step(st) == SQLITE_ROW)
                values.append(QString::fromUtf8(reinterpret_cast<const char *>(sqlite3_column_text(st, 0))));
        sqlite3_finalize(st);
    }
    sqlite3_close(db);
    return values;
}

// Runs SQL on the file through a connection of its own, as another program would (a
// trigger that makes the program's writes fail, say). False when it did not run.
inline bool execOnFile(const QString &path, const char *sql)
{
    sqlite3 *db = nullptr;
    const bool ok = sqlite3_open(QFile::encodeName(path).constData(), &db) == SQLITE_OK
        && sqlite3_exec(db, sql, nullptr, nullptr, nullptr) == SQLITE_OK;
    sqlite3_close(db);
    return ok;
}

// Every row of every table of the file (or of one table), sorted: two equal dumps
// mean the file holds the same document.
inline QStringList dumpTables(const QString &path, const QString &only = QString())
{
    const QStringList tables =
        only.isEmpty() ? columnOf(path, QStringLiteral("SELECT name FROM sqlite_master WHERE type='table'")) : QStringList{only};
    QStringList rows;
    sqlite3 *db = nullptr;
    if (sqlite3_open_v2(QFile::encodeName(path).constData(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
        for (const QString &table : tables) {
            sqlite3_stmt *st = nullptr;
            const QByteArray sql = QStringLiteral("SELECT * FROM \"%1\"").arg(table).toUtf8();
            if (sqlite3_prepare_v2(db, sql.constData(), -1, &st, nullptr) == SQLITE_OK)
                while (sqlite3_step(st) == SQLITE_ROW) {
                    QStringList cells{table};
                    for (int c = 0; c < sqlite3_column_count(st); ++c)
                        cells.append(QString::fromUtf8(reinterpret_cast<const char *>(sqlite3_column_text(st, c))));
                    rows.append(cells.join(QLatin1Char('|')));
                }
            sqlite3_finalize(st);
        }
    }
    sqlite3_close(db);
    rows.sort();
    return rows;
}

// The same as one text, for comparing a whole file before and after.
inline QString fileDump(const QString &path)
{
    return dumpTables(path).join(QLatin1Char('\n'));
}
