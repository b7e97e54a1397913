#include "views/grid/larkoutlineview.h"
#include "views/grid/outlinelimits.h"

#include "model/blankitem.h"
#include "model/larkmodel.h"

#include <QHash>
#include <QSet>

#include <algorithm>
#include <vector>

#include <QVarLengthArray>

namespace {

// What the walk of a member section learnt of each entry it gave: its
// position in the outline index and whether the folder lists it. The build
// that asked for the section takes them over instead of looking each entry
// up again; a list they were not taken for (another section, a sorted one)
// does not match and is looked up as before.
struct SectionWalk
{
    const void *items = nullptr; // the list's data as it was returned
    qsizetype size = -1;
    std::vector<int> positions;
    std::vector<quint8> listed;

    bool describes(const QList<LarkGid> &list) const
    {
        return items != nullptr && list.constData() == items && list.size() == size
            && positions.size() == std::size_t(size);
    }
    void forget()
    {
        items = nullptr;
        size = -1;
        positions.clear();
        listed.clear();
    }
};
thread_local SectionWalk sectionWalk;

// Per shown folder of the last build: whether its section had no entries.
thread_local std::vector<quint8> sectionsEmptyAtBuild;

} // namespace

// Items met by one walk: positions of the outline index in a flat array, the
// few items outside it in a set.
struct LarkOutlineView::Visited
{
    std::vector<quint8> atPosition;
    QSet<LarkGid> other;

    explicit Visited(std::size_t n) : atPosition(n, 0) {}
    // True when the item was met before; marks it met.
    bool testAndSet(LarkGid gid, int position)
    {
        if (position >= 0) {
            if (atPosition[std::size_t(position)])
                return true;
            atPosition[std::size_t(position)] = 1;
            return false;
        }
        if (other.contains(gid))
            return true;
        other.insert(gid);
        return false;
    }
};

// ---- outline index -----------------------------------------------------------------

// The model's item table as the kept index was built from it: a shared copy
// that costs a reference count and keeps the records the index points to.
struct LarkOutlineView::KeptItems
{
    LarkItemTable items;
};

bool LarkOutlineView::keepOutlineIndex(const LarkModel &m) const
{
    // The index follows from the chain alone: while no item was added,
    // removed or moved, the one of the last build holds, with its records
    // pointed at the items as they are now. The table kept with it shows
    // which shards the model wrote since.
    if (!m_indexKept || m_indexModel != &m || m_indexFirst != m.firstItemGid
        || m_indexDay != (m_outlineMode == OutlineDay) || !m_indexItems || m_indexItems->items.size() != m.items.size())
        return false;
    const LarkItemTable &kept = m_indexItems->items;
    if (kept.isSharedWith(m.items))
        return true;
    int written = 0;
    if (!m.items.forEachChangedShard(kept, [&written](const auto &, const auto &) { return ++written <= 64; }))
        return false;
    const bool same = m.items.forEachChangedShard(kept, [this](const auto &now, const auto &was) {
        if (now.size() != was.size())
            return false;
        for (auto it = now.cbegin(); it != now.cend(); ++it) {
            const auto old = was.constFind(it.key());
            if (old == was.cend())
                return false;
            const LarkNode &a = it.value();
            const LarkNode &b = old.value();
            if (a.nex != b.nex || a.prv != b.prv || a.par != b.par || a.sis != b.sis || a.lvl != b.lvl)
                return false;
            // Every record of a written shard moved, not only the written one.
            const int p = m_index.position.value(it.key());
            if (p >= 0) {
                m_index.nodes[std::size_t(p)] = &a;
                takePositionFacts(std::size_t(p));
            }
        }
        return true;
    });
    if (same)
        m_indexItems->items = m.items;
    return same;
}

bool LarkOutlineView::keptIndexIsCurrent() const
{
    const LarkModel *m = model();
    return m && m_indexKept && m_indexModel == m && m_indexFirst == m->firstItemGid && m_indexItems
        && m_indexItems->items.isSharedWith(m->items);
}

void LarkOutlineView::ensureOutlineOrder() const
{
    if (m_indexValid)
        return;
    m_indexValid = true;
    const LarkModel *m = model();
    if (m && keepOutlineIndex(*m))
        return;
    m_index = OutlineIndex();
    m_indexKept = false;
    m_indexItems.reset();
    if (!m)
        return;
    // One walk of the chain takes each item's record with its gid, so the
    // passes of a build read records from a flat array instead of looking each
    // one up again in the model's table.
    const std::size_t expected = std::size_t(m->items.size());
    m_index.order.reserve(expected);
    m_index.nodes.reserve(expected);
    m_index.position.attach(&m_index.order);
    m_index.position.reset(qsizetype(expected));
    m->forEachItemInOutlineOrder(
        [this](const LarkNode &node) {
            // A cyclic chain repeats gids; the first visit places the item.
            if (m_index.position.insertIfAbsent(node.gid, int(m_index.order.size()))) {
                m_index.order.push_back(node.gid);
                m_index.nodes.push_back(&node);
            } else {
                m_index.chainRepeats = true;
            }
            return true;
        },
        false);
    m_index.chainLength = qsizetype(m_index.order.size());
    if (m_outlineMode == OutlineDay && m_index.chainLength < m->items.size()) {
        // The day view also walks below items that a damaged chain lost.
        for (auto it = m->items.cbegin(); it != m->items.cend(); ++it) {
            if (m_index.position.insertIfAbsent(it.key(), int(m_index.order.size()))) {
                m_index.order.push_back(it.key());
                m_index.nodes.push_back(&it.value());
            }
        }
    }
    const std::size_t n = m_index.order.size();
    m_index.parentPos.assign(n, -1);
    for (std::size_t p = 0; p < n; ++p) {
        const LarkGid par = m_index.nodes[p]->par;
        if (par != 0)
            m_index.parentPos[p] = m_index.position.value(par);
    }
    m_index.levels.assign(n, 0);
    m_index.flags.assign(n, 0);
    for (std::size_t p = 0; p < n; ++p)
        takePositionFacts(p);
    // Kept for the next build: the records point into this table, which
    // keeps them where they are while the model writes copies of its shards.
    m_indexItems = std::make_shared<KeptItems>(KeptItems{m->items});
    m_indexModel = m;
    m_indexFirst = m->firstItemGid;
    m_indexDay = m_outlineMode == OutlineDay;
    m_indexKept = true;
    ++m_indexGeneration;
}

