#pragma once

// Shared by the document tests: a document file made in a temporary folder with
// the real schema, and plain SQLite helpers that read and write the file behind
// the document's back.

#include "storage/larkdocument.h"

#include <QStringList>
#include <QTemporaryDir>
#include <QTest>

#include <sqlite3.h>

namespace fixture {

// Opens path as the document's file with the full schema, as opening a file
// does, without loading anything into the model.
inline bool openFile(LarkDocument &doc, const QString &path)
{
    return doc.db.open(path) && doc.db.createSchema();
}

inline bool exec(sqlite3 *db, const QString &sql)
{
    char *message = nullptr;
    const int rc = sqlite3_exec(db, sql.toUtf8().constData(), nullptr, nullptr, &message);
    if (rc != SQLITE_OK)
        qWarning("SQL failed (%d): %s\n%s", rc, message ? message : "", qPrintable(sql));
    sqlite3_free(message);
    return rc == SQLITE_OK;
}

inline bool exec(LarkDocument &doc, const QString &sql)
{
    return exec(doc.db.connection(), sql);
}

// Every row of the query, each as its columns' SQL literals joined by "|", in
// the order the query gives.
inline QStringList rows(sqlite3 *db, const QString &query)
{
    QStringList result;
    sqlite3_stmt *s = nullptr;
    if (sqlite3_prepare_v2(db, query.toUtf8().constData(), -1, &s, nullptr) != SQLITE_OK) {
        qWarning("prepare failed: %s\n%s", sqlite3_errmsg(db), qPrintable(query));
        sqlite3_finalize(s);
        return {QStringLiteral("<query failed>")};
    }
    while (sqlite3_step(s) == SQLITE_ROW) {
        QStringList columns;
        for (int c = 0; c < sqlite3_column_count(s); ++c) {
            switch (sqlite3_column_type(s, c)) {
            case SQLITE_NULL:
                columns << QStringLiteral("NULL");
                break;
            case SQLITE_INTEGER:
                columns << QString::number(sqlite3_column_int64(s, c));
                break;
            case SQLITE_FLOAT:
                columns << QString::number(sqlite3_column_double(s, c));
                break;
            case SQLITE_BLOB: {
                const QByteArray bytes(static_cast<const char *>(sqlite3_column_blob(s, c)),
                                       sqlite3_column_bytes(s, c));
                columns << QStringLiteral("X'%1'").arg(QString::fromLatin1(bytes.toHex()));
                break;
            }
            default:
                columns << QLatin1Char('\'')
                               + QString::fromUtf8(reinterpret_cast<const char *>(sqlite3_column_text(s, c)))
                               + QLatin1Char('\'');
            }
        }
        result << columns.join(QLatin1Char('|'));
    }
    sqlite3_finalize(s);
    return result;
}

inline QStringList rows(LarkDocument &doc, const QString &query)
{
    return rows(doc.db.connection(), query);
}

// A table's whole content, independent of the order rows happen to come in.
inline QStringList dump(sqlite3 *db, const QString &table)
{
    QStringList all = rows(db, QStringLiteral("SELECT * FROM ") + table);
    all.sort();
    return all;
}

inline QStringList dump(LarkDocument &doc, const QString &table)
{
    return dump(doc.db.connection(), table);
}

// Every table of the file with its content, names first.
inline QStringList dumpAll(sqlite3 *db)
{
    QStringList result;
    const QStringList tables =
        rows(db, QStringLiteral("SELECT name FROM sqlite_master WHERE type='table' ORDER BY name"));
    for (QString table : tables) {
        table = table.mid(1, table.size() - 2); // drop the quotes
        result << QStringLiteral("== ") + table;
        result << dump(db, table);
    }
    return result;
}

inline int totalChanges(LarkDocument &doc)
{
    return sqlite3_total_changes(doc.db.connection());
}

} // namespace fixture
