#include "model/itemwalks.h"

#include "model/larkmodel.h"

void appendItemsFrom(const LarkModel &model, LarkGid start, QSet<LarkGid> &collected, QList<LarkGid> &out)
{
    // The size tells whether the gid was new, which spares a second lookup.
    for (LarkGid gid = start; gid != 0;) {
        const qsizetype before = collected.size();
        collected.insert(gid);
        if (collected.size() == before)
            break;
        out.append(gid);
        const LarkNode *node = model.item(gid);
        if (!node)
            break;
        gid = node->nex;
    }
}

bool anyAffectedItemLocked(const LarkModel &model, const QList<LarkGid> &items, bool withSubtrees)
{
    for (LarkGid gid : items)
        if (const LarkNode *node = model.item(gid); node && node->locked)
            return true;
    if (!withSubtrees)
        return false;

    // A selected item met inside an earlier item's subtree needs no walk of its own.
    QSet<LarkGid> pending;
    if (items.size() > 1)
        pending = QSet<LarkGid>(items.cbegin(), items.cend());
    const qsizetype bound = model.items.size() + 1;
    QList<LarkGid> path; // the walked item's ancestors inside the subtree, root first
    for (LarkGid root : items) {
        const LarkNode *node = model.item(root);
        if (!node || (items.size() > 1 && !pending.remove(root)))
            continue;
        // Descendants follow their ancestor in the outline chain; the run ends at the
        // first item whose parent is not the root or an ancestor met on the way down.
        path = {root};
        const LarkNode *cur = node;
        for (qsizetype steps = 0; steps < bound; ++steps) {
            const LarkNode *next = model.item(cur->nex);
            if (!next || next->gid == root)
                break;
            while (!path.isEmpty() && path.constLast() != next->par)
                path.removeLast();
            if (path.isEmpty())
                break;
            if (next->locked)
                return true;
            if (!pending.isEmpty())
                pending.remove(next->gid);
            path.append(next->gid);
            cur = next;
        }
    }
    return false;
}
