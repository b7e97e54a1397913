#include "interchange/icalendarexport.h"

#include "interchange/exportfile.h"
#include "model/larkmodel.h"
#include "model/wellknownfolders.h"

#include <QCoreApplication>
#include <QRegularExpression>
#include <QSysInfo>

#include <algorithm>

namespace {

// The fixed gid of a new document's Appointments folder.
constexpr LarkGid kAppointmentsFolder = 4;
// Events describe at most this many of the item's other values.
constexpr int kMaxDescribedValues = 6;
constexpr int kFoldAt = 75;

QString folderName(const LarkModel &model, LarkGid gid)
{
    const LarkFolder *folder = model.folder(gid);
    return folder ? folder->name : QStringLiteral("Folder %1").arg(gid);
}

const char *const kICalWeekdays[7] = {"MO", "TU", "WE", "TH", "FR", "SA", "SU"};

// The rule part of a recurrence after "RRULE:FREQ=", as the calendar repeats it:
// a weekly pattern's weekdays, a monthly weekday as its week of the month and
// weekday of the start date (the fifth Tuesday only in months that have one), a
// business day as that Monday-to-Friday day of the month. Empty for none.
QString recurrenceRule(const FolderValueDetails &details, QDate start)
{
    switch (details.recurring_type) {
    case FolderValueDetails::Daily:
        return QStringLiteral("DAILY");
    case FolderValueDetails::Weekly: {
        QStringList days;
        for (int d = 0; d < 7; ++d)
            if (details.recurring_pattern & (1 << d))
                days.append(QLatin1String(kICalWeekdays[d]));
        // Weeks count from Monday, as the calendar counts them for an interval.
        return days.isEmpty() ? QStringLiteral("WEEKLY")
                              : QStringLiteral("WEEKLY;WKST=MO;BYDAY=") + days.join(QLatin1Char(','));
    }
    case FolderValueDetails::MonthlyByDate:
        return QStringLiteral("MONTHLY");
    case FolderValueDetails::MonthlyByWeekday:
        return QStringLiteral("MONTHLY;BYDAY=%1%2")
            .arg((start.day() - 1) / 7 + 1)
            .arg(QLatin1String(kICalWeekdays[start.dayOfWeek() - 1]));
    case FolderValueDetails::MonthlyByBusinessDay: {
        int index = 0;
        for (int day = 1; day <= start.day(); ++day)
            if (QDate(start.year(), start.month(), day).dayOfWeek() <= 5)
                ++index;
        // A start on a weekend repeats on the business day before it; one with
        // no business day before it in its month does not repeat at all.
        return index > 0 ? QStringLiteral("MONTHLY;BYDAY=MO,TU,WE,TH,FR;BYSETPOS=%1").arg(index) : QString();
    }
    case FolderValueDetails::Yearly:
        return QStringLiteral("YEARLY");
    default:
        return QString();
    }
}

// The number that count ASCII digits at text[from] spell, -1 when one is no digit.
int digits(QStringView text, qsizetype from, int count)
{
    int n = 0;
    for (qsizetype i = from; i < from + count; ++i) {
        const char16_t c = text[i].unicode();
        if (c < '0' || c > '9')
            return -1;
        n = n * 10 + (c - '0');
    }
    return n;
}

// "yyyy-MM-dd" at the start of text, as QDate::fromString reads it but without its
// parser, which is the costliest step of a big export.
QDate isoDate(QStringView text)
{
    if (text.size() < 10 || text[4] != QLatin1Char('-') || text[7] != QLatin1Char('-'))
        return QDate();
    const int y = digits(text, 0, 4);
    const int m = digits(text, 5, 2);
    const int d = digits(text, 8, 2);
    return y < 0 || m < 0 || d < 0 ? QDate() : QDate(y, m, d);
}

// "HH:mm", invalid when the hour or the minute is out of range.
QTime hourMinute(QStringView text)
{
    const int h = digits(text, 0, 2);
    const int m = digits(text, 3, 2);
    return h < 0 || m < 0 || text[2] != QLatin1Char(':') || !QTime::isValid(h, m, 0) ? QTime() : QTime(h, m);
}

QDate recurrenceEnd(const QString &text)
{
    if (text.size() != 10)
        return QDate();
    return isoDate(text);
}

void appendPadded(QString &out, int value, int width)
{
    char buffer[8];
    for (int i = width - 1; i >= 0; --i, value /= 10)
        buffer[i] = char('0' + value % 10);
    out += QLatin1String(buffer, width);
}

void appendEvent(QByteArray &out, const LarkModel &model, const LarkNode &item, LarkGid folderGid,
                 const QString &folder, const CalendarValue &value, const ICalendarStamp &stamp,
                 const QString &stampText)
{
    appendFoldedLine(out, QStringLiteral("BEGIN:VEVENT"));
    appendFoldedLine(out, QStringLiteral("UID:larkspan-%1-%2@%3").arg(item.gid).arg(folderGid).arg(stamp.host));
    appendFoldedLine(out, QStringLiteral("DTSTAMP:") + stampText);

    if (value.range && value.endDate.isValid()) {
        appendFoldedLine(out, QStringLiteral("DTSTART;VALUE=DATE:") + formatICalDate(value.startDate));
        appendFoldedLine(out, QStringLiteral("DTEND;VALUE=DATE:") + formatICalDate(value.endDate.addDays(1)));
    } else if (value.allDay) {
        appendFoldedLine(out, QStringLiteral("DTSTART;VALUE=DATE:") + formatICalDate(value.startDate));
        appendFoldedLine(out, QStringLiteral("DTEND;VALUE=DATE:") + formatICalDate(value.startDate.addDays(1)));
    } else {
        const QTime end = value.endTime.isValid() ? value.endTime : value.startTime.addSecs(3600);
        // DTEND must follow DTSTART: an end at or before the start lies on the next day.
        const QDate endDate = end <= value.startTime ? value.startDate.addDays(1) : value.startDate;
        appendFoldedLine(out, QStringLiteral("DTSTART:") + formatICalDateTime(value.startDate, value.startTime));
        appendFoldedLine(out, QStringLiteral("DTEND:") + formatICalDateTime(endDate, end));
    }

    const qsizetype lineEnd = item.text.indexOf(QLatin1Char('\n'));
    QString summary = lineEnd < 0 ? item.text : item.text.left(lineEnd);
    if (summary.isEmpty())
        summary = folder;
    appendFoldedLine(out, QStringLiteral("SUMMARY:") + escapeICalText(summary));

    QStringList parts;
    if (!item.text.isEmpty() && item.text != summary)
        parts.append(item.text);
    int described = 0;
    for (auto it = item.folderValues.cbegin(); it != item.folderValues.cend() && described < kMaxDescribedValues;
         ++it) {
        if (it.key() == folderGid)
            continue;
        const LarkFolder *other = model.folder(it.key());
        const QString text = it.value().toString();
        if (!other || text.isEmpty())
            continue;
        parts.append(other->name + QStringLiteral(": ") + text);
        ++described;
    }
    if (!parts.isEmpty())
        appendFoldedLine(out, QStringLiteral("DESCRIPTION:") + escapeICalText(parts.join(QLatin1Char('\n'))));

    appendFoldedLine(out, QStringLiteral("CATEGORIES:") + escapeICalText(folder));

    const auto details = item.valueDetails.constFind(folderGid);
    if (details == item.valueDetails.cend()) {
        appendFoldedLine(out, QStringLiteral("END:VEVENT"));
        return;
    }
    const QString frequency = recurrenceRule(*details, value.startDate);
    if (!frequency.isEmpty()) {
        QString rule = QStringLiteral("RRULE:FREQ=") + frequency;
        if (details->recurring_interval > 1)
            rule += QStringLiteral(";INTERVAL=%1").arg(details->recurring_interval);
        const QDate until = recurrenceEnd(details->recurring_end);
        if (until.isValid()) {
            // UNTIL takes the value type of DTSTART: a timed event ends the day's last second.
            rule += QStringLiteral(";UNTIL=") + formatICalDate(until);
            if (!value.allDay)
                rule += QStringLiteral("T235959");
        }
        appendFoldedLine(out, rule);
    }
    if (details->advance_warning > 0) {
        appendFoldedLine(out, QStringLiteral("BEGIN:VALARM"));
        appendFoldedLine(out, QStringLiteral("ACTION:DISPLAY"));
        appendFoldedLine(out, QStringLiteral("DESCRIPTION:") + escapeICalText(summary));
        appendFoldedLine(out, QStringLiteral("TRIGGER:-PT%1M").arg(qint64(details->advance_warning) * 1440));
        appendFoldedLine(out, QStringLiteral("END:VALARM"));
    }
    appendFoldedLine(out, QStringLiteral("END:VEVENT"));
}

// A to-do with a due date: what calendars keep as a task, not as an event
// that fills a day. Done items are completed tasks.
void appendTodo(QByteArray &out, const LarkNode &item, LarkGid folderGid, const QString &folder,
                const CalendarValue &value, const ICalendarStamp &stamp, const QString &stampText)
{
    appendFoldedLine(out, QStringLiteral("BEGIN:VTODO"));
    appendFoldedLine(out, QStringLiteral("UID:larkspan-%1-%2@%3").arg(item.gid).arg(folderGid).arg(stamp.host));
    appendFoldedLine(out, QStringLiteral("DTSTAMP:") + stampText);
    if (value.allDay || value.range || !value.startTime.isValid())
        appendFoldedLine(out, QStringLiteral("DUE;VALUE=DATE:") + formatICalDate(value.startDate));
    else
        appendFoldedLine(out, QStringLiteral("DUE:") + formatICalDateTime(value.startDate, value.startTime));
    const qsizetype lineEnd = item.text.indexOf(QLatin1Char('\n'));
    QString summary = lineEnd < 0 ? item.text : item.text.left(lineEnd);
    if (summary.isEmpty())
        summary = folder;
    appendFoldedLine(out, QStringLiteral("SUMMARY:") + escapeICalText(summary));
    if (!item.text.isEmpty() && item.text != summary)
        appendFoldedLine(out, QStringLiteral("DESCRIPTION:") + escapeICalText(item.text));
    appendFoldedLine(out, QStringLiteral("CATEGORIES:") + escapeICalText(folder));
    appendFoldedLine(out, item.done ? QStringLiteral("STATUS:COMPLETED") : QStringLiteral("STATUS:NEEDS-ACTION"));
    appendFoldedLine(out, QStringLiteral("END:VTODO"));
}

} // namespace

