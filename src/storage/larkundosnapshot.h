#pragma once

#include "model/larkchange.h"
#include "model/larkfolder.h"
#include "model/larkgid.h"
#include "model/larkmodel.h"
#include "model/larknode.h"
#include "model/larkrule.h"
#include "storage/alarms.h"
#include "model/larknotepad.h"

#include <QHash>
#include <QList>
#include <QPair>
#include <QSet>

// The document's single undo snapshot: a shared copy of the model from
// before the edit plus the few lists that only the file holds. Copying one
// costs a handful of reference counts.
//
// The file's lists are read only when fileListsRead: the document reads them
// just before the first write since the snapshot that changes one of them,
// so an edit that leaves them alone never reads them, and a snapshot without
// them stands for "as they are in the file".
struct LarkUndoSnapshot
{
    // The model as it was. Its folders, rules and root folder are put back
    // only when includesFolders; the gid counter never goes back.
    LarkModel model;
    QList<QPair<LarkGid, LarkGid>> plainDependencies; // (item, depends on), read from the file
    QList<ItemAlarm> itemAlarms;
    bool fileListsRead = false;
    QList<LarkNotepad> notepads; // empty unless includesNotepads
    bool includesFolders = false;
    bool includesNotepads = false; // only ever set together with includesFolders
    // What differs between the model now and this one, when every change
    // since came with a record (the edit that left the snapshot and the
    // housekeeping edits after it): the undo then puts back only what it
    // names. Unknown, the undo compares the two models whole.
    LarkChange changedSince;
    bool changeKnown = false;
};
