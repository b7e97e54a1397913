#include "platform/notify/desktopnotification.h"

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QStringList>
#include <QSystemTrayIcon>
#include <QVariantMap>

namespace {

const QString kService = QStringLiteral("org.freedesktop.Notifications");

bool sendToDesktopService(const QString &title, const QString &body, int msecs)
{
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected())
        return false;
    QDBusMessage call = QDBusMessage::createMethodCall(kService, QStringLiteral("/org/freedesktop/Notifications"),
                                                       kService, QStringLiteral("Notify"));
    // The body is plain text: the service may read markup in it, so the few
    // characters of markup are written as entities.
    call << QCoreApplication::applicationName() << quint32(0) << QStringLiteral("dialog-information") << title
         << body.toHtmlEscaped() << QStringList() << QVariantMap() << qint32(msecs);
    // Sent without waiting for the answer, so a slow desktop never holds the
    // program up.
    return bus.send(call);
}

} // namespace

DesktopNotificationRoute showDesktopNotification(QSystemTrayIcon *tray, const QString &title, const QString &body,
                                                 int msecs)
{
    if (!tray)
        return DesktopNotificationRoute::None;
    if (tray->isVisible()) {
        tray->showMessage(title, body, QSystemTrayIcon::Information, msecs);
        return DesktopNotificationRoute::TrayBalloon;
    }
    if (!QSystemTrayIcon::isSystemTrayAvailable() && sendToDesktopService(title, body, msecs))
        return DesktopNotificationRoute::DesktopService;
    return DesktopNotificationRoute::None;
}
