#pragma once

#include <QPointer>

class CommandDispatcher;
class CommandHost;
class DialogShowLevels;
class ItemCommandHost;
struct CommandContext;
struct LarkOptions;

// The Item menu's commands: Mark as Done, Lock, Mark, Gather, Unmark All, Stick
// Select and Item Info; Add, Show Sub-Items, Move Items Left/Right/Up/Down, Split
// and Join; Show Levels, All Subs, 1 Level Only and Column > Show Columns; Hoist
// and Select; Tools > Sort view and Sort Sub-Items. It keeps what the commands
// share between dispatches: the one Show Levels window and the guard that drops
// a move arriving while another runs.
class ItemCommands
{
public:
    // options: the program's options, read when a command runs (the calendar's
    // time slots of a move); they and both hosts outlive the rows.
    void registerRows(CommandDispatcher &dispatcher, CommandHost &host, ItemCommandHost &items,
                      const LarkOptions &options);

    // The open Show Levels window, null when it is closed.
    DialogShowLevels *showLevelsDialog() const;
    // Ctrl+digit: that many levels of the acting view (the focused one, else the
    // panel's current view).
    static void showLevelsByKey(const CommandContext &context, int digit);

    // One step of the selection as a block; a move that arrives while one runs
    // (a key repeat reaching the event loop through the move's own refresh) is
    // dropped.
    bool beginMove();
    void endMove() { m_moveRunning = false; }

private:
    QPointer<DialogShowLevels> m_showLevels;
    bool m_moveRunning = false;
};
