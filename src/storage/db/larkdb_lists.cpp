// Notepads, folder values, folder item lists, pop-up choices, metadata and the
// document's stored lists (filters, forms, alarms, touch-ups, labels, rules,
// formatting, attachments, bookmarks, related dates).

#include "storage/db/larkdb.h"

#include "model/foldervaluedetails.h"
#include "storage/db/larkdb_cache_p.h"
#include "storage/db/larkdb_p.h"

#include <algorithm>
#include <limits>

using namespace larkdb;

// ---- notepads -----------------------------------------------------------------

bool LarkDB::updateNotepadVisible(int id, int visible) { return write(S_UpdateNotepadVisible, visible, id); }

bool LarkDB::updateNotepadTabColor(int id, const QString &tabColor)
{
    // The arguments go in the order the statement takes its parameters: the new value first, the
    // id last. updateItemAlarm passes its id first, so check the statement before copying either
    // call.
    return write(S_UpdateNotepadTabColor, tabColor, id);
}

// A notepad row holds only the notepad's own settings. Its columns and its folder list are written
// by insertNotepadColumn and insertNotepadFolder, which repeat this id as notepadId to tie their
// rows to it.
bool LarkDB::insertNotepad(int id, const QString &name, int seq, int visible, int outlineLabelSetId,
                           const QString &tabColor, const QString &bgColor, const QString &gridColor,
                           const QString &labelBgColor, const QString &labelLineColor, int itemWidthPx)
{
    return write(S_InsertNotepad, id, name, seq, visible, outlineLabelSetId, tabColor, bgColor, gridColor,
                 labelBgColor, labelLineColor, itemWidthPx);
}

bool LarkDB::insertNotepadColumn(int pk, int notepadId, LarkGid folderGid, int widthPx, int expanded,
                                 int displayMode, int sortMode, int wordWrap, LarkGid ganttStartFolderGid,
                                 LarkGid ganttEndFolderGid, const QString &ganttChartStart,
                                 const QString &ganttChartEnd, const QString &ganttBarColor)
{
    // The chart's start, end and bar colour go through EmptyIfNull, while insertNotepad passes its
    // texts bare. A text argument added here has to pick one of the two deliberately.
    return write(S_InsertNotepadColumn, pk, notepadId, folderGid, widthPx, expanded, displayMode, sortMode, wordWrap,
                 ganttStartFolderGid, ganttEndFolderGid, EmptyIfNull{ganttChartStart}, EmptyIfNull{ganttChartEnd},
                 EmptyIfNull{ganttBarColor});
}

bool LarkDB::insertNotepadFolder(int pk, int notepadId, LarkGid folderGid)
{
    return write(S_InsertNotepadFolder, pk, notepadId, folderGid);
}

// The three clears run one statement each and do not call one another. Rewriting the notepads from
// scratch takes all three.
bool LarkDB::clearNotepads() { return write(S_ClearNotepads); }
bool LarkDB::clearNotepadColumns() { return write(S_ClearNotepadColumns); }
bool LarkDB::clearNotepadFolders() { return write(S_ClearNotepadFolders); }
bool LarkDB::deleteNotepadColumnsOfFolder(LarkGid folderGid) { return write(S_DeleteNotepadColumnsOfFolder, folderGid); }
bool LarkDB::deleteNotepadFoldersOfFolder(LarkGid folderGid) { return write(S_DeleteNotepadFoldersOfFolder, folderGid); }

void LarkDB::forEachNotepadRow(const NotepadRowFn &fn)
{
    // The numbers are positions in the statement's select list, so that list and this call must
    // change together. The eleven columns come in the order in which insertNotepad passes its
    // values.
    loadRows(S_ForEachNotepadRow, [&](sqlite3_stmt *s) {
        fn(colInt(s, 0), colText(s, 1), colInt(s, 2), colInt(s, 3), colInt(s, 4), colText(s, 5), colText(s, 6),
           colText(s, 7), colText(s, 8), colText(s, 9), colInt(s, 10));
    });
}

void LarkDB::forEachNotepadColumnRow(const NotepadColumnRowFn &fn)
{
    // These are twelve columns against the thirteen values insertNotepadColumn writes. Their types
    // line up with those values once the leading pk is left off, so position 0 here matches the
    // second value there.
    loadRows(S_ForEachNotepadColumnRow, [&](sqlite3_stmt *s) {
        fn(colInt(s, 0), colGid(s, 1), colInt(s, 2), colInt(s, 3), colInt(s, 4), colInt(s, 5), colInt(s, 6),
           colGid(s, 7), colGid(s, 8), colText(s, 9), colText(s, 10), colText(s, 11));
    });
}

void LarkDB::forEachNotepadFolderRow(const NotepadFolderRowFn &fn)
{
    // As with the columns, two values come back for the three that insertNotepadFolder writes.
    loadRows(S_ForEachNotepadFolderRow, [&](sqlite3_stmt *s) { fn(colInt(s, 0), colGid(s, 1)); });
}

// ---- folder values --------------------------------------------------------------

