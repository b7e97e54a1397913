// Edit > Find, Find Next and Find/Replace: their rows live with the find dialogs;
// the window keeps its named slots as dispatches.

#include "app/mainwindow.h"

#include "commands/commandids.h"

void MainWindow::onFind()
{
    dispatchCommand(CommandIds::ED_FIND);
}

void MainWindow::onFindNext()
{
    dispatchCommand(CommandIds::ED_FINDNEXT);
}

void MainWindow::onFindReplace()
{
    dispatchCommand(CommandIds::ED_FINDREPLACE);
}
