#include "storage/larkdocument.h"

#include "model/storedrows.h"
#include "storage/larkdocument_p.h"

#include <QSet>

#include <algorithm>

// Putting the undo snapshot back in the file: only what differs between the
// state now and the snapshot is written, so an undo costs what the edit it
// takes back changed.

namespace {

bool rulesEqual(const QList<LarkRule> &a, const QList<LarkRule> &b)
{
    if (a.size() != b.size())
        return false;
    for (qsizetype i = 0; i < a.size(); ++i) {
        if (!a.at(i).sameStoredRule(b.at(i)))
            return false;
    }
    return true;
}

// The keys of two maps keyed by gid, each once.
template <typename A, typename B>
QSet<LarkGid> keysOfBoth(const A &a, const B &b)
{
    QSet<LarkGid> keys;
    for (auto it = a.constBegin(); it != a.constEnd(); ++it)
        keys.insert(it.key());
    for (auto it = b.constBegin(); it != b.constEnd(); ++it)
        keys.insert(it.key());
    return keys;
}

} // namespace

// Writes one item that comes back with the undo, with everything the model
// holds of it.
bool LarkDocument::insertItemFromSnapshot(const LarkNode &n)
{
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
        const bool ok = details != n.valueDetails.constEnd() ? db.saveFolderValue(n.gid, v.key(), text, details.value())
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
    return true;
}

// Brings the row of an item that exists before and after the undo to the
// snapshot's state, writing only the columns and rows that differ, so columns
// the model does not hold keep their stored values.
bool LarkDocument::updateItemFromSnapshot(const LarkNode &now, const LarkNode &was)
{
    // Most items of a shard the edit wrote are untouched copies; they are
    // passed over before anything is looked up for them.
    if (sameStoredRows(now, was))
        return true;
    const LarkGid gid = was.gid;
    if (now.text != was.text && !db.updateItemText(gid, larkdoc::textOrEmpty(was.text)))
        return false;
    if (now.done != was.done && !db.updateItemDone(gid, was.done ? 1 : 0))
        return false;
    if (now.format_flags != was.format_flags && !db.updateItemFormatFlags(gid, was.format_flags))
        return false;
    if (now.locked != was.locked && !db.updateItemLocked(gid, was.locked ? 1 : 0))
        return false;
    if (now.marked != was.marked && !db.updateItemMarked(gid, was.marked ? 1 : 0))
        return false;
    if (now.gantt_color != was.gantt_color && !db.updateItemGanttColor(gid, was.gantt_color))
        return false;
    if (now.extFlags() != was.extFlags() && !db.updateItemExtFlags(gid, was.extFlags()))
        return false;
    if (now.linked_to != was.linked_to && !db.updateItemLinkedTo(gid, was.linked_to))
        return false;
    if (now.home_folder != was.home_folder && !db.updateItemHomeFolder(gid, was.home_folder))
        return false;

    for (LarkGid folder : keysOfBoth(now.folderValues, was.folderValues)) {
        const auto before = was.folderValues.constFind(folder);
        if (before == was.folderValues.constEnd()) {
            if (!db.deleteFolderValue(gid, folder))
                return false;
            continue;
        }
        const auto current = now.folderValues.constFind(folder);
        const FolderValueDetails details = was.valueDetails.value(folder);
        const bool same = current != now.folderValues.constEnd() && current.value() == before.value()
                          && now.valueDetails.value(folder) == details
                          && now.valueFormatRuns.value(folder) == was.valueFormatRuns.value(folder);
        if (same)
            continue;
        const QString text = larkdoc::textOrEmpty(before.value().toString());
        if (!db.saveFolderValue(gid, folder, text, details))
            return false;
        if (!saveFolderValueRuns(gid, folder, was.valueFormatRuns.value(folder)))
            return false;
    }
    if (now.formatRuns != was.formatRuns && !saveFormatRuns(gid, was.formatRuns))
        return false;
    if (now.attachments != was.attachments && !saveAttachments(gid, was.attachments))
        return false;
    return true;
}

