// The folder tree: the same four links as the outline, without levels.

#include "model/larkmodel.h"

// Keeps a tree of folder records in a map keyed by gid, where 0 stands for no folder. Each record
// is tied in twice: by par and sis as a tree, and by nex and prv as one depth-first chain. A
// folder's subtree is meant to be one unbroken run of that chain, so inserts, moves and swaps find
// the run's end with lastInFolderSubtree, splice the run, then patch sis and par to match. The two
// views must change together, because later edits derive positions from both. Walks along links
// are bounded by a step count or a set of seen gids, since stored links may form loops.
LarkGid LarkModel::findFolderByName(QStringView name) const
{
    name = name.trimmed();
    // A blank search finds nothing, even if some folder has an empty name.
    if (name.isEmpty())
        return 0;
    // Only the search text is trimmed, not the stored names. When several names match, the first
    // in map order wins.
    for (auto it = folders.cbegin(); it != folders.cend(); ++it)
        if (QStringView(it->name).compare(name, Qt::CaseInsensitive) == 0)
            return it.key();
    return 0;
}

// Builds the order in three passes: the tree links, then the nex chain, then the bare map. Each
// later pass adds only what the earlier ones missed, so every folder is listed once even when
// links are damaged.
QList<LarkGid> LarkModel::foldersInOutlineOrder() const
{
    QHash<LarkGid, QList<LarkGid>> children;
    QSet<LarkGid> chained; // folders that some earlier sibling names as its sis
    for (auto it = folders.constBegin(); it != folders.constEnd(); ++it) {
        const LarkFolder &f = it.value();
        children[f.par].append(f.gid);
        // A sis that points to a folder under another parent does not count, otherwise that folder
        // could never be picked as the first child of its real parent.
        const LarkFolder *s = folder(f.sis);
        if (s && s->par == f.par)
            chained.insert(f.sis);
    }

    QList<LarkGid> result;
    result.reserve(folders.size());
    QSet<LarkGid> visited;

    // Depth first over sibling runs, with an explicit stack so a deep or cyclic
    // tree cannot exhaust the call stack.
    QList<LarkGid> stack{rootFolderGid};
    while (!stack.isEmpty()) {
        LarkGid g = stack.takeLast();
        const LarkFolder *f = folder(g);
        // The ends of sibling runs, dangling links and repeats all arrive here and are dropped, so
        // the pushes below need no checks of their own.
        if (g == 0 || visited.contains(g) || !f)
            continue;
        visited.insert(g);
        result.append(g);
        LarkGid firstChild = 0;
        // The chain normally runs from a folder straight into its first child. That child is
        // trusted only if no sibling points to it; otherwise the search falls back to the parent's
        // list.
        const LarkFolder *n = folder(f->nex);
        if (n && n->par == g && !chained.contains(f->nex)) {
            firstChild = f->nex;
        } else {
            // If the children form a closed sis loop, each one is chained and none is chosen here;
            // the later passes pick them up.
            for (LarkGid c : children.value(g)) {
                if (!chained.contains(c)) {
                    firstChild = c;
                    break;
                }
            }
        }
        // The sibling run goes on after the child run is done.
        stack.append(f->sis);
        // Pushed last so that it is popped first: with child A and sibling S the stack ends in S,
        // A, and A's whole branch is listed before S.
        if (firstChild)
            stack.append(firstChild);
    }

    {
        // The bound ends the walk if nex loops back.
        const qsizetype limit = folders.size() + 2;
        LarkGid g = rootFolderGid;
        for (qsizetype steps = 0; steps < limit; ++steps) {
            const LarkFolder *f = folder(g);
            if (!f)
                break;
            if (!visited.contains(g)) {
                visited.insert(g);
                result.append(g);
            }
            g = f->nex;
        }
    }
    for (auto it = folders.constBegin(); it != folders.constEnd(); ++it) {
        if (!visited.contains(it.key())) {
            visited.insert(it.key());
            result.append(it.key());
        }
    }
    return result;
}

