/*
 * Shifts the dates of the selected items by a number of days asked for in a dialog. The checks
 * come first, so the dialog opens only when there is an open document, a view that may be edited
 * and at least one item. The change is then one call on the document, and the counts it returns
 * decide which message the status bar shows.
 */
#include "app/mainwindow.h"

#include "alarms/alarmclock.h"
#include "alarms/movedates.h"
#include "alarms/ui/dialogmovedates.h"
#include "commands/commandgates.h"
#include "storage/larkdocument.h"
#include "views/filewindow/larkfilewindow.h"
#include "views/grid/larkgridcore.h"
#include "views/panel/larkviewpanel.h"

void MainWindow::onMoveDates()
{
    LarkFileWindow *window = activeFileWindow();
    LarkViewPanel *panel = activeViewPanel();
    LarkDocument *document = window ? window->document() : nullptr;
    if (!panel || !document || !document->isOpen())
        return;
    LarkGridCore *view = panel->focusedView();
    if (!view)
        view = panel->currentView();
    if (!view)
        return;
    if (view->isReadOnly()) {
        showStatusMessage(commandGateRefusal(CommandGate::ReadOnly), 3000);
        return;
    }
    QList<LarkGid> items;
    for (LarkRowId row : view->selectedItems())
        items.append(LarkGid(row));
    // With nothing selected, the current item stands in for the selection; an id of 0 means there
    // is no current item either.
    if (items.isEmpty() && view->currentItem() != 0)
        items.append(view->currentItem());
    if (items.isEmpty()) {
        showStatusMessage(tr("No item selected"), 3000);
        return;
    }

    DialogMoveDates dialog(this);
    // Zero days is treated like Cancel, so the document is not touched for a move that changes
    // nothing.
    if (dialog.exec() != QDialog::Accepted || dialog.days() == 0)
        return;
    const int days = dialog.days();
    const MoveDatesResult result =
        moveItemsDates(*document, items, days, dialog.businessDaysOnly(), alarmNow().date());
    if (result.failed) {
        showStatusMessage(tr("Could not move the dates. The file was not changed."), 5000);
        return;
    }
    // The edit announced itself: the views follow its record.
    if (result.found == 0)
        showStatusMessage(tr("No dates on the selected item(s) to move"), 4000);
    else if (result.moved > 0)
        showStatusMessage(tr("Moved %1 date(s) by %2 days").arg(result.moved).arg(days), 4000);
    else
        showStatusMessage(tr("Could not move any dates (%1 value(s) unreadable)").arg(result.unreadable), 4000);
}
