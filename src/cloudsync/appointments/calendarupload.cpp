#include "cloudsync/appointments/calendarupload.h"

#include "cloudsync/appointments/calendarimport.h"
#include "cloudsync/appointments/calendarlinks.h"
#include "cloudsync/calendarsyncsettings.h"
#include "cloudsync/googlecalendarclient.h"
#include "items/values/datetimevalue.h"
#include "storage/larkdocument.h"
#include "storage/larkedit.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QHash>
#include <QTimeZone>
#include <QUuid>

namespace {

QString tr(const char *text)
{
    return QCoreApplication::translate("CalendarSync", text);
}

void setError(QString *error, const QString &text)
{
    if (error)
        *error = text;
}

// The end of the upload window from the local now: as the download's, in local time.
QDateTime uploadRangeEnd(int rangeCode, const QDateTime &nowLocal)
{
    switch (rangeCode) {
    case 0: return nowLocal.addDays(7);
    case 1: return nowLocal.addDays(30);
    case 2: return nowLocal.addDays(90);
    case 3: {
        const QDate today = nowLocal.date();
        return QDateTime(QDate(today.year(), today.month(), 1).addMonths(1), QTime(0, 0), Qt::LocalTime);
    }
    default: return QDateTime();
    }
}

int digits(const QString &text, qsizetype at, int count)
{
    int n = 0;
    for (int i = 0; i < count; ++i) {
        const QChar c = text.at(at + i);
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return -1;
        n = n * 10 + (c.unicode() - '0');
    }
    return n;
}

// The value as the program writes it ("yyyy-MM-dd", "yyyy-MM-dd HH:mm-HH:mm") read
// without the general parser, which costs far more on a calendar of thousands;
// anything else goes to the general parser.
void readAppointmentValue(const QString &text, QDate &date, QTime &start, QTime &end)
{
    const qsizetype n = text.size();
    if ((n == 10 || (n == 22 && text.at(10) == QLatin1Char(' ') && text.at(13) == QLatin1Char(':')
                     && text.at(16) == QLatin1Char('-') && text.at(19) == QLatin1Char(':')))
        && text.at(4) == QLatin1Char('-') && text.at(7) == QLatin1Char('-')) {
        date = QDate(digits(text, 0, 4), digits(text, 5, 2), digits(text, 8, 2));
        start = n == 22 ? QTime(digits(text, 11, 2), digits(text, 14, 2)) : QTime();
        end = n == 22 ? QTime(digits(text, 17, 2), digits(text, 20, 2)) : QTime();
        if (date.isValid())
            return;
    }
    parseDateTimeValue(text, date, start, end);
}

// The event an appointment stands for, whatever its date: false without a readable one.
//
// Times are made in the system's zone as QTimeZone knows it: a local-time QDateTime asks
// the C library, which looks at the zone file on every call, and a calendar of
// thousands would spend most of its time there.
bool eventOfAppointment(const LarkModel &model, LarkGid gid, const QString &calendarId, int defaultDurationMinutes,
                        const QTimeZone &zone, RemoteCalendarEvent *event)
{
    const LarkNode *node = model.item(gid);
    if (!node)
        return false;
    QDate date;
    QTime parsedStart;
    QTime parsedEnd;
    readAppointmentValue(model.folderValue(gid, CalendarLink::AppointmentsFolder).toString(), date, parsedStart,
                         parsedEnd);
    if (!date.isValid())
        return false;
    const FolderValueDetails details = model.folderValueDetails(gid, CalendarLink::AppointmentsFolder);
    const QTime slotStart = slotToTime(details.start_time);
    const QTime slotEnd = slotToTime(details.end_time);
    const QTime startTime = slotStart.isValid() ? slotStart : parsedStart;
    const QTime endTime = slotEnd.isValid() ? slotEnd : parsedEnd;
    const int multiDays = qMax(0, int(details.multi_days));

    RemoteCalendarEvent e;
    if (startTime.isValid()) {
        e.start = QDateTime(date, startTime, zone);
        const qint64 duration = qint64(defaultDurationMinutes > 0 ? defaultDurationMinutes : 60) * 60;
        // The days come first: 22:00 to 01:00 over one day ends the next morning, and
        // only an end that is still not after the start takes the default length.
        e.end = endTime.isValid() ? QDateTime(date.addDays(multiDays), endTime, zone)
                                  : e.start.addSecs(duration).addDays(multiDays);
        if (e.end <= e.start)
            e.end = e.start.addSecs(duration);
    } else {
        e.allDay = true;
        e.start = QDateTime(date, QTime(0, 0), zone);
        e.end = QDateTime(date.addDays(multiDays + 1), QTime(0, 0), zone);
    }
    // An id of another provider or calendar is not this calendar's event: the
    // appointment goes in as a new one.
    e.id = model.folderValue(gid, CalendarLink::EventIdFolder).toString();
    const QString provider = model.folderValue(gid, CalendarLink::ProviderFolder).toString();
    const QString linkedCalendar = normalizeCalendarId(model.folderValue(gid, CalendarLink::CalendarIdFolder).toString());
    if (e.id.startsWith(QLatin1String("office365:"), Qt::CaseInsensitive)
        || (!provider.isEmpty() && provider != CalendarLink::provider) || linkedCalendar != normalizeCalendarId(calendarId))
        e.id.clear();
    // The placeholder of a blank title is what the outline shows, not the event's name:
    // it is never sent as one.
    e.title = titleFromItemText(node->text);
    if (e.title == titleFromItemText(QString()))
        e.title.clear();
    e.location = locationFromItemText(node->text);
    *event = e;
    return true;
}

QString stamp(const QDateTime &time, const QTimeZone &zone)
{
    const QDateTime local = time.toTimeZone(zone);
    const QTime t = local.time();
    return local.date().toString(Qt::ISODate) + QStringLiteral("T%1:%2")
                                                     .arg(t.hour(), 2, 10, QLatin1Char('0'))
                                                     .arg(t.minute() / 5 * 5, 2, 10, QLatin1Char('0'));
}

// What one link's pair is up to in a two-way run.
enum class PairChange { None, Local, Remote, Both };

PairChange pairChange(const QString &storedState, const QString &local, const QString *remote)
{
    if (storedState.isEmpty()) {
        if (!remote)
            return PairChange::Local;
        return local == *remote ? PairChange::None : PairChange::Both;
    }
    const bool localChanged = local != storedState;
    const bool remoteChanged = remote && *remote != storedState;
    if (localChanged && remoteChanged)
        return PairChange::Both;
    return localChanged ? PairChange::Local : remoteChanged ? PairChange::Remote : PairChange::None;
}

// The event id an appointment was given for a calendar.
QString itemEventKey(const QString &calendar, LarkGid gid)
{
    return QStringLiteral("calsync-item:") + calendar + QLatin1Char(':') + QString::number(gid);
}

struct PlannedUpload
{
    LarkGid gid = 0;
    RemoteCalendarEvent event;
    bool insert = false;
    bool withTimes = true;
};

} // namespace

