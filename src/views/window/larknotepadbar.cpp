/*
 * Shows notepad tabs either as one horizontal bar of slanted tabs or, in side mode, split over two
 * vertical strips beside the panel. Mouse presses and arrow keys are turned into a tab index and
 * end in setCurrentIndex, which scrolls the tab into view and emits a signal before and after the
 * change. Painting and hit testing share the same position functions, so a change to the geometry
 * has to keep both in step. All positions rest on text widths that are measured on demand and kept
 * until the tabs or the font change. The strips hold no tab state and pass their presses and
 * painting back to the bar.
 */
#include "views/window/larknotepadbar.h"

#include "settings/uistrings.h"
#include "views/grid/thinline.h"
#include "widgets/slantedtab.h"

#include <QFontMetrics>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

#include <algorithm>

namespace {

// Tabs take this much room beyond their text: 16 of body, 5 of overlap into
// the next tab's slant.
constexpr int BodyExtra = 16;
// The distance between the left edges of neighbouring tabs beyond the text: a text 50 wide makes a
// tab of 66, and the next one starts 71 further on. ensureTabVisible writes the same step as
// BodyExtra + 5, so the two have to change together.
constexpr int StepExtra = 21;
constexpr int LeftMargin = 5;
constexpr int ArrowStep = 40;

QColor sideBottomColor(const QPalette &pal)
{
    // A dark button colour gets the light line and a light one the dark line, so the edge stands
    // out in both kinds of palette.
    return pal.color(QPalette::Button).lightness() <= 128 ? pal.color(QPalette::Light) : pal.color(QPalette::Dark);
}

} // namespace

// ---- NotepadStrip -----------------------------------------------------------------

NotepadStrip::NotepadStrip(Kind kind, LarkNotepadBar *bar, QWidget *parent)
    : QWidget(parent)
    , m_kind(kind)
    , m_bar(bar)
{
    setFixedWidth(LarkNotepadBar::StripWidth);
}

NotepadStrip::~NotepadStrip() = default;

void NotepadStrip::mousePressEvent(QMouseEvent *event)
{
    if (m_bar)
        m_bar->stripPressed(this, event);
}

void NotepadStrip::paintEvent(QPaintEvent *)
{
    if (!m_bar)
        return;
    QPainter p(this);
    m_bar->paintStrip(this, p);
}

// ---- LarkNotepadBar: tabs and current tab -------------------------------------------

LarkNotepadBar::LarkNotepadBar(QWidget *parent)
    : QWidget(parent)
{
    setFixedHeight(BarHeight);
    setFocusPolicy(Qt::ClickFocus);
}

LarkNotepadBar::~LarkNotepadBar()
{
    // The strips live in the panel beside the bar; they must not call back into
    // a bar that is gone.
    delete m_leading.data();
    // Deleting null does nothing, so a bar that never entered side mode needs no check.
    delete m_trailing.data();
}

void LarkNotepadBar::setTabs(const QList<LarkNotepad> &tabs)
{
    m_tabs = tabs;
    // The cached widths belong to the old names and must go before clampScroll, which measures
    // again.
    m_measured = false;
    if (m_tabs.isEmpty())
        m_currentIndex = -1;
    else if (m_currentIndex < 0 || m_currentIndex >= m_tabs.size())
        m_currentIndex = 0;
    // The current index is kept if it still fits, so index 5 falls back to 0 when 3 tabs remain.
    // No signal is emitted for such a change; the caller has to react to it itself.
    clampScroll();
    repaintAll();
}

void LarkNotepadBar::setCurrentIndex(int index)
{
    // Choosing the current tab again emits nothing. A hidden tab is not refused here.
    if (index < 0 || index >= m_tabs.size() || index == m_currentIndex)
        return;
    const int old = m_currentIndex;
    // Listeners still find the old tab current at this point; tabChanged follows once the new
    // index and the scroll position are in place.
    emit tabAboutToChange(old, index);
    m_currentIndex = index;
    ensureTabVisible(index);
    repaintAll();
    emit tabChanged(index);
}

void LarkNotepadBar::setAtTop(bool top)
{
    if (m_atTop == top)
        return;
    m_atTop = top;
    update();
}

