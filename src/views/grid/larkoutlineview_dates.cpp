// The rows of day and tickler views: the date filter that keeps the items dated
// for the view's days, the times of day of items, and the day view's time slots
// and day sections.

#include "views/grid/larkoutlineview.h"
#include "views/grid/outlinelimits.h"

#include "items/values/datetimevalue.h"
#include "model/calendarentries.h"
#include "model/foldervaluedetails.h"
#include "model/larkfolder.h"
#include "model/larkmodel.h"

#include <QDateTime>
#include <QTime>
#include <QVarLengthArray>

#include <algorithm>
#include <utility>
#include <vector>

namespace {

constexpr LarkGid kDoneFolder = 1;
constexpr int kNoTime = 99999;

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

namespace {

// Whether one date value shows in a view of the days first .. last: on those
// days, with a tickler's warning and carry-forward days, or, in a single-day
// view, by a recurrence. done is the item's Done date, read only for a value
// carried until done.
bool valueShowsIn(const QDate &d, const FolderValueDetails &details, const QDate &done, bool tickler,
                  const QDate &first, const QDate &last, bool singleDay)
{
    const QDate t = details.multi_days > 0 ? d.addDays(details.multi_days) : d;
    if (tickler) {
        const QDate shownFrom = d.addDays(-std::max(details.advance_warning, 0));
        bool untilDone = false;
        QDate carriedTo = t;
        if (details.carry_forward == FolderValueDetails::CarryForwardUntilDone) {
            if (done.isValid())
                carriedTo = done.addDays(-1);
            else
                untilDone = true;
        } else if (details.carry_forward > 0) {
            carriedTo = t.addDays(details.carry_forward);
        }
        if (shownFrom <= last && (untilDone || carriedTo >= first))
            return true;
    }
    if (d <= last && t >= first)
        return true;
    return singleDay && details.recurring_type > 0 && recurrenceOccursOn(d, details, first);
}

} // namespace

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
        const QDate done = tickler && details.carry_forward == FolderValueDetails::CarryForwardUntilDone
            ? cachedDate(node->folderValues.value(kDoneFolder))
            : QDate();
        if (valueShowsIn(d, details, done, tickler, m_viewDate, last, !m_viewDateEnd.isValid()))
            return true;
    }
    return false;
}

void LarkOutlineView::applyDateFilter()
{
    if (std::exchange(m_datedRowsBuilt, false))
        return;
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

    // The records and facts the build took go with their items to their
    // slots, so what it decided of them (a section's membership) is not
    // asked of the model again.
    QHash<LarkGid, std::pair<const LarkNode *, RowFacts>> taken;
    if (m_rowFacts.size() == std::size_t(m_rowIds.size())) {
        const bool withNodes = m_rowNodes.size() == m_rowFacts.size();
        for (qsizetype r = 0; r < m_rowIds.size(); ++r) {
            const RowFacts &f = m_rowFacts[std::size_t(r)];
            if (f.item && f.id == m_rowIds.at(r))
                taken.insert(LarkGid(f.id), {withNodes ? m_rowNodes[std::size_t(r)] : nullptr, f});
        }
    }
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
        // By time; equal times keep the folder's own order of its top items,
        // as the kept index of dates holds it while the list is unchanged.
        const QHash<LarkGid, int> *keptPositions = keptTliPositions(s.folder);
        QHash<LarkGid, int> ownPositions;
        if (!keptPositions) {
            const QList<LarkGid> &tli = m->tliItems(s.folder);
            for (int i = 0; i < tli.size(); ++i)
                ownPositions.insert(tli.at(i), i);
        }
        const QHash<LarkGid, int> &tliPosition = keptPositions ? *keptPositions : ownPositions;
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
    m_rowNodes.clear();
    m_rowFacts.clear();
    if (taken.isEmpty())
        return;
    m_rowNodes.reserve(std::size_t(m_rowIds.size()));
    m_rowFacts.reserve(std::size_t(m_rowIds.size()));
    for (LarkRowId id : std::as_const(m_rowIds)) {
        const auto it = isSentinelRowId(id) ? taken.cend() : taken.constFind(LarkGid(id));
        if (it != taken.cend()) {
            m_rowNodes.push_back(it->first);
            m_rowFacts.push_back(it->second);
        } else {
            const LarkNode *node = isSentinelRowId(id) ? nullptr : m->item(LarkGid(id));
            m_rowNodes.push_back(node);
            m_rowFacts.push_back(factsOf(id, node));
        }
    }
}

