/*
 * Shows a grid of months with marks, holidays and week numbers, and lets the user pick dates by
 * mouse, keyboard or menu. Setters store a changed value, then recompute pixel sizes, refill the
 * month records or just repaint. Painting and hit tests read the same sizes and records, so these
 * must be current before either runs. The selection has two separate stores: a start and end date
 * in single mode, and a date set with a sorted list beside it in multi-select mode. The helpers
 * that change a selection return whether something changed and leave emitting selectionChanged to
 * their callers.
 */
#include "widgets/kwcalendar.h"

#include "widgets/focusframe.h"
#include "items/values/headerdateforms.h"

#include "holidays/holidaysource.h"

#include <QAction>
#include <QComboBox>
#include <QKeyEvent>
#include <QLocale>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QPolygon>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTimer>
#include <QToolTip>

#include <algorithm>

namespace {

// Returns true only when the stored value really changed, which lets the setters skip relayout,
// signals and repainting for a repeated value. Setters that clamp do so before the call, so with
// the month at 12, setMonth(15) becomes 12 and counts as no change.
template <typename T>
bool assign(T &field, const T &value)
{
    if (field == value)
        return false;
    field = value;
    return true;
}

// Weekday counted Sunday 0 .. Saturday 6.
int sundayIndex(const QDate &d)
{
    // Qt numbers Monday 1 to Sunday 7, so the remainder changes Sunday alone, from 7 to 0.
    return d.dayOfWeek() % 7;
}

QPen thinPen(const QColor &c)
{
    QPen pen(c, 1, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin);
    return pen;
}

} // namespace

// Starts at today's month and derives default heights and colours from the widget's font and
// palette. The layout is computed before the month records are built, and the build is silent
// because nothing can be connected to datesChanged yet.
KwCalendar::KwCalendar(QWidget *parent)
    : QWidget(parent)
{
    // The initializer of a function-local static runs once per process, so further calendars skip
    // the registration. The type names are needed where signal arguments are handled by the
    // meta-object system, as in queued connections.
    static const bool registered = [] {
        qRegisterMetaType<KwCSelectionKind>("KwCSelectionKind");
        qRegisterMetaType<KwCDayAlignment>("KwCDayAlignment");
        qRegisterMetaType<Qt::DayOfWeek>("Qt::DayOfWeek");
        qRegisterMetaType<QPainter *>("QPainter*");
        qRegisterMetaType<QRect>("QRect");
        return true;
    }();
    Q_UNUSED(registered);

    const QDate today = QDate::currentDate();
    m_year = today.year();
    m_month = today.month();
    m_selectionColor = palette().color(QPalette::Highlight);
    m_selectionTextColor = palette().color(QPalette::HighlightedText);
    const QFontMetrics fm(font());
    m_captionHeight = fm.height() + 6;
    m_titlesHeight = fm.height() + 4;
    m_smallFont = font();
    // A font sized in pixels reports a point size of -1, hence the fixed fallback of 6. Otherwise
    // the week numbers are 4 points smaller but at least 5: a 12 point font gives 8, an 8 point
    // font gives 5.
    if (m_smallFont.pointSize() > 0)
        m_smallFont.setPointSize(std::max(5, m_smallFont.pointSize() - 4));
    else
        m_smallFont.setPointSize(6);

    // Without tracking, move events arrive only while a button is held, and the week cursor and
    // holiday tooltips in mouseMoveEvent would not work on plain hovering.
    setMouseTracking(true);
    setFocusPolicy(Qt::StrongFocus);
    m_repeatTimer = new QTimer(this);
    connect(m_repeatTimer, &QTimer::timeout, this, &KwCalendar::onRepeatTimer);
    recalcLayout();
    rebuildMonths(false);
}

KwCalendar::~KwCalendar() = default;

// ---- property writers ------------------------------------------------------

void KwCalendar::setMonthsInWidth(int v)
{
    // The count is clamped to 1 to 10, so the divisions in recalcLayout never see zero. Cell sizes
    // depend on the count and the records are indexed by it, hence both a relayout and a rebuild.
    if (!assign(m_monthsInWidth, std::clamp(v, 1, 10)))
        return;
    recalcLayout();
    rebuildMonths(true);
    update();
}

void KwCalendar::setMonthsInHeight(int v)
{
    if (!assign(m_monthsInHeight, std::clamp(v, 1, 10)))
        return;
    recalcLayout();
    rebuildMonths(true);
    update();
}

void KwCalendar::setFixedCellSize(bool v)
{
    if (!assign(m_fixedCellSize, v))
        return;
    // Fixed mode pins the widget through setFixedSize, which sets the minimum and maximum size
    // alike. Leaving it has to lift both limits, or the widget could not be resized again.
    if (!v) {
        setMinimumSize(0, 0);
        setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    }
    recalcLayout();
}

void KwCalendar::setFlatLook(bool v) { if (assign(m_flatLook, v)) update(); }

// The geometry and the hit tests divide by the cell size, so it never drops below 1.
void KwCalendar::setDayWidth(int v)
{
    if (!assign(m_dayWidth, std::max(1, v)))
        return;
    recalcLayout();
    update();
}

void KwCalendar::setDayHeight(int v)
{
    if (!assign(m_dayHeight, std::max(1, v)))
        return;
    recalcLayout();
    update();
}

void KwCalendar::setShowLines(bool v) { if (assign(m_showLines, v)) update(); }

// The padding days are part of the month records, as flags and text, so a repaint alone would not
// show or hide them. The displayed range of months stays the same, so datesChanged is not emitted.
void KwCalendar::setShowNextMonth(bool v)
{
    if (!assign(m_showNextMonth, v))
        return;
    rebuildMonths(false);
    update();
}

void KwCalendar::setShowPrevMonth(bool v)
{
    if (!assign(m_showPrevMonth, v))
        return;
    rebuildMonths(false);
    update();
}

void KwCalendar::setPrevMonthColor(const QColor &v) { if (assign(m_prevMonthColor, v)) update(); }
void KwCalendar::setNextMonthColor(const QColor &v) { if (assign(m_nextMonthColor, v)) update(); }

void KwCalendar::setBorderWidth(int v)
{
    if (!assign(m_borderWidth, v))
        return;
    recalcLayout();
    update();
}

void KwCalendar::setCaptionHeight(int v)
{
    if (!assign(m_captionHeight, v))
        return;
    recalcLayout();
    update();
}

void KwCalendar::setTitlesHeight(int v)
{
    if (!assign(m_titlesHeight, v))
        return;
    recalcLayout();
    update();
}

void KwCalendar::setPrevMonthButton(bool v) { if (assign(m_prevMonthButton, v)) update(); }
void KwCalendar::setNextMonthButton(bool v) { if (assign(m_nextMonthButton, v)) update(); }
void KwCalendar::setShowToday(bool v) { if (assign(m_showToday, v)) update(); }
void KwCalendar::setTodayColor(const QColor &v) { if (assign(m_todayColor, v)) update(); }
void KwCalendar::setTitlesColor(const QColor &v) { if (assign(m_titlesColor, v)) update(); }
void KwCalendar::setCaptionsColor(const QColor &v) { if (assign(m_captionsColor, v)) update(); }

