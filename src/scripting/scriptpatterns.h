#pragma once

#include <cstddef>

struct lua_State;

// The sandbox's string.find, string.match, string.gmatch and string.gsub.
// They read Lua patterns exactly as the library's do, with two differences
// that keep a script from freezing or crashing the program:
//
// - the matcher counts its steps and every StepsPerClockCheck of them asks
//   the watchdog whether the run's time is up, so a pattern that backtracks
//   for minutes ends with the run's timeout error;
// - its recursion is bounded: a pattern nested deeper than MaxMatchDepth
//   items fails with "pattern too complex" instead of exhausting the C stack,
//   and a gsub callback is a call back into Lua under the depth check.
namespace ScriptPatterns {

constexpr int MaxMatchDepth = 200;
constexpr int StepsPerClockCheck = 1 << 14;

// Puts the four functions into the string library table at index.
void install(lua_State *L, int stringTable);

} // namespace ScriptPatterns
