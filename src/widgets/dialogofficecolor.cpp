#include "widgets/dialogofficecolor.h"

#include "widgets/hexacolorpicker.h"
#include "widgets/hslcolorwidget.h"

#include <QComboBox>
#include <QCursor>
#include <QGridLayout>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>
#include <QScreen>
#include <QSpinBox>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {

DialogOfficeColor::PixelGrab &pixelGrab()
{
    static DialogOfficeColor::PixelGrab grab;
    return grab;
}

QColor grabPixel(QScreen *screen, const QPoint &position)
{
    if (const DialogOfficeColor::PixelGrab &grab = pixelGrab())
        return grab(screen, position);
    const QPixmap pixel = screen->grabWindow(0, position.x(), position.y(), 1, 1);
    if (pixel.isNull())
        return QColor();
    return pixel.toImage().pixelColor(0, 0);
}

QWidget *newColorSwatch(QWidget *parent)
{
    auto *swatch = new QWidget(parent);
    swatch->setFixedSize(50, 24);
    swatch->setAutoFillBackground(true);
    return swatch;
}

void paintSwatch(QWidget *swatch, const QColor &color)
{
    QPalette palette = swatch->palette();
    palette.setColor(QPalette::Window, color);
    swatch->setPalette(palette);
}

// The hue of a grey is undefined; the spin box shows 0 for it.
int hueOf(const QColor &color)
{
    return qMax(0, color.hslHue());
}

} // namespace

void DialogOfficeColor::setPixelGrab(PixelGrab grab)
{
    pixelGrab() = std::move(grab);
}

