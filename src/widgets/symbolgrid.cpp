/*
 * Lays out a run of character codes as a fixed grid, turns mouse and key input into a current and
 * a hovered code, and paints both. setRange stores the bounds and lets updateGridSize derive the
 * columns and widget size; codeAt, cellRect and paintEvent then share one mapping, code = first +
 * row * columns + column. Input handlers change the current code before they emit, so a connected
 * slot already reads the new value from current().
 */
#include "widgets/symbolgrid.h"

#include "widgets/focusframe.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QToolTip>

#include <algorithm>
#include <cmath>

SymbolGrid::SymbolGrid(QWidget *parent)
    : QWidget(parent)
{
    // Without tracking, move events arrive only while a button is held, and hovering would show
    // nothing.
    setMouseTracking(true);
    setFocusPolicy(Qt::StrongFocus);
}

void SymbolGrid::setGlyphFont(const QFont &font)
{
    m_font = font;
    update();
}

int SymbolGrid::rows() const
{
    // Rounds up, so a partly filled last row counts: 256 codes in 28 columns give 283 / 28 = 10
    // rows.
    const int n = m_last - m_first + 1;
    return (n - 1 + m_columns) / m_columns;
}

void SymbolGrid::setRange(int first, int last, int current)
{
    // The order matters: m_last is raised to at least first before the clamp, because std::clamp
    // needs low <= high. setRange(100, 50, 10) ends as 100..100 with 100 current. No signal is
    // emitted.
    m_first = first;
    m_last = std::max(first, last);
    m_current = std::clamp(current, m_first, m_last);
    m_hover = -1;
    updateGridSize();
    update();
}

void SymbolGrid::updateGridSize()
{
    const int n = m_last - m_first + 1;
    m_columns = n <= 256 ? 28 : std::clamp(n / 8, 16, 28);
    m_cellWidth = 20;
    // The extra pixel holds the closing grid line: 28 columns and 10 rows give 561 by 201.
    setFixedSize(m_columns * m_cellWidth + 1, rows() * RowHeight + 1);
}

QSize SymbolGrid::sizeHint() const
{
    return QSize(m_columns * m_cellWidth + 1, rows() * RowHeight + 1);
}

// Column and row come from integer division, so (45, 23) gives column 2, row 1 and, with 28
// columns, first + 30. Cells after the last code still return a number above m_last, which is why
// the mouse handlers check the range themselves.
int SymbolGrid::codeAt(const QPointF &pos) const
{
    const int x = int(std::lround(pos.x()));
    const int y = int(std::lround(pos.y()));
    // Tested before dividing, since -5 / 20 is 0 and would land in the first column.
    if (x < 0 || y < 0)
        return -1;
    const int column = x / m_cellWidth;
    const int row = y / RowHeight;
    if (column >= m_columns)
        return -1;
    return m_first + row * m_columns + column;
}

QRect SymbolGrid::cellRect(int code) const
{
    const int k = code - m_first;
    return QRect((k % m_columns) * m_cellWidth, (k / m_columns) * RowHeight, m_cellWidth, RowHeight);
}

void SymbolGrid::mousePressEvent(QMouseEvent *e)
{
    const int c = codeAt(e->position());
    if (c >= m_first && c <= m_last) {
        m_current = c;
        update();
        emit charSelected(uint(c));
    }
    QWidget::mousePressEvent(e);
}

// The base handler is not called: QWidget's default forwards to mousePressEvent, which would emit
// charSelected again.
void SymbolGrid::mouseDoubleClickEvent(QMouseEvent *e)
{
    const int c = codeAt(e->position());
    if (c >= m_first && c <= m_last) {
        m_current = c;
        update();
        emit charDoubleClicked(uint(c));
    }
}

void SymbolGrid::mouseMoveEvent(QMouseEvent *e)
{
    int c = codeAt(e->position());
    if (c != -1 && (c < m_first || c > m_last))
        c = -1;
    // Repaints only when the hovered cell changes, while the tool tip below follows the pointer on
    // each move; code 65 reads "U+0041  A".
    if (c != m_hover) {
        m_hover = c;
        update();
    }
    if (c >= 0) {
        QToolTip::showText(e->globalPosition().toPoint(),
                           QStringLiteral("U+%1  %2").arg(QString::number(c, 16).toUpper().rightJustified(4, QLatin1Char('0')),
                                                          QString(QChar(char16_t(c)))),
                           this);
    }
}

