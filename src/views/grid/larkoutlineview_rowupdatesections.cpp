// Updating the rows of a view of several folder sections in place after an
// edit. Where every section is built from a top-level list of top-level items
// in outline order (or shows nothing, or is collapsed), a section's rows are
// its top items' subtrees in outline order, so each section is walked and
// spliced on its own like the rows of a single one: an edit that touched the
// items of one section costs that section's stretch, and the sections below
// only move down or up.

#include "views/grid/larkoutlineview.h"
#include "views/grid/outlinelimits.h"

#include "model/blankitem.h"
#include "model/larkmodel.h"

#include <QHash>

#include <algorithm>
#include <climits>

// A named namespace, not an anonymous one: the struct below that holds it is
// a member of LarkOutlineView, whose linkage it must share.
namespace outlinesections {

// Top items and the section that shows each, as a sorted flat list: a few
// bytes per listed item where a hash would take several times that.
class TopItemSections
{
public:
    void clear()
    {
        m_gids.clear();
        m_sections.clear();
    }
    // Places the entries given in section order: the first section that
    // lists an item shows it; the items listed again elsewhere are returned.
    QList<LarkGid> place(std::vector<std::pair<LarkGid, int>> entries)
    {
        std::stable_sort(entries.begin(), entries.end(),
                         [](const auto &a, const auto &b) { return a.first < b.first; });
        QList<LarkGid> twice;
        clear();
        m_gids.reserve(entries.size());
        m_sections.reserve(entries.size());
        for (const auto &[gid, section] : entries) {
            if (!m_gids.empty() && m_gids.back() == gid) {
                if (m_sections.back() != section)
                    twice.append(gid);
                continue;
            }
            m_gids.push_back(gid);
            m_sections.push_back(qint16(section));
        }
        m_gids.shrink_to_fit();
        m_sections.shrink_to_fit();
        return twice;
    }
    int value(LarkGid gid, int none) const
    {
        const auto it = std::lower_bound(m_gids.cbegin(), m_gids.cend(), gid);
        return it != m_gids.cend() && *it == gid ? int(m_sections[std::size_t(it - m_gids.cbegin())]) : none;
    }
    bool contains(LarkGid gid) const { return std::binary_search(m_gids.cbegin(), m_gids.cend(), gid); }
    // Places one more item; false when it is placed already.
    bool insert(LarkGid gid, int section)
    {
        const auto it = std::lower_bound(m_gids.begin(), m_gids.end(), gid);
        if (it != m_gids.end() && *it == gid)
            return false;
        m_sections.insert(m_sections.begin() + (it - m_gids.begin()), qint16(section));
        m_gids.insert(it, gid);
        return true;
    }
    void remove(LarkGid gid)
    {
        const auto it = std::lower_bound(m_gids.begin(), m_gids.end(), gid);
        if (it == m_gids.end() || *it != gid)
            return;
        m_sections.erase(m_sections.begin() + (it - m_gids.begin()));
        m_gids.erase(it);
    }
    qsizetype size() const { return qsizetype(m_gids.size()); }
    qsizetype bytes() const
    {
        return qsizetype(m_gids.capacity() * sizeof(LarkGid) + m_sections.capacity() * sizeof(qint16));
    }
    // Calls f(gid, section) for every placed item.
    template<typename F>
    void forEach(F f) const
    {
        for (std::size_t i = 0; i < m_gids.size(); ++i)
            f(m_gids[i], int(m_sections[i]));
    }

private:
    std::vector<LarkGid> m_gids;
    std::vector<qint16> m_sections;
};

} // namespace outlinesections

