#include "model/treeintegrity.h"

#include "model/denseoutline.h"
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
    DenseOutline outline(model.items);
    const qint32 n = outline.size();
    constexpr qint32 Missing = DenseOutline::MissingItem;
    // The texts name the stored gids, read back from the item itself: the
    // picture keeps only what the links point at.
    auto node = [&](qint32 i) -> const LarkNode & { return model.items.constFind(outline.gid(i)).value(); };

    // 1. Links that name the item itself.
    for (qint32 i = 0; i < n; ++i) {
        const DenseOutline::Links &l = outline.links(i);
        if (l.nex != i && l.prv != i && l.par != i && l.sis != i)
            continue;
        const QString id = gidText(outline.gid(i));
        if (l.nex == i)
            return fail(problem, QStringLiteral("item %1 has nex pointing to itself").arg(id));
        if (l.prv == i)
            return fail(problem, QStringLiteral("item %1 has prv pointing to itself").arg(id));
        if (l.par == i)
            return fail(problem, QStringLiteral("item %1 has par pointing to itself").arg(id));
        return fail(problem, QStringLiteral("item %1 has sis pointing to itself").arg(id));
    }

    // 2. Links to items that do not exist.
    for (qint32 i = 0; i < n; ++i) {
        const DenseOutline::Links &l = outline.links(i);
        if (l.nex != Missing && l.prv != Missing && l.par != Missing && l.sis != Missing)
            continue;
        const LarkNode &it = node(i);
        const QString id = gidText(it.gid);
        if (l.nex == Missing)
            return fail(problem, QStringLiteral("item %1 has missing nex %2").arg(id, gidText(it.nex)));
        if (l.prv == Missing)
            return fail(problem, QStringLiteral("item %1 has missing prv %2").arg(id, gidText(it.prv)));
        if (l.par == Missing)
            return fail(problem, QStringLiteral("item %1 has missing par %2").arg(id, gidText(it.par)));
        return fail(problem, QStringLiteral("item %1 has missing sis %2").arg(id, gidText(it.sis)));
    }

    // Marks of the walks below: an entry equal to the walk's own number means
    // the walk has been there, so no walk needs a set of its own.
    QList<qint32> &seen = outline.scratch(0, n, -1);

    // 3. The chain from the first item, and prv as its inverse. Items without
    // a first item cannot be reached at all: a file whose chain is one closed
    // loop loads that way, and must not pass as sound.
    if (model.firstItemGid == 0 && n > 0)
        return fail(problem, QStringLiteral("outline of %1 items has no first item").arg(n));
    if (model.firstItemGid != 0) {
        qint32 previous = DenseOutline::NoItem;
        qint32 at = outline.indexOf(model.firstItemGid);
        if (at < 0)
            return fail(problem,
                        QStringLiteral("preorder references missing item %1").arg(gidText(model.firstItemGid)));
        while (at >= 0) {
            if (seen.at(at) == n)
                return fail(problem, QStringLiteral("preorder cycle at item %1").arg(gidText(outline.gid(at))));
            const DenseOutline::Links &l = outline.links(at);
            if (l.prv != previous)
                return fail(problem, QStringLiteral("item %1 has prv %2 but expected %3")
                                         .arg(gidText(outline.gid(at)), gidText(node(at).prv),
                                              gidText(previous >= 0 ? outline.gid(previous) : 0)));
            seen[at] = n;
            previous = at;
            at = l.nex;
        }
        // Pass 2 saw every nex name an item, so the walk ended at a nex of 0.
    }

    // 4. Parent chains without cycles.
    for (qint32 i = 0; i < n; ++i) {
        qint32 at = outline.links(i).par;
        while (at >= 0) {
            if (at == i || seen.at(at) == i)
                return fail(problem, QStringLiteral("parent cycle at item %1 through %2")
                                         .arg(gidText(outline.gid(i)), gidText(outline.gid(at))));
            seen[at] = i;
            at = outline.links(at).par;
        }
    }

    // 5. Each item's child chain along sis. The marks of pass 4 are told
    // apart by an offset.
    for (qint32 i = 0; i < n; ++i) {
        const qint32 walk = n + 1 + i;
        qint32 at = outline.links(i).nex;
        while (at >= 0) {
            if (seen.at(at) == walk)
                return fail(problem, QStringLiteral("sibling cycle under parent %1 at child %2")
                                         .arg(gidText(outline.gid(i)), gidText(outline.gid(at))));
            const DenseOutline::Links &c = outline.links(at);
            if (c.par != i)
                break;
            seen[at] = walk;
            at = c.sis;
        }
    }

    // 6. Every item that names a parent is on that parent's child chain. The
    // aggregates over children take every item naming its parent, the views
    // only the chain: a child left off it would be counted but never shown.
    // Pass 5 marked each child its parent's walk reached.
    for (qint32 i = 0; i < n; ++i) {
        const qint32 parent = outline.links(i).par;
        if (parent >= 0 && seen.at(i) != n + 1 + parent)
            return fail(problem, QStringLiteral("item %1 has par %2 but is not in its child chain")
                                     .arg(gidText(outline.gid(i)), gidText(outline.gid(parent))));
    }

    if (problem && !problem->isEmpty())
        problem->clear();
    return true;
}