void LarkOutlineView::takePositionFacts(std::size_t p) const
{
    const LarkNode &node = *m_index.nodes[p];
    quint8 f = 0;
    if (node.collapsed)
        f |= OutlineIndex::Collapsed;
    if (isBlankItem(node.gid, &node))
        f |= OutlineIndex::Blank;
    if (node.skipLabel)
        f |= OutlineIndex::SkipLabel;
    if (node.restartSequence)
        f |= OutlineIndex::Restart;
    if (node.par != 0 && m_index.parentPos[p] < 0)
        f |= OutlineIndex::ParentOutside;
    m_index.levels[p] = node.lvl;
    m_index.flags[p] = f;
}

LarkOutlineView::RowFacts LarkOutlineView::factsAt(int p) const
{
    const std::size_t i = std::size_t(p);
    const quint8 f = m_index.flags[i];
    RowFacts facts;
    facts.id = m_index.order[i];
    const int pp = m_index.parentPos[i];
    facts.par = pp >= 0 ? m_index.order[std::size_t(pp)] : (f & OutlineIndex::ParentOutside) ? m_index.nodes[i]->par : 0;
    facts.lvl = m_index.levels[i];
    facts.item = true;
    facts.blank = f & OutlineIndex::Blank;
    facts.skipLabel = f & OutlineIndex::SkipLabel;
    facts.restartSequence = f & OutlineIndex::Restart;
    facts.collapsed = f & OutlineIndex::Collapsed;
    return facts;
}

bool LarkOutlineView::appendWalkFromIndex()
{
    // The walk of the whole outline that skips collapsed subtrees, replayed
    // on the index: the chain's next item is the next position, and only a
    // collapsed item reads its record to climb to the sibling that follows.
    // Where the replay would leave the chain it declines, and the caller
    // walks the model itself.
    const LarkModel *m = model();
    ensureOutlineOrder();
    if (m_index.chainRepeats)
        return false;
    const qsizetype chain = m_index.chainLength;
    const qsizetype limit = m->items.size() + 1;
    qsizetype calls = 0;
    qsizetype p = chain > 0 && m_index.order[0] == m->firstItemGid ? 0 : chain;
    // The positions walked first, then the rows filled from them in one go:
    // a plain loop over flat arrays instead of three appends per row.
    static thread_local std::vector<int> walked;
    walked.clear();
    const auto fillRows = [this]() {
        const qsizetype at = m_rowIds.size();
        const std::size_t count = walked.size();
        m_rowIds.resize(at + qsizetype(count));
        m_rowNodes.resize(std::size_t(at) + count);
        m_rowFacts.resize(std::size_t(at) + count);
        LarkRowId *ids = m_rowIds.data() + at;
        const LarkNode **nodes = m_rowNodes.data() + at;
        RowFacts *facts = m_rowFacts.data() + at;
        for (std::size_t k = 0; k < count; ++k) {
            const std::size_t i = std::size_t(walked[k]);
            ids[k] = m_index.order[i];
            nodes[k] = m_index.nodes[i];
            facts[k] = factsAt(int(i));
        }
    };
    while (p < chain) {
        if (++calls > limit)
            break;
        const std::size_t i = std::size_t(p);
        walked.push_back(int(p));
        if (!(m_index.flags[i] & OutlineIndex::Collapsed)) {
            ++p;
            continue;
        }
        const LarkNode *climb = m_index.nodes[i];
        int at = int(p);
        qsizetype steps = 0;
        while (climb && climb->sis == 0) {
            const int up = at >= 0 ? m_index.parentPos[std::size_t(at)] : -1;
            climb = up >= 0 ? m_index.nodes[std::size_t(up)] : climb->par ? m->item(climb->par) : nullptr;
            at = up;
            if (climb && ++steps > limit)
                climb = nullptr;
        }
        if (!climb)
            break;
        const int next = m_index.position.value(climb->sis);
        if (next < 0 || next >= chain) {
            fillRows();
            return m->item(climb->sis) == nullptr;
        }
        p = next;
    }
    fillRows();
    return true;
}

const LarkNode *LarkOutlineView::indexedNode(LarkGid gid, int position) const
{
    if (position >= 0)
        return m_index.nodes[std::size_t(position)];
    const LarkModel *m = model();
    return m ? m->item(gid) : nullptr;
}

const LarkNode *LarkOutlineView::rowNode(qsizetype row) const
{
    const LarkRowId id = m_rowIds.at(row);
    if (isSentinelRowId(id))
        return nullptr;
    if (std::size_t(row) < m_rowNodes.size()) {
        const LarkNode *node = m_rowNodes[std::size_t(row)];
        if (node && node->gid == id)
            return node;
    }
    const LarkModel *m = model();
    return m ? m->item(id) : nullptr;
}

LarkOutlineView::RowFacts LarkOutlineView::factsOf(LarkRowId id, const LarkNode *node) const
{
    RowFacts f;
    f.id = id;
    if (!node)
        return f;
    f.par = node->par;
    f.lvl = node->lvl;
    f.item = true;
    f.blank = isBlankItem(id, node);
    f.skipLabel = node->skipLabel;
    f.restartSequence = node->restartSequence;
    f.collapsed = node->collapsed;
    return f;
}

void LarkOutlineView::takeRowFacts()
{
    m_factsLive = true;
    const qsizetype n = m_rowIds.size();
    if (m_rowFacts.size() == std::size_t(n)) {
        // Taken with the rows already; a pass that rewrote a row leaves an
        // entry that names another id.
        for (qsizetype r = 0; r < n; ++r) {
            if (m_rowFacts[std::size_t(r)].id != m_rowIds.at(r))
                m_rowFacts[std::size_t(r)] = factsOf(m_rowIds.at(r), rowNode(r));
        }
        return;
    }
    m_rowFacts.resize(std::size_t(n));
    const bool withNodes = m_rowNodes.size() == std::size_t(n);
    for (qsizetype r = 0; r < n; ++r) {
        // The records lie scattered over the model's table; asking for a few
        // rows ahead hides most of the wait for memory.
        if (withNodes && r + 8 < n && m_rowNodes[std::size_t(r + 8)])
            __builtin_prefetch(m_rowNodes[std::size_t(r + 8)]);
        m_rowFacts[std::size_t(r)] = factsOf(m_rowIds.at(r), rowNode(r));
    }
}

