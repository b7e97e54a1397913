/*
 * Paints the year, week, day and month calendar pages onto a paged device. Each page painter
 * starts through beginPage, which opens the QPainter and packs it with the device, scale, page
 * size, font and footer into a Page; when that fails, the painter returns false with nothing
 * drawn. Lengths are given in points and turned into device units by the scale, while font sizes
 * stay in points. Entries are looked up by day, put in order and laid out as lines. The week, day
 * and month painters call newPage between pages, and a page's footer has to be painted before that
 * call.
 */
#include "printing/printcalendarpages.h"

#include "printing/printpagemetrics.h"
#include "printing/printtexts.h"
#include "items/values/headerdateforms.h"

#include <QCoreApplication>

#include <QFontMetricsF>
#include <QLocale>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPen>

#include <algorithm>
#include <optional>

namespace {

const QColor kBlack(0, 0, 0);
const QColor kTitleBand(0xF0, 0xF0, 0xF0);
const QColor kMarkedFill(0xFF, 0xFF, 0xAA);
const QColor kMarkedText(0x00, 0x44, 0xCC);
const QColor kHolidayFill(0xCC, 0xFF, 0xCC);
const QColor kHolidayText(0x1A, 0x66, 0x1A);
const QColor kDayBoxBand(0xF3, 0xF3, 0xF3);
const QColor kTimeText(0x00, 0x50, 0xC0);
const QColor kTicklerLabel(0x33, 0x33, 0x33);
const QColor kHourText(0x22, 0x22, 0x22);
const QColor kSubHourLine(0xAA, 0xAA, 0xAA);
const QColor kFooterText(0x66, 0x66, 0x66);

// The bullet goes before untimed appointments in the day page's To Do box; the ballot box goes
// before ticklers on the week, day and month pages.
const QString kBullet = QStringLiteral("\u2022 ");
const QString kBallotBox = QStringLiteral("\u2610 ");

QFont sizedFont(const QFont &base, double points, bool bold)
{
    QFont f(base);
    // Qt rejects point sizes of zero or less, so the size is held at 1 or more. The weight is set
    // in both cases, so a bold base font does not turn plain text bold.
    f.setPointSizeF(std::max(1.0, points));
    f.setWeight(bold ? QFont::Bold : QFont::Normal);
    return f;
}

// The width is in device units, so callers multiply their point widths by the page scale first.
QPen solidPen(const QColor &color, double width, Qt::PenStyle style = Qt::SolidLine)
{
    return QPen(QBrush(color), width, style, Qt::SquareCap, Qt::BevelJoin);
}

// The interface language's locale; the bare C locale of a system without one
// prints as American English, as the pages always did.
QLocale printLocale()
{
    // A default-constructed QLocale follows the application's default locale. It is read again on
    // each call, so nothing here holds on to an old language.
    const QLocale locale;
    return locale.language() == QLocale::C ? QLocale(QLocale::English, QLocale::UnitedStates) : locale;
}

bool printsTwelveHourClock()
{
    // Qt writes the am/pm marker of a time format with the letter a in either case, so "h:mm AP"
    // counts as a twelve-hour clock and "HH:mm" does not.
    return printLocale().timeFormat(QLocale::ShortFormat).contains(QLatin1Char('a'), Qt::CaseInsensitive);
}

QString printDate(const QDate &d, const QString &pattern)
{
    return printLocale().toString(d, pattern);
}

// The context name must stay equal to the one in the QT_TRANSLATE_NOOP marks around the literals
// passed in; with a different name the lookup finds no translation and the source text is printed.
QString printText(const char *text)
{
    return QCoreApplication::translate("PrintCalendarPages", text);
}

// Appointments by start time, the untimed ones first; equal times keep their
// order.
QList<PrintCalendarEntry> sortedByStart(const QList<PrintCalendarEntry> &entries)
{
    QList<PrintCalendarEntry> sorted = entries;
    std::stable_sort(sorted.begin(), sorted.end(), [](const PrintCalendarEntry &a, const PrintCalendarEntry &b) {
        // Two untimed entries compare as equal, which keeps this a valid ordering for the sort and
        // leaves them in the order they came in.
        if (a.start.isValid() != b.start.isValid())
            return !a.start.isValid();
        return a.start.isValid() && a.start < b.start;
    });
    return sorted;
}

// Cuts the text at the edge of the rectangle without an ellipsis. The clip is intersected with the
// one already set, and the save and restore pair keeps it from affecting later drawing.
void drawClipped(QPainter &p, const QRectF &rect, int flags, const QString &text)
{
    p.save();
    p.setClipRect(rect, Qt::IntersectClip);
    p.drawText(rect, flags, text);
    p.restore();
}

// What every painted page shares: the painter on the device, the scale and the
// printable area.
struct Page
{
    // The painter is held by reference, so it must outlive the Page. beginPage fills these fields
    // by position, so their order here has to match its initializer. The scale s is device units
    // per point; pw and ph are already device units.
    QPainter &p;
    QPagedPaintDevice *device;
    double s;
    double pw;
    double ph;
    QFont base;
    int fontSize;
    QString footer;

    double pt(double points) const { return points * s; }
    QFont font(double points, bool bold) const { return sizedFont(base, points, bold); }
    // Measuring against the device gives the height at its own resolution, the same units as pw
    // and ph, instead of the screen's.
    double heightOf(const QFont &f) const { return QFontMetricsF(f, device).height(); }
    // The height that layouts must keep free at the bottom. With a footer it is 16 points, and
    // paintFooter writes into the lowest 14 of them, ending exactly at ph; without one the whole
    // page is available.
    double footerBand() const { return footer.isEmpty() ? 0 : pt(16); }

