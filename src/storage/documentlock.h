#pragma once

#include <QString>

// Removes a document's lock file that names no owner: a program killed while it
// wrote the lock leaves it empty or cut short, and no owner can then be found
// to die, so the file would keep every later open read-only for good. A lock
// younger than a few seconds is left alone, as its writer may still be at it.
//
// Beside a file this program has only just put in place, no other program can
// have been writing a lock for longer than an instant: there an unwritten lock
// is given a moment to be finished and is then removed, whatever its age.
void clearUnreadableDocumentLock(const QString &lockPath, bool fileIsNew = false);
