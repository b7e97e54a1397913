#pragma once

#include <QColor>

class QPushButton;
class QSize;
class QWidget;

// A colour button that shows its colour through its style sheet alone: the style
// sheet is what the button paints with, so it is also where the colour is read back.

// A flat, captionless button of the fixed `size`, filling its background.
QPushButton *newSwatchButton(const QSize &size, QWidget *parent);

// Shows `color` on the swatch ("#rrggbb"); an invalid colour shows none.
void setSwatchColor(QPushButton *button, const QColor &color);

// The colour the swatch shows: the seven characters from the first "#" of its style
// sheet. Invalid when the style sheet holds no "#" or there is no button.
QColor swatchColor(const QPushButton *button);
