/*
 * Lets the user choose a window alpha from 100 to 255 with a slider, and reports each change
 * through alphaChanged while the dialog is still open, so a listener can show the effect at once.
 */
#include "settings/dialogs/dialogtransparency.h"

#include "widgets/inputdialogs.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QSlider>
#include <QVBoxLayout>

DialogTransparency::DialogTransparency(int initialAlpha, QWidget *parent)
    : QDialog(parent)
{
    setWindowTitle(tr("Window Transparency"));
    resize(300, 100);
    auto *layout = new QVBoxLayout(this);

    auto *sliderRow = new QHBoxLayout;
    m_slider = new QSlider(Qt::Horizontal, this);
    m_slider->setRange(100, 255);
    // The slider clamps this to its range, so 40 becomes 100. The signal is connected further
    // down, so the starting value is not reported as a change.
    m_slider->setValue(initialAlpha);
    m_slider->setTickPosition(QSlider::TicksBelow);
    m_slider->setTickInterval(50);
    sliderRow->addWidget(new QLabel(tr("100"), this));
    sliderRow->addWidget(m_slider, 1);
    sliderRow->addWidget(new QLabel(tr("255"), this));
    layout->addLayout(sliderRow);

    auto *valueRow = new QHBoxLayout;
    // Reads the slider, not initialAlpha, to show the clamped value.
    m_value = new QLabel(QString::number(m_slider->value()), this);
    m_value->setObjectName(QStringLiteral("alphaValue"));
    valueRow->addStretch();
    valueRow->addWidget(new QLabel(tr("Alpha:"), this));
    valueRow->addWidget(m_value);
    valueRow->addStretch();
    layout->addLayout(valueRow);

    addOkCancelButtons(this, layout);

    connect(m_slider, &QSlider::valueChanged, this, [this](int alpha) {
        m_value->setText(QString::number(alpha));
        Q_EMIT alphaChanged(alpha);
    });
}
