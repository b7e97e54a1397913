/*
 * Runs SQLite's two consistency checks and a listing of the schema over one connection, handing
 * each piece of text to the caller as soon as it is known. Every step prepares its statement in a
 * block of its own, so that it is finalized before the next step begins. A step that fails does
 * not stop the later ones: it leaves its mark in integrityGood or violations, and the verdict at
 * the end is drawn from these two.
 */
#include "interchange/maintenance/databasetest.h"

#include <QCoreApplication>
#include <QFileInfo>

#include <sqlite3.h>

namespace {

QString tr(const char *text)
{
    return QCoreApplication::translate("DialogTestDatabase", text);
}

// sqlite3_errmsg describes the latest call on the connection, so this has to be called straight
// after the prepare that failed. A null db gets a text of its own.
QString prepareError(sqlite3 *db)
{
    const QString why = db ? QString::fromUtf8(sqlite3_errmsg(db)) : QStringLiteral("database is not open");
    return QCoreApplication::translate("QObject", "  Cannot prepare query: %1").arg(why);
}

// One statement for one step, finalized when the step ends.
struct Statement
{
    // Stays null when there is no database or the prepare failed; each step tests it before it
    // steps the statement.
    sqlite3_stmt *s = nullptr;
    Statement(sqlite3 *db, const char *sql)
    {
        if (db && sqlite3_prepare_v2(db, sql, -1, &s, nullptr) != SQLITE_OK) {
            sqlite3_finalize(s);
            s = nullptr;
        }
    }
    ~Statement() { sqlite3_finalize(s); }
    // A copy would finalize the same statement twice.
    Statement(const Statement &) = delete;
    Statement &operator=(const Statement &) = delete;
    QString text(int column) const
    {
        // The QString holds its own copy, because SQLite's buffer is valid only until the next
        // step, conversion or finalize.
        return QString::fromUtf8(reinterpret_cast<const char *>(sqlite3_column_text(s, column)),
                                 sqlite3_column_bytes(s, column));
    }
};

} // namespace

qint64 fileSizeKb(const QString &path)
{
    return QFileInfo(path).size() / 1024;
}

bool runDatabaseTest(sqlite3 *db, const QString &filePath, const std::function<void(const QString &)> &appendLine,
                     const std::function<void()> &pump)
{
    const auto yield = [&] {
        // The default pump is an empty std::function, and calling one throws.
        if (pump)
            pump();
    };
    bool integrityGood = false;
    int violations = 0;

    appendLine(tr("Running integrity check..."));
    yield();
    {
        Statement check(db, "PRAGMA integrity_check;");
        if (!check.s) {
            appendLine(prepareError(db));
        } else {
            int rows = 0;
            // Starts true, so a check that yields no row at all is caught only by the rows > 0
            // test below.
            bool allOk = true;
            int rc = SQLITE_ROW;
            // rc outlives the loop, because its last value tells a finished check from one that
            // broke off.
            while ((rc = sqlite3_step(check.s)) == SQLITE_ROW) {
                const QString row = check.text(0);
                appendLine(row);
                ++rows;
                allOk = allOk && row == QLatin1String("ok");
            }
            if (rc != SQLITE_DONE)
                appendLine(QStringLiteral("  ") + QString::fromUtf8(sqlite3_errmsg(db)));
            integrityGood = rc == SQLITE_DONE && rows > 0 && allOk;
        }
    }

    appendLine(QLatin1Char('\n') + tr("Running foreign key check..."));
    yield();
    {
        Statement check(db, "PRAGMA foreign_key_check;");
        if (!check.s) {
            appendLine(prepareError(db));
            // A check that could not start must not leave the count at 0, which would read as a
            // pass.
            ++violations;
        } else {
            int rc = SQLITE_ROW;
            while ((rc = sqlite3_step(check.s)) == SQLITE_ROW) {
                // The columns read are the table, the rowid and the referenced table. The rowid is
                // NULL for a WITHOUT ROWID table and prints as 0.
                appendLine(tr("  FK violation: %1 rowid %2 -> %3")
                               .arg(check.text(0))
                               .arg(sqlite3_column_int64(check.s, 1))
                               .arg(check.text(2)));
                ++violations;
            }
            if (rc != SQLITE_DONE) {
                appendLine(QStringLiteral("  ") + QString::fromUtf8(sqlite3_errmsg(db)));
                ++violations;
            } else if (violations == 0) {
                appendLine(tr("  No foreign key violations."));
            }
        }
    }

    appendLine(QLatin1Char('\n') + tr("Table summary:"));
    int tables = 0;
    int indexes = 0;
    {
        // Sorting by type lists the indexes before the tables. The filter lets only these two
        // types through, so whatever is not a table below is an index.
        Statement list(db, "SELECT name, type FROM sqlite_master WHERE type IN ('table','index') ORDER BY type, name;");
        if (!list.s) {
            appendLine(prepareError(db));
            // A schema that cannot be listed makes the verdict unhealthy even when both checks
            // passed.
            integrityGood = false;
        } else {
            while (sqlite3_step(list.s) == SQLITE_ROW) {
                const QString type = list.text(1);
                appendLine(QStringLiteral("  [%1] %2").arg(type, list.text(0)));
                if (type == QLatin1String("table"))
                    ++tables;
                else
                    ++indexes;
            }
        }
    }

    appendLine(QLatin1Char('\n') + tr("File size: %1 KB").arg(fileSizeKb(filePath)));
    appendLine(tr("Tables: %1, Indexes: %2").arg(tables).arg(indexes));
    const bool healthy = integrityGood && violations == 0;
    appendLine(QLatin1Char('\n') + (healthy ? tr("Database is healthy.") : tr("Database has issues -- see above.")));
    return healthy;
}