LarkOutlineView::RowFacts LarkOutlineView::rowFacts(qsizetype row) const
{
    if (m_factsLive && std::size_t(row) < m_rowFacts.size() && m_rowFacts[std::size_t(row)].id == m_rowIds.at(row))
        return m_rowFacts[std::size_t(row)];
    return factsOf(m_rowIds.at(row), rowNode(row));
}

void LarkOutlineView::ensureChildren() const
{
    ensureOutlineOrder();
    if (m_index.childrenBuilt)
        return;
    m_index.childrenBuilt = true;
    const std::size_t n = m_index.order.size();
    const std::vector<int> &parentPos = m_index.parentPos;
    m_index.childStart.assign(n + 1, 0);
    for (std::size_t p = 0; p < n; ++p) {
        if (parentPos[p] >= 0)
            ++m_index.childStart[std::size_t(parentPos[p]) + 1];
    }
    for (std::size_t p = 0; p < n; ++p)
        m_index.childStart[p + 1] += m_index.childStart[p];
    m_index.childList.assign(std::size_t(m_index.childStart[n]), 0);
    std::vector<int> fill(m_index.childStart.begin(), m_index.childStart.end() - 1);
    for (std::size_t p = 0; p < n; ++p) {
        if (parentPos[p] >= 0)
            m_index.childList[std::size_t(fill[std::size_t(parentPos[p])]++)] = int(p);
    }
}

void LarkOutlineView::walkSubtree(LarkGid gid, QList<LarkGid> &out, Visited &visited) const
{
    ensureChildren();
    const int start = m_index.position.value(gid);
    if (start < 0) {
        // An item the index does not hold has no known children.
        if (model() && model()->item(gid) && !visited.testAndSet(gid, -1))
            out.append(gid);
        return;
    }
    // One stack for every walk of a build: a section walks once per top item.
    static thread_local std::vector<int> stack;
    stack.clear();
    stack.push_back(start);
    while (!stack.empty()) {
        const int p = stack.back();
        stack.pop_back();
        if (visited.testAndSet(m_index.order[std::size_t(p)], p))
            continue;
        out.append(m_index.order[std::size_t(p)]);
        for (int c = m_index.childStart[std::size_t(p) + 1] - 1; c >= m_index.childStart[std::size_t(p)]; --c)
            stack.push_back(m_index.childList[std::size_t(c)]);
    }
}

QList<LarkGid> LarkOutlineView::subtreeOf(LarkGid gid) const
{
    ensureChildren();
    Visited visited(m_index.order.size());
    QList<LarkGid> out;
    walkSubtree(gid, out, visited);
    return out;
}

QList<LarkGid> LarkOutlineView::ancestorsRootFirst(LarkGid gid) const
{
    QList<LarkGid> chain;
    const LarkModel *m = model();
    const LarkNode *node = m ? m->item(gid) : nullptr;
    LarkGid g = node ? node->par : 0;
    for (int steps = 0; g != 0 && steps < kMaxAncestorSteps; ++steps) {
        const LarkNode *a = m->item(g);
        if (!a || g == gid || chain.contains(g))
            break;
        chain.append(g);
        g = a->par;
    }
    std::reverse(chain.begin(), chain.end());
    return chain;
}

bool LarkOutlineView::hasValue(const LarkNode &node, LarkGid folder) const
{
    const auto it = node.folderValues.constFind(folder);
    return it != node.folderValues.constEnd() && it.value().isValid() && !it.value().isNull();
}

// ---- the items of a section --------------------------------------------------------

std::vector<int> LarkOutlineView::blankRowPositions(LarkGid folder) const
{
    std::vector<int> out;
    if (m_outlineMode != OutlineNotepad || folder == 0)
        return out;
    // The flags tell the few candidates; only those read their record.
    for (qsizetype p = 0; p < m_index.chainLength; ++p) {
        const std::size_t i = std::size_t(p);
        if ((m_index.flags[i] & (OutlineIndex::SkipLabel | OutlineIndex::ParentOutside)) == OutlineIndex::SkipLabel
            && m_index.parentPos[i] < 0 && isBlankRowOf(*m_index.nodes[i], folder))
            out.push_back(int(p));
    }
    return out;
}

QList<LarkGid> LarkOutlineView::listContactsOfFolder(LarkGid folder) const
{
    const LarkModel *m = model();
    ensureOutlineOrder();
    const QList<LarkGid> &listed = m->folderItems(folder);
    const QSet<LarkGid> listedSet(listed.cbegin(), listed.cend());
    QList<LarkGid> contacts;
    QSet<LarkGid> seen;
    const auto consider = [&](const LarkNode &node) {
        if (node.home_folder == folder || listedSet.contains(node.gid) || hasValue(node, folder)) {
            const LarkGid top = m->topLevelAncestor(node.gid);
            if (top != 0 && !seen.contains(top)) {
                seen.insert(top);
                contacts.append(top);
            }
        }
    };
    for (qsizetype p = 0; p < m_index.chainLength; ++p) {
        consider(*m_index.nodes[std::size_t(p)]);
    }
    // Items off the chain (a damaged file) count too; where the chain holds
    // every item there are none to look for.
    if (m_index.chainLength == m->items.size())
        return contacts;
    for (auto it = m->items.cbegin(); it != m->items.cend(); ++it) {
        if (!m_index.position.contains(it.key()) || m_index.position.value(it.key()) >= m_index.chainLength)
            consider(it.value());
    }
    return contacts;
}

QList<LarkGid> LarkOutlineView::phonebookExpansion(const QList<LarkGid> &list) const
{
    const LarkModel *m = model();
    QList<LarkGid> out;
    QSet<LarkGid> kept;
    for (LarkGid gid : list) {
        const LarkNode *contact = m->item(gid);
        if (!contact || kept.contains(gid))
            continue;
        if (contact->par != 0 && contact->par != m->firstItemGid)
            continue;
        kept.insert(gid);
        out.append(gid);
        if (contact->collapsed)
            continue;
        // Children in sibling order, depth first, never below a collapsed item.
        struct Frame { LarkGid parent; LarkGid next; };
        std::vector<Frame> stack;
        const auto firstChild = [m](const LarkNode &n) {
            const LarkNode *c = m->item(n.nex);
            return c && c->par == n.gid ? c->gid : LarkGid(0);
        };
        stack.push_back({gid, firstChild(*contact)});
        while (!stack.empty()) {
            Frame &f = stack.back();
            const LarkNode *child = f.next ? m->item(f.next) : nullptr;
            if (!child || child->par != f.parent || kept.contains(child->gid)) {
                stack.pop_back();
                continue;
            }
            f.next = child->sis;
            kept.insert(child->gid);
            out.append(child->gid);
            if (!child->collapsed)
                stack.push_back({child->gid, firstChild(*child)});
        }
    }
    return out;
}

