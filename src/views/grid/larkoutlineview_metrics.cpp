// The label column's width, the indent per level, where item text starts and
// the font of a row from the per-level outline styles.

#include "views/grid/larkoutlineview.h"
#include "views/grid/larkoutlineview_labelmeasure.h"

#include "model/calendarentries.h"
#include "model/larkmodel.h"

#include <QFontMetrics>
#include <QTime>

#include <algorithm>
#include <array>
#include <vector>

namespace {

constexpr quint16 kUnmeasured = 0xFFFF;

bool isNoneLabelText(const QString &s)
{
    return s.isEmpty() || s == u"<None>";
}

int decimalDigits(qsizetype n)
{
    int digits = 1;
    while (n >= 10) {
        n /= 10;
        ++digits;
    }
    return digits;
}

} // namespace

LarkOutlineView::LabelMeasure::LabelMeasure(LarkOutlineView &v)
    : view(v), labels(v.m_outlineLabels), c(v.m_outlineLabels.size()), base(v.baseIndent()),
      numberWidth(v.m_numberAdvance)
{
    for (const OutlineLabelLevel &r : labels) {
        QFont f = view.font();
        applyLabelFontStyle(f, r.fontStyle);
        const int bits = (f.bold() ? 1 : 0) | (f.italic() ? 2 : 0) | (f.underline() ? 4 : 0);
        qsizetype cls = classBits.indexOf(bits);
        if (cls < 0) {
            cls = classBits.size();
            classBits.append(bits);
            classMetrics.append(QFontMetrics(f));
            trailingBlank.append(classMetrics.last().horizontalAdvance(QLatin1Char(' ')));
        }
        fontClass.append(int(cls));
    }
    classes = int(classBits.size());

    const OutlineLabelLevel &first = labels.first();
    const QString sampleText = (isNoneLabelText(first.prefix) ? QStringLiteral(" ") : first.prefix) + first.text
        + QStringLiteral("00") + (isNoneLabelText(first.suffix) ? QStringLiteral(" ") : first.suffix);
    sample = classMetrics.at(fontClass.first()).horizontalAdvance(sampleText);

    viewClass = classes;
    const QFontMetrics fm = view.fontMetrics();
    classMetrics.append(fm);
    trailingBlank.append(fm.horizontalAdvance(QLatin1Char(' ')));

    asciiAdvance.resize(std::size_t(classes + 1));
    for (auto &table : asciiAdvance)
        table.fill(-1);
    fixedWidth.assign(std::size_t((classes + 1) * c), -1);
    // The advances of numbers depend on the label records and the fonts
    // only, so they are kept from one measurement to the next: a rebuild
    // after an edit spells out no number measured before.
    const QString fontKey = view.font().key();
    if (view.m_numberAdvanceLabels != labels || view.m_numberAdvanceFont != fontKey
        || numberWidth.size() != std::size_t((classes + 1) * c)) {
        view.m_numberAdvanceLabels = labels;
        view.m_numberAdvanceFont = fontKey;
        numberWidth.assign(std::size_t((classes + 1) * c), {});
    }
    recordHasPart.resize(std::size_t(c));
    recordCumulative.resize(std::size_t(c));
    recordDecimal.resize(std::size_t(c));
    for (qsizetype i = 0; i < c; ++i) {
        const OutlineLabelLevel &r = labels.at(i);
        recordHasPart[std::size_t(i)] = !r.label.isEmpty() || !r.text.isEmpty() ? 1 : 0;
        recordCumulative[std::size_t(i)] = r.cumulative ? 1 : 0;
        recordDecimal[std::size_t(i)] = !r.label.isEmpty() && formatLabelNumber(r.label, 10) == QLatin1String("10") ? 1 : 0;
    }
}

int LarkOutlineView::LabelMeasure::textAdvance(int cls, const QString &text)
{
    // A label is measured as its fixed texts (once per record and font class)
    // plus the advances of its number's characters (once per character): a
    // rebuild of a large outline shapes a few dozen texts instead of one per
    // item.
    int w = 0;
    for (QChar ch : text) {
        if (ch.unicode() < 128) {
            int &a = asciiAdvance[std::size_t(cls)][ch.unicode()];
            if (a < 0)
                a = classMetrics.at(cls).horizontalAdvance(ch);
            w += a;
        } else {
            w += classMetrics.at(cls).horizontalAdvance(ch);
        }
    }
    return w;
}

