#pragma once

#include <QCoreApplication>
#include <QString>

#include <functional>

class LarkFileWindow;
class CommandDispatcher;
class CommandHost;
class QWidget;

struct LarkFragment;

// A reader of one outline format: it reads the file's outline as a fragment and
// returns the number of items, or a negative value when it failed.
using OutlineFileParser = int (*)(const QString &path, LarkFragment *fragment);

// Imports one outline file into the document of the file window as one
// undoable edit, which the window's views follow. A file the parser refuses leaves
// the document as it was with failureText in the status bar; a document that
// cannot store the items shows the "Import failed" warning; success shows
// successFormat with %1 the count and %2 the file's name.
void importOutlineFile(LarkFileWindow *window, const QString &path, OutlineFileParser parser,
                       const std::function<void(const QString &text, int timeoutMs)> &status,
                       const QString &successFormat, const QString &failureText);

// The File > Database OPML commands and their mind-map twins, on the active
// file window: each asks for the file and reports through status. Without a
// window, or when the dialog is cancelled, they do nothing.
class OutlineCommands
{
    Q_DECLARE_TR_FUNCTIONS(OutlineCommands)
public:
    using StatusMessage = std::function<void(const QString &text, int timeoutMs)>;

    static void exportOpml(QWidget *parent, LarkFileWindow *window, const StatusMessage &status);
    static void importOpml(QWidget *parent, LarkFileWindow *window, const StatusMessage &status);
    static void exportFreeMind(QWidget *parent, LarkFileWindow *window, const StatusMessage &status);
    static void importFreeMind(QWidget *parent, LarkFileWindow *window, const StatusMessage &status);

    static QString importSavedFailedText();

    // The four as rows of the dispatcher, on the dispatch's file window.
    static void registerRows(CommandDispatcher &dispatcher, CommandHost &host);
};
