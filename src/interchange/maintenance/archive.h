#pragma once

#include "model/larkgid.h"

#include <QDate>
#include <QList>
#include <QString>

#include <functional>

class LarkDocument;
class LarkModel;

// Moving old and finished items out of a document into an archive file of
// their own.

struct ArchiveCriteria
{
    bool byDate = true;
    QDate before;           // a date value strictly earlier matches; invalid: none does
    bool completed = false; // items marked done match
};

// The archive file proposed for a document: beside it, its name before the
// last dot, "_archive_", the day as yyyyMMdd, and its suffix.
QString defaultArchivePath(const QString &documentPath, const QDate &today);
// Three calendar months before today, the day clamped to the month's end.
QDate defaultArchiveBeforeDate(const QDate &today);

// The date a value in a date folder stands for: the yyyy-MM-dd its text
// begins with (a time or a range may follow), else the value's own date.
QDate archiveValueDate(const QVariant &value);

// The items that match, each on its own merit (a matching parent does not
// bring its subitems along), in outline order. Items with empty text never
// match; only date folders' values count for the date.
QList<LarkGid> selectArchiveItems(const LarkModel &model, const ArchiveCriteria &criteria);

enum class ArchiveOutcome {
    Written,
    Cancelled,    // the user stopped it; nothing was left at the path
    OpenFailed,   // the file could not be made
    SchemaFailed, // its tables could not be created
    WriteFailed,  // a row could not be written
};

// Writes the items, as one flat list of top-level items in the order given,
// with every folder and pop-up choice of the document and its next gid, into
// a new document file at path. The file is built under a temporary name and
// replaces a file at path only once complete, so a failure or a cancel leaves
// the path as it was. progress is called before each item with the number
// done so far; it returns false to cancel.
ArchiveOutcome writeArchiveFile(const LarkModel &model, const QList<LarkGid> &items, const QString &path,
                                const std::function<bool(int)> &progress = {});

// Deletes the archived items from the document as one undoable edit: every
// row each owns and its related dates go; a subitem that was not archived
// takes its archived parent's place, with its subtree one level higher. All
// or nothing: false leaves the file and the model as they were.
bool deleteArchivedItems(LarkDocument &document, const QList<LarkGid> &items);
