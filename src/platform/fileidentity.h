#pragma once

#include <QString>

// How the program tells whether two paths name the same document file.
//
// On Linux file names are case-sensitive and a backslash is an ordinary
// character, so a path's comparable form is its canonical path (symbolic links
// resolved, "." and ".." removed) when the file exists, and its cleaned absolute
// path otherwise. On Windows the form is also case-folded and uses forward
// slashes, since the file system there ignores letter case and accepts both
// separators.

// The comparable form of a path; empty only for an empty path.
QString normalizedFilePath(const QString &path);

// True when both paths give the same comparable form (exact UTF-16 comparison).
bool isSameFilePath(const QString &a, const QString &b);

// True when two entries of a list of document paths (recent files, favourites)
// name the same entry: compared whole, exactly where file names are
// case-sensitive, and ignoring letter case on Windows. The entries are not
// resolved on disk, so a list keeps the form the user chose.
bool isSameListedPath(const QString &a, const QString &b);

// Moves source over target in one step, so that target holds either its old
// content or the whole of source, never a part. A symbolic link at target is
// followed: the file it names is replaced and the link stays. error, when
// given, receives the system's reason on failure.
bool replaceFileAtomically(const QString &source, const QString &target, QString *error = nullptr);

// Moves source to target in one step, only when nothing is at target: a new
// file appears there whole or not at all, and an existing one is never
// replaced. Both must be on one file system. error, when given, receives the
// system's reason on failure.
bool moveFileIntoPlace(const QString &source, const QString &target, QString *error = nullptr);

// Which file a path names now: the device and the file's number on it (links
// followed). A program that keeps a file open tells by it whether the path
// still names that file, or whether it was deleted, or moved and replaced.
struct FileIdentity
{
    quint64 device = 0;
    quint64 file = 0;
    bool valid = false;

    bool operator==(const FileIdentity &other) const
    {
        return valid == other.valid && device == other.device && file == other.file;
    }
};

// The identity of the file at path; not valid when nothing is there.
FileIdentity fileIdentityOf(const QString &path);