// Counts par links up to the top: a top-level folder gives 0, its child 1, its grandchild 2. An
// unknown gid also gives 0.
int LarkModel::folderDepth(LarkGid gid) const
{
    const LarkFolder *f = folder(gid);
    if (!f || f->par == 0)
        return 0;
    int depth = 0;
    LarkGid g = f->par;
    while (g != 0) {
        ++depth;
        // A par loop would never reach 0, so anything deeper than 100 is reported as 101.
        if (depth > 100)
            return 101;
        const LarkFolder *p = folder(g);
        // A parent gid without a record has already been counted, so such a folder has depth 1,
        // not 0.
        if (!p)
            break;
        g = p->par;
    }
    return depth;
}

// Fills in a record but does not store it: the caller must set the links and insert it. A gid of 0
// means none could be allocated, and callers give up before touching the tree.
LarkFolder LarkModel::newFolderRecord(const QString &name, int type)
{
    LarkFolder f;
    f.gid = allocateGid();
    f.name = name;
    f.type = quint8(type);
    return f;
}

// Appends a top-level folder after the last one, at the end of that one's chain run. With root R
// and its child A, the new N gets A.nex = N, N.prv = A and R.sis = N.
LarkGid LarkModel::createFolder(const QString &name, int type)
{
    LarkFolder f = newFolderRecord(name, type);
    if (f.gid == 0)
        return 0;
    const LarkGid gid = f.gid;
    if (rootFolderGid == 0 || !folder(rootFolderGid)) {
        if (rootFolderGid == 0)
            rootFolderGid = gid;
        folders.insert(gid, f);
        return gid;
    }
    const qsizetype limit = folders.size() + 1;
    LarkGid lastTop = rootFolderGid;
    {
        LarkGid g = rootFolderGid;
        qsizetype steps = 0;
        while (true) {
            const LarkFolder *cur = folder(g);
            const LarkFolder *next = folder(cur->sis);
            if (!next || next->par != 0)
                break;
            // More steps than folders means the sis links loop; the root then serves as the last
            // top-level folder.
            if (++steps > limit) {
                g = rootFolderGid;
                break;
            }
            g = cur->sis;
        }
        lastTop = g;
    }
    LarkGid end = lastTop;
    // Steps over the subtree of the last top-level folder, which ends where the chain stops or
    // meets another folder with par 0.
    for (qsizetype steps = 0; steps < limit; ++steps) {
        const LarkFolder *next = folder(folder(end)->nex);
        if (!next || next->par == 0)
            break;
        end = next->gid;
    }
    LarkFolder *e = mutableFolder(end);
    // The old nex must be read before it is overwritten, or the rest of the chain would be lost.
    f.nex = e->nex;
    f.prv = end;
    e->nex = gid;
    if (LarkFolder *n = mutableFolder(f.nex))
        n->prv = gid;
    mutableFolder(lastTop)->sis = gid;
    folders.insert(gid, f);
    return gid;
}

// Adds a folder as the last child of parent. Its chain position is after the whole subtree of the
// former last child, not directly after that child.
LarkGid LarkModel::createSubFolder(LarkGid parent, const QString &name, int type)
{
    const LarkFolder *p = folder(parent);
    if (!p)
        return 0;
    LarkFolder f = newFolderRecord(name, type);
    if (f.gid == 0)
        return 0;
    f.par = parent;
    const LarkGid gid = f.gid;
    const qsizetype limit = folders.size() + 1;

    // The record the new folder will follow in the chain: the parent itself while it has no
    // children.
    LarkGid place = parent;
    LarkGid lastChild = 0;
    const LarkFolder *first = folder(p->nex);
    if (first && first->par == parent) {
        lastChild = p->nex;
        QSet<LarkGid> seen{lastChild};
        while (true) {
            const LarkFolder *next = folder(folder(lastChild)->sis);
            if (!next || seen.contains(next->gid))
                break;
            seen.insert(next->gid);
            lastChild = next->gid;
        }
        const int parentDepth = folderDepth(parent);
        place = lastChild;
        // Runs past the descendants of the last child. With the parent at depth 1 and that child
        // at 2, records at depth 3 are passed and the next one at depth 1 stops the walk.
        for (qsizetype steps = 0; steps < limit; ++steps) {
            const LarkFolder *next = folder(folder(place)->nex);
            if (!next || next->par == parent || folderDepth(next->gid) <= parentDepth)
                break;
            place = next->gid;
        }
    }
    LarkFolder *at = mutableFolder(place);
    f.nex = at->nex;
    f.prv = place;
    at->nex = gid;
    if (LarkFolder *n = mutableFolder(f.nex))
        n->prv = gid;
    if (lastChild)
        mutableFolder(lastChild)->sis = gid;
    folders.insert(gid, f);
    return gid;
}

