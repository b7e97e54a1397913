#pragma once

#include "find/textreplace.h"

#include <QList>
#include <QString>

class LarkDocument;

// How a replacement run over items ended.
struct ReplaceOutcome
{
    bool ok = true; // false: the file refused a write; the file and the model are as they were
    int count = 0;  // the texts and values that changed (not the occurrences in them)
};

// Replaces find by replacement in the items, as target says: the item text
// with its format runs, the value of target.folderGid and, with
// target.allColumns, the values of columnFolders. A value keeps its date
// details (times, days, recurrence) and its runs follow its text. Locked items
// are passed over and not counted. The whole run is one undoable edit.
ReplaceOutcome replaceInItems(LarkDocument &document, const QList<LarkGid> &items, const ReplaceTarget &target,
                              const QString &find, const QString &replacement, const QList<LarkGid> &columnFolders);

// The same over every item of the document. Only the items
// whose text or values hold a match are looked at again and written, so a run
// that changes a few items costs a read of the texts, not an edit of them all.
ReplaceOutcome replaceInDocument(LarkDocument &document, const ReplaceTarget &target, const QString &find,
                                 const QString &replacement, const QList<LarkGid> &columnFolders);
