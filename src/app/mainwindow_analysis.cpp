// Analysis of a document: the sum of a column, the cross tabulation of two
// folders and the list of recurring values.

#include "app/mainwindow.h"

#include "commands/commandids.h"
#include "commands/commandtable.h"
#include "find/recurringnotes.h"
#include "find/ui/dialogcalcsum.h"
#include "find/ui/dialogcrosstab.h"
#include "storage/larkdocument.h"
#include "views/filewindow/larkfilewindow.h"
#include "views/panel/larkviewpanel.h"
#include "widgets/dialogmessage.h"

void MainWindow::registerAnalysisCommandRows()
{
    registerCommandRow(CommandIds::TL_SUM, [this] { onCalculateSum(); });
    registerCommandRow(CommandIds::MG_CROSSTAB, [this] { onCrossTab(); });
    registerCommandRow(CommandIds::CAL_SHOW_RECURRING, [this] { showRecurringNotes(); });
}

void MainWindow::onCalculateSum()
{
    LarkFileWindow *window = activeFileWindow();
    LarkDocument *document = window ? window->document() : nullptr;
    if (!document || !document->isOpen())
        return;
    LarkViewPanel *panel = activeViewPanel();
    if (!panel)
        return;
    DialogCalcSum dialog(document, panel->currentView(), this);
    dialog.exec();
}

DialogCrossTab *MainWindow::crossTab() const
{
    return m_crossTab;
}

void MainWindow::onCrossTab()
{
    if (m_crossTab) {
        m_crossTab->raise();
        m_crossTab->activateWindow();
        return;
    }
    LarkFileWindow *window = activeFileWindow();
    if (!window || !window->document() || !window->document()->isOpen())
        return;
    m_crossTab = new DialogCrossTab(window, this);
    m_crossTab->show();
}

void MainWindow::showRecurringNotes()
{
    LarkFileWindow *window = activeFileWindow();
    LarkDocument *document = window ? window->document() : nullptr;
    if (!document || !document->isOpen())
        return;
    const QString message = recurringNotesMessage(collectRecurringNotes(document->model), &DialogMessage::escaped);
    DialogMessage::information(this, tr("Recurring Notes"), message, DialogMessage::Ok);
}
