/*
 * Shows six sample lines of text at a time under a column ruler and lets the user edit the column
 * breaks. m_breaks is the shared state: mouse, menu, detection and setBreakPositions() change it
 * and emit breaksChanged, paintEvent() draws it and splitLine() cuts by it. During a drag the
 * moved break keeps its place in the list, and the release sorts the list again. The scroll bars
 * hold the scroll position; their handlers copy it into the offsets that painting and columnAt()
 * use.
 */
#include "widgets/kwbreakwidget.h"

#include "widgets/focusframe.h"

#include <QContextMenuEvent>
#include <QFontDatabase>
#include <QFontInfo>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QPolygon>
#include <QScrollBar>
#include <QWheelEvent>

#include <algorithm>

QFont fixedPitchFont(int pointSize)
{
    // The ruler counts columns, so the face must really be fixed. What a
    // family name resolves to depends on the machine's fonts: "Courier New"
    // and even the system's fixed font can land on a face Qt does not take
    // for fixed-pitch (a "Mono" face that is not), so the families the font
    // database calls fixed are tried until one resolves to a fixed face.
    QFont f(QStringLiteral("Courier New"), pointSize);
    f.setStyleHint(QFont::Monospace, QFont::PreferDefault);
    // QFontInfo describes the face that was really found, while QFont only holds the request.
    if (QFontInfo(f).fixedPitch())
        return f;
    QFont system = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    system.setPointSize(pointSize);
    if (QFontInfo(system).fixedPitch())
        return system;
    QStringList families = {QStringLiteral("DejaVu Sans Mono"), QStringLiteral("Liberation Mono"),
                            QStringLiteral("Nimbus Mono PS"), QStringLiteral("Noto Mono")};
    for (const QString &family : QFontDatabase::families())
        if (QFontDatabase::isFixedPitch(family) && !families.contains(family))
            families.append(family);
    for (const QString &family : std::as_const(families)) {
        QFont candidate(family, pointSize);
        candidate.setStyleHint(QFont::Monospace, QFont::PreferDefault);
        const QFontInfo info(candidate);
        // The name must match too, since a missing family resolves to a substitute face.
        if (info.fixedPitch() && info.family() == family)
            return candidate;
    }
    // Nothing resolved to a fixed face: the system font is returned even though its columns may
    // not line up.
    return system;
}

KwBreakWidget::KwBreakWidget(QWidget *parent)
    : QWidget(parent)
{
    setFont(fixedPitchFont(10));
    // Moves now arrive with no button held, so mouseMoveEvent() has to test m_dragging.
    setMouseTracking(true);
    setMinimumHeight(140);
    setFocusPolicy(Qt::ClickFocus);
    m_hBar = new QScrollBar(Qt::Horizontal, this);
    m_vBar = new QScrollBar(Qt::Vertical, this);
    m_hBar->setRange(0, 0);
    m_vBar->setRange(0, 0);
    // To scroll, set the bar's value and let this handler set the offset; changing m_hOffset
    // directly would leave bar and picture apart.
    connect(m_hBar, &QScrollBar::valueChanged, this, [this](int v) {
        m_hOffset = v;
        update();
        emit scrollHorizontal(v);
    });
    connect(m_vBar, &QScrollBar::valueChanged, this, [this](int v) {
        m_vOffset = v;
        update();
        emit scrollVertical(v);
    });
}

QSize KwBreakWidget::sizeHint() const
{
    return QSize(500, 180);
}

int KwBreakWidget::charWidth() const
{
    return QFontMetrics(font()).horizontalAdvance(QLatin1Char('W'));
}

int KwBreakWidget::lineHeight() const
{
    return QFontMetrics(font()).height();
}

int KwBreakWidget::rulerHeight() const
{
    return lineHeight() + 18;
}

int KwBreakWidget::viewWidth() const
{
    return width() - m_vBar->width();
}

int KwBreakWidget::viewHeight() const
{
    return height() - m_hBar->height();
}

