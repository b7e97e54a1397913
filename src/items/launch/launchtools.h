#pragma once

#include <QList>
#include <QString>
#include <QStringList>

struct LaunchEntry;

// The launch tool list itself: its menu texts and the tools brought in from the
// legacy outliner.

// The tool's name as a menu shows it: every "&" doubled, so that a name is shown
// as typed and never gives the entry an accelerator.
QString launchMenuText(const QString &name);

// The comma-separated fields of a legacy tool's data. A double quote switches
// quoting on or off and is dropped; a comma outside quotes ends a field; n such
// commas always give n + 1 fields, empty ones included.
QStringList parseLegacyLaunchFields(const QString &data);

// A tool named `name` from its legacy data: field 5 the command, 7 the folder (a
// folder makes the tool depend on it), 8 the prefix, 9 the suffix, 10 the Contains
// text, each trimmed; every other field as for a new tool.
LaunchEntry legacyLaunchEntry(const QString &name, const QString &data);

// Each imported tool replaces the first tool of exactly the same name (case
// included) whole, or is appended; returns how many were merged.
int mergeImportedLaunchEntries(QList<LaunchEntry> &tools, const QList<LaunchEntry> &imported);
