/*
 * Connects a calendar's two grids to the panel and turns their clicks, drags and dialogs into
 * writes of dated values. Times travel as minutes of the day and are clamped before
 * insertAppointmentAt creates the item, refreshes the grid and opens the editor. A label click
 * goes through a modal dialog, whose result reaches the document through rewriteDatedValue. The
 * date comes from the calendar that owns the grid, the default length from the main calendar. An
 * edit open during a date change is carried from one signal handler to the next in two members, so
 * those handlers belong together.
 */
#include "views/panel/larkviewpanel.h"
#include "model/wellknownfolders.h"

#include "model/calendarentries.h"
#include "storage/datevalue.h"
#include "storage/larkdocument.h"
#include "views/calendar/dialogaddappt.h"
#include "views/calendar/dialogaddtickler.h"
#include "views/calendar/larkcalendarview.h"
#include "views/editor/larkcelleditor.h"
#include "views/grid/larkoutlineview.h"
#include "views/grid/larkrowid.h"
#include "items/appointmenttext.h"
#include "widgets/kwcalendar.h"

#include <QTimer>

#include <utility>

// The calendar surface of a panel: appointments made by clicking or dragging
// over free slots of the day grid, and the appointment and tickler dialogs a
// click on an entry's date label opens. Every change is one undoable edit of
// the document.

namespace {

// Minute 1435, that is 23:55. Starts are clamped to it, and an end computed from the default
// length is cut to it, so such an end stays on the same day.
constexpr int kLastSlotStart = 23 * 60 + 55;
constexpr int kOutlineTicklerMode = 2;
constexpr int kOutlineDayMode = 3;

// The default length of a new appointment; the calendar holds the option.
int defaultDuration(const LarkCalendarView *calendar)
{
    // A missing calendar and a zero or negative option both give 60, so callers can add the result
    // without checking it.
    const int minutes = calendar ? calendar->defaultAppointmentMinutes() : 60;
    return minutes > 0 ? minutes : 60;
}

} // namespace

// Run this once per calendar: connections to lambdas add up, and a second set would insert two
// appointments for one click.
void LarkViewPanel::wireCalendarSurface(LarkCalendarView *calendar)
{
    if (!calendar)
        return;
    LarkOutlineView *day = calendar->appointmentView();
    LarkOutlineView *tickler = calendar->ticklerView();
    if (day) {
        // The signals carry just minutes or ids, so the lambdas capture the grid; the handlers
        // need it to find the date of the right calendar.
        connect(day, &LarkOutlineView::requestInsertAtTimeSlot, this,
                [this, day](int minute) { onInsertAtTimeSlot(minute, day); });
        connect(day, &LarkOutlineView::requestInsertAtTimeRange, this,
                [this, day](int start, int end) { onInsertAtTimeRange(start, end, day); });
        connect(day, &LarkOutlineView::dateLabelClicked, this,
                [this, day](LarkGid gid) { onDateLabelClicked(gid, day); });
        connect(day, &LarkOutlineView::appointmentTimeDropRequested, this,
                [this, day](LarkGid gid, int minute) { moveAppointmentToTime(day, gid, minute); });
    }
    wireDateDrops(day);
    wireDateDrops(tickler);
    if (tickler)
        connect(tickler, &LarkOutlineView::dateLabelClicked, this,
                [this, tickler](LarkGid gid) { onDateLabelClicked(gid, tickler); });

    connect(calendar, &LarkCalendarView::itemsDroppedOnDate, this,
            [this, calendar](const QList<LarkGid> &gids, const QDate &date, const QTime &time, const QDate &from) {
                // The null source view makes the handler treat the drop as coming from a calendar
                // day, and it moves the main calendar to the new date itself.
                dropItemsOnCalendarDay(gids, date, time, nullptr, from);
                // A calendar beside the main one follows its own drop.
                if (calendar != m_calendarView && date.isValid()) {
                    calendar->setCurrentDate(date);
                    calendar->updateToday();
                }
            });
    connect(calendar, &LarkCalendarView::itemsDroppedOnTickler, this,
            [this, calendar](const QList<LarkGid> &gids, const QDate &date) {
                dropItemsOnCalendarTickler(calendar, gids, date);
            });

    // An edit open in this calendar is written before the date changes, and
    // reopens on its item when the new date shows it too.
    connect(calendar, &LarkCalendarView::aboutToChangeDate, this, [this, day, tickler](const QDate &, const QDate &) {
        if (!m_cellEditor || !m_cellEditor->isEditing())
            return;
        QWidget *holder = m_cellEditor->parentWidget();
        // An edit in some other view is committed as well, but not remembered for reopening. The
        // cast below is sound because the holder has been compared with the two captured grids.
        const bool here = holder && (holder == day || holder == tickler);
        m_dateChangeEditItem = here ? m_cellEditor->editedItem() : 0;
        m_dateChangeEditView = here ? static_cast<LarkOutlineView *>(holder) : nullptr;
        m_cellEditor->commit(true);
    });
    connect(calendar, &LarkCalendarView::dateSelected, this, [this](const QDate &) {
        // Taking the item out and leaving 0 means one edit reopens at most once; a later date
        // change without an open edit finds nothing to do.
        const LarkGid item = std::exchange(m_dateChangeEditItem, 0);
        const QPointer<LarkOutlineView> view = m_dateChangeEditView;
        m_dateChangeEditView = nullptr;
        if (item == 0 || !view)
            return;
        // Reopening waits for the next turn of the event loop, after the slots that answer this
        // signal directly have run. By then the grid may be gone, which the QPointer shows, or may
        // not list the item on the new date, which gives a negative row.
        QTimer::singleShot(0, this, [this, item, view] {
            if (!view || view->rowOf(item) < 0)
                return;
            view->setCurrentItem(item);
            openEditorOnItem(item, view);
        });
    });
    bindCalendarNotepads(calendar);
}

