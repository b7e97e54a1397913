#include "views/window/folderitemcounter.h"

#include "model/larkmodel.h"

#include <QSet>
#include <QVarLengthArray>

#include <algorithm>
#include <memory>
#include <optional>
#include <vector>

// The last counts of each model that a counter holds, with the number of
// counters that keep them; dropped with the last of those.
struct FolderItemCounter::Shared
{
    std::shared_ptr<FolderItemCounter> counts;
    int users = 0;
};

QHash<const LarkModel *, FolderItemCounter::Shared> &FolderItemCounter::sharedCounts()
{
    static QHash<const LarkModel *, Shared> shared;
    return shared;
}

FolderItemCounter::~FolderItemCounter()
{
    release();
}

void FolderItemCounter::release()
{
    if (!m_sharedModel)
        return;
    auto &shared = sharedCounts();
    const auto it = shared.find(m_sharedModel);
    if (it != shared.end() && --it->users <= 0)
        shared.erase(it);
    m_sharedModel = nullptr;
}

// Copies of the tables: each shares its data with the other's until written.
void FolderItemCounter::takeCountsOf(const FolderItemCounter &other)
{
    m_counted = other.m_counted;
    m_countedAfresh = other.m_countedAfresh;
    m_changed = other.m_changed;
    m_items = other.m_items;
    m_lists = other.m_lists;
    m_sorted = other.m_sorted;
    m_listed = other.m_listed;
    m_valued = other.m_valued;
}

void FolderItemCounter::clear()
{
    release();
    m_counted = false;
    m_countedAfresh = false;
    m_changed.clear();
    m_items = LarkItemTable();
    m_lists.clear();
    m_sorted.clear();
    m_listed.clear();
    m_valued.clear();
}

namespace {

// Folder gid -> dense slot, open addressing over a power-of-two table. The value
// pass makes one look-up per value, and a QHash look-up there cost several times
// the walk itself.
class FolderSlots
{
public:
    explicit FolderSlots(const QHash<LarkGid, LarkFolder> &folders)
    {
        qsizetype size = 16;
        while (size < folders.size() * 2)
            size *= 2;
        m_mask = size_t(size - 1);
        m_keys.assign(size_t(size), 0);
        m_slots.assign(size_t(size), -1);
        for (auto it = folders.constBegin(); it != folders.constEnd(); ++it) {
            if (it.key() == 0)
                continue;
            size_t at = home(it.key());
            while (m_keys[at] != 0)
                at = (at + 1) & m_mask;
            m_keys[at] = it.key();
            m_slots[at] = int(m_gids.size());
            m_gids.push_back(it.key());
        }
    }
    int slotOf(LarkGid gid) const
    {
        for (size_t at = home(gid);; at = (at + 1) & m_mask) {
            if (m_keys[at] == gid)
                return m_slots[at];
            if (m_keys[at] == 0)
                return -1;
        }
    }
    size_t count() const { return m_gids.size(); }
    LarkGid gidOf(size_t slot) const { return m_gids[slot]; }

private:
    size_t home(LarkGid gid) const { return size_t((gid * 0x9E3779B97F4A7C15ull) >> 20) & m_mask; }

