// How the calendar answers the pointer and the keyboard: presses on the
// header band, the sidebar, entry lines and days; keys; drags of entries out
// and drops of items in; tooltips and the header's context menu. The view
// changes only its own dates and modes and reports the rest by its signals.

#include "views/calendar/larkcalendarview.h"

#include "settings/uistrings.h"

#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QDrag>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QKeySequence>
#include <QMenu>
#include <QMimeData>
#include <QMouseEvent>
#include <QSet>
#include <QToolTip>

namespace {

QRect inclusive(int x1, int y1, int x2, int y2) { return QRect(QPoint(x1, y1), QPoint(x2, y2)); }

bool hasItemsPayload(const QMimeData *mime)
{
    return mime && mime->hasFormat(QLatin1String(LarkCalendarView::ItemsMimeType));
}

} // namespace

// ---- where a point falls ------------------------------------------------------------------

QDate LarkCalendarView::weekDateAt(QPoint p) const
{
    if (!m_currentDate.isValid())
        return {};
    // The boxes start where the sidebar and the header band end. Box k stands for the k-th day
    // after the start of the week, so a hit in box 3 gives s plus three days.
    const std::array<QRect, 7> boxes = weekDayCells(inclusive(sidebarWidth(), HeaderHeight, width() - 1, height() - 1));
    const QDate s = weekStartOf(m_currentDate, firstDayOfWeek);
    for (int k = 0; k < 7; ++k)
        if (boxes[std::size_t(k)].contains(p))
            return s.addDays(k);
    return {};
}

// Undoes the arithmetic of paintYear: four boxes across, three down, each with week rows of seven
// days. The sizes used here have to stay equal to those drawn, or a click lands on a neighbouring
// day.
QDate LarkCalendarView::yearDateAt(QPoint p) const
{
    const QRect area = inclusive(sidebarWidth(), HeaderHeight, width() - 1, height() - 1);
    if (!area.contains(p) || !m_monthAnchor.isValid())
        return {};
    const int x1 = area.left();
    // The division drops the remainder. In an area 803 pixels wide w is 200, and the last three
    // pixels give column 4, which the range check below turns away.
    const int w = (area.right() - x1 + 1) / 4;
    if (w <= 0)
        return {};
    const int c = (p.x() - x1) / w;
    const int r = (p.y() - HeaderHeight) / YearMonthPitch;
    if (c < 0 || c > 3 || r < 0 || r > 2)
        return {};
    // Months run row by row, so row 1, column 2 gives 4 * 1 + 2 + 1 = 7, July.
    const QDate first(m_monthAnchor.year(), 4 * r + c + 1, 1);
    const int weekColumn = showWeekNumbers ? 14 : 0;
    const int d = (w - weekColumn) / 7;
    if (d <= 0)
        return {};
    const int xs = x1 + c * w + weekColumn;
    // This test has to come before the division: a small negative distance would be truncated to
    // 0, and the week number column would answer as the first day.
    if (p.x() < xs)
        return {};
    const int k = (p.x() - xs) / d;
    // Truncated toward zero, so the lower part of the day initials already
    // counts as the first week row: the picture has always answered so.
    const int q = (p.y() - HeaderHeight - YearMonthPitch * r - YearWeekRowsTop) / YearWeekRowHeight;
    if (k < 0 || k > 6 || q < 0 || q > MonthWeeks - 1)
        return {};
    // Cell 0 is the top left one of the box. With two lead-in cells, row 0, column 2 gives 0 + 2 -
    // 2 + 1 = 1, and row 1, column 0 gives 6.
    const int day = 7 * q + k - monthLeadIn(first, firstDayOfWeek) + 1;
    if (day < 1 || day > first.daysInMonth())
        return {};
    return QDate(first.year(), first.month(), day);
}