// Follows nex for as long as the next record has gid among its ancestors. For the chain R, A, B, C
// with B under A and C under R, the answer for A is B. A folder without descendants, or an unknown
// gid, returns gid itself.
LarkGid LarkModel::lastInFolderSubtree(LarkGid gid) const
{
    const LarkFolder *f = folder(gid);
    if (!f || f->nex == 0)
        return gid;
    const qsizetype limit = folders.size() + 1;
    const auto below = [this, gid](LarkGid g) {
        const LarkFolder *c = folder(g);
        LarkGid up = c ? c->par : 0;
        // The step limit ends the climb when par links form a loop that does not contain gid.
        for (int steps = 0; steps < 1024 && up != 0; ++steps) {
            if (up == gid)
                return true;
            const LarkFolder *a = folder(up);
            if (!a)
                return false;
            up = a->par;
        }
        return false;
    };
    LarkGid last = gid;
    for (qsizetype steps = 0; steps < limit; ++steps) {
        const LarkGid next = folder(last)->nex;
        if (!folder(next) || !below(next))
            break;
        last = next;
    }
    return last;
}

// No link to the previous sibling is stored, so this scans the whole map for a folder with the
// same par whose sis is gid. It depends on the current par and sis, so callers must ask before
// they change those. A first sibling gives 0.
LarkGid LarkModel::previousSiblingFolder(LarkGid gid) const
{
    const LarkFolder *f = folder(gid);
    if (!f)
        return 0;
    for (auto it = folders.constBegin(); it != folders.constEnd(); ++it) {
        if (it.key() != gid && it.value().par == f->par && it.value().sis == gid)
            return it.key();
    }
    return 0;
}

