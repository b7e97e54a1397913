#pragma once

#include <QtGlobal>

#include <vector>

// The heights of a grid's rows and the top of each row, kept in blocks of a
// few hundred rows with the tops of the blocks beside them. Changing one
// row's height, or replacing a stretch of rows, costs the rows of the blocks
// it touches plus one step per block, never a step per row; asking for a
// row's top or the row at an offset is a binary search over the blocks.
class RowHeights
{
public:
    // n rows, each of height h.
    void assign(qsizetype n, int h);
    qsizetype size() const { return m_size; }
    bool isEmpty() const { return m_size == 0; }
    int height(qsizetype row) const;
    void setHeight(qsizetype row, int h);
    // Rows [lo, lo + removed) give way to `added` rows of height h.
    void splice(qsizetype lo, qsizetype removed, qsizetype added, int h);
    // The sum of the heights of the rows above row (the total for row == size()).
    int top(qsizetype row) const;
    int total() const;
    // The last row whose top is at or above y, or -1 when y lies above
    // every row (or there are none).
    qsizetype lastRowStartingAtOrAbove(int y) const;

private:
    struct Block
    {
        std::vector<int> heights;
        std::vector<int> tops; // within the block
        int sum = 0;
        void retotal(std::size_t from);
    };
    std::size_t blockOf(qsizetype row) const;
    void markChanged(std::size_t block) const;
    void refreshStarts() const;

    std::vector<Block> m_blocks;
    qsizetype m_size = 0;
    // The first row and the top of each block, valid below m_startsValid.
    mutable std::vector<qsizetype> m_firstRow;
    mutable std::vector<int> m_firstTop;
    mutable std::size_t m_startsValid = 0;
};