// A null view, or one that belongs to neither calendar, falls back to the main calendar. The
// result can be null when the panel has none.
LarkCalendarView *LarkViewPanel::calendarOwning(const LarkGridCore *view) const
{
    LarkCalendarView *right = rightCalendarView();
    if (right && view && (view == right->appointmentView() || view == right->ticklerView()))
        return right;
    return m_calendarView;
}

void LarkViewPanel::updateCalendars()
{
    for (LarkCalendarView *calendar : {m_calendarView, rightCalendarView()}) {
        if (!calendar)
            continue;
        calendar->updateToday();
        for (LarkOutlineView *view : {calendar->appointmentView(), calendar->ticklerView()})
            if (view)
                view->refresh();
    }
}

// The result is a valid date in either case: without a calendar, or with one whose date is
// invalid, it is today. Callers therefore build values from it unchecked.
QDate LarkViewPanel::calendarDateForView(const LarkGridCore *view) const
{
    const LarkCalendarView *calendar = calendarOwning(view);
    const QDate date = calendar ? calendar->currentDate() : QDate();
    return date.isValid() ? date : QDate::currentDate();
}

// With a default of 60, a click at minute 1410 (23:30) would end at 1470, past midnight, so the
// end becomes 1435 (23:55).
void LarkViewPanel::onInsertAtTimeSlot(int minuteOfDay, LarkOutlineView *sourceView)
{
    const int start = qBound(0, minuteOfDay, kLastSlotStart);
    insertAppointmentAt(sourceView, start, qMin(start + defaultDuration(m_calendarView), kLastSlotStart));
}

void LarkViewPanel::onInsertAtTimeRange(int startMinute, int endMinute, LarkOutlineView *sourceView)
{
    // The clamped start is what the end is compared with. A drag from 540 to 600 gives 9:00 to
    // 10:00; a range from 540 to 540 with a default of 60 gives the same. A dragged end may reach
    // 1439 (23:59), later than a computed one.
    const int start = qBound(0, startMinute, kLastSlotStart);
    // An empty or reversed range is a click: the default length applies.
    const int end = start < endMinute ? qMin(endMinute, 1439)
                                      : qMin(start + defaultDuration(m_calendarView), kLastSlotStart);
    insertAppointmentAt(sourceView, start, end);
}

