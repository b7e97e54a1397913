/*
 * Lets a widget that paints itself show keyboard focus with the current style's own frame, handing
 * the painter back in the state it came in.
 */
#include "widgets/focusframe.h"

#include <QPainter>
#include <QPalette>
#include <QStyle>
#include <QStyleOptionFocusRect>
#include <QWidget>

void paintFocusFrame(QPainter &painter, const QWidget *widget, const QRect &rect)
{
    if (!widget || !widget->hasFocus())
        return;
    QStyleOptionFocusRect option;
    option.initFrom(widget);
    option.rect = rect;
    option.backgroundColor = widget->palette().color(widget->backgroundRole());
    painter.save();
    widget->style()->drawPrimitive(QStyle::PE_FrameFocusRect, &option, &painter, widget);
    painter.restore();
}
