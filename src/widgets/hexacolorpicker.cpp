/*
 * Lays out, paints and hit-tests a hexagon of colour cells, a zigzag row of greys and a lightness
 * bar. Resizing and lightness changes only set m_dirty; the next paint, press or layout getter
 * rebuilds the cells, so painting and hit-testing read the same lists. Mouse input goes either to
 * the bar, which recolours the palette, or to selectAt, which picks a cell and emits colorChanged.
 * Cell positions are relative to their area, and centerOf and greyCenterOf turn them into widget
 * coordinates.
 */
#include "widgets/hexacolorpicker.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPolygonF>

#include <algorithm>
#include <cmath>

namespace {

constexpr double kPi = 3.14159265358979323846;
// In a regular hexagon the distance from centre to side is cos 30° times the distance from centre
// to corner.
const double kCos30 = std::cos(kPi / 6.0);
const double kSin30 = 0.5;

// Halves away from zero, so the layout is symmetric about the centre.
int roundAway(double x)
{
    return int(std::lround(x));
}

// The six corners: clockwise from the right on the screen, whose y axis points down.
struct Corner
{
    double r, g, b;
};
const Corner kCorners[6] = {
    {1, 0, 1}, // right: magenta
    {1, 0, 0}, // down-right: red
    {1, 1, 0}, // down-left: yellow
    {0, 1, 0}, // left: green
    {0, 1, 1}, // up-left: cyan
    {0, 0, 1}, // up-right: blue
};

int channel(double x)
{
    return std::clamp(roundAway(255.0 * x), 0, 255);
}

int distanceSquared(const QColor &a, const QColor &b)
{
    const int dr = a.red() - b.red();
    const int dg = a.green() - b.green();
    const int db = a.blue() - b.blue();
    return dr * dr + dg * dg + db * db;
}

// Squares in 64 bits, so large pixel offsets do not overflow; only the subtractions are done in
// int.
qint64 distanceSquared(const QPoint &a, const QPoint &b)
{
    const qint64 dx = a.x() - b.x();
    const qint64 dy = a.y() - b.y();
    return dx * dx + dy * dy;
}

} // namespace

HexaColorPicker::HexaColorPicker(QWidget *parent)
    : QWidget(parent)
{
    setMinimumSize(240, 200);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
}

void HexaColorPicker::computeLayout()
{
    // The grey row's height comes from the previous cell size, so a relayout may
    // move things by a pixel or two; it settles on the next one.
    const int previousSize = m_cellSize;
    // At 240 x 200 with a previous cell size of 13: b = 227, h = 200 - 39 - 8 = 153, d = min(208,
    // 153) / 2 = 76, so the radius is 74 and the new cell size round(12.33) = 12.
    const int b = width() - 13; // last pixel column less the bar
    const int h = height() - 3 * previousSize - 8;
    const int d = std::min(b - 19, h) / 2;
    // The radius never drops below 20, so the areas stay valid in a tiny widget even though the
    // hexagon may then not fit.
    m_radius = d < 22 ? 20 : d - 2;
    m_cellSize = std::max(4, roundAway(m_radius / 6.0));

    const int left = (b - 19) / 2 - m_radius;
    const int top = h / 2 - m_radius;
    // A QRect built from two points includes both, hence the -1: the width and height come to
    // exactly 2 * m_radius.
    m_hexArea = QRect(QPoint(left, top), QPoint(left + 2 * m_radius - 1, top + 2 * m_radius - 1));
    const int greyTop = m_hexArea.bottom() + 4;
    // Uses the same previousSize as h above, so the row ends at the widget's bottom: in the
    // example it spans y = 153 to 153 + 39 + 7 = 199.
    m_greyArea = QRect(QPoint(0, greyTop), QPoint(b - 20, greyTop + 3 * previousSize + 7));
    m_barArea = QRect(QPoint(b - 15, m_hexArea.top()), QPoint(b - 4, m_hexArea.bottom()));
}

