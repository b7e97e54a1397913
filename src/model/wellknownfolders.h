#pragma once

#include "model/larkgid.h"

// Folders that every document is created with, under the gids the program
// finds them by.
namespace LarkFolders {
inline constexpr LarkGid Appointments = 4;
// The to-do list's due dates: every new document has the folder under this gid.
inline constexpr LarkGid DueDates = 12;
} // namespace LarkFolders
