/*
 * Copies the rows of one document database into another, giving folders and items new gids on the
 * way. A row is read from the source into a map of column to value, passed to a rule that rewrites
 * its gids or turns it down, and then inserted into the target. The two gid maps decide what
 * travels, while the work model supplies the tree links the copied rows must end up with. Target
 * rows whose links moved because of the newcomers are updated after the inserts. Steps return
 * false on failure and leave a message in m_error, and the copy stops at the first one that fails.
 */
#include "storage/larkrowcopy.h"

#include "model/larkfolder.h"
#include "model/larkmodel.h"
#include "storage/db/larkdb.h"

#include <sqlite3.h>

#include <algorithm>
#include <cstring>
#include <limits>

namespace {

struct TableColumns
{
    const char *table;
    // The list is split at commas without trimming, so a space after a comma would become part of
    // the next name and that column would match nothing.
    const char *columns; // comma-separated, schema order
};

// The columns of the document schema for every table a copy writes. A column
// that is not listed here is never read from a source file, whatever the
// file's tables hold.
const TableColumns kSchema[] = {
    {"folders", "gid,nex,prv,par,sis,name,type,system,collapsed,column_name,align,valign,fmt,bg_color,"
                "source_folder_gid,rel_mode,reverse_lookup_folder_gid,lookup_via_folder_gid,"
                "lookup_value_folder_gid,show_in_tickler,tickler_color"},
    {"popup_choices", "folder_gid,seq,label"},
    {"items", "gid,nex,prv,par,sis,lvl,text,done,format_flags,hidden,locked,text_color,back_color,gantt_color,"
              "font_family,font_size,ext_flags,linked_to,collision,file_path,file_name,file_ext,date_created,"
              "date_import,home_folder,marked"},
    {"item_folder_values", "item_gid,folder_gid,value,start_time,end_time,multi_days,carry_forward,"
                           "advance_warning,recurring_type,recurring_interval,recurring_end,recurring_pattern,"
                           "tickler_color,show_in_tickler"},
    {"format_runs", "item_gid,char_pos,style_mask,font_family,font_size,style_flags,color_r,color_g,color_b"},
    {"folder_value_format_runs",
     "item_gid,folder_gid,char_pos,style_mask,font_family,font_size,style_flags,color_r,color_g,color_b"},
    {"attachments", "item_gid,id,mime_type,data,width,height"},
    {"item_dependencies", "item_gid,depends_on_gid,folder_gid"},
    {"item_alarms", "id,named_alarm_id,item_gid,trigger_dt,fired,note"},
    {"named_alarms", "id,name,seq,invoke_at_event,alarms_before,alarms_after,dialog_message,play_sound,"
                     "sound_file,launch_file,launch_file_path,confirm_launch,repeat_type,repeat_value,flags,note"},
    {"related_dates", "id,parent_item_gid,description,date,time_start,time_end,notes"},
    {"outline_label_sets", "id,name,seq,system"},
    {"outline_labels", "set_id,id,name,seq,label,prefix,suffix,text,font_style,indent_level,cumulative"},
    {"folder_items", "pk,folder_gid,item_gid"},
};

// A missing column, a NULL and a stored 0 all come back as 0, which the row rules treat as "refers
// to nothing".
LarkGid gidOf(const LarkRowCopy::RowMap &row, const char *column)
{
    return LarkGid(row.value(column).toLongLong());
}

// Writes a rewritten column only where the row carries it: a column that one of
// the files lacks is left to the target's default.
void put(LarkRowCopy::RowMap &row, const char *column, qint64 value)
{
    const auto it = row.find(column);
    if (it != row.end())
        *it = QVariant(value);
}

// The counterpart of columnValue: the type held by the QVariant picks the bind call, so a value
// keeps its storage class on the way from source to target. An invalid QVariant is how NULL
// travels. The index counts from 1, as SQLite does.
bool bindValue(sqlite3_stmt *s, int index, const QVariant &value)
{
    int rc = SQLITE_OK;
    if (!value.isValid()) {
        rc = sqlite3_bind_null(s, index);
    } else if (value.metaType().id() == QMetaType::QByteArray) {
        const QByteArray bytes = value.toByteArray();
        // An empty blob stays a blob; a null data pointer would bind NULL.
        rc = bytes.isEmpty() ? sqlite3_bind_zeroblob(s, index, 0)
                             : sqlite3_bind_blob(s, index, bytes.constData(), int(bytes.size()), SQLITE_TRANSIENT);
    } else if (value.metaType().id() == QMetaType::QString) {
        // The length passed on is in UTF-8 bytes, not characters. SQLITE_TRANSIENT makes SQLite
        // take its own copy, which is needed because this buffer is gone before insertRow steps
        // the statement.
        const QByteArray text = value.toString().toUtf8();
        rc = sqlite3_bind_text(s, index, text.isEmpty() ? "" : text.constData(), int(text.size()),
                               SQLITE_TRANSIENT);
    } else if (value.metaType().id() == QMetaType::Double) {
        rc = sqlite3_bind_double(s, index, value.toDouble());
    } else {
        rc = sqlite3_bind_int64(s, index, value.toLongLong());
    }
    return rc == SQLITE_OK;
}

// Goes by the storage class of the value itself, not the declared type of the column, because
// SQLite may hold text in a column declared as integer. Such a value is then written back as the
// text it was.
QVariant columnValue(sqlite3_stmt *s, int i)
{
    switch (sqlite3_column_type(s, i)) {
    case SQLITE_INTEGER:
        return QVariant(qint64(sqlite3_column_int64(s, i)));
    case SQLITE_FLOAT:
        return QVariant(sqlite3_column_double(s, i));
    case SQLITE_TEXT: {
        // The text is fetched before its size is asked for: sqlite3_column_bytes then counts the
        // bytes of this UTF-8 form. Passing the size also keeps text that contains a NUL character
        // whole.
        const auto *text = reinterpret_cast<const char *>(sqlite3_column_text(s, i));
        return QVariant(text ? QString::fromUtf8(text, sqlite3_column_bytes(s, i)) : QString(QLatin1String("")));
    }
    case SQLITE_BLOB: {
        const auto *data = static_cast<const char *>(sqlite3_column_blob(s, i));
        const int size = sqlite3_column_bytes(s, i);
        // SQLite returns a null pointer for a blob of length zero. The empty QByteArray keeps the
        // blob type, so bindValue writes an empty blob and not NULL.
        return QVariant(data ? QByteArray(data, size) : QByteArray(""));
    }
    default:
        return QVariant();
    }
}

} // namespace

