#pragma once

#include "model/calendarentries.h"
#include "model/larkchange.h"
#include "model/larkgid.h"

#include <QColor>
#include <QDate>
#include <QHash>
#include <QList>
#include <QPalette>
#include <QPixmap>
#include <QPointer>
#include <QRect>
#include <QSet>
#include <QStringList>
#include <QTime>
#include <QWidget>

#include <array>
#include <functional>
#include <memory>

class HolidayEngine;
class LarkDocument;
class LarkOutlineView;
class QMenu;
class QMimeData;
class QSplitter;

enum CalendarViewMode : int {
    CalendarDay = 0,
    CalendarWeek = 1,
    CalendarMonth = 2,
    CalendarYear = 3,
};

// One clickable entry line of the week or month picture.
struct CalendarHitArea
{
    QRect rect;
    LarkGid itemGid = 0;
    LarkGid folderGid = 0;
    QDate date;
    QTime startTime; // invalid when the entry has no time
};

// One alternative calendar's label for one day.
struct AltCalendarDayLabel
{
    QColor color;
    QString text;
    bool anchoredAtBottom = false; // the Japanese label sits at the very bottom
};

// What the day headers of the embedded appointment view need to mark weekends
// and holidays the way the calendar does.
struct DayHeaderHolidayContext
{
    int weekdayMask = 0;          // bit (dayOfWeek % 7), bit 0 Sunday
    QColor holidayFontColor;
    QColor namedHolidayFontColor;
    std::function<bool(const QDate &)> isNamedHoliday; // false for every date without an engine
};

// "1st", "2nd", "3rd", "4th", "11th", "21st", "112th".
QString ordinalText(int n);

// The seven day boxes of the week picture inside content: three down the
// left column, then two thirds of the right column for days 3 and 4 and its
// last third shared by the last two days.
std::array<QRect, 7> weekDayCells(QRect content);

// Cells of a month picture before the first of the month (the previous
// month's tail), with firstDayOfWeek in Qt's numbering (7 or 0 Sunday).
int monthLeadIn(const QDate &firstOfMonth, int firstDayOfWeek);

// An entry's line in the week picture: "9:00a-10:00a  Dentist" for a timed
// entry, " Dentist : Due Dates" for one without a time.
QString weekEntryText(const CalendarEntry &entry);

// The calendar of a view panel: Day, Week, Month and Year pictures of every
// dated item under a 48-pixel header band, with an optional sidebar. Day mode
// (and Week or Month with the detail switch) embeds the appointment and
// tickler outline views in a splitter instead of painting.
//
// The view never owns or changes items: it holds the document, dates and gids,
// reads the model, and reports everything that concerns the document through
// signals for its owner to act on. Option fields are public because the owner
// copies the options straight in (pushCalendarOptions).
class LarkCalendarView : public QWidget
{
    Q_OBJECT

public:
    enum SidebarMode : int {
        NoSidebar = 0,
        ThreeMonths = 1,
        DayBusyBar = 2,
        WeekBusyBar = 3,
        MonthBusyBar = 4,
    };
    Q_ENUM(SidebarMode)

    static constexpr int HeaderHeight = 48;
    // The year picture: a block per month, its week rows under the name and
    // the day initials.
    static constexpr int YearMonthPitch = 123;
    static constexpr int YearWeekRowsTop = 35;
    static constexpr int YearWeekRowHeight = 14;
    static constexpr int MonthWeeks = 6;
    // What a dragged entry carries: its gid, its start time when it has one,
    // and the day it was shown on (an occurrence of a series moves the series
    // by the days from there).
    static constexpr const char *ItemsMimeType = "application/x-larkspan-items";
    static constexpr const char *TimeMimeType = "application/x-larkspan-calendar-time";
    static constexpr const char *DateMimeType = "application/x-larkspan-calendar-date";

    explicit LarkCalendarView(QWidget *parent = nullptr);
    ~LarkCalendarView() override;

    // ---- document and dates ------------------------------------------------------
    void setDocument(LarkDocument *document);
    LarkDocument *document() const;
    void setCurrentDate(const QDate &date);
    // Builds the rows of the day's appointment and tickler lists afresh, after a change
    // that brought appointments from elsewhere (a calendar sync) rather than typing.
    void reloadDayLists();
    QDate currentDate() const { return m_currentDate; }
    QDate monthAnchor() const { return m_monthAnchor; }
    QDate today() const { return m_today; }
    // Re-reads the system date and refreshes everything shown: the owner's
    // refresh after options, edits, or when the calendar is shown again.
    void updateToday();

