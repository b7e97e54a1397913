#pragma once

// Parent walks stop after this many steps, so a parent cycle in a damaged file
// ends the walk instead of hanging the view.
inline constexpr int kMaxAncestorSteps = 1024;
