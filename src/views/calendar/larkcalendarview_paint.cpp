/*
 * Paints the calendar: background, header band and sidebar first, then either the embedded panes
 * are laid out or the month, week or year is drawn straight onto the widget. A paint begins by
 * emptying the hit areas, and the month cells record a new one for each item line they draw, so
 * presses are matched against the last picture. The month grid fetches the entries once, sorts
 * them by day and hands each cell only those it has room for. Column widths, row heights and
 * lead-in are worked out again by the hit tests, so both sides have to change together.
 */
#include "views/calendar/larkcalendarview.h"
#include "views/calendar/calendarspan.h"
#include "items/values/headerdateforms.h"

#include "holidays/alternativecalendars.h"
#include "holidays/holidayengine.h"

#include <QLocale>
#include <QFontMetrics>
#include <QPainter>
#include <QSplitter>

#include <algorithm>
#include <vector>

namespace {

// The day tables start with Sunday at index 0, as paintMonthStrip reaches them through (i +
// firstDayOfWeek) % 7; another order would put names over the wrong columns.
const char16_t *const kJewishDays[7] = {u"יום א׳", u"יום ב׳", u"יום ג׳", u"יום ד׳", u"יום ה׳", u"יום ו׳", u"שבת"};
const char16_t *const kIslamicDays[7] = {u"الأحد",   u"الاثنين", u"الثلاثاء", u"الأربعاء",
                                         u"الخميس", u"الجمعة",  u"السبت"};
const char16_t *const kJapaneseDays[7] = {u"日", u"月", u"火", u"水", u"木", u"金", u"土"};
const char16_t *const kChineseDays[7] = {u"星期日", u"星期一", u"星期二", u"星期三", u"星期四", u"星期五", u"星期六"};
const char16_t kStems[] = u"甲乙丙丁戊己庚辛壬癸";
const char16_t kBranches[] = u"子丑寅卯辰巳午未申酉戌亥";

constexpr int kWeeks = LarkCalendarView::MonthWeeks;
constexpr int kYearBoxPitch = LarkCalendarView::YearMonthPitch;
constexpr int kYearRowHeight = LarkCalendarView::YearWeekRowHeight;

} // namespace

// Counts the cells before the 1st in its week row. QDate numbers the days from Monday 1 to Sunday
// 7, and the remainder makes Sunday 0. A 1st on a Wednesday with weeks from Monday gives (3 - 1 +
// 7) % 7 = 2, a Sunday (0 - 1 + 7) % 7 = 6; the added 7 keeps the sum from going negative.
int monthLeadIn(const QDate &firstOfMonth, int firstDayOfWeek)
{
    return (firstOfMonth.dayOfWeek() % 7 - firstDayOfWeek % 7 + 7) % 7;
}

void drawBevelButton(QPainter &p, QRect r, const QPalette &palette, bool pressed, QPalette::ColorRole pressedFill)
{
    p.fillRect(r, palette.color(pressed ? pressedFill : QPalette::Button));
    // Light edges at the top left and dark ones at the bottom right make the button stand out;
    // swapping them when pressed makes it look sunk.
    const QColor topLeft = palette.color(pressed ? QPalette::Mid : QPalette::Light);
    const QColor bottomRight = palette.color(pressed ? QPalette::Light : QPalette::Mid);
    p.setPen(topLeft);
    p.drawLine(r.left(), r.top(), r.right(), r.top());
    p.drawLine(r.left(), r.top(), r.left(), r.bottom());
    p.setPen(bottomRight);
    p.drawLine(r.right(), r.top(), r.right(), r.bottom());
    p.drawLine(r.left(), r.bottom(), r.right(), r.bottom());
}

void drawSegmentButton(QPainter &p, QRect r, const QString &text, const QPalette &palette)
{
    drawBevelButton(p, r, palette, false, QPalette::Button);
    p.setPen(palette.color(QPalette::ButtonText));
    const QString shown = p.fontMetrics().elidedText(text, Qt::ElideRight, std::max(0, r.width() - 4));
    p.drawText(r, Qt::AlignCenter, shown);
}

QFont LarkCalendarView::fontOfSize(int points) const
{
    QFont f = font();
    f.setPointSize(points);
    return f;
}

