/*
 * Keeps the calendar's mode, dates and settings and drives two embedded outline views, one for
 * appointments and one for tickler items. The setters for mode, date and settings return early on
 * an unchanged value; otherwise they store it first and then bring the views and cached data into
 * line. While the mode does not show the embedded views, they are held inside an open beginUpdate
 * and build their rows on release. Document edits collect in m_pendingChange and reach
 * m_valueIndex when entries are next needed, while finished ranges are kept in m_entryCache.
 */
#include "views/calendar/larkcalendarview.h"

#include "holidays/holidayengine.h"
#include "model/wellknownfolders.h"
#include "settings/uistrings.h"
#include "storage/larkdocument.h"
#include "views/grid/gridcolumn.h"
#include "views/grid/larkoutlineview.h"

#include <QBitmap>
#include <QFontInfo>
#include <QSplitter>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// The appointment folder every new document has.
// Ranges kept at once; a user paging through years should not grow the cache
// without end.
constexpr int kMaxCachedRanges = 32;

// Both embedded views show a single item column and no folder columns; only the width differs
// between them.
QList<GridColumn> singleItemColumn(int width)
{
    GridColumn c;
    c.folderGid = GridColumn::ItemColumn;
    c.width = width;
    return {c};
}

} // namespace

LarkCalendarView::LarkCalendarView(QWidget *parent) : QWidget(parent)
{
    setAcceptDrops(true);
    // Without tracking, Qt sends mouse moves only while a button is pressed.
    setMouseTracking(true);
    setFocusPolicy(Qt::StrongFocus);
    setMinimumSize(400, 200);

    // exactMatch is false when the system has no such font, and the calendar then uses Arial at
    // the same size.
    QFont f(QStringLiteral("Segoe UI"), 8);
    if (!QFontInfo(f).exactMatch())
        f = QFont(QStringLiteral("Arial"), 8);
    setFont(f);

    // m_monthAnchor is the first day of the month that holds m_currentDate. setCurrentDate keeps
    // the two in step, and month stepping and the month range rely on it.
    m_today = QDate::currentDate();
    m_currentDate = m_today;
    m_monthAnchor = QDate(m_today.year(), m_today.month(), 1);

    // The sidebar-mode icons: 16 x 16 cells of one sheet, magenta transparent.
    const QPixmap sheet(QStringLiteral(":/img/gfx_calendar.bmp"));
    if (!sheet.isNull()) {
        // At least 1, so that a sheet narrower than one cell does not lead to a division by zero
        // below.
        const int perRow = std::max(1, sheet.width() / 16);
        for (int i = 0; i < 5; ++i) {
            // Cells 10 to 14 fill icon slots 0 to 4. On a sheet 128 pixels wide there are 8 cells
            // per row, so cell 10 is column 2 of row 1 and is copied from (32, 16).
            const int cell = 10 + i;
            QPixmap icon = sheet.copy((cell % perRow) * 16, (cell / perRow) * 16, 16, 16);
            icon.setMask(icon.createMaskFromColor(QColor(255, 0, 255)));
            m_sidebarIcons[std::size_t(i)] = icon;
        }
    }

    m_ticklerPane = new QWidget(this);
    m_ticklerPane->hide();
    auto *paneLayout = new QVBoxLayout(m_ticklerPane);
    paneLayout->setContentsMargins(0, 0, 0, 0);
    paneLayout->setSpacing(0);
    m_ticklerView = new LarkOutlineView(m_ticklerPane);
    m_ticklerView->setOutlineMode(OutlineTickler);
    m_ticklerView->setColumns(singleItemColumn(129));
    m_ticklerView->setFolderColumnsShown(false);
    m_ticklerView->setHeaderTitle(uiText(13));
    m_ticklerView->setAddButton(true, uiText(14)); // the text ends in "..." in every language
    // The date is read when the button is clicked, so the request carries the day shown then, not
    // the one at construction.
    connect(m_ticklerView, &LarkGridCore::addButtonClicked, this,
            [this] { emit ticklerAddRequested(m_currentDate); });
    paneLayout->addWidget(m_ticklerView, 1);

    m_appointmentView = new LarkOutlineView(this);
    m_appointmentView->hide();
    m_appointmentView->setOutlineMode(OutlineDay);
    m_appointmentView->setColumns(singleItemColumn(0));
    m_appointmentView->setFolderColumnsShown(false);
    m_appointmentView->setHeaderTitle(uiText(7));
    connect(m_appointmentView, &LarkGridCore::itemDoubleClicked, this,
            [this](LarkGid gid, int) { emit itemDoubleClicked(gid); });

    m_splitter = new QSplitter(this);
    m_splitter->hide();
    // Neither pane can be dragged down to nothing; each stops at its minimum size, set below.
    m_splitter->setChildrenCollapsible(false);
    m_splitter->setHandleWidth(6);
    // Appointments start as the first pane; layoutDayPanes swaps the two when ticklerOnTop asks
    // for it.
    m_splitter->addWidget(m_appointmentView);
    m_splitter->addWidget(m_ticklerPane);
    m_appointmentView->setMinimumSize(140, 60);
    m_ticklerPane->setMinimumSize(240, 60);
    connect(m_splitter, &QSplitter::splitterMoved, this, &LarkCalendarView::onSplitterMoved);
    refreshDayHeaderHolidayContext();
}