void SymbolGrid::leaveEvent(QEvent *e)
{
    m_hover = -1;
    update();
    QWidget::leaveEvent(e);
}

void SymbolGrid::keyPressEvent(QKeyEvent *e)
{
    int next = m_current;
    switch (e->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        emit charDoubleClicked(uint(m_current));
        return;
    case Qt::Key_Left:
        if (m_current > m_first)
            next = m_current - 1;
        break;
    case Qt::Key_Right:
        if (m_current < m_last)
            next = m_current + 1;
        break;
    case Qt::Key_Up:
        if (m_current >= m_first + m_columns)
            next = m_current - m_columns;
        break;
    case Qt::Key_Down:
        if (m_current + m_columns <= m_last)
            next = m_current + m_columns;
        break;
    default:
        QWidget::keyPressEvent(e);
        return;
    }
    if (next != m_current) {
        m_current = next;
        update();
        emit charSelected(uint(m_current));
    }
}

void SymbolGrid::paintEvent(QPaintEvent *e)
{
    QPainter p(this);
    p.setRenderHint(QPainter::TextAntialiasing, true);
    p.fillRect(rect(), Qt::white);
    const int rowCount = rows();
    QPen grid(QColor(0xC0, 0xC0, 0xC0), 1);
    grid.setCosmetic(true);
    p.setPen(grid);
    for (int i = 0; i <= m_columns; ++i)
        p.drawLine(i * m_cellWidth, 0, i * m_cellWidth, rowCount * RowHeight);
    for (int j = 0; j <= rowCount; ++j)
        p.drawLine(0, j * RowHeight, m_columns * m_cellWidth, j * RowHeight);

    QFont glyph = m_font;
    glyph.setPixelSize(16);
    p.setFont(glyph);
    const QFontMetrics fm(glyph);
    // Only the rows that need painting: a large block is 750 rows high.
    const QRect dirty = e->rect();
    // Dirty pixels 45 to 110 give rows 2 to 5, so with 28 columns the loop draws codes first + 56
    // to first + 167.
    const int firstRow = dirty.isValid() ? std::max(0, dirty.top() / RowHeight) : 0;
    const int lastRow = dirty.isValid() ? std::min(rowCount - 1, dirty.bottom() / RowHeight) : rowCount - 1;
    for (int c = std::max(m_first, m_first + firstRow * m_columns);
         c <= std::min(m_last, m_first + (lastRow + 1) * m_columns - 1); ++c) {
        const int k = c - m_first;
        const int column = k % m_columns;
        const int row = k / m_columns;
        // Both corners are inclusive, which leaves a 19 by 19 area and keeps the grid lines
        // unpainted.
        const QRect inner(QPoint(column * m_cellWidth + 1, row * RowHeight + 1),
                          QPoint(column * m_cellWidth + m_cellWidth - 1, row * RowHeight + 19));
        QColor ink = Qt::black;
        if (c == m_current) {
            p.fillRect(inner, QColor(0x33, 0x99, 0xFF));
            ink = Qt::white;
        } else if (c == m_hover) {
            p.fillRect(inner, QColor(0xC8, 0xDC, 0xFF));
        }
        const QString s = QString(QChar(char16_t(c)));
        p.setPen(ink);
        // drawText takes the baseline: an ascent of 15 puts it at 35 / 2 - 1 = 16 pixels below the
        // cell's top.
        p.drawText(column * m_cellWidth + (m_cellWidth - fm.horizontalAdvance(s)) / 2,
                   row * RowHeight + (fm.ascent() + 20) / 2 - 1, s);
        // The chosen symbol is marked with or without the keys; with them it
        // also gets the focus frame, so Tab shows where it went.
        if (c == m_current)
            paintFocusFrame(p, this, inner.adjusted(1, 1, -1, -1));
    }
}
