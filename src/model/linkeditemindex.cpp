#include "model/linkeditemindex.h"

#include <algorithm>

QList<LarkGid> LinkedItemIndex::itemsLinkedTo(const LarkItemTable &items, LarkGid source)
{
    if (source == 0)
        return {};
    catchUp(items);
    QList<LarkGid> found = m_bySource.value(source);
    found.removeAll(source);
    std::sort(found.begin(), found.end());
    return found;
}

// A shard still shared with the copy read last holds the same items; each
// other one is taken out as it was and put in as it is.
void LinkedItemIndex::catchUp(const LarkItemTable &items)
{
    if (m_built && items.isSharedWith(m_read))
        return;
    if (!m_built) {
        m_bySource.clear();
        for (int i = 0; i < LarkItemTable::ShardCount; ++i)
            take(items.shard(i), true);
    } else {
        items.forEachChangedShard(m_read, [this](const LarkItemTable::Shard &now, const LarkItemTable::Shard &was) {
            take(was, false);
            take(now, true);
            return true;
        });
    }
    m_read = items;
    m_built = true;
}

void LinkedItemIndex::take(const LarkItemTable::Shard &shard, bool add)
{
    for (auto it = shard.cbegin(); it != shard.cend(); ++it) {
        const LarkGid source = it.value().linked_to;
        if (source == 0)
            continue;
        if (add) {
            m_bySource[source].append(it.key());
            continue;
        }
        const auto list = m_bySource.find(source);
        if (list == m_bySource.end())
            continue;
        list->removeOne(it.key());
        if (list->isEmpty())
            m_bySource.erase(list);
    }
}