    void paintFooter() const
    {
        if (footer.isEmpty())
            return;
        p.setFont(font(8, false));
        p.setPen(kFooterText);
        p.drawText(QRectF(0, ph - pt(16) + pt(2), pw, pt(14)), Qt::AlignHCenter | Qt::AlignTop, footer);
    }

    // The title at the left and the two small months at the right; returns the
    // top of what follows.
    double paintHeader(const QString &title, QDate month, const QDate &from, const QDate &to) const
    {
        // These two sizes must agree with what drawMiniMonthPair works out: 7 cells of 14 plus two
        // insets of 3 make 104, and 8 rows of 10 plus two insets make 86. The pair with its gap of
        // 4 takes 212 points, and the title stops 8 points before it.
        const double mw = pt(104);
        const double mh = pt(86);
        p.setFont(font(fontSize + 8, true));
        p.setPen(kBlack);
        p.drawText(QRectF(0, 0, pw - (2 * mw + pt(4)) - pt(8), mh),
                   Qt::AlignLeft | Qt::AlignVCenter | Qt::TextWordWrap, title);
        drawMiniMonthPair(&p, base, s, pw, 0, month, from, to);
        return mh + pt(8);
    }
};

enum class DayColour { Plain, Marked, Holiday };

// Draws a framed month as a grid of eight rows: the title, the weekday initials and up to six
// weeks. Cell sizes come from the style and are not fitted to the block, so the caller has to
// choose both to match. The callback decides the colour of each day; an empty one leaves every day
// plain. The painter's state is restored at the end.
void paintMonthGrid(QPainter &p, const QFont &font, double s, const QRectF &block, QDate month,
                    const MonthGridStyle &style, const std::function<DayColour(const QDate &)> &colourOf)
{
    p.save();
    p.setPen(solidPen(kBlack, 0.75 * s));
    p.setBrush(Qt::NoBrush);
    p.drawRect(block);

    const QDate first(month.year(), month.month(), 1);
    const double cw = style.cellWidth;
    const double ch = style.cellHeight;
    const QPointF origin = block.topLeft() + QPointF(style.inset, style.inset);
    const QRectF band(origin, QSizeF(7 * cw, ch));
    p.fillRect(band, kTitleBand);
    p.setPen(kBlack);
    p.setFont(sizedFont(font, style.titlePointSize, true));
    const QLocale locale = printLocale();
    p.drawText(band, Qt::AlignCenter,
               style.titleWithYear ? HeaderDateForms::monthYear(locale, first, true)
                                   : HeaderDateForms::monthName(locale, first.month()));

    // Weeks start on Monday.
    p.setFont(sizedFont(font, style.weekdayPointSize, false));
    for (int c = 0; c < 7; ++c)
        p.drawText(QRectF(origin.x() + c * cw, origin.y() + ch, cw, ch), Qt::AlignCenter,
                   HeaderDateForms::weekdayInitial(locale, c + 1));

    const QFont plain = sizedFont(font, style.dayPointSize, false);
    const QFont bold = sizedFont(font, style.dayPointSize, true);
    // Qt counts Monday as 1, so the column is the weekday less one. A month starting on a Sunday
    // begins in column 6 and wraps to the next row after its first day; with 31 days it fills 37
    // places, which still fits the 42 of six rows.
    int column = first.dayOfWeek() - 1;
    int row = 0;
    for (int day = 1; day <= first.daysInMonth() && row < 6; ++day) {
        const QDate d(first.year(), first.month(), day);
        // The 2 skips the title row and the row of weekday initials.
        const QRectF cell(origin.x() + column * cw, origin.y() + (2 + row) * ch, cw, ch);
        const DayColour colour = colourOf ? colourOf(d) : DayColour::Plain;
        if (colour == DayColour::Plain) {
            p.setFont(plain);
            p.setPen(kBlack);
        } else {
            p.fillRect(cell, colour == DayColour::Holiday ? kHolidayFill : kMarkedFill);
            p.setFont(bold);
            p.setPen(colour == DayColour::Holiday ? kHolidayText : kMarkedText);
        }
        p.drawText(cell, Qt::AlignCenter, QString::number(day));
        if (++column == 7) {
            column = 0;
            ++row;
        }
    }
    p.restore();
}

// Begins painting on the device and measures its page; no page when painting
// cannot begin.
template <typename Input>
std::optional<Page> beginPage(QPainter &painter, QPagedPaintDevice *device, const Input &input, const char *tag,
                              bool fullLine)
{
    // The null check must come before begin. The painter belongs to the caller, since the returned
    // Page refers to it, and measuring waits until painting has begun.
    if (!device || !painter.begin(device) || !painter.isActive())
        return std::nullopt;
    const PrintPageMetrics m = measurePrintPage(device, input.font, tag, fullLine, input.log.get());
    return Page{painter, device, m.scale, m.pageWidth, m.pageHeight, input.font, input.fontSize, input.footer};
}

} // namespace

int DaySlotPlan::slotOf(const QTime &start) const
{
    // The index counts from the start of firstHour. With firstHour 8, two subdivisions and
    // 30-minute slots, 9:45 gives 1 * 2 + 1 = 3. The minimum keeps late minutes within their own
    // hour when the slots do not cover it: with 20-minute slots and two subdivisions, 9:50 would
    // be part 2 and is held at 1. A time before firstHour gives a negative index.
    return (start.hour() - firstHour) * subdivisions + std::min(start.minute() / slotMinutes, subdivisions - 1);
}

