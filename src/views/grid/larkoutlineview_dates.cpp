// The rows of day and tickler views: the date filter that keeps the items dated
// for the view's days, the times of day of items, and the day view's time slots
// and day sections.

#include "views/grid/larkoutlineview.h"

#include "items/values/datetimevalue.h"
#include "model/calendarentries.h"
#include "model/foldervaluedetails.h"
#include "model/larkfolder.h"
#include "model/larkmodel.h"

#include <QDateTime>
#include <QTime>

#include <algorithm>

namespace {

constexpr LarkGid kDoneFolder = 1;
constexpr int kNoTime = 99999;
constexpr int kMaxAncestorSteps = 1024;

int slotMinute(int slot)
{
    return slot >= 1 && slot <= FolderValueDetails::LastTimeSlot ? (slot - 1) * 5 : -1;
}

bool startsWithIsoDate(const QString &text)
{
    return text.size() >= 10 && text.at(4) == QLatin1Char('-') && text.at(7) == QLatin1Char('-')
        && QDate::fromString(text.left(10), QStringLiteral("yyyy-MM-dd")).isValid();
}

// The text after an ISO date and its separator, without a leading "T".
QString timePart(const QString &text)
{
    QString rest = text.mid(11);
    if (rest.startsWith(QLatin1Char('T')))
        rest.remove(0, 1);
    return rest;
}

int minuteOf(const QTime &time)
{
    return time.isValid() ? time.hour() * 60 + time.minute() : -1;
}

// The start written in a value's text: "HH:mm" after an ISO date, or the whole
// text as "M/d/yyyy h:mm AP".
int textStartMinute(const QString &text)
{
    if (text.size() <= 10)
        return -1;
    if (startsWithIsoDate(text))
        return minuteOf(QTime::fromString(timePart(text).left(5), QStringLiteral("HH:mm")));
    return minuteOf(QDateTime::fromString(text, QStringLiteral("M/d/yyyy h:mm AP")).time());
}

// The end written in a value's text: "HH:mm" after the hyphen that follows the
// start, after an ISO date only.
int textEndMinute(const QString &text)
{
    if (text.size() <= 10 || !startsWithIsoDate(text))
        return -1;
    const QString rest = timePart(text);
    const qsizetype dash = rest.indexOf(QLatin1Char('-'));
    if (dash < 0)
        return -1;
    return minuteOf(QTime::fromString(rest.mid(dash + 1, 5), QStringLiteral("HH:mm")));
}

// A start or end: the details' slot when it names one, else the value's text.
int valueMinute(const LarkModel *m, LarkGid item, LarkGid folder, bool end)
{
    if (!m || !m->item(item) || folder == 0)
        return -1;
    const FolderValueDetails details = m->folderValueDetails(item, folder);
    if (const int fromSlot = slotMinute(end ? details.end_time : details.start_time); fromSlot >= 0)
        return fromSlot;
    const QVariant value = m->folderValue(item, folder);
    if (!value.isValid() || value.isNull())
        return -1;
    return end ? textEndMinute(value.toString()) : textStartMinute(value.toString());
}

} // namespace

// ---- times of day ----------------------------------------------------------------------

int LarkOutlineView::itemStartMinute(LarkGid item, LarkGid folder) const
{
    return valueMinute(model(), item, folder, false);
}

int LarkOutlineView::itemEndMinute(LarkGid item, LarkGid folder) const
{
    return valueMinute(model(), item, folder, true);
}

int LarkOutlineView::itemSortMinute(LarkGid item, LarkGid folder) const
{
    const int start = itemStartMinute(item, folder);
    return start >= 0 ? start : kNoTime;
}

bool keepBlankItem(bool hasText, bool special, int minute, const QSet<int> &textMinutes,
                   const QSet<int> &keptBlankMinutes)
{
    return hasText || special || (!textMinutes.contains(minute) && !keptBlankMinutes.contains(minute));
}

RowNeighbour findVisiblePreviousSibling(const QList<LarkRowId> &rows, LarkGid gid, const LarkModel *model)
{
    RowNeighbour result;
    result.row = int(rows.indexOf(LarkRowId(gid)));
    const LarkNode *node = model ? model->item(gid) : nullptr;
    if (result.row <= 0 || !node)
        return result;
    for (int r = result.row - 1; r >= 0; --r) {
        const LarkRowId id = rows.at(r);
        if (isSentinelRowId(id))
            break;
        const LarkNode *other = model->item(LarkGid(id));
        if (!other)
            break;
        if (other->lvl > node->lvl)
            continue;
        result.gid = other->gid;
        result.relation = other->gid == node->par ? RowNeighbour::Parent : RowNeighbour::PreviousSibling;
        break;
    }
    return result;
}

