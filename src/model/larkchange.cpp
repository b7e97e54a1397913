/*
 * Works out which items, folders and lists differ between two states of a document's model and
 * records their gids in a LarkChange. The forms of between() run the same steps (items, links,
 * folders, rules, lists) and differ in how many keys they look at: those of unshared item shards,
 * a given set of touched items, or what a scope names. Containers that both states still share are
 * skipped unread. The link step can mark an inserted or removed item as written, so those two sets
 * are subtracted after it. merge() folds a later change into an earlier one, and the query methods
 * answer from the sets and flags.
 */
#include "model/larkchange.h"

#include "model/larkmodel.h"
#include "model/storedrows.h"

namespace {

// Looks at the placement fields alone, so an item that differs only elsewhere is recorded as
// written without setting structureMoved.
bool placeDiffers(const LarkNode &a, const LarkNode &b)
{
    return a.nex != b.nex || a.prv != b.prv || a.par != b.par || a.sis != b.sis || a.lvl != b.lvl;
}

// A field left out of this chain is invisible to both folder comparisons below, so a new folder
// field that readers depend on has to be added here.
bool folderDiffers(const LarkFolder &a, const LarkFolder &b)
{
    return a.nex != b.nex || a.prv != b.prv || a.par != b.par || a.sis != b.sis || a.name != b.name
           || a.column_name != b.column_name || a.type != b.type || a.system != b.system
           || a.collapsed != b.collapsed || a.show_in_tickler != b.show_in_tickler
           || a.tickler_color != b.tickler_color || a.align != b.align || a.valign != b.valign || a.fmt != b.fmt
           || a.bg_color != b.bg_color || a.popupChoices != b.popupChoices
           || a.source_folder_gid != b.source_folder_gid || a.rel_mode != b.rel_mode
           || a.reverse_lookup_folder_gid != b.reverse_lookup_folder_gid
           || a.lookup_via_folder_gid != b.lookup_via_folder_gid
           || a.lookup_value_folder_gid != b.lookup_value_folder_gid;
}

// Folders whose list differs between the two maps; lists the maps still share
// are passed over without being read.
void collectChangedLists(const QHash<LarkGid, QList<LarkGid>> &before, const QHash<LarkGid, QList<LarkGid>> &after,
                         QSet<LarkGid> &into)
{
    if (before.isSharedWith(after))
        return;
    // Lets old be a reference even when the folder had no list before. A new folder with an empty
    // list then compares equal and is not reported.
    static const QList<LarkGid> none;
    for (auto it = after.constBegin(); it != after.constEnd(); ++it) {
        const auto was = before.constFind(it.key());
        const QList<LarkGid> &old = was == before.constEnd() ? none : was.value();
        // The sharing test comes first because it needs no walk over the elements. Order counts in
        // the comparison: [1, 2] against [2, 1] is a change.
        if (!it.value().isSharedWith(old) && it.value() != old)
            into.insert(it.key());
    }
    // The first loop sees only keys of after, so lists that vanished are found here. A vanished
    // empty list is no change, which mirrors the first loop.
    for (auto it = before.constBegin(); it != before.constEnd(); ++it) {
        if (!after.contains(it.key()) && !it.value().isEmpty())
            into.insert(it.key());
    }
}

// Items whose link rows differ: a pair is held under both of its items, so the
// items whose sets differ are exactly the ones with changed rows.
void collectChangedLinks(const QHash<LarkGid, QHash<LarkGid, QSet<LarkGid>>> &before,
                         const QHash<LarkGid, QHash<LarkGid, QSet<LarkGid>>> &after, LarkChange &change)
{
    if (before.isSharedWith(after))
        return;
    // Visits only the keys of from, so it has to be called in both directions to catch an item
    // present on one side alone. A missing item counts as having an empty set: {5: {9}} against {}
    // marks 5, while 5 with an empty set against {} marks nothing.
    auto compare = [&change](const QHash<LarkGid, QSet<LarkGid>> &from, const QHash<LarkGid, QSet<LarkGid>> &other) {
        for (auto item = from.constBegin(); item != from.constEnd(); ++item) {
            const auto theirs = other.constFind(item.key());
            const bool same = theirs == other.constEnd() ? item.value().isEmpty() : theirs.value() == item.value();
            if (!same)
                change.itemsWritten.insert(item.key());
        }
    };
    static const QHash<LarkGid, QSet<LarkGid>> none;
    for (auto folder = after.constBegin(); folder != after.constEnd(); ++folder) {
        const auto was = before.constFind(folder.key());
        const QHash<LarkGid, QSet<LarkGid>> &old = was == before.constEnd() ? none : was.value();
        // Sharing is tested again for each folder, so an edit to one folder's links does not cost
        // a comparison of all the others.
        if (folder.value().isSharedWith(old))
            continue;
        compare(folder.value(), old);
        compare(old, folder.value());
    }
    // Folders whose whole link table is gone: each item that had at least one link in it is
    // marked.
    for (auto folder = before.constBegin(); folder != before.constEnd(); ++folder) {
        if (!after.contains(folder.key()))
            compare(folder.value(), none);
    }
}

// A null pointer means the item is absent from that state. Each call puts the gid into at most one
// of the three sets.
void compareItem(LarkChange &change, LarkGid gid, const LarkNode *was, const LarkNode *now)
{
    // A touched item may be in neither state, for example when it was inserted and removed again
    // between them.
    if (!was && !now)
        return;
    if (!was) {
        change.itemsInserted.insert(gid);
        change.structureMoved = true;
    } else if (!now) {
        change.itemsRemoved.insert(gid);
        change.structureMoved = true;
    } else if (!sameStoredRows(*now, *was)) {
        change.itemsWritten.insert(gid);
        // Reached only when the stored rows differ, so a move is noticed here only if
        // sameStoredRows() compares the placement fields too.
        if (placeDiffers(*now, *was))
            change.structureMoved = true;
    }
}

// Rules are stored per folder: a folder whose rules differ in any way has
// its rule rows rewritten.
void collectChangedRules(const QList<LarkRule> &before, const QList<LarkRule> &after, LarkChange &change)
{
    if (before.isSharedWith(after))
        return;
    // Both maps hold pointers into the two lists, which must stay unmodified until the comparison
    // is done. Grouping keeps each folder's rules in their list order.
    QHash<LarkGid, QList<const LarkRule *>> was;
    QHash<LarkGid, QList<const LarkRule *>> now;
    for (const LarkRule &rule : before)
        was[rule.folderGid].append(&rule);
    for (const LarkRule &rule : after)
        now[rule.folderGid].append(&rule);
    // Compares position by position, so swapping two rules of one folder is a change. Rules of
    // other folders in between do not matter: A1, B1, A2 against A1, A2, B1 changes neither
    // folder.
    auto differ = [](const QList<const LarkRule *> &a, const QList<const LarkRule *> &b) {
        if (a.size() != b.size())
            return true;
        for (qsizetype i = 0; i < a.size(); ++i) {
            if (!a.at(i)->sameStoredRule(*b.at(i)))
                return true;
        }
        return false;
    };
    // A folder without earlier rules gets an empty list from value(), and the sizes then differ.
    for (auto it = now.constBegin(); it != now.constEnd(); ++it) {
        if (differ(it.value(), was.value(it.key())))
            change.folders.insert(it.key());
    }
    // Catches folders that lost their last rule and so have no key in now.
    for (auto it = was.constBegin(); it != was.constEnd(); ++it) {
        if (!now.contains(it.key()))
            change.folders.insert(it.key());
    }
}

} // namespace

