// Time logging and billing: the stopwatch that adds hours to an item, the
// Time & Expenses totals and the Phone / Time Log notepad.

#include "app/mainwindow.h"

#include "alarms/alarmclock.h"
#include "alarms/timelog.h"
#include "alarms/ui/dialogphonetimelog.h"
#include "alarms/ui/dialogtimeexpenses.h"
#include "alarms/ui/dialogtimelogger.h"
#include "alarms/ui/timelognotepads.h"
#include "commands/commandgates.h"
#include "commands/commandtable.h"
#include "model/larkfolder.h"
#include "storage/larkdocument.h"
#include "views/filewindow/larkfilewindow.h"
#include "views/grid/larkgridcore.h"
#include "views/panel/larkviewpanel.h"
#include "widgets/dialogmessage.h"

#include <QLocale>

#include <algorithm>

void MainWindow::registerTimeLogCommandRows()
{
    registerCommandRow(CommandIds::TL_TIMELOGGER, [this] { onTimeLogger(); });
    registerCommandRow(CommandIds::TL_TIMEX, [this] { onTimeExpenses(); });
    registerCommandRow(CommandIds::TL_PHONETIMELOG, [this] { onPhoneTimeLog(); });
}

DialogTimeLogger *MainWindow::timeLogger() const
{
    return m_timeLogger;
}

// One logger at a time: a second call brings the open one forward, so a running stopwatch is not
// replaced. The logger is given the item that is current when it opens.
void MainWindow::onTimeLogger()
{
    if (m_timeLogger) {
        m_timeLogger->raise();
        m_timeLogger->activateWindow();
        return;
    }
    LarkFileWindow *window = activeFileWindow();
    LarkViewPanel *panel = window ? activeViewPanel() : nullptr;
    LarkGridCore *view = panel ? panel->currentView() : nullptr;
    // Only a read-only view refuses; with no window or view at all the logger still opens, without
    // an item.
    if (view && view->isReadOnly()) {
        showStatusMessage(commandGateRefusal(CommandGate::ReadOnly), 3000);
        return;
    }
    LarkGid gid = view ? view->currentItem() : 0;
    QString text;
    // A non-zero gid implies a view, and a view is looked up only when there is a window, so
    // window is not null where it is dereferenced. A gid the model does not know is set back to 0,
    // which keeps text and gid in step.
    if (const LarkNode *node = gid != 0 && window->document() ? window->document()->model().item(gid) : nullptr)
        text = node->text;
    else
        gid = 0;

    auto *logger = new DialogTimeLogger(text, gid, this);
    m_timeLogger = logger;
    // The logger is shown without blocking, so the window may be closed while the time runs. The
    // guarded pointer then turns null, and both handlers check it before use.
    const QPointer<LarkFileWindow> target(window);
    connect(logger, &DialogTimeLogger::timeStopped, this, [this, target](LarkGid item, int seconds, int chosen) {
        logTimeToItem(target, item, seconds, chosen);
    });
    connect(logger, &DialogTimeLogger::timeExpensesViewWanted, this, [this, target] {
        // The question was asked by the logger already.
        if (target)
            ensureTimeExpensesNotepad(this, target, false);
    });
    logger->show();
}

// Receives the time from the logger's timeStopped signal. No elapsed time, a closed window or a
// closed document ends it silently; later failures are reported in the status bar.
void MainWindow::logTimeToItem(const QPointer<LarkFileWindow> &window, LarkGid itemGid, int elapsedSeconds,
                               int logTarget)
{
    Q_UNUSED(logTarget); // the hours go to the item whatever the target
    if (elapsedSeconds <= 0 || !window || !window->document() || !window->document()->isOpen())
        return;
    // The leading :: is needed: inside this member the plain name would find the member itself and
    // hide the free function that does the logging.
    const TimeLogOutcome outcome =
        ::logTimeToItem(*window->document(), itemGid, elapsedSeconds, alarmNow(), tr("Time Logged"));
    // Each result other than Logged returns here, so the panels are reloaded only when time was
    // really added.
    switch (outcome.result) {
    case TimeLogOutcome::NothingToLog:
        return;
    case TimeLogOutcome::ItemGone:
        showStatusMessage(tr("The item no longer exists; the time was not logged."), 3000);
        return;
    case TimeLogOutcome::Failed:
        showStatusMessage(tr("Could not log the time. The file was not changed."), 5000);
        return;
    case TimeLogOutcome::Logged:
        break;
    }
    window->reloadAllPanels();
    showStatusMessage(tr("Logged %1 hours to item").arg(outcome.hours), 3000);
}