bool LarkDB::saveFolderValue(LarkGid itemGid, LarkGid folderGid, const QString &value,
                             const FolderValueDetails &d)
{
    // The fourteen values have the same order and types as the columns forEachFolderValueRow reads
    // back, so a new detail has to be added in both places and in both statements. The flag is
    // stored as 1 or 0 and the other settings as plain ints, apart from the recurrence end, which
    // is text.
    return write(S_SaveFolderValue, itemGid, folderGid, value, int(d.start_time), int(d.end_time),
                 int(d.multi_days), int(d.carry_forward), int(d.advance_warning), int(d.recurring_type),
                 int(d.recurring_interval), EmptyIfNull{d.recurring_end}, int(d.recurring_pattern),
                 int(d.tickler_color), d.show_in_tickler ? 1 : 0);
}

bool LarkDB::saveFolderValueText(LarkGid itemGid, LarkGid folderGid, const QString &value)
{
    // Default details are sent along with the text. Details already stored for the pair are not
    // looked up, so a caller that wants to keep a time or recurrence has to pass it to
    // saveFolderValue itself.
    return saveFolderValue(itemGid, folderGid, value, FolderValueDetails());
}

bool LarkDB::saveFolderValueNormalized(LarkGid itemGid, LarkGid folderGid, const QString &value,
                                       const FolderValueDetails &details)
{
    // Carry-forward, warning and tickler settings mean nothing without a time,
    // a span or a recurrence; they are not kept for a plain value.
    const bool meaningful = details.start_time > 0 || details.end_time > 0 || details.recurring_type > 0
                            || details.multi_days > 0;
    // It is all or nothing: one positive field among the four keeps the whole struct, otherwise
    // the defaults replace it. An advance warning of 15 with all four at 0 is dropped, while the
    // same warning with a start time of 540 is saved with everything else in the struct.
    return saveFolderValue(itemGid, folderGid, value, meaningful ? details : FolderValueDetails());
}

// withRuns lets a caller remove the value but leave its format runs alone. The result speaks for
// the value row only, whatever becomes of the runs.
bool LarkDB::deleteFolderValue(LarkGid itemGid, LarkGid folderGid, bool withRuns)
{
    const bool ok = write(S_DeleteFolderValue, itemGid, folderGid);
    // The runs statement is tested first, so the step is skipped when stmt has nothing to offer
    // for it, and the value's own deletion does not depend on it.
    if (withRuns && stmt(S_DeleteFolderValueRuns))
        write(S_DeleteFolderValueRuns, itemGid, folderGid);
    return ok;
}

bool LarkDB::deleteFolderValuesOfItem(LarkGid itemGid)
{
    const bool ok = write(S_DeleteFolderValuesOfItem, itemGid);
    // The runs of all the item's values go along without a flag to prevent it, under the same test
    // for the statement as in deleteFolderValue.
    if (stmt(S_DeleteFolderValueRunsOfItem))
        write(S_DeleteFolderValueRunsOfItem, itemGid);
    return ok;
}

bool LarkDB::deleteFolderValuesOfFolder(LarkGid folderGid)
{
    const bool ok = write(S_DeleteFolderValuesOfFolder, folderGid);
    // This is the counterpart of deleteFolderValuesOfItem, by folder instead of by item.
    if (stmt(S_DeleteFolderValueRunsOfFolder))
        write(S_DeleteFolderValueRunsOfFolder, folderGid);
    return ok;
}

void LarkDB::forEachFolderValueRow(const FolderValueRowFn &fn)
{
    loadRows(S_ForEachFolderValueRow, [&](sqlite3_stmt *s) {
        fn(colGid(s, 0), colGid(s, 1), colText(s, 2), colInt(s, 3), colInt(s, 4), colInt(s, 5), colInt(s, 6),
           colInt(s, 7), colInt(s, 8), colInt(s, 9), colText(s, 10), colInt(s, 11), colInt(s, 12), colInt(s, 13));
    });
}

// Only the values table is named here. Unlike the three deletes above, this issues no statement
// for the format runs.
bool LarkDB::clearFolderValues() { return execWrite("DELETE FROM item_folder_values"); }

// ---- folder item lists ------------------------------------------------------------

bool LarkDB::insertFolderItem(int pk, LarkGid folderGid, LarkGid itemGid)
{
    // The database is written first. A failed write returns before the cache is touched, so the
    // cached lists never gain a row that the table refused.
    if (!write(S_InsertFolderItem, pk, folderGid, itemGid))
        return false;
    if (m_cache->loaded && m_cache->folderItemsRegular) {
        // Indexing creates an empty list when this is the folder's first item. The list is two
        // parallel arrays in which pks and gids at the same index describe one row.
        StructureCache::FolderList &list = m_cache->folderItems[folderGid];
        // The list is kept in ascending pk order. With pks 3, 7, 9 a new pk 8 gets index 2 and
        // gives 3, 7, 8, 9, and the gid goes in at index 2 as well. Inserting into only one array,
        // or just appending, would break the pairing or the order that later searches depend on.
        const auto at = std::lower_bound(list.pks.begin(), list.pks.end(), pk);
        const qsizetype index = at - list.pks.begin();
        list.pks.insert(index, pk);
        list.gids.insert(index, itemGid);
        // The maximum only rises here. Filling in a pk below it leaves it as it was.
        m_cache->maxPk = std::max<qint64>(m_cache->maxPk, pk);
        markCacheChanged();
    }
    return true;
}

