#pragma once

#include "model/larkgid.h"
#include "storage/alarms.h"

#include <QList>
#include <QString>

// The minutes of one lead time ("90", "2h", "1 day", "2 hours 30 min",
// "1.5 hours", "1h30m", "5 mins"): every number-and-unit pair summed, decimals
// allowed, rounded to whole minutes; a bare integer counts as minutes. 0 for
// anything else ("1 month", "abc") and for a number or total beyond 32 bits.
// Units: min, mins, minute, minutes, m, hour, hours, hr, hrs, h, day, days, d.
int parseAlarmOffsetMinutes(const QString &text);
// The positive minute counts of a comma-separated lead-time text, in order,
// repeats kept; the pieces that read as 0 or less are left out.
QList<int> parseAlarmOffsetList(const QString &text);

class LarkDocument;

// The id a new alarm of the document takes: one above the highest (ids below 0
// left out), 0 for a document without alarms; -1 when the file cannot be read
// or no id is left.
int nextItemAlarmId(LarkDocument &document);

// What "Create an Alarm" asks for.
struct NewAlarmRequest
{
    int templateId = 0;  // 0 for a simple alarm; stored as chosen even when no template has it
    LarkGid item = 0;    // 0: attached to no item
    QDateTime event;     // may be an invalid date-time in a daylight-saving gap: its date and time count
    QString text;
};

// The alarm at the event (unless the template says not to) and the template's
// lead-time and follow-up alarms, with consecutive ids from firstId. templ is
// the first template with the request's id, or null.
QList<ItemAlarm> requestedAlarms(int firstId, const NewAlarmRequest &request, const NamedAlarm *templ);

// Adds the alarms to the document's in one transaction, all or none; false
// when a write fails (an id already taken, say). Nothing to add is no write.
bool addItemAlarms(LarkDocument &document, const QList<ItemAlarm> &alarms);
// Removes the document's alarms with these ids in one transaction, all or
// none; ids the file no longer holds are skipped. False when a write fails.
bool deleteItemAlarms(LarkDocument &document, const QList<int> &ids);
