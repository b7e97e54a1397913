#include "cloudsync/appointments/calendarimport.h"

#include "cloudsync/appointments/calendarlinks.h"
#include "cloudsync/appointments/calendarupload.h"
#include "cloudsync/calendarsyncsettings.h"
#include "storage/datevalue.h"
#include "storage/larkdocument.h"
#include "storage/larkedit.h"

#include <QCoreApplication>

namespace {

QString tr(const char *text)
{
    return QCoreApplication::translate("CalendarSync", text);
}

enum class Outcome { Created, Updated, Refused, WriteFailed };

// One import step inside the run's edit: every change goes through the edit's
// own operations, so the folder rules and linked copies follow the events.
class EventImporter
{
public:
    EventImporter(LarkEdit &edit, const QString &calendarId)
        : m_edit(edit)
        , m_calendarId(normalizeCalendarId(calendarId))
        , m_links(edit.model())
    {
    }

    Outcome import(const RemoteCalendarEvent &event)
    {
        if (event.id.isEmpty() || !event.start.isValid())
            return Outcome::Refused;
        const QString dateText = calendarEventDateText(event);
        if (dateText.isEmpty())
            return Outcome::Refused;
        const LarkModel &model = m_edit.model();
        const FolderValueDetails times = eventValueDetails(event);

        LarkGid gid = m_links.findItemByRemoteEvent(m_calendarId, event);
        bool created = false;
        DateValue value;
        value.text = dateText;
        value.hasDetails = true;
        if (gid != 0) {
            const LarkNode *node = model.item(gid);
            // A locked appointment keeps what it says.
            if (!node || node->locked)
                return Outcome::Refused;
            if (!m_edit.setItemText(gid, updatedItemText(node->text, event))
                || !m_edit.setHomeFolder(gid, CalendarLink::AppointmentsFolder))
                return Outcome::WriteFailed;
            // Recurrence, carry-forward, warnings and the tickler are the user's.
            value.details = model.folderValueDetails(gid, CalendarLink::AppointmentsFolder);
            value.details.start_time = times.start_time;
            value.details.end_time = times.end_time;
            value.details.multi_days = times.multi_days;
            if (!m_edit.setDateValue(gid, CalendarLink::AppointmentsFolder, value))
                return Outcome::WriteFailed;
        } else {
            value.details.start_time = times.start_time;
            value.details.end_time = times.end_time;
            value.details.multi_days = times.multi_days;
            gid = appendItem(itemTextFromEvent(event));
            if (gid == 0 || !m_edit.setDateValue(gid, CalendarLink::AppointmentsFolder, value))
                return Outcome::WriteFailed;
            created = true;
        }
        if (!m_edit.setCalendarLinkValue(gid, CalendarLink::EventIdFolder, event.id)
            || !m_edit.setCalendarLinkValue(gid, CalendarLink::ProviderFolder, CalendarLink::provider)
            || !m_edit.setCalendarLinkValue(gid, CalendarLink::CalendarIdFolder, m_calendarId))
            return Outcome::WriteFailed;
        if (created)
            m_links.add(event.id, gid);
        // Both sides now agree on the event as it came.
        if (!m_edit.setMetadata(calendarSyncStateKey(m_calendarId, event.id), calendarAgreedState(event)))
            return Outcome::WriteFailed;
        return created ? Outcome::Created : Outcome::Updated;
    }

private:
    // A new appointment after the last item of the outline, as its sibling, and
    // last in the folder's own list when it keeps one: an empty list shows the
    // items in outline order, the new one among them; a first entry would hide
    // all the others. `m_last` is the end as the previous step left it, so
    // appending costs a step, not a walk of the outline.
    LarkGid appendItem(const QString &text)
    {
        m_last = m_edit.model().lastChainItem(m_last);
        const LarkGid gid = m_edit.insertItem(m_last, m_last != 0 ? LarkEdit::After : LarkEdit::End, text,
                                              CalendarLink::AppointmentsFolder);
        if (gid == 0)
            return 0;
        QList<LarkGid> top = m_edit.model().tliItems(CalendarLink::AppointmentsFolder);
        if (!top.isEmpty()) {
            top.append(gid);
            if (!m_edit.setTopLevelItems(CalendarLink::AppointmentsFolder, top))
                return 0;
        }
        m_last = gid;
        return gid;
    }

