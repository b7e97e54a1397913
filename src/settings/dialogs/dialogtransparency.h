#pragma once

#include <QDialog>

class QLabel;
class QSlider;

// Magic > Transparency: a slider over the window's alpha, 100 (most see-through that
// stays usable) to 255 (opaque). Every move is announced so the window can follow it
// live; the caller keeps or reverts the value.
class DialogTransparency : public QDialog
{
    Q_OBJECT
public:
    DialogTransparency(int initialAlpha, QWidget *parent = nullptr);

    QSlider *slider() const { return m_slider; }

Q_SIGNALS:
    void alphaChanged(int alpha);

private:
    QSlider *m_slider = nullptr;
    QLabel *m_value = nullptr;
};
