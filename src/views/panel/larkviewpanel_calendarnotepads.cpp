#include "views/panel/larkviewpanel.h"

#include "views/calendar/larkcalendarview.h"
#include "views/grid/larkoutlineview.h"
#include "views/panel/larknotepadhost.h"

// The calendar's day and tickler views keep their columns and colours in the
// hidden notepads "Appointments" and "Tickler". Each view reads and writes
// through the one notepad of its name, so what a reorder stores is what the
// next calendar shows.

namespace {

const QString kAppointmentsNotepad = QStringLiteral("Appointments");
const QString kTicklerNotepad = QStringLiteral("Tickler");

// Paper of a calendar view whose notepad does not exist yet.
LarkNotepad defaultCalendarPaper(bool tickler)
{
    LarkNotepad paper;
    paper.bgColor = tickler ? QColor(255, 255, 240) : QColor(170, 255, 255);
    paper.gridColor = QColor(195, 195, 195);
    paper.labelBgColor = tickler ? QColor(224, 224, 224) : QColor(225, 225, 225);
    paper.labelLineColor = QColor(96, 96, 96);
    return paper;
}

} // namespace

LarkNotepad *LarkViewPanel::calendarNotepad(const QString &name, bool create) const
{
    LarkNotepadHost *host = notepadHost();
    if (!host)
        return nullptr;
    QList<LarkNotepad> &notepads = host->hostNotepads();
    for (LarkNotepad &n : notepads)
        if (n.name.trimmed().compare(name, Qt::CaseInsensitive) == 0)
            return &n;
    if (!create)
        return nullptr;
    int id = 0;
    for (const LarkNotepad &n : std::as_const(notepads))
        id = qMax(id, n.id);
    LarkNotepad made(name, QColor(), -1);
    made.id = id + 1;
    made.visible = false; // a calendar's notepad never gets a tab
    notepads.append(made);
    return &notepads.last();
}

void LarkViewPanel::bindCalendarNotepads(LarkCalendarView *calendar)
{
    if (!calendar)
        return;
    const std::pair<LarkOutlineView *, bool> views[] = {{calendar->appointmentView(), false},
                                                        {calendar->ticklerView(), true}};
    for (const auto &[view, tickler] : views) {
        if (!view)
            continue;
        wireCalendarColumnPersistence(view, tickler ? kTicklerNotepad : kAppointmentsNotepad);
        if (const LarkNotepad *notepad = calendarNotepad(tickler ? kTicklerNotepad : kAppointmentsNotepad, false)) {
            applyNotepadColumns(view, *notepad);
            applyNotepadColors(view, *notepad, false);
        } else {
            applyNotepadColors(view, defaultCalendarPaper(tickler), true);
        }
    }
}

void LarkViewPanel::wireCalendarColumnPersistence(LarkOutlineView *view, const QString &notepadName)
{
    if (!view || view->property("_lkCalColPersistWired").toBool())
        return;
    view->setProperty("_lkCalColPersistWired", true);
    connect(view, &LarkGridCore::columnOrderChanged, this, [this, view, notepadName] {
        LarkNotepadHost *host = notepadHost();
        if (!host)
            return;
        const QList<LarkNotepad> before = host->hostNotepads();
        LarkNotepad *notepad = calendarNotepad(notepadName, true);
        captureNotepadColumns(view, *notepad);
        if (!host->hostSaveNotepads()) {
            // The list goes back to what the file holds, without a notepad made for this.
            host->hostNotepads() = before;
            emit statusMessage(tr("The calendar's column order could not be saved."), 5000);
        }
    });
}