void LarkNotepadBar::setSideMode(bool on)
{
    if (m_sideMode == on)
        return;
    m_sideMode = on;
    if (on) {
        // The strips are created on first use and then just shown or hidden. They are siblings of
        // the bar rather than children, so hiding the bar leaves them visible; the bar therefore
        // needs its parent before side mode is switched on.
        if (!m_leading)
            m_leading = new NotepadStrip(NotepadStrip::Leading, this, parentWidget());
        if (!m_trailing)
            m_trailing = new NotepadStrip(NotepadStrip::Trailing, this, parentWidget());
        m_leading->show();
        m_trailing->show();
        hide();
    } else {
        if (m_leading)
            m_leading->hide();
        if (m_trailing)
            m_trailing->hide();
        // Lifts any width limits and restores the bar's height, so a size fixed during side mode
        // doesn't remain on the horizontal bar.
        setMinimumWidth(0);
        setMaximumWidth(QWIDGETSIZE_MAX);
        setFixedHeight(BarHeight);
        show();
    }
    // Runs after the flag has changed, since side mode forces the scroll offset to 0.
    clampScroll();
    repaintAll();
}

void LarkNotepadBar::repaintAll()
{
    update();
    if (m_leading)
        m_leading->update();
    if (m_trailing)
        m_trailing->update();
}

// ---- geometry ------------------------------------------------------------------------

bool LarkNotepadBar::isShown(int index) const
{
    return index >= 0 && index < m_tabs.size() && m_tabs.at(index).visible;
}

// Fills the width cache, though const, because the geometry functions need it while painting.
// Whatever changes a name or the font has to clear m_measured, or tabs are drawn and hit at old
// positions.
void LarkNotepadBar::measure() const
{
    if (m_measured)
        return;
    const QFontMetrics fm(font());
    m_textWidths.resize(m_tabs.size());
    m_maxTextWidth = 0;
    for (int i = 0; i < m_tabs.size(); ++i) {
        m_textWidths[i] = fm.horizontalAdvance(notepadDisplayName(m_tabs.at(i).name));
        // Hidden tabs count too, so the length of the side tabs doesn't change when a tab is shown
        // or hidden.
        m_maxTextWidth = std::max(m_maxTextWidth, m_textWidths.at(i));
    }
    m_measured = true;
}

int LarkNotepadBar::textWidth(int index) const
{
    measure();
    // An index out of range gives 0 rather than failing.
    return m_textWidths.value(index);
}

int LarkNotepadBar::tabWidth(int index) const
{
    return textWidth(index) + BodyExtra;
}

int LarkNotepadBar::contentWidth() const
{
    // With two visible tabs of text width 50 and 30 the sum is 5 + 71 + 51 = 127.
    measure();
    int cw = LeftMargin;
    for (int i = 0; i < m_tabs.size(); ++i)
        if (m_tabs.at(i).visible)
            cw += m_textWidths.at(i) + StepExtra;
    return cw;
}

bool LarkNotepadBar::overflows() const
{
    // Content exactly as wide as the bar still fits and gets no arrows.
    return !m_sideMode && contentWidth() > width();
}

int LarkNotepadBar::maxScrollOffset() const
{
    // The 46 matches the margin in ensureTabVisible, so its target for the last tab isn't cut off
    // by the clamp. Content of 500 in a bar of 300 allows scrolling by 246.
    return std::max(0, contentWidth() - width() + 46);
}

int LarkNotepadBar::tabX(int index) const
{
    measure();
    // With arrows showing, the row starts to the right of the left arrow. A hidden tab takes no
    // room and shares its position with the next visible one.
    int x = LeftMargin + (overflows() ? ArrowWidth : 0) - m_scrollOffset;
    for (int k = 0; k < index && k < m_tabs.size(); ++k)
        if (m_tabs.at(k).visible)
            x += m_textWidths.at(k) + StepExtra;
    return x;
}