LarkCalendarView::~LarkCalendarView() = default;

// ---- document and dates ------------------------------------------------------------

void LarkCalendarView::setDocument(LarkDocument *document)
{
    // The old document must stop reporting here, or its later edits would be merged into the
    // change meant for the new one.
    if (m_documentConnection)
        disconnect(m_documentConnection);
    m_document = document;
    // The index and the ranges describe the previous document, so they go before anything is
    // computed from the new one.
    dropEntryCache();
    recomputeBusyBarData();
    if (document) {
        // Whatever an edit touched, the cached ranges may show it.
        m_documentConnection = connect(document, &LarkDocument::dataChanged, this,
                                       &LarkCalendarView::onDocumentChanged);
    }

    // Model, folders and date are set inside one update on each view. A hidden view already has an
    // update open from holdHiddenEmbeddedViews, so the code relies on these calls nesting.
    m_appointmentView->beginUpdate();
    m_ticklerView->beginUpdate();
    m_appointmentView->setDocumentModel(document);
    m_ticklerView->setDocumentModel(document);
    if (document) {
        m_appointmentView->setViewFolders({LarkFolders::Appointments});
        m_appointmentView->setViewDate(m_currentDate);
        m_ticklerView->setViewFolders(document->model().ticklerFolderGids());
        m_ticklerView->setViewDate(m_currentDate);
    }
    m_appointmentView->endUpdate();
    m_ticklerView->endUpdate();
    update();
}

LarkDocument *LarkCalendarView::document() const
{
    return m_document.data();
}

void LarkCalendarView::setCurrentDate(const QDate &date)
{
    if (date == m_currentDate)
        return;
    // Sent while m_currentDate still holds the old day, so a listener can finish work on that day
    // before the views move on.
    emit aboutToChangeDate(m_currentDate, date);
    m_currentDate = date;
    // An invalid date gives an invalid anchor, which showDetailRange checks for before it sets a
    // month range.
    m_monthAnchor = date.isValid() ? QDate(date.year(), date.month(), 1) : QDate();
    recomputeBusyBarData();
    redateEmbeddedViews();
    // Comes last, so a listener that asks the calendar for its state finds the new date in place
    // everywhere.
    emit dateSelected(date);
}

void LarkCalendarView::updateToday()
{
    // Only the notion of today moves; the date the user has selected stays as it is.
    m_today = QDate::currentDate();
    // The owner calls this after it changed items or options: nothing cached
    // may outlive it.
    dropEntryCache();
    recomputeBusyBarData();
    redateEmbeddedViews();
}

// Day mode always shows the embedded views, Week and Month only in detail mode, and other modes
// not at all. The answer depends on m_viewMode and m_detailMode, so both must be stored before
// this is asked.
bool LarkCalendarView::showsEmbeddedViews() const
{
    return m_viewMode == CalendarDay
        || (m_detailMode && (m_viewMode == CalendarWeek || m_viewMode == CalendarMonth));
}

