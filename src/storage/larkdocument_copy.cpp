/*
 * Copies notepads into a document, from another document or from itself. CopyPlan first works
 * everything out in memory, creating folders and items in a private model and mapping each source
 * gid to its target gid; copyNotepadsFrom then writes the result in one transaction, using the
 * maps to redirect the notepads' references. The planning steps build on each other: folders the
 * notepads name, choice of items, its closure, the items, then folders holding rows of copied
 * items. A plan that fails returns before the undo state or database is touched. Within one
 * document, folders and items stay shared.
 */
#include "storage/larkdocument.h"

#include "storage/larkrowcopy.h"

#include <algorithm>
#include <limits>

namespace {

using GidMap = QHash<LarkGid, LarkGid>;

// Hash keys come in no fixed order. Sorting them makes folders and items get their new gids in the
// same order on every run.
QList<LarkGid> sortedKeys(const QList<LarkGid> &keys)
{
    QList<LarkGid> sorted = keys;
    std::sort(sorted.begin(), sorted.end());
    return sorted;
}

// The planning of one copy, in memory only: the new folders and items take
// their places in a private copy of the target's model, and the two maps
// record which source gid became which target gid.
struct CopyPlan
{
    CopyPlan(const LarkModel &sourceModel, const LarkModel &targetModel, bool crossDocument)
        : source(sourceModel), work(targetModel), cross(crossDocument)
    {
        // New gids must clear everything the target holds, even when its
        // stored counter lags behind.
        for (auto it = work.items.cbegin(); it != work.items.cend(); ++it)
            work.nextGid = std::max(work.nextGid, it.key() + 1);
        // The one counter must pass both kinds: stored at 50, with items up to 80 and folders up
        // to 90, it ends at 91.
        for (auto it = work.folders.cbegin(); it != work.folders.cend(); ++it)
            work.nextGid = std::max(work.nextGid, it.key() + 1);
    }

    LarkGid copyFolder(LarkGid gid);
    LarkGid copyItem(LarkGid gid);
    void chooseItemsOf(const LarkNotepad &notepad);
    void closeItemSet();
    void copyChosenItems();
    void copyFoldersOfCopiedRows();

