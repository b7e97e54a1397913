#include "cloudsync/ui/oauthdesktopinstall.h"

#include "cloudsync/oauthdesktop.h"

#include <QDesktopServices>
#include <QUrl>
#include <QWidget>

void installOAuthDesktop()
{
    OAuthDesktop desktop;
    desktop.openBrowser = [](const QUrl &url) { return QDesktopServices::openUrl(url); };
    desktop.activateWindow = [](QObject *parent) {
        if (auto *widget = qobject_cast<QWidget *>(parent))
            widget->window()->activateWindow();
    };
    setOAuthDesktop(desktop);
}
