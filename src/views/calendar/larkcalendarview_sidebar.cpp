/*
 * Counts dated items per hour or per day, paints the calendar's sidebar from those counts, and
 * turns clicks on it into dates or month steps. m_sidebarMode picks the path at each stage:
 * recomputeBusyBarData fills the one array its mode needs, paintSidebar hands over to the matching
 * painter, and sidebarHitAt maps a point back to a day. The busy bar painters read the arrays
 * without refreshing them, so the counts must be recomputed after a change of document, date,
 * anchor or mode. The hit tests work out cell sizes for themselves, so a change to a painter's
 * layout has to be carried over to them.
 */
#include "views/calendar/larkcalendarview.h"
#include "views/calendar/calendarspan.h"
#include "items/values/headerdateforms.h"

#include "holidays/holidayengine.h"
#include "model/larkmodel.h"
#include "storage/larkdocument.h"

#include <QLocale>
#include <QFontMetrics>
#include <QMenu>
#include <QPainter>
#include <QPainterPath>
#include <QSet>
#include <QTime>

#include <algorithm>
#include <vector>

namespace {

const QColor kOffHoursGrey(96, 96, 96);

// The three small months of the Three Months sidebar, top to bottom.
std::array<QRect, 3> miniMonthRects(QRect sidebar)
{
    // The offsets are fixed: each month starts 127 below the one before, whatever the sidebar's
    // height. Painting and hit testing both take their rectangles from here, which keeps them in
    // step.
    const int x1 = sidebar.left(), y1 = sidebar.top(), x2 = sidebar.right();
    return {calendarSpan(x1 + 1, y1 + 4, x2 - 2, y1 + 126), calendarSpan(x1 + 1, y1 + 131, x2 - 2, y1 + 253),
            calendarSpan(x1 + 1, y1 + 258, x2 - 2, y1 + 380)};
}

// Minutes after midnight of an "HH:mm" at the start of text; -1 when it is none.
int minutesAt(const QString &text)
{
    // Only the first five characters are parsed, so seconds or other text after them do no harm.
    // "09:30:15" gives 9 * 60 + 30 = 570, while "9:30" fails because the hour needs two digits.
    const QTime t = QTime::fromString(text.left(5), QStringLiteral("HH:mm"));
    return t.isValid() ? t.hour() * 60 + t.minute() : -1;
}

} // namespace

// ---- busy counts ------------------------------------------------------------------------

int LarkCalendarView::countDatedItemsOn(const QDate &date)
{
    // Without a document or with an invalid date the answer is 0, and the index is not touched.
    if (!m_document || !date.isValid())
        return 0;
    int count = 0;
    countIndexedItems(date, 1, &count);
    return count;
}

