#pragma once

class CommandDispatcher;
class CommandHost;
class ItemCommandHost;
class LarkFileWindow;
class LarkGridCore;
class QString;
struct CommandContext;
struct LarkOptions;

// The Column menu's commands on a column of the acting view (the one whose title
// was clicked while its menu is up, else the focused view's current column):
// alignment, word wrap, width, title wrap and grid lines; new and existing
// columns, removing and moving one, a Gantt column and a lookup column. Each
// change of the notepads and folders is one undoable edit; a refused write
// leaves the file, the model, the notepad, the view and the undo state as they
// were. The hosts and the options outlive the rows.
void registerColumnCommands(CommandDispatcher &dispatcher, CommandHost &host, ItemCommandHost &items,
                            const LarkOptions &options);

// Column > Persistent Sort: 0 none, 1 up, 2 down (any other value counts as
// none) on the target column, stored in its notepad.
void persistentColumnSort(CommandHost &host, const ItemCommandHost &items, const CommandContext &context, int mode);

// The Gantt settings of the view's column, asked again and stored with the notepads.
void editGanttColumn(CommandHost &host, const LarkOptions &options, LarkFileWindow *window, LarkGridCore *view,
                     int column);

// What the user is told when a lookup column could not be made.
QString lookupFailedText();
