/*
 * Logs an incoming instance message and brings the window forward, restoring it if minimized; a
 * non-empty path then goes through openStartupPath, which logs the request before handing it to
 * openFile.
 */
#include "app/mainwindow.h"

#include "platform/logfile.h"

#include <QDir>
#include <QtDebug>

void MainWindow::onInstanceMessage(const QString &path)
{
    qInfo("[instance] message received: %s",
          path.isEmpty() ? "(no path)" : qUtf8Printable(QDir::toNativeSeparators(path)));
    if (isMinimized())
        showNormal();
    else
        show();
    raise();
    activateWindow();
    if (!path.isEmpty())
        openStartupPath(path);
}

void MainWindow::openStartupPath(const QString &path)
{
    qCInfo(lcLogFileOnly, "[startup] open requested: %s", qUtf8Printable(QDir::toNativeSeparators(path)));
    openFile(path);
}
