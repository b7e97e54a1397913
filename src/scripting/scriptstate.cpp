#include "scripting/scriptstate.h"

#include "scripting/scriptapi.h"
#include "scripting/scriptpatterns.h"
#include "scripting/scriptwatchdog.h"

#include <lua.hpp>

#include <QtGlobal>

#include <cstdint>
#include <cstdlib>
#include <cstring>

namespace {

const char *const WrongModeMessage = "attempt to load chunk with wrong mode";

// Where the C stack stood when the outermost run on this thread began.
thread_local std::uintptr_t t_stackBase = 0;

Q_NEVER_INLINE std::uintptr_t stackHere()
{
    // Not inlined, so that the address is that of a frame of its own.
    volatile char marker = 0;
    return reinterpret_cast<std::uintptr_t>(&marker);
}

// ---- calls from C back into Lua -----------------------------------------------------------

// A library function that may run Lua code, called with the depth checked
// first. Upvalue 1 is the function itself.
int nestedCall(lua_State *L)
{
    ScriptState::checkNesting(L);
    lua_pushvalue(L, lua_upvalueindex(1));
    lua_insert(L, 1);
    lua_call(L, lua_gettop(L) - 1, LUA_MULTRET);
    return lua_gettop(L);
}

void pushNestedCall(lua_State *L)
{
    lua_pushcclosure(L, nestedCall, 1);
}

// table[name] = its library function behind the depth check.
void guardField(lua_State *L, int table, const char *name)
{
    lua_getfield(L, table, name);
    if (lua_isfunction(L, -1)) {
        pushNestedCall(L);
        lua_setfield(L, table, name);
    } else {
        lua_pop(L, 1);
    }
}

// coroutine.wrap(f): the library's resuming function behind the depth check.
int sandboxWrap(lua_State *L)
{
    lua_pushvalue(L, lua_upvalueindex(1));
    lua_insert(L, 1);
    lua_call(L, lua_gettop(L) - 1, 1);
    pushNestedCall(L);
    return 1;
}

// ---- the replaced base functions ----------------------------------------------------------------

// loadstring(text [, chunkname]): text only.
int sandboxLoadString(lua_State *L)
{
    size_t size = 0;
    const char *text = luaL_checklstring(L, 1, &size);
    const char *chunkName = luaL_optstring(L, 2, text);
    if (ScriptState::loadText(L, text, size, chunkName) == 0)
        return 1;
    lua_pushnil(L);
    lua_insert(L, -2);
    return 2;
}

// load(text or reader [, chunkname [, mode [, env]]]): text only, whatever
// the mode asks; a reader's pieces are joined in Lua memory, so a reader that
// never ends meets the memory cap or the watchdog.
int sandboxLoad(lua_State *L)
{
    const char *chunkName = luaL_optstring(L, 2, "=(load)");
    const char *mode = luaL_optstring(L, 3, "bt");
    if (!std::strchr(mode, 't')) {
        lua_pushnil(L);
        lua_pushstring(L, WrongModeMessage);
        return 2;
    }
    int status = 0;
    if (lua_type(L, 1) == LUA_TSTRING) {
        size_t size = 0;
        const char *text = lua_tolstring(L, 1, &size);
        status = ScriptState::loadText(L, text, size, chunkName);
    } else {
        luaL_checktype(L, 1, LUA_TFUNCTION);
        ScriptState::checkNesting(L);
        lua_pushliteral(L, "");
        for (;;) {
            lua_pushvalue(L, 1);
            lua_call(L, 0, 1);
            if (lua_isnil(L, -1) || (lua_type(L, -1) == LUA_TSTRING && lua_objlen(L, -1) == 0)) {
                lua_pop(L, 1);
                break;
            }
            if (lua_type(L, -1) != LUA_TSTRING)
                return luaL_error(L, "reader function must return a string");
            lua_concat(L, 2);
        }
        size_t size = 0;
        const char *text = lua_tolstring(L, -1, &size);
        status = ScriptState::loadText(L, text, size, chunkName);
    }
    if (status != 0) {
        lua_pushnil(L);
        lua_insert(L, -2);
        return 2;
    }
    if (!lua_isnoneornil(L, 4)) {
        luaL_checktype(L, 4, LUA_TTABLE);
        lua_pushvalue(L, 4);
        lua_setfenv(L, -2);
    }
    return 1;
}

// xpcall(f, handler, ...): the handler runs after the failed call is over,
// with the error as its argument. Lua would run it while the error is being
// raised, where the watchdog's hook cannot reach it, so that a handler that
// loops would never be stopped. Without the debug library a handler cannot
// tell the difference.
int sandboxXpcall(lua_State *L)
{
    luaL_checkany(L, 2);
    ScriptState::checkNesting(L);
    const int arguments = lua_gettop(L) - 2;
    lua_pushvalue(L, 1);
    for (int i = 0; i < arguments; ++i)
        lua_pushvalue(L, 3 + i);
    const int base = lua_gettop(L) - arguments - 1;
    if (lua_pcall(L, arguments, LUA_MULTRET, 0) == 0) {
        lua_pushboolean(L, 1);
        lua_insert(L, base + 1);
        return lua_gettop(L) - base;
    }
    lua_pushvalue(L, 2);
    lua_insert(L, -2);
    if (lua_pcall(L, 1, 1, 0) != 0) {
        lua_pop(L, 1);
        lua_pushliteral(L, "error in error handling");
    }
    lua_pushboolean(L, 0);
    lua_insert(L, -2);
    return 2;
}

// require(name): what the program put into package.loaded, or what a loader
// in package.preload gives; nothing is ever looked for on disk. The package
// table is the upvalue, so a script that replaces the global keeps require
// working.
int sandboxRequire(lua_State *L)
{
    const char *name = luaL_checkstring(L, 1);
    lua_settop(L, 1);
    lua_getfield(L, lua_upvalueindex(1), "loaded"); // 2
    if (lua_istable(L, 2)) {
        lua_getfield(L, 2, name);
        if (lua_toboolean(L, -1))
            return 1;
        lua_pop(L, 1);
    }
    lua_getfield(L, lua_upvalueindex(1), "preload"); // 3
    if (lua_istable(L, 3)) {
        lua_getfield(L, 3, name);
        if (lua_isfunction(L, -1)) {
            ScriptState::checkNesting(L);
            lua_pushvalue(L, 1);
            lua_call(L, 1, 1);
            if (lua_isnil(L, -1)) {
                lua_pop(L, 1);
                lua_pushboolean(L, 1);
            }
            if (lua_istable(L, 2)) {
                lua_pushvalue(L, -1);
                lua_setfield(L, 2, name);
            }
            return 1;
        }
    }
    return luaL_error(L, "module '%s' not found", name);
}

void openLibrary(lua_State *L, lua_CFunction open, const char *name)
{
    lua_pushcfunction(L, open);
    lua_pushstring(L, name);
    lua_call(L, 1, 0);
}

void setGlobalFunction(lua_State *L, const char *name, lua_CFunction function)
{
    lua_pushcfunction(L, function);
    lua_setfield(L, LUA_GLOBALSINDEX, name);
}

// What a new state holds before the script API: the libraries, the sandbox,
// the watchdog's note. In a protected call, so that a failure of any step is
// an error and not a panic.
int buildState(lua_State *L)
{
    auto *engine = static_cast<LuaRuleEngine *>(lua_touserdata(L, 1));
    lua_settop(L, 0);
    ScriptState::applyScriptSandbox(L);
    ScriptWatchdog::prepareState(L);
    ScriptApi::registerScriptApi(L, engine);
    return 0;
}

int collectGarbage(lua_State *L)
{
    lua_gc(L, LUA_GCCOLLECT, 0);
    return 0;
}

struct ProtectedBody
{
    void (*body)(lua_State *, void *);
    void *callable;
};

int callProtectedBody(lua_State *L)
{
    const auto *call = static_cast<const ProtectedBody *>(lua_touserdata(L, 1));
    lua_settop(L, 0);
    call->body(L, call->callable);
    return 0;
}

int reportPanic(lua_State *L)
{
    // Never reached: the engine's own work on a state runs in protected calls.
    qCritical("Lua: unprotected error: %s", lua_tostring(L, -1) ? lua_tostring(L, -1) : "?");
    return 0;
}

} // namespace

