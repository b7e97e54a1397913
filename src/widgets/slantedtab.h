#pragma once

class QColor;
class QPainter;
class QPalette;

// The slanted tab shared by the notepad bar and the dialogs' tab bar.

// The colour of a tab's slanted edge: darker than the face for the current
// tab on a light button colour, else lighter.
QColor slantedTabEdgeColor(const QPalette &palette, bool current);

// A tab that hangs from a bar above the views and opens downwards: its face
// from y = 2 to height - 2, widening by one pixel per row on the right, the
// outline on top and left, the slanted edge, and for the current tab the gap
// in the separator line at the bottom.
void paintSlantedTabOpeningDown(QPainter &painter, const QPalette &palette, int x, int bodyWidth, int height,
                                const QColor &fill, bool current);
