// Numbers and the label column after a splice of the rows: the rows after
// the stretch are numbered again only as far as the splice changed their
// counts, and the label column follows from a tally of every item's label
// widths, in which only the items whose labels changed are measured again.
// An edit in a long outline then costs what it changed, not a pass over
// every row and every hidden item.

#include "views/grid/larkoutlineview.h"
#include "views/grid/larkoutlineview_labelmeasure.h"
#include "views/grid/rowindex.h"
#include "views/grid/splicerange.h"

#include "model/larkmodel.h"

#include <algorithm>
#include <functional>
#include <optional>

namespace {

// Deeper than any label walk goes: a chain this long is measured afresh.
constexpr std::size_t kDeepestTallied = 1000;

} // namespace

// One pass moves a run of siblings at level `moved` by `by` from row `q` and
// finds the run's end (a shallower row, a sibling that restarts the
// sequence, a row without an item or whose facts are not its own); the
// rows below the siblings keep their numbers. The levels of the rows are in
// no order a branch could guess, so it tests them without branching on
// them, and everything it reads is held in registers: this pass is what a
// splice near the top of a long outline costs. The siblings' numbers do not
// fall along the run, so the power of ten above the lower of a sibling's two
// numbers only grows: a sibling changes its count of digits where the
// higher one reaches it. Siblings that may now be another width (each one
// unless `byDigits`) are handed on in `after`.
template <typename Facts, typename Changed>
int moveSiblingRun(const Facts *facts, const LarkRowId *ids, qint32 *numbers, int q, int n, int moved, qint32 by,
                   bool byDigits, std::vector<Changed> &after)
{
    qint64 power = 10;
    const int anyWidth = int(!byDigits);
    for (; q < n; ++q) {
        const Facts &f = facts[q];
        const int lvl = f.lvl;
        if (int(f.id != ids[q]) | int(!f.item) | int(lvl < moved) | (int(lvl == moved) & int(f.restartSequence)))
            break;
        const qint32 at = qint32(lvl == moved);
        const qint32 old = numbers[q];
        const qint32 number = old + at * by;
        numbers[q] = number;
        const qint64 low = at * qint64(std::min(old, number));
        while (power <= low)
            power *= 10;
        const int wider = int(std::max(old, number) >= power) | int(old <= 0) | int(number <= 0);
        if (Q_UNLIKELY(int(at) & (anyWidth | wider)))
            after.push_back({q, old, number});
    }
    return q;
}


void LarkOutlineView::setLabelWidthsTallied(bool on)
{
    m_labelWidthsTallied = on;
    dropLabelTally();
    m_labelTallyDeclined = false;
}

void LarkOutlineView::dropLabelTally()
{
    if (m_labelTallyValid || m_labelTally.size() > 0)
        m_labelTally.clear();
    m_labelTallyValid = false;
}

bool LarkOutlineView::labelWidthsMatchFullMeasure()
{
    const int column = m_labelColumnWidth;
    const QList<int> widths = m_levelLabelWidths;
    updateLabelColumnWidth();
    const bool same = column == m_labelColumnWidth && widths == m_levelLabelWidths;
    m_labelColumnWidth = column;
    m_levelLabelWidths = widths;
    return same;
}

bool LarkOutlineView::updateLabelsForSplice(const RowSplice &splice)
{
    std::vector<Renumbered> changed;
    // Where a record's numbers are as wide as their count of digits says,
    // the siblings a splice renumbers by the same step need no measuring but
    // where that count changes.
    std::optional<LabelMeasure> lm;
    const auto digitsDecide = [&](int record) {
        if (!m_labelTallyValid || m_outlineLabels.isEmpty())
            return false;
        if (!lm)
            lm.emplace(*this);
        return lm->digitCountDecides(record);
    };
    if (!renumberSplice(splice, changed, digitsDecide))
        return false;
    if (!tallyLabelWidths(&splice, changed)) {
        dropLabelTally();
        updateLabelColumnWidth();
    }
    return true;
}

