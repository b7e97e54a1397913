#include "scripting/api/scriptapifamilies.h"

#include "scripting/api/scriptargs.h"
#include "scripting/luaruleengine.h"
#include "storage/db/larkdb.h"

#include <lua.hpp>
#include <sqlite3.h>

#include <QString>
#include <QVariant>

// Session variables live in the engine while the document is open; file
// variables are metadata rows "fvar:NAME" of the document's file, written at
// once (no transaction is open while a script runs) and not undone.

namespace {

QString fileKey(const QString &name)
{
    return QStringLiteral("fvar:") + name;
}

LarkDB *openDatabase(lua_State *L)
{
    LuaRuleEngine *engine = LuaRuleEngine::fromLua(L);
    LarkDB *db = engine ? engine->database() : nullptr;
    return db && db->isOpen() ? db : nullptr;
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
    const QString name = luaCheckText(L, 1);
    LarkDB *db = openDatabase(L);
    luaPushText(L, db ? db->getMetadata(fileKey(name)) : QString());
    return 1;
}

int luaSetFileVar(lua_State *L)
{
    const QString name = luaCheckText(L, 1);
    size_t size = 0;
    const char *text = luaL_checklstring(L, 2, &size);
    luaChargeStoredText(L, 2, size);
    if (LarkDB *db = openDatabase(L))
        db->setMetadata(fileKey(name), QString::fromUtf8(text, qsizetype(size)));
    return 0;
}

int luaHasFileVar(lua_State *L)
{
    const QString name = luaCheckText(L, 1);
    LarkDB *db = openDatabase(L);
    lua_pushboolean(L, db && !db->getMetadata(fileKey(name)).isNull());
    return 1;
}

int luaDeleteFileVar(lua_State *L)
{
    const QString name = luaCheckText(L, 1);
    LarkDB *db = openDatabase(L);
    if (!db)
        return 0;
    sqlite3_stmt *statement = nullptr;
    if (sqlite3_prepare_v2(db->connection(), "DELETE FROM metadata WHERE key=?", -1, &statement, nullptr) == SQLITE_OK) {
        const QByteArray key = fileKey(name).toUtf8();
        sqlite3_bind_text(statement, 1, key.constData(), int(key.size()), SQLITE_TRANSIENT);
        sqlite3_step(statement);
    }
    sqlite3_finalize(statement);
    return 0;
}

int luaDeleteFileVars(lua_State *L)
{
    // LIKE ignores the case of the prefix, so "FVAR:x" goes too.
    if (LarkDB *db = openDatabase(L))
        sqlite3_exec(db->connection(), "DELETE FROM metadata WHERE key LIKE 'fvar:%'", nullptr, nullptr, nullptr);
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
