#pragma once

#include "model/larkgid.h"

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QMap>
#include <QSet>
#include <QString>
#include <QVariant>

#include <functional>

struct sqlite3;
struct sqlite3_stmt;
class LarkDB;
class LarkModel;

// Moves the rows of copied folders and items from one document file into
// another, rewriting every gid and id column to the target's numbering.
//
// Rows are copied column by column, but only through the columns this program's
// schema defines and both files actually have: a file from elsewhere may carry
// extra columns, and their names are never trusted into a statement. Every
// identifier that does reach SQL is one of our own, quoted.
//
// The caller runs everything inside one transaction of the target and has
// already planned the copy: folderMap and itemMap give the target gid of each
// source folder and item to copy, work is the target's model with the new
// folders and items in place. The source connection is only read. Each
// operation reports by its result and leaves no statement open.
class LarkRowCopy
{
public:
    // One table row: column name to value (qint64, double, QString, QByteArray,
    // or the invalid variant for NULL), in byte order of the names.
    using RowMap = QMap<QByteArray, QVariant>;
    // Rewrites a row in place; false skips it.
    using RowRule = std::function<bool(RowMap &row)>;
    using GidMap = QHash<LarkGid, LarkGid>;

    LarkRowCopy(LarkDB &source, const LarkModel &sourceModel, LarkDB &target, const LarkModel &targetModel,
                const LarkModel &work, const GidMap &folderMap, const GidMap &itemMap);
    LarkRowCopy(const LarkRowCopy &) = delete;
    LarkRowCopy &operator=(const LarkRowCopy &) = delete;
    ~LarkRowCopy();

    // ---- generic row functions ------------------------------------------------
    // The columns our schema gives the table, in schema order; empty for a
    // table this class does not copy.
    static QList<QByteArray> schemaColumns(const char *table);
    // The columns the file's table has, as its table info lists them; empty
    // when the table does not exist.
    static QList<QByteArray> tableColumns(sqlite3 *db, const char *table);
    // "name" with embedded quotes doubled.
    static QByteArray quoteIdentifier(const QByteArray &name);
    // "table"."column"
    static QByteArray qualifiedName(const char *table, const QByteArray &column);
    // Appends the listed columns of every row of table, or, with a whereColumn,
    // of the rows whose whereColumn equals whereValue. Names are qualified by
    // the table, so a column the table lacks fails the statement instead of
    // reading as a text constant.
    static bool selectRows(sqlite3 *db, const char *table, const QList<QByteArray> &columns,
                           const char *whereColumn, qint64 whereValue, QList<RowMap> &rows);
    static bool insertRow(sqlite3 *db, const char *table, const RowMap &row);
    // One more than the column's largest value, 1 for an empty table, -1 when
    // the query fails.
    static qint64 nextId(sqlite3 *db, const char *table, const char *column);

    // ---- copying -------------------------------------------------------------
    // Reads the table's rows from the source (the columns both files share)
    // and writes each row the rule keeps into the target.
    bool copyTable(const char *table, const RowRule &rule, const char *whereColumn = nullptr,
                   qint64 whereValue = 0);

    // Every data row of the copied folders and items, in dependency order:
    // folders and their links, pop-up choices, items and their links, values,
    // text and value formatting, attachments, dependencies, alarms with the
    // named alarms they use, related dates, folder item lists, top-level lists
    // and the gid counter.
    bool copyDataRows();
    // The label set oldSetId of the source as set newSetId of the target, with
    // its labels. A source without that set writes nothing and succeeds.
    bool copyLabelSet(int oldSetId, int newSetId);

    // Row rules. Each returns whether the row is written.
    bool remapFolderRow(RowMap &row) const;
    bool remapChoiceRow(RowMap &row) const;
    bool remapItemRow(RowMap &row) const;
    bool remapItemDataRow(const char *table, RowMap &row) const;
    bool remapRelatedDateRow(RowMap &row);
    static bool renumberLabelSetRow(RowMap &row, int newSetId);
    static bool renumberLabelRow(RowMap &row, int newSetId);

    // What the last failing step was doing, for the log.
    QString errorText() const { return m_error; }

private:
    bool fail(const QString &what);
    // The schema columns that both files' tables have.
    QList<QByteArray> sharedColumns(const char *table);
    bool isSharedSystemFolder(LarkGid gid) const;

    bool copyFolders();
    bool copyItems();
    bool copyAlarms();
    bool copyFolderItems();
    bool mergeTopLevelLists();

    LarkDB &m_source;
    const LarkModel &m_sourceModel;
    LarkDB &m_target;
    const LarkModel &m_targetModel;
    const LarkModel &m_work;
    const GidMap &m_folderMap;
    const GidMap &m_itemMap;
    QHash<QByteArray, QList<QByteArray>> m_shared;
    qint64 m_nextRelatedDateId = 0;
    QString m_error;
};