// Moves a folder with its subtree, either to the front of target's children or directly after
// target as a sibling. Returns false with the tree untouched if the move is not possible.
bool LarkModel::moveFolder(LarkGid gid, LarkGid target, bool asFirstChild)
{
    if (gid == target || !folder(gid) || !folder(target))
        return false;
    {
        // Refuse a move into the folder's own subtree (bounded against cycles).
        QSet<LarkGid> seen;
        LarkGid up = folder(target)->par;
        while (up != 0 && !seen.contains(up)) {
            if (up == gid)
                return false;
            seen.insert(up);
            const LarkFolder *a = folder(up);
            if (!a)
                break;
            up = a->par;
        }
    }
    // Placing a folder after a top-level target would make it top-level too, so it becomes the
    // first child of the root instead.
    if (!asFirstChild && folder(target)->par == 0 && gid != rootFolderGid) {
        if (!folder(rootFolderGid))
            return false;
        target = rootFolderGid;
        asFirstChild = true;
        if (gid == target)
            return false;
    }
    const LarkGid last = lastInFolderSubtree(gid);
    {
        // Everything that could fail is checked before the first write, so the
        // move completes or leaves the tree as it was.
        const qsizetype limit = folders.size() + 1;
        // The par check above covers the tree links; this covers the chain, where splicing a run
        // next to a member of itself would close a loop.
        LarkGid g = gid;
        for (qsizetype steps = 0; steps < limit; ++steps) {
            if (g == target)
                return false; // the target lies in the moved run of the chain
            if (g == last)
                break;
            g = folder(g)->nex;
        }
    }
    // Cuts the run from gid to last out of the chain by joining its two neighbours.
    const LarkGid after = folder(last)->nex;
    const LarkGid before = folder(gid)->prv;
    if (LarkFolder *b = mutableFolder(before))
        b->nex = after;
    if (LarkFolder *a = mutableFolder(after))
        a->prv = before;
    // Must come before moved->par changes, as the search compares parents.
    const LarkGid prevSibling = previousSiblingFolder(gid);
    LarkFolder *moved = mutableFolder(gid);
    if (LarkFolder *s = mutableFolder(prevSibling))
        s->sis = moved->sis;
    // The root role passes to whatever followed the moved run.
    if (rootFolderGid == gid)
        rootFolderGid = after;

    LarkFolder *tgt = mutableFolder(target);
    LarkFolder *lastF = mutableFolder(last);
    if (asFirstChild) {
        // Read after the cut, so it is right even if the folder already followed target: for T, G,
        // H the cut leaves T, H, and old is H rather than G.
        const LarkGid old = tgt->nex;
        tgt->nex = gid;
        moved->prv = target;
        lastF->nex = old;
        LarkFolder *o = mutableFolder(old);
        if (o)
            o->prv = last;
        // The record after target may lie outside target's children; then the moved folder is the
        // only child and has no next sibling.
        moved->sis = o && o->par == target ? old : 0;
        moved->par = target;
    } else {
        // Also searched after the cut, so the end found cannot lie in the run being moved.
        const LarkGid end = lastInFolderSubtree(target);
        LarkFolder *e = mutableFolder(end);
        const LarkGid old = e->nex;
        e->nex = gid;
        moved->prv = end;
        lastF->nex = old;
        if (LarkFolder *o = mutableFolder(old))
            o->prv = last;
        // With A.sis = B, placing G after A gives G.sis = B and A.sis = G.
        moved->sis = tgt->sis;
        tgt->sis = gid;
        moved->par = tgt->par;
    }
    if (rootFolderGid == 0)
        rootFolderGid = gid;
    return true;
}

// Removes one folder but keeps its subfolders, which move up one level into its place. With
// siblings A, X, B and X holding C and D, removing X gives A, C, D, B. System folders and unknown
// gids are left alone.
void LarkModel::removeFolder(LarkGid gid)
{
    const LarkFolder *f = folder(gid);
    if (!f || f->system)
        return;
    // A copy, so the old links stay readable while the map is edited below.
    const LarkFolder removed = *f;

    // The subfolders, in sibling order: they take the folder's place among its
    // parent's children instead of hanging under a folder that is gone.
    QList<LarkGid> children;
    {
        LarkGid first = 0;
        const LarkFolder *n = folder(removed.nex);
        if (n && n->par == gid) {
            first = removed.nex;
        } else {
            // The chain did not lead to a child, so the first child is sought as the one that no
            // sibling points to.
            for (auto it = folders.constBegin(); it != folders.constEnd(); ++it) {
                if (it.value().par == gid && previousSiblingFolder(it.key()) == 0) {
                    first = it.key();
                    break;
                }
            }
        }
        QSet<LarkGid> seen;
        for (LarkGid g = first; const LarkFolder *c = folder(g); g = c->sis) {
            if (c->par != gid || seen.contains(g))
                break;
            seen.insert(g);
            children.append(g);
        }
    }
    // What the previous sibling should point to: the first subfolder, or the next sibling if there
    // are none.
    const LarkGid replacement = children.isEmpty() ? removed.sis : children.first();

    if (removed.par == 0 && rootFolderGid == gid)
        rootFolderGid = replacement ? replacement : removed.nex;

    // Checks every record rather than just the neighbours, so no link to the removed gid remains
    // anywhere.
    for (auto it = folders.begin(); it != folders.end(); ++it) {
        LarkFolder &o = it.value();
        if (o.gid == gid)
            continue;
        if (o.prv == gid)
            o.prv = removed.prv;
        if (o.nex == gid)
            o.nex = removed.nex;
        if (o.sis == gid)
            o.sis = replacement;
        if (o.par == gid)
            o.par = removed.par;
    }
    // Closes the gap at the other end: the last subfolder now leads to the removed folder's next
    // sibling.
    if (!children.isEmpty())
        folders[children.last()].sis = removed.sis;

    for (auto it = items.constBegin(); it != items.constEnd(); ++it) {
        const LarkNode &n = it.value();
        // Items keep values keyed by folder gid. The test on the const record means only items
        // that hold something for this folder are opened for writing.
        if (n.folderValues.contains(gid) || n.valueDetails.contains(gid) || n.valueFormatRuns.contains(gid)) {
            LarkNode *w = mutableItem(it.key());
            if (!w)
                continue; // a record under gid 0, out of reach
            w->folderValues.remove(gid);
            w->valueDetails.remove(gid);
            w->valueFormatRuns.remove(gid);
        }
    }
    folderItemLists.remove(gid);
    tliLists.remove(gid);
    linkMap.remove(gid);
    folders.remove(gid);
}

