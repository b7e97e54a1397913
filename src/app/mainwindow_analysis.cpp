// Analysis of a document: its rows live with the analysis windows; the window
// keeps its named slots as dispatches.

#include "app/mainwindow.h"

#include "commands/commandids.h"

void MainWindow::onCalculateSum()
{
    dispatchCommand(CommandIds::TL_SUM);
}

DialogCrossTab *MainWindow::crossTab() const
{
    return m_analysis.crossTab();
}

void MainWindow::onCrossTab()
{
    dispatchCommand(CommandIds::MG_CROSSTAB);
}

void MainWindow::showRecurringNotes()
{
    dispatchCommand(CommandIds::CAL_SHOW_RECURRING);
}
