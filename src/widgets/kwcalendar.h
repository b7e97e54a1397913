/*
 * Declares a calendar widget together with the records it shows. m_months holds one KwCMonth for
 * each grid position, and the Shown flag of a cell decides both whether it is painted and whether
 * the mouse can hit it. The selection is kept in two forms, a start and end date and a set of
 * dates with a sorted list beside it. The owner takes part through signals: those with a bool
 * reference ask a question, those with a QPainter pass, and the rest report what happened. Three
 * numberings of weekdays meet here, so check which one a value uses before comparing two of them.
 */
#pragma once

#include <QColor>
#include <QDate>
#include <QFont>
#include <QList>
#include <QLocale>
#include <QMetaType>
// Signals carry a QPainter*, which Qt needs complete wherever they are connected.
#include <QPainter>
#include <QPointer>
#include <QRect>
#include <QSet>
#include <QString>
#include <QWidget>

#include <vector>

// These types appear below only as pointers, so the header needs no more than their names. Code
// that calls into them must include their full definitions.
class QComboBox;
class QTimer;
class HolidaySource;

// The kinds differ in what a press picks and whether moving the mouse extends it. They say nothing
// about how many separate blocks may be chosen, which has its own settings, multiSelect and
// maxSelections.
enum KwCSelectionKind {
    KwCSelectNone = 0,  // the mouse selects nothing
    KwCSelectDay = 1,   // a click selects one day, no drag
    KwCSelectWeek = 2,  // a click selects the whole week row, no drag
    KwCSelectRange = 3  // a click selects a day, dragging extends
};

// These values are the calendar's own and not Qt alignment flags, so they need translating before
// they reach drawText. Passed on as it is, KwCAlignCenter (1) would be read as Qt::AlignLeft,
// which is also 1.
enum KwCDayAlignment { KwCAlignLeft = 0, KwCAlignCenter = 1, KwCAlignRight = 2 };

// Makes the enums usable inside a QVariant, which is how the property system passes the values of
// selectionKind and dayAlignment.
Q_DECLARE_METATYPE(KwCSelectionKind)
Q_DECLARE_METATYPE(KwCDayAlignment)

// One day cell of a month grid. A cell without the Shown flag is empty:
// neither painted nor hit.
struct KwCCell
{
    // The values are single bits and may be combined in flags. A visible day of the previous month
    // that carries a mark is Shown + Marked + PrevMonth = 1 + 4 + 8 = 13, so test with & and not
    // with ==.
    enum Flag : quint16 { Shown = 1, Today = 2, Marked = 4, PrevMonth = 8, NextMonth = 16 };
    QString text;
    quint16 flags = 0;
    QDate date;
};

// One month at a grid position: 6 week rows of 7 day columns.
struct KwCMonth
{
    int month = 1;
    int year = 2000;
    QDate firstDay;
    QDate lastDay;
    // This scale is one higher than firstWeekDayIndex() and differs from Qt::DayOfWeek. Sunday is
    // 1 here, 0 in firstWeekDayIndex() and 7 in Qt; Wednesday is 4 here and 3 in both others. The
    // default 0 lies outside the scale and marks a record that has not been filled.
    int firstDayOfWeek = 0;  // 1 = Sunday .. 7 = Saturday
    int lastDayOfWeek = 0;
    int daysInMonth = 0;
    // Needed to number the days in front of the 1st. With lead 3 and 31 days in the previous
    // month, row 0 starts with 31 - 3 + 1 = 29.
    int daysInPrevMonth = 0;
    // The years are stored beside the months because they differ from year at the turn of the
    // year: the month before January 2000 is December 1999.
    int prevMonth = 0, prevYear = 0, nextMonth = 0, nextYear = 0;
    int lead = 0;            // cells of row 0 before the 1st
    // Six rows are needed for the worst case. A month of 31 days whose 1st falls in the last
    // column has 6 cells in front of it, and 6 + 31 = 37 cells do not fit into five rows of 7.
    KwCCell cells[6][7];     // [week row][column]
    // Indexed by the same week row as the first index of cells, as is weekText.
    QDate weekStart[6];
    QString weekText[6];
};