// ---- the kept index of dates ---------------------------------------------------------

namespace {

// Spans longer than this are few (long carry-forwards, long multi-day
// entries); they are tested on every date instead of widening every lookup.
constexpr qint64 kLongSpan = 62;

} // namespace

// The days on which each dated item of the view's folders can show, read once
// and kept between builds. A copy of the model's item table, which shares its
// storage until the model writes, tells which items changed since: only the
// parts of the table written since the last build are read again. The spans
// are generous (a tickler entry's warning, carry-forward and multi-day days
// joined); each candidate is checked exactly by dateMatches.
struct LarkOutlineView::DateIndex
{
    struct Span
    {
        qint64 from = 0;
        qint64 to = 0;
        LarkGid gid = 0;
        friend bool operator<(const Span &a, const Span &b) { return a.from < b.from; }
    };
    const LarkModel *model = nullptr;
    LarkItemTable snapshot;
    QList<LarkGid> folders;
    LarkOutlineMode mode = OutlineNotepad;
    bool built = false;
    // A dated value as the date filter reads it, in the order of the view's
    // folders.
    struct Value
    {
        QDate date;
        QDate done; // the item's Done date, for a value carried until done
        FolderValueDetails details;
    };
    // The top-level and item lists of a view folder as last read, with what
    // the rows need of them; read again when the model's lists are new.
    struct FolderLists
    {
        QList<LarkGid> tli;
        QList<LarkGid> items;
        QHash<LarkGid, int> tliPosition;
        QSet<LarkGid> listed; // both lists
    };
    std::vector<Span> spans;                          // ordered by from
    QHash<LarkGid, QVarLengthArray<qint64, 2>> froms; // each dated item's span starts
    QHash<LarkGid, QVarLengthArray<Value, 1>> values; // each dated item's values
    QHash<LarkGid, FolderLists> lists;
    QSet<LarkGid> always;                             // recurring, carried until done, long spans
    // Outline positions of the dated items, for the tickler's order; taken by
    // one walk when first needed and again only after the outline moved.
    QHash<LarkGid, int> positions;
    bool positionsValid = false;

    void forget(LarkGid gid)
    {
        always.remove(gid);
        values.remove(gid);
        const auto it = froms.find(gid);
        if (it == froms.end())
            return;
        for (qint64 from : std::as_const(*it)) {
            auto [lo, hi] = std::equal_range(spans.begin(), spans.end(), Span{from, from, 0});
            for (auto s = lo; s != hi; ++s) {
                if (s->gid == gid) {
                    spans.erase(s);
                    break;
                }
            }
        }
        froms.erase(it);
    }
    void add(qint64 from, qint64 to, LarkGid gid)
    {
        if (to - from > kLongSpan) {
            always.insert(gid);
            return;
        }
        const Span span{from, to, gid};
        spans.insert(std::upper_bound(spans.begin(), spans.end(), span), span);
        froms[gid].append(from);
    }
};

namespace {

// Whether an edit of the item may have changed what the index holds of it.
bool datesDiffer(const LarkNode &a, const LarkNode &b, const QList<LarkGid> &folders)
{
    constexpr LarkGid kDone = 1;
    for (LarkGid f : folders)
        if (a.folderValues.value(f) != b.folderValues.value(f) || a.valueDetails.value(f) != b.valueDetails.value(f))
            return true;
    return a.folderValues.value(kDone) != b.folderValues.value(kDone);
}

bool placeDiffers(const LarkNode &a, const LarkNode &b)
{
    return a.nex != b.nex || a.prv != b.prv || a.par != b.par || a.lvl != b.lvl || a.sis != b.sis;
}

} // namespace

