#pragma once

// Private to LarkEdit: the state of one open edit.

#include "model/larkchange.h"
#include "model/larkmodel.h"
#include "storage/bookmark.h"
#include "storage/larkedit.h"
#include "model/larknotepad.h"
#include "storage/larkundosnapshot.h"

#include <QHash>
#include <QSet>
#include <QString>

struct LarkEdit::Private
{
    Private(LarkDocument &document, Undo undoKind)
        : doc(document)
        , undo(undoKind)
    {
    }

    void open(LarkEdit *self);
    // The item's text changed: the rules of the commit look at it.
    void noteTextChange(LarkGid gid);
    // A change of what the model does not hold (notepads, phone forms).
    void noteUnmodelled(const LarkChange &change);

    LarkDocument &doc;
    Undo undo;
    bool withNotepads = false;
    QList<LarkNotepad> notepadsBefore;
    LarkEdit *outer = nullptr;   // the edit this one runs inside
    LarkModel base;              // the model as the edit found it
    LarkGid chainEnd = 0;        // the document's remembered end of the outline then
    LarkUndoSnapshot pending;    // the undo state an undoable outermost edit leaves
    QSet<LarkGid> touched;       // every item a step handed out for writing
    QSet<LarkGid> textChanged;   // items whose text the operations changed
    LarkChange unmodelled;
    mutable LarkChange record;
    QString error;
    bool savepoint = false;
    bool watching = false;       // the pending snapshot reads the file's lists
    bool failed = false;
    bool finished = false;
    bool committed = false;
    bool direct = false;
    bool loggedWrites = false;   // the caller wrote the file; the write log names the items
    bool autoAssign = true;
    bool announce = true;        // false: the caller announces (runUndoableEdit)
    bool notedUnmodelled = false;
    QString fileError;           // SQLite's message for the write that failed the edit
    // Writes at commit (LarkEdit::writeAtCommit): the model as the file
    // holds it, and the items the steps since then handed out for writing.
    bool writesAtCommit = false;
    bool pendingWrites = false;
    LarkModel written;
    QSet<LarkGid> pendingTouched;
    // Brings the file to the model for what the steps changed since the
    // last time; false when a write failed.
    bool writePending();
    // The bookmarks before a read of the whole file inside the edit (a
    // changeset), which a rollback puts back with the model.
    QHash<int, Bookmark> bookmarksBefore;
    bool bookmarksSaved = false;
};