// What the rows of a multi-section view were built from, per section: the
// folder, its top-level list as the rows show it (a shared copy: any write
// of the list since parts the two), and whether the build found no entries
// for it. Beside them, which section's rows hold each listed top item.
struct LarkOutlineView::SectionRows
{
    enum Kind : quint8 { Listed, Empty, Collapsed };
    struct Section
    {
        LarkGid folder = 0;
        QList<LarkGid> tli;
        Kind kind = Empty;
    };
    std::vector<Section> sections;
    // Top item -> index of the first section that lists it; made on the
    // first update and kept while no list changes.
    outlinesections::TopItemSections topSection;
    bool topSectionValid = false;
    // Top items listed by more than one section: their subtrees show under
    // the first, which holds only while none of them is collapsed.
    QList<LarkGid> listedTwice;
    // Whether each list holds top-level items in outline order, checked again
    // whenever a list or a top-level item changed.
    bool orderKnown = false;
    bool ordered = false;

    // After lists changed from the given ones (section, list as it was):
    // where each gained or lost entries in one stretch of at most a few
    // hundred, no entry of it is listed anywhere else and no item is listed
    // twice, places the entries that came and takes out those that went,
    // adds both to moved and the new ones to joined. False, changing
    // nothing, where that does not hold: every item is placed again.
    bool placeChangedEntries(const std::vector<std::pair<qsizetype, QList<LarkGid>>> &changed,
                             QSet<LarkGid> &moved, QSet<LarkGid> &joined)
    {
        constexpr qsizetype kMaxEntries = 256;
        if (!topSectionValid || !listedTwice.isEmpty())
            return false;
        struct Stretch
        {
            int section = 0;
            QList<LarkGid> gone;
            QList<LarkGid> came;
        };
        std::vector<Stretch> stretches;
        QSet<LarkGid> seen;
        qsizetype entries = 0;
        for (const auto &[k, was] : changed) {
            const QList<LarkGid> &now = sections[std::size_t(k)].tli;
            if (sections[std::size_t(k)].kind != Listed)
                return false;
            const qsizetype shorter = std::min(was.size(), now.size());
            qsizetype head = 0;
            while (head < shorter && was.at(head) == now.at(head))
                ++head;
            qsizetype tail = 0;
            while (tail < shorter - head && was.at(was.size() - 1 - tail) == now.at(now.size() - 1 - tail))
                ++tail;
            Stretch stretch;
            stretch.section = int(k);
            stretch.gone = was.mid(head, was.size() - head - tail);
            stretch.came = now.mid(head, now.size() - head - tail);
            entries += stretch.gone.size() + stretch.came.size();
            if (entries > kMaxEntries)
                return false;
            // An entry that went must have been this section's alone and be
            // in its list no more; one that came must be listed nowhere else.
            for (LarkGid g : std::as_const(stretch.gone))
                if (topSection.value(g, -1) != int(k) || now.contains(g) || seen.contains(g))
                    return false;
            for (LarkGid g : std::as_const(stretch.came)) {
                if (topSection.contains(g) || seen.contains(g))
                    return false;
                seen.insert(g);
            }
            for (LarkGid g : std::as_const(stretch.gone))
                seen.insert(g);
            stretches.push_back(std::move(stretch));
        }
        // No section lists an entry that came: a list the loop above did not
        // see is unchanged, and held none of them when they were placed.
        for (const Stretch &stretch : stretches) {
            for (LarkGid g : stretch.gone) {
                topSection.remove(g);
                moved.insert(g);
            }
            for (LarkGid g : stretch.came) {
                topSection.insert(g, stretch.section);
                moved.insert(g);
                joined.insert(g);
            }
        }
        return true;
    }

    // Places each listed top item in the first section that lists it.
    void placeTopItems()
    {
        std::vector<std::pair<LarkGid, int>> entries;
        for (std::size_t k = 0; k < sections.size(); ++k) {
            if (sections[k].kind != Listed)
                continue;
            for (LarkGid g : sections[k].tli)
                entries.emplace_back(g, int(k));
        }
        listedTwice = topSection.place(std::move(entries));
        topSectionValid = true;
        orderKnown = false;
    }
};