    // Held by reference, so the source model must outlive the plan; only work is a copy that may
    // be changed.
    const LarkModel &source;
    LarkModel work;
    const bool cross;
    GidMap folderMap;
    GidMap itemMap;
    QSet<LarkGid> inProgress; // folders and items whose copy is under way
    QSet<LarkGid> itemSet;
    GidMap lastChild; // target parent to the last item the copy put under it
    bool ok = true;
};

// Creates a folder after its parent and remembers the result in folderMap, so later calls for the
// same gid return the same copy. Within one document the gid is its own answer and the map stays
// empty. A failure only clears ok; the planning runs on and copyNotepadsFrom checks the flag at
// the end.
LarkGid CopyPlan::copyFolder(LarkGid gid)
{
    if (gid == 0)
        return 0;
    if (!cross)
        return gid;
    const auto mapped = folderMap.constFind(gid);
    if (mapped != folderMap.constEnd())
        return *mapped;
    const LarkFolder *found = source.folder(gid);
    // A gid still in progress means that the parent chain loops: with 5 under 6 and 6 under 5, the
    // second visit to 5 ends here instead of recursing forever.
    if (!found || inProgress.contains(gid)) {
        ok = false;
        return 0;
    }
    const LarkFolder folder = *found;
    // System folders that agree in gid and type are the same folder in both
    // documents: they are shared, never duplicated.
    const LarkFolder *own = work.folder(gid);
    if (folder.system && own && own->system && own->type == folder.type) {
        folderMap.insert(gid, gid);
        return gid;
    }
    inProgress.insert(gid);
    const LarkGid parent = copyFolder(folder.par);
    const LarkGid created = parent != 0 ? work.createSubFolder(parent, folder.name, folder.type)
                                        : work.createFolder(folder.name, folder.type);
    if (created == 0)
        ok = false;
    // Must happen before the related folders are followed, since these may point back. If 30 and
    // 31 name each other as reverse lookup, the visit to 31 finds 30 in the map; otherwise it
    // would be taken for a loop. The results of the four calls are not needed, only their entries
    // in folderMap.
    folderMap.insert(gid, created);
    inProgress.remove(gid);
    copyFolder(folder.source_folder_gid);
    copyFolder(folder.reverse_lookup_folder_gid);
    copyFolder(folder.lookup_via_folder_gid);
    copyFolder(folder.lookup_value_folder_gid);
    return created;
}

// Returns 0 for an item outside itemSet, so an item whose parent is not being copied is placed at
// the top level.
LarkGid CopyPlan::copyItem(LarkGid gid)
{
    if (gid == 0 || !itemSet.contains(gid))
        return 0;
    const auto mapped = itemMap.constFind(gid);
    if (mapped != itemMap.constEnd())
        return *mapped;
    const LarkNode *found = source.item(gid);
    if (!found || inProgress.contains(gid)) {
        ok = false;
        return 0;
    }
    const LarkNode node = *found;
    inProgress.insert(gid);
    const LarkGid parent = copyItem(node.par);
    LarkGid created = 0;
    // Siblings are chained in the order they are copied. If parent 10 became 100, its first child
    // is created under 100 as, say, 101, and the next one as a sibling of 101.
    if (parent != 0) {
        const auto last = lastChild.constFind(parent);
        created = last != lastChild.constEnd() ? work.createSiblingItem(*last, node.text)
                                               : work.createChildItem(parent, node.text);
    } else {
        created = work.appendTopLevelItem(node.text, 1);
    }
    if (created == 0)
        ok = false;
    lastChild.insert(parent, created);
    itemMap.insert(gid, created);
    // Done before copyFolder is called, because folders and items share this set: a folder with
    // the same gid as this item would otherwise look like a loop.
    inProgress.remove(gid);

    copyFolder(node.home_folder);
    // Values in folders the source model does not hold (the cloud-sync ids,
    // the folder rows that are never loaded) stay behind: a copy is not the
    // same remote event, and nothing in the target could show them.
    for (LarkGid folder : sortedKeys(node.folderValues.keys())) {
        // Without this test copyFolder would clear ok for such a folder and the whole copy would
        // be refused.
        if (source.folder(folder))
            copyFolder(folder);
    }
    return created;
}

void CopyPlan::chooseItemsOf(const LarkNotepad &notepad)
{
    // A notepad without folders stands for the whole outline. Otherwise the items of its folders
    // are added to what earlier notepads chose, and the set absorbs duplicates.
    if (notepad.folderGids.isEmpty()) {
        for (auto it = source.items.cbegin(); it != source.items.cend(); ++it)
            itemSet.insert(it.key());
        return;
    }
    for (LarkGid folder : notepad.folderGids) {
        for (LarkGid item : source.folderItems(folder))
            itemSet.insert(item);
        for (LarkGid item : source.tliItems(folder))
            itemSet.insert(item);
    }
}

void CopyPlan::closeItemSet()
{
    if (itemSet.isEmpty())
        return;
    // Whole subtrees: every descendant of a chosen item.
    QHash<LarkGid, QList<LarkGid>> children;
    // Indexes children by parent in one pass, so the walk below need not search all items for each
    // parent.
    for (auto it = source.items.cbegin(); it != source.items.cend(); ++it) {
        if (it->par != 0)
            children[it->par].append(it.key());
    }
    QList<LarkGid> pending(itemSet.cbegin(), itemSet.cend());
    while (!pending.isEmpty()) {
        const LarkGid parent = pending.takeLast();
        for (LarkGid child : children.value(parent)) {
            // Each item enters pending at most once, so the walk ends even if parent links form a
            // loop.
            if (!itemSet.contains(child)) {
                itemSet.insert(child);
                pending.append(child);
            }
        }
    }
    // Their ancestor chains, so that every copied item keeps its place.
    const QList<LarkGid> chosen(itemSet.cbegin(), itemSet.cend());
    for (LarkGid gid : chosen) {
        QSet<LarkGid> met;
        const LarkNode *node = source.item(gid);
        while (node && node->par != 0 && !met.contains(node->par)) {
            const LarkNode *parent = source.item(node->par);
            if (!parent)
                break;
            met.insert(node->par);
            itemSet.insert(node->par);
            node = parent;
        }
    }
}

void CopyPlan::copyChosenItems()
{
    if (itemSet.isEmpty())
        return;
    // Outline order keeps siblings in sequence. Chosen items that this order does not reach follow
    // by gid, so none is dropped.
    QList<LarkGid> order = source.itemsInOutlineOrder(false);
    const QSet<LarkGid> inOrder(order.cbegin(), order.cend());
    QList<LarkGid> rest;
    for (LarkGid gid : itemSet) {
        if (!inOrder.contains(gid))
            rest.append(gid);
    }
    order += sortedKeys(rest);
    for (LarkGid gid : order) {
        if (itemSet.contains(gid))
            copyItem(gid);
    }
}

void CopyPlan::copyFoldersOfCopiedRows()
{
    // Folders that carry rows of the copied items must exist in the target
    // before those rows can be written. A list kept for a folder the source
    // model lacks goes nowhere, like the values in such folders.
    auto holdsCopied = [this](const QList<LarkGid> &items) {
        return std::any_of(items.cbegin(), items.cend(), [this](LarkGid g) { return itemMap.contains(g); });
    };
    for (LarkGid folder : sortedKeys(source.folderItemLists.keys())) {
        if (source.folder(folder) && holdsCopied(source.folderItemLists.value(folder)))
            copyFolder(folder);
    }
    for (LarkGid folder : sortedKeys(source.tliLists.keys())) {
        if (source.folder(folder) && holdsCopied(source.tliLists.value(folder)))
            copyFolder(folder);
    }
    for (LarkGid folder : sortedKeys(source.linkMap.keys())) {
        if (source.folder(folder) && holdsCopied(source.linkMap.value(folder).keys()))
            copyFolder(folder);
    }
}

} // namespace

