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

// Writes one item the file lacks, with everything the model holds of it.
bool larkdoc::insertItemRow(LarkDB &db, const LarkNode &n)
{
    if (!db.insertItem(LarkDB::ItemRow{n.gid, n.nex, n.prv, n.par, n.sis, n.lvl, n.text, n.done ? 1 : 0,
                                       n.format_flags, n.home_folder}))
        return false;
    if ((n.locked && !db.updateItemLocked(n.gid, 1)) || (n.marked && !db.updateItemMarked(n.gid, 1))
        || (n.gantt_color != -1 && !db.updateItemGanttColor(n.gid, n.gantt_color)))
        return false;
    if (n.extFlags() != 0 && !db.updateItemExtFlags(n.gid, n.extFlags()))
        return false;
    return n.linked_to == 0 || db.updateItemLinkedTo(n.gid, n.linked_to);
}

bool LarkDocument::writeNewItem(const LarkNode &n)
{
    if (!larkdoc::insertItemRow(m_db, n))
        return false;
    for (auto v = n.folderValues.constBegin(); v != n.folderValues.constEnd(); ++v) {
        const QString text = larkdoc::storedValueText(v.value());
        const auto details = n.valueDetails.constFind(v.key());
        const bool ok = details != n.valueDetails.constEnd() ? m_db.saveFolderValue(n.gid, v.key(), text, details.value())
                                                              : m_db.saveFolderValueText(n.gid, v.key(), text);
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

// Brings the rows of an item that the file holds as inFile to wanted,
// writing only the columns and rows that differ, so columns the model does
// not hold keep their stored values. Its links and level are the structure
// saver's.
bool LarkDocument::writeItemDifference(const LarkNode &now, const LarkNode &was, const QSet<LarkGid> &goneFolders)
{
    // An absent text is stored as an empty one: an item whose text becomes
    // empty gets that form even where the two read the same.
    const bool textForm = now.text.isNull() != was.text.isNull();
    // Most items of a shard an edit wrote are untouched copies; they are
    // passed over before anything is looked up for them.
    if (!textForm && sameStoredRows(now, was))
        return true;
    const LarkGid gid = was.gid;
    if ((textForm || now.text != was.text) && !m_db.updateItemText(gid, larkdoc::textOrEmpty(was.text)))
        return false;
    if (now.done != was.done && !m_db.updateItemDone(gid, was.done ? 1 : 0))
        return false;
    if (now.format_flags != was.format_flags && !m_db.updateItemFormatFlags(gid, was.format_flags))
        return false;
    if (now.locked != was.locked && !m_db.updateItemLocked(gid, was.locked ? 1 : 0))
        return false;
    if (now.marked != was.marked && !m_db.updateItemMarked(gid, was.marked ? 1 : 0))
        return false;
    if (now.gantt_color != was.gantt_color && !m_db.updateItemGanttColor(gid, was.gantt_color))
        return false;
    if (now.extFlags() != was.extFlags() && !m_db.updateItemExtFlags(gid, was.extFlags()))
        return false;
    if (now.linked_to != was.linked_to && !m_db.updateItemLinkedTo(gid, was.linked_to))
        return false;
    if (now.home_folder != was.home_folder && !m_db.updateItemHomeFolder(gid, was.home_folder))
        return false;

    for (LarkGid folder : keysOfBoth(now.folderValues, was.folderValues)) {
        if (goneFolders.contains(folder))
            continue;
        const auto before = was.folderValues.constFind(folder);
        if (before == was.folderValues.constEnd()) {
            // The model holds every run the file has for its items.
            if (!m_db.deleteFolderValue(gid, folder, now.valueFormatRuns.contains(folder)))
                return false;
            continue;
        }
        const auto current = now.folderValues.constFind(folder);
        const FolderValueDetails details = was.valueDetails.value(folder);
        const bool sameValue = current != now.folderValues.constEnd() && current.value() == before.value()
                               && now.valueDetails.value(folder) == details;
        // The model holds every run the file has for its items, with a
        // value or without: a value that arrives without runs where the
        // file has none writes no runs, nor deletes any.
        const bool sameRuns = now.valueFormatRuns.value(folder) == was.valueFormatRuns.value(folder);
        if (!sameValue && !m_db.saveFolderValue(gid, folder, larkdoc::storedValueText(before.value()), details))
            return false;
        if (!sameRuns && !saveFolderValueRuns(gid, folder, was.valueFormatRuns.value(folder)))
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
        if (alarm.itemGid != 0 && m_model.items.contains(alarm.itemGid) && !undo.model.items.contains(alarm.itemGid)) {
            staleRows = true;
            continue;
        }
        kept.append(alarm);
        taken.insert(alarm.id);
        nextId = std::max(nextId, alarm.id + 1);
    }
    QList<ItemAlarm> back;
    for (ItemAlarm alarm : undo.itemAlarms) {
        if (alarm.itemGid == 0 || m_model.items.contains(alarm.itemGid) || !undo.model.items.contains(alarm.itemGid))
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
            if (!m_db.insertItemAlarm(alarm.id, alarm.namedAlarmId, alarm.itemGid, larkdoc::textOrEmpty(alarmTriggerText(alarm.trigger)),
                                    alarm.fired ? 1 : 0, larkdoc::textOrEmpty(alarm.note)))
                return false;
        }
    }

    const QList<QPair<LarkGid, LarkGid>> pairs = m_db.plainDependencies();
    if (pairs == undo.plainDependencies)
        return true;
    const QSet<QPair<LarkGid, LarkGid>> wanted(undo.plainDependencies.cbegin(), undo.plainDependencies.cend());
    const QSet<QPair<LarkGid, LarkGid>> present(pairs.cbegin(), pairs.cend());
    for (const auto &pair : pairs) {
        if (!wanted.contains(pair) && !m_db.deleteDependency(pair.first, pair.second))
            return false;
    }
    for (const auto &pair : undo.plainDependencies) {
        if (!present.contains(pair) && !m_db.insertDependency(pair.first, pair.second))
            return false;
    }
    return true;
}

// Links: one row per linked pair, only the pairs that changed. Each pair is
// held under both of its items and the record names every item whose set
// differs, so only those items are looked at: the cost follows the change,
// not the number of links a folder holds.
static bool writeChangedLinks(LarkDB &db, const LarkModel &inFile, const LarkModel &wanted, const LarkChange &change,
                              bool bothWays)
{
    if (inFile.linkMap.isSharedWith(wanted.linkMap))
        return true;
    using Pair = QPair<LarkGid, QPair<LarkGid, LarkGid>>;
    using Table = QHash<LarkGid, QSet<LarkGid>>;
    QSet<Pair> gone; // linked in the file, not wanted
    QSet<Pair> back; // wanted, not in the file
    auto collect = [](LarkGid folder, LarkGid item, const QSet<LarkGid> &from, const QSet<LarkGid> &other,
                      QSet<Pair> &into) {
        for (LarkGid linked : from) {
            if (!other.contains(linked))
                into.insert({folder, {std::min(item, linked), std::max(item, linked)}});
        }
    };
    static const Table none;
    for (LarkGid folder : keysOfBoth(inFile.linkMap, wanted.linkMap)) {
        const auto inFileTable = inFile.linkMap.constFind(folder);
        const auto wantedTable = wanted.linkMap.constFind(folder);
        const Table &now = inFileTable == inFile.linkMap.constEnd() ? none : inFileTable.value();
        const Table &was = wantedTable == wanted.linkMap.constEnd() ? none : wantedTable.value();
        if (now.isSharedWith(was))
            continue;
        for (const QSet<LarkGid> *items : {&change.itemsWritten, &change.itemsRemoved, &change.itemsInserted}) {
            for (LarkGid item : *items) {
                const QSet<LarkGid> held = now.value(item);
                const QSet<LarkGid> meant = was.value(item);
                if (held == meant)
                    continue;
                collect(folder, item, held, meant, gone);
                collect(folder, item, meant, held, back);
            }
        }
    }
    for (const Pair &link : std::as_const(gone)) {
        const LarkGid folder = link.first;
        const LarkGid a = link.second.first;
        const LarkGid b = link.second.second;
        if (!db.deleteFolderLink(folder, a, b) || !db.deleteFolderLink(folder, b, a))
            return false;
    }
    for (const Pair &link : std::as_const(back)) {
        if (!db.insertFolderLink(link.first, link.second.first, link.second.second)
            || (bothWays && !db.insertFolderLink(link.first, link.second.second, link.second.first)))
            return false;
    }
    return true;
}

bool LarkDocument::writeLinkDifference(const LarkModel &inFile, const LarkModel &wanted, bool bothWays)
{
    return writeChangedLinks(m_db, inFile, wanted, LarkChange::between(inFile, wanted), bothWays);
}

// The columns of a folder's row that a new row gets from its insert, brought
// from now to f; with every, all of them whatever now says.
bool LarkDocument::writeFolderHead(const LarkFolder &now, const LarkFolder &f, bool every)
{
    return (!(every || now.name != f.name) || m_db.updateFolderName(f.gid, larkdoc::textOrEmpty(f.name)))
           && (!(every || now.column_name != f.column_name)
               || m_db.updateFolderColumnName(f.gid, larkdoc::textOrEmpty(f.column_name)))
           && (!(every || now.type != f.type) || m_db.updateFolderType(f.gid, f.type))
           && (!(every || now.nex != f.nex || now.prv != f.prv || now.par != f.par || now.sis != f.sis)
               || m_db.updateFolderLinks(f.gid, f.nex, f.prv, f.par, f.sis))
           && (!(every || now.show_in_tickler != f.show_in_tickler || now.tickler_color != f.tickler_color)
               || m_db.updateFolderTickler(f.gid, f.show_in_tickler ? 1 : 0, f.tickler_color));
}

// The rest of the row and the pop-up choices, likewise.
bool LarkDocument::writeFolderBody(const LarkFolder &now, const LarkFolder &f, bool every)
{
    if ((every || now.align != f.align) && !m_db.updateFolderAlign(f.gid, f.align))
        return false;
    if ((every || now.valign != f.valign) && !m_db.updateFolderVAlign(f.gid, f.valign))
        return false;
    if ((every || now.fmt != f.fmt) && !m_db.updateFolderFormat(f.gid, f.fmt))
        return false;
    if ((every || now.bg_color != f.bg_color) && !m_db.updateFolderBgColor(f.gid, larkdoc::colorText(f.bg_color)))
        return false;
    if ((every || now.source_folder_gid != f.source_folder_gid) && !m_db.updateFolderSource(f.gid, f.source_folder_gid))
        return false;
    if ((every || now.rel_mode != f.rel_mode || now.reverse_lookup_folder_gid != f.reverse_lookup_folder_gid
         || now.lookup_via_folder_gid != f.lookup_via_folder_gid
         || now.lookup_value_folder_gid != f.lookup_value_folder_gid)
        && !m_db.updateFolderRelation(f.gid, f.rel_mode, f.reverse_lookup_folder_gid, f.lookup_via_folder_gid,
                                    f.lookup_value_folder_gid))
        return false;
    if (every || now.popupChoices != f.popupChoices) {
        if (!m_db.deletePopupChoicesOfFolder(f.gid))
            return false;
        for (qsizetype seq = 0; seq < f.popupChoices.size(); ++seq) {
            if (!m_db.insertPopupChoice(f.gid, int(seq), larkdoc::textOrEmpty(f.popupChoices.at(seq))))
                return false;
        }
    }
    return true;
}

// Folders, their choices and rules. A folder keeps its stored collapsed
// flag, which the model does not hold.
bool LarkDocument::writeFolderDifference(const LarkModel &inFile, const LarkModel &wanted, const QSet<LarkGid> &folders,
                                         const QSet<LarkGid> &goneFolders)
{
    for (LarkGid gid : goneFolders) {
        if (!m_db.deleteFolderValuesOfFolder(gid) || !m_db.deleteFolderValueRunsOfFolder(gid)
            || !m_db.deleteFolderItemsOfFolder(gid) || !m_db.deleteFolder(gid) || !m_db.deletePopupChoicesOfFolder(gid)
            || !m_db.deleteFolderRules(gid))
            return false;
    }
    for (LarkGid gid : folders) {
        const LarkFolder *wantedFolder = wanted.folder(gid);
        if (!wantedFolder)
            continue;
        const LarkFolder &f = *wantedFolder;
        const LarkFolder *inFileFolder = inFile.folder(gid);
        const bool isNew = !inFileFolder;
        const LarkFolder now = isNew ? LarkFolder() : *inFileFolder;
        if (isNew
            && !m_db.insertFolder(f.gid, larkdoc::textOrEmpty(f.name), f.type, f.nex, f.prv, f.par, f.sis,
                                f.system ? 1 : 0, larkdoc::textOrEmpty(f.column_name), f.show_in_tickler ? 1 : 0,
                                f.tickler_color))
            return false;
        if ((!isNew && !writeFolderHead(now, f, false)) || !writeFolderBody(now, f, isNew))
            return false;
    }
    if (!inFile.folderRules.isSharedWith(wanted.folderRules) && !rulesEqual(inFile.folderRules, wanted.folderRules)) {
        QSet<LarkGid> ruleFolders;
        for (const LarkRule &rule : inFile.folderRules)
            ruleFolders.insert(rule.folderGid);
        for (const LarkRule &rule : wanted.folderRules)
            ruleFolders.insert(rule.folderGid);
        for (LarkGid folder : std::as_const(ruleFolders)) {
            if (!goneFolders.contains(folder) && !m_db.deleteFolderRules(folder))
                return false;
        }
        for (const LarkRule &rule : wanted.folderRules) {
            if (!m_db.saveFolderRule(rule.folderGid, rule.seq, rule.name, rule.script, rule.triggerType,
                                   rule.enabled ? 1 : 0))
                return false;
        }
    }
    return true;
}

bool LarkDocument::writeModelDifference(const LarkModel &inFile, const LarkModel &wanted, const LarkChange &change,
                                        bool withFolders, bool linksBothWays)
{
    // Folders that go take their values, lists and rules with their own rows,
    // not item by item.
    QSet<LarkGid> goneFolders;
    if (withFolders) {
        for (LarkGid gid : change.folders) {
            if (inFile.folder(gid) && !wanted.folder(gid))
                goneFolders.insert(gid);
        }
        if (!writeFolderDifference(inFile, wanted, change.folders, goneFolders))
            return false;
    }
    // Items that go take every row they own, new items are written whole and
    // the others get only what differs.
    QList<LarkGid> removed(change.itemsRemoved.cbegin(), change.itemsRemoved.cend());
    std::sort(removed.begin(), removed.end());
    if (!m_db.deleteItemRows(removed))
        return false;
    QSet<LarkGid> placed;
    for (LarkGid gid : change.itemsInserted) {
        const LarkNode *n = wanted.item(gid);
        if (n && !writeNewItem(*n))
            return false;
    }
    // In gid order: rows keyed by item go into their tables' trees from one
    // end to the other, each page visited once while it is at hand, instead
    // of in the hash order of the set.
    QList<LarkGid> written(change.itemsWritten.cbegin(), change.itemsWritten.cend());
    std::sort(written.begin(), written.end());
    for (LarkGid gid : std::as_const(written)) {
        const LarkNode *was = inFile.item(gid);
        const LarkNode *now = wanted.item(gid);
        if (!was || !now)
            continue;
        if (!writeItemDifference(*was, *now, goneFolders))
            return false;
        if (was->nex != now->nex || was->prv != now->prv || was->par != now->par || was->sis != now->sis
            || was->lvl != now->lvl)
            placed.insert(gid);
    }
    if (!writeChangedLinks(m_db, inFile, wanted, change, linksBothWays))
        return false;
    // Links and levels, the lists that changed and the gid counter.
    if (placed.isEmpty() && change.folderLists.isEmpty() && inFile.nextGid == wanted.nextGid)
        return true;
    return m_db.saveStructureOf(wanted, placed, change.folderLists);
}

bool LarkDocument::rewriteFromUndoSnapshot(const LarkModel &restored, const LarkChange &change)
{
    const LarkUndoSnapshot &undo = undoSnapshot;
    // A link comes back as the pair of rows every edit writes, one from each
    // of its items, so that a reader of either item's rows finds it.
    if (!writeModelDifference(m_model, restored, change, undo.includesFolders, true))
        return false;
    // The document-wide rules, which the Script Workspace stores as an edit
    // with folders.
    if (undo.includesFolders && !rulesEqual(m_model.globalRules, restored.globalRules)) {
        if (!m_db.clearGlobalRules())
            return false;
        for (const LarkRule &rule : restored.globalRules) {
            if (!m_db.saveGlobalRule(rule.seq, rule.name, rule.script, rule.triggerType, rule.enabled ? 1 : 0))
                return false;
        }
    }
    if (!restoreUndoFileLists())
        return false;
    // Notepads, when the snapshot holds them.
    return !undo.includesNotepads || saveNotepads(undo.notepads);
}
