#pragma once

#include "model/larkgid.h"

#include <QHash>
#include <QList>

class LarkFileWindow;
class LarkGridCore;
class LarkModel;

// The items a spell-check run visits, each once and in the order the user sees them.
// All notepads: notepad by notepad in tab order, each notepad's items in outline order
// from its start items (mapped to that notepad's index unless an earlier notepad took
// them), then every other item of the document, unmapped. Otherwise the item rows of
// view in row order, mapped to the current notepad (none without a view); rows that
// show no item (folder headers, the insert row) are left out. notepadOfItem gets the
// mapped items' notepads; notepadByPosition, cheaper on a big document, the notepad of
// each listed item by its position in the list (-1: none).
QList<LarkGid> collectSpellCheckItems(const LarkModel &model, LarkFileWindow *window, const LarkGridCore *view,
                                      bool allNotepads, QHash<LarkGid, int> *notepadOfItem = nullptr,
                                      QList<int> *notepadByPosition = nullptr);