bool LarkDB::deleteFolderItemsOfItem(LarkGid itemGid)
{
    // The item's rows, found through the item index before they go, tell the
    // cache which lists lose an entry; without them every list is searched.
    QList<QPair<LarkGid, qint32>> rows;
    bool rowsKnown = false;
    // The lookup is worth its cost only if there are cached lists to mend and the delete can go
    // ahead at all.
    if (m_cache->loaded && m_cache->folderItemsRegular && canWrite()) {
        // loadRows tells whether it got through all the rows. If it did not, rowsKnown stays false
        // and the full search below takes over, because a partial list would leave some folders
        // still showing the item.
        rowsKnown = loadRows(
            P_FolderItemRowsOfItem,
            [&](sqlite3_stmt *s) { rows.append({colGid(s, 0), qint32(sqlite3_column_int64(s, 1))}); }, itemGid);
    }
    // Up to here nothing has changed, so a failed delete can return with the cache as it was.
    if (!write(S_DeleteFolderItemsOfItem, itemGid))
        return false;
    if (!m_cache->loaded)
        return true;
    if (rowsKnown) {
        for (const auto &row : std::as_const(rows)) {
            // Each row is forgotten by its own pk, so an item listed twice in one folder is taken
            // out twice. Rows (5, 12) and (5, 30) remove two entries from folder 5.
            forgetCachedFolderItem(row.first, row.second);
            const auto list = m_cache->folderItems.find(row.first);
            // A list that has run empty is taken out of the map. The test comes after each row, so
            // the list stays in place while it still has entries, including the item's second one.
            if (list != m_cache->folderItems.end() && list->gids.isEmpty())
                m_cache->folderItems.erase(list);
        }
        return true;
    }
    // The search visits each cached folder. erase already returns the following element, so the
    // iterator is advanced only in the branch that keeps the list; stepping on after an erase
    // would skip a folder.
    for (auto it = m_cache->folderItems.begin(); it != m_cache->folderItems.end();) {
        if (it->gids.contains(itemGid)) {
            it->removeItem(itemGid);
            markCacheChanged();
        }
        if (it->gids.isEmpty())
            it = m_cache->folderItems.erase(it);
        else
            ++it;
    }
    return true;
}

bool LarkDB::deleteFolderItem(LarkGid folderGid, LarkGid itemGid)
{
    // SQLite answers the statement by folder and item through the folder's
    // index, stepping over every row the folder lists. When the cache knows
    // the one row the item has there, it goes by its pk instead, so taking
    // an item out of a big folder costs that row.
    checkForeignWrites();
    // checkForeignWrites has to come before this point, because a pk taken from the cache decides
    // which row of the table is deleted.
    if (m_cache->loaded && m_cache->folderItemsRegular) {
        const auto it = m_cache->folderItems.find(folderGid);
        // Exactly one match is required. With gids 40, 52, 40 the item 52 can go by its pk, but
        // deleting one pk for item 40 would leave its other row behind, so that case, like an item
        // the cache does not list, goes to the statement below.
        if (it != m_cache->folderItems.end() && it->gids.count(itemGid) == 1) {
            // The index found in gids is valid in pks because the two arrays run in parallel.
            const qint32 pk = it->pks.at(it->gids.indexOf(itemGid));
            if (!deleteCachedFolderItem(folderGid, pk))
                return false;
            // The folder is looked up afresh, since the call above works on the cached lists and
            // the earlier iterator may no longer hold.
            const auto emptied = m_cache->folderItems.find(folderGid);
            if (emptied != m_cache->folderItems.end() && emptied->gids.isEmpty())
                m_cache->folderItems.erase(emptied);
            return true;
        }
    }
    // The slower way goes by folder and item. It also serves when the cache is not loaded or its
    // lists are not regular.
    if (!write(S_DeleteFolderItem, folderGid, itemGid))
        return false;
    if (m_cache->loaded) {
        auto it = m_cache->folderItems.find(folderGid);
        // removeItem tells whether the list held the item. Only then is the cache marked as
        // changed and the list checked for being empty.
        if (it != m_cache->folderItems.end() && it->removeItem(itemGid)) {
            if (it->gids.isEmpty())
                m_cache->folderItems.erase(it);
            markCacheChanged();
        }
    }
    return true;
}

bool LarkDB::deleteFolderItemsOfFolder(LarkGid folderGid)
{
    if (!write(S_DeleteFolderItemsOfFolder, folderGid))
        return false;
    // remove reports whether the folder had a list, so the cache is not marked as changed for a
    // folder that was not in it.
    if (m_cache->loaded && m_cache->folderItems.remove(folderGid))
        markCacheChanged();
    return true;
}

bool LarkDB::clearFolderItems()
{
    if (!write(S_ClearFolderItems))
        return false;
    // With no rows left the cache can be reset to a known state: no lists, which count as regular
    // again, and a maximum pk of -1, so that the next insert raises it to any pk from 0 up.
    if (m_cache->loaded) {
        m_cache->folderItems.clear();
        m_cache->folderItemsRegular = true;
        m_cache->maxPk = -1;
        markCacheChanged();
    }
    return true;
}

