/*
 * Works out and paints the calendar's two-row header band, and builds the menus that pop up from
 * its date navigator. paintHeaderBand reads the mode, the current date, the month anchor and the
 * options, then stores the texts and button rectangles it used in the view's public fields, so hit
 * tests and "Copy" see the state of the last paint. headerInfoItems supplies the second row's text
 * from the same state. A menu choice either goes through setCurrentDate or moves the month anchor
 * directly, and the direct path has to recompute the busy bars and request the repaint itself.
 */
#include "views/calendar/larkcalendarview.h"
#include "views/calendar/calendarspan.h"
#include "items/values/headerdateforms.h"

#include "holidays/alternativecalendars.h"
#include "holidays/holidayengine.h"
#include "settings/uistrings.h"

#include <QCoreApplication>
#include <QFontMetrics>
#include <QLocale>
#include <QMenu>
#include <QPainter>

#include <algorithm>

namespace {

// One sign with its first and last day, both inclusive. The end may lie earlier in the calendar
// than the start, as with Capricorn's 22 December to 19 January, so a plain range test on these
// fields is not enough; zodiacContains handles that case.
struct ZodiacSign
{
    // The untranslated source text, which doubles as the lookup key for the catalogue. It must
    // match the marked literal exactly.
    const char *name;
    const char16_t *symbol;
    int fromMonth, fromDay, toMonth, toDay;
};

// The names are marked for the catalogues here and translated where they are shown.
const ZodiacSign kZodiacSigns[12] = {
    {QT_TRANSLATE_NOOP("LarkCalendarView", "Capricorn"), u"♑", 12, 22, 1, 19},
    {QT_TRANSLATE_NOOP("LarkCalendarView", "Aquarius"), u"♒", 1, 20, 2, 18},
    {QT_TRANSLATE_NOOP("LarkCalendarView", "Pisces"), u"♓", 2, 19, 3, 20},
    {QT_TRANSLATE_NOOP("LarkCalendarView", "Aries"), u"♈", 3, 21, 4, 19},
    {QT_TRANSLATE_NOOP("LarkCalendarView", "Taurus"), u"♉", 4, 20, 5, 20},
    {QT_TRANSLATE_NOOP("LarkCalendarView", "Gemini"), u"♊", 5, 21, 6, 20},
    {QT_TRANSLATE_NOOP("LarkCalendarView", "Cancer"), u"♋", 6, 21, 7, 22},
    {QT_TRANSLATE_NOOP("LarkCalendarView", "Leo"), u"♌", 7, 23, 8, 22},
    {QT_TRANSLATE_NOOP("LarkCalendarView", "Virgo"), u"♍", 8, 23, 9, 22},
    {QT_TRANSLATE_NOOP("LarkCalendarView", "Libra"), u"♎", 9, 23, 10, 22},
    {QT_TRANSLATE_NOOP("LarkCalendarView", "Scorpio"), u"♏", 10, 23, 11, 21},
    {QT_TRANSLATE_NOOP("LarkCalendarView", "Sagittarius"), u"♐", 11, 22, 12, 21},
};

// Whole phrases rather than "Year of the %1": most languages inflect the animal
// ("Jahr des Pferdes") or write the year with its own sign ("午年").
const char *const kChineseZodiacYears[12] = {
    QT_TRANSLATE_NOOP("LarkCalendarView", "Year of the Rat"),     QT_TRANSLATE_NOOP("LarkCalendarView", "Year of the Ox"),
    QT_TRANSLATE_NOOP("LarkCalendarView", "Year of the Tiger"),   QT_TRANSLATE_NOOP("LarkCalendarView", "Year of the Rabbit"),
    QT_TRANSLATE_NOOP("LarkCalendarView", "Year of the Dragon"),  QT_TRANSLATE_NOOP("LarkCalendarView", "Year of the Snake"),
    QT_TRANSLATE_NOOP("LarkCalendarView", "Year of the Horse"),   QT_TRANSLATE_NOOP("LarkCalendarView", "Year of the Goat"),
    QT_TRANSLATE_NOOP("LarkCalendarView", "Year of the Monkey"),  QT_TRANSLATE_NOOP("LarkCalendarView", "Year of the Rooster"),
    QT_TRANSLATE_NOOP("LarkCalendarView", "Year of the Dog"),     QT_TRANSLATE_NOOP("LarkCalendarView", "Year of the Pig"),
};

// Translates on each call rather than once at start-up, so the name follows the language in force
// when it is shown. The context string has to be the one the table's names were marked with, or
// the lookup falls back to the source text.
QString zodiacName(const ZodiacSign &z)
{
    return QString::fromUtf16(z.symbol) + QLatin1Char(' ') + QCoreApplication::translate("LarkCalendarView", z.name);
}

// Packs month and day into one number that sorts in calendar order: 5 January becomes 105 and 22
// December 1222. For a sign with from <= to both bounds must hold; for Capricorn (1222 to 119)
// either one is enough, so 105 matches through md <= to.
bool zodiacContains(const ZodiacSign &z, int month, int day)
{
    const int md = month * 100 + day;
    const int from = z.fromMonth * 100 + z.fromDay;
    const int to = z.toMonth * 100 + z.toDay;
    return from <= to ? (md >= from && md <= to) : (md >= from || md <= to); // Capricorn spans the new year
}

// The table starts at the Rat, which year 4 maps to: 2024 gives 2020 % 12 = 4, the Dragon. C++
// keeps the sign of the dividend in a remainder, so adding 12 and reducing again keeps the index
// within 0..11 for years before 4 as well: year 1 gives -3, then 9, the Rooster.
QString chineseZodiacYear(int year)
{
    return QCoreApplication::translate("LarkCalendarView", kChineseZodiacYears[((year - 4) % 12 + 12) % 12]);
}

// The same day number in another month or year, kept inside that month.
QDate clampedDate(int year, int month, int day)
{
    // The month's length is taken from its first day, which exists in every month. 31 January
    // moved to February 2023 becomes the 28th instead of an invalid date.
    return QDate(year, month, std::min(day, QDate(year, month, 1).daysInMonth()));
}

} // namespace