int LarkOutlineView::LabelMeasure::partAdvance(int cls, int record, int number)
{
    const OutlineLabelLevel &r = labels.at(record);
    const std::size_t slot = std::size_t(cls * c + record);
    int &fixed = fixedWidth[slot];
    if (fixed < 0)
        fixed = std::max(0, classMetrics.at(cls).horizontalAdvance(view.labelPart(r, 1))
                                - textAdvance(cls, formatLabelNumber(r.label, 1)));
    if (r.label.isEmpty())
        return fixed;
    std::vector<quint16> &known = numberWidth[slot];
    const qsizetype rows = view.m_rowIds.size();
    if (number < 0 || number > rows + 1)
        return fixed + textAdvance(cls, formatLabelNumber(r.label, number));
    // Doubled as numbers grow, but never past the rows' count: a long list
    // of siblings leaves no room for twice the numbers it met.
    if (std::size_t(number) >= known.size()) {
        const std::size_t cap = std::size_t(rows) + 2;
        const std::size_t size = std::max(std::size_t(number) + 1, std::min(2 * known.size(), cap));
        known.reserve(size);
        known.resize(size, kUnmeasured);
    }
    quint16 &w = known[std::size_t(number)];
    if (w == kUnmeasured)
        w = quint16(std::min(textAdvance(cls, formatLabelNumber(r.label, number)), int(kUnmeasured) - 1));
    return fixed + int(w);
}

int LarkOutlineView::LabelMeasure::chainWidth(const LarkNode &node, int cls)
{
    const LarkModel *m = view.model();
    int width = 0;
    int steps = 0;
    for (const LarkNode *x = &node; x && steps < 1024; ++steps) {
        const int r = view.labelRecordIndex(x->lvl);
        if (hasPart(r))
            width += partAdvance(cls, r, view.labelSequenceNumber(x->gid));
        if (x->par == 0 || x->par == x->gid)
            break;
        x = m->item(x->par);
    }
    return width;
}

LabelWidthTally::Widths LarkOutlineView::LabelMeasure::widthsOf(const RowFacts &node, const LarkNode *record,
                                                                 int number, int knownChain, int ownPart)
{
    LabelWidthTally::Widths w;
    const int index = view.labelRecordIndex(node.lvl);
    w.record = index;
    if (node.skipLabel || !recordHasPart[std::size_t(index)] || node.blank) {
        // No label: only the sample width counts.
        w.level = sample;
        return w;
    }
    const int cls = fontClass.at(index);
    int width = 0;
    if (!recordCumulative[std::size_t(index)] || node.lvl <= 1)
        width = ownPart >= 0 ? ownPart : partAdvance(cls, index, number);
    else
        width = knownChain >= 0 ? knownChain : chainWidth(record ? *record : *view.model()->item(node.id), cls);
    width += trailingBlank.at(cls);
    w.level = std::max(width, sample);
    if (node.lvl <= 1) {
        // A record without a font style measures in the view's own font.
        const int topPart = classBits.at(cls) == 0 ? width - trailingBlank.at(cls)
                                                   : partAdvance(viewClass, index, number);
        const int topWidth = topPart + trailingBlank.at(viewClass);
        w.top = base + std::max(topWidth, sample) + 6;
    }
    return w;
}

bool LarkOutlineView::LabelMeasure::tabularDigits(int cls)
{
    if (digitsAlike.size() != std::size_t(classes + 1))
        digitsAlike.assign(std::size_t(classes + 1), -1);
    qint8 &alike = digitsAlike[std::size_t(cls)];
    if (alike < 0) {
        const int zero = textAdvance(cls, QStringLiteral("0"));
        alike = 1;
        for (char d = '1'; d <= '9' && alike; ++d)
            alike = textAdvance(cls, QString(QLatin1Char(d))) == zero ? 1 : 0;
    }
    return alike == 1;
}

bool LarkOutlineView::LabelMeasure::digitCountDecides(int record)
{
    if (!hasPart(record) || labels.at(record).label.isEmpty())
        return true;
    if (!recordDecimal[std::size_t(record)])
        return false;
    for (int k = 0; k <= classes; ++k) {
        if (!tabularDigits(k))
            return false;
    }
    return true;
}

