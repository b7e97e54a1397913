/*
 * Carries out calendar drops on the document, every write going through the edit the caller opened
 * and nothing being committed here. The main path reduces the dropped gids to distinct items, then
 * sorts them by where their date stands now: in the target folder, in another date folder, or
 * nowhere. The first kind is shifted and perhaps retimed value by value, the other two are handed
 * to the edit in groups. A write that returns false while the edit is still ok counts as a refusal
 * and the rest go on; a failed edit ends the work.
 */
#include "items/calendardrops.h"

#include "items/appointmenttext.h"
#include "model/calendarentries.h"
#include "model/larkfolder.h"
#include "model/larkmodel.h"
#include "model/larknode.h"
#include "storage/datevalue.h"
#include "storage/larkedit.h"

#include <QMap>
#include <QSet>

namespace {

constexpr LarkGid AppointmentsFolder = 4;
constexpr int MaxOutdents = 64;

bool hasValueIn(const LarkModel &model, LarkGid item, LarkGid folder)
{
    // An unknown item, a folder without an entry and a stored null all count as no value.
    const LarkNode *node = model.item(item);
    if (!node)
        return false;
    const QVariant value = node->folderValues.value(folder);
    return value.isValid() && !value.isNull();
}

LarkGid firstTicklerFolderWithValue(const LarkModel &model, LarkGid item)
{
    // The model's folder order decides when an item has values in several tickler folders: only
    // the first one found becomes the source of the move.
    for (LarkGid folder : model.ticklerFolderGids())
        if (hasValueIn(model, item, folder))
            return folder;
    return 0;
}

bool isDateFolder(const LarkModel &model, LarkGid folder)
{
    const LarkFolder *f = model.folder(folder);
    return f && f->effectiveType() == LarkFolder::Date;
}

const QString kDropsIsoDay = QStringLiteral("yyyy-MM-dd");

// A recurrence end as stored, moved by days in the form it was written in;
// a text that reads as no date is kept.
QString shiftedRecurrenceEnd(const QString &end, qint64 days)
{
    // The format that parsed the text also writes the result, so 3/30/2024 moved by 2 becomes
    // 4/1/2024 and not an ISO date.
    for (const QString &format : {kDropsIsoDay, QStringLiteral("M/d/yyyy")}) {
        const QDate d = QDate::fromString(end, format);
        if (d.isValid())
            return d.addDays(days).toString(format);
    }
    return end;
}

// Weekdays are bits 1 (Monday) .. 64 (Sunday); each moves days ahead.
qint32 turnedWeekPattern(qint32 pattern, qint64 days)
{
    // C++ keeps the sign in a remainder, so the second step brings it into 0 to 6. For one day
    // back, -1 becomes 6, and Monday (bit 0) turns into Sunday (bit 6).
    const int by = int(((days % 7) + 7) % 7);
    // Bits above the seven weekdays are carried over as they are.
    qint32 turned = pattern & ~0x7f;
    for (int bit = 0; bit < 7; ++bit)
        if (pattern & (1 << bit))
            turned |= 1 << ((bit + by) % 7);
    return turned;
}

} // namespace

QList<LarkGid> distinctDropItems(const LarkModel &model, const QList<LarkGid> &gids)
{
    QList<LarkGid> items;
    QSet<LarkGid> taken;
    for (LarkGid gid : gids) {
        if (gid == 0)
            continue;
        // A line of a contact stands for the contact.
        const LarkGid top = model.topLevelAncestor(gid);
        // The contact replaces its line before the duplicate check, so two dragged lines of one
        // contact give a single entry.
        if (top != 0 && model.isPhonebookItem(top))
            gid = top;
        if (!model.item(gid) || taken.contains(gid))
            continue;
        taken.insert(gid);
        items.append(gid);
    }
    return items;
}

