#pragma once

#include "alarms/alarmschedule.h"
#include "storage/alarms.h"

#include <QList>
#include <QString>
#include <QStringList>

class LarkDocument;
class LarkModel;

// What the check found in one document's alarm table at one moment.
struct DueAlarms
{
    // The due alarms in ascending id, with fired set, as they are to be
    // announced.
    QList<ItemAlarm> due;
    // Every row as read, with the fired flags of the due ones set, for the
    // schedule.
    QList<AlarmSchedule::Row> rows;
    // The trigger text of each due alarm as its row holds it.
    QStringList dueTriggers;

    QList<int> dueIds() const;
};

// Reads the document's alarms and picks those due at the wall-clock reading
// now: unfired, with a readable trigger not later than now, and belonging to
// no item or to an item the model holds (an alarm whose item is gone stays
// unfired). An alarm that rang earlier in the session while its file could
// not be written counts as fired. Nothing is written.
DueAlarms collectDueAlarms(LarkDocument &document, qint64 now);

// What one check of a document rang.
struct RungAlarms
{
    // The alarms to announce, in ascending id.
    QList<ItemAlarm> due;
    // The file did not take their fired state: it is kept for this session.
    bool firedStateLost = false;
    // The first such failure of this document: the user is to be told.
    bool tellFiredStateLost = false;
};

// The once-a-second check of one document: when its schedule says an alarm
// may be due, reads the due ones and marks them fired. Marked in the file
// when it can be written; otherwise they still ring, and the document's
// schedule remembers them as fired until the program ends, so they ring once.
RungAlarms ringDueAlarms(LarkDocument &document, qint64 now);

// One due alarm with everything its announcement needs, copied before the
// first announcement of its document, so that the announcements go on when
// the document's window goes away meanwhile.
struct AlarmAnnouncement
{
    ItemAlarm alarm;
    QString itemText; // the item's full text; empty when there is no item
    bool hasTemplate = false;
    NamedAlarm templ; // the first template with the alarm's id, when hasTemplate
};

QList<AlarmAnnouncement> prepareAlarmAnnouncements(const LarkModel &model, const QList<ItemAlarm> &due,
                                                   const QList<NamedAlarm> &templates);

// The balloon's title: "Alarm — <template>", or "Larkspan Alarm" without a
// named template.
QString alarmBalloonTitle(const AlarmAnnouncement &announcement);
// The balloon's body: the item text cut to 120 UTF-16 code units, or
// "(untitled item)".
QString alarmBalloonBody(const AlarmAnnouncement &announcement);
// Whether the notification dialog is shown: always without a template.
bool alarmShowsDialog(const AlarmAnnouncement &announcement);
// The trigger as the dialog shows it, "yyyy-MM-dd hh:mm AP", also for a time in
// a daylight-saving gap.
QString alarmScheduledText(const QDateTime &trigger);

// Sounds and launches come from the document, which may come from anyone:
// nothing is opened that is not there, a sound must be a sound, and a program
// never starts without the user's word.
//
// True when the file exists and its type is audio/*.
bool isAlarmSoundFile(const QString &path);
enum class AlarmLaunch {
    Missing, // not there: nothing to open
    Open,    // a document: opened at once
    Ask      // asked first: confirmLaunch is set, or the file is a program
};
AlarmLaunch alarmLaunchPlan(const QString &path, bool confirmLaunch);
