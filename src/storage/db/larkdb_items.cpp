// Items, relations between items, user settings and folders.

#include "storage/db/larkdb.h"

#include "storage/db/larkdb_cache_p.h"
#include "storage/db/larkdb_p.h"

#include <QtDebug>

using namespace larkdb;

// ---- items --------------------------------------------------------------------

bool LarkDB::insertItem(const ItemRow &row)
{
    sqlite3_stmt *s = stmt(S_InsertItem);
    if (!s || !canWrite())
        return false;
    // Binding to a statement that has been stepped but not reset fails with SQLITE_MISUSE, so the
    // cached statement is reset before use as well as on the ways out below.
    sqlite3_reset(s);
    const LarkGid gid = row.gid;
    const LarkGid nex = row.nex;
    const LarkGid prv = row.prv;
    const LarkGid par = row.par;
    const LarkGid sis = row.sis;
    const int lvl = row.lvl;
    // The null QString is swapped for an empty one, so bindAll never sees null text for a new
    // item.
    const QString text = row.text.isNull() ? QStringLiteral("") : row.text;
    if (!bindAll(s, gid, nex, prv, par, sis, lvl, text, row.done, row.formatFlags, row.homeFolderGid)) {
        sqlite3_reset(s);
        return false;
    }
    // The result and the change count are taken before another statement can run on m_db, since a
    // later write would replace the count. An ignored insert still ends in SQLITE_DONE, so rc
    // alone does not prove that the row exists.
    const int rc = sqlite3_step(s);
    // A trigger of the file may drop the row without an error.
    const bool dropped = rc == SQLITE_DONE && sqlite3_changes(m_db) == 0;
    noteOwnWrites();
    if (rc != SQLITE_DONE || dropped) {
        // A lost item insert means lost typing: say which item and why.
        qWarning().noquote() << QStringLiteral("LarkDB::insertItem failed gid= %1 rc= %2 %3")
                                    .arg(gid)
                                    .arg(rc)
                                    .arg(dropped ? QStringLiteral("the file dropped the row")
                                                 : QString::fromUtf8(sqlite3_errmsg(sqlite3_db_handle(s))));
        // The reset waits until the message is built, because sqlite3_errmsg describes the latest
        // call on the connection.
        sqlite3_reset(s);
        return false;
    }
    sqlite3_reset(s);
    // The cache follows the file only once the row is known to be stored; an unloaded cache needs
    // nothing, as a later fill reads the row. The gid is noted even during a structure save,
    // unlike in the link and level updates, so the next save compares this row instead of trusting
    // lastSaved for it.
    if (m_cache->loaded) {
        m_cache->items.insert(gid, StructureCache::Links{nex, prv, par, sis, lvl});
        m_cache->noteItemRowWritten(gid);
        markCacheChanged();
    }
    return true;
}

// Text is not part of the structure cache, so the file write is the whole job. Values go to write
// in the statement's order, which puts gid last here although it comes first in the signature.
bool LarkDB::updateItemText(LarkGid gid, const QString &text)
{
    return write(S_UpdateItemText, text, gid);
}

// Writes the four links and, once that succeeded, copies them into the cached entry. The entry's
// lvl is left alone, because updateItemLevel writes it separately.
bool LarkDB::updateItemLinks(LarkGid gid, LarkGid nex, LarkGid prv, LarkGid par, LarkGid sis)
{
    if (!write(S_UpdateItemLinks, nex, prv, par, sis, gid))
        return false;
    if (m_cache->loaded) {
        // The lookup gives null when the cache holds no row for gid, for example one whose links
        // were not plain integers. The gid is still noted below, so the next save does not rely on
        // lastSaved for it.
        if (StructureCache::Links *cached = m_cache->items.find(gid)) {
            cached->nex = nex;
            cached->prv = prv;
            cached->par = par;
            cached->sis = sis;
            markCacheChanged();
        }
        // Rows written by the structure saver itself are what lastSaved will describe, so noting
        // them would only make the next save compare them again.
        if (!m_savingStructure)
            m_cache->noteItemRowWritten(gid);
    }
    return true;
}

// Follows the same path as updateItemLinks, but changes just lvl and keeps the cached links.
bool LarkDB::updateItemLevel(LarkGid gid, int lvl)
{
    if (!write(S_UpdateItemLevel, lvl, gid))
        return false;
    if (m_cache->loaded) {
        if (StructureCache::Links *cached = m_cache->items.find(gid)) {
            cached->lvl = lvl;
            markCacheChanged();
        }
        if (!m_savingStructure)
            m_cache->noteItemRowWritten(gid);
    }
    return true;
}