void LarkOutlineView::remeasureRowlessItems()
{
    const int column = m_labelColumnWidth;
    const QList<int> widths = m_levelLabelWidths;
    if (!m_labelTallyValid || !tallyLabelWidths(nullptr, {})) {
        dropLabelTally();
        updateLabelColumnWidth();
    }
    m_labelTallyTouched.clear();
    if (column != m_labelColumnWidth || widths != m_levelLabelWidths)
        requestRelayout();
}

bool LarkOutlineView::renumberSplice(const RowSplice &splice, std::vector<Renumbered> &changed,
                                     const std::function<bool(int)> &digitsDecide)
{
    const qsizetype n = m_rowIds.size();
    const int lo = splice.lo;
    const int removed = splice.removed;
    const int added = splice.added;
    // Numbering labels of an outline (not the times and dates of a day view
    // or a tickler), rows and facts that describe the model, and the facts
    // the stretch held before.
    if (!model() || m_outlineMode != OutlineNotepad || m_outlineLabels.isEmpty() || !m_labelTexts.isEmpty()
        || !m_factsLive || m_rowFacts.size() != std::size_t(n) || !m_splicedOutKnown
        || m_lastSplice.lo != lo || m_lastSplice.removed != removed || m_lastSplice.added != added
        || m_splicedOut.size() != std::size_t(removed) || lo < 0 || lo + added > n
        || m_rowNumbers.size() != n - added + removed)
        return false;
    if (removed == 0 && added == 0)
        return true;
    m_splicedOutNumbers.assign(m_rowNumbers.cbegin() + lo, m_rowNumbers.cbegin() + lo + removed);
    // Only items come or go: a header or a row without an item would end
    // runs of siblings at every level.
    int need = 256; // the shallowest level the stretches number
    for (const RowFacts &f : m_splicedOut) {
        if (!f.item)
            return false;
        need = std::min(need, int(f.lvl));
    }
    for (int r = lo; r < lo + added; ++r) {
        const RowFacts &f = m_rowFacts[std::size_t(r)];
        if (f.id != m_rowIds.at(r) || !f.item)
            return false;
        need = std::min(need, int(f.lvl));
    }

    // The counts before the stretch, from the numbers of the rows above it:
    // at each level, the last row at that level before anything shallower.
    // Levels below `known` are never read by the stretches, and rows that
    // read them end every difference the splice made.
    NumberRun before;
    int known = 257;
    for (int q = lo - 1; q >= 0 && known > need; --q) {
        const RowFacts f = rowFacts(q);
        if (!f.item) {
            known = 0;
            break;
        }
        const int level = f.lvl;
        if (level >= known)
            continue;
        const qint32 number = m_rowNumbers.at(q);
        before.run[std::size_t(level)] = number - 1 + (!f.skipLabel && !f.blank ? 1 : 0);
        known = level;
    }
    known = std::min(known, need);
    before.deepest = 0;
    for (int l = 256; l >= 0; --l) {
        if (before.run[std::size_t(l)] != 0) {
            before.deepest = l;
            break;
        }
    }

    // The stretch as it was must give the numbers it had, which checks the
    // counts found above; then the stretch as it is now.
    NumberRun was = before;
    for (int i = 0; i < removed; ++i) {
        if (was.step(m_splicedOut[std::size_t(i)]) != m_rowNumbers.at(lo + i))
            return false;
    }
    NumberRun now = std::move(before);
    std::vector<qint32> stretch(static_cast<std::size_t>(added));
    for (int i = 0; i < added; ++i)
        stretch[std::size_t(i)] = now.step(m_rowFacts[std::size_t(lo + i)]);

    // The rows after the stretch, until both counts agree: from there on
    // every number is the one it was. Each row's old number must come out of
    // the old counts, or the numbers were not made from these facts.
    // A row deeper than every level at which the counts differ gets the same
    // number from both and leaves those levels alone, so it is passed over
    // unread: after a top-level item the rest of the outline costs a step
    // per later top-level row, not one per row.
    const int shift = added - removed;
    std::vector<Renumbered> after;
    const RowFacts *facts = m_rowFacts.data();
    const LarkRowId *ids = m_rowIds.constData();
    int r = lo + added;

    // Where the counts differ at one level only, every later sibling at that
    // level moves by the same step until its run of siblings ends (a
    // shallower row, a sibling that restarts the sequence, a row without an
    // item), and the rows below them keep their numbers: the run is found
    // with a look at each row's level and moved in place, and only the
    // siblings whose label may now be another width are handed on. The
    // rows before `from` were numbered one by one (an item moved one level
    // in differs at two levels up to the next sibling of its old level).
    const auto moveRun = [&](int from, int moved) {
        const qint32 by = now.run[std::size_t(moved)] - was.run[std::size_t(moved)];
        const bool byDigits = digitsDecide && digitsDecide(labelRecordIndex(moved));
        const std::size_t before = after.size();
        const std::vector<qint32> oldSpliced(m_rowNumbers.cbegin() + lo, m_rowNumbers.cbegin() + lo + removed);
        replaceRange(m_rowNumbers, lo, removed, added, qint32(0));
        std::copy(stretch.cbegin(), stretch.cend(), m_rowNumbers.begin() + lo);
        qint32 *numbers = m_rowNumbers.data();
        for (const Renumbered &c : after)
            numbers[c.row] = c.now;
        const int q = moveSiblingRun(facts, ids, numbers, from, int(n), moved, by, byDigits, after);
        if (q == n || facts[q].id == ids[q])
            return true;
        // A row whose facts are not its own: everything is put back, and the
        // rows are numbered one by one from `from`, reading that row from
        // the model.
        for (int k = from; k < q; ++k)
            numbers[k] -= facts[k].lvl == moved ? by : 0;
        after.resize(before);
        for (const Renumbered &c : after)
            numbers[c.row] = c.was;
        replaceRange(m_rowNumbers, lo, added, removed, qint32(0));
        for (int i = 0; i < removed; ++i)
            m_rowNumbers[lo + i] = oldSpliced[std::size_t(i)];
        return false;
    };
    bool runTried = false;

    const qint32 *oldNumbers = m_rowNumbers.constData();
    for (; r < n; ++r) {
        const int differs = now.deepestDifference(was, known);
        if (differs < known)
            break;
        bool oneLevel = !runTried;
        for (int l = std::max(known, 0); l < differs && oneLevel; ++l)
            oneLevel = now.run[std::size_t(l)] == was.run[std::size_t(l)];
        if (oneLevel) {
            runTried = true;
            if (moveRun(r, differs)) {
                changed = std::move(after);
                return true;
            }
            oldNumbers = m_rowNumbers.constData();
        }
        while (r < n && facts[r].item && facts[r].id == ids[r] && facts[r].lvl > differs)
            ++r;
        if (r >= n)
            break;
        const RowFacts f = facts[r].id == ids[r] ? facts[r] : rowFacts(r);
        if (!f.item || f.lvl < known)
            break;
        const qint32 old = oldNumbers[r - shift];
        if (was.step(f) != old)
            return false;
        const qint32 number = now.step(f);
        if (number != old)
            after.push_back({r, old, number});
    }

    // Splice the numbers, then write the ones that changed.
    replaceRange(m_rowNumbers, lo, removed, added, qint32(0));
    std::copy(stretch.cbegin(), stretch.cend(), m_rowNumbers.begin() + lo);
    qint32 *numbers = m_rowNumbers.data();
    for (const Renumbered &c : after)
        numbers[c.row] = c.now;
    changed = std::move(after);
    return true;
}

