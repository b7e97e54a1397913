/*
 * Formats date values as text, with a time span when one is valid and as the bare date otherwise.
 */
#include "items/appointmenttext.h"

QString appointmentValueText(const QDate &date, int startMinute, int endMinute)
{
    const auto two = [](int n) { return QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0')); };
    // Minutes 545 and 630 give 09:05-10:30.
    return QStringLiteral("%1 %2:%3-%4:%5")
        .arg(date.toString(QStringLiteral("yyyy-MM-dd")), two(startMinute / 60), two(startMinute % 60),
             two(endMinute / 60), two(endMinute % 60));
}

QString formatAppointmentValue(const QDate &date, int startMinute, int endMinute)
{
    // An end equal to the start makes no span, so 540 to 540 yields only the date.
    if (startMinute >= 0 && startMinute < endMinute)
        return appointmentValueText(date, startMinute, endMinute);
    return date.toString(QStringLiteral("yyyy-MM-dd"));
}
