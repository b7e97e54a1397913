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

// The lock that marks a document file as open for writing: "<file>.lock" beside
// the file itself (links resolved), so that every spelling of its path finds
// the one lock. Empty for a path that names no file.
QString documentLockPath(const QString &path);

// Whether another running program (another Larkspan, here or on another
// machine sharing the folder) holds the lock of the document file at path.
// Its file, log and shared memory are then in use: replacing or deleting any
// of them destroys that program's document under it. owner, when given,
// receives who holds it ("user, host", either part left out when unknown).
// A lock of this process, or one whose owner has ended, is no hold.
bool documentHeldElsewhere(const QString &path, QString *owner = nullptr);

// Who the lock at lockPath names, as documentHeldElsewhere says it; empty
// when it names neither user nor host.
QString documentLockOwner(const QString &lockPath);
