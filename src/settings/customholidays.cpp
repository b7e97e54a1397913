/*
 * Stores a list of fixed-date holidays in an INI file, reads it back, and formats a holiday as a
 * month-day rule. The file holds a top-level count and one group per holiday, numbered from H0.
 * Reader and writer share this layout and its key names, so a change to one needs the same change
 * in the other.
 */
#include "settings/customholidays.h"

#include <QFileInfo>
#include <QMap>
#include <QSettings>

namespace {

const QString kCount = QStringLiteral("Count");

} // namespace

QList<CustomHoliday> readCustomHolidays(const QString &path)
{
    QList<CustomHoliday> holidays;
    if (!QFileInfo::exists(path))
        return holidays;
    QSettings file(path, QSettings::IniFormat);
    bool ok = false;
    const qlonglong count = file.value(kCount, 0).toLongLong(&ok);
    if (!ok || count <= 0)
        return holidays;

    // Only the groups "H0" .. "H<Count-1>" count, in their number order.
    QMap<qlonglong, QString> groups;
    for (const QString &group : file.childGroups()) {
        if (!group.startsWith(QLatin1Char('H')))
            continue;
        bool numeric = false;
        const qlonglong index = group.mid(1).toLongLong(&numeric);
        // Building the name again from the number refuses spellings such as "H01", which also
        // parses to 1, so no two groups can claim one index.
        if (numeric && index >= 0 && index < count && group == QStringLiteral("H%1").arg(index))
            groups.insert(index, group);
    }
    // The map runs in number order, so H2 comes before H10, which sorting by text would reverse.
    for (const QString &group : std::as_const(groups)) {
        file.beginGroup(group);
        CustomHoliday holiday;
        holiday.name = file.value(QStringLiteral("Name")).toString();
        holiday.month = file.value(QStringLiteral("Month"), 0).toInt();
        holiday.day = file.value(QStringLiteral("Day"), 0).toInt();
        file.endGroup();
        // A missing or non-numeric month or day has become 0 by now and fails the range test.
        if (!holiday.name.isEmpty() && holiday.month >= 1 && holiday.month <= 12 && holiday.day >= 1
            && holiday.day <= 31)
            holidays.append(holiday);
    }
    return holidays;
}

bool writeCustomHolidays(const QString &path, const QList<CustomHoliday> &holidays, QString *error)
{
    QSettings file(path, QSettings::IniFormat);
    // Without this, groups of a longer earlier list would stay in the file.
    file.clear();
    file.setValue(kCount, int(holidays.size()));
    for (int i = 0; i < holidays.size(); ++i) {
        file.beginGroup(QStringLiteral("H%1").arg(i));
        file.setValue(QStringLiteral("Name"), holidays[i].name);
        file.setValue(QStringLiteral("Month"), holidays[i].month);
        file.setValue(QStringLiteral("Day"), holidays[i].day);
        file.endGroup();
    }
    // QSettings delays its writing, so the status tells about this write only after a sync.
    file.sync();
    if (file.status() == QSettings::NoError)
        return true;
    if (error)
        *error = file.status() == QSettings::AccessError ? QStringLiteral("the file %1 cannot be written").arg(path)
                                                         : QStringLiteral("the file %1 is malformed").arg(path);
    return false;
}

QString customHolidayRule(const CustomHoliday &holiday)
{
    return QStringLiteral("%1-%2").arg(holiday.month, 2, 10, QLatin1Char('0')).arg(holiday.day, 2, 10, QLatin1Char('0'));
}
