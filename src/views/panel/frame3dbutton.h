#pragma once

#include <QWidget>

#include <functional>

// The small raised button at the left of the folder panel's header that hides
// the panel. It draws a bar with a shadow and answers only a left press.
class Frame3DButton : public QWidget
{
    Q_OBJECT
public:
    explicit Frame3DButton(QWidget *parent = nullptr);

    // Run on a left press; empty at first.
    std::function<void()> closeCallback;

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
};

// Two nested one-pixel outlines: light top and left with mid bottom and right
// when raised, the two colours swapped when sunken.
void drawPanelBevel(class QPainter &painter, const QRect &rect, const class QPalette &palette, bool sunken);