void LarkOutlineView::keepSectionsOfBuild(const std::vector<quint8> &emptyAtBuild)
{
    const LarkModel *m = model();
    // Section numbers are kept in 16 bits.
    if (!m || m_viewFolders.size() < 2 || m_viewFolders.size() > 30000
        || emptyAtBuild.size() != std::size_t(m_viewFolders.size())) {
        m_sectionRows.reset();
        return;
    }
    auto kept = std::make_shared<SectionRows>();
    kept->sections.reserve(std::size_t(m_viewFolders.size()));
    for (qsizetype k = 0; k < m_viewFolders.size(); ++k) {
        SectionRows::Section s;
        s.folder = m_viewFolders.at(k);
        s.tli = m->tliItems(s.folder);
        if (m->folder(s.folder) && isSectionCollapsed(s.folder))
            s.kind = SectionRows::Collapsed;
        else if (!s.tli.isEmpty())
            s.kind = SectionRows::Listed;
        else
            s.kind = emptyAtBuild[std::size_t(k)] ? SectionRows::Empty : SectionRows::Listed;
        kept->sections.push_back(std::move(s));
    }
    // The build's outline index tells the lists' order by position, at a
    // lookup per entry instead of a walk of every top-level item.
    kept->placeTopItems();
    if (m_indexValid && !m_index.chainRepeats) {
        kept->ordered = true;
        for (std::size_t k = 0; k < kept->sections.size() && kept->ordered; ++k) {
            if (kept->sections[k].kind != SectionRows::Listed)
                continue;
            int last = -1;
            for (LarkGid g : kept->sections[k].tli) {
                const int p = m_index.position.value(g);
                if (p < 0 && !m->item(g))
                    continue; // a missing entry gives no rows
                if (kept->topSection.value(g, -1) != int(k))
                    continue;
                const bool topLevel = p >= 0 && p < m_index.chainLength && m_index.parentPos[std::size_t(p)] < 0
                    && !(m_index.flags[std::size_t(p)] & OutlineIndex::ParentOutside);
                if (!topLevel || p < last) {
                    kept->ordered = false;
                    break;
                }
                last = p;
            }
        }
        kept->orderKnown = true;
    }
    m_sectionRows = std::move(kept);
}

qsizetype LarkOutlineView::sectionRowsBytes() const
{
    if (!m_sectionRows)
        return 0;
    // Hash entries: key, value and about one control byte per slot at half load.
    return m_sectionRows->topSection.bytes();
}