// Puts top-level folders other than the root under the root and returns their gids. System folders
// are included only on request, and without a valid root nothing changes.
QList<LarkGid> LarkModel::adoptOrphanFolders(bool includeSystem)
{
    // Works from the keys of the folder map, never from gids the records
    // name, and costs a few passes over the folders whatever their links say:
    // it repairs damaged files, so anything in them may be wrong.
    QList<LarkGid> adopted;
    const LarkGid root = rootFolderGid;
    if (root == 0 || !folder(root))
        return adopted;
    QSet<LarkGid> orphans;
    for (auto it = folders.constBegin(); it != folders.constEnd(); ++it) {
        const LarkFolder &f = it.value();
        // A record under gid 0 cannot be named by any link or look-up.
        if (it.key() != 0 && it.key() != root && f.par == 0 && (includeSystem || !f.system)) {
            adopted.append(it.key());
            orphans.insert(it.key());
        }
    }
    if (adopted.isEmpty())
        return adopted;

    // Each other folder whose next sibling is an orphan skips past it, and past
    // every orphan after it, to the first folder that stays (a loop of orphans
    // ends in none).
    QHash<LarkGid, LarkGid> skipTo;
    // Finds the folder that stays after a run of orphans and remembers the answer for each orphan
    // passed, so no run is walked twice. If K.sis is O1, O1.sis is O2 and O2.sis is B, both
    // orphans map to B and K ends up pointing to B.
    const auto firstStaying = [&](LarkGid g) {
        QList<LarkGid> path;
        QSet<LarkGid> seen;
        while (orphans.contains(g) && !skipTo.contains(g) && !seen.contains(g)) {
            seen.insert(g);
            path.append(g);
            const LarkFolder *f = folder(g);
            g = f ? f->sis : 0;
        }
        if (skipTo.contains(g))
            g = skipTo.value(g);
        else if (seen.contains(g))
            g = 0;
        for (LarkGid p : std::as_const(path))
            skipTo.insert(p, g);
        return g;
    };
    // Only staying folders are rewritten here. The orphans' own sis must remain intact until this
    // loop is done, because firstStaying walks along them.
    for (auto it = folders.begin(); it != folders.end(); ++it) {
        if (!orphans.contains(it.key()) && orphans.contains(it.value().sis))
            it.value().sis = firstStaying(it.value().sis);
    }

    // The orphans become the last children of the root, in map order.
    LarkGid lastChild = 0;
    // Runs after the skipping, which may just have given a root child the sis of 0 that marks it
    // as last.
    for (auto it = folders.constBegin(); it != folders.constEnd(); ++it) {
        const LarkFolder &f = it.value();
        if (it.key() != 0 && f.par == root && f.sis == 0 && !orphans.contains(it.key())) {
            lastChild = it.key();
            break;
        }
    }
    LarkFolder *r = mutableFolder(root);
    // With last child L and orphans X and Y this gives L.sis = X, X.sis = Y and Y.sis = 0. The
    // root's nex is set only when it is 0, so an existing chain is not cut off.
    for (LarkGid g : std::as_const(adopted)) {
        LarkFolder *f = mutableFolder(g);
        f->par = root;
        f->sis = 0;
        if (LarkFolder *last = mutableFolder(lastChild))
            last->sis = g;
        else if (r->nex == 0)
            r->nex = g;
        lastChild = g;
    }
    return adopted;
}