// Counterpart of paintMonthGrid, with the same 25 pixel week column, truncated cell sizes and
// lead-in. A change to either one has to be made in both.
QDate LarkCalendarView::monthDateAt(QPoint p) const
{
    const QRect grid = monthGridRect();
    if (!grid.contains(p) || !m_monthAnchor.isValid())
        return {};
    const int x1 = grid.left(), y1 = grid.top();
    const int weekColumn = showWeekNumbers ? 25 : 0;
    const int x0 = x1 + weekColumn;
    if (p.x() < x0)
        return {};
    const int cw = (grid.right() - weekColumn - x1 + 1) / 7;
    const int rh = (grid.bottom() - y1 + 1) / MonthWeeks;
    if (cw <= 0 || rh <= 0)
        return {};
    const int k = (p.x() - x0) / cw;
    const int q = (p.y() - y1) / rh;
    if (k < 0 || k > 6 || q < 0 || q > MonthWeeks - 1)
        return {};
    // The cells around the month show the neighbouring months' days.
    return m_monthAnchor.addDays(7 * q + k - monthLeadIn(m_monthAnchor, firstDayOfWeek));
}

QDate LarkCalendarView::dateAt(QPoint pos) const
{
    switch (m_viewMode) {
    case CalendarWeek: return weekDateAt(pos);
    case CalendarMonth: return monthDateAt(pos);
    case CalendarYear: return yearDateAt(pos);
    default: return {};
    }
}

// ---- mouse -------------------------------------------------------------------------------------

void LarkCalendarView::clearDragCandidate()
{
    // Gid 0 means that nothing can be dragged, and mouseMoveEvent tests it first. The press
    // position may go stale, since it is read only while the gid is set.
    m_dragItemGid = 0;
    m_dragDate = QDate();
    m_dragTime = QTime();
}

// Acts on a press inside the header band; the band is painted, so its hit
// rectangles are the last paint's. False when no button was hit.
bool LarkCalendarView::pressHeader(QPoint p)
{
    for (int k = 0; k < int(viewModeButtonRects.size()); ++k) {
        if (viewModeButtonRects[std::size_t(k)].contains(p)) {
            // The index of the button is used as the view mode, so the rectangles have to be kept
            // in the order of the modes.
            setViewMode(k);
            return true;
        }
    }
    const auto below = [this](const QRect &r) { return mapToGlobal(QPoint(r.left(), r.bottom() + 1)); };
    if (detailButtonRect.contains(p))
        setDetailMode(!detailMode());
    else if (todayButtonRect.contains(p))
        setCurrentDate(today());
    else if (previousButtonRect.contains(p))
        stepBack();
    else if (nextButtonRect.contains(p))
        stepForward();
    else if (monthSegmentRect.contains(p))
        showMonthSegmentMenu(below(monthSegmentRect));
    else if (weekSegmentRect.contains(p))
        showWeekSegmentMenu(below(weekSegmentRect));
    else if (yearSegmentRect.contains(p))
        showYearSegmentMenu(below(yearSegmentRect));
    else if (daySegmentRect.contains(p))
        showDaySegmentMenu(below(daySegmentRect));
    else {
        for (int k = 0; k < int(sidebarModeButtonRects.size()); ++k) {
            if (sidebarModeButtonRects[std::size_t(k)].contains(p)) {
                setSidebarMode(k);
                emit sidebarModeChanged(SidebarMode(k));
                return true;
            }
        }
        return false;
    }
    return true;
}

void LarkCalendarView::mousePressEvent(QMouseEvent *event)
{
    const QPoint p = event->position().toPoint();
    const bool right = event->button() == Qt::RightButton;
    // A new left press drops the item of an earlier one, so a press that then hits no item line
    // cannot start a drag of the old item.
    if (event->button() == Qt::LeftButton)
        clearDragCandidate();
    // The right button never works the band's buttons: its context menu
    // offers "Copy" there instead.
    if (!right && headerRect().contains(p)) {
        pressHeader(p);
        return;
    }
    if (sidebarMode() != NoSidebar && sidebarRect().contains(p)) {
        sidebarClicked(p);
        return;
    }
    if (!right && !m_detailMode && (m_viewMode == CalendarWeek || m_viewMode == CalendarMonth)) {
        // The lines drawn last lie on top.
        for (qsizetype i = m_hitAreas.size() - 1; i >= 0; --i) {
            const CalendarHitArea &area = m_hitAreas.at(i);
            if (!area.rect.contains(p))
                continue;
            if (area.itemGid == 0)
                break; // a line that is no item: a press on its day
            // A copy: whoever hears of the new date may repaint, which records
            // the lines afresh.
            const CalendarHitArea hit = area;
            m_dragItemGid = hit.itemGid;
            m_selectedItemGid = hit.itemGid;
            m_dragPressPos = p;
            m_dragDate = hit.date;
            m_dragTime = hit.startTime;
            if (hit.date.isValid())
                setCurrentDate(hit.date);
            // The highlight of the chosen line has to be redrawn even when the date stays the
            // same.
            update();
            event->accept();
            return;
        }
    }
    const QDate d = dateAt(p);
    if (!d.isValid()) {
        // In the week view a right press beside the day boxes still asks for a menu, for the
        // current date; the tickler pane is left out. Other misses are ignored and go on to the
        // parent widget.
        if (right && m_viewMode == CalendarWeek && !ticklerPaneGeometry().contains(p))
            emit dayContextMenuRequested(mapToGlobal(p), m_currentDate);
        else
            event->ignore();
        return;
    }
    setSelectedItemGid(0);
    setCurrentDate(d);
    if (right)
        emit dayContextMenuRequested(mapToGlobal(p), m_currentDate);
}

