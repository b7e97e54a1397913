#pragma once

#include <QColor>
#include <QImage>
#include <QWidget>

// The custom colours: a square field of hue (left to right) and saturation (top to
// bottom) at the current lightness, and beside it a strip of lightness at the
// current hue and saturation. Clicks and drags in either pick.
class HSLColorWidget : public QWidget
{
    Q_OBJECT
public:
    explicit HSLColorWidget(QWidget *parent = nullptr);

    // Takes hue, saturation and lightness from `color` without announcing it; a grey,
    // which has no hue, gets hue 0.
    void setColor(const QColor &color);
    QColor color() const;

    int hue() const { return m_hue; }
    int saturation() const { return m_saturation; }
    int lightness() const { return m_lightness; }
    // The side of the square field, which sets every other measure.
    int fieldSide() const;

Q_SIGNALS:
    void colorChanged(const QColor &color);

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void rebuildImages(int side);
    void pickHueSaturation(const QPoint &pos);
    void pickLightness(int y);

    int m_hue = 0;
    int m_saturation = 255;
    int m_lightness = 128;
    bool m_dirty = true;
    bool m_fieldDrag = false;
    bool m_stripDrag = false;
    QImage m_field;
    QImage m_strip;
};
