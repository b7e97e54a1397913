#pragma once

#include "storage/larknotepad.h"

#include <QList>

// What a view panel needs of the window that holds it to keep a notepad's
// layout: the window's notepads and a way to store them. The file window
// implements it; the panel finds it among its ancestors (or is given one), so
// the panel library never depends on the window that creates panels.
class LarkNotepadHost
{
public:
    virtual ~LarkNotepadHost() = default;

    // Every notepad of the document, hidden ones included, in stored order.
    virtual QList<LarkNotepad> &allNotepads() = 0;
    // The index of the shown tab among the open notepads, -1 for none.
    virtual int currentNotepadIndex() const = 0;
    // The notepad at an index among the open (shown) notepads, null outside.
    virtual LarkNotepad *openNotepadAt(int index) = 0;
    // Writes the notepads; false when the file refused (nothing changed then).
    virtual bool saveNotepads() = 0;
};