void LarkCalendarView::recomputeBusyBarData()
{
    // The counts come from the calendar's index of dated values, brought up
    // to the last edit: one pass over the values, never a walk of the outline
    // or a lookup per item.
    const bool ready = m_document && m_currentDate.isValid();
    // Only the array of the current mode is rebuilt; the other two keep whatever they held. Each
    // case clears its array before testing ready, so losing the document or the date leaves an
    // empty bar and not old counts.
    switch (m_sidebarMode) {
    case DayBusyBar: {
        m_dayBusyByHour.fill(0);
        if (!ready)
            return;
        updateValueIndex(false);
        // The first date folder that has the day decides an item's time.
        QSet<LarkGid> counted;
        // The walk can report an item several times for the same day, once per folder that carries
        // it. The first report with a non-empty item text wins; an empty one returns before the
        // item is recorded.
        m_valueIndex.forEachValueBasedIn(m_currentDate, 1, [&](int, LarkGid item, LarkGid, const QString &text,
                                                                const QString &itemText,
                                                                const FolderValueDetails &details) {
            if (itemText.isEmpty() || counted.contains(item))
                return;
            counted.insert(item);
            // The details' slots first, then a time written after the date.
            QTime s, e;
            bool hasTime = false;
            appointmentTimes(details, text, &s, &e, &hasTime);
            // A start of -1 means that no time of day is known yet; it is tested again below,
            // after the text has had its turn.
            int start = hasTime ? s.hour() * 60 + s.minute() : -1;
            int duration = m_defaultAppointmentMinutes;
            if (hasTime && e.isValid()) {
                // An end at or before the start gives a duration below 1 and falls back to the
                // default length, so the item still has an extent.
                duration = e.hour() * 60 + e.minute() - start;
                if (duration < 1)
                    duration = m_defaultAppointmentMinutes;
            } else if (!hasTime && text.size() >= 11) {
                // Skips a ten-character date and the separator after it: "2024-05-01 09:30" leaves
                // "09:30", which is minute 570. With nothing usable there, minutesAt returns -1
                // and the item counts as untimed.
                QString rest = text.mid(11);
                if (rest.startsWith(QLatin1Char('T')))
                    rest.remove(0, 1);
                start = minutesAt(rest);
            }
            if (start < 0) {
                // An untimed item adds one to each working hour. The clamps to 0 and 24 keep the
                // index inside the day's slots even if the configured hours lie outside them.
                for (int h = std::max(0, m_startOfDayHour); h < std::min(endOfDayHour, 24); ++h)
                    ++m_dayBusyByHour[std::size_t(h)];
            } else {
                // Rounds the end up to a full hour, so each hour the item touches is counted. From
                // 9:30 for 45 minutes: (570 + 45 + 59) / 60 = 11, so hours 9 and 10. An end at
                // exactly 10:00 gives 659 / 60 = 10, so hour 9 only. What runs past midnight is
                // cut off at 24.
                const int last = std::min((start + duration + 59) / 60, 24);
                for (int h = start / 60; h < last; ++h)
                    ++m_dayBusyByHour[std::size_t(h)];
            }
        });
        return;
    }
    case WeekBusyBar:
        m_weekBusyByDay.fill(0);
        // Slot 0 is the first day of the week as set by firstDayOfWeek, not a fixed weekday;
        // paintWeekBusyBar walks the days in the same order.
        if (ready)
            countIndexedItems(weekStartOf(m_currentDate, firstDayOfWeek), 7, m_weekBusyByDay.data());
        return;
    case MonthBusyBar:
        m_monthBusyByDay.fill(0);
        // Slot j - 1 stands for day j, which holds only while m_monthAnchor is the first of its
        // month.
        if (ready && m_monthAnchor.isValid())
            countIndexedItems(m_monthAnchor, m_monthAnchor.daysInMonth(), m_monthBusyByDay.data());
        return;
    default: return;
    }
}

void LarkCalendarView::countIndexedItems(const QDate &from, int days, int *counts)
{
    // Each item once per day, however many of its folders carry the day.
    updateValueIndex(false);
    std::vector<std::pair<int, LarkGid>> hits;
    m_valueIndex.forEachValueBasedIn(from, days, [&](int k, LarkGid item, LarkGid, const QString &, const QString &,
                                                      const FolderValueDetails &) { hits.emplace_back(k, item); });
    // std::unique drops only neighbouring duplicates, so the pairs must be sorted first. An item
    // found in two folders on day 2 becomes one hit, while the same item on days 2 and 3 stays
    // two.
    std::sort(hits.begin(), hits.end());
    hits.erase(std::unique(hits.begin(), hits.end()), hits.end());
    for (const auto &hit : hits)
        ++counts[hit.first];
}

// ---- painting ------------------------------------------------------------------------------

