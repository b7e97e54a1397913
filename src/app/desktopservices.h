#pragma once

#include <QString>

#include <functional>

class QUrl;
class QWidget;

// Where the program's own web pages live: the online help and the maker's site.
// Only the paths below them are fixed by the program.
extern const QString kHelpSiteRoot;
extern const QString kMakerSiteRoot;

// Hands a URL to the desktop (the browser, or the file browser for a local folder).
// Tests install a hook that records the URL instead; an empty hook restores the
// desktop. Returns what the desktop (or the hook) reports.
bool openExternalUrl(const QUrl &url);
using ExternalUrlHook = std::function<bool(const QUrl &url)>;
void setExternalUrlHook(ExternalUrlHook hook);

// A web address for the user to read: handed to the desktop, and when nothing
// takes it (no browser), a message over parent says so and shows the address
// for copying. Returns whether the desktop took it.
bool openWebAddress(QWidget *parent, const QUrl &url);

// Asks the desktop's file manager to show the file selected in its folder (the
// freedesktop file-manager service, where the desktop offers it), else opens the
// containing folder through openExternalUrl. Tests install a hook that records the
// path instead; an empty hook restores the desktop.
bool showFileInFileManager(const QString &path);
using FileManagerHook = std::function<bool(const QString &path)>;
void setFileManagerHook(FileManagerHook hook);
