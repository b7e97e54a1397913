#pragma once

#include <QColor>
#include <QDialog>

#include <functional>

class HexaColorPicker;
class HSLColorWidget;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QScreen;
class QSpinBox;
class QTabWidget;

// The program's colour chooser: a hexagonal palette of standard colours, a hue,
// saturation and lightness field for custom ones, three spin boxes in RGB or HSL,
// an HTML field, picking from the screen, and a New swatch beside the Current one,
// which always shows the colour the dialog was opened with.
class DialogOfficeColor : public QDialog
{
    Q_OBJECT
public:
    DialogOfficeColor(const QColor &initial, QWidget *parent = nullptr);
    ~DialogOfficeColor() override;

    // The colour the dialog returns when accepted.
    QColor newColor() const { return m_newColor; }
    QColor startingColor() const { return m_startColor; }
    bool isPicking() const { return m_picking; }

    HexaColorPicker *hexaPicker() const { return m_hexa; }
    HSLColorWidget *hslWidget() const { return m_hsl; }
    QComboBox *modelCombo() const { return m_model; }
    QSpinBox *spinBox(int index) const;
    QLabel *spinLabel(int index) const;
    QLineEdit *htmlField() const { return m_html; }
    QPushButton *pickButton() const { return m_pick; }
    QWidget *newSwatch() const { return m_newSwatch; }
    QWidget *currentSwatch() const { return m_currentSwatch; }

    // Reads one pixel of a screen at a position relative to that screen; an invalid
    // colour when the desktop refuses. Replaceable so that refusal can be tried
    // where the desktop allows grabs; an empty function restores the real grab.
    using PixelGrab = std::function<QColor(QScreen *screen, const QPoint &position)>;
    static void setPixelGrab(PixelGrab grab);

public Q_SLOTS:
    void onHexaColorChanged(const QColor &color);
    void onHSLColorChanged(const QColor &color);
    void onModelChanged(int index);
    void onSpinChanged();
    void onHexEdited();
    void onPickFromScreen();

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void timerEvent(QTimerEvent *event) override;

private:
    void showColor(const QColor &color);
    void updateSwatches();
    void fillSpinBoxes(const QColor &color);
    void followColor(const QColor &color);
    void stopPicking();

    QColor m_newColor;
    QColor m_startColor;
    bool m_updating = false;
    bool m_picking = false;
    int m_pickTimer = 0;

    QTabWidget *m_tabs = nullptr;
    HexaColorPicker *m_hexa = nullptr;
    HSLColorWidget *m_hsl = nullptr;
    QComboBox *m_model = nullptr;
    QSpinBox *m_spins[3] = {};
    QLabel *m_spinLabels[3] = {};
    QLineEdit *m_html = nullptr;
    QPushButton *m_pick = nullptr;
    QWidget *m_newSwatch = nullptr;
    QWidget *m_currentSwatch = nullptr;
};

// Runs the chooser modally on `initial` over `parent`, titled `title` when one is
// given. The chosen colour, or an invalid colour when the user cancels.
QColor pickOfficeColor(const QColor &initial, QWidget *parent, const QString &title);
