#pragma once

// Shared by the storage tests: a document file made in a temporary folder with
// the real schema, and plain SQLite helpers that read and write the file behind
// the document's or the file layer's back.

#include "storage/larkdocument.h"
#include "storage/larkdocumentaccess.h"

#include <QFile>
#include <QStringList>
#include <QTemporaryDir>
#include <QTest>

#include <sqlite3.h>

namespace fixture {

// Opens path as the document's file with the full schema, as opening a file
// does, without loading anything into the model.
inline bool openFile(LarkDocument &doc, const QString &path)
{
    return LarkDocumentAccess::db(doc).open(path) && LarkDocumentAccess::db(doc).createSchema();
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
    return exec(LarkDocumentAccess::db(doc).connection(), sql);
}

// Runs SQL on a file through a connection of its own, as another program would.
inline bool execOnFile(const QString &path, const QString &sql)
{
    sqlite3 *db = nullptr;
    if (sqlite3_open(QFile::encodeName(path).constData(), &db) != SQLITE_OK) {
        sqlite3_close(db);
        return false;
    }
    const bool ok = exec(db, sql);
    sqlite3_close(db);
    return ok;
}

// How rows are written out: each column as its SQL literal ('text', NULL,
// X'..'), or typed (t:text, null, i:1, f:1.5, b:..) for the tests of the file
// layer that tell an integer from a text.
enum class ColumnStyle { Literal, Typed };

inline QString columnText(sqlite3_stmt *s, int c, ColumnStyle style)
{
    const bool typed = style == ColumnStyle::Typed;
    switch (sqlite3_column_type(s, c)) {
    case SQLITE_NULL:
        return typed ? QStringLiteral("null") : QStringLiteral("NULL");
    case SQLITE_INTEGER:
        return (typed ? QStringLiteral("i:") : QString()) + QString::number(sqlite3_column_int64(s, c));
    case SQLITE_FLOAT:
        return (typed ? QStringLiteral("f:") : QString()) + QString::number(sqlite3_column_double(s, c));
    case SQLITE_BLOB: {
        const QString hex = QString::fromLatin1(
            QByteArray(static_cast<const char *>(sqlite3_column_blob(s, c)), sqlite3_column_bytes(s, c)).toHex());
        return typed ? QStringLiteral("b:") + hex : QStringLiteral("X'%1'").arg(hex);
    }
    default: {
        const char *text = reinterpret_cast<const char *>(sqlite3_column_text(s, c));
        if (typed)
            return QStringLiteral("t:") + QString::fromUtf8(text, sqlite3_column_bytes(s, c));
        return QLatin1Char('\'') + QString::fromUtf8(text) + QLatin1Char('\'');
    }
    }
}

// Every row of the query, its columns joined by "|", in the order the query
// gives.
inline QStringList rows(sqlite3 *db, const QString &query, ColumnStyle style = ColumnStyle::Literal)
{
    QStringList result;
    sqlite3_stmt *s = nullptr;
    if (sqlite3_prepare_v2(db, query.toUtf8().constData(), -1, &s, nullptr) != SQLITE_OK) {
        const QString message = QString::fromUtf8(sqlite3_errmsg(db));
        sqlite3_finalize(s);
        if (style == ColumnStyle::Typed)
            return {QStringLiteral("prepare failed: %1").arg(message)};
        qWarning("prepare failed: %s\n%s", qPrintable(message), qPrintable(query));
        return {QStringLiteral("<query failed>")};
    }
    while (sqlite3_step(s) == SQLITE_ROW) {
        QStringList columns;
        for (int c = 0; c < sqlite3_column_count(s); ++c)
            columns << columnText(s, c, style);
        result << columns.join(QLatin1Char('|'));
    }
    sqlite3_finalize(s);
    return result;
}

inline QStringList rows(LarkDocument &doc, const QString &query)
{
    return rows(LarkDocumentAccess::db(doc).connection(), query);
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
    return dump(LarkDocumentAccess::db(doc).connection(), table);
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
    return sqlite3_total_changes(LarkDocumentAccess::db(doc).connection());
}

} // namespace fixture

// The tests of the file layer: raw SQL on a connection and typed dumps of a
// file's schema and rows, built without going through LarkDB.
namespace dbtest {

inline bool exec(sqlite3 *db, const QByteArray &sql)
{
    return fixture::exec(db, QString::fromUtf8(sql));
}

inline QStringList rows(sqlite3 *db, const QByteArray &sql)
{
    return fixture::rows(db, QString::fromUtf8(sql), fixture::ColumnStyle::Typed);
}

inline QString value(sqlite3 *db, const QByteArray &sql)
{
    const QStringList r = rows(db, sql);
    return r.isEmpty() ? QString() : r.first();
}

inline QStringList schema(sqlite3 *db)
{
    return rows(db, "SELECT type, name, tbl_name, sql FROM sqlite_master ORDER BY type, name");
}

// The schema followed by every row of every table, each table in key order.
inline QStringList dump(sqlite3 *db)
{
    QStringList out = schema(db);
    const QStringList tables = rows(db, "SELECT name FROM sqlite_master WHERE type='table' ORDER BY name");
    for (const QString &t : tables) {
        const QByteArray name = t.mid(2).toUtf8();
        out << QStringLiteral("== ") + QString::fromUtf8(name);
        out << rows(db, "SELECT * FROM " + name + " ORDER BY 1, 2");
    }
    return out;
}

// A raw connection of its own to a file, closed on destruction.
struct RawFile
{
    sqlite3 *db = nullptr;
    explicit RawFile(const QString &path) { sqlite3_open(path.toUtf8().constData(), &db); }
    ~RawFile() { sqlite3_close(db); }
    RawFile(const RawFile &) = delete;
    RawFile &operator=(const RawFile &) = delete;
};

} // namespace dbtest
