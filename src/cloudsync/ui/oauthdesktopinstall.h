#pragma once

// Installs the desktop's side of the browser sign-in: the default browser through the
// desktop services, and activating the parent widget's window.
void installOAuthDesktop();