// Both maps lead from source gid to target gid. targetModel is the target as it stood before the
// copy and work is the state wanted after it, so work must already hold the copied folders and
// items in their final places: the rules read links from it, and the relink loops compare it with
// targetModel.
LarkRowCopy::LarkRowCopy(LarkDB &source, const LarkModel &sourceModel, LarkDB &target,
                         const LarkModel &targetModel, const LarkModel &work, const GidMap &folderMap,
                         const GidMap &itemMap)
    : m_source(source), m_sourceModel(sourceModel), m_target(target), m_targetModel(targetModel), m_work(work),
      m_folderMap(folderMap), m_itemMap(itemMap)
{
}

LarkRowCopy::~LarkRowCopy() = default;

// ---- generic row functions ----------------------------------------------------------

QList<QByteArray> LarkRowCopy::schemaColumns(const char *table)
{
    for (const TableColumns &t : kSchema) {
        if (std::strcmp(t.table, table) == 0)
            return QByteArray(t.columns).split(',');
    }
    // An unknown table gets an empty list, which selectRows refuses, so a mistyped table name ends
    // in a read error instead of a copy that quietly does nothing.
    return {};
}

// Reads the names from the database itself, since a file may lack columns that kSchema lists. A
// table that does not exist yields no rows here and so an empty list, the same result as a failed
// query.
QList<QByteArray> LarkRowCopy::tableColumns(sqlite3 *db, const char *table)
{
    QList<QByteArray> columns;
    sqlite3_stmt *s = nullptr;
    // The table-valued form takes the name as a bound value, not as SQL.
    if (!db || sqlite3_prepare_v2(db, "SELECT name FROM pragma_table_info(?)", -1, &s, nullptr) != SQLITE_OK) {
        // The statement may still be null here, which sqlite3_finalize accepts as a no-op.
        sqlite3_finalize(s);
        return columns;
    }
    sqlite3_bind_text(s, 1, table, -1, SQLITE_TRANSIENT);
    while (sqlite3_step(s) == SQLITE_ROW) {
        const auto *name = reinterpret_cast<const char *>(sqlite3_column_text(s, 0));
        if (name)
            columns.append(QByteArray(name, sqlite3_column_bytes(s, 0)));
    }
    sqlite3_finalize(s);
    return columns;
}