// ---- the date filter ---------------------------------------------------------------------

QDate LarkOutlineView::cachedDate(const QVariant &value) const
{
    if (value.typeId() != QMetaType::QString)
        return parseDateValue(value.toString());
    const QString &text = *static_cast<const QString *>(value.constData());
    // Keyed by the text's buffer, as the lower-cased texts are: an unchanged
    // value is parsed once, whatever number of builds read it.
    const quintptr key = quintptr(text.constData());
    auto it = m_parsedDates.find(key);
    if (it == m_parsedDates.end() || it->source.size() != text.size() || it->source.constData() != text.constData())
        it = m_parsedDates.insert(key, ParsedDate{text, parseDateValue(text)});
    return it->date;
}

void LarkOutlineView::trimTextCaches() const
{
    // Old texts stay cached after an edit; past a bound they all go, and the next
    // build parses what it meets again.
    const qsizetype bound = 4 * (model() ? model()->items.size() : 0) + 4096;
    if (m_parsedDates.size() > bound)
        m_parsedDates.clear();
    if (m_loweredTexts.size() > bound)
        m_loweredTexts.clear();
}

bool LarkOutlineView::dateMatches(LarkGid gid, const QDate &last) const
{
    const LarkModel *m = model();
    const LarkNode *node = m->item(gid);
    if (!node)
        return false;
    const bool tickler = m_outlineMode == OutlineTickler;
    for (LarkGid folder : std::as_const(m_viewFolders)) {
        const QVariant value = node->folderValues.value(folder);
        if (!value.isValid() || value.isNull())
            continue;
        const QDate d = cachedDate(value);
        if (!d.isValid())
            continue;
        const FolderValueDetails details = m->folderValueDetails(gid, folder);
        const QDate t = details.multi_days > 0 ? d.addDays(details.multi_days) : d;
        if (tickler) {
            const QDate shownFrom = d.addDays(-std::max(details.advance_warning, 0));
            bool untilDone = false;
            QDate carriedTo = t;
            if (details.carry_forward == FolderValueDetails::CarryForwardUntilDone) {
                const QDate done = cachedDate(node->folderValues.value(kDoneFolder));
                if (done.isValid())
                    carriedTo = done.addDays(-1);
                else
                    untilDone = true;
            } else if (details.carry_forward > 0) {
                carriedTo = t.addDays(details.carry_forward);
            }
            if (shownFrom <= last && (untilDone || carriedTo >= m_viewDate))
                return true;
        }
        if (d <= last && t >= m_viewDate)
            return true;
        if (!m_viewDateEnd.isValid() && details.recurring_type > 0 && recurrenceOccursOn(d, details, m_viewDate))
            return true;
    }
    return false;
}

void LarkOutlineView::applyDateFilter()
{
    const LarkModel *m = model();
    if (!m || !m_viewDate.isValid() || m_viewFolders.isEmpty())
        return;
    trimTextCaches();
    const QDate last = m_viewDateEnd.isValid() ? m_viewDateEnd : m_viewDate;
    QSet<LarkGid> matched;
    for (LarkRowId id : std::as_const(m_rowIds))
        if (!isSentinelRowId(id) && dateMatches(LarkGid(id), last))
            matched.insert(LarkGid(id));
    // A match brings its subtree; its ancestors stay only when they match too.
    keepItemRows([m, &matched](LarkGid g) {
        for (int steps = 0; g != 0 && steps <= kMaxAncestorSteps; ++steps) {
            if (matched.contains(g))
                return true;
            const LarkNode *node = m->item(g);
            if (!node)
                return false;
            g = node->par;
        }
        return false;
    });
}

// ---- time slots and day sections -------------------------------------------------------

void LarkOutlineView::setStartOfDayHour(int hour)
{
    m_startOfDayHour = std::clamp(hour, 0, 23);
}

void LarkOutlineView::rebuildTimeRows()
{
    if (m_outlineMode != OutlineDay)
        return;
    if (m_viewDateEnd.isValid())
        rebuildDayRangeRows();
    else
        rebuildTimeSlotRows();
}

