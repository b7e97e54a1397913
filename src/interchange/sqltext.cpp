/*
 * Maps the outcome of sqlite3_exec to one string that the caller owns without touching SQLite's
 * allocator.
 */
#include "interchange/sqltext.h"

#include <QByteArray>

#include <sqlite3.h>

QString execSqlText(sqlite3 *db, const QByteArray &sql)
{
    if (!db)
        return QStringLiteral("SQL error");
    char *message = nullptr;
    const int rc = sqlite3_exec(db, sql.constData(), nullptr, nullptr, &message);
    if (rc == SQLITE_OK) {
        sqlite3_free(message);
        return QString();
    }
    // Copied before sqlite3_free below releases SQLite's own buffer.
    const QString text = message && *message ? QString::fromUtf8(message) : QStringLiteral("SQL error");
    sqlite3_free(message);
    return text;
}
