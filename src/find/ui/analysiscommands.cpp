// Analysis of a document: the sum of a column, the cross tabulation of two
// folders and the list of recurring values.

#include "find/ui/analysiscommands.h"

#include "commands/commanddispatcher.h"
#include "commands/commandhost.h"
#include "commands/commandids.h"
#include "find/recurringnotes.h"
#include "find/ui/dialogcalcsum.h"
#include "find/ui/dialogcrosstab.h"
#include "storage/larkdocument.h"
#include "views/panel/larkviewpanel.h"
#include "widgets/dialogmessage.h"

#include <QCoreApplication>

namespace {

// The guard for commands that read the document: a context may come without a window or a
// document, or with a document that is not open.
bool hasOpenDocument(const CommandContext &context)
{
    return context.window && context.document && context.document->isOpen();
}

void calculateSum(CommandHost &host, const CommandContext &context)
{
    // The sum also needs a panel, because the dialog works on the panel's current view.
    if (!hasOpenDocument(context) || !context.panel)
        return;
    DialogCalcSum dialog(context.document, context.panel->currentView(), host.commandDialogParent());
    dialog.exec();
}

void showRecurringNotes(CommandHost &host, const CommandContext &context)
{
    if (!hasOpenDocument(context))
        return;
    const QString message =
        recurringNotesMessage(collectRecurringNotes(context.document->model()), &DialogMessage::escaped);
    DialogMessage::information(host.commandDialogParent(), QCoreApplication::translate("MainWindow", "Recurring Notes"),
                               message, DialogMessage::Ok);
}

} // namespace

// The rows hold host by reference and the Cross Tab row also holds this object, so both must
// outlive the rows in the dispatcher.
void AnalysisCommands::registerRows(CommandDispatcher &dispatcher, CommandHost &host)
{
    dispatcher.setContextRow(CommandIds::TL_SUM, [&host](const CommandContext &c) { calculateSum(host, c); });
    dispatcher.setContextRow(CommandIds::MG_CROSSTAB, [this, &host](const CommandContext &c) {
        // The existing window is raised before the document is checked, so this works even when no
        // document is open. The QPointer turns null once the window is destroyed, and the next
        // call then makes a new one.
        if (m_crossTab) {
            m_crossTab->raise();
            m_crossTab->activateWindow();
            return;
        }
        if (!hasOpenDocument(c))
            return;
        m_crossTab = new DialogCrossTab(c.window, host.commandDialogParent());
        // Shown without blocking, unlike the sum dialog, which is why the pointer has to be kept.
        m_crossTab->show();
    });
    dispatcher.setContextRow(CommandIds::CAL_SHOW_RECURRING,
                             [&host](const CommandContext &c) { showRecurringNotes(host, c); });
}

DialogCrossTab *AnalysisCommands::crossTab() const
{
    return m_crossTab;
}