bool LarkCalendarView::isHoliday(const QDate &date) const
{
    // Bit 0 of the mask is Sunday and bit 6 Saturday, so a weekend of both is 1 + 64 = 65.
    return (holidayWeekdayMask & (1 << (date.dayOfWeek() % 7))) || isNamedHoliday(date);
}

QList<AltCalendarDayLabel> LarkCalendarView::altCalendarDayLabels(const QDate &date, bool longForm) const
{
    QList<AltCalendarDayLabel> labels;
    if (!date.isValid())
        return labels;
    const int jd = int(date.toJulianDay());
    if (showJapaneseCalendar)
        labels.append({japaneseCalendarColor, QStringLiteral("%1月%2日").arg(date.month()).arg(date.day()), true});
    if (showChineseCalendar) {
        // Position in the cycle of sixty, with the second remainder keeping it from going
        // negative. 1 January 2000 has Julian day 2451545, so i is 54, which gives stem 4, 戊, and
        // branch 6, 午.
        const int i = ((jd + 49) % 60 + 60) % 60;
        labels.append({chineseCalendarColor, QString(QChar(kStems[i % 10])) + QChar(kBranches[i % 12]), false});
    }
    if (showIslamicCalendar) {
        int y = 0, m = 0, d = 0;
        julianDayToIslamic(jd, y, m, d);
        labels.append({islamicCalendarColor,
                       longForm ? QStringLiteral("%1 %2").arg(d).arg(islamicMonthName(m)) : QString::number(d), false});
    }
    if (showJewishCalendar) {
        int y = 0, m = 0, d = 0;
        julianDayToHebrew(jd, y, m, d);
        labels.append({jewishCalendarColor,
                       longForm ? QStringLiteral("%1 %2").arg(d).arg(hebrewMonthName(m, isHebrewLeapYear(y)))
                                : QString::number(d),
                       false});
    }
    return labels;
}

// ---- paint dispatch -----------------------------------------------------------------------

void LarkCalendarView::paintEvent(QPaintEvent *)
{
    // Has to come before anything is drawn: rectangles left from the last paint would go on
    // answering presses at places where their lines no longer are.
    m_hitAreas.clear(); // keeps its capacity for the next paint
    QPainter p(this);
    p.setFont(font());
    QColor background = role(QPalette::Base);
    if (m_viewMode == CalendarWeek && weekBackgroundColor.isValid())
        background = weekBackgroundColor;
    else if (m_viewMode == CalendarMonth && monthBackgroundColor.isValid())
        background = monthBackgroundColor;
    p.fillRect(rect(), background);

    paintHeaderBand(p, headerRect());
    switch (m_sidebarMode) {
    case NoSidebar: break;
    case ThreeMonths:
    case WeekBusyBar:
    case MonthBusyBar: paintSidebar(p, calendarSpan(0, HeaderHeight, 119, height() - 1)); break;
    case DayBusyBar: paintSidebar(p, calendarSpan(0, HeaderHeight, 47, height() - 1)); break;
    default: paintSidebar(p, QRect()); break;
    }

    // Here child widgets show the content, so nothing more is painted. In the other views they
    // have to be hidden, or they would cover what is painted.
    if (showsEmbeddedViews()) {
        layoutDayPanes();
        return;
    }
    m_splitter->hide();
    m_ticklerPane->hide();
    const int x0 = sidebarWidth();
    if (m_viewMode == CalendarMonth) {
        const QRect grid = monthGridRect();
        paintMonthStrip(p, calendarSpan(x0, HeaderHeight, width() - 1, grid.top() - 1));
        paintMonthGrid(p, grid);
    } else if (m_viewMode == CalendarWeek) {
        paintWeek(p, calendarSpan(x0, HeaderHeight, width() - 1, height() - 1));
    } else if (m_viewMode == CalendarYear) {
        paintYear(p, calendarSpan(x0, HeaderHeight, width() - 1, height() - 1));
    }
}

// ---- month ----------------------------------------------------------------------------------

