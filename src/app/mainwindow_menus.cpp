#include "mainwindow.h"

void MainWindow::createMenus()
{
}
