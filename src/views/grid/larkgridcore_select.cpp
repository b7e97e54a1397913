// The Item menu's selection commands: each replaces the selection by a rule
// over the rows the grid shows, in one pass over the row list.

#include "views/grid/larkgridcore.h"

#include "model/larkmodel.h"

#include <algorithm>

namespace {

// Rows whose item lies deeper (order 1), as deep (0) or higher (-1) than level.
std::function<bool(int, LarkRowId)> levelRule(const LarkModel *model, int level, int order)
{
    return [model, level, order](int, LarkRowId id) {
        const int l = model->item(id)->lvl;
        return order == 0 ? l == level : (order > 0 ? l > level : l < level);
    };
}

} // namespace

bool LarkGridCore::rowShowsItem(int row) const
{
    if (isFolderHeaderRow(row))
        return false;
    const LarkRowId id = m_rowIds.at(row);
    return !isSentinelRowId(id) && m_model && m_model->item(id);
}

void LarkGridCore::hoistItem(LarkGid) {}
void LarkGridCore::unhoist() {}
void LarkGridCore::rehoist() {}
void LarkGridCore::hoistUp() {}

QPair<int, int> LarkGridCore::sectionRowBounds(int row) const
{
    int first = row;
    while (first > 0 && !isFolderHeaderRow(first - 1))
        --first;
    int last = row;
    while (last + 1 < rowCount() && !isFolderHeaderRow(last + 1))
        ++last;
    return {first, last};
}

// The selection becomes the existing item rows that take() accepts; the first
// of them in row order becomes current item and anchor, or none is current.
// Only folder headers and sentinels are passed over; whether a row shows an
// item is the view's to say (see rowShowsItem), so a row list of 100,000
// items costs one set insert per row.
void LarkGridCore::selectRowsWhere(const std::function<bool(int row, LarkRowId id)> &take)
{
    QSet<LarkRowId> selected;
    int firstRow = -1;
    for (int row = 0; row < rowCount(); ++row) {
        if (!rowShowsItem(row))
            continue;
        const LarkRowId id = m_rowIds.at(row);
        if (!take(row, id))
            continue;
        if (firstRow < 0) {
            firstRow = row;
            selected.reserve(rowCount() - row);
        }
        selected.insert(id);
    }
    clearTextSelection();
    m_selectedGids = std::move(selected);
    m_currentItemGid = firstRow >= 0 ? LarkGid(m_rowIds.at(firstRow)) : 0;
    m_currentRow = firstRow;
    m_selectionAnchorGid = m_currentItemGid;
    update();
}

// What selectRange(rowA, rowB, false) selects, with the view answering for
// each row: a Shift+End over 100,000 rows then costs one set insert per row
// and no lookup in the model's table.
void LarkGridCore::selectShownRange(int rowA, int rowB)
{
    QSet<LarkRowId> selected;
    const int from = std::max(0, std::min(rowA, rowB));
    const int to = std::min(rowCount() - 1, std::max(rowA, rowB));
    if (m_model && to >= from) {
        selected.reserve(to - from + 1);
        for (int row = from; row <= to; ++row) {
            if (rowShowsItem(row))
                selected.insert(m_rowIds.at(row));
        }
    }
    m_selectedGids = std::move(selected);
}

void LarkGridCore::selectAllChildren()
{
    if (!m_model || !m_model->item(m_currentItemGid))
        return;
    const LarkGid root = m_currentItemGid;
    bool any = false;
    for (int row = 0; row < rowCount() && !any; ++row)
        any = isExistingItemRow(row) && m_model->isInSubtree(m_rowIds.at(row), root);
    if (!any)
        return;
    selectRowsWhere([this, root](int, LarkRowId id) { return m_model->isInSubtree(id, root); });
}

void LarkGridCore::selectCurrentItem()
{
    if (!m_model || !m_model->item(m_currentItemGid))
        return;
    const int indexed = m_rowIndexByGid.value(m_currentItemGid);
    selectOnly(m_currentItemGid, indexed >= 0 ? indexed : m_currentRow, m_currentColumn);
    clearTextSelection();
    update();
}

