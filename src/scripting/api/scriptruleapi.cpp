#include "scripting/api/scriptapifamilies.h"

#include "scripting/luaruleengine.h"

#include <lua.hpp>

#include <QString>

namespace {

// trigger_rule(item [, mode]): runs the On Item Change rules for the item
// ("I") and the calling rule's folder's On Column Change rules ("F"); mode
// defaults to "IF".
int luaTriggerRule(lua_State *L)
{
    LuaRuleEngine *engine = LuaRuleEngine::fromLua(L);
    if (!engine || !engine->model())
        return 0;
    const lua_Integer item = luaL_checkinteger(L, 1);
    QString mode = QStringLiteral("IF");
    if (lua_gettop(L) >= 2 && lua_type(L, 2) == LUA_TSTRING)
        mode = QString::fromUtf8(lua_tostring(L, 2)).toUpper();
    QString error;
    if (!engine->triggerRules(LarkGid(item), mode, &error)) {
        const QByteArray message = error.toUtf8();
        return luaL_error(L, "%s", message.constData());
    }
    return 0;
}

const ScriptFunction RuleFunctions[] = {
    {"trigger_rule", luaTriggerRule},
};

} // namespace

ScriptApiFamily scriptRuleFamily()
{
    return {RuleFunctions};
}