// The columns set by this and the following one-line updates are not in StructureCache::Links, so
// no cache step follows the write.
bool LarkDB::updateItemDone(LarkGid gid, int done) { return write(S_UpdateItemDone, done, gid); }
bool LarkDB::updateItemFormatFlags(LarkGid gid, int formatFlags) { return write(S_UpdateItemFormatFlags, formatFlags, gid); }
bool LarkDB::updateItemHidden(LarkGid gid, int hidden) { return write(S_UpdateItemHidden, hidden, gid); }
bool LarkDB::updateItemLocked(LarkGid gid, int locked) { return write(S_UpdateItemLocked, locked, gid); }
bool LarkDB::updateItemMarked(LarkGid gid, int marked) { return write(S_UpdateItemMarked, marked, gid); }

bool LarkDB::updateItemColors(LarkGid gid, int textColor, int backColor)
{
    return write(S_UpdateItemColors, textColor, backColor, gid);
}

bool LarkDB::updateItemGanttColor(LarkGid gid, int ganttColor) { return write(S_UpdateItemGanttColor, ganttColor, gid); }

bool LarkDB::updateItemFont(LarkGid gid, const QString &fontFamily, int fontSize)
{
    return write(S_UpdateItemFont, EmptyIfNull{fontFamily}, fontSize, gid);
}

bool LarkDB::updateItemExtFlags(LarkGid gid, int extFlags) { return write(S_UpdateItemExtFlags, extFlags, gid); }
bool LarkDB::updateItemLinkedTo(LarkGid gid, LarkGid linkedGid) { return write(S_UpdateItemLinkedTo, linkedGid, gid); }

bool LarkDB::updateItemFile(LarkGid gid, const QString &filePath, const QString &fileName, const QString &fileExt)
{
    return write(S_UpdateItemFile, EmptyIfNull{filePath}, EmptyIfNull{fileName}, EmptyIfNull{fileExt}, gid);
}

bool LarkDB::updateItemHomeFolder(LarkGid gid, LarkGid homeFolderGid)
{
    return write(S_UpdateItemHomeFolder, homeFolderGid, gid);
}

bool LarkDB::deleteItem(LarkGid gid)
{
    if (!write(S_DeleteItem, gid))
        return false;
    if (m_cache->loaded) {
        // Removing only marks the slot absent: after gid 7 is deleted, find(7) gives null, and
        // inserting 7 again reuses the slot. The cache counts as changed only if a row was
        // present.
        if (m_cache->items.remove(gid))
            markCacheChanged();
        // An item in a shard still shared with lastSaved is taken to have its row. Without this
        // note, an item that comes back under the same gid could be skipped by the next save and
        // stay without a row.
        m_cache->noteItemRowWritten(gid);
    }
    return true;
}

// Hands each row to fn and, while a cache is being filled, records the same row there, so one pass
// over the table serves both.
void LarkDB::forEachItemRow(const ItemRowFn &fn)
{
    StructureCache *fill = m_fill.get();
    const bool complete = loadRows(S_ForEachItemRow, [&](sqlite3_stmt *s) {
        if (fill)
            fill->noteItemRow(s, 0);
        // Columns 0 to 5 are the gid, the four links and the level, the order noteItemRow also
        // reads from first = 0. A change to the statement's column order has to be made in both
        // places.
        fn(colGid(s, 0), colGid(s, 1), colGid(s, 2), colGid(s, 3), colGid(s, 4), colInt(s, 5), colText(s, 6),
           colInt(s, 7), colInt(s, 8), colInt(s, 9), colGid(s, 10), colInt(s, 11), colInt(s, 12), colGid(s, 13),
           colInt(s, 14));
    });
    // A partial read must not count, or a cache lacking rows would pass for a mirror of the file.
    // The bits add up: with 2 and 4 already set, m_fillReads goes from 6 to 7, which is AllRead.
    if (fill && complete && fill == m_fill.get())
        m_fillReads |= StructureCache::ItemsRead;
}

bool LarkDB::clearItems()
{
    if (!execWrite("DELETE FROM items"))
        return false;
    if (m_cache->loaded) {
        m_cache->items.clear();
        // No item has a row any more, so nothing lastSaved says about unchanged shards holds.
        // Dropping its validity covers them at once, without noting each gid. The folder lists
        // stay, as their tables were not written.
        m_cache->lastSavedValid = false;
        markCacheChanged();
    }
    return true;
}

