#pragma once

#include <QFile>
#include <QString>

// The print debug log: "larkspan_print.log" in the log folder of the settings,
// recreated by every print run, owner-only and never written through a link.
// A log that cannot be opened drops its lines; the print goes on.
class PrintDebugLog
{
public:
    // The log file's path.
    static QString path();

    // Recreates the file at path and writes the header line with the local
    // date and time; false when it could not be opened.
    bool open(const QString &path = PrintDebugLog::path());
    bool isOpen() const { return m_file.isOpen(); }
    // One line in UTF-8, flushed; nothing while the log is not open.
    void writeLine(const QString &line);
    void close();

private:
    QFile m_file;
};
