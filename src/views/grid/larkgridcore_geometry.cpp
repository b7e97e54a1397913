// Column widths and edges, header heights, row heights and tops, hit tests and
// the vertical scroll range of LarkGridCore.

#include "views/grid/larkgridcore.h"

#include "formatting/richtext.h"
#include "model/larkmodel.h"

#include <QAbstractTextDocumentLayout>
#include <QFontMetrics>
#include <QResizeEvent>
#include <QScrollBar>
#include <QTextOption>
#include <QWheelEvent>

#include <algorithm>
#include <cmath>

namespace {

// The width of a collapsed folder column, and also the line drawn between collapsed and expanded:
// visibleFolderColumnCount counts a column as expanded only when it is wider than this.
constexpr int kCollapsedWidth = 20;
// Pixels held back beside the item column once the folder columns no longer all fit.
constexpr int kColumnScrollButtons = 36;

} // namespace

// isVisibleTo asks whether the bar would show if the grid did, so widths come out the same before
// the grid itself is on screen.
int LarkGridCore::scrollBarWidthIfVisible() const
{
    return m_verticalScrollBar && m_verticalScrollBar->isVisibleTo(this) ? m_verticalScrollBar->width() : 0;
}

int LarkGridCore::availableWidth() const
{
    return width() - m_leftMargin - scrollBarWidthIfVisible();
}

int LarkGridCore::levelIndentWidth() const
{
    return fontMetrics().horizontalAdvance(QStringLiteral("  "));
}

// The width a column asks for, before any stretching. Column 0 hands back its raw width, where 0
// or less means "take what is left"; the other columns in range get a default and a floor. An
// expanded folder column stored as 0 gives 100, one stored as 5 gives 20.
int LarkGridCore::storedColumnWidth(int column) const
{
    if (column < 0 || column >= m_columns.size())
        return 0;
    const GridColumn &c = m_columns.at(column);
    if (c.folderGid == GridColumn::GanttColumn)
        return c.width <= 0 ? 320 : std::max(80, c.width);
    if (column == 0)
        return c.width;
    if (c.folderGid != GridColumn::HomeFolderColumn && !m_expandedColumns.contains(LarkGid(c.folderGid)))
        return kCollapsedWidth;
    return c.width <= 0 ? 100 : std::max(kCollapsedWidth, c.width);
}

// The share kept for the item column while counting how many folder columns fit: its stored width,
// or two fifths of the space. With 1000 available that is 400; with 150 it is the floor of 80.
int LarkGridCore::itemReserve(int available) const
{
    const int stored = m_columns.isEmpty() ? 0 : m_columns.first().width;
    return stored > 0 ? stored : std::max(80, available * 2 / 5);
}

// Counts the folder columns that fit beside the item column, starting at m_firstScrolledColumn.
// With 1000 available, an unsized item column and four folder columns of 200, room is 600 and the
// 800 do not fit; room drops to 564, two columns are taken and the third would reach 600, so the
// result is 2 (if the cap on expanded columns allows two).
int LarkGridCore::visibleFolderColumnCount() const
{
    const int n = columnCount() - 1;
    if (n <= 0)
        return 0;
    const int available = availableWidth();
    int room = available - itemReserve(available);
    if (room < kCollapsedWidth)
        return 0;
    int all = 0;
    int expanded = 0;
    for (int c = 1; c <= n; ++c) {
        const int w = storedColumnWidth(c);
        all += w;
        if (w > kCollapsedWidth)
            ++expanded;
    }
    // When everything fits, the answer does not depend on m_firstScrolledColumn;
    // clampFirstScrolledColumn then puts that back to 0.
    if (all <= room && expanded <= m_maxExpandedScrolledColumns)
        return n;
    room -= kColumnScrollButtons;
    if (room < kCollapsedWidth)
        return 0;
    int used = 0;
    int taken = 0;
    int takenExpanded = 0;
    // The walk stops at the first column that does not fit instead of trying narrower ones after
    // it, so the visible columns are one unbroken run. columnWidth, columnX and columnAt rely on
    // that.
    for (int c = m_firstScrolledColumn + 1; c <= n; ++c) {
        const int w = storedColumnWidth(c);
        const bool isExpanded = w > kCollapsedWidth;
        if (used + w > room || (isExpanded && takenExpanded >= m_maxExpandedScrolledColumns))
            break;
        used += w;
        ++taken;
        if (isExpanded)
            ++takenExpanded;
    }
    return std::min(taken, n);
}