void LarkCalendarView::paintMonthStrip(QPainter &p, QRect strip)
{
    const int x1 = strip.left(), y1 = strip.top(), x2 = strip.right(), y2 = strip.bottom();
    p.fillRect(strip, role(QPalette::Button));
    p.setPen(role(QPalette::Mid));
    p.drawLine(x1, y2, x2, y2);

    const QFont small = fontOfSize(7);
    const int weekColumn = showWeekNumbers ? 25 : 0;
    if (showWeekNumbers) {
        p.setFont(small);
        p.setPen(role(QPalette::PlaceholderText));
        p.drawText(calendarSpan(x1, y1, x1 + 24, y2), Qt::AlignCenter, tr("Wk"));
    }
    // Same truncated column width as in paintMonthGrid and monthDateAt, so that the names stand
    // over their days.
    const int c = (x2 - x1 - weekColumn + 1) / 7;
    const auto row = [&](int top, const QFont &f, const QColor &color, const auto &nameOf) {
        p.setFont(f);
        p.setPen(color);
        for (int i = 0; i < 7; ++i)
            p.drawText(QRect(x1 + weekColumn + i * c, top, c, 18), Qt::AlignCenter,
                       nameOf((i + firstDayOfWeek) % 7));
    };
    // The function gets 0 for Sunday, which QLocale calls 7. With weeks from Monday the last
    // column, i = 6, gives (6 + 1) % 7 = 0.
    row(y1, font(), role(QPalette::ButtonText), [](int d) { return QLocale().dayName(d == 0 ? 7 : d, QLocale::ShortFormat); });
    int top = y1 + 18;
    const auto names = [](const char16_t *const *table) {
        return [table](int d) { return QString::fromUtf16(table[d]); };
    };
    if (showJewishCalendar) {
        row(top, small, jewishCalendarColor, names(kJewishDays));
        // The position moves on only past rows that were drawn, so a calendar switched off leaves
        // no gap.
        top += 18;
    }
    if (showIslamicCalendar) {
        row(top, small, islamicCalendarColor, names(kIslamicDays));
        top += 18;
    }
    if (showJapaneseCalendar) {
        row(top, small, japaneseCalendarColor, names(kJapaneseDays));
        top += 18;
    }
    if (showChineseCalendar)
        row(top, small, chineseCalendarColor, names(kChineseDays));
    p.setFont(font());
}

QFont LarkCalendarView::monthEntryFont() const
{
    // A font sized in pixels reports a point size of -1; the lower limit turns that into 6 too.
    return fontOfSize(std::max(font().pointSize() - 2, 6));
}

// How many entries a month cell of this height lists below its day number.
int LarkCalendarView::monthCellLines(int cellHeight) const
{
    const QFontMetrics fm(monthEntryFont());
    const int lineHeight = std::max(1, fm.ascent() + fm.descent());
    // One line height is set aside for the day number. With a line height of 12, a cell 80 high
    // lists (80 - 1 - 12 - 6) / 12 = 5 entries; a cell too low gives a negative value, which is
    // raised to 0.
    return std::max(0, (cellHeight - 1 - lineHeight - 6) / lineHeight);
}

