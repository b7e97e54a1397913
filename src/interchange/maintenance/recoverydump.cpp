/*
 * Saves the contents of a database in one of two forms: an SQL script that rebuilds its tables, or
 * one CSV file per table. Both read the table names from sqlite_master first and then walk each
 * table with SELECT *. They differ in the cells: the script writes literals that keep each value's
 * type, the CSV files plain text. Output goes through QSaveFile, which puts a file in place only
 * at its commit. An unreadable schema ends the script early, while a table whose query cannot be
 * prepared is passed over in both forms.
 */
#include "interchange/maintenance/recoverydump.h"

#include "items/values/csvfield.h"
#include "platform/fileidentity.h"
#include "storage/db/larkdb.h"
#include "storage/larkdocument.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QLocale>
#include <QSaveFile>

#include <cmath>

#include <sqlite3.h>

namespace {

QString tr(const char *text)
{
    return QCoreApplication::translate("Recovery", text);
}

QString sqliteMessage(sqlite3 *db)
{
    return QString::fromUtf8(sqlite3_errmsg(db));
}

// The name as an SQL identifier: between double quotes, inner quotes doubled.
QByteArray quotedIdentifier(const QString &name)
{
    QByteArray quoted = name.toUtf8();
    quoted.replace('"', "\"\"");
    return '"' + quoted + '"';
}

// The output must never be the file being recovered nor an open document: the
// dump would truncate what it reads.
bool isProtectedOutput(sqlite3 *db, const QString &outputPath)
{
    if (db) {
        // SQLite gives an empty name for an in-memory or temporary database; there is then no
        // source file to compare with.
        const char *source = sqlite3_db_filename(db, "main");
        if (source && *source && isSameFilePath(QString::fromUtf8(source), outputPath))
            return true;
    }
    return LarkDocument::isDatabaseOpen(outputPath);
}

} // namespace

// The form follows the type of the single cell and not the column's declaration, since SQLite lets
// the rows of one column hold different types. The type is asked for before the value is read,
// because it is undefined after a conversion.
QByteArray sqlLiteralOfColumn(sqlite3_stmt *statement, int column)
{
    switch (sqlite3_column_type(statement, column)) {
    case SQLITE_INTEGER:
        return QByteArray::number(sqlite3_column_int64(statement, column));
    case SQLITE_FLOAT: {
        const double value = sqlite3_column_double(statement, column);
        // SQL has no literal for infinity. 9e999 is beyond the range of a double, so SQLite reads
        // it back as infinity.
        if (std::isinf(value))
            return value > 0 ? QByteArrayLiteral("9e999") : QByteArrayLiteral("-9e999");
        if (std::isnan(value))
            return QByteArrayLiteral("NULL");
        // The shortest form that reads back as the same double: 0.1 stays "0.1". A value such as
        // 1e+20 is already a real by its exponent and needs no ".0".
        QByteArray text = QString::number(value, 'g', QLocale::FloatingPointShortest).toLatin1();
        // "2" would come back as an integer: keep it a real.
        if (!text.contains('.') && !text.contains('e'))
            text += ".0";
        return text;
    }
    case SQLITE_TEXT: {
        const auto *bytes = static_cast<const char *>(static_cast<const void *>(sqlite3_column_text(statement, column)));
        // Built with the explicit length, so that a NUL inside the text does not cut it short. The
        // three bytes a, NUL, b become CAST(X'610062' AS TEXT).
        const QByteArray text(bytes, sqlite3_column_bytes(statement, column));
        // A NUL would end an SQL literal early: such a text goes as its bytes.
        if (text.contains('\0'))
            return "CAST(X'" + text.toHex() + "' AS TEXT)";
        QByteArray quoted = text;
        // A quote inside a literal is written twice: it's becomes 'it''s'.
        quoted.replace('\'', "''");
        return '\'' + quoted + '\'';
    }
    case SQLITE_BLOB: {
        const int size = sqlite3_column_bytes(statement, column);
        if (size <= 0)
            return QByteArrayLiteral("NULL");
        const QByteArray blob(static_cast<const char *>(sqlite3_column_blob(statement, column)), size);
        // The bytes 01 and FF become X'01ff'.
        return "X'" + blob.toHex() + '\'';
    }
    default:
        return QByteArrayLiteral("NULL");
    }
}

