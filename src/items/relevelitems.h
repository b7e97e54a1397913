#pragma once

#include "items/shownrows.h"

class LarkEdit;

// Indent and outdent of the items a view asks for (the selection when it
// holds the anchor, else the anchor alone). In a notepad an item indents
// under the previous sibling the view shows in the same folder section; the
// other views use the outline's own previous sibling. An item that comes out
// to the top level stays in the folder section it was in. Each runs inside
// the caller's edit; true when at least one item moved.
bool indentItems(LarkEdit &edit, const ItemSelection &selection);
bool outdentItems(LarkEdit &edit, const ItemSelection &selection);
