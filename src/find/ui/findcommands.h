#pragma once

class CommandDispatcher;
class CommandHost;

// Edit > Find, Find Next and Find/Replace over the acting panel's current view.
void registerFindCommands(CommandDispatcher &dispatcher, CommandHost &host);