// Doubles embedded quotes as SQL requires: a"b becomes "a""b".
QByteArray LarkRowCopy::quoteIdentifier(const QByteArray &name)
{
    QByteArray quoted = name;
    quoted.replace('"', "\"\"");
    return '"' + quoted + '"';
}

// The table prefix is more than tidiness. SQLite can take a lone double-quoted word that matches
// no column for a string literal, so a missing column would read as its own name; written as
// "items"."marked" it has to be a column, or the prepare fails.
QByteArray LarkRowCopy::qualifiedName(const char *table, const QByteArray &column)
{
    return quoteIdentifier(table) + '.' + quoteIdentifier(column);
}

// Appends to rows without clearing it, and after a failure part way the rows read so far stay in
// it. With a null whereColumn the whole table is read and whereValue is ignored. No order is
// requested, so callers must not rely on one.
bool LarkRowCopy::selectRows(sqlite3 *db, const char *table, const QList<QByteArray> &columns,
                             const char *whereColumn, qint64 whereValue, QList<RowMap> &rows)
{
    if (!db || columns.isEmpty())
        return false;
    QByteArray sql = "SELECT ";
    for (qsizetype i = 0; i < columns.size(); ++i) {
        if (i > 0)
            sql += ',';
        sql += qualifiedName(table, columns.at(i));
    }
    sql += " FROM " + quoteIdentifier(table);
    // For outline_labels filtered by set_id this adds WHERE "outline_labels"."set_id"=?, with the
    // number bound further down.
    if (whereColumn)
        sql += " WHERE " + qualifiedName(table, whereColumn) + "=?";

    sqlite3_stmt *s = nullptr;
    if (sqlite3_prepare_v2(db, sql.constData(), -1, &s, nullptr) != SQLITE_OK) {
        sqlite3_finalize(s);
        return false;
    }
    if (whereColumn && sqlite3_bind_int64(s, 1, whereValue) != SQLITE_OK) {
        sqlite3_finalize(s);
        return false;
    }
    int rc = SQLITE_OK;
    while ((rc = sqlite3_step(s)) == SQLITE_ROW) {
        RowMap row;
        for (qsizetype i = 0; i < columns.size(); ++i)
            row.insert(columns.at(i), columnValue(s, int(i)));
        rows.append(row);
    }
    sqlite3_finalize(s);
    // The loop ends on anything but a row, so the last code tells a complete read from one broken
    // off by an error.
    return rc == SQLITE_DONE;
}

