#pragma once

#include <QDate>
#include <QString>

// An appointment's value in the Appointments folder: the date as
// "yyyy-MM-dd", a space, and the start and end as "HH:mm-HH:mm".
QString appointmentValueText(const QDate &date, int startMinute, int endMinute);
// A date folder value of a day: the date, with its times only when they make
// a span within the day (0 <= start < end).
QString formatAppointmentValue(const QDate &date, int startMinute, int endMinute);
// The 5-minute slot a minute of the day falls in: 00:00 is slot 1, 23:55 slot 288.
inline int slotOfMinute(int minute)
{
    return minute / 60 * 12 + minute % 60 / 5 + 1;
}
