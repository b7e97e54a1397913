#pragma once

#include "views/grid/larkrowid.h"

#include <QList>

#include <vector>

// Row of each id, built once per refresh over flat integer arrays (open
// addressing), so a 100,000-row index costs two allocations and a few
// milliseconds. A later row replaces an earlier one with the same id.
class RowIndex
{
public:
    void clear();
    // Indexes every row for which skip(row) is false.
    template<typename Skip>
    void rebuild(const QList<LarkRowId> &ids, Skip skip)
    {
        reset(ids.size());
        for (qsizetype row = 0; row < ids.size(); ++row) {
            if (!skip(int(row)))
                insert(ids.at(row), int(row));
        }
    }
    // Empties the index and makes room for about `expected` ids without growing.
    void reset(qsizetype expected);
    // Indexes id at row unless it is indexed already; false when it was. The
    // index grows when half full; reset it for the ids expected to avoid that.
    bool insertIfAbsent(LarkRowId id, int row);
    // The row of id, or -1.
    int value(LarkRowId id) const;
    bool contains(LarkRowId id) const { return value(id) >= 0; }
    qsizetype size() const { return m_count; }
    // Heap bytes held, for the memory budget of the per-row state.
    qsizetype bytes() const;

private:
    void insert(LarkRowId id, int row);
    void grow();
    std::size_t slotOf(LarkRowId id) const;

    std::vector<LarkRowId> m_keys;
    std::vector<int> m_rows; // -1: empty slot
    std::size_t m_mask = 0;
    int m_shift = 64;
    qsizetype m_count = 0;
};