// The row's own keys form the column list, so a column absent from the map gets the target's
// default. It is a plain INSERT: a clash with an existing key fails and does not replace the old
// row.
bool LarkRowCopy::insertRow(sqlite3 *db, const char *table, const RowMap &row)
{
    if (!db || row.isEmpty())
        return false;
    QByteArray names;
    QByteArray marks;
    for (auto it = row.cbegin(); it != row.cend(); ++it) {
        if (!names.isEmpty()) {
            names += ',';
            marks += ',';
        }
        names += quoteIdentifier(it.key());
        marks += '?';
    }
    const QByteArray sql = "INSERT INTO " + quoteIdentifier(table) + '(' + names + ") VALUES(" + marks + ')';
    sqlite3_stmt *s = nullptr;
    if (sqlite3_prepare_v2(db, sql.constData(), -1, &s, nullptr) != SQLITE_OK) {
        sqlite3_finalize(s);
        return false;
    }
    // This walk visits the unchanged map in the same order as the loop that built the names, which
    // is what pairs each value with its column.
    int index = 1;
    for (auto it = row.cbegin(); it != row.cend(); ++it, ++index) {
        if (!bindValue(s, index, it.value())) {
            sqlite3_finalize(s);
            return false;
        }
    }
    const int rc = sqlite3_step(s);
    sqlite3_finalize(s);
    return rc == SQLITE_DONE;
}

// Returns one more than the highest number in use: 42 when the highest is 41, and 1 for an empty
// table, where MAX gives NULL and COALESCE turns it into 0. Gaps lower down are not filled. A
// negative result signals failure. Callers ask once and count on by themselves, so nothing else
// may insert into the table meanwhile.
qint64 LarkRowCopy::nextId(sqlite3 *db, const char *table, const char *column)
{
    if (!db)
        return -1;
    const QByteArray sql =
        "SELECT COALESCE(MAX(" + qualifiedName(table, column) + "),0)+1 FROM " + quoteIdentifier(table);
    sqlite3_stmt *s = nullptr;
    if (sqlite3_prepare_v2(db, sql.constData(), -1, &s, nullptr) != SQLITE_OK) {
        sqlite3_finalize(s);
        return -1;
    }
    qint64 next = -1;
    if (sqlite3_step(s) == SQLITE_ROW)
        next = sqlite3_column_int64(s, 0);
    sqlite3_finalize(s);
    return next;
}

// ---- copying ------------------------------------------------------------------------

bool LarkRowCopy::fail(const QString &what)
{
    // Returning false lets a caller record the reason and leave in a single statement.
    m_error = what;
    return false;
}

// Keeps the columns found in the schema list, the source and the target alike, so files with
// different sets of columns can still be copied. The answer is cached per table, so neither
// database may change its columns while this object is in use.
QList<QByteArray> LarkRowCopy::sharedColumns(const char *table)
{
    const auto cached = m_shared.constFind(table);
    if (cached != m_shared.constEnd())
        return *cached;
    const QList<QByteArray> inSource = tableColumns(m_source.connection(), table);
    const QList<QByteArray> inTarget = tableColumns(m_target.connection(), table);
    QList<QByteArray> shared;
    for (const QByteArray &column : schemaColumns(table)) {
        if (inSource.contains(column) && inTarget.contains(column))
            shared.append(column);
    }
    m_shared.insert(table, shared);
    return shared;
}

// Reads all matching rows into memory first, then filters and writes them one by one. The rule
// edits the row in place; when it returns false the row is left out, which is not an error.
bool LarkRowCopy::copyTable(const char *table, const RowRule &rule, const char *whereColumn, qint64 whereValue)
{
    const QList<QByteArray> columns = sharedColumns(table);
    QList<RowMap> rows;
    if (!selectRows(m_source.connection(), table, columns, whereColumn, whereValue, rows))
        return fail(QStringLiteral("could not read %1 of the source").arg(QLatin1String(table)));
    for (RowMap &row : rows) {
        if (rule(row) && !insertRow(m_target.connection(), table, row)) {
            return fail(QStringLiteral("could not write a row of %1: %2")
                            .arg(QLatin1String(table), QString::fromUtf8(sqlite3_errmsg(m_target.connection()))));
        }
    }
    return true;
}

// True when a system folder of the source keeps its gid and the target already had a folder with
// that gid. Say system folder 3 maps to 3 and exists in the target: its row is not copied, yet
// item values that name it are, still under 3. Mapped to 12 instead, it would be copied as a new
// folder.
bool LarkRowCopy::isSharedSystemFolder(LarkGid gid) const
{
    const LarkFolder *folder = m_sourceModel.folder(gid);
    return folder && folder->system && m_folderMap.value(gid) == gid && m_targetModel.folder(gid);
}

