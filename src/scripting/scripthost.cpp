#include "scripting/scripthost.h"

#include <QString>

namespace {
ScriptHost *g_host = nullptr;
}

ScriptHost::~ScriptHost() = default;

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
