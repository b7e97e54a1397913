#pragma once

// Items made and edited through a phone form, and a filled-in form read as
// filter lines: what the form dialogs ask of a document, headless. Each write
// runs inside the caller's edit, so a form's whole add or apply lands or
// none of it does.

#include "items/shownrows.h"
#include "model/larkgid.h"

#include <QList>
#include <QPair>
#include <QString>

class LarkEdit;
class LarkModel;
struct FilterLine;

// One row of a form as the user left it: a check-mark folder's box, or the
// text of any other folder (an empty text is a value too).
struct FormEntryValue
{
    LarkGid folder = 0;
    QString text;
    bool checked = false;
};

// A new item from a form.
struct FormAddRequest
{
    QString text;
    // The first of these that is not 0 places the item: first child of
    // parent, previous sibling of before, next sibling of after. With none it
    // ends the outline at the top level.
    LarkGid parent = 0;
    LarkGid before = 0;
    LarkGid after = 0;
    // Filed there and a member of it (0: none).
    LarkGid homeFolder = 0;
    // With addToView the item also joins the view's folder, unless the form
    // has a row of its own for it.
    LarkGid viewFolder = 0;
    bool addToView = false;
    ViewKind view = ViewKind::Notepad;
    // The phone book lists a new contact first.
    bool firstInHomeList = false;
    QList<FormEntryValue> values;
};

// Where a form's item goes in a view: a sub-item under the current item; in a
// phone book, before the contact of the first row shown (else after the
// current contact); elsewhere after the current item. Nothing current and no
// row: the end of the outline.
struct FormAddPlace
{
    LarkGid parent = 0;
    LarkGid before = 0;
    LarkGid after = 0;
};
FormAddPlace formAddPlace(const LarkModel &model, bool asChild, bool phonebookView, LarkGid current,
                          LarkGid firstShownItem);

// The item's gid, or 0 when nothing was made (the edit tells whether a write
// failed). Rows of folders the document no longer has are passed over.
LarkGid addItemByForm(LarkEdit &edit, const FormAddRequest &request);

// The rows written to an item: a check mark ticked gives true, one left
// unticked takes the item out of the folder; any other row's text becomes
// the value. False when a write failed.
bool writeFormValues(LarkEdit &edit, LarkGid item, const QList<FormEntryValue> &values);

// A form applied to an existing item: a non-empty text replaces the item's,
// then the rows are written. False when the item is missing or locked (the
// edit stays usable) or a write failed.
bool applyFormToItem(LarkEdit &edit, LarkGid item, const QString &text, const QList<FormEntryValue> &values);

// The search a filled-in query form stands for: one line per row that has a
// text (its own, else everyText), testing the row's folder (0: the item text)
// with Begins With or Contains, joined by "and"; notes also tries a contact's
// lines.
QList<FilterLine> queryLinesFromForm(const QList<QPair<LarkGid, QString>> &rows, const QString &everyText,
                                     bool beginsWith, bool notes);