// The item column's width while folder columns scroll. An unsized one takes what the visible
// folder columns and the buttons leave: with 1000 available and two columns of 200 that is 564,
// and never under two fifths, here 400.
int LarkGridCore::scrolledItemColumnWidth(int available) const
{
    if (m_columns.isEmpty())
        return available;
    const int stored = m_columns.first().width;
    if (stored > 0)
        return std::max(kCollapsedWidth, std::min(stored, available - 56));
    const int visible = visibleFolderColumnCount();
    int folders = 0;
    for (int c = m_firstScrolledColumn + 1; c <= m_firstScrolledColumn + visible && c < columnCount(); ++c)
        folders += storedColumnWidth(c);
    return std::max(std::max(80, available * 2 / 5), available - folders - kColumnScrollButtons);
}

// Columns scroll when their widths add up to more than the space, or when the count was cut short,
// which the limit on expanded columns can do even where the pixels suffice. This works from
// storedColumnWidth because columnWidth calls this method, and using it here would recurse without
// end.
bool LarkGridCore::isColumnScrolling() const
{
    if (columnCount() < 2)
        return false;
    const int available = availableWidth();
    const int stored = m_columns.first().width;
    int required = stored > 0 ? std::max(stored, itemColumnMinWidth()) : scrolledItemColumnWidth(available);
    for (int c = 1; c < columnCount(); ++c)
        required += std::max(kCollapsedWidth, storedColumnWidth(c));
    return required > available || visibleFolderColumnCount() < columnCount() - 1;
}

// The width a column is drawn with: 0 for a folder column scrolled out of view, the stored width
// if there is one, and otherwise a share of the remaining space.
int LarkGridCore::columnWidth(int column) const
{
    if (column < 0 || column >= columnCount())
        return 0;
    const int available = availableWidth();
    if (available <= 0)
        return 0;
    if (isColumnScrolling()) {
        if (column == 0)
            return scrolledItemColumnWidth(available);
        const int position = column - 1 - m_firstScrolledColumn;
        return position >= 0 && position < visibleFolderColumnCount() ? storedColumnWidth(column) : 0;
    }
    // From here on the columns do not scroll. A column that returns past this point has no width
    // of its own, so the loop below counts it and stretch is at least 1 at the division.
    const int own = storedColumnWidth(column);
    if (own > 0)
        return own;
    int fixed = 0;
    int stretch = 0;
    int lastStretch = -1;
    for (int c = 0; c < columnCount(); ++c) {
        const int w = storedColumnWidth(c);
        if (w > 0) {
            fixed += w;
        } else {
            ++stretch;
            lastStretch = c;
        }
    }
    const int remainder = std::max(0, available - fixed);
    int w = remainder / stretch;
    // The last stretching column takes the rounding loss: 101 pixels over two columns give 50 and
    // 51.
    if (column == lastStretch)
        w = remainder - (remainder / stretch) * (stretch - 1);
    // The minimum is applied after the sharing, so in a narrow grid the columns together may be
    // wider than the space.
    if (column == 0)
        w = std::max(w, itemColumnMinWidth());
    return w;
}

// The left edge of a column in widget coordinates. -9999 marks a folder column scrolled out of
// view, and columnAt tests for that value. Without scrolling, an index past the last column gives
// the right edge of the last one.
int LarkGridCore::columnX(int column) const
{
    if (column <= 0)
        return m_leftMargin;
    if (isColumnScrolling()) {
        const int visible = visibleFolderColumnCount();
        const int position = column - 1 - m_firstScrolledColumn;
        if (position < 0 || position >= visible)
            return -9999;
        int x = m_leftMargin + scrolledItemColumnWidth(availableWidth());
        for (int c = m_firstScrolledColumn + 1; c < column; ++c)
            x += storedColumnWidth(c);
        return x;
    }
    int x = m_leftMargin;
    for (int c = 0; c < column && c < columnCount(); ++c)
        x += columnWidth(c);
    return x;
}

// Keeps the start of the visible run in range: with 6 columns and 2 visible, m_firstScrolledColumn
// is at most 3, which shows columns 4 and 5. The count is taken again for the return value, since
// it is measured from the start that may just have moved.
int LarkGridCore::clampFirstScrolledColumn()
{
    const int visible = visibleFolderColumnCount();
    if (columnCount() < 2 || visible >= columnCount() - 1)
        m_firstScrolledColumn = 0;
    else
        m_firstScrolledColumn = std::max(0, std::min(m_firstScrolledColumn, columnCount() - visible - 1));
    return visibleFolderColumnCount();
}