bool LarkOutlineView::updateSectionsInPlace(const QSet<LarkGid> &touchedItems)
{
    const LarkModel *m = model();
    if (!m || !m_sectionRows || m_viewFolders.size() < 2 || !rowsFollowOutline(true)
        || m_rowFacts.size() != std::size_t(m_rowIds.size()))
        return false;
    QSet<LarkGid> extra;
    if (!takeBlankRowKeepers(extra))
        return false;
    SectionRows &kept = *m_sectionRows;
    const qsizetype sectionCount = m_viewFolders.size();
    if (kept.sections.size() != std::size_t(sectionCount) || m_headerRowFolders.size() != sectionCount)
        return false;

    // The header rows, in row order, must be those of the shown folders.
    std::vector<int> headerRow(std::size_t(sectionCount), -1);
    {
        QList<int> rows = m_headerRowFolders.keys();
        std::sort(rows.begin(), rows.end());
        for (qsizetype k = 0; k < sectionCount; ++k) {
            const int r = rows.at(k);
            if (r < 0 || r >= m_rowIds.size() || m_rowIds.at(r) != kFolderHeaderRowId
                || m_headerRowFolders.value(r) != m_viewFolders.at(k) || kept.sections[std::size_t(k)].folder != m_viewFolders.at(k))
                return false;
            headerRow[std::size_t(k)] = r;
        }
        if (headerRow.front() != 0)
            return false;
    }
    const auto sectionEnd = [&](qsizetype k) {
        return k + 1 < sectionCount ? headerRow[std::size_t(k + 1)] : int(m_rowIds.size());
    };
    const auto sectionOfRow = [&](int row) {
        const auto it = std::upper_bound(headerRow.cbegin(), headerRow.cend(), row);
        return int(it - headerRow.cbegin()) - 1;
    };

    // Folder-named items of level 0 carry the folder headers' labels.
    for (LarkGid g : touchedItems) {
        const LarkNode *node = m->item(g);
        if (node && node->lvl == 0)
            return false;
        const int r = rowOf(g);
        if (r >= 0 && m_rowFacts[std::size_t(r)].lvl == 0)
            return false;
    }

    // Each section keeps its kind: a collapsed one stays collapsed, an empty
    // one stays empty while its folder lists nothing and no touched item
    // took a value in it.
    bool listsChanged = false;
    // The lists that differ from those of the rows, as they were.
    std::vector<std::pair<qsizetype, QList<LarkGid>>> changedLists;
    // The first update places the top items of the lists the rows were built from.
    if (!kept.topSectionValid)
        kept.placeTopItems();
    for (qsizetype k = 0; k < sectionCount; ++k) {
        SectionRows::Section &s = kept.sections[std::size_t(k)];
        const bool collapsed = m->folder(s.folder) && isSectionCollapsed(s.folder);
        if ((s.kind == SectionRows::Collapsed) != collapsed)
            return false;
        const QList<LarkGid> &tli = m->tliItems(s.folder);
        if (s.kind == SectionRows::Empty) {
            if (!tli.isEmpty() || !m->folderItems(s.folder).isEmpty())
                return false;
            for (LarkGid g : touchedItems) {
                const LarkNode *node = m->item(g);
                if (node && (hasValue(*node, s.folder) || isBlankRowOf(*node, s.folder)))
                    return false;
            }
            continue;
        }
        if (s.kind != SectionRows::Listed)
            continue;
        if (tli.isEmpty())
            return false;
        if (!tli.isSharedWith(s.tli)) {
            // A list may be copied without a change; only its entries count.
            if (tli != s.tli) {
                listsChanged = true;
                changedLists.emplace_back(k, s.tli);
            }
            s.tli = tli;
        }
    }

    // Which section shows each top item. Items that came to another section
    // or left every one change rows as a written item does. Where each
    // changed list gained or lost a few entries in one stretch that no other
    // list holds, only those entries are placed or taken out; the entries
    // that joined a list are then checked for their order with the touched
    // items.
    QSet<LarkGid> joined;
    if (listsChanged && kept.placeChangedEntries(changedLists, extra, joined))
        listsChanged = false;
    else
        joined.clear();
    if (listsChanged) {
        const outlinesections::TopItemSections was = std::move(kept.topSection);
        kept.placeTopItems();
        was.forEach([&](LarkGid g, int k) {
            if (kept.topSection.value(g, -1) != k)
                extra.insert(g);
        });
        kept.topSection.forEach([&](LarkGid g, int) {
            if (!was.contains(g))
                extra.insert(g);
        });
    }
    // A collapsed item listed twice shows its subtree under a later section
    // too; the rebuild gives those rows.
    for (LarkGid g : std::as_const(kept.listedTwice)) {
        const LarkNode *node = m->item(g);
        if ((node && node->collapsed) || touchedItems.contains(g))
            return false;
    }

    // The lists hold top-level items in outline order; checked again when a
    // list or a top-level item changed.
    bool topLevelTouched = false;
    for (LarkGid g : touchedItems) {
        const LarkNode *node = m->item(g);
        const int r = rowOf(g);
        if (!node || node->par == 0 || (r >= 0 && m_rowFacts[std::size_t(r)].par == 0)) {
            topLevelTouched = true;
            break;
        }
    }
    // After an edit that touched top-level items but no list, the lists stay
    // in order while each touched entry still lies between its neighbours
    // in its list: a short walk along the top-level chain for each, where a
    // check of every list would walk all top-level items.
    const auto topItemsInOrder = [&](const QSet<LarkGid> &items) {
        constexpr int kMaxSteps = 4096;
        const auto follows = [m](LarkGid from, LarkGid to) {
            const LarkNode *x = m->item(from);
            for (int steps = 0; x && steps < kMaxSteps; ++steps) {
                x = m->item(x->sis);
                if (x && x->gid == to)
                    return true;
            }
            return false;
        };
        for (LarkGid g : items) {
            const int k = kept.topSection.value(g, -1);
            const LarkNode *node = m->item(g);
            if (k < 0 || !node)
                continue; // in no list, or gone: no rows to order
            if (node->par != 0)
                return false;
            const QList<LarkGid> &tli = kept.sections[std::size_t(k)].tli;
            const qsizetype at = tli.indexOf(g);
            const auto neighbour = [&](qsizetype i) {
                const LarkGid h = tli.at(i);
                return h != g && kept.topSection.value(h, -1) == k && m->item(h) ? h : LarkGid(0);
            };
            for (qsizetype i = at - 1; i >= 0; --i) {
                if (const LarkGid h = neighbour(i)) {
                    if (!follows(h, g))
                        return false;
                    break;
                }
            }
            for (qsizetype i = at + 1; at >= 0 && i < tli.size(); ++i) {
                if (const LarkGid h = neighbour(i)) {
                    if (!follows(g, h))
                        return false;
                    break;
                }
            }
        }
        return true;
    };
    const LarkGid first = m->firstItemGid;
    if (!joined.isEmpty())
        topLevelTouched = true;
    if (topLevelTouched && !listsChanged && kept.orderKnown && kept.ordered)
        topLevelTouched = !topItemsInOrder(touchedItems) || !topItemsInOrder(joined);
    if (topLevelTouched || listsChanged || !kept.orderKnown) {
        kept.orderKnown = true;
        kept.ordered = true;
        RowIndex ordinal;
        ordinal.reset(kept.topSection.size());
        int n = 0;
        for (const LarkNode *t = m->item(first); t && n <= m->items.size(); t = m->item(t->sis)) {
            if (t->par != 0)
                break;
            if (kept.topSection.contains(t->gid) && !ordinal.insertIfAbsent(t->gid, n))
                break;
            ++n;
        }
        for (qsizetype k = 0; k < sectionCount && kept.ordered; ++k) {
            const SectionRows::Section &s = kept.sections[std::size_t(k)];
            if (s.kind != SectionRows::Listed)
                continue;
            int last = -1;
            for (LarkGid g : s.tli) {
                const LarkNode *node = m->item(g);
                // Missing entries and entries of an earlier section give no rows here.
                if (!node || kept.topSection.value(g, -1) != int(k))
                    continue;
                const int o = ordinal.value(g);
                if (o >= 0 && o == last)
                    continue; // listed again in the same list
                if (node->par != 0 || o < 0 || o < last) {
                    kept.ordered = false;
                    break;
                }
                last = o;
            }
        }
    }
    if (!kept.ordered)
        return false;
    const QSet<LarkGid> &touched = extra.isEmpty() ? touchedItems : extra.unite(touchedItems);

    // The first item is left out while it is empty, from every section.
    const LarkNode *firstNode = m->item(first);
    const bool firstDropped = firstNode && firstNode->text.isEmpty() && firstNode->folderValues.isEmpty()
        && first != m_editingItem;

    // The section of a top-level item: the first that lists it, else for a
    // blank row the first of the folder it was made for; -1 for none.
    const auto topSectionOf = [&](const LarkNode *x) {
        const int k = kept.topSection.value(x->gid, -1);
        if (k >= 0 || x->home_folder == 0 || !isBlankRowOf(*x, x->home_folder))
            return k;
        return int(m_viewFolders.indexOf(x->home_folder));
    };
    // The section that shows an item now: that of its top-level ancestor,
    // -1 for none (or below a collapsed ancestor, with visible).
    const auto sectionOfItem = [&](const LarkNode *node, bool visible) {
        const LarkNode *x = node;
        for (int steps = 0; x && x->par != 0; ++steps) {
            x = m->item(x->par);
            if (!x || steps >= kMaxAncestorSteps || (visible && x->collapsed))
                return -1;
        }
        if (!x)
            return -1;
        const int k = topSectionOf(x);
        return k >= 0 && kept.sections[std::size_t(k)].kind == SectionRows::Listed ? k : -1;
    };
    if (firstNode && !touched.contains(first)) {
        const int shown = firstDropped || dropsBlankItem(firstNode) ? -1 : sectionOfItem(firstNode, true);
        const int r = rowOf(first);
        if ((r >= 0 ? sectionOfRow(r) : -1) != shown)
            return false;
    }

    const auto nextShown = [&](const LarkNode *x, int k) -> const LarkNode * {
        const LarkNode *next = nextVisibleInOutline(x);
        // Top-level items of other sections are passed over whole.
        int skips = 0;
        while (next && next->par == 0 && topSectionOf(next) != k) {
            if (++skips > m->items.size())
                return nullptr;
            next = m->item(next->sis);
        }
        return next;
    };
    // Per section, the stretch of old rows that may change and the rows
    // walked for it; spliced from the last section up once all are known.
    struct Splice
    {
        qsizetype section = 0;
        int lo = 0;
        int tail = 0;
        QList<LarkRowId> rows;
        std::vector<RowFacts> facts;
    };
    std::vector<Splice> splices;
    for (qsizetype k = 0; k < sectionCount; ++k) {
        if (kept.sections[std::size_t(k)].kind != SectionRows::Listed)
            continue;
        const int start = headerRow[std::size_t(k)] + 1;
        const int end = sectionEnd(k);
        int lo = INT_MAX;
        int hi = -1;
        // An item shown here now without a row here goes after the nearest
        // item before it in the outline that has a row in this section.
        const auto inThisSection = [&](const LarkNode *node) { return sectionOfItem(node, true) == int(k); };
        if (!touchedStretch(touched, start, start, end, inThisSection, &lo, &hi))
            return false;
        if (lo == INT_MAX)
            continue;
        lo = std::max(lo, start);

        const LarkNode *cur = nullptr;
        if (lo > start) {
            const LarkNode *before = m->item(m_rowIds.at(lo - 1));
            if (!before)
                return false;
            cur = nextShown(before, int(k));
        } else {
            cur = m->item(first);
            int skips = 0;
            while (cur && cur->par == 0 && topSectionOf(cur) != int(k)) {
                if (++skips > m->items.size())
                    return false;
                cur = m->item(cur->sis);
            }
        }
        Splice splice;
        splice.section = k;
        splice.lo = lo;
        splice.tail = end;
        for (qsizetype steps = 0; cur; ++steps) {
            if (steps > m->items.size())
                return false; // a damaged chain: the rebuild copes with it
            const int r = rowOf(cur->gid);
            if (r >= start && r < lo)
                return false;
            if (r > hi && r < end && chainUntouched(cur, touched)) {
                splice.tail = r;
                break;
            }
            if (!(cur->gid == first && firstDropped) && !dropsBlankItem(cur)) {
                splice.rows.append(cur->gid);
                splice.facts.push_back(factsOf(cur->gid, cur));
            }
            cur = nextShown(cur, int(k));
        }
        splices.push_back(std::move(splice));
    }
    if (splices.empty()) {
        // Nothing the rows show changed, but items below collapsed rows
        // count in the label column.
        m_labelTallyTouched.unite(touched);
        remeasureRowlessItems();
        return true;
    }

    // Every walked item comes from a replaced stretch or is new, so no item
    // ends up with two rows.
    const auto replaced = [&](int r) {
        for (const Splice &s : splices) {
            if (r >= s.lo && r < s.tail)
                return true;
        }
        return false;
    };
    for (const Splice &s : splices) {
        for (LarkRowId g : s.rows) {
            const int r = rowOf(g);
            if (r >= 0 && !replaced(r))
                return false;
        }
    }

    // Splice from the bottom up, so the stretches above keep their rows;
    // each header then moves by what the sections above it gained. Rows
    // added at the very end of a section start at the next header's old
    // row, so a splice counts by its section, not by where it starts.
    QHash<int, LarkGid> headers;
    QHash<int, LarkGid> headerLabels;
    int shift = 0;
    std::size_t next = 0;
    for (qsizetype k = 0; k < sectionCount; ++k) {
        const int h = headerRow[std::size_t(k)];
        for (; next < splices.size() && splices[next].section < k; ++next)
            shift += int(splices[next].rows.size()) - (splices[next].tail - splices[next].lo);
        headers.insert(h + shift, m_viewFolders.at(k));
        if (const LarkGid label = m_headerLabelItems.value(h, 0))
            headerLabels.insert(h + shift, label);
    }
    // A stretch walked again into the rows it has, each with the numbering
    // facts it had, moves nothing: a new top item after the last one of a
    // section touches the next top item, listed in another section, whose
    // rows stay. Its facts and its section's row info are taken again in
    // place, and the one real splice then finishes as a splice.
    const auto quiet = [this](const Splice &s) {
        if (qsizetype(s.rows.size()) != qsizetype(s.tail - s.lo))
            return false;
        for (qsizetype i = 0; i < s.rows.size(); ++i) {
            const RowFacts &was = m_rowFacts[std::size_t(s.lo + i)];
            const RowFacts &now = s.facts[std::size_t(i)];
            if (m_rowIds.at(s.lo + i) != s.rows.at(i) || was.id != now.id || was.par != now.par || was.lvl != now.lvl
                || was.item != now.item || was.blank != now.blank || was.skipLabel != now.skipLabel
                || was.restartSequence != now.restartSequence || was.collapsed != now.collapsed)
                return false;
        }
        return true;
    };
    QList<LarkGid> redrawn;
    if (splices.size() > 1 && m_rowInfo.size() == m_rowIds.size()
        && std::count_if(splices.cbegin(), splices.cend(), quiet) == qsizetype(splices.size()) - 1) {
        std::vector<Splice> real;
        for (Splice &s : splices) {
            if (!quiet(s)) {
                real.push_back(std::move(s));
                continue;
            }
            std::copy(s.facts.cbegin(), s.facts.cend(), m_rowFacts.begin() + s.lo);
            rebuildRowInfoAround(s.lo, s.tail, headerRow[std::size_t(s.section)], sectionEnd(s.section));
            for (LarkGid g : s.rows)
                if (touched.contains(g))
                    redrawn.append(g);
        }
        splices = std::move(real);
    }
    m_labelTallyTouched.unite(touched);
    for (auto it = splices.rbegin(); it != splices.rend(); ++it)
        spliceRows(it->lo, it->tail, it->rows, it->facts);
    m_headerRowFolders = std::move(headers);
    m_headerLabelItems = std::move(headerLabels);
    if (splices.size() == 1) {
        // One section changed: the rows, their index, numbers and labels
        // follow that splice, and only that section's row info is made again.
        const Splice &only = splices.front();
        const qsizetype k = only.section;
        const int from = headerRow[std::size_t(k)];
        const int grown = int(only.rows.size()) - (only.tail - only.lo);
        const int to = k + 1 < sectionCount ? headerRow[std::size_t(k + 1)] + grown : int(m_rowIds.size());
        finishSectionSplice(only.lo, only.tail - only.lo, only.rows.size(), from, to);
    } else {
        finishRowSplice(0, 0, 0, true);
    }
    // The rows left in place whose items the edit touched are measured again.
    for (LarkGid g : std::as_const(redrawn))
        invalidateItemRow(g);
    if (!redrawn.isEmpty())
        update();
    return true;
}