QList<LarkGid> LarkOutlineView::effectiveFolderItems(LarkGid folder) const
{
    if (m_building)
        return sectionItems(folder);
    // Outside a build the model may have changed since the last one.
    m_indexValid = false;
    QList<LarkGid> items = sectionItems(folder);
    m_indexValid = false;
    return items;
}

struct LarkOutlineView::DatedSectionItems
{
    const LarkModel *model = nullptr;
    int mode = -1;
    // Shared copies: any write of an item or a folder parts them.
    LarkItemTable items;
    decltype(LarkModel::folders) folderTable;
    struct Entry
    {
        QList<LarkGid> tli;
        QList<LarkGid> listed;
        QList<LarkGid> out;
    };
    QHash<LarkGid, Entry> folders;
};

QList<LarkGid> LarkOutlineView::sectionItems(LarkGid folder) const
{
    const LarkModel *m = model();
    if (!m || (m_outlineMode != OutlineDay && m_outlineMode != OutlineTickler))
        return walkSectionItems(folder);
    std::shared_ptr<DatedSectionItems> &kept = m_datedSectionItems;
    if (!kept || kept->model != m || kept->mode != m_outlineMode || !kept->items.isSharedWith(m->items)
        || !kept->folderTable.isSharedWith(m->folders)) {
        kept = std::make_shared<DatedSectionItems>();
        kept->model = m;
        kept->mode = m_outlineMode;
        kept->items = m->items;
        kept->folderTable = m->folders;
    }
    // The folder's lists are shared copies too: a write of either parts them.
    const QList<LarkGid> &tli = m->tliItems(folder);
    const QList<LarkGid> &listed = m->folderItems(folder);
    const auto it = kept->folders.constFind(folder);
    if (it != kept->folders.constEnd() && it->tli.isSharedWith(tli) && it->listed.isSharedWith(listed))
        return it->out;
    QList<LarkGid> out = walkSectionItems(folder);
    kept->folders.insert(folder, {tli, listed, out});
    return out;
}

QList<LarkGid> LarkOutlineView::walkSectionItems(LarkGid folder) const
{
    const LarkModel *m = model();
    if (!m)
        return {};
    ensureOutlineOrder();
    const bool tickler = m_outlineMode == OutlineTickler;
    const bool day = m_outlineMode == OutlineDay;
    const auto outermost = [m, folder](const QList<LarkGid> &list) {
        QList<LarkGid> kept;
        for (LarkGid g : list) {
            if (m->isOutermostDatedItem(g, folder))
                kept.append(g);
        }
        return kept;
    };
    const auto appendValuedItems = [&](QList<LarkGid> &list, QSet<LarkGid> &inList) {
        for (auto it = m->items.cbegin(); it != m->items.cend(); ++it) {
            if (!inList.contains(it.key()) && hasValue(it.value(), folder)) {
                inList.insert(it.key());
                list.append(it.key());
            }
        }
    };

    QList<LarkGid> out;
    Visited visited(m_index.order.size());
    const QList<LarkGid> &tli = m->tliItems(folder);
    if (!tli.isEmpty()) {
        QList<LarkGid> list = day ? outermost(tli) : tli;
        if (tickler || day) {
            QSet<LarkGid> inList(list.cbegin(), list.cend());
            appendValuedItems(list, inList);
            if (day)
                list = outermost(list);
        }
        if (m_outlineMode == OutlinePhonebook)
            return phonebookExpansion(list + contactsOfFolder(folder, nullptr));
        if (day) {
            for (LarkGid g : list)
                walkSubtree(g, out, visited);
            return out;
        }
        out.reserve(qsizetype(m_index.order.size()));
        // The section's blank rows are in no list: each follows the nearest
        // listed top-level item before it in the outline (those before every
        // one come first), where the rows of a list in outline order put it.
        QHash<LarkGid, QList<LarkGid>> blanksAfter;
        const std::vector<int> blanks = blankRowPositions(folder);
        if (!blanks.empty()) {
            std::vector<quint8> listedTop(std::size_t(m_index.chainLength), 0);
            for (LarkGid t : list) {
                const int p = m_index.position.value(t);
                if (p >= 0 && p < m_index.chainLength && m_index.parentPos[std::size_t(p)] < 0
                    && !(m_index.flags[std::size_t(p)] & OutlineIndex::ParentOutside))
                    listedTop[std::size_t(p)] = 1;
            }
            // Each stretch of positions is looked at once: a blank row with
            // no listed item since the last one follows the same item.
            int anchor = -1;
            int scannedTo = 0;
            for (int b : blanks) {
                for (int p = b - 1; p >= scannedTo; --p) {
                    if (listedTop[std::size_t(p)]) {
                        anchor = p;
                        break;
                    }
                }
                scannedTo = b;
                const LarkGid g = m_index.order[std::size_t(b)];
                if (anchor < 0)
                    walkSubtree(g, out, visited);
                else
                    blanksAfter[m_index.order[std::size_t(anchor)]].append(g);
            }
        }
        for (LarkGid t : list) {
            const LarkNode *node = indexedNode(t, m_index.position.value(t));
            if (!node)
                continue;
            if (node->par != 0) {
                for (LarkGid a : ancestorsRootFirst(t)) {
                    if (!visited.testAndSet(a, m_index.position.value(a)))
                        out.append(a);
                }
            }
            walkSubtree(t, out, visited);
            if (!blanksAfter.isEmpty()) {
                const auto after = blanksAfter.constFind(t);
                if (after != blanksAfter.cend()) {
                    for (LarkGid g : after.value())
                        walkSubtree(g, out, visited);
                    blanksAfter.erase(after);
                }
            }
        }
        return out;
    }

    const QList<LarkGid> &listed = m->folderItems(folder);
    if (m_outlineMode != OutlinePhonebook && !day)
        return memberSectionItems(folder, listed, tickler);
    QSet<LarkGid> members(listed.cbegin(), listed.cend());
    if (members.isEmpty()) {
        for (qsizetype p = 0; p < m_index.chainLength; ++p) {
            const LarkNode *node = m_index.nodes[std::size_t(p)];
            if (hasValue(*node, folder))
                members.insert(node->gid);
        }
    }
    if (m_outlineMode == OutlinePhonebook) {
        contactsOfFolder(folder, &members);
        if (members.isEmpty())
            return {};
        QList<LarkGid> candidates;
        for (qsizetype p = 0; p < m_index.chainLength; ++p) {
            if (members.contains(m_index.order[std::size_t(p)]))
                candidates.append(m_index.order[std::size_t(p)]);
        }
        for (auto it = m->items.cbegin(); it != m->items.cend(); ++it) {
            const int p = m_index.position.value(it.key());
            if ((p < 0 || p >= m_index.chainLength) && members.contains(it.key()))
                candidates.append(it.key());
        }
        return phonebookExpansion(candidates);
    }
    if (members.isEmpty())
        return {};

    if (day) {
        for (qsizetype p = 0; p < m_index.chainLength; ++p) {
            if (members.contains(m_index.order[std::size_t(p)]))
                walkSubtree(m_index.order[std::size_t(p)], out, visited);
        }
        QList<LarkGid> rest;
        for (auto it = m->items.cbegin(); it != m->items.cend(); ++it) {
            const int p = m_index.position.value(it.key());
            const bool met = p >= 0 ? visited.atPosition[std::size_t(p)] : visited.other.contains(it.key());
            if (!met && hasValue(it.value(), folder))
                rest.append(it.key());
        }
        for (LarkGid g : outermost(rest))
            walkSubtree(g, out, visited);
        return out;
    }
    return {};
}