void LarkCalendarView::paintSidebar(QPainter &p, QRect sidebar)
{
    if (!sidebar.isValid())
        return;
    // The background is filled before the mode is looked at, so a valid rectangle is cleared even
    // when there is nothing to draw in it.
    p.fillRect(sidebar, sidebarBackgroundColor.isValid() ? sidebarBackgroundColor : role(QPalette::Button));
    if (m_sidebarMode == NoSidebar)
        return;
    switch (m_sidebarMode) {
    case ThreeMonths:
        if (m_monthAnchor.isValid()) {
            // The marks of the middle month come from its own entries, so they
            // are right even when no month grid was painted for this month.
            m_monthDaysWithEntries.clear();
            // The set holds bare day numbers without a month, so it is valid for the anchor month
            // alone; paintMiniMonth checks for that before using it.
            for (const CalendarEntry &e :
                 entriesInRange(m_monthAnchor, m_monthAnchor.addDays(m_monthAnchor.daysInMonth() - 1)))
                m_monthDaysWithEntries.insert(e.date.day());
            const std::array<QRect, 3> months = miniMonthRects(sidebar);
            // Offsets -1, 0 and 1 give the previous, the anchor and the next month. Only the
            // middle one gets arrows, and only there does sidebarHitAt look for them.
            for (int i = 0; i < 3; ++i)
                paintMiniMonth(p, months[std::size_t(i)], m_monthAnchor.addMonths(i - 1), i == 1);
        }
        break;
    case DayBusyBar: paintDayBusyBar(p, sidebar); break;
    case WeekBusyBar: paintWeekBusyBar(p, sidebar); break;
    case MonthBusyBar: paintMonthBusyBar(p, sidebar); break;
    default: break;
    }
    p.setPen(role(QPalette::Mid));
    p.drawLine(sidebar.right(), sidebar.top(), sidebar.right(), sidebar.bottom());
    // The painters above leave a bold or small font set, so the view's own font is put back for
    // whatever is drawn next.
    p.setFont(font());
}

void LarkCalendarView::paintMiniMonth(QPainter &p, QRect r, const QDate &month, bool arrows)
{
    const int x1 = r.left(), y1 = r.top(), x2 = r.right(), y2 = r.bottom();
    QFont bold = font();
    bold.setWeight(QFont::Bold);
    p.fillRect(calendarSpan(x1, y1, x2, y1 + 22), role(QPalette::Button));
    p.setPen(role(QPalette::Mid));
    p.drawLine(x1, y1 + 22, x2, y1 + 22);
    p.setFont(bold);
    if (arrows) {
        p.setPen(role(QPalette::ButtonText));
        p.drawText(calendarSpan(x1 + 2, y1, x1 + 17, y1 + 22), Qt::AlignCenter, QString(QChar(0x25C4)));
        p.drawText(calendarSpan(x2 - 18, y1, x2 - 3, y1 + 22), Qt::AlignCenter, QString(QChar(0x25BA)));
    }
    p.setPen(role(QPalette::Text));
    p.drawText(calendarSpan(x1 + 18, y1, x2 - 18, y1 + 22), Qt::AlignCenter, HeaderDateForms::monthYear(QLocale(), month, true));

    p.setFont(fontOfSize(7));
    // The division drops the remainder, so up to six pixels at the right edge belong to no column.
    // miniMonthDayAt has to discard them as well.
    const int c = (x2 - x1 + 1) / 7;
    p.setPen(role(QPalette::PlaceholderText));
    for (int col = 0; col < 7; ++col)
        p.drawText(calendarSpan(x1 + col * c, y1 + 23, x1 + col * c + c - 1, y1 + 34), Qt::AlignCenter,
                   HeaderDateForms::weekdayInitial(QLocale(), col + firstDayOfWeek));

    const QDate first(month.year(), month.month(), 1);
    const int f = monthLeadIn(first, firstDayOfWeek);
    const int n = first.daysInMonth();
    // Rounds up to whole weeks: 31 days after 6 blank cells need (31 + 6 + 6) / 7 = 6 rows, 28
    // days with no blanks need 4. The row height follows from this, so it differs from month to
    // month.
    const int rows = (n + f + 6) / 7;
    const int h = (y2 - (y1 + 35)) / rows;
    const bool anchorMonth = month.year() == m_monthAnchor.year() && month.month() == m_monthAnchor.month();
    for (int j = 1; j <= n && h > 0; ++j) {
        const QDate d(month.year(), month.month(), j);
        const QRect cell(x1 + ((j - 1 + f) % 7) * c, y1 + 35 + ((j - 1 + f) / 7) * h, c, h);
        // Qt numbers Monday 1 to Sunday 7; the modulo moves Sunday to bit 0 and leaves Saturday at
        // bit 6. A mask of 65 therefore marks the weekend.
        const bool masked = holidayWeekdayMask & (1 << (d.dayOfWeek() % 7));
        const bool named = isNamedHoliday(d);
        QColor fill;
        QColor pen = role(QPalette::Text);
        // The order sets the precedence: current date, today, days with entries, then holidays.
        // Only one fill is drawn per cell.
        if (d == m_currentDate) {
            fill = selectedColor;
        } else if (d == m_today) {
            fill = todayColor;
        } else if (anchorMonth && m_monthDaysWithEntries.contains(j)) {
            fill = itemsColor;
            // The entry colour hides the holiday fill, so the number keeps the holiday's font
            // colour to show that the day is one.
            pen = named ? namedHolidayFontColor : !masked ? role(QPalette::Text) : holidayFontColor;
        } else if (masked || named) {
            fill = holidayColor;
            pen = named ? namedHolidayFontColor : holidayFontColor;
        }
        if (fill.isValid())
            p.fillRect(cell, fill);
        p.setPen(pen);
        p.drawText(cell, Qt::AlignCenter, QString::number(j));
    }
    p.setPen(role(QPalette::Mid));
    p.drawLine(x1, y2, x2, y2);
}

