#pragma once

#include "items/shownrows.h"
#include "model/larkgid.h"

#include <QDate>
#include <QString>

class LarkEdit;

// Making new items the way a view's insert makes them: placed by a reference
// item, filed under the folder the view shows where the item is typed, kept
// in step with the linked copies of its parent. Each runs inside the caller's
// edit and returns the new gid, or 0 when nothing was made (the edit then
// tells whether a write failed).

struct InsertRequest
{
    // The first of these that is not 0 places the item: first child of
    // parent, previous sibling of before, next sibling of after (after its
    // subtree). With none the item ends the outline at the top level.
    LarkGid parent = 0;
    LarkGid before = 0;
    LarkGid after = 0;
    QString text;
    // The folder the view shows where the item is typed: its home folder,
    // and, with joinFolder, the folder it becomes a member of (a check mark
    // gets true, other folders an empty value) and whose own top-level list
    // it joins after its reference.
    LarkGid viewFolder = 0;
    bool joinFolder = true;
    ViewKind view = ViewKind::Notepad;
};

// A line under a contact is part of it and no contact of its own; a line
// under an appointment of the day is no appointment either. A child of an
// item with linked copies gets a linked copy under each of them.
LarkGid insertItem(LarkEdit &edit, const InsertRequest &request);

// A new item after reference in a day's time slots: a top-level appointment
// takes the reference's date (day when its value names none) and times in
// the date folder, right after it in the folder's own list; after a line of
// an appointment the new item is a line of the same appointment.
LarkGid insertAtSameTime(LarkEdit &edit, LarkGid reference, LarkGid dateFolder, const QDate &day);

// The first item of a section: before the first row of the section that
// shows an item, or at the end of the outline filed under the section's
// folder when it shows none. With a valid day the item is dated that day in
// the Appointments folder, as the calendar's sections are.
LarkGid insertFirstInSection(LarkEdit &edit, const ShownRows &rows, LarkGid section, ViewKind view,
                             const QDate &day = QDate());

// For each linked copy of child's parent, a new child with child's content,
// linked to child. The number made.
int addLinkedChildren(LarkEdit &edit, LarkGid child);
