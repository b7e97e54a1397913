#pragma once

#include <QByteArray>
#include <QString>

// Reading a whole file into memory for a reader that decodes it afterwards.
//
// The file is opened for reading only and never locked, so a file that another
// program holds open (an old application still running on it, say) can be read
// as it stands on disk. It is read in chunks of one mebibyte.
struct WholeFileRead
{
    enum Failure {
        NoFailure,
        OpenFailed,  // the file could not be opened (missing, no permission, ...)
        SizeUnknown, // no size could be had, or the path is not a regular file
        TooLarge,    // the file is larger than the caller's limit; nothing was allocated
        ReadFailed,  // a read failed part-way
    };

    Failure failure = NoFailure;
    // Set with OpenFailed when the system refused access (permission or lock),
    // as against the file being missing or any other reason.
    bool accessDenied = false;
    QByteArray bytes;  // what was read; may be shorter than the size asked for if the file shrank
    QString reason;    // the system's message, for logs

    bool ok() const { return failure == NoFailure; }
};

// Reads the file at path whole. A file larger than sizeLimit bytes is refused
// with TooLarge before any memory is set aside for it.
WholeFileRead readWholeFile(const QString &path, qint64 sizeLimit);

// True for the system error numbers that mean the file exists but may not be
// opened by this process: no permission, or a lock held by someone else.
bool isAccessDeniedError(int errorNumber);