std::unique_ptr<ScriptState> ScriptState::create(LuaRuleEngine *engine)
{
    std::unique_ptr<ScriptState> state(new ScriptState);
    state->m_lua = lua_newstate(&ScriptState::allocate, &state->m_memory);
    if (!state->m_lua)
        return {};
    lua_State *L = state->m_lua;
    lua_atpanic(L, reportPanic);
    if (lua_cpcall(L, buildState, engine) != 0) {
        qWarning("Lua: a script state could not be built: %s", qUtf8Printable(errorText(L, -1)));
        return {};
    }
    // With the JIT on, compiled loops never reach the watchdog's hook.
    luaJIT_setmode(L, 0, LUAJIT_MODE_ENGINE | LUAJIT_MODE_OFF);
    return state;
}

ScriptState::~ScriptState()
{
    if (lua_State *L = m_lua) {
        m_lua = nullptr;
        lua_close(L);
    }
}

void *ScriptState::allocate(void *memory, void *block, std::size_t oldSize, std::size_t newSize)
{
    auto *m = static_cast<Memory *>(memory);
    const std::size_t old = block ? oldSize : 0;
    if (newSize == 0) {
        if (block) {
            m->used -= old;
            std::free(block);
        }
        return nullptr;
    }
    if (newSize > old && newSize - old > m->limit - m->used)
        return nullptr;
    void *moved = std::realloc(block, newSize);
    if (!moved) {
        // Lua counts on a block that shrinks staying where it is.
        if (newSize > old)
            return nullptr;
        moved = block;
    }
    m->used = m->used - old + newSize;
    return moved;
}

