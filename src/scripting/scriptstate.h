#pragma once

#include <QByteArray>
#include <QString>

#include <chrono>
#include <cstddef>
#include <memory>
#include <type_traits>

struct lua_State;
class LuaRuleEngine;

// One sandboxed Lua state: a document engine's or the Data Viewer's. Every
// state of the program is built here, the same way:
//
// - its memory comes from an allocator capped at MemoryLimit; past it Lua
//   raises "not enough memory" and the state stays usable;
// - only the base, table, string, math and bit libraries are open, with os
//   cut down to time, clock, date and difftime; nothing reaches files,
//   processes, the environment, the debug interface, the JIT or native code;
// - chunks load from text only, never from precompiled bytecode;
// - require finds only the modules the program put into package.loaded and
//   package.preload;
// - the JIT is off, so that the watchdog's hook fires in every loop;
// - the script API is registered for the given engine (none: the Data
//   Viewer's state, where document functions raise an error).
//
// The state is closed when the object goes.
class ScriptState
{
public:
    static constexpr std::size_t MemoryLimit = std::size_t(256) << 20;
    // How far the C stack may grow below the outermost run before a call
    // that re-enters Lua from C (a coroutine resume, a string callback, a
    // message handler, a nested script) refuses with NestingError. LuaJIT
    // does not count such calls itself: a coroutine resumed from a coroutine
    // from a coroutine... overflows the C stack and ends the process. Small
    // enough for a 1 MiB main-thread stack, deep enough for hundreds of levels.
    static constexpr std::size_t NestingStackLimit = std::size_t(384) << 10;
    static constexpr const char *NestingError = "script nested too deeply";

    // Null when no state can be made.
    static std::unique_ptr<ScriptState> create(LuaRuleEngine *engine);
    ~ScriptState();
    ScriptState(const ScriptState &) = delete;
    ScriptState &operator=(const ScriptState &) = delete;

    lua_State *lua() const { return m_lua; }
    // Bytes the state's allocator holds now.
    std::size_t memoryInUse() const { return m_memory.used; }

    // Runs body(L) inside one protected call, watched for the budget (a run
    // nested in a watched run of this state shares that run's budget). A Lua
    // error raised in body, or by code it calls with lua_call, ends the call:
    // false, and error receives the message. The stack is as it was
    // afterwards; after a memory error the state is collected at once.
    template<typename Body>
    bool run(std::chrono::milliseconds budget, Body &&body, QString *error)
    {
        using Callable = std::remove_reference_t<Body>;
        return runProtected(
            budget, [](lua_State *L, void *callable) { (*static_cast<Callable *>(callable))(L); },
            const_cast<void *>(static_cast<const void *>(&body)), error);
    }

    // Compiles text as a chunk of Lua source named chunkName and pushes the
    // function, or the error message; returns Lua's status. Bytecode is
    // refused ("attempt to load chunk with wrong mode").
    static int loadText(lua_State *L, const QByteArray &text, const char *chunkName);
    // Does the same for a text given as bytes, for callbacks that hold it as
    // a Lua string.
    static int loadText(lua_State *L, const char *text, std::size_t size, const char *chunkName);
    // Compiles source as an expression whose value the chunk returns, or else
    // as a block of statements, and pushes the function or the message of the
    // block's compilation; returns Lua's status. A rule or an input line that
    // is one call stays a plain call, so its errors keep the line and the name
    // of the function.
    static int loadExpressionOrBlock(lua_State *L, const QByteArray &source, const char *chunkName);
    // The message of the error value at index; "?" for a value that is no text.
    // A message longer than MaxErrorBytes is cut, saying so.
    static constexpr std::size_t MaxErrorBytes = std::size_t(64) << 10;
    static QString errorText(lua_State *L, int index);

    // Raises NestingError when the C stack has grown past NestingStackLimit
    // since the outermost run of any state on this thread began. Call it in
    // every C function of the sandbox that calls back into Lua.
    static void checkNesting(lua_State *L);

    // Opens the libraries a script may use and cuts them down to the
    // sandbox. Runs inside a protected call on a new state.
    static void applyScriptSandbox(lua_State *L);

private:
    struct Memory
    {
        std::size_t used = 0;
        std::size_t limit = MemoryLimit;
    };

    ScriptState() = default;
    bool runProtected(std::chrono::milliseconds budget, void (*body)(lua_State *, void *), void *callable,
                      QString *error);
    static void *allocate(void *memory, void *block, std::size_t oldSize, std::size_t newSize);

    lua_State *m_lua = nullptr;
    Memory m_memory;
};
