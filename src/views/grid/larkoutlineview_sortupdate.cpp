// Reordering the rows of a sorted outline view without building them again:
// a new direction on the same folder turns each section's order round, and
// an edit of a few items moves their rows to their new places by a binary
// search over the keys kept from the build. Both give exactly the rows a
// build would, or leave the work to one.
//
// What a sorted build learns of each section's items is kept with the rows
// it gave (see sortSectionItems); the record holds only while the view's rows,
// the section lists and the number of items are the ones it was made with.

#include "views/grid/larkoutlineview_sortkeys.h"

#include "model/larkmodel.h"

#include <algorithm>
#include <map>

namespace {

// More touched items than this are cheaper to sort with the section.
constexpr qsizetype kMaxMovedRows = 64;

} // namespace

void LarkOutlineView::keepSortedRowsOfBuild()
{
    if (!m_sortSplicing && !(m_sortedRows && m_sortedRows->building))
        keepUnsortedRowsOfBuild();
    if (!m_sortedRows)
        return;
    SortedRows &kept = *m_sortedRows;
    if (m_sortSplicing) {
        kept.rows = m_rowIds;
        return;
    }
    if (!kept.building) {
        // Rows built without a sort, or changed by an update that knows
        // nothing of it.
        if (!m_rowIds.isSharedWith(kept.rows)) {
            kept.valid = false;
            kept.sections.clear();
            kept.rows = QList<LarkRowId>();
        }
        return;
    }
    kept.building = false;
    kept.sections = std::move(kept.pending);
    kept.pending.clear();
    kept.model = model();
    kept.folder = m_sortFolder;
    kept.mode = m_sortMode;
    kept.itemCount = model() ? model()->items.size() : 0;
    kept.rows = m_rowIds;
    kept.items = LarkItemTable();
    kept.valid = alignSortedSections();
    if (!kept.valid) {
        kept.sections.clear();
        kept.rows = QList<LarkRowId>();
    }
}

// Matches each section's sorted items to the rows the later passes of the
// build left of them (a subsequence, in the same order), and keeps only
// what the rows show.
bool LarkOutlineView::alignSortedSections()
{
    SortedRows &kept = *m_sortedRows;
    if (m_outlineMode != OutlineNotepad)
        return false;
    std::map<int, LarkGid> headers;
    for (auto it = m_headerRowFolders.cbegin(); it != m_headerRowFolders.cend(); ++it)
        headers.emplace(it.key(), it.value());
    if (m_rowIds.isEmpty() || m_rowIds.constFirst() != kFolderHeaderRowId || headers.empty() || headers.begin()->first != 0)
        return false;
    for (SortedSectionRows &s : kept.sections)
        s.aligned = false;
    for (auto h = headers.cbegin(); h != headers.cend(); ++h) {
        const int first = h->first + 1;
        const auto next = std::next(h);
        const int end = next == headers.cend() ? int(m_rowIds.size()) : next->first;
        SortedSectionRows *section = nullptr;
        for (SortedSectionRows &s : kept.sections) {
            if (s.folder == h->second) {
                if (s.aligned || section)
                    return false; // a folder shown twice
                section = &s;
            }
        }
        if (!section) {
            if (end > first)
                return false;
            continue;
        }
        std::vector<SortedRowEntry> entries;
        entries.reserve(std::size_t(end - first));
        std::size_t j = 0;
        for (int r = first; r < end; ++r) {
            const LarkRowId id = m_rowIds.at(r);
            while (j < section->gids.size() && section->gids[j] != id)
                ++j;
            if (j == section->gids.size())
                return false;
            entries.push_back(section->entries[j]);
            ++j;
        }
        section->entries = std::move(entries);
        section->gids = {};
        section->header = h->first;
        section->first = first;
        section->aligned = true;
    }
    // A section without rows and without a header is left out of both.
    for (SortedSectionRows &s : kept.sections) {
        if (!s.aligned) {
            s.entries.clear();
            s.gids = {};
            s.header = -1;
            s.first = -1;
        }
    }
    return true;
}

namespace {

// Whether two states of a list differ only by the given items joining or
// leaving it.
bool differOnlyIn(const QList<LarkGid> &before, const QList<LarkGid> &now, const std::vector<LarkGid> &items)
{
    const auto skip = [&items](LarkGid g) { return std::find(items.cbegin(), items.cend(), g) != items.cend(); };
    qsizetype i = 0;
    qsizetype j = 0;
    for (;;) {
        while (i < before.size() && skip(before.at(i)))
            ++i;
        while (j < now.size() && skip(now.at(j)))
            ++j;
        if (i == before.size() || j == now.size())
            return i == before.size() && j == now.size();
        if (before.at(i) != now.at(j))
            return false;
        ++i;
        ++j;
    }
}

} // namespace