// The item alarms and plain dependencies changed since the snapshot only if
// it read them (just before the first such change); otherwise they are as
// the snapshot left them. Called after the items that the undo takes away
// went with their rows.
bool LarkDocument::restoreUndoFileLists()
{
    const LarkUndoSnapshot &undo = undoSnapshot;
    if (!undo.fileListsRead)
        return true;

    // Alarms set since the snapshot survive unless their item goes away;
    // the snapshot's alarms of items that come back return, on a free id
    // where theirs was taken meanwhile.
    const QList<ItemAlarm> now = loadItemAlarms();
    QList<ItemAlarm> kept;
    QSet<int> taken;
    int nextId = 1;
    bool staleRows = false;
    for (const ItemAlarm &alarm : now) {
        if (alarm.itemGid != 0 && model.items.contains(alarm.itemGid) && !undo.model.items.contains(alarm.itemGid)) {
            staleRows = true;
            continue;
        }
        kept.append(alarm);
        taken.insert(alarm.id);
        nextId = std::max(nextId, alarm.id + 1);
    }
    QList<ItemAlarm> back;
    for (ItemAlarm alarm : undo.itemAlarms) {
        if (alarm.itemGid == 0 || model.items.contains(alarm.itemGid) || !undo.model.items.contains(alarm.itemGid))
            continue;
        if (taken.contains(alarm.id))
            alarm.id = nextId++;
        taken.insert(alarm.id);
        nextId = std::max(nextId, alarm.id + 1);
        back.append(alarm);
    }
    if (staleRows) {
        // Rows of an item that goes away are still there: the list is
        // written whole.
        if (!saveItemAlarms(kept + back))
            return false;
    } else {
        for (const ItemAlarm &alarm : std::as_const(back)) {
            if (!db.insertItemAlarm(alarm.id, alarm.namedAlarmId, alarm.itemGid, larkdoc::dateTimeText(alarm.trigger),
                                    alarm.fired ? 1 : 0, larkdoc::textOrEmpty(alarm.note)))
                return false;
        }
    }

    const QList<QPair<LarkGid, LarkGid>> pairs = db.plainDependencies();
    if (pairs == undo.plainDependencies)
        return true;
    const QSet<QPair<LarkGid, LarkGid>> wanted(undo.plainDependencies.cbegin(), undo.plainDependencies.cend());
    const QSet<QPair<LarkGid, LarkGid>> present(pairs.cbegin(), pairs.cend());
    for (const auto &pair : pairs) {
        if (!wanted.contains(pair) && !db.deleteDependency(pair.first, pair.second))
            return false;
    }
    for (const auto &pair : undo.plainDependencies) {
        if (!present.contains(pair) && !db.insertDependency(pair.first, pair.second))
            return false;
    }
    return true;
}

