// Updating the rows of an outline view in place after an edit: the stretch of
// rows around the touched items is walked again in the outline and spliced
// into the rows, so an insert, a delete, a move, an indent or a collapse of a
// big outline costs what it changed instead of a whole rebuild.

#include "views/grid/larkoutlineview.h"
#include "views/grid/outlinelimits.h"
#include "views/grid/splicerange.h"

#include "model/blankitem.h"
#include "model/larkchange.h"
#include "model/larkmodel.h"

#include <algorithm>
#include <climits>

bool LarkOutlineView::refreshForChange(const LarkChange &change)
{
    if (change.everything || change.notepadsChanged || !change.folders.isEmpty()) {
        refresh();
        return false;
    }
    return refreshItems(change.touchedItems());
}

bool LarkOutlineView::refreshItems(const QSet<LarkGid> &touched)
{
    // A sorted view moves the rows of written items to their new places.
    if (!m_building && model() && m_sortMode != 0 && updateSortedRowsInPlace(touched))
        return true;
    if (m_building || !model() || !(updateRowsInPlace(touched) || updateSectionsInPlace(touched))) {
        refresh();
        return false;
    }
    return true;
}

// The shapes of rows that a walk of the outline gives: every item in outline
// order (no folder shown), or one section built from a top-level list of
// top-level items in outline order. Filters, sorting, hoisting, hidden blanks
// and lookup lists that drop their own entries all give other rows.
LarkOutlineView::PlainShape LarkOutlineView::plainShape(LarkGid *section) const
{
    return plainShape(section, false);
}

bool LarkOutlineView::rowsFollowOutline(bool blanksHidden) const
{
    const LarkModel *m = model();
    if (!m || m_outlineMode != OutlineNotepad || !m_quickFilterText.isEmpty() || m_sortMode != 0 || m_sortFolder != 0
        || (m_hideBlankItems && !blanksHidden) || (m_hoistActive && !m_hoistedItems.isEmpty())
        || (m_filterActive && (!m_filterCriteria.isEmpty() || m_rowPredicate)))
        return false;
    for (auto it = m->folders.cbegin(); it != m->folders.cend(); ++it) {
        if (it.value().type == LarkFolder::Lookup && it.value().source_folder_gid == it.key())
            return false;
    }
    return true;
}

LarkOutlineView::PlainShape LarkOutlineView::plainShape(LarkGid *section, bool blanksHidden) const
{
    const LarkModel *m = model();
    *section = 0;
    if (!rowsFollowOutline(blanksHidden))
        return PlainShape::None;
    if (m_viewFolders.isEmpty())
        return m_showAllWithoutFolder ? PlainShape::WholeOutline : PlainShape::None;
    if (m_viewFolders.size() != 1)
        return PlainShape::None;
    const LarkGid folder = m_viewFolders.first();
    if (!m->folder(folder) || isSectionCollapsed(folder) || m->tliItems(folder).isEmpty())
        return PlainShape::None;
    *section = folder;
    return PlainShape::TopLevelSection;
}

