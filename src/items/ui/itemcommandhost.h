#pragma once

#include "commands/commandgates.h"

class LarkFileWindow;
class LarkGridCore;
class QString;

// What the item and column commands need of the window beyond CommandHost: what
// a command would act on at this moment (for the Show Levels window, whose
// buttons act long after its command ran), the document windows for the global
// bookmarks, which lead into any file, the Column menu popped up from a column
// title, and the window's folder lists.
class ItemCommandHost
{
public:
    virtual ~ItemCommandHost() = default;

    // The context a command dispatched now would get.
    virtual CommandContext currentCommandContext() = 0;
    // The window showing the file at path made the active one, opening the file
    // when no window shows it; null when it could not be opened.
    virtual LarkFileWindow *activateDocumentFile(const QString &path) = 0;
    // The view whose column title's Column menu is up, with that column; null
    // (and column untouched) while no such menu is up.
    virtual LarkGridCore *columnTitleMenuView(int *column) const = 0;
    // The window's document got a new folder: the window's folder lists show it.
    virtual void foldersChanged(LarkFileWindow *window) = 0;
};
