/*
 * Draws a caption part and an arrow part side by side and runs the menu from the press handler.
 * The constructor fixes the width, which paintEvent splits again at m_arrowWidth. mousePressEvent
 * holds m_pressed true while the menu is open, and paintEvent reads it to sink the bevels and
 * shift caption and arrow.
 */
#include "views/panel/dropdownbutton.h"

#include "views/panel/frame3dbutton.h"

#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QStyle>

DropDownButton::DropDownButton(const QString &text, QWidget *parent) : QWidget(parent), m_text(text)
{
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::NoFocus);
    m_arrowWidth = qMax(14, style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, this));
    QFont f = font();
    f.setWeight(QFont::Normal);
    setFont(f);
    QString plain = m_text;
    // An ampersand that marks a mnemonic is not drawn, so it is left out of the measured text.
    plain.remove(QLatin1Char('&'));
    setFixedWidth(m_arrowWidth + QFontMetrics(f).horizontalAdvance(plain) + 18);
}

void DropDownButton::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    const QPalette &pal = palette();
    const int w = width();
    const int h = height();
    p.fillRect(rect(), pal.color(QPalette::Button));
    drawPanelBevel(p, QRect(0, 0, w - m_arrowWidth, h), pal, m_pressed);
    p.setPen(pal.color(QPalette::ButtonText));
    p.drawLine(w - m_arrowWidth, 0, w - m_arrowWidth, h - 1);
    drawPanelBevel(p, QRect(w - m_arrowWidth + 1, 0, m_arrowWidth - 1, h), pal, m_pressed);

    QRect textRect(QPoint(2, 0), QPoint(w - m_arrowWidth - 5, h - 1));
    if (m_pressed)
        textRect.translate(1, 1);
    p.setPen(pal.color(QPalette::ButtonText));
    p.drawText(textRect, Qt::AlignCenter | Qt::TextShowMnemonic, m_text);

    // Centres the six-pixel-wide arrow in its part: 100 wide with an arrow part of 14 gives 86 + 4
    // = 90.
    int x0 = w - m_arrowWidth + (m_arrowWidth - 6) / 2;
    int y0 = h / 2 - 1;
    if (m_pressed) {
        x0 += 1;
        y0 = h / 2;
    }
    const QPoint triangle[3] = {QPoint(x0, y0), QPoint(x0 + 6, y0), QPoint(x0 + 3, y0 + 3)};
    p.setPen(Qt::NoPen);
    p.setBrush(pal.color(QPalette::ButtonText));
    p.drawPolygon(triangle, 3);
}

void DropDownButton::mousePressEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton) {
        event->accept();
        return;
    }
    m_pressed = true;
    // Draws the pressed look at once, before exec blocks here until the menu closes.
    repaint();
    if (menu)
        menu->exec(mapToGlobal(QPoint(0, height())));
    m_pressed = false;
    repaint();
    event->accept();
}