// Leaves all the sets empty, so a reader must test the everything flag before relying on them;
// touchedItems() returns nothing for such a change.
LarkChange LarkChange::everythingChanged()
{
    LarkChange change;
    change.everything = true;
    change.structureMoved = true;
    change.notepadsChanged = true;
    return change;
}

LarkChange LarkChange::between(const LarkModel &before, const LarkModel &after)
{
    return between(before, after, nullptr);
}

LarkChange LarkChange::between(const LarkModel &before, const LarkModel &after, const QSet<LarkGid> *touched)
{
    LarkChange change;
    const auto compare = [&change](LarkGid gid, const LarkNode *was, const LarkNode *now) {
        compareItem(change, gid, was, now);
    };
    // With a touched set the item tables are not walked at all: a changed row of an item missing
    // from the set goes unnoticed here.
    if (touched) {
        for (LarkGid gid : *touched)
            compare(gid, before.item(gid), after.item(gid));
    } else {
        after.items.forEachChangedShard(before.items, [&](const LarkItemTable::Shard &now,
                                                          const LarkItemTable::Shard &was) {
            for (auto it = now.constBegin(); it != now.constEnd(); ++it) {
                const auto old = was.constFind(it.key());
                compare(it.key(), old == was.constEnd() ? nullptr : &old.value(), &it.value());
            }
            // Finds the removed items, which have no key in now. A key missing from the paired
            // shard is taken as missing from the whole table.
            for (auto it = was.constBegin(); it != was.constEnd(); ++it) {
                if (!now.contains(it.key()))
                    compare(it.key(), &it.value(), nullptr);
            }
            return true;
        });
    }
    // The head of the outline is kept on the model rather than in an item, so comparing items
    // cannot be relied on to show it.
    if (before.firstItemGid != after.firstItemGid)
        change.structureMoved = true;

    // Has to run before the two subtractions below, because it adds every item whose link sets
    // differ, new and removed ones included.
    collectChangedLinks(before.linkMap, after.linkMap, change);
    // A removed or new item's link rows go and come with it.
    change.itemsWritten -= change.itemsInserted;
    change.itemsWritten -= change.itemsRemoved;

    if (!before.folders.isSharedWith(after.folders)) {
        for (auto it = after.folders.constBegin(); it != after.folders.constEnd(); ++it) {
            const auto old = before.folders.constFind(it.key());
            if (old == before.folders.constEnd() || folderDiffers(it.value(), old.value()))
                change.folders.insert(it.key());
        }
        for (auto it = before.folders.constBegin(); it != before.folders.constEnd(); ++it) {
            if (!after.folders.contains(it.key()))
                change.folders.insert(it.key());
        }
    }
    collectChangedRules(before.folderRules, after.folderRules, change);

    // Both kinds of list feed the same set, so a reader learns that one of the folder's lists
    // changed but not which.
    collectChangedLists(before.folderItemLists, after.folderItemLists, change.folderLists);
    collectChangedLists(before.tliLists, after.tliLists, change.folderLists);
    return change;
}

