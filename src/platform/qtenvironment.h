#pragma once

// Prepares the environment before the Qt application object exists: on Windows the
// platform plug-in is told not to follow the system's dark mode, unless the user or
// a test already chose a platform (on other systems that value would stop Qt from
// starting, so nothing is set there).
void preparePlatformEnvironment();
