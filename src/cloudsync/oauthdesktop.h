#pragma once

#include <functional>

class QObject;
class QUrl;

// What a browser sign-in needs of the desktop. The clients are headless; the program
// installs the real ones (the default browser, window activation) and tests their own.
struct OAuthDesktop
{
    // Opens the address in the user's browser; false when none could be started.
    std::function<bool(const QUrl &)> openBrowser;
    // Brings the top-level window of a parent widget forward.
    std::function<void(QObject *parent)> activateWindow;
};

// The hooks in use; without installed ones no browser opens.
const OAuthDesktop &oauthDesktop();
void setOAuthDesktop(const OAuthDesktop &desktop);