// ---- relations ------------------------------------------------------------------

bool LarkDB::insertDependency(LarkGid itemGid, LarkGid dependsOnGid)
{
    // The hook is used up here even if the write then fails or changes nothing.
    beforeUndoListWrite();
    return write(S_InsertDependency, itemGid, dependsOnGid);
}

bool LarkDB::deleteDependency(LarkGid itemGid, LarkGid dependsOnGid)
{
    beforeUndoListWrite();
    return write(S_DeleteDependency, itemGid, dependsOnGid);
}

bool LarkDB::deleteDependenciesOf(LarkGid itemGid)
{
    beforeUndoListWrite();
    return write(S_DeleteDependenciesOf, itemGid);
}

bool LarkDB::insertFolderLink(LarkGid folderGid, LarkGid itemGid, LarkGid dependsOnGid)
{
    // Folder 0 holds the plain dependencies.
    if (folderGid == 0)
        beforeUndoListWrite();
    // The folder moves from first to last: insertFolderLink(5, 10, 20) passes 10, 20, 5 to the
    // statement.
    return write(S_InsertFolderLink, itemGid, dependsOnGid, folderGid);
}

bool LarkDB::deleteFolderLink(LarkGid folderGid, LarkGid itemGid, LarkGid dependsOnGid)
{
    if (folderGid == 0)
        beforeUndoListWrite();
    return write(S_DeleteFolderLink, itemGid, dependsOnGid, folderGid);
}

bool LarkDB::deleteItemDependencies(LarkGid gid)
{
    beforeUndoListWriteOfItem(gid);
    return write(S_DeleteItemDependencies, gid, gid);
}

// Returns the item and depends-on pairs stored under folder 0, in no promised order. The list is
// also empty when the query cannot be prepared, and an error while stepping ends it just as the
// last row does.
QList<QPair<LarkGid, LarkGid>> LarkDB::plainDependencies()
{
    QList<QPair<LarkGid, LarkGid>> pairs;
    OneShot q(m_db, "SELECT item_gid,depends_on_gid FROM item_dependencies WHERE folder_gid=0");
    if (!q.s)
        return pairs;
    while (sqlite3_step(q.s) == SQLITE_ROW)
        pairs.append({colGid(q.s, 0), colGid(q.s, 1)});
    return pairs;
}

// Arms the hook for one call, replacing one that has not run yet; an empty function disarms it.
void LarkDB::setBeforeUndoListsWrite(std::function<void()> read)
{
    m_beforeUndoListsWrite = std::move(read);
}

void LarkDB::beforeUndoListWrite()
{
    // Without an open database the hook is kept rather than spent.
    if (!m_beforeUndoListsWrite || !m_db)
        return;
    // Once: the reader sees the rows as they were before the first change.
    const std::function<void()> read = std::move(m_beforeUndoListsWrite);
    // A moved-from std::function has an unspecified value, so it is emptied explicitly for the
    // test above to work. This happens before the call, so a write made inside read cannot start
    // it again.
    m_beforeUndoListsWrite = nullptr;
    read();
}

void LarkDB::beforeUndoListWriteOfItem(LarkGid gid)
{
    // Checked before the query, so once the hook has run, further deletions skip the lookup.
    if (!m_beforeUndoListsWrite || !m_db)
        return;
    // Most items have neither, and deleting an item must not cost a read of
    // both tables; an item that has some, or an answer that cannot be had,
    // counts as a change.
    bool has = true;
    loadRows(P_ItemHasUndoListRows, [&has](sqlite3_stmt *s) { has = sqlite3_column_int(s, 0) != 0; }, gid);
    if (has)
        beforeUndoListWrite();
}

void LarkDB::forEachFolderLinkRow(const FolderLinkRowFn &fn)
{
    // The folder is the row's third column but the callback's first argument: a row 10, 20, 5
    // arrives as fn(5, 10, 20).
    loadRows(S_ForEachFolderLinkRow, [&](sqlite3_stmt *s) { fn(colGid(s, 2), colGid(s, 0), colGid(s, 1)); });
}

// ---- user settings --------------------------------------------------------------

bool LarkDB::setUserSetting(const QString &username, const QString &key, const QString &value)
{
    return write(S_SetUserSetting, username, key, value);
}

QString LarkDB::getUserSetting(const QString &username, const QString &key)
{
    QString value;
    loadRows(S_GetUserSetting, [&](sqlite3_stmt *s) {
        // The first text that is not null wins and later rows are ignored. With no such row the
        // result stays a null QString.
        if (value.isNull())
            value = colText(s, 0);
    }, username, key);
    return value;
}

