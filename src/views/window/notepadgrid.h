#pragma once

#include "model/larknotepad.h"
#include "views/grid/gridcolumn.h"

#include <QColor>
#include <QList>

class LarkDocument;
class LarkGridCore;

// A notepad's settings carried into a grid view and back: its colours, its
// columns with their widths and Gantt settings, its persistent sort and its
// outline styles. The notepad record itself knows nothing of views.

// The built-in notepads that hold the calendar's and the phone book's own
// views: they are never deleted, renamed or given another label set.
bool isSystemNotepadName(const QString &name);

QColor defaultPhoneBookTabColor();
QColor defaultGridColor();
QColor defaultLabelBackgroundColor();
QColor defaultLabelLineColor();

// The notepad's colours into the view. Without force a colour the notepad
// does not set leaves the view's alone; with force it clears the view's, so
// the view falls back to its defaults. The label line takes defaultLabelLine
// when the notepad sets none.
void applyColorsTo(const LarkNotepad &notepad, LarkGridCore *view, const QColor &defaultLabelLine, bool force);
// The Gantt settings of the notepad's Gantt columns into the grid columns
// built for it (column 0 is the item column). True when it has a Gantt column.
bool applyGanttColumnsTo(const LarkNotepad &notepad, QList<GridColumn> &gridColumns);
// The item column, then one column per notepad column.
QList<GridColumn> buildGridColumns(const LarkNotepad &notepad);

void applyNotepadColumns(LarkGridCore *view, const LarkNotepad &notepad);
void applyNotepadSort(LarkGridCore *view, const LarkNotepad &notepad);
void applyNotepadOutlineStyles(LarkDocument *document, LarkGridCore *view, const LarkNotepad &notepad);
// The view's columns back into the notepad; with no view every column counts
// as expanded.
void captureNotepadColumns(const QList<GridColumn> &gridColumns, const LarkGridCore *view, LarkNotepad &notepad);