// Changing the year keeps the month and moves the first month of the grid; the other months follow
// from it in rebuildMonths.
void KwCalendar::setYear(int v)
{
    if (!assign(m_year, std::clamp(v, 1, 9999)))
        return;
    rebuildMonths(true);
    update();
}

void KwCalendar::setMonth(int v)
{
    if (!assign(m_month, std::clamp(v, 1, 12)))
        return;
    rebuildMonths(true);
    update();
}

// The first weekday decides how many leading cells each month has, so the records must be rebuilt.
// The titles need no data of their own, as paintMonth works them out from the same setting.
void KwCalendar::setFirstWeekDay(Qt::DayOfWeek v)
{
    if (!assign(m_firstWeekDay, v))
        return;
    rebuildMonths(true);
    update();
}

void KwCalendar::setSelectionColor(const QColor &v) { if (assign(m_selectionColor, v)) update(); }
void KwCalendar::setSelectionTextColor(const QColor &v) { if (assign(m_selectionTextColor, v)) update(); }
void KwCalendar::setDividersColor(const QColor &v) { if (assign(m_dividersColor, v)) update(); }
void KwCalendar::setShowDividers(bool v) { if (assign(m_showDividers, v)) update(); }
void KwCalendar::setCustomCellsDraw(bool v) { if (assign(m_customCellsDraw, v)) update(); }
void KwCalendar::setCustomCaptionsDraw(bool v) { if (assign(m_customCaptionsDraw, v)) update(); }
void KwCalendar::setCustomTitlesDraw(bool v) { if (assign(m_customTitlesDraw, v)) update(); }
void KwCalendar::setFlatBorder(bool v) { if (assign(m_flatBorder, v)) update(); }

void KwCalendar::setShowWeekNumbers(bool v)
{
    if (!assign(m_showWeekNumbers, v))
        return;
    // Week numbers live in the left border: make room, and give it back only
    // when nobody changed the border meanwhile.
    if (v && m_borderWidth < 24)
        m_borderWidth = 24;
    else if (!v && m_borderWidth == 24)
        m_borderWidth = 10;
    recalcLayout();
    update();
}

void KwCalendar::setLinesColor(const QColor &v) { if (assign(m_linesColor, v)) update(); }
void KwCalendar::setDayAlignment(KwCDayAlignment v) { if (assign(m_dayAlignment, v)) update(); }

void KwCalendar::setHolidayMask(int mask) { if (assign(m_holidayMask, mask)) update(); }
void KwCalendar::setHolidayColor(const QColor &c) { if (assign(m_holidayColor, c)) update(); }
void KwCalendar::setPublicHolidayColor(const QColor &c) { if (assign(m_publicHolidayColor, c)) update(); }
void KwCalendar::setMarkColor(const QColor &c) { if (assign(m_markColor, c)) update(); }
void KwCalendar::setShowHolidays(bool on) { if (assign(m_showHolidays, on)) update(); }
void KwCalendar::setSmallFont(const QFont &f) { if (assign(m_smallFont, f)) update(); }

// ---- geometry and month records ----------------------------------------------

void KwCalendar::recalcLayout()
{
    // In flexible mode the cell size follows from the widget size after borders, captions and
    // titles are taken off. With one month, a width of 300 and borders of 10, a cell is (300 - 20)
    // / 7 = 40 pixels wide. A width of 304 gives 40 too, and the spare pixels stay at the right
    // edge. Before the widget has a size, the present cell size is kept.
    if (!m_fixedCellSize && width() > 0 && height() > 0) {
        m_dayWidth = std::max(1, (width() - m_monthsInWidth * 2 * m_borderWidth) / (m_monthsInWidth * 7));
        m_dayHeight = std::max(1, (height() - m_monthsInHeight * (m_captionHeight + m_titlesHeight + 3))
                                      / (m_monthsInHeight * 6));
    }
    m_monthWidth = 7 * m_dayWidth + 2 * m_borderWidth;
    // Of the 3 extra pixels, one separates the titles from the first week, as in cellRect, and two
    // lie below the last week. The hit tests use the same split, so all of these places must
    // change together.
    m_monthHeight = m_captionHeight + m_titlesHeight + 6 * m_dayHeight + 3;
    // This can cause a resize event, but resizeEvent skips the layout in fixed mode, so the two do
    // not call each other in a loop.
    if (m_fixedCellSize)
        setFixedSize(m_monthsInWidth * m_monthWidth, m_monthsInHeight * m_monthHeight);
}

// Computes the size from the cell and border settings instead of the cached month size. It must
// stay the same formula as in recalcLayout.
QSize KwCalendar::sizeHint() const
{
    return QSize((7 * m_dayWidth + 2 * m_borderWidth) * m_monthsInWidth,
                 (m_captionHeight + m_titlesHeight + 6 * m_dayHeight + 3) * m_monthsInHeight);
}

void KwCalendar::resizeEvent(QResizeEvent *e)
{
    QWidget::resizeEvent(e);
    if (!m_fixedCellSize) {
        recalcLayout();
        update();
    }
}

QRect KwCalendar::captionRect(int col, int row) const
{
    return QRect(col * m_monthWidth, row * m_monthHeight, m_monthWidth, m_captionHeight);
}

QRect KwCalendar::titleRect(int col, int row, int k) const
{
    return QRect(col * m_monthWidth + m_borderWidth + k * m_dayWidth, row * m_monthHeight + m_captionHeight,
                 m_dayWidth, m_titlesHeight);
}

// k is the column, 0 to 6, and w the week row, 0 to 5, inside the month at col and row. The extra
// pixel below the titles is the one that dateAt and startSelection subtract again.
QRect KwCalendar::cellRect(int col, int row, int k, int w) const
{
    return QRect(col * m_monthWidth + m_borderWidth + k * m_dayWidth,
                 row * m_monthHeight + m_captionHeight + m_titlesHeight + 1 + w * m_dayHeight, m_dayWidth,
                 m_dayHeight);
}

// Lies in the left border next to week row w. Both corners belong to the rectangle, which leaves
// it two pixels short of the day cells at the top and at the bottom.
QRect KwCalendar::weekNumberRect(int col, int row, int w) const
{
    const int x = col * m_monthWidth;
    const int y = row * m_monthHeight + m_captionHeight + m_titlesHeight + 3 + w * m_dayHeight;
    return QRect(QPoint(x, y), QPoint(x + m_borderWidth - 4, y + m_dayHeight - 5));
}

// Records are stored row by row: with 3 months across, column 1 of row 2 is record 7. The indices
// are not checked, so the caller keeps them inside the grid.
KwCMonth &KwCalendar::monthRef(int col, int row)
{
    return m_months[size_t(row * m_monthsInWidth + col)];
}

// Clamps the position to the grid, so a position outside it yields the nearest month. This needs
// at least one built record, which the constructor provides.
const KwCMonth &KwCalendar::monthAt(int col, int row) const
{
    col = std::clamp(col, 0, m_monthsInWidth - 1);
    row = std::clamp(row, 0, m_monthsInHeight - 1);
    return m_months[size_t(row * m_monthsInWidth + col)];
}

