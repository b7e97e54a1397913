#pragma once

// Private to LarkDB: the statement slots, the schema texts and small binding
// and reading helpers shared by the larkdb*.cpp files.

#include "model/larkgid.h"
#include "storage/db/larkdb.h"

#include <QByteArray>
#include <QString>

#include <sqlite3.h>

namespace larkdb {

// One slot per prepared statement, in the order of preparing. The catalogue
// comes first; the statements after CatalogueCount serve the composites that
// write only what changed.
enum Slot : int {
    S_InsertItem,
    S_UpdateItemText,
    S_UpdateItemLinks,
    S_UpdateItemLevel,
    S_UpdateItemDone,
    S_UpdateItemFormatFlags,
    S_UpdateItemHidden,
    S_UpdateItemLocked,
    S_UpdateItemMarked,
    S_UpdateItemColors,
    S_UpdateItemGanttColor,
    S_UpdateItemFont,
    S_UpdateItemExtFlags,
    S_UpdateItemLinkedTo,
    S_UpdateItemFile,
    S_UpdateItemHomeFolder,
    S_InsertDependency,
    S_DeleteDependency,
    S_DeleteDependenciesOf,
    S_SetUserSetting,
    S_GetUserSetting,
    S_DeleteUserSetting,
    S_ForEachUserSettingLike,
    S_DeleteItem,
    S_InsertFolder,
    S_UpdateFolderName,
    S_UpdateFolderColumnName,
    S_UpdateFolderType,
    S_UpdateFolderLinks,
    S_DeleteFolder,
    S_UpdateFolderCollapsed,
    S_UpdateFolderAlign,
    S_UpdateFolderVAlign,
    S_UpdateFolderFormat,
    S_UpdateFolderBgColor,
    S_UpdateFolderSource,
    S_UpdateFolderRelation,
    S_UpdateFolderTickler,
    S_InsertFolderLink,
    S_DeleteFolderLink,
    S_DeleteItemDependencies,
    S_ForEachFolderLinkRow,
    S_UpdateNotepadVisible,
    S_UpdateNotepadTabColor,
    S_SaveFolderValue,
    S_DeleteFolderValue,
    S_DeleteFolderValuesOfItem,
    S_DeleteFolderValuesOfFolder,
    S_DeleteFolderItemsOfItem,
    S_DeleteFolderItem,
    S_DeleteFolderItemsOfFolder,
    S_InsertPopupChoice,
    S_DeletePopupChoicesOfFolder,
    S_DeleteNotepadColumnsOfFolder,
    S_DeleteNotepadFoldersOfFolder,
    S_ForEachItemRow,
    S_ForEachFolderRow,
    S_ForEachFolderValueRow,
    S_ForEachPopupChoiceRow,
    S_GetNextGid,
    S_SetNextGid,
    S_InsertNotepad,
    S_InsertNotepadColumn,
    S_InsertNotepadFolder,
    S_ClearNotepads,
    S_ClearNotepadColumns,
    S_ClearNotepadFolders,
    S_ForEachNotepadRow,
    S_ForEachNotepadColumnRow,
    S_ForEachNotepadFolderRow,
    S_InsertFolderItem,
    S_ClearFolderItems,
    S_ForEachFolderItemRow,
    S_SetMetadata,
    S_GetMetadata,
    S_ForEachMetadataRow,
    S_InsertFilter,
    S_ClearFilters,
    S_InsertFilterLine,
    S_ClearFilterLines,
    S_ForEachFilterRow,
    S_ForEachFilterLineRow,
    S_InsertPhoneForm,
    S_ClearPhoneForms,
    S_ForEachPhoneFormRow,
    S_InsertNamedAlarm,
    S_ClearNamedAlarms,
    S_ForEachNamedAlarmRow,
    S_InsertItemAlarm,
    S_ClearItemAlarms,
    S_ForEachItemAlarmRow,
    S_InsertTouchUp,
    S_ClearTouchUps,
    S_ForEachTouchUpRow,
    S_InsertOutlineLabelSet,
    S_ClearOutlineLabelSets,
    S_ForEachOutlineLabelSetRow,
    S_InsertOutlineLabel,
    S_DeleteOutlineLabelsOfSet,
    S_ClearOutlineLabels,
    S_ForEachOutlineLabelRow,
    S_SaveFolderRule,
    S_DeleteFolderRules,
    S_ForEachFolderRuleRow,
    S_SaveGlobalRule,
    S_ClearGlobalRules,
    S_ForEachGlobalRuleRow,
    S_InsertFormatRun,
    S_DeleteFormatRunsOfItem,
    S_ClearFormatRuns,
    S_ForEachFormatRunRow,
    S_InsertFolderValueRun,
    S_DeleteFolderValueRuns,
    S_DeleteFolderValueRunsOfItem,
    S_DeleteFolderValueRunsOfFolder,
    S_ForEachFolderValueRunRow,
    S_SaveAttachment,
    S_DeleteAttachment,
    S_DeleteAttachmentsOfItem,
    S_ForEachAttachmentOfItem,
    S_NextAttachmentId,
    S_ForEachAttachmentRow,
    S_SaveBookmark,
    S_DeleteBookmark,
    S_ClearBookmarks,
    S_ForEachBookmarkRow,
    CatalogueCount,
    P_DeleteFolderItemByPk = CatalogueCount,
    P_UpsertTliItem,
    P_UpdateTliItemsBetween,
    P_UpdateDifferingTliItemsBetween,
    P_InsertTliItemsBetween,
    P_DeleteTliItemsFrom,
    P_DeleteTliItemsOfFolder,
    P_DeleteTliItemAt,
    P_UsedFolderItemPks,
    P_FolderItemRowsOfItem,
    P_DeleteItemAlarmsOfItem,
    P_ItemHasUndoListRows,
    P_ItemAlarmRow,
    P_UpdateItemAlarm,
    P_SetItemAlarmFired,
    P_DeleteItemAlarm,
    P_DeleteAlarmsOfItems,
    P_DeleteValuesOfItems,
    P_DeleteValueRunsOfItems,
    P_DeleteFormatRunsOfItems,
    P_DeleteAttachmentsOfItems,
    P_DeleteDependenciesOfItems,
    P_DeleteItems,
    P_InsertFolderItemsFrom,
    SlotCount
};

extern const char *const kStatements[SlotCount];
extern const char *const kCreateTables;
extern const char *const kColumnAdditions[13];
extern const char *const kIndexes[11];
extern const char *const kRepairNamedAlarmIds;

inline int bindGid(sqlite3_stmt *s, int i, LarkGid v)
{
    return sqlite3_bind_int64(s, i, static_cast<sqlite3_int64>(v));
}

inline int bindInt(sqlite3_stmt *s, int i, int v)
{
    return sqlite3_bind_int(s, i, v);
}

// A null QString binds NULL unless emptyForNull is set, then ''.
inline int bindText(sqlite3_stmt *s, int i, const QString &v, bool emptyForNull = false)
{
    if (v.isNull() && !emptyForNull)
        return sqlite3_bind_null(s, i);
    const QByteArray utf8 = v.toUtf8();
    return sqlite3_bind_text(s, i, utf8.constData(), int(utf8.size()), SQLITE_TRANSIENT);
}

inline int bindBlob(sqlite3_stmt *s, int i, const QByteArray &v)
{
    return sqlite3_bind_blob(s, i, v.constData(), int(v.size()), SQLITE_TRANSIENT);
}

inline LarkGid colGid(sqlite3_stmt *s, int i)
{
    return static_cast<LarkGid>(sqlite3_column_int64(s, i));
}

inline int colInt(sqlite3_stmt *s, int i)
{
    return sqlite3_column_int(s, i);
}

// NULL gives a null QString, an empty text an empty one.
inline QString colText(sqlite3_stmt *s, int i)
{
    const auto *p = reinterpret_cast<const char *>(sqlite3_column_text(s, i));
    if (!p)
        return QString();
    const int n = sqlite3_column_bytes(s, i);
    if (n == 0)
        return QString(QLatin1String(""));
    return QString::fromUtf8(p, n);
}

inline QByteArray colBlob(sqlite3_stmt *s, int i)
{
    const void *p = sqlite3_column_blob(s, i);
    const int n = sqlite3_column_bytes(s, i);
    return p ? QByteArray(static_cast<const char *>(p), n) : QByteArray();
}

// A statement for one call, finalized when it goes out of scope.
struct OneShot
{
    sqlite3_stmt *s = nullptr;
    OneShot(sqlite3 *db, const char *sql)
    {
        if (db && sqlite3_prepare_v2(db, sql, -1, &s, nullptr) != SQLITE_OK) {
            sqlite3_finalize(s);
            s = nullptr;
        }
    }
    ~OneShot() { sqlite3_finalize(s); }
    OneShot(const OneShot &) = delete;
    OneShot &operator=(const OneShot &) = delete;
};

// A text argument that is stored as '' when it is absent (null).
struct EmptyIfNull
{
    const QString &text;
};

// A stretch of one list that a single statement writes: position first + k
// takes gids[k]. It reaches SQLite as a pointer value, which no SQL text can
// make up, and the statement reads it through the function lark_list_gid
// (registered on every connection by LarkDB::open), so a list of thousands
// of positions is written by one statement instead of one per row.
struct GidStretch
{
    const LarkGid *gids = nullptr;
    qint64 first = 0;
    qint64 count = 0;
};

// The type name SQLite checks when the function reads the pointer back.
inline constexpr char kGidStretchType[] = "lark_gid_stretch";

// Registers lark_list_gid(stretch, position) on the connection: the gid the
// stretch holds for that position; an error for a position outside it or for
// anything that is not a bound stretch.
int registerListFunctions(sqlite3 *db);

inline int bindOne(sqlite3_stmt *s, int i, LarkGid v) { return bindGid(s, i, v); }
inline int bindOne(sqlite3_stmt *s, int i, int v) { return bindInt(s, i, v); }
inline int bindOne(sqlite3_stmt *s, int i, const QString &v) { return bindText(s, i, v); }
inline int bindOne(sqlite3_stmt *s, int i, const EmptyIfNull &v) { return bindText(s, i, v.text, true); }
inline int bindOne(sqlite3_stmt *s, int i, const QByteArray &v) { return bindBlob(s, i, v); }
inline int bindOne(sqlite3_stmt *s, int i, const GidStretch &v)
{
    return sqlite3_bind_pointer(s, i, const_cast<GidStretch *>(&v), kGidStretchType, nullptr);
}

template <typename... A>
bool bindAll([[maybe_unused]] sqlite3_stmt *s, const A &...args)
{
    [[maybe_unused]] int i = 0;
    return ((bindOne(s, ++i, args) == SQLITE_OK) && ...);
}

} // namespace larkdb

