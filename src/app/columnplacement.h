#pragma once

class LarkFileWindow;
class LarkViewPanel;
class QObject;
struct LarkNotepad;

// Where the Column menu's commands put and find columns.

// The index among the file window's open notepads of the notepad a view shows:
// its own for a view beside the main one, else the current tab's; -1 for none.
int notepadIndexOfView(const QObject *view, const LarkFileWindow *window);

// The notepad position a new folder column takes while view column
// currentColumn is current in a view of a notepad with notepadColumns folder
// columns: the place of the current folder column, which moves one to the
// right, or the first place while the item column is current.
int columnInsertPosition(int currentColumn, int notepadColumns);
// The same for the panel's focused view, else its current view (0 without one).
int columnInsertPosition(const LarkViewPanel *panel, const LarkNotepad &notepad);
