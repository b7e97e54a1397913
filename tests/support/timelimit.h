#pragma once

// Bounds on how long a program or step may take. A sanitizer build runs the same
// code several times slower, so its bounds are widened instead of skipped.
constexpr int sanitizerSlowdown()
{
#if defined(__SANITIZE_ADDRESS__)
    return 4;
#else
    return 1;
#endif
}

constexpr int timeLimitMs(int quietMachineBoundMs)
{
    return quietMachineBoundMs * sanitizerSlowdown();
}
