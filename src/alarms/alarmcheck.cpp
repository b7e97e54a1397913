/*
 * Finds the alarms of a document that are due, marks them fired and prepares what their
 * announcements show. ringDueAlarms asks the schedule first and reads the alarm table through
 * collectDueAlarms only when an alarm may be due. The fired state is written next, and the
 * schedule is then brought in line with the rows just read. The alarms it returns go to
 * prepareAlarmAnnouncements, whose copies feed the title, body and dialog functions without
 * touching the document again.
 */
#include "alarms/alarmcheck.h"

#include "storage/larkdocument.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QMimeDatabase>
#include <QMimeType>

QList<int> DueAlarms::dueIds() const
{
    QList<int> ids;
    ids.reserve(due.size());
    for (const ItemAlarm &alarm : due)
        ids.append(alarm.id);
    return ids;
}

DueAlarms collectDueAlarms(LarkDocument &document, qint64 now)
{
    DueAlarms found;
    // Looked up rather than made with AlarmSchedule::of, so that collecting creates nothing.
    // Without a schedule no alarm can have been remembered as fired for the session.
    const AlarmSchedule *schedule = document.findChild<AlarmSchedule *>(QString(), Qt::FindDirectChildrenOnly);
    // Only the due rows become full records: building a local date-time costs
    // a time-zone look-up, too much for every row of a big table each time.
    document.forEachItemAlarmRow([&](int id, int namedAlarmId, LarkGid itemGid, const QString &triggerText,
                                        int fired, const QString &note) {
        if (!fired && schedule && schedule->firedForSession(id, triggerText))
            fired = 1;
        const qint64 wall = fired ? kNoAlarmWallTime : alarmWallTimeOfText(triggerText);
        const bool due = !fired && wall != kNoAlarmWallTime && wall <= now
            && (itemGid == 0 || document.model().item(itemGid));
        // Recorded before the early return below, because rebuildFrom needs the rows that are not
        // due as well. A due row keeps its wall time here, but its fired flag is enough for
        // rebuildFrom to leave it out.
        found.rows.append(AlarmSchedule::Row{id, itemGid, wall, fired != 0 || due});
        if (!due)
            return;
        ItemAlarm alarm;
        alarm.id = id;
        alarm.namedAlarmId = namedAlarmId;
        alarm.itemGid = itemGid;
        alarm.trigger = alarmTriggerFromText(triggerText);
        alarm.fired = true;
        alarm.note = note.isNull() ? QString(QLatin1String("")) : note;
        found.due.append(alarm);
        // Must stay in step with found.due: ringDueAlarms pairs the two lists by index.
        found.dueTriggers.append(triggerText);
    });
    return found;
}

RungAlarms ringDueAlarms(LarkDocument &document, qint64 now)
{
    RungAlarms rung;
    AlarmSchedule *schedule = AlarmSchedule::of(&document);
    if (!schedule || !schedule->isDue(now))
        return rung;
    // The rows as they are now, so that a change made meanwhile counts.
    const DueAlarms found = collectDueAlarms(document, now);
    // Without the rebuild the same entry would stay at the front of the schedule, and every later
    // check would read the whole table again. Rebuilding from these rows puts it aside until its
    // item returns.
    if (found.due.isEmpty()) {
        // The schedule had an alarm whose item has gone.
        schedule->rebuildFrom(found.rows);
        return rung;
    }
    // Taken before the write, since writing the alarm table can itself mark the schedule stale
    // through itemAlarmsChanged.
    const bool current = schedule->isCurrent();
    // Fired in the file before anyone hears of it. A file that cannot be
    // written (read-only, or on a read-only mount) must not keep its alarms
    // from ringing: they are remembered here instead.
    if (!document.setItemAlarmsFired(found.dueIds())) {
        for (qsizetype i = 0; i < found.due.size(); ++i)
            schedule->keepFiredForSession(found.due.at(i).id, found.dueTriggers.at(i));
        // firedStateLost is set at every failed write, tellFiredStateLost only at the first one of
        // this document, so the user is told once.
        rung.firedStateLost = true;
        rung.tellFiredStateLost = schedule->takeFiredStateLostNotice();
    }
    // The schedule matched the rows just read: the fired ones leave it.
    if (current && found.due.size() <= 16) {
        // Each replace searches the entries for its id, which pays off for a few alarms only; with
        // 17 or more due, one rebuild from the rows takes over. Either way the schedule ends up
        // current, so a rebuild queued by the write finds nothing left to do.
        for (const ItemAlarm &alarm : found.due)
            schedule->replace(AlarmSchedule::Row{alarm.id, alarm.itemGid, kNoAlarmWallTime, true});
    } else {
        schedule->rebuildFrom(found.rows);
    }
    rung.due = found.due;
    return rung;
}

