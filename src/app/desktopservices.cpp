/*
 * Hands web addresses and files to the desktop, with a replaceable hook in front of each route.
 * While a hook is set it gets the request and its answer is returned, without reaching the
 * desktop. The file route falls back on the URL route, so a URL hook also sees the folder that is
 * opened when the file manager does not answer.
 */
#include "app/desktopservices.h"

#include "widgets/dialogmessage.h"

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QUrl>

const QString kHelpSiteRoot = QStringLiteral("https://help.brackwenstudio.com");
const QString kMakerSiteRoot = QStringLiteral("https://www.brackwenstudio.com");

namespace {

ExternalUrlHook &urlHook()
{
    // Built on first use, so a hook can be set at any point of start-up. An empty function tests
    // false, which lets the desktop route run.
    static ExternalUrlHook hook;
    return hook;
}

} // namespace

bool openExternalUrl(const QUrl &url)
{
    if (const ExternalUrlHook &hook = urlHook())
        return hook(url);
    return QDesktopServices::openUrl(url);
}

void setExternalUrlHook(ExternalUrlHook hook)
{
    urlHook() = std::move(hook);
}

bool openWebAddress(QWidget *parent, const QUrl &url)
{
    if (openExternalUrl(url))
        return true;
    const QString address = url.toString();
    DialogMessage::warning(parent, QCoreApplication::translate("DesktopServices", "Open Web Page"),
                           QCoreApplication::translate("DesktopServices",
                                                       "The web page could not be opened: no web browser answered. "
                                                       "Copy its address to open it elsewhere:<br><br>%1")
                               .arg(DialogMessage::escaped(address)));
    return false;
}

namespace {

FileManagerHook &fileManagerHook()
{
    static FileManagerHook hook;
    return hook;
}

} // namespace

bool showFileInFileManager(const QString &path)
{
    // The hook gets the path as passed in, before it is made absolute.
    if (const FileManagerHook &hook = fileManagerHook())
        return hook(path);
    const QString absolute = QFileInfo(QDir::fromNativeSeparators(path)).absoluteFilePath();
    QDBusConnection bus = QDBusConnection::sessionBus();
    const QString service = QStringLiteral("org.freedesktop.FileManager1");
    if (bus.isConnected() && bus.interface() && bus.interface()->isServiceRegistered(service).value()) {
        QDBusMessage call = QDBusMessage::createMethodCall(service, QStringLiteral("/org/freedesktop/FileManager1"),
                                                           service, QStringLiteral("ShowItems"));
        call << QStringList{QUrl::fromLocalFile(absolute).toString()} << QString();
        // Waits at most 5 seconds. An error or a timeout is no ReplyMessage, so the folder is
        // opened instead.
        if (bus.call(call, QDBus::Block, 5000).type() == QDBusMessage::ReplyMessage)
            return true;
    }
    // For /home/user/notes.lkb this opens /home/user, with no file selected.
    return openExternalUrl(QUrl::fromLocalFile(QFileInfo(absolute).absolutePath()));
}

void setFileManagerHook(FileManagerHook hook)
{
    fileManagerHook() = std::move(hook);
}
