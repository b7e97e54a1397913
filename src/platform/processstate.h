#pragma once

#include <QtGlobal>

// Whether the process a lock file names has ended, for sweeping what a killed
// writer left behind. Only a definite answer counts: a process that exists but
// belongs to someone else, or a question the system cannot answer, is taken as
// still running, so nothing a living process owns is ever judged abandoned.
bool processHasEnded(qint64 pid);