// Adds a folder as the next sibling of the given one, at the same level. In the chain it goes
// behind the sibling's whole subtree: for A with child a1, followed by B, the result is A, a1,
// new, B.
LarkGid LarkModel::createFolderAfter(LarkGid sibling, const QString &name, int type)
{
    const LarkFolder *cur = folder(sibling);
    if (!cur)
        return 0;
    LarkFolder f = newFolderRecord(name, type);
    if (f.gid == 0)
        return 0;
    const LarkGid gid = f.gid;
    const LarkGid last = lastInFolderSubtree(sibling);
    const LarkFolder *lastFolder = folder(last);
    f.par = cur->par;
    f.sis = cur->sis;
    f.nex = lastFolder ? lastFolder->nex : 0;
    f.prv = lastFolder ? last : sibling;
    // Safe to overwrite only because the new record has already taken over the old sis.
    mutableFolder(sibling)->sis = gid;
    if (LarkFolder *l = mutableFolder(f.prv))
        l->nex = gid;
    if (LarkFolder *after = mutableFolder(f.nex))
        after->prv = gid;
    folders.insert(gid, f);
    return gid;
}

// Makes the folder the last child of its previous sibling. For siblings A, B, C with X under A,
// indenting B gives A.sis = C, X.sis = B and B.par = A. B's own subfolders keep their par and so
// sink one level with it.
bool LarkModel::indentFolder(LarkGid gid)
{
    if (gid == 0 || gid == rootFolderGid || !folder(gid))
        return false;
    const LarkGid p = previousSiblingFolder(gid);
    if (!folder(p))
        return false;
    // The last child the previous sibling has so far, found before the folder
    // joins it. The chain does not change: the folder already follows that
    // sibling's subtree.
    LarkGid lastChild = 0;
    {
        const LarkFolder *first = folder(folder(p)->nex);
        if (first && first->par == p && first->gid != gid) {
            lastChild = first->gid;
            const qsizetype limit = folders.size();
            for (qsizetype steps = 0; steps < limit; ++steps) {
                const LarkFolder *s = folder(folder(lastChild)->sis);
                if (!s || s->par != p || s->gid == gid)
                    break;
                lastChild = s->gid;
            }
        }
    }
    LarkFolder *c = mutableFolder(gid);
    // The new parent takes over the sibling link before it is cleared below; otherwise the
    // siblings that follow would drop out of the run.
    mutableFolder(p)->sis = c->sis;
    c->par = p;
    c->sis = 0;
    if (lastChild)
        mutableFolder(lastChild)->sis = gid;
    return true;
}

// Makes the folder the next sibling of its parent. Later siblings stay with the old parent, so the
// block has to move in the chain: for P holding B, C and D, outdenting C turns P, B, C, D into P,
// B, D, C.
bool LarkModel::outdentFolder(LarkGid gid)
{
    if (gid == 0 || gid == rootFolderGid)
        return false;
    const LarkFolder *c = folder(gid);
    const LarkFolder *p = c ? folder(c->par) : nullptr;
    if (!p || p->par == 0)
        return false; // a folder never becomes top-level by outdenting
    const LarkGid pGid = p->gid;
    // Found while the block is still linked in, since its end is needed both to cut it out and to
    // join it again.
    const LarkGid lastC = lastInFolderSubtree(gid);

    // The folder's block leaves the chain first, so the walk for the end of
    // the parent's remaining subtree cannot run into it.
    const LarkGid before = c->prv;
    const LarkGid after = folder(lastC)->nex;
    if (LarkFolder *b = mutableFolder(before))
        b->nex = after;
    if (LarkFolder *a = mutableFolder(after))
        a->prv = before;

    // Has to precede the change of par, because the search looks among folders with the same
    // parent.
    if (LarkFolder *prevSibling = mutableFolder(previousSiblingFolder(gid)))
        prevSibling->sis = folder(gid)->sis;
    LarkFolder *cm = mutableFolder(gid);
    LarkFolder *pm = mutableFolder(pGid);
    cm->par = pm->par;
    cm->sis = pm->sis;
    pm->sis = gid;

    // The block is gone from the chain and no longer under the parent, so this ends at the last
    // folder that stays there, D in the example.
    const LarkGid lastP = lastInFolderSubtree(pGid);
    LarkFolder *lp = mutableFolder(lastP);
    const LarkGid old = lp->nex;
    lp->nex = gid;
    mutableFolder(gid)->prv = lastP;
    mutableFolder(lastC)->nex = old;
    if (LarkFolder *o = mutableFolder(old))
        o->prv = lastC;
    return true;
}

