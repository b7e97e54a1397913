#pragma once

#include "model/larkgid.h"

// Folders that every document is created with, under the gids the program
// finds them by.
namespace LarkFolders {
inline constexpr LarkGid Appointments = 4;
} // namespace LarkFolders