void LarkGridCore::selectAllItems()
{
    const int row = m_model ? m_rowIndexByGid.value(m_currentItemGid) : -1;
    if (row < 0)
        return;
    const auto [first, last] = sectionRowBounds(row);
    selectRowsWhere([first = first, last = last](int r, LarkRowId) { return r >= first && r <= last; });
}

void LarkGridCore::selectAllSiblings()
{
    const LarkNode *current = m_model ? m_model->item(m_currentItemGid) : nullptr;
    const int row = current ? m_rowIndexByGid.value(m_currentItemGid) : -1;
    if (row < 0)
        return;
    const auto [first, last] = sectionRowBounds(row);
    const LarkGid parent = current->par;
    const LarkGid keep = m_currentItemGid;
    selectRowsWhere([this, first = first, last = last, parent](int r, LarkRowId id) {
        return r >= first && r <= last && m_model->item(id)->par == parent;
    });
    // The item the user stood on stays where it was.
    m_currentItemGid = keep;
    m_currentRow = row;
    m_selectionAnchorGid = keep;
}

void LarkGridCore::selectAllNotFiltered()
{
    if (!m_model)
        return;
    const int currentRow = m_rowIndexByGid.value(m_currentItemGid);
    const LarkGid folder = sectionFolderOfRow(currentRow >= 0 ? currentRow : m_currentRow);
    if (folder == 0)
        return;
    QList<LarkGid> candidates = m_model->tliItems(folder);
    if (candidates.isEmpty())
        candidates = m_model->folderItems(folder);
    if (candidates.isEmpty()) {
        for (auto it = m_model->items.cbegin(); it != m_model->items.cend(); ++it) {
            const auto value = it.value().folderValues.constFind(folder);
            if (value != it.value().folderValues.constEnd() && value->isValid() && !value->isNull())
                candidates.append(it.key());
        }
    }
    // Members the filter hides are selected too: the command is how a user
    // reaches them without switching the filter off.
    QSet<LarkRowId> selected;
    selected.reserve(candidates.size());
    LarkGid newCurrent = 0;
    int newRow = -1;
    for (LarkGid gid : std::as_const(candidates)) {
        if (!m_model->item(gid))
            continue;
        selected.insert(gid);
        if (newCurrent == 0) {
            const int r = m_rowIndexByGid.value(gid);
            if (r >= 0) {
                newCurrent = gid;
                newRow = r;
            }
        }
    }
    clearTextSelection();
    m_selectedGids = std::move(selected);
    if (newCurrent != 0) {
        m_currentItemGid = newCurrent;
        m_currentRow = newRow;
        m_selectionAnchorGid = newCurrent;
    }
    update();
}

void LarkGridCore::selectVisibleItems()
{
    if (!m_model)
        return;
    selectRowsWhere([](int, LarkRowId) { return true; });
}

void LarkGridCore::selectSameLevelItems()
{
    if (const LarkNode *current = m_model ? m_model->item(m_currentItemGid) : nullptr)
        selectRowsWhere(levelRule(m_model, current->lvl, 0));
}

void LarkGridCore::selectBiggerLevelItems()
{
    if (const LarkNode *current = m_model ? m_model->item(m_currentItemGid) : nullptr)
        selectRowsWhere(levelRule(m_model, current->lvl, 1));
}

void LarkGridCore::selectSmallerLevelItems()
{
    if (const LarkNode *current = m_model ? m_model->item(m_currentItemGid) : nullptr)
        selectRowsWhere(levelRule(m_model, current->lvl, -1));
}

void LarkGridCore::invertSelection()
{
    if (!m_model)
        return;
    const QSet<LarkRowId> before = m_selectedGids;
    selectRowsWhere([&before](int, LarkRowId id) { return !before.contains(id); });
}