// Recomputes the shown date range, announces it if asked, then refills the records in reading
// order from the first month. Call it after changes to the year, month, grid size, first weekday
// or padding settings. Pass false for notify when the shown range is unchanged.
void KwCalendar::rebuildMonths(bool notify)
{
    m_firstShown = QDate(m_year, m_month, 1);
    int m = m_month + m_monthsInWidth * m_monthsInHeight - 1;
    int y = m_year;
    // Carries months past December into later years. November plus two more months gives m = 13,
    // which becomes January of the next year. December plus 13 more gives m = 25, which becomes
    // January two years on.
    if (m > 12) {
        y = m_year + (m - 13) / 12 + 1;
        m = (m - 13) % 12 + 1;
    }
    const QDate lastFirst(y, m, 1);
    m_lastShown = lastFirst.addDays(lastFirst.daysInMonth() - 1);
    // Receivers of datesChanged still see the old cells.
    if (notify)
        emit datesChanged(m_firstShown, m_lastShown);

    m_months.resize(size_t(m_monthsInWidth * m_monthsInHeight));
    int month = m_month;
    int year = m_year;
    for (int r = 0; r < m_monthsInHeight; ++r) {
        for (int c = 0; c < m_monthsInWidth; ++c) {
            buildMonth(monthRef(c, r), c, r, month, year);
            if (++month > 12) {
                month = 1;
                ++year;
            }
        }
    }
}

// Marks and the flag for today are fixed when the records are built. Call this when the answers to
// markRequested would differ or the day has changed, since a repaint alone would show the old
// state.
void KwCalendar::refreshMonths()
{
    rebuildMonths(false);
    update();
}

// Fills one record of 6 weeks by 7 days, asking the receivers of markRequested about each shown
// day. Six rows are enough in every case: at most 6 leading cells plus 31 days make 37 of the 42
// cells.
void KwCalendar::buildMonth(KwCMonth &m, int col, int row, int month, int year)
{
    m.month = month;
    m.year = year;
    m.firstDay = QDate(year, month, 1);
    m.daysInMonth = m.firstDay.daysInMonth();
    m.lastDay = m.firstDay.addDays(m.daysInMonth - 1);
    m.firstDayOfWeek = sundayIndex(m.firstDay) + 1;
    m.lastDayOfWeek = sundayIndex(m.lastDay) + 1;
    m.prevMonth = month == 1 ? 12 : month - 1;
    m.prevYear = month == 1 ? year - 1 : year;
    m.nextMonth = month == 12 ? 1 : month + 1;
    m.nextYear = month == 12 ? year + 1 : year;
    m.daysInPrevMonth = QDate(m.prevYear, m.prevMonth, 1).daysInMonth();
    const QDate today = QDate::currentDate();

    const int f = m_firstWeekDay % 7;
    const int s = sundayIndex(m.firstDay);
    // Number of cells before the 1st. With weeks starting on Monday, f is 1; if the 1st is a
    // Sunday, s is 0 and the remainder is -1. Adding 7 turns that into 6, so the 1st falls in the
    // last column.
    m.lead = ((s - f) % 7 + 7) % 7;
    // Padding days appear only at the two ends of the grid: before the first month and after the
    // last. Between neighbouring months they would repeat days that have cells of their own.
    const bool firstPos = col == 0 && row == 0;
    const bool lastPos = col == m_monthsInWidth - 1 && row == m_monthsInHeight - 1;

    for (int w = 0; w < 6; ++w) {
        for (int k = 0; k < 7; ++k) {
            KwCCell &cell = m.cells[w][k];
            cell.flags = 0;
            cell.text.clear();
            // Day number relative to this month. With a lead of 6, the first cell gives -5 and the
            // seventh gives 1. Values below 1 count back from the end of the previous month, so 0
            // is its last day; values past the month's length run on into the next.
            const int n = 7 * w + k + 1 - m.lead;
            QDate date;
            quint16 flags = 0;
            if (n >= 1 && n <= m.daysInMonth) {
                date = QDate(year, month, n);
                flags = KwCCell::Shown;
            } else if (n < 1) {
                date = QDate(m.prevYear, m.prevMonth, n + m.daysInPrevMonth);
                if (m_showPrevMonth && firstPos)
                    flags = KwCCell::Shown | KwCCell::PrevMonth;
            } else {
                date = QDate(m.nextYear, m.nextMonth, n - m.daysInMonth);
                if (m_showNextMonth && lastPos)
                    flags = KwCCell::Shown | KwCCell::NextMonth;
            }
            // Hidden padding cells get their date too, because weekStart needs the first day of a
            // row even when that day is not shown. Code that reads a cell as a visible day must
            // therefore test the Shown flag, not the date.
            cell.date = date;
            if (k == 0)
                m.weekStart[w] = date;
            if (flags & KwCCell::Shown) {
                cell.text = QString::number(date.day());
                bool marked = false;
                // Receivers answer by writing to the reference, so they have to be connected
                // directly; a queued call would come too late.
                emit markRequested(date, marked);
                if (marked)
                    flags |= KwCCell::Marked;
                if (date == today)
                    flags |= KwCCell::Today;
            }
            cell.flags = flags;
        }
        // Weeks counted from 1 January, by the right-most shown day of the row.
        m.weekText[w].clear();
        // With the following January shown, a row from 29 December to 4 January is numbered by 4
        // January: 3 / 7 + 1 = 1. With it hidden, 31 December decides, and in a common year that
        // gives 364 / 7 + 1 = 53. A row without shown days keeps an empty text and gets no number.
        for (int k = 6; k >= 0; --k) {
            const KwCCell &cell = m.cells[w][k];
            if (cell.flags & KwCCell::Shown) {
                if (cell.date.isValid())
                    m.weekText[w] = QString::number((cell.date.dayOfYear() - 1) / 7 + 1);
                break;
            }
        }
    }
}

// Finds the grid position of a month. Both indices are -1 for a month before the grid and equal to
// the grid's column and row counts for one after it, so callers must check the result before using
// it as a position.
void KwCalendar::monthPosition(int month, int year, int &col, int &row) const
{
    const int index = month + 12 * year;
    const int first = m_month + 12 * m_year;
    if (index < first) {
        col = row = -1;
        return;
    }
    for (int r = 0; r < m_monthsInHeight; ++r) {
        for (int c = 0; c < m_monthsInWidth; ++c) {
            const KwCMonth &m = m_months[size_t(r * m_monthsInWidth + c)];
            if (m.month == month && m.year == year) {
                col = c;
                row = r;
                return;
            }
        }
    }
    col = m_monthsInWidth;
    row = m_monthsInHeight;
}

void KwCalendar::cellOfDay(int day, int gridCol, int gridRow, int &col, int &weekRow) const
{
    // Cells are counted from the top left, with the leading cells first. With a lead of 3, day 5
    // is cell 7, which is column 0 of the second week.
    const int p = day - 1 + monthAt(gridCol, gridRow).lead;
    col = p % 7;
    weekRow = p / 7;
}

bool KwCalendar::sameMonth(const QDate &a, const QDate &b)
{
    return a.year() == b.year() && a.month() == b.month();
}