int LarkNotepadBar::tabAtPosition(int x) const
{
    // The current tab is painted over its neighbours, so it is tested first. Its range of body
    // plus 20 equals the text plus 36 used for the others below.
    if (isShown(m_currentIndex)) {
        const int left = tabX(m_currentIndex);
        if (x >= left && x < left + tabWidth(m_currentIndex) + 20)
            return m_currentIndex;
    }
    measure();
    // Walk the left edges once, then test from the last tab back: later tabs
    // are drawn over the slant of earlier ones.
    QList<int> lefts(m_tabs.size(), 0);
    int left = LeftMargin + (overflows() ? ArrowWidth : 0) - m_scrollOffset;
    for (int i = 0; i < m_tabs.size(); ++i) {
        lefts[i] = left;
        if (m_tabs.at(i).visible)
            left += m_textWidths.at(i) + StepExtra;
    }
    // With two texts of width 50 the first tab covers 5 to 90 and the second starts at 76. A press
    // at 80 therefore belongs to the second, unless the first is current.
    for (int i = int(m_tabs.size()) - 1; i >= 0; --i) {
        if (i == m_currentIndex || !m_tabs.at(i).visible)
            continue;
        if (x >= lefts.at(i) && x < lefts.at(i) + m_textWidths.at(i) + 36)
            return i;
    }
    return -1;
}

void LarkNotepadBar::clampScroll()
{
    // The overflow test is needed because maxScrollOffset can be above 0 even when everything
    // fits: content of 280 in a bar of 300 still gives 26.
    if (m_sideMode || !overflows())
        m_scrollOffset = 0;
    else
        m_scrollOffset = std::clamp(m_scrollOffset, 0, maxScrollOffset());
}

void LarkNotepadBar::scrollBy(int step)
{
    // Limits the offset but doesn't test for overflow, so callers do that first.
    m_scrollOffset = std::max(0, std::min(maxScrollOffset(), m_scrollOffset + step));
    update();
}

void LarkNotepadBar::ensureTabVisible(int index)
{
    if (index < 0 || index >= m_tabs.size())
        return;
    // Without overflow the row is always shown from its start.
    if (m_sideMode || !overflows()) {
        m_scrollOffset = 0;
        return;
    }
    measure();
    int a = LeftMargin;
    for (int k = 0; k < index; ++k)
        if (m_tabs.at(k).visible)
            a += m_textWidths.at(k) + BodyExtra + 5;
    const int w = tabWidth(index);
    const int b = width();
    // A tab cut off on the left is brought in with 5 pixels before it; one too far right is moved
    // until its body ends 46 short of the bar's width. For a bar of 300 and a tab at 400 with
    // width 66, the offset becomes 466 - 300 + 46 = 212.
    if (a < m_scrollOffset)
        m_scrollOffset = a - 5;
    else if (m_scrollOffset + (b - 1) - 45 < a + w)
        m_scrollOffset = a + w - b + 46;
    m_scrollOffset = std::clamp(m_scrollOffset, 0, maxScrollOffset());
}

int LarkNotepadBar::sideTabLength() const
{
    measure();
    // All side tabs share the length of the widest text plus 24 of padding.
    return m_maxTextWidth + 24;
}

int LarkNotepadBar::sideTabY(int index) const
{
    const int length = sideTabLength();
    int y = 4;
    // Tabs start at 4 and leave a gap of 2, so with a length of 100 the third visible tab is at
    // 208. Positions run on across both strips, as if all tabs stood in one column.
    for (int k = 0; k < index && k < m_tabs.size(); ++k)
        if (m_tabs.at(k).visible)
            y += length + 2;
    return y;
}

int LarkNotepadBar::sideTabAt(int y) const
{
    const int length = sideTabLength();
    // Side tabs don't overlap, and a press in the gap between two of them gives -1.
    if (isShown(m_currentIndex)) {
        const int top = sideTabY(m_currentIndex);
        if (y >= top && y < top + length)
            return m_currentIndex;
    }
    for (int i = int(m_tabs.size()) - 1; i >= 0; --i) {
        if (i == m_currentIndex || !m_tabs.at(i).visible)
            continue;
        const int top = sideTabY(i);
        if (y >= top && y < top + length)
            return i;
    }
    return -1;
}

// ---- input ------------------------------------------------------------------------------

