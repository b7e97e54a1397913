// How many folder columns a grid pages at once when they do not all fit.

#include "views/grid/larkgridcore.h"

#include <algorithm>

void LarkGridCore::setMaxPagedColumns(int n)
{
    n = std::max(1, n);
    if (n == m_maxExpandedScrolledColumns)
        return;
    m_maxExpandedScrolledColumns = n;
    // The page that shows now may hold more columns, or fewer, than before.
    clampFirstScrolledColumn();
    update();
}