bool LarkDocument::rewriteFromUndoSnapshot(const LarkModel &restored)
{
    const LarkUndoSnapshot &undo = undoSnapshot;
    const bool withFolders = undo.includesFolders;

    // Items that the undo takes away go with every row they own, items that
    // come back are written whole, and the others get only what differs. An
    // item falls in the same shard of both tables, and a shard the two still
    // share holds the same items, so only the shards the edit wrote are
    // compared: an undo costs what the edit changed, not what the outline
    // holds.
    const bool itemsWritten =
        model.items.forEachChangedShard(undo.model.items, [&](const LarkItemTable::Shard &now, const LarkItemTable::Shard &was) {
            for (auto it = now.constBegin(); it != now.constEnd(); ++it) {
                if (!was.contains(it.key()) && !db.deleteItemRows(it.key()))
                    return false;
            }
            return true;
        })
        && model.items.forEachChangedShard(undo.model.items, [&](const LarkItemTable::Shard &now, const LarkItemTable::Shard &was) {
               for (auto it = was.constBegin(); it != was.constEnd(); ++it) {
                   const auto current = now.constFind(it.key());
                   const bool ok = current == now.constEnd() ? insertItemFromSnapshot(it.value())
                                                             : updateItemFromSnapshot(current.value(), it.value());
                   if (!ok)
                       return false;
               }
               return true;
           });
    if (!itemsWritten)
        return false;

    if (!restoreUndoFileLists())
        return false;

    // Links: one row per linked pair, only the pairs that changed. Each
    // pair is held under both of its items, so looking at the items whose
    // sets differ finds every changed pair; sets the two maps still share
    // are passed over.
    if (model.linkMap != undo.model.linkMap) {
        using Pair = QPair<LarkGid, QPair<LarkGid, LarkGid>>;
        QSet<Pair> gone;  // linked now, not after the undo
        QSet<Pair> back;  // linked after the undo, not now
        auto collect = [](LarkGid folder, const QHash<LarkGid, QSet<LarkGid>> &from,
                          const QHash<LarkGid, QSet<LarkGid>> &other, QSet<Pair> &into) {
            for (auto item = from.constBegin(); item != from.constEnd(); ++item) {
                const QSet<LarkGid> theirs = other.value(item.key());
                if (item.value() == theirs)
                    continue;
                for (LarkGid linked : item.value()) {
                    if (!theirs.contains(linked))
                        into.insert({folder, {std::min(item.key(), linked), std::max(item.key(), linked)}});
                }
            }
        };
        for (LarkGid folder : keysOfBoth(model.linkMap, undo.model.linkMap)) {
            const QHash<LarkGid, QSet<LarkGid>> now = model.linkMap.value(folder);
            const QHash<LarkGid, QSet<LarkGid>> was = undo.model.linkMap.value(folder);
            if (now == was)
                continue;
            collect(folder, now, was, gone);
            collect(folder, was, now, back);
        }
        for (const Pair &link : std::as_const(gone)) {
            const LarkGid folder = link.first;
            const LarkGid a = link.second.first;
            const LarkGid b = link.second.second;
            if (!db.deleteFolderLink(folder, a, b) || !db.deleteFolderLink(folder, b, a))
                return false;
        }
        for (const Pair &link : std::as_const(back)) {
            if (!db.insertFolderLink(link.first, link.second.first, link.second.second))
                return false;
        }
    }
    // Folders, their choices and rules, when the snapshot holds them. A
    // folder keeps its collapsed flag, which the model does not hold.
    if (withFolders) {
        for (auto it = model.folders.constBegin(); it != model.folders.constEnd(); ++it) {
            if (undo.model.folders.contains(it.key()))
                continue;
            if (!db.deleteFolder(it.key()) || !db.deletePopupChoicesOfFolder(it.key())
                || !db.deleteFolderRules(it.key()))
                return false;
        }
        for (const LarkFolder &f : undo.model.folders) {
            const auto nowIt = model.folders.constFind(f.gid);
            const bool isNew = nowIt == model.folders.constEnd();
            const LarkFolder now = isNew ? LarkFolder() : nowIt.value();
            if (isNew
                && !db.insertFolder(f.gid, larkdoc::textOrEmpty(f.name), f.type, f.nex, f.prv, f.par, f.sis,
                                    f.system ? 1 : 0, larkdoc::textOrEmpty(f.column_name), f.show_in_tickler ? 1 : 0,
                                    f.tickler_color))
                return false;
            if (!isNew) {
                if ((now.name != f.name && !db.updateFolderName(f.gid, larkdoc::textOrEmpty(f.name)))
                    || (now.column_name != f.column_name
                        && !db.updateFolderColumnName(f.gid, larkdoc::textOrEmpty(f.column_name)))
                    || (now.type != f.type && !db.updateFolderType(f.gid, f.type))
                    || ((now.nex != f.nex || now.prv != f.prv || now.par != f.par || now.sis != f.sis)
                        && !db.updateFolderLinks(f.gid, f.nex, f.prv, f.par, f.sis))
                    || ((now.show_in_tickler != f.show_in_tickler || now.tickler_color != f.tickler_color)
                        && !db.updateFolderTickler(f.gid, f.show_in_tickler ? 1 : 0, f.tickler_color)))
                    return false;
            }
            if ((isNew || now.align != f.align) && !db.updateFolderAlign(f.gid, f.align))
                return false;
            if ((isNew || now.valign != f.valign) && !db.updateFolderVAlign(f.gid, f.valign))
                return false;
            if ((isNew || now.fmt != f.fmt) && !db.updateFolderFormat(f.gid, f.fmt))
                return false;
            if ((isNew || now.bg_color != f.bg_color) && !db.updateFolderBgColor(f.gid, larkdoc::colorText(f.bg_color)))
                return false;
            if ((isNew || now.source_folder_gid != f.source_folder_gid)
                && !db.updateFolderSource(f.gid, f.source_folder_gid))
                return false;
            if ((isNew || now.rel_mode != f.rel_mode || now.reverse_lookup_folder_gid != f.reverse_lookup_folder_gid
                 || now.lookup_via_folder_gid != f.lookup_via_folder_gid
                 || now.lookup_value_folder_gid != f.lookup_value_folder_gid)
                && !db.updateFolderRelation(f.gid, f.rel_mode, f.reverse_lookup_folder_gid, f.lookup_via_folder_gid,
                                            f.lookup_value_folder_gid))
                return false;
            if (isNew || now.popupChoices != f.popupChoices) {
                if (!db.deletePopupChoicesOfFolder(f.gid))
                    return false;
                for (qsizetype seq = 0; seq < f.popupChoices.size(); ++seq) {
                    if (!db.insertPopupChoice(f.gid, int(seq), larkdoc::textOrEmpty(f.popupChoices.at(seq))))
                        return false;
                }
            }
        }
        if (!rulesEqual(model.folderRules, undo.model.folderRules)) {
            QSet<LarkGid> ruleFolders;
            for (const LarkRule &rule : std::as_const(model.folderRules))
                ruleFolders.insert(rule.folderGid);
            for (const LarkRule &rule : undo.model.folderRules)
                ruleFolders.insert(rule.folderGid);
            for (LarkGid folder : std::as_const(ruleFolders)) {
                if (!db.deleteFolderRules(folder))
                    return false;
            }
            for (const LarkRule &rule : undo.model.folderRules) {
                if (!db.saveFolderRule(rule.folderGid, rule.seq, rule.name, rule.script, rule.triggerType,
                                       rule.enabled ? 1 : 0))
                    return false;
            }
        }
    }

    // Links and levels, folder item lists, top-level lists and the gid
    // counter: the structure saver writes only the rows that differ.
    if (!db.saveStructure(restored))
        return false;

    // Notepads, when the snapshot holds them.
    return !undo.includesNotepads || saveNotepads(undo.notepads);
}