void LarkCalendarView::paintHourLabels(QPainter &p, int x1, int top, int height)
{
    p.setFont(fontOfSize(7));
    for (int h = 0; h <= 24; h += 2) {
        // Multiplying before dividing keeps the rounding error below one pixel. For a height of
        // 200, hour 14 lands at 2800 / 24 = 116; dividing first would give 112.
        const int y = top + height * h / 24;
        // Twelve-hour labels: 0, 12 and 24 all read 12, and 14 reads 2.
        const int shown = h % 12 == 0 ? 12 : h % 12;
        p.setPen(h < m_startOfDayHour || h >= endOfDayHour ? kOffHoursGrey : role(QPalette::Text));
        p.drawText(calendarSpan(x1 + 4, y - 6, x1 + 15, y + 5), Qt::AlignRight | Qt::AlignVCenter, QString::number(shown));
    }
}

void LarkCalendarView::paintDayBusyBar(QPainter &p, QRect r)
{
    const int x1 = r.left(), y1 = r.top(), x2 = r.right(), y2 = r.bottom();
    // Leaves 16 pixels above and below the strip, so the labels at its two ends have room, and 18
    // at the left for the label column. The strip is at most 14 wide however wide the sidebar is.
    const int t = y1 + 16, height = y2 - y1 - 32, b = x1 + 18, w = std::min(x2 - x1 - 21, 14);
    if (height <= 0 || w <= 0)
        return;
    p.fillRect(calendarSpan(b, t, b + w - 1, y2 - 17), outOfMonthColor);
    const int ws = t + height * m_startOfDayHour / 24;
    const int we = t + height * endOfDayHour / 24;
    // When the working day is empty or reversed there is no span to lighten, and the strip keeps
    // its off-hours colour.
    if (ws < we)
        p.fillRect(calendarSpan(b, ws, b + w - 1, we - 1), role(QPalette::Base));

    // The busiest hour sets the scale and fills the full width. With no items the maximum is 0,
    // and the test below also keeps it from becoming a divisor.
    const int most = std::max(0, *std::max_element(m_dayBusyByHour.begin(), m_dayBusyByHour.end()));
    if (most > 0) {
        for (int h = 0; h < 24; ++h) {
            const int k = m_dayBusyByHour[std::size_t(h)];
            if (k <= 0)
                continue;
            // With w = 14 and a maximum of 5, two items give 28 / 5 = 5 pixels. One item gives 2
            // and is raised to 3, so an hour with few items stays visible.
            int u = k * w / most;
            if (u < 4)
                u = 3;
            // The bottom edge is taken from the start of the next hour, not from a fixed hour
            // height, so neighbouring bars meet without gaps or overlaps despite the rounding.
            p.fillRect(calendarSpan(b, t + height * h / 24, b + u - 1, t + height * (h + 1) / 24 - 1), busyColor);
        }
    }
    p.setPen(role(QPalette::Mid));
    // The grid, the labels and the working-hour edges come after the bars, which would otherwise
    // cover them.
    for (int h = 0; h <= 24; h += 2)
        p.drawLine(b, t + height * h / 24, b + w, t + height * h / 24);
    paintHourLabels(p, x1, t, height);
    p.fillRect(calendarSpan(b, ws, b + w, ws + 1), role(QPalette::Text));
    p.fillRect(calendarSpan(b, we, b + w, we + 1), role(QPalette::Text));

    if (m_currentDate == m_today) {
        const QTime now = QTime::currentTime();
        // Maps the minute of the day to the strip: 15:00 is minute 900, which for a height of 200
        // is 125 below the top. The time is read while painting, so the line moves only when the
        // view is painted again.
        const int y = t + height * (now.hour() * 60 + now.minute()) / 1440;
        p.fillRect(calendarSpan(b, y, b + w, y + 1), nowLineColor);
        QPainterPath triangle;
        triangle.moveTo(x1 + 14, y - 3);
        triangle.lineTo(b, y);
        triangle.lineTo(x1 + 14, y + 3);
        triangle.closeSubpath();
        p.fillPath(triangle, nowLineColor);
    }
    p.setPen(role(QPalette::Mid));
    p.setBrush(Qt::NoBrush);
    // drawRect with a one-pixel pen covers one pixel more than the given width and height, hence
    // the reduced sizes.
    p.drawRect(QRect(b, t, w - 1, y2 - 17 - t));
}

