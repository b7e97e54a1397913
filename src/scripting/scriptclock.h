#pragma once

#include <functional>

class QDate;
class QDateTime;

// The local date and time that scripts see. Tests put a clock of their own in
// place so that what depends on today holds on any day.
namespace ScriptClock {

QDateTime now();
QDate today();
// Null restores the system clock.
void setClock(std::function<QDateTime()> clock);

} // namespace ScriptClock