void LarkDB::forEachFolderItemRow(const FolderItemRowFn &fn)
{
    // When a cache is being built, the rows of this pass are noted in it as well, which saves
    // reading the table a second time. Without one the pointer is null and the rows go only to fn.
    StructureCache *fill = m_fill.get();
    const bool complete = loadRows(S_ForEachFolderItemRow, [&](sqlite3_stmt *s) {
        if (fill)
            fill->noteFolderItemRow(s, 0);
        // The callback gets columns 1 and 2 only, so column 0 is not visible to the caller.
        fn(colGid(s, 1), colGid(s, 2));
    });
    // The part counts as read only if the rows came through to the end and m_fill still holds the
    // object they were noted in. Setting the flag after a broken pass would let a partial list be
    // taken for the whole one.
    if (fill && complete && fill == m_fill.get())
        m_fillReads |= StructureCache::FolderItemsRead;
}

// ---- pop-up choices ---------------------------------------------------------------

bool LarkDB::insertPopupChoice(LarkGid folderGid, int seq, const QString &label)
{
    return write(S_InsertPopupChoice, folderGid, seq, label);
}

bool LarkDB::deletePopupChoicesOfFolder(LarkGid folderGid) { return write(S_DeletePopupChoicesOfFolder, folderGid); }

void LarkDB::forEachPopupChoiceRow(const PopupChoiceRowFn &fn)
{
    loadRows(S_ForEachPopupChoiceRow, [&](sqlite3_stmt *s) { fn(colGid(s, 0), colInt(s, 1), colText(s, 2)); });
}

bool LarkDB::clearPopupChoices() { return execWrite("DELETE FROM popup_choices"); }

// ---- metadata -----------------------------------------------------------------------

LarkGid LarkDB::getNextGid()
{
    // 1 is the answer when no row comes back. The found flag makes the first row count if there
    // are several.
    LarkGid value = 1;
    bool found = false;
    loadRows(S_GetNextGid, [&](sqlite3_stmt *s) {
        if (!found) {
            found = true;
            value = colGid(s, 0);
        }
    });
    return value;
}

bool LarkDB::setNextGid(LarkGid nextGid)
{
    if (!write(S_SetNextGid, nextGid))
        return false;
    // The cached number is replaced only after the write has succeeded, and is then known without
    // reading it back.
    if (m_cache->loaded) {
        m_cache->nextGidKnown = true;
        m_cache->nextGid = nextGid;
        markCacheChanged();
    }
    return true;
}

bool LarkDB::setMetadata(const QString &key, const QString &value)
{
    if (!write(S_SetMetadata, key, value))
        return false;
    // Only a loaded table of metadata is kept in step. One that is not loaded needs nothing,
    // because getMetadata will read the new value with the rest.
    if (m_metadataLoaded) {
        m_metadata.insert(key, value);
        // A rollback of the enclosing transaction forgets what was learned.
        markCacheChanged();
    }
    // The cache holds this value as a number too. It arrives here as text, so the number is
    // declared unknown instead of being converted.
    if (m_cache->loaded && key == QLatin1String("next_gid")) {
        m_cache->nextGidKnown = false;
        markCacheChanged();
    }
    return true;
}

// The first call reads the whole table into m_metadata, and later calls are answered from there.
// If that reading fails, the single key is asked for with its own statement, and the next call
// tries the whole table again.
QString LarkDB::getMetadata(const QString &key)
{
    checkForeignWrites();
    if (!m_metadataLoaded && m_db) {
        sqlite3_stmt *s = nullptr;
        int rc = sqlite3_prepare_v2(m_db, "SELECT key,value FROM metadata", -1, &s, nullptr);
        if (rc == SQLITE_OK) {
            while ((rc = sqlite3_step(s)) == SQLITE_ROW) {
                const QString k = colText(s, 0);
                // The first row of a key wins, so a repeated key does not overwrite it. The
                // fallback below likewise keeps the first text it gets.
                if (!m_metadata.contains(k))
                    m_metadata.insert(k, colText(s, 1));
            }
        }
        // This runs after a failed prepare too. The handle is null then, and sqlite3_finalize
        // accepts that as a no-op.
        sqlite3_finalize(s);
        // Only SQLITE_DONE means that every row was seen. After any other code the partial content
        // is thrown away, since a key missing from it would look like a key that does not exist.
        m_metadataLoaded = rc == SQLITE_DONE;
        if (!m_metadataLoaded)
            m_metadata.clear();
    }
    // A key that is not in the table gives a null string, which a caller can tell from a stored
    // empty text by isNull.
    if (m_metadataLoaded)
        return m_metadata.value(key);
    QString value;
    // A null value doubles as the sign that nothing has been found yet, so no separate flag is
    // needed here.
    loadRows(S_GetMetadata, [&](sqlite3_stmt *s) {
        if (value.isNull())
            value = colText(s, 0);
    }, key);
    return value;
}

bool LarkDB::deleteMetadata(const QString &key)
{
    if (!writeOnce("DELETE FROM metadata WHERE key = ?", key))
        return false;
    // The transaction mark is needed only if the key was really held in memory.
    if (m_metadataLoaded && m_metadata.remove(key))
        markCacheChanged();
    return true;
}

bool LarkDB::deleteMetadataWithPrefix(const QString &prefix)
{
    // substr, not LIKE: a prefix may hold '%' or '_'.
    if (!writeOnce("DELETE FROM metadata WHERE lower(substr(key, 1, length(?1))) = lower(?1)", prefix))
        return false;
    if (m_metadataLoaded) {
        // The in-memory copy is thinned out with its own case-blind prefix test. With the prefix
        // "print_" the key "Print_top" goes and "printer" stays, because the underscore has to
        // match literally.
        const bool removed = m_metadata.removeIf([&prefix](const QHash<QString, QString>::iterator &it) {
            return it.key().startsWith(prefix, Qt::CaseInsensitive);
        }) > 0;
        if (removed)
            markCacheChanged();
    }
    return true;
}