void LarkCalendarView::paintWeekBusyBar(QPainter &p, QRect r)
{
    const int x1 = r.left(), y1 = r.top(), x2 = r.right(), y2 = r.bottom();
    const int t = y1 + 16, bottom = y2 - 16, height = y2 - y1 - 32;
    if (height <= 0 || !m_currentDate.isValid())
        return;
    int c = (x2 - x1 - 21) / 7;
    if (c < 5)
        c = 4;
    const QDate s = weekStartOf(m_currentDate, firstDayOfWeek);
    paintHourLabels(p, x1, t, height);
    const int ws = t + height * m_startOfDayHour / 24;
    const int we = t + height * endOfDayHour / 24;
    const QTime now = QTime::currentTime();
    for (int k = 0; k < 7; ++k) {
        const QDate d = s.addDays(k);
        const int left = x1 + 18 + k * c, right = left + c - 1;
        const bool isToday = d == m_today, isCurrent = d == m_currentDate;
        // Today's colour wins over that of the current date. These two columns keep their colour
        // over the whole height, so only the others get the lighter working span.
        p.fillRect(calendarSpan(left, t, right, bottom - 1), isToday ? todayColor : isCurrent ? selectedColor : outOfMonthColor);
        if (ws < we && !isToday && !isCurrent)
            p.fillRect(calendarSpan(left, ws, right, we - 1), role(QPalette::Base));
        if (ws < we && m_weekBusyByDay[std::size_t(k)] > 0)
            p.fillRect(calendarSpan(left, ws, right, we - 1), busyColor); // a busy day marks its whole working span
        p.setPen(role(QPalette::Mid));
        for (int i = 0; i <= 12; ++i)
            p.drawLine(left + 1, t + height * 2 * i / 24, right, t + height * 2 * i / 24);
        p.setPen(role(QPalette::Text));
        p.drawLine(left + 1, ws, right, ws);
        p.drawLine(left + 1, we, right, we);
        p.setPen(role(QPalette::Mid));
        p.drawLine(left, t, right, t);
        p.drawLine(left, bottom - 1, right, bottom - 1);
        // Each column draws its own right edge, which serves as the left edge of the next; only
        // the first has to draw one at the left.
        if (k == 0)
            p.drawLine(left, t, left, bottom - 1);
        p.drawLine(right, t, right, bottom - 1);
        if (isToday) {
            const int y = t + (now.hour() * 60 + now.minute()) * height / 1440;
            p.fillRect(calendarSpan(left - 1, y, left + c + 1, y + 1), nowLineColor);
        }
        p.setFont(fontOfSize(7));
        p.setPen(isCurrent ? role(QPalette::Highlight) : role(QPalette::Text));
        p.drawText(calendarSpan(left, y1 + 2, right, y1 + 15), Qt::AlignHCenter | Qt::AlignTop,
                   HeaderDateForms::weekdayInitial(QLocale(), d.dayOfWeek()));
    }
}