// Moves the run of visible columns just far enough. m_firstScrolledColumn is one less than the
// first folder column shown: with 2 visible from 0, asking for column 4 sets it to 2, so the run
// starts at column 3.
void LarkGridCore::ensureColumnVisible(int column)
{
    if (column < 1 || !isColumnScrolling())
        return;
    const int visible = visibleFolderColumnCount();
    const int before = m_firstScrolledColumn;
    if (column - 1 < m_firstScrolledColumn)
        m_firstScrolledColumn = column - 1;
    else if (column - 1 >= m_firstScrolledColumn + visible)
        m_firstScrolledColumn = column - visible;
    if (m_firstScrolledColumn != before)
        update();
}

// ---- header ------------------------------------------------------------------

int LarkGridCore::titleBandHeight() const
{
    if (m_notepadHeaderMode || m_compactHeader)
        return 0;
    if (m_folderColumnsShown && columnCount() >= 2)
        return 0;
    if (m_headerTitle.isEmpty() && !m_filterButtonShown && !m_titleBandAlways)
        return 0;
    return fontMetrics().height() + 6;
}

int LarkGridCore::columnTitleRowHeight() const
{
    const QFontMetrics fm = fontMetrics();
    if (m_notepadHeaderMode)
        return fm.height() + 6;
    if (!m_folderColumnsShown || columnCount() < 2)
        return 0;
    if (!m_wrapColumnTitles || m_compactHeader)
        return fm.height() + 6;
    int tallest = 0;
    for (int c = 0; c < columnCount(); ++c) {
        const GridColumn &col = m_columns.at(c);
        // A Gantt column with both chart dates set does not take part in the height of the title
        // row.
        if (col.folderGid == GridColumn::GanttColumn && col.ganttChartStart.isValid() && col.ganttChartEnd.isValid())
            continue;
        // A collapsed column is measured with the first character of its title only, or its 20
        // pixels would wrap a long title into a very tall header.
        QString title = columnTitle(c);
        if (col.isFolderColumn() && !m_expandedColumns.contains(LarkGid(col.folderGid)))
            title = title.left(1);
        const int w = std::max(columnWidth(c) - 8, 1);
        const QRect r = fm.boundingRect(QRect(0, 0, w, 9999),
                                        Qt::AlignLeft | Qt::TextWordWrap | Qt::TextWrapAnywhere, title);
        tallest = std::max(tallest, r.height());
    }
    return tallest + 6;
}

// At most one of the two parts is above 0: the notepad mode and the shown folder columns, which
// give the title row its height, each make the title band return 0.
int LarkGridCore::headerHeight() const
{
    return titleBandHeight() + columnTitleRowHeight();
}

// ---- rows --------------------------------------------------------------------------

int LarkGridCore::defaultRowHeight() const
{
    return fontMetrics().height() + 4;
}

int LarkGridCore::rowHeight(int row) const
{
    return row >= 0 && row < m_rowHeights.size() ? m_rowHeights.height(row) : defaultRowHeight();
}

int LarkGridCore::rowTop(int row) const
{
    return row >= 0 && row < m_rowHeights.size() ? m_rowHeights.top(row) : 0;
}

int LarkGridCore::contentHeight() const
{
    return m_rowHeights.total();
}

bool LarkGridCore::rowIsMeasured(int row) const
{
    return row >= 0 && row < m_rowNeedsMeasure.size() && !m_rowNeedsMeasure.at(row);
}

// The content position at the top of the body. Scrolling can go past the last row, where there are
// no tops to ask for, so each step beyond it counts as one default row: with 3 rows, a first
// visible row of 5 and a default of 20, it is the top of row 2 plus 60.
int LarkGridCore::scrollOffset() const
{
    if (m_firstVisibleRow < 1)
        return m_topRowPixelOffset;
    if (m_firstVisibleRow < m_rowHeights.size())
        return m_rowHeights.top(m_firstVisibleRow) + m_topRowPixelOffset;
    if (m_rowHeights.isEmpty())
        return m_firstVisibleRow * defaultRowHeight();
    const int last = int(m_rowHeights.size()) - 1;
    return m_rowHeights.top(last) + (m_firstVisibleRow - last) * defaultRowHeight();
}

// Turns content positions into widget coordinates: below the header, less the scroll offset. A row
// out of range gets the top of the first row and the default height, so callers that care must
// check the row first.
QRect LarkGridCore::cellRect(int row, int column) const
{
    const bool inside = row >= 0 && row < m_rowHeights.size();
    const int top = headerHeight() + (inside ? m_rowHeights.top(row) : 0) - scrollOffset();
    return QRect(columnX(column), top, columnWidth(column), rowHeight(row));
}