void LarkCalendarView::paintMonthGrid(QPainter &p, QRect grid)
{
    if (!grid.isValid() || !m_monthAnchor.isValid())
        return;
    const int x1 = grid.left(), y1 = grid.top(), x2 = grid.right(), y2 = grid.bottom();
    const int w = showWeekNumbers ? 25 : 0;
    const int x0 = x1 + w;
    const int c = (x2 - x1 - w + 1) / 7;
    const int r = (y2 - y1 + 1) / kWeeks;
    const int f = monthLeadIn(m_monthAnchor, firstDayOfWeek);
    const int n = m_monthAnchor.daysInMonth();
    // May 2024 begins on a Wednesday, so with weeks from Monday f is 2 and the grid starts on 29
    // April.
    const QDate firstCell = m_monthAnchor.addDays(-f);

    m_monthDaysWithEntries.clear();
    const int days = kWeeks * 7;
    const QList<CalendarEntry> entries = entriesInRange(firstCell, firstCell.addDays(days - 1));
    // A cell shows its first few entries in calendar order: each day sorts
    // the indices of its entries and copies only those it shows, so a month
    // of daily series costs no sort of copies.
    std::vector<std::vector<qsizetype>> byDay(static_cast<std::size_t>(days));
    for (qsizetype k = 0; k < entries.size(); ++k) {
        const qint64 offset = firstCell.daysTo(entries.at(k).date);
        // An entry outside the grid is dropped, as its offset would index beyond the ends of
        // byDay.
        if (offset >= 0 && offset < days)
            byDay[std::size_t(offset)].push_back(k);
    }
    // The order is not strict weak, so a merge sort (stable, in bounds).
    const auto before = [&entries](qsizetype a, qsizetype b) {
        return calendarEntryLess(entries.at(a), entries.at(b));
    };
    // paintMonthCell works out its number of lines with the same function and height, so the
    // copies handed over are just enough.
    const int keep = monthCellLines(r);
    std::vector<QList<CalendarEntry>> shown(static_cast<std::size_t>(days));
    for (int d = 0; d < days; ++d) {
        std::vector<qsizetype> &on = byDay[std::size_t(d)];
        if (on.empty())
            continue;
        const QDate date = firstCell.addDays(d);
        // The set holds bare day numbers, so days of the neighbouring months must stay out, or 30
        // April would mark 30 May.
        if (date.year() == m_monthAnchor.year() && date.month() == m_monthAnchor.month())
            m_monthDaysWithEntries.insert(date.day());
        std::stable_sort(on.begin(), on.end(), before);
        const auto end = on.begin() + std::min<qsizetype>(keep, qsizetype(on.size()));
        QList<CalendarEntry> &list = shown[std::size_t(d)];
        list.reserve(end - on.begin());
        for (auto it = on.begin(); it != end; ++it)
            list.append(entries.at(*it));
    }

    for (int a = 0; a < kWeeks; ++a) {
        const int rowTop = y1 + a * r;
        if (w > 0) {
            p.fillRect(calendarSpan(x1, rowTop, x1 + 24, rowTop + r - 1), role(QPalette::Button));
            p.setFont(fontOfSize(7));
            p.setPen(role(QPalette::PlaceholderText));
            p.drawText(calendarSpan(x1, rowTop, x1 + 24, rowTop + r - 1), Qt::AlignCenter,
                       QString::number(firstCell.addDays(7 * a).weekNumber()));
            p.setFont(font());
        }
        for (int b = 0; b < 7; ++b) {
            // Day counted from the 1st: with f = 2 the first two cells are -1 and 0, and the third
            // is 1. Values below 1 or above n belong to the neighbouring months.
            const int i = 1 - f + 7 * a + b;
            const QDate date = firstCell.addDays(7 * a + b);
            const bool outside = i < 1 || i > n;
            paintMonthCell(p, QRect(x0 + b * c, rowTop, c, r), date.day(), date == m_today, date == m_currentDate,
                           outside, !outside && m_monthDaysWithEntries.contains(i), isHoliday(date), date,
                           shown[std::size_t(7 * a + b)]);
        }
    }

    // The lines go on after the cells, whose fills start one pixel in to leave room for them. The
    // top edge gets none because the strip above ends in one.
    p.setPen(role(QPalette::Mid));
    for (int k = 1; k <= kWeeks; ++k)
        p.drawLine(x0, y1 + k * r, x0 + 7 * c, y1 + k * r);
    for (int k = 0; k <= 7; ++k)
        p.drawLine(x0 + k * c, y1, x0 + k * c, y1 + kWeeks * r);
    if (w > 0)
        p.drawLine(x1 + 25, y1, x1 + 25, y1 + kWeeks * r);
}