QTime slotToTime(int slot)
{
    if (slot <= 0)
        return QTime();
    return QTime(qBound(0, (slot - 1) / 12, 23), ((slot - 1) % 12) * 5);
}

namespace {

// The window of one upload: from a minute ago to the end of the range.
struct UploadWindow
{
    QTimeZone zone;
    QDateTime earliest;
    QDateTime end;

    UploadWindow(int rangeCode, const QDateTime &nowLocal)
        : zone(QTimeZone::systemTimeZone())
        , earliest(nowLocal.addSecs(-60).toTimeZone(zone))
        , end(uploadRangeEnd(rangeCode, nowLocal))
    {
        if (end.isValid())
            end = end.toTimeZone(zone);
    }

    bool take(const LarkModel &model, LarkGid item, const QString &calendarId, int defaultDurationMinutes,
              RemoteCalendarEvent *event) const
    {
        RemoteCalendarEvent e;
        if (!eventOfAppointment(model, item, calendarId, defaultDurationMinutes, zone, &e) || e.start < earliest
            || (end.isValid() && e.start >= end))
            return false;
        if (event)
            *event = std::move(e);
        return true;
    }
};

} // namespace

bool remoteEventFromItem(const LarkModel &model, LarkGid item, const QString &calendarId, int rangeCode,
                         int defaultDurationMinutes, const QDateTime &nowLocal, RemoteCalendarEvent *event)
{
    return UploadWindow(rangeCode, nowLocal).take(model, item, calendarId, defaultDurationMinutes, event);
}

