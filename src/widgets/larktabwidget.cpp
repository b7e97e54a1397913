/*
 * Lays out, paints and hit-tests a row of slanted tabs that may be wider than the bar. Tab
 * positions are computed from the text widths in unscrolled coordinates; painting subtracts
 * m_scrollOffset and mouse handling adds it back. Each change of the offset is followed by
 * clampScroll, which holds it between 0 and maxScrollOffset. The slants overlap the next tab, so
 * the current tab is painted last and hit-tested first: the tab seen on top is the one that gets
 * the click.
 */
#include "widgets/larktabwidget.h"

#include "widgets/slantedtab.h"

#include <QApplication>
#include <QFontMetrics>
#include <QMouseEvent>
#include <QPainter>
#include <QWheelEvent>

#include <algorithm>

namespace {

constexpr int BodyExtra = 16;
// Five more than BodyExtra, so a tab's body starts 5 pixels after the previous body ends,
// underneath or over that tab's slant.
constexpr int StepExtra = 21;
// The buttons start 36 pixels from the right end; the other 2 keep the tabs clear of them.
constexpr int ButtonsWidth = 38;
constexpr int WheelStep = 26;
constexpr int ButtonStepWithoutTab = 52;

} // namespace

LarkTabBar::LarkTabBar(LarkTabWidget *parent)
    : QTabBar(parent)
{
    setFixedHeight(BarHeight);
    setDrawBase(false);
    setExpanding(false);
    setUsesScrollButtons(false);
    // Catches changes made by code or keyboard as well as by clicks.
    connect(this, &QTabBar::currentChanged, this, [this](int) { keepCurrentInView(); });
    // The focus outline follows the focus anywhere in the tab widget.
    connect(qApp, &QApplication::focusChanged, this, [this] { update(); });
}

LarkTabBar::~LarkTabBar() = default;

// ---- geometry --------------------------------------------------------------------------

int LarkTabBar::textWidth(int index) const
{
    return fontMetrics().horizontalAdvance(tabText(index));
}

int LarkTabBar::tabBodyWidth(int index) const
{
    return textWidth(index) + BodyExtra;
}

// Text widths of 30 and 40 put the first three tabs at 5, 5 + 30 + 21 = 56 and 56 + 40 + 21 = 117.
// These depend on the current font and texts, and nothing is cached.
int LarkTabBar::tabLeft(int index) const
{
    int x = 5;
    for (int k = 0; k < index && k < count(); ++k)
        x += textWidth(k) + StepExtra;
    return x;
}

int LarkTabBar::contentWidth() const
{
    if (count() == 0)
        return 0;
    const int last = count() - 1;
    // The 25 leaves room for the last tab's slant, which reaches 21 pixels past its body at the
    // fixed bar height.
    return tabLeft(last) + tabBodyWidth(last) + 25;
}

bool LarkTabBar::overflows() const
{
    return width() < contentWidth();
}

int LarkTabBar::maxScrollOffset() const
{
    // The buttons take their space only on overflow. Content of 137 in a bar of 100 leaves 62
    // visible and allows an offset up to 75; when the tabs fit, the result is 0 and clamping
    // scrolls back to the start.
    const int visible = overflows() ? width() - ButtonsWidth : width();
    return std::max(0, contentWidth() - visible);
}

QRect LarkTabBar::leftButtonRect() const
{
    if (!overflows())
        return QRect();
    // Both corner points are inclusive, which makes the button 16 wide and 22 high.
    return QRect(QPoint(width() - 36, 2), QPoint(width() - 21, 23));
}

QRect LarkTabBar::rightButtonRect() const
{
    if (!overflows())
        return QRect();
    return QRect(QPoint(width() - 18, 2), QPoint(width() - 3, 23));
}

QSize LarkTabBar::tabSizeHint(int index) const
{
    // This feeds the base class's own layout. Painting and clicks here go by tabLeft and
    // tabBodyWidth instead.
    return QSize(textWidth(index) + 38, BarHeight);
}

QSize LarkTabBar::minimumTabSizeHint(int index) const
{
    return tabSizeHint(index);
}