void LarkCalendarView::holdHiddenEmbeddedViews()
{
    // Hidden, the embedded views only note what they must show; they build
    // their rows once when they are shown again. A click on a day of the
    // Month picture must not rebuild two outline views nobody sees.
    const bool hold = !showsEmbeddedViews();
    // The flag pairs each beginUpdate with exactly one endUpdate. Without this check a second call
    // in the same state would open an update that nothing closes, or close one that was not opened
    // here.
    if (hold == m_embeddedViewsHeld)
        return;
    m_embeddedViewsHeld = hold;
    for (LarkOutlineView *view : {m_appointmentView, m_ticklerView}) {
        if (hold)
            view->beginUpdate();
        else
            view->endUpdate();
    }
}

void LarkCalendarView::redateAppointmentView()
{
    // The date and the slot settings arrive together, and each view builds
    // its rows once for all of them, when the last one is in.
    m_appointmentView->beginUpdate();
    m_ticklerView->beginUpdate();
    if (m_detailMode && (m_viewMode == CalendarWeek || m_viewMode == CalendarMonth))
        showDetailRange();
    else
        m_appointmentView->setViewDate(m_currentDate);
    // The tickler list follows the single current day even when the appointment view shows a whole
    // week or month.
    m_ticklerView->setViewDate(m_currentDate);
    m_appointmentView->setSlotMinutes(m_slotMinutes);
    m_appointmentView->setStartOfDayHour(m_startOfDayHour);
    m_appointmentView->requestRefresh();
    m_ticklerView->endUpdate();
    m_appointmentView->endUpdate();
}

void LarkCalendarView::reloadDayLists()
{
    // Nothing is done while the views are hidden: the setters that show them bring them up to
    // date.
    if (showsEmbeddedViews())
        redateEmbeddedViews();
}

void LarkCalendarView::redateEmbeddedViews()
{
    // This outer update spans the one inside redateAppointmentView, so the new date and the
    // refresh request below lead to one rebuild of the tickler rows.
    m_ticklerView->beginUpdate();
    redateAppointmentView();
    m_ticklerView->requestRefresh();
    m_ticklerView->endUpdate();
    update();
}

// ---- modes ----------------------------------------------------------------------------

void LarkCalendarView::setViewMode(int mode)
{
    if (mode == m_viewMode)
        return;
    // Stored before showsEmbeddedViews is called, which would otherwise answer for the mode being
    // left.
    m_viewMode = mode;
    if (showsEmbeddedViews()) {
        m_appointmentView->show();
        if (mode == CalendarDay)
            m_appointmentView->setViewDate(m_currentDate);
        else
            showDetailRange();
        // Coming from a hidden state, the views are still held during layout and redating; the
        // hold is released last, when all their settings are in.
        layoutDayPanes();
        redateEmbeddedViews();
        holdHiddenEmbeddedViews(); // the rows are built once, now
        return;
    }
    // Going out of view, the hold is taken first, so that the refresh requested below is only
    // noted and no rows are built for a hidden list.
    holdHiddenEmbeddedViews();
    m_appointmentView->hide();
    m_splitter->hide();
    m_ticklerPane->hide();
    m_ticklerView->requestRefresh();
    update();
}

void LarkCalendarView::setDetailMode(bool on)
{
    if (on == m_detailMode)
        return;
    // Outside Week and Month the flag is only stored and announced; it takes effect when
    // setViewMode enters one of those modes.
    m_detailMode = on;
    emit weekDetailModeChanged(on);
    if (m_viewMode == CalendarWeek || m_viewMode == CalendarMonth) {
        if (on) {
            // Range and layout are set before the hold is released, so the rows are built for the
            // detail range straight away.
            showDetailRange();
            m_appointmentView->show();
            layoutDayPanes();
            holdHiddenEmbeddedViews();
        } else {
            // The reverse order of switching on: the hold comes first, and the return to a single
            // day is then noted without building rows.
            holdHiddenEmbeddedViews();
            m_appointmentView->setViewDate(m_currentDate);
            m_splitter->hide();
            m_ticklerPane->hide();
        }
    }
    update();
}

void LarkCalendarView::setSidebarMode(int mode)
{
    if (mode == m_sidebarMode)
        return;
    m_sidebarMode = mode;
    recomputeBusyBarData();
    update();
}

// ---- clamped settings ------------------------------------------------------------------

