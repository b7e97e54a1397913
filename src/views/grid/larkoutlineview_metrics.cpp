// The label column's width, the indent per level, where item text starts and
// the font of a row from the per-level outline styles.

#include "views/grid/larkoutlineview.h"

#include "model/larkmodel.h"

#include <QFontMetrics>

#include <algorithm>

namespace {

bool isNoneText(const QString &s)
{
    return s.isEmpty() || s == u"<None>";
}

QFont labelFont(QFont font, const QString &style)
{
    applyLabelFontStyle(font, style);
    return font;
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

int LarkOutlineView::baseIndent() const
{
    return fontMetrics().horizontalAdvance(QStringLiteral("  "));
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
        const int sample = m_outlineMode == OutlineTickler
                               ? 4 + fm.horizontalAdvance(QStringLiteral(" 12/31/2026 "))
                               : 8 + fm.horizontalAdvance(QStringLiteral(" 12:00p "));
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
    QList<QFontMetrics> recordMetrics;
    recordMetrics.reserve(c);
    for (const OutlineLabelLevel &r : m_outlineLabels)
        recordMetrics.append(QFontMetrics(labelFont(font(), r.fontStyle)));

    const OutlineLabelLevel &first = m_outlineLabels.first();
    const QString sampleText = (isNoneText(first.prefix) ? QStringLiteral(" ") : first.prefix) + first.text
        + QStringLiteral("00") + (isNoneText(first.suffix) ? QStringLiteral(" ") : first.suffix);
    const int sample = recordMetrics.first().horizontalAdvance(sampleText);

    // A label is measured as the sum of its parts, each part (a record and a
    // number) measured once per record font: exact but for kerning across the
    // parts' edges, and a rebuild of a large outline shapes a few dozen texts
    // instead of one per item.
    QHash<quint64, int> partWidth;
    const auto partAdvance = [&](int fontRecord, int record, int number) {
        const quint64 key = (quint64(quint32(fontRecord)) << 48) | (quint64(quint32(record)) << 32) | quint32(number);
        auto it = partWidth.constFind(key);
        if (it == partWidth.constEnd())
            it = partWidth.insert(key, recordMetrics.at(fontRecord).horizontalAdvance(
                                           labelPart(m_outlineLabels.at(record), number)));
        return it.value();
    };
    QList<int> trailingBlank;
    for (const QFontMetrics &rm : recordMetrics)
        trailingBlank.append(rm.horizontalAdvance(QLatin1Char(' ')));
    const QFontMetrics viewMetrics = fm;
    QHash<int, int> topWidthByNumber; // number -> advance in the view's font

    const auto numberOf = [&](LarkGid gid) { return labelSequenceNumber(gid); };
    qsizetype topCount = 0;
    int widestTop = 0;
    for (auto it = m->items.cbegin(); it != m->items.cend(); ++it) {
        const LarkNode &node = it.value();
        const int index = labelRecordIndex(node.lvl);
        if (index == 0)
            ++topCount;
        const OutlineLabelLevel &own = m_outlineLabels.at(index);
        if (node.skipLabel || (own.label.isEmpty() && own.text.isEmpty()) || isBlankItem(it.key(), &node)) {
            // No label: only the sample width counts.
            m_levelLabelWidths[index] = std::max(m_levelLabelWidths.at(index), sample);
            continue;
        }
        int width = 0;
        if (!own.cumulative || node.lvl <= 1) {
            width = partAdvance(index, index, numberOf(it.key())) + trailingBlank.at(index);
        } else {
            // The chain up to the top item, each item once.
            int steps = 0;
            for (const LarkNode *x = &node; x && steps < 1024; ++steps) {
                const int r = labelRecordIndex(x->lvl);
                const OutlineLabelLevel &rec = m_outlineLabels.at(r);
                if (!rec.label.isEmpty() || !rec.text.isEmpty())
                    width += partAdvance(index, r, numberOf(x->gid));
                if (x->par == 0 || x->par == x->gid)
                    break;
                x = m->item(x->par);
            }
            width += trailingBlank.at(index);
        }
        m_levelLabelWidths[index] = std::max(m_levelLabelWidths.at(index), std::max(width, sample));
        if (node.lvl <= 1) {
            const int number = numberOf(it.key());
            auto top = topWidthByNumber.constFind(number);
            if (top == topWidthByNumber.constEnd())
                top = topWidthByNumber.insert(number, viewMetrics.horizontalAdvance(labelPart(own, number))
                                                          + viewMetrics.horizontalAdvance(QLatin1Char(' ')));
            widestTop = std::max(widestTop, base + std::max(top.value(), sample) + 6);
        }
    }
    const int extra = topCount >= 10 ? digit * (decimalDigits(topCount) - 1) : 0;
    m_labelColumnWidth = extra + widestTop - 2;
    if (m_labelColumnWidth <= 0)
        m_labelColumnWidth = base + 5 * digit + 12;
    m_labelColumnWidth = std::max(m_labelColumnWidth, minimum);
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
