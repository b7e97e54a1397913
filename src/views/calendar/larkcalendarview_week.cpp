/*
 * Paints one week of the calendar as seven day boxes in two columns, with a divider strip between
 * them. paintWeek finds the first day of the week holding m_currentDate, gets the boxes from
 * weekDayCells, sorts the entries into one list per box and then paints box by box: background,
 * day name and number, other calendars' labels, holiday names, entries. While drawing entries it
 * also records their rectangles as hit areas, so what can be clicked follows from what was
 * painted. Nothing is painted for an invalid rectangle or date.
 */
#include "views/calendar/larkcalendarview.h"
#include "views/calendar/calendarspan.h"

#include "holidays/holidayengine.h"

#include <QLocale>
#include <QFontMetrics>
#include <QPainter>

#include <algorithm>

namespace {


} // namespace

// The first three days fill the left column; the other four go right, where the last two share the
// bottom third. For a content of 700 by 600 at 0,0: f is 350, g 200, h 200, l 400 and m 499, so
// the day at index 5 starts at 400 and the one at index 6 at 499. The columns stop at f - 3 and
// resume at f + 2, leaving room for the divider that paintWeek draws.
std::array<QRect, 7> weekDayCells(QRect content)
{
    const int x1 = content.left(), y1 = content.top(), x2 = content.right(), y2 = content.bottom();
    const int f = x1 + (x2 - x1 + 1) / 2;
    const int g = (y2 - y1 + 1) / 3;
    const int h = y1 + g;
    const int l = y1 + 2 * g;
    const int m = l + (y2 - l) / 2;
    return {calendarSpan(x1, y1, f - 3, h - 1),     calendarSpan(x1, h, f - 3, l - 1),     calendarSpan(x1, l, f - 3, l + g - 1),
            calendarSpan(f + 2, y1, x2, h - 1),     calendarSpan(f + 2, h, x2, l - 1),     calendarSpan(f + 2, l, x2, m - 1),
            calendarSpan(f + 2, m, x2, y2 - 1)};
}

// Both texts go into one arg call, which fills the places in a single pass, so a "%1" typed in an
// item's text stays as it is.
QString weekEntryText(const CalendarEntry &e)
{
    return e.hasTime ? QStringLiteral("%1  %2").arg(formatTimeRange(e.startTime, e.endTime), e.itemText)
                     : QStringLiteral(" %1 : %2").arg(e.itemText, e.folderName);
}

