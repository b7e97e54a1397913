#include "app/mainwindow.h"

#include "platform/settingspaths.h"

// The settings files of the configuration folder. Each call builds the path afresh:
// the folder may change between portable and per-user mode while the program runs.

QString MainWindow::settingsIniPath()
{
    return settingsFileInConfigFolder(QStringLiteral(".ini"));
}

QString MainWindow::mruIniPath()
{
    return settingsFileInConfigFolder(QStringLiteral("_mru.ini"));
}

QString MainWindow::launchIniPath()
{
    return settingsFileInConfigFolder(QStringLiteral("_launch.ini"));
}

QString MainWindow::toolbarIniPath()
{
    return settingsFileInConfigFolder(QStringLiteral("_toolbar.ini"));
}

QString MainWindow::holidaysIniPath()
{
    return settingsFileInConfigFolder(QStringLiteral("_holidays.ini"));
}

QString MainWindow::apisIniPath()
{
    return settingsFileInConfigFolder(QStringLiteral("_apis.ini"));
}