// Maps a widget position to the shown date under it, undoing the arithmetic of cellRect. On
// captions, titles, borders and hidden cells it returns false and leaves day untouched.
bool KwCalendar::dateAt(int x, int y, QDate &day) const
{
    // Needed before the divisions: integer division rounds towards zero, so -5 would otherwise
    // land in the first month.
    if (x < 0 || y < 0)
        return false;
    const int c = m_monthWidth > 0 ? x / m_monthWidth : 0;
    const int r = m_monthHeight > 0 ? y / m_monthHeight : 0;
    if (c >= m_monthsInWidth || r >= m_monthsInHeight)
        return false;
    const int yr = y - r * m_monthHeight;
    const int xr = x - c * m_monthWidth;
    if (yr < m_captionHeight)
        return false;
    if (yr < m_captionHeight + m_titlesHeight + 1 || yr >= m_monthHeight - 2)
        return false;
    if (xr <= m_borderWidth || xr >= m_monthWidth - m_borderWidth)
        return false;
    const int column = (xr - m_borderWidth) / m_dayWidth;
    const int week = (yr - m_captionHeight - m_titlesHeight - 1) / m_dayHeight;
    if (column > 6 || week > 5)
        return false;
    const KwCCell &cell = monthAt(c, r).cells[week][column];
    if (!(cell.flags & KwCCell::Shown))
        return false;
    day = cell.date;
    return true;
}

// ---- selection ---------------------------------------------------------------

bool KwCalendar::canSelect(const QDate &day)
{
    bool ok = true;
    // The answer comes back through the reference, so receivers need a direct connection. With no
    // receiver the day stays selectable.
    emit canSelectRequested(day, ok);
    return ok;
}

// Sets the single-mode range, taking the two ends in either order. If either date is invalid, the
// whole range is cleared, so the stored ends are both valid or both null. False means either no
// change or a range over the limit, and in both cases the old range stands.
bool KwCalendar::applyRange(QDate a, QDate b)
{
    if (!a.isValid() || !b.isValid()) {
        a = QDate();
        b = QDate();
    } else if (b < a) {
        std::swap(a, b);
    }
    if (a == m_selStart && b == m_selEnd)
        return false;
    // Both ends count: 1 to 5 March is daysTo 4 plus 1, so 5 days. A limit of 0 or less means no
    // limit.
    if (m_maxSelections > 0 && a.isValid() && a.daysTo(b) + 1 > m_maxSelections)
        return false;
    m_selStart = a;
    m_selEnd = b;
    update();
    return true;
}

// Must follow each change to the set, because firstSelected, nextSelected and keyPressEvent read
// the list and expect it to match in ascending order.
void KwCalendar::rebuildSortedList()
{
    m_selList = QList<QDate>(m_selSet.cbegin(), m_selSet.cend());
    std::sort(m_selList.begin(), m_selList.end());
}

// Adds the days from a to b, both included, to the multi-select set. Days refused by canSelect are
// left out one by one, while exceeding the limit refuses the whole call. Returns true if at least
// one day was added.
bool KwCalendar::addDates(QDate a, QDate b)
{
    if (!a.isValid() || !b.isValid())
        return false;
    if (b < a)
        std::swap(a, b);
    // Days already selected do not count again. With a limit of 10 and 8 selected, a 5 day span
    // that holds 2 of them brings 3 new days; 11 is over the limit, so nothing is added.
    if (m_maxSelections > 0) {
        qint64 fresh = 0;
        for (QDate d = a; d <= b; d = d.addDays(1))
            if (!m_selSet.contains(d))
                ++fresh;
        if (fresh + m_selSet.size() > m_maxSelections)
            return false;
    }
    bool inserted = false;
    for (QDate d = a; d <= b; d = d.addDays(1)) {
        if (m_selSet.contains(d))
            continue;
        // After the count above, this can apply only if code run through canSelectRequested
        // changed the set during the loop.
        if (m_maxSelections > 0 && m_selSet.size() >= m_maxSelections)
            continue;
        if (!canSelect(d))
            continue;
        m_selSet.insert(d);
        inserted = true;
    }
    if (!inserted)
        return false;
    rebuildSortedList();
    update();
    return true;
}

bool KwCalendar::removeDates(QDate a, QDate b)
{
    if (!a.isValid() || !b.isValid())
        return false;
    if (b < a)
        std::swap(a, b);
    bool removed = false;
    // The compound assignment does not short-circuit, so remove runs for each day even after one
    // has succeeded.
    for (QDate d = a; d <= b; d = d.addDays(1))
        removed |= m_selSet.remove(d);
    if (!removed)
        return false;
    rebuildSortedList();
    update();
    return true;
}

bool KwCalendar::replaceDates(QDate a, QDate b)
{
    // Checked before clearing, so a span over the limit leaves the old selection in place. The
    // distance is taken as absolute because the dates may come in either order; addDates sorts
    // them later.
    if (m_maxSelections > 0 && a.isValid() && b.isValid() && qAbs(a.daysTo(b)) + 1 > m_maxSelections)
        return false;
    m_selSet.clear();
    m_selList.clear();
    update();
    return addDates(a, b);
}

void KwCalendar::setSelectedRange(const QDate &a, const QDate &b)
{
    if (applyRange(a, b))
        emit selectionChanged();
}

void KwCalendar::setSelectionStart(const QDate &d)
{
    if (d == m_selStart)
        return;
    if (applyRange(d, m_selEnd))
        emit selectionChanged();
}

void KwCalendar::setSelectionEnd(const QDate &d)
{
    if (d == m_selEnd)
        return;
    if (applyRange(m_selStart, d))
        emit selectionChanged();
}

void KwCalendar::addToSelection(const QDate &a, const QDate &b)
{
    if (addDates(a, b))
        emit selectionChanged();
}

void KwCalendar::removeFromSelection(const QDate &a, const QDate &b)
{
    if (removeDates(a, b))
        emit selectionChanged();
}

void KwCalendar::replaceSelection(const QDate &a, const QDate &b)
{
    if (replaceDates(a, b))
        emit selectionChanged();
}

// Empties the multi-select set only and emits nothing. The single-mode range is cleared through
// setSelectedRange with an invalid date.
void KwCalendar::clearSelection()
{
    m_selSet.clear();
    m_selList.clear();
    update();
}

bool KwCalendar::isSelected(const QDate &d) const
{
    if (m_multiSelect)
        return m_selSet.contains(d);
    return m_selStart.isValid() && m_selEnd.isValid() && d >= m_selStart && d <= m_selEnd;
}

int KwCalendar::selectedCount() const
{
    if (m_multiSelect)
        return int(m_selSet.size());
    if (!m_selStart.isValid() || !m_selEnd.isValid())
        return 0;
    return int(m_selStart.daysTo(m_selEnd)) + 1;
}

// Starts a walk over the selected days in ascending order: call this once, then nextSelected with
// the same variable until it returns false. When nothing is selected it returns false and leaves d
// alone.
bool KwCalendar::firstSelected(QDate &d) const
{
    if (m_multiSelect) {
        if (m_selList.isEmpty())
            return false;
        d = m_selList.first();
        return true;
    }
    if (!m_selStart.isValid() || !m_selEnd.isValid())
        return false;
    d = m_selStart;
    return true;
}