QRect LarkGridCore::cellTextRect(int row, int column) const
{
    QRect r = cellRect(row, column);
    if (column == 0)
        r.setLeft(r.left() + textIndent(row));
    // QRect's right edge is the last pixel inside the rectangle, hence the 1 taken off the width.
    r.setRight(std::min(r.right(), width() - 1 - scrollBarWidthIfVisible()));
    return r;
}

// The row under a widget y, or -1 over the header and below the last row. Both cases give the same
// value, so nearestItemRow needs y as well to tell them apart.
int LarkGridCore::rowAt(int y) const
{
    const int header = headerHeight();
    if (y < header)
        return -1;
    const int content = y + scrollOffset() - header;
    if (m_rowHeights.isEmpty() || content < 0)
        return -1;
    // The last row whose top is at or above the point.
    const int row = int(m_rowHeights.lastRowStartingAtOrAbove(content));
    if (row < 0)
        return -1;
    // The lookup also finds the last row for a point far below it, so the row's bottom edge has to
    // be checked here.
    return content < m_rowHeights.top(row) + m_rowHeights.height(row) ? row : -1;
}

int LarkGridCore::columnAt(int x) const
{
    if (isColumnScrolling()) {
        if (x >= m_leftMargin && x < m_leftMargin + columnWidth(0))
            return 0;
        const int visible = visibleFolderColumnCount();
        for (int c = m_firstScrolledColumn + 1; c <= m_firstScrolledColumn + visible && c < columnCount(); ++c) {
            const int left = columnX(c);
            if (left != -9999 && x >= left && x < left + columnWidth(c))
                return c;
        }
        return -1;
    }
    int left = m_leftMargin;
    for (int c = 0; c < columnCount(); ++c) {
        const int w = columnWidth(c);
        if (x >= left && x < left + w)
            return c;
        left += w;
    }
    return -1;
}

// Where a column dropped at x would go. The result is at least 1, so the item column stays first.
// The middle of each column decides: for one at 100 with a width of 60, x = 120 inserts before it
// and x = 135 after it.
int LarkGridCore::columnInsertIndexAt(int x) const
{
    const int count = columnCount();
    if (count <= 1)
        return 1;
    int first = 1;
    int end = count;
    if (isColumnScrolling()) {
        const int visible = visibleFolderColumnCount();
        if (visible == 0)
            return count;
        first = std::max(1, m_firstScrolledColumn + 1);
        end = std::min(count, first + visible);
    }
    for (int c = first; c < end; ++c) {
        const int w = columnWidth(c);
        if (w > 0 && columnX(c) + w / 2 > x)
            return std::clamp(c, 1, count);
    }
    return std::clamp(end, 1, count);
}

// Finds an item row for a point or row that may be outside the rows or on a folder header,
// relative to the row a drag or selection is anchored at. -1 means there is no item row at all.
int LarkGridCore::nearestItemRow(int row, int y, int anchorRow) const
{
    const int count = rowCount();
    if (count == 0)
        return -1;
    if (anchorRow < 0 || anchorRow >= count)
        anchorRow = 0;
    if (row < 0)
        row = y < cellRect(anchorRow, 0).top() ? 0 : count - 1;
    else if (row >= count)
        row = count - 1;
    if (!isFolderHeaderRow(row))
        return row;
    // Headers are skipped away from the anchor first, and back towards it only when that side has
    // no item row. With the anchor at 5 and a header at 3, rows 2, 1 and 0 are tried before 4.
    const int step = row >= anchorRow ? 1 : -1;
    for (int r = row + step; r >= 0 && r < count; r += step) {
        if (!isFolderHeaderRow(r))
            return r;
    }
    for (int r = row - step; r >= 0 && r < count; r -= step) {
        if (!isFolderHeaderRow(r))
            return r;
    }
    return -1;
}

bool LarkGridCore::isOverItemText(int row, QPoint p) const
{
    if (row < 0 || row >= rowCount() || isFolderHeaderRow(row))
        return false;
    if (columnAt(p.x()) != 0)
        return false;
    return p.x() >= m_leftMargin + textIndent(row) + 2;
}

