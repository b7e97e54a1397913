#pragma once

#include "model/dragmoves.h"

class LarkEdit;

// The moves of a drag as one operation of an edit; false when nothing moved.
bool moveDraggedItems(LarkEdit &edit, const ItemDragMove &move, ItemDragResult *result = nullptr);