    size_t m_mask = 0;
    std::vector<LarkGid> m_keys;
    std::vector<int> m_slots;
    std::vector<LarkGid> m_gids;
};

// The item gids below a bound as one bit each, taken while the value pass walks
// the items anyway. Gids are handed out from a counter, so below the model's next
// gid the set is small enough to sit in the cache, and a list entry costs a bit
// test instead of a look-up in the item table. A gid at or past the bound (a
// damaged file can hold any) is looked up in the table.
class ItemBits
{
public:
    ItemBits(const LarkItemTable &items, LarkGid nextGid) : m_items(items)
    {
        // At most 32 bytes per item: past that (a few items with huge gids)
        // the rest is left to the table.
        const quint64 cap = quint64(items.size()) * 256 + 4096;
        m_bound = std::min<quint64>(nextGid, cap);
        m_words.assign(size_t((m_bound + 63) / 64), 0);
    }
    void add(LarkGid gid)
    {
        if (gid < m_bound)
            m_words[size_t(gid / 64)] |= quint64(1) << (gid % 64);
    }
    bool contains(LarkGid gid) const
    {
        if (gid < m_bound)
            return (m_words[size_t(gid / 64)] >> (gid % 64)) & 1;
        return m_items.contains(gid);
    }

private:
    const LarkItemTable &m_items;
    quint64 m_bound = 0;
    std::vector<quint64> m_words;
};

// Sums the values of the shard into the slots of the model's folders or, for a
// gid that is no folder now, into the spill table, with the sign given; with
// bits, each item's gid goes in too, in the same walk.
void addValues(const LarkItemTable::Shard &shard, int sign, const FolderSlots &index, std::vector<int> &sums,
               QHash<LarkGid, int> &spill, ItemBits *bits = nullptr)
{
    for (auto it = shard.constBegin(); it != shard.constEnd(); ++it) {
        if (bits)
            bits->add(it.key());
        const auto &values = it.value().folderValues;
        for (auto v = values.constBegin(); v != values.constEnd(); ++v) {
            const int slot = index.slotOf(v.key());
            if (slot >= 0)
                sums[size_t(slot)] += sign;
            else
                spill[v.key()] += sign;
        }
    }
}

} // namespace

// Counts the entries of the lists that are items. The look-ups are made shard by
// shard (a counting sort on the shard index), so each shard's table is walked
// while it is in the cache instead of jumping across the whole item table.
void FolderItemCounter::countExisting(const QList<const QList<LarkGid> *> &lists, const LarkItemTable &items,
                                      QList<int> &counts)
{
    counts.fill(0, lists.size());
    std::vector<int> start(LarkItemTable::ShardCount + 1, 0);
    qsizetype total = 0;
    for (const QList<LarkGid> *list : lists) {
        for (LarkGid g : *list)
            ++start[LarkItemTable::shardIndex(g) + 1];
        total += list->size();
    }
    for (int i = 0; i < LarkItemTable::ShardCount; ++i)
        start[i + 1] += start[i];
    struct Probe
    {
        LarkGid gid;
        int list;
    };
    std::vector<Probe> probes(static_cast<size_t>(total));
    std::vector<int> next(start.begin(), start.end() - 1);
    for (int l = 0; l < lists.size(); ++l) {
        for (LarkGid g : *lists.at(l))
            probes[size_t(next[LarkItemTable::shardIndex(g)]++)] = Probe{g, l};
    }
    for (int shard = 0; shard < LarkItemTable::ShardCount; ++shard) {
        const Shard &table = items.shard(shard);
        for (int i = start[shard]; i < start[shard + 1]; ++i) {
            if (table.contains(probes[size_t(i)].gid))
                ++counts[probes[size_t(i)].list];
        }
    }
}

