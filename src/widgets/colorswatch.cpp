/*
 * Writes a colour into a button's style sheet and parses it back out, so the sheet text is the
 * only state and the fill must stay the first "#" in it.
 */
#include "widgets/colorswatch.h"

#include <QPushButton>
#include <QSize>

QPushButton *newSwatchButton(const QSize &size, QWidget *parent)
{
    auto *button = new QPushButton(parent);
    button->setFlat(true);
    button->setFixedSize(size);
    button->setAutoFillBackground(true);
    return button;
}

void setSwatchColor(QPushButton *button, const QColor &color)
{
    if (!button)
        return;
    // HexRgb drops alpha and gives seven characters, the length swatchColor() cuts out.
    const QString fill = color.isValid() ? color.name(QColor::HexRgb) : QStringLiteral("none");
    button->setStyleSheet(QStringLiteral("background-color: %1; border: 1px solid gray;").arg(fill));
}

QColor swatchColor(const QPushButton *button)
{
    if (!button)
        return QColor();
    const QString sheet = button->styleSheet();
    const qsizetype hash = sheet.indexOf(QLatin1Char('#'));
    if (hash < 0)
        return QColor();
    return QColor(sheet.mid(hash, 7));
}