bool LarkOutlineView::sortedRowsHold(const std::vector<LarkGid> &written)
{
    if (!m_sortedRows || !m_sortKeys)
        return false;
    SortedRows &kept = *m_sortedRows;
    const LarkModel *m = model();
    if (!kept.valid || !m || kept.model != m || !m_rowIds.isSharedWith(kept.rows) || kept.itemCount != m->items.size()) {
        return false;
    }
    // The passes that keep or drop rows by what other rows are, or by what an
    // edit may change, are left to a build.
    if (m_outlineMode != OutlineNotepad || !m_quickFilterText.isEmpty() || m_hideBlankItems
        || (m_filterActive && (!m_filterCriteria.isEmpty() || m_rowPredicate)))
        return false;
    for (auto it = m->folders.cbegin(); it != m->folders.cend(); ++it) {
        if (it.value().type == LarkFolder::Lookup && it.value().source_folder_gid == it.key())
            return false;
    }
    for (SortedSectionRows &s : kept.sections) {
        if (s.collapsedItem || !s.oneKind() || !s.tli.isSharedWith(m->tliItems(s.folder)))
            return false;
        const QList<LarkGid> &listed = m->folderItems(s.folder);
        if (s.listed.isSharedWith(listed))
            continue;
        // A section built from its top-level list shows the same items when
        // a written item joined or left the folder's item list.
        if (s.tli.isEmpty() || written.empty() || !differOnlyIn(s.listed, listed, written))
            return false;
        s.listed = listed;
    }
    if (m_rowFacts.size() != std::size_t(m_rowIds.size()))
        return false;
    if (!m_sortKeys->prepare(m, kept.folder)) {
        // The locale or the folder's type changed: the keys are gone.
        kept.valid = false;
        return false;
    }
    return true;
}

void LarkOutlineView::finishSortedSplice()
{
    m_factsLive = true;
    rebuildRowInfo();
    m_sortSplicing = true;
    m_keepHeaderLabels = true;
    finishRefresh();
    m_keepHeaderLabels = false;
    m_sortSplicing = false;
    m_factsLive = false;
}

// Rows [first, first + n) of the view, with their facts and entries, put in
// the order perm gives (perm[i]: the old place of the new i-th row).
void LarkOutlineView::permuteSortedRows(SortedSectionRows &section, const std::vector<int> &perm)
{
    const int first = section.first;
    const std::size_t n = perm.size();
    // Scratch kept from call to call, so a section of 100,000 rows costs no
    // page faults; the entries' buffer changes places with the section's.
    static thread_local std::vector<LarkRowId> ids;
    static thread_local std::vector<RowFacts> facts;
    static thread_local std::vector<SortedRowEntry> entries;
    ids.resize(n);
    facts.resize(n);
    entries.resize(n);
    for (std::size_t i = 0; i < n; ++i) {
        const std::size_t from = std::size_t(first + perm[i]);
        ids[i] = m_rowIds.at(qsizetype(from));
        facts[i] = m_rowFacts[from];
        // Membership is asked of the model again: the facts a build leaves
        // need not say it for every row.
        facts[i].memberKnown = false;
        entries[i] = section.entries[std::size_t(perm[i])];
    }
    LarkRowId *rows = m_rowIds.data() + first;
    std::copy(ids.cbegin(), ids.cend(), rows);
    std::copy(facts.cbegin(), facts.cend(), m_rowFacts.begin() + first);
    section.entries.swap(entries);
}

bool LarkOutlineView::resortRowsInPlace(LarkGid previousFolder, int previousMode)
{
    if (previousMode == 0)
        return sortUnsortedRowsInPlace();
    if (isUpdating() || (m_sortMode != 1 && m_sortMode != 2) || (previousMode != 1 && previousMode != 2)
        || previousMode == m_sortMode || previousFolder != m_sortFolder || !sortedRowsHold({}))
        return false;
    SortedRows &kept = *m_sortedRows;
    if (kept.folder != m_sortFolder || kept.mode != previousMode)
        return false;
    SortKeys &cache = *m_sortKeys;

    // The other direction of a strict order: the values turn round and equal
    // values keep their outline order, so each run of equal values turns
    // round once more. Empty values stay last as they were.
    for (SortedSectionRows &s : kept.sections) {
        const int n = int(s.entries.size());
        if (!s.aligned || n < 2)
            continue;
        int k = 0;
        while (k < n && s.entries[std::size_t(k)].key->kind != SortKindEmpty)
            ++k;
        for (int i = k; i < n; ++i) {
            if (s.entries[std::size_t(i)].key->kind != SortKindEmpty)
                return false;
        }
        std::vector<int> perm(static_cast<std::size_t>(n));
        for (int i = 0; i < k; ++i)
            perm[std::size_t(i)] = k - 1 - i;
        for (int i = k; i < n; ++i)
            perm[std::size_t(i)] = i;
        for (int start = 0; start < k;) {
            int end = start + 1;
            while (end < k
                   && cache.compare(*s.entries[std::size_t(perm[std::size_t(start)])].key,
                                    *s.entries[std::size_t(perm[std::size_t(end)])].key)
                          == 0)
                ++end;
            std::reverse(perm.begin() + start, perm.begin() + end);
            start = end;
        }
        permuteSortedRows(s, perm);
    }
    kept.mode = m_sortMode;
    finishSortedSplice();
    return true;
}

