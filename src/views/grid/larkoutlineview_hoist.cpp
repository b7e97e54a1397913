// Hoisting: the view shows only the subtrees of the hoisted items. Switching
// it off keeps the set, so that it can be switched on again as it was.

#include "views/grid/larkoutlineview.h"

#include "model/larkmodel.h"

void LarkOutlineView::hoistItem(LarkGid gid)
{
    if (gid == 0 || !model() || !model()->item(gid))
        return;
    m_hoistedItems = {gid};
    m_hoistActive = true;
    refresh();
}

void LarkOutlineView::unhoist()
{
    m_hoistActive = false;
    refresh();
}

void LarkOutlineView::rehoist()
{
    if (m_hoistedItems.isEmpty())
        return;
    m_hoistActive = true;
    refresh();
}

void LarkOutlineView::hoistUp()
{
    const LarkModel *m = model();
    if (!m || m_hoistedItems.isEmpty())
        return;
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
    refresh();
}