void KwBreakWidget::setLines(const QStringList &lines)
{
    m_lines = lines;
    qsizetype longest = 0;
    for (const QString &l : lines)
        longest = std::max(longest, l.size());
    // At least 10 columns can be scrolled, even without lines. If the range shrinks below the
    // current value, the bar corrects the value and its handler updates the offset.
    m_hBar->setRange(0, int(std::max<qsizetype>(longest, 10)));
    // Six lines are painted at a time, so 20 lines allow a top line from 0 to 14.
    m_vBar->setRange(0, int(std::max<qsizetype>(0, lines.size() - 6)));
    update();
}

QStringList KwBreakWidget::splitLine(const QString &line) const
{
    QStringList fields;
    int start = 0;
    for (const Break &b : m_breaks) {
        // Clamped twice: to the line's end for a short line, and to the previous cut, so that a
        // list left unsorted by a drag gives an empty field and not a negative length. Breaks 3
        // and 8 cut abcdef into abc, def and an empty last field.
        const int end = std::max(start, std::min(b.first, int(line.size())));
        fields << line.mid(start, end - start);
        start = end;
    }
    fields << line.mid(start);
    return fields;
}

QList<int> KwBreakWidget::breakPositions() const
{
    QList<int> out;
    for (const Break &b : m_breaks)
        out << b.first;
    return out;
}

QString KwBreakWidget::breakLabel(int index) const
{
    return index >= 0 && index < m_breaks.size() ? m_breaks[index].second : QString();
}

void KwBreakWidget::setBreakPositions(const QList<int> &positions)
{
    QList<Break> fresh;
    for (int p : positions) {
        QString label;
        for (const Break &old : std::as_const(m_breaks)) {
            // A position within one column of an old break takes over its label, so a small shift
            // from 10 to 11 keeps it.
            if (qAbs(old.first - p) <= 1) {
                label = old.second;
                break;
            }
        }
        fresh << Break(p, label);
    }
    m_breaks = fresh;
    m_dragIndex = -1;
    m_dragging = false;
    sortBreaks();
    update();
    emit breaksChanged();
}

void KwBreakWidget::setReadOnly(bool on)
{
    m_readOnly = on;
    update();
}

int KwBreakWidget::breakNear(int column) const
{
    // One column of tolerance makes a thin marker easier to hit. The first match wins: with breaks
    // at 9 and 11, column 10 gives the one at 9.
    for (int i = 0; i < m_breaks.size(); ++i)
        if (qAbs(m_breaks[i].first - column) <= 1)
            return i;
    return -1;
}

int KwBreakWidget::columnAt(int x) const
{
    const int cw = charWidth();
    if (cw <= 0)
        return 0;
    // With characters 8 pixels wide and offset 5, x 20 gives 20 / 8 + 5 = 7.
    return x / cw + m_hOffset;
}

void KwBreakWidget::sortBreaks()
{
    std::stable_sort(m_breaks.begin(), m_breaks.end(),
                     [](const Break &a, const Break &b) { return a.first < b.first; });
}

void KwBreakWidget::removeBreak(int index)
{
    // The index must be valid; the callers test the result of breakNear() first. Removing keeps
    // the order, so no sort is needed.
    m_breaks.removeAt(index);
    m_dragIndex = -1;
    m_dragging = false;
    update();
    emit breaksChanged();
}

void KwBreakWidget::autoDetectBreaks()
{
    qsizetype n = 0;
    for (const QString &l : std::as_const(m_lines))
        n = std::max(n, l.size());
    if (m_lines.isEmpty() || n < 2)
        return;
    // Only a space counts as blank: a tab or other white space is text.
    QList<bool> blank(n, true);
    // Columns past the end of a short line stay blank, as if the line were padded with spaces.
    for (const QString &l : std::as_const(m_lines))
        for (qsizetype i = 0; i < l.size(); ++i)
            if (l.at(i) != QLatin1Char(' '))
                blank[i] = false;
    m_breaks.clear();
    m_dragIndex = -1;
    m_dragging = false;
    // A break goes where text starts again after a blank column. If columns 2 and 3 are blank in
    // every line and column 4 is not, the break is at 4. Starting at 1 means that no break is set
    // at column 0.
    for (qsizetype i = 1; i < n; ++i)
        if (blank[i - 1] && !blank[i])
            m_breaks << Break(int(i), QString());
    sortBreaks();
    update();
    emit breaksChanged();
}

