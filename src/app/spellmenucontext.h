#pragma once

#include "model/larkgid.h"

#include <QPointer>
#include <QString>

class LarkDocument;
class LarkGridCore;

// The misspelt word under a right click in an item's text, as the item menu found it;
// each spelling entry of the menu keeps its own copy. The guarded pointers become null
// once the document or the view has gone.
struct SpellMenuContext
{
    QPointer<LarkDocument> document;
    QPointer<LarkGridCore> view;
    LarkGid item = 0;
    int start = -1; // [start, end) in the item's text
    int end = -1;
    QString word;

    bool isValid() const;
};
