/*
 * Turns drops on the calendar into dated values, with dropRuleFor choosing between new children
 * and moved dates by the surface the items came from. The members addDatedChildren and
 * moveItemsDateValues each run a free function of the same name inside a LarkEdit and commit it.
 * Their callers go on to refresh and select only when something was written. A day drop brings the
 * main calendar to the new date, while a tickler drop refreshes both calendars. Retiming within
 * the day grid has its own path through moveAppointment.
 */
#include "views/panel/larkviewpanel.h"

#include "items/calendardrops.h"
#include "model/calendarentries.h"
#include "storage/datevalue.h"
#include "storage/larkdocument.h"
#include "storage/larkedit.h"
#include "views/calendar/dialogaddtickler.h"
#include "views/calendar/larkcalendarview.h"
#include "views/grid/larkoutlineview.h"
#include "items/appointmenttext.h"
#include "items/calendardroprules.h"
#include "views/phonebook/phonebookcontacts.h"

#include <QMap>

// Items dropped onto the calendar from the panel's other surfaces, and an
// appointment dragged to another time of the day grid. A drop either gives
// each item a dated child (the item stays where it was) or moves the items'
// own dates into the target's date folder. Each change is written as checked
// transactions; a refused write leaves the model and the file as they were
// and the status bar says what was kept.

namespace {

// Day drops write to folder 4. Folder 15 is used for a tickler drop only when the model lists no
// tickler folder.
constexpr LarkGid kAppointments = 4;
constexpr LarkGid kDefaultTicklerFolder = 15;
bool isDateFolder(const LarkModel &model, LarkGid folder)
{
    // An unknown folder id gives false too, so this check also covers folders that do not exist.
    const LarkFolder *f = model.folder(folder);
    return f && f->effectiveType() == LarkFolder::Date;
}

// The text of the child a drop makes under an item: a contact keeps its name
// (prefixed once) and names its work number.
QString dropChildText(const LarkModel &model, LarkGid item, const DropRule &rule)
{
    const LarkNode *node = model.item(item);
    const QString text = node ? node->text : QString();
    if (rule.source != DropSurface::PhoneBook)
        return rule.prefix + text;
    // The prefix test ignores case. If the prefix were "Call: ", the text "call: office" would
    // stay as it is, and with the work number 555 the child would read "call: office, W: 555".
    // Other surfaces get the prefix in front of the text without this test.
    QString child = text.startsWith(rule.prefix, Qt::CaseInsensitive) ? text : rule.prefix + text;
    const QString phone = contactWorkPhone(model, item);
    if (!phone.isEmpty())
        child += QStringLiteral(", W: ") + phone;
    return child;
}

} // namespace

int LarkViewPanel::defaultAppointmentMinutes() const
{
    const int minutes = m_calendarView ? m_calendarView->defaultAppointmentMinutes() : 60;
    return minutes > 0 ? minutes : 60;
}

QList<LarkGid> LarkViewPanel::distinctDropItems(const QList<LarkGid> &gids) const
{
    // The leading :: is needed: without it the name would find this member instead of the free
    // function.
    return m_document ? ::distinctDropItems(m_document->model(), gids) : QList<LarkGid>();
}

QList<LarkGid> LarkViewPanel::addDatedChildren(const QList<LarkGid> &parents, const QStringList &texts, LarkGid folder,
                                               const DateValue &value)
{
    // Parents and texts are parallel lists, so different lengths are rejected before an edit
    // begins. An empty result tells the caller that nothing was written.
    if (!m_document || parents.isEmpty() || parents.size() != texts.size())
        return {};
    LarkEdit edit(*m_document);
    const QList<LarkGid> made = ::addDatedChildren(edit, parents, texts, folder, value);
    // The commit is tried only when children were made; otherwise the edit is left uncommitted and
    // the same message is shown.
    if (made.isEmpty() || !edit.commit()) {
        emit statusMessage(tr("The dated items could not be added; the document is unchanged."), 5000);
        return {};
    }
    return made;
}