    // ---- modes -------------------------------------------------------------------
    void setViewMode(int mode);
    int viewMode() const { return m_viewMode; }
    void setDetailMode(bool on);
    bool detailMode() const { return m_detailMode; }
    void setSidebarMode(int mode);
    int sidebarMode() const { return m_sidebarMode; }

    // ---- clamped settings --------------------------------------------------------
    void setSlotInterval(int minutes);
    int slotMinutes() const { return m_slotMinutes; }
    void setStartOfDayHour(int hour);
    int startOfDayHour() const { return m_startOfDayHour; }
    void setDefaultAppointmentDuration(int minutes);
    int defaultAppointmentMinutes() const { return m_defaultAppointmentMinutes; }

    // ---- embedded views ------------------------------------------------------------
    void reloadTicklerItems();
    void refreshDayHeaderHolidayContext();
    const DayHeaderHolidayContext &dayHeaderHolidayContext() const { return m_dayHeaderHolidayContext; }
    // Whether a date is a named holiday, as the day headers of the embedded
    // appointment view ask it; false without an engine.
    bool isNamedHoliday(const QDate &date) const;
    void showDetailRange();
    void layoutDayPanes();
    void showTicklerPane();
    LarkOutlineView *appointmentView() const { return m_appointmentView; }
    LarkOutlineView *ticklerView() const { return m_ticklerView; }
    QSplitter *splitter() const { return m_splitter; }
    QWidget *ticklerPane() const { return m_ticklerPane; }

    // ---- navigation ----------------------------------------------------------------
    void showNextMonth();
    void showPreviousMonth();
    void stepForward();
    void stepBack();

    // ---- geometry --------------------------------------------------------------------
    QRect headerRect() const;
    int sidebarWidth() const;
    QRect sidebarRect() const;
    QRect monthGridRect() const;
    QRect ticklerPaneGeometry() const;

    // ---- entries and labels --------------------------------------------------------
    // The entries of the range from the attached document, kept per range until
    // the document reports a change, another document is set or the calendar
    // is refreshed; empty without a document.
    QList<CalendarEntry> entriesInRange(const QDate &from, const QDate &to);
    QList<AltCalendarDayLabel> altCalendarDayLabels(const QDate &date, bool longForm) const;
    const QList<CalendarHitArea> &hitAreas() const { return m_hitAreas; }
    // The painters record each entry line they draw; a press searches the
    // lines the last paint recorded, so it never reads the entries again.
    void recordHitArea(const CalendarHitArea &area) { m_hitAreas.append(area); }
    const QSet<int> &monthDaysWithEntries() const { return m_monthDaysWithEntries; }
    void setSelectedItemGid(LarkGid gid);
    LarkGid selectedItemGid() const { return m_selectedItemGid; }
    const std::array<QPixmap, 5> &sidebarIcons() const { return m_sidebarIcons; }

    // ---- painters (the paint handler calls them with its rectangles) ---------------
    void paintMonthStrip(QPainter &p, QRect strip);
    void paintMonthGrid(QPainter &p, QRect grid);
    void paintMonthCell(QPainter &p, QRect cell, int dayNumber, bool isToday, bool isCurrent, bool outsideMonth,
                        bool hasEntries, bool isHoliday, const QDate &date, const QList<CalendarEntry> &entries);
    void paintYear(QPainter &p, QRect content);
    void paintWeek(QPainter &p, QRect content);
    void paintHeaderBand(QPainter &p, QRect band);
    void paintSidebar(QPainter &p, QRect sidebar);
    static int headerBandHeight() { return HeaderHeight; }

    // ---- header band: what the last paint showed, for hit tests and "Copy" --------
    QString headerTitleText;
    QString headerInfoText;
    QRect todayButtonRect;
    QRect detailButtonRect;
    QRect monthSegmentRect;
    QRect daySegmentRect;
    QRect weekSegmentRect;
    QRect yearSegmentRect;
    QRect previousButtonRect;
    QRect nextButtonRect;
    std::array<QRect, 5> sidebarModeButtonRects;
    std::array<QRect, 4> viewModeButtonRects; // Dy, Wk, Mo, Yr
    // The items of the information line, in order, as the band joins them.
    QStringList headerInfoItems();

    // The segment menus, built with their entries wired to act when
    // triggered; the show functions run them modally at a global point.
    enum class HeaderSegment { Day, Month, Week, Year };
    std::unique_ptr<QMenu> segmentMenu(HeaderSegment segment);
    void showDaySegmentMenu(QPoint globalPos);
    void showMonthSegmentMenu(QPoint globalPos);
    void showWeekSegmentMenu(QPoint globalPos);
    void showYearSegmentMenu(QPoint globalPos);

