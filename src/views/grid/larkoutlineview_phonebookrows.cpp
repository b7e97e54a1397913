// The phone book's rows before its filters are kept between builds: a search,
// an index tab or a step filters the same contacts again and again, and
// listing them means walking the whole outline for the folder's contacts.

#include "views/grid/larkoutlineview.h"

#include "model/larkchange.h"
#include "model/larkfolder.h"
#include "model/larkmodel.h"

struct LarkOutlineView::PhonebookRows
{
    // What the rows were built from; the model's tables stay shared with
    // these copies until it writes them.
    const LarkModel *model = nullptr;
    LarkItemTable items;
    QHash<LarkGid, LarkFolder> folders;
    QHash<LarkGid, QList<LarkGid>> tliLists;
    QHash<LarkGid, QList<LarkGid>> folderItemLists;
    LarkGid firstItem = 0;
    QList<LarkGid> viewFolders;
    LarkGid sortFolder = 0;
    int sortMode = 0;

    QList<LarkRowId> rows;
    QHash<int, LarkGid> headers;
    bool valid = false;

    // The contacts of a folder, found by a walk over the whole outline; a
    // new order of the top-level list leaves them as they are.
    struct Contacts
    {
        const LarkModel *model = nullptr;
        LarkItemTable items;
        QHash<LarkGid, QList<LarkGid>> folderItemLists;
        LarkGid firstItem = 0;
        LarkGid folder = 0;
        QList<LarkGid> list;
        bool valid = false;
    } contacts;

    bool describes(const LarkModel &m, const LarkOutlineView &view) const
    {
        return valid && model == &m && items.isSharedWith(m.items) && folders.isSharedWith(m.folders)
            && tliLists.isSharedWith(m.tliLists) && folderItemLists.isSharedWith(m.folderItemLists)
            && firstItem == m.firstItemGid && viewFolders == view.viewFolders() && sortFolder == view.sortFolder()
            && sortMode == view.sortMode();
    }
};

bool LarkOutlineView::buildPhonebookRows()
{
    const LarkModel *m = model();
    if (m_buildingPhonebookRows || !m || m_viewFolders.isEmpty())
        return false;
    if (!m_phonebookRows)
        m_phonebookRows = std::make_shared<PhonebookRows>();
    PhonebookRows &kept = *m_phonebookRows;
    if (kept.describes(*m, *this) || takeNewContactIntoKeptRows()) {
        m_rowIds = kept.rows;
        m_headerRowFolders = kept.headers;
        return true;
    }
    // The full build, once; its rows are kept for the builds that follow.
    m_buildingPhonebookRows = true;
    buildBaseRows();
    m_buildingPhonebookRows = false;
    kept.model = m;
    kept.items = m->items;
    kept.folders = m->folders;
    kept.tliLists = m->tliLists;
    kept.folderItemLists = m->folderItemLists;
    kept.firstItem = m->firstItemGid;
    kept.viewFolders = m_viewFolders;
    kept.sortFolder = m_sortFolder;
    kept.sortMode = m_sortMode;
    kept.rows = m_rowIds;
    kept.headers = m_headerRowFolders;
    kept.valid = true;
    return true;
}

namespace {

// Whether now is was with the one entry added inserted somewhere, every other
// entry in the same order; its place goes to *at.
bool isListWithOneInsert(const QList<LarkGid> &was, const QList<LarkGid> &now, LarkGid added, qsizetype *at)
{
    if (now.size() != was.size() + 1)
        return false;
    qsizetype i = 0;
    while (i < was.size() && now.at(i) == was.at(i))
        ++i;
    if (now.at(i) != added)
        return false;
    for (qsizetype k = i; k < was.size(); ++k) {
        if (now.at(k + 1) != was.at(k))
            return false;
    }
    *at = i;
    return true;
}

} // namespace