// Returns true only when at least one date moved, so a caller may then take moved->first()
// unchecked. Both output pointers must be valid, since they are reset before anything is tested.
bool LarkViewPanel::moveItemsDateValues(LarkGid folder, const QList<LarkGid> &gids, const QDate &date,
                                        const QTime &time, int minutes, QList<LarkGid> *moved, bool *fromOtherFolder,
                                        LarkGid placeAfter, const QDate &fromDate, bool toTime)
{
    moved->clear();
    *fromOtherFolder = false;
    if (!m_document || folder == 0 || gids.isEmpty() || !date.isValid() || !isDateFolder(m_document->model(), folder))
        return false;
    DateMove move;
    LarkEdit edit(*m_document);
    bool ok = ::moveItemsDateValues(edit, folder, gids, date, time, minutes, &move, fromDate, toTime);
    // The moved items follow the item above the drop point in the section.
    bool placed = true;
    // LarkGid(-1) means that the order in the section is left alone; 0 is passed on like an
    // ordinary id.
    if (ok && placeAfter != LarkGid(-1))
        placed = placeInTopLevelList(edit, folder, move.moved, placeAfter);
    // Dates and placement share one edit. If the placement fails, the commit is skipped, so items
    // do not get a new date without their place in the list.
    ok = ok && placed && edit.commit();
    if (!ok) {
        emit statusMessage(tr("The dates could not be moved; the document is unchanged."), 5000);
        return false;
    }
    *moved = move.moved;
    *fromOtherFolder = move.fromOtherFolder;
    // A refusal of some items does not undo the others. With two moved and another refused, the
    // message counts 2 and the result is true; with none moved the result is false although the
    // commit went through.
    if (move.refused)
        emit statusMessage(tr("Some dates could not be moved; %n item(s) have the new date.", nullptr,
                              int(moved->size())),
                           5000);
    return !moved->isEmpty();
}

// The date is set before the row is looked up, because the day list shows the items of its current
// date. An item it does not list, or a select of 0, leaves the selection alone.
void LarkViewPanel::showDropOnMainCalendar(const QDate &date, LarkGid select)
{
    LarkCalendarView *calendar = m_calendarView;
    if (!calendar)
        return;
    // The calendar and its lists took the edit from its record already.
    if (date.isValid())
        calendar->setCurrentDate(date);
    if (LarkOutlineView *day = calendar->appointmentView()) {
        if (select != 0 && day->rowOf(select) >= 0)
            day->setCurrentItem(select);
    }
}

void LarkViewPanel::dropItemsOnCalendarDay(const QList<LarkGid> &gids, const QDate &date, const QTime &time,
                                           LarkOutlineView *sourceView, const QDate &fromDate, bool toTime)
{
    if (!m_document || gids.isEmpty() || !date.isValid())
        return;
    // Without a source view the drop counts as coming from a calendar day itself.
    const DropSurface source =
        sourceView ? dropSurfaceOfOutlineMode(sourceView->outlineMode()) : DropSurface::CalendarDay;
    const DropRule rule = dropRuleFor(source, DropSurface::CalendarDay);
    const int minutes = defaultAppointmentMinutes();
    const LarkModel &model = m_document->model();

    if (rule.action == DropAction::CreateChildSubItem) {
        // Several lines of one contact make one appointment under the contact.
        const QList<LarkGid> items = source == DropSurface::PhoneBook ? distinctDropItems(gids) : gids;
        QList<LarkGid> parents;
        QStringList texts;
        // Both lists grow together, so a missing item is skipped in both: three ids with one
        // unknown give two parents and two texts, as addDatedChildren requires.
        for (LarkGid item : items)
            if (model.item(item)) {
                parents.append(item);
                texts.append(dropChildText(model, item, rule));
            }
        // One value is built for the whole drop, so the children share its date and time.
        const QList<LarkGid> children =
            addDatedChildren(parents, texts, kAppointments, makeDateValue(date, time, minutes));
        if (children.isEmpty())
            return;
        showDropOnMainCalendar(date, children.first());
        if (sourceView)
            sourceView->refresh();
        return;
    }

    QList<LarkGid> moved;
    bool fromOtherFolder = false;
    // A day drop asks for no place in a list, hence LarkGid(-1). A false result has already been
    // reported where a write failed, and it leaves nothing to select.
    if (!moveItemsDateValues(kAppointments, gids, date, time, minutes, &moved, &fromOtherFolder, LarkGid(-1),
                             fromDate, toTime))
        return;
    showDropOnMainCalendar(date, moved.first());
    // The main calendar's day grid was dealt with in the line above; a source view elsewhere still
    // needs its own refresh.
    if (sourceView && (!m_calendarView || sourceView != m_calendarView->appointmentView()))
        sourceView->refresh();
}

