#pragma once

#include "commands/commandids.h"

class QString;
class QWidget;

// What a feature's commands need of the window around them beyond the context of a
// dispatch: where their dialogs open and where they say what happened. A feature
// registers its rows against this, so it never names the main window.
class CommandHost
{
public:
    virtual ~CommandHost() = default;

    // The parent of the dialogs and message boxes a command opens.
    virtual QWidget *commandDialogParent() = 0;
    // A message in the window's status bar for the given time.
    virtual void showStatusMessage(const QString &text, int timeoutMs) = 0;
    // Ticks or clears the command's menu entries and buttons, for a command that
    // toggles a state of the view it acted on.
    virtual void setCommandChecked(CommandId id, bool checked) = 0;
};
