#pragma once

#include "model/larkgid.h"

class CommandDispatcher;
class CommandHost;
class GlobalBookmarks;
class ItemCommandHost;
class LarkModel;
class QString;

// View > Set and Goto Bookmark (slots 1 to 9 of the document, in its bookmarks
// table), Set and Goto Global Bookmark (slots 0 to 25 of the program, which also
// remember the document) and the two rename commands; the outcome is said in the
// status bar. The table and both hosts outlive the rows.
void registerBookmarkCommands(CommandDispatcher &dispatcher, CommandHost &host, ItemCommandHost &items,
                              GlobalBookmarks &globalBookmarks);

// The item's text cut to 40 characters for the status texts, else its gid.
QString bookmarkItemLabel(const LarkModel &model, LarkGid gid);
// The text cut to 40 characters, never between the halves of a surrogate pair.
QString cutBookmarkLabel(const QString &text);