template <typename... A>
bool LarkDB::write(int slot, const A &...args)
{
    sqlite3_stmt *s = stmt(slot);
    if (!s || !canWrite())
        return false;
    sqlite3_reset(s);
    if (!larkdb::bindAll(s, args...)) {
        sqlite3_reset(s);
        return false;
    }
    const auto bindTo = [&](sqlite3_stmt *probe) { return larkdb::bindAll(probe, args...); };
    return runDone(s, {&bindTo, [](const void *values, sqlite3_stmt *probe) {
                           return (*static_cast<const decltype(bindTo) *>(values))(probe);
                       }});
}

// A write whose statement is prepared for this call only.
template <typename... A>
bool LarkDB::writeOnce(const char *sql, const A &...args)
{
    if (!canWrite())
        return false;
    larkdb::OneShot q(m_db, sql);
    if (!q.s || !larkdb::bindAll(q.s, args...))
        return false;
    return runDone(q.s);
}

template <typename Row, typename... A>
bool LarkDB::loadRows(int slot, const Row &row, const A &...args)
{
    sqlite3_stmt *s = stmt(slot);
    if (!s) {
        noteReadFailure(slot, SQLITE_ERROR);
        return false;
    }
    sqlite3_reset(s);
    if (!larkdb::bindAll(s, args...)) {
        sqlite3_reset(s);
        return false;
    }
    // Reset at the end so no read snapshot stays open and the log can be
    // checkpointed.
    int rc;
    while ((rc = sqlite3_step(s)) == SQLITE_ROW)
        row(s);
    if (rc != SQLITE_DONE)
        noteReadFailure(slot, rc);
    sqlite3_reset(s);
    return rc == SQLITE_DONE;
}
