/*
 * Gives the alarms their current time, from a replaceable function when one is set and from the
 * system clock otherwise.
 */
#include "alarms/alarmclock.h"

namespace {

std::function<QDateTime()> &clockOverride()
{
    static std::function<QDateTime()> clock;
    return clock;
}

} // namespace

QDateTime alarmNow()
{
    const std::function<QDateTime()> &clock = clockOverride();
    return clock ? clock() : QDateTime::currentDateTime();
}

void setAlarmClock(std::function<QDateTime()> clock)
{
    clockOverride() = std::move(clock);
}
