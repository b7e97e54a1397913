/*
 * Pairs a document with a copy of itself, and writes the SQL that carries its rows over to a
 * partner file. buildChangeset attaches the partner to the open connection, and compareTable
 * queries main against it table by table, turning each row found into one statement. The
 * comparisons share that connection, so the attachment must outlast them all and their statements
 * must be finalized before the detach. The lines collect in a local Changeset that reaches the
 * caller only when complete.
 */
#include "interchange/sync/changesetexport.h"

#include "interchange/sqltext.h"
#include "interchange/sync/synctables.h"
#include "storage/larkdocument.h"
#include "storage/larkedit.h"

#include <QCoreApplication>
#include <QRegularExpression>
#include <QSaveFile>

#include <functional>

#include <sqlite3.h>

namespace {

QString tr(const char *text)
{
    return QCoreApplication::translate("Synchronize", text);
}

QString cannotPrepare(const QString &why)
{
    return tr("Cannot prepare sync query:\n%1").arg(why);
}

// A statement finalized with the scope.
struct Query
{
    sqlite3_stmt *s = nullptr;
    ~Query() { sqlite3_finalize(s); }
    bool prepare(sqlite3 *db, const QString &sql)
    {
        // Finalizing first lets one Query be prepared again without leaking its earlier statement;
        // sqlite3_finalize does nothing for null. A Query must not be copied, or both copies would
        // finalize the same statement.
        sqlite3_finalize(s);
        s = nullptr;
        return sqlite3_prepare_v2(db, sql.toUtf8().constData(), -1, &s, nullptr) == SQLITE_OK;
    }
};

// A value as the changeset writes it: NULL, or its text form quoted.
QString formatted(sqlite3_stmt *s, int column)
{
    if (sqlite3_column_type(s, column) == SQLITE_NULL)
        return QStringLiteral("NULL");
    QString text = QString::fromUtf8(reinterpret_cast<const char *>(sqlite3_column_text(s, column)),
                                     sqlite3_column_bytes(s, column));
    // A quote inside the text is doubled, so O'Brien is written 'O''Brien'. Numbers are quoted
    // too: 5 becomes '5', which a column with integer affinity turns back into a number on insert.
    text.replace(QLatin1Char('\''), QStringLiteral("''"));
    return QLatin1Char('\'') + text + QLatin1Char('\'');
}

// Column names go into the SQL as they stand, so only plain ones are taken.
bool isPlainIdentifier(const QString &name)
{
    static const QRegularExpression plain(QStringLiteral("^[A-Za-z_][A-Za-z0-9_]*$"));
    return plain.match(name).hasMatch();
}

// Fills pattern once per key: keys a and b with "p.%1 = m.%1" and " AND " give p.a = m.a AND p.b =
// m.b.
QString joined(const QStringList &keys, const QString &pattern, const QString &separator)
{
    QStringList parts;
    for (const QString &k : keys)
        parts.append(pattern.arg(k));
    return parts.join(separator);
}

// On false, out may already hold lines of this table, so the caller must discard it.
bool compareTable(sqlite3 *db, const SyncTable &table, Changeset &out, QString *error)
{
    const QString &t = table.name;
    QStringList columns;
    {
        Query info;
        if (!info.prepare(db, QStringLiteral("PRAGMA main.table_info(%1)").arg(t))) {
            *error = cannotPrepare(QString::fromUtf8(sqlite3_errmsg(db)));
            return false;
        }
        while (sqlite3_step(info.s) == SQLITE_ROW)
            columns.append(QString::fromUtf8(reinterpret_cast<const char *>(sqlite3_column_text(info.s, 1))));
    }
    if (columns.isEmpty())
        return true;
    for (const QString &c : std::as_const(columns))
        if (!isPlainIdentifier(c)) {
            *error = cannotPrepare(tr("The column name %1 of %2 is not a plain name.").arg(c, t));
            return false;
        }
    // Trimmed so that the keys compare equal to the column names in the contains() tests below,
    // which part key columns from the rest.
    QStringList keys;
    for (const QString &k : table.keys)
        keys.append(k.trimmed());
    const QString columnList = columns.join(QStringLiteral(", "));
    const QString partnerToMain = joined(keys, QStringLiteral("p.%1 = m.%1"), QStringLiteral(" AND "));
    const QString mainToPartner = joined(keys, QStringLiteral("m.%1 = p.%1"), QStringLiteral(" AND "));

    // Runs one comparison and hands each row to line; a read that ends in
    // anything but the last row ends the export.
    const auto each = [&](const QString &sql, const std::function<QString(sqlite3_stmt *)> &line) {
        Query q;
        if (!q.prepare(db, sql)) {
            *error = cannotPrepare(QString::fromUtf8(sqlite3_errmsg(db)));
            return false;
        }
        int rc = SQLITE_ROW;
        while ((rc = sqlite3_step(q.s)) == SQLITE_ROW) {
            out.lines.append(line(q.s));
            ++out.changes;
        }
        if (rc != SQLITE_DONE) {
            *error = cannotPrepare(QString::fromUtf8(sqlite3_errmsg(db)));
            return false;
        }
        return true;
    };

    // For columns id and name, a row 8, Ann whose key the partner lacks gives INSERT OR REPLACE
    // INTO t (id, name) VALUES ('8', 'Ann');
    const bool inserted = each(
        QStringLiteral("SELECT %1 FROM main.%2 m WHERE NOT EXISTS (SELECT 1 FROM partner.%2 p WHERE %3)")
            .arg(columnList, t, partnerToMain),
        [&](sqlite3_stmt *s) {
            QStringList values;
            for (int c = 0; c < columns.size(); ++c)
                values.append(formatted(s, c));
            // One arg() call with all three strings fills the places in a single pass; with
            // chained calls, a value containing %3 could be substituted again.
            return QStringLiteral("INSERT OR REPLACE INTO %1 (%2) VALUES (%3);")
                .arg(t, columnList, values.join(QStringLiteral(", ")));
        });
    if (!inserted)
        return false;

    // Only key columns are selected, in the order of keys, so result column k belongs to
    // keys.at(k).
    const bool deleted = each(
        QStringLiteral("SELECT %1 FROM partner.%2 p WHERE NOT EXISTS (SELECT 1 FROM main.%2 m WHERE %3)")
            .arg(joined(keys, QStringLiteral("p.%1"), QStringLiteral(", ")), t, partnerToMain),
        [&](sqlite3_stmt *s) {
            QStringList terms;
            for (int k = 0; k < keys.size(); ++k)
                // "k = NULL" matches nothing, and '' is another value.
                terms.append(sqlite3_column_type(s, k) == SQLITE_NULL
                                 ? QStringLiteral("%1 IS NULL").arg(keys.at(k))
                                 : QStringLiteral("%1=%2").arg(keys.at(k), formatted(s, k)));
            return QStringLiteral("DELETE FROM %1 WHERE %2;").arg(t, terms.join(QStringLiteral(" AND ")));
        });
    if (!deleted)
        return false;

    QStringList others;
    for (const QString &c : std::as_const(columns))
        if (!keys.contains(c))
            others.append(c);
    // A table made only of key columns has nothing to update, and the empty list would leave the
    // query below with a bare WHERE that does not compile.
    if (others.isEmpty())
        return true;
    // IS NOT treats NULL as a value: NULL against 'x' differs, where <> would yield NULL and miss
    // the row. The statement sets every non-key column, not just the changed ones.
    return each(QStringLiteral("SELECT %1 FROM main.%2 m JOIN partner.%2 p ON %3 WHERE %4")
                    .arg(joined(columns, QStringLiteral("m.%1"), QStringLiteral(", ")), t, mainToPartner,
                         joined(others, QStringLiteral("m.%1 IS NOT p.%1"), QStringLiteral(" OR "))),
                [&](sqlite3_stmt *s) {
                    QStringList set;
                    QStringList where;
                    for (int c = 0; c < columns.size(); ++c) {
                        const QString term = QStringLiteral("%1=%2").arg(columns.at(c), formatted(s, c));
                        (keys.contains(columns.at(c)) ? where : set).append(term);
                    }
                    return QStringLiteral("UPDATE %1 SET %2 WHERE %3;")
                        .arg(t, set.join(QStringLiteral(", ")), where.join(QStringLiteral(" AND ")));
                });
}

} // namespace