// ---- row rules ----------------------------------------------------------------------

bool LarkRowCopy::remapFolderRow(RowMap &row) const
{
    const LarkGid gid = gidOf(row, "gid");
    const auto mapped = m_folderMap.constFind(gid);
    // A shared folder already has its row, name and choices in the target.
    if (gid == 0 || mapped == m_folderMap.constEnd() || isSharedSystemFolder(gid))
        return false;
    // Links come from the work model because the source's neighbours and parent carry gids of the
    // other file, and the folder may sit in a different place in the target.
    const LarkFolder *folder = m_work.folder(*mapped);
    if (!folder)
        return false;
    put(row, "gid", qint64(folder->gid));
    put(row, "nex", qint64(folder->nex));
    put(row, "prv", qint64(folder->prv));
    put(row, "par", qint64(folder->par));
    put(row, "sis", qint64(folder->sis));
    // References to other folders go through the map, and one that does not travel becomes 0. With
    // 7 mapped to 31, a 7 turns into 31, while an unmapped 8 turns into 0 and does not point at
    // some unrelated folder of the target.
    for (const char *column :
         {"source_folder_gid", "reverse_lookup_folder_gid", "lookup_via_folder_gid", "lookup_value_folder_gid"})
        put(row, column, qint64(m_folderMap.value(gidOf(row, column), 0)));
    return true;
}

bool LarkRowCopy::remapChoiceRow(RowMap &row) const
{
    const LarkGid folder = gidOf(row, "folder_gid");
    const auto mapped = m_folderMap.constFind(folder);
    // Without the shared-folder test the choices of such a folder would be inserted beside the
    // ones the target already has.
    if (folder == 0 || mapped == m_folderMap.constEnd() || isSharedSystemFolder(folder))
        return false;
    put(row, "folder_gid", qint64(*mapped));
    return true;
}

bool LarkRowCopy::remapItemRow(RowMap &row) const
{
    const LarkGid gid = gidOf(row, "gid");
    const auto mapped = m_itemMap.constFind(gid);
    if (gid == 0 || mapped == m_itemMap.constEnd())
        return false;
    // A mapped item must also be present in the work model, or its row is skipped; the node there
    // supplies the new gid and the links.
    const LarkNode *node = m_work.item(*mapped);
    if (!node)
        return false;
    put(row, "gid", qint64(node->gid));
    put(row, "nex", qint64(node->nex));
    put(row, "prv", qint64(node->prv));
    put(row, "par", qint64(node->par));
    put(row, "sis", qint64(node->sis));
    // The level depends on where the item now hangs, so it is taken from the work model along with
    // the links.
    put(row, "lvl", qint64(node->lvl));
    // A home folder or linked item that does not travel is cleared to 0, since its old gid could
    // belong to something else in the target.
    put(row, "home_folder", qint64(m_folderMap.value(gidOf(row, "home_folder"), 0)));
    put(row, "linked_to", qint64(m_itemMap.value(gidOf(row, "linked_to"), 0)));
    return true;
}