DialogOfficeColor::DialogOfficeColor(const QColor &initial, QWidget *parent)
    : QDialog(parent)
    , m_newColor(initial.toRgb())
    , m_startColor(initial.toRgb())
{
    setWindowTitle(tr("More Colors..."));
    setMinimumSize(360, 340);

    auto *outer = new QHBoxLayout(this);
    m_tabs = new QTabWidget(this);
    outer->addWidget(m_tabs, 1);

    auto *standard = new QWidget;
    auto *standardLayout = new QVBoxLayout(standard);
    auto *colorsLabel = new QLabel(tr("&Colors:"), standard);
    m_hexa = new HexaColorPicker(standard);
    colorsLabel->setBuddy(m_hexa);
    standardLayout->addWidget(colorsLabel);
    standardLayout->addWidget(m_hexa, 1);
    m_tabs->addTab(standard, tr("Standard"));

    auto *custom = new QWidget;
    auto *customLayout = new QVBoxLayout(custom);
    auto *colorLabel = new QLabel(tr("&Color:"), custom);
    m_hsl = new HSLColorWidget(custom);
    colorLabel->setBuddy(m_hsl);
    customLayout->addWidget(colorLabel);
    customLayout->addWidget(m_hsl, 1);

    auto *modelRow = new QHBoxLayout;
    auto *modelLabel = new QLabel(tr("Color mo&del:"), custom);
    m_model = new QComboBox(custom);
    m_model->addItem(QStringLiteral("RGB"));
    m_model->addItem(QStringLiteral("HSL"));
    modelLabel->setBuddy(m_model);
    modelRow->addWidget(modelLabel);
    modelRow->addWidget(m_model);
    modelRow->addStretch();
    customLayout->addLayout(modelRow);

    auto *spinGrid = new QGridLayout;
    const QString rgbCaptions[3] = {tr("&Red:"), tr("&Green:"), tr("&Blue:")};
    for (int i = 0; i < 3; ++i) {
        m_spinLabels[i] = new QLabel(rgbCaptions[i], custom);
        m_spins[i] = new QSpinBox(custom);
        m_spins[i]->setRange(0, 255);
        m_spinLabels[i]->setBuddy(m_spins[i]);
        spinGrid->addWidget(m_spinLabels[i], i, 0);
        spinGrid->addWidget(m_spins[i], i, 1);
    }
    spinGrid->setColumnStretch(2, 1);
    customLayout->addLayout(spinGrid);

    auto *htmlRow = new QHBoxLayout;
    auto *htmlLabel = new QLabel(tr("&HTML:"), custom);
    m_html = new QLineEdit(initial.name(QColor::HexRgb), custom);
    m_html->setMaxLength(7);
    m_html->setFixedWidth(80);
    m_html->setPlaceholderText(QStringLiteral("#RRGGBB"));
    htmlLabel->setBuddy(m_html);
    m_pick = new QPushButton(tr("Pick from Screen"), custom);
    m_pick->setToolTip(tr("Click then drag on screen to pick a color"));
    // A desktop that refuses screen grabs would give black for every pixel; better
    // no button than a wrong colour.
    QScreen *primary = QGuiApplication::primaryScreen();
    m_pick->setEnabled(primary && grabPixel(primary, QPoint(0, 0)).isValid());
    htmlRow->addWidget(htmlLabel);
    htmlRow->addWidget(m_html);
    htmlRow->addSpacing(8);
    htmlRow->addWidget(m_pick);
    htmlRow->addStretch();
    customLayout->addLayout(htmlRow);
    m_tabs->addTab(custom, tr("Custom"));

    auto *side = new QVBoxLayout;
    side->addStretch();
    side->addWidget(new QLabel(tr("New"), this));
    m_newSwatch = newColorSwatch(this);
    side->addWidget(m_newSwatch);
    side->addWidget(new QLabel(tr("Current"), this));
    m_currentSwatch = newColorSwatch(this);
    side->addWidget(m_currentSwatch);
    side->addStretch();
    auto *ok = new QPushButton(tr("&OK"), this);
    ok->setDefault(true);
    auto *cancel = new QPushButton(tr("&Cancel"), this);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    side->addWidget(ok);
    side->addWidget(cancel);
    outer->addLayout(side);

    m_hexa->setColor(initial);
    m_hsl->setColor(initial);
    updateSwatches();
    m_updating = true;
    for (int i = 0; i < 3; ++i)
        m_spins[i]->setValue(i == 0 ? initial.red() : i == 1 ? initial.green() : initial.blue());
    m_updating = false;

    connect(m_hexa, &HexaColorPicker::colorChanged, this, &DialogOfficeColor::onHexaColorChanged);
    connect(m_hsl, &HSLColorWidget::colorChanged, this, &DialogOfficeColor::onHSLColorChanged);
    connect(m_model, &QComboBox::currentIndexChanged, this, &DialogOfficeColor::onModelChanged);
    for (QSpinBox *spin : m_spins)
        connect(spin, &QSpinBox::valueChanged, this, &DialogOfficeColor::onSpinChanged);
    connect(m_html, &QLineEdit::editingFinished, this, &DialogOfficeColor::onHexEdited);
    connect(m_pick, &QPushButton::clicked, this, &DialogOfficeColor::onPickFromScreen);
}

DialogOfficeColor::~DialogOfficeColor()
{
    if (m_picking)
        stopPicking();
}

QSpinBox *DialogOfficeColor::spinBox(int index) const
{
    return index >= 0 && index < 3 ? m_spins[index] : nullptr;
}

QLabel *DialogOfficeColor::spinLabel(int index) const
{
    return index >= 0 && index < 3 ? m_spinLabels[index] : nullptr;
}

void DialogOfficeColor::updateSwatches()
{
    paintSwatch(m_newSwatch, m_newColor);
    paintSwatch(m_currentSwatch, m_startColor);
}

void DialogOfficeColor::fillSpinBoxes(const QColor &color)
{
    const bool hsl = m_model->currentIndex() == 1;
    m_spins[0]->setValue(hsl ? hueOf(color) : color.red());
    m_spins[1]->setValue(hsl ? color.hslSaturation() : color.green());
    m_spins[2]->setValue(hsl ? color.lightness() : color.blue());
}

void DialogOfficeColor::showColor(const QColor &color)
{
    // Callers get a plain RGB colour whichever control made it.
    m_newColor = color.toRgb();
    updateSwatches();
    m_updating = true;
    m_html->setText(color.name(QColor::HexRgb));
    fillSpinBoxes(color);
    m_updating = false;
}