bool LarkOutlineView::updateRowsInPlace(const QSet<LarkGid> &touchedItems)
{
    QSet<LarkGid> extra;
    const LarkModel *m = model();
    LarkGid section = 0;
    const PlainShape shape = plainShape(&section, true);
    if (shape == PlainShape::None || m_rowFacts.size() != std::size_t(m_rowIds.size()))
        return false;
    if (!takeBlankRowKeepers(extra))
        return false;
    const bool inSection = shape == PlainShape::TopLevelSection;
    const int sectionStart = inSection ? 1 : 0;
    if (inSection && (m_rowIds.isEmpty() || m_rowIds.first() != kFolderHeaderRowId
                      || m_headerRowFolders.value(0, 0) != section || m_headerRowFolders.size() != 1))
        return false;
    // The first item is left out while it is empty. The walk leaves it out
    // too; what it cannot tell is a change of that without a write of it.
    const LarkGid first = m->firstItemGid;
    const LarkNode *firstNode = m->item(first);
    const bool firstDropped = firstNode && firstNode->text.isEmpty() && firstNode->folderValues.isEmpty()
        && first != m_editingItem;

    // Folder-named items of level 0 carry the folder headers' labels.
    for (LarkGid g : touchedItems) {
        const LarkNode *node = m->item(g);
        if (node && node->lvl == 0)
            return false;
        const int r = rowOf(g);
        if (r >= 0 && m_rowFacts[std::size_t(r)].lvl == 0)
            return false;
    }

    if (inSection) {
        // The section's rows follow the outline only while its top-level list
        // holds top-level items in outline order. That is checked again when
        // the list or a top-level item changed.
        const QList<LarkGid> &tli = m->tliItems(section);
        bool topLevelTouched = false;
        for (LarkGid g : touchedItems) {
            const LarkNode *node = m->item(g);
            const int r = rowOf(g);
            if (!node || node->par == 0 || (r >= 0 && m_rowFacts[std::size_t(r)].par == 0)) {
                topLevelTouched = true;
                break;
            }
        }
        // The view keeps a shared copy of the list its rows show, so any
        // write of the list since parts the two.
        const bool listChanged = !tli.isSharedWith(m_tliOfRows);
        if (listChanged) {
            // Items that joined or left the list change rows as a written
            // item does.
            const QSet<LarkGid> was(m_tliOfRows.cbegin(), m_tliOfRows.cend());
            const QSet<LarkGid> now(tli.cbegin(), tli.cend());
            for (LarkGid g : was) {
                if (!now.contains(g))
                    extra.insert(g);
            }
            for (LarkGid g : now) {
                if (!was.contains(g))
                    extra.insert(g);
            }
            // A list put back in outline order leaves the rows of the items
            // it reordered behind: they change rows as well. Only the stretch
            // between the common ends of the two lists can hold them.
            qsizetype head = 0;
            const qsizetype shorter = std::min(tli.size(), m_tliOfRows.size());
            while (head < shorter && tli.at(head) == m_tliOfRows.at(head))
                ++head;
            qsizetype tail = 0;
            while (tail < shorter - head && tli.at(tli.size() - 1 - tail) == m_tliOfRows.at(m_tliOfRows.size() - 1 - tail))
                ++tail;
            for (qsizetype i = head; i < tli.size() - tail; ++i)
                extra.insert(tli.at(i));
            m_tliOfRows = tli;
            m_tliOfSection = now;
            m_tliSetValid = true;
        } else if (!m_tliSetValid) {
            m_tliOfSection = QSet<LarkGid>(tli.cbegin(), tli.cend());
            m_tliSetValid = true;
        }
        if (topLevelTouched || listChanged || !m_tliOrderKnown) {
            m_tliOrderKnown = true;
            // Ordinals of the top-level items along their sibling chain.
            RowIndex ordinal;
            ordinal.reset(tli.size());
            int n = 0;
            for (const LarkNode *t = m->item(first); t && n <= m->items.size(); t = m->item(t->sis)) {
                if (t->par != 0)
                    break;
                if (m_tliOfSection.contains(t->gid) && !ordinal.insertIfAbsent(t->gid, n))
                    break;
                ++n;
            }
            // A build lists the entries in list order and skips a repeated
            // one; the walk lists them in outline order.
            m_tliTopLevelOrdered = true;
            RowIndex listed;
            listed.reset(tli.size());
            int last = -1;
            for (LarkGid g : tli) {
                const LarkNode *node = m->item(g);
                if (!node)
                    continue;
                const int o = ordinal.value(g);
                const bool repeated = !listed.insertIfAbsent(g, 0);
                if (repeated)
                    continue;
                if (node->par != 0 || o <= last) {
                    m_tliTopLevelOrdered = false;
                    break;
                }
                last = o;
            }
        }
        if (!m_tliTopLevelOrdered)
            return false;
    }
    const QSet<LarkGid> &touched = extra.isEmpty() ? touchedItems : extra.unite(touchedItems);

    // A top-level item the section shows: one of its list, or a blank row
    // made for it, which the build places by the outline as the walk does.
    const auto topInSection = [&](const LarkNode *x) {
        return m_tliOfSection.contains(x->gid) || isBlankRowOf(*x, section);
    };
    const auto inShownPart = [&](const LarkNode *node) {
        // A top-level item of the section, or any item below one.
        if (!inSection)
            return true;
        const LarkNode *x = node;
        for (int steps = 0; x && x->par != 0 && steps < kMaxAncestorSteps; ++steps)
            x = m->item(x->par);
        return x && x->par == 0 && topInSection(x);
    };
    const auto visibleNow = [&](const LarkNode *node) {
        const LarkNode *x = node;
        for (int steps = 0; x->par != 0; ++steps) {
            x = m->item(x->par);
            if (!x || x->collapsed || steps >= kMaxAncestorSteps)
                return false;
        }
        return inShownPart(node);
    };

    if (firstNode && !touched.contains(first)
        && (rowOf(first) >= 0) != (!firstDropped && !dropsBlankItem(firstNode) && visibleNow(firstNode)))
        return false;

    // The stretch of old rows that may change: from the first touched row to
    // the last. An item with no row before that is shown now goes after the
    // nearest item before it in the outline that has a row.
    const int rowCountBefore = int(m_rowIds.size());
    int lo = INT_MAX;
    int hi = -1;
    if (!touchedStretch(touched, 0, sectionStart, INT_MAX, visibleNow, &lo, &hi))
        return false;
    if (lo == INT_MAX) {
        // Nothing the rows show changed, but items below collapsed rows
        // count in the label column.
        m_labelTallyTouched.unite(touched);
        remeasureRowlessItems();
        return true;
    }
    lo = std::max(lo, sectionStart);

    // The walk: from the last unchanged row's item, the next shown item in
    // outline order, until it meets an untouched item whose old row lies past
    // the stretch and none of whose ancestors was touched. From there the old
    // rows hold: each later row's place follows from items left as they were.
    const auto nextShown = [&](const LarkNode *x) -> const LarkNode * {
        const LarkNode *next = nextVisibleInOutline(x);
        // Top-level items outside the section are passed over whole.
        int skips = 0;
        while (inSection && next && next->par == 0 && !topInSection(next)) {
            if (++skips > m->items.size())
                return nullptr;
            next = m->item(next->sis);
        }
        return next;
    };

    const LarkNode *cur = nullptr;
    if (lo > sectionStart) {
        const LarkNode *before = m->item(m_rowIds.at(lo - 1));
        if (!before)
            return false;
        cur = nextShown(before);
    } else {
        cur = m->item(first);
        while (inSection && cur && cur->par == 0 && !topInSection(cur))
            cur = m->item(cur->sis);
    }
    QList<LarkRowId> walked;
    std::vector<RowFacts> walkedFacts;
    int tail = rowCountBefore;
    // Most items of a long stretch are met in the order of their old rows:
    // the row after the last one found is looked at before the row index.
    int expected = lo;
    int lastOldRow = -1; // the last old row of a walked item
    for (qsizetype steps = 0; cur; ++steps) {
        if (steps > m->items.size())
            return false; // a damaged chain: the rebuild copes with it
        const int r = expected < rowCountBefore && m_rowIds.at(expected) == cur->gid ? expected : rowOf(cur->gid);
        if (r >= 0)
            expected = r + 1;
        if (r >= 0 && r < lo)
            return false;
        if (r > hi && chainUntouched(cur, touched)) {
            tail = r;
            break;
        }
        if (!(cur->gid == first && firstDropped) && !dropsBlankItem(cur)) {
            walked.append(cur->gid);
            walkedFacts.push_back(factsOf(cur->gid, cur));
            lastOldRow = std::max(lastOldRow, r);
        }
        cur = nextShown(cur);
    }
    // Every walked item must come from the replaced stretch or be new.
    if (lastOldRow >= tail)
        return false;

    // Splice rows, facts and row information.
    const int removed = tail - lo;
    const qsizetype added = walked.size();
    const bool keepLabels = spliceLeavesLabels(lo, tail, walked, walkedFacts, touched);
    m_labelTallyTouched.unite(touched);
    spliceRows(lo, tail, walked, walkedFacts);
    m_keepLabelsForSplice = keepLabels;
    finishRowSplice(lo, removed, added, inSection);
    return true;
}