void LarkCalendarView::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton)
        clearDragCandidate();
    QWidget::mouseReleaseEvent(event);
}

void LarkCalendarView::mouseDoubleClickEvent(QMouseEvent *event)
{
    if (m_viewMode == CalendarDay)
        return;
    const QDate d = dateAt(event->position().toPoint());
    if (!d.isValid())
        return;
    setCurrentDate(d);
    setViewMode(CalendarDay);
}

void LarkCalendarView::mouseMoveEvent(QMouseEvent *event)
{
    const QPoint p = event->position().toPoint();
    // The distance is the sum of both axes: with a start distance of 10, a move of 6 across and 5
    // down counts 11 and starts the drag, while 5 and 4 is still a click.
    if (m_dragItemGid == 0 || !(event->buttons() & Qt::LeftButton)
        || (p - m_dragPressPos).manhattanLength() < QApplication::startDragDistance()) {
        event->ignore();
        return;
    }
    const LarkGid gid = m_dragItemGid;
    const QTime time = m_dragTime;
    const QDate day = m_dragDate;
    // The values are copied out and the candidate cleared before the drag runs, because exec
    // blocks in its own event loop and a further move must not start a second drag.
    clearDragCandidate();
    auto *payload = new QMimeData;
    payload->setData(QLatin1String(ItemsMimeType), QByteArray::number(gid));
    // Time and date travel only when valid; dropEvent reads them with the same formats, so a
    // change here has to be made there too.
    if (time.isValid())
        payload->setData(QLatin1String(TimeMimeType), time.toString(QStringLiteral("HH:mm")).toUtf8());
    if (day.isValid())
        payload->setData(QLatin1String(DateMimeType), day.toString(Qt::ISODate).toUtf8());
    runEntryDrag(payload);
}

void LarkCalendarView::runEntryDrag(QMimeData *payload)
{
    auto *drag = new QDrag(this);
    // The drag object takes ownership of the payload, so nothing here deletes it. Copy is the sole
    // action offered, and the result of exec is not looked at: what a drop means is left to the
    // receiver.
    drag->setMimeData(payload);
    drag->exec(Qt::CopyAction);
}

void LarkCalendarView::wheelEvent(QWheelEvent *event)
{
    // The wheel scrolls whatever holds the calendar.
    event->ignore();
}

// ---- keys -------------------------------------------------------------------------------------------

void LarkCalendarView::keyPressEvent(QKeyEvent *event)
{
    // The mode letters want Alt; Ctrl or Shift held with it do not matter.
    if (event->modifiers() & Qt::AltModifier) {
        int mode = -1;
        // The letter each mode button shows underlined, in the interface language...
        for (int k = 0; k < 4 && mode < 0; ++k) {
            // Text 15 + k has to belong to mode k. A caption such as "&Day" yields Alt+D, and one
            // without a marked letter yields an empty sequence, which is passed over.
            const QKeySequence letter = QKeySequence::mnemonic(uiText(15 + k));
            if (!letter.isEmpty() && letter[0].key() == Qt::Key(event->key()))
                mode = k;
        }
        // ...and the English letters, which work in every language.
        if (mode < 0)
            switch (event->key()) {
            // Reached only if no underlined letter matched, so a letter of the interface language
            // wins over an English one that uses the same key.
            case Qt::Key_D: mode = CalendarDay; break;
            case Qt::Key_K: mode = CalendarWeek; break;
            case Qt::Key_M: mode = CalendarMonth; break;
            case Qt::Key_Y: mode = CalendarYear; break;
            default: break;
            }
        if (mode >= 0) {
            setViewMode(mode);
            return;
        }
    }
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        if (m_viewMode == CalendarDay)
            emit newItemRequested(m_currentDate, QTime());
        else
            setViewMode(CalendarDay);
        return;
    case Qt::Key_Home: setCurrentDate(QDate::currentDate()); return;
    case Qt::Key_Left: setCurrentDate(m_currentDate.addDays(-1)); return;
    case Qt::Key_Right: setCurrentDate(m_currentDate.addDays(1)); return;
    case Qt::Key_Up: setCurrentDate(m_currentDate.addDays(-7)); return;
    case Qt::Key_Down: setCurrentDate(m_currentDate.addDays(7)); return;
    case Qt::Key_PageUp: showPreviousMonth(); return;
    case Qt::Key_PageDown: showNextMonth(); return;
    default: break;
    }
    QWidget::keyPressEvent(event);
}

