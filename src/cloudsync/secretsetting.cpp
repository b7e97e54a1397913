#include "cloudsync/secretsetting.h"

#include "platform/secretstore.h"

#include <QSettings>

QString readSecretSetting(const QSettings &file, SecretStore &store, const QString &group, const QString &key)
{
    const SecretResult stored = store.read(group, key);
    if (stored.ok())
        return stored.value;
    return file.value(group + QLatin1Char('/') + key).toString();
}

bool writeSecretSetting(QSettings &file, SecretStore &store, const QString &group, const QString &key,
                        const QString &value)
{
    const QString fileKey = group + QLatin1Char('/') + key;
    if (value.isEmpty()) {
        const bool removed = store.remove(group, key).ok();
        file.remove(fileKey);
        return removed;
    }
    if (!store.write(group, key, value).ok())
        return false;
    file.remove(fileKey);
    return true;
}
