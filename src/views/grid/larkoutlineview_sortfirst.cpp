// The first sort choice on a view that shows its sections unsorted. A sorted
// build lists each section's items in outline order and orders them by their
// keys; when no row is collapsed and no pass drops rows by what they are,
// those items are exactly the section's unsorted rows, so the rows are put in
// order where they are, with their facts, instead of being built again. The
// keys are the ones the view keeps, checked again only for the items the
// model wrote since they were last checked.

#include "views/grid/larkoutlineview_sortkeys.h"

#include "model/larkmodel.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstring>
#include <map>

namespace {

// At most this many written shards of the model's table are compared entry
// by entry; more are left to a build.
constexpr int kMaxChangedShards = 64;

struct RadixEntry
{
    quint64 key;
    int index;
};

// A stable sort by key, a byte at a time from the lowest; bytes that every
// key shares cost one counting pass.
void radixSort(std::vector<RadixEntry> &entries)
{
    // Kept from sort to sort: memory the process has touched already costs
    // no page faults when it is filled again.
    static thread_local std::vector<RadixEntry> other;
    other.resize(entries.size());
    for (int shift = 0; shift < 64; shift += 8) {
        std::array<std::size_t, 257> count{};
        for (const RadixEntry &e : entries)
            ++count[((e.key >> shift) & 0xff) + 1];
        if (std::find(count.cbegin() + 1, count.cend(), entries.size()) != count.cend())
            continue;
        for (std::size_t b = 1; b < count.size(); ++b)
            count[b] += count[b - 1];
        for (const RadixEntry &e : entries)
            other[count[(e.key >> shift) & 0xff]++] = e;
        entries.swap(other);
    }
}

// A number as an unsigned integer in the same order; both zeros are one.
quint64 orderedBits(double v)
{
    if (v == 0)
        v = 0;
    const quint64 bits = std::bit_cast<quint64>(v);
    return (bits >> 63) ? ~bits : bits | (quint64(1) << 63);
}

// Whether two states of an entry of the model's table give the same unsorted
// rows: the same links and flags. The first item is left out of the rows
// while it is empty, so its emptiness counts too.
bool sameRowsFrom(const LarkNode &a, const LarkNode &b, LarkGid first)
{
    if (a.nex != b.nex || a.prv != b.prv || a.par != b.par || a.sis != b.sis || a.lvl != b.lvl
        || a.collapsed != b.collapsed)
        return false;
    const auto empty = [](const LarkNode &n) { return n.text.isEmpty() && n.folderValues.isEmpty(); };
    return a.gid != first || empty(a) == empty(b);
}

} // namespace

void LarkOutlineView::SortKeys::rankTexts()
{
    if (rankedEpoch == textEpoch)
        return;
    std::vector<SortKey *> texts;
    texts.reserve(keys.size());
    for (auto &[gid, key] : keys) {
        if (key.kind == SortKindText) {
            textKey(key);
            texts.push_back(&key);
        }
    }
    std::sort(texts.begin(), texts.end(), [](SortKey *a, SortKey *b) { return a->text->compare(*b->text) < 0; });
    quint32 rank = 0;
    for (std::size_t i = 0; i < texts.size(); ++i) {
        if (i > 0 && texts[i - 1]->text->compare(*texts[i]->text) != 0)
            ++rank;
        texts[i]->textRank = rank;
    }
    rankedEpoch = textEpoch;
}

void LarkOutlineView::keepUnsortedRowsOfBuild()
{
    if (!m_sortedRows)
        m_sortedRows = std::make_shared<SortedRows>();
    SortedRows::Unsorted &u = m_sortedRows->unsorted;
    const LarkModel *m = model();
    // Rows a build gave, or that an update in place brought to what a build
    // gives, describe the model's table as it is now.
    u.valid = m && m_sortMode == 0 && m_outlineMode == OutlineNotepad && !m_viewFolders.isEmpty();
    if (!u.valid) {
        u = SortedRows::Unsorted();
        return;
    }
    u.model = m;
    u.rows = m_rowIds;
    u.items = m->items;
    u.folders = m_viewFolders;
    u.editing = m_editingItem;
    u.tli.clear();
    u.listed.clear();
    for (LarkGid f : std::as_const(m_viewFolders)) {
        u.tli.push_back(m->tliItems(f));
        u.listed.push_back(m->folderItems(f));
    }
}