bool LarkOutlineView::labelTallyApplies() const
{
    const LarkModel *m = model();
    if (!m_labelWidthsTallied || !m || m_outlineMode != OutlineNotepad || m_outlineLabels.isEmpty()
        || !m_labelTexts.isEmpty() || m_rowNumbers.size() != m_rowIds.size())
        return false;
    // One level without a number or text is measured from the count of items alone.
    const OutlineLabelLevel &first = m_outlineLabels.first();
    if (m_outlineLabels.size() == 1 && first.label.isEmpty() && first.text.isEmpty())
        return false;
    // Rows that are the outline's visible items in outline order, each once,
    // with every ancestor of a row on a row above it: one section's or the
    // whole outline's, or the sections of several folders, each built from
    // its top-level list (a header ends every run of siblings, and the build
    // of the tally declines any other shape).
    LarkGid section = 0;
    if (plainShape(&section, true) != PlainShape::None)
        return true;
    return m_viewFolders.size() >= 2 && m_sectionRows && rowsFollowOutline(true);
}

bool LarkOutlineView::tallyLabelWidths(const RowSplice *splice, const std::vector<Renumbered> &changed)
{
    if (m_labelTallyDeclined || !labelTallyApplies())
        return false;
    LabelMeasure lm(*this);
    const QString fontKey = font().key();
    if (m_labelTallyValid && (m_labelTallyLabels != m_outlineLabels || m_labelTallyFont != fontKey
                              || m_labelTally.records() != m_outlineLabels.size()))
        dropLabelTally();
    bool ok = false;
    if (m_labelTallyValid) {
        ok = updateLabelTally(lm, splice, changed);
    } else {
        ok = buildLabelTally(lm);
        m_labelTallyDeclined = !ok;
    }
    if (!ok) {
        m_labelTally.clear();
        m_labelTallyValid = false;
        return false;
    }
    m_labelTallyValid = true;
    m_labelTallyLabels = m_outlineLabels;
    m_labelTallyFont = fontKey;
    ++m_labelTallyUpdates;

    const qsizetype c = m_outlineLabels.size();
    m_levelLabelWidths = QList<int>(c, 0);
    for (qsizetype i = 0; i < c; ++i)
        m_levelLabelWidths[i] = m_labelTally.widest(int(i));
    m_labelColumnWidth = labelColumnWidthFor(m_labelTally.count(0), m_labelTally.widestTop());
    return true;
}