QList<UploadCandidate> uploadCandidates(const LarkModel &model, const QString &calendarId, int rangeCode,
                                        int defaultDurationMinutes, const QDateTime &nowLocal, int *skipped)
{
    const UploadWindow window(rangeCode, nowLocal);
    QList<UploadCandidate> candidates;
    int refused = 0;
    for (auto it = model.items.cbegin(); it != model.items.cend(); ++it) {
        if (!it->folderValues.contains(CalendarLink::AppointmentsFolder))
            continue;
        UploadCandidate candidate;
        candidate.gid = it.key();
        if (window.take(model, candidate.gid, calendarId, defaultDurationMinutes, &candidate.event))
            candidates.append(candidate);
        else
            ++refused;
    }
    if (skipped)
        *skipped = refused;
    return candidates;
}

QString newGoogleEventId()
{
    return QUuid::createUuid().toString(QUuid::Id128);
}

namespace {

// The times of an event as the calendar shows them: dates for an all-day one, else
// start and end in the system's zone to the five minutes.
QString eventSpanText(const RemoteCalendarEvent &event, const QTimeZone &zone)
{
    if (event.allDay) {
        const QDate start = event.start.date();
        QDate end = event.end.isValid() ? event.end.date() : start.addDays(1);
        if (end <= start)
            end = start.addDays(1);
        return start.toString(Qt::ISODate) + QLatin1Char('/') + end.toString(Qt::ISODate);
    }
    QDateTime end = event.end.isValid() ? event.end : event.start.addSecs(3600);
    if (end <= event.start)
        end = event.start.addSecs(3600);
    return stamp(event.start, zone) + QLatin1Char('/') + stamp(end, zone);
}

QString sha1Hex(const QString &text)
{
    return QString::fromLatin1(QCryptographicHash::hash(text.toUtf8(), QCryptographicHash::Sha1).toHex());
}

QString eventStateIn(const RemoteCalendarEvent &event, const QTimeZone &zone)
{
    QString title = event.title.trimmed();
    if (title.isEmpty())
        title = titleFromItemText(QString());
    const QString text = QStringList{title, event.location.trimmed(), eventSpanText(event, zone),
                                     event.allDay ? QStringLiteral("1") : QStringLiteral("0")}
                             .join(QChar(0x1f));
    return sha1Hex(text);
}

QString eventTimesStateIn(const RemoteCalendarEvent &event, const QTimeZone &zone)
{
    return sha1Hex(eventSpanText(event, zone) + (event.allDay ? QStringLiteral("\x1f1") : QStringLiteral("\x1f0")));
}

} // namespace

QString calendarEventState(const RemoteCalendarEvent &event)
{
    return eventStateIn(event, QTimeZone::systemTimeZone());
}

QString calendarAgreedState(const RemoteCalendarEvent &event)
{
    const QTimeZone zone = QTimeZone::systemTimeZone();
    QString state = eventStateIn(event, zone) + QLatin1Char(' ') + eventTimesStateIn(event, zone);
    if (!event.timeZone.isEmpty() && !event.timeZone.contains(QLatin1Char(' ')))
        state += QLatin1Char(' ') + event.timeZone;
    return state;
}

