// Reading a date the user typed or a cell holds, for the date editors and the
// Gantt column.

#include "items/values/ganttdate.h"

#include <QDateTime>

#include <cstdlib>

QDate parseGanttDate(const QString &raw)
{
    const QString text = raw.trimmed();
    if (text.isEmpty())
        return {};
    static const char *const formats[] = {"M/d/yy",     "M/d/yyyy",   "MM/dd/yy", "MM/dd/yyyy",
                                          "yyyy-MM-dd", "yyyy/MM/dd", "d/M/yyyy"};
    for (const char *format : formats) {
        const QString f = QString::fromLatin1(format);
        QDate date = QDate::fromString(text, f);
        if (!date.isValid())
            continue;
        // Qt reads "yy" as 1900 to 1999; only such a year may belong to the next
        // century. A year the user wrote in full is kept as written.
        if (!f.contains(QLatin1String("yyyy")) && date.year() >= 1900 && date.year() <= 1999) {
            const QDate today = QDate::currentDate();
            const QDate later = date.addYears(100);
            if (later.isValid() && std::llabs(later.daysTo(today)) < std::llabs(date.daysTo(today)))
                date = later;
        }
        return date;
    }
    const QDateTime dt = QDateTime::fromString(text, Qt::ISODate);
    return dt.isValid() ? dt.date() : QDate();
}