void LarkCalendarView::paintMonthBusyBar(QPainter &p, QRect r)
{
    const int x1 = r.left(), y1 = r.top(), x2 = r.right(), y2 = r.bottom();
    if (!m_monthAnchor.isValid())
        return;
    const QRect title = calendarSpan(x1 + 10, y1 + 20, x2 - 10, y1 + 42);
    p.fillRect(title, role(QPalette::Button));
    p.setPen(role(QPalette::Mid));
    p.drawLine(title.left(), title.bottom(), title.right(), title.bottom());
    p.setPen(role(QPalette::Light));
    p.drawLine(title.left(), title.top(), title.right(), title.top());
    QFont bold = font();
    bold.setWeight(QFont::Bold);
    p.setFont(bold);
    p.setPen(role(QPalette::Text));
    p.drawText(calendarSpan(x1 + 14, y1 + 20, x2 - 14, y1 + 42), Qt::AlignCenter,
               HeaderDateForms::monthYear(QLocale(), m_monthAnchor, false));

    // The grid is always seven by five with day 1 at the top left and no blank cells for the
    // weekday, so a column does not stand for a weekday. The 35 cells hold the longest month.
    const int c = (x2 - x1 - 31) / 7;
    const int h = (y2 - y1 - 76) / 5;
    if (c <= 0 || h <= 0)
        return;
    // The top 12 pixels of a cell belong to the day number; the busy bar can use only what is
    // left.
    const int scale = h - 12;
    const int n = m_monthAnchor.daysInMonth();
    // Only the slots of this month's days are compared, and the lower bound of 1 keeps the
    // division below valid in a month without items.
    const int most = std::max(1, *std::max_element(m_monthBusyByDay.begin(), m_monthBusyByDay.begin() + n));
    p.setFont(fontOfSize(7));
    for (int j = 1; j <= n; ++j) {
        const QDate d(m_monthAnchor.year(), m_monthAnchor.month(), j);
        // The extra 2 in the pitch is the gap between cells. Day 10 has index 9 and so lands in
        // column 2, row 1.
        const int x = x1 + 10 + ((j - 1) % 7) * (c + 2);
        const int y = y1 + 46 + ((j - 1) / 7) * (h + 2);
        const bool masked = holidayWeekdayMask & (1 << (d.dayOfWeek() % 7));
        const bool named = isNamedHoliday(d);
        // Here today comes before the current date, the reverse of the order in paintMiniMonth.
        if (d == m_today)
            p.fillRect(QRect(x, y, c, h), todayColor);
        else if (d == m_currentDate)
            p.fillRect(QRect(x, y, c, h), selectedColor);
        else if (masked || named)
            p.fillRect(QRect(x, y, c, h), holidayColor);
        p.setPen(role(QPalette::Light));
        p.drawLine(x, y, x + c - 1, y);
        p.drawLine(x, y, x, y + h - 1);
        p.setPen(role(QPalette::Mid));
        p.drawLine(x + c - 1, y, x + c - 1, y + h - 1);
        p.drawLine(x, y + h - 1, x + c - 1, y + h - 1);
        p.setPen(named ? namedHolidayFontColor : !masked ? role(QPalette::PlaceholderText) : holidayFontColor);
        p.drawText(calendarSpan(x + 1, y + 1, x + c - 2, y + 12), Qt::AlignHCenter | Qt::AlignTop, QString::number(j));
        const int k = m_monthBusyByDay[std::size_t(j - 1)];
        // The bar grows downwards from below the number. With a scale of 18 and a maximum of 20,
        // ten items give 9 pixels; one item gives 0 and is raised to 2.
        if (k > 0)
            p.fillRect(calendarSpan(x + 1, y + 12, x + c - 2, y + 12 + std::max(k * scale / most, 2) - 1), monthBusyColor);
    }
}