LarkChange LarkChange::between(const LarkModel &before, const LarkModel &after, const LarkChange &scope)
{
    // The sets of such a scope need not name anything, so only the full comparison is complete.
    if (scope.everything)
        return between(before, after);
    LarkChange change;
    // The scope's three item sets are joined because only the end states count: an item that one
    // edit wrote and a later one removed is classified afresh by compareItem().
    const QSet<LarkGid> items = scope.touchedItems();
    for (LarkGid gid : items)
        compareItem(change, gid, before.item(gid), after.item(gid));
    if (before.firstItemGid != after.firstItemGid)
        change.structureMoved = true;

    // A changed link changes the sets of both its items, and scope names both.
    if (!before.linkMap.isSharedWith(after.linkMap)) {
        static const QHash<LarkGid, QSet<LarkGid>> none;
        // Taken from both maps so that a folder whose links all appeared or all vanished is looked
        // at too.
        const QSet<LarkGid> linkFolders = keysOfEither(before.linkMap, after.linkMap);
        for (LarkGid folder : linkFolders) {
            const auto was = before.linkMap.constFind(folder);
            const auto now = after.linkMap.constFind(folder);
            const QHash<LarkGid, QSet<LarkGid>> &old = was == before.linkMap.constEnd() ? none : was.value();
            const QHash<LarkGid, QSet<LarkGid>> &neu = now == after.linkMap.constEnd() ? none : now.value();
            if (old.isSharedWith(neu))
                continue;
            for (LarkGid gid : items) {
                // value() gives an empty set for an item without a key, so a missing entry and an
                // empty one compare equal.
                if (old.value(gid) != neu.value(gid))
                    change.itemsWritten.insert(gid);
            }
        }
    }
    change.itemsWritten -= change.itemsInserted;
    change.itemsWritten -= change.itemsRemoved;

    if (!before.folders.isSharedWith(after.folders)) {
        for (LarkGid gid : scope.folders) {
            const LarkFolder *was = before.folder(gid);
            const LarkFolder *now = after.folder(gid);
            // The first test catches a folder added or removed. Past it, both pointers are null or
            // both are set, so checking was alone is enough before dereferencing the two.
            if ((was == nullptr) != (now == nullptr) || (was && folderDiffers(*now, *was)))
                change.folders.insert(gid);
        }
    }
    // Rules are not narrowed by the scope: unless the two lists are shared, all of them are
    // compared.
    collectChangedRules(before.folderRules, after.folderRules, change);

    for (LarkGid folder : scope.folderLists) {
        // A folder without a list yields an empty one, so an absent list and an empty list count
        // as the same.
        const QList<LarkGid> itemsWas = before.folderItemLists.value(folder);
        const QList<LarkGid> itemsNow = after.folderItemLists.value(folder);
        const QList<LarkGid> tliWas = before.tliLists.value(folder);
        const QList<LarkGid> tliNow = after.tliLists.value(folder);
        const bool itemsDiffer = !itemsWas.isSharedWith(itemsNow) && itemsWas != itemsNow;
        if (itemsDiffer || (!tliWas.isSharedWith(tliNow) && tliWas != tliNow))
            change.folderLists.insert(folder);
    }
    return change;
}