void LarkDB::forEachMetadataRow(const KeyValueRowFn &fn)
{
    // The rows come from the table itself. m_metadata is neither used nor filled, so a repeated
    // key is passed on each time it occurs.
    loadRows(S_ForEachMetadataRow, [&](sqlite3_stmt *s) { fn(colText(s, 0), colText(s, 1)); });
}

// ---- saved filters --------------------------------------------------------------------

bool LarkDB::insertFilter(int id, const QString &name, int seq) { return write(S_InsertFilter, id, name, seq); }
// This issues no statement for the filters' lines, which have clearFilterLines for themselves.
bool LarkDB::clearFilters() { return write(S_ClearFilters); }

// A line has an id of its own and names its filter by filterId. The op and connector codes are
// passed on as given, without a check here.
bool LarkDB::insertFilterLine(int id, int filterId, LarkGid folderGid, int op, const QString &value, int connector)
{
    return write(S_InsertFilterLine, id, filterId, folderGid, op, value, connector);
}

bool LarkDB::clearFilterLines() { return write(S_ClearFilterLines); }

void LarkDB::forEachFilterRow(const FilterRowFn &fn)
{
    loadRows(S_ForEachFilterRow, [&](sqlite3_stmt *s) { fn(colInt(s, 0), colText(s, 1), colInt(s, 2)); });
}

void LarkDB::forEachFilterLineRow(const FilterLineRowFn &fn)
{
    loadRows(S_ForEachFilterLineRow, [&](sqlite3_stmt *s) {
        fn(colInt(s, 0), colInt(s, 1), colGid(s, 2), colInt(s, 3), colText(s, 4), colInt(s, 5));
    });
}

// ---- phone-book forms -------------------------------------------------------------------

bool LarkDB::insertPhoneForm(int id, const QString &name, const QString &folderGids, int isActive)
{
    // The folders of a form are one text in one column. It is neither split nor checked here, and
    // forEachPhoneFormRow hands it back the same way.
    return write(S_InsertPhoneForm, id, name, folderGids, isActive);
}

bool LarkDB::clearPhoneForms() { return write(S_ClearPhoneForms); }

void LarkDB::forEachPhoneFormRow(const PhoneFormRowFn &fn)
{
    loadRows(S_ForEachPhoneFormRow,
             [&](sqlite3_stmt *s) { fn(colInt(s, 0), colText(s, 1), colText(s, 2), colInt(s, 3)); });
}

// ---- alarms -------------------------------------------------------------------------------

bool LarkDB::insertNamedAlarm(int id, const QString &name, int seq, int invokeAtEvent, const QString &alarmsBefore,
                              const QString &alarmsAfter, int dialogMessage, int playSound, const QString &soundFile,
                              int launchFile, const QString &launchFilePath, int confirmLaunch, int repeatType,
                              int repeatValue, int flags, const QString &note)
{
    // Sixteen values go out in the order in which forEachNamedAlarmRow reads its sixteen columns.
    // The alarms before and after are texts that this layer does not take apart.
    return write(S_InsertNamedAlarm, id, name, seq, invokeAtEvent, alarmsBefore, alarmsAfter, dialogMessage,
                 playSound, soundFile, launchFile, launchFilePath, confirmLaunch, repeatType, repeatValue, flags,
                 note);
}

bool LarkDB::clearNamedAlarms() { return write(S_ClearNamedAlarms); }

void LarkDB::forEachNamedAlarmRow(const NamedAlarmRowFn &fn)
{
    loadRows(S_ForEachNamedAlarmRow, [&](sqlite3_stmt *s) {
        fn(colInt(s, 0), colText(s, 1), colInt(s, 2), colInt(s, 3), colText(s, 4), colText(s, 5), colInt(s, 6),
           colInt(s, 7), colText(s, 8), colInt(s, 9), colText(s, 10), colInt(s, 11), colInt(s, 12), colInt(s, 13),
           colInt(s, 14), colText(s, 15));
    });
}

bool LarkDB::insertItemAlarm(int id, int namedAlarmId, LarkGid itemGid, const QString &triggerDt, int fired,
                             const QString &note)
{
    // Every method here that writes item alarms makes this call before its statement, and a new
    // one must do the same. Named alarms are written without it.
    beforeUndoListWrite();
    return write(S_InsertItemAlarm, id, namedAlarmId, itemGid, triggerDt, fired, note);
}

bool LarkDB::clearItemAlarms()
{
    beforeUndoListWrite();
    return write(S_ClearItemAlarms);
}

void LarkDB::forEachItemAlarmRow(const ItemAlarmRowFn &fn)
{
    loadRows(S_ForEachItemAlarmRow, [&](sqlite3_stmt *s) {
        fn(colInt(s, 0), colInt(s, 1), colGid(s, 2), colText(s, 3), colInt(s, 4), colText(s, 5));
    });
}

