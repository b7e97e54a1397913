/*
 * Shows a hue and saturation field and a lightness strip from two cached images, and turns mouse
 * positions over them into HSL values. setColor, picks and resizes update the state and mark the
 * images dirty; the next paint rebuilds both at the current side length. A press decides whether
 * the field or the strip owns the drag, and moves go to that one until release. Picks emit
 * colorChanged, while setColor stays silent.
 */
#include "widgets/hslcolorwidget.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPolygon>

#include <algorithm>

namespace {

constexpr int kStripWidth = 24;

} // namespace

HSLColorWidget::HSLColorWidget(QWidget *parent)
    : QWidget(parent)
{
    setMinimumSize(200, 160);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
}

int HSLColorWidget::fieldSide() const
{
    // The 32 columns hold the 7-pixel gap, the 24-pixel strip and one spare. The result can be
    // zero or negative in a very small widget, so users of it must guard against that.
    return std::min(width() - 32, height());
}

QColor HSLColorWidget::color() const
{
    return QColor::fromHsl(m_hue, m_saturation, m_lightness, 255);
}

void HSLColorWidget::setColor(const QColor &color)
{
    // hslHue() is -1 for a grey, but the marker and the images need a hue from 0 to 359.
    m_hue = std::max(0, color.hslHue());
    m_saturation = color.hslSaturation();
    m_lightness = color.lightness();
    m_dirty = true;
    update();
}

void HSLColorWidget::rebuildImages(int side)
{
    // Dividing by side - 1 lets the last pixel reach the end of each range: for side 160, x = 159
    // gives hue 359 and y = 159 gives saturation 0. The minimum of 1 avoids dividing by zero.
    const int d = std::max(side - 1, 1);
    m_field = QImage(side, side, QImage::Format_RGB32);
    for (int y = 0; y < side; ++y) {
        // Format_RGB32 stores each pixel as one 32-bit QRgb, which makes writing through this
        // pointer valid.
        auto *line = reinterpret_cast<QRgb *>(m_field.scanLine(y));
        const int saturation = 255 - y * 255 / d;
        for (int x = 0; x < side; ++x)
            line[x] = QColor::fromHsl(x * 359 / d, saturation, m_lightness, 255).rgb();
    }
    m_strip = QImage(kStripWidth, side, QImage::Format_RGB32);
    for (int y = 0; y < side; ++y) {
        const QRgb rgb = QColor::fromHsl(m_hue, m_saturation, 255 - y * 255 / d, 255).rgb();
        auto *line = reinterpret_cast<QRgb *>(m_strip.scanLine(y));
        std::fill(line, line + kStripWidth, rgb);
    }
    m_dirty = false;
}

void HSLColorWidget::paintEvent(QPaintEvent *event)
{
    Q_UNUSED(event);
    const int side = fieldSide();
    if (side < 1)
        return;
    if (m_dirty || m_field.width() != side)
        rebuildImages(side);
    QPainter painter(this);

    painter.drawImage(QRect(0, 0, side, side), m_field);
    painter.setPen(QPen(Qt::black, 1));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(QRect(QPoint(0, 0), QPoint(side - 2, side - 2)));

    // The field's marker: a white cross with black tips, visible on any colour.
    const int e = m_hue * side / 359;
    // Full saturation puts the marker at the top, matching the rows of the field image.
    const int f = (255 - m_saturation) * side / 255;
    painter.setPen(QPen(Qt::white, 1));
    painter.drawLine(e - 5, f, e + 5, f);
    painter.drawLine(e, f - 5, e, f + 5);
    painter.setPen(QPen(Qt::black, 1));
    painter.drawLine(e - 6, f, e - 5, f);
    painter.drawLine(e + 5, f, e + 6, f);
    painter.drawLine(e, f - 6, e, f - 5);
    painter.drawLine(e, f + 5, e, f + 6);

    const int x0 = side + 7;
    painter.drawImage(QRect(x0, 0, kStripWidth, side), m_strip);
    painter.drawRect(QRect(QPoint(x0, 0), QPoint(x0 + 22, side - 2)));

    // Lightness 128 on a side of 160 gives 127 * 160 / 255 = 79, about halfway down; both arrows
    // point at that row.
    const int m = (255 - m_lightness) * side / 255;
    painter.setPen(Qt::NoPen);
    painter.setBrush(Qt::black);
    painter.drawPolygon(QPolygon({QPoint(x0 - 4, m - 4), QPoint(x0 - 4, m + 4), QPoint(x0, m)}));
    painter.drawPolygon(QPolygon({QPoint(x0 + 27, m - 4), QPoint(x0 + 27, m + 4), QPoint(x0 + 23, m)}));
}

void HSLColorWidget::mousePressEvent(QMouseEvent *event)
{
    const QPoint pos = event->position().toPoint();
    const int side = fieldSide();
    m_fieldDrag = false;
    m_stripDrag = false;
    if (pos.x() >= 0 && pos.x() < side && pos.y() >= 0 && pos.y() < side) {
        m_fieldDrag = true;
        pickHueSaturation(pos);
    } else if (pos.x() >= side + 1 && pos.x() <= side + 36 && pos.y() >= 0 && pos.y() < side) {
        // The strip answers a little beside itself, where its markers are drawn.
        m_stripDrag = true;
        pickLightness(pos.y());
    }
}

void HSLColorWidget::mouseMoveEvent(QMouseEvent *event)
{
    // No button test is needed, since the drag flags are set only by a press inside one of the
    // regions.
    const QPoint pos = event->position().toPoint();
    if (m_fieldDrag)
        pickHueSaturation(pos);
    else if (m_stripDrag)
        pickLightness(pos.y());
}

void HSLColorWidget::mouseReleaseEvent(QMouseEvent *event)
{
    Q_UNUSED(event);
    m_fieldDrag = false;
    m_stripDrag = false;
}

void HSLColorWidget::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    m_dirty = true;
    update();
}

void HSLColorWidget::pickHueSaturation(const QPoint &pos)
{
    const int e = fieldSide() - 1;
    const int span = std::max(e, 1);
    m_dirty = true;
    // Clamping lets a drag go on outside the field, holding at its edge. For side 160, the point
    // (80, 80) gives hue 80 * 359 / 159 = 180 and saturation 255 - 128 = 127.
    m_hue = std::clamp(pos.x(), 0, std::max(e, 0)) * 359 / span;
    m_saturation = 255 - std::clamp(pos.y(), 0, std::max(e, 0)) * 255 / span;
    update();
    Q_EMIT colorChanged(color());
}

void HSLColorWidget::pickLightness(int y)
{
    const int e = fieldSide() - 1;
    m_dirty = true;
    // The top row gives 255 (white) and the last row 0 (black), the same mapping rebuildImages
    // uses for the strip.
    m_lightness = 255 - std::clamp(y, 0, std::max(e, 0)) * 255 / std::max(e, 1);
    update();
    Q_EMIT colorChanged(color());
}