void LarkViewPanel::dropItemsOnTicklerFolder(LarkOutlineView *ticklerView, LarkGid folder, const QList<LarkGid> &gids,
                                             LarkGid insertAfter, LarkOutlineView *sourceView)
{
    if (!m_document || gids.isEmpty())
        return;
    // No date comes with this drop: it is the one shown by the calendar that owns the tickler
    // list.
    const QDate date = calendarDateForView(ticklerView);
    const DropSurface source =
        sourceView ? dropSurfaceOfOutlineMode(sourceView->outlineMode()) : DropSurface::CalendarTickler;
    const DropRule rule = dropRuleFor(source, DropSurface::CalendarTickler);
    if (rule.action == DropAction::CreateChildSubItem) {
        addTicklerChildItems(sourceView, gids, folder, date);
        return;
    }

    QList<LarkGid> moved;
    bool fromOtherFolder = false;
    // The null QTime says that the target has no time of day. Here insertAfter does matter, and
    // the moved items are placed after it in the same edit.
    if (!moveItemsDateValues(folder, gids, date, QTime(), defaultAppointmentMinutes(), &moved, &fromOtherFolder,
                             insertAfter))
        return;
    if (ticklerView) {
        ticklerView->refresh();
        if (ticklerView->rowOf(moved.first()) >= 0)
            ticklerView->setCurrentItem(moved.first());
    }
    updateCalendars();
}

void LarkViewPanel::addTicklerChildItems(LarkOutlineView *sourceView, const QList<LarkGid> &gids, LarkGid folder,
                                         const QDate &date)
{
    if (!m_document || gids.isEmpty())
        return;
    const LarkModel &model = m_document->model();
    if (!model.item(gids.first()))
        return;
    // A drop without a source view follows the notepad's rule here, unlike in the two drop
    // handlers above. The caller has already chosen to make children, so the rule serves only for
    // the text.
    const DropSurface source = sourceView ? dropSurfaceOfOutlineMode(sourceView->outlineMode()) : DropSurface::Notepad;
    DropRule rule = dropRuleFor(source, DropSurface::CalendarTickler);
    const QDate start = date.isValid() ? date : QDate::currentDate();
    DialogAddTickler dialog(start, model, this);
    dialog.setText(dropChildText(model, gids.first(), rule));
    dialog.setDate(start);
    if (folder != 0)
        dialog.setTargetFolderGid(folder);
    if (dialog.exec() != QDialog::Accepted)
        return;
    const QDate day = dialog.date().isValid() ? dialog.date() : start;
    const LarkGid target = dialog.targetFolderGid() != 0 ? dialog.targetFolderGid() : folder;
    // The dialog may name no folder and the caller may have passed 0. Such a target, or one that
    // holds no dates, ends the drop before anything is written.
    if (target == 0 || !isDateFolder(model, target))
        return;

    QList<LarkGid> parents;
    QStringList texts;
    for (LarkGid item : gids) {
        if (!model.item(item))
            continue;
        // This is read before the append. The dialog's text goes to the first child alone: with
        // three items and the text "Call back", the other two get a text made from their own item.
        // A blank dialog text makes the first fall back to that as well.
        const bool first = parents.isEmpty();
        parents.append(item);
        texts.append(first && !dialog.text().isEmpty() ? dialog.text() : dropChildText(model, item, rule));
    }
    DateValue value = makeDateValue(day, QTime(), defaultAppointmentMinutes());
    // The details are touched only when an option is set; otherwise hasDetails stays as
    // makeDateValue left it.
    if (dialog.carryForward() != 0 || dialog.advanceWarning() != 0) {
        value.details.carry_forward = dialog.carryForward();
        value.details.advance_warning = dialog.advanceWarning();
        value.hasDetails = true;
    }
    const QList<LarkGid> children = addDatedChildren(parents, texts, target, value);
    if (children.isEmpty())
        return;
    if (sourceView) {
        sourceView->refresh();
        if (sourceView->rowOf(children.first()) >= 0)
            sourceView->setCurrentItem(children.first());
    }
    updateCalendars();
}