// Returns the new item's id, or 0 when the view is read-only or the document refuses the item; the
// undo entry and the grid are touched only after success.
LarkGid LarkViewPanel::insertAppointmentAt(LarkOutlineView *view, int startMinute, int endMinute)
{
    if (!m_document || !view || view->isReadOnly())
        return 0;
    const QDate date = calendarDateForView(view);
    DateValue value;
    value.text = appointmentValueText(date, startMinute, endMinute);
    // The times are stored twice, in the text and as slots. Both must come from the same minutes,
    // because editAppointment asks for the slots first when it opens the item again.
    value.details.start_time = slotOfMinute(startMinute);
    value.details.end_time = slotOfMinute(endMinute);
    value.hasDetails = true;
    // The undo state is copied before the item is created, since afterwards it would include the
    // creation. The 0 is filled in below with the serial read once the item exists.
    AppointmentUndo before{std::make_shared<const LarkUndoSnapshot>(m_document->undoSnapshot),
                           m_document->undoAvailable, 0};
    const LarkGid gid = m_document->createDatedItem(QString(), LarkFolders::Appointments, value);
    if (gid == 0) {
        emit statusMessage(tr("The appointment could not be added; the document is unchanged."), 5000);
        return 0;
    }
    before.serial = m_document->changeSerial();
    m_appointmentUndo.insert(gid, before);
    // A new appointment left empty goes again; until it has text its row
    // shows in full so the editor has room.
    m_abandonableAppointments.insert(gid);
    view->setItemFullText(gid, true);
    // The grid has to list the new row before it can be made current and hold the editor, so the
    // refresh comes first.
    view->refresh();
    view->setCurrentItem(gid);
    openEditorOnItem(gid, view);
    return gid;
}

void LarkViewPanel::onDateLabelClicked(LarkGid gid, LarkOutlineView *view)
{
    if (!m_document || !view || view->isReadOnly() || !m_document->model().item(gid))
        return;
    bool changed = false;
    // The grid's mode picks the dialog; in another mode the click changes nothing. The grid is
    // refreshed and the item selected again only after a successful write, so a cancelled dialog
    // leaves the view alone.
    if (view->outlineMode() == kOutlineTicklerMode)
        changed = editTicklerOptions(gid, view);
    else if (view->outlineMode() == kOutlineDayMode)
        changed = editAppointment(gid, calendarDateForView(view));
    if (changed) {
        view->refresh();
        view->setCurrentItem(gid);
    }
}

// Returns true only when the dialog was accepted and the document took the value. The fallback
// date counts only when the stored text has no valid date.
bool LarkViewPanel::editAppointment(LarkGid gid, const QDate &fallbackDate)
{
    const LarkNode *node = m_document ? m_document->model().item(gid) : nullptr;
    if (!node)
        return false;
    const QString valueText = node->folderValues.value(LarkFolders::Appointments).toString();
    const FolderValueDetails details = m_document->model().folderValueDetails(gid, LarkFolders::Appointments);
    // The slots of the details come first, so an appointment stored only as
    // slots opens at its own times and keeps them when accepted unchanged.
    QTime start;
    QTime end;
    bool hasTime = false;
    appointmentTimes(details, valueText, &start, &end, &hasTime);
    QDate date = calendarBaseDate(valueText);
    if (!date.isValid())
        date = fallbackDate.isValid() ? fallbackDate : QDate::currentDate();
    const LarkCalendarView *calendar = m_calendarView;
    const int duration = defaultDuration(calendar);
    // Gaps are filled in order, because the end depends on the start. With neither time and a
    // length of 60 the dialog shows 9:00 to 10:00. A start of 23:15 is minute 1395, and 1455 is
    // past the last slot, so the end becomes 23:55.
    if (!start.isValid())
        start = QTime(9, 0);
    if (!end.isValid()) {
        const int e = start.hour() * 60 + start.minute() + duration;
        end = e <= kLastSlotStart ? QTime(e / 60, e % 60) : QTime(23, 55);
    }
    // An end earlier than the start, such as 22:00 to 1:00, is cut to 23:55 because both times
    // belong to one date.
    if (end < start)
        end = QTime(23, 55);

    DialogAddAppt dialog(date, calendar ? calendar->firstDayOfWeek : 0, calendar ? calendar->holidayWeekdayMask : 0,
                         calendar ? calendar->startOfDayHour() : 8, duration, this);
    dialog.setWindowTitle(tr("Edit Appointment"));
    dialog.setText(node->text);
    dialog.setStartTime(start.hour(), start.minute());
    dialog.setEndTime(end.hour(), end.minute());
    if (details.recurring_type > 0)
        dialog.setRecurrence(details);
    if (dialog.exec() != QDialog::Accepted)
        return false;

    // The stored details are the base and the dialog's answers are laid over them, so a detail the
    // dialog does not set survives the edit.
    DateValue value;
    value.text = dialog.appointmentValue();
    value.details = details;
    dialog.applyTo(value.details);
    value.hasDetails = !value.details.isEmpty();
    // The same folder is given as source and target, so the value stays where it is; text and date
    // go in one call and succeed or fail together.
    if (!m_document->rewriteDatedValue(gid, LarkFolders::Appointments, LarkFolders::Appointments, value, dialog.text())) {
        emit statusMessage(tr("The appointment could not be changed; the document is unchanged."), 5000);
        return false;
    }
    return true;
}

