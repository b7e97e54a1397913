#pragma once

// A test that starts its own program again (on a virtual display, say) must
// name the test once more when that program is its folder's test program,
// which runs the test its first argument names. That program hands the test an
// argv[0] ending in the test's name, while the program file keeps the
// folder's; a test program of its own needs no argument.

#include <QCoreApplication>
#include <QFileInfo>
#include <QStringList>

inline QStringList sameTestArguments()
{
    const QString asStarted = QFileInfo(QCoreApplication::arguments().value(0)).fileName();
    const QString program = QFileInfo(QCoreApplication::applicationFilePath()).fileName();
    return asStarted == program ? QStringList() : QStringList{asStarted};
}
