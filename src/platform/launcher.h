#pragma once

#include <QString>
#include <QStringList>

#include <functional>

// How the program hands a file, a folder, an address or a program to the desktop.
// Nothing here ever goes through a shell: a program is started with its arguments
// as a list, and a path or an address is opened whole.
//
// A launch is first planned (what would happen, and whether it would run
// something), then performed. Planning looks at the file system and nothing
// else, so callers can ask the user before a program that a document named
// runs; performing goes to the desktop, or to the hook a test installs.

// The schemes a document may open as an address: the browser, the mail program
// and the phone programs. Anything else ("file:", "javascript:", a custom
// handler, the "Note:" of "Note: call back") is never opened as an address.
const QStringList &launchUrlSchemes();

// True when the text begins with a scheme: a letter, then at least one letter,
// digit, "+", "." or "-", then a colon. A drive letter ("C:") is never one.
bool looksLikeUrl(const QString &text);
// looksLikeUrl and its scheme is one of launchUrlSchemes().
bool isLaunchableUrl(const QString &text);

enum class LaunchAction {
    None,         // nothing can be launched
    OpenPath,     // an existing file or folder, in its desktop application
    OpenUrl,      // an address of an allowed scheme
    StartProgram, // a process, with its arguments
};

struct LaunchPlan
{
    LaunchAction action = LaunchAction::None;
    QString target; // the absolute path, the address, or the program
    QStringList arguments;
    // A process starts, or an executable file or desktop entry is opened.
    bool runs = false;
    // It runs and what runs was named by a document: the user is asked first.
    bool askFirst = false;
    // What a message shows: the target, followed by the arguments (quoted where
    // they hold blanks or quotes).
    QString text;
};

// One target named whole, never split: an existing file or folder (an executable
// file is started, a desktop entry opened), else an address of an allowed scheme,
// else nothing.
LaunchPlan planTargetLaunch(const QString &target, bool namedByDocument);
// A program and its arguments, each exactly as given. Without arguments an existing
// file or folder is the target above; a name that is no file is looked up on PATH.
LaunchPlan planProgramLaunch(const QString &program, const QStringList &arguments, bool namedByDocument);
// A command line as an item's text holds it: the whole text when it names an
// existing file or folder or begins with a scheme; otherwise the program is the
// text in leading double quotes, or before the first blank, and the rest is split
// into arguments (blanks separate them, double quotes group them).
LaunchPlan planCommandLineLaunch(const QString &line, bool namedByDocument);

// The program part of a command line: the text inside leading double quotes (all of
// it when the quote is never closed), else the text before the first blank, else
// the whole line; rest, when given, gets what follows it, trimmed.
QString commandLineProgram(const QString &line, QString *rest = nullptr);

// The program followed by its arguments, for messages.
QString launchDisplayText(const QString &program, const QStringList &arguments);

// Performs the plan; true when the desktop (or the hook) reported success.
bool performLaunch(const LaunchPlan &plan);
// Tests install a hook that records the plan instead; an empty hook restores the
// desktop.
using LaunchHook = std::function<bool(const LaunchPlan &plan)>;
void setLaunchHook(LaunchHook hook);

enum class LaunchOutcome { Launched, Failed, Declined };
// Performs the plan after asking, when the plan wants that, through confirm
// (which gets the plan's text; without one nothing that must be asked about runs).
LaunchOutcome runLaunchPlan(const LaunchPlan &plan, const std::function<bool(const QString &text)> &confirm);