// Swaps two neighbouring top-level folders (second is first's next sibling)
// with their subtrees, so both stay at the top level.
bool LarkModel::swapTopLevelFolders(LarkGid first, LarkGid second)
{
    const LarkFolder *a = folder(first);
    const LarkFolder *b = folder(second);
    // Both must be top-level and direct neighbours in this order; an unknown gid also ends here.
    if (!a || !b || a->par != 0 || b->par != 0 || a->sis != second || first == second)
        return false;
    const LarkGid lastA = lastInFolderSubtree(first);
    const LarkGid lastB = lastInFolderSubtree(second);
    if (folder(lastA)->nex != second)
        return false; // the chain does not run a's block straight into b's
    const LarkGid before = a->prv;
    const LarkGid after = folder(lastB)->nex;
    const LarkGid prevSibling = previousSiblingFolder(first);
    // In a chain that closes into a ring, the neighbours outside the two blocks would be the
    // blocks themselves.
    if (after == first || before == lastB)
        return false;

    // Relinks four joints and leaves the inside of each block alone: A, a1, B, b1, C becomes B,
    // b1, A, a1, C.
    if (LarkFolder *p = mutableFolder(before))
        p->nex = second;
    mutableFolder(second)->prv = before;
    mutableFolder(lastB)->nex = first;
    mutableFolder(first)->prv = lastB;
    mutableFolder(lastA)->nex = after;
    if (LarkFolder *n = mutableFolder(after))
        n->prv = lastA;

    if (LarkFolder *s = mutableFolder(prevSibling))
        s->sis = second;
    // Saved first, because the next line overwrites it and first must inherit it.
    const LarkGid afterB = folder(second)->sis;
    mutableFolder(second)->sis = first;
    mutableFolder(first)->sis = afterB;
    // Walks over the top level start at the root and follow sis, so the root has to be the one
    // that now comes first.
    if (rootFolderGid == first)
        rootFolderGid = second;
    return true;
}

// Moves a folder one place among its siblings. Going up is done by moving the previous sibling
// behind this folder, so both directions need only a move to after a target. Returns false at
// either end of the run.
bool LarkModel::moveFolderAmongSiblings(LarkGid gid, bool up)
{
    const LarkFolder *f = folder(gid);
    if (!f)
        return false;
    const bool topLevel = f->par == 0;
    if (up) {
        const LarkGid s = previousSiblingFolder(gid);
        if (!folder(s))
            return false;
        // moveFolder would turn a top-level folder into a child of the root, so the top level
        // needs the swap.
        return topLevel ? swapTopLevelFolders(s, gid) : moveFolder(s, gid, false);
    }
    const LarkGid n = f->sis;
    const LarkFolder *next = folder(n);
    if (!next || next->par != f->par)
        return false;
    return topLevel ? swapTopLevelFolders(gid, n) : moveFolder(gid, n, false);
}

// Moves the folders so that they end up in list order: each one moved becomes the target for the
// next. For a, b, c as first children of T, a goes to the front, b after a, and c after b.
bool LarkModel::moveFolders(const QList<LarkGid> &list, LarkGid target, bool asFirstChild)
{
    bool any = false;
    for (LarkGid g : list) {
        // A folder that cannot be moved is skipped and the target stays, so the rest still line up
        // behind the last one that did move.
        if (g == 0 || g == target || !moveFolder(g, target, asFirstChild))
            continue;
        any = true;
        target = g;
        asFirstChild = false;
    }
    return any;
}
