#pragma once

#include "scripting/scriptapi.h"

class QString;

// The families of the script API, each one table of globals. installScriptApi
// adds them all; the program calls it once at start-up, before any document
// opens, and tests of scripts in their set-up.
void installScriptApi();

// Log, Debug (say, alert) and SetResult (set_result, display).
ScriptApiFamily scriptOutputFamily();
// trigger_rule.
ScriptApiFamily scriptRuleFamily();
// Today, Now, the date arithmetic and the module date.
ScriptApiFamily scriptDateFamily();
// The dates, details and tickler settings of items and folders.
ScriptApiFamily scriptCalendarFamily();
// The table lfs.
ScriptApiFamily scriptFileSystemFamily();
// Timers, execute_script, start, IFF, GetVersion and GetFilename.
ScriptApiFamily scriptProcessFamily();
// The table inspect.
ScriptApiFamily scriptInspectFamily();
// Items: creating, moving, deleting, their texts, flags and places.
ScriptApiFamily scriptItemFamily();
// Values of items in folders, and the folders themselves.
ScriptApiFamily scriptFolderFamily();
// Links between items, dependencies and referencing items.
ScriptApiFamily scriptLinkFamily();
// Sums, counts and the like over the document, children, ancestors or links.
ScriptApiFamily scriptAggregateFamily();
// ShowMessage, AskYesNo, InputBox, MsgBox, FileDialog, FormDialog, ListDialog.
ScriptApiFamily scriptDialogFamily();
// The main window's file windows and the active one's notepads: listing,
// opening, switching and closing files, reading and adding notepads and
// their columns, and showing an item in the current view.
ScriptApiFamily scriptFileWindowFamily();
// Session and file variables.
ScriptApiFamily scriptVariablesFamily();

// The arguments of an output function as one text: nil, true and false by
// name, numbers with up to six significant digits, strings as they are, any
// other value as nothing; joined with separator.
QString scriptArgumentsText(lua_State *L, const QString &separator);