void HexaColorPicker::rebuildCells()
{
    // The layout must come first, since the cell positions below depend on the new radius and cell
    // size.
    computeLayout();
    m_dirty = false;

    const double t = m_lightness;
    const int rings = CellsPerRadius - 1;
    // Distance between neighbouring centres. It matches the flat-to-flat width of a cell of size
    // m_radius / 6, so cells meet side to side apart from rounding.
    const double step = m_radius * kCos30 / rings;
    m_cells.clear();
    // The centre plus six wedges of 1 + 2 + ... + 6 = 21 cells: 1 + 6 * 21 = 127.
    m_cells.reserve(1 + 6 * rings * (rings + 1) / 2);
    m_cells.append({QPoint(0, 0), QColor(channel(t), channel(t), channel(t))});
    for (int i = 0; i < 6; ++i) {
        const int j = (i + 1) % 6;
        const double ax = std::cos(i * kPi / 3.0), ay = std::sin(i * kPi / 3.0);
        const double bx = std::cos(j * kPi / 3.0), by = std::sin(j * kPi / 3.0);
        const Corner &vi = kCorners[i];
        const Corner &vj = kCorners[j];
        for (int r = 1; r <= rings; ++r) {
            // Stops at k < r because the cell at k == r lies on the next corner's spoke, which the
            // next wedge adds as its own k = 0; going further would duplicate it.
            for (int k = 0; k < r; ++k) {
                const double wi = double(r - k), wj = double(k);
                const QPoint pos(roundAway(step * (wi * ax + wj * bx)), roundAway(step * (wi * ay + wj * by)));
                const auto mix = [&](double ci, double cj) {
                    // The two corners weigh wi / 6 and wj / 6 and the centre's lightness t the
                    // rest, 1 - r / 6. On the outer ring t drops out: halfway from magenta to red
                    // (wi = wj = 3) gives 255, 0, 128 at any lightness.
                    return channel(t + (wi / rings) * (ci - t) + (wj / rings) * (cj - t));
                };
                m_cells.append({pos, QColor(mix(vi.r, vj.r), mix(vi.g, vj.g), mix(vi.b, vj.b))});
            }
        }
    }

    const int s = m_cellSize;
    // Half a cell's width across and three quarters of its size down, the offset between touching
    // cells of adjacent rows. For s = 12 these are 5 and 9.
    const int across = roundAway(0.5 * s * kCos30);
    const int down = roundAway(0.5 * s * (1 + kSin30));
    m_greys.clear();
    m_greys.reserve(17);
    m_greys.append({QPoint(s, s), QColor(255, 255, 255)});
    for (int q = 0; q < 15; ++q) {
        // Runs from 225 down to 15 in steps of 15; pure white and black are added separately at
        // the two ends.
        const int value = 225 - 15 * q;
        const int y = q % 2 == 0 ? roundAway(0.75 * s) : roundAway(down + 0.75 * s);
        m_greys.append({QPoint(roundAway(q * across + 3.0 * s), y), QColor(value, value, value)});
    }
    m_greys.append({QPoint(roundAway(16.0 * across + 4.0 * s), s), QColor(0, 0, 0)});
}

void HexaColorPicker::rebuildIfDirty()
{
    if (m_dirty)
        rebuildCells();
}

const QList<ColorCell> &HexaColorPicker::cells()
{
    // Rebuilding may replace the whole list, so a reference kept by a caller shows new contents
    // after a resize or a lightness change.
    rebuildIfDirty();
    return m_cells;
}

const QList<ColorCell> &HexaColorPicker::greyCells()
{
    rebuildIfDirty();
    return m_greys;
}

QRect HexaColorPicker::lightnessBarArea()
{
    rebuildIfDirty();
    return m_barArea;
}

int HexaColorPicker::radius()
{
    rebuildIfDirty();
    return m_radius;
}

int HexaColorPicker::cellSize()
{
    rebuildIfDirty();
    return m_cellSize;
}

QPoint HexaColorPicker::cellCenter(int index)
{
    rebuildIfDirty();
    return centerOf(index);
}

QPoint HexaColorPicker::greyCellCenter(int index)
{
    rebuildIfDirty();
    return greyCenterOf(index);
}

QPoint HexaColorPicker::centerOf(int index) const
{
    // Does not rebuild, so callers must have done so. An index out of range yields a default cell
    // at position (0, 0), which is the centre of the hexagon.
    return m_hexArea.topLeft() + QPoint(m_radius, m_radius) + m_cells.value(index).position;
}

QPoint HexaColorPicker::greyCenterOf(int index) const
{
    return m_greyArea.topLeft() + m_greys.value(index).position;
}