bool KwCalendar::nextSelected(QDate &d) const
{
    if (m_multiSelect) {
        // The binary search relies on the sorted list. The walk stops when d is not itself
        // selected or is the last day, and d then keeps its value.
        const auto it = std::lower_bound(m_selList.cbegin(), m_selList.cend(), d);
        if (it == m_selList.cend() || *it != d || it + 1 == m_selList.cend())
            return false;
        d = *(it + 1);
        return true;
    }
    if (m_selStart.isValid() && m_selEnd.isValid() && d >= m_selStart && d < m_selEnd) {
        d = d.addDays(1);
        return true;
    }
    return false;
}

// Sets year and month together, so datesChanged goes out once with the final range. The date must
// be valid, since the month of an invalid one is 0 and is stored as it is.
void KwCalendar::setFirstMonth(const QDate &d)
{
    m_year = std::clamp(d.year(), 1, 9999);
    m_month = d.month();
    rebuildMonths(true);
    update();
}

void KwCalendar::selectToday()
{
    const QDate today = QDate::currentDate();
    // Scrolls only if today is not on view, so in a grid of several months today may be selected
    // where it already stands.
    if (today < m_firstShown || today > m_lastShown)
        setFirstMonth(today);
    if (applyRange(today, today))
        emit selectionChanged();
}

void KwCalendar::showDate(const QDate &d)
{
    if (!d.isValid() || (d.month() == m_month && d.year() == m_year))
        return;
    setFirstMonth(d);
}

// At either end of the supported years there is no month to step to; the
// year clamp would otherwise jump eleven months the other way.
void KwCalendar::goToPreviousMonth()
{
    if (m_year == 1 && m_month == 1)
        return;
    setFirstMonth(QDate(m_year, m_month, 1).addMonths(-1));
}

void KwCalendar::goToNextMonth()
{
    if (m_year == 9999 && m_month == 12)
        return;
    setFirstMonth(QDate(m_year, m_month, 1).addMonths(1));
}

// ---- painting ----------------------------------------------------------------

int KwCalendar::alignFlags() const
{
    // Gives the horizontal part only; the drawing code adds the vertical centring.
    switch (m_dayAlignment) {
    case KwCAlignLeft:
        return Qt::AlignLeft;
    case KwCAlignRight:
        return Qt::AlignRight;
    default:
        return Qt::AlignHCenter;
    }
}

// Draws a filled triangle whose tip is a quarter of the width from one side. For a left arrow in a
// square from 3 to 18, e is 4 and f is 2, so the tip is at x 7 and the base at x 12, from y 5 to
// 16.
void KwCalendar::drawArrow(QPainter &p, const QRect &r, bool left, const QColor &color)
{
    const int L = r.left(), T = r.top(), R = r.right(), B = r.bottom();
    const int e = (R - L + 1) / 4;
    const int f = (B - T + 1) / 8;
    QPolygon tri;
    if (left)
        tri << QPoint(L + e, (T + B) / 2) << QPoint(R - e - 2, T + f) << QPoint(R - e - 2, B - f);
    else
        tri << QPoint(R - e, (T + B) / 2) << QPoint(L + e + 2, T + f) << QPoint(L + e + 2, B - f);
    p.setPen(color);
    p.setBrush(color);
    p.drawPolygon(tri, Qt::OddEvenFill);
    // Clears the fill so that outlines drawn later with this painter stay hollow.
    p.setBrush(Qt::NoBrush);
}

void KwCalendar::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing, false);
    p.fillRect(rect(), palette().window());
    if (m_flatBorder) {
        p.setPen(palette().color(QPalette::Mid));
        p.drawRect(0, 0, width() - 1, height() - 1);
    }
    // The month captions fill the full width, including the corners where the arrows sit, so the
    // months are painted before the arrow buttons and the focus frame comes last.
    paintMonths(p);

    const int ch = m_captionHeight;
    const QColor arrow = palette().color(QPalette::ButtonText);
    auto face = [&](const QRect &r) {
        QStyleOptionButton opt;
        opt.initFrom(this);
        // initFrom has just set the rectangle to the whole widget, so the button's own rectangle
        // must be assigned after it.
        opt.rect = r;
        style()->drawControl(QStyle::CE_PushButton, &opt, &p, this);
    };
    if (m_prevMonthButton) {
        if (!m_flatLook) {
            face(QRect(0, 0, ch, ch));
            drawArrow(p, QRect(QPoint(3, 3), QPoint(ch - 4, ch - 4)), true, arrow);
        } else {
            drawArrow(p, QRect(QPoint(2, 2), QPoint(ch - 5, ch - 5)), true, arrow);
        }
    }
    if (m_nextMonthButton) {
        const int w = width();
        if (!m_flatLook) {
            face(QRect(w - ch, 0, ch, ch));
            drawArrow(p, QRect(QPoint(w - ch + 3, 3), QPoint(w - 4, ch - 4)), false, arrow);
        } else {
            drawArrow(p, QRect(QPoint(w - ch + 2, 2), QPoint(w - 5, ch - 5)), false, arrow);
        }
    }
    // Tabbing into the month grid shows that it has the keys.
    paintFocusFrame(p, this, rect().adjusted(1, 1, -1, -1));
}

void KwCalendar::paintMonths(QPainter &p)
{
    for (int r = 0; r < m_monthsInHeight; ++r) {
        for (int c = 0; c < m_monthsInWidth; ++c) {
            paintMonth(p, c, r);
            if (m_showDividers) {
                p.setPen(m_dividersColor);
                const int x = (c + 1) * m_monthWidth;
                p.drawLine(x, r * m_monthHeight + m_captionHeight, x, (r + 1) * m_monthHeight);
            }
        }
    }
}