bool LarkOutlineView::sortUnsortedRowsInPlace()
{
    const LarkModel *m = model();
    if (!m || !m_sortedRows || isUpdating() || m_building || (m_sortMode != 1 && m_sortMode != 2))
        return false;
    SortedRows &kept = *m_sortedRows;
    SortedRows::Unsorted &u = kept.unsorted;
    if (!u.valid || u.model != m || !m_rowIds.isSharedWith(u.rows) || u.folders != m_viewFolders
        || u.editing != m_editingItem || u.items.size() != m->items.size()
        || m_rowFacts.size() != std::size_t(m_rowIds.size()))
        return false;
    // The passes that keep or drop rows by what they are give other items
    // than a sorted build's lists.
    if (m_outlineMode != OutlineNotepad || !m_quickFilterText.isEmpty() || m_hideBlankItems || m_viewDate.isValid()
        || (m_hoistActive && !m_hoistedItems.isEmpty()) || (m_filterActive && (!m_filterCriteria.isEmpty() || m_rowPredicate)))
        return false;
    for (auto it = m->folders.cbegin(); it != m->folders.cend(); ++it) {
        if (it.value().type == LarkFolder::Lookup && it.value().source_folder_gid == it.key())
            return false;
    }
    for (qsizetype i = 0; i < m_viewFolders.size(); ++i) {
        if (!u.tli[std::size_t(i)].isSharedWith(m->tliItems(m_viewFolders.at(i)))
            || !u.listed[std::size_t(i)].isSharedWith(m->folderItems(m_viewFolders.at(i))))
            return false;
    }
    // Written entries may have changed values, not what places an item.
    const bool sameTable = u.items.isSharedWith(m->items);
    if (!sameTable) {
        int changed = 0;
        const LarkGid first = m->firstItemGid;
        const bool same = m->items.forEachChangedShard(u.items, [&](const auto &now, const auto &was) {
            if (++changed > kMaxChangedShards || now.size() != was.size())
                return false;
            for (auto it = now.cbegin(); it != now.cend(); ++it) {
                const auto old = was.constFind(it.key());
                if (old == was.cend() || !sameRowsFrom(it.value(), old.value(), first))
                    return false;
            }
            return true;
        });
        if (!same)
            return false;
    }

    // The sections as the rows show them.
    std::map<int, LarkGid> headers;
    for (auto it = m_headerRowFolders.cbegin(); it != m_headerRowFolders.cend(); ++it)
        headers.emplace(it.key(), it.value());
    const int rowCount = int(m_rowIds.size());
    for (auto h = headers.cbegin(); h != headers.cend(); ++h) {
        const auto next = std::next(h);
        const int end = next == headers.cend() ? rowCount : next->first;
        for (int r = h->first + 1; r < end; ++r) {
            const RowFacts &f = m_rowFacts[std::size_t(r)];
            // A collapsed row hides items that may sort before it.
            if (f.id != m_rowIds.at(r) || !f.item || f.collapsed)
                return false;
        }
    }
    if (headers.empty() || headers.begin()->first != 0)
        return false;
    for (const auto &[row, folder] : headers) {
        if (std::count_if(headers.cbegin(), headers.cend(), [f = folder](const auto &e) { return e.second == f; }) != 1)
            return false; // a folder shown twice
    }

    // The keys: made for items that have none, read again for the items of
    // the shards the model wrote since they were last checked.
    if (!m_sortKeys)
        m_sortKeys = std::make_shared<SortKeys>();
    SortKeys &cache = *m_sortKeys;
    cache.prepare(m, m_sortFolder);
    bool keysHold = !cache.keys.empty() && cache.checked.size() > 0;
    if (keysHold && !cache.checked.isSharedWith(m->items)) {
        int changed = 0;
        keysHold = m->items.forEachChangedShard(cache.checked, [&](const auto &now, const auto &) {
            if (++changed > kMaxChangedShards)
                return false;
            for (auto it = now.cbegin(); it != now.cend(); ++it) {
                const auto key = cache.keys.find(it.key());
                if (key == cache.keys.end())
                    continue;
                const QVariant source = SortKeys::sourceOf(&it.value(), m_sortFolder);
                if (!SortKeys::sameSource(key->second.source, source))
                    cache.fill(key->second, source);
            }
            return true;
        });
    }
    qsizetype checkedKeys = 0;
    cache.keys.reserve(cache.keys.size() + std::size_t(rowCount));

    struct Section
    {
        LarkGid folder;
        int header;
        int first;
        std::vector<SortKey *> keys; // in row order
        int kindCount[4] = {0, 0, 0, 0};
    };
    std::vector<Section> sections;
    for (auto h = headers.cbegin(); h != headers.cend(); ++h) {
        const auto next = std::next(h);
        const int end = next == headers.cend() ? rowCount : next->first;
        Section s{h->second, h->first, h->first + 1, {}};
        s.keys.reserve(std::size_t(end - s.first));
        for (int r = s.first; r < end; ++r) {
            const LarkGid g = m_rowIds.at(r);
            const auto [it, made] = cache.keys.try_emplace(g);
            if (made || !keysHold) {
                const QVariant source = SortKeys::sourceOf(m->item(g), m_sortFolder);
                if (made || !SortKeys::sameSource(it->second.source, source))
                    cache.fill(it->second, source);
                ++checkedKeys;
            }
            s.keys.push_back(&it->second);
            ++s.kindCount[it->second.kind];
        }
        sections.push_back(std::move(s));
    }
    // Every key is known to hold for the table as it is now when the kept
    // ones did or when each of them was read again.
    cache.checked = keysHold || std::size_t(checkedKeys) == cache.keys.size() ? m->items : LarkItemTable();

    // Each section in order: empty values last in both directions, equal
    // values in outline order. The rows are written in place: the unsorted
    // record lets go of them first, so they are not copied.
    const bool ascending = m_sortMode == 1;
    static thread_local std::vector<SortedRowEntry> spare;
    for (SortedSectionRows &old : kept.sections) {
        if (old.entries.capacity() > spare.capacity())
            spare.swap(old.entries);
    }
    kept.sections.clear();
    u.rows = QList<LarkRowId>();
    u.valid = false;
    for (Section &s : sections) {
        const int n = int(s.keys.size());
        static thread_local std::vector<int> order;
        order.clear();
        order.reserve(std::size_t(n));
        const bool numbers = s.kindCount[SortKindDate] == 0 && s.kindCount[SortKindText] == 0;
        const bool dates = s.kindCount[SortKindNumber] == 0 && s.kindCount[SortKindText] == 0;
        const bool texts = s.kindCount[SortKindNumber] == 0 && s.kindCount[SortKindDate] == 0;
        if (numbers || dates || texts) {
            if (texts && s.kindCount[SortKindText] > 0)
                cache.rankTexts();
            static thread_local std::vector<RadixEntry> entries;
            entries.clear();
            entries.reserve(std::size_t(n));
            for (int i = 0; i < n; ++i) {
                // The keys lie scattered over the kept table; asking for a
                // few ahead hides most of the wait for memory.
                if (i + 8 < n)
                    __builtin_prefetch(s.keys[std::size_t(i + 8)]);
                const SortKey &k = *s.keys[std::size_t(i)];
                if (k.kind == SortKindEmpty)
                    continue;
                quint64 v = k.kind == SortKindText ? quint64(k.textRank)
                    : k.kind == SortKindDate       ? orderedBits(double(k.seconds))
                                                   : orderedBits(k.number);
                entries.push_back({ascending ? v : ~v, i});
            }
            radixSort(entries);
            for (const RadixEntry &e : entries)
                order.push_back(e.index);
        } else {
            // A mix of kinds is compared as the build compares it.
            for (int i = 0; i < n; ++i) {
                if (s.keys[std::size_t(i)]->kind != SortKindEmpty)
                    order.push_back(i);
            }
            std::stable_sort(order.begin(), order.end(), [&cache, &s, ascending](int a, int b) {
                const int c = cache.compare(*s.keys[std::size_t(a)], *s.keys[std::size_t(b)]);
                return ascending ? c < 0 : c > 0;
            });
        }
        for (int i = 0; i < n; ++i) {
            if (s.keys[std::size_t(i)]->kind == SortKindEmpty)
                order.push_back(i);
        }

        // What a sorted build keeps of the section, for the next direction
        // or edit; the digests of the items' links are read from the table
        // kept with the record when an edit asks for them.
        SortedSectionRows record;
        record.folder = s.folder;
        const qsizetype at = m_viewFolders.indexOf(s.folder);
        record.tli = u.tli[std::size_t(at)];
        record.listed = u.listed[std::size_t(at)];
        std::copy(std::begin(s.kindCount), std::end(s.kindCount), std::begin(record.kindCount));
        record.header = s.header;
        record.first = s.first;
        record.aligned = true;
        if (spare.capacity() >= std::size_t(n))
            record.entries.swap(spare);
        record.entries.resize(std::size_t(n));
        for (int i = 0; i < n; ++i)
            record.entries[std::size_t(i)] = {s.keys[std::size_t(i)], 0, i};
        // Membership follows from the lists and the values: while the table
        // is the one the rows were built from, what the rows knew of it holds.
        static thread_local std::vector<bool> known;
        known.assign(std::size_t(n), false);
        for (int i = 0; sameTable && i < n; ++i)
            known[std::size_t(i)] = m_rowFacts[std::size_t(s.first + i)].memberKnown;
        kept.sections.push_back(std::move(record));
        permuteSortedRows(kept.sections.back(), order);
        for (int i = 0; i < n; ++i)
            m_rowFacts[std::size_t(s.first + i)].memberKnown = known[std::size_t(order[std::size_t(i)])];
    }
    kept.pending.clear();
    kept.building = false;
    kept.model = m;
    kept.folder = m_sortFolder;
    kept.mode = m_sortMode;
    kept.itemCount = m->items.size();
    kept.items = m->items;
    kept.valid = true;
    finishSortedSplice();
    return true;
}
