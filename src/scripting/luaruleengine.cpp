#include "scripting/luaruleengine.h"

#include "model/larkmodel.h"

#include <lua.hpp>

namespace {

LuaRuleEngine::ScriptWarningHandler &scriptWarningHandler()
{
    static LuaRuleEngine::ScriptWarningHandler handler;
    return handler;
}

} // namespace

void LuaRuleEngine::setScriptWarningHandler(ScriptWarningHandler handler)
{
    scriptWarningHandler() = std::move(handler);
}

int LuaRuleEngine::countActiveScripts(const LarkModel &documentModel)
{
    int count = 0;
    auto countList = [&count](const QList<LarkRule> &rules) {
        for (const LarkRule &rule : rules) {
            if (rule.enabled && !rule.script.trimmed().isEmpty())
                ++count;
        }
    };
    countList(documentModel.folderRules);
    countList(documentModel.globalRules);
    return count;
}

void LuaRuleEngine::onFileOpened()
{
    if (!m_model || m_busy)
        return;
    const int count = countActiveScripts(*m_model);
    if (count > 0 && !m_filePath.isEmpty()) {
        // A copy, so a handler that installs another one cannot pull the
        // running function out from under itself.
        const ScriptWarningHandler handler = scriptWarningHandler();
        if (handler)
            handler(count, m_filePath);
    }
}

void LuaRuleEngine::adoptLuaState(lua_State *state)
{
    if (state == m_state)
        return;
    closeLuaState();
    m_state = state;
}

void LuaRuleEngine::closeLuaState()
{
    if (lua_State *state = m_state) {
        // Cleared first so that nothing reached from lua_close finds a state
        // that is half gone.
        m_state = nullptr;
        lua_close(state);
    }
}

LuaRuleEngine::~LuaRuleEngine()
{
    m_busy = true;
    for (ScriptTimer &entry : m_timers) {
        if (QTimer *t = entry.timer.data()) {
            QObject::disconnect(t, nullptr, nullptr, nullptr);
            t->stop();
            delete t;
        }
        entry.timer = nullptr;
    }
    m_timers.clear();
    closeLuaState();
}