// A list written since it was counted: an edit adds or takes a few entries in
// one place, so the entries before and after that stretch are the ones counted
// before, and only the stretch (and, in the rest, entries naming an item that
// came or went) counts otherwise. A list rewritten more widely is counted
// afresh (nothing returned).
std::optional<int> FolderItemCounter::countChangedList(const QList<LarkGid> &was, const QList<LarkGid> &now,
                                                       int wasCount, const LarkItemTable &items,
                                                       const QSet<LarkGid> &cameOrWent) const
{
    constexpr qsizetype kMostRewritten = 256;
    constexpr qsizetype kMostCameOrWent = 16;
    const qsizetype common = std::min(was.size(), now.size());
    const qsizetype head = std::mismatch(was.cbegin(), was.cbegin() + common, now.cbegin()).first - was.cbegin();
    const qsizetype room = common - head;
    const qsizetype tail =
        std::mismatch(was.crbegin(), was.crbegin() + room, now.crbegin()).first - was.crbegin();
    const qsizetype wasMiddle = was.size() - head - tail;
    const qsizetype nowMiddle = now.size() - head - tail;
    if (wasMiddle + nowMiddle > kMostRewritten || cameOrWent.size() > kMostCameOrWent)
        return std::nullopt;
    int n = wasCount;
    for (qsizetype i = head; i < head + wasMiddle; ++i)
        n -= int(m_items.contains(was.at(i)));
    for (qsizetype i = head; i < head + nowMiddle; ++i)
        n += int(items.contains(now.at(i)));
    if (cameOrWent.isEmpty())
        return n;
    // The kept entries that name an item that came or went.
    struct Moved
    {
        LarkGid gid;
        int by;
    };
    QVarLengthArray<Moved, kMostCameOrWent> moved;
    for (LarkGid g : cameOrWent)
        moved.append({g, int(items.contains(g)) - int(m_items.contains(g))});
    const auto countKept = [&](qsizetype from, qsizetype to) {
        for (qsizetype i = from; i < to; ++i) {
            const LarkGid g = now.at(i);
            for (const Moved &m : moved)
                n += g == m.gid ? m.by : 0;
        }
    };
    countKept(0, head);
    countKept(now.size() - tail, now.size());
    return n;
}

// A shard still shared with the counted copy holds the same items, so only the
// shards written since are taken out with their old content and put back with
// their new one. When most shards changed (a document read afresh) one full pass
// is cheaper.
void FolderItemCounter::refresh(const LarkModel &model)
{
    auto &shared = sharedCounts();
    if (m_sharedModel != &model) {
        release();
        Shared &entry = shared[&model];
        ++entry.users;
        m_sharedModel = &model;
        // Counts of another model that was at this address count afresh:
        // none of its tables are shared with this one's.
        if (!m_counted && entry.counts)
            takeCountsOf(*entry.counts);
    }
    countModel(model);
    Shared &entry = shared[&model];
    if (!entry.counts)
        entry.counts = std::make_shared<FolderItemCounter>();
    entry.counts->takeCountsOf(*this);
}