void LarkCalendarView::paintWeek(QPainter &p, QRect content)
{
    if (!content.isValid() || !m_currentDate.isValid())
        return;
    const QDate s = weekStartOf(m_currentDate, firstDayOfWeek);
    const std::array<QRect, 7> boxes = weekDayCells(content);

    std::array<QList<CalendarEntry>, 7> byBox;
    for (const CalendarEntry &e : entriesInRange(s, s.addDays(6))) {
        // The index is checked before use because byBox has just seven lists.
        const qint64 k = s.daysTo(e.date);
        if (k >= 0 && k < 7)
            byBox[std::size_t(k)].append(e);
    }

    QFont bold = font();
    bold.setWeight(QFont::Bold);
    // The lower bounds also cover a font set in pixels, whose pointSize is -1: entries then get 7
    // points and the day number 16.
    const QFont entryFont = fontOfSize(std::max(font().pointSize() - 1, 7));
    const QFontMetrics entryFm(entryFont);
    const int lineHeight = entryFm.ascent() + entryFm.descent();
    QFont dayFont = fontOfSize(std::max(font().pointSize() + 8, 16));
    dayFont.setWeight(QFont::Bold);
    const QFont labelFont = fontOfSize(7);
    const QFontMetrics labelFm(labelFont);
    const bool altShown = showJapaneseCalendar || showChineseCalendar || showIslamicCalendar || showJewishCalendar;

    for (int k = 0; k < 7; ++k) {
        const QDate d = s.addDays(k);
        const QRect box = boxes[std::size_t(k)];
        const int bx1 = box.left(), by1 = box.top(), bx2 = box.right(), by2 = box.bottom();
        // Qt numbers Monday 1 to Sunday 7; the remainder makes Sunday bit 0, Monday bit 1 and
        // Saturday bit 6.
        const bool masked = holidayWeekdayMask & (1 << (d.dayOfWeek() % 7));
        const bool isToday = d == m_today;
        const bool isCurrent = d == m_currentDate;

        QColor fill;
        if (isToday)
            fill = todayColor;
        else if (isCurrent)
            fill = selectedColor;
        else if (masked)
            fill = holidayColor;
        else
            fill = weekBackgroundColor.isValid() ? weekBackgroundColor : role(QPalette::Base);
        p.fillRect(box, fill);
        p.setPen(role(QPalette::Mid));
        p.setBrush(Qt::NoBrush);
        // drawRect puts the right and bottom lines at x + width and y + height, so this frame ends
        // exactly on bx2 and by2.
        p.drawRect(QRect(bx1, by1, bx2 - bx1, by2 - by1));

        const QString holiday = holidayEngine && d.isValid() ? holidayEngine->holidayNames(d) : QString();
        const bool named = !holiday.isEmpty();
        // A named holiday colours the box only when today, the current date or a masked weekday
        // has not already done so; starting one pixel in keeps the frame's left and top lines.
        if (named && !masked && !isToday && !isCurrent)
            p.fillRect(calendarSpan(bx1 + 1, by1 + 1, bx2, by2), holidayColor);

        p.setFont(bold);
        p.setPen(named ? namedHolidayFontColor : masked ? holidayFontColor : role(QPalette::Text));
        p.drawText(calendarSpan(bx2 - 40, by1 + 2, bx2 - 5, by1 + 15), Qt::AlignRight | Qt::AlignTop,
                   QLocale().dayName(d.dayOfWeek(), QLocale::ShortFormat));
        p.setFont(dayFont);
        p.drawText(calendarSpan(bx2 - 48, by1 + 14, bx2 - 5, by1 + 41), Qt::AlignRight | Qt::AlignTop, QString::number(d.day()));

        if (altShown) {
            p.setFont(labelFont);
            const int step = labelFm.ascent() + labelFm.descent();
            int y = by1 + 43;
            for (const AltCalendarDayLabel &label : altCalendarDayLabels(d, true)) {
                p.setPen(label.color);
                p.drawText(QRect(bx2 - 124, y, 120, step), Qt::AlignRight | Qt::AlignTop, label.text);
                y += step;
            }
        }

        if (named) {
            p.setFont(bold);
            p.setPen(namedHolidayFontColor);
            const QRect line = calendarSpan(bx1 + 4, by1 + 2, bx2 - 48, by1 + 15);
            p.drawText(line, Qt::AlignLeft | Qt::AlignTop,
                       QFontMetrics(bold).elidedText(QStringLiteral("= %1 =").arg(holiday), Qt::ElideRight,
                                                     std::max(0, line.width())));
        }

        QList<CalendarEntry> &entries = byBox[std::size_t(k)];
        if (!entries.isEmpty()) {
            std::stable_sort(entries.begin(), entries.end(), calendarEntryLess);
            p.setFont(entryFont);
            // Entry rectangles end at bx1 + w + 3, which is bx2 - 48, where the day number's
            // rectangle begins.
            const int w = bx2 - bx1 - 51;
            const int bottom = by2 - 2;
            int y = named ? by1 + 19 : by1 + 2;
            for (qsizetype i = 0; i < entries.size(); ++i) {
                const CalendarEntry &e = entries.at(i);
                const auto more = [&] {
                    p.setPen(role(QPalette::Text));
                    p.drawText(calendarSpan(bx1 + 4, y, bx1 + w + 3, y + lineHeight), Qt::AlignLeft | Qt::AlignVCenter,
                               QStringLiteral("..."));
                };
                // With a line height of 14, by1 0 and by2 99, bottom is 97 and one-line entries
                // start at 2, 18, 34, 50, 66 and 82. Six entries fit exactly; of seven, five are
                // drawn and the "..." stands at 82.
                if (y + lineHeight + 1 > bottom) {
                    more();
                    break;
                }
                const QString text = weekEntryText(e);
                const QRect room = calendarSpan(bx1 + 4, y, bx1 + w + 3, bottom - 1);
                const QRect measured = entryFm.boundingRect(room, Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, text);
                const int a = std::max(lineHeight, std::min(room.height(), measured.height()) - 1);
                // An entry that would leave no room for the "..." of those after
                // it gives its place to the "...": the box must say it is full.
                if (i + 1 < entries.size() && y + a + 2 + lineHeight + 1 > bottom) {
                    more();
                    break;
                }
                const QRect r = calendarSpan(bx1 + 4, y, bx1 + w + 3, y + a);
                // Gid 0 is ruled out first, or an entry without an item would look selected
                // whenever m_selectedItemGid is 0.
                const bool selected = e.itemGid != 0 && e.itemGid == m_selectedItemGid;
                if (selected)
                    p.fillRect(r.adjusted(0, 1, 0, -1), role(QPalette::Highlight));
                p.setPen(selected ? role(QPalette::HighlightedText) : role(QPalette::Text));
                p.drawText(r, Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, text);
                if (e.itemGid != 0)
                    recordHitArea({r, e.itemGid, e.folderGid, d, e.hasTime ? e.startTime : QTime()});
                y += a + 2;
            }
        }

        // Drawn last, over the entries, and needed even on a coloured box: when the current date
        // is today, the today colour has won.
        if (isCurrent) {
            p.setPen(QPen(role(QPalette::Text), 1, Qt::DotLine));
            p.setBrush(Qt::NoBrush);
            p.drawRect(QRect(bx1 + 1, by1 + 1, bx2 - bx1 - 2, by2 - by1 - 2));
        }
    }

    // Must give the same middle as f in weekDayCells, or the strip would cover part of the boxes.
    const int f = content.left() + content.width() / 2;
    p.fillRect(calendarSpan(f - 2, content.top(), f + 1, content.bottom()), role(QPalette::Button));
    p.setPen(role(QPalette::Mid));
    p.drawLine(f - 2, content.top(), f - 2, content.bottom());
    p.drawLine(f + 1, content.top(), f + 1, content.bottom());
    p.setFont(font());
}
