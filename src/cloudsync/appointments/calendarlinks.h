#pragma once

#include "cloudsync/remotecalendar.h"
#include "model/foldervaluedetails.h"
#include "model/larkgid.h"

#include <QHash>
#include <QList>
#include <QString>

class LarkModel;

// An appointment is an item with a value in the Appointments folder. Its link to a
// remote event is three text values in hidden folders with reserved gids: the event
// id, the provider (always "google") and the calendar id.
namespace CalendarLink {
constexpr LarkGid AppointmentsFolder = 4;
constexpr LarkGid EventIdFolder = 910001;
constexpr LarkGid ProviderFolder = 910002;
constexpr LarkGid CalendarIdFolder = 910003;
inline const QString provider = QStringLiteral("google");
} // namespace CalendarLink

// The item text of an event: its trimmed title ("(No title)" when blank), then
// "\n@ " and the trimmed location when it has one.
QString itemTextFromEvent(const RemoteCalendarEvent &event);
// "yyyy-MM-dd" for an all-day event, "yyyy-MM-dd HH:mm-HH:mm" for a timed one (in
// local time; no end, or one not after the start, lasts an hour); empty without a
// valid start.
QString calendarEventDateText(const RemoteCalendarEvent &event);
// start_time, end_time (five-minute slots) and multi_days of an event; all else 0.
FolderValueDetails eventValueDetails(const RemoteCalendarEvent &event);
// The first line that is not blank and does not start with "@ ", trimmed; "(No title)".
QString titleFromItemText(const QString &text);
// The rest of the first line starting with "@ " (after trimming), trimmed; empty.
QString locationFromItemText(const QString &text);
// The item text of a linked appointment after its event changed: the title line and
// the "@ " line are the event's (the location line comes or goes with the location),
// and every other line stays where it was.
QString updatedItemText(const QString &text, const RemoteCalendarEvent &event);

// The link values of a document's items, indexed once per sync run: a run looks up
// each event in constant time instead of scanning every item. The provider and the
// calendar of a candidate are read from the model at lookup time.
class CalendarLinkIndex
{
public:
    explicit CalendarLinkIndex(const LarkModel &model);

    // The item linked to the event: its event id equals the event's exactly, its
    // provider is empty or "google", and its calendar is "primary" or the given one
    // (both normalised). Of several, the first in the model's item table; 0 for none.
    LarkGid findItemByRemoteEvent(const QString &calendarId, const RemoteCalendarEvent &event) const;
    // Notes an item that has just been linked to an event id.
    void add(const QString &eventId, LarkGid item);

private:
    const LarkModel &m_model;
    QHash<QString, QList<LarkGid>> m_byEventId;
};
