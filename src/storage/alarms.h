#pragma once

#include <QDateTime>
#include <QString>

// An alarm set on one item.
struct ItemAlarm
{
    int id = 0;
    int namedAlarmId = 0; // the NamedAlarm template it follows
    quint64 itemGid = 0;
    QDateTime trigger;    // invalid when the stored text was empty or unreadable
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
