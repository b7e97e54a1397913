/*
 * Runs the dialogs that add dated items and related dates to the active window's document. The
 * commands for new items check for an open document, seed a dialog with the date of the calendar
 * in use, build a DateValue from the answers and pass it to addDatedItemToActiveDocument, which
 * looks the document up again once the dialog has closed. The related date commands first need an
 * existing item, which relatedDatesTarget picks and checks, and they keep using the document it
 * returned. A cancelled dialog changes nothing, and neither does an accepted item dialog with an
 * empty text.
 */
#include "app/mainwindow.h"

#include "commands/commandtable.h"
#include "model/calendarentries.h"
#include "model/wellknownfolders.h"
#include "storage/datevalue.h"
#include "storage/larkdocument.h"
#include "views/calendar/dialogaddappt.h"
#include "views/calendar/dialogaddmulti.h"
#include "views/calendar/dialogaddrelateddate.h"
#include "views/calendar/dialogaddtickler.h"
#include "views/calendar/dialogshowrelateddates.h"
#include "views/calendar/larkcalendarview.h"
#include "views/filewindow/larkfilewindow.h"
#include "views/grid/larkoutlineview.h"
#include "views/panel/larkviewpanel.h"

#include <QApplication>

// The Calendar menu's commands that add items: appointments, multi-day
// appointments, ticklers and related dates. Each dialog runs modally; once it
// is accepted the new item is written as one undoable edit of the document.

namespace {


// The calendar a panel shows, when it shows one.
LarkCalendarView *shownCalendarOf(const LarkViewPanel *panel)
{
    if (!panel || panel->panelMode() != PanelCalendar)
        return nullptr;
    return panel->calendarView();
}

std::pair<LarkViewPanel *, LarkCalendarView *> calendarTargetOf(LarkFileWindow *window)
{
    return MainWindow::findCalendarTarget(window);
}

// Falls back to today when there is no calendar or its date is invalid, so the dialogs start from
// a valid date.
QDate calendarDateOf(LarkFileWindow *window)
{
    const LarkCalendarView *calendar = calendarTargetOf(window).second;
    const QDate date = calendar ? calendar->currentDate() : QDate();
    return date.isValid() ? date : QDate::currentDate();
}

// One null result stands for no window, no document and a document that is not open, so callers
// need a single test.
LarkDocument *openDocumentOf(LarkFileWindow *window)
{
    LarkDocument *document = window ? window->document() : nullptr;
    return document && document->isOpen() ? document : nullptr;
}

// The item a related date belongs to: the appointment or tickler entry current
// in the panel's calendar, else the current item of the panel's view.
LarkGid relatedDateTarget(const LarkViewPanel *panel)
{
    if (!panel || !panel->document())
        return 0;
    const LarkModel &model = panel->document()->model();
    if (const LarkCalendarView *calendar = shownCalendarOf(panel)) {
        // The appointment list goes before the tickler list. A current item counts only while the
        // model still has it, otherwise the next candidate is tried. The casts give both views the
        // one type that the braced list needs.
        for (const LarkGridCore *view : {static_cast<const LarkGridCore *>(calendar->appointmentView()),
                                         static_cast<const LarkGridCore *>(calendar->ticklerView())})
            if (view && view->currentItem() != 0 && model.item(view->currentItem()))
                return view->currentItem();
        // The calendar's own selection is used only when neither list has a usable current item.
        if (calendar->selectedItemGid() != 0 && model.item(calendar->selectedItemGid()))
            return calendar->selectedItemGid();
    }
    // Also reached when a shown calendar had nothing usable. This gid is not looked up in the
    // model here; relatedDatesTarget does that for every result.
    const LarkGridCore *view = panel->currentView();
    return view ? view->currentItem() : 0;
}

} // namespace

void MainWindow::registerCalendarAddCommandRows()
{
    // CAL_ADD_TICK and TL_TICKLERS share one handler, so a change to onAddTickler affects both
    // commands.
    const std::pair<CommandId, CommandDispatcher::Handler> rows[] = {
        {CommandIds::CAL_ADD_APPT, [this] { onAddAppointment(); }},
        {CommandIds::CAL_ADD_MDAY, [this] { onAddMultiDayAppointment(); }},
        {CommandIds::CAL_ADD_TICK, [this] { onAddTickler(); }},
        {CommandIds::TL_TICKLERS, [this] { onAddTickler(); }},
        {CommandIds::CAL_ADD_RELATED, [this] { onAddRelatedDate(); }},
        {CommandIds::CAL_SHOW_RELATED, [this] { onShowRelatedDates(); }},
    };
    for (const auto &[id, handler] : rows)
        m_dispatcher.setRow(id, handler);
}

// Returns 0 both when no document is open and when the document refuses the item, but shows a
// message only for the refusal.
LarkGid MainWindow::addDatedItemToActiveDocument(const QString &text, LarkGid folder, const DateValue &value,
                                                 bool addToFolderList)
{
    LarkDocument *document = openDocumentOf(activeFileWindow());
    if (!document)
        return 0;
    const LarkGid gid = document->createDatedItem(text, folder, value, addToFolderList);
    if (gid == 0)
        showStatusMessage(tr("The item could not be added; the document is unchanged."), 5000);
    return gid;
}

