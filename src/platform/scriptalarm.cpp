#include "platform/scriptalarm.h"

#include <atomic>
#include <cerrno>

#if defined(__linux__)
#include <csignal>
#include <ctime>
#include <sys/syscall.h>
#include <unistd.h>
#define LARK_SCRIPT_ALARM_SIGNALS 1
#else
#include <chrono>
#endif

namespace {

std::atomic<ScriptAlarm::Handler> g_handler{nullptr};
std::atomic<bool> g_installed{false};
std::atomic<bool> g_tried{false};

#ifdef LARK_SCRIPT_ALARM_SIGNALS
timer_t g_timer{};
pid_t g_thread = 0;

void onSignal(int)
{
    const int saved = errno;
    if (ScriptAlarm::Handler handler = g_handler.load(std::memory_order_relaxed))
        handler();
    errno = saved;
}

pid_t currentThread()
{
    return pid_t(syscall(SYS_gettid));
}
#endif

} // namespace

bool ScriptAlarm::install(Handler handler)
{
    if (g_tried.exchange(true))
        return g_installed.load();
    g_handler.store(handler);
#ifdef LARK_SCRIPT_ALARM_SIGNALS
    // A real-time signal of its own: nothing else in the program uses one, and
    // restarting interrupted system calls keeps file and socket work of the
    // interrupted code unaware of it.
    const int signal = SIGRTMIN + 4;
    struct sigaction action = {};
    action.sa_handler = onSignal;
    action.sa_flags = SA_RESTART;
    sigemptyset(&action.sa_mask);
    if (sigaction(signal, &action, nullptr) != 0)
        return false;
    sigevent event = {};
    event.sigev_notify = SIGEV_THREAD_ID;
    event.sigev_signo = signal;
    g_thread = currentThread();
    event._sigev_un._tid = g_thread;
    if (timer_create(CLOCK_MONOTONIC, &event, &g_timer) != 0)
        return false;
    g_installed.store(true);
    return true;
#else
    return false;
#endif
}

bool ScriptAlarm::isAvailableHere()
{
#ifdef LARK_SCRIPT_ALARM_SIGNALS
    return g_installed.load() && currentThread() == g_thread;
#else
    return false;
#endif
}

void ScriptAlarm::arm(std::int64_t deadlineNanoseconds)
{
#ifdef LARK_SCRIPT_ALARM_SIGNALS
    if (!g_installed.load())
        return;
    // Zero would disarm; a deadline that has passed fires at the next tick.
    if (deadlineNanoseconds < 1)
        deadlineNanoseconds = 1;
    itimerspec when = {};
    when.it_value.tv_sec = time_t(deadlineNanoseconds / 1000000000);
    when.it_value.tv_nsec = long(deadlineNanoseconds % 1000000000);
    timer_settime(g_timer, TIMER_ABSTIME, &when, nullptr);
#else
    (void)deadlineNanoseconds;
#endif
}

void ScriptAlarm::disarm()
{
#ifdef LARK_SCRIPT_ALARM_SIGNALS
    if (!g_installed.load())
        return;
    const itimerspec never = {};
    timer_settime(g_timer, 0, &never, nullptr);
#endif
}

std::int64_t ScriptAlarm::nowNanoseconds()
{
#ifdef LARK_SCRIPT_ALARM_SIGNALS
    timespec now = {};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return std::int64_t(now.tv_sec) * 1000000000 + now.tv_nsec;
#else
    return std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
#endif
}
