#pragma once

#include <QString>
#include <QStringList>

#include <functional>

// The folder-access helper puts the main program on, or takes it off, the list
// of applications that the operating system lets write into protected folders,
// by running PowerShell's Add-MpPreference or Remove-MpPreference.

// What a run of the helper does, chosen by its command line.
enum class LarkAuthMode { Dialog, Add, Remove };

// The mode of a command line (the arguments after the program's name). Each
// argument is compared whole, ignoring case, with "/uninstall" and "-uninstall"
// (which win wherever they stand) and "/auto" and "-auto"; others are ignored.
LarkAuthMode larkAuthModeFromArguments(const QStringList &arguments);

// The executables to change: the main program's file in the helper's folder.
QStringList candidateExecutablePaths();

// The text as a PowerShell single-quoted literal. PowerShell ends such a literal
// at the ASCII apostrophe and at the typographic single quotes U+2018 to U+201B
// alike, so every one of them is doubled.
QString quoteForPowerShell(const QString &text);

// The arguments of the PowerShell run that adds the executable to, or removes it
// from, the allowed applications (the program itself is "powershell.exe").
QStringList allowedApplicationArguments(bool add, const QString &path);

// Add or remove one executable; true when the PowerShell run succeeded.
bool addAllowedApplication(const QString &path);
bool removeAllowedApplication(const QString &path);

// The outcome of one pass over the candidates: failed changes, and the file
// names of the candidates changed, in candidate order.
struct LarkAuthResult {
    int failures = 0;
    QStringList changedNames;
};

// Adds or removes every candidate that exists as a regular file; missing paths
// and folders of that name are passed over without counting as failures.
LarkAuthResult changeAllowedApplications(bool add);

// A run with a switch: 2 when not elevated (nothing tried), 1 when a change
// failed, else 0.
int runLarkAuthSwitch(LarkAuthMode mode);

// True when the helper may change the list (the elevation check in use).
bool larkAuthElevated();

// Seams for tests. Each setter returns what was installed before; an empty
// function or folder restores the default.
using LarkAuthRunner = std::function<bool(const QString &program, const QStringList &arguments)>;
LarkAuthRunner setLarkAuthRunner(LarkAuthRunner runner);
using LarkAuthElevationCheck = std::function<bool()>;
LarkAuthElevationCheck setLarkAuthElevationCheck(LarkAuthElevationCheck check);
QString setLarkAuthCandidateFolder(const QString &folder);