// ---- clicks and the menu -----------------------------------------------------------------------

QDate LarkCalendarView::miniMonthDayAt(QRect monthRect, const QDate &anyDayOfMonth, QPoint pos) const
{
    // Undoes the cell layout of paintMiniMonth, with the same lead-in, row count and 35-pixel
    // head, so the two must change together. An invalid date means that no day was hit.
    const int x1 = monthRect.left(), y1 = monthRect.top(), x2 = monthRect.right(), y2 = monthRect.bottom();
    if (!anyDayOfMonth.isValid() || !monthRect.contains(pos) || pos.y() < y1 + 23)
        return {};
    const QDate first(anyDayOfMonth.year(), anyDayOfMonth.month(), 1);
    const int f = monthLeadIn(first, firstDayOfWeek);
    const int n = first.daysInMonth();
    const int rows = (n + f + 6) / 7;
    const int rowHeight = (y2 - y1 - 35) / rows;
    const int colWidth = (x2 - x1 + 1) / 7;
    // The height test is needed as well as the division guards: a point in the weekday row gives a
    // small negative offset, which integer division would round to row 0 and so to a day of the
    // first week.
    if (rowHeight <= 0 || colWidth <= 0 || pos.y() < y1 + 35)
        return {};
    const int row = (pos.y() - y1 - 35) / rowHeight;
    const int col = (pos.x() - x1) / colWidth;
    // With f = 3, row 1 and column 2 give 7 + 2 - 3 + 1 = day 7. Row 0 and column 1 give -1, a
    // blank cell before the first, which the range test below rejects.
    const int day = 7 * row + col - f + 1;
    if (row >= rows || col > 6 || day < 1 || day > n)
        return {};
    return QDate(first.year(), first.month(), day);
}

// What a point of the sidebar stands for: a day (the mini months and the
// busy bars), or a step of the three-month anchor (the arrows of the middle
// month's title). Nothing for the rest.
LarkCalendarView::SidebarHit LarkCalendarView::sidebarHitAt(QPoint pos) const
{
    SidebarHit hit;
    const QRect sidebar = sidebarRect();
    if (!sidebar.isValid() || !m_currentDate.isValid())
        return hit;
    const int x1 = sidebar.left(), y1 = sidebar.top(), x2 = sidebar.right(), y2 = sidebar.bottom();
    const int px = pos.x(), py = pos.y();
    switch (m_sidebarMode) {
    case ThreeMonths: {
        if (!m_monthAnchor.isValid())
            return hit;
        const std::array<QRect, 3> months = miniMonthRects(sidebar);
        for (int i = 0; i < 3; ++i) {
            const QRect m = months[std::size_t(i)];
            if (!m.contains(pos))
                continue;
            // The title band holds no days, and only the middle month has targets in it. The two
            // boxes are the ones in which paintMiniMonth draws the arrows.
            if (py < m.top() + 23) {
                if (i != 1)
                    return hit;
                if (calendarSpan(m.left() + 2, m.top(), m.left() + 17, m.top() + 22).contains(pos))
                    hit.monthStep = -1;
                else if (calendarSpan(m.right() - 18, m.top(), m.right() - 3, m.top() + 22).contains(pos))
                    hit.monthStep = 1;
                return hit;
            }
            hit.day = miniMonthDayAt(m, m_monthAnchor.addMonths(i - 1), pos);
            return hit;
        }
        return hit;
    }
    case WeekBusyBar: {
        if (py < y1 + 20 || py > y2 - 20 || px < x1 + 19)
            return hit;
        int c = (x2 - x1 - 24) / 7;
        if (c < 5)
            c = 4;
        // The test on px above keeps the dividend from going negative, which would otherwise round
        // to column 0. Points beyond the seventh column fall through without a day.
        const int k = (px - x1 - 19) / c;
        if (k <= 6)
            hit.day = weekStartOf(m_currentDate, firstDayOfWeek).addDays(k);
        return hit;
    }
    case MonthBusyBar: {
        if (!m_monthAnchor.isValid() || !calendarSpan(x1 + 11, y1 + 51, x2 - 12, y2 - 26).contains(pos))
            return hit;
        const int c = (x2 - x1 - 34) / 7;
        const int h = (y2 - y1 - 84) / 5;
        if (c <= 0 || h <= 0)
            return hit;
        const int dx = px - x1 - 11, dy = py - y1 - 51;
        // With c = 18 the pitch is 20, so column 1 covers dx 20 to 37. A dx of 39 also divides to
        // column 1 but is not below 18 + 20 = 38, so it lies in a gap.
        const int col = dx / (c + 2), row = dy / (h + 2);
        // The 2-px gaps between cells belong to no day.
        if (col > 6 || row > 4 || dx >= c + (c + 2) * col || dy >= h + (h + 2) * row)
            return hit;
        const int index = col + 7 * row;
        // The last of the 35 cells have no day, and without this test they would lead into the
        // next month. Adding the index to the anchor relies on the anchor being the first of the
        // month.
        if (index < m_monthAnchor.daysInMonth())
            hit.day = m_monthAnchor.addDays(index);
        return hit;
    }
    // The day busy bar ends up here too: it shows a single day, so no point of it leads to another
    // date.
    default: return hit;
    }
}

