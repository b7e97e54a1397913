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

// The arguments of an output function as one text: nil, true and false by
// name, numbers with up to six significant digits, strings as they are, any
// other value as nothing; joined with separator.
QString scriptArgumentsText(lua_State *L, const QString &separator);