// Plans the slots from the first hour to midnight. The day starts at startHour unless a timed
// appointment is earlier: with startHour 8, an appointment at 6:30 and two subdivisions, firstHour
// is 6 and slotCount is 18 * 2 = 36. Subdivisions and slot minutes are raised to at least 1,
// because slotOf divides by the minutes.
DaySlotPlan planDaySlots(const QList<PrintCalendarEntry> &appointments, int startHour, int slotMinutes,
                         int subdivisions)
{
    DaySlotPlan plan;
    plan.subdivisions = std::max(1, subdivisions);
    plan.slotMinutes = std::max(1, slotMinutes);
    int first = startHour;
    // An invalid QTime reports hour -1, so without the validity check a single untimed appointment
    // would drag the day's start back to midnight.
    for (const PrintCalendarEntry &e : appointments)
        if (e.start.isValid() && e.start.hour() < first)
            first = e.start.hour();
    if (first < 0)
        first = 0;
    else if (first > 23)
        first = startHour;
    plan.firstHour = first;
    plan.slotCount = (24 - first) * plan.subdivisions;
    return plan;
}

void paintMiniMonth(QPainter &painter, const QFont &font, double scale, const QRectF &block, QDate month,
                    const MonthGridStyle &style, const QDate *first, const QDate *last)
{
    // The range is marked, both ends included, only when both dates are given and valid; otherwise
    // the month is drawn plain.
    const bool highlight = first && last && first->isValid() && last->isValid();
    paintMonthGrid(painter, font, scale, block, month, style, [&](const QDate &d) {
        return highlight && *first <= d && d <= *last ? DayColour::Marked : DayColour::Plain;
    });
}

void paintYearMonth(QPainter &painter, const QFont &font, double scale, const QRectF &block, QDate month,
                    const MonthGridStyle &style, const QSet<QDate> *holidays, const QSet<QDate> *marked)
{
    paintMonthGrid(painter, font, scale, block, month, style, [&](const QDate &d) {
        // Holidays are tested first, so a date in both sets gets the holiday colours. Either set
        // may be null.
        if (holidays && holidays->contains(d))
            return DayColour::Holiday;
        if (marked && marked->contains(d))
            return DayColour::Marked;
        return DayColour::Plain;
    });
}

void drawMiniMonth(QPainter *painter, const QFont &font, double scale, const QRectF &rect, QDate month,
                   const QDate &from, const QDate &to)
{
    if (!painter)
        return;
    // Cells and inset are scaled to device units, but the font sizes are not, because QFont takes
    // points and the device's resolution applies to them already.
    MonthGridStyle style;
    style.cellWidth = 14 * scale;
    style.cellHeight = 10 * scale;
    style.inset = 3 * scale;
    style.titlePointSize = 7;
    style.weekdayPointSize = 6;
    style.dayPointSize = 6;
    style.titleWithYear = true;
    paintMiniMonth(*painter, font, scale, rect, month, style, &from, &to);
}

void drawMiniMonthPair(QPainter *painter, const QFont &font, double scale, double right, double top, QDate month,
                       const QDate &from, const QDate &to)
{
    // The same 104 by 86 points that paintHeader reserves; changing a cell size or inset in
    // drawMiniMonth means changing it here and there too.
    const double w = 14 * scale * 7 + 3 * scale * 2;
    const double h = 10 * scale * 8 + 3 * scale * 2;
    drawMiniMonth(painter, font, scale, QRectF(right - 2 * w - 4 * scale, top, w, h), month, from, to);
    // The following month gets invalid dates and so no marking. For a week from 29 January to 4
    // February, only 29 to 31 January are marked, in the left month.
    drawMiniMonth(painter, font, scale, QRectF(right - w, top, w, h), month.addMonths(1), QDate(), QDate());
}

bool paintYearAtAGlance(const YearPageInput &input, QPagedPaintDevice *device)
{
    QPainter painter;
    const std::optional<Page> begun = beginPage(painter, device, input, "[print/year]", false);
    if (!begun)
        return false;
    const Page &page = *begun;

    const QFont titleFont = page.font(input.fontSize + 10, true);
    const double titleBand = page.heightOf(titleFont) + page.pt(6);
    painter.setFont(titleFont);
    painter.setPen(kBlack);
    painter.drawText(QRectF(0, 0, page.pw, titleBand), Qt::AlignCenter, QString::number(input.year));

    // Three columns share the width left by two gaps. Four rows share the height left by the
    // title, the footer band and three gaps, so the last row ends where the footer band begins.
    const double g = page.pt(6);
    const double w = (page.pw - 2 * g) / 3;
    const double h = (page.ph - titleBand - page.footerBand() - 3 * g) / 4;
    MonthGridStyle style;
    style.cellWidth = w / 7;
    style.cellHeight = h / 8;
    style.inset = 0;
    style.titleWithYear = false;
    // Turns the cell height back into points so that the fonts can follow it within readable
    // limits. A cell 14 points high gives a title of 7.7, initials of 7 and day numbers of 8.4;
    // one 20 points high reaches the upper limits of 11, 8 and 10.
    const double r = style.cellHeight / page.s;
    style.titlePointSize = std::clamp(r * 0.55, 7.0, 11.0);
    style.weekdayPointSize = std::clamp(r * 0.5, 5.0, 8.0);
    style.dayPointSize = std::clamp(r * 0.6, 6.0, 10.0);
    // Months run across and then down: row 2, column 1 is 3 * 2 + 1 + 1 = 8, August.
    for (int row = 0; row < 4; ++row)
        for (int column = 0; column < 3; ++column)
            paintYearMonth(painter, input.font, page.s,
                           QRectF(column * (w + g), titleBand + row * (h + g), w, h),
                           QDate(input.year, 3 * row + column + 1, 1), style, &input.holidayDates, &input.markedDates);
    page.paintFooter();
    painter.end();
    return true;
}

