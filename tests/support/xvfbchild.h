#pragma once

// Some behaviour needs a real window system (a drag's own event loop, reading
// the screen), which the offscreen platform does not give. Such a test starts
// its own program again as a child on a virtual X display, with
// `childVariable` set so that the child runs the real cases, and reads what
// the child printed.

#include "support/rerunself.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QProcess>
#include <QProcessEnvironment>
#include <QStandardPaths>
#include <QString>

struct XvfbChildRun
{
    bool finished = false; // false: it did not start, or was killed after the timeout
    int exitCode = -1;
    QByteArray output; // standard output and error together
};

inline bool xvfbAvailable()
{
    return !QStandardPaths::findExecutable(QStringLiteral("xvfb-run")).isEmpty();
}

inline XvfbChildRun runSelfOnXvfb(const char *childVariable, const QString &screen, int timeoutMs)
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QString::fromLatin1(childVariable), QStringLiteral("1"));
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    QProcess child;
    child.setProcessEnvironment(env);
    child.setProcessChannelMode(QProcess::MergedChannels);
    const QStringList arguments = QStringList{QStringLiteral("-a"), QStringLiteral("-s"),
                                              QStringLiteral("-screen 0 %1").arg(screen),
                                              QCoreApplication::applicationFilePath()}
                                  + sameTestArguments();
    child.start(QStringLiteral("xvfb-run"), arguments);
    XvfbChildRun run;
    if (!child.waitForStarted())
        return run;
    if (!child.waitForFinished(timeoutMs)) {
        child.kill();
        child.waitForFinished();
        run.output = child.readAll();
        return run;
    }
    run.finished = child.exitStatus() == QProcess::NormalExit;
    run.exitCode = child.exitCode();
    run.output = child.readAll();
    return run;
}
