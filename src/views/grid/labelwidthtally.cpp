/*
 * Counts how many items have each label width, per record and for the top items, so the widest is
 * read off as the last key. An item's widths are stored at a place found by its gid, so that set
 * and remove can take out exactly what was counted before.
 */
#include "views/grid/labelwidthtally.h"

#include <algorithm>

void LabelWidthTally::reset(int records, qsizetype expected)
{
    m_levels.assign(std::size_t(std::max(records, 0)), {});
    m_recordCounts.assign(std::size_t(std::max(records, 0)), 0);
    m_top = {};
    m_places.reset(expected);
    m_widths.clear();
    m_widths.reserve(std::size_t(std::max<qsizetype>(expected, 0)));
    m_freePlaces.clear();
}

void LabelWidthTally::clear()
{
    *this = LabelWidthTally();
}

void LabelWidthTally::Histogram::take(int w)
{
    // A width no item has any more must lose its entry, or widest() would go on reporting it.
    const auto it = counts.find(w);
    if (it == counts.end())
        return;
    if (--it->second <= 0)
        counts.erase(it);
}

void LabelWidthTally::countWidths(const Widths &w, int sign)
{
    // An item whose record is out of range is stored but not counted, both when it comes and when
    // it goes, so the counts stay balanced.
    if (w.record < 0 || std::size_t(w.record) >= m_levels.size())
        return;
    Histogram &level = m_levels[std::size_t(w.record)];
    if (sign > 0) {
        level.add(w.level);
        ++m_recordCounts[std::size_t(w.record)];
        if (w.top >= 0)
            m_top.add(w.top);
    } else {
        level.take(w.level);
        --m_recordCounts[std::size_t(w.record)];
        if (w.top >= 0)
            m_top.take(w.top);
    }
}

void LabelWidthTally::set(LarkGid gid, const Widths &w)
{
    const int at = m_places.value(gid);
    if (at < 0) {
        add(gid, w);
        return;
    }
    Widths &was = m_widths[std::size_t(at)];
    if (was == w)
        return;
    // The old widths must be uncounted before the next line overwrites them through the reference.
    countWidths(was, -1);
    was = w;
    countWidths(w, 1);
}

bool LabelWidthTally::add(LarkGid gid, const Widths &w)
{
    // The free place is only looked at here and is popped once the gid has gone in, so a refused
    // gid uses up none.
    const int place = m_freePlaces.empty() ? int(m_widths.size()) : m_freePlaces.back();
    if (!m_places.insertIfAbsent(gid, place))
        return false;
    if (m_freePlaces.empty())
        m_widths.push_back(w);
    else
        m_freePlaces.pop_back();
    m_widths[std::size_t(place)] = w;
    countWidths(w, 1);
    return true;
}

void LabelWidthTally::remove(LarkGid gid)
{
    const int at = m_places.value(gid);
    if (at < 0)
        return;
    countWidths(m_widths[std::size_t(at)], -1);
    m_places.remove(gid);
    m_freePlaces.push_back(at);
}

int LabelWidthTally::widest(int record) const
{
    return record >= 0 && std::size_t(record) < m_levels.size() ? m_levels[std::size_t(record)].widest() : 0;
}

int LabelWidthTally::widestTop() const
{
    return m_top.widest();
}

qsizetype LabelWidthTally::count(int record) const
{
    return record >= 0 && std::size_t(record) < m_recordCounts.size() ? m_recordCounts[std::size_t(record)] : 0;
}
