/*
 * Keeps row heights in blocks with running sums at two levels: tops inside each block, and the
 * first row and top of each block. Edits retotal the touched blocks at once but only lower
 * m_startsValid, the number of block starts that still hold; refreshStarts recomputes the rest
 * when a look-up next needs them. Look-ups binary-search the block starts, then add the offset
 * inside the block. No block is ever empty, and the search by offset needs heights that are not
 * negative.
 */
#include "views/grid/rowheights.h"

#include <algorithm>

namespace {

// Rows per block as blocks are made; a block splits past twice that and
// merges with its neighbour below a quarter of it.
constexpr std::size_t kBlockRows = 512;

} // namespace

void RowHeights::Block::retotal(std::size_t from)
{
    tops.resize(heights.size());
    // Resumes from the row before `from`, whose top and height must still hold. A row's own height
    // does not move its own top, so setHeight can start at the changed row.
    int t = from > 0 ? tops[from - 1] + heights[from - 1] : 0;
    for (std::size_t i = from; i < heights.size(); ++i) {
        tops[i] = t;
        t += heights[i];
    }
    sum = t;
}

void RowHeights::assign(qsizetype n, int h)
{
    m_blocks.clear();
    m_size = std::max<qsizetype>(0, n);
    for (qsizetype at = 0; at < m_size; at += qsizetype(kBlockRows)) {
        Block b;
        b.heights.assign(std::size_t(std::min<qsizetype>(qsizetype(kBlockRows), m_size - at)), h);
        b.retotal(0);
        m_blocks.push_back(std::move(b));
    }
    m_startsValid = 0;
}

void RowHeights::markChanged(std::size_t block) const
{
    // The block's own start holds; those after it move.
    m_startsValid = std::min(m_startsValid, block + 1);
}

void RowHeights::refreshStarts() const
{
    const std::size_t n = m_blocks.size();
    // With no blocks the first test always passes; the size test then still clears starts left
    // from earlier blocks.
    if (m_startsValid >= n && m_firstRow.size() == n)
        return;
    m_firstRow.resize(n);
    m_firstTop.resize(n);
    std::size_t b = std::min(m_startsValid, n);
    if (b == 0 && n > 0) {
        m_firstRow[0] = 0;
        m_firstTop[0] = 0;
        b = 1;
    }
    for (; b < n; ++b) {
        m_firstRow[b] = m_firstRow[b - 1] + qsizetype(m_blocks[b - 1].heights.size());
        m_firstTop[b] = m_firstTop[b - 1] + m_blocks[b - 1].sum;
    }
    m_startsValid = n;
}

std::size_t RowHeights::blockOf(qsizetype row) const
{
    refreshStarts();
    // With starts 0, 512 and 1024, row 512 finds 1024 as the first start above it, and one back is
    // block 1.
    const auto it = std::upper_bound(m_firstRow.cbegin(), m_firstRow.cend(), row);
    return it == m_firstRow.cbegin() ? 0 : std::size_t(it - m_firstRow.cbegin()) - 1;
}

int RowHeights::height(qsizetype row) const
{
    if (row < 0 || row >= m_size)
        return 0;
    // blockOf also brings m_firstRow up to date, so it must run before the next line reads it.
    const std::size_t b = blockOf(row);
    return m_blocks[b].heights[std::size_t(row - m_firstRow[b])];
}

void RowHeights::setHeight(qsizetype row, int h)
{
    if (row < 0 || row >= m_size)
        return;
    const std::size_t b = blockOf(row);
    Block &block = m_blocks[b];
    const std::size_t i = std::size_t(row - m_firstRow[b]);
    if (block.heights[i] == h)
        return;
    block.heights[i] = h;
    block.retotal(i);
    markChanged(b);
}

