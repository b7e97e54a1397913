#pragma once

#include <QList>
#include <QString>

// A command's numeric id as it travels inside the program: on every command action
// (property "IDM"), in the views' requests and in the dispatcher. 0 is no command.
using CommandId = int;

// One row of the built-in command table.
struct CommandTableEntry
{
    const char *name;
    CommandId id;
};

// The id of a command name, or 0 when the table has no such name. The comparison is
// exact (case-sensitive, no trimming): callers trim what they read from files.
CommandId commandIdByName(const QString &name);

// Every row of the command table, in table order. There is no reverse lookup on
// purpose: an action keeps its own name in the property "IDM_NAME".
QList<CommandTableEntry> commandTableEntries();

// Ids that no name maps to: the menus that offer bookmarks compute them from the slot.
namespace CommandBlocks {
constexpr CommandId SetFileBookmarkFirst = 5051;    // + 0..8 for bookmark 1..9
constexpr CommandId GotoFileBookmarkFirst = 5061;   // + 0..8 for bookmark 1..9
constexpr CommandId SetGlobalBookmarkFirst = 5070;  // + 0..25
constexpr CommandId GotoGlobalBookmarkFirst = 5100; // + 0..25
constexpr int FileBookmarkCount = 9;
constexpr int GlobalBookmarkCount = 26;
}
