#pragma once

#include <QString>
#include <QTime>

// The date details of one item's value in one folder. Times are five-minute
// slots: slot n (1..288) starts (n - 1) * 5 minutes after midnight, 0 is "no time"
// and anything above 288 is treated as no time.
struct FolderValueDetails
{
    qint32 start_time = 0;
    qint32 end_time = 0;
    qint32 multi_days = 0;
    qint32 carry_forward = 0;   // days, or 31 for "until marked done"
    qint32 advance_warning = 0; // days before the date
    qint32 recurring_type = 0;  // RecurrenceKind
    qint32 recurring_interval = 0;
    QString recurring_end;
    qint32 recurring_pattern = 0; // weekly: 1 Monday ... 64 Sunday
    qint32 tickler_color = 0;
    bool show_in_tickler = false;

    enum RecurrenceKind : qint32 {
        NotRecurring = 0,
        Daily = 1,
        Weekly = 2,
        MonthlyByDate = 3,
        MonthlyByWeekday = 4,
        MonthlyByBusinessDay = 5,
        Yearly = 6,
    };

    static constexpr qint32 CarryForwardUntilDone = 31;
    static constexpr qint32 LastTimeSlot = 288;

    // Every number 0, no recurrence end and not shown in the tickler: such a
    // record is never stored, its absence means the same.
    bool isEmpty() const;
    // Whether a value without text still counts as a date entry.
    bool hasDateDetails() const;
    // The weekdays of a weekly recurrence (1 Monday ... 64 Sunday): a pattern
    // stored without any day (older files, other programs) recurs on the
    // weekday of its start, dayOfWeek (1 Monday ... 7 Sunday).
    qint32 weeklyPattern(int startDayOfWeek) const
    {
        const qint32 days = recurring_pattern & 0x7F;
        return days != 0 || startDayOfWeek < 1 || startDayOfWeek > 7 ? days : qint32(1) << (startDayOfWeek - 1);
    }

    // Slot to time of day; an invalid QTime for 0 and for slots outside 1..288.
    static QTime slotToTime(int slot);
    // Time of day to the slot it falls in (minutes rounded down to five); 0 for
    // an invalid time.
    static int timeToSlot(QTime time);

    friend bool operator==(const FolderValueDetails &, const FolderValueDetails &) = default;
};
