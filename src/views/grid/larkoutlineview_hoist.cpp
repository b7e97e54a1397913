// Hoisting: the view shows only the subtrees of the hoisted items. Switching
// it off keeps the set, so that it can be switched on again as it was.
//
// The rows of a hoist are the rows without one, less the items outside the
// hoisted subtrees and the headers of sections left empty. So a hoist takes
// them from the rows the view shows (and keeps those), and switching it off
// puts the kept rows back, while neither the rows nor the model changed in
// between; anything else builds the rows again.

#include "views/grid/larkoutlineview.h"

#include "model/larkmodel.h"

#include <utility>

struct LarkOutlineView::HoistRows
{
    // The rows without a hoist, with what was taken of them.
    QList<LarkRowId> rows;
    std::vector<RowFacts> facts;
    QHash<int, LarkGid> headers;
    QList<RowInfo> info;
    // The rows the hoist gave, shared: a write of the view's rows parts them.
    QList<LarkRowId> hoistedRows;
    const LarkModel *model = nullptr;
    qsizetype itemCount = 0;
    bool valid = false;
};

void LarkOutlineView::hoistItem(LarkGid gid)
{
    if (gid == 0 || !model() || !model()->item(gid))
        return;
    const bool wasActive = m_hoistActive && !m_hoistedItems.isEmpty();
    m_hoistedItems = {gid};
    m_hoistActive = true;
    if (!hoistRowsInPlace(wasActive))
        refresh();
}

void LarkOutlineView::unhoist()
{
    const bool wasActive = m_hoistActive && !m_hoistedItems.isEmpty();
    m_hoistActive = false;
    if (!hoistRowsInPlace(wasActive))
        refresh();
}

void LarkOutlineView::rehoist()
{
    if (m_hoistedItems.isEmpty())
        return;
    const bool wasActive = m_hoistActive;
    m_hoistActive = true;
    if (!hoistRowsInPlace(wasActive))
        refresh();
}

void LarkOutlineView::hoistUp()
{
    const LarkModel *m = model();
    if (!m || m_hoistedItems.isEmpty())
        return;
    const bool wasActive = m_hoistActive;
    QSet<LarkGid> parents;
    bool atTop = false;
    for (LarkGid gid : std::as_const(m_hoistedItems)) {
        const LarkNode *node = m->item(gid);
        if (!node || node->par == 0 || !m->item(node->par)) {
            atTop = true;
            break;
        }
        parents.insert(node->par);
    }
    // Above the top level is the whole outline: hoisting ends, and the set
    // stays for "Turn Hoist On".
    if (atTop) {
        m_hoistActive = false;
    } else {
        m_hoistedItems = parents;
        m_hoistActive = true;
    }
    if (!hoistRowsInPlace(wasActive))
        refresh();
}

bool LarkOutlineView::hoistRowsInPlace(bool wasActive)
{
    const LarkModel *m = model();
    if (!m || isUpdating() || m_building || m_outlineMode != OutlineNotepad || m_hideBlankItems
        || !m_quickFilterText.isEmpty() || (m_filterActive && (!m_filterCriteria.isEmpty() || m_rowPredicate))
        || m_rowFacts.size() != std::size_t(m_rowIds.size()))
        return false;
    // Lookup lists that drop their own entries are a pass after the hoist's.
    for (auto it = m->folders.cbegin(); it != m->folders.cend(); ++it) {
        if (it.value().type == LarkFolder::Lookup && it.value().source_folder_gid == it.key())
            return false;
    }
    if (!m_hoistRows)
        m_hoistRows = std::make_shared<HoistRows>();
    HoistRows &kept = *m_hoistRows;
    // The rows without a hoist are the kept ones while nothing changed since
    // they were kept, else the rows shown now.
    if (wasActive && (!kept.valid || kept.model != m || kept.itemCount != m->items.size()
                      || kept.hoistedRows.isEmpty() || !m_rowIds.isSharedWith(kept.hoistedRows)))
        return false;

    const bool hoisting = m_hoistActive && !m_hoistedItems.isEmpty();
    if (!hoisting) {
        if (!wasActive)
            return false;
        // The kept rows are the view's again; the next hoist keeps them anew.
        m_rowIds = std::exchange(kept.rows, {});
        m_rowFacts = std::exchange(kept.facts, {});
        m_headerRowFolders = std::exchange(kept.headers, {});
        m_rowInfo = std::exchange(kept.info, {});
        kept.hoistedRows = QList<LarkRowId>();
        kept.valid = false;
        m_factsLive = true;
        finishRefresh();
        m_factsLive = false;
        return true;
    }

    // The hoisted subtrees along the outline chain: each runs from its item
    // to the next item that is not deeper. A parent outside the run means a
    // damaged outline, which a build copes with.
    RowIndex inSubtree;
    inSubtree.reset(64);
    const LarkNode *first = m->item(m->firstItemGid);
    const bool firstDropped = first && first->text.isEmpty() && first->folderValues.isEmpty()
        && first->gid != m_editingItem;
    for (LarkGid h : std::as_const(m_hoistedItems)) {
        const LarkNode *root = m->item(h);
        if (!root)
            continue;
        inSubtree.insertIfAbsent(h, 0);
        qsizetype steps = 0;
        for (const LarkNode *x = m->item(root->nex); x && x->lvl > root->lvl; x = m->item(x->nex)) {
            if (++steps > m->items.size() || !inSubtree.contains(x->par))
                return false;
            inSubtree.insertIfAbsent(x->gid, 0);
        }
    }
    // A build drops the empty first item after the hoist, so a section that
    // the hoist leaves with that item alone keeps its header there.
    if (firstDropped && inSubtree.contains(first->gid))
        return false;

    if (!wasActive) {
        kept.rows = m_rowIds;
        kept.facts = std::move(m_rowFacts);
        kept.headers = m_headerRowFolders;
        kept.info = m_rowInfo;
        kept.model = m;
        kept.itemCount = m->items.size();
        kept.valid = true;
    }

    QList<LarkRowId> rows;
    std::vector<RowFacts> facts;
    QHash<int, LarkGid> headers;
    rows.reserve(inSubtree.size() + kept.headers.size());
    facts.reserve(std::size_t(rows.capacity()));
    const qsizetype n = kept.rows.size();
    for (qsizetype r = 0; r < n; ++r) {
        const LarkRowId id = kept.rows.at(r);
        if (id == kFolderHeaderRowId) {
            // A header stays only above a row the hoist keeps.
            bool keep = false;
            for (qsizetype next = r + 1; !keep && next < n && kept.rows.at(next) != kFolderHeaderRowId; ++next)
                keep = isSentinelRowId(kept.rows.at(next)) || inSubtree.contains(kept.rows.at(next));
            if (!keep)
                continue;
            if (kept.headers.contains(int(r)))
                headers.insert(int(rows.size()), kept.headers.value(int(r)));
        } else if (!isSentinelRowId(id) && !inSubtree.contains(id)) {
            continue;
        }
        rows.append(id);
        facts.push_back(kept.facts[std::size_t(r)]);
    }
    m_rowIds = rows;
    m_rowFacts = std::move(facts);
    m_headerRowFolders = std::move(headers);
    kept.hoistedRows = m_rowIds;
    m_factsLive = true;
    rebuildRowInfo();
    finishRefresh();
    m_factsLive = false;
    return true;
}
