#pragma once

#include <QString>

class QSystemTrayIcon;

// How a notification reached the user.
enum class DesktopNotificationRoute {
    None,          // no way to show one: the caller's own window still tells
    TrayBalloon,   // the tray icon's balloon
    DesktopService // the desktop's notification service (org.freedesktop.Notifications)
};

// Shows a short notification with an information icon for msecs: as a balloon
// of the tray icon when it is visible; where the user wants the tray (tray
// is given) but the desktop has none, as on a plain GNOME session, through the
// desktop's notification service on the session bus; else not at all. A null
// tray means the user turned the tray off: no notification. Never waits for
// the desktop.
DesktopNotificationRoute showDesktopNotification(QSystemTrayIcon *tray, const QString &title, const QString &body,
                                                 int msecs);
