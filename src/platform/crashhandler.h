#pragma once

#include <QString>
#include <QStringList>

// Crash reports. installCrashHandler is the first thing the program does: from
// then on a fatal signal (SIGSEGV, SIGABRT, SIGBUS, SIGFPE, SIGILL) writes a text
// report (signal, faulting address, backtrace) into crashReportFolder(), named
// "crash-YYYYMMDD-HHMMSS-<pid>.dmp" by local time, then ends the process by the
// same signal with its default action. Nothing in the handler allocates or locks,
// so it is safe whatever state the process is in.
//
// A signal handler must not open a dialog, so the user is told at the next start:
// the handler also records the report's path in a small marker file, which
// takeUnannouncedCrashReports() reads and removes.

// Installs the handlers (idempotent). Works before any Qt application object exists.
void installCrashHandler();

// "<per-user local data folder>/Larkspan/crashes" (forward slashes).
QString crashReportFolder();

// Paths of crash reports written since the last call (by this or an earlier run),
// oldest first; the record of them is removed, so each is announced once.
QStringList takeUnannouncedCrashReports();
