#pragma once

// The main() of benchmarks that build a MainWindow: its settings live in the
// test location of the benchmark's own organization (none: the default one),
// never in the user's.

#include "benchsupport.h"

#include "app/mainwindow.h"
#include "platform/settingspaths.h"

#include <QCoreApplication>
#include <QStandardPaths>

namespace benchsupport {

inline int runMainWindowBenchmarks(int argc, char **argv, const char *organization)
{
    return runWidgetBenchmarks(argc, argv, [organization] {
        QStandardPaths::setTestModeEnabled(true);
        QCoreApplication::setApplicationName(QStringLiteral("Larkspan"));
        if (organization)
            QCoreApplication::setOrganizationName(QString::fromLatin1(organization));
        settingsFilePath() = MainWindow::settingsIniPath();
    });
}

} // namespace benchsupport
