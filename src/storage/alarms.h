#pragma once

#include <QDateTime>
#include <QString>

#include <limits>

class QDate;
class QTime;

// An alarm set on one item.
struct ItemAlarm
{
    int id = 0;
    int namedAlarmId = 0; // the NamedAlarm template it follows
    quint64 itemGid = 0;
    // The local date and time it is due. Invalid when the stored text was empty
    // or unreadable; a time in the hour a spring-forward night skips is invalid
    // too, but keeps its date() and time(), which are what is stored and when it
    // rings.
    QDateTime trigger;
    bool fired = false;
    QString note;

    friend bool operator==(const ItemAlarm &, const ItemAlarm &) = default;
};

// An alarm template. The two alarm texts and the codes are the alarm
// commands' own; storage keeps them unchanged. A template must have an id above
// 0, unique in its file, to be saved.
struct NamedAlarm
{
    int id = 0;
    QString name;
    bool invokeAtEvent = true;
    QString alarmsBefore;
    QString alarmsAfter;
    bool dialogMessage = true;
    bool playSound = false;
    QString soundFile;
    bool launchFile = false;
    QString launchFilePath;
    bool confirmLaunch = false;
    int repeatType = 0;
    int repeatValue = 1;
    int flags = 0;
    QString note;

    friend bool operator==(const NamedAlarm &, const NamedAlarm &) = default;
};

// ---- trigger times -------------------------------------------------------------------
// Alarms ring by the wall clock: a trigger is a local date and time, compared
// with the local date and time of now as written, never as an instant. So one
// in the hour a spring-forward night skips rings at the first moment after it,
// one in the hour an autumn night repeats rings at its first occurrence, and
// a clock set back makes pending alarms wait for their new wall time.

// The local date and time as the file stores them ("yyyy-MM-ddTHH:mm:ss"),
// also for a time in a daylight-saving gap, which Qt holds as an invalid
// date-time; empty when there is no date and time.
QString alarmTriggerText(const QDateTime &trigger);
// The date and time the stored text names; both invalid for an empty or
// unreadable text. Reads the stored form without building a date-time (which
// costs a time-zone look-up), and any other ISO 8601 text through Qt.
bool parseAlarmTriggerText(const QString &text, QDate *date, QTime *time);
// The trigger as stored text reads back into ItemAlarm::trigger.
QDateTime alarmTriggerFromText(const QString &text);

// A wall-clock reading that orders like the local date and time: milliseconds
// since the start of the Julian calendar. kNoAlarmWallTime for an invalid date
// or time.
constexpr qint64 kNoAlarmWallTime = std::numeric_limits<qint64>::max();
qint64 alarmWallTime(const QDate &date, const QTime &time);
qint64 alarmWallTime(const QDateTime &dateTime);
qint64 alarmWallTimeOfText(const QString &text);