void FolderItemCounter::countModel(const LarkModel &model)
{
    const LarkItemTable &items = model.items;
    std::vector<bool> changed(LarkItemTable::ShardCount, false);
    int changedCount = 0;
    for (int i = 0; i < LarkItemTable::ShardCount; ++i) {
        if (!m_counted || !items.shard(i).isSharedWith(m_items.shard(i))) {
            changed[i] = true;
            ++changedCount;
        }
    }
    const bool full = !m_counted || changedCount > LarkItemTable::ShardCount / 2;
    m_countedAfresh = full;
    m_changed.clear();

    if (full)
        m_valued.clear();
    std::optional<ItemBits> bits;
    if (full)
        bits.emplace(items, model.nextGid);
    if (full || changedCount > 0) {
        const FolderSlots index(model.folders);
        std::vector<int> sums(index.count(), 0);
        QHash<LarkGid, int> spill;
        for (int i = 0; i < LarkItemTable::ShardCount; ++i) {
            if (full) {
                addValues(items.shard(i), 1, index, sums, spill, &*bits);
                continue;
            }
            if (!changed[i])
                continue;
            addValues(m_items.shard(i), -1, index, sums, spill);
            addValues(items.shard(i), 1, index, sums, spill);
        }
        for (size_t slot = 0; slot < sums.size(); ++slot) {
            if (sums[slot] != 0) {
                m_valued[index.gidOf(slot)] += sums[slot];
                m_changed.insert(index.gidOf(slot));
            }
        }
        for (auto it = spill.constBegin(); it != spill.constEnd(); ++it) {
            m_valued[it.key()] += it.value();
            if (it.value() != 0)
                m_changed.insert(it.key());
        }
    }

    // Only an entry naming an item that came or went in a written shard can
    // count otherwise than before; an edit that moved items or changed their
    // text leaves every unchanged list's count as it was.
    QSet<LarkGid> cameOrWent;
    if (!full) {
        for (int i = 0; i < LarkItemTable::ShardCount; ++i) {
            if (!changed[i])
                continue;
            const Shard &now = items.shard(i);
            const Shard &was = m_items.shard(i);
            for (auto it = now.constBegin(); it != now.constEnd(); ++it) {
                if (!was.contains(it.key()))
                    cameOrWent.insert(it.key());
            }
            for (auto it = was.constBegin(); it != was.constEnd(); ++it) {
                if (!now.contains(it.key()))
                    cameOrWent.insert(it.key());
            }
        }
    }

    QHash<LarkGid, int> listed;
    listed.reserve(model.folderItemLists.size());
    QList<LarkGid> recount;
    QList<const QList<LarkGid> *> recountLists;
    QHash<LarkGid, std::shared_ptr<const std::vector<LarkGid>>> sorted;
    for (auto it = model.folderItemLists.constBegin(); it != model.folderItemLists.constEnd(); ++it) {
        const QList<LarkGid> &list = it.value();
        const auto old = m_lists.constFind(it.key());
        if (full || old == m_lists.constEnd()) {
            recount.append(it.key());
            recountLists.append(&list);
            continue;
        }
        if (!list.isSharedWith(*old)) {
            const std::optional<int> n = countChangedList(*old, list, m_listed.value(it.key()), items, cameOrWent);
            if (n) {
                listed.insert(it.key(), *n);
            } else {
                recount.append(it.key());
                recountLists.append(&list);
            }
            continue;
        }
        // The same list: only its entries for items that came or went count
        // otherwise. Its entries are kept sorted (made on the first such edit),
        // so each of those items costs a binary search, not a walk of the list.
        // Looked up through the const table: a non-const look-up would copy the
        // whole table (and every sorted list in it) while another counter
        // shares it.
        int n = m_listed.value(it.key());
        std::shared_ptr<const std::vector<LarkGid>> entries = std::as_const(m_sorted).value(it.key());
        if (!cameOrWent.isEmpty()) {
            if (!entries) {
                auto made = std::make_shared<std::vector<LarkGid>>(list.cbegin(), list.cend());
                std::sort(made->begin(), made->end());
                entries = std::move(made);
            }
            for (LarkGid g : std::as_const(cameOrWent)) {
                const auto range = std::equal_range(entries->cbegin(), entries->cend(), g);
                if (range.first != range.second)
                    n += int(range.second - range.first) * (int(items.contains(g)) - int(m_items.contains(g)));
            }
        }
        if (entries)
            sorted.insert(it.key(), std::move(entries));
        listed.insert(it.key(), n);
    }
    QList<int> counts;
    if (bits) {
        // Every list is counted afresh: one bit test per entry.
        counts.fill(0, recountLists.size());
        for (qsizetype l = 0; l < recountLists.size(); ++l) {
            int n = 0;
            for (LarkGid g : *recountLists.at(l))
                n += int(bits->contains(g));
            counts[l] = n;
        }
    } else {
        countExisting(recountLists, items, counts);
    }
    for (qsizetype i = 0; i < recount.size(); ++i)
        listed.insert(recount.at(i), counts.at(i));
    if (!full) {
        for (auto it = listed.constBegin(); it != listed.constEnd(); ++it) {
            if (m_listed.value(it.key()) != it.value())
                m_changed.insert(it.key());
        }
        for (auto it = m_listed.constBegin(); it != m_listed.constEnd(); ++it) {
            if (it.value() != 0 && !listed.contains(it.key()))
                m_changed.insert(it.key());
        }
    }
    m_listed = std::move(listed);
    m_sorted = std::move(sorted);
    m_items = items;
    m_lists = model.folderItemLists;
    m_counted = true;
}
