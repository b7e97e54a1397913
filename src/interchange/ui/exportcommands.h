#pragma once

#include <QCoreApplication>
#include <QString>

#include <functional>

class CommandDispatcher;
class CommandHost;
class LarkFileWindow;
class QWidget;

// The File > Database export commands on the document of one file window. Each asks
// for the file, writes it whole (a failed write leaves an earlier file as it was) and
// reports through status (a text and a time-out in ms). A missing window, a cancelled
// dialog or an empty file name end a command without a word.
class ExportCommands
{
    Q_DECLARE_TR_FUNCTIONS(ExportCommands)
public:
    using StatusMessage = std::function<void(const QString &text, int timeoutMs)>;

    // The outline as Markdown, proposed beside the document under its name.
    static void exportMarkdown(QWidget *parent, LarkFileWindow *window, const StatusMessage &status);
    // The appointments and tickler dates as iCalendar, proposed beside the document.
    static void exportICalendar(QWidget *parent, LarkFileWindow *window, const StatusMessage &status);
    // The current notepad view as text, through "Export Notepad".
    static void exportNotepad(QWidget *parent, LarkFileWindow *window, const StatusMessage &status);

    // The three as rows of the dispatcher, on the active file window.
    static void registerRows(CommandDispatcher &dispatcher, CommandHost &host);
};
