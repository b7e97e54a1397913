#pragma once

#include <QString>

// The folder the templates dialog lists and the template generator's layout
// fills, shared by every user of the machine where the system has such a
// place: "$PUBLIC/Documents/Larkspan/Templates" when the environment names an
// all-users profile folder, else "Templates" in the per-user data folder.
// Forward slashes; nothing is created.
QString templatesBaseFolder();

// The folder the dialog shows: the first of base/language, base/en and base
// that holds at least one ".lkt" or ".lkb" file, else the base itself.
QString chooseTemplatesFolder(const QString &base, const QString &language);

// True when the folder holds a file (not a folder) named "*.lkt" or "*.lkb".
bool folderHoldsTemplates(const QString &folder);
