#include "storage/larkdocument.h"

#include "storage/larkdocument_p.h"

#include <QSet>

#include <sqlite3.h>

#include <algorithm>

namespace {

// Runs one statement of the undo rewrite on the connection; false when SQLite
// refuses it.
bool execStatement(sqlite3 *db, const char *sql)
{
    return db && sqlite3_exec(db, sql, nullptr, nullptr, nullptr) == SQLITE_OK;
}

QList<QPair<LarkGid, LarkGid>> readPlainDependencies(sqlite3 *db)
{
    QList<QPair<LarkGid, LarkGid>> pairs;
    if (!db)
        return pairs;
    sqlite3_stmt *s = nullptr;
    if (sqlite3_prepare_v2(db, "SELECT item_gid,depends_on_gid FROM item_dependencies WHERE folder_gid=0", -1, &s,
                           nullptr)
        == SQLITE_OK) {
        while (sqlite3_step(s) == SQLITE_ROW)
            pairs.append({LarkGid(sqlite3_column_int64(s, 0)), LarkGid(sqlite3_column_int64(s, 1))});
    }
    sqlite3_finalize(s);
    return pairs;
}

} // namespace

void LarkDocument::fillUndoSnapshot(LarkUndoSnapshot &target, bool includeFolders)
{
    target.itemAlarms = db.isOpen() ? loadItemAlarms() : QList<ItemAlarm>();
    target.items = model.items;
    target.folderItemLists = model.folderItemLists;
    target.tliLists = model.tliLists;
    target.linkMap = model.linkMap;
    target.plainDependencies = readPlainDependencies(db.connection());
    target.firstItemGid = model.firstItemGid;
    target.nextGid = model.nextGid;
    target.includesFolders = includeFolders;
    if (includeFolders) {
        target.folders = model.folders;
        target.folderRules = model.folderRules;
        target.rootFolderGid = model.rootFolderGid;
    } else {
        target.folders.clear();
        target.folderRules.clear();
        target.rootFolderGid = 0;
    }
}

void LarkDocument::captureUndoSnapshot(const QList<LarkNotepad> *notepadsBefore)
{
    fillUndoSnapshot(undoSnapshot, notepadsBefore != nullptr);
    undoSnapshot.includesNotepads = notepadsBefore != nullptr;
    undoSnapshot.notepads = notepadsBefore ? *notepadsBefore : QList<LarkNotepad>();
    undoAvailable = true;
}

void LarkDocument::clearUndoSnapshot()
{
    undoSnapshot = LarkUndoSnapshot();
    undoAvailable = false;
}

bool LarkDocument::runUndoableEdit(const std::function<bool()> &edit, bool includeFolders)
{
    if (!db.isOpen())
        return false;
    // Both copies share every container with the live model; only what the
    // edit changes gets copied.
    const LarkModel saved = model;
    LarkUndoSnapshot snapshot;
    fillUndoSnapshot(snapshot, includeFolders);
    bool committed = false;
    try {
        committed = db.transaction(edit);
    } catch (...) {
        model = saved;
        throw;
    }
    if (!committed) {
        model = saved;
        return false;
    }
    undoSnapshot = std::move(snapshot);
    undoAvailable = true;
    return true;
}

