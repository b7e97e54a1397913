#pragma once

#include "model/larkgid.h"

#include <QList>

class LarkEdit;
class LarkFileWindow;
class LarkGridCore;
struct LarkNotepad;

// The notepads of a file window as an edit of its document takes them: every stored
// notepad, with the open ones as the window holds them now (an open notepad not yet
// stored comes last). Empty without a window.
QList<LarkNotepad> fileNotepadsForEdit(const LarkFileWindow *window);

// Writes the file window's notepads inside the edit and commits it; on success
// the window keeps the list it wrote.
bool commitNotepadEdit(LarkEdit &edit, LarkFileWindow *window);

// A column as the insert commands give it: the standard width, expanded, the
// folder's own value, no sort, no wrap, nothing of a Gantt chart.
void insertPlainColumn(LarkNotepad &notepad, int position, LarkGid folder);

// The notepad's columns in the view; folder columns that were hidden come on,
// so that the user sees the column just inserted.
void showInsertedColumns(LarkGridCore *view, const LarkNotepad &notepad);
