#include "platform/templatesfolder.h"

#include <QDir>
#include <QStandardPaths>

QString templatesBaseFolder()
{
    const QString publicFolder = qEnvironmentVariable("PUBLIC");
    if (!publicFolder.isEmpty())
        return QDir::cleanPath(QDir::fromNativeSeparators(publicFolder) + QStringLiteral("/Documents/Larkspan/Templates"));
    return QDir::cleanPath(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation)
                           + QStringLiteral("/Templates"));
}

bool folderHoldsTemplates(const QString &folder)
{
    const QDir dir(folder);
    return dir.exists()
        && !dir.entryList({QStringLiteral("*.lkt"), QStringLiteral("*.lkb")}, QDir::Files | QDir::Hidden).isEmpty();
}

QString chooseTemplatesFolder(const QString &base, const QString &language)
{
    for (const QString &candidate : {base + QLatin1Char('/') + language, base + QStringLiteral("/en"), base})
        if (folderHoldsTemplates(candidate))
            return candidate;
    return base;
}
