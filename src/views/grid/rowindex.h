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
    // Gives an indexed id another row; false (and nothing changed) when the
    // id is not indexed.
    bool reassign(LarkRowId id, int row);
    // Forgets an id; false when it was not indexed.
    bool remove(LarkRowId id);
    qsizetype size() const { return m_count; }
    // Heap bytes held, for the memory budget of the per-row state.
    qsizetype bytes() const;
    // After rows [lo, lo + removed.size()) holding `removed` were replaced by
    // rows holding `added`: the removed ids leave, the added ones come at
    // their rows, and every row below the stretch moves by the difference,
    // in the time of the stretch (the move is noted once and applied as rows
    // are asked for). False, with the index to be rebuilt, where an id was
    // not indexed at its row or an added one is indexed elsewhere, or after
    // enough noted moves that a rebuild is due.
    bool splice(int lo, const QList<LarkRowId> &removed, const QList<LarkRowId> &added);

private:
    void insert(LarkRowId id, int row);
    // A slot's row: the row it was given, moved by the splices noted since.
    int rowAt(std::size_t slot) const
    {
        int row = m_rows[slot];
        for (std::size_t k = std::size_t(m_ages[slot]); k < m_moves.size(); ++k)
            row += row >= m_moves[k].from ? m_moves[k].by : 0;
        return row;
    }
    void erase(std::size_t slot);
    // The slot holding id, or the empty slot where its probe ends.
    std::size_t probe(LarkRowId id) const;
    void grow();
    std::size_t slotOf(LarkRowId id) const;

    std::vector<LarkRowId> m_keys;
    std::vector<int> m_rows; // -1: empty slot
    // Per slot, how many of the noted moves its row had seen when it was
    // given; each move shifts the rows from a row on by a difference.
    std::vector<int> m_ages;
    struct Move
    {
        int from;
        int by;
    };
    std::vector<Move> m_moves;
    std::size_t m_mask = 0;
    int m_shift = 64;
    qsizetype m_count = 0;
};

// The position of each id of a list that the caller keeps, for lists of ids
// that are the keys themselves: each slot holds only a position, and the id
// is read from the list, so an index of 100,000 ids costs about a megabyte.
// The list must outlive the index and only grow at its end; attach() names it.
class PositionIndex
{
public:
    void attach(const std::vector<quint64> *keys) { m_keys = keys; }
    void clear();
    // Empties the index and makes room for about `expected` ids without growing.
    void reset(qsizetype expected);
    // Indexes id at position unless it is indexed already; false when it
    // was. The caller puts id at that position of the list right after.
    bool insertIfAbsent(quint64 id, int position);
    // The position of id, or -1.
    int value(quint64 id) const;
    bool contains(quint64 id) const { return value(id) >= 0; }
    qsizetype size() const { return m_count; }
    qsizetype bytes() const { return qsizetype(m_slots.capacity() * sizeof(int)); }

private:
    void grow();
    // The hash's top bits scaled to the table, which need not be a power of two.
    std::size_t slotOf(quint64 id) const
    {
        return std::size_t((((id * 0x9E3779B97F4A7C15ULL) >> 32) * quint64(m_slots.size())) >> 32);
    }
    std::size_t nextSlot(std::size_t slot) const { return slot + 1 == m_slots.size() ? 0 : slot + 1; }

    const std::vector<quint64> *m_keys = nullptr;
    std::vector<int> m_slots; // -1: empty slot
    qsizetype m_count = 0;
};
