#pragma once

// Shared by the alarm tests of the main window: alarm records, and a document
// file with the items "Call" and "Write", its alarms and its templates.

#include "storage/larkdocument.h"

#include <QString>

namespace alarmfixture {

inline ItemAlarm alarmAt(int id, LarkGid item, const QString &trigger, const QString &note = QString(),
                         int named = 0)
{
    ItemAlarm alarm;
    alarm.id = id;
    alarm.itemGid = item;
    alarm.namedAlarmId = named;
    alarm.trigger = alarmTriggerFromText(trigger);
    alarm.note = note;
    return alarm;
}

// Writes the file; in the alarms, item 1 and 2 stand for "Call" and "Write",
// whose gids come back. Without the Notebook no notepad lists the whole
// outline. False when a write failed.
inline bool writeAlarmDocument(const QString &path, QList<ItemAlarm> alarms, const QList<NamedAlarm> &templates,
                               LarkGid *call, LarkGid *write, bool withoutNotebook = false)
{
    LarkDocument doc;
    if (!doc.createNew(path, QStringLiteral("en")))
        return false;
    *call = doc.insertItem(0, LarkDocument::InsertPlace::After, QStringLiteral("Call"));
    *write = doc.insertItem(*call, LarkDocument::InsertPlace::After, QStringLiteral("Write"));
    for (ItemAlarm &alarm : alarms)
        alarm.itemGid = alarm.itemGid == 1 ? *call : alarm.itemGid == 2 ? *write : alarm.itemGid;
    if (!doc.saveItemAlarms(alarms) || (!templates.isEmpty() && !doc.saveNamedAlarms(templates)))
        return false;
    if (withoutNotebook) {
        QList<LarkNotepad> notepads = doc.loadNotepads();
        notepads.removeIf([](const LarkNotepad &n) { return n.isNamed(u"Notebook"); });
        if (!doc.saveNotepads(notepads))
            return false;
    }
    return true;
}

} // namespace alarmfixture
