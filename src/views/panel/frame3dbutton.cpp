/*
 * Paints a raised button with a small bar on it and calls closeCallback on a left press.
 * drawPanelBevel also serves the drop-down button; it leaves the painter's pen changed, so callers
 * set their own pen afterwards.
 */
#include "views/panel/frame3dbutton.h"

#include <QMouseEvent>
#include <QPainter>

Frame3DButton::Frame3DButton(QWidget *parent) : QWidget(parent) {}

void drawPanelBevel(QPainter &painter, const QRect &rect, const QPalette &palette, bool sunken)
{
    const QColor topLeft = sunken ? palette.color(QPalette::Mid) : palette.color(QPalette::Light);
    const QColor bottomRight = sunken ? palette.color(QPalette::Light) : palette.color(QPalette::Mid);
    QRect r = rect;
    // The size test ends the loop early on a thin rectangle: 10 by 2 shrinks to 8 by 0 after one
    // outline.
    for (int i = 0; i < 2 && r.width() > 0 && r.height() > 0; ++i) {
        painter.setPen(topLeft);
        painter.drawLine(r.left(), r.top(), r.right(), r.top());
        painter.drawLine(r.left(), r.top(), r.left(), r.bottom());
        painter.setPen(bottomRight);
        painter.drawLine(r.left(), r.bottom(), r.right(), r.bottom());
        painter.drawLine(r.right(), r.top(), r.right(), r.bottom());
        r.adjust(1, 1, -1, -1);
    }
}

void Frame3DButton::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    const QPalette &pal = palette();
    p.fillRect(rect(), pal.color(QPalette::Button));
    drawPanelBevel(p, rect(), pal, false);

    // A small bar with a shadow below and to its right: the sign for hiding.
    const int a = (width() - 9) / 2;
    const int h = (height() - 3) / 2;
    p.setPen(pal.color(QPalette::Mid));
    p.drawLine(a + 1, h + 3, a + 9, h + 3);
    p.drawLine(a + 9, h + 1, a + 9, h + 3);
    p.setBrush(Qt::NoBrush);
    p.setPen(pal.color(QPalette::ButtonText));
    // drawRect reaches one pixel past the rectangle at the right and bottom, so the outline covers
    // h to h + 2 and leaves row h + 1 free for the line below.
    p.drawRect(QRect(QPoint(a, h), QPoint(a + 7, h + 1)));
    p.setPen(pal.color(QPalette::Base));
    p.drawLine(a + 1, h + 1, a + 7, h + 1);
}

void Frame3DButton::mousePressEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton && closeCallback)
        closeCallback();
    event->accept();
}