// A new contact added to the phone book (Add by Form, New) joins the kept
// rows at its place instead of a walk of the whole outline for the rows
// afresh. That holds only where the rows a fresh build would give are the
// kept ones with that contact's row inserted: one new top-level item without
// sub-items, entered in the folder's top-level list and item list, and every
// other item written only in its links to it (the item before it in the
// chain, its siblings), in nothing the rows follow (parent, level, collapse,
// home folder, the folder's value, sub-items). The row goes before the row of
// the next contact of the list. Anything else builds afresh.
bool LarkOutlineView::takeNewContactIntoKeptRows()
{
    const LarkModel *m = model();
    if (!m || !m_phonebookRows || m_outlineMode != OutlinePhonebook || m_viewFolders.size() != 1
        || m_sortMode == 1 || m_sortMode == 2)
        return false;
    PhonebookRows &kept = *m_phonebookRows;
    const LarkGid folder = m_viewFolders.first();
    if (!kept.valid || kept.model != m || kept.firstItem != m->firstItemGid || kept.viewFolders != m_viewFolders
        || kept.sortFolder != m_sortFolder || kept.sortMode != m_sortMode || !kept.folders.isSharedWith(m->folders)
        || kept.items.size() + 1 != m->items.size() || !m->folder(folder) || isSectionCollapsed(folder))
        return false;
    // The one new item, and the written ones, from the shards written since.
    LarkGid added = 0;
    QList<LarkGid> written;
    const bool readable = m->items.forEachChangedShard(
        kept.items, [&](const LarkItemTable::Shard &now, const LarkItemTable::Shard &was) {
            for (auto it = now.cbegin(); it != now.cend(); ++it) {
                if (!was.contains(it.key())) {
                    if (added != 0)
                        return false;
                    added = it.key();
                } else {
                    written.append(it.key());
                }
            }
            return true;
        });
    const LarkNode *contact = readable && added != 0 ? m->item(added) : nullptr;
    if (!contact || contact->par != 0 || contact->collapsed)
        return false;
    if (const LarkNode *next = m->item(contact->nex); next && next->par == added)
        return false;
    for (const LarkGid gid : std::as_const(written)) {
        const LarkNode *now = m->item(gid);
        const auto was = kept.items.constFind(gid);
        if (!now || was == kept.items.cend())
            return false;
        if (now->par != was->par || now->lvl != was->lvl || now->collapsed != was->collapsed
            || now->home_folder != was->home_folder || hasValue(*now, folder) != hasValue(*was, folder))
            return false;
        // A new link to the contact, where the item had no first sub-item:
        // it still has none.
        if (now->nex != was->nex) {
            const auto oldNext = kept.items.constFind(was->nex);
            if (now->nex != added || (oldNext != kept.items.cend() && oldNext->par == gid))
                return false;
        }
        // The sibling links of top-level items are not followed; those of
        // sub-items lead through a contact's rows.
        if (now->sis != was->sis && now->par != 0)
            return false;
    }
    qsizetype inList = -1;
    qsizetype inItems = -1;
    const QList<LarkGid> &tli = m->tliItems(folder);
    if (!isListWithOneInsert(kept.tliLists.value(folder), tli, added, &inList)
        || !isListWithOneInsert(kept.folderItemLists.value(folder), m->folderItems(folder), added, &inItems))
        return false;
    // The first item carries the notepad's contacts below it in some files;
    // where it shows a row, a row of a later contact may be one of its.
    if (kept.rows.contains(m->firstItemGid) || kept.rows.contains(added))
        return false;
    qsizetype at = -1;
    for (qsizetype j = inList + 1; j < tli.size() && at < 0; ++j) {
        const LarkNode *after = m->item(tli.at(j));
        if (after && after->par == 0)
            at = kept.rows.indexOf(tli.at(j));
    }
    if (at < 1)
        return false;
    kept.rows.insert(at, added);
    QHash<int, LarkGid> headers;
    for (auto it = kept.headers.cbegin(); it != kept.headers.cend(); ++it)
        headers.insert(it.key() >= at ? it.key() + 1 : it.key(), it.value());
    kept.headers = headers;
    kept.items = m->items;
    kept.tliLists = m->tliLists;
    kept.folderItemLists = m->folderItemLists;
    return true;
}

const QList<LarkRowId> *LarkOutlineView::keptPhonebookRows() const
{
    const LarkModel *m = model();
    if (!m || m_outlineMode != OutlinePhonebook || m_viewFolders.isEmpty() || !m_phonebookRows
        || !m_phonebookRows->describes(*m, *this))
        return nullptr;
    return &m_phonebookRows->rows;
}