// ---- drag and drop ---------------------------------------------------------------------------------

QList<LarkGid> LarkCalendarView::itemGidsFromMime(const QMimeData *mime)
{
    // Order is kept and duplicates drop out: "12, 7,12,x,0" gives 12 and 7. Parts that are no
    // number, or are zero, are skipped without spoiling the rest.
    QList<LarkGid> gids;
    if (!hasItemsPayload(mime))
        return gids;
    QSet<LarkGid> taken;
    for (const QByteArray &part : mime->data(QLatin1String(ItemsMimeType)).split(',')) {
        bool ok = false;
        const LarkGid gid = part.trimmed().toULongLong(&ok, 10);
        if (!ok || gid == 0 || taken.contains(gid))
            continue;
        taken.insert(gid);
        gids.append(gid);
    }
    return gids;
}

QDate LarkCalendarView::dropDateAt(QPoint pos) const
{
    const QDate d = dateAt(pos);
    return d.isValid() ? d : sidebarDateAt(pos);
}

void LarkCalendarView::dragEnterEvent(QDragEnterEvent *event)
{
    // Judges the kind of data only, not the place. Qt sends no move or drop events to a widget
    // that refused the enter, so the place has to be left to dragMoveEvent.
    if (hasItemsPayload(event->mimeData()))
        event->acceptProposedAction();
    else
        QWidget::dragEnterEvent(event);
}

void LarkCalendarView::dragMoveEvent(QDragMoveEvent *event)
{
    const QPoint p = event->position().toPoint();
    if (hasItemsPayload(event->mimeData()) && (dropDateAt(p).isValid() || ticklerPaneGeometry().contains(p)))
        event->acceptProposedAction();
    else
        event->ignore();
}

void LarkCalendarView::dropEvent(QDropEvent *event)
{
    // Having the right format is not enough: a payload in which no usable gid is found is turned
    // away here, even after dragMoveEvent accepted it.
    const QList<LarkGid> gids = itemGidsFromMime(event->mimeData());
    if (gids.isEmpty()) {
        event->ignore();
        return;
    }
    const QPoint p = event->position().toPoint();
    // The pane goes before the dates and has none of its own, so the current date is sent, or the
    // system's when that is invalid.
    if (ticklerPaneGeometry().contains(p)) {
        emit itemsDroppedOnTickler(gids, m_currentDate.isValid() ? m_currentDate : QDate::currentDate());
        event->acceptProposedAction();
        return;
    }
    const QDate d = dropDateAt(p);
    if (!d.isValid()) {
        event->ignore();
        return;
    }
    // Time and origin date are optional. Either stays null when its format is absent or its text
    // does not parse, and receivers of the signal have to expect that.
    QTime time;
    if (event->mimeData()->hasFormat(QLatin1String(TimeMimeType)))
        time = QTime::fromString(QString::fromUtf8(event->mimeData()->data(QLatin1String(TimeMimeType))),
                                 QStringLiteral("HH:mm"));
    QDate from;
    if (event->mimeData()->hasFormat(QLatin1String(DateMimeType)))
        from = QDate::fromString(QString::fromUtf8(event->mimeData()->data(QLatin1String(DateMimeType))),
                                 Qt::ISODate);
    // Moves the view first, so receivers of the drop signal find it already on the target day.
    setCurrentDate(d);
    emit itemsDroppedOnDate(gids, d, time, from);
    event->acceptProposedAction();
}