const LarkNode *LarkOutlineView::nextVisibleInOutline(const LarkNode *x) const
{
    const LarkModel *m = model();
    if (!x->collapsed)
        return m->item(x->nex);
    const LarkNode *climb = x;
    int steps = 0;
    while (climb && climb->sis == 0 && steps++ < kMaxAncestorSteps)
        climb = climb->par ? m->item(climb->par) : nullptr;
    return climb && climb->sis ? m->item(climb->sis) : nullptr;
}

bool LarkOutlineView::chainUntouched(const LarkNode *node, const QSet<LarkGid> &touched) const
{
    const LarkModel *m = model();
    const LarkNode *x = node;
    for (int steps = 0; x && steps < kMaxAncestorSteps; ++steps) {
        if (touched.contains(x->gid))
            return false;
        if (x->par == 0)
            return true;
        x = m->item(x->par);
    }
    return false;
}

bool LarkOutlineView::rowAfterNearestBefore(const LarkNode *node, int start, int end, int *row) const
{
    const LarkModel *m = model();
    *row = start;
    LarkGid x = node->prv;
    for (qsizetype steps = 0; x != 0; ++steps) {
        if (steps > m->items.size())
            return false;
        const int rx = rowOf(x);
        if (rx >= start && rx < end) {
            *row = rx + 1;
            return true;
        }
        const LarkNode *p = m->item(x);
        if (!p)
            return true;
        x = p->prv;
    }
    return true;
}