bool LarkOutlineView::LabelMeasure::partsAlike(int record, int a, int b)
{
    if (a == b || !hasPart(record) || labels.at(record).label.isEmpty())
        return true;
    // Decimal numbers: a renumbering moves many of them by one, and in
    // fonts whose digits are equally wide only a change in the count of
    // digits changes the width, without spelling either number out.
    if (a > 0 && b > 0 && recordDecimal[std::size_t(record)]) {
        bool tabular = true;
        for (int k = 0; k <= classes && tabular; ++k)
            tabular = tabularDigits(k);
        if (tabular)
            return decimalDigits(a) == decimalDigits(b);
    }
    for (int k = 0; k <= classes; ++k) {
        if (partAdvance(k, record, a) != partAdvance(k, record, b))
            return false;
    }
    return true;
}

int LarkOutlineView::baseIndent() const
{
    // Measuring the two spaces lays them out, and every row's indent asks
    // for them: the width is kept with a copy of the font it was measured
    // in. A copy stays one until the font is set or resolved again (for
    // another screen, say), so the width is measured again exactly when the
    // font may measure otherwise. Views share the widgets' font, so one
    // width serves them all. The font is never destroyed: it may outlive
    // the font database at exit.
    static QFont *measuredFont = new QFont;
    static int measuredWidth = -1;
    if (measuredWidth < 0 || !measuredFont->isCopyOf(font())) {
        *measuredFont = font();
        measuredWidth = fontMetrics().horizontalAdvance(QStringLiteral("  "));
    }
    return measuredWidth;
}

int LarkOutlineView::levelIndentWidth() const
{
    return baseIndent() + m_levelLabelWidths.value(0, 0);
}