namespace {

// The rows a billing run looks at: every row of the view in order, or its
// selected items in row order.
QList<LarkGid> billingScope(const LarkGridCore *view, bool selectedOnly)
{
    QList<LarkGid> scope;
    // No view gives an empty scope, not an error.
    if (!view)
        return scope;
    if (!selectedOnly) {
        scope.reserve(view->rowCount());
        for (int row = 0; row < view->rowCount(); ++row)
            scope.append(LarkGid(view->rowId(row)));
        return scope;
    }
    // Does not rely on the order of selectedItems: each gid is paired with its row and the pairs
    // are sorted. Item 40 on row 7 and item 12 on row 2 become (2, 12), (7, 40), so the scope is
    // 12, 40.
    QList<std::pair<int, LarkGid>> ordered;
    for (const LarkRowId id : view->selectedItems())
        ordered.append({view->rowOf(LarkGid(id)), LarkGid(id)});
    std::sort(ordered.begin(), ordered.end());
    for (const auto &[row, gid] : std::as_const(ordered))
        scope.append(gid);
    return scope;
}

} // namespace

// Each round of the loop asks for criteria, totals the items, optionally adds a totals line and
// shows the result. Another round starts only when the result dialog returns 1.
void MainWindow::onTimeExpenses()
{
    LarkFileWindow *window = activeFileWindow();
    LarkViewPanel *panel = window ? activeViewPanel() : nullptr;
    LarkDocument *document = window ? window->document() : nullptr;
    if (!panel || !document || !document->isOpen())
        return;
    if (panel->currentView() && panel->currentView()->isReadOnly()) {
        showStatusMessage(commandGateRefusal(CommandGate::ReadOnly), 3000);
        return;
    }
    // The dialogs run their own event loops, in which the panel can be destroyed. The guard is
    // therefore tested at the start of each round and again after the criteria dialog.
    const QPointer<LarkViewPanel> panelGuard(panel);
    if (!ensureTimeExpensesNotepad(this, window))
        return;
    using namespace TimeLogFolders;
    for (;;) {
        if (!panelGuard)
            return;
        // Built anew each round, so the expense types are read again from the model and this code
        // carries no earlier entries over.
        DialogTimeExpenses dialog(this);
        const LarkModel &model = document->model();
        if (const LarkFolder *types = model.folder(timeLogFolder(model, ExpenseType)))
            dialog.setExpenseTypes(QStringList(types->popupChoices.cbegin(), types->popupChoices.cend()));
        if (dialog.exec() != QDialog::Accepted || !panelGuard)
            return;

        ExpenseCriteria criteria;
        // A plain cast: the dialog's scope numbers must keep the order of ExpenseScope. The values
        // below are copied whether or not they apply; the use flags say which of them count.
        criteria.scope = ExpenseScope(dialog.scope());
        criteria.useDateRange = dialog.useDateRange();
        criteria.from = dialog.fromDate();
        criteria.to = dialog.toDate();
        criteria.useBillingCode = dialog.useBillingCode();
        criteria.billingCode = dialog.billingCode();
        criteria.useExpenseType = dialog.useExpenseType();
        criteria.expenseType = dialog.expenseType();
        criteria.defaultRate = dialog.defaultHourlyRate();
        // Only the selected-items scope narrows the list here. The filter scope passes every row
        // of the view and leaves the choice to calculateExpenses, which gets the criteria.
        const QList<LarkGid> scope =
            billingScope(panel->currentView(), criteria.scope == ExpenseScope::SelectedItemsOnly);
        const ExpenseTotals totals = calculateExpenses(model, scope, criteria);
        // A run that counted nothing adds no totals line, even when one was asked for.
        if (dialog.addTotalsLine() && totals.counted > 0) {
            // Indexed by the dialog's scope number, 0 to 2, so a new scope needs its name here at
            // the matching position.
            const QString scopeNames[] = {tr("All Items in view"), tr("Selected Items only"),
                                          tr("Items matching filter")};
            // A failure ends the command before the panel changes folder and before the results
            // are shown.
            if (!addExpenseTotalsItem(*document, scope, totals, scopeNames[dialog.scope()], alarmNow().date())) {
                showStatusMessage(tr("Could not add the totals item. The file was not changed."), 5000);
                return;
            }
        }
        // Without such a folder the panel stays where it is. After the switch, a further round
        // takes its scope from whatever view the panel then has.
        if (const LarkGid due = timeLogFolder(model, ExpensesDue)) {
            panel->setViewFolder(due);
            window->reloadAllPanels();
        }
        if (totals.subItemAmountDropped)
            DialogMessage::information(this, tr("Time Expense Billing"),
                                       tr("Both items and their sub-items have been found with expense "
                                          "amounts.\n\nIn such cases only the parent item's expense amount will "
                                          "be used."),
                                       DialogMessage::Ok, QStringLiteral("te_warn_subitem"));
        // Independent of the warning above, so one run can show both.
        if (totals.bothKinds)
            DialogMessage::information(this, tr("Time Expense Billing"),
                                       tr("Some items have both Expense Amounts and Billable Hours.\n\nBoth "
                                          "amounts are included in the totals."),
                                       DialogMessage::Ok, QStringLiteral("te_warn_both"));
        // The count fills %1 first; the three amounts then go in through a single arg call, as %2
        // to %4.
        showStatusMessage(tr("Time & Expenses: %1 items, Time: $%2, Expenses: $%3, Total: $%4")
                              .arg(totals.counted)
                              .arg(twoDecimals(totals.hourly), twoDecimals(totals.other), twoDecimals(totals.total())),
                          5000);
        if (showCalculatedExpenses(this, totals.hourly, totals.other, totals.counted) != 1)
            return;
    }
}

