#pragma once

#include "commands/commandgates.h"

class LarkFileWindow;
class QString;

// What the item commands need of the window beyond CommandHost: what a command
// would act on at this moment (for the Show Levels window, whose buttons act
// long after its command ran), and the document windows for the global
// bookmarks, which lead into any file.
class ItemCommandHost
{
public:
    virtual ~ItemCommandHost() = default;

    // The context a command dispatched now would get.
    virtual CommandContext currentCommandContext() = 0;
    // The window showing the file at path made the active one, opening the file
    // when no window shows it; null when it could not be opened.
    virtual LarkFileWindow *activateDocumentFile(const QString &path) = 0;
};
