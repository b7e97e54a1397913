#pragma once

#include "items/shownrows.h"
#include "model/larkgid.h"

#include <QList>
#include <QString>

#include <functional>

class LarkDocument;
class LarkEdit;
class LarkModel;

// Deleting items as a view asks for it: the user either takes the items out
// of the folder the view shows (they stay in the file) or deletes them with
// their sub-items from the whole file.

// What the user is asked before a delete.
struct DeleteQuestion
{
    enum Kind {
        None,    // nothing to ask: blank items go without a question
        Scope,   // from the view's folder, or from the whole file?
        Confirm, // delete from the whole file?
    };
    Kind kind = None;
    bool several = false;     // the question is about a selection of items
    bool calendarDate = false; // the folder is the date folder of a calendar view
    QString folderName;
};

// The answer to it.
enum class DeleteScope { Cancel, FromFolder, FromFile };

// The question a delete of items (the request's first item is the one that
// asked) from a view asks: the scope question when the item belongs to the
// folder of its row, that folder allows it (no system folder, unless it is the
// date folder of a tickler or a day) and the view is no phone book; otherwise
// a confirmation, unless everything that would go is blank.
DeleteQuestion deleteQuestionFor(const LarkModel &model, const QList<LarkGid> &items, LarkGid viewFolder,
                                 ViewKind view, bool several);

// Takes the items out of the folder of their row in the view (viewFolder for
// an item without one): value, details, formatting and list rows. Items no
// longer there are passed over; a locked item fails the edit.
bool removeItemsFromFolder(LarkEdit &edit, const QList<LarkGid> &items, const ShownRows *rows, LarkGid viewFolder);

// What a delete from the file left: the deleted gids and the item to make
// current now, the first of the neighbours of the first deleted subtree (in a
// phone book the one after it first) or its parent that is still there.
struct DeletedItems
{
    QList<LarkGid> removed;
    LarkGid nextCurrent = 0;
};
bool deleteItemsFromFile(LarkEdit &edit, const QList<LarkGid> &items, ViewKind view, DeletedItems *result);

// A whole delete of one request, questions included: asks through ask (which
// sees each question, and is not called when there is none), then removes or
// deletes in one undoable edit. False when the user cancelled, nothing was
// there to delete or a write failed (error then says what was kept).
struct DeleteRequest
{
    QList<LarkGid> items; // the item that asked first
    LarkGid viewFolder = 0;
    const ShownRows *rows = nullptr;
    ViewKind view = ViewKind::Notepad;
};
bool deleteFromView(LarkDocument &document, const DeleteRequest &request,
                    const std::function<DeleteScope(const DeleteQuestion &)> &ask, DeletedItems *result = nullptr,
                    QString *error = nullptr);

// What the user is told when a delete or a removal failed.
QString deleteFailedText();
QString removeFromFolderFailedText();