void LarkCalendarView::paintMonthCell(QPainter &p, QRect cell, int dayNumber, bool isToday, bool isCurrent,
                                      bool outsideMonth, bool hasEntries, bool isHoliday, const QDate &date,
                                      const QList<CalendarEntry> &entries)
{
    const int x1 = cell.left(), y1 = cell.top(), x2 = cell.right(), y2 = cell.bottom();
    QColor fill;
    // The first match wins: a holiday with entries is filled as a day with entries, and only its
    // number keeps the holiday colour.
    if (outsideMonth)
        fill = outOfMonthColor;
    else if (isToday)
        fill = todayColor;
    else if (hasEntries)
        fill = itemsColor;
    else if (isHoliday)
        fill = holidayColor;
    else
        fill = monthBackgroundColor.isValid() ? monthBackgroundColor : role(QPalette::Base);
    p.fillRect(calendarSpan(x1 + 1, y1 + 1, x2, y2), fill);

    const QRect inner = calendarSpan(x1 + 2, y1 + 2, x2 - 2, y2 - 2);
    p.setFont(font());
    p.setPen(outsideMonth ? role(QPalette::PlaceholderText) : isHoliday ? holidayFontColor : role(QPalette::Text));
    p.drawText(inner, Qt::AlignRight | Qt::AlignTop, QString::number(dayNumber));

    if (date.isValid() && holidayEngine) {
        const QString name = holidayEngine->holidayNames(date);
        if (!name.isEmpty()) {
            p.setFont(fontOfSize(6));
            p.setPen(namedHolidayFontColor);
            p.drawText(inner, Qt::AlignLeft | Qt::AlignTop,
                       p.fontMetrics().elidedText(name, Qt::ElideRight, x2 - 2 - (x1 + 2)));
        }
    }

    if (!outsideMonth && !entries.isEmpty()) {
        const QFont entryFont = monthEntryFont();
        p.setFont(entryFont);
        const QFontMetrics fm(entryFont);
        const int lineHeight = std::max(1, fm.ascent() + fm.descent());
        const int lines = monthCellLines(cell.height());
        int y = y1 + lineHeight + 4;
        for (int k = 0; k < std::min<qsizetype>(lines, entries.size()); ++k) {
            const CalendarEntry &e = entries.at(k);
            const QString text = e.hasTime ? formatTimeRange(e.startTime, e.endTime) + QLatin1Char(' ') + e.itemText
                                           : QLatin1Char(' ') + e.itemText;
            const QRect line = calendarSpan(x1 + 2, y, x2 - 2, y + lineHeight - 1);
            // Gid 0 means both no item and no selection, so without the first test each line that
            // is no item would light up whenever nothing is selected.
            const bool selected = e.itemGid != 0 && e.itemGid == m_selectedItemGid;
            if (selected)
                p.fillRect(line.adjusted(0, 1, 0, -1), role(QPalette::Highlight));
            p.setPen(selected ? role(QPalette::HighlightedText) : role(QPalette::Text));
            p.drawText(line, Qt::AlignLeft | Qt::AlignVCenter, fm.elidedText(text, Qt::ElideRight, x2 - x1 - 3));
            // Lines without an item are not recorded, so a press on them counts as a press on the
            // day. The null time of an entry without hours keeps the time out of a later drag.
            if (e.itemGid != 0)
                recordHitArea({line, e.itemGid, e.folderGid, date, e.hasTime ? e.startTime : QTime()});
            y += lineHeight;
        }
    }

    if (date.isValid() && (showJapaneseCalendar || showChineseCalendar || showIslamicCalendar || showJewishCalendar)) {
        const QFont labelFont = fontOfSize(6);
        p.setFont(labelFont);
        const QFontMetrics fm(labelFont);
        const int m = fm.ascent() + fm.descent();
        // Labels are stacked upward from here. The position also moves past the label anchored at
        // the bottom edge: with m = 9, the label after it is drawn in the rows from y2 - 20 to y2
        // - 12.
        int g = y2 - 2;
        for (const AltCalendarDayLabel &label : altCalendarDayLabels(date, false)) {
            p.setPen(label.color);
            const QRect where = label.anchoredAtBottom ? calendarSpan(x1 + 2, y1, x2 - 2, y2) : calendarSpan(x1 + 2, g - m, x2 - 2, g - 1);
            p.drawText(where, Qt::AlignLeft | Qt::AlignBottom, label.text);
            g -= m;
        }
    }

    // Drawn last so that no fill or text covers it. The outline reaches one pixel beyond the given
    // size: in a cell from 0 to 99 the width of 97 draws pixels 1 to 98, clear of the grid lines.
    if (isCurrent) {
        p.setPen(QPen(role(QPalette::Text), 1, Qt::DotLine));
        p.setBrush(Qt::NoBrush);
        p.drawRect(QRect(x1 + 1, y1 + 1, x2 - x1 - 2, y2 - y1 - 2));
    }
    p.setFont(font());
}

// ---- year ----------------------------------------------------------------------------------------

