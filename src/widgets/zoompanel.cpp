/*
 * Paints one character, bold and 40 pixels high, centred in a fixed 65 by 65 sunken frame that
 * starts hidden.
 */
#include "widgets/zoompanel.h"

#include <QPainter>

ZoomPanel::ZoomPanel(QWidget *parent)
    : QFrame(parent)
{
    setFixedSize(65, 65);
    setFrameStyle(QFrame::Panel | QFrame::Sunken);
    setAutoFillBackground(true);
    hide();
}

void ZoomPanel::setCharacter(int ch, const QFont &font, const QColor &background, const QColor &foreground)
{
    m_ch = ch;
    m_font = font;
    m_background = background;
    m_foreground = foreground;
    QPalette pal = palette();
    // Automatic background filling paints with the Window role, so the panel's colour goes into
    // the palette and paintEvent needs to draw just the frame and the character.
    pal.setColor(QPalette::Window, background);
    setPalette(pal);
    update();
}

void ZoomPanel::paintEvent(QPaintEvent *e)
{
    QFrame::paintEvent(e);
    QPainter p(this);
    p.setRenderHint(QPainter::TextAntialiasing, true);
    QFont big = m_font;
    big.setPixelSize(40);
    big.setWeight(QFont::Bold);
    p.setFont(big);
    p.setPen(m_foreground);
    p.drawText(contentsRect(), Qt::AlignCenter, QString(QChar(char16_t(m_ch))));
}
