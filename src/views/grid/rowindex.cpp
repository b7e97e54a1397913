/*
 * Maps ids to rows or list positions through hash tables with linear probing, where a negative
 * entry marks an empty slot and ends a probe. RowIndex notes a splice as one move; a slot's age
 * tells how many moves its row already includes, and rowAt applies the rest on reading.
 * PositionIndex stores positions only and reads the ids back from the attached list. Both grow
 * before they fill, so a probe finds an empty slot to stop at.
 */
#include "views/grid/rowindex.h"

#include <algorithm>

void RowIndex::clear()
{
    m_keys.clear();
    m_rows.clear();
    m_ages.clear();
    m_moves.clear();
    m_keys.shrink_to_fit();
    m_rows.shrink_to_fit();
    m_ages.shrink_to_fit();
    m_mask = 0;
    // Shifting by 64 bits is undefined, so no id may be hashed until reset has run; the look-ups
    // test for an empty table first.
    m_shift = 64;
    m_count = 0;
}

void RowIndex::reset(qsizetype expected)
{
    // At most half full, so probes stay short.
    std::size_t capacity = 16;
    int bits = 4;
    // For 100 expected ids this ends at 256 slots and 8 bits, so slotOf shifts by 56 and keeps the
    // top 8.
    while (capacity < std::size_t(expected) * 2) {
        capacity <<= 1;
        ++bits;
    }
    m_keys.assign(capacity, 0);
    m_rows.assign(capacity, -1);
    m_ages.assign(capacity, 0);
    m_moves.clear();
    m_mask = capacity - 1;
    m_shift = 64 - bits;
    m_count = 0;
}

std::size_t RowIndex::slotOf(LarkRowId id) const
{
    return std::size_t((id * 0x9E3779B97F4A7C15ULL) >> m_shift) & m_mask;
}

void RowIndex::insert(LarkRowId id, int row)
{
    std::size_t slot = slotOf(id);
    // A repeated id takes the later row and is not counted twice. Nothing grows here, so reset
    // must have made room.
    while (m_rows[slot] >= 0 && m_keys[slot] != id)
        slot = (slot + 1) & m_mask;
    if (m_rows[slot] < 0)
        ++m_count;
    m_keys[slot] = id;
    m_rows[slot] = row;
    m_ages[slot] = int(m_moves.size());
}

bool RowIndex::insertIfAbsent(LarkRowId id, int row)
{
    // Growth comes first because it changes every slot: 16 slots take eight ids, and the ninth
    // doubles the table.
    if (std::size_t(m_count + 1) * 2 > m_rows.size())
        grow();
    std::size_t slot = slotOf(id);
    while (m_rows[slot] >= 0) {
        if (m_keys[slot] == id)
            return false;
        slot = (slot + 1) & m_mask;
    }
    ++m_count;
    m_keys[slot] = id;
    m_rows[slot] = row;
    m_ages[slot] = int(m_moves.size());
    return true;
}

void RowIndex::grow()
{
    // Rows are settled by rowAt while the moves still exist; reset drops them, and insert then
    // gives age 0.
    std::vector<int> rows(m_rows.size(), -1);
    for (std::size_t i = 0; i < rows.size(); ++i) {
        if (m_rows[i] >= 0)
            rows[i] = rowAt(i);
    }
    const std::vector<LarkRowId> keys = std::move(m_keys);
    reset(std::max<qsizetype>(16, m_count * 2));
    for (std::size_t i = 0; i < rows.size(); ++i) {
        if (rows[i] >= 0)
            insert(keys[i], rows[i]);
    }
}

std::size_t RowIndex::probe(LarkRowId id) const
{
    std::size_t slot = slotOf(id);
    while (m_rows[slot] >= 0 && m_keys[slot] != id)
        slot = (slot + 1) & m_mask;
    return slot;
}

int RowIndex::value(LarkRowId id) const
{
    if (m_rows.empty())
        return -1;
    const std::size_t slot = probe(id);
    return m_rows[slot] < 0 ? -1 : rowAt(slot);
}

bool RowIndex::reassign(LarkRowId id, int row)
{
    // A negative row would mark the slot empty and cut the probe runs that pass through it.
    if (m_rows.empty() || row < 0)
        return false;
    const std::size_t slot = probe(id);
    if (m_rows[slot] < 0)
        return false;
    m_rows[slot] = row;
    m_ages[slot] = int(m_moves.size());
    return true;
}