    // ---- sidebar --------------------------------------------------------------------
    void recomputeBusyBarData();
    int countDatedItemsOn(const QDate &date);
    void sidebarClicked(QPoint pos);
    // The day a point of the sidebar shows (a day of a mini month or a busy
    // bar's cell); invalid elsewhere. Items dropped there are dated that day.
    QDate sidebarDateAt(QPoint pos) const;
    QDate miniMonthDayAt(QRect monthRect, const QDate &anyDayOfMonth, QPoint pos) const;
    std::unique_ptr<QMenu> sidebarModeMenu();
    void showSidebarModeMenu(QPoint globalPos);
    const std::array<int, 24> &dayBusyByHour() const { return m_dayBusyByHour; }
    const std::array<int, 7> &weekBusyByDay() const { return m_weekBusyByDay; }
    const std::array<int, 31> &monthBusyByDay() const { return m_monthBusyByDay; }

    // ---- pointer, keys, drag and drop --------------------------------------------
    // The date painted under a point in Week, Month and Year modes; invalid
    // elsewhere and in Day mode.
    QDate dateAt(QPoint pos) const;
    // The gids of an items payload in payload order, each once; parts that
    // are no number, or 0, are skipped.
    static QList<LarkGid> itemGidsFromMime(const QMimeData *mime);
    // The header band's tooltip at a point, empty for none.
    QString tooltipAt(QPoint pos) const;
    // The header's title and information line as "Copy" puts them on the
    // clipboard; empty when the band shows neither.
    QString headerCopyText() const;
    // The header's context menu, its "Copy" wired; null when there is nothing
    // to copy.
    std::unique_ptr<QMenu> headerContextMenu();
    LarkGid dragItemGid() const { return m_dragItemGid; }

