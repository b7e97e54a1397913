#pragma once

#include <QDateTime>

#include <functional>

// The local date and time the alarms go by. The desktop's clock unless a test
// has set its own; every check asks it once and compares with its wall-clock
// reading, so a suspend, a clock set forward or back, or a daylight-saving
// change needs nothing else.
QDateTime alarmNow();
// An empty function brings the desktop's clock back.
void setAlarmClock(std::function<QDateTime()> clock);
