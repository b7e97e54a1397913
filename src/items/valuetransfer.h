#pragma once

#include "model/larkgid.h"

#include <QString>

class LarkEdit;

// Moving a folder's values as a whole: emptying the folder, or copying or
// moving every value it holds into another folder of the same type.

enum class TransferMode { Empty = 0, Copy = 1, Move = 2 };

// "Empty", "Copy" or "Move", as the script log names the transfer.
QString transferModeWord(TransferMode mode);

// Inside the edit, for every item with a value in from (of any text, even an
// empty one): Copy and Move give it the same value in to, with its date
// details and formatting, unless it holds a value there already and replace
// is off; Empty and Move take the item out of from (also an item whose to
// value was kept). to is not used by Empty and may be 0 for Copy and Move
// (nothing is copied then). Returns how many items held a value in from, or
// -1 when the edit failed. The edit writes its rows at commit from here on.
int transferFolderValues(LarkEdit &edit, LarkGid from, LarkGid to, TransferMode mode, bool replace);
