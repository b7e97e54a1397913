#include "platform/settingstext.h"

#include <QSettings>
#include <QVariant>

bool readBoolSetting(const QSettings &settings, const QString &key, bool defaultValue)
{
    if (!settings.contains(key))
        return defaultValue;
    const QVariant value = settings.value(key);
    bool isInt = false;
    const int number = value.toInt(&isInt);
    if (isInt)
        return number == 1;
    const QString text = value.toString().trimmed().toLower();
    return text == QLatin1String("true") || text == QLatin1String("1");
}

QString boolSettingText(bool value)
{
    return value ? QStringLiteral("1") : QStringLiteral("0");
}

QString quotedSettingText(const QString &text)
{
    QString escaped = text;
    escaped.replace(QLatin1Char('"'), QLatin1String("\\\""));
    return QLatin1Char('"') + escaped + QLatin1Char('"');
}

QString unquotedSettingText(const QString &text)
{
    QString result = text;
    if (result.startsWith(QLatin1Char('"')) && result.endsWith(QLatin1Char('"'))) {
        result.remove(0, 1);
        if (!result.isEmpty())
            result.chop(1);
    }
    result.replace(QLatin1String("\\\""), QLatin1String("\""));
    return result;
}
