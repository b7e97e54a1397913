/*
 * Paints and measures table cells that may hold very many lines without laying out their whole
 * text. Both paint and sizeHint read the line count from the index and leave short cells to the
 * base class. For a long cell, sizeHint lets the style measure a sample of lines and adds the
 * height of the rest, while paint draws the empty cell first and then just the lines in view over
 * it. Both rest on one uniform line height taken from the cell's font.
 */
#include "find/ui/crosstabcelldelegate.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QFontMetrics>
#include <QPainter>
#include <QStyle>

#include <algorithm>
#include <cmath>

namespace {

// Where the line that starts at from ends: at a line feed as the cell holds
// it, or a line separator as the delegate hands it to the style; -1 at the
// end of the text.
qsizetype crossTabLineEnd(QStringView text, qsizetype from)
{
    for (qsizetype i = from; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c == QLatin1Char('\n') || c == QChar::LineSeparator)
            return i;
    }
    return -1;
}

} // namespace

// The views in the result point into text, so the caller must keep the string alive while using
// them. An empty text has 0 lines, but a trailing line feed opens one more: "a\n" counts 2.
CrossTabLineScan scanCrossTabLines(QStringView text, int keep)
{
    CrossTabLineScan scan;
    if (text.isEmpty())
        return scan;
    const auto longer = [](QStringView a, QStringView b) { return a.size() > b.size(); };
    qsizetype start = 0;
    while (true) {
        const qsizetype end = crossTabLineEnd(text, start);
        const QStringView line = text.mid(start, (end < 0 ? text.size() : end) - start);
        ++scan.count;
        // Once the list is full, a line must be strictly longer than the shortest kept one to
        // replace it. With keep 2, the lines a, bbb, cc give first a, then bbb and a, then bbb and
        // cc.
        if (keep > 0 && (scan.longest.size() < keep || line.size() > scan.longest.constLast().size())) {
            if (scan.longest.size() == keep)
                scan.longest.removeLast();
            // The list stays sorted from longest to shortest, so the last entry is the one to
            // drop; lines of equal length keep their order in the text.
            scan.longest.insert(std::upper_bound(scan.longest.begin(), scan.longest.end(), line, longer), line);
        }
        if (end < 0)
            break;
        start = end + 1;
    }
    return scan;
}

namespace {

const QStyle *crossTabStyle(const QStyleOptionViewItem &option)
{
    return option.widget ? option.widget->style() : QApplication::style();
}

// Lines first..last (counted from 0) of a text.
QStringView crossTabLineRange(QStringView text, int first, int last)
{
    qsizetype begin = 0;
    for (int line = 0; line < first && begin >= 0; ++line) {
        begin = crossTabLineEnd(text, begin);
        if (begin >= 0)
            ++begin;
    }
    if (begin < 0)
        return {};
    qsizetype end = begin;
    for (int line = first; line <= last && end >= 0; ++line) {
        end = crossTabLineEnd(text, end);
        if (end >= 0 && line < last)
            ++end;
    }
    return text.mid(begin, (end < 0 ? text.size() : end) - begin);
}

} // namespace

void CrossTabCellDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    const int lines = index.data(LineCountRole).toInt();
    // An index without the role reads as 0 and takes the ordinary way too.
    if (lines <= ExactLines) {
        QStyledItemDelegate::paint(painter, option, index);
        return;
    }
    QStyleOptionViewItem cell = option;
    initStyleOption(&cell, index);
    const QStyle *style = crossTabStyle(cell);
    const QString text = cell.text;
    // The cell's panel, selection and focus, without its text.
    cell.text.clear();
    style->drawControl(QStyle::CE_ItemViewItem, &cell, painter, cell.widget);

    // The part of the cell that can be seen: its rectangle cut by the viewport and by the
    // painter's clip.
    QRect shown = cell.rect;
    if (const auto *view = qobject_cast<const QAbstractItemView *>(cell.widget))
        shown &= view->viewport()->rect();
    if (painter->hasClipping())
        shown &= painter->clipBoundingRect().toAlignedRect();
    if (shown.isEmpty())
        return;
    // Where the whole text would stand, aligned in the cell as the style
    // aligns it, and the lines of it that fall into view.
    const qreal lineHeight = QFontMetrics(cell.font).height();
    const qreal textHeight = lines * lineHeight;
    qreal top = cell.rect.top();
    if (cell.displayAlignment & Qt::AlignBottom)
        top += cell.rect.height() - textHeight;
    else if (!(cell.displayAlignment & Qt::AlignTop))
        top += (cell.rect.height() - textHeight) / 2;
    const int first = std::clamp(int(std::floor((shown.top() - top) / lineHeight)), 0, lines - 1);
    // QRect::bottom() is the last pixel inside, hence the + 1. Using first as the lower bound
    // keeps the range from turning empty.
    const int last = std::clamp(int(std::floor((shown.bottom() + 1 - top) / lineHeight)), first, lines - 1);

    QStyleOptionViewItem part = cell;
    part.text = crossTabLineRange(text, first, last).toString();
    part.rect = QRect(cell.rect.left(), int(std::floor(top + first * lineHeight)), cell.rect.width(),
                      int(std::ceil((last - first + 1) * lineHeight)) + 2);
    part.displayAlignment = (cell.displayAlignment & Qt::AlignHorizontal_Mask) | Qt::AlignTop;
    // The first drawing already showed the focus; drawn again here, it would frame just the block
    // of lines.
    part.state &= ~QStyle::State_HasFocus;
    painter->save();
    // The block starts on a whole line, which can lie partly above the cell, so it is clipped to
    // keep it off the neighbouring rows.
    painter->setClipRect(cell.rect, Qt::IntersectClip);
    style->drawControl(QStyle::CE_ItemViewItem, &part, painter, part.widget);
    painter->restore();
}

QSize CrossTabCellDelegate::sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    const int lines = index.data(LineCountRole).toInt();
    if (lines <= ExactLines)
        return QStyledItemDelegate::sizeHint(option, index);
    QStyleOptionViewItem cell = option;
    initStyleOption(&cell, index);
    // The longest line by characters need not be the widest in pixels, so several are measured
    // together.
    const CrossTabLineScan scan = scanCrossTabLines(cell.text, SampledLines);
    QStringList sample;
    for (const QStringView line : scan.longest)
        sample.append(line.toString());
    cell.text = sample.join(QChar::LineSeparator);
    QSize size = crossTabStyle(cell)->sizeFromContents(QStyle::CT_ItemViewItem, &cell, QSize(), cell.widget);
    const qreal lineHeight = QFontMetrics(cell.font).height();
    // The style's height covers the sample alone, so the other lines are added. For 100 lines of
    // 15 pixels and 16 sampled, that is 1500 - 240 = 1260 more.
    size.rheight() += int(std::ceil(scan.count * lineHeight)) - int(std::ceil(sample.size() * lineHeight));
    return size;
}