QList<LarkGid> LarkOutlineView::memberSectionItems(LarkGid folder, const QList<LarkGid> &listed, bool tickler) const
{
    // Members, the ancestors shown for them and the items met are marked in
    // flat arrays over the index's positions; the few items outside the index
    // go into sets.
    enum : quint8 { Listed = 1, Member = 2, Context = 4, Met = 8 };
    const LarkModel *m = model();
    const std::size_t n = m_index.order.size();
    std::vector<quint8> flags(n, 0);
    QSet<LarkGid> otherListed;
    QSet<LarkGid> otherMembers;
    QSet<LarkGid> otherContext;
    qsizetype memberCount = 0;
    const auto addMember = [&](LarkGid g) {
        const int p = m_index.position.value(g);
        if (p >= 0) {
            if (!(flags[std::size_t(p)] & Listed))
                ++memberCount;
            flags[std::size_t(p)] |= Listed | Member;
        } else if (!otherListed.contains(g)) {
            ++memberCount;
            otherListed.insert(g);
            otherMembers.insert(g);
        }
    };
    for (LarkGid g : listed)
        addMember(g);
    if (memberCount == 0) {
        for (qsizetype p = 0; p < m_index.chainLength; ++p) {
            const LarkNode *node = m_index.nodes[std::size_t(p)];
            if (hasValue(*node, folder))
                addMember(node->gid);
        }
    }
    // Blank rows made for the section show in it, in outline order.
    if (!tickler) {
        for (int p : blankRowPositions(folder))
            addMember(m_index.order[std::size_t(p)]);
    }
    if (memberCount == 0)
        return {};
    if (tickler) {
        for (auto it = m->items.cbegin(); it != m->items.cend(); ++it) {
            if (hasValue(it.value(), folder))
                addMember(it.key());
        }
    }

    // The ancestors of every member are shown for context. A walk ends where
    // an earlier one marked the ancestor already: everything above it is
    // marked too.
    const auto markAncestors = [&](LarkGid gid, int position) {
        // A top-level entry of the index has nothing to mark, and its record
        // is not read to learn that.
        if (position >= 0 && m_index.parentPos[std::size_t(position)] < 0
            && !(m_index.flags[std::size_t(position)] & OutlineIndex::ParentOutside))
            return;
        const LarkNode *node = indexedNode(gid, position);
        LarkGid g = node ? node->par : 0;
        int p = position >= 0 ? m_index.parentPos[std::size_t(position)] : m_index.position.value(g);
        QVarLengthArray<LarkGid, 32> chain;
        for (int steps = 0; g != 0 && steps < kMaxAncestorSteps; ++steps) {
            const LarkNode *a = indexedNode(g, p);
            if (!a || g == gid || chain.contains(g))
                break;
            if (p >= 0) {
                if (flags[std::size_t(p)] & Context)
                    break;
                flags[std::size_t(p)] |= Context;
            } else {
                otherContext.insert(g);
            }
            chain.append(g);
            g = a->par;
            p = p >= 0 ? m_index.parentPos[std::size_t(p)] : m_index.position.value(g);
        }
    };
    for (std::size_t p = 0; p < n; ++p) {
        if (flags[p] & Listed)
            markAncestors(m_index.order[p], int(p));
    }
    for (LarkGid g : std::as_const(otherListed))
        markAncestors(g, -1);

    QList<LarkGid> out;
    sectionWalk.forget();
    for (qsizetype p = 0; p < m_index.chainLength; ++p) {
        const LarkGid g = m_index.order[std::size_t(p)];
        quint8 &f = flags[std::size_t(p)];
        const int pp = m_index.parentPos[std::size_t(p)];
        if (f & (Listed | Context)) {
            out.append(g);
        } else if (pp >= 0 || (m_index.flags[std::size_t(p)] & OutlineIndex::ParentOutside)) {
            // Everything below a member is shown with it.
            if (!(pp >= 0 ? (flags[std::size_t(pp)] & Member) != 0
                          : otherMembers.contains(m_index.nodes[std::size_t(p)]->par)))
                continue;
            f |= Member;
            out.append(g);
        } else {
            continue;
        }
        f |= Met;
        sectionWalk.positions.push_back(int(p));
        sectionWalk.listed.push_back((f & Listed) ? 1 : 0);
    }
    if (tickler) {
        // Shown items that the outline chain does not reach follow it.
        for (auto it = m->items.cbegin(); it != m->items.cend(); ++it) {
            const int p = m_index.position.value(it.key());
            const bool shown = p >= 0 ? (flags[std::size_t(p)] & (Listed | Context)) && !(flags[std::size_t(p)] & Met)
                                      : otherListed.contains(it.key()) || otherContext.contains(it.key());
            if (shown) {
                out.append(it.key());
                sectionWalk.positions.push_back(p);
                sectionWalk.listed.push_back(p >= 0 ? (flags[std::size_t(p)] & Listed) != 0 : otherListed.contains(it.key()));
            }
        }
    }
    sectionWalk.items = out.constData();
    sectionWalk.size = out.size();
    return out;
}

