/*
 * Tests which details of a folder value are set and converts between five-minute slots and times
 * of day.
 */
#include "model/foldervaluedetails.h"

bool FolderValueDetails::isEmpty() const
{
    return start_time == 0 && end_time == 0 && multi_days == 0 && carry_forward == 0
        && advance_warning == 0 && recurring_type == 0 && recurring_interval == 0
        && recurring_end.isEmpty() && recurring_pattern == 0 && tickler_color == 0
        && !show_in_tickler;
}

bool FolderValueDetails::hasDateDetails() const
{
    return start_time > 0 || end_time > 0 || recurring_type > 0 || multi_days > 0;
}

QTime FolderValueDetails::slotToTime(int slot)
{
    if (slot < 1 || slot > LastTimeSlot)
        return QTime();
    // Slot 288 gives 287 / 12 = 23 hours and 287 % 12 = 11 fives, so 23:55.
    return QTime((slot - 1) / 12, ((slot - 1) % 12) * 5);
}

int FolderValueDetails::timeToSlot(QTime time)
{
    if (!time.isValid())
        return 0;
    // 23:59 gives 276 + 11 + 1 = 288, the last slot.
    return time.hour() * 12 + time.minute() / 5 + 1;
}