QList<LarkGid> addDatedChildren(LarkEdit &edit, const QList<LarkGid> &parents, const QStringList &texts,
                                LarkGid folder, const DateValue &value)
{
    QList<LarkGid> made;
    // Parents and texts are paired by index, so lists of different length make nothing at all.
    if (parents.isEmpty() || parents.size() != texts.size())
        return made;
    for (qsizetype i = 0; i < parents.size(); ++i) {
        const LarkGid child = edit.insertItem(parents.at(i), LarkEdit::FirstChild, texts.at(i));
        // The first failure drops the whole list, including children already inserted in this
        // edit; a caller can't pick up the partial result.
        if (child == 0 || !edit.setDateValue(child, folder, value))
            return {};
        made.append(child);
    }
    return made;
}

bool shiftDateValue(const QString &text, const FolderValueDetails &details, qint64 days, DateValue *shifted)
{
    const QDate base = calendarBaseDate(text);
    if (!base.isValid() || !shifted)
        return false;
    const QDate moved = base.addDays(days);
    // The program's own form keeps whatever follows the date (the times);
    // another form of a bare date is written in the program's own.
    const bool leading = text.size() >= 10 && QDate::fromString(text.left(10), kDropsIsoDay) == base;
    shifted->text = leading ? moved.toString(kDropsIsoDay) + text.mid(10) : moved.toString(kDropsIsoDay);
    shifted->details = details;
    if (details.recurring_type != FolderValueDetails::NotRecurring) {
        if (!details.recurring_end.isEmpty())
            shifted->details.recurring_end = shiftedRecurrenceEnd(details.recurring_end, days);
        // The bits are read as weekdays only for a weekly recurrence; other types keep their
        // pattern unchanged.
        if (details.recurring_type == FolderValueDetails::Weekly)
            shifted->details.recurring_pattern = turnedWeekPattern(details.recurring_pattern, days);
    }
    shifted->hasDetails = !shifted->details.isEmpty();
    return true;
}

void retimeDateValue(DateValue *value, int startMinute, int fallbackMinutes)
{
    constexpr int lastMinute = 23 * 60 + 59;
    QTime start;
    QTime end;
    appointmentTimes(value->details, value->text, &start, &end, nullptr);
    const auto minuteOf = [](const QTime &t) { return t.hour() * 60 + t.minute(); };
    // An end before the start gives no usable length and falls back too, to at least 5 minutes.
    // For 9:00 to 10:30 the length is 90, so a new start of 14:00 ends at 15:30, while 23:30 is
    // cut off at 23:59.
    const int length = start.isValid() && end.isValid() && minuteOf(start) <= minuteOf(end)
                           ? minuteOf(end) - minuteOf(start)
                           : qMax(fallbackMinutes, 5);
    const int from = qBound(0, startMinute, lastMinute);
    const int to = qMin(from + length, lastMinute);
    // The day is read from the value itself, so a shift to another day has to come before the
    // retiming.
    value->text = appointmentValueText(calendarBaseDate(value->text), from, to);
    value->details.start_time = slotOfMinute(from);
    value->details.end_time = slotOfMinute(to);
    value->hasDetails = true;
}

