#pragma once

#include <QColor>
#include <QFont>
#include <QFrame>

// One character enlarged, floating over the symbol grid by the current cell.
class ZoomPanel : public QFrame
{
    Q_OBJECT
public:
    explicit ZoomPanel(QWidget *parent = nullptr);

    int character() const { return m_ch; }
    void setCharacter(int ch, const QFont &font, const QColor &background, const QColor &foreground);

protected:
    void paintEvent(QPaintEvent *e) override;

private:
    int m_ch = 'A';
    QFont m_font;
    QColor m_background{Qt::white};
    QColor m_foreground{Qt::black};
};
