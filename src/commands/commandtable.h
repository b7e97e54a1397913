#pragma once

#include "commands/commandids.h"

#include <QList>
#include <QString>

// The id of a command name, or 0 when the table has no such name. The comparison is
// exact (case-sensitive, no trimming): callers trim what they read from files.
CommandId commandIdByName(const QString &name);

// Every row of the command table, in table order. There is no reverse lookup on
// purpose: an action keeps its own name in the property "IDM_NAME".
QList<CommandTableEntry> commandTableEntries();