// The character position in the item's text for a widget point. It lays the text out in the shared
// m_textDocument and so replaces whatever layout that held.
int LarkGridCore::textPositionAt(int row, QPoint point)
{
    if (!m_model || row < 0 || row >= rowCount())
        return 0;
    const LarkRowId id = m_rowIds.at(row);
    const LarkNode *item = isSentinelRowId(id) ? nullptr : m_model->item(id);
    if (!item || item->text.isEmpty())
        return 0;
    const QRect cell = cellRect(row, 0);
    const int left = cell.left() + textIndent(row) + 2;
    const int right = std::min(cell.right(), width() - 1 - scrollBarWidthIfVisible());
    const int w = right - left - 2;
    const int length = int(item->text.size());
    if (w < 0)
        return length;
    // The text as it is painted (runs and images change where characters
    // stand), so a click lands on the character under the pointer. Every image
    // and blanked placeholder is one character, as in the item text.
    layoutItemText(m_textDocument, rowFont(row), *item, itemTextWidth(row));
    // The point is pulled into the text area, so a press beside or below the text picks the
    // nearest position instead of none.
    const int x = std::clamp(point.x() - left, 0, w);
    const int y = std::clamp(point.y() - (cell.top() + 2), 0, cell.bottom() - (cell.top() + 2));
    const int hit = m_textDocument.documentLayout()->hitTest(QPointF(x, y), Qt::FuzzyHit);
    return std::clamp(hit, 0, length);
}

// The width item text wraps at, shared by measuring, hit testing and formattedTextRect; if one of
// them used another width, lines would break in different places. Without columns it always leaves
// room for the scroll bar, so the bar coming or going does not rewrap the text.
int LarkGridCore::itemTextWidth(int row) const
{
    const int w = columnCount() > 0 ? columnWidth(0)
                                    : width() - m_leftMargin - m_verticalScrollBar->sizeHint().width();
    return std::max(40, w - textIndent(row) - 2);
}

QRect LarkGridCore::formattedTextRect(int row, QRect cell) const
{
    return QRect(cell.left() + textIndent(row) + 2, cell.top() + 2, itemTextWidth(row),
                 std::max(0, cell.height() - 2));
}

// The height a row needs: the tallest of its item text, its wrapped folder values and its lists of
// child folders, and at least the default height. It stores no row height itself;
// measureFlaggedRow does that.
int LarkGridCore::measureRowHeight(int row)
{
    const int d = defaultRowHeight();
    if (row < 0 || row >= rowCount())
        return d;
    if (isFolderHeaderRow(row))
        return folderHeaderOffset(row, d);
    const LarkRowId id = m_rowIds.at(row);
    const LarkNode *item = m_model && !isSentinelRowId(id) ? m_model->item(id) : nullptr;
    if (!item)
        return d;
    // In a grid this narrow, long text would wrap into a huge column of short lines, so it is not
    // measured. rowHeightContext records whether the width is under 60 for this reason.
    if (width() < 60 && (item->text.contains(u'\n') || item->text.size() > 40))
        return d;

    const QFont f = rowFont(row);
    const QFontMetrics fm(f);
    // A nonzero trailing count also caps the height in lines: a count of 3 with a line spacing of
    // 16 gives 52 pixels. The cap applies to item text and wrapped values, not to the child folder
    // lists below.
    const int lines = trailingEmptyItemCount();
    const int lineCap = lines > 0 ? lines * fm.lineSpacing() + 4 : 0;
    const int textWidth = itemTextWidth(row);
    // A negative height means nothing was kept for this item, font and width, and the text has to
    // be laid out.
    int textHeight = m_textHeightsKept ? m_textHeights.find(*item, f, textWidth) : -1;
    if (textHeight < 0) {
        layoutItemText(m_textDocument, f, *item, textWidth);
        textHeight = int(std::lround(m_textDocument.size().height()));
        if (m_textHeightsKept)
            m_textHeights.store(*item, f, textWidth, textHeight);
    }
    // The 4 pixels of padding hold the rounding, so painted text never
    // reaches the next row.
    int h = textHeight + 4;
    if (lineCap > 0)
        h = std::min(h, lineCap);

    for (int c = 1; c < columnCount(); ++c) {
        const GridColumn &col = m_columns.at(c);
        if (!col.isFolderColumn())
            continue;
        const LarkGid folderGid = LarkGid(col.folderGid);
        // This display mode takes one line for each direct child folder that holds the item: three
        // of them at a line spacing of 16 need 52 pixels. A single one needs no extra height.
        if (col.displayMode == 1) {
            int k = 0;
            for (auto it = m_model->folders.cbegin(); it != m_model->folders.cend(); ++it) {
                // A folder that is its own parent is left out, or it would be counted as its own
                // child.
                if (it->par == folderGid && it->gid != folderGid && m_model->isItemInFolder(id, it->gid))
                    ++k;
            }
            if (k > 1)
                h = std::max(h, k * fm.lineSpacing() + 4);
            continue;
        }
        if (!col.wordWrap || col.displayMode != 0 || !m_expandedColumns.contains(folderGid))
            continue;
        const LarkFolder *folder = m_model->folder(folderGid);
        if (!folder || folder->effectiveType() != LarkFolder::Text)
            continue;
        const QString value = m_model->folderValue(id, folderGid).toString();
        if (value.isEmpty())
            continue;
        const int w = std::max(columnWidth(c) - 4, 40);
        // Word wrapping alone cannot break a long run without spaces, which would be measured as
        // one line; such values may break anywhere.
        int flags = Qt::AlignLeft | Qt::TextWordWrap;
        if (hasLongUnbrokenRun(value))
            flags |= Qt::TextWrapAnywhere;
        int vh = fm.boundingRect(QRect(0, 0, w, 9999), flags, value).height() + 4;
        if (lineCap > 0)
            vh = std::min(vh, lineCap);
        h = std::max(h, vh);
    }
    return std::max(d, h);
}