void LarkNotepadBar::mousePressEvent(QMouseEvent *event)
{
    setFocus(Qt::MouseFocusReason);
    const int x = int(event->position().x());
    const int tab = tabAtPosition(x);
    // The arrows lie over the tabs, so a left press there scrolls and selects nothing. A right
    // press on an arrow still reaches the tab beneath it.
    if (event->button() == Qt::LeftButton && overflows()) {
        if (x < ArrowWidth) {
            scrollBy(-ArrowStep);
            return;
        }
        if (x >= width() - ArrowWidth && x < width()) {
            m_scrollOffset = std::max(0, std::min(maxScrollOffset(), m_scrollOffset + ArrowStep));
            update();
            return;
        }
    }
    pressTab(tab, event->button());
}

void LarkNotepadBar::stripPressed(NotepadStrip *, QMouseEvent *event)
{
    // Both strips use one vertical scale, so the height alone identifies the tab and the strip
    // isn't needed.
    pressTab(sideTabAt(int(event->position().y())), event->button());
}

void LarkNotepadBar::pressTab(int tab, Qt::MouseButton button)
{
    if (tab < 0)
        return;
    // The right button reports the tab without making it current; every other button selects it.
    if (button == Qt::RightButton)
        emit tabRightClicked(tab);
    else
        setCurrentIndex(tab);
}

void LarkNotepadBar::keyPressEvent(QKeyEvent *event)
{
    const int key = event->key();
    if (!m_sideMode && event->modifiers() == Qt::NoModifier && (key == Qt::Key_Left || key == Qt::Key_Right)
        && !m_tabs.isEmpty()) {
        const int n = int(m_tabs.size());
        const int step = key == Qt::Key_Left ? -1 : 1;
        int i = m_currentIndex;
        for (int tries = 0; tries < n; ++tries) {
            // Adding n before the second remainder wraps to the left, as C++ gives a negative
            // remainder for a negative value: from 0 among 5 tabs, -1 becomes 4. The loop skips
            // hidden tabs and ends after n tries, even if none is visible.
            i = ((i + step) % n + n) % n;
            if (m_tabs.at(i).visible) {
                setCurrentIndex(i);
                event->accept();
                return;
            }
        }
    }
    QWidget::keyPressEvent(event);
}

// Gaining focus only repaints: re-selecting tabs here would run two whole tab
// changes (panel set-up and metadata writes) on every click into the bar.
void LarkNotepadBar::focusInEvent(QFocusEvent *event)
{
    QWidget::focusInEvent(event);
    update();
}

void LarkNotepadBar::focusOutEvent(QFocusEvent *event)
{
    QWidget::focusOutEvent(event);
    update();
}

void LarkNotepadBar::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    // A wider bar may need less scrolling or none; without this the tabs would stay shifted and
    // leave empty space on the right.
    if (m_sideMode || !overflows()) {
        m_scrollOffset = 0;
    } else if (m_scrollOffset > maxScrollOffset()) {
        m_scrollOffset = maxScrollOffset();
    }
}

void LarkNotepadBar::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::FontChange) {
        // The widths were measured with the old font and have to be taken again before the next
        // paint.
        m_measured = false;
        repaintAll();
    }
    QWidget::changeEvent(event);
}

// ---- painting ------------------------------------------------------------------------------

