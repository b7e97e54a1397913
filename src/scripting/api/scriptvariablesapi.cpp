#include "scripting/api/scriptapifamilies.h"

#include "scripting/api/scriptargs.h"
#include "scripting/luaruleengine.h"
#include "scripting/scriptdocument.h"
#include "storage/larkedit.h"

#include <lua.hpp>

#include <QString>
#include <QVariant>

// Session variables live in the engine while the document is open; file
// variables are metadata rows of the document's file, written by the run's
// edit (a failed run leaves them as they were) and not undone.

namespace {

ScriptDocument *scriptDocument(lua_State *L)
{
    LuaRuleEngine *engine = LuaRuleEngine::fromLua(L);
    return engine ? engine->document() : nullptr;
}

QString fileVariable(lua_State *L, const QString &name)
{
    ScriptDocument *document = scriptDocument(L);
    return document ? document->fileVariable(name) : QString();
}

int luaGetVar(lua_State *L)
{
    const QString name = luaCheckText(L, 1);
    LuaRuleEngine *engine = LuaRuleEngine::fromLua(L);
    const QVariant value = engine ? engine->sessionVariables().value(name) : QVariant();
    switch (value.typeId()) {
    case QMetaType::Bool:
        lua_pushboolean(L, value.toBool());
        break;
    case QMetaType::Double:
        lua_pushnumber(L, value.toDouble());
        break;
    case QMetaType::QString:
        luaPushText(L, value.toString());
        break;
    default:
        lua_pushnil(L);
        break;
    }
    return 1;
}

int luaSetVar(lua_State *L)
{
    const QString name = luaCheckText(L, 1);
    LuaRuleEngine *engine = LuaRuleEngine::fromLua(L);
    if (!engine)
        return 0;
    QVariant value;
    switch (lua_type(L, 2)) {
    case LUA_TNUMBER:
        value = QVariant(double(lua_tonumber(L, 2)));
        break;
    case LUA_TBOOLEAN:
        value = QVariant(bool(lua_toboolean(L, 2)));
        break;
    case LUA_TNIL:
        break;
    default: {
        // A text as it is; a table, a function or no value as an empty text.
        size_t size = 0;
        const char *text = lua_tolstring(L, 2, &size);
        if (text)
            luaChargeStoredText(L, 2, size);
        value = QVariant(text ? QString::fromUtf8(text, qsizetype(size)) : QStringLiteral(""));
        break;
    }
    }
    luaChargeStoredText(L, 1, std::size_t(name.size()));
    if (!engine->setSessionVariable(name, value))
        return luaL_error(L, "the session variables are full (at most %d MiB)",
                          int(LuaRuleEngine::MaxSessionVariableBytes >> 20));
    return 0;
}

int luaHasVar(lua_State *L)
{
    const QString name = luaCheckText(L, 1);
    LuaRuleEngine *engine = LuaRuleEngine::fromLua(L);
    lua_pushboolean(L, engine && engine->sessionVariables().contains(name));
    return 1;
}

int luaGetFileVar(lua_State *L)
{
    luaPushText(L, fileVariable(L, luaCheckText(L, 1)));
    return 1;
}

int luaSetFileVar(lua_State *L)
{
    const QString name = luaCheckText(L, 1);
    size_t size = 0;
    const char *text = luaL_checklstring(L, 2, &size);
    luaChargeStoredText(L, 2, size);
    const QString value = QString::fromUtf8(text, qsizetype(size));
    const QString now = fileVariable(L, name);
    if (!scriptDocument(L) || (!now.isNull() && now == value))
        return 0;
    LuaRuleEngine *engine = LuaRuleEngine::fromLua(L);
    luaChangeDocument(L, engine, [&](LarkEdit &edit) { return edit.setFileVariable(name, value); });
    return 0;
}

int luaHasFileVar(lua_State *L)
{
    lua_pushboolean(L, !fileVariable(L, luaCheckText(L, 1)).isNull());
    return 1;
}

int luaDeleteFileVar(lua_State *L)
{
    const QString name = luaCheckText(L, 1);
    if (fileVariable(L, name).isNull())
        return 0;
    LuaRuleEngine *engine = LuaRuleEngine::fromLua(L);
    luaChangeDocument(L, engine, [&](LarkEdit &edit) { return edit.removeFileVariable(name); });
    return 0;
}

int luaDeleteFileVars(lua_State *L)
{
    if (!scriptDocument(L))
        return 0;
    LuaRuleEngine *engine = LuaRuleEngine::fromLua(L);
    luaChangeDocument(L, engine, [](LarkEdit &edit) { return edit.removeFileVariables(); });
    return 0;
}

const ScriptFunction VariableFunctions[] = {
    {"GetVar", luaGetVar},
    {"get_var_value", luaGetVar},
    {"SetVar", luaSetVar},
    {"set_var_value", luaSetVar},
    {"HasVar", luaHasVar},
    {"has_var_value", luaHasVar},
    {"GetFileVar", luaGetFileVar},
    {"get_file_var", luaGetFileVar},
    {"SetFileVar", luaSetFileVar},
    {"set_file_var", luaSetFileVar},
    {"HasFileVar", luaHasFileVar},
    {"has_file_var", luaHasFileVar},
    {"DeleteFileVar", luaDeleteFileVar},
    {"delete_file_var", luaDeleteFileVar},
    {"DeleteFileVars", luaDeleteFileVars},
    {"delete_file_vars", luaDeleteFileVars},
};

} // namespace

ScriptApiFamily scriptVariablesFamily()
{
    return {VariableFunctions};
}