void LarkGridCore::setTextHeightsKept(bool on)
{
    m_textHeightsKept = on;
    m_textHeights.clear();
}

// Only flags the row. Its old height stays in use until measureVisibleRows or updateScrollBar next
// comes to it.
void LarkGridCore::invalidateItemRow(quint64 gid)
{
    // The item's text may have come or gone with the edit that asks for this.
    m_textItemRowCount = -1;
    const int row = m_rowIndexByGid.value(gid);
    if (row >= 0 && row < m_rowNeedsMeasure.size())
        m_rowNeedsMeasure[row] = 1;
}

// Gives a row a height from outside instead of from its text. The gid is remembered so that
// relayoutSplicedRows can flag the row for measuring again.
void LarkGridCore::setItemRowHeight(quint64 gid, int height)
{
    const int row = m_rowIndexByGid.value(gid);
    if (row < 0 || row >= m_rowHeights.size())
        return;
    const int h = std::max(height, defaultRowHeight());
    if (h == m_rowHeights.height(row))
        return;
    m_rowHeights.setHeight(row, h);
    // Cleared before updateScrollBar, which measures flagged rows near the end and would replace
    // the height just set.
    m_rowNeedsMeasure[row] = 0;
    m_itemsWithSetHeight.insert(gid);
    updateScrollBar();
    update();
}

// A hash of the widths that decide how text wraps; a different value tells measureVisibleRows to
// drop every height. It is computed unsigned because the multiplication is meant to wrap around.
int LarkGridCore::layoutSignature() const
{
    quint32 s = quint32(width() - m_leftMargin);
    if (m_verticalScrollBar)
        s = s * 31u + quint32(scrollBarWidthIfVisible());
    s = s * 31u + quint32(columnCount());
    for (int c = 0; c < columnCount(); ++c)
        s = s * 31u + quint32(columnWidth(c));
    return int(s);
}

// Takes the row count from m_rowNeedsMeasure, so that has to have its new size first, as relayout
// sees to.
void LarkGridCore::setRowsToDefaultHeight()
{
    m_rowHeights.assign(m_rowNeedsMeasure.size(), defaultRowHeight());
    std::fill(m_rowNeedsMeasure.begin(), m_rowNeedsMeasure.end(), quint8(1));
}

// Starts all rows over at the default height and measures only those near the view; the rest stay
// flagged until they are scrolled to. The signature is stored before measuring, or
// measureVisibleRows could see a change and reset the rows a second time.
void LarkGridCore::relayout()
{
    m_rowNeedsMeasure.resize(m_rowIds.size());
    m_layoutSignature = layoutSignature();
    m_measuredHeightContext = rowHeightContext();
    m_itemsWithSetHeight.clear();
    m_topRowPixelOffset = 0;
    setRowsToDefaultHeight();
    measureVisibleRows();
}

// What row heights depend on besides the widths in layoutSignature. relayoutSplicedRows keeps old
// heights only while both are unchanged.
QString LarkGridCore::rowHeightContext() const
{
    return font().key() + QLatin1Char('/') + QString::number(trailingEmptyItemCount()) + QLatin1Char('/')
           + QString::number(width() < 60 ? 1 : 0) + QLatin1Char('/') + QString::number(defaultRowHeight());
}

