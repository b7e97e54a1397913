#pragma once

#include "cloudsync/remotecalendar.h"
#include "model/larkgid.h"

#include <QDateTime>
#include <QList>
#include <QSet>
#include <QStringList>
#include <QString>

#include <functional>

class GoogleCalendarClient;
class LarkDocument;
class LarkModel;

// An appointment chosen for upload, and the event made of it.
struct UploadCandidate
{
    LarkGid gid = 0;
    RemoteCalendarEvent event;
};

struct CalendarUploadCounts
{
    int uploadedNew = 0;
    int updatedOnGoogle = 0;
    int skipped = 0;
    int unchanged = 0; // linked appointments as the pair last agreed, not sent
};

// A five-minute slot as a time of day: slot 1 is 00:00; none for 0 or below.
QTime slotToTime(int slot);

// The event to upload for an appointment: false when the item has no readable date,
// starts more than a minute before now, or starts at or after the end of the range.
// An id that belongs to another provider or calendar is left out, so the appointment
// is inserted as a new event there.
bool remoteEventFromItem(const LarkModel &model, LarkGid item, const QString &calendarId, int rangeCode,
                         int defaultDurationMinutes, const QDateTime &nowLocal, RemoteCalendarEvent *event);

// Every appointment of the model that remoteEventFromItem takes, in the model's item
// order; *skipped counts the others.
QList<UploadCandidate> uploadCandidates(const LarkModel &model, const QString &calendarId, int rangeCode,
                                        int defaultDurationMinutes, const QDateTime &nowLocal, int *skipped);

// A new Google event id: the 32 lower-case hex digits of a random UUID.
QString newGoogleEventId();

// What both sides of a link last agreed on, as the document keeps it: a digest of the
// title, location, start, end (both to the five minutes the calendar shows) and
// all-day flag. The key is "calsync:" + calendar id + ":" + event id.
QString calendarEventState(const RemoteCalendarEvent &event);
QString calendarSyncStateKey(const QString &calendarId, const QString &eventId);
// What the document keeps under that key: the state above, a digest of the times
// alone and the event's own time zone (when it has one), separated by spaces. A value
// of the state alone, as older documents keep it, still reads.
QString calendarAgreedState(const RemoteCalendarEvent &event);
struct AgreedCalendarState
{
    QString state;
    QString times;    // empty when not kept
    QString timeZone; // empty when not kept
};
AgreedCalendarState readAgreedState(const QString &stored);

// What an upload did, and for a two-way run what the import is to leave alone.
struct CalendarUploadResult
{
    CalendarUploadCounts counts;
    // Downloaded events whose remote side is not to be imported: the local side won,
    // both sides agree, or both changed.
    QSet<QString> keepLocal;
    // Pairs changed on both sides, left as they were (for the log).
    QStringList changedOnBothSides;
};

// Uploads the appointments of the range to the calendar. Each appointment to insert
// gets its event id and its links first, all in one edit, so that an answer lost on
// its way back leaves it linked and the next run updates the event instead of making a
// second one. A linked appointment is sent only when it changed since the pair last
// agreed, in the event's own time zone, and without its times when those are as
// agreed; an update answered 404 inserts under the same id, an insert answered 409
// updates. The first other failure stops the upload:
// what was sent stays sent. With the downloaded list (a two-way run) only the side that
// changed since the pair last agreed is written, and a pair changed on both sides is
// left alone. The agreed state of every pair written is kept in the document.
bool uploadCalendarAppointments(LarkDocument &document, GoogleCalendarClient &client, const QString &calendarId,
                                int rangeCode, int defaultDurationMinutes, const QDateTime &nowLocal,
                                const QList<RemoteCalendarEvent> *downloaded, CalendarUploadResult *result,
                                QString *error);
