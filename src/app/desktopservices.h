#pragma once

#include <QString>

#include <functional>

class QUrl;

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
