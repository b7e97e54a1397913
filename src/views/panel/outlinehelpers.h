#pragma once

#include "model/larkgid.h"

#include <QList>

class LarkDocument;
class LarkOutlineView;

// Finding and removing the blank items a notepad keeps below the real items of each
// folder's section, placing a folder added to a notepad, and two tests on a view's
// rows for the move commands. Blank is isBlankItem (model/blankitem.h). None changes
// a view; the caller refreshes.

// The blank items at the end of the folder's section in the view, last row first;
// the walk stops at the first row that is not a blank item or that the view draws
// with all its text. Without a view, rows or a header of the folder in it, the
// folder's top-level items from the last.
QList<LarkGid> collectTrailingEmptyItems(LarkDocument *document, LarkOutlineView *view, LarkGid folder);
// The blank items after the last real item of each listed folder's section (rows
// that are no items, such as the insert row, do not end the run), then the blank
// top-level items at the end of each folder; each gid once. With a limit above 0
// only the first `limit` folders count; a limit of 0 or less gives nothing. The
// default takes every folder.
QList<LarkGid> collectTrailingEmptyItemsOfFolders(LarkDocument *document, LarkOutlineView *view,
                                                  const QList<LarkGid> &folders, int limit = -1);
// How many leading folders of the list reach up to the last one that shows an item
// that is not blank; 0 when none does.
int countFoldersUpToLastContent(LarkDocument *document, LarkOutlineView *view, const QList<LarkGid> &folders);
// Deletes the items with everything stored for them in one undoable edit:
// false, with the file and the model as they were, for a null document, an empty
// list, a locked item or a failed write.
bool deleteItemsWithValues(LarkDocument *document, const QList<LarkGid> &gids);
// Deletes blank items the way deleteItemsWithValues does, in one transaction, but
// keeps the undo state: they hold nothing to restore, and tidying them must not
// cost the user the undo of their last edit. False, with file and model as they
// were, when nothing was deleted or a write failed.
bool deleteBlankItemsKeepingUndo(LarkDocument *document, const QList<LarkGid> &gids);
// The item's row is the first (up) or the last (down) item row before the header of
// another folder, but for the blank rows its section keeps to type into.
bool adjoinsOtherFolderSection(const LarkOutlineView *view, LarkGid item, bool up);
// An item row stands right above the item's row; in the day's time slots, the nearest
// item row above, which must not be the item's parent.
bool hasItemAbove(LarkDocument *document, const LarkOutlineView *view, LarkGid item);