// Paints from the stored record only: caption, weekday titles, day cells, then week numbers. Where
// a custom drawing switch is on, the matching signal carries the painter instead, valid only
// during this paint, so receivers must draw at once through a direct connection.
void KwCalendar::paintMonth(QPainter &p, int c, int r)
{
    const KwCMonth &m = monthAt(c, r);
    const int X = c * m_monthWidth;
    const int Y = r * m_monthHeight;
    const QPalette &pal = palette();

    // Caption.
    const QRect cap = captionRect(c, r);
    if (m_customCaptionsDraw) {
        emit captionDrawRequested(m.month, m.year, &p, cap);
    } else {
        p.fillRect(cap, pal.button());
        const int L = cap.left(), T = cap.top(), R = cap.right(), B = cap.bottom();
        if (!m_flatLook) {
            p.setPen(thinPen(pal.color(QPalette::Light)));
            p.drawLine(L, T, R, T);
            p.drawLine(L, T, L, B);
            p.setPen(thinPen(pal.color(QPalette::Dark)));
            p.drawLine(R, T, R, B);
            p.drawLine(L, B, R, B);
        } else {
            p.setPen(thinPen(pal.color(QPalette::Light)));
            p.drawLine(L, T, R - 1, T);
            p.drawLine(L, T, L, B - 1);
            p.setPen(thinPen(pal.color(QPalette::Mid)));
            p.drawLine(R - 1, T, R - 1, B - 1);
            p.drawLine(L, B - 1, R - 1, B - 1);
        }
        p.setFont(font());
        p.setPen(m_captionsColor);
        p.drawText(cap, Qt::AlignCenter | Qt::TextSingleLine,
                   HeaderDateForms::monthYear(QLocale(), QDate(m.year, m.month, 1), false));
    }

    // Weekday titles.
    const int f = m_firstWeekDay % 7;
    const int align = alignFlags();
    for (int k = 0; k < 7; ++k) {
        // Turns the column back into Qt's numbering. With weeks starting on Sunday, f is 0 and
        // column 0 gives 0, which stands for Sunday and becomes 7, as QLocale expects.
        int weekday = (f + k) % 7;
        if (weekday == 0)
            weekday = 7;
        const QRect tr = titleRect(c, r, k);
        if (m_customTitlesDraw) {
            emit titleDrawRequested(m.month, m.year, weekday, &p, tr);
            continue;
        }
        const QString name = weekdayTitle(weekday);
        p.setFont(font());
        p.setPen(m_titlesColor);
        p.drawText(tr, align | Qt::AlignVCenter | Qt::TextSingleLine, name);
    }
    if (m_showLines) {
        p.setPen(m_linesColor);
        const int y = Y + m_captionHeight + m_titlesHeight - 1;
        p.drawLine(X + m_borderWidth - 1, y, X + m_monthWidth - m_borderWidth, y);
    }

    // Day cells.
    QFont dayFont = font();
    dayFont.setWeight(QFont::Normal);
    const bool engineOn = m_showHolidays && m_engine;
    for (int w = 0; w < 6; ++w) {
        for (int k = 0; k < 7; ++k) {
            const KwCCell &cell = m.cells[w][k];
            if (!(cell.flags & KwCCell::Shown))
                continue;
            const QRect cr = cellRect(c, r, k, w);
            const bool selected = isSelected(cell.date);
            const bool marked = cell.flags & KwCCell::Marked;
            const bool inMonth = !(cell.flags & (KwCCell::PrevMonth | KwCCell::NextMonth));
            if (m_customCellsDraw) {
                emit cellDrawRequested(cell.date, selected, marked, inMonth, &p, cr);
                continue;
            }
            p.setFont(dayFont);
            QColor text = pal.color(QPalette::WindowText);
            QColor back = pal.color(QPalette::Base);
            if (selected) {
                text = m_selectionTextColor;
                back = m_selectionColor;
            }
            const bool valid = cell.date.isValid();
            // Bit 0 of the mask stands for Sunday and bit 6 for Saturday, so a weekend of both is
            // 1 + 64 = 65. Padding days from neighbouring months are never tinted as holidays.
            const bool holidayWeekday = inMonth && valid && (m_holidayMask & (1 << (cell.date.dayOfWeek() % 7)));
            const bool publicHoliday = inMonth && valid && engineOn && m_engine->isPublicHoliday(cell.date);
            // Padding days keep their own text colour even when selected; only the background then
            // shows the selection.
            if (cell.flags & KwCCell::PrevMonth)
                text = m_prevMonthColor;
            else if (cell.flags & KwCCell::NextMonth)
                text = m_nextMonthColor;
            else if (holidayWeekday && !selected)
                text = m_holidayColor;
            p.fillRect(cr, back);
            if (holidayWeekday && !selected) {
                QColor tint = m_holidayColor;
                tint.setAlpha(30);
                p.fillRect(cr, tint);
            }
            const QRect textRect = cr.adjusted(2, 2, -2, -2);
            const int flags = align | Qt::AlignVCenter | Qt::TextSingleLine;
            p.setPen(text);
            p.drawText(textRect, flags, cell.text);
            // The fill goes over the number already drawn, so the number is drawn again on top.
            // The public holiday branch below does the same, and a marked day skips it.
            if (marked && inMonth && !selected) {
                p.fillRect(cr, m_markColor);
                p.setPen(Qt::white);
                p.drawText(textRect, flags, cell.text);
            }
            if (publicHoliday && !marked) {
                p.fillRect(cr, m_publicHolidayColor);
                p.setPen(QColor(20, 80, 20));
                p.drawText(textRect, flags, cell.text);
            }
            if ((cell.flags & KwCCell::Today) && m_showToday) {
                p.setBrush(Qt::NoBrush);
                p.setPen(m_todayColor);
                // An outline drawn with a one pixel pen reaches one pixel beyond the rectangle at
                // the right and bottom. Ending it one pixel early keeps the frame inside the cell.
                p.drawRect(QRect(cr.topLeft(), QPoint(cr.right() - 1, cr.bottom() - 1)));
            }
        }
    }

    // Week numbers.
    if (m_showWeekNumbers) {
        p.setFont(m_smallFont);
        p.setPen(pal.color(QPalette::WindowText));
        for (int w = 0; w < 6; ++w) {
            if (!m.weekText[w].isEmpty())
                p.drawText(weekNumberRect(c, r, w), Qt::AlignRight | Qt::AlignVCenter | Qt::TextSingleLine,
                           m.weekText[w]);
        }
        if (m_showLines) {
            p.setPen(m_linesColor);
            const int x = X + m_borderWidth - 2;
            p.drawLine(x, Y + m_captionHeight + m_titlesHeight - 1, x, Y + m_monthHeight - 1);
        }
    }
}

// ---- mouse and keyboard --------------------------------------------------------

void KwCalendar::mousePressEvent(QMouseEvent *e)
{
    if (e->button() == Qt::RightButton) {
        showMonthMenu(e->globalPosition().toPoint());
        return;
    }
    if (e->button() == Qt::LeftButton) {
        const QPoint pt = e->position().toPoint();
        const int ch = m_captionHeight;
        // The first step happens at once and the timer repeats it while the button is held: first
        // after 500 ms, then every 200 ms as set in onRepeatTimer. The square tested here matches
        // the one painted in paintEvent.
        if (m_prevMonthButton && QRect(0, 0, ch, ch).contains(pt)) {
            m_prevScrolling = true;
            goToPreviousMonth();
            m_repeatTimer->start(500);
        } else if (m_nextMonthButton && QRect(width() - ch, 0, ch, ch).contains(pt)) {
            m_nextScrolling = true;
            goToNextMonth();
            m_repeatTimer->start(500);
        } else {
            // The grid may not fill the widget to the last pixel, so a position in the spare strip
            // would give a month past the end. Clamping picks the last one; the offset inside it
            // then exceeds the month size and fails the checks that follow.
            const int c = std::clamp(m_monthWidth > 0 ? pt.x() / m_monthWidth : 0, 0, m_monthsInWidth - 1);
            const int r = std::clamp(m_monthHeight > 0 ? pt.y() / m_monthHeight : 0, 0, m_monthsInHeight - 1);
            if (m_captionMenu && captionRect(c, r).contains(pt)) {
                showMonthMenu(e->globalPosition().toPoint());
                return;
            }
            if (m_selectionKind != KwCSelectNone)
                startSelection(c, r, pt.x() - c * m_monthWidth, pt.y() - r * m_monthHeight, e->modifiers());
        }
    }
    QWidget::mousePressEvent(e);
}

