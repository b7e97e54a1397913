#pragma once

#include <QLoggingCategory>
#include <QString>

// Notes about the set-up (how the spell checker loads, a keyring that is not there) that
// help when something goes wrong but say nothing a user starting the program from a
// terminal needs to read: once the program log is installed they go to its file only.
Q_DECLARE_LOGGING_CATEGORY(larkLogFileOnly)

// From now on every diagnostic line of the process is also written to the file at path
// (emptied first), and the file-only notes no longer reach the handler that was
// installed before. False, with nothing changed, when the file cannot be opened.
bool installProgramLog(const QString &path);
// The handler installed before comes back and the file is closed.
void removeProgramLog();