void LarkOutlineView::readItemDates(const LarkNode &node)
{
    DateIndex &index = *m_dateIndex;
    const bool tickler = index.mode == OutlineTickler;
    for (LarkGid folder : std::as_const(index.folders)) {
        const QVariant value = node.folderValues.value(folder);
        if (!value.isValid() || value.isNull())
            continue;
        const QDate d = cachedDate(value);
        if (!d.isValid())
            continue;
        const FolderValueDetails details = node.valueDetails.value(folder);
        const QDate done = tickler && details.carry_forward == FolderValueDetails::CarryForwardUntilDone
            ? cachedDate(node.folderValues.value(kDoneFolder))
            : QDate();
        index.values[node.gid].append(DateIndex::Value{d, done, details});
        if (details.recurring_type > 0) {
            index.always.insert(node.gid);
            continue;
        }
        const QDate t = details.multi_days > 0 ? d.addDays(details.multi_days) : d;
        QDate from = d;
        QDate to = t;
        if (tickler) {
            from = d.addDays(-std::max(details.advance_warning, 0));
            if (details.carry_forward == FolderValueDetails::CarryForwardUntilDone) {
                if (!done.isValid()) {
                    index.always.insert(node.gid);
                    continue;
                }
                to = std::max(t, done.addDays(-1));
            } else if (details.carry_forward > 0) {
                to = t.addDays(details.carry_forward);
            }
        }
        index.add(std::min(from, d).toJulianDay(), std::max(to, t).toJulianDay(), node.gid);
    }
}

void LarkOutlineView::updateDateIndex()
{
    const LarkModel *m = model();
    if (!m_dateIndex)
        m_dateIndex = std::make_shared<DateIndex>();
    DateIndex &index = *m_dateIndex;
    if (!index.built || index.model != m || index.folders != m_viewFolders || index.mode != m_outlineMode) {
        index = DateIndex();
        index.model = m;
        index.folders = m_viewFolders;
        index.mode = m_outlineMode;
        for (auto it = m->items.cbegin(); it != m->items.cend(); ++it)
            readItemDates(it.value());
        index.snapshot = m->items;
        index.built = true;
        return;
    }
    if (index.snapshot.isSharedWith(m->items))
        return;
    m->items.forEachChangedShard(index.snapshot, [&](const LarkItemTable::Shard &now,
                                                     const LarkItemTable::Shard &was) {
        for (auto it = now.constBegin(); it != now.constEnd(); ++it) {
            const auto old = was.constFind(it.key());
            if (old == was.constEnd()) {
                index.positionsValid = false;
            } else {
                if (placeDiffers(it.value(), old.value()))
                    index.positionsValid = false;
                if (!datesDiffer(it.value(), old.value(), index.folders))
                    continue;
            }
            index.forget(it.key());
            readItemDates(it.value());
        }
        for (auto it = was.constBegin(); it != was.constEnd(); ++it) {
            if (!now.contains(it.key())) {
                index.positionsValid = false;
                index.forget(it.key());
            }
        }
        return true;
    });
    index.snapshot = m->items;
}

const QHash<LarkGid, int> *LarkOutlineView::keptTliPositions(LarkGid folder) const
{
    const LarkModel *m = model();
    if (!m || !m_dateIndex || m_dateIndex->model != m)
        return nullptr;
    const auto it = m_dateIndex->lists.constFind(folder);
    if (it == m_dateIndex->lists.cend() || !it->tli.isSharedWith(m->tliItems(folder)))
        return nullptr;
    return &it->tliPosition;
}

QList<LarkGid> LarkOutlineView::datedMatches(const QDate &last)
{
    updateDateIndex();
    const DateIndex &index = *m_dateIndex;
    const qint64 first = m_viewDate.toJulianDay();
    const qint64 end = last.toJulianDay();
    std::vector<LarkGid> candidates(index.always.cbegin(), index.always.cend());
    auto s = std::lower_bound(index.spans.cbegin(), index.spans.cend(), DateIndex::Span{first - kLongSpan, 0, 0});
    for (; s != index.spans.cend() && s->from <= end; ++s)
        if (s->to >= first)
            candidates.push_back(s->gid);
    std::sort(candidates.begin(), candidates.end());
    candidates.erase(std::unique(candidates.begin(), candidates.end()), candidates.end());
    const bool tickler = m_outlineMode == OutlineTickler;
    const bool singleDay = !m_viewDateEnd.isValid();
    QList<LarkGid> out;
    for (LarkGid gid : candidates) {
        const auto it = index.values.constFind(gid);
        if (it == index.values.cend())
            continue;
        for (const DateIndex::Value &v : *it) {
            if (valueShowsIn(v.date, v.details, v.done, tickler, m_viewDate, last, singleDay)) {
                out.append(gid);
                break;
            }
        }
    }
    return out;
}