void RowHeights::splice(qsizetype lo, qsizetype removed, qsizetype added, int h)
{
    // lo is clamped first because the rows left to remove depend on it; lo == m_size appends.
    lo = std::clamp<qsizetype>(lo, 0, m_size);
    removed = std::clamp<qsizetype>(removed, 0, m_size - lo);
    added = std::max<qsizetype>(0, added);
    if (removed == 0 && added == 0)
        return;
    if (m_blocks.empty()) {
        assign(added, h);
        return;
    }
    // The blocks the stretch touches are laid end to end, edited and cut
    // into blocks again; every other block stays as it is.
    const std::size_t first = blockOf(lo);
    std::size_t last = removed > 0 ? blockOf(lo + removed - 1) : first;
    // A block left too small joins the next one.
    if (last + 1 < m_blocks.size())
        ++last;
    std::vector<int> rows;
    for (std::size_t b = first; b <= last; ++b)
        rows.insert(rows.end(), m_blocks[b].heights.cbegin(), m_blocks[b].heights.cend());
    const std::size_t at = std::size_t(lo - m_firstRow[first]);
    rows.erase(rows.begin() + std::ptrdiff_t(at), rows.begin() + std::ptrdiff_t(at + std::size_t(removed)));
    rows.insert(rows.begin() + std::ptrdiff_t(at), std::size_t(added), h);

    std::vector<Block> made;
    // Rounds up, then cuts evenly: 1300 rows make 3 pieces of 433, 433 and 434, with no short
    // remainder at the end.
    const std::size_t pieces = std::max<std::size_t>(1, (rows.size() + kBlockRows - 1) / kBlockRows);
    for (std::size_t p = 0; p < pieces; ++p) {
        const std::size_t from = rows.size() * p / pieces;
        const std::size_t to = rows.size() * (p + 1) / pieces;
        // Happens only when no rows are left: the stretch then vanishes without leaving an empty
        // block.
        if (from == to)
            continue;
        Block b;
        b.heights.assign(rows.begin() + std::ptrdiff_t(from), rows.begin() + std::ptrdiff_t(to));
        b.retotal(0);
        made.push_back(std::move(b));
    }
    m_blocks.erase(m_blocks.begin() + std::ptrdiff_t(first), m_blocks.begin() + std::ptrdiff_t(last + 1));
    m_blocks.insert(m_blocks.begin() + std::ptrdiff_t(first), std::make_move_iterator(made.begin()),
                    std::make_move_iterator(made.end()));
    m_size += added - removed;
    // Starts before `first` still hold and survive the resize; those from it on are recomputed at
    // the next look-up.
    m_startsValid = std::min(m_startsValid, first);
    m_firstRow.resize(m_blocks.size());
    m_firstTop.resize(m_blocks.size());
}

int RowHeights::top(qsizetype row) const
{
    if (row <= 0 || m_size == 0)
        return 0;
    if (row >= m_size)
        return total();
    const std::size_t b = blockOf(row);
    return m_firstTop[b] + m_blocks[b].tops[std::size_t(row - m_firstRow[b])];
}

int RowHeights::total() const
{
    if (m_blocks.empty())
        return 0;
    refreshStarts();
    return m_firstTop.back() + m_blocks.back().sum;
}

qsizetype RowHeights::lastRowStartingAtOrAbove(int y) const
{
    if (m_size == 0 || y < 0)
        return -1;
    refreshStarts();
    const auto it = std::upper_bound(m_firstTop.cbegin(), m_firstTop.cend(), y);
    const std::size_t b = it == m_firstTop.cbegin() ? 0 : std::size_t(it - m_firstTop.cbegin()) - 1;
    const std::vector<int> &tops = m_blocks[b].tops;
    // Among equal tops the last row wins: heights 20, 0, 30 have tops 0, 20, 20, so y = 20 gives
    // row 2. A y below all rows gives the last row.
    const auto in = std::upper_bound(tops.cbegin(), tops.cend(), y - m_firstTop[b]);
    if (in == tops.cbegin())
        return -1;
    return m_firstRow[b] + qsizetype(in - tops.cbegin()) - 1;
}