// Widens [lo, hi] to the old rows that an edit of the touched items may change:
// each touched item's row from rowsFrom on (below rowsTo), and for a touched
// item that `showsHere` now places among the rows from start to end but that
// has no such row, the row after the nearest item before it in the outline.
// False when that place cannot be told.
bool LarkOutlineView::touchedStretch(const QSet<LarkGid> &touched, int rowsFrom, int start, int end,
                                     const std::function<bool(const LarkNode *)> &showsHere, int *lo, int *hi) const
{
    const LarkModel *m = model();
    for (LarkGid g : touched) {
        const int r = rowOf(g);
        if (r >= rowsFrom && r < end) {
            *lo = std::min(*lo, r);
            *hi = std::max(*hi, r);
            continue;
        }
        const LarkNode *node = m->item(g);
        if (!node || !showsHere(node))
            continue;
        int bound = start;
        if (!rowAfterNearestBefore(node, start, end, &bound))
            return false;
        *lo = std::min(*lo, bound);
        *hi = std::max(*hi, bound - 1);
    }
    return true;
}

// After rows were spliced in place: the row information of the stretch, or of
// every row where section membership may have changed, then the refresh's
// usual end, keeping the header labels the splice left right.
void LarkOutlineView::finishRowSplice(int lo, int removed, qsizetype added, bool rebuildInfo)
{
    m_factsLive = true;
    if (rebuildInfo) {
        rebuildRowInfo();
    } else {
        RowInfo info;
        info.folder = m_primaryFolder;
        replaceRange(m_rowInfo, lo, removed, added, info);
    }
    finishSplicedRows(lo, removed, added);
}

void LarkOutlineView::finishSectionSplice(int lo, int removed, qsizetype added, int sectionFrom, int sectionTo)
{
    m_factsLive = true;
    if (m_rowInfo.size() + added - removed != m_rowIds.size() || sectionFrom < 0 || sectionFrom > lo
        || sectionTo < lo + added || sectionTo > m_rowIds.size()) {
        rebuildRowInfo();
    } else {
        replaceRange(m_rowInfo, lo, removed, added, RowInfo());
        rebuildRowInfoAround(lo, int(lo + added), sectionFrom, sectionTo);
    }
    finishSplicedRows(lo, removed, added);
}

void LarkOutlineView::finishSplicedRows(int lo, int removed, qsizetype added)
{
    m_keepHeaderLabels = true;
    RowSplice splice{lo, removed, int(added), {}};
    if (m_splicedOutIds.size() == removed)
        splice.removedIds = m_splicedOutIds;
    const bool one = m_splicesPending == 1 && m_lastSplice.lo == lo && m_lastSplice.removed == removed
                     && m_lastSplice.added == splice.added;
    m_splicesPending = 0;
    finishRefresh(one ? &splice : nullptr);
    m_keepLabelsForSplice = false;
    m_keepHeaderLabels = false;
    m_factsLive = false;
}