bool ScriptState::runProtected(std::chrono::milliseconds budget, void (*body)(lua_State *, void *), void *callable,
                               QString *error)
{
    lua_State *L = m_lua;
    const int top = lua_gettop(L);
    const bool outermost = t_stackBase == 0;
    if (outermost)
        t_stackBase = stackHere();
    struct StackBaseReset
    {
        bool outermost;
        ~StackBaseReset()
        {
            if (outermost)
                t_stackBase = 0;
        }
    } stackBaseReset{outermost};
    const ScriptWatchdog::Scope watch(L, budget);
    if (!watch.isWatching()) {
        if (error)
            *error = QStringLiteral("Too many scripts are running at once");
        return false;
    }
    ProtectedBody call{body, callable};
    const int status = lua_cpcall(L, callProtectedBody, &call);
    if (status != 0 && error)
        *error = errorText(L, -1);
    lua_settop(L, top);
    // What the failed run held goes now, not at some later step of the
    // collector, so that the next run has the room.
    if (status == LUA_ERRMEM && lua_cpcall(L, collectGarbage, nullptr) != 0)
        lua_settop(L, top);
    return status == 0;
}

void ScriptState::checkNesting(lua_State *L)
{
    if (t_stackBase == 0)
        return;
    const std::uintptr_t here = stackHere();
    const std::uintptr_t used = here < t_stackBase ? t_stackBase - here : here - t_stackBase;
    // No pcall or coroutine may swallow it and go on nesting: the run ends.
    if (used > NestingStackLimit)
        ScriptWatchdog::abortRun(L, NestingError);
}

int ScriptState::loadText(lua_State *L, const QByteArray &text, const char *chunkName)
{
    return loadText(L, text.constData(), std::size_t(text.size()), chunkName);
}

int ScriptState::loadText(lua_State *L, const char *text, std::size_t size, const char *chunkName)
{
    return luaL_loadbufferx(L, text, size, chunkName, "t");
}

int ScriptState::loadExpressionOrBlock(lua_State *L, const QByteArray &source, const char *chunkName)
{
    // In parentheses first: "return f()" would be a tail call, which loses
    // the caller's line and the callee's name from the error messages. The
    // line break keeps a trailing comment from swallowing the parenthesis.
    if (loadText(L, QByteArrayLiteral("return (") + source + QByteArrayLiteral("\n)"), chunkName) == 0)
        return 0;
    lua_pop(L, 1);
    // An expression list: its first value.
    if (loadText(L, QByteArrayLiteral("return ") + source, chunkName) == 0)
        return 0;
    lua_pop(L, 1);
    return loadText(L, source, chunkName);
}