// One rule for the five tables that hang off an item. It looks at which columns the row carries to
// decide what else needs mapping, and drops the row when its item is not copied.
bool LarkRowCopy::remapItemDataRow(const char *table, RowMap &row) const
{
    const auto item = m_itemMap.constFind(gidOf(row, "item_gid"));
    if (gidOf(row, "item_gid") == 0 || item == m_itemMap.constEnd())
        return false;

    // A dependency needs both of its items; with one end left behind the row is dropped.
    if (row.contains("depends_on_gid")) {
        const LarkGid other = gidOf(row, "depends_on_gid");
        const auto mapped = m_itemMap.constFind(other);
        if (other == 0 || mapped == m_itemMap.constEnd())
            return false;
        put(row, "depends_on_gid", qint64(*mapped));
    }

    if (row.contains("folder_gid")) {
        const LarkGid folderGid = gidOf(row, "folder_gid");
        // A folder gid of 0 is accepted and stays 0, so rows that name no folder survive. A
        // nonzero gid without a mapping drops the row.
        if (folderGid != 0 && !m_folderMap.contains(folderGid))
            return false;
        // Looked up in the source model, because folderGid is still a source gid at this point.
        // The table name is checked as well, since other tables with a folder_gid hold no value
        // list.
        const LarkFolder *folder = m_sourceModel.folder(folderGid);
        if (folder && folder->type == LarkFolder::Lookup && std::strcmp(table, "item_folder_values") == 0) {
            // A lookup value lists the gids of the items it points to; only the
            // ones that travel along can be kept.
            QStringList kept;
            // Given "5,9,x" with 5 mapped to 105 and 9 not copied, the value becomes "105": 9 has
            // no mapping and x is not a number.
            const QStringList parts = row.value("value").toString().split(QLatin1Char(','), Qt::SkipEmptyParts);
            for (const QString &part : parts) {
                bool ok = false;
                const qint64 listed = part.toLongLong(&ok, 10);
                const LarkGid mapped = ok ? m_itemMap.value(LarkGid(listed), 0) : 0;
                if (mapped != 0)
                    kept.append(QString::number(mapped));
            }
            // With no listed item left, the whole value row is dropped instead of being written
            // with an empty list.
            if (kept.isEmpty())
                return false;
            row.insert("value", kept.join(QLatin1Char(',')));
        }
        put(row, "folder_gid", qint64(m_folderMap.value(folderGid, 0)));
    }

    put(row, "item_gid", qint64(*item));
    return true;
}

// Uses up a number from m_nextRelatedDateId, which copyAlarms sets, so copyAlarms has to run
// first. The number is taken after the checks, and skipped rows therefore leave no gaps.
bool LarkRowCopy::remapRelatedDateRow(RowMap &row)
{
    const LarkGid parent = gidOf(row, "parent_item_gid");
    const auto mapped = m_itemMap.constFind(parent);
    if (parent == 0 || mapped == m_itemMap.constEnd())
        return false;
    put(row, "parent_item_gid", qint64(*mapped));
    row.insert("id", m_nextRelatedDateId++);
    return true;
}

// The new set id serves as the sequence number too, and the system mark is cleared, so a copied
// system set arrives as an ordinary one.
bool LarkRowCopy::renumberLabelSetRow(RowMap &row, int newSetId)
{
    row.insert("id", qint64(newSetId));
    put(row, "seq", newSetId);
    put(row, "system", 0);
    return true;
}

// Labels change just their set: label 4 of set 2 copied to set 9 stays label 4.
bool LarkRowCopy::renumberLabelRow(RowMap &row, int newSetId)
{
    row.insert("set_id", qint64(newSetId));
    return true;
}

// ---- table steps --------------------------------------------------------------------

bool LarkRowCopy::copyFolders()
{
    if (!copyTable("folders", [this](RowMap &row) { return remapFolderRow(row); }))
        return false;
    // New folders change the links of the target folders they were placed
    // beside or below; rewrite those rows, and only those.
    for (auto it = m_work.folders.cbegin(); it != m_work.folders.cend(); ++it) {
        const LarkFolder &now = *it;
        const LarkFolder *before = m_targetModel.folder(now.gid);
        // No earlier folder under this gid means it is new, and its row was inserted with its
        // final links already.
        if (!before || (before->nex == now.nex && before->prv == now.prv && before->par == now.par
                        && before->sis == now.sis))
            continue;
        if (!m_target.updateFolderLinks(now.gid, now.nex, now.prv, now.par, now.sis))
            return fail(QStringLiteral("could not relink folder %1").arg(now.gid));
    }
    return true;
}

