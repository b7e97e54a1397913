#include "scripting/api/scriptapifamilies.h"

#include "scripting/scripthost.h"

#include <lua.hpp>

#include <QString>

namespace {

int luaLog(lua_State *L)
{
    ScriptHost::log(scriptArgumentsText(L, QStringLiteral("\t")));
    return 0;
}

int luaDebug(lua_State *L)
{
    ScriptHost::log(QStringLiteral("[DEBUG] ") + scriptArgumentsText(L, QStringLiteral(" ")));
    return 0;
}

// Nothing is stored: a rule that is a call of SetResult has its text as value.
int luaSetResult(lua_State *L)
{
    const QByteArray text = scriptArgumentsText(L, QStringLiteral(" ")).toUtf8();
    lua_pushlstring(L, text.constData(), size_t(text.size()));
    return 1;
}

const ScriptFunction OutputFunctions[] = {
    {"Log", luaLog},
    {"Debug", luaDebug},
    {"say", luaDebug},
    {"alert", luaDebug},
    {"SetResult", luaSetResult},
    {"set_result", luaSetResult},
    {"display", luaSetResult},
};

} // namespace

QString scriptArgumentsText(lua_State *L, const QString &separator)
{
    QString text;
    const int count = lua_gettop(L);
    for (int i = 1; i <= count; ++i) {
        if (i > 1)
            text += separator;
        switch (lua_type(L, i)) {
        case LUA_TNIL:
            text += QLatin1String("nil");
            break;
        case LUA_TBOOLEAN:
            text += lua_toboolean(L, i) ? QLatin1String("true") : QLatin1String("false");
            break;
        case LUA_TNUMBER:
            text += QString::number(lua_tonumber(L, i), 'g', 6);
            break;
        case LUA_TSTRING: {
            size_t size = 0;
            const char *bytes = lua_tolstring(L, i, &size);
            text += QString::fromUtf8(bytes, qsizetype(size));
            break;
        }
        default:
            break;
        }
    }
    return text;
}

ScriptApiFamily scriptOutputFamily()
{
    return {OutputFunctions};
}