void LarkOutlineView::updateLabelColumnWidth()
{
    m_labelColumnWidth = 0;
    m_levelLabelWidths.clear();
    const QFontMetrics fm = fontMetrics();
    const int base = baseIndent();
    const int digit = fm.horizontalAdvance(QLatin1Char('0'));
    const int minimum = 5 * digit + base + 4;

    if (m_outlineMode == OutlineTickler || m_outlineMode == OutlineDay) {
        int sample = m_outlineMode == OutlineTickler ? 4 + fm.horizontalAdvance(QStringLiteral(" 12/31/2026 "))
                                                     : 8 + fm.horizontalAdvance(QStringLiteral(" 12:00p "));
        if (m_outlineMode == OutlineDay) {
            // Another language writes its times longer ("오전 10:00"): the
            // column takes the widest of the day's hours.
            for (int hour = 0; hour < 24; ++hour)
                sample = std::max(sample, 8 + fm.horizontalAdvance(QLatin1Char(' ') + formatTime(QTime(hour, 0))
                                                                    + QLatin1Char(' ')));
        }
        m_labelColumnWidth = std::max(base + sample, minimum);
        if (!m_outlineLabels.isEmpty())
            m_levelLabelWidths = QList<int>(m_outlineLabels.size(), 8);
        return;
    }
    const LarkModel *m = model();
    if (!m || m_outlineLabels.isEmpty()) {
        m_labelColumnWidth = minimum;
        return;
    }

    const qsizetype c = m_outlineLabels.size();
    m_levelLabelWidths = QList<int>(c, 0);
    if (c == 1 && m_outlineLabels.first().label.isEmpty() && m_outlineLabels.first().text.isEmpty()) {
        // One level without a number or text, what a notepad without numbering
        // gets: every item measures as the sample and counts as a top item, so
        // the hidden items need not be walked (a filter that hides most of a
        // large outline would otherwise measure all of them).
        qsizetype shownItems = 0;
        for (qsizetype r = 0; r < m_rowIds.size(); ++r)
            if (rowFacts(r).item)
                ++shownItems;
        const qsizetype topCount = std::max<qsizetype>(shownItems, m->items.size());
        if (topCount > 0) {
            const OutlineLabelLevel &only = m_outlineLabels.first();
            QFont f = font();
            applyLabelFontStyle(f, only.fontStyle);
            const QString sampleText = (isNoneLabelText(only.prefix) ? QStringLiteral(" ") : only.prefix)
                + QStringLiteral("00") + (isNoneLabelText(only.suffix) ? QStringLiteral(" ") : only.suffix);
            m_levelLabelWidths[0] = QFontMetrics(f).horizontalAdvance(sampleText);
        }
        const int extra = topCount >= 10 ? digit * (decimalDigits(topCount) - 1) : 0;
        m_labelColumnWidth = extra - 2;
        if (m_labelColumnWidth <= 0)
            m_labelColumnWidth = base + 5 * digit + 12;
        m_labelColumnWidth = std::max(m_labelColumnWidth, minimum);
        return;
    }
    LabelMeasure lm(*this);
    const QList<int> &fontClass = lm.fontClass;
    const QList<int> &classBits = lm.classBits;
    const int sample = lm.sample;
    const int classes = lm.classes;
    const int viewClass = lm.viewClass;
    std::vector<std::vector<quint16>> &numberWidth = lm.numberWidth;
    std::vector<int> &fixedWidth = lm.fixedWidth;
    const auto partAdvance = [&lm](int cls, int record, int number) { return lm.partAdvance(cls, record, number); };
    const auto hasPart = [&lm](int record) { return lm.hasPart(record); };
    const std::vector<quint8> &recordHasPart = lm.recordHasPart;
    const std::vector<quint8> &recordCumulative = lm.recordCumulative;
    const QList<int> &trailingBlank = lm.trailingBlank;

    int widestTop = 0;
    int *levelWidths = m_levelLabelWidths.data();
    // knownChain: the cumulative width of the label's parts in the item's font
    // class, or -1 when it has to be walked.
    // node: the item's record, asked for only when its chain has to be walked.
    // ownPart: the advance of the item's own part in its record's font class,
    // or -1 when it is not known yet.
    const auto measureItem = [&](const RowFacts &node, const LarkNode *record, int number, int knownChain,
                                 int ownPart = -1) {
        const LabelWidthTally::Widths w = lm.widthsOf(node, record, number, knownChain, ownPart);
        levelWidths[w.record] = std::max(levelWidths[w.record], w.level);
        widestTop = std::max(widestTop, w.top);
    };

    // Without a cumulative label a label's width follows from its record and
    // its number alone: the pass over the rows only marks which numbers each
    // record shows, and each number met is measured once after it, whatever
    // the number of rows that carry it. Otherwise (chained) every row is
    // measured with the widths of its shown ancestors.
    bool chained = !m_labelWidthsPerNumber;
    for (qsizetype i = 0; i < c; ++i)
        chained = chained || (recordCumulative[std::size_t(i)] && recordHasPart[std::size_t(i)]);
    std::vector<std::vector<quint8>> numbersMet(chained ? 0 : std::size_t(c));
    std::vector<quint8> topNumbersMet; // the numbers of level 0 and 1 items, record 0's
    std::vector<quint8> unlabelledMet(std::size_t(c), 0);
    const qsizetype numberBound = m_rowIds.size() + 1;
    const auto markNumber = [](std::vector<quint8> &met, int number) {
        if (std::size_t(number) >= met.size())
            met.resize(std::max(std::size_t(number) + 1, 2 * met.size()), 0);
        met[std::size_t(number)] = 1;
    };
    const auto notePlainItem = [&](const RowFacts &node, int index, int number) {
        if (node.skipLabel || !recordHasPart[std::size_t(index)] || node.blank) {
            unlabelledMet[std::size_t(index)] = 1;
        } else if (number < 0 || number > numberBound) {
            measureItem(node, nullptr, number, -1);
        } else {
            markNumber(numbersMet[std::size_t(index)], number);
            if (node.lvl <= 1)
                markNumber(topNumbersMet, number);
        }
    };
    // The widest advance of the marked numbers' parts in a record and font
    // class, or -1 when none is marked. The last one measured first sizes
    // the kept advances for all of them; those not met before are measured.
    const auto widestMarked = [&](int cls, int record, const std::vector<quint8> &met) {
        std::size_t last = met.size();
        while (last > 0 && !met[last - 1])
            --last;
        if (last == 0)
            return -1;
        const int lastPart = partAdvance(cls, record, int(last - 1));
        if (m_outlineLabels.at(record).label.isEmpty())
            return lastPart; // no number: every part is as wide
        const std::vector<quint16> &known = numberWidth[std::size_t(cls * c + record)];
        int widest = 0;
        for (std::size_t n = 0; n < last; ++n) {
            if (!met[n])
                continue;
            const int w = known[n] == kUnmeasured ? partAdvance(cls, record, int(n)) - fixedWidth[std::size_t(cls * c + record)]
                                                  : int(known[n]);
            widest = std::max(widest, w);
        }
        return fixedWidth[std::size_t(cls * c + record)] + widest;
    };
    // What measureItem would have made of the marked numbers, in any order.
    const auto measureMarkedNumbers = [&]() {
        for (qsizetype index = 0; index < c; ++index) {
            int &widest = levelWidths[index];
            if (unlabelledMet[std::size_t(index)])
                widest = std::max(widest, sample);
            const int cls = fontClass.at(index);
            const int part = widestMarked(cls, int(index), numbersMet[std::size_t(index)]);
            if (part >= 0)
                widest = std::max(widest, std::max(part + trailingBlank.at(cls), sample));
        }
        const int cls = fontClass.at(0);
        const int topPart = widestMarked(classBits.at(cls) == 0 ? cls : viewClass, 0, topNumbersMet);
        if (topPart >= 0)
            widestTop = std::max(widestTop, base + std::max(topPart + trailingBlank.at(viewClass), sample) + 6);
    };

    // Shown items in row order: a stack of the shown ancestors carries each
    // one's cumulative width per font class, so no shown item walks its
    // parents. The stack is flat: entry d's widths are prefix[d * classes ..].
    std::vector<LarkGid> stackGid;
    std::vector<quint8> stackRooted; // the entry's chain reaches a top-level item
    std::vector<int> prefix;
    const std::size_t k0 = std::size_t(classes);
    const bool rowNumbers = m_rowNumbers.size() == m_rowIds.size();
    qsizetype shownItems = 0;
    qsizetype topCount = 0;
    // Items below collapsed rows, walked on the outline index right after
    // their row while the index describes the model of this build: the
    // subtree follows its item in the index, and the widths of the chain
    // above come from the stack. They count only when they are all the
    // items no row shows; otherwise the whole table is measured below.
    const bool hiddenFromIndex = m_indexLive && !m_index.chainRepeats && model() == m_indexModel;
    bool hiddenHold = hiddenFromIndex;
    qsizetype hiddenCount = 0;
    qsizetype hiddenTop = 0;
    std::vector<quint8> hiddenMet;
    std::vector<int> hiddenPos;
    std::vector<quint8> hiddenKnown; // the entry's widths hold its whole chain
    std::vector<int> hiddenPrefix;
    const auto walkHidden = [&](LarkGid rootGid, bool rooted) {
        const int root = m_index.position.value(rootGid);
        if (root < 0 || root >= m_index.chainLength) {
            hiddenHold = false;
            return;
        }
        if (hiddenMet.empty())
            hiddenMet.assign(m_index.order.size(), 0);
        hiddenPos.assign(1, root);
        hiddenKnown.assign(1, rooted ? 1 : 0);
        if (chained)
            hiddenPrefix.assign(prefix.end() - std::ptrdiff_t(k0), prefix.end());
        const quint8 rootLevel = m_index.levels[std::size_t(root)];
        for (qsizetype q = root + 1; q < m_index.chainLength && m_index.levels[std::size_t(q)] > rootLevel; ++q) {
            if (!chained) {
                // Every item without a row is numbered 1.
                if (hiddenMet[std::size_t(q)])
                    continue;
                const RowFacts f = factsAt(int(q));
                if (rowOf(f.id) >= 0)
                    continue;
                hiddenMet[std::size_t(q)] = 1;
                if (++hiddenCount > m->items.size()) {
                    hiddenHold = false;
                    return;
                }
                const int record = labelRecordIndex(f.lvl);
                if (record == 0)
                    ++hiddenTop;
                notePlainItem(f, record, 1);
                continue;
            }
            const int parent = m_index.parentPos[std::size_t(q)];
            while (!hiddenPos.empty() && hiddenPos.back() != parent) {
                hiddenPos.pop_back();
                hiddenKnown.pop_back();
                hiddenPrefix.resize(hiddenPrefix.size() - k0);
            }
            const RowFacts f = factsAt(int(q));
            const int row = rowOf(f.id);
            // An item without a row is numbered 1, one with a row elsewhere
            // keeps its row's number.
            const int number = row < 0 ? 1 : rowNumbers ? m_rowNumbers.at(row) : labelSequenceNumber(f.id);
            const int record = labelRecordIndex(f.lvl);
            const bool withAbove = !hiddenPos.empty();
            const bool chainKnown = withAbove && hiddenKnown.back();
            const std::size_t above = hiddenPrefix.size() - (withAbove ? k0 : 0);
            hiddenPos.push_back(int(q));
            hiddenKnown.push_back(chainKnown ? 1 : 0);
            for (std::size_t k = 0; k < k0; ++k) {
                const int base = withAbove ? hiddenPrefix[above + k] : 0;
                hiddenPrefix.push_back(base + (hasPart(record) ? partAdvance(int(k), record, number) : 0));
            }
            if (row >= 0 || hiddenMet[std::size_t(q)])
                continue;
            hiddenMet[std::size_t(q)] = 1;
            if (++hiddenCount > m->items.size()) {
                hiddenHold = false;
                return;
            }
            if (record == 0)
                ++hiddenTop;
            const int known = chainKnown ? hiddenPrefix[hiddenPrefix.size() - k0 + std::size_t(fontClass.at(record))] : -1;
            measureItem(f, m_index.nodes[std::size_t(q)], 1, known);
        }
    };
    const bool factsTaken = m_factsLive && m_rowFacts.size() == std::size_t(m_rowIds.size());
    if (!chained) {
        // A tight pass: the facts taken with the rows read in place, each
        // level's record from a table.
        std::array<int, 256> recordOfLevel;
        for (int l = 0; l < 256; ++l)
            recordOfLevel[std::size_t(l)] = labelRecordIndex(l);
        const RowFacts *taken = m_rowFacts.data();
        const LarkRowId *ids = m_rowIds.constData();
        const qint32 *numbers = rowNumbers ? m_rowNumbers.constData() : nullptr;
        RowFacts read;
        for (qsizetype r = 0; r < m_rowIds.size(); ++r) {
            const RowFacts &node = factsTaken && taken[r].id == ids[r] ? taken[r] : (read = rowFacts(r));
            if (!node.item)
                continue;
            ++shownItems;
            const int record = recordOfLevel[node.lvl];
            if (record == 0)
                ++topCount;
            notePlainItem(node, record, numbers ? numbers[r] : labelSequenceNumber(node.id));
            if (node.collapsed && hiddenHold)
                walkHidden(node.id, false);
        }
        measureMarkedNumbers();
    }
    for (qsizetype r = 0; chained && r < m_rowIds.size(); ++r) {
        const RowFacts node = factsTaken && m_rowFacts[std::size_t(r)].id == m_rowIds.at(r)
                                  ? m_rowFacts[std::size_t(r)]
                                  : rowFacts(r);
        const LarkRowId id = node.id;
        if (!node.item) {
            stackGid.clear();
            stackRooted.clear();
            prefix.clear();
            continue;
        }
        ++shownItems;
        if (labelRecordIndex(node.lvl) == 0)
            ++topCount;
        const int number = rowNumbers ? m_rowNumbers.at(r) : labelSequenceNumber(id);
        while (!stackGid.empty() && stackGid.back() != node.par) {
            stackGid.pop_back();
            stackRooted.pop_back();
            prefix.resize(prefix.size() - k0);
        }
        const bool chainKnown = node.par == 0 || !stackGid.empty();
        const bool withAbove = node.par != 0 && !stackGid.empty();
        const bool rooted = node.par == 0 || (withAbove && stackRooted.back());
        const int record = labelRecordIndex(node.lvl);
        const std::size_t above = prefix.size() - (withAbove ? k0 : 0);
        const std::size_t ownClass = std::size_t(fontClass.at(record));
        int ownPart = 0;
        for (std::size_t k = 0; k < k0; ++k) {
            const int base = withAbove ? prefix[above + k] : 0;
            const int part = recordHasPart[std::size_t(record)] ? partAdvance(int(k), record, number) : 0;
            if (k == ownClass)
                ownPart = part;
            prefix.push_back(base + part);
        }
        stackGid.push_back(id);
        stackRooted.push_back(rooted ? 1 : 0);
        measureItem(node, nullptr, number, chainKnown ? prefix[prefix.size() - k0 + ownClass] : -1, ownPart);
        if (node.collapsed && hiddenHold)
            walkHidden(id, rooted);
    }

    // The items no row shows, on the outline index while it describes the
    // model: flat arrays in outline order, where each parent comes before its
    // children, so a cumulative label's width is its parent's plus its own
    // part. A filter that hides most of a large outline then costs a pass
    // over a few bytes per item instead of a visit to each item's record.
    // Declines (false) where the index does not hold every item once or the
    // chain is damaged; the caller then walks the model.
    const auto rowlessOnIndex = [&](qsizetype &wholeTopCount) {
        if (!m_rowlessLabelsFromIndex)
            return false;
        const bool indexHolds = (m_indexLive && m_indexModel == m) || keptIndexIsCurrent();
        const qsizetype n = qsizetype(m_index.order.size());
        if (!indexHolds || m_index.chainRepeats || m_index.chainLength != n || n != m->items.size()
            || m_index.levels.size() != std::size_t(n) || m_index.flags.size() != std::size_t(n))
            return false;
        static thread_local std::vector<int> rowAt;
        rowAt.assign(std::size_t(n), -1);
        for (qsizetype r = 0; r < m_rowIds.size(); ++r) {
            const LarkRowId id = m_rowIds.at(r);
            if (isSentinelRowId(id))
                continue;
            const int p = m_index.position.value(id);
            if (p < 0)
                continue;
            // An item on two rows is numbered as the row the view finds it at.
            int &at = rowAt[std::size_t(p)];
            if (at < 0 || rowOf(id) == r)
                at = int(r);
        }
        bool chains = false;
        for (qsizetype i = 0; i < c; ++i)
            chains = chains || (m_outlineLabels.at(i).cumulative && hasPart(int(i)));
        static thread_local std::vector<int> chainWidths; // per position and font class
        static thread_local std::vector<quint16> chainDepth;
        if (chains) {
            chainWidths.assign(std::size_t(n) * k0, 0);
            chainDepth.assign(std::size_t(n), 0);
        }
        // Every rowless item is numbered 1, so per record only three things
        // matter: whether one has no label (the sample width), whether one
        // has a plain label, and the widest cumulative chain.
        static thread_local std::vector<quint8> recordFlags;
        static thread_local std::vector<int> widestChain;
        enum : quint8 { Unlabelled = 1, Plain = 2, PlainTop = 4 };
        recordFlags.assign(std::size_t(c), 0);
        widestChain.assign(std::size_t(c), -1);
        std::vector<int> firstPart(k0, 0); // the entry's own part per font class
        qsizetype top = 0;
        for (qsizetype p = 0; p < n; ++p) {
            const std::size_t i = std::size_t(p);
            const quint8 level = m_index.levels[i];
            const int record = labelRecordIndex(level);
            if (record == 0)
                ++top;
            const int row = rowAt[i];
            if (chains) {
                const int parent = m_index.parentPos[i];
                // A parent after its child means a cycle or a damaged chain;
                // a chain longer than a label walk goes is cut there.
                if (parent >= p)
                    return false;
                const quint16 depth = parent >= 0 ? quint16(chainDepth[std::size_t(parent)] + 1) : 1;
                if (depth > 1024)
                    return false;
                chainDepth[i] = depth;
                if (hasPart(record)) {
                    const int number = row < 0 ? 1
                                       : rowNumbers ? m_rowNumbers.at(row)
                                                    : labelSequenceNumber(m_index.order[i]);
                    for (std::size_t k = 0; k < k0; ++k)
                        firstPart[k] = partAdvance(int(k), record, number);
                } else {
                    std::fill(firstPart.begin(), firstPart.end(), 0);
                }
                const int *above = parent >= 0 ? &chainWidths[std::size_t(parent) * k0] : nullptr;
                int *own = &chainWidths[i * k0];
                for (std::size_t k = 0; k < k0; ++k)
                    own[k] = (above ? above[k] : 0) + firstPart[k];
            }
            if (row >= 0)
                continue;
            const quint8 f = m_index.flags[i];
            quint8 &seen = recordFlags[std::size_t(record)];
            if ((f & (OutlineIndex::Blank | OutlineIndex::SkipLabel)) || !hasPart(record))
                seen |= Unlabelled;
            else if (!m_outlineLabels.at(record).cumulative || level <= 1)
                seen |= level <= 1 ? (Plain | PlainTop) : Plain;
            else
                widestChain[std::size_t(record)] = std::max(widestChain[std::size_t(record)],
                                                            chainWidths[i * k0 + std::size_t(fontClass.at(record))]);
        }
        for (qsizetype record = 0; record < c; ++record) {
            const quint8 seen = recordFlags[std::size_t(record)];
            const int cls = fontClass.at(record);
            int widest = seen ? sample : -1;
            if (seen & Plain)
                widest = std::max(widest, partAdvance(cls, int(record), 1) + trailingBlank.at(cls));
            if (widestChain[std::size_t(record)] >= 0)
                widest = std::max({widest, sample, widestChain[std::size_t(record)] + trailingBlank.at(cls)});
            if (widest >= 0)
                m_levelLabelWidths[record] = std::max(m_levelLabelWidths.at(record), widest);
            if (seen & PlainTop) {
                const int topWidth = partAdvance(viewClass, int(record), 1) + trailingBlank.at(viewClass);
                widestTop = std::max(widestTop, base + std::max(topWidth, sample) + 6);
            }
        }
        wholeTopCount = top;
        return true;
    };

    // The whole outline counts: its top items, and the items no row shows
    // (under collapsed items, outside the shown sections) are measured too,
    // so showing them later keeps the column as it is.
    if (hiddenHold && shownItems + hiddenCount == m->items.size()) {
        topCount += hiddenTop;
    } else if (shownItems < m->items.size() && rowlessOnIndex(topCount)) {
        // Measured on the index.
    } else if (shownItems < m->items.size()) {
        std::vector<const LarkNode *> hidden;
        if (itemsBelowCollapsedRows(shownItems, hidden)) {
            for (const LarkNode *node : hidden) {
                if (labelRecordIndex(node->lvl) == 0)
                    ++topCount;
                measureItem(factsOf(node->gid, node), node, 1, -1);
            }
        } else {
            topCount = 0;
            for (auto it = m->items.cbegin(); it != m->items.cend(); ++it) {
                const LarkNode &node = it.value();
                if (labelRecordIndex(node.lvl) == 0)
                    ++topCount;
                if (rowOf(it.key()) < 0)
                    measureItem(factsOf(it.key(), &node), &node, labelSequenceNumber(it.key()), -1);
            }
        }
    }
    m_labelColumnWidth = labelColumnWidthFor(topCount, widestTop);
}