// A cell answers within its size of its centre, which is wider than the cell
// itself, so neighbours overlap; of those in reach the nearest wins (the first in
// index order on a tie), which is the cell drawn under the point.
int HexaColorPicker::cellAt(const QPoint &pos) const
{
    int best = -1;
    qint64 bestDistance = 0;
    for (int i = 0; i < m_cells.size(); ++i) {
        const qint64 d = distanceSquared(pos, centerOf(i));
        if (d <= qint64(m_cellSize) * m_cellSize && (best < 0 || d < bestDistance)) {
            best = i;
            bestDistance = d;
        }
    }
    return best;
}

// Returns -1 when no grey is in reach, like cellAt, and expects the layout to be up to date.
int HexaColorPicker::greyCellAt(const QPoint &pos) const
{
    // White and black are drawn twice as large, and reach twice as far.
    int best = -1;
    qint64 bestDistance = 0;
    for (int i = 0; i < m_greys.size(); ++i) {
        const int reach = (i == 0 || i == m_greys.size() - 1) ? 2 * m_cellSize : m_cellSize;
        const qint64 d = distanceSquared(pos, greyCenterOf(i));
        if (d <= qint64(reach) * reach && (best < 0 || d < bestDistance)) {
            best = i;
            bestDistance = d;
        }
    }
    return best;
}

void HexaColorPicker::setColor(const QColor &color)
{
    // Keeps the exact colour given; the selection is only its nearest match, so color() may differ
    // from the selected cell's colour.
    m_color = color;
    rebuildIfDirty();
    m_selectedCell = -1;
    m_selectedGrey = -1;
    // The hexagon is searched first and only a strictly nearer cell replaces the best,
    // so white at full lightness selects the centre rather than the white grey.
    int best = 999999;
    for (int i = 0; i < m_cells.size(); ++i) {
        // The largest possible distance is 3 * 255 * 255 = 195075, below the starting best, so the
        // first cell is always taken and something ends up selected.
        const int d = distanceSquared(m_cells.at(i).color, color);
        if (d < best) {
            best = d;
            m_selectedCell = i;
        }
    }
    for (int i = 0; i < m_greys.size(); ++i) {
        const int d = distanceSquared(m_greys.at(i).color, color);
        if (d < best) {
            best = d;
            m_selectedCell = -1;
            m_selectedGrey = i;
        }
    }
    update();
}

void HexaColorPicker::setLightnessFromY(int y)
{
    // Maps the top of the bar to 1 and clamps a pointer dragged past either end. With top 2 and
    // height 148, y = 76 gives 1 - 74 / 148 = 0.5. m_color stays as it is and nothing is emitted
    // until a cell is picked.
    m_lightness = std::clamp(1.0 - double(y - m_barArea.top()) / std::max(m_barArea.height(), 1), 0.0, 1.0);
    // The selected cell keeps its index; only the colours around it change.
    m_dirty = true;
    update();
}

void HexaColorPicker::mousePressEvent(QMouseEvent *event)
{
    rebuildIfDirty();
    const QPoint pos = event->position().toPoint();
    // The extra 10 pixels on the right take in the arrow, which paintEvent draws up to 20 pixels
    // from the bar's left edge. The 4 on the left end just short of the grey row.
    if (m_barArea.adjusted(-4, -2, 10, 2).contains(pos)) {
        m_lightnessDrag = true;
        setLightnessFromY(pos.y());
        return;
    }
    selectAt(pos, false);
}

void HexaColorPicker::mouseMoveEvent(QMouseEvent *event)
{
    if (!(event->buttons() & Qt::LeftButton))
        return;
    const QPoint pos = event->position().toPoint();
    // A drag begun on the bar stays with it wherever the pointer goes, and one begun on the cells
    // never moves the bar.
    if (m_lightnessDrag) {
        setLightnessFromY(pos.y());
        return;
    }
    rebuildIfDirty();
    selectAt(pos, true);
}

void HexaColorPicker::selectAt(const QPoint &pos, bool dragging)
{
    // A drag announces only a change of cell; a press announces even the same one.
    if (const int cell = cellAt(pos); cell >= 0) {
        if (dragging && cell == m_selectedCell)
            return;
        m_selectedCell = cell;
        m_selectedGrey = -1;
        // The list holds colours for the current lightness, so pressing the same cell after moving
        // the bar picks a new colour. This is why both mouse handlers rebuild before calling here.
        m_color = m_cells.at(cell).color;
    } else if (const int grey = greyCellAt(pos); grey >= 0) {
        if (dragging && grey == m_selectedGrey)
            return;
        m_selectedGrey = grey;
        m_selectedCell = -1;
        m_color = m_greys.at(grey).color;
    } else {
        // Outside every cell the last selection stands, so a drag may cross empty space without
        // losing it.
        return;
    }
    update();
    Q_EMIT colorChanged(m_color);
}

