#pragma once

#include <QCoreApplication>
#include <QString>

class LarkFileWindow;
class LarkStatusBar;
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
                       LarkStatusBar *statusBar, const QString &successFormat, const QString &failureText);

// The File > Database OPML commands and their mind-map twins, on the active
// file window: each asks for the file and reports in the status bar. Without
// a window, or when the dialog is cancelled, they do nothing.
class OutlineCommands
{
    Q_DECLARE_TR_FUNCTIONS(OutlineCommands)
public:
    static void exportOpml(QWidget *parent, LarkFileWindow *window, LarkStatusBar *statusBar);
    static void importOpml(QWidget *parent, LarkFileWindow *window, LarkStatusBar *statusBar);
    static void exportFreeMind(QWidget *parent, LarkFileWindow *window, LarkStatusBar *statusBar);
    static void importFreeMind(QWidget *parent, LarkFileWindow *window, LarkStatusBar *statusBar);

    static QString importSavedFailedText();
};