bool LarkOutlineView::updateSortedRowsInPlace(const QSet<LarkGid> &touched)
{
    if (m_building || (m_sortMode != 1 && m_sortMode != 2) || touched.size() > kMaxMovedRows)
        return false;
    const std::vector<LarkGid> written(touched.cbegin(), touched.cend());
    if (!sortedRowsHold(written))
        return false;
    SortedRows &kept = *m_sortedRows;
    if (kept.folder != m_sortFolder || kept.mode != m_sortMode)
        return false;
    const LarkModel *m = model();
    SortKeys &cache = *m_sortKeys;

    // Only items that have a row and kept their place in the outline: a
    // value or text written. Anything else may change which rows there are.
    struct Moved
    {
        LarkGid gid;
        const LarkNode *node;
        SortedSectionRows *section;
        int row;
    };
    std::vector<Moved> moved;
    for (LarkGid g : touched) {
        const LarkNode *node = m->item(g);
        const int r = rowOf(g);
        if (!node || r < 0 || g == m->firstItemGid || node->lvl == 0)
            return false;
        SortedSectionRows *section = nullptr;
        for (SortedSectionRows &s : kept.sections) {
            if (s.aligned && r >= s.first && r < s.first + int(s.entries.size()))
                section = &s;
        }
        if (!section)
            return false;
        // An entry without a digest was made from the kept table's links.
        quint64 shape = section->entries[std::size_t(r - section->first)].shape;
        if (shape == 0) {
            const auto &shard = kept.items.shard(LarkItemTable::shardIndex(g));
            const auto was = shard.constFind(g);
            if (was == shard.cend())
                return false;
            shape = sortedRowShape(was.value());
        }
        if (sortedRowShape(*node) != shape)
            return false;
        moved.push_back({g, node, section, r});
    }

    // New keys first: a section whose values become a mix of kinds is
    // sorted by a build.
    for (const Moved &mv : moved) {
        SortKey *key = mv.section->entries[std::size_t(mv.row - mv.section->first)].key;
        const QVariant source = SortKeys::sourceOf(mv.node, m_sortFolder);
        if (!SortKeys::sameSource(key->source, source)) {
            --mv.section->kindCount[key->kind];
            cache.fill(*key, source);
            ++mv.section->kindCount[key->kind];
        }
    }
    for (const Moved &mv : moved) {
        if (!mv.section->oneKind()) {
            kept.valid = false;
            return false;
        }
    }

    const bool ascending = m_sortMode == 1;
    const auto before = [&cache, ascending](const SortedRowEntry &a, const SortedRowEntry &b) {
        const bool ae = a.key->kind == SortKindEmpty;
        const bool be = b.key->kind == SortKindEmpty;
        if (ae != be)
            return be;
        if (!ae) {
            const int c = cache.compare(*a.key, *b.key);
            if (c != 0)
                return ascending ? c < 0 : c > 0;
        }
        return a.rank < b.rank;
    };
    LarkRowId *rows = m_rowIds.data(); // parts the rows from the record's copy once
    for (const Moved &mv : moved) {
        SortedSectionRows &s = *mv.section;
        const int i = mv.row - s.first;
        const int n = int(s.entries.size());
        const SortedRowEntry entry = s.entries[std::size_t(i)];
        // The place among the other rows: a binary search that steps over the
        // row itself.
        int lo = 0;
        int hi = n - 1;
        while (lo < hi) {
            const int mid = (lo + hi) / 2;
            const int at = mid < i ? mid : mid + 1;
            if (before(s.entries[std::size_t(at)], entry))
                lo = mid + 1;
            else
                hi = mid;
        }
        const int j = lo;
        RowFacts facts = factsOf(mv.gid, mv.node);
        const auto place = [i, j](auto begin) {
            if (j < i)
                std::rotate(begin + j, begin + i, begin + i + 1);
            else if (j > i)
                std::rotate(begin + i, begin + i + 1, begin + j + 1);
        };
        place(rows + s.first);
        place(m_rowFacts.begin() + s.first);
        place(s.entries.begin());
        m_rowFacts[std::size_t(s.first + j)] = facts;
        // The rows in between moved by one.
        for (Moved &other : moved) {
            const int p = other.row - s.first;
            if (other.section != &s || other.gid == mv.gid)
                continue;
            if (i < j && p > i && p <= j)
                --other.row;
            else if (j < i && p >= j && p < i)
                ++other.row;
        }
    }
    finishSortedSplice();
    return true;
}