namespace {

// One day box of the week page.
void paintWeekDayCell(const Page &page, const QRectF &cell, const QDate &day, const WeekPageInput &input)
{
    QPainter &p = page.p;
    p.save();
    // Clipping one point inside the box keeps long text and the title band off the border lines,
    // which are drawn before the boxes are filled.
    p.setClipRect(cell.adjusted(page.pt(1), page.pt(1), -page.pt(1), -page.pt(1)));
    const double pad = page.pt(4);
    // Width of the label column, which holds an appointment's time or the word Tickler; the entry
    // text starts to the right of it.
    const double lw = page.pt(78);

    const QFont titleFont = page.font(input.fontSize + 1, true);
    const double th = page.heightOf(titleFont) + page.pt(2);
    p.fillRect(QRectF(cell.x() + page.pt(1), cell.y() + page.pt(1), cell.width() - page.pt(2),
                      2 * pad + th - page.pt(1)),
               kDayBoxBand);
    p.setFont(titleFont);
    p.setPen(kBlack);
    p.drawText(QRectF(cell.x() + pad, cell.y() + pad, cell.width() - 2 * pad, th), Qt::AlignLeft | Qt::AlignVCenter,
               printDate(day, HeaderDateForms::weekdayDayMonth(printLocale())));
    p.setPen(solidPen(kBlack, page.pt(0.6)));
    const double separator = cell.y() + 2 * pad + th;
    p.drawLine(QPointF(cell.x(), separator), QPointF(cell.right(), separator));

    const QFont plain = page.font(input.fontSize, false);
    const QFont bold = page.font(input.fontSize, true);
    const QFontMetricsF plainMetrics(plain, page.device);
    const double lh = plainMetrics.height() + page.pt(2);
    double cy = cell.y() + pad + th + page.pt(3);
    const double bottom = cell.bottom() - pad;
    const int textWidth = int(cell.width() - 2 * pad - lw);
    struct Line
    {
        QString label;
        QColor labelColour;
        QString text;
    };
    QList<Line> lines;
    // A day without entries yields an empty list here, so it needs no special case. Untimed
    // appointments come first, then the timed ones, and the ticklers follow in their given order.
    for (const PrintCalendarEntry &e : sortedByStart(input.appointments.value(day)))
        lines.append({formatPrintTimeRange(e.start, e.end), kTimeText, e.text});
    for (const PrintCalendarEntry &e : input.ticklers.value(day))
        lines.append({printText(QT_TRANSLATE_NOOP("PrintCalendarPages", "Tickler")), kTicklerLabel, kBallotBox + e.text});
    // A day with more than its box holds keeps its last line for how many are
    // left out, so that nothing goes missing without a mark.
    const qsizetype room = lh > 0 ? std::max<qsizetype>(0, qsizetype((bottom - cy) / lh + 1e-9)) : 0;
    // If everything fits, all lines are shown. Otherwise one line is given up for the count: 9
    // lines with room for 6 show 5 and "+4 more", and 3 lines with room for 1 show only "+3 more".
    // With no room at all, not even the count is drawn.
    qsizetype shown = lines.size();
    if (shown > room)
        shown = std::max<qsizetype>(0, room - 1);
    for (qsizetype i = 0; i < shown; ++i) {
        const Line &l = lines.at(i);
        p.setFont(bold);
        p.setPen(l.labelColour);
        p.drawText(QRectF(cell.x() + pad, cy, lw, lh), Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, l.label);
        p.setFont(plain);
        p.setPen(kBlack);
        p.drawText(QRectF(cell.x() + pad + lw, cy, textWidth, lh), Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine,
                   plainMetrics.elidedText(l.text, Qt::ElideRight, textWidth));
        cy += lh;
    }
    if (shown < lines.size() && room > 0) {
        p.setFont(bold);
        p.setPen(kBlack);
        p.drawText(QRectF(cell.x() + pad, cy, cell.width() - 2 * pad, lh),
                   Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine,
                   printText(QT_TRANSLATE_NOOP("PrintCalendarPages", "+%1 more")).arg(lines.size() - shown));
    }
    p.restore();
}

} // namespace