void LarkOutlineView::appendWithDescendants(LarkGid gid, const QHash<LarkGid, QList<LarkGid>> &children,
                                            bool skipCollapsed, QSet<LarkGid> &listed)
{
    // Depth first, each item once even in a damaged outline.
    QList<LarkGid> stack{gid};
    while (!stack.isEmpty()) {
        const LarkGid g = stack.takeLast();
        if (listed.contains(g))
            continue;
        listed.insert(g);
        m_rowIds.append(g);
        const LarkNode *node = model()->item(g);
        if (skipCollapsed && node && node->collapsed)
            continue;
        const QList<LarkGid> kids = children.value(g);
        for (auto it = kids.crbegin(); it != kids.crend(); ++it)
            stack.append(*it);
    }
}

void LarkOutlineView::rebuildDayRangeRows()
{
    const LarkModel *m = model();
    if (!m || !m_viewDate.isValid() || m_viewDateEnd < m_viewDate)
        return;
    QList<LarkGid> candidates;
    QSet<LarkGid> candidateSet;
    for (LarkRowId id : std::as_const(m_rowIds)) {
        if (isSentinelRowId(id) || candidateSet.contains(LarkGid(id)))
            continue;
        candidates.append(LarkGid(id));
        candidateSet.insert(LarkGid(id));
    }
    // Children in row order, which keeps each subtree as the outline has it.
    QHash<LarkGid, QList<LarkGid>> children;
    for (LarkGid g : std::as_const(candidates)) {
        const LarkNode *node = m->item(g);
        if (node && node->par != 0 && candidateSet.contains(node->par))
            children[node->par].append(g);
    }

    const qint64 days = m_viewDate.daysTo(m_viewDateEnd) + 1;
    QList<QList<LarkGid>> byDay(days);
    QSet<LarkGid> placed;
    for (LarkGid g : std::as_const(candidates)) {
        const LarkNode *node = m->item(g);
        if (!node)
            continue;
        for (LarkGid folder : std::as_const(m_viewFolders)) {
            const QVariant value = node->folderValues.value(folder);
            if (!value.isValid() || value.isNull())
                continue;
            const QDate d = cachedDate(value);
            if (!d.isValid())
                continue;
            const int extra = m->folderValueDetails(g, folder).multi_days;
            const QDate first = std::max(d, m_viewDate);
            const QDate end = std::min(extra > 0 ? d.addDays(extra) : d, m_viewDateEnd);
            for (QDate day = first; day <= end; day = day.addDays(1))
                byDay[m_viewDate.daysTo(day)].append(g);
            if (first <= end) {
                placed.insert(g);
                break;
            }
        }
    }

    const auto sortKey = [this, m](LarkGid g) {
        for (LarkGid folder : std::as_const(m_viewFolders)) {
            const int minute = itemSortMinute(g, folder);
            if (minute < kNoTime)
                return minute;
            const QVariant value = m->folderValue(g, folder);
            if (value.isValid() && !value.isNull())
                return kNoTime;
        }
        return kNoTime;
    };

    m_rowIds.clear();
    m_headerRowFolders.clear();
    m_dayHeaderDates.clear();
    for (qint64 k = 0; k < days; ++k) {
        // Under each day the items whose parent is placed appear below the parent.
        QList<QPair<int, LarkGid>> items;
        for (LarkGid g : std::as_const(byDay.at(k))) {
            const LarkNode *node = m->item(g);
            if (node && node->par != 0 && placed.contains(node->par))
                continue;
            items.append({sortKey(g), g});
        }
        std::stable_sort(items.begin(), items.end(),
                         [](const auto &a, const auto &b) { return a.first < b.first; });
        m_dayHeaderDates.insert(int(m_rowIds.size()), m_viewDate.addDays(k));
        m_rowIds.append(kFolderHeaderRowId);
        QSet<LarkGid> listed;
        for (const auto &entry : std::as_const(items))
            appendWithDescendants(entry.second, children, true, listed);
    }
}

