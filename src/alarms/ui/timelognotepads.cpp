/*
 * Finds or creates the two notepads that time logging needs in a file window. Both functions first
 * look through the open notepads by name and change nothing on a match. Otherwise they add a
 * notepad on one of the time log folders and then give it its columns, an order that matters
 * because the column call works on the newest notepad.
 */
#include "alarms/ui/timelognotepads.h"

#include "alarms/timelog.h"
#include "storage/larkdocument.h"
#include "views/filewindow/larkfilewindow.h"
#include "widgets/dialogmessage.h"

#include <QColor>
#include <QObject>

namespace {

bool namedTimeExpenses(const QString &name)
{
    // Both spellings count, with one ampersand or two, in any letter case.
    return name.compare(QLatin1String("Time & Expenses"), Qt::CaseInsensitive) == 0
           || name.compare(QLatin1String("Time && Expenses"), Qt::CaseInsensitive) == 0;
}

} // namespace

bool ensureTimeExpensesNotepad(QWidget *parent, LarkFileWindow *window, bool ask)
{
    if (!window || !window->document())
        return false;
    for (const LarkNotepad &notepad : window->openNotepads())
        if (namedTimeExpenses(notepad.name))
            return true;
    // The question comes only when a notepad would have to be added, so a file that shows one
    // already is never interrupted.
    if (ask
        && DialogMessage::question(
               parent, QObject::tr("Set Up Time Expense Billing"),
               QObject::tr("Larkspan will now add a Time & Expenses view to this file.\n\nTo enter expenses you can:\n"
                           "  - Enter them directly in this view;\n"
                           "  - Or, choose \"Expense\" from the Add New Item by Form command in the Tools menu;\n"
                           "  - Or, specify hourly expenses for any Phone Log or appointment by selecting it and "
                           "choosing the View Item by Form command in the Tools menu."),
               DialogMessage::Ok | DialogMessage::Cancel)
               != DialogMessage::Ok)
        return false;
    using namespace TimeLogFolders;
    const LarkModel &model = window->document()->model();
    window->addNotepad(QStringLiteral("Time & Expenses"), timeLogFolder(model, ExpensesDue), QColor(), -1);
    window->addColumnsToNewestNotepad({timeLogFolder(model, BillableHours), timeLogFolder(model, BillingCode),
                                       timeLogFolder(model, HourlyRate), timeLogFolder(model, ExpenseType),
                                       timeLogFolder(model, ExpenseAmount), timeLogFolder(model, ExpenseDate),
                                       timeLogFolder(model, Appointments), timeLogFolder(model, PhoneTimeLog)});
    return true;
}

int openPhoneTimeLogNotepad(LarkFileWindow *window)
{
    if (!window || !window->document())
        return -1;
    const QList<LarkNotepad> &open = window->openNotepads();
    for (int i = 0; i < open.size(); ++i)
        if (isPhoneTimeLogName(open.at(i).name))
            return i;
    QList<LarkNotepad> all = window->allNotepads();
    // Works on a copy of the window's list, so a failed save leaves the window's own notepads as
    // they were. The first hidden match decides the result; later ones stay hidden.
    for (LarkNotepad &notepad : all) {
        if (notepad.visible || !isPhoneTimeLogName(notepad.name))
            continue;
        notepad.visible = true;
        // Positions may shift when the window reloads, so the notepad is found again by its id.
        // The index in this list, which also holds hidden notepads, would not do as an index among
        // the open ones.
        const int id = notepad.id;
        if (!window->document()->saveNotepads(all))
            return -1;
        window->reloadFromDocument();
        // Fetched anew, because the list read at the top dates from before the reload.
        const QList<LarkNotepad> &shown = window->openNotepads();
        for (int i = 0; i < shown.size(); ++i)
            if (shown.at(i).id == id)
                return i;
        return -1;
    }
    using namespace TimeLogFolders;
    const LarkModel &model = window->document()->model();
    window->addNotepad(QStringLiteral("Phone / Time Log"), timeLogFolder(model, PhoneTimeLog), QColor(), -1);
    return window->addColumnsToNewestNotepad({timeLogFolder(model, Company), timeLogFolder(model, PhoneTimeLog)});
}