// Returns whether the id was found, and fn is not called when it was not. The columns have the
// same layout as in forEachItemAlarmRow, so one callback can serve both.
bool LarkDB::itemAlarmRow(int id, const ItemAlarmRowFn &fn)
{
    bool found = false;
    loadRows(
        P_ItemAlarmRow,
        [&](sqlite3_stmt *s) {
            found = true;
            fn(colInt(s, 0), colInt(s, 1), colGid(s, 2), colText(s, 3), colInt(s, 4), colText(s, 5));
        },
        id);
    return found;
}

bool LarkDB::updateItemAlarm(int id, int namedAlarmId, LarkGid itemGid, const QString &triggerDt, int fired,
                             const QString &note)
{
    beforeUndoListWrite();
    // The values go in the same order as in insertItemAlarm, with the id first. All the fields are
    // passed, so a caller changing one of them has to supply the others too; for the fired mark
    // alone there is setItemAlarmFired.
    return write(P_UpdateItemAlarm, id, namedAlarmId, itemGid, triggerDt, fired, note);
}

bool LarkDB::setItemAlarmFired(int id, bool fired)
{
    beforeUndoListWrite();
    return write(P_SetItemAlarmFired, id, fired ? 1 : 0);
}

bool LarkDB::deleteItemAlarm(int id)
{
    beforeUndoListWrite();
    return write(P_DeleteItemAlarm, id);
}

// ---- touch-ups and outline labels -----------------------------------------------------------

bool LarkDB::insertTouchUp(int id, const QString &name, int seq, const QString &fontFamily, int fontSize, int bold,
                           int italic, int underline, int strikethrough, int colorR, int colorG, int colorB,
                           int formatMask, int superscript, int subscript)
{
    // The colour is three separate ints and each style switch has its own int. Nothing is checked
    // for range here, and forEachTouchUpRow returns the fifteen values in the same order.
    return write(S_InsertTouchUp, id, name, seq, fontFamily, fontSize, bold, italic, underline, strikethrough,
                 colorR, colorG, colorB, formatMask, superscript, subscript);
}

bool LarkDB::clearTouchUps() { return write(S_ClearTouchUps); }

void LarkDB::forEachTouchUpRow(const TouchUpRowFn &fn)
{
    loadRows(S_ForEachTouchUpRow, [&](sqlite3_stmt *s) {
        fn(colInt(s, 0), colText(s, 1), colInt(s, 2), colText(s, 3), colInt(s, 4), colInt(s, 5), colInt(s, 6),
           colInt(s, 7), colInt(s, 8), colInt(s, 9), colInt(s, 10), colInt(s, 11), colInt(s, 12), colInt(s, 13),
           colInt(s, 14));
    });
}

bool LarkDB::insertOutlineLabelSet(int id, const QString &name, int seq, int system)
{
    return write(S_InsertOutlineLabelSet, id, name, seq, system);
}

// Like clearFilters, this leaves the dependent rows to a call of their own, here
// deleteOutlineLabelsOfSet or clearOutlineLabels.
bool LarkDB::clearOutlineLabelSets() { return write(S_ClearOutlineLabelSets); }

void LarkDB::forEachOutlineLabelSetRow(const OutlineLabelSetRowFn &fn)
{
    loadRows(S_ForEachOutlineLabelSetRow,
             [&](sqlite3_stmt *s) { fn(colInt(s, 0), colText(s, 1), colInt(s, 2), colInt(s, 3)); });
}

bool LarkDB::insertOutlineLabel(int setId, int id, const QString &name, int seq, const QString &label,
                                const QString &prefix, const QString &suffix, const QString &text,
                                const QString &fontStyle, int indentLevel, int cumulative)
{
    // The set's id comes before the label's own id, both here and in the columns of
    // forEachOutlineLabelRow. Both are ints, so swapping them would compile without complaint.
    return write(S_InsertOutlineLabel, setId, id, name, seq, label, prefix, suffix, text, fontStyle, indentLevel,
                 cumulative);
}

bool LarkDB::deleteOutlineLabelsOfSet(int setId) { return write(S_DeleteOutlineLabelsOfSet, setId); }
bool LarkDB::clearOutlineLabels() { return write(S_ClearOutlineLabels); }

void LarkDB::forEachOutlineLabelRow(const OutlineLabelRowFn &fn)
{
    loadRows(S_ForEachOutlineLabelRow, [&](sqlite3_stmt *s) {
        fn(colInt(s, 0), colInt(s, 1), colText(s, 2), colInt(s, 3), colText(s, 4), colText(s, 5), colText(s, 6),
           colText(s, 7), colText(s, 8), colInt(s, 9), colInt(s, 10));
    });
}

// ---- rules ------------------------------------------------------------------------------------

bool LarkDB::saveFolderRule(LarkGid folderGid, int seq, const QString &name, const QString &script, int triggerType,
                            int enabled)
{
    // A folder's rule is addressed by its folder and seq, whereas saveGlobalRule has a single id.
    // Both put name and script through EmptyIfNull.
    return write(S_SaveFolderRule, folderGid, seq, EmptyIfNull{name}, EmptyIfNull{script}, triggerType, enabled);
}

// The folder alone is given, without a seq, so this is not the call for removing a single rule.
bool LarkDB::deleteFolderRules(LarkGid folderGid) { return write(S_DeleteFolderRules, folderGid); }

