#include "printing/printcalendar.h"

#include "model/calendarentries.h"
#include "model/foldervaluedetails.h"
#include "model/larkfolder.h"
#include "model/larkmodel.h"
#include "model/larknode.h"
#include "printing/printdebuglog.h"
#include "printing/printtexts.h"

#include <algorithm>

namespace {

constexpr quint64 kAppointmentsFolder = 4;

QDate dateOfValue(const QVariant &value)
{
    if (value.isNull() || !value.isValid())
        return QDate();
    return parsePrintDate(value.toString());
}

// Whether a value dated d that runs span more days meets the range; the days
// it shows on within the range go to *shown. A span read from a damaged file
// can be any number: the arithmetic is on day numbers and the result is cut to
// the range.
bool meetsRange(const QDate &d, qint64 span, const PrintCalendarRange &range, PrintDaySpan *shown)
{
    if (!d.isValid() || !range.from.isValid() || !range.to.isValid())
        return false;
    const qint64 first = d.toJulianDay();
    const qint64 last = first + std::max<qint64>(0, span);
    const qint64 from = range.from.toJulianDay();
    const qint64 to = range.to.toJulianDay();
    if (first > to || last < from)
        return false;
    shown->first = QDate::fromJulianDay(std::max(first, from));
    shown->last = QDate::fromJulianDay(std::min(last, to));
    return true;
}

qint64 spanDays(const LarkNode &item, LarkGid folder)
{
    const auto details = item.valueDetails.constFind(folder);
    return details == item.valueDetails.cend() ? 0 : std::max<qint64>(0, details.value().multi_days);
}

// Records item as shown on shown, keeping a span only where there is one.
void recordDays(PrintCalendarSelection &selection, quint64 item, const QDate &d, const PrintDaySpan &shown)
{
    selection.dateOf.insert(item, d);
    if (shown.first != d || shown.last != d)
        selection.spanOf.insert(item, shown);
}

// A 5-minute slot from 1 (00:00) to 288 (23:55); anything else is no time.
QTime slotTime(int slot)
{
    if (slot < 1 || slot > 288)
        return QTime();
    return QTime((slot - 1) / 12, ((slot - 1) % 12) * 5);
}

QString timeForLog(const QTime &t)
{
    return t.isValid() ? t.toString(QStringLiteral("hh:mm")) : QStringLiteral("<inv>");
}

} // namespace

PrintDaySpan PrintCalendarSelection::daysOf(quint64 item) const
{
    const auto span = spanOf.constFind(item);
    if (span != spanOf.cend())
        return span.value();
    const QDate d = dateOf.value(item);
    return {d, d};
}

PrintCalendarSelection gatherCalendarPrintItems(const LarkModel &model, const PrintCalendarRange &range)
{
    PrintCalendarSelection selection;
    const bool appointments = range.sections == 0 || range.sections == 1;
    const bool ticklers = range.sections == 0 || range.sections == 2;
    if (!appointments && !ticklers)
        return selection;

    // The date folders in ascending gid order, so that an item dated in several
    // of them always prints on the same one.
    QList<LarkGid> dateFolders;
    for (auto it = model.folders.cbegin(); it != model.folders.cend(); ++it)
        if (it.value().type == LarkFolder::Date && it.key() != kAppointmentsFolder)
            dateFolders.append(it.key());
    std::sort(dateFolders.begin(), dateFolders.end());

    const qsizetype room = std::min<qsizetype>(model.items.size(), 256);
    selection.appointments.reserve(room);
    selection.ticklers.reserve(room);
    for (auto it = model.items.cbegin(); it != model.items.cend(); ++it) {
        const LarkNode &item = it.value();
        if (item.lvl == 0)
            continue;
        if (appointments && item.home_folder == kAppointmentsFolder) {
            const QDate d = dateOfValue(item.folderValues.value(kAppointmentsFolder));
            PrintDaySpan shown;
            if (meetsRange(d, spanDays(item, kAppointmentsFolder), range, &shown)) {
                selection.appointments.append(it.key());
                recordDays(selection, it.key(), d, shown);
                continue;
            }
        }
        if (!ticklers || item.folderValues.isEmpty())
            continue;
        // The item's values run in gid order too: one merge of the two lists.
        auto folder = dateFolders.cbegin();
        for (auto v = item.folderValues.cbegin(); v != item.folderValues.cend() && folder != dateFolders.cend(); ++v) {
            folder = std::lower_bound(folder, dateFolders.cend(), v.key());
            if (folder == dateFolders.cend() || *folder != v.key())
                continue;
            const QDate d = dateOfValue(v.value());
            PrintDaySpan shown;
            if (meetsRange(d, spanDays(item, v.key()), range, &shown)) {
                selection.ticklers.append(it.key());
                recordDays(selection, it.key(), d, shown);
                break;
            }
        }
    }
    return selection;
}

