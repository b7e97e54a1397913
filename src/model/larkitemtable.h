#pragma once

#include "model/larkgid.h"
#include "model/larknode.h"
#include "model/shardedhash.h"

// The table of a model's items by gid. Code that keeps a copy of a model's
// items (a snapshot, the state of the last save) should keep one of these, not
// a QHash: copying between the two copies every item.
//
// The first write of an item after a copy (an undo snapshot, a view's kept
// table) copies its whole shard, so a command on items spread through a big
// outline pays for the shards it meets: 4,096 shards of blocks of 16 ids keep
// them at about 25 items in a 100,000-item outline, while the items a paste
// or an import numbers one after another still fill a few shards together.
using LarkItemTable = ShardedHash<LarkGid, LarkNode, 12, 4>;