bool LarkDocument::rewriteFromUndoSnapshot(const LarkUndoSnapshot &redo)
{
    const LarkUndoSnapshot &undo = undoSnapshot;
    const bool withFolders = undo.includesFolders;
    sqlite3 *connection = db.connection();

    // 1. Alarms set since the snapshot survive unless their item goes away;
    // the snapshot's alarms of items that come back return, on a free id
    // where theirs was taken meanwhile.
    QList<ItemAlarm> alarms;
    QSet<int> taken;
    int nextId = 1;
    for (const ItemAlarm &alarm : redo.itemAlarms) {
        if (alarm.itemGid != 0 && model.items.contains(alarm.itemGid) && !undo.items.contains(alarm.itemGid))
            continue;
        alarms.append(alarm);
        taken.insert(alarm.id);
        nextId = std::max(nextId, alarm.id + 1);
    }
    for (ItemAlarm alarm : undo.itemAlarms) {
        if (alarm.itemGid == 0 || model.items.contains(alarm.itemGid) || !undo.items.contains(alarm.itemGid))
            continue;
        if (taken.contains(alarm.id))
            alarm.id = nextId++;
        taken.insert(alarm.id);
        nextId = std::max(nextId, alarm.id + 1);
        alarms.append(alarm);
    }
    if (!saveItemAlarms(alarms))
        return false;

    // 2. The item tables go, to be written again from the snapshot.
    if (!db.clearItems() || !db.clearFolderValues() || !db.clearFolderItems() || !db.clearFormatRuns()
        || !execStatement(connection, "DELETE FROM attachments")
        || !execStatement(connection, "DELETE FROM folder_value_format_runs"))
        return false;

    // 3. Folders, their choices and rules, when the snapshot holds them.
    if (withFolders) {
        // Rows 5, 6, 7 and 9 are kept for older readers and never loaded, so
        // the snapshot cannot hold them: they stay as they are.
        if (!db.clearPopupChoices() || !execStatement(connection, "DELETE FROM folder_rules")
            || !execStatement(connection, "DELETE FROM folders WHERE gid NOT IN (5, 6, 7, 9)"))
            return false;
        for (const LarkFolder &f : undo.folders) {
            if (!db.insertFolder(f.gid, larkdoc::textOrEmpty(f.name), f.type, f.nex, f.prv, f.par, f.sis,
                                 f.system ? 1 : 0, larkdoc::textOrEmpty(f.column_name), f.show_in_tickler ? 1 : 0,
                                 f.tickler_color)
                || !db.updateFolderCollapsed(f.gid, f.collapsed ? 1 : 0) || !db.updateFolderAlign(f.gid, f.align)
                || !db.updateFolderVAlign(f.gid, f.valign) || !db.updateFolderFormat(f.gid, f.fmt)
                || !db.updateFolderBgColor(f.gid, larkdoc::colorText(f.bg_color))
                || !db.updateFolderSource(f.gid, f.source_folder_gid)
                || !db.updateFolderRelation(f.gid, f.rel_mode, f.reverse_lookup_folder_gid, f.lookup_via_folder_gid,
                                            f.lookup_value_folder_gid))
                return false;
            for (qsizetype seq = 0; seq < f.popupChoices.size(); ++seq) {
                if (!db.insertPopupChoice(f.gid, int(seq), larkdoc::textOrEmpty(f.popupChoices.at(seq))))
                    return false;
            }
        }
        for (const LarkRule &rule : undo.folderRules) {
            if (!db.saveFolderRule(rule.folderGid, rule.seq, rule.name, rule.script, rule.triggerType,
                                   rule.enabled ? 1 : 0))
                return false;
        }
    }

    // 4. Items with their values, formatting and images.
    for (const LarkNode &n : undo.items) {
        if (!db.insertItem(n.gid, n.nex, n.prv, n.par, n.sis, n.lvl, larkdoc::textOrEmpty(n.text), n.done ? 1 : 0,
                           n.format_flags, n.home_folder)
            || !db.updateItemLocked(n.gid, n.locked ? 1 : 0) || !db.updateItemMarked(n.gid, n.marked ? 1 : 0)
            || !db.updateItemGanttColor(n.gid, n.gantt_color))
            return false;
        if (n.extFlags() != 0 && !db.updateItemExtFlags(n.gid, n.extFlags()))
            return false;
        if (n.linked_to != 0 && !db.updateItemLinkedTo(n.gid, n.linked_to))
            return false;
        for (auto v = n.folderValues.constBegin(); v != n.folderValues.constEnd(); ++v) {
            const QString text = larkdoc::textOrEmpty(v.value().toString());
            const auto details = n.valueDetails.constFind(v.key());
            const bool ok = details != n.valueDetails.constEnd()
                                ? db.saveFolderValue(n.gid, v.key(), text, details.value())
                                : db.saveFolderValueText(n.gid, v.key(), text);
            if (!ok)
                return false;
        }
        if (!n.attachments.isEmpty() && !saveAttachments(n.gid, n.attachments))
            return false;
        if (!n.formatRuns.isEmpty() && !saveFormatRuns(n.gid, n.formatRuns))
            return false;
        for (auto r = n.valueFormatRuns.constBegin(); r != n.valueFormatRuns.constEnd(); ++r) {
            if (!r.value().isEmpty() && !saveFolderValueRuns(n.gid, r.key(), r.value()))
                return false;
        }
    }

    // 5. Folder item lists, one pk sequence over all folders.
    int pk = 1;
    for (auto list = undo.folderItemLists.constBegin(); list != undo.folderItemLists.constEnd(); ++list) {
        for (LarkGid item : list.value()) {
            if (!db.insertFolderItem(pk++, list.key(), item))
                return false;
        }
    }

    // 6. Links, in folders and plain.
    if (!execStatement(connection, "DELETE FROM item_dependencies"))
        return false;
    // The model holds every link from both ends; one row per pair is what a
    // load reads back as the same link, and what removing the link deletes.
    for (auto folder = undo.linkMap.constBegin(); folder != undo.linkMap.constEnd(); ++folder) {
        QSet<QPair<LarkGid, LarkGid>> written;
        for (auto item = folder.value().constBegin(); item != folder.value().constEnd(); ++item) {
            for (LarkGid other : item.value()) {
                const QPair<LarkGid, LarkGid> pair(std::min(item.key(), other), std::max(item.key(), other));
                if (written.contains(pair))
                    continue;
                written.insert(pair);
                if (!db.insertFolderLink(folder.key(), item.key(), other))
                    return false;
            }
        }
    }
    for (const auto &pair : undo.plainDependencies) {
        if (!db.insertDependency(pair.first, pair.second))
            return false;
    }

    // 7. Top-level lists and the gid counter.
    if (!db.saveTliItems(undo.tliLists) || !db.setNextGid(undo.nextGid))
        return false;

    // 8. Notepads, when the snapshot holds them.
    return !undo.includesNotepads || saveNotepads(undo.notepads);
}

bool LarkDocument::performUndo()
{
    if (!undoAvailable || !db.isOpen())
        return false;
    const bool withFolders = undoSnapshot.includesFolders;
    const bool withNotepads = undoSnapshot.includesNotepads;

    // What is there now becomes the snapshot, so undoing again redoes.
    LarkUndoSnapshot redo;
    fillUndoSnapshot(redo, withFolders);
    redo.includesNotepads = withNotepads;
    if (withNotepads)
        redo.notepads = loadNotepads(nullptr);

    if (!db.transaction([this, &redo] { return rewriteFromUndoSnapshot(redo); }))
        return false;

    model.items = undoSnapshot.items;
    model.folderItemLists = undoSnapshot.folderItemLists;
    model.tliLists = undoSnapshot.tliLists;
    model.linkMap = undoSnapshot.linkMap;
    model.firstItemGid = undoSnapshot.firstItemGid;
    model.nextGid = undoSnapshot.nextGid;
    if (withFolders) {
        model.folders = undoSnapshot.folders;
        model.folderRules = undoSnapshot.folderRules;
        model.rootFolderGid = undoSnapshot.rootFolderGid;
    }
    lastUndoRestoredNotepads = withNotepads;
    undoSnapshot = std::move(redo);
    emit dataChanged();
    return true;
}