bool LarkOutlineView::buildDatedRows()
{
    m_datedRowsBuilt = false;
    m_filteredRowsBuilt = false;
    if (buildFilteredRows())
        return true;
    if (m_outlineMode == OutlinePhonebook)
        return buildPhonebookRows();
    const LarkModel *m = model();
    if (!m_dateIndexUsed || !m || !m_viewDate.isValid() || m_viewFolders.isEmpty())
        return false;
    const bool day = m_outlineMode == OutlineDay;
    if (!(day && !m_viewDateEnd.isValid()) && m_outlineMode != OutlineTickler)
        return false;
    // Anything that narrows or reorders the rows further takes the full build.
    if (!m_quickFilterText.isEmpty() || (m_filterActive && (!m_filterCriteria.isEmpty() || m_rowPredicate))
        || (m_hoistActive && !m_hoistedItems.isEmpty()) || m_sortFolder != 0 || m_sortMode != 0)
        return false;
    for (LarkGid folder : std::as_const(m_viewFolders))
        if (!m->folder(folder))
            return false;
    trimTextCaches();
    const QDate last = m_viewDateEnd.isValid() ? m_viewDateEnd : m_viewDate;
    const QList<LarkGid> matched = datedMatches(last);
    const QSet<LarkGid> matchedSet(matched.cbegin(), matched.cend());
    DateIndex &index = *m_dateIndex;
    if (!day && !index.positionsValid) {
        index.positions.clear();
        int p = 0;
        m->forEachItemInOutlineOrder(
            [&](const LarkNode &node) {
                if (index.froms.contains(node.gid) || index.always.contains(node.gid))
                    index.positions.insert(node.gid, p);
                ++p;
                return true;
            },
            false);
        index.positionsValid = true;
    }

    const qsizetype bound = m->items.size() + 1;
    QSet<LarkGid> listed;
    // A day view of several folders lists an item once, in the first section
    // that holds it or an item above it, before the dates narrow the rows:
    // a row of a later section that an earlier one would have taken leaves
    // the build to the full pass, which knows what each section took.
    const auto takenEarlier = [&](const LarkNode &n, qsizetype section) {
        for (qsizetype k = 0; k < section; ++k) {
            const LarkGid earlier = m_viewFolders.at(k);
            if (isSectionCollapsed(earlier))
                continue; // a collapsed section takes nothing
            const DateIndex::FolderLists &lists = index.lists[earlier];
            const LarkNode *x = &n;
            for (int steps = 0; x && steps < kMaxAncestorSteps; ++steps) {
                if (hasValue(*x, earlier) || lists.listed.contains(x->gid))
                    return true;
                x = x->par ? m->item(x->par) : nullptr;
            }
        }
        return false;
    };
    const auto declineForFullPass = [&] {
        m_rowIds.clear();
        m_rowNodes.clear();
        m_rowFacts.clear();
        m_headerRowFolders.clear();
        return false;
    };
    qsizetype sectionIndex = -1;
    for (LarkGid folder : std::as_const(m_viewFolders)) {
        ++sectionIndex;
        m_headerRowFolders.insert(int(m_rowIds.size()), folder);
        m_rowIds.append(kFolderHeaderRowId);
        m_rowNodes.push_back(nullptr);
        m_rowFacts.push_back(factsOf(kFolderHeaderRowId, nullptr));
        if (isSectionCollapsed(folder))
            continue;
        // The outermost matches dated in this folder start the section's
        // subtrees; a match below another one comes with the upper one's.
        DateIndex::FolderLists &lists = index.lists[folder];
        if (!lists.tli.isSharedWith(m->tliItems(folder)) || !lists.items.isSharedWith(m->folderItems(folder))) {
            lists = DateIndex::FolderLists{m->tliItems(folder), m->folderItems(folder), {}, {}};
            for (int i = 0; i < lists.tli.size(); ++i) {
                lists.tliPosition.insert(lists.tli.at(i), i);
                lists.listed.insert(lists.tli.at(i));
            }
            for (LarkGid g : std::as_const(lists.items))
                lists.listed.insert(g);
        }
        // Rows below a top are members too unless only the lists say so:
        // decided here, as the full build decides it.
        const auto appendRow = [&](const LarkNode &n) {
            listed.insert(n.gid);
            m_rowIds.append(n.gid);
            m_rowNodes.push_back(&n);
            RowFacts f = factsOf(n.gid, &n);
            f.member = n.folderValues.contains(folder) || lists.listed.contains(n.gid);
            f.memberKnown = true;
            m_rowFacts.push_back(f);
        };
        QList<QPair<qint64, LarkGid>> tops;
        for (LarkGid gid : matched) {
            const LarkNode *node = m->item(gid);
            if (!node || listed.contains(gid))
                continue;
            // A match belongs to this section when it or an item above it is
            // the folder's; it comes with a match above it that belongs here,
            // and stays hidden below a collapsed item of the section.
            bool matchedOnWay = false;
            bool memberAbove = false;
            bool below = false;
            bool collapsedOnWay = false;
            bool hidden = false;
            const LarkNode *a = m->item(node->par);
            for (int steps = 0; a && steps < kMaxAncestorSteps; ++steps) {
                collapsedOnWay = collapsedOnWay || a->collapsed;
                matchedOnWay = matchedOnWay || matchedSet.contains(a->gid);
                const bool isMember = hasValue(*a, folder) || lists.listed.contains(a->gid);
                if (isMember) {
                    memberAbove = true;
                    below = below || matchedOnWay;
                }
                // The day view lists subtrees from the folder's outermost
                // items; a tickler lists every ancestor of a member.
                if (!day || isMember)
                    hidden = hidden || collapsedOnWay;
                a = m->item(a->par);
            }
            if (below || hidden)
                continue;
            // A tickler also lists a match above the folder's items, for
            // them: then only they, their subtrees and the items on the way
            // down to them belong to this section.
            const bool member = memberAbove || hasValue(*node, folder) || lists.listed.contains(gid);
            if (!member && day)
                continue;
            const qsizetype t = lists.tliPosition.value(gid, -1);
            const qint64 key = t >= 0 ? qint64(t) : bound + (day ? qint64(gid) : index.positions.value(gid, int(bound)));
            tops.append({key, member ? gid : ~gid});
        }
        std::sort(tops.begin(), tops.end());
        std::vector<const LarkNode *> subtree;
        std::vector<char> inSection;
        std::vector<int> open;
        for (const auto &top : std::as_const(tops)) {
            const bool context = top.second > ~LarkGid(0) / 2;
            const LarkNode *node = m->item(context ? ~top.second : top.second);
            if (!node || listed.contains(node->gid))
                continue;
            subtree.assign(1, node);
            for (const LarkNode *n = m->item(node->nex); n && n->lvl > node->lvl && qsizetype(subtree.size()) < bound;
                 n = m->item(n->nex))
                subtree.push_back(n);
            inSection.assign(subtree.size(), context ? 0 : 1);
            if (context) {
                open.clear();
                int memberLevel = INT_MAX;
                for (std::size_t i = 0; i < subtree.size(); ++i) {
                    const LarkNode *n = subtree[i];
                    while (!open.empty() && subtree[std::size_t(open.back())]->lvl >= n->lvl)
                        open.pop_back();
                    if (n->lvl <= memberLevel)
                        memberLevel = INT_MAX;
                    if (memberLevel != INT_MAX) {
                        inSection[i] = 1;
                    } else if (hasValue(*n, folder) || lists.listed.contains(n->gid)) {
                        inSection[i] = 1;
                        memberLevel = n->lvl;
                        for (int o : open)
                            inSection[std::size_t(o)] = 1;
                    }
                    open.push_back(int(i));
                }
                if (!inSection[0])
                    continue;
            }
            // In outline order, nothing below a collapsed item of the section.
            int skipBelow = 256;
            for (std::size_t i = 0; i < subtree.size(); ++i) {
                const LarkNode *n = subtree[i];
                if (n->lvl <= skipBelow)
                    skipBelow = 256;
                if (skipBelow != 256 || !inSection[i])
                    continue;
                if (day && sectionIndex > 0 && !listed.contains(n->gid) && takenEarlier(*n, sectionIndex))
                    return declineForFullPass();
                if (!listed.contains(n->gid))
                    appendRow(*n);
                if (n->collapsed)
                    skipBelow = n->lvl;
            }
        }
    }
    m_datedRowsBuilt = true;
    return true;
}
