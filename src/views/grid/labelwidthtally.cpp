#include "views/grid/labelwidthtally.h"

void LabelWidthTally::reset(int records, qsizetype expected)
{
    m_items.clear();
    m_items.reserve(expected);
    m_levels.assign(std::size_t(std::max(records, 0)), {});
    m_recordCounts.assign(std::size_t(std::max(records, 0)), 0);
    m_top = {};
}

void LabelWidthTally::clear()
{
    m_items = {};
    m_levels.clear();
    m_recordCounts.clear();
    m_top = {};
}

void LabelWidthTally::Histogram::take(int w)
{
    const auto it = counts.find(w);
    if (it == counts.end())
        return;
    if (--it->second <= 0)
        counts.erase(it);
}

void LabelWidthTally::countWidths(const Widths &w, int sign)
{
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
    auto it = m_items.find(gid);
    if (it != m_items.end()) {
        if (it.value() == w)
            return;
        countWidths(it.value(), -1);
        it.value() = w;
    } else {
        m_items.insert(gid, w);
    }
    countWidths(w, 1);
}

void LabelWidthTally::remove(LarkGid gid)
{
    const auto it = m_items.find(gid);
    if (it == m_items.end())
        return;
    countWidths(it.value(), -1);
    m_items.erase(it);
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