// Every item, each parent before its children: a cumulative label's width
// is its parent's plus its own part. The rows give their items with the
// facts taken with them, and the items below each collapsed row follow it in
// the chain; only where items are left over (outside the section shown, or
// left out for being blank) is the whole chain walked. Declines (false)
// where an item is not one level below its parent, or not below its
// parent's row, the shape the tally's updates rely on.
bool LarkOutlineView::buildLabelTally(LabelMeasure &lm)
{
    const LarkModel *m = model();
    const qsizetype n = m->items.size();
    m_labelTally.reset(int(lm.c), n);
    const std::size_t k0 = std::size_t(lm.classes);
    struct Entry
    {
        LarkGid gid;
        int lvl;
    };
    std::vector<Entry> stack;
    std::vector<int> prefix; // entry d's widths per font class: prefix[d * k0 ..]
    const auto clearStack = [&] {
        stack.clear();
        prefix.clear();
    };
    // Counts an item below the chain on the stack; false where the shape is
    // not the one tallied, or (when `once`) the item was counted already.
    const auto tally = [&](const RowFacts &f, int number, bool once) {
        while (!stack.empty() && stack.back().gid != f.par) {
            stack.pop_back();
            prefix.resize(prefix.size() - k0);
        }
        if (f.par == 0 ? f.lvl > 1 : stack.empty() || int(f.lvl) != stack.back().lvl + 1)
            return false;
        if (stack.size() >= kDeepestTallied)
            return false;
        const int record = labelRecordIndex(f.lvl);
        const std::size_t above = prefix.size() - (stack.empty() ? 0 : k0);
        for (std::size_t k = 0; k < k0; ++k) {
            const int base = stack.empty() ? 0 : prefix[above + k];
            prefix.push_back(base + (lm.hasPart(record) ? lm.partAdvance(int(k), record, number) : 0));
        }
        stack.push_back({f.id, int(f.lvl)});
        const int chain = prefix[prefix.size() - k0 + std::size_t(lm.fontClass.at(record))];
        const LabelWidthTally::Widths w = lm.widthsOf(f, nullptr, number, chain);
        if (once)
            return m_labelTally.add(f.id, w);
        if (!m_labelTally.contains(f.id))
            m_labelTally.add(f.id, w);
        return true;
    };

    for (qsizetype r = 0; r < m_rowIds.size(); ++r) {
        const RowFacts f = rowFacts(r);
        if (!f.item) {
            clearStack();
            continue;
        }
        if (!tally(f, m_rowNumbers.at(r), true))
            return false;
        if (!f.collapsed)
            continue;
        const LarkNode *root = m->item(f.id);
        if (!root || root->lvl != f.lvl)
            return false;
        // The items below it follow it in the chain, each deeper than it.
        for (const LarkNode *d = m->item(root->nex); d && d->lvl > root->lvl; d = m->item(d->nex)) {
            if (m_labelTally.size() >= n || rowOf(d->gid) >= 0 || !tally(factsOf(d->gid, d), 1, true))
                return false;
        }
    }
    if (m_labelTally.size() == n)
        return true;

    // Items left over: the whole chain in outline order, numbered as their
    // rows or 1, counting those not counted yet.
    clearStack();
    qsizetype seen = 0;
    for (const LarkNode *x = m->item(m->firstItemGid); x; x = m->item(x->nex)) {
        if (++seen > n)
            return false;
        const int row = rowOf(x->gid);
        const RowFacts f = row >= 0 ? rowFacts(row) : factsOf(x->gid, x);
        if (f.id != x->gid || f.lvl != x->lvl || !tally(f, row >= 0 ? m_rowNumbers.at(row) : 1, false))
            return false;
    }
    return seen == n && m_labelTally.size() == n;
}