// Whether the contacts found in the items `was` are those of `now`: where
// the tables differ only in items that stay where they were in the outline
// (same place, parent and level) and hold the folder's value, home folder
// and entry as before, an edit of texts or of other folders' values. Only
// the parts of the tables written since are compared.
bool LarkOutlineView::contactsOutlast(const LarkItemTable &was, const LarkItemTable &now, LarkGid folder) const
{
    if (was.size() != now.size())
        return false;
    for (int i = 0; i < LarkItemTable::ShardCount; ++i) {
        const LarkItemTable::Shard &before = was.shard(i);
        const LarkItemTable::Shard &after = now.shard(i);
        if (before.isSharedWith(after))
            continue;
        if (before.size() != after.size())
            return false;
        for (auto it = after.cbegin(); it != after.cend(); ++it) {
            const auto old = before.constFind(it.key());
            if (old == before.cend())
                return false;
            const LarkNode &a = old.value();
            const LarkNode &b = it.value();
            if (a.nex != b.nex || a.prv != b.prv || a.par != b.par || a.sis != b.sis || a.lvl != b.lvl
                || a.home_folder != b.home_folder || hasValue(a, folder) != hasValue(b, folder))
                return false;
        }
    }
    return true;
}

QList<LarkGid> LarkOutlineView::contactsOfFolder(LarkGid folder, QSet<LarkGid> *members) const
{
    const LarkModel *m = model();
    QList<LarkGid> list;
    if (!m_phonebookRows) {
        list = listContactsOfFolder(folder);
    } else {
        PhonebookRows::Contacts &kept = m_phonebookRows->contacts;
        const bool same = kept.valid && kept.model == m && kept.folder == folder && kept.firstItem == m->firstItemGid
            && kept.folderItemLists.isSharedWith(m->folderItemLists);
        if (same && !kept.items.isSharedWith(m->items) && contactsOutlast(kept.items, m->items, folder))
            kept.items = m->items;
        if (!same || !kept.items.isSharedWith(m->items)) {
            kept.list = listContactsOfFolder(folder);
            kept.model = m;
            kept.items = m->items;
            kept.folderItemLists = m->folderItemLists;
            kept.firstItem = m->firstItemGid;
            kept.folder = folder;
            kept.valid = true;
        }
        list = kept.list;
    }
    if (members)
        members->unite(QSet<LarkGid>(list.cbegin(), list.cend()));
    return list;
}

bool LarkOutlineView::refreshKeptPhonebookRows(const LarkChange &change)
{
    const LarkModel *m = model();
    if (!m || m_outlineMode != OutlinePhonebook || !m_phonebookRows || !m_phonebookRows->valid)
        return false;
    PhonebookRows &kept = *m_phonebookRows;
    if (change.everything || change.notepadsChanged || change.structureMoved || !change.folders.isEmpty()
        || !change.itemsInserted.isEmpty() || !change.itemsRemoved.isEmpty())
        return false;
    // A filter may read the values that changed.
    if (!m_quickFilterText.isEmpty() || (m_filterActive && (!m_filterCriteria.isEmpty() || m_rowPredicate)))
        return false;
    if (kept.model != m || kept.firstItem != m->firstItemGid || kept.viewFolders != m_viewFolders
        || kept.sortFolder != m_sortFolder || kept.sortMode != m_sortMode || !kept.folders.isSharedWith(m->folders))
        return false;
    for (const LarkGid folder : m_viewFolders) {
        if (change.folderLists.contains(folder)
            || !kept.tliLists.value(folder).isSharedWith(m->tliLists.value(folder))
            || !kept.folderItemLists.value(folder).isSharedWith(m->folderItemLists.value(folder)))
            return false;
    }
    for (const LarkGid gid : change.itemsWritten) {
        const LarkNode *now = m->item(gid);
        const auto was = kept.items.constFind(gid);
        if (!now || was == kept.items.cend() || now->text != was->text || now->par != was->par
            || now->lvl != was->lvl || now->nex != was->nex || now->prv != was->prv || now->sis != was->sis)
            return false;
        for (const LarkGid folder : m_viewFolders)
            if (now->folderValues.value(folder) != was->folderValues.value(folder))
                return false;
        if (m_sortFolder != 0 && now->folderValues.value(m_sortFolder) != was->folderValues.value(m_sortFolder))
            return false;
    }
    kept.items = m->items;
    kept.tliLists = m->tliLists;
    kept.folderItemLists = m->folderItemLists;
    PhonebookRows::Contacts &contacts = kept.contacts;
    if (contacts.valid && contacts.model == m && !change.folderLists.contains(contacts.folder)
        && contacts.folderItemLists.value(contacts.folder).isSharedWith(m->folderItemLists.value(contacts.folder))) {
        contacts.items = m->items;
        contacts.folderItemLists = m->folderItemLists;
    }
    refresh();
    return true;
}