void LarkViewPanel::dropItemsOnCalendarTickler(LarkCalendarView *calendar, const QList<LarkGid> &gids,
                                               const QDate &date)
{
    if (!m_document || gids.isEmpty() || !date.isValid())
        return;
    const QList<LarkGid> ticklers = m_document->model().ticklerFolderGids();
    // The calendar names no folder with this drop, so the first tickler folder takes the dates.
    // The choice is then checked, since the fallback id need not exist in this document.
    const LarkGid folder = ticklers.isEmpty() ? kDefaultTicklerFolder : ticklers.first();
    if (!isDateFolder(m_document->model(), folder))
        return;
    QList<LarkGid> moved;
    bool fromOtherFolder = false;
    if (!moveItemsDateValues(folder, distinctDropItems(gids), date, QTime(), defaultAppointmentMinutes(), &moved,
                             &fromOtherFolder))
        return;
    if (LarkOutlineView *tickler = calendar ? calendar->ticklerView() : nullptr) {
        tickler->refresh();
        if (tickler->rowOf(moved.first()) >= 0)
            tickler->setCurrentItem(moved.first());
    }
    updateCalendars();
}

bool LarkViewPanel::moveAppointmentToTime(LarkOutlineView *dayView, LarkGid gid, int minuteOfDay)
{
    // The node is null when the document, the view or the item is missing, so one test below
    // covers these cases.
    const LarkNode *node = m_document && dayView ? m_document->model().item(gid) : nullptr;
    if (!node || dayView->isReadOnly())
        return false;
    LarkGid folder = 0;
    // The row tells which folder's date is shown for the item. An item without a row, or a row
    // without a folder, is treated as an appointment.
    const int row = dayView->rowOf(gid);
    if (row >= 0)
        folder = dayView->folderOfRow(row);
    if (folder == 0)
        folder = kAppointments;
    DateValue value;
    value.text = node->folderValues.value(folder).toString();
    value.details = m_document->model().folderValueDetails(gid, folder);
    // The new time needs a day to belong to, so a value without a valid date takes the day the
    // grid shows.
    if (!calendarBaseDate(value.text).isValid())
        value.text = calendarDateForView(dayView).toString(Qt::ISODate);

    // The length is kept; one without times takes a slot of the grid.
    const LarkCalendarView *calendar = calendarOwning(dayView);
    // The slot length passed on is kept within 10 to 60 minutes: a grid of 5 gives 10, one of 30
    // gives 30 and one of 120 gives 60.
    retimeDateValue(&value, minuteOfDay, qBound(10, calendar ? calendar->slotMinutes() : 60, 60));

    // The day grid lists top-level appointments: a nested one comes out to
    // the top level, in the same edit, so one Undo puts it back where and
    // when it was.
    LarkEdit edit(*m_document);
    if (!moveAppointment(edit, gid, folder, value.text, value.details) || !edit.commit()) {
        emit statusMessage(tr("The appointment could not be moved; the document is unchanged."), 5000);
        return false;
    }
    dayView->refresh();
    // The moved appointment is selected, not opened: a drag is no click.
    if (dayView->rowOf(gid) >= 0) {
        // The property is set just before the selection it is meant for, and only when the row
        // exists, so that it does not stay behind for a later one.
        dayView->setProperty("_lkSuppressNextSelectionAutoOpen", true);
        dayView->setCurrentItem(gid);
    }
    dayView->setFocus(Qt::OtherFocusReason);
    return true;
}
