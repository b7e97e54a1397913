/*
 * Paints a tab in layers: the face row by row, the outline and slanted edge, then the current
 * tab's gap.
 */
#include "widgets/slantedtab.h"

#include <QColor>
#include <QPainter>
#include <QPalette>

QColor slantedTabEdgeColor(const QPalette &palette, bool current)
{
    if (current && palette.color(QPalette::Button).lightness() > 128)
        return palette.color(QPalette::Dark);
    return palette.color(QPalette::Light);
}

void paintSlantedTabOpeningDown(QPainter &p, const QPalette &palette, int x, int w, int h, const QColor &fill,
                                bool current)
{
    p.setPen(fill);
    // With x = 5, w = 46 and h = 25, the rows grow from 5..50 to 5..71, and the edge points follow
    // one pixel beyond, from 51 to 72.
    for (int k = 2; k <= h - 2; ++k)
        p.drawLine(x, k, x + w + k - 3, k);
    p.setPen(palette.color(QPalette::ButtonText));
    p.drawLine(x, 2, x + w - 1, 2);
    p.drawLine(x, 2, x, h - 1);
    p.setPen(slantedTabEdgeColor(palette, current));
    for (int k = 2; k <= h - 2; ++k)
        p.drawPoint(x + w + k - 2, k);
    if (current) {
        p.setPen(fill);
        // Starts at x + 1 to keep the left outline.
        p.drawLine(x + 1, h - 1, x + w + h - 4, h - 1);
    }
}
