/*
 * Carries out file exports in three stages, open, write and finish, each of which logs its own
 * warning and ends the call on failure. The yes-or-no variant rests on the same function.
 */
#include "interchange/exportfile.h"

#include <QSaveFile>
#include <QtGlobal>

ExportFileResult writeExportFile(const QString &path, const QByteArray &bytes, const char *tag)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        qWarning("%s: cannot open '%s' for write: %s", tag, qUtf8Printable(path), qUtf8Printable(file.errorString()));
        return ExportFileResult::OpenFailed;
    }
    const qint64 written = file.write(bytes);
    // write() gives -1 on an error, which also differs from the size; the warning then shows it as
    // 0 bytes.
    if (written != bytes.size()) {
        qWarning("%s: short write to '%s' (%lld of %lld)", tag, qUtf8Printable(path), qMax<qint64>(written, 0),
                 qint64(bytes.size()));
        file.cancelWriting();
        return ExportFileResult::WriteFailed;
    }
    // The device buffers small writes: a full disk may only show when they are
    // flushed, and commit() would not report that.
    if (!file.flush() || !file.commit()) {
        qWarning("%s: cannot finish writing '%s': %s", tag, qUtf8Printable(path), qUtf8Printable(file.errorString()));
        return ExportFileResult::WriteFailed;
    }
    return ExportFileResult::Written;
}

bool writeBytesToFile(const QString &path, const QByteArray &bytes, const char *tag)
{
    return writeExportFile(path, bytes, tag) == ExportFileResult::Written;
}

QString withExtension(const QString &path, const QString &extension)
{
    // With ".md", "notes.MD" stays as it is and "notes.txt" becomes "notes.txt.md": another
    // extension is kept, not replaced.
    return path.endsWith(extension, Qt::CaseInsensitive) ? path : path + extension;
}
