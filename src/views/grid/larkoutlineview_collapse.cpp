// Collapsing and expanding one item of a plain outline view: the rows of its
// subtree go or come right below its own row, so the update costs the size
// of the subtree, not a walk of the whole outline or of the section's
// top-level list.

#include "views/grid/larkoutlineview.h"

#include "model/larkmodel.h"
#include "views/grid/rowindex.h"

#include <unordered_set>

// A section's top-level and item lists as one set, kept while the model
// holds the very same lists: an expand asks it of every row it adds.
struct LarkOutlineView::ListedItems
{
    LarkGid folder = 0;
    QList<LarkGid> tli;
    QList<LarkGid> listed;
    RowIndex set;
};

bool LarkOutlineView::isListedInSection(LarkGid gid, LarkGid folder)
{
    const LarkModel *m = model();
    const QList<LarkGid> &tli = m->tliItems(folder);
    const QList<LarkGid> &listed = m->folderItems(folder);
    if (!m_collapseListed)
        m_collapseListed = std::make_shared<ListedItems>();
    ListedItems &kept = *m_collapseListed;
    if (kept.folder != folder || !kept.tli.isSharedWith(tli) || !kept.listed.isSharedWith(listed)) {
        kept.folder = folder;
        kept.tli = tli;
        kept.listed = listed;
        kept.set.reset(tli.size() + listed.size());
        for (LarkGid g : tli)
            kept.set.insertIfAbsent(g, 0);
        for (LarkGid g : listed)
            kept.set.insertIfAbsent(g, 0);
    }
    return kept.set.contains(gid);
}

bool LarkOutlineView::updateCollapsedRowsInPlace(LarkGid gid)
{
    const LarkModel *m = model();
    LarkGid section = 0;
    if (m_building || !m || isUpdating() || plainShape(&section) == PlainShape::None
        || m_rowFacts.size() != std::size_t(m_rowIds.size()))
        return false;
    const LarkNode *node = m->item(gid);
    const int row = rowOf(gid);
    // Level-0 items carry the folder headers' labels; a row whose facts are
    // not its item's no longer describes the outline.
    if (!node || row < 0 || node->lvl == 0 || m_rowFacts[std::size_t(row)].id != gid
        || m_rowFacts[std::size_t(row)].collapsed == node->collapsed)
        return false;
    if (section != 0) {
        // A section shows the whole subtree of each top-level item it lists;
        // an item above its listed items is shown only for context.
        const LarkNode *top = node;
        for (int steps = 0; top && top->par != 0 && steps < 1024; ++steps)
            top = m->item(top->par);
        if (!top || top->par != 0 || !m->tliItems(section).contains(top->gid))
            return false;
    }
    const int n = int(m_rowIds.size());
    const bool withNodes = m_rowNodes.size() == std::size_t(n);

    // The rows below the item that belong to its subtree: parents come before
    // their children, so a row belongs when its parent is the item or a row
    // that belongs. They are the rows a collapse removes, and none while it
    // is collapsed.
    std::unordered_set<LarkGid> inside;
    inside.insert(gid);
    int end = row + 1;
    while (end < n) {
        const RowFacts &f = m_rowFacts[std::size_t(end)];
        if (f.id != m_rowIds.at(end) || !f.item || !inside.count(f.par))
            break;
        inside.insert(f.id);
        ++end;
    }

    QList<LarkRowId> ids;
    std::vector<RowFacts> facts;
    std::vector<const LarkNode *> nodes;
    if (!node->collapsed) {
        if (end != row + 1)
            return false; // the rows showed part of a collapsed subtree
        // The shown part of the subtree in outline order: an item is shown
        // when its parent is the item or a shown, expanded item. The walk
        // follows the chain while it stays inside the subtree.
        std::unordered_set<LarkGid> open;
        open.insert(gid);
        std::unordered_set<LarkGid> below; // every item of the subtree met so far
        below.insert(gid);
        const std::size_t limit = std::size_t(m->items.size());
        for (const LarkNode *x = m->item(node->nex); x && below.count(x->par); x = m->item(x->nex)) {
            if (!below.insert(x->gid).second || below.size() > limit)
                return false; // a damaged chain: the rebuild copes with it
            if (!open.count(x->par))
                continue; // below a collapsed item
            ids.append(x->gid);
            facts.push_back(factsOf(x->gid, x));
            if (section != 0) {
                // What the row info asks of every row whose membership it
                // does not know.
                RowFacts &f = facts.back();
                f.member = x->folderValues.contains(section) || isListedInSection(x->gid, section);
                f.memberKnown = true;
            }
            nodes.push_back(x);
            if (!x->collapsed)
                open.insert(x->gid);
        }
        if (ids.isEmpty())
            return false;
    }

    m_rowFacts[std::size_t(row)] = factsOf(gid, node);
    if (withNodes)
        m_rowNodes[std::size_t(row)] = node;
    const int first = row + 1;
    const int removed = end - first;
    const qsizetype added = ids.size();
    spliceRows(first, end, ids, facts);
    if (withNodes) {
        m_rowNodes.erase(m_rowNodes.begin() + first, m_rowNodes.begin() + end);
        m_rowNodes.insert(m_rowNodes.begin() + first, nodes.begin(), nodes.end());
    } else {
        m_rowNodes.clear();
    }
    finishRowSplice(first, removed, added, section != 0);
    return true;
}
