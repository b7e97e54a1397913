#pragma once

#include <QRect>

class QPainter;
class QWidget;

// Draws the style's focus frame over `rect` of a widget that paints itself,
// when the widget has the keyboard focus; nothing otherwise. Call it last in
// paintEvent so the frame is not painted over.
void paintFocusFrame(QPainter &painter, const QWidget *widget, const QRect &rect);