void HexaColorPicker::mouseReleaseEvent(QMouseEvent *event)
{
    Q_UNUSED(event);
    m_lightnessDrag = false;
}

void HexaColorPicker::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    // Only marks the layout; several resizes before a paint then cost one rebuild.
    m_dirty = true;
    update();
}

void HexaColorPicker::drawCell(QPainter &painter, const QPoint &center, int size) const
{
    // Pointed at top and bottom, with upright flat sides left and right.
    QPolygonF hexagon;
    for (int k = 0; k < 6; ++k) {
        // The angles run 90, 30, -30 and so on, starting at the bottom point since y grows
        // downwards. `size` is the corner-to-corner distance, so each corner lies size / 2 from
        // the centre.
        const double angle = (90.0 - 60.0 * k) * kPi / 180.0;
        hexagon << QPointF(center.x() + 0.5 * size * std::cos(angle), center.y() + 0.5 * size * std::sin(angle));
    }
    painter.drawPolygon(hexagon);
}

void HexaColorPicker::paintEvent(QPaintEvent *event)
{
    Q_UNUSED(event);
    rebuildIfDirty();
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.fillRect(rect(), palette().color(QPalette::Window));

    const QPoint hexCenter = m_hexArea.topLeft() + QPoint(m_radius, m_radius);
    const auto fillCell = [&](const QPoint &center, const QColor &color, int size) {
        // The outline in the cell's own colour widens it slightly, which covers the thin gaps that
        // rounding and antialiasing leave between neighbours.
        painter.setPen(QPen(color, 1, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
        painter.setBrush(color);
        drawCell(painter, center, size);
    };
    const auto outlineCell = [&](const QPoint &center, int size) {
        painter.setPen(QPen(Qt::white, 2));
        painter.setBrush(Qt::NoBrush);
        drawCell(painter, center, size);
    };

    for (const ColorCell &cell : std::as_const(m_cells))
        fillCell(hexCenter + cell.position, cell.color, m_cellSize);
    // Drawn after all the cells, or neighbours painted later would cover part of the outline.
    if (m_selectedCell >= 0)
        outlineCell(hexCenter + m_cells.at(m_selectedCell).position, m_cellSize);

    for (int i = 0; i < m_greys.size(); ++i) {
        const int size = (i == 0 || i == m_greys.size() - 1) ? 2 * m_cellSize : m_cellSize;
        fillCell(greyCenterOf(i), m_greys.at(i).color, size);
    }
    if (m_selectedGrey >= 0) {
        const int size = (m_selectedGrey == 0 || m_selectedGrey == m_greys.size() - 1) ? 2 * m_cellSize : m_cellSize;
        outlineCell(greyCenterOf(m_selectedGrey), size);
    }

    if (m_barArea.isValid()) {
        const int span = m_barArea.bottom() - m_barArea.top();
        // Keeps the division below valid when the bar is a single row high.
        const int divisor = span < 2 ? 1 : span;
        // Without antialiasing each line fills exactly one pixel row.
        painter.setRenderHint(QPainter::Antialiasing, false);
        for (int i = 0; i <= span; ++i) {
            const int grey = 255 - (255 * i) / divisor;
            painter.setPen(QColor(grey, grey, grey));
            const int y = m_barArea.top() + i;
            painter.drawLine(m_barArea.left(), y, m_barArea.left() + BarWidth - 1, y);
        }
        painter.setPen(QPen(Qt::gray, 1));
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(m_barArea);
        painter.setRenderHint(QPainter::Antialiasing);
        // The inverse of setLightnessFromY, span + 1 being the bar's height: lightness 0.5 on a
        // bar from 2 to 149 puts the arrow's tip back at y = 76.
        const int y = m_barArea.top() + roundAway((1.0 - m_lightness) * (span + 1));
        const int x = m_barArea.left();
        painter.setPen(Qt::NoPen);
        painter.setBrush(Qt::black);
        painter.drawPolygon(QPolygon({QPoint(x + 14, y), QPoint(x + 20, y - 4), QPoint(x + 20, y + 4)}));
    }
}