// A block of consecutive months, monthsInWidth across and monthsInHeight
// down, with range or multi-date selection, marks, weekday and public
// holiday colouring and owner-drawn parts.
class KwCalendar : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(int monthsInWidth READ monthsInWidth WRITE setMonthsInWidth)
    Q_PROPERTY(int monthsInHeight READ monthsInHeight WRITE setMonthsInHeight)
    Q_PROPERTY(bool fixedCellSize READ fixedCellSize WRITE setFixedCellSize)
    Q_PROPERTY(bool flatLook READ flatLook WRITE setFlatLook)
    Q_PROPERTY(int dayWidth READ dayWidth WRITE setDayWidth)
    Q_PROPERTY(int dayHeight READ dayHeight WRITE setDayHeight)
    Q_PROPERTY(bool showLines READ showLines WRITE setShowLines)
    Q_PROPERTY(bool showNextMonth READ showNextMonth WRITE setShowNextMonth)
    Q_PROPERTY(bool showPrevMonth READ showPrevMonth WRITE setShowPrevMonth)
    Q_PROPERTY(QColor prevMonthColor READ prevMonthColor WRITE setPrevMonthColor)
    Q_PROPERTY(QColor nextMonthColor READ nextMonthColor WRITE setNextMonthColor)
    Q_PROPERTY(int borderWidth READ borderWidth WRITE setBorderWidth)
    Q_PROPERTY(int captionHeight READ captionHeight WRITE setCaptionHeight)
    Q_PROPERTY(int titlesHeight READ titlesHeight WRITE setTitlesHeight)
    Q_PROPERTY(bool prevMonthButton READ prevMonthButton WRITE setPrevMonthButton)
    Q_PROPERTY(bool nextMonthButton READ nextMonthButton WRITE setNextMonthButton)
    Q_PROPERTY(bool showToday READ showToday WRITE setShowToday)
    Q_PROPERTY(QColor todayColor READ todayColor WRITE setTodayColor)
    Q_PROPERTY(QColor titlesColor READ titlesColor WRITE setTitlesColor)
    Q_PROPERTY(QColor captionsColor READ captionsColor WRITE setCaptionsColor)
    Q_PROPERTY(int year READ year WRITE setYear)
    Q_PROPERTY(int month READ month WRITE setMonth)
    Q_PROPERTY(KwCSelectionKind selectionKind READ selectionKind WRITE setSelectionKind)
    Q_PROPERTY(bool sideWeekSelect READ sideWeekSelect WRITE setSideWeekSelect)
    Q_PROPERTY(Qt::DayOfWeek firstWeekDay READ firstWeekDay WRITE setFirstWeekDay)
    Q_PROPERTY(QColor selectionColor READ selectionColor WRITE setSelectionColor)
    Q_PROPERTY(QColor selectionTextColor READ selectionTextColor WRITE setSelectionTextColor)
    Q_PROPERTY(QColor dividersColor READ dividersColor WRITE setDividersColor)
    Q_PROPERTY(bool showDividers READ showDividers WRITE setShowDividers)
    Q_PROPERTY(bool multiSelect READ multiSelect WRITE setMultiSelect)
    Q_PROPERTY(bool canSelectAnother READ canSelectAnother WRITE setCanSelectAnother)
    Q_PROPERTY(int maxSelections READ maxSelections WRITE setMaxSelections)
    Q_PROPERTY(bool customCellsDraw READ customCellsDraw WRITE setCustomCellsDraw)
    Q_PROPERTY(bool customCaptionsDraw READ customCaptionsDraw WRITE setCustomCaptionsDraw)
    Q_PROPERTY(bool customTitlesDraw READ customTitlesDraw WRITE setCustomTitlesDraw)
    Q_PROPERTY(bool flatBorder READ flatBorder WRITE setFlatBorder)
    Q_PROPERTY(bool showWeekNumbers READ showWeekNumbers WRITE setShowWeekNumbers)
    Q_PROPERTY(QColor linesColor READ linesColor WRITE setLinesColor)
    Q_PROPERTY(KwCDayAlignment dayAlignment READ dayAlignment WRITE setDayAlignment)

