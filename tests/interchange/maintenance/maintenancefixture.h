/*
 * Builds SQLite files for the tests, damages them, and reads rows or raw bytes back so that the
 * state before and after a step can be compared. Helpers that query by path open and close a
 * connection of their own, while those given a sqlite3 handle work on the caller's and so also see
 * its uncommitted rows. Failures come back as plain values (false, -1, gid 0 or marker text), so
 * the caller has to assert on them.
 */
#pragma once

// Small documents and raw databases for the maintenance tests.

#include "model/larkfolder.h"
#include "storage/larkdocument.h"
#include "storage/larkedit.h"

#include <QByteArray>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QHash>
#include <QStringList>

#include <sqlite3.h>

namespace maintenance {

inline bool exec(sqlite3 *db, const QByteArray &sql)
{
    char *message = nullptr;
    const int rc = sqlite3_exec(db, sql.constData(), nullptr, nullptr, &message);
    if (rc != SQLITE_OK)
        qWarning("%s: %s", sql.constData(), message ? message : "?");
    sqlite3_free(message);
    return rc == SQLITE_OK;
}

// A database of our own, in rollback-journal mode, built by SQL.
inline bool makeDatabase(const QString &path, const QByteArray &sql)
{
    sqlite3 *db = nullptr;
    // SQLite can hand out a handle even when opening fails, so the close below runs in both cases.
    const bool ok = sqlite3_open(path.toUtf8().constData(), &db) == SQLITE_OK && exec(db, sql);
    sqlite3_close(db);
    return ok;
}

// Every row of every table, each value as its type and quoted form, sorted, so
// two databases can be compared whatever order their rows come in.
inline QHash<QString, QStringList> tableContents(sqlite3 *db)
{
    QHash<QString, QStringList> tables;
    sqlite3_stmt *list = nullptr;
    sqlite3_prepare_v2(db, "SELECT name FROM sqlite_master WHERE type='table' AND name NOT LIKE 'sqlite_%'", -1,
                       &list, nullptr);
    QStringList names;
    while (sqlite3_step(list) == SQLITE_ROW)
        names.append(QString::fromUtf8(reinterpret_cast<const char *>(sqlite3_column_text(list, 0))));
    sqlite3_finalize(list);
    for (const QString &name : names) {
        QString quoted = name;
        // Inside a quoted identifier a quote is doubled: we"ird is written "we""ird".
        quoted.replace('"', "\"\"");
        sqlite3_stmt *rows = nullptr;
        sqlite3_prepare_v2(db, ("SELECT * FROM \"" + quoted + "\"").toUtf8().constData(), -1, &rows, nullptr);
        QStringList lines;
        while (rows && sqlite3_step(rows) == SQLITE_ROW) {
            QStringList cells;
            for (int c = 0; c < sqlite3_column_count(rows); ++c) {
                // The type is read before the value, because fetching an integer as a blob
                // converts it and leaves the type undefined.
                const int type = sqlite3_column_type(rows, c);
                QByteArray bytes(static_cast<const char *>(sqlite3_column_blob(rows, c)), sqlite3_column_bytes(rows, c));
                // Seventeen significant digits tell any two finite doubles apart; 0.1 gives
                // 0.10000000000000001.
                if (type == SQLITE_FLOAT)
                    bytes = QByteArray::number(sqlite3_column_double(rows, c), 'g', 17);
                else if (type == SQLITE_INTEGER)
                    bytes = QByteArray::number(sqlite3_column_int64(rows, c));
                // Integer 4 becomes 1:34 and NULL becomes 5:, and the hex keeps a comma inside a
                // value from looking like a separator.
                cells.append(QString::number(type) + ':' + QString::fromLatin1(bytes.toHex()));
            }
            lines.append(cells.join(','));
        }
        sqlite3_finalize(rows);
        lines.sort();
        tables.insert(name, lines);
    }
    return tables;
}

inline QHash<QString, QStringList> tableContents(const QString &path)
{
    sqlite3 *db = nullptr;
    sqlite3_open_v2(path.toUtf8().constData(), &db, SQLITE_OPEN_READONLY, nullptr);
    const auto contents = tableContents(db);
    sqlite3_close(db);
    return contents;
}

inline QByteArray fileBytes(const QString &path)
{
    QFile file(path);
    // The marker keeps a missing file distinct from an empty one.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

inline QByteArray sha256(const QString &path)
{
    return QCryptographicHash::hash(fileBytes(path), QCryptographicHash::Sha256);
}

inline QStringList listing(const QString &folder)
{
    // Hidden files count too, so a journal or temporary file left behind shows up.
    return QDir(folder).entryList(QDir::Files | QDir::Hidden, QDir::Name);
}

// Overwrites one page of a database file with bytes that no page can hold.
inline bool damagePage(const QString &path, int page, int pageSize)
{
    // Read-write access keeps the other pages, which write-only would truncate.
    QFile file(path);
    // Pages count from 1, so page 3 of 1024 bytes starts at byte 2048.
    if (!file.open(QIODevice::ReadWrite) || !file.seek(qint64(page - 1) * pageSize))
        return false;
    return file.write(QByteArray(pageSize, char(0x5A))) == pageSize;
}

inline int intQuery(sqlite3 *db, const char *sql)
{
    sqlite3_stmt *s = nullptr;
    sqlite3_prepare_v2(db, sql, -1, &s, nullptr);
    // -1 stands for a failed statement or no row; an SQL NULL reads as 0.
    const int value = s && sqlite3_step(s) == SQLITE_ROW ? sqlite3_column_int(s, 0) : -1;
    sqlite3_finalize(s);
    return value;
}

inline int intQuery(const QString &path, const char *sql)
{
    sqlite3 *db = nullptr;
    sqlite3_open(path.toUtf8().constData(), &db);
    const int value = intQuery(db, sql);
    sqlite3_close(db);
    return value;
}

// The gid of the first folder of the type that the program did not create
// itself, made when there is none.
inline LarkGid folderOfType(LarkDocument &d, int type, const QString &name)
{
    // An existing folder is matched by name alone; type counts only when one has to be created.
    for (auto it = d.model().folders.cbegin(); it != d.model().folders.cend(); ++it)
        if (it->name == name)
            return it.key();
    LarkEdit edit(d);
    // The gid is known before the commit but is returned only once the folder is stored.
    const LarkGid gid = edit.createFolder(name, type);
    return edit.commit() ? gid : 0;
}

} // namespace maintenance
