#pragma once

#include <QRect>

// The rectangle from corner (x1, y1) to corner (x2, y2), both inside it, the way
// the calendar's drawing code measures its boxes.
inline QRect calendarSpan(int x1, int y1, int x2, int y2)
{
    return QRect(QPoint(x1, y1), QPoint(x2, y2));
}
