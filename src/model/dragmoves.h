#pragma once

#include "model/folderlistmoves.h"
#include "model/larkgid.h"

#include <QList>

class LarkModel;

// Items dragged to another place of an outline view: the moves the drop place
// asks for, worked out by the view and carried out on a model or as part of
// an edit.
struct ItemDragMove
{
    QList<LarkGid> items;      // the dragged items in row order
    LarkGid pressed = 0;       // the item the drag began on
    quint64 target = 0;        // the row the drop went on or before: an item, or a row that shows none
    LarkGid after = 0;         // the item the first moved item follows
    bool before = false;       // before target, not after `after`
    bool asChild = false;      // the first item goes under target
    LarkGid reorderFolder = 0; // the folder whose own list follows the move
    bool sortFolderLists = false; // the folders' own lists follow the outline
};

struct ItemDragResult
{
    bool moved = false;
    bool reordered = false;
    LarkGid lastMoved = 0;
    bool rowsRebuilt = false; // the one who carried it out has refreshed the view
};

// Moves the dragged items (those inside another dragged item's subtree go
// with it) after `after`, before target or under it, each next one after the
// one before, and keeps the folders' own top-level lists in step.
ItemDragResult moveDraggedItems(LarkModel &model, const ItemDragMove &move);

// The items take their new place in the folder's own top-level list, as the
// drop put them among its members; false when the list stays as it was.
bool reorderFolderItems(LarkModel *model, LarkGid folder, const QList<LarkGid> &items, LarkGid target,
                        LarkGid after, bool before, bool asChild);
