#include "scripting/luaruleengine.h"

#include <lua.hpp>

LuaRuleEngine::~LuaRuleEngine()
{
    busy = true;
    for (ScriptTimer &entry : timers) {
        if (QTimer *t = entry.timer.data()) {
            QObject::disconnect(t, nullptr, nullptr, nullptr);
            t->stop();
            delete t;
        }
        entry.timer = nullptr;
    }
    timers.clear();
    if (lua_State *state = L) {
        // Cleared first so that nothing reached from lua_close finds a state
        // that is half gone.
        L = nullptr;
        lua_close(state);
    }
}
