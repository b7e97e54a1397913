#pragma once

#include <QString>

#include <memory>

class QSettings;

// Where the program keeps its settings, and the names of its settings files.
// Every settings file lies in one configuration folder: the program's own folder
// when a "larkspan.ini" (or "Larkspan.ini") lies beside the executable (portable
// mode), else the per-user application data folder.

// The configuration folder (forward slashes, no trailing separator). Tests the
// portable marker afresh on each call and creates the per-user folder, with its
// parents, when that is the folder returned.
QString settingsDirectory();

// The same decision for a given program folder; the per-user folder is the
// platform's writable application data folder for this application.
QString settingsDirectoryFor(const QString &applicationDir);

// The folder settingsDirectory() would return, found without creating anything
// (for showing it, as the diagnostics do).
QString settingsDirectoryPreview();

// True when the folder holds the portable marker file.
bool isPortableApplicationDir(const QString &applicationDir);

// The process-wide path of the main settings file: empty until start-up sets it,
// read by code that may run without a main window.
QString &settingsFilePath();

// A settings object on the main settings file (INI), or one of the
// application's default scope while start-up has not fixed that path yet.
std::unique_ptr<QSettings> openMainSettings();

// configuration folder + "/larkspan" + suffix, e.g. ".ini" or "_mru.ini".
// Only joins strings: the file need not exist.
QString settingsFileInConfigFolder(const QString &suffix);

// The log folder (configuration folder + "/log"); its writers create it.
QString logsDirectory();

// The folder-state file that lies beside a document: the document's folder, then
// "/larkspan_", its base name (without the last extension) in lower case, "_folder.ini".
QString documentFolderStateFilePath(const QString &documentPath);