bool LarkDB::deleteUserSetting(const QString &username, const QString &key)
{
    return write(S_DeleteUserSetting, username, key);
}

void LarkDB::forEachUserSettingLike(const QString &username, const QString &prefix, const KeyValueRowFn &fn)
{
    // The prefix is the user's text: its wildcard characters must match only
    // themselves, or "a_b" would also list "aXb".
    QString pattern;
    // The two extra places are for the closing % and one escape; further escapes just make the
    // string grow.
    pattern.reserve(prefix.size() + 2);
    for (QChar c : prefix) {
        // The backslash is escaped too, or a prefix ending in one would turn the closing % into a
        // literal. The prefix a_b becomes a\_b%. This relies on the statement declaring the
        // backslash with ESCAPE, since LIKE in SQLite has no escape character by default.
        if (c == QLatin1Char('%') || c == QLatin1Char('_') || c == QLatin1Char('\\'))
            pattern += QLatin1Char('\\');
        pattern += c;
    }
    pattern += QLatin1Char('%');
    loadRows(S_ForEachUserSettingLike, [&](sqlite3_stmt *s) { fn(colText(s, 0), colText(s, 1)); }, username,
             pattern);
}

// ---- folders ----------------------------------------------------------------------

bool LarkDB::insertFolder(LarkGid gid, const QString &name, int type, LarkGid nex, LarkGid prv, LarkGid par,
                          LarkGid sis, int system, const QString &columnName, int showInTickler, int ticklerColor)
{
    static const QString empty(QLatin1String(""));
    // The constants stand, in the statement's order, for values this method does not take, so a
    // new folder starts with them as 0 or empty text.
    return write(S_InsertFolder, gid, name, type, nex, prv, par, sis, system, EmptyIfNull{columnName}, 0, 0, 0,
                 empty, LarkGid(0), 0, LarkGid(0), LarkGid(0), LarkGid(0), showInTickler, ticklerColor);
}

bool LarkDB::updateFolderName(LarkGid gid, const QString &name) { return write(S_UpdateFolderName, name, gid); }

bool LarkDB::updateFolderColumnName(LarkGid gid, const QString &columnName)
{
    return write(S_UpdateFolderColumnName, EmptyIfNull{columnName}, gid);
}

bool LarkDB::updateFolderType(LarkGid gid, int type) { return write(S_UpdateFolderType, type, gid); }

// Unlike updateItemLinks this needs no cache step: the cache holds items and the lists inside
// folders, not the links between folders.
bool LarkDB::updateFolderLinks(LarkGid gid, LarkGid nex, LarkGid prv, LarkGid par, LarkGid sis)
{
    return write(S_UpdateFolderLinks, nex, prv, par, sis, gid);
}

bool LarkDB::updateFolderCollapsed(LarkGid gid, int collapsed) { return write(S_UpdateFolderCollapsed, collapsed, gid); }
bool LarkDB::updateFolderAlign(LarkGid gid, int align) { return write(S_UpdateFolderAlign, align, gid); }
bool LarkDB::updateFolderVAlign(LarkGid gid, int valign) { return write(S_UpdateFolderVAlign, valign, gid); }
bool LarkDB::updateFolderFormat(LarkGid gid, int fmt) { return write(S_UpdateFolderFormat, fmt, gid); }

bool LarkDB::updateFolderBgColor(LarkGid gid, const QString &bgColor)
{
    return write(S_UpdateFolderBgColor, EmptyIfNull{bgColor}, gid);
}

bool LarkDB::updateFolderSource(LarkGid gid, LarkGid sourceFolderGid)
{
    return write(S_UpdateFolderSource, sourceFolderGid, gid);
}

bool LarkDB::updateFolderRelation(LarkGid gid, int relMode, LarkGid reverseLookupFolderGid,
                                  LarkGid lookupViaFolderGid, LarkGid lookupValueFolderGid)
{
    return write(S_UpdateFolderRelation, relMode, reverseLookupFolderGid, lookupViaFolderGid, lookupValueFolderGid,
                 gid);
}

bool LarkDB::updateFolderTickler(LarkGid gid, int showInTickler, int ticklerColor)
{
    return write(S_UpdateFolderTickler, showInTickler, ticklerColor, gid);
}