void MainWindow::onAddAppointment()
{
    LarkFileWindow *window = activeFileWindow();
    if (!openDocumentOf(window))
        return;
    DialogAddAppt dialog(calendarDateOf(window), m_options.firstDayOfWeek, m_options.holidayMask,
                         m_options.startOfDay.hour(), m_options.defaultApptDuration, this);
    if (dialog.exec() != QDialog::Accepted || dialog.text().isEmpty())
        return;
    DateValue value;
    value.text = dialog.appointmentValue();
    // Set without a condition, unlike in onAddTickler, because the dialog fills the details in the
    // next step.
    value.hasDetails = true;
    dialog.applyTo(value.details);
    // The false keeps the appointment from being added to the folder's own list, which
    // onAddTickler asks for with true.
    addDatedItemToActiveDocument(dialog.text(), LarkFolders::Appointments, value, false);
}

void MainWindow::onAddMultiDayAppointment()
{
    LarkFileWindow *window = activeFileWindow();
    if (!openDocumentOf(window))
        return;
    DialogAddMulti dialog(calendarDateOf(window), this);
    if (dialog.exec() != QDialog::Accepted || dialog.text().isEmpty())
        return;
    QDate begin = dialog.beginDate();
    QDate end = dialog.endDate();
    // A missing begin takes the end, or today if both are missing, and a missing end then takes
    // the begin. With only 5 May given as the end, both become 5 May. This must come before the
    // comparison and daysTo, which need two valid dates.
    if (!begin.isValid())
        begin = end.isValid() ? end : QDate::currentDate();
    if (!end.isValid())
        end = begin;
    // Dates entered in reverse are swapped, so the day count below is never negative.
    if (end < begin)
        std::swap(begin, end);
    DateValue value;
    value.text = begin.toString(QStringLiteral("yyyy-MM-dd"));
    value.hasDetails = true;
    // Counts the days after the first one: 3 May to 5 May gives 2, and a single day gives 0.
    value.details.multi_days = int(begin.daysTo(end));
    value.details.show_in_tickler = true;
    addDatedItemToActiveDocument(dialog.text(), LarkFolders::Appointments, value, false);
}

void MainWindow::onAddTickler()
{
    LarkFileWindow *window = activeFileWindow();
    LarkDocument *document = openDocumentOf(window);
    if (!document)
        return;
    DialogAddTickler dialog(calendarDateOf(window), document->model(), this);
    if (dialog.exec() != QDialog::Accepted || dialog.text().isEmpty())
        return;
    const QDate date = dialog.date().isValid() ? dialog.date() : QDate::currentDate();
    // A gid of 0 means that the dialog named no folder, and the tickler then goes to Appointments.
    const LarkGid folder = dialog.targetFolderGid() != 0 ? dialog.targetFolderGid() : LarkFolders::Appointments;
    DateValue value;
    value.text = date.toString(QStringLiteral("yyyy-MM-dd"));
    value.details.carry_forward = dialog.carryForward();
    value.details.advance_warning = dialog.advanceWarning();
    // A tickler with neither carry forward nor advance warning set is stored as a bare date,
    // provided the details count as empty.
    value.hasDetails = !value.details.isEmpty();
    // A tickler joins its folder's own list, so the folder's notepad shows it too.
    addDatedItemToActiveDocument(dialog.text(), folder, value, true);
}

// Both pointers must be non-null. On true, the document is open and the item exists in its model,
// which is why the callers use model().item() without a test. On false, the document may already
// have been set while the item is missing.
bool MainWindow::relatedDatesTarget(LarkDocument **document, LarkGid *item)
{
    LarkFileWindow *window = activeFileWindow();
    *document = openDocumentOf(window);
    if (!*document)
        return false;
    *item = relatedDateTarget(window->currentViewPanel());
    if (*item == 0 || !(*document)->model().item(*item)) {
        showStatusMessage(tr("Select an item or appointment first"), 3000);
        return false;
    }
    return true;
}

void MainWindow::onAddRelatedDate()
{
    LarkDocument *document = nullptr;
    LarkGid item = 0;
    if (!relatedDatesTarget(&document, &item))
        return;
    DialogAddRelatedDate dialog(document->model().item(item)->text, this);
    if (dialog.exec() != QDialog::Accepted)
        return;
    RelatedDate date = dialog.relatedDate();
    // Either a description or a date is enough; only an entry with both empty is dropped, without
    // a message.
    if (date.description.isEmpty() && date.date.isEmpty())
        return;
    // The dialog was given only the item's text, so the link to the item is set here, before the
    // document takes the entry.
    date.parentItemGid = item;
    QString error;
    if (!document->addRelatedDate(date, &error)) {
        showStatusMessage(error, 5000);
        return;
    }
    showStatusMessage(tr("Related date added"), 2000);
}

void MainWindow::onShowRelatedDates()
{
    LarkDocument *document = nullptr;
    LarkGid item = 0;
    if (!relatedDatesTarget(&document, &item))
        return;
    // The dialog receives the document and the gid and works on them itself, so its result is not
    // read.
    DialogShowRelatedDates dialog(document, item, document->model().item(item)->text, this);
    dialog.exec();
}
