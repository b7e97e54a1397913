#pragma once

#include <QString>
#include <QStringList>

// What the folder-access helper needs of the operating system: whether it runs
// with administrator rights, the file name of the main program, and a way to
// run a command without a window and wait for it a bounded time.

// True when the process runs with administrator rights: an elevated token on
// Windows, the effective user root elsewhere.
bool isProcessElevated();

// The main program's file name as the platform spells it ("larkspan.exe" on
// Windows, "larkspan" elsewhere).
QString mainProgramFileName();

// The full path of the program that a bare name such as "powershell.exe" stands
// for, or an empty text when there is none. On Windows the system's own
// PowerShell is named by its full path. Elsewhere the name is looked up in the
// absolute folders of PATH, in order, passing over relative entries and the
// helper's own and the current folder: a program run with administrator rights
// must never be one that somebody dropped beside the helper or into the folder
// it was started from. A name holding a separator is taken as a path.
QString resolveHelperProgram(const QString &program);

// Runs a program with its arguments, without a window and without inherited
// input or output, and waits at most timeoutMs for it to end. True only when it
// ended within that time with exit code 0. A process still running then is
// left to finish by itself, never killed, and the call counts as failed (the
// change it makes may still take effect later). When the program cannot be
// found or started the result is false and *exitCode is left alone; otherwise
// *exitCode (when given) receives the exit code, 259 for one still running.
bool runHiddenCommand(const QString &program, const QStringList &arguments,
                      quint32 *exitCode = nullptr, int timeoutMs = 5000);