void LarkCalendarView::setSlotInterval(int minutes)
{
    // The clamped value is the one compared, so asking for 5 minutes while the interval is already
    // 10 changes nothing.
    const int v = std::clamp(minutes, 10, 60);
    if (v == m_slotMinutes)
        return;
    m_slotMinutes = v;
    redateAppointmentView();
    update();
}

void LarkCalendarView::setStartOfDayHour(int hour)
{
    const int v = std::clamp(hour, 0, 23);
    if (v == m_startOfDayHour)
        return;
    m_startOfDayHour = v;
    // The busy bar data is worked out again for a new start hour, which setSlotInterval does not
    // need to do.
    recomputeBusyBarData();
    redateAppointmentView();
    update();
}

void LarkCalendarView::setDefaultAppointmentDuration(int minutes)
{
    // 1440 minutes is a full day, and 0 is allowed.
    const int v = std::clamp(minutes, 0, 1440);
    if (v == m_defaultAppointmentMinutes)
        return;
    m_defaultAppointmentMinutes = v;
    recomputeBusyBarData();
    m_appointmentView->update();
    update();
}

// ---- embedded views ------------------------------------------------------------------------

void LarkCalendarView::reloadTicklerItems()
{
    if (!m_document)
        return;
    // The folder list is read from the model again, so tickler folders added or removed since the
    // last call are taken into account.
    m_ticklerView->setViewFolders(m_document->model().ticklerFolderGids());
    m_ticklerView->requestRefresh();
    update();
}

// False when there is no engine or the date is invalid, so callers need not check for either.
bool LarkCalendarView::isNamedHoliday(const QDate &date) const
{
    return holidayEngine && date.isValid() && !holidayEngine->holidayNames(date).isEmpty();
}

void LarkCalendarView::refreshDayHeaderHolidayContext()
{
    // The test asks the engine of the moment, so a later engine change needs
    // only another refresh.
    m_dayHeaderHolidayContext.weekdayMask = holidayWeekdayMask;
    // The mask and the colours are copied, so a change to those settings shows up in the day
    // headers only after another call; the name test, by contrast, runs afresh for each date.
    m_dayHeaderHolidayContext.holidayFontColor = holidayFontColor;
    m_dayHeaderHolidayContext.namedHolidayFontColor = namedHolidayFontColor;
    m_dayHeaderHolidayContext.isNamedHoliday = [this](const QDate &d) { return isNamedHoliday(d); };
    // The day headers mark weekends and holidays as the calendar's own
    // pictures do.
    m_appointmentView->setWeekendDays(holidayWeekdayMask, holidayFontColor);
    m_appointmentView->setHolidays([this](const QDate &d, int) { return isNamedHoliday(d); }, namedHolidayFontColor);
}

// Week covers seven days, from the week's start to six days later. Month runs from the anchor to
// its last day: 1 February 2024 plus 28 days is 29 February. In any other mode, or with an invalid
// anchor, only the holiday settings are refreshed and the range stays as it was.
void LarkCalendarView::showDetailRange()
{
    refreshDayHeaderHolidayContext();
    if (m_viewMode == CalendarWeek) {
        const QDate s = weekStartOf(m_currentDate, firstDayOfWeek);
        m_appointmentView->setViewDateRange(s, s.addDays(6));
    } else if (m_viewMode == CalendarMonth && m_monthAnchor.isValid()) {
        m_appointmentView->setViewDateRange(m_monthAnchor,
                                            m_monthAnchor.addDays(m_monthAnchor.daysInMonth() - 1));
    }
}