public:
    explicit KwCalendar(QWidget *parent = nullptr);
    ~KwCalendar() override;

    int monthsInWidth() const { return m_monthsInWidth; }
    void setMonthsInWidth(int v);
    int monthsInHeight() const { return m_monthsInHeight; }
    void setMonthsInHeight(int v);
    bool fixedCellSize() const { return m_fixedCellSize; }
    void setFixedCellSize(bool v);
    bool flatLook() const { return m_flatLook; }
    void setFlatLook(bool v);
    int dayWidth() const { return m_dayWidth; }
    void setDayWidth(int v);
    int dayHeight() const { return m_dayHeight; }
    void setDayHeight(int v);
    bool showLines() const { return m_showLines; }
    void setShowLines(bool v);
    bool showNextMonth() const { return m_showNextMonth; }
    void setShowNextMonth(bool v);
    bool showPrevMonth() const { return m_showPrevMonth; }
    void setShowPrevMonth(bool v);
    QColor prevMonthColor() const { return m_prevMonthColor; }
    void setPrevMonthColor(const QColor &v);
    QColor nextMonthColor() const { return m_nextMonthColor; }
    void setNextMonthColor(const QColor &v);
    int borderWidth() const { return m_borderWidth; }
    void setBorderWidth(int v);
    int captionHeight() const { return m_captionHeight; }
    void setCaptionHeight(int v);
    int titlesHeight() const { return m_titlesHeight; }
    void setTitlesHeight(int v);
    bool prevMonthButton() const { return m_prevMonthButton; }
    void setPrevMonthButton(bool v);
    bool nextMonthButton() const { return m_nextMonthButton; }
    void setNextMonthButton(bool v);
    bool showToday() const { return m_showToday; }
    void setShowToday(bool v);
    QColor todayColor() const { return m_todayColor; }
    void setTodayColor(const QColor &v);
    QColor titlesColor() const { return m_titlesColor; }
    void setTitlesColor(const QColor &v);
    QColor captionsColor() const { return m_captionsColor; }
    void setCaptionsColor(const QColor &v);
    int year() const { return m_year; }
    void setYear(int v);
    int month() const { return m_month; }
    void setMonth(int v);
    KwCSelectionKind selectionKind() const { return m_selectionKind; }
    // A plain store, like the other setters written out in this class: the current selection stays
    // as it is and no repaint is requested. The new kind matters from the next use of the setting.
    void setSelectionKind(KwCSelectionKind v) { m_selectionKind = v; }
    bool sideWeekSelect() const { return m_sideWeekSelect; }
    void setSideWeekSelect(bool v) { m_sideWeekSelect = v; }
    Qt::DayOfWeek firstWeekDay() const { return m_firstWeekDay; }
    void setFirstWeekDay(Qt::DayOfWeek v);
    QColor selectionColor() const { return m_selectionColor; }
    void setSelectionColor(const QColor &v);
    QColor selectionTextColor() const { return m_selectionTextColor; }
    void setSelectionTextColor(const QColor &v);
    QColor dividersColor() const { return m_dividersColor; }
    void setDividersColor(const QColor &v);
    bool showDividers() const { return m_showDividers; }
    void setShowDividers(bool v);
    bool multiSelect() const { return m_multiSelect; }
    // Turning this off does not trim dates that are already in m_selSet. Call clearSelection() or
    // replaceSelection() if the old choice should go.
    void setMultiSelect(bool v) { m_multiSelect = v; }
    bool canSelectAnother() const { return m_canSelectAnother; }
    void setCanSelectAnother(bool v) { m_canSelectAnother = v; }
    int maxSelections() const { return m_maxSelections; }
    // Negative limits are stored as 0, so code reading m_maxSelections has to deal with 0 and
    // positive values and nothing below.
    void setMaxSelections(int v) { m_maxSelections = v < 0 ? 0 : v; }
    bool customCellsDraw() const { return m_customCellsDraw; }
    void setCustomCellsDraw(bool v);
    bool customCaptionsDraw() const { return m_customCaptionsDraw; }
    void setCustomCaptionsDraw(bool v);
    bool customTitlesDraw() const { return m_customTitlesDraw; }
    void setCustomTitlesDraw(bool v);
    bool flatBorder() const { return m_flatBorder; }
    void setFlatBorder(bool v);
    bool showWeekNumbers() const { return m_showWeekNumbers; }
    void setShowWeekNumbers(bool v);
    QColor linesColor() const { return m_linesColor; }
    void setLinesColor(const QColor &v);
    KwCDayAlignment dayAlignment() const { return m_dayAlignment; }
    void setDayAlignment(KwCDayAlignment v);

    // The settings from here to the holiday engine are not declared as Q_PROPERTY, so
    // setProperty() and style sheets do not reach them. They have to be set through these methods.
    int holidayMask() const { return m_holidayMask; }
    void setHolidayMask(int mask);
    QColor holidayColor() const { return m_holidayColor; }
    void setHolidayColor(const QColor &c);
    QColor publicHolidayColor() const { return m_publicHolidayColor; }
    void setPublicHolidayColor(const QColor &c);
    QColor markColor() const { return m_markColor; }
    void setMarkColor(const QColor &c);
    bool showHolidays() const { return m_showHolidays; }
    void setShowHolidays(bool on);
    QFont smallFont() const { return m_smallFont; }
    void setSmallFont(const QFont &f);
    bool captionMenu() const { return m_captionMenu; }
    void setCaptionMenu(bool on) { m_captionMenu = on; }
    HolidaySource *holidayEngine() const { return m_engine; }
    void setHolidayEngine(HolidaySource *engine);

    // Virtual, so a subclass can decide which days may be chosen, while an owner without a
    // subclass can answer canSelectRequested instead.
    virtual bool canSelect(const QDate &day);

    void setSelectedRange(const QDate &a, const QDate &b);
    void setSelectionStart(const QDate &d);
    void setSelectionEnd(const QDate &d);
    QDate selectionStart() const { return m_selStart; }
    QDate selectionEnd() const { return m_selEnd; }
    void addToSelection(const QDate &a, const QDate &b);
    void removeFromSelection(const QDate &a, const QDate &b);
    void replaceSelection(const QDate &a, const QDate &b);
    void clearSelection();
    bool isSelected(const QDate &d) const;
    int selectedCount() const;
    bool firstSelected(QDate &d) const;
    // Both methods of this walk are const and the class keeps no cursor for them, so the position
    // lives in the caller's d. Pass the date from one call on to the next without changing it.
    bool nextSelected(QDate &d) const;
    void selectToday();
    void showDate(const QDate &d);
    void goToPreviousMonth();
    void goToNextMonth();
    void monthPosition(int month, int year, int &col, int &row) const;
    // The results come back with the column before the week row, but KwCMonth::cells is indexed
    // [week row][column]. Swap them when using one to reach the other.
    void cellOfDay(int day, int gridCol, int gridRow, int &col, int &weekRow) const;
    static bool sameMonth(const QDate &a, const QDate &b);
    // The one-character heading of a weekday column (1 = Monday) in the default locale.
    static QString weekdayTitle(int weekday);
    // Qt counts Monday as 1 up to Sunday as 7. The remainder by 7 moves Sunday to the front: 7 % 7
    // = 0, while Monday stays 1 and Saturday stays 6.
    int firstWeekDayIndex() const { return m_firstWeekDay % 7; }
    // The return value says whether day holds a result. Check it before using day.
    bool dateAt(int x, int y, QDate &day) const;
    // The calendar remembers the box through a QPointer, which turns null once the box is
    // destroyed. Its parent may therefore delete it before the calendar goes.
    QComboBox *countryComboBox();
    // The painter comes from the caller, so the months can also be drawn on a pixmap or a printer
    // page, outside a paint event of this widget.
    void paintMonths(QPainter &p);

    // Builds the shown months again (marks, today) without datesChanged, for
    // owners whose marks changed or who connected markRequested late.
    void refreshMonths();

    QDate firstShown() const { return m_firstShown; }
    QDate lastShown() const { return m_lastShown; }
    // The month record at a grid position (for owners and tests reading what is shown).
    const KwCMonth &monthAt(int col, int row) const;

    // Rectangles of the month at a grid position, inclusive of both corners.
    QRect captionRect(int col, int row) const;
    QRect titleRect(int col, int row, int k) const;
    QRect cellRect(int col, int row, int k, int w) const;
    QRect weekNumberRect(int col, int row, int w) const;

    QSize sizeHint() const override;

