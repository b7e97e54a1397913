#include "views/grid/labelwidthtally.h"

#include <algorithm>

void LabelWidthTally::reset(int records, qsizetype expected)
{
    m_levels.assign(std::size_t(std::max(records, 0)), {});
    m_recordCounts.assign(std::size_t(std::max(records, 0)), 0);
    m_top = {};
    m_keys.clear();
    m_widths.clear();
    m_used.clear();
    m_count = 0;
    makeRoom(expected);
}

void LabelWidthTally::clear()
{
    *this = LabelWidthTally();
}

void LabelWidthTally::makeRoom(qsizetype expected)
{
    // At most half full, so probes stay short.
    std::size_t capacity = 16;
    int bits = 4;
    while (capacity < std::size_t(std::max<qsizetype>(expected, m_count)) * 2) {
        capacity <<= 1;
        ++bits;
    }
    std::vector<LarkGid> keys(capacity, 0);
    std::vector<Widths> widths(capacity);
    std::vector<quint8> used(capacity, 0);
    std::swap(keys, m_keys);
    std::swap(widths, m_widths);
    std::swap(used, m_used);
    m_mask = capacity - 1;
    m_shift = 64 - bits;
    for (std::size_t i = 0; i < used.size(); ++i) {
        if (!used[i])
            continue;
        std::size_t slot = home(keys[i]);
        while (m_used[slot])
            slot = (slot + 1) & m_mask;
        m_used[slot] = 1;
        m_keys[slot] = keys[i];
        m_widths[slot] = widths[i];
    }
}

qsizetype LabelWidthTally::find(LarkGid gid) const
{
    if (m_used.empty())
        return -1;
    for (std::size_t slot = home(gid); m_used[slot]; slot = (slot + 1) & m_mask) {
        if (m_keys[slot] == gid)
            return qsizetype(slot);
    }
    return -1;
}

void LabelWidthTally::erase(std::size_t slot)
{
    // Later entries of the probe run move up into the gap, so no entry is
    // left behind an empty slot it was probed past.
    m_used[slot] = 0;
    --m_count;
    std::size_t gap = slot;
    for (std::size_t next = (gap + 1) & m_mask; m_used[next]; next = (next + 1) & m_mask) {
        const std::size_t want = home(m_keys[next]);
        // The entry stays where its home lies cyclically in (gap, next].
        const bool stays = gap < next ? (want > gap && want <= next) : (want > gap || want <= next);
        if (stays)
            continue;
        m_keys[gap] = m_keys[next];
        m_widths[gap] = m_widths[next];
        m_used[gap] = 1;
        m_used[next] = 0;
        gap = next;
    }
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
    const qsizetype at = find(gid);
    if (at < 0) {
        add(gid, w);
        return;
    }
    Widths &was = m_widths[std::size_t(at)];
    if (was == w)
        return;
    countWidths(was, -1);
    was = w;
    countWidths(w, 1);
}

bool LabelWidthTally::add(LarkGid gid, const Widths &w)
{
    if (std::size_t(m_count + 1) * 2 > m_used.size())
        makeRoom(std::max<qsizetype>(16, m_count * 2));
    std::size_t slot = home(gid);
    for (; m_used[slot]; slot = (slot + 1) & m_mask) {
        if (m_keys[slot] == gid)
            return false;
    }
    m_used[slot] = 1;
    m_keys[slot] = gid;
    m_widths[slot] = w;
    ++m_count;
    countWidths(w, 1);
    return true;
}

void LabelWidthTally::remove(LarkGid gid)
{
    const qsizetype at = find(gid);
    if (at < 0)
        return;
    countWidths(m_widths[std::size_t(at)], -1);
    erase(std::size_t(at));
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