bool LarkOutlineView::hasHoistedAncestor(LarkGid gid) const
{
    const LarkModel *m = model();
    const LarkNode *node = m ? m->item(gid) : nullptr;
    if (!node)
        return false;
    LarkGid g = node->par;
    for (int steps = 0; g != 0 && steps < kMaxAncestorSteps; ++steps) {
        if (m_hoistedItems.contains(g))
            return true;
        const LarkNode *a = m->item(g);
        if (!a)
            return false;
        g = a->par;
    }
    return false;
}

bool LarkOutlineView::isSectionCollapsed(LarkGid folder) const
{
    return m_outlineMode != OutlinePhonebook && folder != 0 && m_collapsedFolders.contains(folder);
}

// ---- building rows ------------------------------------------------------------------

void LarkOutlineView::buildRows()
{
    m_keepLabelsForSplice = false;
    m_splicesPending = 0;
    m_headerRowFolders.clear();
    m_indexValid = false;
    m_building = true;

    sectionsEmptyAtBuild.clear();
    buildBaseRows();
    keepSectionsOfBuild(sectionsEmptyAtBuild);
    if (!m_quickFilterText.isEmpty())
        applyQuickFilter();
    if (m_filterActive && !m_filterCriteria.isEmpty())
        applyCriteriaFilter();
    if (m_filterActive && m_rowPredicate)
        applyPredicateFilter();
    applyHoistFilter();
    applyDateFilter();
    dropEmptyFirstItem();
    dropLookupListEntries();
    if (m_hideBlankItems && (m_outlineMode == OutlineNotepad || m_outlineMode == OutlineDay))
        dropBlankItems();
    // The items whose blank rows this build kept, for the next update in place.
    m_blankRowKeepers = blankRowKeepers();
    if (m_outlineMode == OutlineDay)
        rebuildTimeRows();
    rebuildRowInfo();
    // What an update in place checks against next.
    m_tliOfRows = m_viewFolders.size() == 1 && model() ? model()->tliItems(m_viewFolders.first()) : QList<LarkGid>();
    m_tliSetValid = false;
    m_tliOrderKnown = false;
    // The passes after the build may read the index while it holds; the
    // next build checks it against the model again.
    m_indexLive = m_indexValid && m_indexKept && m_indexModel == model();
    m_indexValid = false;
    m_building = false;
}

void LarkOutlineView::buildBaseRows()
{
    m_rowIds.clear();
    m_rowNodes.clear();
    m_rowFacts.clear();
    const LarkModel *m = model();
    if (!m)
        return;
    if (buildDatedRows())
        return;
    if (m_viewFolders.isEmpty()) {
        if (m_showAllWithoutFolder && (m_sortMode == 1 || m_sortMode == 2)) {
            appendSortedOutline();
            return;
        }
        if (m_showAllWithoutFolder) {
            m_rowIds.reserve(m->items.size() + 1);
            m_rowNodes.reserve(std::size_t(m->items.size()) + 1);
            m_rowFacts.reserve(std::size_t(m->items.size()) + 1);
            if (!appendWalkFromIndex()) {
                m_rowIds.clear();
                m_rowNodes.clear();
                m_rowFacts.clear();
                // The walk holds each record in the cache already: what the
                // later passes read of it is taken now.
                m->forEachItemInOutlineOrder(
                    [this](const LarkNode &node) {
                        m_rowIds.append(node.gid);
                        m_rowNodes.push_back(&node);
                        m_rowFacts.push_back(factsOf(node.gid, &node));
                        return true;
                    },
                    true);
            }
            // The next item of a walk follows from the item alone, so a walk
            // that meets an item twice goes round for ever and stops only at
            // its bound of one visit more than there are items: only then can
            // a gid repeat, and only then is each item kept once.
            if (m_rowIds.size() > m->items.size())
                keepFirstOfEachRow();
        }
        return;
    }

    m_rowIds.reserve(m_viewFolders.size() + m->items.size());
    m_rowNodes.reserve(std::size_t(m_rowIds.capacity()));
    m_rowFacts.reserve(std::size_t(m_rowIds.capacity()));
    ensureOutlineOrder();
    const std::size_t n = m_index.order.size();
    Visited listed(n);
    const bool phonebook = m_outlineMode == OutlinePhonebook;

    // Whether an ancestor of an item is a collapsed item listed earlier in the
    // section: answered from the parent's remembered answer, so a section costs
    // one step per item. A remembered "no" holds only while no collapsed item
    // joined since; a "yes" holds for the whole section.
    struct Memo { int section = -1; int epoch = 0; bool hidden = false; };
    // Kept from build to build: memory the process has touched already costs
    // no page faults when it is filled again.
    static thread_local std::vector<Memo> memo;
    static thread_local std::vector<int> collapsedIn;
    memo.assign(phonebook ? 0 : n, Memo{});
    collapsedIn.assign(phonebook ? 0 : n, -1);
    QSet<LarkGid> collapsedOther;
    int section = 0;
    int epoch = 0;
    const auto isCollapsedHere = [&](LarkGid g, int p) {
        return p >= 0 ? collapsedIn[std::size_t(p)] == section : collapsedOther.contains(g);
    };
    const auto hiddenByAncestor = [&](LarkGid par, int pos) {
        QVarLengthArray<int, 32> walked; // positions whose answer this walk decides
        if (pos >= 0)
            walked.append(pos);
        bool hidden = false;
        LarkGid g = par;
        int p = pos >= 0 ? m_index.parentPos[std::size_t(pos)] : m_index.position.value(g);
        for (int steps = 0; g != 0 && steps < kMaxAncestorSteps; ++steps) {
            if (isCollapsedHere(g, p)) {
                hidden = true;
                break;
            }
            if (p >= 0) {
                const Memo &mm = memo[std::size_t(p)];
                if (mm.section == section && (mm.hidden || mm.epoch == epoch)) {
                    hidden = mm.hidden;
                    break;
                }
                walked.append(p);
                g = m_index.nodes[std::size_t(p)]->par;
                p = m_index.parentPos[std::size_t(p)];
                continue;
            }
            const LarkNode *a = m->item(g);
            if (!a)
                break;
            g = a->par;
            p = m_index.position.value(g);
        }
        for (int p : walked)
            memo[std::size_t(p)] = Memo{section, epoch, hidden};
        return hidden;
    };

    for (LarkGid folder : std::as_const(m_viewFolders)) {
        m_headerRowFolders.insert(int(m_rowIds.size()), folder);
        m_rowIds.append(kFolderHeaderRowId);
        m_rowNodes.push_back(nullptr);
        m_rowFacts.push_back(factsOf(kFolderHeaderRowId, nullptr));
        ++section;
        epoch = 0;
        if (m->folder(folder) && isSectionCollapsed(folder)) {
            sectionsEmptyAtBuild.push_back(1);
            continue;
        }
        sectionWalk.forget();
        QList<LarkGid> items = sectionItems(folder);
        sectionsEmptyAtBuild.push_back(items.isEmpty() ? 1 : 0);
        sortSectionItems(items);
        // The walk that gave the section's entries knows their positions,
        // unless a sort reordered them.
        const bool walkKnown = m_sortMode != 1 && m_sortMode != 2 && sectionWalk.describes(items);
        for (qsizetype k = 0; k < items.size(); ++k) {
            const LarkGid g = items.at(k);
            // Items of the index are read from its flat facts, the others
            // from their records.
            const int p = walkKnown ? sectionWalk.positions[std::size_t(k)] : m_index.position.value(g);
            const LarkNode *node = p >= 0 ? nullptr : m->item(g);
            if (p < 0 && !node)
                continue;
            if (p >= 0 ? listed.atPosition[std::size_t(p)] != 0 : listed.other.contains(g))
                continue;
            RowFacts facts = p >= 0 ? factsAt(p) : factsOf(g, node);
            if (!phonebook && hiddenByAncestor(facts.par, p))
                continue;
            // A listed entry is a member of its section.
            if (walkKnown && sectionWalk.listed[std::size_t(k)]) {
                facts.member = true;
                facts.memberKnown = true;
            }
            listed.testAndSet(g, p);
            m_rowIds.append(g);
            m_rowNodes.push_back(p >= 0 ? m_index.nodes[std::size_t(p)] : node);
            m_rowFacts.push_back(facts);
            if (!phonebook && facts.collapsed) {
                if (p >= 0)
                    collapsedIn[std::size_t(p)] = section;
                else
                    collapsedOther.insert(g);
                ++epoch;
            }
        }
        sectionWalk.forget();
    }
}

