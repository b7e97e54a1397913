#include "scripting/scriptwatchdog.h"

#include "platform/scriptalarm.h"

#include <lua.hpp>

#include <atomic>
#include <climits>
#include <cstdint>
#include <cstdio>

// The alarm's handler runs in signal context, between any two instructions
// of the GUI thread: everything it reads is published before the run count
// that makes it visible, and everything it touches is a lock-free atomic.
// Scopes remove their run from the count before they clear its hook, so the
// handler never sets a hook on a run that is ending.

namespace {

constexpr int MaxRuns = 64; // nested runs of different states at once
constexpr int PollInstructions = 1000;
constexpr std::int64_t Never = INT64_MAX;

struct WatchedRun
{
    std::atomic<lua_State *> state{nullptr};
    std::atomic<std::int64_t> deadline{Never}; // Never while paused
    std::atomic<bool> expired{false};
    std::atomic<bool> polling{false};
    std::int64_t remaining = 0; // while paused
    bool paused = false;
    char message[48] = {};
};

WatchedRun g_runs[MaxRuns];
std::atomic<int> g_runCount{0};
bool g_alarmEnabled = true;

void timeoutHook(lua_State *L, lua_Debug *);

// Sets the hook of every run whose time is up and arms the alarm for the
// earliest deadline of the others. Safe in signal context.
void settle(std::int64_t now)
{
    const int count = g_runCount.load();
    std::int64_t next = Never;
    for (int i = 0; i < count; ++i) {
        WatchedRun &run = g_runs[i];
        if (run.polling.load())
            continue;
        const std::int64_t deadline = run.deadline.load();
        if (deadline <= now) {
            if (!run.expired.exchange(true))
                lua_sethook(run.state.load(), timeoutHook, LUA_MASKCOUNT, 1);
        } else if (deadline < next) {
            next = deadline;
        }
    }
    if (next == Never)
        ScriptAlarm::disarm();
    else
        ScriptAlarm::arm(next);
}

void onAlarm()
{
    settle(ScriptAlarm::nowNanoseconds());
}

const char g_mainStateKey = 0;

// The main state of L, which may be a coroutine of it: hooks belong to the
// whole state, and runs are watched by their main state.
lua_State *mainStateOf(lua_State *L)
{
    lua_pushlightuserdata(L, const_cast<char *>(&g_mainStateKey));
    lua_rawget(L, LUA_REGISTRYINDEX);
    auto *main = static_cast<lua_State *>(lua_touserdata(L, -1));
    lua_pop(L, 1);
    return main ? main : L;
}

// The innermost run of L's main state, or null when none is watched.
WatchedRun *runOf(lua_State *main)
{
    for (int i = g_runCount.load() - 1; i >= 0; --i) {
        if (g_runs[i].state.load() == main)
            return &g_runs[i];
    }
    return nullptr;
}

// True when the run's time is up: from then on the hook fires at every
// instruction, so that no pcall, coroutine or message handler gets past it.
bool hasExpired(lua_State *main, WatchedRun &run)
{
    if (run.expired.load())
        return true;
    if (run.deadline.load() > ScriptAlarm::nowNanoseconds())
        return false;
    run.expired.store(true);
    lua_sethook(main, timeoutHook, LUA_MASKCOUNT, 1);
    return true;
}

void timeoutHook(lua_State *L, lua_Debug *)
{
    lua_State *main = mainStateOf(L);
    WatchedRun *run = runOf(main);
    if (!run) {
        // A run that is over left its hook behind.
        lua_sethook(main, nullptr, 0, 0);
        return;
    }
    if (!hasExpired(main, *run)) {
        if (!run->polling.load())
            lua_sethook(main, nullptr, 0, 0);
        return;
    }
    lua_pushstring(L, run->message);
    lua_error(L);
}

} // namespace

ScriptWatchdog::Scope::Scope(lua_State *L, std::chrono::milliseconds budget)
{
    const int count = g_runCount.load();
    for (int i = 0; i < count; ++i) {
        if (g_runs[i].state.load() == L) {
            m_nested = true;
            return;
        }
    }
    if (count >= MaxRuns)
        return;
    static const bool alarmInstalled = ScriptAlarm::install(onAlarm);
    WatchedRun &run = g_runs[count];
    run.state.store(L);
    run.expired.store(false);
    run.paused = false;
    run.polling.store(!(alarmInstalled && g_alarmEnabled && ScriptAlarm::isAvailableHere()));
    std::snprintf(run.message, sizeof run.message, "script timed out after %g s", double(budget.count()) / 1000.0);
    const std::int64_t now = ScriptAlarm::nowNanoseconds();
    run.deadline.store(now + std::int64_t(budget.count()) * 1000000);
    g_runCount.store(count + 1);
    m_index = count;
    if (run.polling.load())
        lua_sethook(L, timeoutHook, LUA_MASKCOUNT, PollInstructions);
    else
        settle(now);
}

ScriptWatchdog::Scope::~Scope()
{
    if (m_index < 0)
        return;
    WatchedRun &run = g_runs[m_index];
    lua_State *L = run.state.load();
    g_runCount.store(m_index);
    run.state.store(nullptr);
    lua_sethook(L, nullptr, 0, 0);
    // The runs outside this one: their alarm again, or their hook when their
    // time ran out meanwhile.
    settle(ScriptAlarm::nowNanoseconds());
}

ScriptWatchdog::Pause::Pause()
{
    const std::int64_t now = ScriptAlarm::nowNanoseconds();
    const int count = g_runCount.load();
    for (int i = 0; i < count; ++i) {
        WatchedRun &run = g_runs[i];
        if (run.paused)
            continue;
        run.paused = true;
        run.remaining = run.deadline.load() - now;
        run.deadline.store(Never);
        m_paused |= 1ull << i;
    }
    settle(now);
}

ScriptWatchdog::Pause::~Pause()
{
    const std::int64_t now = ScriptAlarm::nowNanoseconds();
    for (int i = 0; i < MaxRuns; ++i) {
        if (!(m_paused & (1ull << i)))
            continue;
        WatchedRun &run = g_runs[i];
        run.paused = false;
        run.deadline.store(now + (run.remaining > 0 ? run.remaining : 0));
    }
    settle(now);
}

void ScriptWatchdog::prepareState(lua_State *L)
{
    lua_pushlightuserdata(L, const_cast<char *>(&g_mainStateKey));
    lua_pushlightuserdata(L, L);
    lua_rawset(L, LUA_REGISTRYINDEX);
}

void ScriptWatchdog::raiseIfOverdue(lua_State *L)
{
    lua_State *main = mainStateOf(L);
    WatchedRun *run = runOf(main);
    if (run && hasExpired(main, *run)) {
        lua_pushstring(L, run->message);
        lua_error(L);
    }
}

void ScriptWatchdog::abortRun(lua_State *L, const char *message)
{
    lua_State *main = mainStateOf(L);
    if (WatchedRun *run = runOf(main)) {
        std::snprintf(run->message, sizeof run->message, "%s", message);
        run->expired.store(true);
        lua_sethook(main, timeoutHook, LUA_MASKCOUNT, 1);
    }
    lua_pushstring(L, message);
    lua_error(L);
}

void ScriptWatchdog::setAlarmEnabled(bool enabled)
{
    g_alarmEnabled = enabled;
}

bool ScriptWatchdog::isAlarmEnabled()
{
    return g_alarmEnabled;
}
