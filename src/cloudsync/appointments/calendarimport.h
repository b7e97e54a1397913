#pragma once

#include "cloudsync/remotecalendar.h"

#include <QList>
#include <QString>

#include <functional>

class LarkDocument;
class LarkEdit;
struct CalendarUploadResult;

// Runs writes (through the edit's operations) as one undoable edit that announces
// itself when it commits; false, with file and model as they were, when writes
// returns false or the file refused the commit.
bool runCalendarSyncEdit(LarkDocument &document, const std::function<bool(LarkEdit &)> &writes);

// What the import of one run did with the downloaded events.
struct CalendarImportCounts
{
    int imported = 0;       // new appointments
    int updatedLocally = 0; // linked appointments brought up to date
    int skipped = 0;        // events refused (no id, no valid start)
};

// Imports the events of a run into the document as one undoable edit: a linked
// appointment gets the event's title, location line, date and times and keeps every
// other line and setting; an event without one becomes a new appointment at the end
// of the outline, linked to the event. Refused events are counted and change nothing.
// False, with the file and the model as they were, when a write failed; the document
// emits dataChanged only when the edit held.
bool importRemoteCalendarEvents(LarkDocument &document, const QString &calendarId,
                                const QList<RemoteCalendarEvent> &events, CalendarImportCounts *counts,
                                QString *error);

// The import that ends a run: the downloaded events but those whose local side the
// upload kept (a two-way run's pairs that won locally, agree, or changed on both
// sides); the pairs changed on both sides are counted as skipped.
bool importSyncedEvents(LarkDocument &document, const QString &calendarId, const QList<RemoteCalendarEvent> &events,
                        const CalendarUploadResult &upload, CalendarImportCounts *counts, QString *error);

// Removes the three link values from every item that has any, as one undoable edit;
// the appointments themselves stay. *count receives the number of items changed. False,
// with nothing changed, when a write failed.
bool clearCalendarSyncLinks(LarkDocument &document, int *count, QString *error);