void LarkCalendarView::paintYear(QPainter &p, QRect content)
{
    if (!content.isValid() || !m_monthAnchor.isValid())
        return;
    const int x1 = content.left(), y1 = content.top(), x2 = content.right();
    const int year = m_monthAnchor.year();
    // yearDateAt repeats this division and the two below it; a different width here would shift
    // its answers against the picture.
    const int w = (x2 - x1 + 1) / 4;
    const int k = showWeekNumbers ? 14 : 0;
    const int d = (w - k) / 7;
    QFont bold = font();
    bold.setWeight(QFont::Bold);
    const QFont small = fontOfSize(7);

    for (int month = 1; month <= 12; ++month) {
        // Month 7 gives 6 % 4 = 2 and 6 / 4 = 1, the third box of the second row.
        const int left = x1 + ((month - 1) % 4) * w;
        const int top = y1 + ((month - 1) / 4) * kYearBoxPitch;
        const QDate first(year, month, 1);
        // A short widget shows only the boxes that start inside it.
        if (top > content.bottom())
            break;

        p.setFont(bold);
        p.setPen(role(QPalette::Text));
        p.drawText(calendarSpan(left, top, left + w - 1, top + 22), Qt::AlignCenter, HeaderDateForms::monthName(QLocale(), month, true));

        p.setFont(small);
        p.setPen(role(QPalette::PlaceholderText));
        if (k > 0)
            p.drawText(calendarSpan(left, top + 23, left + k - 1, top + 34), Qt::AlignCenter, tr("W"));
        for (int j = 0; j < 7; ++j)
            p.drawText(calendarSpan(left + k + j * d, top + 23, left + k + j * d + d - 1, top + 34), Qt::AlignCenter,
                       HeaderDateForms::weekdayInitial(QLocale(), j + firstDayOfWeek));

        const int f = monthLeadIn(first, firstDayOfWeek);
        const int n = first.daysInMonth();
        for (int a = 0; a < kWeeks; ++a) {
            const int rowTop = top + YearWeekRowsTop + a * kYearRowHeight;
            const int firstDay = 1 - f + 7 * a;
            if (k > 0) {
                QDate weekOf;
                // QDate takes no day below 1, so such a row is counted back from the 1st: a
                // firstDay of -1 becomes first.addDays(-2). Rows wholly past the end take the week
                // of the month's last day.
                if (firstDay < 1)
                    weekOf = first.addDays(firstDay - 1);
                else if (firstDay > n)
                    weekOf = QDate(year, month, n);
                else
                    weekOf = QDate(year, month, firstDay);
                p.setFont(small);
                p.setPen(role(QPalette::PlaceholderText));
                p.drawText(calendarSpan(left, rowTop, left + k - 1, rowTop + kYearRowHeight - 1), Qt::AlignCenter,
                           QString::number(weekOf.weekNumber()));
            }
            for (int col = 0; col < 7; ++col) {
                const int day = firstDay + col;
                // Days of other months stay blank here, and yearDateAt finds no date in their
                // cells.
                if (day < 1 || day > n)
                    continue;
                const QDate date(year, month, day);
                const QRect cellRect(left + k + col * d, rowTop, d, kYearRowHeight);
                const bool masked = holidayWeekdayMask & (1 << (date.dayOfWeek() % 7));
                const bool named = isNamedHoliday(date);
                // A day gets one fill at most: today goes before the current date, and that before
                // a holiday. The colour of the number still shows the holiday in each case.
                if (date == m_today)
                    p.fillRect(cellRect, todayColor);
                else if (date == m_currentDate)
                    p.fillRect(cellRect, selectedColor);
                else if (masked || named)
                    p.fillRect(cellRect, holidayColor);
                p.setFont(font());
                p.setPen(named ? namedHolidayFontColor : !masked ? role(QPalette::Text) : holidayFontColor);
                p.drawText(cellRect, Qt::AlignCenter, QString::number(day));
            }
        }
        p.setPen(role(QPalette::Mid));
        p.setBrush(Qt::NoBrush);
        // The outline ends at left + w - 2, which leaves one free column before the next box.
        p.drawRect(QRect(left, top, w - 2, 121));
    }
    p.setFont(font());
}
