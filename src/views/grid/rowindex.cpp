#include "views/grid/rowindex.h"

#include <algorithm>

void RowIndex::clear()
{
    m_keys.clear();
    m_rows.clear();
    m_keys.shrink_to_fit();
    m_rows.shrink_to_fit();
    m_mask = 0;
    m_shift = 64;
    m_count = 0;
}

void RowIndex::reset(qsizetype expected)
{
    // At most half full, so probes stay short.
    std::size_t capacity = 16;
    int bits = 4;
    while (capacity < std::size_t(expected) * 2) {
        capacity <<= 1;
        ++bits;
    }
    m_keys.assign(capacity, 0);
    m_rows.assign(capacity, -1);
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
    while (m_rows[slot] >= 0 && m_keys[slot] != id)
        slot = (slot + 1) & m_mask;
    if (m_rows[slot] < 0)
        ++m_count;
    m_keys[slot] = id;
    m_rows[slot] = row;
}

bool RowIndex::insertIfAbsent(LarkRowId id, int row)
{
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
    return true;
}

void RowIndex::grow()
{
    const std::vector<LarkRowId> keys = std::move(m_keys);
    const std::vector<int> rows = std::move(m_rows);
    reset(std::max<qsizetype>(16, m_count * 2));
    for (std::size_t i = 0; i < rows.size(); ++i) {
        if (rows[i] >= 0)
            insert(keys[i], rows[i]);
    }
}

int RowIndex::value(LarkRowId id) const
{
    if (m_rows.empty())
        return -1;
    std::size_t slot = slotOf(id);
    while (m_rows[slot] >= 0) {
        if (m_keys[slot] == id)
            return m_rows[slot];
        slot = (slot + 1) & m_mask;
    }
    return -1;
}

qsizetype RowIndex::bytes() const
{
    return qsizetype(m_keys.capacity() * sizeof(LarkRowId) + m_rows.capacity() * sizeof(int));
}
