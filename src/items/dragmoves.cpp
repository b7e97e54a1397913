/*
 * Passes a drag's moves and the result pointer to the edit.
 */
#include "items/dragmoves.h"

#include "storage/larkedit.h"

bool moveDraggedItems(LarkEdit &edit, const ItemDragMove &move, ItemDragResult *result)
{
    return edit.moveDraggedItems(move, result);
}
