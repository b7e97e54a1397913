#pragma once

#include <chrono>

struct lua_State;

// Keeps scripts from hanging the program. Every top-level run of a Lua state
// (a rule, a test, a timer tick) is watched for the length of its budget; past
// it, the state raises "script timed out after N s" at its next instruction
// and at every instruction after that, so a script that catches the error with
// pcall meets it again at once. Runs nested in a watched run of the same state
// (trigger_rule, execute_script) share its budget.
//
// Normally a system alarm wakes the watchdog at the deadline and only then is
// a hook set on the state, so scripts run at full speed until then. Where no
// such alarm exists, a count hook checks the clock every 1,000 instructions.
//
// GUI thread only, like everything that runs scripts.
class ScriptWatchdog
{
public:
    // Watches a run of L from construction to destruction. Scopes nest last
    // in, first out.
    class Scope
    {
    public:
        Scope(lua_State *L, std::chrono::milliseconds budget);
        ~Scope();
        Scope(const Scope &) = delete;
        Scope &operator=(const Scope &) = delete;
        // False when too many states run nested at once for another to be
        // watched; the caller must not run the script then.
        bool isWatching() const { return m_index >= 0 || m_nested; }

    private:
        int m_index = -1;
        bool m_nested = false;
    };

    // Time spent while a Pause lives (a script's dialog, a nested event loop)
    // does not count towards the budget of any run watched when it began.
    class Pause
    {
    public:
        Pause();
        ~Pause();
        Pause(const Pause &) = delete;
        Pause &operator=(const Pause &) = delete;

    private:
        unsigned long long m_paused = 0; // bit i: this pause stopped run i's clock
    };

    // Notes L as a main state, so that a run is found from its coroutines.
    // Call once while the state is built, inside a protected call.
    static void prepareState(lua_State *L);

    // For library code that runs long without executing Lua instructions
    // (the pattern matcher), where the hook cannot reach: raises the run's
    // timeout error when its time is up. Costs a clock read; call it every
    // few thousand steps, not at each one.
    static void raiseIfOverdue(lua_State *L);

    // Ends the run of L for good with message (at most 47 bytes): raised now
    // and, like the timeout, again at every instruction after, so that no
    // pcall or coroutine carries on a run that must not go on.
    static void abortRun(lua_State *L, const char *message);

    // For tests: false makes every later scope poll with a count hook instead
    // of waiting for the alarm.
    static void setAlarmEnabled(bool enabled);
    static bool isAlarmEnabled();
};
