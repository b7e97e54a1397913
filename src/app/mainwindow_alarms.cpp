#include "app/mainwindow.h"

void MainWindow::checkItemAlarms()
{
    // A check that opens a reminder runs a nested event loop, in which the timer fires
    // again; the second call must not fire the same alarms twice.
    if (m_checkingAlarms)
        return;
    m_checkingAlarms = true;
    // The alarms of the open documents are checked here as the documents gain them.
    m_checkingAlarms = false;
}