// ---- input ----------------------------------------------------------------

void KwBreakWidget::mousePressEvent(QMouseEvent *e)
{
    if (m_readOnly || e->button() != Qt::LeftButton) {
        QWidget::mousePressEvent(e);
        return;
    }
    const int c = columnAt(e->position().toPoint().x());
    // A break at 0 would only cut off an empty first field.
    if (c <= 0)
        return;
    const int near = breakNear(c);
    if (near >= 0) {
        m_dragIndex = near;
        m_dragging = true;
        return;
    }
    m_breaks << Break(c, QString());
    sortBreaks();
    // Sorting may have moved the new break, so its index is looked up. The position is unique, as
    // breakNear() found none within one column.
    for (int i = 0; i < m_breaks.size(); ++i) {
        if (m_breaks[i].first == c) {
            m_dragIndex = i;
            break;
        }
    }
    m_dragging = true;
    update();
    emit breaksChanged();
}

void KwBreakWidget::mouseMoveEvent(QMouseEvent *e)
{
    if (m_readOnly) {
        QWidget::mouseMoveEvent(e);
        return;
    }
    if (!m_dragging || m_dragIndex < 0 || m_dragIndex >= m_breaks.size())
        return;
    const int c = columnAt(e->position().toPoint().x());
    // Only a change of column counts, and column 0 is refused as in the press. Sorting here could
    // shift the list under m_dragIndex.
    if (c > 0 && c != m_breaks[m_dragIndex].first) {
        m_breaks[m_dragIndex].first = c;  // sorted again on release
        update();
        emit breaksChanged();
    }
}

void KwBreakWidget::mouseReleaseEvent(QMouseEvent *e)
{
    if (!m_dragging) {
        QWidget::mouseReleaseEvent(e);
        return;
    }
    m_dragging = false;
    sortBreaks();
    m_dragIndex = -1;
    update();
}

void KwBreakWidget::mouseDoubleClickEvent(QMouseEvent *e)
{
    if (m_readOnly) {
        QWidget::mouseDoubleClickEvent(e);
        return;
    }
    // The first press of the double click has already run mousePressEvent(), so on a free column
    // the break it added is removed again here.
    const int near = breakNear(columnAt(e->position().toPoint().x()));
    if (near >= 0)
        removeBreak(near);
}

void KwBreakWidget::wheelEvent(QWheelEvent *e)
{
    m_vBar->setValue(m_vBar->value() + (e->angleDelta().y() > 0 ? -1 : 1));
    e->accept();
}

void KwBreakWidget::contextMenuEvent(QContextMenuEvent *e)
{
    const int c = columnAt(e->pos().x());
    // menu.exec() runs its own event loop and may take the release, so a drag must not stay open.
    m_dragging = false;
    m_dragIndex = -1;
    QMenu menu(this);
    const int near = breakNear(c);
    QAction *remove = nullptr;
    if (near >= 0) {
        remove = menu.addAction(tr("Remove break at %1").arg(m_breaks[near].first));
        menu.addSeparator();
    }
    QAction *detect = menu.addAction(tr("Auto-detect breaks"));
    QAction *clearAll = m_breaks.isEmpty() ? nullptr : menu.addAction(tr("Clear all breaks"));
    if (m_readOnly) {
        for (QAction *a : menu.actions())
            a->setEnabled(false);
    }
    const QAction *chosen = menu.exec(e->globalPos());
    if (!chosen || m_readOnly)
        return;
    // chosen is not null here, so an entry that was not added, and is null, cannot match.
    if (chosen == remove) {
        removeBreak(near);
    } else if (chosen == detect) {
        autoDetectBreaks();
    } else if (chosen == clearAll) {
        m_breaks.clear();
        update();
        emit breaksChanged();
    }
}

