#pragma once

// The archive's new file: items of a document written into a document file of
// their own.

#include "model/larkgid.h"

#include <QList>
#include <QString>

#include <functional>

class LarkModel;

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
