#include "cloudsync/appointments/calendarimport.h"

#include "cloudsync/appointments/calendarlinks.h"
#include "cloudsync/appointments/calendarupload.h"
#include "cloudsync/calendarsyncsettings.h"
#include "storage/larkdocument.h"
#include "storage/larkedit.h"

#include <QCoreApplication>

namespace {

QString tr(const char *text)
{
    return QCoreApplication::translate("CalendarSync", text);
}

// The file keeps '' rather than NULL for an empty text.
QString stored(const QString &text)
{
    return text.isNull() ? QString(QLatin1String("")) : text;
}

enum class Outcome { Created, Updated, Refused, WriteFailed };

// One import step inside the run's edit. `last` is the end of the outline as the
// previous step left it, so appending costs a step, not a walk of the outline.
class EventImporter
{
public:
    EventImporter(LarkDocument &document, const QString &calendarId)
        : m_doc(document)
        , m_calendarId(normalizeCalendarId(calendarId))
        , m_links(document.model)
    {
    }

    Outcome import(const RemoteCalendarEvent &event)
    {
        if (event.id.isEmpty() || !event.start.isValid())
            return Outcome::Refused;
        const QString dateText = calendarEventDateText(event);
        if (dateText.isEmpty())
            return Outcome::Refused;
        LarkModel &model = m_doc.model;
        LarkDB &db = m_doc.db;
        const FolderValueDetails times = eventValueDetails(event);

        LarkGid gid = m_links.findItemByRemoteEvent(m_calendarId, event);
        bool created = false;
        FolderValueDetails details;
        if (gid != 0) {
            LarkNode *node = model.mutableItem(gid);
            // A locked appointment keeps what it says.
            if (!node || node->locked)
                return Outcome::Refused;
            const QString text = updatedItemText(node->text, event);
            if (text != node->text) {
                node->text = text;
                if (!db.updateItemText(gid, stored(text)))
                    return Outcome::WriteFailed;
            }
            if (node->home_folder != CalendarLink::AppointmentsFolder) {
                node->home_folder = CalendarLink::AppointmentsFolder;
                if (!db.updateItemHomeFolder(gid, CalendarLink::AppointmentsFolder))
                    return Outcome::WriteFailed;
            }
            // Recurrence, carry-forward, warnings and the tickler are the user's.
            details = model.folderValueDetails(gid, CalendarLink::AppointmentsFolder);
        } else {
            gid = appendItem(itemTextFromEvent(event));
            if (gid == 0)
                return Outcome::WriteFailed;
            created = true;
        }
        details.start_time = times.start_time;
        details.end_time = times.end_time;
        details.multi_days = times.multi_days;
        model.setFolderValue(gid, CalendarLink::AppointmentsFolder, dateText);
        model.setFolderValueDetails(gid, CalendarLink::AppointmentsFolder, details);
        if (!db.saveFolderValue(gid, CalendarLink::AppointmentsFolder, dateText, details))
            return Outcome::WriteFailed;
        if (!writeLink(gid, CalendarLink::EventIdFolder, event.id)
            || !writeLink(gid, CalendarLink::ProviderFolder, CalendarLink::provider)
            || !writeLink(gid, CalendarLink::CalendarIdFolder, m_calendarId))
            return Outcome::WriteFailed;
        if (created)
            m_links.add(event.id, gid);
        // Both sides now agree on the event as it came.
        if (!db.setMetadata(calendarSyncStateKey(m_calendarId, event.id), calendarAgreedState(event)))
            return Outcome::WriteFailed;
        return created ? Outcome::Created : Outcome::Updated;
    }

private:
    LarkGid appendItem(const QString &text)
    {
        LarkModel &model = m_doc.model;
        m_last = model.lastChainItem(m_last);
        const LarkGid gid = m_last != 0 ? model.createSiblingItem(m_last, text) : model.appendTopLevelItem(text, 1);
        LarkNode *node = model.mutableItem(gid);
        if (!node)
            return 0;
        node->home_folder = CalendarLink::AppointmentsFolder;
        if (!m_doc.db.insertItem(node->gid, node->nex, node->prv, node->par, node->sis, node->lvl, stored(node->text),
                                 0, node->format_flags, node->home_folder))
            return 0;
        // An empty list means the folder shows its items in outline order, the new one
        // among them; a first entry would hide all the others.
        if (auto top = model.tliLists.find(CalendarLink::AppointmentsFolder);
            top != model.tliLists.end() && !top->isEmpty())
            top->append(gid);
        m_last = gid;
        return gid;
    }

    bool writeLink(LarkGid gid, LarkGid folder, const QString &value)
    {
        if (m_doc.model.folderValue(gid, folder).toString() == value)
            return true;
        m_doc.model.setFolderValue(gid, folder, value);
        return m_doc.db.saveFolderValueText(gid, folder, stored(value));
    }

    LarkDocument &m_doc;
    QString m_calendarId;
    CalendarLinkIndex m_links;
    LarkGid m_last = 0;
};

} // namespace

bool runCalendarSyncEdit(LarkDocument &document, const std::function<bool()> &writes)
{
    LarkEdit edit(document);
    // The sync writes the model and the rows itself; the commit works out the record.
    edit.noteDirectWrites();
    if (!writes())
        return edit.fail();
    return edit.commit();
}

bool importRemoteCalendarEvents(LarkDocument &document, const QString &calendarId,
                                const QList<RemoteCalendarEvent> &events, CalendarImportCounts *counts,
                                QString *error)
{
    CalendarImportCounts result;
    const bool ok = runCalendarSyncEdit(document, [&] {
        result = CalendarImportCounts();
        EventImporter importer(document, calendarId);
        for (const RemoteCalendarEvent &event : events) {
            switch (importer.import(event)) {
            case Outcome::Created: ++result.imported; break;
            case Outcome::Updated: ++result.updatedLocally; break;
            case Outcome::Refused: ++result.skipped; break;
            case Outcome::WriteFailed: return false;
            }
        }
        return document.db.saveStructure(document.model);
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
    for (auto it = document.model.items.cbegin(); it != document.model.items.cend(); ++it)
        for (LarkGid folder : kLinkFolders)
            if (it->folderValues.contains(folder)) {
                linked.append(it.key());
                break;
            }
    // The states the pairs last agreed on and the ids given to appointments go with
    // the links: a later upload makes new events, as the user was told.
    QStringList states;
    document.db.forEachMetadataRow([&states](const QString &key, const QString &value) {
        if ((key.startsWith(QLatin1String("calsync:")) || key.startsWith(QLatin1String("calsync-item:")))
            && !value.isEmpty())
            states.append(key);
    });
    const bool ok = runCalendarSyncEdit(document, [&] {
        LarkModel &model = document.model;
        for (const QString &key : states)
            if (!document.db.setMetadata(key, QString(QLatin1String(""))))
                return false;
        for (LarkGid gid : linked)
            for (LarkGid folder : kLinkFolders) {
                if (!model.item(gid)->folderValues.contains(folder))
                    continue;
                model.clearFolderValue(gid, folder);
                model.removeFolderItem(folder, gid);
                if (!document.db.deleteFolderValue(gid, folder))
                    return false;
            }
        return document.db.saveStructure(model);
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
