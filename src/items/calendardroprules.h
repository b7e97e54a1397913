#pragma once

#include <QString>

// What a drop of items onto the calendar does, by where the items come from
// and where they land. A drop either makes a dated child under each item (the
// item stays where it is), or moves the items' own dates into the target's
// date folder.
enum class DropSurface : int { Notepad = 0, CalendarDay = 1, CalendarTickler = 2, PhoneBook = 3 };
enum class DropAction : int {
    None = 0,
    CreateChildSubItem = 1,
    CreateLinkedItem = 2,
    MoveDateFolderValue = 3,
    ReorderWithinSurface = 4,
};

struct DropRule
{
    DropSurface source = DropSurface::Notepad;
    DropSurface target = DropSurface::Notepad;
    DropAction action = DropAction::None;
    QString prefix;         // put before the text of a child the drop makes
    bool datePick = false;  // the user picks the folder and the date first
};

DropRule dropRuleFor(DropSurface source, DropSurface target);
// The surface of a view by its outline mode: phone book, tickler, day slots,
// anything else a notepad.
DropSurface dropSurfaceOfOutlineMode(int outlineMode);
