#include "scripting/api/scriptapifamilies.h"

void installScriptApi()
{
    ScriptApi::addFamily(scriptOutputFamily());
    ScriptApi::addFamily(scriptRuleFamily());
}