bool createSynchronizedCopy(LarkDocument &document, const QString &documentPath, const QString &target,
                            const QString &time, QString *error)
{
    // The copy comes first, so a failure returns before the document's own metadata is edited.
    if (!document.copyDatabaseTo(target,
                                 {{QString::fromLatin1(kSyncPartnerKey), documentPath},
                                  {QString::fromLatin1(kSyncTimeKey), time},
                                  {QString::fromLatin1(kSyncRoleKey), QStringLiteral("replica")}},
                                 error))
        return false;
    // The pairing is housekeeping of the file: the user's undo stays.
    LarkEdit pairing(document, LarkEdit::KeepsUndo);
    pairing.setMetadata(QString::fromLatin1(kSyncPartnerKey), target);
    pairing.setMetadata(QString::fromLatin1(kSyncTimeKey), time);
    pairing.setMetadata(QString::fromLatin1(kSyncRoleKey), QStringLiteral("master"));
    pairing.commit();
    return true;
}

bool buildChangeset(sqlite3 *db, const QString &fromPath, const QString &partnerPath, const QString &time,
                    Changeset &changeset, QString *error)
{
    changeset = {};
    {
        // The path is bound, never spliced into the SQL.
        Query attach;
        const QByteArray path = partnerPath.toUtf8();
        // A null db ends the chain at the first test, so the SQLite calls after it are not reached
        // without a connection.
        if (!db || !attach.prepare(db, QStringLiteral("ATTACH DATABASE ?1 AS partner"))
            || sqlite3_bind_text(attach.s, 1, path.constData(), int(path.size()), SQLITE_TRANSIENT) != SQLITE_OK
            || sqlite3_step(attach.s) != SQLITE_DONE) {
            *error = tr("Cannot attach partner database:\n%1")
                         .arg(db ? QString::fromUtf8(sqlite3_errmsg(db)) : QStringLiteral("database is not open"));
            return false;
        }
    }
    Changeset built;
    // These lines are not counted in changes: with no differences the result is six lines, COMMIT
    // included, and changes is 0. The importer skips the leading -- lines and demands BEGIN
    // TRANSACTION as the first statement.
    built.lines = {QStringLiteral("-- Larkspan Sync Changeset"), QStringLiteral("-- From: %1").arg(fromPath),
                   QStringLiteral("-- To:   %1").arg(partnerPath), QStringLiteral("-- Date: %1").arg(time),
                   QStringLiteral("BEGIN TRANSACTION;")};
    bool ok = true;
    for (const SyncTable &table : syncTables()) {
        if (table.name == QLatin1String("metadata"))
            continue;
        if (!compareTable(db, table, built, error)) {
            ok = false;
            break;
        }
    }
    // Runs after a failed comparison too, with every Query already out of scope, because SQLite
    // will not detach a database that a statement is still reading. If partner stayed attached,
    // the next ATTACH under that name would fail.
    execSqlText(db, "DETACH DATABASE partner");
    if (!ok)
        return false;
    built.lines.append(QStringLiteral("COMMIT;"));
    changeset = std::move(built);
    return true;
}

bool writeChangesetFile(const QString &path, const QStringList &lines)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Text))
        return false;
    for (const QString &line : lines) {
        file.write(line.toUtf8());
        file.write("\n");
    }
    // The writes above go unchecked because QSaveFile remembers a write error; commit() then
    // returns false and does not replace the file.
    return file.commit();
}
