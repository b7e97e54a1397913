// File > Database exports: their rows live with the export flows; the window keeps
// its named slots as dispatches.

#include "app/mainwindow.h"

#include "commands/commandids.h"

void MainWindow::onExportMarkdown()
{
    dispatchCommand(CommandIds::FI_EXPORT_MD);
}

void MainWindow::onExportICalendar()
{
    dispatchCommand(CommandIds::FI_EXPORT_ICAL);
}

void MainWindow::onExportNotepad()
{
    dispatchCommand(CommandIds::FI_DBEXPORT);
}
