#pragma once

#include "clipboard/ui/clipboardcommands.h"

#include <functional>

class CommandDispatcher;
class CommandHost;

// Edit > Copy, Cut, Paste, their Extend variants and Paste Special as rows of the
// dispatcher. The rows keep the cut memory: a confirmed Cut leaves it and the next
// Paste reads it.
class ClipboardCommandRows
{
public:
    // Runs a command as a menu entry would, through the gates: Paste Special hands
    // on the paste the user chose this way.
    using Dispatch = std::function<void(int id)>;

    void registerRows(CommandDispatcher &dispatcher, CommandHost &host, Dispatch dispatch);

    const CutMemory &cutMemory() const { return m_cutMemory; }

private:
    CutMemory m_cutMemory;
    Dispatch m_dispatch;
};
