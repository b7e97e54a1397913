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
// and made for folder (their home; 0 for none), whose section then shows them.
// They join none of the folder's values or lists: a row nobody typed into
// makes no member. created receives the new gids; the number made.
int createBlankItems(LarkEdit &edit, LarkGid folder, LarkGid afterItem, int count, QList<LarkGid> *created);

// The blank items at the end of a view that shows the whole outline belong
// at its top level, after the last item with something in it: each one that
// has a parent or a deeper level moves there. isBlank tells a blank row of
// the view from one the user is working in. True when anything moved.
bool moveStrayBlankItems(LarkEdit &edit, const ShownRows &rows, const std::function<bool(LarkGid)> &isBlank);

// A blank row that has just been given its first content becomes an item like
// any other: it loses the blank mark, joins the folder it was made for (its
// home folder, see joinHomeFolder), and, when it still stands at the
// top level where blank rows are made, takes the level and parent of the
// nearest item with content above it in its section, right after that item.
// An item the user indented keeps its place. moved tells whether the outline
// changed shape. Inside the caller's edit; false when a write failed.
bool settleTypedBlankItem(LarkEdit &edit, const ShownRows &rows, LarkGid item, bool *moved = nullptr);

// Makes the item a member of its home folder where it is none yet: the
// folder's joining value and, for a top-level item of a folder that keeps its
// own order, a place in that order right after the nearest listed top-level
// item before it in the outline (first when there is none), where its
// section showed it as a blank row. Inside the caller's edit; false when a
// write failed.
bool joinHomeFolder(LarkEdit &edit, LarkGid item);