QString ordinalText(int n)
{
    // The last two digits are tested before the last one, because 11, 12 and 13 end in 1, 2 and 3
    // but take "th". So 111 skips the switch, while 121 has tens = 21 and reaches "121st".
    const int tens = n % 100;
    if (tens < 11 || tens > 13) {
        switch (n % 10) {
        case 1: return QCoreApplication::translate("LarkCalendarView", "%1st").arg(n);
        case 2: return QCoreApplication::translate("LarkCalendarView", "%1nd").arg(n);
        case 3: return QCoreApplication::translate("LarkCalendarView", "%1rd").arg(n);
        default: break;
        }
    }
    return QCoreApplication::translate("LarkCalendarView", "%1th").arg(n);
}

// Collects the texts in display order, testing the option fields and the view mode on each call.
// Nothing is cached, so a changed option shows with the next paint.
QStringList LarkCalendarView::headerInfoItems()
{
    QStringList items;
    const QDate d = m_currentDate;
    // Everything below does arithmetic on a valid date, so a view without one yields an empty list
    // and thus an empty information line.
    if (!d.isValid())
        return items;
    if (showDaysLeft) {
        if (m_viewMode == CalendarDay) {
            // Counts the days after the current one, so 31 December has 0 left. 10 February of a
            // common year reads as the 41st day, 324 days left, 11.2%; the percentage includes the
            // current day and uses the default locale's decimal sign.
            const int left = d.daysInYear() - d.dayOfYear();
            items << tr("%1 day, %2 %3 left (%4%)")
                         .arg(ordinalText(d.dayOfYear()))
                         .arg(left)
                         .arg(left == 1 ? tr("day") : tr("days"))
                         .arg(QLocale().toString(d.dayOfYear() * 100.0 / d.daysInYear(), 'f', 1));
        } else if (m_viewMode == CalendarWeek) {
            // Weeks here are blocks of seven days counted from 1 January, independent of
            // firstDayOfWeek and of ISO week numbers. 10 February of a common year is day 41, so
            // 40 / 7 + 1 gives the 6th week, and the 324 days to 31 December hold 46 whole weeks.
            const qint64 weeks = d.daysTo(QDate(d.year(), 12, 31)) / 7;
            items << tr("%1 week, %2 %3 left")
                         .arg(ordinalText((d.dayOfYear() - 1) / 7 + 1))
                         .arg(weeks)
                         .arg(weeks == 1 ? tr("week") : tr("weeks"));
        } else if (m_viewMode == CalendarMonth) {
            // Counts the months after the current date's month. Only November leaves exactly one;
            // December leaves 0 and takes the plural.
            items << tr("%1 %2 left")
                         .arg(12 - d.month())
                         .arg(d.month() == 11 ? tr("month") : tr("months"));
        }
    }
    if (showZodiac && m_viewMode != CalendarYear) {
        if (m_viewMode == CalendarMonth) {
            // Month mode describes the month on display, which the month menu can move without
            // touching the current date. The current date's month serves only when there is no
            // anchor.
            const int month = m_monthAnchor.isValid() ? m_monthAnchor.month() : d.month();
            // The sign's days as the interface language writes a day and month.
            const QLocale locale;
            const QString dayMonth = HeaderDateForms::numericDayMonth(locale);
            // The year 2000 is just a carrier for formatting, since the pattern shows only day and
            // month.
            const auto day = [&](int m, int dd) { return locale.toString(QDate(2000, m, dd), dayMonth); };
            for (const ZodiacSign &z : kZodiacSigns) {
                // Each month ends one sign and starts another, so two signs are listed with their
                // ranges. March gives Pisces, which ends on the 20th, and Aries, which starts on
                // the 21st.
                if (z.fromMonth == month || z.toMonth == month)
                    items << QStringLiteral("%1 %2 - %3").arg(zodiacName(z), day(z.fromMonth, z.fromDay), day(z.toMonth, z.toDay));
            }
        } else {
            for (const ZodiacSign &z : kZodiacSigns) {
                // The signs cover the year without overlapping, so the search can stop at the
                // first match.
                if (zodiacContains(z, d.month(), d.day())) {
                    items << zodiacName(z);
                    break;
                }
            }
        }
    }
    if (showChineseZodiac && m_viewMode != CalendarYear)
        items << chineseZodiacYear(d.year());
    if (m_viewMode == CalendarYear) {
        if (showChineseZodiac)
            items << chineseZodiacYear(d.year());
        // The year picture has no single day to convert, so it names the Islamic and Jewish years
        // running on 1 January. For 2024 these are 1445 AH and 5784. The month and day the
        // conversions also fill in are not shown.
        const int newYear = gregorianToJulianDay(d.year(), 1, 1);
        int y = 0, m = 0, day = 0;
        if (showIslamicCalendar) {
            julianDayToIslamic(newYear, y, m, day);
            items << tr("Islamic year %1 AH").arg(y);
        }
        if (showJewishCalendar) {
            julianDayToHebrew(newYear, y, m, day);
            items << tr("Jewish year %1").arg(y);
        }
    }
    // The Julian day number is the common ground between the calendars: the Gregorian date is
    // converted to it once, and the Islamic and Jewish dates are both derived from it.
    const int jd = gregorianToJulianDay(d.year(), d.month(), d.day());
    if (showChineseCalendar) {
        const QLocale chinese(QLocale::Chinese, QLocale::SimplifiedHanScript, QLocale::China);
        items << chinese.toString(d, QStringLiteral("yyyy年M月d日 dddd"));
    }
    if (showIslamicCalendar && m_viewMode != CalendarYear) {
        int y = 0, m = 0, day = 0;
        julianDayToIslamic(jd, y, m, day);
        items << tr("%1 %2 %3 AH").arg(day).arg(islamicMonthName(m)).arg(y);
    }
    if (showJewishCalendar && m_viewMode != CalendarYear) {
        int y = 0, m = 0, day = 0;
        julianDayToHebrew(jd, y, m, day);
        // The leap-year flag is needed because a Hebrew leap year has a second Adar, so the same
        // month number can carry a different name.
        items << QStringLiteral("%1 %2 %3").arg(day).arg(hebrewMonthName(m, isHebrewLeapYear(y))).arg(y);
    }
    if (showJapaneseCalendar)
        items << japaneseEraText(d) + QStringLiteral("%1月%2日").arg(d.month()).arg(d.day());
    // Holiday names appear in Day mode only, and the engine is optional. Several holidays on one
    // day are joined into a single item, so the wider gap between items still separates different
    // kinds of information.
    if (m_viewMode == CalendarDay && holidayEngine) {
        const QStringList names = holidayEngine->holidaysOn(d);
        if (!names.isEmpty())
            items << names.join(QStringLiteral(", "));
    }
    return items;
}