void LarkTabBar::clampScroll()
{
    m_scrollOffset = std::clamp(m_scrollOffset, 0, maxScrollOffset());
}

// Scrolls just far enough to show the current tab with its slant. In a bar of 200, 162 pixels are
// visible; a tab at 150 with a body of 60 ends at 230, so an offset of 0 becomes 68.
void LarkTabBar::keepCurrentInView()
{
    const int cur = currentIndex();
    if (cur < 0 || !overflows())
        return;
    const int visible = std::max(0, width() - ButtonsWidth);
    const int x = tabLeft(cur);
    const int right = x + tabBodyWidth(cur) + 20;
    if (x < m_scrollOffset)
        m_scrollOffset = x;
    else if (m_scrollOffset + visible < right)
        m_scrollOffset = right - visible;
    clampScroll();
    update();
}

void LarkTabBar::resizeEvent(QResizeEvent *event)
{
    QTabBar::resizeEvent(event);
    // A wider bar lowers the largest offset, and the old one could leave empty space after the
    // last tab.
    clampScroll();
}

// ---- input -------------------------------------------------------------------------------

void LarkTabBar::mousePressEvent(QMouseEvent *event)
{
    const QPoint pos = event->position().toPoint();
    const int cur = currentIndex();
    // The buttons are tested before the tabs, because a scrolled tab can extend under them. They
    // move the view by one tab step, measured at the current tab or its left neighbour, and leave
    // the current index alone.
    if (overflows()) {
        if (leftButtonRect().contains(pos)) {
            m_scrollOffset -= cur > 0 ? tabBodyWidth(cur - 1) + 5 : ButtonStepWithoutTab;
            clampScroll();
            update();
            return;
        }
        if (rightButtonRect().contains(pos)) {
            m_scrollOffset += cur >= 0 && cur + 1 < count() ? tabBodyWidth(cur) + 5 : ButtonStepWithoutTab;
            clampScroll();
            update();
            return;
        }
    }
    const int x = pos.x() + m_scrollOffset;
    auto spans = [&](int i) {
        const int left = tabLeft(i);
        // The 20 takes in the slant as a plain rectangle, so it overlaps the next tab's range by
        // 15 pixels.
        return x >= left && x < left + tabBodyWidth(i) + 20;
    };
    int hit = -1;
    if (cur >= 0 && spans(cur)) {
        hit = cur;
    } else {
        // Right to left, because the other tabs are painted left to right and the later one covers
        // the overlap.
        for (int i = count() - 1; i >= 0; --i) {
            if (i != cur && spans(i)) {
                hit = i;
                break;
            }
        }
    }
    // A press beside the tabs changes nothing. The base handler is not called, so its own tab
    // rectangles play no part.
    if (hit >= 0)
        setCurrentIndex(hit);
}

void LarkTabBar::wheelEvent(QWheelEvent *event)
{
    if (!overflows()) {
        QTabBar::wheelEvent(event);
        return;
    }
    // Turning down gives a negative delta and moves the view right: -240 adds 2 * 26 = 52. The
    // horizontal delta counts only when there is no vertical one.
    int d = event->angleDelta().y();
    if (d == 0)
        d = event->angleDelta().x();
    // Whole notches only: a fine-grained wheel has to add up to one.
    m_scrollOffset += (d / -120) * WheelStep;
    clampScroll();
    update();
    event->accept();
}

// ---- painting -------------------------------------------------------------------------------

void LarkTabBar::paintTab(QPainter &p, int index, bool current) const
{
    const QPalette &pal = palette();
    const int h = height();
    const int x = tabLeft(index);
    const int w = tabBodyWidth(index);
    const QColor fill = current ? pal.color(QPalette::Button) : pal.color(QPalette::Midlight);
    paintSlantedTabOpeningDown(p, pal, x, w, h, fill, current);
    p.setPen(pal.color(QPalette::ButtonText));
    // The body is the text plus 16: 12 pixels before the text and 4 after it.
    p.drawText(QRect(QPoint(x + 12, 4), QPoint(x + w - 1, h - 3)), Qt::AlignLeft | Qt::AlignVCenter, tabText(index));
}

