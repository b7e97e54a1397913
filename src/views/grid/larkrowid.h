#pragma once

#include "model/larkgid.h"

// What one row of a grid shows: an item gid, or a sentinel that never names an
// item. Every value from the time-slot base upwards (unsigned) is a sentinel.
using LarkRowId = quint64;

constexpr LarkRowId kFolderHeaderRowId = LarkRowId(-1);
constexpr LarkRowId kInsertRowId = LarkRowId(-2);
constexpr LarkRowId kTimeSlotRowBase = 0xFFFFFFFE00000000ULL;

constexpr LarkRowId timeSlotRowId(int minutesAfterMidnight)
{
    return kTimeSlotRowBase + LarkRowId(minutesAfterMidnight);
}

constexpr bool isSentinelRowId(LarkRowId id)
{
    return id >= kTimeSlotRowBase;
}