bool LarkDocument::copyNotepadsFrom(LarkDocument &source, const QList<LarkNotepad> &notepads,
                                    QList<LarkNotepad> targetNotepads, int nextNotepadId, bool includeItems)
{
    // The last test keeps the ids within int: for two notepads the highest accepted first id is
    // 2147483645, and nextId++ then ends exactly at the maximum.
    if (!m_db.isOpen() || !source.m_db.isOpen() || notepads.isEmpty() || nextNotepadId <= 0
        || qint64(nextNotepadId) > qint64(std::numeric_limits<int>::max()) - notepads.size())
        return false;

    const bool crossDocument = &source != this;
    CopyPlan plan(source.model(), m_model, crossDocument);
    for (const LarkNotepad &notepad : notepads) {
        for (LarkGid folder : notepad.folderGids)
            plan.copyFolder(folder);
        for (const NotepadColumn &column : notepad.columns) {
            // -1 and -4 (the Gantt chart) are column codes, not folders.
            if (column.folderGid != quint64(-1) && column.folderGid != quint64(-4))
                plan.copyFolder(column.folderGid);
            plan.copyFolder(column.ganttStartFolder);
            plan.copyFolder(column.ganttEndFolder);
        }
        if (crossDocument && includeItems)
            plan.chooseItemsOf(notepad);
    }
    plan.closeItemSet();
    plan.copyChosenItems();
    plan.copyFoldersOfCopiedRows();
    if (!plan.ok)
        return false;

    // Kept because captureUndoSnapshot replaces both; a write that fails or throws puts them back.
    const LarkUndoSnapshot savedSnapshot = undoSnapshot;
    const bool savedUndoAvailable = undoAvailable;
    captureUndoSnapshot(&targetNotepads);

    auto writePhase = [&]() -> bool {
        LarkRowCopy rows(source.m_db, source.model(), m_db, m_model, plan.work, plan.folderMap, plan.itemMap);
        if (crossDocument && !rows.copyDataRows()) {
            qWarning("[copy] %s", qPrintable(rows.errorText()));
            return false;
        }
        qint64 nextLabelSetId = LarkRowCopy::nextId(m_db.connection(), "outline_label_sets", "id");
        if (nextLabelSetId < 0)
            return false;
        QHash<int, int> labelSetMap;
        int nextId = nextNotepadId;
        for (const LarkNotepad &chosen : notepads) {
            LarkNotepad copy = chosen;
            const int oldId = chosen.id;
            copy.id = nextId++;
            copy.visible = true;
            auto clashes = [&targetNotepads](const QString &name) {
                return std::any_of(targetNotepads.cbegin(), targetNotepads.cend(), [&name](const LarkNotepad &n) {
                    return n.name.compare(name, Qt::CaseInsensitive) == 0;
                });
            };
            // Earlier copies of this call are already in targetNotepads, so they count too. If
            // "Sales" and "Copy of Sales" exist, the copy becomes "Copy of Copy of Sales".
            while (clashes(copy.name))
                copy.name = tr("Copy of %1").arg(copy.name);

            if (crossDocument) {
                for (quint64 &folder : copy.folderGids)
                    folder = plan.folderMap.value(folder, 0);
                for (NotepadColumn &column : copy.columns) {
                    // Column codes have no folder in the source and keep their value; looking them
                    // up in the map would turn them into 0.
                    if (source.model().folder(column.folderGid))
                        column.folderGid = plan.folderMap.value(column.folderGid, 0);
                    column.ganttStartFolder = plan.folderMap.value(column.ganttStartFolder, 0);
                    column.ganttEndFolder = plan.folderMap.value(column.ganttEndFolder, 0);
                }
                copy.tliGids.clear(); // gids of the source's items
                if (copy.outlineLabelSetId >= 0) {
                    // Notepads that share a label set in the source share one copy in the target;
                    // a negative id is left as it is.
                    if (!labelSetMap.contains(copy.outlineLabelSetId)) {
                        if (nextLabelSetId > std::numeric_limits<int>::max()
                            || !rows.copyLabelSet(copy.outlineLabelSetId, int(nextLabelSetId))) {
                            qWarning("[copy] %s", qPrintable(rows.errorText()));
                            return false;
                        }
                        labelSetMap.insert(copy.outlineLabelSetId, int(nextLabelSetId++));
                    }
                    copy.outlineLabelSetId = labelSetMap.value(copy.outlineLabelSetId);
                }
            }
            // Styles are read under the old notepad id and stored under the new one, in both kinds
            // of copy.
            if (!saveOutlineStyles(source.loadOutlineStyles(oldId), copy.id))
                return false;
            targetNotepads.append(copy);
        }
        return saveNotepads(targetNotepads);
    };

    bool committed = false;
    try {
        committed = m_db.transaction(writePhase);
    } catch (...) {
        undoSnapshot = savedSnapshot;
        undoAvailable = savedUndoAvailable;
        throw;
    }
    if (!committed) {
        undoSnapshot = savedSnapshot;
        undoAvailable = savedUndoAvailable;
        return false;
    }
    // After a cross-document copy the model is read again from the database that now holds the new
    // rows; within one document only the notepad list has changed.
    if (crossDocument) {
        loadFromDB();
    } else {
        m_lastChange = LarkChange();
        m_lastChange.notepadsChanged = true;
    }
    clearUndoSnapshot();
    return true;
}
