#pragma once

#include "model/larknotepad.h"

#include <QList>

class QObject;

// What a view panel needs of the window that holds it to keep a notepad's
// layout: the window's notepads and a way to store them. The file window
// implements it; the panel finds it among its ancestors (or is given one), so
// the panel library never depends on the window that creates panels.
class LarkNotepadHost
{
public:
    virtual ~LarkNotepadHost() = default;

    // The names differ from the window's own accessors so that a window can
    // implement them beside those.
    //
    // Every notepad of the document, hidden ones included, searched by name.
    virtual QList<LarkNotepad> &hostNotepads() = 0;
    // The index of the shown tab among the open notepads, -1 for none.
    virtual int hostCurrentNotepadIndex() const = 0;
    // The record of the notepad at an index among the open (tabbed) notepads,
    // whose layout changes are to be kept; null outside the list.
    virtual LarkNotepad *hostOpenNotepad(int index) = 0;
    // Writes the notepads; false when the file refused (nothing changed then).
    virtual bool hostSaveNotepads() = 0;
};

// Which open notepad a view shows: a view beside the main one carries the index
// of its own notepad (the property "larkNotepadIndex"); every other view, and
// one whose index no longer names an open notepad, shows the current one. -1
// when that is not an open notepad either. count is the number of open notepads.
int notepadIndexForView(const QObject *view, int currentIndex, int count);