bool LarkViewPanel::editTicklerOptions(LarkGid gid, LarkOutlineView *view)
{
    const LarkModel &model = m_document->model();
    const LarkNode *node = model.item(gid);
    if (!node)
        return false;
    LarkGid folder = 0;
    // An item can have dates in several tickler folders. The row tells which one is shown; without
    // a usable row, the first tickler folder holding a value for the item is taken, and with none
    // there is nothing to edit.
    const int row = view->rowOf(gid);
    if (row >= 0 && row < view->rowCount() && view->rowId(row) == gid)
        folder = view->folderOfRow(row);
    if (folder == 0)
        for (LarkGid tickler : model.ticklerFolderGids())
            if (node->folderValues.contains(tickler)) {
                folder = tickler;
                break;
            }
    if (folder == 0)
        return false;

    const QDate stored =
        QDate::fromString(node->folderValues.value(folder).toString().left(10), QStringLiteral("yyyy-MM-dd"));
    const QDate date = stored.isValid() ? stored : QDate::currentDate();
    const FolderValueDetails details = model.folderValueDetails(gid, folder);
    DialogAddTickler dialog(date, model, this);
    dialog.setEditMode(true);
    dialog.setText(node->text);
    dialog.setDate(date);
    dialog.setTargetFolderGid(folder);
    dialog.setAdvanceWarning(details.advance_warning);
    dialog.setCarryForward(details.carry_forward);
    if (dialog.exec() != QDialog::Accepted)
        return false;

    const QDate newDate = dialog.date().isValid() ? dialog.date() : date;
    const LarkGid target = dialog.targetFolderGid() != 0 ? dialog.targetFolderGid() : folder;
    const QString text = dialog.text();
    // Accepting without a change writes nothing. An unreadable stored date never equals the valid
    // new one, so accepting the dialog then does write a proper date.
    if (text == node->text && target == folder && newDate == stored && dialog.advanceWarning() == details.advance_warning
        && dialog.carryForward() == details.carry_forward)
        return false;
    DateValue value;
    value.text = newDate.toString(QStringLiteral("yyyy-MM-dd"));
    value.details = details;
    value.details.advance_warning = dialog.advanceWarning();
    value.details.carry_forward = dialog.carryForward();
    value.hasDetails = !value.details.isEmpty();
    // Source and target may differ here: choosing another folder moves the date there in the same
    // call that changes text and options.
    if (!m_document->rewriteDatedValue(gid, folder, target, value, text)) {
        emit statusMessage(tr("The tickler options could not be changed; the document is unchanged."), 5000);
        return false;
    }
    return true;
}