bool LarkOutlineView::itemsBelowCollapsedRows(qsizetype shownItems, std::vector<const LarkNode *> &hidden) const
{
    // Rows list each item once, so the items without a row number exactly
    // the table's size less the item rows. Where the subtrees of collapsed
    // rows hold that many distinct rowless items, they are all of them; a
    // section view of part of the outline, or a damaged chain, falls short
    // and the caller walks the table instead.
    const LarkModel *m = model();
    const qsizetype wanted = m->items.size() - shownItems;
    RowIndex met;
    met.reset(std::min<qsizetype>(wanted, 4096));
    qsizetype steps = 0;
    for (qsizetype r = 0; r < m_rowIds.size(); ++r) {
        const RowFacts f = rowFacts(r);
        if (!f.item || !f.collapsed)
            continue;
        const LarkNode *root = m->item(f.id);
        if (!root)
            continue;
        // The subtree follows its item in the chain, each entry deeper than it.
        for (const LarkNode *d = m->item(root->nex); d && d->lvl > root->lvl; d = m->item(d->nex)) {
            if (++steps > m->items.size())
                return false;
            if (rowOf(d->gid) >= 0 || !met.insertIfAbsent(d->gid, 0))
                continue;
            hidden.push_back(d);
            if (qsizetype(hidden.size()) > wanted)
                return false;
        }
    }
    return qsizetype(hidden.size()) == wanted;
}

