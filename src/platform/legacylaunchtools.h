#pragma once

#include <QList>
#include <QString>
#include <QStringList>

// The launch tools an earlier outliner kept for the user, read only, never written.
// On Windows they are values of two registry keys of the current user; elsewhere the
// same two places are the settings files of the same organisation and application
// names in the user's configuration folder.

struct LegacyLaunchTool
{
    QString name; // the value name
    QString data; // its data, as text
};

struct LegacyLaunchTools
{
    // The first place's tools, then the second's; "." and "Default" are left out.
    QList<LegacyLaunchTool> tools;
    // The places looked in, in that order, as the user can find them.
    QStringList lookedIn;
};

LegacyLaunchTools readLegacyLaunchTools();