// A dotted line, two pixels on and two off, running on around the corners.
void LarkTabBar::paintFocusOutline(QPainter &p, int index) const
{
    const int h = height();
    const int x = tabLeft(index);
    const int w = tabBodyWidth(index);
    QList<QPoint> path;
    for (int px = x + 2; px <= x + w - 3; ++px)
        path.append(QPoint(px, 4));
    // Runs parallel to the tab's slanted edge, 5 pixels inside it: at y = 5 the edge is at x + w +
    // 3 and the outline at x + w - 2.
    int px = x + w - 2;
    for (int y = 5; y <= h - 3; ++y, ++px)
        path.append(QPoint(px, y));
    for (int bx = px - 1; bx >= x + 2; --bx)
        path.append(QPoint(bx, h - 3));
    for (int y = h - 4; y >= 5; --y)
        path.append(QPoint(x + 2, y));
    p.setPen(palette().color(QPalette::ButtonText));
    for (int i = 0; i < path.size(); ++i)
        if (i % 4 < 2)
            p.drawPoint(path.at(i));
}

void LarkTabBar::paintScrollButton(QPainter &p, const QRect &r, bool pointsLeft, bool active) const
{
    const QPalette &pal = palette();
    p.fillRect(r, pal.color(QPalette::Button));
    p.setPen(pal.color(QPalette::Mid));
    // drawRect with a one-pixel pen reaches one pixel beyond the rectangle's size, so it is shrunk
    // to stay on the filled area.
    p.drawRect(r.adjusted(0, 0, -1, -1));
    p.setPen(active ? pal.color(QPalette::ButtonText) : pal.color(QPalette::Mid));
    const QPoint c = r.center();
    // Four upright lines of 1, 3, 5 and 7 pixels from the tip outwards.
    for (int j = 0; j < 4; ++j) {
        const int lx = pointsLeft ? c.x() - 2 + j : c.x() + 1 - j;
        p.drawLine(lx, c.y() - j, lx, c.y() + j);
    }
}

void LarkTabBar::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing, false);
    const QPalette &pal = palette();
    const int h = height();
    const bool overflow = overflows();
    p.fillRect(rect(), pal.color(QPalette::Button));
    p.setPen(pal.color(QPalette::Mid));
    // Drawn before the tabs, so that the current tab can paint its gap over it.
    p.drawLine(0, h - 1, width() - 1, h - 1);

    p.save();
    // The clip is set before the translation, so it stays fixed to the bar while the tabs scroll
    // beneath it and keeps them off the buttons.
    p.setClipRect(QRect(0, 0, overflow ? width() - ButtonsWidth : width(), h));
    p.translate(-m_scrollOffset, 0);
    const int cur = currentIndex();
    for (int i = 0; i < count(); ++i)
        if (i != cur)
            paintTab(p, i, false);
    if (cur >= 0) {
        paintTab(p, cur, true);
        const QWidget *focus = QApplication::focusWidget();
        // isAncestorOf does not count the widget itself, so focus on the tab widget needs its own
        // test.
        const bool focusInside = hasFocus() || (focus && parentWidget() && parentWidget()->isAncestorOf(focus))
                                 || (focus && focus == parentWidget());
        if (isActiveWindow() && focusInside)
            paintFocusOutline(p, cur);
    }
    // Drops the clip and the scroll shift; under them the buttons would be moved or cut off.
    p.restore();

    if (overflow) {
        paintScrollButton(p, leftButtonRect(), true, m_scrollOffset > 0);
        paintScrollButton(p, rightButtonRect(), false, m_scrollOffset < maxScrollOffset());
    }
}

// ---- LarkTabWidget -------------------------------------------------------------------------------

LarkTabWidget::LarkTabWidget(QWidget *parent)
    : QTabWidget(parent)
{
    // The bar has to be in place before the first page is added. The cast in larkTabBar relies on
    // this being the bar in use.
    setTabBar(new LarkTabBar(this));
}

LarkTabBar *LarkTabWidget::larkTabBar() const
{
    return static_cast<LarkTabBar *>(tabBar());
}
