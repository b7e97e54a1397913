#pragma once

// How wide numbering labels are in an outline view: shared by the pass that
// measures every item and by the tally that keeps the widths through edits,
// so both measure alike.

#include "views/grid/labelwidthtally.h"
#include "views/grid/larkoutlineview.h"

#include <QFontMetrics>

#include <array>
#include <vector>

struct LarkNode;

// The label records' fonts and the view's own, and the advances of the parts
// measured in them. Records with the same font style share their
// measurements: a font class per distinct style, usually one for the whole
// set, and the view's own font as one more class (the last), in which the
// top labels are measured. Made for one measurement: it holds the fonts as
// they are now.
struct LarkOutlineView::LabelMeasure
{
    explicit LabelMeasure(LarkOutlineView &view);

    // The advance of a text, character by character (exact but for kerning).
    int textAdvance(int cls, const QString &text);
    // The advance of a record's part for that number, in a font class.
    int partAdvance(int cls, int record, int number);
    bool hasPart(int record) const { return recordHasPart[std::size_t(record)] != 0; }
    // The cumulative label of an item, walked up its parent chain (each
    // item once), in a font class.
    int chainWidth(const LarkNode &node, int cls);
    // What an item adds to the label column: its facts, its number, and
    // for a cumulative label the width of its chain in its record's font
    // class (-1: walked from node).
    LabelWidthTally::Widths widthsOf(const RowFacts &facts, const LarkNode *node, int number, int knownChain,
                                     int ownPart = -1);
    // Whether a record's part is as wide for both numbers in every font class.
    bool partsAlike(int record, int a, int b);
    // Whether the ten digits are equally wide in a font class, as in most
    // fonts: decimal numbers of as many digits are then as wide.
    bool tabularDigits(int cls);
    // Whether a record's part is as wide for any two numbers of as many
    // digits, in every font class: decimal numbers in fonts of equally wide
    // digits, or a record without a number.
    bool digitCountDecides(int record);

    LarkOutlineView &view;
    const QList<OutlineLabelLevel> &labels;
    const qsizetype c;
    int base = 0;
    QList<int> fontClass;
    QList<QFontMetrics> classMetrics;
    QList<int> classBits;
    QList<int> trailingBlank;
    int classes = 0;
    int viewClass = 0;
    int sample = 0;
    std::vector<std::array<int, 128>> asciiAdvance;
    std::vector<int> fixedWidth;
    // Per font class and record, the advance of each number met; kept by
    // the view from one measurement to the next.
    std::vector<std::vector<quint16>> &numberWidth;
    std::vector<qint8> digitsAlike; // per font class: 1 tabular, 0 not, -1 not known yet
    std::vector<quint8> recordHasPart;
    std::vector<quint8> recordCumulative;
    std::vector<quint8> recordDecimal; // numbered 1, 2, 3
};

// Numbering as it walks the rows: per level, the siblings counted since the
// last row that ends a run of siblings (a header, a shallower item, a row
// without an item), or since a sibling that restarts the sequence, which is
// number 1 itself. Blank and skipped siblings take a number but do not
// advance it. Every level above `deepest` counts none.
struct LarkOutlineView::NumberRun
{
    std::vector<int> run = std::vector<int>(257, 0);
    int deepest = 0; // highest level that may count some

    void resetAbove(int level)
    {
        for (int l = level + 1; l <= deepest; ++l)
            run[std::size_t(l)] = 0;
        deepest = std::min(deepest, level);
    }
    // The row's number; the counts move past the row.
    qint32 step(const RowFacts &node)
    {
        if (!node.item) {
            resetAbove(-1);
            return 1;
        }
        const int level = node.lvl;
        if (node.restartSequence)
            run[std::size_t(level)] = 0;
        const qint32 number = 1 + run[std::size_t(level)];
        resetAbove(level);
        if (!node.skipLabel && !node.blank) {
            ++run[std::size_t(level)];
            deepest = std::max(deepest, level);
        }
        return number;
    }
    // Whether both count the same at every level from `from` on.
    bool sameFrom(const NumberRun &other, int from) const
    {
        const int top = std::max(deepest, other.deepest);
        for (int l = std::max(from, 0); l <= top; ++l) {
            if (run[std::size_t(l)] != other.run[std::size_t(l)])
                return false;
        }
        return true;
    }
    // The deepest level from `from` on at which both count differently, or
    // from - 1 where they agree at every one.
    int deepestDifference(const NumberRun &other, int from) const
    {
        const int lowest = std::max(from, 0);
        for (int l = std::max(deepest, other.deepest); l >= lowest; --l) {
            if (run[std::size_t(l)] != other.run[std::size_t(l)])
                return l;
        }
        return from - 1;
    }
};