QSet<LarkGid> LarkChange::touchedItems() const
{
    QSet<LarkGid> all = itemsWritten;
    all.unite(itemsInserted);
    all.unite(itemsRemoved);
    return all;
}

bool LarkChange::touchesItem(LarkGid item) const
{
    return everything || itemsWritten.contains(item) || itemsInserted.contains(item) || itemsRemoved.contains(item);
}

bool LarkChange::touchesFolder(LarkGid folder) const
{
    return everything || folders.contains(folder) || folderLists.contains(folder);
}

// The flags are tested as well as the sets, since everythingChanged() has empty sets and yet is
// not an empty change.
bool LarkChange::isEmpty() const
{
    return !everything && !structureMoved && !notepadsChanged && itemsWritten.isEmpty() && itemsInserted.isEmpty()
           && itemsRemoved.isEmpty() && folders.isEmpty() && folderLists.isEmpty();
}

// Expects other to be the later of the two edits; swapping them gives a different result for items
// that were inserted or removed.
void LarkChange::merge(const LarkChange &other)
{
    // An item removed and then put back by the second edit was written, as
    // far as a reader of both is concerned; one inserted and then removed is
    // simply gone.
    for (LarkGid gid : other.itemsInserted) {
        if (itemsRemoved.remove(gid))
            itemsWritten.insert(gid);
        else
            itemsInserted.insert(gid);
    }
    // An earlier write no longer matters once the item is gone. An item that the first edit
    // inserted drops out entirely, as it exists neither before nor after.
    for (LarkGid gid : other.itemsRemoved) {
        itemsWritten.remove(gid);
        if (!itemsInserted.remove(gid))
            itemsRemoved.insert(gid);
    }
    // An item inserted by the first edit and written by the second stays just inserted, since a
    // reader of both has never seen it.
    for (LarkGid gid : other.itemsWritten) {
        if (!itemsInserted.contains(gid))
            itemsWritten.insert(gid);
    }
    folders.unite(other.folders);
    folderLists.unite(other.folderLists);
    structureMoved = structureMoved || other.structureMoved;
    notepadsChanged = notepadsChanged || other.notepadsChanged;
    everything = everything || other.everything;
}