// Must run before the header's rectangles and texts are of use to anyone, since it is what fills
// them in. It takes only the position and width from the band; the height is fixed at 48 pixels,
// with controls in the upper row and the information line and sidebar buttons below the groove at
// 23 and 24.
void LarkCalendarView::paintHeaderBand(QPainter &p, QRect band)
{
    const int x1 = band.left(), y1 = band.top(), x2 = band.right(), y2 = band.top() + 47;
    const QPalette pal = palette();
    const QFont normal = font();
    QFont bold = normal;
    bold.setWeight(QFont::Bold);

    p.fillRect(calendarSpan(x1, y1, x2, y2), role(QPalette::Button));
    const auto hline = [&](int y, QPalette::ColorRole r) {
        p.setPen(role(r));
        p.drawLine(x1, y, x2, y);
    };
    hline(y1, QPalette::Light);
    hline(y2 - 1, QPalette::Mid);
    hline(y2, QPalette::Light);
    hline(y1 + 23, QPalette::Mid);
    hline(y1 + 24, QPalette::Light);

    // View-mode buttons with their mnemonic letter underlined by hand: the
    // band is painted, not made of widgets.
    for (int k = 0; k < 4; ++k) {
        // The loop index is also the view mode, so the buttons must stay in the order of
        // CalendarViewMode for the pressed state to be right.
        const QRect r(x1 + 4 + 38 * k, y1 + 2, 36, 19);
        viewModeButtonRects[k] = r;
        const bool pressed = m_viewMode == k;
        drawBevelButton(p, r, pal, pressed, QPalette::Window);
        QString label = uiText(15 + k);
        // Once the ampersand is removed, its old index points at the letter that followed it,
        // which is the one to underline. With an ampersand at the very end that index equals the
        // label's length, and no line is drawn.
        const int amp = label.indexOf(QLatin1Char('&'));
        if (amp >= 0)
            label.remove(amp, 1);
        p.setFont(pressed ? bold : normal);
        const QFontMetrics fm(p.font());
        const int tx = r.left() + (r.width() - fm.horizontalAdvance(label) + 1) / 2;
        // Centres the text's ascent and descent within the button, because drawText with a point
        // takes the baseline rather than the top.
        const int baseline = r.top() + (r.height() + fm.ascent() - fm.descent()) / 2;
        p.setPen(role(QPalette::ButtonText));
        p.drawText(tx, baseline, label);
        if (amp >= 0 && amp < label.size()) {
            const int ux = tx + fm.horizontalAdvance(label.left(amp));
            const int uw = fm.horizontalAdvance(label.at(amp));
            p.drawLine(ux, baseline + 2, ux + uw - 1, baseline + 2);
        }
    }

    // Cleared first because only Week and Month have this button. An empty rectangle contains no
    // point, so a click there cannot hit a button left over from another mode.
    detailButtonRect = QRect();
    // The left limit for the navigator, just past the four mode buttons (4 + 4 * 38 = 156). With
    // the detail button present it moves on to 198, two pixels past that button's right side.
    int navLeft = x1 + 156;
    if (m_viewMode == CalendarWeek || m_viewMode == CalendarMonth) {
        detailButtonRect = QRect(x1 + 160, y1 + 2, 36, 19);
        drawBevelButton(p, detailButtonRect, pal, m_detailMode, QPalette::Window);
        p.setFont(m_detailMode ? bold : normal);
        p.setPen(role(QPalette::ButtonText));
        p.drawText(detailButtonRect, Qt::AlignCenter, tr("Det"));
        navLeft = x1 + 198;
    }

    // The title, kept for "Copy": the longest form that fits.
    const QDate cur = m_currentDate;
    // Without a current date both week bounds stay null, because addDays on a null date returns a
    // null date.
    const QDate weekStart = cur.isValid() ? weekStartOf(cur, firstDayOfWeek) : QDate();
    const QDate weekEnd = weekStart.addDays(6);
    {
        const QFontMetrics fm(normal);
        const int room = x2 - navLeft - 55;
        // Expects a non-empty list ordered from longest to shortest. If no form fits, the shortest
        // is returned even though it is too wide, so there is always a title.
        const auto firstFitting = [&](const QStringList &forms) {
            for (const QString &f : forms)
                if (fm.horizontalAdvance(f) <= room)
                    return f;
            return forms.last();
        };
        // Every form in the interface language's own date order, longest first.
        using namespace HeaderDateForms;
        const QLocale locale;
        switch (m_viewMode) {
        case CalendarDay:
            headerTitleText = firstFitting({locale.toString(cur, longDate(locale)), locale.toString(cur, mediumDate(locale)),
                                            locale.toString(cur, dateWithoutWeekday(locale, true)),
                                            locale.toString(cur, numericDate(locale))});
            break;
        case CalendarWeek:
            headerTitleText = firstFitting({locale.toString(weekStart, dayMonth(locale, true)) + QStringLiteral(" - ")
                                                + locale.toString(weekEnd, dateWithoutWeekday(locale, true)),
                                            locale.toString(weekStart, numericDayMonth(locale)) + QStringLiteral(" - ")
                                                + locale.toString(weekEnd, shortNumericDate(locale))});
            break;
        // Month mode takes its title and its segments from the anchor, because the month on
        // display need not contain the current date.
        case CalendarMonth:
            headerTitleText = firstFitting({monthYear(locale, m_monthAnchor, false), monthYear(locale, m_monthAnchor, true)});
            break;
        default: headerTitleText = QString::number(cur.year()); break;
        }
    }

    // Navigator segments in their fixed order: month, day, week, year.
    monthSegmentRect = daySegmentRect = weekSegmentRect = yearSegmentRect = QRect();
    struct Segment
    {
        QString text;
        // Points at the view's own rectangle for this segment, so laying out the list fills the
        // fields directly. Segments the mode does not use, or that find no room, keep the empty
        // rectangle set above.
        QRect *rect;
    };
    QList<Segment> segments;
    const QLocale locale;
    switch (m_viewMode) {
    case CalendarDay:
        segments = {{HeaderDateForms::monthName(locale, cur.month()), &monthSegmentRect},
                    {locale.toString(cur, QStringLiteral("ddd")) + QLatin1Char(' ') + QString::number(cur.day()), &daySegmentRect},
                    {QString::number(cur.year()), &yearSegmentRect}};
        break;
    case CalendarWeek:
        segments = {{locale.toString(weekStart, HeaderDateForms::dayMonth(locale, true)) + QStringLiteral(" - ")
                         + locale.toString(weekEnd, HeaderDateForms::dayMonth(locale, true)),
                     &weekSegmentRect},
                    {QString::number(weekStart.year()), &yearSegmentRect}};
        break;
    case CalendarMonth:
        segments = {{HeaderDateForms::monthName(locale, m_monthAnchor.month()), &monthSegmentRect},
                    {QString::number(m_monthAnchor.year()), &yearSegmentRect}};
        break;
    default: segments = {{QString::number(cur.year()), &yearSegmentRect}}; break;
    }

    const int bandWidth = x2 - x1 + 1;
    const bool onToday = cur == m_today;
    p.setFont(bold);
    const QFontMetrics boldFm(bold);
    // Room for the Today button is measured in bold and by the band's width alone. The navigator
    // therefore stays put when the button's text or weight changes on reaching today.
    const int reserved = boldFm.horizontalAdvance(bandWidth >= 400 ? tr("Go to Today") : tr("Today"));
    const int n = int(segments.size());
    const int available = std::max(0, x2 - navLeft - reserved - 30);
    // The parts that cannot shrink: two arrows of 20 pixels and n + 1 gaps of 4, which makes 44 +
    // 4 * n.
    const int fixed = 44 + 4 * n;
    previousButtonRect = nextButtonRect = QRect();
    // Each segment needs at least 16 pixels. With three segments that means 48 + 56 = 104; below
    // that the whole navigator is left out, arrows included, and its rectangles stay empty.
    if (available >= 16 * n + fixed) {
        QList<int> preferred, widths;
        for (const Segment &s : segments)
            preferred << boldFm.horizontalAdvance(s.text) + 20;
        int rest = available - fixed;
        // First pass: each segment gets its preferred width or an equal share of what is left,
        // whichever is smaller. With preferred widths 100, 40, 40 and 150 pixels to share out, the
        // widths become 50, 40, 40 and 20 remain.
        for (int i = 0; i < n; ++i) {
            const int w = std::min(preferred[i], rest / (n - i));
            widths << w;
            rest -= w;
        }
        // Second pass: pixels that short segments did not need go to those that were cut, from the
        // left. In the example the first segment grows from 50 to 70. No segment exceeds its
        // preferred width, so rest can stay above zero.
        for (int i = 0; i < n && rest > 0; ++i) {
            const int more = std::min(rest, preferred[i] - widths[i]);
            widths[i] += more;
            rest -= more;
        }
        int group = fixed;
        for (int w : std::as_const(widths))
            group += w;
        const int centre = (x1 + x2) / 2;
        // Centred in the band where possible, otherwise pushed right of the mode buttons or left
        // of the Today button. The group never exceeds available, and the inner max keeps the
        // upper bound from falling below the lower one, which std::clamp requires.
        int x = std::clamp(centre - group / 2, navLeft + 6, std::max(navLeft + 6, navLeft + 6 + available - group));
        previousButtonRect = QRect(x, y1 + 2, 20, 19);
        drawSegmentButton(p, previousButtonRect, QString(QChar(0x25C4)), pal);
        x += 24;
        for (int i = 0; i < n; ++i) {
            *segments[i].rect = QRect(x, y1 + 2, widths[i], 19);
            drawSegmentButton(p, *segments[i].rect, segments[i].text, pal);
            x += widths[i] + 4;
        }
        nextButtonRect = QRect(x, y1 + 2, 20, 19);
        drawSegmentButton(p, nextButtonRect, QString(QChar(0x25BA)), pal);
    }

    // Today.
    const QString todayText = bandWidth < 400 || onToday ? tr("Today") : tr("Go to Today");
    QFont todayFont = normal;
    todayFont.setWeight(onToday ? QFont::Bold : QFont::Normal);
    p.setFont(todayFont);
    const int tw = QFontMetrics(todayFont).horizontalAdvance(todayText);
    // Anchored at the right edge and growing leftwards with the text, so the right side stays
    // fixed for either wording.
    todayButtonRect = calendarSpan(x2 - tw - 16, y1 + 2, x2 - 5, y1 + 20);
    drawBevelButton(p, todayButtonRect, pal, onToday, QPalette::Window);
    p.setPen(role(QPalette::ButtonText));
    p.drawText(todayButtonRect, Qt::AlignCenter, todayText);

    for (int k = 0; k < 5; ++k) {
        const QRect r = calendarSpan(x2 - 112 + 22 * k, y1 + 26, x2 - 112 + 22 * k + 19, y1 + 45);
        // The index is the SidebarMode value the button stands for, as the pressed test on the
        // next line relies on.
        sidebarModeButtonRects[std::size_t(k)] = r;
        drawBevelButton(p, r, pal, m_sidebarMode == k, QPalette::Midlight);
        const QPixmap &icon = m_sidebarIcons[std::size_t(k)];
        // A button without an icon is still drawn and keeps its rectangle, so it works without its
        // picture.
        if (!icon.isNull())
            p.drawPixmap(r.left() + 2, r.top() + 2, icon);
    }

    // Stored even when there is no room to draw it, so "Copy" does not depend on the width of the
    // window.
    headerInfoText = headerInfoItems().join(QStringLiteral("   "));
    const int c = (x1 + x2) / 2;
    // Half the text's width, limited by the nearer obstacle so that the line stays centred in the
    // band. With x1 = 0 and x2 = 799 the centre is 399 and v is min(395, 280) = 280; the text then
    // ends at 678, clear of the sidebar buttons that start at 687.
    const int v = std::min(c - x1 - 4, x2 - c - 120);
    if (v > 0 && !headerInfoText.isEmpty()) {
        p.setFont(normal);
        p.setPen(role(QPalette::ButtonText));
        p.drawText(calendarSpan(c - v, y1 + 24, c + v - 1, y2), Qt::AlignCenter, headerInfoText);
    }
    p.setFont(normal);
}

