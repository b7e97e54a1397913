#include "commands/commanddispatcher.h"

void CommandDispatcher::setRow(CommandId id, Handler handler)
{
    if (handler)
        m_rows.insert(id, [handler = std::move(handler)](const CommandContext &) { handler(); });
    else
        m_rows.remove(id);
}

void CommandDispatcher::setContextRow(CommandId id, ContextHandler handler)
{
    if (handler)
        m_rows.insert(id, std::move(handler));
    else
        m_rows.remove(id);
}

void CommandDispatcher::setBlockRow(Block block, SlotHandler handler)
{
    if (handler)
        m_blocks[size_t(block)] = [handler = std::move(handler)](int slot, const CommandContext &) { handler(slot); };
    else
        m_blocks[size_t(block)] = nullptr;
}

void CommandDispatcher::setContextBlockRow(Block block, ContextSlotHandler handler)
{
    m_blocks[size_t(block)] = std::move(handler);
}

void CommandDispatcher::removeRow(CommandId id)
{
    m_rows.remove(id);
}

std::optional<CommandDispatcher::BlockSlot> CommandDispatcher::decodeBlock(CommandId id)
{
    using namespace CommandBlocks;
    // 5060 and 5096..5099 lie between the blocks and stand for nothing.
    if (id >= SetFileBookmarkFirst && id < SetFileBookmarkFirst + FileBookmarkCount)
        return BlockSlot{Block::SetFileBookmark, id - SetFileBookmarkFirst + 1};
    if (id >= GotoFileBookmarkFirst && id < GotoFileBookmarkFirst + FileBookmarkCount)
        return BlockSlot{Block::GotoFileBookmark, id - GotoFileBookmarkFirst + 1};
    if (id >= SetGlobalBookmarkFirst && id < SetGlobalBookmarkFirst + GlobalBookmarkCount)
        return BlockSlot{Block::SetGlobalBookmark, id - SetGlobalBookmarkFirst};
    if (id >= GotoGlobalBookmarkFirst && id < GotoGlobalBookmarkFirst + GlobalBookmarkCount)
        return BlockSlot{Block::GotoGlobalBookmark, id - GotoGlobalBookmarkFirst};
    return std::nullopt;
}

CommandId CommandDispatcher::redirectTarget(CommandId id)
{
    switch (id) {
    case CommandIds::TL_FORM_NEW: return CommandIds::PHN_FORM_NEW;
    case CommandIds::TL_FORM_MGR: return CommandIds::PHN_FORM_MANAGE;
    default: return id;
    }
}

bool CommandDispatcher::hasRow(CommandId id) const
{
    id = redirectTarget(id);
    if (m_rows.contains(id))
        return true;
    const auto block = decodeBlock(id);
    return block && bool(m_blocks[size_t(block->block)]);
}

bool CommandDispatcher::run(CommandId id, const CommandContext &context) const
{
    const auto it = m_rows.constFind(id);
    if (it != m_rows.constEnd()) {
        // A copy: the handler may replace its own row while it runs.
        const ContextHandler handler = it.value();
        handler(context);
        return true;
    }
    const auto block = decodeBlock(id);
    if (!block || !m_blocks[size_t(block->block)])
        return false;
    const ContextSlotHandler handler = m_blocks[size_t(block->block)];
    handler(block->slot, context);
    return true;
}
