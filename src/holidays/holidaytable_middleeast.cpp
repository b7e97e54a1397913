#include "holidays/holidayengine.h"

// The countries and holiday rules of this region come with its table; until then the
// region contributes nothing.
void HolidayEngine::addMiddleEastHolidays()
{
}