int LarkOutlineView::itemTextLeft(LarkGid gid) const
{
    const LarkModel *m = model();
    const LarkNode *node = m ? m->item(gid) : nullptr;
    const int w = m_labelColumnWidth;
    if (!node)
        return w <= 0 ? 0 : w + 32;
    const int level = node->lvl;
    if (w <= 0)
        return level * levelIndentWidth() + 34;
    return levelIndentWidth() * std::max(level - 1, 0) + w + 32;
}

int LarkOutlineView::textIndent(int row) const
{
    if (row < 0 || row >= rowCount())
        return 2;
    const LarkRowId id = rowId(row);
    return itemTextLeft(isSentinelRowId(id) ? 0 : id);
}

int LarkOutlineView::itemColumnMinWidth() const
{
    return m_labelColumnWidth + 75;
}

QFont LarkOutlineView::rowFont(int row) const
{
    QFont f = font();
    if (!m_levelStylesSet || m_levelStyles.isEmpty() || row < 0 || row >= rowCount())
        return f;
    const LarkRowId id = rowId(row);
    const LarkNode *node = model() && !isSentinelRowId(id) ? model()->item(id) : nullptr;
    if (!node)
        return f;
    const int index = node->lvl <= 1 ? 0 : node->lvl <= 9 ? node->lvl - 1 : 8;
    if (index >= m_levelStyles.size())
        return f;
    const OutlineLevelStyle &style = m_levelStyles.at(index);
    if (!style.font.isEmpty())
        f.setFamily(style.font);
    if (style.size > 0)
        f.setPointSize(style.size);
    if (style.bold)
        f.setWeight(QFont::Bold);
    if (style.italic)
        f.setItalic(true);
    if (style.underline)
        f.setUnderline(true);
    return f;
}

void LarkOutlineView::setOutlineLevelStyles(const QList<OutlineLevelStyle> &styles)
{
    if (m_levelStylesSet && styles == m_levelStyles)
        return;
    m_levelStyles = styles;
    m_levelStylesSet = true;
    requestRelayout();
}
