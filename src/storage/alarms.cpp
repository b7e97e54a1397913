#include "storage/alarms.h"

#include <QDate>
#include <QTime>

namespace {

// Two to four ASCII digits at text[from, from + count); -1 when any is not one.
int digits(const QChar *text, int count)
{
    int value = 0;
    for (int i = 0; i < count; ++i) {
        const char16_t c = text[i].unicode();
        if (c < u'0' || c > u'9')
            return -1;
        value = value * 10 + int(c - u'0');
    }
    return value;
}

} // namespace

QString alarmTriggerText(const QDateTime &trigger)
{
    if (trigger.isValid())
        return trigger.toString(Qt::ISODate);
    const QDate date = trigger.date();
    const QTime time = trigger.time();
    if (!date.isValid() || !time.isValid())
        return QString();
    return date.toString(Qt::ISODate) + QLatin1Char('T') + time.toString(QStringLiteral("HH:mm:ss"));
}

bool parseAlarmTriggerText(const QString &text, QDate *date, QTime *time)
{
    *date = QDate();
    *time = QTime();
    if (text.isEmpty())
        return false;
    if (text.size() == 19 && text.at(4) == u'-' && text.at(7) == u'-' && text.at(10) == u'T'
        && text.at(13) == u':' && text.at(16) == u':') {
        const QChar *c = text.constData();
        const int year = digits(c, 4), month = digits(c + 5, 2), day = digits(c + 8, 2);
        const int hour = digits(c + 11, 2), minute = digits(c + 14, 2), second = digits(c + 17, 2);
        if (year < 0 || month < 0 || day < 0 || hour < 0 || minute < 0 || second < 0)
            return false;
        *date = QDate(year, month, day);
        *time = QTime(hour, minute, second);
    } else {
        // Any other ISO form: an offset, milliseconds, a date alone.
        const QDateTime parsed = QDateTime::fromString(text, Qt::ISODate);
        *date = parsed.date();
        *time = parsed.time();
    }
    if (date->isValid() && time->isValid())
        return true;
    *date = QDate();
    *time = QTime();
    return false;
}

QDateTime alarmTriggerFromText(const QString &text)
{
    QDate date;
    QTime time;
    if (!parseAlarmTriggerText(text, &date, &time))
        return QDateTime();
    if (text.size() == 19)
        return QDateTime(date, time);
    // Text with an offset keeps it, as Qt reads it.
    return QDateTime::fromString(text, Qt::ISODate);
}

qint64 alarmWallTime(const QDate &date, const QTime &time)
{
    if (!date.isValid() || !time.isValid())
        return kNoAlarmWallTime;
    return date.toJulianDay() * qint64(86400000) + time.msecsSinceStartOfDay();
}

qint64 alarmWallTime(const QDateTime &dateTime)
{
    // date() and time() hold the local reading even where the date-time is
    // invalid because the reading falls in a daylight-saving gap.
    return alarmWallTime(dateTime.date(), dateTime.time());
}

qint64 alarmWallTimeOfText(const QString &text)
{
    QDate date;
    QTime time;
    if (!parseAlarmTriggerText(text, &date, &time))
        return kNoAlarmWallTime;
    return alarmWallTime(date, time);
}