    // ---- options the owner copies in -------------------------------------------------
    HolidayEngine *holidayEngine = nullptr; // not owned; may stay null
    double splitterRatio = 0.65;
    int holidayWeekdayMask = 65;            // bit (dayOfWeek % 7), bit 0 Sunday
    QColor holidayColor{232, 232, 255};
    QColor holidayFontColor{255, 0, 0};
    QColor namedHolidayFontColor{0, 128, 0};
    QColor todayColor{255, 255, 0};
    QColor selectedColor{192, 192, 255};
    QColor itemsColor{255, 255, 192};
    QColor outOfMonthColor{224, 224, 224};
    bool showWeekNumbers = false;
    bool showDaysLeft = true;
    bool showZodiac = false;
    bool showIslamicCalendar = false;
    bool showJewishCalendar = false;
    bool showChineseCalendar = false;
    bool showChineseZodiac = false;
    bool showJapaneseCalendar = false;
    int firstDayOfWeek = 1;                 // Qt's numbering, 1 Monday .. 7 Sunday
    int endOfDayHour = 18;
    QColor nowLineColor{255, 0, 0};
    QColor busyColor{0, 128, 192};
    QColor hourLineColor{255, 0, 128};
    QColor halfHourLineColor{128, 192, 192};
    QColor untimedAppointmentColor{0, 128, 0};
    QColor jewishCalendarColor{0, 0, 128};
    QColor islamicCalendarColor{0, 128, 0};
    QColor japaneseCalendarColor{128, 0, 128};
    QColor chineseCalendarColor{192, 0, 0};
    QColor monthBusyColor{96, 96, 192};
    QColor sidebarBackgroundColor;          // invalid: the palette's colour
    QColor dayBackgroundColor;
    QColor ticklerBackgroundColor;
    QColor weekBackgroundColor;
    QColor monthBackgroundColor;
    bool ticklerOnTop = false;

signals:
    void aboutToChangeDate(const QDate &oldDate, const QDate &newDate);
    void dateSelected(const QDate &date);
    void itemDoubleClicked(LarkGid gid);
    void newItemRequested(const QDate &date, const QTime &time);
    void dayContextMenuRequested(const QPoint &globalPos, const QDate &date);
    void splitterRatioChanged(double ratio);
    void ticklerAddRequested(const QDate &date);
    void sidebarModeChanged(LarkCalendarView::SidebarMode mode);
    void weekDetailModeChanged(bool enabled);
    // fromDate: the day the dragged entry was shown on; invalid for items
    // from elsewhere.
    void itemsDroppedOnDate(const QList<LarkGid> &itemGids, const QDate &date, const QTime &time,
                            const QDate &fromDate);
    void itemsDroppedOnTickler(const QList<LarkGid> &itemGids, const QDate &date);

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    bool event(QEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void contextMenuEvent(QContextMenuEvent *event) override;
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dragMoveEvent(QDragMoveEvent *event) override;
    void dropEvent(QDropEvent *event) override;
    // Runs the drag of an entry line with its payload, offering a copy; the
    // calendar does not use the result. Takes the payload.
    virtual void runEntryDrag(QMimeData *payload);

private:
    bool pressHeader(QPoint p);
    void clearDragCandidate();
    struct SidebarHit
    {
        QDate day;
        int monthStep = 0; // -1 / +1: the arrows of the three months' middle title
    };
    SidebarHit sidebarHitAt(QPoint pos) const;
    // The day a drop at pos lands on: a day of the picture or of the sidebar.
    QDate dropDateAt(QPoint pos) const;
    QDate weekDateAt(QPoint p) const;
    QDate yearDateAt(QPoint p) const;
    QDate monthDateAt(QPoint p) const;
    bool showsEmbeddedViews() const;
    void redateEmbeddedViews();      // both steps of re-dating
    void holdHiddenEmbeddedViews();
    void redateAppointmentView();    // the first step alone
    void dropEntryCache();  // and the value index: everything is read afresh
    // Brings the value index up to the edits reported since; ordered for
    // the entry lists, which keep outline order.
    void updateValueIndex(bool ordered);
    void onDocumentChanged();
    void onSplitterMoved();
    bool isHoliday(const QDate &date) const;
    void paintMiniMonth(QPainter &p, QRect r, const QDate &month, bool arrows);
    void countIndexedItems(const QDate &from, int days, int *counts);
    void paintDayBusyBar(QPainter &p, QRect r);
    void paintWeekBusyBar(QPainter &p, QRect r);
    void paintMonthBusyBar(QPainter &p, QRect r);
    void paintHourLabels(QPainter &p, int x1, int top, int height);
    void chooseSegmentDate(const QDate &date);
    QColor role(QPalette::ColorRole r) const { return palette().color(r); }
    QFont fontOfSize(int points) const;
    QFont monthEntryFont() const;
    int monthCellLines(int cellHeight) const;

    QPointer<LarkDocument> m_document;
    int m_viewMode = CalendarDay;
    QSplitter *m_splitter = nullptr;
    QDate m_monthAnchor;
    QDate m_currentDate;
    QDate m_today;
    LarkOutlineView *m_ticklerView = nullptr;
    QWidget *m_ticklerPane = nullptr;
    LarkOutlineView *m_appointmentView = nullptr;
    QSet<int> m_monthDaysWithEntries;
    QList<CalendarHitArea> m_hitAreas;
    LarkGid m_selectedItemGid = 0;
    // The entry line a left press landed on, until the button is released or
    // its drag starts.
    QPoint m_dragPressPos;
    LarkGid m_dragItemGid = 0;
    QDate m_dragDate;
    QTime m_dragTime;
    bool m_detailMode = false;
    bool m_embeddedViewsHeld = false; // hidden: their refreshes wait until shown
    int m_sidebarMode = DayBusyBar;
    int m_startOfDayHour = 8;
    int m_slotMinutes = 60;
    int m_defaultAppointmentMinutes = 60;
    std::array<QPixmap, 5> m_sidebarIcons;
    DayHeaderHolidayContext m_dayHeaderHolidayContext;
    std::array<int, 24> m_dayBusyByHour{};
    std::array<int, 7> m_weekBusyByDay{};
    std::array<int, 31> m_monthBusyByDay{};

    // The document's date values, brought up to date from the change records
    // the document reports; and the entries of each range asked since.
    CalendarValueIndex m_valueIndex;
    LarkChange m_pendingChange;
    bool m_changePending = false;
    QHash<QPair<qint64, qint64>, QList<CalendarEntry>> m_entryCache;
    QMetaObject::Connection m_documentConnection;
};

// A flat raised button face (Button fill, Light top-left edges and Mid
// bottom-right ones, or the reverse and the pressedFill colour when pressed);
// no text.
void drawBevelButton(QPainter &p, QRect r, const QPalette &palette, bool pressed, QPalette::ColorRole pressedFill);
// A raised flat button with its text centred and elided to fit; the caller
// sets the font. The colours come from palette (the application's by default).
void drawSegmentButton(QPainter &p, QRect r, const QString &text, const QPalette &palette = QPalette());
