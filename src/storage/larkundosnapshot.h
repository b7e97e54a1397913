#pragma once

#include "model/larkfolder.h"
#include "model/larkgid.h"
#include "model/larkmodel.h"
#include "model/larknode.h"
#include "model/larkrule.h"
#include "storage/alarms.h"
#include "storage/larknotepad.h"

#include <QHash>
#include <QList>
#include <QPair>
#include <QSet>

// The document's single undo snapshot: shared copies of the model's containers
// plus the few lists that only the file holds. Copying one costs a handful of
// reference counts.
struct LarkUndoSnapshot
{
    // The model's own table type, so that taking a snapshot shares the table
    // instead of copying every item into another container.
    decltype(LarkModel::items) items;
    QHash<LarkGid, LarkFolder> folders; // empty unless includesFolders
    QHash<LarkGid, QList<LarkGid>> folderItemLists;
    QHash<LarkGid, QList<LarkGid>> tliLists;
    QHash<LarkGid, QHash<LarkGid, QSet<LarkGid>>> linkMap;
    QList<QPair<LarkGid, LarkGid>> plainDependencies; // (item, depends on), read from the file
    QList<LarkRule> folderRules;                      // empty unless includesFolders
    QList<ItemAlarm> itemAlarms;
    LarkGid firstItemGid = 0;
    LarkGid rootFolderGid = 0; // 0 unless includesFolders
    LarkGid nextGid = 1;
    QList<LarkNotepad> notepads; // empty unless includesNotepads
    bool includesFolders = false;
    bool includesNotepads = false; // only ever set together with includesFolders
};
