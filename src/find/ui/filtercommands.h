#pragma once

class CommandDispatcher;
class CommandHost;

// Tools > Filter view: a new filter for the acting panel's current view (saved in
// the document when it is given a name), the saved filters' manager, and dropping
// the view's filter.
void registerFilterCommands(CommandDispatcher &dispatcher, CommandHost &host);