void LarkOutlineView::spliceRows(int lo, int tail, const QList<LarkRowId> &rows, const std::vector<RowFacts> &facts)
{
    ++m_splicesPending;
    m_lastSplice = RowSplice{lo, tail - lo, int(rows.size()), {}};
    // The numbers of the rows after the stretch follow from the numbers
    // before it and the facts the stretch held: kept while each is its row's.
    m_splicedOut.assign(m_rowFacts.begin() + lo, m_rowFacts.begin() + tail);
    m_splicedOutIds = m_rowIds.mid(lo, tail - lo);
    m_splicedOutKnown = m_splicesPending == 1;
    for (int r = lo; r < tail && m_splicedOutKnown; ++r)
        m_splicedOutKnown = m_rowFacts[std::size_t(r)].id == m_rowIds.at(r);
    replaceRange(m_rowIds, lo, tail - lo, rows.size(), LarkRowId(0));
    std::copy(rows.cbegin(), rows.cend(), m_rowIds.begin() + lo);
    replaceRange(m_rowFacts, std::size_t(lo), std::size_t(tail - lo), facts.begin(), facts.end());
}

// Whether replacing rows [lo, tail) by `rows` leaves every row's number and
// label as they were. Numbers follow from each row's level, parent and
// numbering facts in row order, so the stretch must hold the same rows, each
// with the facts of the row it takes the place of; a row that changed places
// must have no sub-items, whose labels would follow its new number. Every
// touched item must have its row in the stretch, so nothing outside it (rows,
// or items below collapsed rows) changed.
bool LarkOutlineView::spliceLeavesLabels(int lo, int tail, const QList<LarkRowId> &rows,
                                         const std::vector<RowFacts> &facts, const QSet<LarkGid> &touched) const
{
    const LarkModel *m = model();
    const qsizetype n = tail - lo;
    const bool numbered = m_rowNumbers.size() == m_rowIds.size() || (m_outlineLabels.isEmpty() && m_rowNumbers.isEmpty());
    if (!m || lo < 0 || rows.size() != n || qsizetype(facts.size()) != n || !numbered
        || m_rowFacts.size() != std::size_t(m_rowIds.size()) || !m_labelTexts.isEmpty())
        return false;
    const auto inStretch = [&](LarkGid g) {
        const int r = rowOf(g);
        return r >= lo && r < tail;
    };
    if (!std::all_of(touched.cbegin(), touched.cend(), inStretch)
        || !std::all_of(rows.cbegin(), rows.cend(), inStretch))
        return false;
    for (qsizetype i = 0; i < n; ++i) {
        const RowFacts &was = m_rowFacts[std::size_t(lo + i)];
        const RowFacts &now = facts[std::size_t(i)];
        if (was.id != m_rowIds.at(lo + i) || now.id != rows.at(i) || !was.item || !now.item || was.lvl != now.lvl
            || was.par != now.par || was.blank != now.blank || was.skipLabel != now.skipLabel
            || was.restartSequence != now.restartSequence || was.collapsed != now.collapsed)
            return false;
        if (now.id == was.id)
            continue;
        const LarkNode *node = m->item(now.id);
        const LarkNode *next = node ? m->item(node->nex) : nullptr;
        if (!node || (next && next->lvl > node->lvl))
            return false;
    }
    return true;
}

QSet<LarkGid> LarkOutlineView::blankRowKeepers() const
{
    if (!m_hideBlankItems)
        return {};
    QSet<LarkGid> keep = m_fullTextItems;
    for (LarkRowId id : selectedGids())
        keep.insert(id);
    keep.insert(currentItem());
    keep.insert(pressedItem());
    keep.insert(m_editingItem);
    keep.remove(0);
    return keep;
}

bool LarkOutlineView::takeBlankRowKeepers(QSet<LarkGid> &touched)
{
    if (!m_hideBlankItems)
        return true;
    QSet<LarkGid> now = blankRowKeepers();
    // A Select All keeps every row: too many to compare item by item.
    if (now.size() > 256 || m_blankRowKeepers.size() > 256)
        return false;
    for (LarkGid g : std::as_const(now)) {
        if (!m_blankRowKeepers.contains(g))
            touched.insert(g);
    }
    for (LarkGid g : std::as_const(m_blankRowKeepers)) {
        if (!now.contains(g))
            touched.insert(g);
    }
    m_blankRowKeepers = std::move(now);
    return true;
}

bool LarkOutlineView::dropsBlankItem(const LarkNode *node) const
{
    return m_hideBlankItems && isBlankItem(node->gid, node) && !m_blankRowKeepers.contains(node->gid);
}
