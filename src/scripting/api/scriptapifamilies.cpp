#include "scripting/api/scriptapifamilies.h"

void installScriptApi()
{
    ScriptApi::addFamily(scriptOutputFamily());
    ScriptApi::addFamily(scriptRuleFamily());
    ScriptApi::addFamily(scriptDateFamily());
    ScriptApi::addFamily(scriptCalendarFamily());
    ScriptApi::addFamily(scriptFileSystemFamily());
    ScriptApi::addFamily(scriptProcessFamily());
    ScriptApi::addFamily(scriptInspectFamily());
    ScriptApi::addFamily(scriptVariablesFamily());
    ScriptApi::addFamily(scriptItemFamily());
    ScriptApi::addFamily(scriptFolderFamily());
    ScriptApi::addFamily(scriptLinkFamily());
    ScriptApi::addFamily(scriptAggregateFamily());
    ScriptApi::addFamily(scriptDialogFamily());
    ScriptApi::addFamily(scriptFileWindowFamily());
}