ICalendarStamp ICalendarStamp::current()
{
    ICalendarStamp s;
    s.version = QCoreApplication::applicationVersion();
    s.host = QSysInfo::machineHostName();
    if (s.host.isEmpty())
        s.host = QStringLiteral("larkspan");
    s.stamp = QDateTime::currentDateTimeUtc();
    return s;
}

QList<LarkGid> calendarFolderGids(const LarkModel &model)
{
    QList<LarkGid> gids = model.ticklerFolderGids();
    if (!gids.contains(kAppointmentsFolder))
        gids.append(kAppointmentsFolder);
    std::sort(gids.begin(), gids.end());
    return gids;
}

CalendarValue parseCalendarValue(const QString &text)
{
    static const QRegularExpression timed(QStringLiteral("^(\\d{4}-\\d{2}-\\d{2})\\s+(\\d{2}:\\d{2})-(\\d{2}:\\d{2})$"));
    static const QRegularExpression range(QStringLiteral("^(\\d{4}-\\d{2}-\\d{2})\\s+to\\s+(\\d{4}-\\d{2}-\\d{2})$"));

    CalendarValue value;
    if (text.size() <= 9 || text.at(4) != QLatin1Char('-') || text.at(7) != QLatin1Char('-'))
        return value; // no pattern can match without a leading date
    const QRegularExpressionMatch t = timed.match(text);
    if (t.hasMatch()) {
        const QTime start = hourMinute(t.capturedView(2));
        const QTime end = hourMinute(t.capturedView(3));
        // An hour or minute out of range makes no event rather than a guessed one.
        if (!start.isValid() || !end.isValid())
            return value;
        value.startDate = isoDate(t.capturedView(1));
        value.startTime = start;
        value.endTime = end;
        value.allDay = false;
        return value;
    }
    const QRegularExpressionMatch r = range.match(text);
    if (r.hasMatch()) {
        value.startDate = isoDate(r.capturedView(1));
        value.endDate = isoDate(r.capturedView(2));
        // A range that ends before it starts would give a DTEND before DTSTART.
        if (value.endDate.isValid() && value.endDate < value.startDate)
            value.endDate = QDate();
        value.range = true;
        return value;
    }
    value.startDate = isoDate(text);
    return value;
}

