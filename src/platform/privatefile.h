#pragma once

#include <QString>

class QFile;

// Opens path for writing as a file only its owner may read or write: created
// with owner-only permissions, or emptied and set to them when it exists. A
// symbolic link, a FIFO or anything else that is no plain file is refused, so
// a link planted at the path never leads the write elsewhere. False, with a
// sentence in *error, when the file cannot be opened that way.
bool openPrivateFileForWriting(QFile &file, const QString &path, QString *error = nullptr);
