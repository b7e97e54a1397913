#pragma once

#include "model/larkgid.h"
#include "model/larkitemtable.h"

#include <QHash>
#include <QList>

// Which items name a given item as the one they stand for (their linked_to),
// kept from one look to the next. It holds a copy of the item table it read
// (implicitly shared, so a reference count), and each look reads again only
// the shards of the table written since: selecting an item in a big outline
// does not visit every item to find the few linked to it, and no edit has to
// tell the index anything.
class LinkedItemIndex
{
public:
    // The items whose linked_to is source, source itself left out, in gid
    // order.
    QList<LarkGid> itemsLinkedTo(const LarkItemTable &items, LarkGid source);

private:
    void catchUp(const LarkItemTable &items);
    void take(const LarkItemTable::Shard &shard, bool add);

    bool m_built = false;
    LarkItemTable m_read;
    QHash<LarkGid, QList<LarkGid>> m_bySource;
};
