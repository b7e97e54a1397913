// What the selection commands ask of an outline view's rows.

#include "views/grid/larkoutlineview.h"

bool LarkOutlineView::rowShowsItem(int row) const
{
    // The facts are taken from the model with the rows and brought up to date
    // with them after every edit, so a row whose facts name its id answers
    // without a lookup in the model's table.
    if (row >= 0 && std::size_t(row) < m_rowFacts.size() && m_rowFacts[std::size_t(row)].id == m_rowIds.at(row))
        return m_rowFacts[std::size_t(row)].item;
    return LarkGridCore::rowShowsItem(row);
}
