#pragma once

#include <QList>
#include <QString>

// One personal fixed-date holiday: the same month and day every year.
struct CustomHoliday
{
    QString name;
    int month = 1; // 1..12
    int day = 1;   // 1..31, not compared with the month's length

    bool operator==(const CustomHoliday &other) const = default;
};

// Reads the holidays settings file. Entries with an empty name or a month or day out of
// range are dropped; a missing file gives an empty list. The groups actually present are
// read, so a huge stored count costs nothing.
QList<CustomHoliday> readCustomHolidays(const QString &path);

// Replaces the file's whole content by the list. False with a reason when it could not be
// written; the file is then as it was.
bool writeCustomHolidays(const QString &path, const QList<CustomHoliday> &holidays, QString *error = nullptr);

// The engine rule of a holiday: month and day with two digits each, "07-05" for 5 July.
QString customHolidayRule(const CustomHoliday &holiday);