// Begins a selection at xr and yr, measured from the month's own corner. A press on a day picks
// that day, and one in the left border or in week mode picks the row. It stores the anchor and
// sets m_dragging, on which mouseMoveEvent and mouseReleaseEvent depend. selectionChanged is held
// back until the release.
void KwCalendar::startSelection(int c, int r, int xr, int yr, Qt::KeyboardModifiers mods)
{
    m_ctrlAdds = false;
    m_weekDrag = false;
    if (yr < m_captionHeight + m_titlesHeight + 1 || yr >= m_monthHeight - 2)
        return;
    const int week = (yr - m_captionHeight - m_titlesHeight - 1) / m_dayHeight;
    if (week > 5)
        return;
    const KwCMonth &m = monthAt(c, r);
    const bool ctrl = mods & Qt::ControlModifier;

    if (xr > m_borderWidth && m_selectionKind != KwCSelectWeek) {
        if (xr >= m_monthWidth - m_borderWidth)
            return;
        const int column = (xr - m_borderWidth) / m_dayWidth;
        if (column > 6)
            return;
        const KwCCell &cell = m.cells[week][column];
        if (!(cell.flags & KwCCell::Shown))
            return;
        const QDate day = cell.date;
        // Asked before any state changes, so a refused day keeps the old selection and starts no
        // drag.
        if (!canSelect(day))
            return;
        m_anchor = m_dragEnd = day;
        m_dragging = true;
        if (!m_multiSelect) {
            applyRange(day, day);
        } else if (!ctrl) {
            // With Ctrl the press toggles the day, and m_ctrlAdds records which way it went, so
            // that a drag from here goes on adding or removing alike. Without Ctrl the old set is
            // dropped.
            replaceDates(day, day);
        } else if (m_selSet.contains(day)) {
            removeDates(day, day);
            m_ctrlAdds = false;
        } else {
            addDates(day, day);
            m_ctrlAdds = true;
        }
        emit dateClicked(day);
        return;
    }

    if (!m_sideWeekSelect && m_selectionKind != KwCSelectWeek)
        return;
    m_weekDrag = true;
    // The row's first day is used even if its cell is hidden, so the first week of a month can
    // reach back into the previous one.
    m_anchor = m.weekStart[week];
    m_dragEnd = m_anchor.addDays(6);
    if (!m_multiSelect)
        applyRange(m_anchor, m_dragEnd);
    else if (!ctrl)
        replaceDates(m_anchor, m_dragEnd);
    else
        addDates(m_anchor, m_dragEnd);
    m_dragging = true;
}

// Handles hovering first, with the week cursor and the holiday tooltip, and then extends a drag
// begun by startSelection. Each move recomputes the span from the fixed anchor to the day or week
// under the pointer.
void KwCalendar::mouseMoveEvent(QMouseEvent *e)
{
    QWidget::mouseMoveEvent(e);
    const QPoint pt = e->position().toPoint();
    if (!rect().contains(pt))
        return;
    const int c = std::clamp(m_monthWidth > 0 ? pt.x() / m_monthWidth : 0, 0, m_monthsInWidth - 1);
    const int r = std::clamp(m_monthHeight > 0 ? pt.y() / m_monthHeight : 0, 0, m_monthsInHeight - 1);
    const int xr = pt.x() - c * m_monthWidth;
    const int yr = pt.y() - r * m_monthHeight;

    if (xr >= 0 && xr <= m_borderWidth && yr > m_captionHeight + m_titlesHeight && m_sideWeekSelect)
        setCursor(Qt::PointingHandCursor);
    else
        setCursor(Qt::ArrowCursor);

    if (m_showHolidays && m_engine) {
        QDate day;
        QStringList names;
        if (dateAt(pt.x(), pt.y(), day) && day.isValid())
            names = m_engine->holidaysOn(day);
        if (!names.isEmpty())
            QToolTip::showText(e->globalPosition().toPoint(), names.join(QLatin1Char('\n')), this);
        else
            QToolTip::hideText();
    }

    if (!m_dragging)
        return;
    if (yr < m_captionHeight + m_titlesHeight + 1 || yr >= m_monthHeight - 2)
        return;
    // These kinds select exactly what was pressed, so moving the mouse does not extend them.
    if (m_selectionKind == KwCSelectDay || m_selectionKind == KwCSelectWeek)
        return;
    const int week = (yr - m_captionHeight - m_titlesHeight - 1) / m_dayHeight;
    const KwCMonth &m = monthAt(c, r);

    if ((xr >= 0 && xr < m_borderWidth) || m_weekDrag) {
        if (week > 5)
            return;
        m_dragEnd = m.weekStart[week];
        QDate a, b;
        // Both ends are first days of weeks, so the later one needs 6 more days to cover its week.
        // From an anchor on the 8th, a drag to the row of the 22nd gives 8 to 28, and a drag to
        // the row of the 1st gives 1 to 14.
        if (m_dragEnd < m_anchor) {
            a = m_dragEnd;
            b = m_anchor.addDays(6);
        } else {
            a = m_anchor;
            b = m_dragEnd.addDays(6);
        }
        if (!m_multiSelect)
            applyRange(a, b);
        else
            replaceDates(a, b);
        return;
    }

    if (xr < m_borderWidth || xr >= m_monthWidth - m_borderWidth)
        return;
    const int column = (xr - m_borderWidth) / m_dayWidth;
    if (column > 6 || week > 5)
        return;
    const KwCCell &cell = m.cells[week][column];
    if (!(cell.flags & KwCCell::Shown))
        return;
    m_dragEnd = cell.date;
    // With m_canSelectAnother off, a day of another month is ignored and the span from the
    // previous move stays selected.
    if (!m_canSelectAnother && !sameMonth(m_dragEnd, m_anchor))
        return;
    QDate a = m_dragEnd;
    QDate b = m_anchor;
    // A drag of more than a week turns into a whole-month selection.
    if (a.isValid() && b.isValid() && qAbs(a.daysTo(b)) > 6 && m_selectionKind == KwCSelectRange) {
        // The month is the one under the pointer, not the anchor's. A drag from 28 March to 10
        // April in April's grid spans 13 days and selects 1 to 30 April, if other months may be
        // selected.
        a = m.firstDay;
        b = m.lastDay;
    }
    if (!m_multiSelect) {
        applyRange(a, b);
    } else if (e->modifiers() & Qt::ControlModifier) {
        if (m_ctrlAdds)
            addDates(a, b);
        else
            removeDates(a, b);
    } else {
        replaceDates(a, b);
    }
}

// Ends both arrow repetition and dragging. A whole drag is reported here with one
// selectionChanged, however many moves it had.
void KwCalendar::mouseReleaseEvent(QMouseEvent *e)
{
    QWidget::mouseReleaseEvent(e);
    if (m_prevScrolling || m_nextScrolling) {
        m_repeatTimer->stop();
        m_prevScrolling = m_nextScrolling = false;
    }
    if (!m_dragging)
        return;
    m_dragging = false;
    emit selectionChanged();

    // Bring a selection dragged beyond the shown months into view. Only after
    // a drag: a release of a month arrow must keep the month it stepped to.
    if (m_multiSelect) {
        // The view moves by one month when the entire span lies outside it. With April alone on
        // view, pressing the padding day 31 March steps back to March.
        const QDate later = std::max(m_anchor, m_dragEnd);
        const QDate earlier = std::min(m_anchor, m_dragEnd);
        if (later.isValid() && later < m_firstShown)
            goToPreviousMonth();
        else if (earlier.isValid() && earlier > m_lastShown)
            goToNextMonth();
    } else {
        if (m_selEnd.isValid() && m_selEnd < m_firstShown)
            goToPreviousMonth();
        else if (m_selStart.isValid() && m_selStart > m_lastShown)
            goToNextMonth();
    }
}

