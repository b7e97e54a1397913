#include "model/treeintegrity.h"

#include "model/larkmodel.h"

namespace {

bool fail(QString *problem, const QString &text)
{
    if (problem)
        *problem = text;
    return false;
}

QString gidText(LarkGid gid)
{
    return QString::number(gid);
}

} // namespace

bool checkTreeIntegrity(const LarkModel &model, QString *problem)
{
    const auto &items = model.items;

    // 1. Links that name the item itself.
    for (auto it = items.constBegin(); it != items.constEnd(); ++it) {
        const LarkNode &n = it.value();
        const QString id = gidText(n.gid);
        if (n.nex == n.gid)
            return fail(problem, QStringLiteral("item %1 has nex pointing to itself").arg(id));
        if (n.prv == n.gid)
            return fail(problem, QStringLiteral("item %1 has prv pointing to itself").arg(id));
        if (n.par == n.gid)
            return fail(problem, QStringLiteral("item %1 has par pointing to itself").arg(id));
        if (n.sis == n.gid)
            return fail(problem, QStringLiteral("item %1 has sis pointing to itself").arg(id));
    }

    // 2. Links to items that do not exist.
    for (auto it = items.constBegin(); it != items.constEnd(); ++it) {
        const LarkNode &n = it.value();
        const QString id = gidText(n.gid);
        if (n.nex && !items.contains(n.nex))
            return fail(problem, QStringLiteral("item %1 has missing nex %2").arg(id, gidText(n.nex)));
        if (n.prv && !items.contains(n.prv))
            return fail(problem, QStringLiteral("item %1 has missing prv %2").arg(id, gidText(n.prv)));
        if (n.par && !items.contains(n.par))
            return fail(problem, QStringLiteral("item %1 has missing par %2").arg(id, gidText(n.par)));
        if (n.sis && !items.contains(n.sis))
            return fail(problem, QStringLiteral("item %1 has missing sis %2").arg(id, gidText(n.sis)));
    }

    // 3. The chain from the first item, and prv as its inverse. Items without
    // a first item cannot be reached at all: a file whose chain is one closed
    // loop loads that way, and must not pass as sound.
    if (model.firstItemGid == 0 && !items.isEmpty())
        return fail(problem, QStringLiteral("outline of %1 items has no first item").arg(items.size()));
    if (model.firstItemGid != 0) {
        QSet<LarkGid> visited;
        visited.reserve(items.size());
        LarkGid previous = 0;
        LarkGid g = model.firstItemGid;
        while (g != 0) {
            if (visited.contains(g))
                return fail(problem, QStringLiteral("preorder cycle at item %1").arg(gidText(g)));
            const LarkNode *n = model.item(g);
            if (!n)
                return fail(problem, QStringLiteral("preorder references missing item %1").arg(gidText(g)));
            if (n->prv != previous)
                return fail(problem, QStringLiteral("item %1 has prv %2 but expected %3")
                                         .arg(gidText(g), gidText(n->prv), gidText(previous)));
            visited.insert(g);
            previous = g;
            g = n->nex;
        }
    }

    // 4. Parent chains without cycles.
    for (auto it = items.constBegin(); it != items.constEnd(); ++it) {
        const LarkGid self = it.key();
        QSet<LarkGid> visited;
        LarkGid g = it.value().par;
        while (g != 0) {
            if (g == self || visited.contains(g))
                return fail(problem, QStringLiteral("parent cycle at item %1 through %2").arg(gidText(self), gidText(g)));
            visited.insert(g);
            const LarkNode *p = model.item(g);
            if (!p)
                break;
            g = p->par;
        }
    }

    // 5. Each item's child chain along sis.
    for (auto it = items.constBegin(); it != items.constEnd(); ++it) {
        const LarkGid parent = it.key();
        QSet<LarkGid> visited;
        LarkGid g = it.value().nex;
        while (g != 0) {
            if (visited.contains(g))
                return fail(problem, QStringLiteral("sibling cycle under parent %1 at child %2").arg(gidText(parent), gidText(g)));
            const LarkNode *c = model.item(g);
            if (!c)
                return fail(problem, QStringLiteral("parent %1 child chain references missing %2").arg(gidText(parent), gidText(g)));
            if (c->par != parent)
                break;
            visited.insert(g);
            g = c->sis;
        }
    }

    if (problem && !problem->isEmpty())
        problem->clear();
    return true;
}
