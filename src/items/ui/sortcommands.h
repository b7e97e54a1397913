#pragma once

#include "model/larkgid.h"

class LarkDocument;
class QWidget;

// The children of parent (0: the top level), and with recursive every level
// below, sorted by up to two folder keys (0: the item text) as one undoable
// edit; false, after telling the user in a box over dialogParent, with the
// outline as it was.
bool sortOutline(QWidget *dialogParent, LarkDocument &document, LarkGid parent, LarkGid key1, bool ascending1,
                 LarkGid key2, bool ascending2, bool recursive);