bool openRecoverySource(LarkDB &source, const QString &path)
{
    // The isFile test turns away a missing path or a folder before SQLite is asked to open it.
    return QFileInfo(path).isFile() && source.openReadOnly(path, false);
}

bool writeRecoveryDump(sqlite3 *db, const QString &outputPath, QString &error)
{
    QSaveFile out(outputPath);
    // The protection test comes first, so a refused path is never opened for writing. It also
    // copes with a null db, which is reported further down.
    if (isProtectedOutput(db, outputPath) || !out.open(QIODevice::WriteOnly | QIODevice::Text)) {
        error = tr("Cannot create output file: %1").arg(outputPath);
        return false;
    }
    out.write("-- Larkspan Database Recovery Dump\n");
    out.write("-- Source recovered on " + QDateTime::currentDateTime().toString(Qt::ISODate).toUtf8() + "\n");
    // The matching COMMIT is the last thing written, so a script that ends before it leaves its
    // transaction open and its changes are not kept.
    out.write("BEGIN TRANSACTION;\n\n");

    QStringList tables;
    sqlite3_stmt *schema = nullptr;
    // Names beginning with sqlite_ are reserved for SQLite's own tables, such as sqlite_sequence,
    // and a CREATE TABLE for one of them would be refused.
    if (!db
        || sqlite3_prepare_v2(db,
                              "SELECT name, sql FROM sqlite_master WHERE type='table' AND name NOT LIKE 'sqlite_%' "
                              "ORDER BY name",
                              -1, &schema, nullptr)
               != SQLITE_OK) {
        error = tr("Failed to read schema: %1").arg(db ? sqliteMessage(db) : QStringLiteral("database is not open"));
        // Finalizing a null statement does nothing, so this holds for a null db and a failed
        // prepare alike.
        sqlite3_finalize(schema);
        // Puts the file in place with only its heading and the BEGIN line.
        out.commit();
        return false;
    }
    int rc = SQLITE_ROW;
    // Held back until the whole list has been read, so that a failure midway writes no CREATE
    // statement at all.
    QByteArray creates;
    while ((rc = sqlite3_step(schema)) == SQLITE_ROW) {
        tables.append(QString::fromUtf8(reinterpret_cast<const char *>(sqlite3_column_text(schema, 0))));
        // append copies the bytes, which SQLite keeps only until the next step.
        creates.append(reinterpret_cast<const char *>(sqlite3_column_text(schema, 1)),
                       sqlite3_column_bytes(schema, 1));
        creates.append(";\n\n");
    }
    if (rc != SQLITE_DONE) {
        // Half a schema would recreate half the tables as if they were all.
        error = tr("Failed to read schema: %1").arg(sqliteMessage(db));
        sqlite3_finalize(schema);
        out.commit();
        return false;
    }
    sqlite3_finalize(schema);
    // All tables are created before the first row of any of them is inserted.
    out.write(creates);

    for (const QString &table : std::as_const(tables)) {
        const QByteArray name = quotedIdentifier(table);
        sqlite3_stmt *rows = nullptr;
        // A table that cannot be queried does not cost the others their rows; its CREATE statement
        // is already written.
        if (sqlite3_prepare_v2(db, "SELECT * FROM " + name, -1, &rows, nullptr) != SQLITE_OK) {
            sqlite3_finalize(rows);
            continue;
        }
        const int columns = sqlite3_column_count(rows);
        // No column list is needed, because SELECT * gives the columns in their declared order. A
        // row of table t holding 7 and a gives INSERT INTO "t" VALUES(7, 'a');
        const QByteArray head = "INSERT INTO " + name + " VALUES(";
        QByteArray line;
        while (sqlite3_step(rows) == SQLITE_ROW) {
            line = head;
            for (int c = 0; c < columns; ++c) {
                if (c > 0)
                    line += ", ";
                line += sqlLiteralOfColumn(rows, c);
            }
            line += ");\n";
            out.write(line);
        }
        sqlite3_finalize(rows);
        out.write("\n");
    }
    out.write("COMMIT;\n");
    // QSaveFile remembers a failed write and then refuses to commit, which is why the single
    // writes above are not checked.
    if (!out.commit()) {
        error = tr("Cannot create output file: %1").arg(outputPath);
        return false;
    }
    return true;
}

