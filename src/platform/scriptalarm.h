#pragma once

#include <cstdint>

// A one-shot alarm that interrupts the thread which installed it once a
// monotonic deadline passes, by running a handler on that thread in signal
// context. The script watchdog uses it to stop a runaway script without
// slowing every script down: the Lua interpreter only checks for a hook when
// one is set, and setting one is the one thing the handler does (the Lua
// library allows that from a signal).
//
// The handler runs asynchronously: it may only touch lock-free atomics and
// call async-signal-safe functions. Where the system offers no such alarm,
// install() returns false and callers fall back to polling.
class ScriptAlarm
{
public:
    using Handler = void (*)();

    // Installs the handler for the calling thread, once per process; later
    // calls only report whether it worked. False when the system cannot
    // deliver thread-directed alarms.
    static bool install(Handler handler);
    // True when install() succeeded and the calling thread is the one the
    // alarm interrupts.
    static bool isAvailableHere();

    // Fires once at the deadline (nowNanoseconds() scale), replacing any
    // earlier arming. A deadline already past fires at once.
    static void arm(std::int64_t deadlineNanoseconds);
    static void disarm();

    // Monotonic time in nanoseconds; safe to call from the handler.
    static std::int64_t nowNanoseconds();
};
