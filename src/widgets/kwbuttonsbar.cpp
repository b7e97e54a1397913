/*
 * Paints a bar of alphabet buttons and turns a click into a jump in an attached contacts table.
 * layoutButtons() decides how many buttons fit and gives them rectangles and captions; letters
 * that find no room go behind a last menu button. Painting and hit tests use that result, so the
 * setters for size and content run the layout before update(). A press only arms a button; the
 * release inside it selects it, emits buttonClicked and then moves the table, while the menu
 * button first asks for a letter.
 */
#include "widgets/kwbuttonsbar.h"

#include "widgets/kwcontactstable.h"

#include <QAction>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>

#include <algorithm>

KwButtonsBar::KwButtonsBar(QWidget *parent)
    : QWidget(parent)
{
    m_buttonColor = palette().color(QPalette::Button);
    // Qt no longer clears the background, so paintEvent() must fill the whole widget itself.
    setAttribute(Qt::WA_OpaquePaintEvent);
    layoutButtons();
}

void KwButtonsBar::setCurrentButton(int index)
{
    if (index == m_currentIndex)
        return;
    // Selecting by code changes the highlight only: no signal and no jump in the table.
    m_currentIndex = index;
    update();
}

QRect KwButtonsBar::buttonRect(int index) const
{
    // Entries past m_visibleCount can hold old data from a larger layout. The corner -1, -1 makes
    // the returned rectangle 0 by 0.
    if (index < 0 || index >= m_visibleCount)
        return QRect(QPoint(0, 0), QPoint(-1, -1));
    return m_buttons[index].rect;
}

QString KwButtonsBar::buttonCaption(int index) const
{
    return index >= 0 && index < m_visibleCount ? m_buttons[index].caption : QString();
}

void KwButtonsBar::setOrientation(int orientation)
{
    // 1 is vertical; layoutButtons() treats any other value as horizontal.
    if (orientation == m_orientation)
        return;
    m_orientation = orientation;
    layoutButtons();
    update();
}

void KwButtonsBar::setSpacing(int spacing)
{
    spacing = std::max(0, spacing);
    if (spacing == m_spacing)
        return;
    m_spacing = spacing;
    layoutButtons();
    update();
}

void KwButtonsBar::setButtonWidth(int width)
{
    width = std::max(6, width);
    if (width == m_buttonWidth)
        return;
    m_buttonWidth = width;
    layoutButtons();
    update();
}

void KwButtonsBar::setButtonHeight(int height)
{
    height = std::max(6, height);
    if (height == m_buttonHeight)
        return;
    m_buttonHeight = height;
    layoutButtons();
    update();
}

void KwButtonsBar::setShowDigitsButton(bool show)
{
    if (show == m_showDigitsButton)
        return;
    m_showDigitsButton = show;
    layoutButtons();
    update();
}

void KwButtonsBar::setButtonColor(const QColor &color)
{
    if (color == m_buttonColor)
        return;
    m_buttonColor = color;
    update();
}

void KwButtonsBar::setContactsTable(KwContactsTable *table)
{
    // Null detaches the table: jumpTable() then does nothing, while buttonClicked is still
    // emitted.
    m_contactsTable = table;
}

void KwButtonsBar::layoutButtons()
{
    const int capacity = m_showDigitsButton ? Capacity : Capacity - 1;
    const int W = width();
    const int H = height();
    const bool vertical = m_orientation == 1;
    int pos = m_spacing;
    int n = 0;
    // A bar too small for any button still lays out two.
    for (int i = 0;; ++i) {
        // The button and a gap after it must end before the edge. With spacing 2, button width 20
        // and W 100 the buttons start at 2, 24, 46 and 68; at 90 the sum is 112, so four fit.
        const bool full = vertical ? pos + m_buttonHeight + m_spacing >= H : pos + m_buttonWidth + m_spacing >= W;
        if ((full || i >= capacity) && n >= 2)
            break;
        if (vertical) {
            m_buttons[i].rect = QRect(QPoint(m_spacing, pos), QPoint(W - 1 - m_spacing, pos + m_buttonHeight - 1));
            pos += m_buttonHeight + m_spacing;
        } else {
            m_buttons[i].rect = QRect(QPoint(pos, m_spacing), QPoint(pos + m_buttonWidth - 1, H - 1 - m_spacing));
            pos += m_buttonWidth + m_spacing;
        }
        ++n;
    }
    m_visibleCount = n;
    m_buttons[AllButton].caption = tr("All");
    int firstLetter = 1;
    if (m_showDigitsButton && m_visibleCount > 1) {
        m_buttons[1].caption = QStringLiteral("123");
        firstLetter = 2;
    }
    // Cleared first, because with only two buttons and 123 shown there is no place left for a
    // letter or the menu button.
    m_menuButtonIndex = -1;
    m_firstMenuLetter = -1;
    const int room = m_visibleCount - firstLetter;
    if (room >= 26) {
        for (int k = 0; k < 26; ++k)
            m_buttons[firstLetter + k].caption = QChar(u'A' + k);
    } else if (room >= 1) {
        for (int k = 0; k < room - 1; ++k)
            m_buttons[firstLetter + k].caption = QChar(u'A' + k);
        // One place is given up for the menu button. With four buttons and 123 shown, room is 2: A
        // gets a button, m_firstMenuLetter is 1, and the menu at index 3 offers B to Z.
        m_firstMenuLetter = room - 1;
        m_menuButtonIndex = m_visibleCount - 1;
        m_buttons[m_menuButtonIndex].caption = QStringLiteral("|>");
    }
}

void KwButtonsBar::resizeEvent(QResizeEvent *e)
{
    QWidget::resizeEvent(e);
    layoutButtons();
}

