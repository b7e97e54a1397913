#pragma once

#include "model/larkgid.h"

#include <QList>
#include <QSet>

class LarkModel;

// Appends start and the items after it in outline order to out (and to collected)
// until the walk meets an item already collected or the end. A gid that names no
// item is still appended and ends the walk; a looping chain ends at its first repeat.
void appendItemsFrom(const LarkModel &model, LarkGid start, QSet<LarkGid> &collected, QList<LarkGid> &out);

// True when one of `items` (or, with `withSubtrees`, one of their descendants) is
// locked. Unknown gids are skipped. The descendants are found by walking the outline
// chain after each item while the walked items' parents belong to its subtree, so
// the cost follows the size of the affected subtrees, not of the document; every
// walk is bounded by the number of items.
bool anyAffectedItemLocked(const LarkModel &model, const QList<LarkGid> &items, bool withSubtrees);
