#pragma once

#include "model/larkgid.h"
#include "storage/archivefile.h"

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

// Deletes the archived items from the document as one undoable edit: every
// row each owns and its related dates go; a subitem that was not archived
// takes its archived parent's place, with its subtree one level higher. All
// or nothing: false leaves the file and the model as they were.
bool deleteArchivedItems(LarkDocument &document, const QList<LarkGid> &items);
