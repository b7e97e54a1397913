#pragma once

#include "items/shownrows.h"
#include "model/larkgid.h"

#include <QList>

#include <functional>

class LarkEdit;

// The blank items a notepad keeps below its last section, so that the user
// can click into an empty row and type. Each runs inside the caller's edit
// (one that keeps the user's undo: blank rows hold nothing to restore).

// Makes count blank items at the top level after afterItem's top-level
// ancestor (at the end of the outline when 0), each marked blank (skip label)
// and, with a folder, filed under it with an empty value; with inFolderOrder
// each joins the folder's own top-level list after folderAnchor. A folder
// that never kept such a list gets one in outline order first (with rows,
// also from the folder's section in the view), and when keepAtMost is 0 or
// more, the rows it already lists beyond keepAtMost count against count.
// created receives the new gids; the number made.
int createBlankItems(LarkEdit &edit, LarkGid folder, LarkGid afterItem, LarkGid folderAnchor, int count,
                     bool inFolderOrder, const ShownRows *rows, QList<LarkGid> *created, int keepAtMost = -1);

// The blank items at the end of a view that shows the whole outline belong
// at its top level, after the last item with something in it: each one that
// has a parent or a deeper level moves there. isBlank tells a blank row of
// the view from one the user is working in. True when anything moved.
bool moveStrayBlankItems(LarkEdit &edit, const ShownRows &rows, const std::function<bool(LarkGid)> &isBlank);

// A blank row that has just been given its first content becomes an item like
// any other: it loses the blank mark, joins the folder it was made for (its
// home folder) when it holds no value there yet, and, when it still stands at the
// top level where blank rows are made, takes the level and parent of the
// nearest item with content above it in its section, right after that item.
// An item the user indented keeps its place. moved tells whether the outline
// changed shape. Inside the caller's edit; false when a write failed.
bool settleTypedBlankItem(LarkEdit &edit, const ShownRows &rows, LarkGid item, bool *moved = nullptr);