void KwButtonsBar::drawShadeFrame(QPainter &p, const QRect &r, const QColor &light, const QColor &dark, int lines,
                                  bool raised, bool topLeft, bool bottomRight, int penWidth)
{
    int left = r.left(), top = r.top(), right = r.right(), bottom = r.bottom();
    // Light at the top left makes the frame look raised; swapping the colours makes it look
    // sunken.
    const QColor tl = raised ? light : dark;
    const QColor br = raised ? dark : light;
    for (int i = 0; i < lines; ++i) {
        if (topLeft) {
            p.setPen(QPen(tl, penWidth, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
            p.drawLine(left, top, right, top);
            p.drawLine(left, top, left, bottom);
        }
        if (bottomRight) {
            p.setPen(QPen(br, penWidth, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
            p.drawLine(right, top, right, bottom);
            p.drawLine(left, bottom, right, bottom);
        }
        ++left;
        ++top;
        --right;
        --bottom;
    }
}

void KwButtonsBar::paintButton(QPainter &p, int index, bool highlighted)
{
    const QRect r = m_buttons[index].rect;
    p.fillRect(r, highlighted ? m_buttonColor.darker(115) : m_buttonColor);
    drawShadeFrame(p, r.adjusted(0, 0, -1, -1), palette().color(QPalette::Light), palette().color(QPalette::Dark), 1,
                   !highlighted, true, true, 1);
    const QString &caption = m_buttons[index].caption;
    const QFontMetrics fm(font());
    const int s = highlighted ? 1 : 0;
    const int textWidth = fm.horizontalAdvance(caption);
    // max() lets a caption that is too wide start 2 pixels from the left edge. A button 20 wide
    // with a caption 8 wide gives (19 - 8 - 3) / 2 = 4, so the text starts at left + 6.
    const int x = r.left() + 2 + s + std::max(0, (r.right() - r.left() - textWidth - 3) / 2);
    const int y = r.top() + s + (r.bottom() - r.top() - fm.height() + 1) / 2 + fm.ascent() - 1;
    p.setFont(font());
    p.setPen(palette().color(QPalette::ButtonText));
    p.drawText(x, y, caption);
}

void KwButtonsBar::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.fillRect(rect(), palette().window());
    for (int i = 0; i < m_visibleCount; ++i)
        paintButton(p, i, (m_pressed && m_pressedInside && i == m_pressedIndex) || i == m_currentIndex);
}

void KwButtonsBar::mousePressEvent(QMouseEvent *e)
{
    if (e->button() != Qt::LeftButton)
        return;
    const QPoint pt = e->position().toPoint();
    for (int i = 0; i < m_visibleCount; ++i) {
        if (m_buttons[i].rect.contains(pt)) {
            m_pressedIndex = i;
            m_pressed = true;
            m_pressedInside = true;
            update();
            return;
        }
    }
}

void KwButtonsBar::mouseMoveEvent(QMouseEvent *e)
{
    if (!m_pressed || m_pressedIndex < 0 || m_pressedIndex >= m_visibleCount)
        return;
    const bool inside = m_buttons[m_pressedIndex].rect.contains(e->position().toPoint());
    // Repaints only when the pointer crosses the button's edge, not on each move.
    if (inside != m_pressedInside) {
        m_pressedInside = inside;
        update();
    }
}

void KwButtonsBar::mouseReleaseEvent(QMouseEvent *)
{
    if (!m_pressed)
        return;
    // The layout may have shrunk under a held press.
    if (m_pressedInside && m_pressedIndex >= 0 && m_pressedIndex < m_visibleCount) {
        if (m_menuButtonIndex >= 0 && m_pressedIndex == m_menuButtonIndex) {
            // Cleared before the menu opens, because showLetterMenu() waits in it and the button
            // would count as pressed all that time.
            m_pressed = false;
            update();
            showLetterMenu();
            return;
        }
        m_previousIndex = m_currentIndex;
        m_currentIndex = m_pressedIndex;
        // Copied, because a slot of buttonClicked may change the bar's layout and captions before
        // jumpTable() needs this one.
        const QString caption = m_buttons[m_pressedIndex].caption;
        m_pressed = false;
        update();
        emit buttonClicked(m_currentIndex, caption);
        jumpTable(m_currentIndex, caption);
        return;
    }
    m_pressed = false;
    update();
}

void KwButtonsBar::jumpTable(int index, const QString &caption)
{
    if (!m_contactsTable || caption.isEmpty())
        return;
    // Any other button goes by the first character of its caption, so 123 looks up the digit 1.
    if (index == AllButton)
        m_contactsTable->goToFirstItem();
    else
        m_contactsTable->goToLetter(caption.at(0));
}

void KwButtonsBar::showLetterMenu()
{
    if (m_menuButtonIndex < 0 || m_firstMenuLetter < 0 || m_firstMenuLetter > 25 || m_menuButtonIndex >= m_visibleCount)
        return;
    QMenu menu(this);
    for (int k = m_firstMenuLetter; k < 26; ++k)
        menu.addAction(QString(QChar(u'A' + k)));
    const QRect r = m_buttons[m_menuButtonIndex].rect;
    const QPoint at = m_orientation == 1 ? QPoint(r.right() + 1, r.top()) : QPoint(r.left(), r.bottom() + 1);
    const QAction *chosen = menu.exec(mapToGlobal(at));
    // A dismissed menu leaves the selection as it was and sends nothing.
    if (!chosen)
        return;
    const QString letter = chosen->text();
    m_previousIndex = m_currentIndex;
    m_currentIndex = m_menuButtonIndex;
    update();
    // The index is the menu button's for every letter in the menu, so a receiver must use the text
    // to tell the letters apart.
    emit buttonClicked(m_menuButtonIndex, letter);
    jumpTable(m_menuButtonIndex, letter);
}
