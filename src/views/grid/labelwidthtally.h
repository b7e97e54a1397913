#pragma once

#include "model/larkgid.h"
#include "views/grid/rowindex.h"

#include <map>
#include <vector>

// The widest label of each label record, and of the top items, over every
// item of an outline, kept through edits. Each item's widths are counted per
// width, so an edit that measures a few items again updates the widest in
// the time of those few, however many items share a width and whatever the
// order of the widths (Roman numerals and letters grow and shrink as their
// numbers grow).
class LabelWidthTally
{
public:
    // What one item adds: its record, the width it asks of that record's
    // indent, and the width of its label in the top items' column (-1 for
    // none).
    struct Widths
    {
        int record = 0;
        int level = 0;
        int top = -1;
        friend bool operator==(const Widths &, const Widths &) = default;
    };

    // Empties the tally for `records` records and about `expected` items.
    void reset(int records, qsizetype expected);
    void clear();
    int records() const { return int(m_levels.size()); }
    // Counts the item with these widths in place of whatever it counted before.
    void set(LarkGid gid, const Widths &w);
    // Counts an item not counted yet; false (and nothing changed) when it is.
    bool add(LarkGid gid, const Widths &w);
    // Forgets the item; nothing happens when it was not counted.
    void remove(LarkGid gid);
    bool contains(LarkGid gid) const { return m_places.contains(gid); }
    qsizetype size() const { return m_places.size(); }
    // The widest width counted for the record, 0 for none.
    int widest(int record) const;
    // The widest top width counted, 0 for none.
    int widestTop() const;
    // How many items of the record are counted.
    qsizetype count(int record) const;

private:
    // How many items have each width; the widest is the last key.
    struct Histogram
    {
        std::map<int, qsizetype> counts;
        void add(int w) { ++counts[w]; }
        void take(int w);
        int widest() const { return counts.empty() ? 0 : counts.rbegin()->first; }
    };
    void countWidths(const Widths &w, int sign);
    // Each item's widths, at the place the index gives its gid; places of
    // items forgotten are taken again first.
    RowIndex m_places;
    std::vector<Widths> m_widths;
    std::vector<int> m_freePlaces;
    std::vector<Histogram> m_levels;
    std::vector<qsizetype> m_recordCounts;
    Histogram m_top;
};