QTime parseValueTime(const QString &raw)
{
    const qsizetype blank = raw.indexOf(QLatin1Char(' '));
    if (blank < 0)
        return QTime();
    QString rest = raw.mid(blank + 1);
    if (rest.isEmpty())
        return QTime();
    if (rest.startsWith(QLatin1Char('T')))
        rest.remove(0, 1);
    for (const char *pattern : {"h:mm AP", "hh:mm AP", "HH:mm"}) {
        const QTime t = QTime::fromString(rest, QLatin1String(pattern));
        if (t.isValid())
            return t;
    }
    return QTime::fromString(rest.left(5), QStringLiteral("HH:mm"));
}

void loadAppointmentEntries(AppointmentLoadContext &context, const QList<quint64> &items, quint64 folderGid,
                            PrintCalendarEntries &out)
{
    if (!context.dateOf || !context.model)
        return;
    const LarkModel &model = *context.model;
    for (quint64 gid : items) {
        const auto dated = context.dateOf->constFind(gid);
        if (dated == context.dateOf->cend() || !dated->isValid())
            continue;
        const LarkNode *item = model.item(LarkGid(gid));
        if (!item)
            continue;
        const FolderValueDetails details =
            context.details ? context.details(gid, folderGid) : model.folderValueDetails(gid, folderGid);
        QTime start = slotTime(details.start_time);
        QTime end = slotTime(details.end_time);
        QString source = QStringLiteral("TVMeta");
        QString raw;
        if (!start.isValid()) {
            const QVariant value = context.value ? context.value(gid, folderGid) : model.folderValue(gid, folderGid);
            if (!value.isNull() && value.isValid()) {
                raw = value.toString();
                start = parseValueTime(raw);
                source = QStringLiteral("string");
                // "2026-03-06 22:00-01:00": the end the calendar reads there.
                QTime textStart;
                QTime textEnd;
                appointmentTimes(FolderValueDetails(), raw, &textStart, &textEnd, nullptr);
                if (!end.isValid() && textStart.isValid() && textStart == start)
                    end = textEnd;
            } else {
                source = QStringLiteral("none");
            }
        }
        if (context.log && context.log->isOpen())
            context.log->writeLine(
                QStringLiteral("[print/day]   loadItems gid=%1 folder=%2 date=%3 tStart=%4 tEnd=%5 src=%6 raw=%7 "
                               "meta(start=%8,end=%9) text=%10")
                    .arg(QString::number(gid), QString::number(folderGid),
                         dated->toString(QStringLiteral("yyyy-MM-dd")), timeForLog(start), timeForLog(end), source,
                         raw, QString::number(details.start_time), QString::number(details.end_time),
                         item->text.left(40)));
        const PrintCalendarEntry entry{gid, start, end, item->text};
        out[*dated].append(entry);
        if (!context.spanOf)
            continue;
        const auto span = context.spanOf->constFind(gid);
        if (span == context.spanOf->cend())
            continue;
        // The following days of the span; the first of them may lie after the
        // value's date when the range begins inside the span.
        const bool overnight = start.isValid() && end.isValid() && end < start;
        const PrintCalendarEntry later = overnight ? PrintCalendarEntry{gid, QTime(0, 0), end, item->text} : entry;
        for (QDate day = std::max(span->first, dated->addDays(1)); day.isValid() && day <= span->last;
             day = day.addDays(1))
            out[day].append(later);
    }
}

void appendTicklerEntries(const LarkModel &model, const PrintCalendarSelection &selection, PrintCalendarEntries &out)
{
    for (quint64 gid : selection.ticklers) {
        const QDate d = selection.dateOf.value(gid);
        const LarkNode *item = d.isValid() ? model.item(LarkGid(gid)) : nullptr;
        if (!item)
            continue;
        const PrintCalendarEntry entry{gid, QTime(), QTime(), item->text};
        const PrintDaySpan days = selection.daysOf(gid);
        // The value's own date first, as it was always listed, then the rest
        // of its span within the range.
        out[d].append(entry);
        for (QDate day = std::max(days.first, d.addDays(1)); day.isValid() && day <= days.last; day = day.addDays(1))
            out[day].append(entry);
    }
}