// The layout after one stretch of rows was replaced: the stretch's rows are
// measured again and every other row keeps its height, as a full layout would
// measure it, when nothing else a height depends on changed. False when it
// did, or when the heights do not describe the rows before the splice.
bool LarkGridCore::relayoutSplicedRows(const RowSplice &splice)
{
    const qsizetype n = m_rowIds.size();
    // m_rowIds already holds the new rows while the heights still describe the old ones: 100 rows
    // now, with 3 added and 1 removed, mean 98 before. Every check comes before the first change,
    // so a false return leaves the heights as they were.
    const qsizetype before = n - splice.added + splice.removed;
    if (splice.lo < 0 || splice.removed < 0 || splice.added < 0 || splice.lo + splice.removed > before
        || m_rowHeights.size() != before || m_rowNeedsMeasure.size() != before
        || m_relayoutPending || m_layoutSignature != layoutSignature()
        || m_measuredHeightContext != rowHeightContext())
        return false;
    const int d = defaultRowHeight();
    m_rowHeights.splice(splice.lo, splice.removed, splice.added, d);
    m_rowNeedsMeasure.remove(splice.lo, splice.removed);
    m_rowNeedsMeasure.insert(splice.lo, splice.added, quint8(1));
    // An editor's height is its own; the layout measures the row's text again.
    for (LarkGid gid : std::as_const(m_itemsWithSetHeight)) {
        const int row = m_rowIndexByGid.value(gid);
        if (row >= 0 && row < n)
            m_rowNeedsMeasure[row] = 1;
    }
    m_itemsWithSetHeight.clear();
    m_topRowPixelOffset = 0;
    measureVisibleRows();
    return true;
}

// Measures a row once and tells whether its height changed, not whether it was measured. The row
// must be in range.
bool LarkGridCore::measureFlaggedRow(int row)
{
    if (!m_rowNeedsMeasure.at(row))
        return false;
    m_rowNeedsMeasure[row] = 0;
    const int h = measureRowHeight(row);
    if (h == m_rowHeights.height(row))
        return false;
    m_rowHeights.setHeight(row, h);
    return true;
}

void LarkGridCore::measureVisibleRows()
{
    if (m_rowIds.isEmpty())
        return;
    const int signature = layoutSignature();
    if (signature != m_layoutSignature) {
        m_layoutSignature = signature;
        setRowsToDefaultHeight();
    }
    const int body = height() - headerHeight();
    // Ten default rows beyond the lower edge, and ten rows above the first visible one in the loop
    // below, are measured ahead so that short scrolls meet heights that are already right.
    const int limit = body + 10 * defaultRowHeight();
    const int first = m_firstVisibleRow;
    bool changed = false;
    // top: where the walked row starts, relative to the body, with the heights
    // measured so far (a row that grows pushes the later ones down).
    int top = -m_topRowPixelOffset;
    for (int row = std::max(0, first - 10); row < rowCount(); ++row) {
        if (row > first && top > limit)
            break;
        if (measureFlaggedRow(row))
            changed = true;
        // Rows above the first visible one are measured but take no room in the body, so they do
        // not count towards the limit.
        if (row >= first)
            top += m_rowHeights.height(row);
    }
    if (changed)
        updateScrollBar();
}

// Recomputes the bar's place, range and visibility. Its value is a row index, not a pixel
// position, so the maximum is the row that must be on top for the last rows to fill the body.
void LarkGridCore::updateScrollBar()
{
    clampFirstScrolledColumn();
    const int barWidth = m_verticalScrollBar->sizeHint().width();
    const int header = headerHeight();
    m_verticalScrollBar->setGeometry(width() - barWidth, header, barWidth, std::max(0, height() - header));
    const int body = height() - header;
    const int n = rowCount();

    int walked = 0;
    // The rows at the end are measured first, because the maximum depends on how many of them fit
    // and default heights would give a wrong count.
    for (int row = n - 1; row >= 0 && walked <= body; --row) {
        measureFlaggedRow(row);
        walked += m_rowHeights.height(row);
    }

    int fit = 0;
    int sum = 0;
    // Counts the whole rows that fit from the end: 100 rows of 20 in a body of 300 give 15, so the
    // maximum is 85. A last row taller than the body still counts as one.
    for (int row = n - 1; row >= 0; --row) {
        const int h = m_rowHeights.height(row);
        if (sum + h > body)
            break;
        sum += h;
        ++fit;
    }
    fit = std::max(1, fit);
    int maximum = std::max(0, n - fit);
    const int trailing = trailingEmptyItemCount();
    if (trailing > 0) {
        const int lastHeight = n > 0 ? m_rowHeights.height(n - 1) : 0;
        const int r = defaultRowHeight();
        // Room to scroll past the last row, in default rows: with a height of 20 that is (20 + 49)
        // / 20 = 3 more steps. A last row 100 pixels taller than the body adds those too, giving
        // (20 + 149) / 20 = 8.
        const int extra = lastHeight > body ? lastHeight - body + 49 : 49;
        maximum += (r + extra) / r;
    }
    const bool wasVisible = m_verticalScrollBar->isVisibleTo(this);
    {
        // Changing the range can change the value, and that signal would go out before
        // m_firstVisibleRow is brought into range below.
        const QSignalBlocker block(m_verticalScrollBar);
        m_verticalScrollBar->setRange(0, maximum);
        m_verticalScrollBar->setPageStep(fit);
    }
    if (m_firstVisibleRow > maximum) {
        m_firstVisibleRow = maximum;
        m_topRowPixelOffset = 0;
    }
    const QSignalBlocker block(m_verticalScrollBar);
    m_verticalScrollBar->setValue(m_firstVisibleRow);
    const bool visible = trailing > 0 || contentHeight() > body;
    m_verticalScrollBar->setVisible(visible);
    // The bar's width is part of availableWidth, so a bar that came or went can change how many
    // folder columns fit.
    if (visible != wasVisible)
        clampFirstScrolledColumn();
}