void KwBreakWidget::resizeEvent(QResizeEvent *e)
{
    QWidget::resizeEvent(e);
    // The bars have no layout and are placed by hand; viewWidth() and viewHeight() read their
    // sizes, so painting follows.
    const int vw = m_vBar->sizeHint().width();
    const int hh = m_hBar->sizeHint().height();
    m_vBar->setGeometry(width() - vw, 0, vw, height() - hh);
    m_hBar->setGeometry(0, height() - hh, width() - vw, hh);
}

// ---- painting ----------------------------------------------------------------

void KwBreakWidget::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    const QFontMetrics fm(font());
    const int cw = charWidth();
    const int lh = lineHeight();
    const int rh = rulerHeight();
    const int vw = viewWidth();
    const int vh = viewHeight();
    const int columns = cw > 0 ? vw / cw : 0;

    // Text area.
    const QRect area(QPoint(0, rh), QPoint(vw - 1, vh - 1));
    p.fillRect(area, Qt::white);
    p.setPen(Qt::black);
    p.drawRect(area.adjusted(0, 0, -1, -1));
    p.save();
    p.setClipRect(QRect(QPoint(1, rh + 1), QPoint(vw - 2, vh - 2)));
    p.setFont(font());
    for (int k = 0; k < 6 && m_vOffset + k < m_lines.size(); ++k)
        p.drawText(1, rh + 1 + k * lh + fm.ascent(), m_lines[m_vOffset + k].mid(m_hOffset, columns));
    p.restore();

    // Ruler.
    p.fillRect(QRect(QPoint(0, 0), QPoint(vw - 1, rh - 1)), palette().window());
    p.setPen(Qt::black);
    p.drawLine(0, rh - 3, vw, rh - 3);
    for (int i = 0; i < columns; ++i) {
        const int c = m_hOffset + i;
        const int x = i * cw;
        const int top = c % 10 == 0 ? rh - 13 : c % 5 == 0 ? rh - 10 : rh - 7;
        p.drawLine(x, rh - 3, x, top);
        if (c % 10 == 0 && c > 0) {
            const QString number = QString::number(c);
            p.drawText(x - fm.horizontalAdvance(number) / 2, rh - 15, number);
        }
    }

    // Break markers.
    QFont labelFont = font();
    labelFont.setBold(true);
    labelFont.setPointSize(std::max(6, labelFont.pointSize() - 2));
    const QFontMetrics lfm(labelFont);
    for (int i = 0; i < m_breaks.size(); ++i) {
        const int pos = m_breaks[i].first;
        if (pos < m_hOffset || pos > m_hOffset + columns)
            continue;
        const int x = cw * (pos - m_hOffset);
        QPen pen(Qt::black, 1, m_dragging && i == m_dragIndex ? Qt::DotLine : Qt::SolidLine);
        p.setPen(pen);
        p.setBrush(Qt::black);
        QPolygon tri;
        tri << QPoint(x, rh - 3) << QPoint(x - 4, rh - 9) << QPoint(x + 4, rh - 9);
        p.drawPolygon(tri);
        p.setBrush(Qt::NoBrush);
        p.drawLine(x, rh, x, vh);
        const QString &label = m_breaks[i].second;
        if (!label.isEmpty()) {
            const int w = lfm.horizontalAdvance(label);
            // Centred on the marker, but the left limit wins over the right one. With vw 400 and a
            // label 60 wide, x 390 gives 338, and x 10 gives -20, which becomes 2.
            int left = std::min(vw - w - 2, x - w / 2);
            if (left < 3)
                left = 2;
            const int boxTop = rh - 12 - lfm.ascent();
            // The box blanks out ruler numbers under the label, which is why markers are painted
            // after the ruler.
            p.fillRect(QRect(QPoint(left - 1, boxTop), QPoint(left + w, boxTop + lfm.height())), palette().window());
            p.setFont(labelFont);
            p.setPen(Qt::black);
            p.drawText(left, rh - 11, label);
            p.setFont(font());
        }
    }
    paintFocusFrame(p, this, rect().adjusted(1, 1, -1, -1));
}
