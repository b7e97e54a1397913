#include "platform/legacylaunchtools.h"

#include <QDir>
#include <QSettings>
#include <QVariant>

namespace {

// A settings file that holds the data unquoted reads it back split at its commas;
// the pieces are joined again, those holding a comma in double quotes as they
// must have been written.
QString dataText(const QVariant &value)
{
    if (value.typeId() != QMetaType::QStringList)
        return value.toString();
    QStringList fields = value.toStringList();
    for (QString &field : fields)
        if (field.contains(QLatin1Char(',')))
            field = QLatin1Char('"') + field + QLatin1Char('"');
    return fields.join(QLatin1Char(','));
}

} // namespace

LegacyLaunchTools readLegacyLaunchTools()
{
    LegacyLaunchTools found;
    for (const char *application : {"EccoPro", "Ecco"}) {
        QSettings settings(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("NetManage"),
                           QLatin1String(application));
        // Only the current user's own place counts, never the machine-wide one.
        settings.setFallbacksEnabled(false);
#ifdef Q_OS_WIN
        found.lookedIn.append(QStringLiteral("HKEY_CURRENT_USER\\Software\\NetManage\\%1\\Tools")
                                  .arg(QLatin1String(application)));
#else
        found.lookedIn.append(QDir::toNativeSeparators(settings.fileName()));
#endif
        settings.beginGroup(QStringLiteral("Tools"));
        for (const QString &name : settings.childKeys()) {
            if (name == QLatin1String(".") || name == QLatin1String("Default"))
                continue;
            found.tools.append({name, dataText(settings.value(name))});
        }
        settings.endGroup();
    }
    return found;
}
