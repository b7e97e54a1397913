#pragma once

#include "model/larkgid.h"
#include "model/larknode.h"
#include "model/shardedhash.h"

// The table of a model's items by gid. Code that keeps a copy of a model's
// items (a snapshot, the state of the last save) should keep one of these, not
// a QHash: copying between the two copies every item.
using LarkItemTable = ShardedHash<LarkGid, LarkNode>;