void LarkNotepadBar::paintTab(QPainter &p, int index, bool current) const
{
    const QPalette &pal = palette();
    const int h = height();
    const int n = h - 3;
    const int x = tabX(index);
    const int w = tabWidth(index);
    // Skips a tab wholly outside the bar. The height is added on the left because the slant
    // reaches beyond the body by nearly that much.
    if (x > width() || x + w + h < 0)
        return;
    const LarkNotepad &tab = m_tabs.at(index);
    // In the horizontal bar the current tab takes the button colour even if it has one of its own.
    const QColor fill = current ? pal.color(QPalette::Button)
                                : (tab.tabColor.isValid() ? tab.tabColor : pal.color(QPalette::Midlight));
    const QColor text = pal.color(QPalette::ButtonText);

    if (m_atTop) {
        paintSlantedTabOpeningDown(p, pal, x, w, h, fill, current);
    } else {
        // Each row is one pixel shorter than the one above, which forms the slant. At a height of
        // 24, n is 21: the top row ends at x + w + 19 and the last at x + w - 1.
        p.setPen(fill);
        for (int k = 0; k < n; ++k)
            drawThinLine(p, x, k, x + w + n - k - 2, k);
        p.setPen(text);
        drawThinLine(p, x, n, x + w - 1, n);
        drawThinLine(p, x, 0, x, n);
        p.setPen(slantedTabEdgeColor(pal, current));
        for (int k = 0; k < n; ++k)
            p.drawPoint(x + w + n - 1 - k, k);
        // The top row is drawn once more, one pixel further, to cover the first pixel of the
        // slanted edge and leave the current tab open at the top.
        if (current) {
            p.setPen(fill);
            drawThinLine(p, x + 1, 0, x + w + n - 1, 0);
        }
    }

    p.setPen(text);
    // The corners are inclusive, so a text of 50 in a tab of 66 has 54 pixels to stand in.
    const QRect textRect = m_atTop ? QRect(QPoint(x + 12, 4), QPoint(x + w - 1, h - 1))
                                   : QRect(QPoint(x + 12, 0), QPoint(x + w - 1, h - 5));
    p.drawText(textRect, Qt::AlignLeft | Qt::AlignVCenter, notepadDisplayName(tab.name));

    if (current && hasFocus() && !m_atTop) {
        const QRect outline(QPoint(x + 3, 3), QPoint(x + w + n - 5, n - 3));
        // A very low bar would turn the outline inside out, in which case none is drawn.
        if (outline.isValid()) {
            QPen dotted(text, 1, Qt::DotLine, Qt::SquareCap, Qt::BevelJoin);
            p.setPen(dotted);
            p.setBrush(Qt::NoBrush);
            // With a pen of width 1, drawRect covers one pixel more than the given size, hence the
            // -1.
            p.drawRect(outline.x(), outline.y(), outline.width() - 1, outline.height() - 1);
        }
    }
}

void LarkNotepadBar::paintArrows(QPainter &p) const
{
    const QPalette &pal = palette();
    const int h = height();
    const int b = width();
    const int top = m_atTop ? 2 : 1;
    const int bottom = m_atTop ? h - 3 : h - 4;
    QFont bold = font();
    bold.setWeight(QFont::Bold);
    p.setFont(bold);
    const int maxOffset = maxScrollOffset();
    const struct {
        int left;
        QChar glyph;
        bool active;
    } arrows[] = {{0, QChar(0x25C4), m_scrollOffset != 0}, {b - ArrowWidth, QChar(0x25BA), m_scrollOffset < maxOffset}};
    // An arrow is greyed at the end of its range: the left one at offset 0, the right one at the
    // largest offset.
    for (const auto &a : arrows) {
        const QRect r(QPoint(a.left, top), QPoint(a.left + ArrowWidth - 1, bottom));
        p.fillRect(r, pal.color(QPalette::Button));
        p.setPen(pal.color(QPalette::Light));
        drawThinLine(p, r.topLeft(), r.topRight());
        drawThinLine(p, r.topLeft(), r.bottomLeft());
        p.setPen(pal.color(QPalette::Mid));
        drawThinLine(p, r.topRight(), r.bottomRight());
        drawThinLine(p, r.bottomLeft(), r.bottomRight());
        p.setPen(a.active ? pal.color(QPalette::ButtonText) : pal.color(QPalette::Mid));
        p.drawText(r, Qt::AlignCenter, QString(a.glyph));
    }
    // The painter came from the caller, so the bold font is taken off it again.
    p.setFont(font());
}

void LarkNotepadBar::paintEvent(QPaintEvent *)
{
    if (m_sideMode)
        return;
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing, false);
    const QPalette &pal = palette();
    const int h = height();
    p.fillRect(rect(), pal.color(QPalette::Button));
    p.setPen(Qt::black);
    const int sepY = m_atTop ? h - 1 : 0;
    drawThinLine(p, 0, sepY, width() - 1, sepY);

    // Tabs are painted from left to right with the current one last, the reverse of the order in
    // which tabAtPosition tests them, so a press reaches the tab seen on top. The arrows come
    // after all tabs to cover those that run under them.
    for (int i = 0; i < m_tabs.size(); ++i)
        if (i != m_currentIndex && m_tabs.at(i).visible)
            paintTab(p, i, false);
    if (isShown(m_currentIndex))
        paintTab(p, m_currentIndex, true);
    if (overflows())
        paintArrows(p);
}

