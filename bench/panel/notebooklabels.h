#pragma once

// The synthetic document's Notebook numbers its items (1. / a) / i., the
// deeper two cumulative); a panel that stands for the Notebook takes the
// same labels, so the label column is measured as the program measures it.

#include "storage/larkdocument.h"
#include "storage/outlinelabelset.h"
#include "views/grid/larkoutlineview.h"
#include "views/grid/outlinelabellevel.h"

namespace benchsupport {

// The document's first label set on the view; false when it has none.
inline bool applyNotebookLabels(LarkDocument &doc, LarkOutlineView *view)
{
    const QList<OutlineLabelSet> sets = doc.loadOutlineLabelSets();
    if (sets.isEmpty())
        return false;
    view->setOutlineLabels(toOutlineLabelLevels(sets.first().labels));
    return true;
}

} // namespace benchsupport