    LarkEdit &m_edit;
    QString m_calendarId;
    CalendarLinkIndex m_links;
    LarkGid m_last = 0;
};

} // namespace

bool runCalendarSyncEdit(LarkDocument &document, const std::function<bool(LarkEdit &)> &writes)
{
    LarkEdit edit(document);
    if (!writes(edit))
        return edit.fail();
    return edit.commit();
}

bool importRemoteCalendarEvents(LarkDocument &document, const QString &calendarId,
                                const QList<RemoteCalendarEvent> &events, CalendarImportCounts *counts,
                                QString *error)
{
    CalendarImportCounts result;
    const bool ok = runCalendarSyncEdit(document, [&](LarkEdit &edit) {
        result = CalendarImportCounts();
        EventImporter importer(edit, calendarId);
        for (const RemoteCalendarEvent &event : events) {
            switch (importer.import(event)) {
            case Outcome::Created: ++result.imported; break;
            case Outcome::Updated: ++result.updatedLocally; break;
            case Outcome::Refused: ++result.skipped; break;
            case Outcome::WriteFailed: return false;
            }
        }
        return edit.isOk();
    });
    if (!ok) {
        if (error)
            *error = tr("Could not store the downloaded events. Nothing was imported.");
        return false;
    }
    if (counts)
        *counts = result;
    return true;
}

bool importSyncedEvents(LarkDocument &document, const QString &calendarId, const QList<RemoteCalendarEvent> &events,
                        const CalendarUploadResult &upload, CalendarImportCounts *counts, QString *error)
{
    QList<RemoteCalendarEvent> incoming;
    incoming.reserve(events.size());
    for (const RemoteCalendarEvent &event : events)
        if (!upload.keepLocal.contains(event.id))
            incoming.append(event);
    CalendarImportCounts result;
    // Nothing to take leaves the document alone: no edit, nothing to undo.
    if (!incoming.isEmpty() && !importRemoteCalendarEvents(document, calendarId, incoming, &result, error))
        return false;
    result.skipped += int(upload.changedOnBothSides.size());
    if (counts)
        *counts = result;
    return true;
}

bool clearCalendarSyncLinks(LarkDocument &document, int *count, QString *error)
{
    static constexpr LarkGid kLinkFolders[] = {CalendarLink::EventIdFolder, CalendarLink::ProviderFolder,
                                               CalendarLink::CalendarIdFolder};
    QList<LarkGid> linked;
    const LarkModel &model = document.model();
    for (auto it = model.items.cbegin(); it != model.items.cend(); ++it)
        for (LarkGid folder : kLinkFolders)
            if (it->folderValues.contains(folder)) {
                linked.append(it.key());
                break;
            }
    // The states the pairs last agreed on and the ids given to appointments go with
    // the links: a later upload makes new events, as the user was told.
    QStringList states;
    document.forEachMetadataRow([&states](const QString &key, const QString &value) {
        if ((key.startsWith(QLatin1String("calsync:")) || key.startsWith(QLatin1String("calsync-item:")))
            && !value.isEmpty())
            states.append(key);
    });
    const bool ok = runCalendarSyncEdit(document, [&](LarkEdit &edit) {
        for (const QString &key : std::as_const(states))
            if (!edit.setMetadata(key, QString(QLatin1String(""))))
                return false;
        for (LarkGid gid : std::as_const(linked))
            for (LarkGid folder : kLinkFolders)
                if (!edit.setCalendarLinkValue(gid, folder, QString()))
                    return false;
        return edit.isOk();
    });
    if (!ok) {
        if (error)
            *error = tr("Could not clear the calendar sync links. Nothing was changed.");
        return false;
    }
    if (count)
        *count = int(linked.size());
    return true;
}
