#pragma once

#include <functional>

class QObject;

// Work that must not run while a script does: closing a document frees its
// Lua state, and rebuilding a window's panels may delete the very widget
// whose edit started the rule. Such work waits here until every evaluation
// of every open document has returned.

// Whether an evaluation of any open document's scripts is running now.
bool anyScriptRunning();

// Runs work from the event loop once no script runs: on the next turn when
// none runs now, else as soon as the last one has returned. Dropped when
// context is destroyed first.
void whenNoScriptRuns(QObject *context, std::function<void()> work);