AgreedCalendarState readAgreedState(const QString &stored)
{
    const QStringList parts = stored.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    AgreedCalendarState state;
    state.state = parts.value(0);
    state.times = parts.value(1);
    state.timeZone = parts.value(2);
    return state;
}

QString calendarSyncStateKey(const QString &calendarId, const QString &eventId)
{
    return QStringLiteral("calsync:") + normalizeCalendarId(calendarId) + QLatin1Char(':') + eventId;
}

bool uploadCalendarAppointments(LarkDocument &document, GoogleCalendarClient &client, const QString &calendarId,
                                int rangeCode, int defaultDurationMinutes, const QDateTime &nowLocal,
                                const QList<RemoteCalendarEvent> *downloaded, CalendarUploadResult *result,
                                QString *error)
{
    CalendarUploadResult out;
    const QString calendar = normalizeCalendarId(calendarId);
    const LarkModel &model = document.model();
    const QList<UploadCandidate> candidates =
        uploadCandidates(model, calendar, rangeCode, defaultDurationMinutes, nowLocal, &out.counts.skipped);

    const QTimeZone zone = QTimeZone::systemTimeZone();
    QHash<QString, QString> remoteStates;
    QHash<QString, QString> remoteZones;
    if (downloaded)
        for (const RemoteCalendarEvent &event : *downloaded)
            if (!event.id.isEmpty()) {
                remoteStates.insert(event.id, eventStateIn(event, zone));
                if (!event.timeZone.isEmpty())
                    remoteZones.insert(event.id, event.timeZone);
            }
    const auto remoteStateOf = [&remoteStates](const QString &id) {
        const auto it = remoteStates.constFind(id);
        return it == remoteStates.cend() ? nullptr : &*it;
    };

    // What to send, decided before the first request.
    QList<PlannedUpload> plan;
    QHash<QString, QString> agreed; // state key -> state, written at the end
    QSet<LarkGid> planned;
    for (const UploadCandidate &candidate : candidates) {
        PlannedUpload upload{candidate.gid, candidate.event, candidate.event.id.isEmpty()};
        planned.insert(candidate.gid);
        if (upload.insert) {
            // An id this appointment was given for the calendar before (its links
            // since undone) is used again: the event may be there already.
            const QString given = document.metadata(itemEventKey(calendar, candidate.gid));
            upload.event.id = given.isEmpty() ? newGoogleEventId() : given;
            plan.append(upload);
            continue;
        }
        const QString &id = upload.event.id;
        const QString key = calendarSyncStateKey(calendar, id);
        const AgreedCalendarState stored = readAgreedState(document.metadata(key));
        const QString local = eventStateIn(upload.event, zone);
        // The event keeps its own zone, and an appointment whose times are as they
        // were agreed leaves the event's exact minutes alone: the outline only keeps
        // five-minute slots.
        upload.event.timeZone = !stored.timeZone.isEmpty() ? stored.timeZone : remoteZones.value(id);
        upload.withTimes = stored.times.isEmpty() || stored.times != eventTimesStateIn(upload.event, zone);
        if (!downloaded) {
            // Only what changed since the pair last agreed is sent: a write of an
            // unchanged instance of a series would make it an exception.
            if (!stored.state.isEmpty() && stored.state == local)
                ++out.counts.unchanged;
            else
                plan.append(upload);
            continue;
        }
        const QString *remote = remoteStateOf(id);
        switch (pairChange(stored.state, local, remote)) {
        case PairChange::Local:
            plan.append(upload);
            out.keepLocal.insert(id);
            break;
        case PairChange::Remote:
            break; // the import brings it
        case PairChange::None:
            if (stored.state != local || stored.times.isEmpty())
                agreed.insert(key, calendarAgreedState(upload.event));
            out.keepLocal.insert(id);
            ++out.counts.unchanged;
            break;
        case PairChange::Both:
            out.keepLocal.insert(id);
            ++out.counts.skipped;
            out.changedOnBothSides.append(GoogleCalendarClient::eventDisplayText(upload.event));
            break;
        }
    }
    // Downloaded events linked to appointments outside the upload window: their local
    // side can only win by staying as it is.
    if (downloaded) {
        const CalendarLinkIndex links(model);
        for (const RemoteCalendarEvent &event : *downloaded) {
            const LarkGid gid = links.findItemByRemoteEvent(calendar, event);
            RemoteCalendarEvent local;
            if (gid == 0 || planned.contains(gid)
                || !eventOfAppointment(model, gid, calendar, defaultDurationMinutes, zone, &local)
                || local.id != event.id)
                continue;
            const QString key = calendarSyncStateKey(calendar, event.id);
            const QString stored = readAgreedState(document.metadata(key)).state;
            const QString localState = eventStateIn(local, zone);
            const PairChange change = pairChange(stored, localState, remoteStateOf(event.id));
            if (change == PairChange::Remote)
                continue;
            out.keepLocal.insert(event.id);
            if (change == PairChange::None && stored != localState) {
                local.timeZone = event.timeZone;
                agreed.insert(key, calendarAgreedState(local));
            }
            if (change == PairChange::Both)
                out.changedOnBothSides.append(GoogleCalendarClient::eventDisplayText(local));
        }
    }

    // The links of the new events, all at once and before anything is sent.
    QList<const PlannedUpload *> inserts;
    for (const PlannedUpload &upload : plan)
        if (upload.insert)
            inserts.append(&upload);
    if (!inserts.isEmpty()) {
        const bool linked = runCalendarSyncEdit(document, [&](LarkEdit &edit) {
            for (const PlannedUpload *upload : inserts) {
                const std::pair<LarkGid, QString> values[] = {{CalendarLink::EventIdFolder, upload->event.id},
                                                              {CalendarLink::ProviderFolder, CalendarLink::provider},
                                                              {CalendarLink::CalendarIdFolder, calendar}};
                for (const auto &[folder, value] : values)
                    if (!edit.setCalendarLinkValue(upload->gid, folder, value))
                        return false;
                // Kept outside what an undo puts back, so that undoing these links
                // cannot make the next upload create a second event.
                if (!edit.setMetadata(itemEventKey(calendar, upload->gid), upload->event.id))
                    return false;
            }
            return edit.isOk();
        });
        if (!linked) {
            setError(error, tr("Could not record the calendar links. Nothing was uploaded."));
            return false;
        }
    }

    bool ok = true;
    for (const PlannedUpload &upload : plan) {
        RemoteCalendarEvent event = upload.event;
        bool sent = false;
        if (upload.insert) {
            sent = client.insertEvent(calendar, &event, error);
            if (!sent && client.lastHttpStatus() == 409) // a lost answer: it is there already
                sent = client.updateEvent(calendar, event, error);
        } else {
            sent = client.updateEvent(calendar, event, error, upload.withTimes);
            if (!sent && client.lastHttpStatus() == 404) // deleted on Google: put it back
                sent = client.insertEvent(calendar, &event, error);
        }
        if (!sent) {
            ok = false;
            break;
        }
        ++(upload.insert ? out.counts.uploadedNew : out.counts.updatedOnGoogle);
        agreed.insert(calendarSyncStateKey(calendar, upload.event.id), calendarAgreedState(upload.event));
    }
    // The agreed states are bookkeeping of the links, not an edit of the user's: they
    // are kept whatever the upload's end, and undo leaves them alone.
    if (!agreed.isEmpty()) {
        LarkEdit housekeeping(document, LarkEdit::KeepsUndo);
        for (auto it = agreed.cbegin(); it != agreed.cend(); ++it)
            housekeeping.setMetadata(it.key(), it.value());
        housekeeping.commit();
    }
    if (result)
        *result = out;
    return ok;
}