bool paintWeekAtAGlance(const WeekPageInput &input, QPagedPaintDevice *device)
{
    QPainter painter;
    const std::optional<Page> begun = beginPage(painter, device, input, "[print/week]", true);
    if (!begun)
        return false;
    const Page &page = *begun;
    bool firstPage = true;
    // Weeks are counted from input.from, whatever weekday that is, and each page shows a full
    // seven days even past input.to: a range from the 1st to the 8th prints 1 to 7 and 8 to 14. An
    // invalid end date runs the loop zero times, and the result is still true.
    for (QDate d = input.from; d.isValid() && input.to.isValid() && d <= input.to; d = d.addDays(7)) {
        if (!firstPage)
            device->newPage();
        firstPage = false;
        const QDate last = d.addDays(6);
        const double top = page.paintHeader(
            printText(QT_TRANSLATE_NOOP("PrintCalendarPages", "Week of %1 - %2"))
                .arg(printDate(d, HeaderDateForms::dayMonth(printLocale(), true)),
                     printDate(last, HeaderDateForms::dateWithoutWeekday(printLocale(), true))), d, d, last);
        const double gh = page.ph - top - page.footerBand();
        const double half = page.pw / 2;
        const double rh = gh / 3;
        painter.setBrush(Qt::NoBrush);
        painter.setPen(solidPen(kBlack, page.pt(1.1)));
        painter.drawRect(QRectF(0, top, page.pw, gh));
        painter.setPen(solidPen(kBlack, page.pt(0.8)));
        painter.drawLine(QPointF(half, top), QPointF(half, top + gh));
        painter.drawLine(QPointF(0, top + rh), QPointF(page.pw, top + rh));
        painter.drawLine(QPointF(0, top + 2 * rh), QPointF(page.pw, top + 2 * rh));
        painter.drawLine(QPointF(half, top + 2.5 * rh), QPointF(page.pw, top + 2.5 * rh));
        // The order of the boxes is the order of the days: three down the left half, then two full
        // boxes on the right and two of half height sharing the last third. With a Monday start
        // those two are Saturday and Sunday. The lines drawn above follow the same divisions, so
        // both have to change together.
        const QRectF boxes[7] = {
            {0, top, half, rh},          {0, top + rh, half, rh},    {0, top + 2 * rh, half, rh},
            {half, top, half, rh},       {half, top + rh, half, rh}, {half, top + 2 * rh, half, rh / 2},
            {half, top + 2.5 * rh, half, rh / 2},
        };
        for (int i = 0; i < 7; ++i)
            paintWeekDayCell(page, boxes[i], d.addDays(i), input);
        page.paintFooter();
    }
    painter.end();
    return true;
}