// A notepad without folder sections sorted by a column: the top-level items
// in the column's order, each followed by its sub-items sorted the same way,
// as a sort of the view would leave them.
void LarkOutlineView::appendSortedOutline()
{
    const LarkModel *m = model();
    QList<LarkGid> tops;
    QHash<LarkGid, QList<LarkGid>> children;
    m->forEachItemInOutlineOrder(
        [&](const LarkNode &node) {
            if (node.par == 0 || !m->item(node.par))
                tops.append(node.gid);
            else
                children[node.par].append(node.gid);
            return true;
        },
        true);
    sortSectionItems(tops);
    for (auto it = children.begin(); it != children.end(); ++it)
        sortSectionItems(it.value());
    QSet<LarkGid> placed;
    placed.reserve(m->items.size());
    // Depth first with a stack of its own: a deep outline needs no deep calls.
    std::vector<LarkGid> stack(tops.crbegin(), tops.crend());
    while (!stack.empty()) {
        const LarkGid g = stack.back();
        stack.pop_back();
        const LarkNode *node = m->item(g);
        if (!node || placed.contains(g))
            continue;
        placed.insert(g);
        m_rowIds.append(g);
        m_rowNodes.push_back(node);
        m_rowFacts.push_back(factsOf(g, node));
        const auto kids = children.constFind(g);
        if (kids != children.constEnd())
            for (auto k = kids->crbegin(); k != kids->crend(); ++k)
                stack.push_back(*k);
    }
}

void LarkOutlineView::keepFirstOfEachRow()
{
    RowIndex seen;
    seen.reset(m_rowIds.size());
    qsizetype kept = 0;
    for (qsizetype r = 0; r < m_rowIds.size(); ++r) {
        if (!seen.insertIfAbsent(m_rowIds.at(r), 0))
            continue;
        m_rowIds[kept] = m_rowIds.at(r);
        m_rowNodes[std::size_t(kept)] = m_rowNodes[std::size_t(r)];
        m_rowFacts[std::size_t(kept)] = m_rowFacts[std::size_t(r)];
        ++kept;
    }
    m_rowIds.resize(kept);
    m_rowNodes.resize(std::size_t(kept));
    m_rowFacts.resize(std::size_t(kept));
}

void LarkOutlineView::keepItemRows(const std::function<bool(LarkGid)> &keep)
{
    QList<LarkRowId> rows;
    rows.reserve(m_rowIds.size());
    // The records taken with the rows go with them, so the passes after this
    // one still read records without a lookup.
    const bool withNodes = m_rowNodes.size() == std::size_t(m_rowIds.size());
    const bool withFacts = m_rowFacts.size() == std::size_t(m_rowIds.size());
    std::vector<const LarkNode *> nodes;
    std::vector<RowFacts> facts;
    if (withNodes)
        nodes.reserve(m_rowNodes.size());
    if (withFacts)
        facts.reserve(m_rowFacts.size());
    QHash<int, LarkGid> headers;
    for (qsizetype r = 0; r < m_rowIds.size(); ++r) {
        const LarkRowId id = m_rowIds.at(r);
        bool kept = true;
        if (id == kFolderHeaderRowId) {
            if (m_headerRowFolders.contains(int(r)))
                headers.insert(int(rows.size()), m_headerRowFolders.value(int(r)));
        } else {
            kept = isSentinelRowId(id) || keep(id);
        }
        if (kept) {
            rows.append(id);
            if (withNodes)
                nodes.push_back(m_rowNodes[std::size_t(r)]);
            if (withFacts)
                facts.push_back(m_rowFacts[std::size_t(r)]);
        }
    }
    m_rowIds = std::move(rows);
    m_rowNodes = std::move(nodes);
    m_rowFacts = std::move(facts);
    m_headerRowFolders = std::move(headers);
}

void LarkOutlineView::applyHoistFilter()
{
    if (!m_hoistActive || m_hoistedItems.isEmpty())
        return;
    keepItemRows([this](LarkGid g) { return m_hoistedItems.contains(g) || hasHoistedAncestor(g); });
    dropEmptySectionHeaders();
}

