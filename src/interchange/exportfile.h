#pragma once

#include <QByteArray>
#include <QString>

// How writing an export file ended.
enum class ExportFileResult {
    Written,     // every byte is in the file
    OpenFailed,  // the file could not be created (a missing folder, no right to write)
    WriteFailed, // writing or replacing it failed part way
};

// Writes bytes as the whole new content of path, through a temporary file beside it
// that replaces the old file only once every byte is written: a failure leaves an
// earlier file exactly as it was. Failures are logged as warnings with the tag (a
// short ASCII name of the caller).
ExportFileResult writeExportFile(const QString &path, const QByteArray &bytes, const char *tag);

// The same, true when the file was written whole.
bool writeBytesToFile(const QString &path, const QByteArray &bytes, const char *tag);

// The path with the extension (".md", with its dot) appended unless it ends with
// it already, compared without regard to case.
QString withExtension(const QString &path, const QString &extension);