void DialogOfficeColor::followColor(const QColor &color)
{
    m_hsl->setColor(color);
    m_hexa->setColor(color);
    showColor(color);
}

void DialogOfficeColor::onHexaColorChanged(const QColor &color)
{
    m_hsl->setColor(color);
    showColor(color);
}

void DialogOfficeColor::onHSLColorChanged(const QColor &color)
{
    m_hexa->setColor(color);
    showColor(color);
}

void DialogOfficeColor::onSpinChanged()
{
    if (m_updating)
        return;
    const int a = m_spins[0]->value(), b = m_spins[1]->value(), c = m_spins[2]->value();
    const QColor color = m_model->currentIndex() == 1 ? QColor::fromHsl(a, b, c, 255) : QColor(a, b, c);
    if (!color.isValid())
        return;
    // The boxes keep what the user typed; everything else follows.
    m_newColor = color.toRgb();
    m_hsl->setColor(color);
    m_hexa->setColor(color);
    m_updating = true;
    m_html->setText(color.name(QColor::HexRgb));
    m_updating = false;
    updateSwatches();
}

void DialogOfficeColor::onHexEdited()
{
    if (m_updating)
        return;
    QString text = m_html->text().trimmed();
    if (!text.startsWith(QLatin1Char('#')))
        text.prepend(QLatin1Char('#'));
    const QColor color(text);
    // A text that names no colour stays in the field for the user to mend.
    if (color.isValid())
        followColor(color);
}

void DialogOfficeColor::onModelChanged(int index)
{
    // Narrowing a range cuts a value; that must not become a colour of its own.
    m_updating = true;
    const bool hsl = index == 1;
    const QString captions[3] = {hsl ? tr("H&ue:") : tr("&Red:"), hsl ? tr("&Sat:") : tr("&Green:"),
                                 hsl ? tr("&Lum:") : tr("&Blue:")};
    for (int i = 0; i < 3; ++i)
        m_spinLabels[i]->setText(captions[i]);
    m_spins[0]->setMaximum(hsl ? 359 : 255);
    m_spins[1]->setMaximum(255);
    m_spins[2]->setMaximum(255);
    fillSpinBoxes(m_newColor);
    m_updating = false;
}

void DialogOfficeColor::onPickFromScreen()
{
    if (m_picking)
        return;
    m_picking = true;
    m_pick->setText(tr("Picking... (ESC to cancel)"));
    setCursor(Qt::CrossCursor);
    grabMouse();
    m_pickTimer = startTimer(50);
}

void DialogOfficeColor::stopPicking()
{
    m_picking = false;
    if (m_pickTimer) {
        killTimer(m_pickTimer);
        m_pickTimer = 0;
    }
    releaseMouse();
    unsetCursor();
    m_pick->setText(tr("Pick from Screen"));
}

void DialogOfficeColor::timerEvent(QTimerEvent *event)
{
    if (event->timerId() != m_pickTimer || !m_picking) {
        QDialog::timerEvent(event);
        return;
    }
    const QPoint global = QCursor::pos();
    QScreen *screen = QGuiApplication::screenAt(global);
    if (!screen)
        return;
    // The grab of a whole screen counts from that screen's own corner.
    const QColor color = grabPixel(screen, global - screen->geometry().topLeft());
    if (color.isValid())
        followColor(color);
}

void DialogOfficeColor::mousePressEvent(QMouseEvent *event)
{
    if (m_picking) {
        // The mouse is grabbed, so a press anywhere ends the pick on the last colour.
        stopPicking();
        event->accept();
        return;
    }
    QDialog::mousePressEvent(event);
}

void DialogOfficeColor::keyPressEvent(QKeyEvent *event)
{
    if (m_picking && event->key() == Qt::Key_Escape) {
        // Back to the colour the dialog was opened with, not the one before the pick.
        stopPicking();
        followColor(m_startColor);
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

QColor pickOfficeColor(const QColor &initial, QWidget *parent, const QString &title)
{
    DialogOfficeColor dialog(initial, parent);
    if (!title.isEmpty())
        dialog.setWindowTitle(title);
    if (dialog.exec() == QDialog::Accepted)
        return dialog.newColor();
    return QColor();
}