void LarkDB::forEachFolderRuleRow(const FolderRuleRowFn &fn)
{
    loadRows(S_ForEachFolderRuleRow, [&](sqlite3_stmt *s) {
        fn(colGid(s, 0), colInt(s, 1), colText(s, 2), colText(s, 3), colInt(s, 4), colInt(s, 5));
    });
}

bool LarkDB::saveGlobalRule(int id, const QString &name, const QString &script, int triggerType, int enabled)
{
    return write(S_SaveGlobalRule, id, EmptyIfNull{name}, EmptyIfNull{script}, triggerType, enabled);
}

bool LarkDB::clearGlobalRules() { return write(S_ClearGlobalRules); }

void LarkDB::forEachGlobalRuleRow(const GlobalRuleRowFn &fn)
{
    loadRows(S_ForEachGlobalRuleRow, [&](sqlite3_stmt *s) {
        fn(colInt(s, 0), colText(s, 1), colText(s, 2), colInt(s, 3), colInt(s, 4));
    });
}

// ---- format runs ------------------------------------------------------------------------------

bool LarkDB::insertFormatRun(LarkGid itemGid, int charPos, int styleMask, const QString &fontFamily, int fontSize,
                             int styleFlags, int colorR, int colorG, int colorB)
{
    // A run belongs to an item and a character position. insertFolderValueRun takes the same
    // fields with the folder added, since an item has a separate text for each folder value.
    return write(S_InsertFormatRun, itemGid, charPos, styleMask, fontFamily, fontSize, styleFlags, colorR, colorG,
                 colorB);
}

bool LarkDB::deleteFormatRunsOfItem(LarkGid itemGid) { return write(S_DeleteFormatRunsOfItem, itemGid); }
bool LarkDB::clearFormatRuns() { return write(S_ClearFormatRuns); }

void LarkDB::forEachFormatRunRow(const FormatRunRowFn &fn)
{
    loadRows(S_ForEachFormatRunRow, [&](sqlite3_stmt *s) {
        fn(colGid(s, 0), colInt(s, 1), colInt(s, 2), colText(s, 3), colInt(s, 4), colInt(s, 5), colInt(s, 6),
           colInt(s, 7), colInt(s, 8));
    });
}

bool LarkDB::insertFolderValueRun(LarkGid itemGid, LarkGid folderGid, int charPos, int styleMask,
                                  const QString &fontFamily, int fontSize, int styleFlags, int colorR, int colorG,
                                  int colorB)
{
    return write(S_InsertFolderValueRun, itemGid, folderGid, charPos, styleMask, fontFamily, fontSize, styleFlags,
                 colorR, colorG, colorB);
}

bool LarkDB::deleteFolderValueRuns(LarkGid itemGid, LarkGid folderGid)
{
    // deleteFolderValue runs this same statement when asked for the runs. Here its result is
    // returned, so a caller that needs to know whether the runs were deleted should call this
    // directly.
    return write(S_DeleteFolderValueRuns, itemGid, folderGid);
}

bool LarkDB::deleteFolderValueRunsOfItem(LarkGid itemGid) { return write(S_DeleteFolderValueRunsOfItem, itemGid); }

bool LarkDB::deleteFolderValueRunsOfFolder(LarkGid folderGid)
{
    return write(S_DeleteFolderValueRunsOfFolder, folderGid);
}

void LarkDB::forEachFolderValueRunRow(const FolderValueRunRowFn &fn)
{
    loadRows(S_ForEachFolderValueRunRow, [&](sqlite3_stmt *s) {
        fn(colGid(s, 0), colGid(s, 1), colInt(s, 2), colInt(s, 3), colText(s, 4), colInt(s, 5), colInt(s, 6),
           colInt(s, 7), colInt(s, 8), colInt(s, 9));
    });
}

// ---- attachments ------------------------------------------------------------------------------

bool LarkDB::saveAttachment(LarkGid itemGid, int id, const QString &mimeType, const QByteArray &data, int width,
                            int height)
{
    static const QString png(QStringLiteral("image/png"));
    // Only a null type becomes image/png. An empty string that is not null passes the test and is
    // saved as it is.
    return write(S_SaveAttachment, itemGid, id, mimeType.isNull() ? png : mimeType, data, width, height);
}

bool LarkDB::deleteAttachment(LarkGid itemGid, int id) { return write(S_DeleteAttachment, itemGid, id); }
bool LarkDB::deleteAttachmentsOfItem(LarkGid itemGid) { return write(S_DeleteAttachmentsOfItem, itemGid); }

void LarkDB::forEachAttachmentOfItem(LarkGid itemGid, const AttachmentOfItemRowFn &fn)
{
    // The item's gid is left out of the row because the caller supplied it. forEachAttachmentRow
    // puts it in front, which moves every other column up by one.
    loadRows(S_ForEachAttachmentOfItem, [&](sqlite3_stmt *s) {
        fn(colInt(s, 0), colText(s, 1), colBlob(s, 2), colInt(s, 3), colInt(s, 4));
    }, itemGid);
}

// Ids are counted per item. Nothing is reserved by asking, so a second call before saveAttachment
// gets the same number.
int LarkDB::nextAttachmentId(LarkGid itemGid)
{
    int value = 1;
    bool found = false;
    loadRows(S_NextAttachmentId, [&](sqlite3_stmt *s) {
        if (!found) {
            found = true;
            value = colInt(s, 0);
        }
    }, itemGid);
    // No row leaves the 1 from above, and a result of 0 or less is also raised to 1, so the id
    // returned is always positive.
    return value > 0 ? value : 1;
}

