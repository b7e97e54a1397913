// Tools > Filter view: its rows live with the filter dialog; the window keeps its
// named slots as dispatches.

#include "app/mainwindow.h"

#include "commands/commandids.h"

void MainWindow::onFilterNew()
{
    dispatchCommand(CommandIds::TL_FILTER_NEW);
}

void MainWindow::onFilterManage()
{
    dispatchCommand(CommandIds::TL_FILTER_MGR);
}

void MainWindow::onFilterIgnore()
{
    dispatchCommand(CommandIds::TL_FILTER_IGN);
}
