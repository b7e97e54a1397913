// The alarm step of an import: Ecco's alarm definitions become named alarms,
// and each alarm reference of a dated value one item alarm per moment it rings.

#include "interchange/ecco/load/ecoimportrun_p.h"

#include "interchange/ecco/ecobinaryimport.h"
#include "storage/larkdocument.h"

#include <QCoreApplication>
#include <QDate>
#include <QTime>

#include <set>

namespace {

QString tr(const char *text)
{
    return QCoreApplication::translate("EcoImportLoader", text);
}

// Lead times of the reminder bits 0 to 23, in minutes.
constexpr int LeadMinutes[24] = {
    5,         10,        15,        30,        45,        90,         // minutes
    60,        120,       180,       240,       300,       360,        // hours
    1440,      2 * 1440,  3 * 1440,  4 * 1440,  5 * 1440,  6 * 1440,   // days
    7 * 1440,  14 * 1440, 21 * 1440, 28 * 1440, 35 * 1440, 42 * 1440,  // weeks
};
constexpr int FirstDayBit = 12;

// A slot of 1 to 288 is its time of day; any other is midnight.
QTime slotTime(int slot)
{
    return slot >= 1 && slot <= 288 ? QTime(0, 0).addSecs((slot - 1) * 300) : QTime(0, 0);
}

// Moments are plain local dates and times, reckoned on the wall clock: a
// moment in a daylight-saving gap is kept as the user's clock reads it (the
// alarm rings at the first moment after the gap), where a time-zone-aware
// date-time would be invalid there.
QDateTime wallClock(const QDate &date, const QTime &time)
{
    return QDateTime(date, time, Qt::UTC);
}

QString momentText(const QDateTime &moment)
{
    return moment.toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss"));
}

struct MomentOrder
{
    bool operator()(const QDateTime &a, const QDateTime &b) const { return a < b; }
};

} // namespace

bool EcoImportRun::writeAlarms()
{
    // Names by definition number: the file's named alarms (a later name for
    // the same number wins), then one for each number only values refer to.
    QMap<int, QString> names;
    for (const EcoNamedAlarm &alarm : m_reader.ecoNamedAlarms()) {
        // An alarm needs an id above 0.
        if (alarm.definitionNumber > 0)
            names.insert(alarm.definitionNumber, alarm.name.isNull() ? QStringLiteral("") : alarm.name);
    }
    const auto &alarmRefs = m_reader.valueAlarmRefs();
    for (const EcoItem &item : m_reader.ecoItems()) {
        for (const EcoValueRef &ref : item.valueRefs) {
            const int r = alarmRefs.value(ref.folder).value(ref.valueIndex);
            if (r > 0 && !names.contains(r))
                names.insert(r, tr("Imported alarm %1").arg(r));
        }
    }
    return m_db.transaction([&] { return writeAlarmRows(names); });
}

bool EcoImportRun::writeAlarmRows(const QMap<int, QString> &names)
{
    const auto &definitions = m_reader.ecoAlarmDefinitions();
    int seq = 0;
    for (auto it = names.cbegin(); it != names.cend(); ++it) {
        const EcoAlarmDefinition definition = definitions.value(it.key());
        if (!m_db.setMetadata(QStringLiteral("ecco_alarm_%1_definition").arg(it.key()),
                              QString::fromLatin1(definition.packed.toHex())))
            return false;
        // A foreign file never launches a program unasked, whatever it says.
        if (!m_db.insertNamedAlarm(it.key(), it.value(), seq++, definition.ringsAtEvent() ? 1 : 0,
                                   definition.beforeText.isNull() ? QStringLiteral("") : definition.beforeText,
                                   definition.afterText.isNull() ? QStringLiteral("") : definition.afterText,
                                   definition.showsMessage() ? 1 : 0, definition.playsSound() ? 1 : 0,
                                   definition.soundFile.isNull() ? QStringLiteral("") : definition.soundFile,
                                   definition.launchesFile() ? 1 : 0,
                                   definition.launchFile.isNull() ? QStringLiteral("") : definition.launchFile, 1, 0, 0,
                                   definition.flags, definition.note.isNull() ? QStringLiteral("") : definition.note))
            return false;
    }

    const auto &alarmRefs = m_reader.valueAlarmRefs();
    const auto &texts = m_reader.valueTexts();
    int alarmId = 0;
    for (const EcoItem &item : m_reader.ecoItems()) {
        const LarkGid gid = itemGid(item.number);
        for (const EcoValueRef &ref : item.valueRefs) {
            const int r = alarmRefs.value(ref.folder).value(ref.valueIndex);
            if (r == 0)
                continue;
            if (!m_db.setMetadata(QStringLiteral("ecco_item_%1_folder_%2_alarm").arg(item.number).arg(ref.folder),
                                  QString::number(r)))
                return false;
            const auto found = definitions.constFind(r);
            if (found == definitions.cend() || found->packed.isEmpty()) {
                m_reader.addWarning(tr("Item %1 references missing alarm %2; reference retained").arg(item.number).arg(r));
                continue;
            }
            const EcoAlarmDefinition &definition = *found;
            const QDate date =
                QDate::fromString(texts.value(ref.folder).value(ref.valueIndex).left(10), QStringLiteral("yyyy-MM-dd"));
            const int startSlot = m_model.folderValueDetails(gid, folderGid(ref.folder)).start_time;
            const QDateTime event = wallClock(date, slotTime(startSlot != 0 ? startSlot : definition.eventSlot));
            if (!event.isValid()) {
                m_reader.addWarning(
                    tr("Item %1 alarm %2 has no valid event time; reference retained").arg(item.number).arg(r));
                continue;
            }

            std::set<QDateTime, MomentOrder> moments;
            if (definition.ringsAtEvent())
                moments.insert(event);
            for (const int direction : {-1, 1}) {
                const quint32 bits = direction < 0 ? definition.beforeBits : definition.afterBits;
                for (int bit = 0; bit < 24; ++bit) {
                    if (!(bits & (1u << bit)))
                        continue;
                    QDateTime moment;
                    if (bit < FirstDayBit)
                        moment = event.addSecs(qint64(direction) * LeadMinutes[bit] * 60);
                    else
                        moment = wallClock(event.date().addDays(qint64(direction) * (LeadMinutes[bit] / 1440)),
                                           slotTime(definition.otherDaysSlot));
                    if (!moment.isValid()) {
                        m_reader.addWarning(
                            tr("Item %1 alarm %2 has an invalid other-days time").arg(item.number).arg(r));
                        continue;
                    }
                    moments.insert(moment);
                }
            }
            // Moments already past are written as fired: years of old
            // appointments must not all ring at the next check.
            for (const QDateTime &moment : moments) {
                if (!m_db.insertItemAlarm(++alarmId, r, gid, momentText(moment), moment < m_now ? 1 : 0,
                                          definition.note.isNull() ? QStringLiteral("") : definition.note))
                    return false;
            }
        }
    }
    return true;
}
