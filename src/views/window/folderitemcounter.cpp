#include "views/window/folderitemcounter.h"

#include "model/larkmodel.h"

#include <vector>

void FolderItemCounter::clear()
{
    m_counted = false;
    m_items = LarkItemTable();
    m_lists.clear();
    m_listed.clear();
    m_valued.clear();
}

void FolderItemCounter::addValues(const Shard &shard, int sign, QHash<LarkGid, int> &counts)
{
    for (auto it = shard.constBegin(); it != shard.constEnd(); ++it) {
        const auto &values = it.value().folderValues;
        for (auto v = values.constBegin(); v != values.constEnd(); ++v)
            counts[v.key()] += sign;
    }
}

int FolderItemCounter::existing(const QList<LarkGid> &list, const LarkItemTable &items)
{
    int n = 0;
    for (LarkGid g : list) {
        if (items.contains(g))
            ++n;
    }
    return n;
}

// A shard still shared with the counted copy holds the same items, so only the
// shards written since are taken out with their old content and put back with
// their new one. When most shards changed (a document read afresh) one full pass
// is cheaper.
void FolderItemCounter::refresh(const LarkModel &model)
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

    if (full) {
        m_valued.clear();
        for (int i = 0; i < LarkItemTable::ShardCount; ++i)
            addValues(items.shard(i), 1, m_valued);
    } else if (changedCount > 0) {
        for (int i = 0; i < LarkItemTable::ShardCount; ++i) {
            if (!changed[i])
                continue;
            addValues(m_items.shard(i), -1, m_valued);
            addValues(items.shard(i), 1, m_valued);
        }
    }

    QHash<LarkGid, int> listed;
    listed.reserve(model.folderItemLists.size());
    for (auto it = model.folderItemLists.constBegin(); it != model.folderItemLists.constEnd(); ++it) {
        const QList<LarkGid> &list = it.value();
        const auto old = m_lists.constFind(it.key());
        if (full || old == m_lists.constEnd() || !list.isSharedWith(*old)) {
            listed.insert(it.key(), existing(list, items));
            continue;
        }
        // The same list: only its entries in written shards can have come or gone.
        int n = m_listed.value(it.key());
        if (changedCount > 0) {
            for (LarkGid g : list) {
                if (changed[LarkItemTable::shardIndex(g)])
                    n += int(items.contains(g)) - int(m_items.contains(g));
            }
        }
        listed.insert(it.key(), n);
    }
    m_listed = std::move(listed);
    m_items = items;
    m_lists = model.folderItemLists;
    m_counted = true;
}
