#pragma once

#include "model/larkgid.h"

#include <QList>

class LarkModel;

// Folders' own lists of top-level items follow a move in the outline: the
// members of the moved subtrees go where they now stand among the others.
// Only the lists that hold a moved item change, so a folder's own order
// elsewhere is kept, and a move does not walk the whole outline.
void moveFolderListMembers(LarkModel &model, const QList<LarkGid> &movedRoots);