QString ScriptState::errorText(lua_State *L, int index)
{
    size_t size = 0;
    if (lua_type(L, index) == LUA_TSTRING || lua_type(L, index) == LUA_TNUMBER) {
        const char *text = lua_tolstring(L, index, &size);
        // A script can raise a text of hundreds of megabytes; no message needs
        // more than its beginning.
        if (size > MaxErrorBytes) {
            return QString::fromUtf8(text, qsizetype(MaxErrorBytes))
                + QStringLiteral(" \u2026 [cut: %L1 bytes in all]").arg(qulonglong(size));
        }
        return QString::fromUtf8(text, qsizetype(size));
    }
    return QStringLiteral("?");
}

void ScriptState::applyScriptSandbox(lua_State *L)
{
    // One by one: opening them all would bring io, debug, jit, ffi and
    // package, and with them files, processes and native calls. Base brings
    // coroutine.
    openLibrary(L, luaopen_base, "");
    openLibrary(L, luaopen_table, LUA_TABLIBNAME);
    openLibrary(L, luaopen_string, LUA_STRLIBNAME);
    openLibrary(L, luaopen_math, LUA_MATHLIBNAME);
    openLibrary(L, luaopen_bit, LUA_BITLIBNAME);
    openLibrary(L, luaopen_os, LUA_OSLIBNAME);

    // Files, environments and finalisers: a userdata made by newproxy could
    // run a script while the collector or lua_close runs.
    for (const char *name : {"dofile", "loadfile", "getfenv", "setfenv", "newproxy"}) {
        lua_pushnil(L);
        lua_setfield(L, LUA_GLOBALSINDEX, name);
    }
    setGlobalFunction(L, "load", sandboxLoad);
    setGlobalFunction(L, "loadstring", sandboxLoadString);
    setGlobalFunction(L, "xpcall", sandboxXpcall);

    lua_getfield(L, LUA_GLOBALSINDEX, LUA_STRLIBNAME);
    lua_pushnil(L);
    lua_setfield(L, -2, "dump");
    // The library's matcher never looks at the clock and recurses without
    // bound: the sandbox has its own.
    ScriptPatterns::install(L, lua_gettop(L));
    lua_pop(L, 1);

    // Every way a library function resumes or calls Lua code goes through
    // the depth check, so that nesting them cannot overflow the C stack.
    lua_getfield(L, LUA_GLOBALSINDEX, LUA_COLIBNAME);
    const int coroutines = lua_gettop(L);
    guardField(L, coroutines, "resume");
    lua_getfield(L, coroutines, "wrap");
    lua_pushcclosure(L, sandboxWrap, 1);
    lua_setfield(L, coroutines, "wrap");
    lua_pop(L, 1);
    lua_getfield(L, LUA_GLOBALSINDEX, LUA_TABLIBNAME);
    for (const char *name : {"sort", "foreach", "foreachi"})
        guardField(L, lua_gettop(L), name);
    lua_pop(L, 1);

    // os keeps only its clock and calendar; getenv goes too, since the
    // environment may hold secrets.
    lua_getfield(L, LUA_GLOBALSINDEX, LUA_OSLIBNAME);
    lua_createtable(L, 0, 4);
    for (const char *name : {"time", "clock", "date", "difftime"}) {
        lua_getfield(L, -2, name);
        lua_setfield(L, -2, name);
    }
    lua_setfield(L, LUA_GLOBALSINDEX, LUA_OSLIBNAME);
    lua_pop(L, 1);

    // The program's own package: the open libraries, and loaders the script
    // API puts into preload.
    lua_createtable(L, 0, 2);
    lua_createtable(L, 0, 8);
    for (const char *name : {"_G", LUA_COLIBNAME, LUA_TABLIBNAME, LUA_STRLIBNAME, LUA_MATHLIBNAME, LUA_BITLIBNAME,
                             LUA_OSLIBNAME}) {
        lua_getfield(L, LUA_GLOBALSINDEX, name);
        lua_setfield(L, -2, name);
    }
    lua_setfield(L, -2, "loaded");
    lua_newtable(L);
    lua_setfield(L, -2, "preload");
    lua_pushvalue(L, -1);
    lua_pushcclosure(L, sandboxRequire, 1);
    lua_setfield(L, LUA_GLOBALSINDEX, "require");
    lua_setfield(L, LUA_GLOBALSINDEX, LUA_LOADLIBNAME);
}