// ---- scrolling --------------------------------------------------------------------

void LarkGridCore::wheelEvent(QWheelEvent *event)
{
    startScrollGesture();
    // A usual wheel notch is 120, which makes three steps of one default row each. Turning the
    // wheel away from the user is positive and scrolls up, hence the minus sign.
    const int steps = event->angleDelta().y() / 40;
    if (steps != 0)
        scrollByPixels(-steps * std::max(1, defaultRowHeight()));
    event->accept();
}

// Moves the view by pixels, kept as a top row i and an offset o into it. Down 30 from an offset of
// 5 over rows of 20 ends one row further at offset 15; up 30 from there leads back to offset 5.
void LarkGridCore::scrollByPixels(int delta)
{
    if (delta == 0 || m_rowIds.isEmpty())
        return;
    const int body = std::max(0, height() - headerHeight());
    const int maximum = m_verticalScrollBar->maximum();
    int i = std::max(0, std::min(maximum, m_firstVisibleRow));
    int o = m_topRowPixelOffset;
    if (delta > 0) {
        int d = delta;
        for (;;) {
            // A height of at least 1 makes each pass use up some of the distance, even for a row
            // without height.
            const int h = std::max(1, rowHeight(i));
            const int t = o + d;
            if (t < h) {
                o = t;
                break;
            }
            if (i >= maximum) {
                // At the last allowed top row only the part of it that does not fit can still be
                // scrolled: a row of 500 in a body of 300 stops at offset 200.
                o = std::min(t, std::max(0, h - body));
                break;
            }
            d = t - h;
            ++i;
            o = 0;
            if (d <= 0)
                break;
        }
    } else {
        int d = -delta;
        while (d > 0) {
            if (o >= d) {
                o -= d;
                break;
            }
            if (i == 0) {
                o = 0;
                break;
            }
            --i;
            // The rest of the current row is used up and the view stands at the bottom edge of the
            // row above, so the offset starts at that row's full height.
            d -= o;
            o = std::max(1, rowHeight(i));
        }
    }
    if (i != m_firstVisibleRow) {
        // Set before setValue, so anything that reacts to the bar's signal already finds the new
        // row; the offset is written after it and so has the last word.
        m_firstVisibleRow = i;
        m_verticalScrollBar->setValue(i);
    } else if (o == m_topRowPixelOffset) {
        return;
    }
    m_topRowPixelOffset = o;
    update();
    emit viewScrolled();
}

// Walks up from the row while whole rows still fit above it: with rows of 30 in a body of 100, row
// 9 puts row 7 on top. A row taller than the body becomes the top row itself.
void LarkGridCore::scrollRowToBottom(int row)
{
    const int body = height() - headerHeight();
    int r = row;
    int s = rowHeight(r);
    while (r > 0 && body >= s + rowHeight(r - 1)) {
        s += rowHeight(r - 1);
        --r;
    }
    m_firstVisibleRow = r;
    m_verticalScrollBar->setValue(r);
}

void LarkGridCore::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    const int barWidth = m_verticalScrollBar->sizeHint().width();
    m_verticalScrollBar->setGeometry(width() - barWidth, headerHeight(), barWidth,
                                     std::max(0, height() - headerHeight()));
    // A new width can rewrap every text, so all heights start over. relayout updates the bar only
    // when a measured height differed, so the range is brought up to date separately for the new
    // body height.
    relayout();
    updateScrollBar();
    if (m_verticalScrollBar->maximum() < m_firstVisibleRow) {
        m_firstVisibleRow = m_verticalScrollBar->maximum();
        m_verticalScrollBar->setValue(m_firstVisibleRow);
    }
    update();
}
