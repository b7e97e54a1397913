#pragma once

// Small helpers shared by the database tests: raw SQL on a connection and
// text dumps of a file's schema and rows, built without going through LarkDB.

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <sqlite3.h>

namespace dbtest {

inline bool exec(sqlite3 *db, const QByteArray &sql)
{
    char *err = nullptr;
    const int rc = sqlite3_exec(db, sql.constData(), nullptr, nullptr, &err);
    if (err) {
        qWarning("test SQL failed: %s\n%s", err, sql.constData());
        sqlite3_free(err);
    }
    return rc == SQLITE_OK;
}

// Every row of a query, one line per row, columns as "type:value" joined by '|'.
inline QStringList rows(sqlite3 *db, const QByteArray &sql)
{
    QStringList out;
    sqlite3_stmt *s = nullptr;
    if (sqlite3_prepare_v2(db, sql.constData(), -1, &s, nullptr) != SQLITE_OK) {
        out << QStringLiteral("prepare failed: %1").arg(QString::fromUtf8(sqlite3_errmsg(db)));
        return out;
    }
    while (sqlite3_step(s) == SQLITE_ROW) {
        QStringList cols;
        for (int i = 0; i < sqlite3_column_count(s); ++i) {
            switch (sqlite3_column_type(s, i)) {
            case SQLITE_NULL:
                cols << QStringLiteral("null");
                break;
            case SQLITE_INTEGER:
                cols << QStringLiteral("i:%1").arg(sqlite3_column_int64(s, i));
                break;
            case SQLITE_FLOAT:
                cols << QStringLiteral("f:%1").arg(sqlite3_column_double(s, i));
                break;
            case SQLITE_BLOB:
                cols << QStringLiteral("b:")
                            + QString::fromLatin1(QByteArray(static_cast<const char *>(sqlite3_column_blob(s, i)),
                                                             sqlite3_column_bytes(s, i))
                                                      .toHex());
                break;
            default:
                cols << QStringLiteral("t:")
                            + QString::fromUtf8(reinterpret_cast<const char *>(sqlite3_column_text(s, i)),
                                                sqlite3_column_bytes(s, i));
            }
        }
        out << cols.join(QLatin1Char('|'));
    }
    sqlite3_finalize(s);
    return out;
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