void applyTimeSlots(CalendarValue &value, const FolderValueDetails &details)
{
    if (!value.allDay || value.range)
        return;
    const QTime start = FolderValueDetails::slotToTime(details.start_time);
    if (!start.isValid())
        return;
    value.startTime = start;
    value.endTime = FolderValueDetails::slotToTime(details.end_time);
    value.allDay = false;
}

QString escapeICalText(const QString &text)
{
    QString out;
    out.reserve(text.size() + 8);
    for (const QChar c : text) {
        switch (c.unicode()) {
        case '\n':
            out += QLatin1String("\\n");
            break;
        case '\r':
            break;
        case ',':
        case ';':
        case '\\':
            out += QLatin1Char('\\');
            out += c;
            break;
        default:
            out += c;
        }
    }
    return out;
}

void appendFoldedLine(QByteArray &out, const QString &line)
{
    const QByteArray utf8 = line.toUtf8();
    const qsizetype n = utf8.size();
    if (n <= kFoldAt) {
        out += utf8;
        out += "\r\n";
        return;
    }
    qsizetype pos = 0;
    while (pos < n) {
        // A line may hold 75 octets, a continuation's leading space among them.
        qsizetype take = std::min<qsizetype>(pos == 0 ? kFoldAt : kFoldAt - 1, n - pos);
        // Never split a character: a piece ends before a continuation octet.
        while (take > 1 && pos + take < n && (uchar(utf8.at(pos + take)) & 0xC0) == 0x80)
            --take;
        if (pos > 0)
            out += ' ';
        out.append(utf8.constData() + pos, take);
        out += "\r\n";
        pos += take;
    }
}