// The name becomes part of a file name, so separators and control characters must not reach the
// path. The ".." pass runs on the result of the first: "../x" turns into ".._x" and then "__x".
QString csvSafeTableName(const QString &table)
{
    QString safe;
    safe.reserve(table.size());
    for (QChar c : table)
        safe += (c == QLatin1Char('/') || c == QLatin1Char('\\') || c.category() == QChar::Other_Control)
                    ? QLatin1Char('_')
                    : c;
    safe.replace(QStringLiteral(".."), QStringLiteral("_"));
    return safe;
}

CsvDumpResult dumpTablesToCsv(sqlite3 *db, const QString &folder, const QString &baseName)
{
    CsvDumpResult result;
    sqlite3_stmt *list = nullptr;
    // Unlike the SQL script, this list keeps SQLite's internal tables, so sqlite_sequence gets a
    // CSV file as well.
    if (!db || sqlite3_prepare_v2(db, "SELECT name FROM sqlite_master WHERE type='table' ORDER BY name", -1, &list,
                                  nullptr)
                   != SQLITE_OK) {
        result.listError = db ? sqliteMessage(db) : QStringLiteral("database is not open");
        sqlite3_finalize(list);
        return result;
    }
    QStringList tables;
    while (sqlite3_step(list) == SQLITE_ROW)
        tables.append(QString::fromUtf8(reinterpret_cast<const char *>(sqlite3_column_text(list, 0))));
    sqlite3_finalize(list);

    // Column names and cells share this helper, so a comma inside either is handled with the same
    // separator that joins the fields.
    const auto field = [](const QString &text) { return quoteCsvField(text, QLatin1Char(',')); };
    for (const QString &table : std::as_const(tables)) {
        const QString path = QDir(folder).filePath(baseName + QLatin1Char('_') + csvSafeTableName(table)
                                                   + QStringLiteral(".csv"));
        QSaveFile file(path);
        if (!file.open(QIODevice::WriteOnly | QIODevice::Text)) {
            result.errors.append(tr("Cannot write %1").arg(path));
            continue;
        }
        sqlite3_stmt *rows = nullptr;
        if (sqlite3_prepare_v2(db, "SELECT * FROM " + quotedIdentifier(table), -1, &rows, nullptr) != SQLITE_OK) {
            result.errors.append(tr("Cannot query table %1: %2").arg(table, sqliteMessage(db)));
            sqlite3_finalize(rows);
            // Puts the file in place while it is still empty; the table is listed among the errors
            // and not counted.
            file.commit();
            continue;
        }
        const int columns = sqlite3_column_count(rows);
        QStringList cells;
        for (int c = 0; c < columns; ++c)
            cells.append(field(QString::fromUtf8(sqlite3_column_name(rows, c))));
        // Written before any row is read, so an empty table still gives a file with its column
        // names.
        file.write(cells.join(QLatin1Char(',')).toUtf8() + '\n');
        qint64 written = 0;
        while (sqlite3_step(rows) == SQLITE_ROW) {
            cells.clear();
            for (int c = 0; c < columns; ++c) {
                switch (sqlite3_column_type(rows, c)) {
                case SQLITE_NULL: cells.append(QString()); break;
                case SQLITE_BLOB:
                    // Only the size is kept: a blob of 12 bytes reads "[BLOB 12 bytes]" before
                    // translation.
                    cells.append(field(tr("[BLOB %1 bytes]").arg(sqlite3_column_bytes(rows, c))));
                    break;
                default:
                    cells.append(field(QString::fromUtf8(reinterpret_cast<const char *>(sqlite3_column_text(rows, c)),
                                                         sqlite3_column_bytes(rows, c))));
                }
            }
            file.write(cells.join(QLatin1Char(',')).toUtf8() + '\n');
            ++written;
        }
        sqlite3_finalize(rows);
        if (!file.commit()) {
            result.errors.append(tr("Cannot write %1").arg(path));
            continue;
        }
        // Counted only after the commit, so the totals leave out the rows of a file that could not
        // be put in place.
        ++result.tables;
        result.rows += written;
    }
    return result;
}