void LarkOutlineView::dropEmptySectionHeaders()
{
    // A header that no item row follows goes; the rows that stay keep their
    // records and facts.
    QList<LarkRowId> rows;
    std::vector<const LarkNode *> nodes;
    std::vector<RowFacts> facts;
    const bool withNodes = m_rowNodes.size() == std::size_t(m_rowIds.size());
    const bool withFacts = m_rowFacts.size() == std::size_t(m_rowIds.size());
    QHash<int, LarkGid> headers;
    for (qsizetype r = 0; r < m_rowIds.size(); ++r) {
        const LarkRowId id = m_rowIds.at(r);
        if (id == kFolderHeaderRowId) {
            if (r + 1 >= m_rowIds.size() || m_rowIds.at(r + 1) == kFolderHeaderRowId)
                continue;
            if (m_headerRowFolders.contains(int(r)))
                headers.insert(int(rows.size()), m_headerRowFolders.value(int(r)));
        }
        rows.append(id);
        if (withNodes)
            nodes.push_back(m_rowNodes[std::size_t(r)]);
        if (withFacts)
            facts.push_back(m_rowFacts[std::size_t(r)]);
    }
    m_rowIds = std::move(rows);
    m_rowNodes = std::move(nodes);
    m_rowFacts = std::move(facts);
    m_headerRowFolders = std::move(headers);
}

void LarkOutlineView::dropEmptyFirstItem()
{
    const LarkModel *m = model();
    const LarkNode *first = m ? m->item(m->firstItemGid) : nullptr;
    if (!first || !first->text.isEmpty() || !first->folderValues.isEmpty() || first->gid == m_editingItem)
        return;
    const LarkGid gid = first->gid;
    keepItemRows([gid](LarkGid g) { return g != gid; });
}

void LarkOutlineView::dropLookupListEntries()
{
    const LarkModel *m = model();
    if (!m)
        return;
    QSet<LarkGid> selfSourced;
    for (auto it = m->folders.cbegin(); it != m->folders.cend(); ++it) {
        if (it.value().type == LarkFolder::Lookup && it.value().source_folder_gid == it.key())
            selfSourced.insert(it.key());
    }
    if (selfSourced.isEmpty())
        return;
    for (LarkGid f : std::as_const(m_viewFolders)) {
        if (selfSourced.contains(f))
            return;
    }
    keepItemRows([m, &selfSourced](LarkGid g) {
        const LarkNode *node = m->item(g);
        if (!node)
            return false;
        for (auto it = node->folderValues.constBegin(); it != node->folderValues.constEnd(); ++it) {
            if (!selfSourced.contains(it.key()))
                return true;
        }
        if (node->home_folder != 0 && !selfSourced.contains(node->home_folder))
            return true;
        return node->folderValues.isEmpty() && node->home_folder == 0;
    });
}

void LarkOutlineView::dropBlankItems()
{
    const LarkModel *m = model();
    const bool day = m_outlineMode == OutlineDay;
    keepItemRows([this, m, day](LarkGid g) {
        const LarkNode *node = m->item(g);
        if (!node)
            return false;
        const bool isProtected = g == currentItem() || selectedGids().contains(g) || g == pressedItem()
            || g == m_editingItem;
        if (isProtected || m_fullTextItems.contains(g))
            return true;
        if (day)
            return !node->text.isEmpty() || !node->attachments.isEmpty();
        return !isBlankItem(g, node);
    });
}

// ---- sections ---------------------------------------------------------------------------

QList<FolderSection> LarkOutlineView::sectionsFromRows() const
{
    QList<FolderSection> sections;
    FolderSection current;
    bool headerSeen = false;
    for (qsizetype r = 0; r < m_rowIds.size(); ++r) {
        const LarkRowId id = m_rowIds.at(r);
        if (id == kFolderHeaderRowId) {
            if (!current.items.isEmpty() || headerSeen)
                sections.append(current);
            current = FolderSection{m_headerRowFolders.value(int(r), 0), {}};
            headerSeen = true;
        } else {
            current.items.append(id);
        }
    }
    if (!current.items.isEmpty() || headerSeen)
        sections.append(current);
    return sections;
}

void LarkOutlineView::rowsFromSections(const QList<FolderSection> &sections)
{
    m_rowIds.clear();
    m_headerRowFolders.clear();
    const bool phonebook = m_outlineMode == OutlinePhonebook;
    for (const FolderSection &s : sections) {
        if (s.items.isEmpty() && !phonebook)
            continue;
        m_headerRowFolders.insert(int(m_rowIds.size()), s.folder);
        m_rowIds.append(kFolderHeaderRowId);
        for (LarkGid g : s.items)
            m_rowIds.append(g);
    }
}

QPair<int, int> LarkOutlineView::sectionBounds(int row) const
{
    int first = row;
    while (first > 0 && m_rowIds.at(first - 1) != kFolderHeaderRowId)
        --first;
    int last = row;
    while (last + 1 < m_rowIds.size() && m_rowIds.at(last + 1) != kFolderHeaderRowId)
        ++last;
    return {first, last};
}

LarkGid LarkOutlineView::folderOfRow(int row) const
{
    if (row < 0)
        return m_primaryFolder;
    if (row < m_rowInfo.size() && m_rowInfo.at(row).folder != 0)
        return m_rowInfo.at(row).folder;
    // The nearest header at or above the row names the section. There are few
    // sections, so the headers are looked at rather than every row above: a
    // structural edit asks this for each row it passes over.
    const int last = std::min(row, int(m_rowIds.size()) - 1);
    int best = -1;
    LarkGid folder = m_primaryFolder;
    for (auto it = m_headerRowFolders.cbegin(); it != m_headerRowFolders.cend(); ++it) {
        const int r = it.key();
        if (r > best && r <= last && m_rowIds.at(r) == kFolderHeaderRowId) {
            best = r;
            folder = it.value();
        }
    }
    return folder;
}

int LarkOutlineView::viewFolderIndex(LarkGid folder) const
{
    return int(m_viewFolders.indexOf(folder));
}

int LarkOutlineView::viewFolderIndexOfRow(int row) const
{
    return viewFolderIndex(folderOfRow(row));
}

int LarkOutlineView::headerRowOfViewFolder(int index) const
{
    if (index < 0 || index >= m_viewFolders.size())
        return -1;
    const LarkGid folder = m_viewFolders.at(index);
    int best = -1;
    for (auto it = m_headerRowFolders.cbegin(); it != m_headerRowFolders.cend(); ++it) {
        if (it.value() == folder && (best < 0 || it.key() < best))
            best = it.key();
    }
    return best;
}