QList<AlarmAnnouncement> prepareAlarmAnnouncements(const LarkModel &model, const QList<ItemAlarm> &due,
                                                   const QList<NamedAlarm> &templates)
{
    QList<AlarmAnnouncement> announcements;
    announcements.reserve(due.size());
    for (const ItemAlarm &alarm : due) {
        AlarmAnnouncement announcement;
        announcement.alarm = alarm;
        if (alarm.itemGid != 0) {
            if (const LarkNode *item = model.item(alarm.itemGid))
                announcement.itemText = item->text;
        }
        // An id that no template has leaves hasTemplate false, so such an alarm gets the general
        // title and shows its dialog like a simple one.
        if (alarm.namedAlarmId > 0) {
            for (const NamedAlarm &templ : templates) {
                if (templ.id == alarm.namedAlarmId) {
                    announcement.hasTemplate = true;
                    announcement.templ = templ;
                    break;
                }
            }
        }
        announcements.append(announcement);
    }
    return announcements;
}

QString alarmBalloonTitle(const AlarmAnnouncement &announcement)
{
    if (announcement.hasTemplate && !announcement.templ.name.isEmpty())
        return QCoreApplication::translate("MainWindow", "Alarm — %1").arg(announcement.templ.name);
    return QCoreApplication::translate("MainWindow", "Larkspan Alarm");
}

QString alarmBalloonBody(const AlarmAnnouncement &announcement)
{
    if (announcement.itemText.isEmpty())
        return QCoreApplication::translate("MainWindow", "(untitled item)");
    return announcement.itemText.left(120);
}

bool alarmShowsDialog(const AlarmAnnouncement &announcement)
{
    return !announcement.hasTemplate || announcement.templ.dialogMessage;
}

QString alarmScheduledText(const QDateTime &trigger)
{
    if (trigger.isValid())
        return trigger.toString(QStringLiteral("yyyy-MM-dd hh:mm AP"));
    // A time in a daylight-saving gap, say 02:30 on the night the clock jumps from 02:00 to 03:00,
    // makes the date-time invalid though its date and time are each valid. Formatting the two
    // apart still gives "02:30 AM"; a trigger lacking either one gives an empty text.
    if (!trigger.date().isValid() || !trigger.time().isValid())
        return QString();
    return trigger.date().toString(QStringLiteral("yyyy-MM-dd")) + QLatin1Char(' ')
        + trigger.time().toString(QStringLiteral("hh:mm AP"));
}

bool isAlarmSoundFile(const QString &path)
{
    const QFileInfo info(path);
    if (!info.isFile())
        return false;
    return QMimeDatabase().mimeTypeForFile(info).name().startsWith(QLatin1String("audio/"));
}

AlarmLaunch alarmLaunchPlan(const QString &path, bool confirmLaunch)
{
    const QFileInfo info(path);
    // Comes before confirmLaunch, so that the user is not asked about a file that is not there.
    if (!info.exists())
        return AlarmLaunch::Missing;
    if (confirmLaunch)
        return AlarmLaunch::Ask;
    // The isFile test matters because folders commonly carry the executable permission too, and
    // would otherwise always be asked about.
    if (info.isFile() && info.isExecutable())
        return AlarmLaunch::Ask;
    const QMimeType type = QMimeDatabase().mimeTypeForFile(info);
    // Catches programs and desktop entries that lack the executable permission; inherits also
    // matches types derived from these two.
    if (type.inherits(QStringLiteral("application/x-executable")) || type.inherits(QStringLiteral("application/x-desktop")))
        return AlarmLaunch::Ask;
    return AlarmLaunch::Open;
}