bool paintDayAtAGlance(const DayPageInput &input, QPagedPaintDevice *device)
{
    QPainter painter;
    const std::optional<Page> begun = beginPage(painter, device, input, "[print/day]", true);
    if (!begun)
        return false;
    const Page &page = *begun;

    const QFont plain = page.font(input.fontSize, false);
    const QFont bold = page.font(input.fontSize, true);
    const QFont hourFont = page.font(input.fontSize + 14, true);
    const QFont todoTitle = page.font(input.fontSize + 2, true);
    const QFontMetricsF plainMetrics(plain, device);
    const QFontMetricsF boldMetrics(bold, device);
    const double el = plainMetrics.height() + page.pt(2);
    const double hh = page.heightOf(hourFont) + page.pt(2);
    // Even an empty slot is tall enough for the large hour number and for one line of text with
    // its margins.
    const double minSlot = std::max(hh, el + page.pt(4));
    const double hc = QFontMetricsF(hourFont, device).horizontalAdvance(QStringLiteral("12")) + page.pt(8);
    const int textFlags = Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine;

    bool firstPage = true;
    for (QDate day = input.from; day.isValid() && input.to.isValid() && day <= input.to; day = day.addDays(1)) {
        if (!firstPage)
            device->newPage();
        firstPage = false;
        const QString title = printDate(day, HeaderDateForms::longDate(printLocale()));
        double top = page.paintHeader(title, day, day, day);

        const QList<PrintCalendarEntry> appointments = sortedByStart(input.appointments.value(day));
        const DaySlotPlan plan = planDaySlots(appointments, input.startHour, input.slotMinutes, input.subdivisions);
        const int firstHour = plan.firstHour;
        const int sub = plan.subdivisions;

        QStringList todo;
        // Untimed appointments have no slot to go in, so they are listed in the To Do box,
        // followed by the day's ticklers.
        for (const PrintCalendarEntry &e : appointments)
            if (!e.start.isValid())
                todo.append(kBullet + e.text);
        for (const PrintCalendarEntry &e : input.ticklers.value(day))
            todo.append(kBallotBox + e.text);
        if (!todo.isEmpty()) {
            const double th = page.heightOf(todoTitle);
            const double tl = plainMetrics.height() + page.pt(1);
            // One row per line plus the title, 5 points of margin above and below, and 2 points
            // between title and lines. The slot grid then starts 6 points under the box, which
            // leaves fewer slots for the day's first page.
            const double bh = todo.size() * tl + th + 2 * page.pt(5) + page.pt(2);
            painter.setBrush(Qt::NoBrush);
            painter.setPen(solidPen(kBlack, page.pt(0.75)));
            painter.drawRect(QRectF(0, top, page.pw, bh));
            painter.setFont(todoTitle);
            painter.setPen(kBlack);
            painter.drawText(QRectF(page.pt(5), top + page.pt(5), page.pw - page.pt(10), th),
                             Qt::AlignLeft | Qt::AlignVCenter, printText(QT_TRANSLATE_NOOP("PrintCalendarPages", "To Do")));
            painter.setFont(plain);
            double y = top + page.pt(5) + th + page.pt(2);
            for (const QString &line : std::as_const(todo)) {
                painter.drawText(QRectF(page.pt(8), y, page.pw - page.pt(16), tl), textFlags, line);
                y += tl;
            }
            top += bh + page.pt(6);
        }

        const double footer = page.footerBand();
        const int n = plan.slotCount;
        // Decides only how the large hour numbers read: hour 0 is printed as 12 on a twelve-hour
        // clock and as 0 otherwise, and hour 17 as 5 or 17.
        const bool twelveHourClock = printsTwelveHourClock();
        // A plan without slots, as from a start hour of 24 and no timed appointments, still gets
        // its header, To Do box and footer before the loop goes on to the next day.
        if (n < 1) {
            page.paintFooter();
            continue;
        }
        auto slotOf = [&plan](const QTime &t) { return plan.slotOf(t); };
        QList<int> counts(n, 0);
        for (const PrintCalendarEntry &e : appointments) {
            if (!e.start.isValid())
                continue;
            const int k = slotOf(e.start);
            // The plan was made from this same list and starts no later than its earliest timed
            // appointment, so the index is expected to be in range; the check keeps the list
            // access within bounds regardless.
            if (k >= 0 && k < n)
                ++counts[k];
        }
        QList<double> heights(n);
        // Appointments in one slot are stacked, so a slot grows with their number: three need
        // three lines plus 4 points, if that is more than the least height.
        for (int k = 0; k < n; ++k)
            heights[k] = counts.at(k) ? std::max(minSlot, counts.at(k) * el + page.pt(4)) : minSlot;

        int next = 0;
        while (next < n) {
            // The slots this page takes; the first one always goes on.
            const double room = page.ph - top - footer;
            int end = next;
            double sum = 0;
            // Taking the first slot without testing it guarantees progress; a slot taller than the
            // page would otherwise leave end equal to next and the outer loop would not finish.
            // With room for 100 and slots of 40 each, two go on this page and the third starts the
            // next.
            while (end < n && (end == next || sum + heights.at(end) <= room)) {
                sum += heights.at(end);
                ++end;
            }
            painter.setBrush(Qt::NoBrush);
            painter.setPen(solidPen(kBlack, page.pt(0.75)));
            painter.drawRect(QRectF(0, top, page.pw, sum));
            double y = top;
            for (int k = next; k < end; ++k) {
                const bool hourStart = k % sub == 0;
                // The page's first slot needs no line above it, since the frame's top edge is
                // already there. Lines within an hour start right of the hour column, because the
                // hour number extends over all of that hour's slots.
                if (k != next) {
                    if (hourStart) {
                        painter.setPen(solidPen(kBlack, page.pt(0.5)));
                        painter.drawLine(QPointF(0, y), QPointF(page.pw, y));
                    } else {
                        painter.setPen(solidPen(kSubHourLine, page.pt(0.5), Qt::DashLine));
                        painter.drawLine(QPointF(hc, y), QPointF(page.pw, y));
                    }
                }
                const int hour = firstHour + k / sub;
                // The number is repeated when a page starts in the middle of an hour, so that the
                // slots carried over can still be read.
                if (hourStart || k == next) {
                    double span = 0;
                    // Adds up only the slots of this hour that are on this page, so the number's
                    // rectangle does not run past the page break.
                    for (int j = k; j < end && firstHour + j / sub == hour; ++j)
                        span += heights.at(j);
                    // The hour as the interface language's clock counts it: 5 or 17.
                    const int h12 = !twelveHourClock ? hour % 24 : hour % 12 == 0 ? 12 : hour % 12;
                    painter.setFont(hourFont);
                    painter.setPen(kHourText);
                    painter.drawText(QRectF(0, y + page.pt(1), hc - page.pt(3), span - page.pt(2)),
                                     Qt::AlignRight | Qt::AlignTop, QString::number(h12));
                }
                if (counts.at(k)) {
                    double ly = y + page.pt(2);
                    // The list is sorted by start time, so going through it once per slot keeps a
                    // slot's appointments in order.
                    for (const PrintCalendarEntry &e : appointments) {
                        if (!e.start.isValid() || slotOf(e.start) != k)
                            continue;
                        const QString time = formatPrintTimeRange(e.start, e.end);
                        const double x = hc + page.pt(3);
                        const double width = page.pw - hc - page.pt(6);
                        if (time.isEmpty()) {
                            painter.setFont(plain);
                            painter.setPen(kBlack);
                            drawClipped(painter, QRectF(x, ly, width, el), textFlags, e.text);
                        } else {
                            // Measured in the bold font it is drawn with; the added space becomes
                            // the gap before the text.
                            const double tw = boldMetrics.horizontalAdvance(time + QLatin1Char(' '));
                            painter.setFont(bold);
                            painter.setPen(kTimeText);
                            drawClipped(painter, QRectF(x, ly, tw, el), textFlags, time);
                            painter.setFont(plain);
                            painter.setPen(kBlack);
                            drawClipped(painter, QRectF(x + tw, ly, width - tw, el), textFlags, e.text);
                        }
                        ly += el;
                    }
                }
                y += heights.at(k);
            }
            // The footer belongs to the page just filled, so it must be painted before newPage. A
            // continued page has a fresh header and no To Do box, and top is reset to match.
            page.paintFooter();
            next = end;
            if (next < n) {
                device->newPage();
                top = page.paintHeader(printText(QT_TRANSLATE_NOOP("PrintCalendarPages", "%1 (continued)")).arg(title), day, day, day);
            }
        }
    }
    painter.end();
    return true;
}

namespace {

// One line of a month cell.
struct MonthCellLine
{
    QString time; // bold before the text; empty for none
    QString text;
    // Affects only the ink: within the month ticklers are black and appointments coloured, while
    // outside it both are grey.
    bool tickler = false;
};

// A day's lines as the calendar lists them: timed appointments by start time,
// then the untimed ones, then the ticklers.
QList<MonthCellLine> monthCellLines(const MonthPageInput &input, const QDate &day)
{
    QList<MonthCellLine> lines;
    const auto appointments = input.appointments.constFind(day);
    if (appointments != input.appointments.cend()) {
        QList<PrintCalendarEntry> sorted = *appointments;
        std::stable_sort(sorted.begin(), sorted.end(), [](const PrintCalendarEntry &a, const PrintCalendarEntry &b) {
            // The opposite of sortedByStart, which the week and day pages use: here untimed
            // appointments go after the timed ones.
            if (a.start.isValid() != b.start.isValid())
                return a.start.isValid();
            return a.start.isValid() && a.start < b.start;
        });
        for (const PrintCalendarEntry &e : std::as_const(sorted))
            lines.append({formatPrintTimeRange(e.start, e.end), e.text, false});
    }
    const auto ticklers = input.ticklers.constFind(day);
    if (ticklers != input.ticklers.cend())
        for (const PrintCalendarEntry &e : *ticklers)
            lines.append({QString(), kBallotBox + e.text, true});
    return lines;
}

} // namespace

