#include "platform/settingspaths.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>

namespace {
const QString kProductFileStem = QStringLiteral("larkspan");
}

bool isPortableApplicationDir(const QString &applicationDir)
{
    // The lower-case name first; on a case-insensitive file system both find the same file.
    return QFileInfo::exists(applicationDir + QStringLiteral("/larkspan.ini"))
        || QFileInfo::exists(applicationDir + QStringLiteral("/Larkspan.ini"));
}

namespace {

QString configFolderFor(const QString &applicationDir, bool create)
{
    QString dir = QDir::fromNativeSeparators(applicationDir);
    while (dir.size() > 1 && dir.endsWith(QLatin1Char('/')))
        dir.chop(1);
    if (isPortableApplicationDir(dir))
        return dir; // never created, never tested for writing

    QString perUser = QDir::fromNativeSeparators(
        QStandardPaths::writableLocation(QStandardPaths::AppDataLocation));
    while (perUser.size() > 1 && perUser.endsWith(QLatin1Char('/')))
        perUser.chop(1);
    // A failure to create it shows up later as settings that cannot be written;
    // the path is returned either way.
    if (create)
        QDir().mkpath(perUser);
    return perUser;
}

} // namespace

QString settingsDirectoryFor(const QString &applicationDir)
{
    return configFolderFor(applicationDir, true);
}

QString settingsDirectoryPreview()
{
    return configFolderFor(QCoreApplication::applicationDirPath(), false);
}

QString settingsDirectory()
{
    return settingsDirectoryFor(QCoreApplication::applicationDirPath());
}

QString &settingsFilePath()
{
    static QString path;
    return path;
}

std::unique_ptr<QSettings> openMainSettings()
{
    const QString path = settingsFilePath();
    if (path.isEmpty())
        return std::make_unique<QSettings>();
    return std::make_unique<QSettings>(path, QSettings::IniFormat);
}

QString settingsFileInConfigFolder(const QString &suffix)
{
    return settingsDirectory() + QLatin1Char('/') + kProductFileStem + suffix;
}

QString logsDirectory()
{
    return settingsDirectory() + QStringLiteral("/log");
}

QString documentFolderStateFilePath(const QString &documentPath)
{
    const QFileInfo info(documentPath);
    return QDir::fromNativeSeparators(info.absolutePath()) + QStringLiteral("/larkspan_")
        + info.completeBaseName().toLower() + QStringLiteral("_folder.ini");
}
