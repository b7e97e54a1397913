#pragma once

// The rows of each part of the Item menu, registered by ItemCommands::registerRows.

class CommandDispatcher;
class CommandHost;
class ItemCommands;
struct LarkOptions;

void registerItemFlagRows(CommandDispatcher &dispatcher, CommandHost &host);
void registerItemEditRows(CommandDispatcher &dispatcher, CommandHost &host, ItemCommands &items);
void registerMoveItemRows(CommandDispatcher &dispatcher, CommandHost &host, ItemCommands &items,
                          const LarkOptions &options);
void registerHoistRows(CommandDispatcher &dispatcher);
void registerSortRows(CommandDispatcher &dispatcher, CommandHost &host);
