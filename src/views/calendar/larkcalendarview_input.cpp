// Presses on the calendar's painted controls: the header band's buttons and
// segment menus, and the sidebar.

#include "views/calendar/larkcalendarview.h"

#include <QMouseEvent>

void LarkCalendarView::mousePressEvent(QMouseEvent *event)
{
    const QPoint p = event->position().toPoint();
    const bool right = event->button() == Qt::RightButton;
    if (!right && headerRect().contains(p)) {
        // The band is painted, so its hit rectangles are the last paint's.
        for (int k = 0; k < int(viewModeButtonRects.size()); ++k) {
            if (viewModeButtonRects[k].contains(p)) {
                setViewMode(k);
                return;
            }
        }
        const auto below = [this](const QRect &r) { return mapToGlobal(QPoint(r.left(), r.bottom() + 1)); };
        if (detailButtonRect.contains(p))
            setDetailMode(!detailMode());
        else if (todayButtonRect.contains(p))
            setCurrentDate(today());
        else if (previousButtonRect.contains(p))
            stepBack();
        else if (nextButtonRect.contains(p))
            stepForward();
        else if (monthSegmentRect.contains(p))
            showMonthSegmentMenu(below(monthSegmentRect));
        else if (weekSegmentRect.contains(p))
            showWeekSegmentMenu(below(weekSegmentRect));
        else if (yearSegmentRect.contains(p))
            showYearSegmentMenu(below(yearSegmentRect));
        else if (daySegmentRect.contains(p))
            showDaySegmentMenu(below(daySegmentRect));
        else
            for (int k = 0; k < int(sidebarModeButtonRects.size()); ++k)
                if (sidebarModeButtonRects[k].contains(p)) {
                    setSidebarMode(k);
                    emit sidebarModeChanged(SidebarMode(k));
                    break;
                }
        return;
    }
    if (sidebarMode() != 0 && sidebarRect().contains(p)) {
        sidebarClicked(p);
        return;
    }
    event->ignore();
}
