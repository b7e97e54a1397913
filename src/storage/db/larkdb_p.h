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
    S_InsertItem, // 1
    S_UpdateItemText, // 2
    S_UpdateItemLinks, // 3
    S_UpdateItemLevel, // 4
    S_UpdateItemDone, // 5
    S_UpdateItemFormatFlags, // 6
    S_UpdateItemHidden, // 7
    S_UpdateItemLocked, // 8
    S_UpdateItemMarked, // 9
    S_UpdateItemColors, // 10
    S_UpdateItemGanttColor, // 11
    S_UpdateItemFont, // 12
    S_UpdateItemExtFlags, // 13
    S_UpdateItemLinkedTo, // 14
    S_UpdateItemFile, // 15
    S_UpdateItemHomeFolder, // 16
    S_InsertDependency, // 17
    S_DeleteDependency, // 18
    S_DeleteDependenciesOf, // 19
    S_SetUserSetting, // 20
    S_GetUserSetting, // 21
    S_DeleteUserSetting, // 22
    S_ForEachUserSettingLike, // 23
    S_DeleteItem, // 24
    S_InsertFolder, // 25
    S_UpdateFolderName, // 26
    S_UpdateFolderColumnName, // 27
    S_UpdateFolderType, // 28
    S_UpdateFolderLinks, // 29
    S_DeleteFolder, // 30
    S_UpdateFolderCollapsed, // 31
    S_UpdateFolderAlign, // 32
    S_UpdateFolderVAlign, // 33
    S_UpdateFolderFormat, // 34
    S_UpdateFolderBgColor, // 35
    S_UpdateFolderSource, // 36
    S_UpdateFolderRelation, // 37
    S_UpdateFolderTickler, // 38
    S_InsertFolderLink, // 39
    S_DeleteFolderLink, // 40
    S_DeleteItemDependencies, // 41
    S_ForEachFolderLinkRow, // 42
    S_UpdateNotepadVisible, // 43
    S_UpdateNotepadTabColor, // 44
    S_SaveFolderValue, // 45
    S_DeleteFolderValue, // 46
    S_DeleteFolderValuesOfItem, // 47
    S_DeleteFolderValuesOfFolder, // 48
    S_DeleteFolderItemsOfItem, // 49
    S_DeleteFolderItem, // 50
    S_DeleteFolderItemsOfFolder, // 51
    S_InsertPopupChoice, // 52
    S_DeletePopupChoicesOfFolder, // 53
    S_DeleteNotepadColumnsOfFolder, // 54
    S_DeleteNotepadFoldersOfFolder, // 55
    S_ForEachItemRow, // 56
    S_ForEachFolderRow, // 57
    S_ForEachFolderValueRow, // 58
    S_ForEachPopupChoiceRow, // 59
    S_GetNextGid, // 60
    S_SetNextGid, // 61
    S_InsertNotepad, // 62
    S_InsertNotepadColumn, // 63
    S_InsertNotepadFolder, // 64
    S_ClearNotepads, // 65
    S_ClearNotepadColumns, // 66
    S_ClearNotepadFolders, // 67
    S_ForEachNotepadRow, // 68
    S_ForEachNotepadColumnRow, // 69
    S_ForEachNotepadFolderRow, // 70
    S_InsertFolderItem, // 71
    S_ClearFolderItems, // 72
    S_ForEachFolderItemRow, // 73
    S_SetMetadata, // 74
    S_GetMetadata, // 75
    S_ForEachMetadataRow, // 76
    S_InsertFilter, // 77
    S_ClearFilters, // 78
    S_InsertFilterLine, // 79
    S_ClearFilterLines, // 80
    S_ForEachFilterRow, // 81
    S_ForEachFilterLineRow, // 82
    S_InsertPhoneForm, // 83
    S_ClearPhoneForms, // 84
    S_ForEachPhoneFormRow, // 85
    S_InsertNamedAlarm, // 86
    S_ClearNamedAlarms, // 87
    S_ForEachNamedAlarmRow, // 88
    S_InsertItemAlarm, // 89
    S_ClearItemAlarms, // 90
    S_ForEachItemAlarmRow, // 91
    S_InsertTouchUp, // 92
    S_ClearTouchUps, // 93
    S_ForEachTouchUpRow, // 94
    S_InsertOutlineLabelSet, // 95
    S_ClearOutlineLabelSets, // 96
    S_ForEachOutlineLabelSetRow, // 97
    S_InsertOutlineLabel, // 98
    S_DeleteOutlineLabelsOfSet, // 99
    S_ClearOutlineLabels, // 100
    S_ForEachOutlineLabelRow, // 101
    S_SaveFolderRule, // 102
    S_DeleteFolderRules, // 103
    S_ForEachFolderRuleRow, // 104
    S_SaveGlobalRule, // 105
    S_ClearGlobalRules, // 106
    S_ForEachGlobalRuleRow, // 107
    S_InsertFormatRun, // 108
    S_DeleteFormatRunsOfItem, // 109
    S_ClearFormatRuns, // 110
    S_ForEachFormatRunRow, // 111
    S_InsertFolderValueRun, // 112
    S_DeleteFolderValueRuns, // 113
    S_DeleteFolderValueRunsOfItem, // 114
    S_DeleteFolderValueRunsOfFolder, // 115
    S_ForEachFolderValueRunRow, // 116
    S_SaveAttachment, // 117
    S_DeleteAttachment, // 118
    S_DeleteAttachmentsOfItem, // 119
    S_ForEachAttachmentOfItem, // 120
    S_NextAttachmentId, // 121
    S_ForEachAttachmentRow, // 122
    S_SaveBookmark, // 123
    S_DeleteBookmark, // 124
    S_ClearBookmarks, // 125
    S_ForEachBookmarkRow, // 126
    CatalogueCount,
    P_DeleteFolderItemByPk = CatalogueCount,
    P_UpsertTliItem,
    P_DeleteTliItemsFrom,
    P_DeleteTliItemsOfFolder,
    P_UsedFolderItemPks,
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

inline int bindOne(sqlite3_stmt *s, int i, LarkGid v) { return bindGid(s, i, v); }
inline int bindOne(sqlite3_stmt *s, int i, int v) { return bindInt(s, i, v); }
inline int bindOne(sqlite3_stmt *s, int i, const QString &v) { return bindText(s, i, v); }
inline int bindOne(sqlite3_stmt *s, int i, const EmptyIfNull &v) { return bindText(s, i, v.text, true); }
inline int bindOne(sqlite3_stmt *s, int i, const QByteArray &v) { return bindBlob(s, i, v); }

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
    return runDone(s);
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
    if (!s)
        return false;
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
    sqlite3_reset(s);
    return rc == SQLITE_DONE;
}
