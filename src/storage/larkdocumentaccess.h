#pragma once

#include "storage/larkdocument.h"
#include "storage/larkedit.h"

#include <functional>

// The document's file and model as they are, writable, and the edits that
// write them directly: for the storage layer's own helpers and for tests and
// benchmarks that set up or damage a file below the operations. Nothing else
// includes it; everything else reads LarkDocument::model() and writes through
// LarkEdit's operations.
struct LarkDocumentAccess
{
    static LarkModel &model(LarkDocument &document) { return document.m_model; }
    static LarkDB &db(LarkDocument &document) { return document.m_db; }
    // LarkDocument::runUndoableEdit and runLoggedUndoableEdit.
    static bool runUndoableEdit(LarkDocument &document, const std::function<bool()> &edit,
                                bool includeFolders = false)
    {
        return document.runUndoableEdit(edit, includeFolders);
    }
    static bool runLoggedUndoableEdit(LarkDocument &document, const std::function<bool()> &edit,
                                      bool includeFolders = false)
    {
        return document.runLoggedUndoableEdit(edit, includeFolders);
    }
    // LarkEdit::noteDirectWrites and LarkEdit::apply.
    static void noteDirectWrites(LarkEdit &edit) { edit.noteDirectWrites(); }
    static bool apply(LarkEdit &edit, const std::function<bool(LarkModel &)> &change) { return edit.apply(change); }
};