void LarkCalendarView::layoutDayPanes()
{
    const Qt::Orientation orientation = ticklerOnTop ? Qt::Vertical : Qt::Horizontal;
    m_splitter->setOrientation(orientation);
    QWidget *first = ticklerOnTop ? m_ticklerPane : static_cast<QWidget *>(m_appointmentView);
    // The panes are reordered only when the wrong one comes first. insertWidget moves a widget
    // that is already in the splitter, so nothing is added twice.
    if (m_splitter->widget(0) != first) {
        QWidget *second = ticklerOnTop ? static_cast<QWidget *>(m_appointmentView) : m_ticklerPane;
        m_splitter->insertWidget(0, first);
        m_splitter->insertWidget(1, second);
    }
    // A QRect built from two points includes both corners, hence the -1 on the right and bottom
    // edges.
    m_splitter->setGeometry(QRect(QPoint(sidebarWidth(), HeaderHeight), QPoint(width() - 1, height() - 1)));
    m_splitter->show();
    m_appointmentView->show();
    m_ticklerPane->show();
    m_ticklerView->show();

    const int total = orientation == Qt::Vertical ? height() - HeaderHeight : width() - sidebarWidth();
    // The ratio belongs to whichever pane is first. With a total of 600 and a ratio of 0.25, the
    // first pane asks for 150 and the second for 450, and QSplitter fits them to the space it has.
    const int firstSize = int(total * splitterRatio);
    const QList<int> sizes = m_splitter->sizes();
    const int sum = sizes.size() == 2 ? sizes.at(0) + sizes.at(1) : -1;
    if (total != sum)
        m_splitter->setSizes({firstSize, total - firstSize});
    showTicklerPane();
}

void LarkCalendarView::showTicklerPane()
{
    // An invalid colour means none was chosen, and the view keeps the background it has.
    if (ticklerBackgroundColor.isValid())
        m_ticklerView->setBackgroundColor(ticklerBackgroundColor);
    m_ticklerPane->show();
    m_ticklerView->show();
}

void LarkCalendarView::onSplitterMoved()
{
    const QList<int> sizes = m_splitter->sizes();
    if (sizes.size() != 2)
        return;
    const int a = sizes.at(0);
    const int b = sizes.at(1);
    // Keeps the division below from running on an empty splitter.
    if (a + b <= 0)
        return;
    // Stored as a share rather than in pixels, so it can be applied again at another window size:
    // panes of 150 and 450 give 0.25.
    splitterRatio = double(a) / double(a + b);
    emit splitterRatioChanged(splitterRatio);
}

// ---- navigation ------------------------------------------------------------------------------

void LarkCalendarView::showNextMonth()
{
    // Steps from the first of the month, then puts the day back, cut to the month's length. From
    // 31 January 2026 this gives 28 February, and the next step 28 March: the 31st is not
    // remembered.
    const QDate m = m_monthAnchor.addMonths(1);
    setCurrentDate(QDate(m.year(), m.month(), std::min(m_currentDate.day(), m.daysInMonth())));
}

void LarkCalendarView::showPreviousMonth()
{
    const QDate m = m_monthAnchor.addMonths(-1);
    setCurrentDate(QDate(m.year(), m.month(), std::min(m_currentDate.day(), m.daysInMonth())));
}

void LarkCalendarView::stepForward()
{
    // Moves by one unit of the picture shown: a day, a week, a month or a year. Any other mode
    // leaves the date alone.
    switch (m_viewMode) {
    case CalendarDay: setCurrentDate(m_currentDate.addDays(1)); break;
    case CalendarWeek: setCurrentDate(m_currentDate.addDays(7)); break;
    case CalendarMonth: showNextMonth(); break;
    case CalendarYear: setCurrentDate(m_currentDate.addYears(1)); break; // 29 February falls back to the 28th
    default: break;
    }
}

void LarkCalendarView::stepBack()
{
    switch (m_viewMode) {
    case CalendarDay: setCurrentDate(m_currentDate.addDays(-1)); break;
    case CalendarWeek: setCurrentDate(m_currentDate.addDays(-7)); break;
    case CalendarMonth: showPreviousMonth(); break;
    case CalendarYear: setCurrentDate(m_currentDate.addYears(-1)); break;
    default: break;
    }
}

// ---- geometry ------------------------------------------------------------------------------------

QRect LarkCalendarView::headerRect() const
{
    return QRect(QPoint(0, 0), QPoint(width() - 1, HeaderHeight - 1));
}

// The layout's left edge: the header spans the full width, while the month grid and the splitter
// start to the right of this. Zero means that there is no sidebar.
int LarkCalendarView::sidebarWidth() const
{
    switch (m_sidebarMode) {
    case ThreeMonths:
    case WeekBusyBar:
    case MonthBusyBar: return 120;
    case DayBusyBar: return 48;
    default: return 0;
    }
}

QRect LarkCalendarView::sidebarRect() const
{
    const int w = sidebarWidth();
    // A null rectangle when there is no sidebar, so that nothing can be hit or drawn in it.
    return w > 0 ? QRect(QPoint(0, HeaderHeight), QPoint(w - 1, height() - 1)) : QRect();
}