void LarkNotepadBar::paintStrip(NotepadStrip *strip, QPainter &p) const
{
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setFont(font());
    const QPalette &pal = palette();
    const int s = strip->width();
    const int length = sideTabLength();
    p.fillRect(strip->rect(), pal.color(QPalette::Button));
    const QColor text = pal.color(QPalette::ButtonText);
    const QColor bottomLine = sideBottomColor(pal);

    // Moves the origin to the middle of the tab and turns the painter, so the text box has length
    // and width swapped: a tab of 100 in a strip of 24 uses a box of 100 by 24 around the origin.
    // -90 reads upwards, 90 downwards.
    auto drawName = [&](const QString &name, int y, qreal angle) {
        p.save();
        p.translate(s / 2.0, y + length / 2.0);
        p.rotate(angle);
        p.setPen(text);
        const int half = length / 2;
        p.drawText(QRect(-half, -s / 2, length, s), Qt::AlignCenter, name);
        p.restore();
    };

    // The leading strip holds the tabs up to and including the current one, the trailing strip
    // those after it.
    if (strip->kind() == NotepadStrip::Leading) {
        p.setPen(pal.color(QPalette::Mid));
        drawThinLine(p, s - 1, 0, s - 1, strip->height() - 1);
        if (!isShown(m_currentIndex) && m_currentIndex < 0)
            return;
        for (int i = 0; i <= m_currentIndex && i < m_tabs.size(); ++i) {
            if (!m_tabs.at(i).visible)
                continue;
            const bool current = i == m_currentIndex;
            const int y = sideTabY(i);
            // The current tab starts at the strip's outer edge and the others 2 pixels in, which
            // makes it stand out.
            const int x0 = current ? 0 : 2;
            const LarkNotepad &tab = m_tabs.at(i);
            const QColor fill = tab.tabColor.isValid()
                                    ? tab.tabColor
                                    : (current ? pal.color(QPalette::Button) : pal.color(QPalette::Midlight));
            p.fillRect(QRect(QPoint(x0, y), QPoint(s - 1, y + length - 1)), fill);
            p.setPen(text);
            drawThinLine(p, x0, y, s - 1, y);
            p.setPen(bottomLine);
            drawThinLine(p, x0, y + length - 1, s - 1, y + length - 1);
            p.setPen(text);
            drawThinLine(p, x0, y, x0, y + length - 1);
            if (current) {
                p.setPen(fill);
                drawThinLine(p, s - 1, y + 1, s - 1, y + length - 2);
            }
            drawName(notepadDisplayName(tab.name), y, -90);
        }
        return;
    }

    p.setPen(pal.color(QPalette::Mid));
    drawThinLine(p, 0, 0, 0, strip->height() - 1);
    // With no current tab the index is -1, so the loop starts at 0 and this strip shows every
    // visible tab.
    for (int i = m_currentIndex + 1; i < m_tabs.size(); ++i) {
        if (!m_tabs.at(i).visible)
            continue;
        const int y = sideTabY(i);
        const LarkNotepad &tab = m_tabs.at(i);
        const QColor fill = tab.tabColor.isValid() ? tab.tabColor : pal.color(QPalette::Midlight);
        // The fill starts at column 1, leaving the separator line in column 0 visible beside the
        // tabs.
        p.fillRect(QRect(QPoint(1, y), QPoint(s - 1, y + length - 1)), fill);
        p.setPen(text);
        drawThinLine(p, 0, y, s - 1, y);
        p.setPen(bottomLine);
        drawThinLine(p, 0, y + length - 1, s - 1, y + length - 1);
        p.setPen(text);
        drawThinLine(p, s - 1, y, s - 1, y + length - 1);
        drawName(notepadDisplayName(tab.name), y, 90);
    }
}