void LarkDB::forEachFolderRow(const FolderRowFn &fn)
{
    loadRows(S_ForEachFolderRow, [&](sqlite3_stmt *s) {
        fn(colGid(s, 0), colGid(s, 1), colGid(s, 2), colGid(s, 3), colGid(s, 4), colText(s, 5), colInt(s, 6),
           colInt(s, 7), colInt(s, 8), colText(s, 9), colInt(s, 10), colInt(s, 11), colInt(s, 12), colText(s, 13),
           colGid(s, 14), colInt(s, 15), colGid(s, 16), colGid(s, 17), colGid(s, 18), colInt(s, 19),
           colInt(s, 20));
    });
}

bool LarkDB::clearFolders() { return execWrite("DELETE FROM folders"); }

// A key is compared as the loader read it: NULL and text that is no number
// read as 0, so the comparison casts the same way rather than test for NULL,
// which the planner may drop for a key column it takes to be NOT NULL.
bool LarkDB::deleteStrayItemRows(LarkGid stored)
{
    if (!m_db)
        return false;
    // SQLite casts the text abc to 0 and 12x to 12. So stored = 0 removes rows whose gid is NULL,
    // abc or a real 0, and stored = 12 also removes one keyed 12x.
    const bool done = writeOnce("DELETE FROM items WHERE ifnull(CAST(gid AS INTEGER), 0) = ?1", stored);
    // Dropped whether or not the delete succeeded; the price is a fresh fill at the next save that
    // needs it.
    invalidateCache();
    if (done)
        noteOwnWrites();
    return done;
}

bool LarkDB::renumberStrayItemReferences(LarkGid stored, LarkGid to)
{
    // 0 is refused as a target because it is what unreadable keys read as, so moved rows would
    // still look stray.
    if (!m_db || to == 0)
        return false;
    // OR REPLACE lets a moved row displace one that already holds the same unique key under the
    // new gid, where a plain UPDATE would fail. The items table is not in the list: this moves
    // references only.
    static const char *const kRows[] = {
        "UPDATE OR REPLACE item_folder_values SET item_gid=?2 WHERE ifnull(CAST(item_gid AS INTEGER), 0)=?1",
        "UPDATE OR REPLACE format_runs SET item_gid=?2 WHERE ifnull(CAST(item_gid AS INTEGER), 0)=?1",
        "UPDATE OR REPLACE folder_value_format_runs SET item_gid=?2 WHERE ifnull(CAST(item_gid AS INTEGER), 0)=?1",
        "UPDATE OR REPLACE attachments SET item_gid=?2 WHERE ifnull(CAST(item_gid AS INTEGER), 0)=?1",
        "UPDATE OR REPLACE folder_items SET item_gid=?2 WHERE ifnull(CAST(item_gid AS INTEGER), 0)=?1",
        "UPDATE OR REPLACE tli_items SET item_gid=?2 WHERE ifnull(CAST(item_gid AS INTEGER), 0)=?1",
    };
    for (const char *sql : kRows) {
        if (!writeOnce(sql, stored, to))
            return false;
    }
    invalidateCache();
    noteOwnWrites();
    return true;
}

// Moves an item and the references listed below to a new gid as one unit, inside a savepoint.
bool LarkDB::renumberItemRow(LarkGid from, LarkGid to)
{
    // The savepoint is opened by the last test, so a refused call leaves none open.
    if (!m_db || to == 0 || !beginSavepoint())
        return false;
    // These are plain updates, unlike in renumberStrayItemReferences: if a row with the new gid is
    // in the way of a unique key, the statement fails and the renumbering is undone instead of
    // overwriting that row.
    static const char *const kRows[] = {
        "UPDATE items SET gid=?2 WHERE gid=?1",
        "UPDATE item_folder_values SET item_gid=?2 WHERE item_gid=?1",
        "UPDATE format_runs SET item_gid=?2 WHERE item_gid=?1",
        "UPDATE folder_value_format_runs SET item_gid=?2 WHERE item_gid=?1",
        "UPDATE attachments SET item_gid=?2 WHERE item_gid=?1",
        "UPDATE folder_items SET item_gid=?2 WHERE item_gid=?1",
        "UPDATE tli_items SET item_gid=?2 WHERE item_gid=?1",
    };
    for (const char *sql : kRows) {
        if (!writeOnce(sql, from, to)) {
            // Undoes the tables already changed, so the item and its references do not end up
            // under different gids.
            rollbackSavepoint();
            return false;
        }
    }
    // The structure cache knows the row by its old gid.
    invalidateCache();
    // The cache is already dropped at this point, so a failed release cannot leave it describing
    // the old gid.
    if (!releaseSavepoint())
        return false;
    noteOwnWrites();
    return true;
}