QRect LarkCalendarView::monthGridRect() const
{
    // Each additional calendar switched on lowers the top of the grid by 18 pixels; with two of
    // them it starts at 66 + 36 = 102.
    const int k = int(showIslamicCalendar) + int(showJewishCalendar) + int(showChineseCalendar)
        + int(showJapaneseCalendar);
    return QRect(QPoint(sidebarWidth(), 66 + 18 * k), QPoint(width() - 1, height() - 1));
}

QRect LarkCalendarView::ticklerPaneGeometry() const
{
    // isVisible is also false while a parent is hidden, so a calendar that is not on screen yields
    // an empty rectangle.
    if (!m_ticklerPane->isVisible() || !m_splitter->isVisible())
        return QRect();
    // The pane's geometry is relative to the splitter; adding the splitter's position turns it
    // into calendar coordinates.
    return m_ticklerPane->geometry().translated(m_splitter->pos());
}

// ---- entries ------------------------------------------------------------------------------------

void LarkCalendarView::dropEntryCache()
{
    // Drops both layers, the finished ranges and the index beneath them. The pending change goes
    // too, since the next rebuild reads the whole model anyway.
    m_entryCache.clear();
    m_valueIndex.clear();
    m_pendingChange = LarkChange();
    m_changePending = false;
}

void LarkCalendarView::onDocumentChanged()
{
    // The index takes the edit when entries are next asked for, so a burst of
    // edits while the calendar is hidden costs one update.
    if (m_document) {
        m_pendingChange.merge(m_document->lastChange());
        m_changePending = true;
    }
    // Only the finished ranges are thrown away; the index is kept and later updated from the
    // merged change, which spares a full rebuild.
    m_entryCache.clear();
    recomputeBusyBarData();
    // The day's lists show an item added or moved by any command at once,
    // from the rows the edit touched; held while hidden, they build once
    // when shown.
    for (LarkOutlineView *view : {m_appointmentView, m_ticklerView}) {
        if (m_embeddedViewsHeld || !m_document)
            view->requestRefresh();
        else
            view->refreshForChange(m_document->lastChange());
    }
    update();
}

// Brings the index up to date with as little work as the caller needs. An index not yet built is
// read whole from the model. Otherwise an ordered request runs apply, and an unordered one runs
// applyValues if a change is waiting.
void LarkCalendarView::updateValueIndex(bool ordered)
{
    if (!m_document)
        return;
    const LarkModel &model = m_document->model();
    if (!m_valueIndex.isBuilt())
        m_valueIndex.rebuild(model);
    else if (ordered && (m_changePending || !m_valueIndex.isOrdered()))
        m_valueIndex.apply(model, m_pendingChange);
    else if (!ordered && m_changePending)
        m_valueIndex.applyValues(model, m_pendingChange);
    // The change is now in the index whichever branch ran; kept, it would be applied a second
    // time.
    m_pendingChange = LarkChange();
    m_changePending = false;
}

QList<CalendarEntry> LarkCalendarView::entriesInRange(const QDate &from, const QDate &to)
{
    if (!m_document || !from.isValid() || !to.isValid() || to < from)
        return {};
    // Both ends are part of the key, so overlapping ranges are stored separately, and an empty
    // result is remembered as well.
    const QPair<qint64, qint64> key(from.toJulianDay(), to.toJulianDay());
    const auto it = m_entryCache.constFind(key);
    if (it != m_entryCache.constEnd())
        return it.value();
    // The cache is emptied as a whole rather than by age: with 32 ranges stored, the next new one
    // clears them and starts again alone.
    if (m_entryCache.size() >= kMaxCachedRanges)
        m_entryCache.clear();
    // Must come before the index is queried, as edits since the last query are still waiting in
    // m_pendingChange.
    updateValueIndex(true);
    const QList<CalendarEntry> entries = m_valueIndex.entriesInRange(from, to);
    m_entryCache.insert(key, entries);
    return entries;
}

void LarkCalendarView::setSelectedItemGid(LarkGid gid)
{
    if (gid == m_selectedItemGid)
        return;
    m_selectedItemGid = gid;
    update();
}

void LarkCalendarView::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    update();
}
