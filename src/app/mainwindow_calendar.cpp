// The calendar commands that open a dialog of their own: Go to Date and
// Type a Date.

#include "app/mainwindow.h"

#include "commands/commandtable.h"
#include "items/values/naturaldate.h"
#include "storage/datevalue.h"
#include "storage/larkdocument.h"
#include "views/calendar/dialoggotodate.h"
#include "views/calendar/dialognlpdate.h"
#include "views/calendar/larkcalendarview.h"
#include "views/filewindow/larkfilewindow.h"
#include "views/panel/larkviewpanel.h"
#include "widgets/dialogmessage.h"

#include <QApplication>

namespace {


// A panel's calendar while the panel shows it.
LarkCalendarView *shownCalendar(const LarkViewPanel *panel)
{
    // A null panel counts as showing no calendar, so callers can pass a window's current panel
    // untested.
    return panel && panel->panelMode() == PanelCalendar ? panel->calendarView() : nullptr;
}

} // namespace

void MainWindow::registerCalendarCommandRows()
{
    m_dispatcher.setRow(CommandIds::CAL_NAV_GOTO, [this] { onGoToDate(); });
    m_dispatcher.setRow(CommandIds::CAL_NLP_DATE, [this] { onNaturalDate(); });
}

// The first calendar found wins: the focus widget and its ancestors, then the window's current
// panel, then its other panels. When none is found both pointers are null, so callers test the
// view before they use it.
std::pair<LarkViewPanel *, LarkCalendarView *> MainWindow::findCalendarTarget(LarkFileWindow *window)
{
    LarkViewPanel *active = window ? window->currentViewPanel() : nullptr;
    // The calendar the user works in, wherever it sits.
    for (QWidget *w = QApplication::focusWidget(); w; w = w->parentWidget()) {
        if (auto *view = qobject_cast<LarkCalendarView *>(w)) {
            // The calendar need not be its panel's main view, so the owning panel is searched for
            // upwards. A calendar outside any panel is paired with the current panel, which can be
            // null.
            LarkViewPanel *panel = nullptr;
            for (QWidget *up = view->parentWidget(); up && !panel; up = up->parentWidget())
                panel = qobject_cast<LarkViewPanel *>(up);
            return {panel ? panel : active, view};
        }
        if (auto *panel = qobject_cast<LarkViewPanel *>(w))
            if (LarkCalendarView *view = shownCalendar(panel))
                return {panel, view};
    }
    if (LarkCalendarView *view = shownCalendar(active))
        return {active, view};
    // The current panel was tried just above, so it is skipped here.
    if (window)
        for (LarkViewPanel *panel : window->panels())
            if (panel != active)
                if (LarkCalendarView *view = shownCalendar(panel))
                    return {panel, view};
    return {nullptr, nullptr};
}

void MainWindow::onGoToDate()
{
    LarkCalendarView *view = findCalendarTarget(activeFileWindow()).second;
    if (!view)
        return;
    DialogGoToDate dialog(view->currentDate(), m_options.firstDayOfWeek, m_options.holidayMask, this);
    if (dialog.exec() != QDialog::Accepted)
        return;
    const QDate date = dialog.selectedDate();
    // An invalid selection leaves the calendar on the date it had.
    if (date.isValid())
        view->setCurrentDate(date);
}

void MainWindow::onNaturalDate()
{
    LarkFileWindow *window = activeFileWindow();
    LarkDocument *document = window ? window->document() : nullptr;
    if (!document)
        return;
    // Looked up before the dialog opens, because the search starts at the focus widget and a modal
    // dialog takes the focus.
    LarkCalendarView *view = findCalendarTarget(window).second;
    DialogNlpDate dialog(this);
    if (dialog.exec() != QDialog::Accepted)
        return;
    const NaturalDateResult parsed = dialog.result();
    if (!parsed.hasDate())
        return;
    // Navigating writes no item. Without a calendar the choice has no effect.
    if (dialog.navigateChosen()) {
        if (view)
            view->setCurrentDate(parsed.date);
        return;
    }
    addNaturalDateAppointment(document, view, parsed);
}

// Writes the item first and moves the calendar after that, so a failed write leaves the calendar
// where it was. A null view is allowed and only skips the move. Returns true once the item is in
// the document.
bool MainWindow::addNaturalDateAppointment(LarkDocument *document, LarkCalendarView *view,
                                           const NaturalDateResult &parsed)
{
    if (!document || !parsed.hasDate())
        return false;
    DateValue value;
    value.text = parsed.appointmentValueText();
    // Without a time, the text alone carries the date and the slots stay unset.
    if (parsed.hasTime()) {
        // The slots let the day view and the busy bars place it without
        // reading the text again.
        value.details.start_time = FolderValueDetails::timeToSlot(parsed.startTime());
        value.details.end_time = FolderValueDetails::timeToSlot(parsed.endTime());
        value.hasDetails = true;
    }
    const QString text = parsed.title.isEmpty() ? tr("(appointment)") : parsed.title;
    constexpr LarkGid appointments = 4;
    // A gid of 0 means that no item was created.
    if (document->createDatedItem(text, appointments, value) == 0) {
        DialogMessage::warning(this, tr("Natural Date"), tr("The appointment could not be added to the document."));
        return false;
    }
    if (view)
        view->setCurrentDate(parsed.date);
    return true;
}