bool LarkRowCopy::copyItems()
{
    // Works like copyFolders: insert the new rows first, then update the old ones whose links
    // differ between the two models.
    if (!copyTable("items", [this](RowMap &row) { return remapItemRow(row); }))
        return false;
    for (auto it = m_work.items.cbegin(); it != m_work.items.cend(); ++it) {
        const LarkNode &now = *it;
        const LarkNode *before = m_targetModel.item(now.gid);
        if (!before || (before->nex == now.nex && before->prv == now.prv && before->par == now.par
                        && before->sis == now.sis))
            continue;
        if (!m_target.updateItemLinks(now.gid, now.nex, now.prv, now.par, now.sis))
            return fail(QStringLiteral("could not relink item %1").arg(now.gid));
    }
    return true;
}

bool LarkRowCopy::copyAlarms()
{
    sqlite3 *target = m_target.connection();
    // Fetched once and counted up locally, which saves a query per row.
    qint64 nextAlarmId = nextId(target, "item_alarms", "id");
    qint64 nextNamedId = nextId(target, "named_alarms", "id");
    // Kept in a member because the related dates are written later, by a rule that copyDataRows
    // runs after this function.
    m_nextRelatedDateId = nextId(target, "related_dates", "id");
    if (nextAlarmId < 0 || nextNamedId < 0 || m_nextRelatedDateId < 0)
        return fail(QStringLiteral("could not number the alarms and related dates"));

    QList<RowMap> alarms;
    if (!selectRows(m_source.connection(), "item_alarms", sharedColumns("item_alarms"), nullptr, 0, alarms))
        return fail(QStringLiteral("could not read the item alarms of the source"));
    const QList<QByteArray> namedColumns = sharedColumns("named_alarms");
    QHash<qint64, qint64> namedAlarmMap;
    for (RowMap &alarm : alarms) {
        const auto item = m_itemMap.constFind(gidOf(alarm, "item_gid"));
        if (gidOf(alarm, "item_gid") == 0 || item == m_itemMap.constEnd())
            continue;
        const qint64 named = alarm.value("named_alarm_id").toLongLong();
        // A named alarm is copied the first time a travelling alarm uses it, and later users share
        // that copy. If alarms name 4, 4 and 7 and the next free id is 12, then 4 becomes 12 and 7
        // becomes 13. Named alarms that no copied alarm uses stay behind.
        if (named != 0 && !namedAlarmMap.contains(named)) {
            QList<RowMap> found;
            // Exactly one row has to match. An alarm that names a missing entry stops the copy
            // here and is not written without it.
            if (!selectRows(m_source.connection(), "named_alarms", namedColumns, "id", named, found)
                || found.size() != 1)
                return fail(QStringLiteral("the named alarm %1 of an item alarm cannot be read").arg(named));
            RowMap &row = found.first();
            row.insert("id", nextNamedId);
            put(row, "seq", nextNamedId);
            if (!insertRow(target, "named_alarms", row))
                return fail(QStringLiteral("could not write a named alarm"));
            namedAlarmMap.insert(named, nextNamedId++);
        }
        alarm.insert("id", nextAlarmId++);
        put(alarm, "item_gid", qint64(*item));
        // An alarm with no named alarm has 0 here, which is never in the map and so stays 0.
        put(alarm, "named_alarm_id", namedAlarmMap.value(named, 0));
        if (!insertRow(target, "item_alarms", alarm))
            return fail(QStringLiteral("could not write an item alarm"));
    }
    return true;
}

bool LarkRowCopy::copyFolderItems()
{
    // The memberships come from the source model's lists, not from its table, so the row numbers
    // are made up here.
    qint64 pk = nextId(m_target.connection(), "folder_items", "pk");
    if (pk < 0)
        return fail(QStringLiteral("could not number the folder item rows"));
    // Folders in gid order, so a copy numbers its rows the same way each time.
    QList<LarkGid> folders = m_sourceModel.folderItemLists.keys();
    std::sort(folders.begin(), folders.end());
    for (LarkGid folder : folders) {
        const LarkGid mappedFolder = m_folderMap.value(folder, 0);
        if (mappedFolder == 0)
            continue; // a list of a folder the source model lacks travels nowhere
        // Items are numbered in list order, so rising pk values preserve the order of the source
        // list.
        for (LarkGid item : m_sourceModel.folderItemLists.value(folder)) {
            const LarkGid mappedItem = m_itemMap.value(item, 0);
            if (mappedItem == 0)
                continue;
            // insertFolderItem is given an int, so the limit is tested before the cast: 2147483647
            // still passes, and the next number ends the copy instead of being narrowed to a wrong
            // key.
            if (pk > std::numeric_limits<int>::max() || !m_target.insertFolderItem(int(pk), mappedFolder, mappedItem))
                return fail(QStringLiteral("could not write a folder item row"));
            ++pk;
        }
    }
    return true;
}

