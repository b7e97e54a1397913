#include "app/desktopservices.h"

#include <QDesktopServices>
#include <QUrl>

const QString kHelpSiteRoot = QStringLiteral("https://help.brackwenstudio.com");
const QString kMakerSiteRoot = QStringLiteral("https://www.brackwenstudio.com");

namespace {

ExternalUrlHook &urlHook()
{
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
