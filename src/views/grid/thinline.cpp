#include "views/grid/thinline.h"

#include <QPaintEngine>
#include <QPainter>

#include <algorithm>
#include <cmath>

void drawThinLine(QPainter &painter, int x1, int y1, int x2, int y2)
{
    const QPen &pen = painter.pen();
    // An aliased one-pixel pen with a square or round cap covers both end
    // points and nothing beside the line; a flat cap leaves the last one out.
    const bool filled = (x1 == x2 || y1 == y2) && pen.style() == Qt::SolidLine && pen.widthF() <= 1.0
        && pen.capStyle() != Qt::FlatCap && pen.brush().style() == Qt::SolidPattern
        && !painter.testRenderHint(QPainter::Antialiasing) && painter.transform().type() <= QTransform::TxTranslate
        && painter.transform().dx() == std::round(painter.transform().dx())
        && painter.transform().dy() == std::round(painter.transform().dy())
        && painter.paintEngine() && painter.paintEngine()->type() == QPaintEngine::Raster;
    if (!filled) {
        painter.drawLine(x1, y1, x2, y2);
        return;
    }
    painter.fillRect(QRect(QPoint(std::min(x1, x2), std::min(y1, y2)), QPoint(std::max(x1, x2), std::max(y1, y2))),
                     pen.color());
}