bool paintMonthAtAGlance(const MonthPageInput &input, QPagedPaintDevice *device)
{
    QPainter painter;
    const std::optional<Page> begun = beginPage(painter, device, input, "[print/month]", true);
    if (!begun)
        return false;
    const Page &page = *begun;
    // An invalid or reversed range counts as success with nothing painted; false is kept for a
    // device that painting could not begin on.
    if (!input.from.isValid() || !input.to.isValid() || input.from > input.to) {
        painter.end();
        return true;
    }

    const QFont titleFont = page.font(input.fontSize + 8, true);
    const QFont headFont = page.font(input.fontSize, true);
    const QFont numberFont = page.font(input.fontSize + 2, true);
    // Entries are set two points smaller than the chosen size but not below 6: size 10 gives 8,
    // and size 7 gives 6.
    const QFont entryFont = page.font(std::max(input.fontSize - 2, 6), false);
    const QFont entryBold = page.font(std::max(input.fontSize - 2, 6), true);
    const QFontMetricsF entryMetrics(entryFont, device);
    const QFontMetricsF boldMetrics(entryBold, device);
    const QColor inkInMonth(0x00, 0x50, 0xC0);
    const QColor inkOutside(0xBB, 0xBB, 0xBB);
    const QColor headFill(0xE0, 0xE0, 0xE0);
    const QColor outsideFill(0xF5, 0xF5, 0xF5);
    const QColor numberOutside(0xAA, 0xAA, 0xAA);
    const QColor todayFill(0xFF, 0xFF, 0xAA);
    const int flags = Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine;

    const double pad = page.pt(2);
    const double titleBand = page.heightOf(titleFont) + page.pt(6);
    const double headBand = page.heightOf(headFont) + page.pt(6);
    const double numberBand = page.heightOf(numberFont) + page.pt(2);
    const double el = entryMetrics.height();
    const double bottom = page.ph - page.footerBand();
    const double gridTop = titleBand + headBand;
    // Six empty weeks always fit one page: the least row height gives way on
    // small or turned paper.
    const double minRow = std::max(numberBand + 2 * pad, std::min(page.pt(95), (bottom - gridTop) / 6));
    const double cw = page.pw / 7;
    const QPen gridPen = solidPen(kBlack, page.pt(0.75));

    // The title and the weekday row of a month's page.
    auto beginMonthPage = [&](const QDate &month, bool continued) {
        // Draws only the top of a page; calling newPage and setting y back to gridTop are left to
        // the caller. Column 0 is day 1 in Qt's numbering, Monday, which matches the Monday that
        // each row starts from.
        painter.setFont(titleFont);
        painter.setPen(kBlack);
        QString title = HeaderDateForms::monthYear(printLocale(), month, false);
        if (continued)
            title = printText(QT_TRANSLATE_NOOP("PrintCalendarPages", "%1 (continued)")).arg(title);
        painter.drawText(QRectF(0, 0, page.pw, titleBand), Qt::AlignCenter, title);
        painter.fillRect(QRectF(0, titleBand, page.pw, headBand), headFill);
        painter.setFont(headFont);
        for (int c = 0; c < 7; ++c)
            painter.drawText(QRectF(c * cw, titleBand, cw, headBand), Qt::AlignCenter,
                             printLocale().standaloneDayName(c + 1, QLocale::ShortFormat));
        painter.setPen(gridPen);
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(QRectF(0, titleBand, page.pw, headBand));
        for (int c = 1; c < 7; ++c)
            painter.drawLine(QPointF(c * cw, titleBand), QPointF(c * cw, gridTop));
    };

    // One week row, or the piece of it that holds lines first to first +
    // count - 1 of each day, from top down height.
    auto paintRow = [&](const QDate &month, const QDate &monday, const QList<MonthCellLine> *lines, qsizetype first,
                        qsizetype count, double top, double height) {
        // The lines argument points to seven lists, one per day from Monday. When a week is split,
        // every piece repeats the day numbers and their shading.
        for (int c = 0; c < 7; ++c) {
            const QDate d = monday.addDays(c);
            const bool inMonth = d.month() == month.month() && d.year() == month.year();
            const QRectF cell(c * cw, top, cw, height);
            if (!inMonth)
                painter.fillRect(cell, outsideFill);
            const QRectF number(cell.x() + pad, top + pad, cw - 2 * pad, numberBand);
            if (d == input.today)
                painter.fillRect(number, todayFill);
            painter.setFont(numberFont);
            painter.setPen(inMonth ? kBlack : numberOutside);
            painter.drawText(number, flags, QString::number(d.day()));
            double y = top + pad + numberBand;
            const double width = cw - 2 * pad;
            const qsizetype end = std::min(lines[c].size(), first + count);
            for (qsizetype i = first; i < end; ++i, y += el) {
                const MonthCellLine &line = lines[c].at(i);
                double x = cell.x() + pad;
                double left = width;
                if (!line.time.isEmpty()) {
                    const QString time = line.time + QLatin1Char(' ');
                    const double tw = std::min(left, boldMetrics.horizontalAdvance(time));
                    painter.setFont(entryBold);
                    painter.setPen(inMonth ? inkInMonth : inkOutside);
                    painter.drawText(QRectF(x, y, tw, el), flags, boldMetrics.elidedText(time, Qt::ElideRight, tw));
                    x += tw;
                    left -= tw;
                }
                // The time has used the full width, so there is nowhere to put the text. The
                // loop's increment still moves y on to the next line.
                if (left <= 0)
                    continue;
                painter.setFont(entryFont);
                painter.setPen(!inMonth ? inkOutside : line.tickler ? kBlack : inkInMonth);
                painter.drawText(QRectF(x, y, left, el), flags, entryMetrics.elidedText(line.text, Qt::ElideRight, left));
            }
        }
        // The grid is drawn after the cells because the fills for days outside the month would
        // cover lines drawn earlier.
        painter.setPen(gridPen);
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(QRectF(0, top, page.pw, height));
        for (int c = 1; c < 7; ++c)
            painter.drawLine(QPointF(c * cw, top), QPointF(c * cw, top + height));
    };

    bool firstPage = true;
    const QDate lastMonth(input.to.year(), input.to.month(), 1);
    // Whole months are printed: 15 January to 3 March gives January, February and March in full.
    // Stepping from the first of the month keeps addMonths from having to shorten a date such as
    // the 31st.
    for (QDate month(input.from.year(), input.from.month(), 1); month <= lastMonth; month = month.addMonths(1)) {
        if (!firstPage)
            device->newPage();
        firstPage = false;
        beginMonthPage(month, false);
        double y = gridTop;
        bool pageHasRows = false;
        auto nextPage = [&] {
            // The order matters: the footer goes on the page being left, then the new page is
            // opened and titled as continued, and only then are y and pageHasRows reset for it.
            page.paintFooter();
            device->newPage();
            beginMonthPage(month, true);
            y = gridTop;
            pageHasRows = false;
        };
        // Goes back to the Monday on or before the first: a month starting on Thursday, day 4,
        // goes back three days. Six weeks are always laid out, so the days at either end may
        // belong to neighbouring months.
        QDate monday = month.addDays(1 - month.dayOfWeek());
        for (int week = 0; week < 6; ++week, monday = monday.addDays(7)) {
            QList<MonthCellLine> lines[7];
            qsizetype most = 0;
            for (int c = 0; c < 7; ++c) {
                lines[c] = monthCellLines(input, monday.addDays(c));
                // An entry whose time and text do not fit side by side takes
                // two lines, the text under its time, rather than losing its
                // text to the time.
                const double width = cw - 2 * pad;
                // With a cell width of 80, a time of 60 and a text of 45 need 105 and become two
                // lines. This has to be done before the longest day is counted, as the row height
                // depends on the final number of lines.
                for (qsizetype i = 0; i < lines[c].size(); ++i) {
                    MonthCellLine &line = lines[c][i];
                    if (line.time.isEmpty() || line.text.isEmpty()
                        || boldMetrics.horizontalAdvance(line.time + QLatin1Char(' '))
                                + entryMetrics.horizontalAdvance(line.text)
                            <= width)
                        continue;
                    // The text is copied out and cleared before the insert, because inserting may
                    // move the list's storage and leave the reference invalid. The extra step of i
                    // then passes over the line just added.
                    MonthCellLine text{QString(), line.text, line.tickler};
                    line.text.clear();
                    lines[c].insert(i + 1, text);
                    ++i;
                }
                most = std::max(most, lines[c].size());
            }
            // The busiest day sets the height for the whole week, and quiet weeks keep the least
            // row height.
            const double height = std::max(minRow, 2 * pad + numberBand + double(most) * el);
            // The tolerance absorbs rounding. When the row height is a sixth of the space, six
            // rows add up to exactly the page, and a tiny excess would otherwise push the last
            // week onto a page of its own.
            if (y + height <= bottom + 1e-6) {
                paintRow(month, monday, lines, 0, most, y, height);
                y += height;
                pageHasRows = true;
                continue;
            }
            // The row moves whole to the next page where it fits there.
            if (pageHasRows && gridTop + height <= bottom + 1e-6) {
                nextPage();
                paintRow(month, monday, lines, 0, most, y, height);
                y += height;
                pageHasRows = true;
                continue;
            }
            // The loop below runs only while lines remain, so without this branch a week with no
            // entries would not be drawn.
            if (most == 0) { // only on paper too small for one week
                if (pageHasRows)
                    nextPage();
                paintRow(month, monday, lines, 0, 0, y, height);
                y += height;
                pageHasRows = true;
                continue;
            }
            // Taller than a page: as many lines as fit, the rest over the
            // following pages. Every piece takes at least one line.
            qsizetype done = 0;
            while (done < most) {
                qsizetype fit = qsizetype((bottom - y - 2 * pad - numberBand) / el + 1e-9);
                if (fit < 1 && pageHasRows) {
                    nextPage();
                    continue;
                }
                fit = std::clamp<qsizetype>(fit, 1, most - done);
                // Only the last piece is stretched to the least row height; earlier ones are as
                // tall as their lines. No page is begun after the last piece, so the next week can
                // follow right below it.
                const double pieceHeight = std::max(done + fit < most ? 0.0 : minRow,
                                                    2 * pad + numberBand + double(fit) * el);
                paintRow(month, monday, lines, done, fit, y, pieceHeight);
                y += pieceHeight;
                pageHasRows = true;
                done += fit;
                if (done < most)
                    nextPage();
            }
        }
        // Closes the month's last page; nextPage has already painted the footers of those before
        // it.
        page.paintFooter();
    }
    painter.end();
    return true;
}