void RowIndex::erase(std::size_t slot)
{
    // Later entries of the probe run move up into the gap, so no entry is
    // left behind an empty slot it was probed past.
    m_rows[slot] = -1;
    --m_count;
    std::size_t gap = slot;
    for (std::size_t next = (gap + 1) & m_mask; m_rows[next] >= 0; next = (next + 1) & m_mask) {
        const std::size_t want = slotOf(m_keys[next]);
        // An entry stays only if its home slot lies past the gap and no further than its own slot,
        // counting round the end: with gap 14 and next 1, home 15 stays and home 14 moves.
        const bool stays = gap < next ? (want > gap && want <= next) : (want > gap || want <= next);
        if (stays)
            continue;
        m_keys[gap] = m_keys[next];
        m_rows[gap] = m_rows[next];
        m_ages[gap] = m_ages[next];
        m_rows[next] = -1;
        gap = next;
    }
}

bool RowIndex::remove(LarkRowId id)
{
    if (m_rows.empty())
        return false;
    const std::size_t slot = probe(id);
    if (m_rows[slot] < 0)
        return false;
    erase(slot);
    return true;
}

bool RowIndex::splice(int lo, const QList<LarkRowId> &removed, const QList<LarkRowId> &added)
{
    // Each noted move costs every later look-up a step: past a few dozen, a
    // rebuild is cheaper than what they add up to.
    constexpr std::size_t kMovesKept = 32;
    if (m_rows.empty() || lo < 0 || m_moves.size() >= kMovesKept)
        return false;
    // Removed ids leave before any are added, so an id in both lists can return at its new row.
    for (qsizetype i = 0; i < removed.size(); ++i) {
        const std::size_t slot = probe(removed.at(i));
        if (m_rows[slot] < 0 || rowAt(slot) != lo + int(i))
            return false;
        erase(slot);
    }
    const int by = int(added.size() - removed.size());
    // Replacing rows 10 to 12 by five notes {13, 2}, which sends row 13 to 15. It is noted before
    // the added ids go in, so their ages include it and they are not shifted.
    if (by != 0)
        m_moves.push_back({lo + int(removed.size()), by});
    for (qsizetype i = 0; i < added.size(); ++i) {
        if (!insertIfAbsent(added.at(i), lo + int(i)))
            return false;
    }
    return true;
}

qsizetype RowIndex::bytes() const
{
    return qsizetype(m_keys.capacity() * sizeof(LarkRowId) + (m_rows.capacity() + m_ages.capacity()) * sizeof(int));
}

void PositionIndex::clear()
{
    m_slots.clear();
    m_slots.shrink_to_fit();
    m_count = 0;
}

void PositionIndex::reset(qsizetype expected)
{
    // At most two thirds full: probes stay short, and the slots cost six
    // bytes per id.
    m_slots.assign(std::max<std::size_t>(16, std::size_t(expected) * 3 / 2 + 1), -1);
    m_count = 0;
}

bool PositionIndex::insertIfAbsent(quint64 id, int position)
{
    // 16 slots take ten ids; the eleventh grows the table to 31.
    if (std::size_t(m_count + 1) * 3 > m_slots.size() * 2)
        grow();
    const std::vector<quint64> &keys = *m_keys;
    std::size_t slot = slotOf(id);
    while (m_slots[slot] >= 0) {
        if (keys[std::size_t(m_slots[slot])] == id)
            return false;
        slot = nextSlot(slot);
    }
    ++m_count;
    // The next insert or look-up may read the list at this position, so the caller must have put
    // the id there by then.
    m_slots[slot] = position;
    return true;
}

void PositionIndex::grow()
{
    const std::vector<int> was = std::move(m_slots);
    // reset zeroes m_count, so the loop counts again. The ids are distinct and need no comparing.
    reset(std::max<qsizetype>(16, m_count * 2));
    const std::vector<quint64> &keys = *m_keys;
    for (int position : was) {
        if (position < 0)
            continue;
        std::size_t slot = slotOf(keys[std::size_t(position)]);
        while (m_slots[slot] >= 0)
            slot = nextSlot(slot);
        m_slots[slot] = position;
        ++m_count;
    }
}

int PositionIndex::value(quint64 id) const
{
    if (m_slots.empty())
        return -1;
    const std::vector<quint64> &keys = *m_keys;
    std::size_t slot = slotOf(id);
    while (m_slots[slot] >= 0) {
        const int position = m_slots[slot];
        if (keys[std::size_t(position)] == id)
            return position;
        slot = nextSlot(slot);
    }
    return -1;
}