signals:
    void selectionChanged();
    // The slot answers by writing to marked, so it must be connected directly. A queued slot would
    // run after the emit had returned and its answer would be lost. The same holds for
    // canSelectRequested.
    void markRequested(QDate day, bool &marked);
    void canSelectRequested(QDate day, bool &canSelect);
    // The painter is lent for the length of the emit. The slot has to draw before it returns and
    // must not keep the pointer; this applies to the caption and title signals too.
    void cellDrawRequested(QDate day, bool selected, bool marked, bool inMonth, QPainter *painter, QRect rect);
    void captionDrawRequested(int month, int year, QPainter *painter, QRect rect);
    void titleDrawRequested(int month, int year, int dayOfWeek, QPainter *painter, QRect rect);
    void datesChanged(QDate newStart, QDate newEnd);
    void dateClicked(QDate day);
    void countryChanged(QString countryCode);

protected:
    void mousePressEvent(QMouseEvent *e) override;
    void mouseReleaseEvent(QMouseEvent *e) override;
    void mouseMoveEvent(QMouseEvent *e) override;
    void keyPressEvent(QKeyEvent *e) override;
    void paintEvent(QPaintEvent *e) override;
    void resizeEvent(QResizeEvent *e) override;

private:
    void recalcLayout();
    // The flag separates a change of the shown dates, which listeners of datesChanged should hear
    // about, from a mere refresh of marks, which should stay silent.
    void rebuildMonths(bool notify);
    void buildMonth(KwCMonth &m, int col, int row, int month, int year);
    KwCMonth &monthRef(int col, int row);
    bool applyRange(QDate a, QDate b);
    bool addDates(QDate a, QDate b);
    bool removeDates(QDate a, QDate b);
    bool replaceDates(QDate a, QDate b);
    void rebuildSortedList();
    void startSelection(int col, int row, int xr, int yr, Qt::KeyboardModifiers mods);
    void showMonthMenu(const QPoint &globalPos);
    void fillCountryBox();
    void onCountryIndexChanged(int index);
    void onRepeatTimer();
    void setFirstMonth(const QDate &d);
    void paintMonth(QPainter &p, int col, int row);
    void drawArrow(QPainter &p, const QRect &r, bool left, const QColor &color);
    int alignFlags() const;

    int m_monthsInWidth = 1;
    int m_monthsInHeight = 1;
    bool m_fixedCellSize = true;
    bool m_flatLook = true;
    // With the default size the day cells of one month take 7 * 16 = 112 by 6 * 16 = 96 pixels,
    // before borders, caption and titles are added.
    int m_dayWidth = 16;
    int m_dayHeight = 16;
    bool m_showLines = true;
    bool m_showNextMonth = false;
    bool m_showPrevMonth = false;
    QColor m_prevMonthColor{192, 192, 192};
    QColor m_nextMonthColor{192, 192, 192};
    int m_borderWidth = 10;
    int m_captionHeight = 0;
    int m_titlesHeight = 0;
    bool m_prevMonthButton = true;
    bool m_nextMonthButton = true;
    bool m_showToday = true;
    QColor m_todayColor{Qt::red};
    QColor m_titlesColor{Qt::black};
    QColor m_captionsColor{Qt::black};
    int m_year = 2000;
    int m_month = 1;
    KwCSelectionKind m_selectionKind = KwCSelectRange;
    bool m_sideWeekSelect = true;
    Qt::DayOfWeek m_firstWeekDay = Qt::Sunday;
    // Unlike the colours around them, this one and m_selectionTextColor have no value here. A
    // default QColor is invalid, so they need one before they are used for painting.
    QColor m_selectionColor;
    QColor m_selectionTextColor;
    QColor m_dividersColor{192, 192, 192};
    bool m_showDividers = false;
    bool m_multiSelect = false;
    bool m_canSelectAnother = true;
    int m_maxSelections = 0;
    bool m_customCellsDraw = false;
    bool m_customCaptionsDraw = false;
    bool m_customTitlesDraw = false;
    bool m_flatBorder = false;
    bool m_showWeekNumbers = false;
    QColor m_linesColor{Qt::black};
    KwCDayAlignment m_dayAlignment = KwCAlignCenter;

    int m_holidayMask = 0;
    QColor m_holidayColor{220, 60, 60};
    QColor m_publicHolidayColor{120, 200, 120};
    QColor m_markColor{210, 150, 30};
    bool m_showHolidays = false;
    QFont m_smallFont;
    bool m_captionMenu = true;
    // Null until an engine is given, so users of holidayEngine() have to test the pointer first.
    HolidaySource *m_engine = nullptr;

    // Row by row means that the record at column col and row row has the index row * monthsInWidth
    // + col: with 3 months across, column 1 of row 2 is entry 7. Resizing the vector invalidates
    // references into it, so do not hold one across a change of the grid.
    std::vector<KwCMonth> m_months;  // monthsInWidth x monthsInHeight, row by row

    // A default QDate is invalid, and date arithmetic on it gives invalid dates again. Test
    // isValid() before computing with the start or the end.
    QDate m_selStart;
    QDate m_selEnd;
    // The set drops duplicates and answers membership quickly but has no order. The sorted list
    // beside it has to be rebuilt whenever the set changes, or a walk through the selection shows
    // old dates.
    QSet<QDate> m_selSet;
    QList<QDate> m_selList;  // m_selSet sorted ascending

    QDate m_anchor;
    QDate m_dragEnd;
    bool m_dragging = false;
    bool m_weekDrag = false;
    bool m_ctrlAdds = false;
    bool m_prevScrolling = false;
    bool m_nextScrolling = false;

    QDate m_firstShown;
    QDate m_lastShown;
    int m_monthWidth = 0;
    int m_monthHeight = 0;

    QTimer *m_repeatTimer = nullptr;
    QPointer<QComboBox> m_countryBox;  // owned by whoever placed it
};
