/*
 * Turns remote calendar events into the text, date and time details of appointment items, reads
 * title and location back from that text, and finds the item linked to an event. An import either
 * builds a new item text or patches the existing one; an upload goes the other way. Reading and
 * patching share the same two line tests, so the way a title or location line is written must keep
 * matching them. The link index is filled from the model once and then extended as an import
 * creates items.
 */
#include "cloudsync/appointments/calendarlinks.h"

#include "cloudsync/calendarsyncsettings.h"
#include "model/larkmodel.h"

#include <QCoreApplication>
#include <QStringList>

namespace {

QString noTitle()
{
    return QCoreApplication::translate("CalendarSync", "(No title)");
}

// Start and end in local time; an end that is missing or not after the start makes
// the event an hour long.
std::pair<QDateTime, QDateTime> localSpan(const RemoteCalendarEvent &event)
{
    const QDateTime start = event.start.toLocalTime();
    QDateTime end = event.end.isValid() ? event.end.toLocalTime() : start.addSecs(3600);
    if (end <= start)
        end = start.addSecs(3600);
    return {start, end};
}

// Trimming comes first, so an "@" followed only by spaces is no location; isTitleLine accepts it
// as a title.
bool isLocationLine(const QString &line)
{
    return line.trimmed().startsWith(QLatin1String("@ "));
}

bool isTitleLine(const QString &line)
{
    const QString trimmed = line.trimmed();
    return !trimmed.isEmpty() && !trimmed.startsWith(QLatin1String("@ "));
}

QString valueText(const LarkModel &model, LarkGid item, LarkGid folder)
{
    return model.folderValue(item, folder).toString();
}

} // namespace

QString itemTextFromEvent(const RemoteCalendarEvent &event)
{
    QString text = event.title.trimmed();
    if (text.isEmpty())
        text = noTitle();
    const QString location = event.location.trimmed();
    if (!location.isEmpty())
        text += QStringLiteral("\n@ ") + location;
    return text;
}

QString calendarEventDateText(const RemoteCalendarEvent &event)
{
    if (!event.start.isValid())
        return QString();
    if (event.allDay)
        return event.start.toLocalTime().date().toString(QStringLiteral("yyyy-MM-dd"));
    const auto [start, end] = localSpan(event);
    // The end carries no date: 22:00 to 01:00 the next morning ends in "22:00-01:00", and
    // eventValueDetails keeps the day crossed in multi_days.
    return QStringLiteral("%1 %2-%3")
        .arg(start.date().toString(QStringLiteral("yyyy-MM-dd")), start.time().toString(QStringLiteral("HH:mm")),
             end.time().toString(QStringLiteral("HH:mm")));
}

FolderValueDetails eventValueDetails(const RemoteCalendarEvent &event)
{
    FolderValueDetails details;
    if (!event.start.isValid())
        return details;
    const auto [start, end] = localSpan(event);
    const qint64 days = start.date().daysTo(end.date());
    if (event.allDay) {
        // An all-day event ends at the start of the day after its last: 3 May to 5 May gives days
        // = 2 and multi_days = 1. The upload adds that day back.
        if (days > 1)
            details.multi_days = qint32(days - 1);
        return details;
    }
    if (days > 0)
        details.multi_days = qint32(days);
    details.start_time = FolderValueDetails::timeToSlot(start.time());
    details.end_time = FolderValueDetails::timeToSlot(end.time());
    return details;
}

QString titleFromItemText(const QString &text)
{
    for (const QString &line : text.split(QLatin1Char('\n')))
        if (isTitleLine(line))
            return line.trimmed();
    // The upload passes an empty text to learn this placeholder and blanks a title equal to it, so
    // both must come from noTitle().
    return noTitle();
}

QString locationFromItemText(const QString &text)
{
    for (const QString &line : text.split(QLatin1Char('\n')))
        if (isLocationLine(line))
            return line.trimmed().mid(2).trimmed();
    return QString();
}

QString updatedItemText(const QString &text, const RemoteCalendarEvent &event)
{
    QString title = event.title.trimmed();
    if (title.isEmpty())
        title = noTitle();
    const QString location = event.location.trimmed();

    QStringList lines = text.split(QLatin1Char('\n'));
    qsizetype titleAt = -1;
    qsizetype locationAt = -1;
    // Only the first line of each kind is taken; a second "@ " line further down counts as the
    // user's own text.
    for (qsizetype i = 0; i < lines.size() && (titleAt < 0 || locationAt < 0); ++i) {
        if (titleAt < 0 && isTitleLine(lines.at(i)))
            titleAt = i;
        else if (locationAt < 0 && isLocationLine(lines.at(i)))
            locationAt = i;
    }
    if (titleAt >= 0) {
        lines[titleAt] = title;
    } else {
        // Only blank and location lines: the title goes first, as an import makes it.
        if (lines.size() == 1 && lines.first().trimmed().isEmpty())
            lines.clear();
        // Splitting an empty text yields one empty line; left in place, it would end the result
        // with a stray line break.
        lines.prepend(title);
        titleAt = 0;
        // The prepended title pushed the location down: "@ Room" found at 0 is now at 1.
        if (locationAt >= 0)
            ++locationAt;
    }
    if (location.isEmpty()) {
        if (locationAt >= 0)
            lines.removeAt(locationAt);
    } else if (locationAt >= 0) {
        lines[locationAt] = QStringLiteral("@ ") + location;
    } else {
        lines.insert(titleAt + 1, QStringLiteral("@ ") + location);
    }
    return lines.join(QLatin1Char('\n'));
}

CalendarLinkIndex::CalendarLinkIndex(const LarkModel &model)
    : m_model(model)
{
    for (auto it = model.items.cbegin(); it != model.items.cend(); ++it) {
        const auto value = it->folderValues.constFind(CalendarLink::EventIdFolder);
        if (value == it->folderValues.cend())
            continue;
        const QString id = value->toString();
        if (!id.isEmpty())
            m_byEventId[id].append(it.key());
    }
}

LarkGid CalendarLinkIndex::findItemByRemoteEvent(const QString &calendarId, const RemoteCalendarEvent &event) const
{
    if (event.id.isEmpty())
        return 0;
    const auto candidates = m_byEventId.constFind(event.id);
    if (candidates == m_byEventId.cend())
        return 0;
    const QString calendar = normalizeCalendarId(calendarId);
    for (LarkGid gid : *candidates) {
        // Entries are not removed when an item goes or its link changes, so the model has the last
        // word here.
        if (!m_model.item(gid) || valueText(m_model, gid, CalendarLink::EventIdFolder) != event.id)
            continue;
        const QString provider = valueText(m_model, gid, CalendarLink::ProviderFolder);
        const QString stored = normalizeCalendarId(valueText(m_model, gid, CalendarLink::CalendarIdFolder));
        // A stored "primary" matches whichever calendar is asked for; the import then writes the
        // requested calendar id into the link.
        if ((provider.isEmpty() || provider == CalendarLink::provider)
            && (stored == QLatin1String("primary") || stored == calendar))
            return gid;
    }
    return 0;
}

void CalendarLinkIndex::add(const QString &eventId, LarkGid item)
{
    QList<LarkGid> &list = m_byEventId[eventId];
    // Appending keeps earlier items ahead in lookups. Once added, a repeated event id in the same
    // import finds the new item instead of creating another.
    if (!list.contains(item))
        list.append(item);
}
