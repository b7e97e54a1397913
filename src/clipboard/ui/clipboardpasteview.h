#pragma once

#include "clipboard/clipboardpaste.h"
#include "model/larkgid.h"

class LarkGridCore;
class LarkViewPanel;

// What every paste takes from the view it pastes into.

// The folder new items are filed under: the view's own folder, else the folder of
// the section the current row stands in; 0 for none.
LarkGid pasteHomeFolder(const LarkGridCore *view);
// Files each new item under the folder the view shows, through the panel.
AddToViewFolder pasteViewFiling(LarkViewPanel *panel, LarkGridCore *view);
// After a paste: the view's rows at once, current the item given (when not 0).
void pasteShowResult(LarkGridCore *view, LarkGid current);