// ---- tooltips and the header's menu --------------------------------------------------------------

QString LarkCalendarView::tooltipAt(QPoint pos) const
{
    if (!headerRect().contains(pos))
        return {};
    // QT_TR_NOOP only marks the texts for translation; tr() looks them up on each request, so the
    // static table follows a change of language. The order is that of the buttons.
    static const char *const modeTips[] = {QT_TR_NOOP("Day View"), QT_TR_NOOP("Week View"),
                                           QT_TR_NOOP("Month View"), QT_TR_NOOP("Year View")};
    for (std::size_t k = 0; k < viewModeButtonRects.size(); ++k)
        if (viewModeButtonRects[k].contains(pos))
            return tr(modeTips[k]);
    static const char *const sidebarTips[] = {QT_TR_NOOP("No Sidebar"), QT_TR_NOOP("Three Months Busy Bar"),
                                              QT_TR_NOOP("Day Busy Bar"), QT_TR_NOOP("Week Busy Bar"),
                                              QT_TR_NOOP("Month Busy Bar")};
    for (std::size_t k = 0; k < sidebarModeButtonRects.size(); ++k)
        if (!sidebarModeButtonRects[k].isNull() && sidebarModeButtonRects[k].contains(pos))
            return tr(sidebarTips[k]);
    if (detailButtonRect.contains(pos))
        return tr("Detail <-> summary");
    if (monthSegmentRect.contains(pos))
        return tr("Go to month");
    if (daySegmentRect.contains(pos))
        return tr("Go to day");
    if (weekSegmentRect.contains(pos))
        return tr("Go to week");
    if (yearSegmentRect.contains(pos))
        return tr("Go to year");
    static const char *const stepTips[4][2] = {{QT_TR_NOOP("Go back a day"), QT_TR_NOOP("Go to next day")},
                                               {QT_TR_NOOP("Go back a week"), QT_TR_NOOP("Go to next week")},
                                               {QT_TR_NOOP("Go back a month"), QT_TR_NOOP("Go to next month")},
                                               {QT_TR_NOOP("Go back a year"), QT_TR_NOOP("Go to next year")}};
    const bool previous = previousButtonRect.contains(pos);
    if ((previous || nextButtonRect.contains(pos)) && m_viewMode >= CalendarDay && m_viewMode <= CalendarYear)
        return tr(stepTips[m_viewMode][previous ? 0 : 1]);
    if (todayButtonRect.contains(pos))
        return tr("Go to today");
    return {};
}

bool LarkCalendarView::event(QEvent *event)
{
    // Everything but tooltips has to go on to QWidget::event, which calls the mouse, key and drag
    // handlers above.
    if (event->type() != QEvent::ToolTip)
        return QWidget::event(event);
    auto *help = static_cast<QHelpEvent *>(event);
    const QString text = tooltipAt(help->pos());
    if (!text.isEmpty()) {
        QToolTip::showText(help->globalPos(), text, this);
    } else {
        QToolTip::hideText();
        event->ignore();
    }
    return true;
}

QString LarkCalendarView::headerCopyText() const
{
    QString text = headerTitleText;
    if (!headerInfoText.isEmpty())
        text += QLatin1Char('\n') + headerInfoText;
    return text;
}

std::unique_ptr<QMenu> LarkCalendarView::headerContextMenu()
{
    const QString text = headerCopyText();
    if (text.isEmpty())
        return nullptr;
    // The unique_ptr owns the menu and deletes it once the caller is done. Destroying it also
    // takes it off the list of its parent, so it is not deleted a second time.
    auto menu = std::make_unique<QMenu>(this);
    connect(menu->addAction(tr("Copy")), &QAction::triggered, this,
            [text] { QApplication::clipboard()->setText(text); });
    return menu;
}

void LarkCalendarView::contextMenuEvent(QContextMenuEvent *event)
{
    const QPoint p = event->pos();
    if (headerRect().contains(p)) {
        if (const std::unique_ptr<QMenu> menu = headerContextMenu())
            menu->exec(event->globalPos());
        return;
    }
    if (sidebarMode() != NoSidebar && sidebarRect().contains(p)) {
        showSidebarModeMenu(event->globalPos());
        return;
    }
    // Menus for days do not come from here: mousePressEvent asks for them with
    // dayContextMenuRequested.
    event->ignore();
}