// The items whose labels the splice may have changed are measured again:
// the rows it took out and put in, the rows after it whose numbers changed
// to a number of another width, and the items the edit touched; where
// labels run up the parent chain, the whole subtree of each of them (rows
// and items below collapsed rows alike). The rest keep their count.
bool LarkOutlineView::updateLabelTally(LabelMeasure &lm, const RowSplice *splice,
                                       const std::vector<Renumbered> &changed)
{
    const LarkModel *m = model();
    bool chained = false;
    for (qsizetype i = 0; i < lm.c; ++i)
        chained = chained || (lm.recordCumulative[std::size_t(i)] && lm.hasPart(int(i)));

    RowIndex met; // 1: measured, 2: measured with its subtree
    met.reset(64);
    const auto measure = [&](const LarkNode *node) {
        // An item one level below its parent, as the tally was built from.
        if (node->par == 0 ? node->lvl > 1 : !m->item(node->par) || node->lvl != m->item(node->par)->lvl + 1)
            return false;
        const int row = rowOf(node->gid);
        const int number = row >= 0 ? m_rowNumbers.at(row) : 1;
        const RowFacts f = row >= 0 ? rowFacts(row) : factsOf(node->gid, node);
        if (f.id != node->gid || f.lvl != node->lvl)
            return false;
        m_labelTally.set(node->gid, lm.widthsOf(f, node, number, -1));
        return true;
    };
    qsizetype steps = 0;
    const auto remeasure = [&](LarkGid gid, bool withSubtree) {
        const LarkNode *node = m->item(gid);
        if (!node) {
            m_labelTally.remove(gid);
            return true;
        }
        const int was = met.value(gid);
        if (was == 2 || (was == 1 && !withSubtree))
            return true;
        if (was < 0 && !measure(node))
            return false;
        if (was < 0)
            met.insertIfAbsent(gid, withSubtree ? 2 : 1);
        else
            met.reassign(gid, 2);
        if (!withSubtree)
            return true;
        // The subtree follows its item in the chain, each entry deeper than it.
        for (const LarkNode *d = m->item(node->nex); d && d->lvl > node->lvl; d = m->item(d->nex)) {
            if (++steps > m->items.size())
                return false;
            const int seen = met.value(d->gid);
            if (seen < 0) {
                if (!measure(d))
                    return false;
                met.insertIfAbsent(d->gid, 2);
            } else if (seen == 1) {
                met.reassign(d->gid, 2);
            }
        }
        return true;
    };

    if (splice && !m_splicedOutKnown)
        return false;
    std::vector<quint8> keptOut;
    std::vector<quint8> keptIn;
    if (splice && !pairUnchangedLabels(*splice, keptOut, keptIn)) {
        keptOut.clear();
        keptIn.clear();
    }
    for (std::size_t i = 0; splice && i < m_splicedOut.size(); ++i) {
        if ((keptOut.empty() || !keptOut[i]) && !remeasure(m_splicedOut[i].id, chained))
            return false;
    }
    for (int r = splice ? splice->lo : 0; splice && r < splice->lo + splice->added; ++r) {
        if ((keptIn.empty() || !keptIn[std::size_t(r - splice->lo)]) && !remeasure(m_rowIds.at(r), chained))
            return false;
    }
    for (const Renumbered &c : changed) {
        const RowFacts f = rowFacts(c.row);
        const int record = labelRecordIndex(f.lvl);
        if (!lm.partsAlike(record, c.was, m_rowNumbers.at(c.row)) && !remeasure(f.id, chained))
            return false;
    }
    for (LarkGid g : std::as_const(m_labelTallyTouched)) {
        if (!remeasure(g, chained))
            return false;
    }
    return m_labelTally.size() == m->items.size();
}

