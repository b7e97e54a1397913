#pragma once

class CommandDispatcher;
class CommandHost;

// File > Synchronize on the active document: Create Synchronized Copy, Export Changes
// and Import Changes. Each runs File > Save first, so the file holds every change.
void registerSyncCommands(CommandDispatcher &dispatcher, CommandHost &host);
