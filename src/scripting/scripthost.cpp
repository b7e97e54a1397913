#include "scripting/scripthost.h"

#include <QString>

namespace {
ScriptHost *g_host = nullptr;
}

ScriptHost::~ScriptHost() = default;

// A host that does not say otherwise refuses everything a script asks.
bool ScriptHost::confirmScriptAction(const QString &, const QString &)
{
    return false;
}

bool ScriptHost::openLink(const QString &)
{
    return false;
}

bool ScriptHost::scriptProcessLaunchAllowed() const
{
    return false;
}

ScriptHost *ScriptHost::instance()
{
    return g_host;
}

void ScriptHost::setInstance(ScriptHost *host)
{
    g_host = host;
}

void ScriptHost::removeInstance(ScriptHost *host)
{
    if (g_host == host)
        g_host = nullptr;
}

void ScriptHost::log(const QString &line)
{
    if (g_host)
        g_host->appendLogLine(line);
}