// The dates chosen in the dialog drive only the entry count and the message here; they are not
// passed to the panel.
void MainWindow::onPhoneTimeLog()
{
    LarkFileWindow *window = activeFileWindow();
    LarkViewPanel *panel = window ? activeViewPanel() : nullptr;
    LarkDocument *document = window ? window->document() : nullptr;
    if (!panel || !document || !document->isOpen())
        return;
    DialogPhoneTimeLog dialog(this, alarmNow().date());
    if (dialog.exec() != QDialog::Accepted)
        return;
    const LarkGid logFolder = timeLogFolder(document->model(), TimeLogFolders::PhoneTimeLog);
    // Checked before the notepad is opened, so a missing folder leaves the window unchanged.
    if (logFolder == 0) {
        showStatusMessage(tr("No \"Phone / Time Log\" folder found"), 3000);
        return;
    }
    const int index = openPhoneTimeLogNotepad(window);
    // Switching notepads can change the active panel, so it is looked up again. With a negative
    // index the folder is shown in the panel that was active at the start.
    if (index >= 0) {
        window->setCurrentNotepadIndex(index);
        if (LarkViewPanel *shown = activeViewPanel())
            panel = shown;
    }
    panel->setViewFolder(logFolder);
    const QDate from = dialog.fromDate();
    const QDate to = dialog.toDate();
    const int count = countPhoneTimeLogEntries(document->model(), logFolder, from, to);
    window->reloadAllPanels();
    // The C locale keeps the date text the same whatever the user's settings: month unpadded, day
    // in two digits, so the seventh of March begins 3/07.
    const QLocale c = QLocale::c();
    const QString fromText = c.toString(from, QStringLiteral("M/dd/yy"));
    const QString toText = c.toString(to, QStringLiteral("M/dd/yy"));
    // No entries is a normal outcome: the folder is already on display, and only the message
    // differs.
    if (count > 0)
        showStatusMessage(tr("Showing %1 Phone / Time Log entries (%2 to %3)").arg(count).arg(fromText, toText), 5000);
    else
        showStatusMessage(tr("No Phone / Time Log entries for %1 to %2 \u2014 notepad ready for new entries")
                              .arg(fromText, toText),
                          4000);
}
