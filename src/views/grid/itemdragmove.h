#pragma once

#include "model/larkgid.h"
#include "views/grid/larkrowid.h"

#include <QList>

// The moves of one item drag inside an outline view, worked out from the drop
// place; the view hands them to whoever carries them out.
struct ItemDragMove
{
    QList<LarkGid> items;      // the dragged items in row order
    LarkGid pressed = 0;       // the item the drag began on
    LarkRowId target = 0;      // the id of the row the drop went on or before
    LarkGid after = 0;         // the item the first moved item follows
    bool before = false;       // before target, not after `after`
    bool asChild = false;      // the first item goes under target
    LarkGid reorderFolder = 0; // the folder whose own list follows the move
    bool sortFolderLists = false;
};

struct ItemDragResult
{
    bool moved = false;
    bool reordered = false;
    LarkGid lastMoved = 0;
    bool rowsRebuilt = false; // the handler has refreshed the view itself
};
