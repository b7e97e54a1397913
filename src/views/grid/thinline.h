#pragma once

#include <QPoint>

class QPainter;

// Draws the line from (x1, y1) to (x2, y2) in the painter's pen, exactly as
// QPainter::drawLine does. The raster engine strokes a thin line a pixel at
// a time, so a level or upright line in a thin solid pen is filled as the
// one-pixel-wide rectangle it covers instead, at a fraction of the cost; a
// grid paints a few hundred such lines per frame. Any other line, pen or
// device is drawn by drawLine.
void drawThinLine(QPainter &painter, int x1, int y1, int x2, int y2);
inline void drawThinLine(QPainter &painter, const QPoint &from, const QPoint &to)
{
    drawThinLine(painter, from.x(), from.y(), to.x(), to.y());
}