bool moveItemsDateValues(LarkEdit &edit, LarkGid folder, const QList<LarkGid> &gids, const QDate &date,
                         const QTime &time, int minutes, DateMove *result, const QDate &fromDate, bool toTime)
{
    DateMove move;
    const LarkModel &model = edit.model();
    if (folder == 0 || gids.isEmpty() || !date.isValid() || !isDateFolder(model, folder))
        return false;
    QMap<LarkGid, QList<LarkGid>> groups; // by the date folder the items come from
    QList<LarkGid> plain;
    for (LarkGid item : distinctDropItems(model, gids)) {
        // Dated here already: the whole value moves, series and span alike.
        const QString text = model.item(item)->folderValues.value(folder).toString();
        const QDate base = calendarBaseDate(text);
        if (base.isValid()) {
            DateValue shifted;
            const FolderValueDetails details = model.folderValueDetails(item, folder);
            // Without the day it was dragged from, an item already shown on
            // the day dropped on (an occurrence, a day of its span) stays.
            const bool shownThere = recurrenceOccursOn(base, details, date)
                || (base <= date && base.daysTo(date) <= qMax(details.multi_days, 0));
            // The shift is measured from the dragged occurrence, not from the base: a weekly item
            // based on the 3rd and dragged from the 17th to the 19th moves by 2, which puts its
            // base on the 5th.
            const qint64 days = fromDate.isValid() ? fromDate.daysTo(date) : shownThere ? 0 : base.daysTo(date);
            const bool retimed = toTime && time.isValid();
            const bool ok = shiftDateValue(text, details, days, &shifted);
            if (ok && retimed)
                retimeDateValue(&shifted, time.hour() * 60 + time.minute(), minutes);
            // A value that comes out unchanged is not written, yet its item still counts as moved.
            const bool same = shifted.text == text && shifted.details == details;
            if (ok && (same || edit.setDateValue(item, folder, shifted)))
                move.moved.append(item);
            else if (!edit.isOk())
                return false;
            else
                move.refused = true;
            continue;
        }
        LarkGid source = 0;
        // Appointments is passed over as a source when it is the target; reaching this point then
        // means the item has no readable date there.
        if (folder != AppointmentsFolder && hasValueIn(model, item, AppointmentsFolder))
            source = AppointmentsFolder;
        else
            source = firstTicklerFolderWithValue(model, item);
        // The source can equal the target when the item has a value there that reads as no date.
        // Such an item is dated afresh like one without a value.
        if (source == 0 || source == folder)
            plain.append(item);
        else
            groups[source].append(item);
    }
    // Each source folder is moved in one call, so a refusal affects that whole group and no other.
    for (auto it = groups.cbegin(); it != groups.cend(); ++it) {
        if (edit.moveItemsToDateFolder(it.key(), folder, it.value(), date, time, minutes)) {
            move.moved.append(it.value());
            move.fromOtherFolder = true;
        } else if (!edit.isOk()) {
            return false;
        } else {
            move.refused = true;
        }
    }
    if (!plain.isEmpty()) {
        if (edit.setItemsDate(folder, plain, date, time, minutes, false))
            move.moved.append(plain);
        else if (!edit.isOk())
            return false;
        else
            move.refused = true;
    }
    // The result is filled in only here, so a failed edit leaves it untouched. When everything was
    // refused it is filled although the function returns false.
    if (result)
        *result = move;
    return !move.moved.isEmpty();
}

bool placeInTopLevelList(LarkEdit &edit, LarkGid folder, const QList<LarkGid> &items, LarkGid insertAfter)
{
    QList<LarkGid> order = edit.model().tliItems(folder);
    // The items leave the list before the position is looked up, so the index counts only what
    // remains. Moving A after C in A B C D leaves B C D, finds C at 1 and inserts at 2, giving B C
    // A D. An insertAfter that is missing, or is itself among the items, sends them to the end.
    for (LarkGid item : items)
        order.removeAll(item);
    qsizetype at = insertAfter == 0 ? 0 : order.indexOf(insertAfter);
    at = insertAfter == 0 ? 0 : at < 0 ? order.size() : at + 1;
    for (LarkGid item : items)
        order.insert(at++, item);
    return edit.setTopLevelItems(folder, order);
}

bool moveAppointment(LarkEdit &edit, LarkGid item, LarkGid folder, const QString &text,
                     const FolderValueDetails &details)
{
    const LarkModel &model = edit.model();
    // The day grid lists top-level appointments: a nested one comes out.
    for (int i = 0; i < MaxOutdents; ++i) {
        // The node is fetched again each round because an outdent can change its parent. The bound
        // ends the loop on a parent chain that never reaches the top, and a refused outdent ends
        // it early; the value is written in either case.
        const LarkNode *n = model.item(item);
        if (!n || n->par == 0 || !edit.outdentItem(item))
            break;
    }
    return edit.setFolderValue(item, folder, text, details);
}