// A long stretch (a gather, whose moved items lie all through the outline)
// holds mostly rows that only made way: the items the edit did not touch,
// taken out and put back in the same order. Each of those that kept its
// facts and its number keeps its label as well; the ones whose label runs
// up from an ancestor that changed are measured again with that ancestor's
// subtree. Marks them (1) in keptOut, by spliced-out row, and keptIn, by row
// of the stretch; false where the untouched rows do not pair up in order.
bool LarkOutlineView::pairUnchangedLabels(const RowSplice &splice, std::vector<quint8> &keptOut,
                                          std::vector<quint8> &keptIn) const
{
    const std::size_t removed = m_splicedOut.size();
    const std::size_t added = std::size_t(std::max(0, splice.added));
    if (removed != std::size_t(splice.removed) || m_splicedOutNumbers.size() != removed || splice.lo < 0
        || splice.lo + splice.added > m_rowIds.size() || m_rowFacts.size() != std::size_t(m_rowIds.size())
        || m_rowNumbers.size() != m_rowIds.size())
        return false;
    keptOut.assign(removed, 0);
    keptIn.assign(added, 0);
    const QSet<LarkGid> &touched = m_labelTallyTouched;
    std::size_t i = 0;
    std::size_t j = 0;
    for (;;) {
        while (i < removed && touched.contains(m_splicedOut[i].id))
            ++i;
        while (j < added && touched.contains(m_rowIds.at(splice.lo + qsizetype(j))))
            ++j;
        if (i == removed || j == added)
            return true;
        const RowFacts &was = m_splicedOut[i];
        const int row = splice.lo + int(j);
        const RowFacts &now = m_rowFacts[std::size_t(row)];
        if (was.id != now.id || now.id != m_rowIds.at(row))
            return false;
        if (was.item && now.item && was.par == now.par && was.lvl == now.lvl && was.blank == now.blank
            && was.skipLabel == now.skipLabel && was.restartSequence == now.restartSequence
            && was.collapsed == now.collapsed && m_splicedOutNumbers[i] == m_rowNumbers.at(row)) {
            keptOut[i] = 1;
            keptIn[j] = 1;
        }
        ++i;
        ++j;
    }
}

int LarkOutlineView::labelColumnWidthFor(qsizetype topCount, int widestTop) const
{
    const QFontMetrics fm = fontMetrics();
    const int base = baseIndent();
    const int digit = fm.horizontalAdvance(QLatin1Char('0'));
    const int minimum = 5 * digit + base + 4;
    int digits = 1;
    for (qsizetype k = topCount; k >= 10; k /= 10)
        ++digits;
    const int extra = topCount >= 10 ? digit * (digits - 1) : 0;
    int width = extra + widestTop - 2;
    if (width <= 0)
        width = base + 5 * digit + 12;
    return std::max(width, minimum);
}