void KwCalendar::onRepeatTimer()
{
    // Shortens the initial 500 ms delay for the steps that follow. The next press calls
    // start(500), which restores the longer delay.
    m_repeatTimer->setInterval(200);
    if (m_prevScrolling)
        goToPreviousMonth();
    if (m_nextScrolling)
        goToNextMonth();
}

// Moves from the first selected day, or from the first shown day if nothing is selected. Keys
// without a meaning here leave next invalid and go to the base class. Month steps keep to real
// dates, so Page Down from 31 March gives 30 April.
void KwCalendar::keyPressEvent(QKeyEvent *e)
{
    QDate current;
    if (!m_multiSelect && m_selStart.isValid() && m_selEnd.isValid())
        current = m_selStart;
    else if (m_multiSelect && !m_selList.isEmpty())
        current = m_selList.first();
    else
        current = m_firstShown;

    QDate next;
    switch (e->key()) {
    case Qt::Key_Home: {
        const QDate today = QDate::currentDate();
        if (today < m_firstShown || today > m_lastShown)
            setFirstMonth(today);
        if (applyRange(today, today))
            emit selectionChanged();
        return;
    }
    case Qt::Key_Left: next = current.addDays(-1); break;
    case Qt::Key_Right: next = current.addDays(1); break;
    case Qt::Key_Up: next = current.addDays(-7); break;
    case Qt::Key_Down: next = current.addDays(7); break;
    case Qt::Key_PageUp: next = current.addMonths(-1); break;
    case Qt::Key_PageDown: next = current.addMonths(1); break;
    default: break;
    }
    if (!next.isValid() || next.year() < 1 || next.year() > 9999) {
        QWidget::keyPressEvent(e);
        return;
    }
    // Scrolls only when the target is off the grid; its month then becomes the first one shown.
    if ((next < m_firstShown || next > m_lastShown) && (next.month() != m_month || next.year() != m_year))
        setFirstMonth(next);
    bool changed;
    if (m_multiSelect && (e->modifiers() & Qt::ShiftModifier)) {
        changed = addDates(next, next);
    } else if (m_multiSelect) {
        m_selSet.clear();
        m_selList.clear();
        update();
        changed = addDates(next, next);
    } else {
        changed = applyRange(next, next);
    }
    if (changed)
        emit selectionChanged();
}

// ---- month menu and holidays --------------------------------------------------------

void KwCalendar::showMonthMenu(const QPoint &globalPos)
{
    // Offers twelve months, from six before the first shown month to five after it, with the
    // present one in bold. Each action carries its date as data, so the localized caption never
    // has to be read back.
    QMenu menu(this);
    const QDate first(m_year, m_month, 1);
    for (int i = -6; i <= 5; ++i) {
        const QDate d = first.addMonths(i);
        QAction *a = menu.addAction(HeaderDateForms::monthYear(QLocale(), d, false));
        a->setData(d);
        if (i == 0) {
            QFont bold = a->font();
            bold.setWeight(QFont::Bold);
            a->setFont(bold);
        }
    }
    // Runs its own event loop until the menu closes and returns null when it is dismissed without
    // a choice.
    const QAction *chosen = menu.exec(globalPos);
    if (!chosen)
        return;
    const QDate d = chosen->data().toDate();
    if (!d.isValid())
        return;
    // Each setter ignores an unchanged value, so a pick within the same year rebuilds the months
    // once.
    setYear(d.year());
    setMonth(d.month());
}

// The engine is stored but not owned. Null is accepted and switches off public holidays and
// tooltips, since painting and hovering both test the pointer.
void KwCalendar::setHolidayEngine(HolidaySource *engine)
{
    m_engine = engine;
    if (m_countryBox && m_engine) {
        // Adding the first item to an empty box selects it. Unblocked, that would reach
        // onCountryIndexChanged and set the engine to the first country before fillCountryBox
        // reads the current one.
        const QSignalBlocker block(m_countryBox);
        fillCountryBox();
    }
    update();
}

// Needs both the box and the engine, which the two callers check. The code is kept as item data,
// so the current country is found by its code and not by the displayed name.
void KwCalendar::fillCountryBox()
{
    m_countryBox->clear();
    const QStringList codes = m_engine->countryCodes();
    for (const QString &code : codes)
        m_countryBox->addItem(m_engine->countryName(code) + QLatin1String(" (") + code + QLatin1Char(')'), code);
    const int current = m_countryBox->findData(m_engine->currentCountry(), Qt::UserRole, Qt::MatchExactly | Qt::MatchCaseSensitive);
    if (current >= 0)
        m_countryBox->setCurrentIndex(current);
}

// Created on first request and the same box after that. It has no parent here, so it belongs to
// whatever widget or layout it is placed in.
QComboBox *KwCalendar::countryComboBox()
{
    if (!m_countryBox) {
        m_countryBox = new QComboBox;
        m_countryBox->setSizeAdjustPolicy(QComboBox::AdjustToContents);
        m_countryBox->setToolTip(tr("Select country for holiday display"));
        if (m_engine) {
            const QSignalBlocker block(m_countryBox);
            fillCountryBox();
        }
        // Connected after the first fill, so that filling does not write a country back to the
        // engine.
        connect(m_countryBox, &QComboBox::currentIndexChanged, this, &KwCalendar::onCountryIndexChanged);
    }
    return m_countryBox;
}

// The index is -1 while the box is empty, which must not reach the engine. The engine is switched
// before countryChanged goes out, so receivers that query it get the new country's holidays.
void KwCalendar::onCountryIndexChanged(int index)
{
    if (!m_engine || index < 0 || !m_countryBox)
        return;
    const QString code = m_countryBox->itemData(index).toString();
    m_engine->setCurrentCountry(code);
    emit countryChanged(code);
    update();
}

QString KwCalendar::weekdayTitle(int weekday)
{
    // The first character of the short name tells the days apart in most
    // languages. Where it stands for three days or more (Chinese "周一" to
    // "周日", Hebrew "יום א׳" to "יום ו׳"), the narrow names do instead.
    const QLocale locale;
    const auto firstOf = [](const QString &name) { return name.size() >= 2 ? name.left(1) : name; };
    const QString mine = firstOf(locale.dayName(weekday, QLocale::ShortFormat));
    int sharing = 0;
    // The count includes the day itself, so it is at least 1. In English, T stands for Tuesday and
    // Thursday and S for Saturday and Sunday; both count 2 and stay single letters. In Chinese all
    // seven names share their first character, so the narrow form is used.
    for (int day = 1; day <= 7; ++day)
        sharing += firstOf(locale.dayName(day, QLocale::ShortFormat)) == mine;
    if (sharing < 3)
        return mine;
    const QString narrow = locale.dayName(weekday, QLocale::NarrowFormat);
    return narrow.isEmpty() ? mine : narrow.left(1);
}