bool LarkRowCopy::mergeTopLevelLists()
{
    // Starts from all lists of the work model, so folders that receive nothing from the source
    // keep theirs when the lists are saved.
    LarkDB::GidLists lists = m_work.tliLists;
    for (auto it = m_sourceModel.tliLists.cbegin(); it != m_sourceModel.tliLists.cend(); ++it) {
        QList<LarkGid> copied;
        for (LarkGid item : *it) {
            const LarkGid mapped = m_itemMap.value(item, 0);
            if (mapped != 0)
                copied.append(mapped);
        }
        // If the source lists 5, 6, 7 with 5 mapped to 105 and 7 to 107, and the target folder has
        // 20, 21, the result is 105, 107, 20, 21. Lists left empty, or whose folder is not copied,
        // change nothing.
        const LarkGid folder = m_folderMap.value(it.key(), 0);
        if (copied.isEmpty() || folder == 0)
            continue;
        // The copied items lead the list, ahead of what the target had.
        lists.insert(folder, copied + lists.value(folder));
    }
    if (!m_target.saveTliItems(lists))
        return fail(QStringLiteral("could not write the top-level lists"));
    // The target has to take over the work model's counter, because rows numbered there are now in
    // its tables.
    if (!m_target.setNextGid(m_work.nextGid))
        return fail(QStringLiteral("could not store the next gid"));
    return true;
}

bool LarkRowCopy::copyDataRows()
{
    // Folders and items go in before the rows that refer to them. The first failing step ends the
    // run, with its message in m_error.
    if (!copyFolders())
        return false;
    if (!copyTable("popup_choices", [this](RowMap &row) { return remapChoiceRow(row); }))
        return false;
    if (!copyItems())
        return false;
    for (const char *table :
         {"item_folder_values", "format_runs", "folder_value_format_runs", "attachments", "item_dependencies"}) {
        if (!copyTable(table, [this, table](RowMap &row) { return remapItemDataRow(table, row); }))
            return false;
    }
    // Must stay ahead of related_dates, whose ids start from the number fetched in here.
    if (!copyAlarms())
        return false;
    if (!copyTable("related_dates", [this](RowMap &row) { return remapRelatedDateRow(row); }))
        return false;
    // The top-level lists and the next gid are stored last, and not at all if the folder items
    // fail.
    return copyFolderItems() && mergeTopLevelLists();
}

// Copies one label set under a number the caller chooses; copyDataRows does not call it. The set's
// own row is written before its labels.
bool LarkRowCopy::copyLabelSet(int oldSetId, int newSetId)
{
    QList<RowMap> sets;
    if (!selectRows(m_source.connection(), "outline_label_sets", sharedColumns("outline_label_sets"),
                    "id", oldSetId, sets))
        return fail(QStringLiteral("could not read label set %1 of the source").arg(oldSetId));
    for (RowMap &set : sets) {
        renumberLabelSetRow(set, newSetId);
        if (!insertRow(m_target.connection(), "outline_label_sets", set))
            return fail(QStringLiteral("could not write label set %1").arg(newSetId));
    }
    // The filter uses the old set id on the source, while the rule stamps the new one on what is
    // written.
    return copyTable("outline_labels", [newSetId](RowMap &row) { return renumberLabelRow(row, newSetId); },
                     "set_id", oldSetId);
}