void LarkDB::forEachAttachmentRow(const AttachmentRowFn &fn)
{
    // Each row brings the attachment's full data with it, so running over the whole table is
    // costly in a document with many images.
    loadRows(S_ForEachAttachmentRow, [&](sqlite3_stmt *s) {
        fn(colGid(s, 0), colInt(s, 1), colText(s, 2), colBlob(s, 3), colInt(s, 4), colInt(s, 5));
    });
}

// ---- bookmarks ----------------------------------------------------------------------------------

bool LarkDB::saveBookmark(int slot, LarkGid itemGid, int notepadId, const QString &name)
{
    // The slot identifies the bookmark, and deleteBookmark needs nothing else to find it.
    return write(S_SaveBookmark, slot, itemGid, notepadId, EmptyIfNull{name});
}

bool LarkDB::deleteBookmark(int slot) { return write(S_DeleteBookmark, slot); }
bool LarkDB::clearBookmarks() { return write(S_ClearBookmarks); }

void LarkDB::forEachBookmarkRow(const BookmarkRowFn &fn)
{
    loadRows(S_ForEachBookmarkRow,
             [&](sqlite3_stmt *s) { fn(colInt(s, 0), colGid(s, 1), colInt(s, 2), colText(s, 3)); });
}

// ---- related dates --------------------------------------------------------------------------------

bool LarkDB::saveRelatedDate(int id, LarkGid parentItemGid, const QString &description, const QString &date,
                             const QString &timeStart, const QString &timeEnd, const QString &notes)
{
    // An existing row with this id is replaced as a whole, so each field must be passed again even
    // if only one has changed. The seven placeholders follow the column list by position.
    return writeOnce("INSERT OR REPLACE INTO related_dates (id, parent_item_gid, description, date, time_start, "
                     "time_end, notes) VALUES (?,?,?,?,?,?,?)",
                     id, parentItemGid, EmptyIfNull{description}, EmptyIfNull{date}, EmptyIfNull{timeStart},
                     EmptyIfNull{timeEnd}, EmptyIfNull{notes});
}

bool LarkDB::deleteRelatedDate(int id)
{
    return writeOnce("DELETE FROM related_dates WHERE id = ?", id);
}

bool LarkDB::deleteRelatedDatesOfItem(LarkGid itemGid)
{
    return writeOnce("DELETE FROM related_dates WHERE parent_item_gid = ?", itemGid);
}

// The result can be used only if ok was set to true. The 1 returned on failure is a filler and may
// well belong to an existing row, so callers should pass ok and test it.
int LarkDB::nextRelatedDateId(bool *ok)
{
    // Starting from false lets each early return below report failure without setting it again.
    if (ok)
        *ok = false;
    // MAX is NULL on an empty table, so COALESCE makes the first id 1. With ids 1 and 4 the result
    // is 5; gaps are not filled.
    OneShot q(m_db, "SELECT COALESCE(MAX(id), 0) + 1 FROM related_dates");
    if (!q.s || sqlite3_step(q.s) != SQLITE_ROW)
        return 1;
    // The value is read as 64 bits so that the range can be tested before narrowing. A highest id
    // of 2147483647 gives 2147483648 here, which an int could not hold.
    const sqlite3_int64 next = sqlite3_column_int64(q.s, 0);
    // Ids are ints; a table already at the top has no free id to give.
    if (next < 1 || next > std::numeric_limits<int>::max())
        return 1;
    if (ok)
        *ok = true;
    return int(next);
}

void LarkDB::forEachRelatedDateRow(const RelatedDateRowFn &fn)
{
    // No order is asked for, so callers must not rely on the sequence of the rows.
    OneShot q(m_db, "SELECT id, parent_item_gid, description, date, time_start, time_end, notes FROM related_dates");
    if (!q.s)
        return;
    while (sqlite3_step(q.s) == SQLITE_ROW)
        fn(colInt(q.s, 0), colGid(q.s, 1), colText(q.s, 2), colText(q.s, 3), colText(q.s, 4), colText(q.s, 5),
           colText(q.s, 6));
}

void LarkDB::forEachTliItemRow(const TliItemRowFn &fn)
{
    // The callback is not given seq, so the order of the calls is all that tells it an item's
    // place within its folder. Dropping the ORDER BY would lose that.
    OneShot q(m_db, "SELECT folder_gid,seq,item_gid FROM tli_items ORDER BY folder_gid,seq");
    if (!q.s)
        return;
    StructureCache *fill = m_fill.get();
    int rc;
    // The last code is kept for the test after the loop, which has to tell the end of the rows
    // from an error.
    while ((rc = sqlite3_step(q.s)) == SQLITE_ROW) {
        if (fill)
            fill->noteTliRow(q.s, 0);
        fn(colGid(q.s, 0), colGid(q.s, 2));
    }
    // This is the same condition as in forEachFolderItemRow, spelled out with the code from SQLite
    // because this loop steps the statement itself instead of using loadRows.
    if (fill && rc == SQLITE_DONE && fill == m_fill.get())
        m_fillReads |= StructureCache::TliRead;
}