QDate LarkCalendarView::sidebarDateAt(QPoint pos) const
{
    // A point on a month arrow also gives an invalid date, since such a hit sets only the step.
    return m_sidebarMode != NoSidebar && sidebarRect().contains(pos) ? sidebarHitAt(pos).day : QDate();
}

void LarkCalendarView::sidebarClicked(QPoint pos)
{
    const SidebarHit hit = sidebarHitAt(pos);
    if (hit.monthStep != 0) {
        // An arrow moves the shown months and leaves the current date alone. The next paint
        // collects the entry marks for the new middle month.
        m_monthAnchor = m_monthAnchor.addMonths(hit.monthStep);
        recomputeBusyBarData();
        update();
    } else if (hit.day.isValid()) {
        setCurrentDate(hit.day);
    }
}

std::unique_ptr<QMenu> LarkCalendarView::sidebarModeMenu()
{
    // The menu has both a parent and an owning pointer. The caller must let go of it while the
    // view still exists, because the view's destructor deletes its remaining children.
    auto menu = std::make_unique<QMenu>(this);
    const QString names[5] = {tr("No Sidebar"), tr("Three Months"), tr("Day Busy Bar"), tr("Week Busy Bar"),
                              tr("Month Busy Bar")};
    // The loop index is the mode's number, so the names and m_sidebarIcons must follow the order
    // of the SidebarMode values.
    for (int mode = 0; mode < 5; ++mode) {
        QAction *a = menu->addAction(names[mode]);
        const QPixmap &icon = m_sidebarIcons[std::size_t(mode)];
        if (!icon.isNull())
            a->setIcon(QIcon(icon));
        a->setCheckable(true);
        a->setChecked(mode == m_sidebarMode);
        // With the menu as context object, the connection ends together with the menu.
        connect(a, &QAction::triggered, menu.get(), [this, mode] {
            // Choosing the mode that is already active changes nothing and sends no signal. The
            // click does toggle the check mark, but the menu is built anew each time it is shown.
            if (mode == m_sidebarMode)
                return;
            setSidebarMode(mode);
            // A choice of the user's is kept in the options; the owner stores it.
            emit sidebarModeChanged(SidebarMode(mode));
        });
    }
    return menu;
}

// exec blocks until the menu closes, and the temporary pointer lives to the end of the statement,
// so the menu outlasts the call and is then deleted.
void LarkCalendarView::showSidebarModeMenu(QPoint globalPos) { sidebarModeMenu()->exec(globalPos); }
