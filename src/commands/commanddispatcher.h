#pragma once

#include "commands/commandgates.h"
#include "commands/commandtable.h"

#include <QHash>

#include <array>
#include <functional>
#include <optional>

// The dispatch table: one row per command id that something in the program carries
// out. A command without a row does nothing when dispatched, and its actions stay
// disabled (see MainWindow::setCommandActionEnabled). Each subsystem adds the rows
// of its commands when it is built; a row replaces an earlier one of the same id.
//
// Four id blocks carry a slot number instead of having one row per id: the file
// bookmarks 1 to 9 (set, go to) and the global bookmarks 0 to 25 (set, go to).
class CommandDispatcher
{
public:
    using Handler = std::function<void()>;
    // A handler that acts on what the dispatch worked out (the acting view, its
    // selection, the document) instead of looking it up again.
    using ContextHandler = std::function<void(const CommandContext &context)>;
    using SlotHandler = std::function<void(int slot)>;
    // A block handler that acts on what the dispatch worked out.
    using ContextSlotHandler = std::function<void(int slot, const CommandContext &context)>;

    enum class Block { SetFileBookmark, GotoFileBookmark, SetGlobalBookmark, GotoGlobalBookmark };
    struct BlockSlot
    {
        Block block;
        int slot;
    };

    void setRow(CommandId id, Handler handler);
    void setContextRow(CommandId id, ContextHandler handler);
    void setBlockRow(Block block, SlotHandler handler);
    void setContextBlockRow(Block block, ContextSlotHandler handler);
    void removeRow(CommandId id);

    // The block and slot an id stands for, or none outside the four blocks.
    static std::optional<BlockSlot> decodeBlock(CommandId id);
    // The Tools menu's form commands run as the phone book's; every other id is its own.
    static CommandId redirectTarget(CommandId id);

    // True when dispatching the id would run something (after its redirect).
    bool hasRow(CommandId id) const;
    // Runs the row of the id (a block id runs its block's row with the slot); returns
    // false and does nothing when there is none. Redirects are the caller's: the gates
    // must see the id before and after it.
    bool run(CommandId id, const CommandContext &context = CommandContext()) const;

private:
    QHash<CommandId, ContextHandler> m_rows;
    std::array<ContextSlotHandler, 4> m_blocks;
};