void LarkOutlineView::rebuildTimeSlotRows()
{
    const LarkModel *m = model();
    if (!m)
        return;
    QList<FolderSection> sections;
    {
        FolderSection current;
        bool open = false;
        for (qsizetype r = 0; r < m_rowIds.size(); ++r) {
            const LarkRowId id = m_rowIds.at(r);
            if (id == kFolderHeaderRowId) {
                if (open || !current.items.isEmpty())
                    sections.append(current);
                current = FolderSection{m_headerRowFolders.value(int(r), 0), {}};
                open = true;
            } else if (!isSentinelRowId(id)) {
                current.items.append(LarkGid(id));
            }
        }
        if (open || !current.items.isEmpty())
            sections.append(current);
    }
    QSet<LarkGid> candidates;
    for (const FolderSection &s : std::as_const(sections))
        for (LarkGid g : s.items)
            candidates.insert(g);

    const QSet<LarkGid> selected(selectedGids().cbegin(), selectedGids().cend());
    const auto isSpecial = [&](LarkGid g) {
        return selected.contains(g) || g == currentItem() || g == pressedItem() || g == m_editingItem
            || m_fullTextItems.contains(g);
    };
    const int start = m_startOfDayHour * 60;
    const int step = std::clamp(m_slotMinutes, 10, 60);

    m_rowIds.clear();
    m_headerRowFolders.clear();
    m_dayHeaderDates.clear();
    for (const FolderSection &s : std::as_const(sections)) {
        QHash<LarkGid, QList<LarkGid>> children;
        QList<LarkGid> top;
        for (LarkGid g : s.items) {
            const LarkNode *node = m->item(g);
            if (!node)
                continue;
            if (node->par != 0 && candidates.contains(node->par))
                children[node->par].append(g);
            else
                top.append(g);
        }
        // By time; equal times keep the folder's own order of its top items.
        const QList<LarkGid> &tli = m->tliItems(s.folder);
        QHash<LarkGid, int> tliPosition;
        for (int i = 0; i < tli.size(); ++i)
            tliPosition.insert(tli.at(i), i);
        QHash<LarkGid, int> minutes;
        for (LarkGid g : std::as_const(top))
            minutes.insert(g, itemSortMinute(g, s.folder));
        std::stable_sort(top.begin(), top.end(), [&](LarkGid a, LarkGid b) {
            const int ma = minutes.value(a), mb = minutes.value(b);
            if (ma != mb)
                return ma < mb;
            return tliPosition.value(a, INT_MAX) < tliPosition.value(b, INT_MAX);
        });

        // Empty items are left out of the rows rather than out of the folder: at
        // most one blank per minute, none where an item with text starts.
        QSet<int> textMinutes;
        for (LarkGid g : std::as_const(top))
            if (!m->item(g)->text.isEmpty())
                textMinutes.insert(minutes.value(g));
        QSet<int> keptBlank;
        QList<LarkGid> kept;
        for (LarkGid g : std::as_const(top)) {
            const bool hasText = !m->item(g)->text.isEmpty();
            const int minute = minutes.value(g);
            if (!keepBlankItem(hasText, isSpecial(g), minute, textMinutes, keptBlank))
                continue;
            if (!hasText)
                keptBlank.insert(minute);
            kept.append(g);
        }

        m_headerRowFolders.insert(int(m_rowIds.size()), s.folder);
        m_rowIds.append(kFolderHeaderRowId);
        QSet<LarkGid> listed;
        QHash<int, QList<LarkGid>> bySlot;
        QList<LarkGid> untimed;
        for (LarkGid g : std::as_const(kept)) {
            const int minute = minutes.value(g);
            if (minute >= 1440) {
                untimed.append(g);
            } else if (minute < start) {
                appendWithDescendants(g, children, false, listed);
            } else {
                bySlot[minute - (minute - start) % step].append(g);
            }
        }
        for (int slot = start; slot < 1440; slot += step) {
            const auto items = bySlot.constFind(slot);
            if (items == bySlot.constEnd()) {
                m_rowIds.append(timeSlotRowId(slot));
                continue;
            }
            for (LarkGid g : *items)
                appendWithDescendants(g, children, false, listed);
        }
        // The day's last slot still shows below its items, for the next one.
        const int lastSlot = start + ((1440 - 1 - start) / step) * step;
        if (!m_rowIds.isEmpty() && !isSentinelRowId(m_rowIds.last()) && bySlot.contains(lastSlot))
            m_rowIds.append(timeSlotRowId(lastSlot));
        for (LarkGid g : std::as_const(untimed))
            appendWithDescendants(g, children, false, listed);
    }
}
