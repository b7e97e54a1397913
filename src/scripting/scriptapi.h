#pragma once

#include <span>

struct lua_State;
class LuaRuleEngine;

// One global of the script API: the name a script calls and the function
// behind it. Names that share a function (aliases) are listed each with it.
struct ScriptFunction
{
    const char *name;
    int (*function)(lua_State *L);
};

// One family of the script API (output, rule triggering, items, folders ...),
// as its own table of functions and, when it needs more than globals (a
// table such as lfs, a module in package.preload), a setup step that runs
// after every family's globals are in.
struct ScriptApiFamily
{
    std::span<const ScriptFunction> functions;
    void (*setup)(lua_State *L, LuaRuleEngine *engine) = nullptr;
};

// The script API's registration: which globals every state gets, in a fixed
// order, and which functions the families installed provide for them.
//
// Globals that need no document are registered in every state when their
// family is installed. The document globals are registered in every state:
// in a document's state with their family's function, and as a stub raising
// "NAME() requires an open document" in the Data Viewer's state, which has
// no engine, and for a family not installed. A stub is a function, so a
// folder named like a document global never replaces it.
//
// Families are installed once per process, before states are made (the
// program does it at start-up, tests in their set-up); a state built earlier
// keeps what it got.
class ScriptApi
{
public:
    // Adds the family's functions; a family added twice counts once.
    static void addFamily(const ScriptApiFamily &family);

    // Installs the API into a new state; engine may be null. In a protected
    // call.
    static void registerScriptApi(lua_State *L, LuaRuleEngine *engine);

    // The registry key under which a state keeps its engine (light userdata,
    // null for the Data Viewer's state).
    static const char *const EngineKey;

    // Raises "%s() requires an open document", %s the closure's upvalue.
    static int requiresDocumentStub(lua_State *L);

    // The global names, in registration order.
    static std::span<const char *const> globalsWithoutDocument();
    static std::span<const char *const> documentGlobals();
    static std::span<const char *const> dateGlobals();
};