// ---- segment menus ------------------------------------------------------------------------

void LarkCalendarView::chooseSegmentDate(const QDate &date)
{
    if (date.isValid())
        setCurrentDate(date);
}

// Never returns null: without a current date the menu is simply empty. The actions run after this
// function has returned, so they capture dates and offsets by value, and only the view through
// this.
std::unique_ptr<QMenu> LarkCalendarView::segmentMenu(HeaderSegment segment)
{
    auto menu = std::make_unique<QMenu>(this);
    const QDate cur = m_currentDate;
    const QLocale locale;
    if (!cur.isValid())
        return menu;
    // Captures the menu by reference, which is fine because it is only called while the menu is
    // being filled. The tick marks the value on display when the menu was built.
    const auto entry = [&menu](const QString &text, bool checked, std::function<void()> act) {
        QAction *a = menu->addAction(text);
        a->setCheckable(true);
        a->setChecked(checked);
        QObject::connect(a, &QAction::triggered, menu.get(), std::move(act));
        return a;
    };
    switch (segment) {
    case HeaderSegment::Day:
        for (int k = -5; k <= 5; ++k)
            entry(locale.toString(cur.addDays(k), QStringLiteral("ddd")) + QStringLiteral(" - ")
                      + locale.toString(cur.addDays(k), HeaderDateForms::dayMonth(locale, false)),
                  k == 0, [this, cur, k] {
                // Choosing the ticked entry leaves the date alone.
                if (k != 0)
                    chooseSegmentDate(cur.addDays(k));
            });
        break;
    case HeaderSegment::Month: {
        // Day mode shows the current date's month, the other modes the anchor's. The base also
        // supplies the year, so choosing a month never changes it.
        const QDate base = m_viewMode == CalendarDay || !m_monthAnchor.isValid() ? QDate(cur.year(), cur.month(), 1)
                                                                                 : m_monthAnchor;
        for (int m = 1; m <= 12; ++m)
            entry(HeaderDateForms::monthName(locale, m), m == base.month(), [this, base, cur, m] {
                if (m_viewMode == CalendarDay) {
                    // Keeps the day number where the month allows it: from 31 March, choosing
                    // April gives 30 April.
                    chooseSegmentDate(clampedDate(base.year(), m, cur.day()));
                } else {
                    // Outside Day mode only the displayed month moves and the current date stays.
                    // Setting the anchor directly bypasses setCurrentDate, so the busy bars are
                    // recomputed here, before the repaint that shows them.
                    m_monthAnchor = QDate(base.year(), m, 1);
                    recomputeBusyBarData();
                    update();
                }
            });
        break;
    }
    case HeaderSegment::Week: {
        const QDate s = weekStartOf(cur, firstDayOfWeek);
        for (int k = -5; k <= 5; ++k) {
            const QDate from = s.addDays(7 * k);
            entry(locale.toString(from, HeaderDateForms::dayMonth(locale, true)) + QStringLiteral(" – ")
                      + locale.toString(from.addDays(6), HeaderDateForms::dateWithoutWeekday(locale, true)),
                  k == 0, [this, cur, k] {
                      // The entries are labelled with whole weeks, but the choice shifts the
                      // current date by multiples of seven days, which keeps its weekday: from a
                      // Wednesday, the next week's entry leads to the following Wednesday.
                      if (k != 0)
                          chooseSegmentDate(cur.addDays(7 * k));
                  });
        }
        break;
    }
    case HeaderSegment::Year: {
        const QDate base = m_viewMode == CalendarMonth && m_monthAnchor.isValid() ? m_monthAnchor : cur;
        const int y = base.year();
        // Shared by the list and the ten-year steps, and copied into each action. Years outside
        // 1..9999 are still listed near the limits, but choosing one does nothing.
        const auto chooseYear = [this, y](int a) {
            if (a == y || a < 1 || a > 9999)
                return;
            if (m_viewMode == CalendarMonth || m_viewMode == CalendarYear) {
                m_monthAnchor = QDate(a, m_monthAnchor.isValid() ? m_monthAnchor.month() : 1, 1);
                // Year mode takes its title and segment from the current date, so that has to move
                // along with the anchor. The day is clamped: 29 February 2024 moved to 2023
                // becomes the 28th. Month mode leaves the current date as it is.
                if (m_viewMode == CalendarYear)
                    m_currentDate = clampedDate(a, m_currentDate.month(), m_currentDate.day());
                recomputeBusyBarData();
                update();
            } else {
                // Day and Week follow the current date alone, so the normal route through
                // setCurrentDate is enough.
                chooseSegmentDate(clampedDate(a, m_currentDate.month(), m_currentDate.day()));
            }
        };
        for (int a = y - 5; a <= y + 5; ++a)
            entry(QString::number(a), a == y, [chooseYear, a] { chooseYear(a); });
        menu->addSeparator();
        // These jumps go beyond the five years listed on either side, and stay without a tick
        // because they never stand for the current year.
        for (int step : {-10, 10}) {
            QAction *a = menu->addAction(QString::number(y + step) + (step < 0 ? QStringLiteral("  (-10)") : QStringLiteral("  (+10)")));
            QObject::connect(a, &QAction::triggered, menu.get(), [chooseYear, y, step] { chooseYear(y + step); });
        }
        break;
    }
    }
    return menu;
}

// In each of these four functions the temporary pointer lives until the end of the statement, so
// the menu outlasts the modal exec and is deleted as soon as it closes.
void LarkCalendarView::showDaySegmentMenu(QPoint globalPos) { segmentMenu(HeaderSegment::Day)->exec(globalPos); }
void LarkCalendarView::showMonthSegmentMenu(QPoint globalPos) { segmentMenu(HeaderSegment::Month)->exec(globalPos); }
void LarkCalendarView::showWeekSegmentMenu(QPoint globalPos) { segmentMenu(HeaderSegment::Week)->exec(globalPos); }
void LarkCalendarView::showYearSegmentMenu(QPoint globalPos) { segmentMenu(HeaderSegment::Year)->exec(globalPos); }
