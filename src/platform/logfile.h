#pragma once

#include <QLoggingCategory>

// Notes for the log file alone: what a developer or a problem report wants
// (which dictionary loaded, whether the keyring answered) but a user who
// started the program from a terminal should not see on every start.
Q_DECLARE_LOGGING_CATEGORY(lcLogFileOnly)

// From now on every message of the program is also appended to larkspan.log
// in the logs folder (owner-only, started afresh when it has grown past a
// megabyte); messages of lcLogFileOnly go there and nowhere else. Without a
// writable logs folder the messages go where they went before.
void installLogFile();
