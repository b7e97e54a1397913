#include "scripting/scriptclock.h"

#include <QDate>
#include <QDateTime>

namespace {

std::function<QDateTime()> &installedClock()
{
    static std::function<QDateTime()> clock;
    return clock;
}

} // namespace

QDateTime ScriptClock::now()
{
    const auto &clock = installedClock();
    return clock ? clock() : QDateTime::currentDateTime();
}

QDate ScriptClock::today()
{
    return now().date();
}

void ScriptClock::setClock(std::function<QDateTime()> clock)
{
    installedClock() = std::move(clock);
}