QString formatICalDate(QDate date)
{
    QString out;
    out.reserve(8);
    appendPadded(out, date.year(), 4);
    appendPadded(out, date.month(), 2);
    appendPadded(out, date.day(), 2);
    return out;
}

QString formatICalDateTime(QDate date, QTime time)
{
    QString out = formatICalDate(date);
    out += QLatin1Char('T');
    appendPadded(out, time.hour(), 2);
    appendPadded(out, time.minute(), 2);
    appendPadded(out, time.second(), 2);
    return out;
}

QByteArray buildICalendarText(const LarkModel &model, const ICalendarStamp &stamp)
{
    QByteArray out;
    out.reserve(8192);
    appendFoldedLine(out, QStringLiteral("BEGIN:VCALENDAR"));
    appendFoldedLine(out, QStringLiteral("VERSION:2.0"));
    appendFoldedLine(out, QStringLiteral("PRODID:-//Larkspan//%1//EN").arg(stamp.version));
    appendFoldedLine(out, QStringLiteral("CALSCALE:GREGORIAN"));
    // No METHOD: a scheduling message would need an ORGANIZER in every event,
    // and the file is a calendar to import, not an invitation.
    appendFoldedLine(out, QStringLiteral("X-WR-CALNAME:Larkspan"));

    const QString stampText = stamp.stamp.toUTC().toString(QStringLiteral("yyyyMMdd'T'HHmmss'Z'"));
    const QList<LarkGid> folders = calendarFolderGids(model);
    QList<QString> names;
    names.reserve(folders.size());
    for (LarkGid gid : folders)
        names.append(folderName(model, gid));

    for (auto it = model.items.cbegin(); it != model.items.cend(); ++it) {
        const LarkNode &item = it.value();
        if (item.folderValues.isEmpty())
            continue;
        // Both the values and the folders run in gid order.
        qsizetype f = 0;
        for (auto v = item.folderValues.cbegin(); v != item.folderValues.cend() && f < folders.size(); ++v) {
            while (f < folders.size() && folders.at(f) < v.key())
                ++f;
            if (f == folders.size() || folders.at(f) != v.key())
                continue;
            const QString text = v->toString();
            if (text.isEmpty())
                continue;
            CalendarValue value = parseCalendarValue(text);
            if (!value.startDate.isValid())
                continue;
            applyTimeSlots(value, item.valueDetails.value(folders.at(f)));
            appendEvent(out, model, item, folders.at(f), names.at(f), value, stamp, stampText);
        }
        // A due date is a task's, unless the user shows the folder in the
        // tickler, which makes its dates calendar entries like the others.
        if (!folders.contains(LarkFolders::DueDates)) {
            const QString due = item.folderValues.value(LarkFolders::DueDates).toString();
            CalendarValue value = due.isEmpty() ? CalendarValue() : parseCalendarValue(due);
            if (value.startDate.isValid()) {
                applyTimeSlots(value, item.valueDetails.value(LarkFolders::DueDates));
                appendTodo(out, item, LarkFolders::DueDates, folderName(model, LarkFolders::DueDates), value, stamp,
                           stampText);
            }
        }
    }
    appendFoldedLine(out, QStringLiteral("END:VCALENDAR"));
    return out;
}

QByteArray buildICalendarText(const LarkModel &model)
{
    return buildICalendarText(model, ICalendarStamp::current());
}

bool writeICalendarFile(const LarkModel &model, const QString &path)
{
    return writeBytesToFile(path, buildICalendarText(model), "IcalExport");
}
